// The points of library primitives.  Angles in the library are degrees; an arc or band whose
// start and end angle are both 0 is a whole ellipse or circle.
#include "shapes/shape_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "formula/constant_table.h"
#include "formula/formula.h"

namespace mobrik {
namespace {

// Angles and ellipse points below are all derived from these; kArcSteps + 1 = 21 is also the
// per-ellipse point count the library reader budgets against.
constexpr double kPi = std::numbers::pi;
constexpr int kArcSteps = 20;  // an arc or ellipse is 21 points at 20 equal steps

double radians(double degrees) { return degrees * kPi / 180.0; }

double length(const ShapeVector& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

ShapeVector add(const ShapeVector& a, const ShapeVector& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// Every dimension text goes through the sum-of-products reader against the current named
// constants, so a shape follows the element's latest dimensions each time it is rebuilt.
double value(const std::string& text, ConstantTable& constants) {
  return EvaluateSumOfProducts(text, constants);
}

ShapeVector value(const TextPoint& p, ConstantTable& constants) {
  return {value(p.x, constants), value(p.y, constants), value(p.z, constants)};
}

// A divisor read from a dimension text: values within 1e-10 of zero become 1e-10.
double divisor(double v) { return std::fabs(v) < 1e-10 ? 1e-10 : v; }

// Start and end of an angle range in radians; 0 and 0 stand for the whole turn.
std::array<double, 2> range(double startDeg, double endDeg) {
  if (startDeg == 0.0 && endDeg == 0.0) return {0.0, 2.0 * kPi};
  return {radians(startDeg), radians(endDeg)};
}

// Linear steps from `from` to `to`: index 0 gives `from` and index `steps` gives `to`; e.g.
// step(0, 2π, 5, 20) = π/2. Zero steps gives `from`, which is how a one-line family of a surface
// sits at its minimum.
double step(double from, double to, int index, int steps) {
  return steps == 0 ? from : from + (to - from) * index / steps;
}

// Turns every point from index `from` onward and then moves it by `shift`, so the turn happens
// about the primitive's own origin before it is set at its centre or base.
void place(TComputedPrimitive& out, std::size_t from, const ShapeMatrix& turn,
           const ShapeVector& shift) {
  for (std::size_t i = from; i < out.points.size(); ++i) {
    out.points[i] = add(turn * out.points[i], shift);
  }
}

// Points run (a sin θ, b cos θ) in the xy plane, so θ = 0 lies on the y axis at distance b. A
// whole ellipse gets 21 points over 20 steps, the last repeating the first to close it; an
// unfilled part gets 21 points from start to end angle.
void computeArc(const ArcPrimitive& arc, ConstantTable& constants, TComputedPrimitive& out) {
  const double a = value(arc.a, constants);
  const double b = value(arc.b, constants);
  const bool whole = arc.startDeg == 0.0 && arc.endDeg == 0.0;
  const auto [from, to] = range(arc.startDeg, arc.endDeg);
  // A filled part of an ellipse is a sector: 20 points of the arc and its centre.
  const bool sector = arc.fill && !whole;
  // A sector keeps the total at 21 points: 20 arc points over 19 steps plus the centre, which
  // closes the outline for filling.
  const int count = sector ? kArcSteps : kArcSteps + 1;
  for (int i = 0; i < count; ++i) {
    const double theta = step(from, to, i, count - 1);
    out.points.push_back({a * std::sin(theta), b * std::cos(theta), 0.0});
  }
  if (sector) out.points.push_back({0.0, 0.0, 0.0});
  // One stroke covering every point of the arc, the centre included for a sector.
  out.strokes.push_back(static_cast<int>(out.points.size()));
  // The product applies the right factor first: the flat ellipse is turned about its own z axis by
  // the rotation angle, then its z axis is turned onto the normal.
  const ShapeMatrix turn =
      TurnZTo(arc.normal, 1e-5) * RotationAbout({0, 0, 1}, radians(arc.rotationDeg));
  place(out, 0, turn, value(arc.centre, constants));
}

// The helix rises uniformly along its own z axis while turning once every pointsPerTurn points;
// e.g. 2 turns of 10 points: point 10 has phi = 2π and z = length / 2. The points are then turned
// onto the axis and moved to the base.
void computeHelix(const HelixPrimitive& helix, ConstantTable& constants, TComputedPrimitive& out) {
  const double length = value(helix.length, constants);
  const double r = value(helix.radius, constants);
  const int count = helix.turns * helix.pointsPerTurn;
  for (int k = 0; k < count; ++k) {
    const double phi = 2.0 * kPi * k / helix.pointsPerTurn;
    out.points.push_back(
        {r * std::sin(phi), r * std::cos(phi), length * phi / (2.0 * kPi * helix.turns)});
  }
  out.strokes.push_back(count);
  place(out, 0, TurnZTo(helix.axis, 1e-12), value(helix.base, constants));
}

void computeEllipsoid(const EllipsoidPrimitive& e, ConstantTable& constants,
                      TComputedPrimitive& out) {
  const double a = value(e.a, constants);
  const double b = value(e.b, constants);
  const double c = value(e.c, constants);
  // Parallels stand at the middles of `parallels` equal slices of [-c, c]; e.g. 2 parallels sit at
  // z = -c/2 and z = c/2, each shrunk by k = sqrt(1 - z²/c²). The fabs keeps a rounding just below
  // zero from giving a NaN, and divisor() keeps a zero c from dividing by zero.
  for (int i = 1; i <= e.parallels; ++i) {
    const double z = ((2.0 * i - 1.0) / e.parallels - 1.0) * c;
    const double k = std::sqrt(std::fabs(1.0 - z * z / (divisor(c) * divisor(c))));
    for (int s = 0; s <= kArcSteps; ++s) {
      const double theta = 2.0 * kPi * s / kArcSteps;
      out.points.push_back({a * k * std::sin(theta), b * k * std::cos(theta), z});
    }
    out.strokes.push_back(kArcSteps + 1);
  }
  // Meridians are whole ellipses through both poles, so angles over half a turn (0 ... π) already
  // cover the surface; each is 21 points like a parallel. Either count may be 0, leaving that
  // family out.
  for (int j = 0; j < e.meridians; ++j) {
    const double beta = kPi * j / e.meridians;
    const double cb = std::cos(beta), sb = std::sin(beta);
    // The radius of the equator ellipse in the meridian's direction.
    const double h =
        1.0 / std::sqrt(cb * cb / (divisor(a) * divisor(a)) + sb * sb / (divisor(b) * divisor(b)));
    // With beta = 0 this gives h = a, so the first meridian lies in the xz plane and meets each
    // parallel at its x extremes.
    for (int s = 0; s <= kArcSteps; ++s) {
      const double theta = 2.0 * kPi * s / kArcSteps;
      out.points.push_back(
          {h * std::sin(theta) * cb, h * std::sin(theta) * sb, c * std::cos(theta)});
    }
    out.strokes.push_back(kArcSteps + 1);
  }
  // The whole ellipsoid is turned about its rotation axis by angleDeg and moved to its centre; a
  // too-short axis leaves it unturned.
  place(out, 0, RotationAbout(e.axis, radians(e.angleDeg)), value(e.centre, constants));
}

// Two arcs, the first of radius r1 at z = 0 and the second of radius r2 at height h, each 21
// points over its own angle range, joined by `lines` straight segments of two points each.
void computeBand(const BandPrimitive& band, ConstantTable& constants, TComputedPrimitive& out) {
  const double h = value(band.height, constants);
  const double r1 = value(band.r1, constants);
  const double r2 = value(band.r2, constants);
  const auto [from1, to1] = range(band.start1Deg, band.end1Deg);
  const auto [from2, to2] = range(band.start2Deg, band.end2Deg);
  auto point = [](double r, double phi, double z) {
    return ShapeVector{r * std::cos(phi), r * std::sin(phi), z};
  };
  for (int i = 0; i <= kArcSteps; ++i)
    out.points.push_back(point(r1, step(from1, to1, i, kArcSteps), 0.0));
  out.strokes.push_back(kArcSteps + 1);
  for (int i = 0; i <= kArcSteps; ++i)
    out.points.push_back(point(r2, step(from2, to2, i, kArcSteps), h));
  out.strokes.push_back(kArcSteps + 1);
  // Connecting line c joins the c-th of lines - 1 equal steps on each arc, so the first and last
  // lines meet the arcs' ends; e.g. 3 lines over whole circles sit at 0, π and 2π, the last on top
  // of the first. The reader allows no fewer than two lines.
  for (int c = 0; c < band.lines; ++c) {
    out.points.push_back(point(r1, step(from1, to1, c, band.lines - 1), 0.0));
    out.points.push_back(point(r2, step(from2, to2, c, band.lines - 1), h));
    out.strokes.push_back(2);
  }
  place(out, 0, TurnZTo(band.axis, 1e-12), value(band.centre, constants));
}

// Evaluates the three formulas over a grid of (p1, p2), with p1 and p2 bound as variables beside
// the named constants. The first formula that fails stops the whole surface and, when asked,
// writes its text, error code and any unknown name to `failure`.
bool computeSurface(const SurfacePrimitive& s, ConstantTable& constants, TComputedPrimitive& out,
                    std::string* failure) {
  std::array<FormulaVariable, 2> variables{FormulaVariable{"p1", 0.0}, FormulaVariable{"p2", 0.0}};
  auto at = [&](double p1, double p2, ShapeVector& point) {
    variables[0].value = p1;
    variables[1].value = p2;
    const std::string* texts[] = {&s.x, &s.y, &s.z};
    double* coordinates[] = {&point.x, &point.y, &point.z};
    for (int i = 0; i < 3; ++i) {
      FormulaError error;
      *coordinates[i] = EvaluateFormula(*texts[i], variables, &constants, error);
      if (error.code != kFormulaOk) {
        if (failure != nullptr) {
          *failure = "the surface formula \"" + *texts[i] + "\" fails (error " +
                     std::to_string(error.code) +
                     (error.unknownName.empty() ? std::string() : ", " + error.unknownName) + ")";
        }
        return false;
      }
    }
    return true;
  };
  // Lines of constant p1 (N1 = 1: the minimum only), each along p2; then lines of constant p2.
  for (int i = 0; i < s.n1; ++i) {
    const double p1 = step(s.p1Min, s.p1Max, i, s.n1 - 1);
    for (int k = 0; k < s.k2; ++k) {
      ShapeVector point;
      if (!at(p1, step(s.p2Min, s.p2Max, k, s.k2 - 1), point)) return false;
      out.points.push_back(point);
    }
    out.strokes.push_back(s.k2);
  }
  // Then n2 lines of constant p2, each k1 points along p1.
  for (int i = 0; i < s.n2; ++i) {
    const double p2 = step(s.p2Min, s.p2Max, i, s.n2 - 1);
    for (int k = 0; k < s.k1; ++k) {
      ShapeVector point;
      if (!at(step(s.p1Min, s.p1Max, k, s.k1 - 1), p2, point)) return false;
      out.points.push_back(point);
    }
    out.strokes.push_back(s.k1);
  }
  return true;
}

}  // namespace

ShapeVector ShapeMatrix::operator*(const ShapeVector& v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Ordinary matrix product, so (A * B) * v turns v by B first and then by A.
ShapeMatrix ShapeMatrix::operator*(const ShapeMatrix& other) const {
  ShapeMatrix product;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      product.m[i][j] = m[i][0] * other.m[0][j] + m[i][1] * other.m[1][j] + m[i][2] * other.m[2][j];
    }
  }
  return product;
}

ShapeMatrix RotationAbout(const ShapeVector& axis, double angle) {
  ShapeMatrix r;
  const double n = length(axis);
  // A too-short axis returns the default identity, so a zero axis in the library means no turn.
  if (n <= 1e-12) return r;
  const double x = axis.x / n, y = axis.y / n, z = axis.z / n;
  const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  // Rodrigues' formula: R = c I + s [k]x + t k k^T.
  r.m[0][0] = c + t * x * x;
  r.m[0][1] = t * x * y - s * z;
  r.m[0][2] = t * x * z + s * y;
  r.m[1][0] = t * x * y + s * z;
  r.m[1][1] = c + t * y * y;
  r.m[1][2] = t * y * z - s * x;
  r.m[2][0] = t * x * z - s * y;
  r.m[2][1] = t * y * z + s * x;
  r.m[2][2] = c + t * z * z;
  return r;
}

// Turns z onto the unit axis about z × axis = (-ay, ax, 0) by the angle acos(az) between them;
// e.g. axis (1, 0, 0) gives a quarter turn about y, taking z to x.
ShapeMatrix TurnZTo(const ShapeVector& axis, double zeroLength) {
  const double n = length(axis);
  if (n <= zeroLength) return {};
  const double ax = axis.x / n, ay = axis.y / n, az = axis.z / n;
  // An axis along z, up or down, has no defined turn axis and gets none, so (0, 0, -1) leaves the
  // shape as it is.
  if (std::sqrt(ax * ax + ay * ay) <= 1e-5) return {};
  // Near the plane the angle is set to exactly π/2; the clamp keeps rounding past ±1 out of acos.
  const double angle = std::fabs(az) < 1e-5 ? kPi / 2.0 : std::acos(std::clamp(az, -1.0, 1.0));
  return RotationAbout({-ay, ax, 0.0}, angle);
}

// An object number outside the library leaves the shape without primitives and with object 0.
TShape CopyShape(const TShapeLibrary& library, int objectNumber) {
  TShape shape;
  if (const TShapeObject* object = library.Object(objectNumber)) {
    shape.object = objectNumber;
    shape.primitives = object->primitives;
  }
  return shape;
}

bool ComputePrimitive(const TPrimitive& primitive, ConstantTable& constants,
                      TComputedPrimitive& out, std::string* failure) {
  // The output is reset first so a reused entry keeps no points from an earlier build; kinds other
  // than polylines and arcs keep fill false and colour 0 from this reset.
  out = {};
  bool ok = true;
  std::visit(
      [&](const auto& p) {
        using T = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<T, PolylinePrimitive>) {
          for (const TextPoint& point : p.points) out.points.push_back(value(point, constants));
          // A polyline is one stroke through all its points, in file order.
          out.strokes.push_back(static_cast<int>(out.points.size()));
          out.fill = p.fill;
          out.colour = p.colour;
        } else if constexpr (std::is_same_v<T, ArcPrimitive>) {
          computeArc(p, constants, out);
          out.fill = p.fill;
          out.colour = p.colour;
        } else if constexpr (std::is_same_v<T, SegmentPrimitive>) {
          out.points = {value(p.p1, constants), value(p.p2, constants)};
          out.strokes = {2};
        } else if constexpr (std::is_same_v<T, HelixPrimitive>) {
          computeHelix(p, constants, out);
        } else if constexpr (std::is_same_v<T, EllipsoidPrimitive>) {
          computeEllipsoid(p, constants, out);
        } else if constexpr (std::is_same_v<T, BandPrimitive>) {
          computeBand(p, constants, out);
        } else {
          // Every remaining alternative is handled as a surface, the only kind whose computation
          // can fail here.
          ok = computeSurface(p, constants, out, failure);
        }
      },
      primitive);
  // A failed surface leaves no partial grid behind.
  if (!ok) out = {};
  return ok;
}

// computed is resized to one entry per primitive so index i of both stays matched; a failure does
// not stop later primitives, and only the first failure's message reaches `failure`.
bool RebuildShape(TShape& shape, ConstantTable& constants, std::string* failure) {
  bool ok = true;
  shape.computed.assign(shape.primitives.size(), {});
  for (std::size_t i = 0; i < shape.primitives.size(); ++i) {
    std::string why;
    if (!ComputePrimitive(shape.primitives[i], constants, shape.computed[i], &why)) {
      if (ok && failure != nullptr) *failure = why;
      ok = false;
    }
  }
  return ok;
}

}  // namespace mobrik
