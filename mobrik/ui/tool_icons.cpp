// Tool button pictures, drawn at twice their size for high-density screens.
#include "ui/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>

namespace mobrik {
namespace {

// Logical side of every icon; all coordinates in draw are in this 24-unit square, at either pixel
// ratio.
constexpr int kSize = 24;

// Builds the unit vector u from `from` to `tip` and its normal n, then draws two strokes 4 units
// back and 3 aside that meet at the tip; tip (20,12) from (4,12) gives u=(1,0), n=(0,1) and the
// points (16,15), (20,12), (16,9). The two points must differ, because d is divided by its length.
void arrowHead(QPainter& p, QPointF tip, QPointF from) {
  const QPointF d = tip - from;
  const double length = std::hypot(d.x(), d.y());
  const QPointF u = d / length, n(-u.y(), u.x());
  p.drawPolyline(QPolygonF{tip - 4 * u + 3 * n, tip, tip - 4 * u - 3 * n});
}

// Qt arc angles are in sixteenths of a degree: the arc starts at -30° and sweeps 240°
// counterclockwise to 210°, whose point on the radius-8 circle is (12-6.93, 12+4), about (5.1,16),
// so the arrow head sits on the arc's end.
void torqueArc(QPainter& p, bool graphic) {
  p.drawArc(QRectF(4, 4, 16, 16), -30 * 16, 240 * 16);
  arrowHead(p, QPointF(5.1, 16.0), QPointF(4.0, 12.0));
  p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
  if (graphic) p.drawPolyline(QPolygonF{{8, 22}, {11, 19}, {14, 21}, {18, 17}});
}

void draw(QPainter& p, ToolIcon kind) {
  const QColor line(250, 250, 35), fill(0, 0, 128);
  // Blue background inset by half a pixel. Every case then starts with the yellow round-capped pen
  // and no brush, and a brush set inside a case fills only the shapes that follow it.
  p.fillRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), QColor(0, 0, 255));
  p.setPen(QPen(line, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  switch (kind) {
    case ToolIcon::Brick:
      p.setBrush(fill);
      p.drawRect(QRectF(5, 8, 14, 8));
      break;
    case ToolIcon::Disk:
      p.setBrush(fill);
      p.drawEllipse(QPointF(12, 12), 7, 7);
      p.drawLine(QPointF(12, 12), QPointF(12, 5));
      break;
    case ToolIcon::Pendulum:
      p.drawEllipse(QPointF(12, 5), 2, 2);
      p.drawLine(QPointF(12, 7), QPointF(12, 14));
      p.setBrush(fill);
      p.drawEllipse(QPointF(12, 17), 4, 4);
      break;
    case ToolIcon::RotationalJoint:
      p.drawEllipse(QPointF(12, 9), 3, 3);
      p.drawPolyline(QPolygonF{{10.5, 11.5}, {7, 17}, {17, 17}, {13.5, 11.5}});
      // Hatch strokes at x = 7, 10.3, 13.6 and 16.9 under the base; the next step, 20.2, passes 17
      // and ends the loop.
      for (double x = 7; x <= 17; x += 3.3) p.drawLine(QPointF(x, 17), QPointF(x - 2.5, 20));
      break;
    case ToolIcon::TranslationalJoint:
      p.drawRect(QRectF(3, 8, 18, 8));
      p.setBrush(fill);
      p.drawRect(QRectF(8, 9.5, 8, 5));
      break;
    case ToolIcon::AnalyticTorque:
      torqueArc(p, false);
      break;
    case ToolIcon::GraphicTorque:
      torqueArc(p, true);
      break;
    case ToolIcon::Spring:
      p.drawPolyline(QPolygonF{
          {3, 12}, {6, 12}, {7.5, 7}, {10.5, 17}, {13.5, 7}, {16.5, 17}, {18, 12}, {21, 12}});
      break;
    case ToolIcon::AnalyticForce:
    // Both force kinds share the double-headed arrow; the graphic one adds a curve below, the
    // analytic one the letter f above.
    case ToolIcon::GraphicForce:
      p.drawLine(QPointF(4, 12), QPointF(20, 12));
      arrowHead(p, QPointF(20, 12), QPointF(4, 12));
      arrowHead(p, QPointF(4, 12), QPointF(20, 12));
      if (kind == ToolIcon::GraphicForce) {
        p.drawPolyline(QPolygonF{{6, 20}, {10, 16}, {14, 19}, {18, 15}});
      } else {
        p.drawText(QRectF(6, 1, 12, 10), Qt::AlignCenter, QStringLiteral("f"));
      }
      break;
    case ToolIcon::NewGraph:
      // White axes first, then the yellow pen again for the curve.
      p.setPen(QPen(Qt::white, 1.2));
      p.drawPolyline(QPolygonF{{4, 3}, {4, 20}, {21, 20}});
      p.setPen(QPen(line, 1.4));
      p.drawPolyline(QPolygonF{{5, 15}, {9, 8}, {13, 14}, {17, 6}, {20, 11}});
      break;
    case ToolIcon::RightLeft:
      p.drawLine(QPointF(4, 12), QPointF(20, 12));
      arrowHead(p, QPointF(20, 12), QPointF(4, 12));
      arrowHead(p, QPointF(4, 12), QPointF(20, 12));
      break;
    case ToolIcon::UpDown:
      p.drawLine(QPointF(12, 4), QPointF(12, 20));
      arrowHead(p, QPointF(12, 4), QPointF(12, 20));
      arrowHead(p, QPointF(12, 20), QPointF(12, 4));
      break;
    case ToolIcon::Zoom:
      p.drawEllipse(QPointF(10, 10), 6, 6);
      p.drawLine(QPointF(14.5, 14.5), QPointF(20, 20));
      p.drawLine(QPointF(7, 10), QPointF(13, 10));
      p.drawLine(QPointF(10, 7), QPointF(10, 13));
      break;
    case ToolIcon::Copy:
      p.drawRect(QRectF(4, 4, 11, 13));
      p.setBrush(QColor(0, 0, 255));
      p.drawRect(QRectF(9, 8, 11, 13));
      break;
    case ToolIcon::OrdinateScale:
      p.drawLine(QPointF(12, 3), QPointF(12, 21));
      arrowHead(p, QPointF(12, 3), QPointF(12, 21));
      arrowHead(p, QPointF(12, 21), QPointF(12, 3));
      // Ticks at y = 7, 12 and 17.
      for (double y = 7; y <= 17; y += 5) p.drawLine(QPointF(9, y), QPointF(15, y));
      break;
    case ToolIcon::AbscissaScale:
      p.drawLine(QPointF(3, 12), QPointF(21, 12));
      arrowHead(p, QPointF(3, 12), QPointF(21, 12));
      arrowHead(p, QPointF(21, 12), QPointF(3, 12));
      for (double x = 7; x <= 17; x += 5) p.drawLine(QPointF(x, 9), QPointF(x, 15));
      break;
    case ToolIcon::LeftBorder:
      p.setPen(QPen(Qt::white, 1.4));
      p.drawLine(QPointF(7, 3), QPointF(7, 21));
      p.setPen(QPen(line, 1.4));
      p.drawLine(QPointF(3, 12), QPointF(20, 12));
      arrowHead(p, QPointF(3, 12), QPointF(20, 12));
      arrowHead(p, QPointF(20, 12), QPointF(3, 12));
      break;
    case ToolIcon::GraphVariables:
      p.setPen(QPen(Qt::white, 1.2));
      p.drawPolyline(QPolygonF{{4, 3}, {4, 20}, {21, 20}});
      // Two coloured curves over white axes, drawn with their own pens instead of the yellow one.
      p.setPen(QPen(QColor(255, 80, 80), 1.4));
      p.drawPolyline(QPolygonF{{5, 16}, {10, 9}, {15, 13}, {20, 5}});
      p.setPen(QPen(QColor(80, 255, 80), 1.4));
      p.drawPolyline(QPolygonF{{5, 10}, {10, 15}, {15, 8}, {20, 14}});
      break;
    case ToolIcon::ExportCsv:
      p.drawRect(QRectF(5, 3, 14, 18));
      // Rows at y = 7, 10.3, 13.6 and 16.9, crossed by one vertical line.
      for (double y = 7; y <= 17; y += 3.3) p.drawLine(QPointF(7.5, y), QPointF(16.5, y));
      p.drawLine(QPointF(12, 5), QPointF(12, 19));
      break;
    case ToolIcon::SavePicture:
      p.drawRect(QRectF(3, 5, 18, 14));
      p.setBrush(fill);
      p.drawPolygon(QPolygonF{{4.5, 17.5}, {10, 10}, {14, 14.5}, {16.5, 12}, {19.5, 17.5}});
      p.drawEllipse(QPointF(16, 8.5), 1.5, 1.5);
      break;
  }
}

}  // namespace

// Draws the same picture twice, at 24 and 48 device pixels. Setting the device pixel ratio lets
// draw use the same 24-unit coordinates for both, and QIcon picks the pixmap that suits the screen
// density.
QIcon ToolIconPicture(ToolIcon kind) {
  QIcon icon;
  for (const int ratio : {1, 2}) {
    QPixmap pixmap(kSize * ratio, kSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    draw(painter, kind);
    // Painting has to be finished before the pixmap is handed to the icon while the painter is
    // still open on it.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace mobrik
