// The plant sketch of the quick pump design.
#include "ui/plant_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace druck {
namespace {

// The sketch is laid out on a box of 240 × 130 units and scaled into the area.
constexpr double kWidth = 240;
constexpr double kHeight = 130;
constexpr double kPumpY = 80;
const QPointF kPump(120, kPumpY);
constexpr double kPumpRadius = 8;

const QColor kLiquid(170, 205, 240);
const QColor kPipe(60, 60, 60);

// An open reservoir from x0 to x1, top to bottom, filled up to `level`.
void reservoir(QPainter& p, double x0, double x1, double top, double bottom, double level) {
  p.fillRect(QRectF(x0, level, x1 - x0, bottom - level), kLiquid);
  p.drawLine(QPointF(x0, level), QPointF(x1, level));
  QPolygonF walls;
  walls << QPointF(x0, top) << QPointF(x0, bottom) << QPointF(x1, bottom) << QPointF(x1, top);
  p.drawPolyline(walls);
}

// A flow arrow's head at `tip`, pointing along (dx, dy).
void arrowHead(QPainter& p, QPointF tip, double dx, double dy) {
  const QPointF back(-dx * 4, -dy * 4);
  const QPointF side(-dy * 2.5, dx * 2.5);
  QPolygonF head;
  head << tip << tip + back + side << tip + back - side;
  p.setBrush(kPipe);
  p.drawPolygon(head);
  p.setBrush(Qt::NoBrush);
}

// A vertical dimension from the liquid level to the pump's axis at x, labelled to its right at
// the height `labelY`.
void dimension(QPainter& p, double x, double level, double levelFrom, const QString& label,
               double labelY) {
  QPen dashed(Qt::darkGray, 0.5, Qt::DashLine);
  p.setPen(dashed);
  p.drawLine(QPointF(levelFrom, level), QPointF(x + 3, level));
  p.drawLine(QPointF(kPump.x() - kPumpRadius, kPumpY), QPointF(x - 3, kPumpY));
  p.setPen(QPen(Qt::black, 0.6));
  p.drawLine(QPointF(x, level), QPointF(x, kPumpY));
  const double direction = kPumpY > level ? 1 : -1;
  for (const auto& [tip, dy] :
       {std::pair{QPointF(x, level), -direction}, std::pair{QPointF(x, kPumpY), direction}}) {
    QPolygonF head;
    head << tip << tip + QPointF(-1.5, -dy * 3) << tip + QPointF(1.5, -dy * 3);
    p.setBrush(Qt::black);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
  }
  p.drawText(QRectF(x + 2, labelY - 5, 48, 10), Qt::AlignLeft | Qt::AlignVCenter, label);
}

}  // namespace

void DrawPlantSketch(QPainter& painter, const QRectF& area, const PlantSketch& sketch) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double scale = std::min(area.width() / kWidth, area.height() / kHeight);
  painter.translate(area.center().x() - kWidth * scale / 2,
                    area.center().y() - kHeight * scale / 2);
  painter.scale(scale, scale);
  QFont font = painter.font();
  font.setPixelSize(7);
  painter.setFont(font);
  const QPen outline(Qt::black, 0.8);
  const QPen pipe(kPipe, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);

  // Suction side: the reservoir above the pump (intake) or below it (suction lift).
  double suctionLevel = 0;
  QPolygonF suctionPipe;
  if (sketch.suctionAbove) {
    painter.setPen(outline);
    reservoir(painter, 12, 52, 30, 68, suctionLevel = 40);
    suctionPipe << QPointF(42, 68) << QPointF(42, kPumpY) << kPump - QPointF(kPumpRadius, 0);
  } else {
    painter.setPen(outline);
    reservoir(painter, 12, 52, 92, 118, suctionLevel = 100);
    suctionPipe << QPointF(32, 110) << QPointF(32, kPumpY) << kPump - QPointF(kPumpRadius, 0);
  }
  painter.setPen(pipe);
  painter.drawPolyline(suctionPipe);
  painter.setPen(QPen(kPipe, 0.8));
  arrowHead(painter, QPointF(90, kPumpY), 1, 0);

  // Discharge side: the pipe rises from the pump and runs over to the reservoir.
  double dischargeLevel = 0;
  QPolygonF dischargePipe;
  if (sketch.dischargeAbove) {
    painter.setPen(outline);
    reservoir(painter, 172, 228, 12, 42, dischargeLevel = 22);
    dischargePipe << kPump - QPointF(0, kPumpRadius) << QPointF(120, 6) << QPointF(200, 6)
                  << QPointF(200, 18);
  } else {
    painter.setPen(outline);
    reservoir(painter, 172, 228, 92, 118, dischargeLevel = 100);
    dischargePipe << kPump - QPointF(0, kPumpRadius) << QPointF(120, 60) << QPointF(216, 60)
                  << QPointF(216, 96);
  }
  painter.setPen(pipe);
  painter.drawPolyline(dischargePipe);
  painter.setPen(QPen(kPipe, 0.8));
  arrowHead(painter, QPointF(168, dischargePipe[1].y()), 1, 0);

  // The pump: a circle with the outlet on top.
  painter.setPen(QPen(Qt::black, 1.2));
  painter.setBrush(Qt::white);
  painter.drawEllipse(kPump, kPumpRadius, kPumpRadius);
  painter.setBrush(Qt::NoBrush);
  QPolygonF impeller;
  impeller << kPump + QPointF(-4, 4) << kPump + QPointF(4, 4) << kPump + QPointF(0, -5);
  painter.drawPolygon(impeller);

  // Heights and names.
  // The labels sit halfway up their dimensions, clear of the reservoirs below the pump.
  const auto labelY = [](double level) { return std::min((level + kPumpY) / 2, 88.0); };
  dimension(painter, 60, suctionLevel, 52, sketch.suctionHeight, labelY(suctionLevel));
  dimension(painter, 160, dischargeLevel, 172, sketch.dischargeHeight, labelY(dischargeLevel));
  painter.setPen(Qt::black);
  painter.drawText(QRectF(100, kPumpY + kPumpRadius + 2, 40, 8), Qt::AlignCenter, "Pump");
  painter.drawText(QRectF(0, 121, 64, 9), Qt::AlignCenter, "Suction Side");
  painter.drawText(QRectF(164, 121, 72, 9), Qt::AlignCenter, "Discharge Side");
  painter.restore();
}

PlantSketchWidget::PlantSketchWidget(QWidget* parent) : QWidget(parent) {
  setObjectName("PlantSketch");
  setMinimumSize(360, 195);
}

void PlantSketchWidget::setSketch(const PlantSketch& sketch) {
  m_sketch = sketch;
  update();
}

void PlantSketchWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  DrawPlantSketch(painter, QRectF(rect()).adjusted(4, 4, -4, -4), m_sketch);
}

}  // namespace druck
