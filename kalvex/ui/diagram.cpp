// The schematic control and its symbol painter.
#include "ui/diagram.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace kalvex {
namespace {

// Capacitor plates and the transistor's base bar are drawn with a wider pen, in pixels.
constexpr qreal kPlatePenPixels = 3.0;

// Half-way cases rounded away from zero, as integer multiply-then-divide does.
double roundScaled(double value, int scale) { return std::round(value * scale / 1000.0); }

}  // namespace

// Every symbol is drawn with a one-pixel black pen with square caps. The brush starts empty, so
// rectangles and polygons stay outlined unless a method sets a brush for one shape and then
// restores it. The font set here is the one textAt and the label helpers read their metrics from.
TDiagramPainter::TDiagramPainter(QPainter& painter, int symbolScale, int originLeft, int originTop,
                                 const QFont& font)
    : m_painter(painter), m_scale(symbolScale), m_originLeft(originLeft), m_originTop(originTop) {
  m_painter.setFont(font);
  m_painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap));
  m_painter.setBrush(Qt::NoBrush);
  m_painter.setRenderHint(QPainter::Antialiasing, true);
  m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

// Whole lengths go through roundScaled. At a scale of 1500, 15 units is 22.5 and becomes 23
// pixels, and -15 becomes -23.
int TDiagramPainter::toPixels(int diagramUnits) const {
  return static_cast<int>(roundScaled(diagramUnits, m_scale));
}

// Unlike the integer overload, this one keeps the fraction, so circle radii are not snapped to
// whole pixels: a radius of 5 at scale 1500 is 7.5 pixels.
double TDiagramPainter::toPixels(double diagramUnits) const {
  return diagramUnits * m_scale / 1000.0;
}

// The result is still in diagram units, and only pixel applies the scale. With the default origin
// of 30, grid position (2, 1) is (90, 60) at any scale.
QPoint TDiagramPainter::gridPoint(int i, int j) const {
  return {i * kGridPitch + m_originLeft, j * kGridPitch + m_originTop};
}

// At scale 500 the point (45, 61) gives 22.5 and 30.5, which round to 23 and 31, so the pixel is
// (23.5, 31.5).
QPointF TDiagramPainter::pixel(double x, double y) const {
  // A one-pixel line on whole coordinates covers half of two pixel rows; the half-pixel shift puts
  // it on one.
  return {roundScaled(x, m_scale) + 0.5, roundScaled(y, m_scale) + 0.5};
}

void TDiagramPainter::line(double x1, double y1, double x2, double y2) {
  m_painter.drawLine(pixel(x1, y1), pixel(x2, y2));
}

// The brush is swapped for this one ellipse and then put back, so a filled dot does not leave
// later rectangles and polygons filled. The centre is snapped like line ends, so a dot stays
// centred on wires drawn through the same point.
void TDiagramPainter::circle(double cx, double cy, double radius, const QBrush& brush) {
  const QBrush previous = m_painter.brush();
  m_painter.setBrush(brush);
  const double r = toPixels(radius);
  m_painter.drawEllipse(pixel(cx, cy), r, r);
  m_painter.setBrush(previous);
}

void TDiagramPainter::textAt(double x, double y, const QString& text, Align align,
                             Vertical vertical) {
  if (text.isEmpty()) return;
  const QFontMetricsF metrics(m_painter.font());
  const double width = metrics.horizontalAdvance(text);
  // The height of a line of text (that of "A"), the same for every text.
  const double height = metrics.height();
  // The half-pixel shift that pixel adds for lines is taken off again, because text is placed on
  // whole pixels.
  const QPointF anchor = pixel(x, y) - QPointF(0.5, 0.5);
  double left = anchor.x();
  if (align == Align::Right) left -= width;
  if (align == Align::Centre) left -= width / 2;
  double top = anchor.y();
  if (vertical == Vertical::Bottom) top -= height;
  if (vertical == Vertical::Middle) top -= height / 2;
  // drawText takes the baseline, so the rounded top is moved down by the ascent. With
  // Vertical::Middle at pixel row 60 and a height of 16, the top is 52 and the baseline is 52 plus
  // the ascent.
  m_painter.drawText(QPointF(std::round(left), std::round(top) + metrics.ascent()), text);
}

void TDiagramPainter::sideLabels(double x, double middle, const QString& name, const QString& value,
                                 bool rightAligned) {
  // Both texts share x and the alignment. The name's bottom sits on the middle line and the
  // value's top starts there, so the pair is centred on the symbol's middle.
  const Align align = rightAligned ? Align::Right : Align::Left;
  textAt(x, middle, name, align, Vertical::Bottom);
  textAt(x, middle, value, align, Vertical::Top);
}

void TDiagramPainter::labelsAbove(double x, double bottom, const QString& name,
                                  const QString& value) {
  // The font height is in pixels but textAt takes diagram units, so the height is converted back
  // by the scale: a 16-pixel line at scale 500 is 32 units. The value goes at the bottom and the
  // name one line higher.
  const double lineHeight = QFontMetricsF(m_painter.font()).height() * 1000.0 / m_scale;
  textAt(x, bottom, value, Align::Centre, Vertical::Bottom);
  textAt(x, bottom - lineHeight, name, Align::Centre, Vertical::Bottom);
}

void TDiagramPainter::labelsBelow(double x, double top, const QString& name, const QString& value) {
  // The height is converted the same way. The name is drawn from top and the value one converted
  // line lower.
  const double lineHeight = QFontMetricsF(m_painter.font()).height() * 1000.0 / m_scale;
  textAt(x, top, name, Align::Centre, Vertical::Top);
  textAt(x, top + lineHeight, value, Align::Centre, Vertical::Top);
}

// n counts pitches. With the default origin, wireDown(1, 2, 3) runs from (60, 90) to (60, 180).
void TDiagramPainter::wireDown(int i, int j, int n) {
  const QPoint p = gridPoint(i, j);
  line(p.x(), p.y(), p.x(), p.y() + n * kGridPitch);
}

void TDiagramPainter::wireRight(int i, int j, int n) {
  const QPoint p = gridPoint(i, j);
  line(p.x(), p.y(), p.x() + n * kGridPitch, p.y());
}

void TDiagramPainter::junctionDot(int i, int j) {
  const QPoint p = gridPoint(i, j);
  circle(p.x(), p.y(), 5, Qt::black);
}

void TDiagramPainter::terminal(int i, int j, const QString& label, int side) {
  const QPoint p = gridPoint(i, j);
  const double x = p.x(), y = p.y();
  // The lead runs to the circle's edge, 25 units out; the circle's centre is 30 units out.
  switch (side) {
    case SideLeft:
      line(x, y, x - 25, y);
      // The circle is filled with the painter's background, which render sets to the control's
      // colour. It therefore shows as an open ring, even over grid lines.
      circle(x - 30, y, 5, m_painter.background());
      // The offset of 39 is the circle's far edge at 35 plus a 4-unit gap. Above and below, the
      // gap is 2 units, giving 37.
      textAt(x - 39, y, label, Align::Right, Vertical::Middle);
      break;
    case SideRight:
      line(x, y, x + 25, y);
      circle(x + 30, y, 5, m_painter.background());
      textAt(x + 39, y, label, Align::Left, Vertical::Middle);
      break;
    case SideUp:
      line(x, y, x, y - 25);
      circle(x, y - 30, 5, m_painter.background());
      textAt(x, y - 37, label, Align::Centre, Vertical::Bottom);
      break;
    // Any side other than left, right or up, SideDown included, gives the downward form.
    default:
      line(x, y, x, y + 25);
      circle(x, y + 30, 5, m_painter.background());
      textAt(x, y + 37, label, Align::Centre, Vertical::Top);
      break;
  }
}

void TDiagramPainter::text(int i, int j, const QString& label, int side) {
  const QPoint p = gridPoint(i, j);
  switch (side) {
    case SideLeft:
      // Left and right texts stand 4 units off the point and are centred on its row. Texts above
      // and below stand 2 units off and are centred on its column.
      textAt(p.x() - 4, p.y(), label, Align::Right, Vertical::Middle);
      break;
    case SideRight:
      textAt(p.x() + 4, p.y(), label, Align::Left, Vertical::Middle);
      break;
    case SideUp:
      textAt(p.x(), p.y() - 2, label, Align::Centre, Vertical::Bottom);
      break;
    default:
      textAt(p.x(), p.y() + 2, label, Align::Centre, Vertical::Top);
      break;
  }
}

void TDiagramPainter::resistorVertical(int i, int j, const QString& value, const QString& name) {
  const QPoint p = gridPoint(i, j);
  const double x = p.x(), y = p.y();
  line(x, y, x, y + 15);
  // The body is a 10 by 30 unit box from 15 to 45 between the leads. Both corners go through
  // pixel, so the outline lands on the same pixel rows as the leads.
  m_painter.drawRect(QRectF(pixel(x - 5, y + 15), pixel(x + 5, y + 45)));
  line(x, y + 45, x, y + 60);
  sideLabels(x + 9, y + 30, name, value);
}

void TDiagramPainter::resistorHorizontal(int i, int j, const QString& value, const QString& name) {
  const QPoint p = gridPoint(i, j);
  const double x = p.x(), y = p.y();
  line(x, y, x + 15, y);
  m_painter.drawRect(QRectF(pixel(x + 15, y - 5), pixel(x + 45, y + 5)));
  line(x + 45, y, x + 60, y);
  // The labels are centred over the body, with the value's bottom 7 units above the wire, which is
  // 2 above the body's top edge at -5.
  labelsAbove(x + 30, y - 7, name, value);
}

void TDiagramPainter::capacitorVertical(int i, int j, const QString& value, const QString& name) {
  const QPoint p = gridPoint(i, j);
  const double x = p.x(), y = p.y();
  line(x, y, x, y + 27);
  line(x, y + 33, x, y + 60);
  const QPen previous = m_painter.pen();
  // A flat cap makes each plate end at ±10 units instead of growing by half the pen width. The
  // previous pen is restored before the labels.
  m_painter.setPen(QPen(previous.color(), kPlatePenPixels, Qt::SolidLine, Qt::FlatCap));
  line(x - 10, y + 25, x + 10, y + 25);
  line(x - 10, y + 32, x + 10, y + 32);
  m_painter.setPen(previous);
  // The labels stand 14 units right of the lead, 4 beyond the plates' ends.
  sideLabels(x + 14, y + 30, name, value);
}

void TDiagramPainter::capacitorHorizontal(int i, int j, const QString& value, const QString& name) {
  const QPoint p = gridPoint(i, j);
  const double x = p.x(), y = p.y();
  line(x, y, x + 27, y);
  line(x + 33, y, x + 60, y);
  const QPen previous = m_painter.pen();
  m_painter.setPen(QPen(previous.color(), kPlatePenPixels, Qt::SolidLine, Qt::FlatCap));
  line(x + 25, y - 10, x + 25, y + 10);
  line(x + 32, y - 10, x + 32, y + 10);
  m_painter.setPen(previous);
  labelsAbove(x + 30, y - 12, name, value);
}

void TDiagramPainter::inductorVertical(int i, int j, const QString& value, const QString& name) {
  const QPoint p = gridPoint(i, j);
  const double x = p.x(), y = p.y();
  line(x, y, x, y + 15);
  line(x, y + 45, x, y + 60);
  // Three half circles 10 units long, bulging to the left.
  for (int k = 0; k < 3; ++k) {
    const QPointF top = pixel(x - 5, y + 15 + 10 * k);
    const QPointF bottom = pixel(x + 5, y + 25 + 10 * k);
    // Angles are in sixteenths of a degree. Starting at 90 (the top) and sweeping 180
    // counter-clockwise gives the left half of each 10 by 10 box. For k = 0..2 the boxes span
    // 15..25, 25..35 and 35..45, which fills the gap between the leads.
    m_painter.drawArc(QRectF(top, bottom), 90 * 16, 180 * 16);
  }
  sideLabels(x + 11, y + 30, name, value);
}

void TDiagramPainter::inductorHorizontal(int i, int j, const QString& value, const QString& name) {
  const QPoint p = gridPoint(i, j);
  const double x = p.x(), y = p.y();
  line(x, y, x + 15, y);
  line(x + 45, y, x + 60, y);
  // Three half circles 10 units wide, bulging up.
  for (int k = 0; k < 3; ++k) {
    const QPointF left = pixel(x + 15 + 10 * k, y - 5);
    const QPointF right = pixel(x + 25 + 10 * k, y + 5);
    // Here the sweep starts at 0 (the right) and goes 180 counter-clockwise, which gives the upper
    // half of each box.
    m_painter.drawArc(QRectF(left, right), 0, 180 * 16);
  }
  labelsAbove(x + 30, y - 9, name, value);
}

void TDiagramPainter::diode(int i, int j, int direction) {
  const QPoint p = gridPoint(i, j);
  const double x = p.x(), y = p.y();
  // Along the symbol: leads 0..22 and 37..59, bars across at 22 and 37; the triangle's base is the
  // bar it points away from.
  const bool vertical = direction == PointDown || direction == PointUp;
  const bool reversed = direction == PointLeft || direction == PointUp;
  // at maps a distance along the symbol and an offset across it to diagram units, so one set of
  // numbers serves all four directions.
  const auto at = [&](double along, double across) {
    return vertical ? QPointF(x + across, y + along) : QPointF(x + along, y + across);
  };
  const auto segment = [&](QPointF a, QPointF b) { line(a.x(), a.y(), b.x(), b.y()); };
  segment(at(0, 0), at(22, 0));
  segment(at(37, 0), at(59, 0));
  segment(at(22, -10), at(22, 10));
  segment(at(37, -10), at(37, 10));
  // For PointRight the base is 22 and the tip 37, so the triangle points to +x. PointLeft swaps
  // them. PointUp is vertical and reversed, so the body still runs down from (i, j), but the tip
  // sits at 22.
  const double base = reversed ? 37 : 22;
  const double tip = reversed ? 22 : 37;
  segment(at(base, -10), at(tip, 0));
  segment(at(base, 10), at(tip, 0));
}

void TDiagramPainter::acSource(int i, int j, const QString& value, const QString& name, int) {
  const QPoint p = gridPoint(i, j);
  const double x = p.x(), y = p.y();
  line(x, y, x, y + 20);
  // The body circle, radius 10 and centred 30 below, spans 20..40, exactly where the two leads
  // stop.
  circle(x, y + 30, 10, Qt::NoBrush);
  // The marker of the source's reference terminal, inside the circle near its top right.
  circle(x + 4, y + 24, 2, Qt::NoBrush);
  line(x, y + 40, x, y + 60);
  sideLabels(x + 12, y + 30, name, value);
}

void TDiagramPainter::opAmp(int i, int j, const QString& value, const QString& name) {
  const QPoint p = gridPoint(i, j);
  const double x = p.x(), y = p.y();
  line(x, y, x + 30, y);
  line(x, y + 60, x + 30, y + 60);
  // The back edge at x+30 reaches 15 units past each input lead. The tip at x+90 lies on the
  // middle row, y+30, where the output lead runs on to x+120, four pitches from the inputs.
  const QPolygonF triangle({pixel(x + 30, y - 15), pixel(x + 30, y + 75), pixel(x + 90, y + 30)});
  m_painter.drawPolygon(triangle);
  line(x + 90, y + 30, x + 120, y + 30);
  labelsAbove(x + 60, y - 17, name, value);
}

void TDiagramPainter::gate(int i, int j, const QString& name, const QString& value, bool bubble) {
  const QPoint p = gridPoint(i, j);
  const double x = p.x(), y = p.y();
  line(x, y, x + 15, y);
  const QPolygonF triangle({pixel(x + 15, y - 15), pixel(x + 15, y + 15), pixel(x + 45, y)});
  m_painter.drawPolygon(triangle);
  if (bubble) {
    // The bubble of radius 4 at x+49 touches the tip at 45 and ends at 53, where the output lead
    // starts. With or without the bubble, the gate reaches x+60.
    circle(x + 49, y, 4, Qt::NoBrush);
    line(x + 53, y, x + 60, y);
  } else {
    line(x + 45, y, x + 60, y);
  }
  labelsAbove(x + 30, y - 17, name, value);
}

QPointF TDiagramPainter::transformTransistorPoint(QPointF point, QPointF base, bool mirrored,
                                                  int orientation) {
  // Mirroring reflects x about the base column before the turn. With base (px, py), the point
  // (px+15, py) goes to (px-15, py) for 0, (px, py-15) for 2 and (px, py+15) for 3. It is
  // unchanged for any other orientation, including 1.
  double x = point.x();
  const double y = point.y();
  const double px = base.x(), py = base.y();
  if (mirrored) x = 2 * px - x;
  switch (orientation) {
    case 0:
      return {2 * px - x, 2 * py - y};
    case 2:
      return {y + px - py, py + px - x};
    case 3:
      return {px + py - y, py + x - px};
    default:
      return {x, y};
  }
}

void TDiagramPainter::transistor(int i, int j, const QString& value, const QString& name, bool pnp,
                                 bool mirrored, int orientation) {
  // Every body point below is written as drawn (orientation 1) in diagram units and passed through
  // at. The transform is therefore applied before line snaps the point to pixels.
  const QPointF base = gridPoint(i, j);
  const double x = base.x(), y = base.y();
  const auto at = [&](double px, double py) {
    const QPointF t = transformTransistorPoint({px, py}, base, mirrored, orientation);
    return t;
  };
  const auto segment = [&](QPointF a, QPointF b) { line(a.x(), a.y(), b.x(), b.y()); };

  segment(at(x, y), at(x + 15, y));
  const QPen previous = m_painter.pen();
  // This is the capacitors' wide flat-capped pen. previous is restored afterwards and is also used
  // to colour the arrow.
  m_painter.setPen(QPen(previous.color(), kPlatePenPixels, Qt::SolidLine, Qt::FlatCap));
  segment(at(x + 15, y - 20), at(x + 15, y + 20));
  m_painter.setPen(previous);
  // Collector above, emitter below (as drawn).
  segment(at(x + 15, y - 7), at(x + 30, y - 20));
  segment(at(x + 30, y - 20), at(x + 30, y - 30));
  segment(at(x + 15, y + 7), at(x + 30, y + 20));
  segment(at(x + 30, y + 20), at(x + 30, y + 30));

  // The emitter arrow: at the outer end pointing out (npn), or at the bar pointing in (pnp).
  const double dx = 15, dy = 13;
  const double length = std::hypot(dx, dy);
  // (dx, dy) is the emitter's slope, from (x+15, y+7) to (x+30, y+20). u is the unit vector along
  // it: the length is √394 ≈ 19.85 and u ≈ (0.756, 0.655).
  const double ux = dx / length, uy = dy / length;
  const double tipX = pnp ? x + 15 : x + 30;
  const double tipY = pnp ? y + 7 : y + 20;
  const double sign = pnp ? -1.0 : 1.0;  // the arrow's direction along the emitter
  // The back of the head is 8 units behind the tip along the emitter, and the wings are 4 units
  // either side on the perpendicular (-uy, ux). For npn the tip is (x+30, y+20) and the back about
  // (x+23.95, y+14.76). For pnp the sign flips, so the back lies further out along the emitter and
  // the head points at the bar.
  const double backX = tipX - sign * 8 * ux, backY = tipY - sign * 8 * uy;
  QPolygonF arrow;
  for (const QPointF& point : {QPointF(tipX, tipY), QPointF(backX - 4 * uy, backY + 4 * ux),
                               QPointF(backX + 4 * uy, backY - 4 * ux)}) {
    // These points are transformed and snapped with pixel directly, because drawPolygon takes
    // pixel points rather than going through line.
    const QPointF t = at(point.x(), point.y());
    arrow << pixel(t.x(), t.y());
  }
  const QBrush brush = m_painter.brush();
  // The head is filled in the pen's colour, and the old brush is put back afterwards.
  m_painter.setBrush(previous.color());
  m_painter.drawPolygon(arrow);
  m_painter.setBrush(brush);

  // Labels 32 units to the side of the body, or centred above or below it when turned.
  const QPointF anchor = at(x + 32, y);
  // Unmirrored, orientation 2 sends (x+32, y) to (x, y-32), so the labels go above, and
  // orientation 3 sends it to (x, y+32), so they go below. Mirroring swaps the two cases.
  if (orientation == 2 || orientation == 3) {
    if (anchor.y() < y) {
      labelsAbove(anchor.x(), anchor.y(), name, value);
    } else {
      labelsBelow(anchor.x(), anchor.y(), name, value);
    }
  } else {
    // For orientations 0 and 1 anchor.y() equals the base row y. The labels are right-aligned when
    // the anchor lies left of the base.
    sideLabels(anchor.x(), y, name, value, anchor.x() < x);
  }
}

// render fills the whole rectangle with the background colour, so WA_OpaquePaintEvent lets Qt skip
// clearing it first. The default colour is read from the palette here, and the size matches
// sizeHint.
TDiagram::TDiagram(QWidget* parent) : QWidget(parent) {
  setFont(QFont(QStringLiteral("Arial"), 10));
  m_color = palette().color(QPalette::Window);
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(105, 105);
}

// Each setter stores its value and schedules a repaint with update, so several changes in a row
// give one paint.
void TDiagram::setSymbolScale(int perMille) {
  m_symbolScale = perMille;
  update();
}

void TDiagram::setOriginLeft(int diagramUnits) {
  m_originLeft = diagramUnits;
  update();
}

void TDiagram::setOriginTop(int diagramUnits) {
  m_originTop = diagramUnits;
  update();
}

void TDiagram::setShowGrid(bool show) {
  m_showGrid = show;
  update();
}

void TDiagram::setColor(const QColor& color) {
  m_color = color;
  update();
}

void TDiagram::setOnPaint(PaintHandler handler) {
  m_onPaint = std::move(handler);
  update();
}

void TDiagram::render(QPainter& painter, QSize size) const {
  // save and restore bracket everything. The clip, pens, brush and background set here and through
  // the handler's painter therefore do not carry over to the caller's painter.
  painter.save();
  painter.setClipRect(QRect(QPoint(0, 0), size));
  painter.fillRect(QRect(QPoint(0, 0), size), m_color);
  painter.setBackground(m_color);
  // Besides honouring ShowGrid, the scale check keeps the loops finite: at scale 0 every scaled
  // position is 0 and would never reach a non-empty width or height.
  if (m_showGrid && m_symbolScale > 0) {
    const auto scaled = [this](int units) {
      return static_cast<int>(std::round(units * m_symbolScale / 1000.0));
    };
    painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
    const int left = scaled(m_originLeft);
    const int top = scaled(m_originTop);
    // Lines every pitch from the origin, vertical ones down from it, horizontal ones rightwards.
    for (int k = 0;; ++k) {
      // With origin 30, scale 1000 and width 105, lines are drawn at x = 30, 60 and 90, and the
      // loop stops at 120. Vertical lines start at the origin row, so nothing is gridded above or
      // left of the origin.
      const int x = scaled(m_originLeft + k * TDiagramPainter::kGridPitch);
      if (x >= size.width()) break;
      painter.drawLine(QPointF(x + 0.5, top + 0.5), QPointF(x + 0.5, size.height()));
    }
    for (int k = 0;; ++k) {
      const int y = scaled(m_originTop + k * TDiagramPainter::kGridPitch);
      if (y >= size.height()) break;
      painter.drawLine(QPointF(left + 0.5, y + 0.5), QPointF(size.width(), y + 0.5));
    }
  }
  if (m_onPaint) {
    // A new painter wrapper is made on each paint with the current scale, origin and the widget's
    // font, so setter changes take effect on the next paint.
    TDiagramPainter symbols(painter, m_symbolScale, m_originLeft, m_originTop, font());
    m_onPaint(symbols);
  }
  painter.restore();
}

QImage TDiagram::toImage() const {
  // The image is not cleared first; render fills every pixel with the background.
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  render(painter, size());
  return image;
}

QImage TDiagram::toImage(qreal devicePixelRatio) const {
  // The image has ratio times as many pixels each way, for example 210 by 210 for a 105 by 105
  // control at ratio 2. render still gets the logical size, and the image's device pixel ratio
  // makes QPainter scale the drawing to fill it.
  QImage image(size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  QPainter painter(&image);
  render(painter, size());
  return image;
}

void TDiagram::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The whole control is redrawn on every event, whatever region the event names.
  render(painter, size());
}

}  // namespace kalvex
