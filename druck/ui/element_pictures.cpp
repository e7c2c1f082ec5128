// The element pictures as line sketches: pipe walls in dark grey with the fluid in light blue, metal
// parts hatched, blue flow arrows and thin dimension lines named like the element's input fields.
#include "ui/element_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <functional>
#include <map>
#include <vector>

namespace druck {
namespace {

const QColor kWallColour(45, 48, 56);
const QColor kFluidColour(212, 230, 249);
const QColor kMetalColour(196, 198, 204);
const QColor kFlowColour(25, 95, 205);
const QColor kDimensionColour(95, 95, 100);
constexpr qreal kWall = 2.5;  // wall thickness of a pipe in picture pixels

// The y term is negated because picture y grows downward: polar((0,0), 10, 90) gives (0,-10),
// straight up on the screen.
QPointF polar(QPointF centre, qreal radius, qreal angleDeg) {
  // Angles count anticlockwise from the positive x axis, as QPainter's arcs do.
  const qreal a = qDegreesToRadians(angleDeg);
  return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

// The first point starts the path and each later one extends it; an empty list gives an empty
// path.
QPainterPath polyline(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& p : points) {
    if (first) path.moveTo(p); else path.lineTo(p);
    first = false;
  }
  return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
  QPainterPath path = polyline(points);
  path.closeSubpath();
  return path;
}

QPainterPath circle(QPointF centre, qreal radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

// Takes two corners, not a width and a height.
QPainterPath rect(qreal left, qreal top, qreal right, qreal bottom) {
  QPainterPath path;
  path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
  return path;
}

// A pipe run: the centre line and the inner diameter (bore), both in picture pixels.
struct Run {
  // The centre line is stroked twice by pipes(): once as the wall and once as the fluid.
  QPainterPath axis;
  // The bore is the pen width of the fluid stroke. The wall pen adds wall on each side.
  qreal bore;
  Qt::PenJoinStyle join = Qt::RoundJoin;
  qreal wall = kWall;
};

// Wraps a painter that must outlive it. Its calls change pen, brush and font without restoring
// them, so each call sets what it uses.
class Sketch {
 public:
  explicit Sketch(QPainter& painter) : m_p(painter) {}

  // Pipe runs and chambers that join where they overlap: every wall first, then every fluid.
  void pipes(const std::vector<Run>& runs, const std::vector<QPainterPath>& chambers = {}) {
    // Every wall is drawn before any fluid. Where runs and chambers overlap, one part's fluid
    // covers the other's wall, so the joint looks open. A chamber's 2 * kWall stroke leaves kWall
    // outside once its inside is filled.
    for (const QPainterPath& chamber : chambers) {
      m_p.strokePath(chamber, QPen(kWallColour, 2 * kWall));
    }
    for (const Run& run : runs) {
      // With a bore of 34 and a wall of 2.5, the dark stroke is 39 wide. The later 34-wide fluid
      // stroke leaves 2.5 of wall on each side. Flat caps end the pipe exactly at the path's ends.
      m_p.strokePath(run.axis, QPen(kWallColour, run.bore + 2 * run.wall, Qt::SolidLine,
                                    Qt::FlatCap, run.join));
    }
    for (const QPainterPath& chamber : chambers) m_p.fillPath(chamber, kFluidColour);
    for (const Run& run : runs) {
      m_p.strokePath(run.axis,
                     QPen(kFluidColour, run.bore, Qt::SolidLine, Qt::FlatCap, run.join));
    }
  }

  // A straight pipe along the horizontal axis at `axisY` whose upper wall follows `profile`
  // (points of x and inner radius); the lower wall mirrors it.
  void profile(const std::vector<QPointF>& upper, qreal axisY) {
    // A point (x, r) gives an upper edge at axisY - r and a lower edge at axisY + r. Two points
    // with the same x make a vertical step in the wall.
    QPolygonF top, bottom;
    for (const QPointF& p : upper) {
      top << QPointF(p.x(), axisY - p.y());
      bottom << QPointF(p.x(), axisY + p.y());
    }
    QPolygonF fluid = top;
    // The fluid outline runs along the top from left to right and back along the bottom from right
    // to left, so the polygon closes.
    for (auto it = bottom.crbegin(); it != bottom.crend(); ++it) fluid << *it;
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(kFluidColour);
    m_p.drawPolygon(fluid);
    QPen wall(kWallColour, kWall, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    m_p.setBrush(Qt::NoBrush);
    m_p.setPen(wall);
    // Each wall is moved outward by half its width so its inner edge lies on the profile. A radius
    // of 15 on axis 65 puts the fluid edge at 50 and the wall's centre line at 48.75.
    m_p.drawPolyline(top.translated(0, -kWall / 2));
    m_p.drawPolyline(bottom.translated(0, kWall / 2));
  }

  // A metal part: hatched grey with a dark outline.
  void solid(const QPainterPath& path) {
    // Fill first, hatch over it, outline last, so the outline stays on top of the hatching.
    m_p.fillPath(path, kMetalColour);
    m_p.fillPath(path, QBrush(QColor(120, 122, 130), Qt::BDiagPattern));
    m_p.strokePath(path, QPen(kWallColour, 1.5));
  }

  // A dark part without hatching (a valve disc, a flap, a stem).
  void dark(const QPainterPath& path) {
    m_p.fillPath(path, QColor(95, 100, 112));
    m_p.strokePath(path, QPen(kWallColour, 1.2));
  }

  void fluid(const QPainterPath& path) { m_p.fillPath(path, kFluidColour); }

  void line(QPointF a, QPointF b, qreal width = 1.5) {
    m_p.setPen(QPen(kWallColour, width, Qt::SolidLine, Qt::FlatCap));
    m_p.drawLine(a, b);
  }

  void wallPath(const QPainterPath& path, qreal width = 2 * kWall) {
    m_p.strokePath(path, QPen(kWallColour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  }

  // A flow arrow from a to b.
  void flow(QPointF a, QPointF b) { flowPath(polyline({a, b})); }

  void flowPath(const QPainterPath& path) {
    m_p.strokePath(path, QPen(kFlowColour, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    const QPointF tip = path.pointAtPercent(1.0);
    // The head sits at the path's end and points along the path's direction there. angleAtPercent
    // counts degrees anticlockwise, as polar does.
    arrowHead(tip, path.angleAtPercent(1.0), 9, 3.5, kFlowColour);
  }

  // A dimension line between a and b with arrow heads on both ends and its name at `at`.
  void dimension(QPointF a, QPointF b, const QString& name, QPointF at) {
    m_p.setPen(QPen(kDimensionColour, 1));
    m_p.drawLine(a, b);
    // QLineF::angle also counts anticlockwise from 3 o'clock, so the head at b points along the
    // line and the head at a, turned by 180, points back.
    const qreal angle = QLineF(a, b).angle();
    arrowHead(b, angle, 6, 2.5, kDimensionColour);
    arrowHead(a, angle + 180, 6, 2.5, kDimensionColour);
    label(at, name);
  }

  // A thin extension line that carries a dimension away from the part.
  void extension(QPointF a, QPointF b) {
    m_p.setPen(QPen(kDimensionColour, 0.8));
    m_p.drawLine(a, b);
  }

  // An angle mark around `centre` from startDeg over spanDeg, named at its middle.
  void angle(QPointF centre, qreal radius, qreal startDeg, qreal spanDeg, const QString& name) {
    m_p.setPen(QPen(kDimensionColour, 1));
    m_p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, so the angles are multiplied by 16 and rounded: 16.7
    // degrees becomes 267.
    m_p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                qRound(startDeg * 16), qRound(spanDeg * 16));
    // The name sits 9 px outside the arc at the angle halfway along it.
    label(polar(centre, radius + 9, startDeg + spanDeg / 2), name);
  }

  // A dash-dotted centre line.
  void centre(QPointF a, QPointF b) {
    m_p.setPen(QPen(QColor(150, 150, 160), 0.8, Qt::DashDotLine));
    m_p.drawLine(a, b);
  }

  // The name of a dimension, centred on `at`, in italics.
  void label(QPointF at, const QString& name) {
    // The font is set on every call because text() and other painters' users change it. The 40 by
    // 16 box is centred on `at`.
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setItalic(true);
    m_p.setFont(font);
    m_p.setPen(QColor(25, 25, 30));
    m_p.drawText(QRectF(at.x() - 20, at.y() - 8, 40, 16), Qt::AlignCenter, name);
  }

  void text(const QRectF& box, const QString& text, const QColor& colour, int pixelSize) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    m_p.setFont(font);
    m_p.setPen(colour);
    m_p.drawText(box, Qt::AlignCenter, text);
  }

  QPainter& painter() { return m_p; }

 private:
  // back lies length behind the tip, and side lies halfWidth across the direction. At tip
  // (100,50), angle 0, length 9 and halfWidth 3.5, the corners are (91,46.5) and (91,53.5).
  void arrowHead(QPointF tip, qreal angleDeg, qreal length, qreal halfWidth, const QColor& colour) {
    const QPointF back = polar(tip, length, angleDeg + 180);
    const QPointF side = polar(QPointF(0, 0), halfWidth, angleDeg + 90);
    QPainterPath head = polygon({tip, back + side, back - side});
    m_p.fillPath(head, colour);
  }

  QPainter& m_p;
};

// The cross-section of a round pipe drawn beside a side view, with its centre lines.
void roundSection(Sketch& s, QPointF centre, qreal radius) {
  // The section is drawn as a chamber, so it gets a wall and a fluid fill. Its centre lines reach
  // 6 px beyond the circle.
  s.pipes({}, {circle(centre, radius)});
  s.centre(centre - QPointF(radius + 6, 0), centre + QPointF(radius + 6, 0));
  s.centre(centre - QPointF(0, radius + 6), centre + QPointF(0, radius + 6));
}

// The cross-section of a rectangular pipe with its width B and height H.
void rectangularSection(Sketch& s, QRectF box) {
  QPainterPath path;
  path.addRect(box);
  s.pipes({}, {path});
  // B is placed 9 px below the box and H 8 px to its right, each with its name 10 px and 9 px
  // further out.
  s.dimension(QPointF(box.left(), box.bottom() + 9), QPointF(box.right(), box.bottom() + 9), "B",
              QPointF(box.center().x(), box.bottom() + 19));
  s.dimension(QPointF(box.right() + 8, box.top()), QPointF(box.right() + 8, box.bottom()), "H",
              QPointF(box.right() + 17, box.center().y()));
}

// A vertical diameter dimension across a bore centred on (x, axisY), named beside the pipe.
void boreDimension(Sketch& s, qreal x, qreal axisY, qreal bore, const QString& name,
                   bool nameAbove = true) {
  // nameAbove puts the name 12 px beyond the upper or the lower end of the dimension.
  s.dimension(QPointF(x, axisY - bore / 2), QPointF(x, axisY + bore / 2), name,
              QPointF(x, nameAbove ? axisY - bore / 2 - 12 : axisY + bore / 2 + 12));
}

// A straight horizontal pipe from x0 to x1 on axisY.
Run straight(qreal x0, qreal x1, qreal axisY, qreal bore) {
  // The run keeps the default round join and wall thickness.
  return Run{polyline({{x0, axisY}, {x1, axisY}}), bore};
}

// ---- group 1: straight pipes ---------------------------------------------------------------

void sideViewWithLength(Sketch& s, qreal bore) {
  s.pipes({straight(12, 150, 58, bore)});
  s.centre({8, 58}, {154, 58});
  s.flow({50, 58}, {105, 58});
  // Extension lines start 2 px outside the outer wall, for example 58 + 17 + 2.5 + 2 = 79.5 for a
  // bore of 34, and reach down past the L dimension at y 98.
  s.extension({12, 58 + bore / 2 + kWall + 2}, {12, 104});
  s.extension({150, 58 + bore / 2 + kWall + 2}, {150, 104});
  s.dimension({12, 98}, {150, 98}, "L", {81, 110});
}

void circularPipe(Sketch& s) {
  sideViewWithLength(s, 34);
  boreDimension(s, 130, 58, 34, "D");
  // The section's radius of 17 is half the side view's bore of 34.
  roundSection(s, {188, 58}, 17);
}

void rectangularPipe(Sketch& s) {
  sideViewWithLength(s, 34);
  // The section is 34 wide and 28 high, centred on the pipe axis at 58 (y 44 to 72).
  rectangularSection(s, QRectF(162, 44, 34, 28));
}

void circularRing(Sketch& s) {
  sideViewWithLength(s, 40);
  // A 14 px strip along the axis shows the inner body of the ring. It matches the 7 px radius of
  // the core circle in the section.
  s.solid(rect(12, 51, 150, 65));
  boreDimension(s, 130, 58, 40, "D");
  s.pipes({}, {circle({186, 58}, 21)});
  s.solid(circle({186, 58}, 7));
  // The dimension across the core has no name of its own. "Di" is placed below it and joined by an
  // extension line.
  s.dimension({179, 58}, {193, 58}, "", {186, 58});
  s.label({186, 92}, "Di");
  s.extension({186, 60}, {186, 84});
}

void channel(Sketch& s) {
  QPainterPath ground = polygon({{25, 22}, {45, 22}, {45, 100}, {175, 100}, {175, 22}, {195, 22},
                                 {195, 116}, {25, 116}});
  // The water is filled first, and the U-shaped ground is laid over its edges.
  s.fluid(rect(45, 48, 175, 100));
  s.solid(ground);
  QPainterPath surface;
  surface.moveTo(45, 48);
  // The water surface is a sine wave with an amplitude of 1.6 px, sampled every 2 px.
  for (qreal x = 45; x <= 175; x += 2) surface.lineTo(x, 48 + 1.6 * std::sin((x - 45) / 6.0));
  s.painter().strokePath(surface, QPen(kFlowColour, 1.5));
  s.dimension({45, 34}, {175, 34}, "B", {110, 25});
  s.dimension({158, 48}, {158, 100}, "H", {148, 74});
  // The flow runs towards the viewer.
  s.painter().setPen(QPen(kFlowColour, 2));
  s.painter().drawEllipse(QPointF(95, 74), 8, 8);
  s.painter().setBrush(kFlowColour);
  s.painter().drawEllipse(QPointF(95, 74), 2.5, 2.5);
  // The brush is reset so that later painter calls do not fill.
  s.painter().setBrush(Qt::NoBrush);
}

void otherForm(Sketch& s) {
  QPainterPath section;
  section.moveTo(60, 95);
  section.cubicTo(30, 80, 40, 30, 85, 28);
  section.cubicTo(120, 26, 125, 45, 150, 38);
  section.cubicTo(180, 30, 192, 70, 170, 92);
  section.cubicTo(150, 110, 95, 112, 60, 95);
  // The closed outline of four cubic curves is drawn as a chamber: wall outside, fluid inside.
  s.pipes({}, {section});
  s.label({105, 68}, "A");
  s.extension({172, 50}, {196, 30});
  s.label({202, 24}, "U");
}

// ---- group 2: pipe entrances -----------------------------------------------------------------

void vessel(Sketch& s, qreal right) { s.fluid(rect(0, 0, right, 130)); }

void sharpEntrance(Sketch& s) {
  vessel(s, 60);
  s.pipes({straight(72, 214, 62, 34)});
  // The wall piece stops kWall short of the bore edge (62 - 17 = 45), meeting the pipe's outer
  // wall at 42.5.
  s.solid(rect(60, 4, 72, 45 - kWall));
  s.solid(rect(60, 79 + kWall, 72, 126));
  s.flow({14, 30}, {52, 53});
  s.flow({14, 94}, {52, 71});
  s.flow({95, 62}, {150, 62});
  boreDimension(s, 185, 62, 34, "D");
}

void roundedEntrance(Sketch& s) {
  vessel(s, 56);
  s.pipes({straight(72, 214, 62, 34)});
  QPainterPath top;
  top.moveTo(56, 4);
  top.lineTo(56, 27.5);
  // A quarter circle of radius 16 about (72, 27.5) runs from (56, 27.5) down to (72, 43.5) and
  // rounds the inlet edge.
  top.arcTo(QRectF(56, 11.5, 32, 32), 180, 90);
  top.lineTo(72, 4);
  top.closeSubpath();
  s.solid(top);
  QPainterPath bottom;
  bottom.moveTo(56, 126);
  bottom.lineTo(56, 96.5);
  // A negative sweep mirrors the upper rounding below the axis.
  bottom.arcTo(QRectF(56, 80.5, 32, 32), 180, -90);
  bottom.lineTo(72, 126);
  bottom.closeSubpath();
  s.solid(bottom);
  s.flow({12, 22}, {50, 50});
  s.flow({12, 102}, {50, 74});
  s.flow({95, 62}, {150, 62});
  boreDimension(s, 185, 62, 34, "D");
}

void angledEntrance(Sketch& s) {
  // The pipe leaves the vessel wall (x 58..70) at 30 degrees below the horizontal.
  const qreal slope = qDegreesToRadians(30.0);
  const QPointF start(70, 40);
  const QPointF direction(std::cos(slope), std::sin(slope));
  const qreal bore = 28;
  vessel(s, 58);
  s.painter().save();
  // The run starts 40 px inside the vessel; the clip cuts it off at the wall face, x 58.
  s.painter().setClipRect(QRectF(58, 0, 162, 130));
  s.pipes({Run{polyline({start - 40 * direction, start + 170 * direction}), bore}});
  s.painter().restore();
  // Upper and lower outer wall lines at the wall face x, for the cut in the vessel wall.
  const qreal halfHeight = (bore / 2 + kWall) / std::cos(slope);
  auto upper = [&](qreal x) { return start.y() - halfHeight + (x - start.x()) * std::tan(slope); };
  auto lower = [&](qreal x) { return start.y() + halfHeight + (x - start.x()) * std::tan(slope); };
  // The vessel wall pieces end on these edge lines, so they meet the slanted pipe without a gap.
  s.solid(polygon({{58, 4}, {70, 4}, {70, upper(70)}, {58, upper(58)}}));
  s.solid(polygon({{58, lower(58)}, {70, lower(70)}, {70, 126}, {58, 126}}));
  s.flow({14, 22}, {50, 34});
  s.flow({14, 70}, {50, 50});
  s.flow(start + 40 * direction, start + 95 * direction);
  s.extension({70, 40}, {70, 116});
  // The mark starts straight down (-90) and sweeps 60 degrees to -30, the pipe's direction.
  s.angle(start, 34, -90, 60, "w");
  // across is perpendicular to the pipe, so the D dimension spans the bore 135 px along it.
  const QPointF across(-std::sin(slope), std::cos(slope));
  const QPointF mid = start + 135 * direction;
  s.dimension(mid - bore / 2 * across, mid + bore / 2 * across, "D", mid - (bore / 2 + 12) * across);
}

void inwardEntrance(Sketch& s) {
  vessel(s, 95);
  // The pipe starts at x 45, left of the wall at 95 to 107, so it reaches into the vessel.
  s.pipes({straight(45, 214, 62, 34)});
  s.solid(rect(95, 4, 107, 45 - kWall));
  s.solid(rect(95, 79 + kWall, 107, 126));
  s.flow({10, 22}, {38, 50});
  s.flow({10, 102}, {38, 74});
  s.flow({130, 62}, {178, 62});
  boreDimension(s, 196, 62, 34, "D");
}

// ---- group 3: changes of section -------------------------------------------------------------

void suddenEnlargement(Sketch& s) {
  s.profile({{8, 15}, {95, 15}, {95, 36}, {212, 36}}, 65);
  s.centre({4, 65}, {216, 65});
  s.flow({48, 65}, {88, 65});
  s.flow({120, 65}, {160, 65});
  boreDimension(s, 28, 65, 30, "D1");
  boreDimension(s, 185, 65, 72, "D2", false);
}

void gradualEnlargement(Sketch& s) {
  s.profile({{8, 15}, {70, 15}, {140, 36}, {212, 36}}, 65);
  s.centre({4, 65}, {216, 65});
  s.flow({70, 65}, {130, 65});
  boreDimension(s, 28, 65, 30, "D1");
  boreDimension(s, 185, 65, 72, "D2", false);
  // 47.5 is the outer wall of the narrow part (65 - 15 - 2.5). The 16.7-degree mark matches the
  // cone: a rise of 21 over 70 px, atan 0.3.
  s.extension({70, 47.5}, {118, 47.5});
  s.angle({70, 47.5}, 44, 0, 16.7, "w");
}

void suddenContraction(Sketch& s) {
  s.profile({{8, 36}, {110, 36}, {110, 15}, {212, 15}}, 65);
  s.centre({4, 65}, {216, 65});
  s.flow({40, 65}, {95, 65});
  s.flow({130, 65}, {170, 65});
  boreDimension(s, 28, 65, 72, "D1", false);
  boreDimension(s, 192, 65, 30, "D2");
}

void gradualContraction(Sketch& s) {
  s.profile({{8, 36}, {75, 36}, {145, 15}, {212, 15}}, 65);
  s.centre({4, 65}, {216, 65});
  s.flow({80, 65}, {140, 65});
  boreDimension(s, 28, 65, 72, "D1", false);
  boreDimension(s, 192, 65, 30, "D2");
  s.extension({75, 26.5}, {122, 26.5});
  // 26.5 is the outer wall of the wide part (65 - 36 - 2.5). The mark sweeps from the cone's
  // falling slope up to the horizontal.
  s.angle({75, 26.5}, 44, -16.7, 16.7, "w");
}

// ---- group 4: bends --------------------------------------------------------------------------

// A 90-degree bend: in from the left along y = 100, around the centre (80, 40), out upwards.
QPainterPath bendAxis(qreal startX = 8, qreal endY = 2) {
  QPainterPath axis;
  axis.moveTo(startX, 100);
  axis.lineTo(80, 100);
  axis.arcTo(QRectF(20, -20, 120, 120), 270, 90);
  axis.lineTo(140, endY);
  return axis;
}

void bendMarks(Sketch& s, qreal bore, bool withRadius) {
  const QPointF centre(80, 40);
  s.centre(centre, {80, 112});
  s.centre(centre, {152, 40});
  if (withRadius) {
    // The R dimension runs from the centre along -62 degrees to the centre line at radius 60, with
    // its name 40 px out along -76 degrees.
    s.dimension(centre, polar(centre, 60, -62), "R", polar(centre, 40, -76));
  }
  // The mark spans from straight down to the right, between the two centre lines.
  s.angle(centre, 13, -90, 90, "w");
  boreDimension(s, 36, 100, bore, "D", false);
  s.flow({140, 38}, {140, 8});
}

void circularBend(Sketch& s) {
  s.pipes({Run{bendAxis(), 28}});
  bendMarks(s, 28, true);
}

void segmentBend(Sketch& s) {
  const QPointF centre(80, 40);
  QPainterPath axis;
  axis.moveTo(8, 100);
  // Corners at -90, -60, -30 and 0 degrees on radius 60 give three straight segments. The 0.1
  // tolerance keeps the last corner at 0.
  for (qreal a = -90; a <= 0.1; a += 30) axis.lineTo(polar(centre, 60, a));
  axis.lineTo(140, 2);
  s.pipes({Run{axis, 28, Qt::MiterJoin}});
  // The seams between the segments lie on the radii through the corners.
  for (qreal a : {-60.0, -30.0}) s.line(polar(centre, 60 - 17, a), polar(centre, 60 + 17, a), 1.2);
  bendMarks(s, 28, false);
}

void castIronBend(Sketch& s) {
  // The wall is 5 thick. The axis is shortened to x 24 and y 18, where the flange plates cross its
  // ends.
  s.pipes({Run{bendAxis(24, 18), 26, Qt::RoundJoin, 5}});
  s.solid(rect(18, 72, 26, 128));
  s.solid(rect(112, 12, 168, 20));
  bendMarks(s, 26, false);
}

void rectangularBend(Sketch& s) {
  s.pipes({Run{bendAxis(8, 2), 28}});
  const QPointF centre(80, 40);
  s.centre(centre, {80, 112});
  s.centre(centre, {152, 40});
  s.dimension(centre, polar(centre, 60, -62), "R", polar(centre, 40, -76));
  s.angle(centre, 13, -90, 90, "w");
  s.flow({140, 38}, {140, 8});
  rectangularSection(s, QRectF(172, 74, 26, 26));
}

void miterBend(Sketch& s, qreal bore) {
  const QPointF corner(105, 95);
  const qreal turn = 45;
  const QPointF end = polar(corner, 95, turn);
  s.pipes({Run{polyline({{8, 95}, corner, end}), bore, Qt::MiterJoin}});
  // The seam lies on the bisector of the corner.
  const qreal seamAngle = 90 + turn / 2;
  // The seam on the bisector (90 + 22.5 degrees) is longer than the pipe is wide: (15 + 2.5) / cos
  // 22.5°, about 18.9 px, to each side.
  const qreal half = (bore / 2 + kWall) / std::cos(qDegreesToRadians(turn / 2));
  // A negative radius in polar points to the opposite side of the corner, so the seam crosses both
  // walls.
  s.line(polar(corner, half, seamAngle), polar(corner, -half, seamAngle), 1.2);
  s.centre(corner, {160, 95});
  s.angle(corner, 40, 0, turn, "w");
  s.flow({20, 95}, {70, 95});
  s.flow(polar(corner, 40, turn), polar(corner, 80, turn));
}

void miterBendCircular(Sketch& s) {
  miterBend(s, 30);
  boreDimension(s, 48, 95, 30, "D");
}

void miterBendRectangular(Sketch& s) {
  miterBend(s, 30);
  rectangularSection(s, QRectF(172, 74, 26, 26));
}

// ---- group 5: branchings ---------------------------------------------------------------------

void teeFlows(Sketch& s) {
  s.flow({18, 90}, {62, 90});
  s.flow({150, 90}, {196, 90});
  s.flow({110, 62}, {110, 18});
  boreDimension(s, 34, 90, 28, "D", false);
}

void teeSharp(Sketch& s) {
  // The straight run and the branch are passed together, so both walls come before both fluids and
  // the junction looks open.
  s.pipes({straight(6, 214, 90, 28), Run{polyline({{110, 90}, {110, 4}}), 28}});
  teeFlows(s);
}

void teeGlobular(Sketch& s) {
  s.pipes({straight(6, 214, 90, 28), Run{polyline({{110, 90}, {110, 4}}), 28}},
          {circle({110, 90}, 25)});
  teeFlows(s);
}

void teeRoundedBottom(Sketch& s) {
  QPainterPath bottom;
  bottom.addEllipse(QPointF(110, 104), 22, 14);
  s.pipes({straight(6, 214, 90, 28), Run{polyline({{110, 90}, {110, 4}}), 28}}, {bottom});
  teeFlows(s);
}

void teeGlobularNeck(Sketch& s) {
  QPainterPath body;
  body.addRoundedRect(QRectF(80, 60, 60, 60), 24, 24);
  s.pipes({straight(6, 214, 90, 28), Run{polyline({{110, 90}, {110, 4}}), 28}}, {body});
  teeFlows(s);
}

void branch(Sketch& s, bool combining) {
  const QPointF fork(92, 82);
  const qreal angle = 45;
  // The branch is 20 wide and leaves the 30-wide main pipe at 45 degrees.
  s.pipes({straight(6, 214, 82, 30), Run{polyline({fork, polar(fork, 108, angle)}), 20}});
  s.flow({16, 82}, {58, 82});
  s.flow({150, 82}, {196, 82});
  // A combining branch gets its arrow pointing in towards the fork; a dividing one points away
  // from it.
  if (combining) {
    s.flow(polar(fork, 74, angle), polar(fork, 36, angle));
  } else {
    s.flow(polar(fork, 36, angle), polar(fork, 74, angle));
  }
  s.centre(fork, {150, 82});
  s.angle(fork, 30, 0, angle, "w");
  boreDimension(s, 34, 82, 30, "D1", false);
  const QPointF mid = polar(fork, 88, angle);
  // The D2 ends lie 10 px to either side of the branch axis, matching its bore of 20.
  s.dimension(polar(mid, 10, angle + 90), polar(mid, 10, angle - 90), "D2",
              polar(mid, 24, angle - 90));
}

void yStraight(Sketch& s) {
  const QPointF fork(92, 65);
  // Both branches leave the fork at 24 degrees above and below the axis.
  s.pipes({straight(6, 92, 65, 30), Run{polyline({fork, polar(fork, 130, 24)}), 22},
           Run{polyline({fork, polar(fork, 130, -24)}), 22}});
  s.flow({16, 65}, {60, 65});
  s.flow(polar(fork, 55, 24), polar(fork, 100, 24));
  s.flow(polar(fork, 55, -24), polar(fork, 100, -24));
  s.centre(fork, {200, 65});
  s.angle(fork, 40, 0, 24, "w");
  boreDimension(s, 34, 65, 30, "D", false);
}

void yBent(Sketch& s) {
  QPainterPath up;
  up.moveTo(84, 65);
  up.arcTo(QRectF(34, -35, 100, 100), 270, 90);  // centre (84, 15), radius 50
  up.lineTo(134, 2);
  QPainterPath down;
  down.moveTo(84, 65);
  down.arcTo(QRectF(34, 65, 100, 100), 90, -90);  // centre (84, 115)
  down.lineTo(134, 128);
  s.pipes({straight(6, 86, 65, 30), Run{up, 22}, Run{down, 22}});
  s.flow({16, 65}, {58, 65});
  s.flow({134, 30}, {134, 6});
  s.flow({134, 100}, {134, 124});
  s.centre({84, 15}, {84, 65});
  // The R dimension runs from the upper arc's centre along -35 degrees to the centre line.
  s.dimension({84, 15}, polar({84, 15}, 50, -35), "R", {124, 22});
  boreDimension(s, 34, 65, 30, "D", false);
}

// ---- group 6: bellows ------------------------------------------------------------------------

void corrugatedCompensator(Sketch& s) {
  std::vector<QPointF> upper{{8, 16}, {55, 16}};
  for (qreal x = 55; x <= 165; x += 2) {
    // The radius follows three full cosine waves between x 55 and 165, from 16 up to 28 and back,
    // matching the "n = 3" label.
    upper.emplace_back(x, 16 + 6 - 6 * std::cos((x - 55) / 110 * 3 * 2 * M_PI));
  }
  upper.emplace_back(212, 16);
  s.profile(upper, 62);
  s.centre({4, 62}, {216, 62});
  s.flow({75, 62}, {145, 62});
  boreDimension(s, 30, 62, 32, "D", false);
  s.label({110, 22}, "n = 3");
}

void lyraBend(Sketch& s) {
  QPainterPath axis;
  axis.moveTo(6, 112);
  axis.lineTo(62, 112);
  // Two cubic curves lift the axis into a loop that peaks at y 14 and come back down to the line
  // at y 112.
  axis.cubicTo(102, 112, 48, 14, 110, 14);
  axis.cubicTo(172, 14, 118, 112, 158, 112);
  axis.lineTo(214, 112);
  s.pipes({Run{axis, 16}});
  s.flow({12, 112}, {50, 112});
  s.flow({170, 112}, {208, 112});
  boreDimension(s, 30, 112, 16, "D");
}

void uBend(Sketch& s) {
  QPainterPath axis;
  axis.moveTo(6, 108);
  axis.lineTo(52, 108);
  // Four quarter arcs of radius 16 turn the axis up, across, down, and back into the line.
  axis.arcTo(QRectF(36, 76, 32, 32), 270, 90);
  axis.lineTo(68, 38);
  axis.arcTo(QRectF(68, 22, 32, 32), 180, -90);
  axis.lineTo(120, 22);
  axis.arcTo(QRectF(104, 22, 32, 32), 90, -90);
  axis.lineTo(136, 92);
  axis.arcTo(QRectF(136, 76, 32, 32), 180, 90);
  axis.lineTo(214, 108);
  s.pipes({Run{axis, 16}});
  s.flow({10, 108}, {40, 108});
  s.flow({180, 108}, {210, 108});
  s.extension({148, 22}, {170, 22});
  s.dimension({166, 22}, {166, 108}, "L", {178, 62});
  boreDimension(s, 24, 108, 16, "D");
}

// ---- group 7 and 8: valves and check valves --------------------------------------------------

// Inlet and outlet pipes with a valve body between them.
void valveBody(Sketch& s, const QPainterPath& body, qreal axisY = 85) {
  // The pipe stubs and the body are drawn as one set, so the body's wall opens into both stubs.
  // Flanges 44 px high sit at each joint.
  s.pipes({straight(6, 72, axisY, 26), straight(148, 214, axisY, 26)}, {body});
  s.solid(rect(64, axisY - 22, 70, axisY + 22));
  s.solid(rect(150, axisY - 22, 156, axisY + 22));
  s.flow({14, axisY}, {54, axisY});
  s.flow({166, axisY}, {206, axisY});
}

QPainterPath valveBelly(qreal axisY = 85) {
  QPainterPath body;
  body.addEllipse(QPointF(110, axisY), 44, 30);
  return body;
}

void handwheel(Sketch& s, QPointF from, QPointF to) {
  const QLineF stem(from, to);
  // The normal, shortened to 22, gives a crossbar at `to` that is perpendicular to the stem and 44
  // long.
  QLineF normal = stem.normalVector();
  normal.setLength(22);
  const QPointF across = normal.p2() - normal.p1();
  s.painter().setPen(QPen(QColor(95, 100, 112), 5, Qt::SolidLine, Qt::FlatCap));
  s.painter().drawLine(from, to);
  s.painter().setPen(QPen(kWallColour, 6, Qt::SolidLine, Qt::RoundCap));
  s.painter().drawLine(to - across, to + across);
}

// The seat wall of a globe valve: the flow rises through the opening between x 102 and 118.
void globeSeat(Sketch& s) {
  // Two walls of 3 px turn from the belly to the level y 80 and leave the 16 px opening between x
  // 102 and 118.
  s.wallPath(polyline({{92, 57}, {92, 80}, {102, 80}}), 3);
  s.wallPath(polyline({{118, 80}, {128, 80}, {128, 113}}), 3);
}

void globeValve(Sketch& s) {
  valveBody(s, valveBelly());
  globeSeat(s);
  handwheel(s, {110, 66}, {110, 12});
  s.dark(rect(100, 66, 120, 74));
  boreDimension(s, 30, 85, 26, "D");
}

void globeValveY(Sketch& s) {
  valveBody(s, valveBelly());
  s.wallPath(polyline({{88, 110}, {104, 90}}), 3);
  s.wallPath(polyline({{118, 72}, {134, 58}}), 3);
  handwheel(s, {106, 82}, {150, 26});
  QPainterPath disc = polygon({{98, 80}, {112, 64}, {117, 68}, {103, 84}});
  s.dark(disc);
  boreDimension(s, 30, 85, 26, "D");
}

void angleValve(Sketch& s) {
  QPainterPath body;
  body.addEllipse(QPointF(120, 70), 36, 30);
  s.pipes({straight(6, 90, 70, 26), Run{polyline({{120, 70}, {120, 128}}), 26}}, {body});
  s.solid(rect(82, 48, 88, 92));
  s.wallPath(polyline({{84, 86}, {110, 86}}), 3);
  s.wallPath(polyline({{130, 86}, {156, 86}}), 3);
  s.dark(rect(108, 74, 132, 82));
  handwheel(s, {120, 74}, {120, 12});
  s.flow({14, 70}, {62, 70});
  s.flow({120, 96}, {120, 124});
  boreDimension(s, 34, 70, 26, "D");
}

void gateValve(Sketch& s) {
  const qreal axisY = 88;
  // The bonnet above the pipe is a chamber drawn with the pipe, so the gate's housing opens into
  // the bore.
  s.pipes({straight(6, 214, axisY, 40)}, {rect(94, 34, 126, 68)});
  s.solid(rect(90, 62, 96, 114));
  s.solid(rect(124, 62, 130, 114));
  // The gate is half lowered: the opening H remains below it.
  s.dark(polygon({{100, 36}, {120, 36}, {117, 80}, {103, 80}}));
  handwheel(s, {110, 36}, {110, 10});
  s.flow({14, axisY}, {60, axisY});
  // The outlet arrow sits 8 px lower, in the opening under the gate.
  s.flow({150, axisY + 8}, {196, axisY + 8});
  s.extension({118, 80}, {150, 80});
  s.dimension({146, 80}, {146, 108}, "H", {158, 94});
  boreDimension(s, 36, axisY, 40, "D", false);
}

void cock(Sketch& s) {
  const QPointF centre(110, 70);
  s.pipes({straight(6, 214, 70, 30)});
  s.solid(circle(centre, 28));
  // The bore of the plug, turned by the angle w out of the open position.
  QPainterPath bore = rect(-28, -15, 28, 15);
  QTransform turn;
  turn.translate(centre.x(), centre.y());
  turn.rotate(-30);
  s.fluid(turn.map(bore));
  s.painter().setPen(QPen(kWallColour, 1.5));
  s.painter().setBrush(Qt::NoBrush);
  s.painter().drawEllipse(centre, 28, 28);
  // The edge lines stop at ±26, inside the plug circle of radius 28.
  s.painter().drawLine(turn.map(QLineF(-26, -15, 26, -15)));
  s.painter().drawLine(turn.map(QLineF(-26, 15, 26, 15)));
  s.centre(centre, centre + QPointF(52, 0));
  s.angle(centre, 44, 0, 30, "w");
  s.flow({16, 70}, {62, 70});
  boreDimension(s, 190, 70, 30, "D", false);
}

void swingValve(Sketch& s) {
  const QPointF centre(110, 65);
  s.pipes({straight(6, 214, 65, 46)});
  QTransform turn;
  turn.translate(centre.x(), centre.y());
  turn.rotate(-30);
  // The 48 by 6 disc turns by the same 30 degrees about the pivot that the mark shows.
  s.dark(turn.map(rect(-24, -3, 24, 3)));
  s.painter().setBrush(kWallColour);
  s.painter().drawEllipse(centre, 3.5, 3.5);
  s.centre(centre, centre + QPointF(50, 0));
  s.angle(centre, 40, 0, 30, "w");
  s.flow({16, 65}, {62, 65});
  boreDimension(s, 190, 65, 46, "D", false);
}

// A spring in the valve bonnet pressing the disc on its seat.
void spring(Sketch& s, QPointF from, QPointF to) {
  const QLineF axis(from, to);
  QLineF normal = axis.normalVector();
  normal.setLength(7);
  const QPointF side = normal.p2() - normal.p1();
  QPainterPath coil;
  coil.moveTo(from);
  // Seven inner points at eighths of the axis alternate 7 px to either side, giving a zigzag coil.
  for (int i = 1; i < 8; ++i) coil.lineTo(axis.pointAt(i / 8.0) + (i % 2 ? side : -side));
  coil.lineTo(to);
  s.painter().strokePath(coil, QPen(kWallColour, 1.3));
}

void liftCheckValve(Sketch& s) {
  valveBody(s, valveBelly());
  globeSeat(s);
  // The disc rests on the seat, and the spring between it and the upper plate presses it down.
  s.dark(rect(100, 70, 120, 78));
  spring(s, {110, 70}, {110, 56});
  s.dark(rect(100, 52, 120, 56));
  boreDimension(s, 30, 85, 26, "D");
}

void liftCheckValveY(Sketch& s) {
  valveBody(s, valveBelly());
  s.wallPath(polyline({{88, 110}, {104, 90}}), 3);
  s.wallPath(polyline({{118, 72}, {134, 58}}), 3);
  s.dark(polygon({{98, 80}, {112, 64}, {117, 68}, {103, 84}}));
  spring(s, {114, 66}, {128, 54});
  boreDimension(s, 30, 85, 26, "D");
}

void swingCheckValve(Sketch& s) {
  QPainterPath body;
  body.addRoundedRect(QRectF(74, 52, 72, 64), 14, 14);
  valveBody(s, body);
  s.solid(rect(104, 68, 110, 74));
  s.solid(rect(104, 96, 110, 102));
  // The flap hangs from its hinge and swings open with the flow.
  QTransform turn;
  turn.translate(108, 62);
  turn.rotate(-28);
  // The 42 px flap hangs from the hinge at (108, 62) and is turned 28 degrees anticlockwise.
  s.dark(turn.map(rect(-3, 0, 3, 42)));
  s.painter().setBrush(kWallColour);
  s.painter().drawEllipse(QPointF(108, 62), 3.5, 3.5);
  boreDimension(s, 30, 85, 26, "D");
}

// ---- group 9: orifices and nozzles -----------------------------------------------------------

void orificePlate(Sketch& s, qreal left, qreal right, qreal boreRadius, bool bevel) {
  const qreal axisY = 65;
  // A sign of -1 gives the upper half and 1 the lower. Each half reaches from the bore radius to
  // 27 + kWall, so it covers the pipe wall. The bevel keeps a 3 px flat edge and widens the bore
  // by 6 towards the right face.
  auto half = [&](qreal sign) {
    const qreal inner = axisY + sign * boreRadius;
    const qreal outer = axisY + sign * (27 + kWall);
    if (bevel) {
      return polygon({{left, inner}, {left + 3, inner}, {right, inner + sign * 6}, {right, outer},
                      {left, outer}});
    }
    return polygon({{left, inner}, {right, inner}, {right, outer}, {left, outer}});
  };
  s.solid(half(-1));
  s.solid(half(1));
}

void orificeDimensions(Sketch& s, qreal plateRight, qreal boreRadius) {
  boreDimension(s, 32, 65, 54, "D1", false);
  // Extension lines carry the bore edges 34 px out from the plate's right face to the D2
  // dimension.
  s.extension({plateRight, 65 - boreRadius}, {plateRight + 34, 65 - boreRadius});
  s.extension({plateRight, 65 + boreRadius}, {plateRight + 34, 65 + boreRadius});
  s.dimension({plateRight + 30, 65 - boreRadius}, {plateRight + 30, 65 + boreRadius}, "D2",
              {plateRight + 44, 65});
}

void orificeStandard(Sketch& s) {
  s.profile({{6, 27}, {214, 27}}, 65);
  // Carrier rings with the annular chambers of the pressure tappings.
  s.solid(rect(96, 28, 122, 36));
  s.solid(rect(96, 94, 122, 102));
  orificePlate(s, 106, 111, 14, true);
  s.flow({54, 65}, {94, 65});
  orificeDimensions(s, 111, 14);
}

void orificeSharp(Sketch& s) {
  s.profile({{6, 27}, {214, 27}}, 65);
  orificePlate(s, 106, 110, 14, true);
  s.flow({54, 65}, {94, 65});
  orificeDimensions(s, 110, 14);
}

void orificeThick(Sketch& s) {
  s.profile({{6, 27}, {214, 27}}, 65);
  orificePlate(s, 96, 122, 14, false);
  s.flow({50, 65}, {88, 65});
  boreDimension(s, 32, 65, 54, "D1", false);
  s.extension({96, 36}, {96, 18});
  s.extension({122, 36}, {122, 18});
  s.dimension({96, 22}, {122, 22}, "L", {109, 12});
  s.extension({122, 51}, {160, 51});
  s.extension({122, 79}, {160, 79});
  s.dimension({156, 51}, {156, 79}, "D2", {170, 65});
}

void nozzle(Sketch& s) {
  s.profile({{6, 27}, {214, 27}}, 65);
  // A sign of 1 gives the upper half here. A cubic curve narrows the radius from 27 to 13, and a
  // straight throat runs on to x 136.
  auto half = [&](qreal sign) {
    QPainterPath path;
    path.moveTo(92, 65 - sign * (27 + kWall));
    path.lineTo(92, 65 - sign * 27);
    path.cubicTo(108, 65 - sign * 27, 112, 65 - sign * 13, 122, 65 - sign * 13);
    path.lineTo(136, 65 - sign * 13);
    path.lineTo(136, 65 - sign * (27 + kWall));
    path.closeSubpath();
    return path;
  };
  s.solid(half(1));
  s.solid(half(-1));
  s.flow({48, 65}, {88, 65});
  boreDimension(s, 32, 65, 54, "D1", false);
  s.extension({136, 52}, {172, 52});
  s.extension({136, 78}, {172, 78});
  s.dimension({168, 52}, {168, 78}, "D2", {182, 65});
}

void venturi(Sketch& s) {
  s.profile({{6, 27}, {48, 27}, {80, 13}, {100, 13}, {190, 27}, {214, 27}}, 65);
  s.centre({4, 65}, {216, 65});
  s.flow({14, 65}, {50, 65});
  boreDimension(s, 26, 65, 54, "D1", false);
  boreDimension(s, 90, 65, 26, "D2", false);
  // 52 is the throat radius line (65 - 13). The mark starts there and opens towards the widening
  // cone.
  s.extension({100, 52}, {150, 52});
  s.angle({100, 52}, 46, 0, 8.9, "w");
}

// ---- group 10: diverse -----------------------------------------------------------------------

void verticalDifference(Sketch& s) {
  QPainterPath axis;
  axis.moveTo(6, 110);
  axis.lineTo(44, 110);
  axis.arcTo(QRectF(28, 78, 32, 32), 270, 90);
  axis.lineTo(60, 41);
  axis.arcTo(QRectF(60, 25, 32, 32), 180, -90);
  axis.lineTo(214, 25);
  s.pipes({Run{axis, 18}});
  s.flow({60, 90}, {60, 52});
  s.flow({120, 25}, {170, 25});
  s.centre({80, 110}, {150, 110});
  s.extension({150, 25 + 12}, {150, 20});
  // H spans from the upper run's axis at y 25 to the lower centre line at 110.
  s.dimension({144, 25}, {144, 110}, "H", {156, 68});
}

void resistanceCoefficient(Sketch& s) {
  s.pipes({straight(6, 214, 65, 30)});
  QPainterPath box;
  box.addRoundedRect(QRectF(86, 38, 48, 54), 4, 4);
  s.dark(box);
  // The Greek letter zeta is written in white, centred on the dark box.
  s.text(QRectF(86, 38, 48, 54), QString::fromUtf8("\u03b6"), Qt::white, 26);
  s.flow({40, 65}, {80, 65});
  s.flow({144, 65}, {184, 65});
  boreDimension(s, 24, 65, 30, "D", false);
}

using Drawing = std::function<void(Sketch&)>;

// The table is built once, on the first call, and maps each picture number to its drawing. The two
// lambdas bind the flag of branch().
const std::map<int, Drawing>& drawings() {
  static const std::map<int, Drawing> table{
      {1601, circularPipe},       {1602, rectangularPipe},
      {1603, circularRing},       {1604, channel},
      {1605, otherForm},          {1701, sharpEntrance},
      {1702, roundedEntrance},    {1703, angledEntrance},
      {1704, inwardEntrance},     {1801, suddenEnlargement},
      {1802, gradualEnlargement}, {1803, suddenContraction},
      {1804, gradualContraction}, {2101, circularBend},
      {2102, segmentBend},        {2103, castIronBend},
      {2104, rectangularBend},    {2105, miterBendCircular},
      {2106, miterBendRectangular}, {2201, teeSharp},
      {2202, teeGlobular},        {2203, teeRoundedBottom},
      {2204, teeGlobularNeck},    {2205, [](Sketch& s) { branch(s, false); }},
      {2206, [](Sketch& s) { branch(s, true); }}, {2207, yStraight},
      {2208, yBent},              {2301, corrugatedCompensator},
      {2302, lyraBend},           {2303, uBend},
      {2401, globeValve},         {2402, globeValveY},
      {2403, angleValve},         {2404, gateValve},
      {2405, cock},               {2406, swingValve},
      {2501, liftCheckValve},     {2502, liftCheckValveY},
      {2503, swingCheckValve},    {2601, orificeStandard},
      {2602, orificeSharp},       {2603, orificeThick},
      {2604, nozzle},             {2605, venturi},
      {2801, verticalDifference}, {2802, resistanceCoefficient},
  };
  return table;
}

}  // namespace

QImage ElementPicture(int pictureNumber, qreal scale) {
  const auto found = drawings().find(pictureNumber);
  // An unknown picture number or a scale of zero or less gives a null image.
  if (found == drawings().end() || scale <= 0) return {};
  QImage image(kElementPictureSize * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  // Drawings use fixed picture coordinates, and the painter's scale enlarges them: scale 2 gives
  // an image twice as large in each direction, with the same drawing.
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  Sketch sketch(painter);
  found->second(sketch);
  return image;
}

}  // namespace druck
