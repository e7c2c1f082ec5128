// Resistance-coefficient correlations and their tables.
#include "engine/correlations.h"

#include <array>
#include <cmath>
#include <numbers>

namespace druck {
namespace {

// This is the number of radians in one degree, used to convert angle arguments for the standard
// trigonometric functions.
constexpr double kDegree = std::numbers::pi / 180;

// Powers are e^(y·ln x), as the correlations were fitted with.
double power(double x, double y) { return std::exp(y * std::log(x)); }

// Relative width of the closed ends of a table (see TableValue).
constexpr double kEndTolerance = 1e-12;

// The tolerance is relative to the end's own value, so an end at x = 0 matches only an exact 0.
bool nearEnd(double x, double end) { return std::fabs(x - end) <= kEndTolerance * std::fabs(end); }

constexpr std::array<TablePoint, 7> kBendAngle = {
    {{0, 0}, {30, 0.4}, {60, 0.7}, {90, 1.0}, {120, 1.25}, {150, 1.5}, {180, 1.7}}};
constexpr std::array<TablePoint, 5> kBendRadiusSmooth = {
    {{1, 0.21}, {2, 0.14}, {4, 0.11}, {6, 0.09}, {10, 0.11}}};
constexpr std::array<TablePoint, 5> kBendRadiusRough = {
    {{1, 0.51}, {2, 0.3}, {4, 0.23}, {6, 0.18}, {10, 0.2}}};

// The factor is the angle table times the radius-ratio table. For example, 90 degrees with R/D = 2
// on a smooth surface gives 1.0 · 0.14 = 0.14.
double bendFactor(double angle, double radiusRatio, bool rough) {
  return TableValue(kBendAngle, angle) *
         TableValue(rough ? std::span<const TablePoint>(kBendRadiusRough)
                          : std::span<const TablePoint>(kBendRadiusSmooth),
                    radiusRatio);
}

}  // namespace

double Interpolate(double yHigh, double yLow, double xHigh, double xLow, double x) {
  return yLow + (x - xLow) * (yHigh - yLow) / (xHigh - xLow);
}

double TableValue(std::span<const TablePoint> points, double x) {
  if (points.empty()) return 0;
  // The ends are tested first because the scan below uses a half-open interval and would never
  // match the last x. An x below the first point or above the last one reaches the final return 0.
  if (nearEnd(x, points.front().x)) return points.front().y;
  if (nearEnd(x, points.back().x)) return points.back().y;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (points[i].x <= x && x < points[i + 1].x) {
      // For GateValve at h/d = 0.35, the segment from (0.3, 10) to (0.4, 4.6) gives 10 + 0.05 ·
      // (4.6 - 10) / 0.1 = 7.3.
      return Interpolate(points[i + 1].y, points[i].y, points[i + 1].x, points[i].x, x);
    }
  }
  return 0;
}

double LaminarRectangle(double a, double b, double re) {
  constexpr std::array<double, 11> phi = {1.5,  1.34, 1.2,  1.1,  1.02, 0.97,
                                          0.94, 0.92, 0.90, 0.89, 0.88};
  // The ratio r = short side / long side lies in (0, 1], so the table is read by tenths of r.
  const double r = std::fmin(a, b) / std::fmax(a, b);
  const double tenths = std::trunc(10 * r);
  double factor = phi.back();
  // For a = 9 and b = 20, r = 0.45 and tenths = 4, which interpolates between phi[4] = 1.02 and
  // phi[5] = 0.97 to give 0.995. A square, with r = 1 and tenths = 10, keeps phi.back(), which is
  // 0.88.
  if (tenths >= 0 && tenths < 10) {
    const auto i = static_cast<std::size_t>(tenths);
    factor = Interpolate(phi[i + 1], phi[i], (tenths + 1) / 10, tenths / 10, r);
  }
  return factor * 64 / re;
}

double LaminarRing(double di, double d, double re) {
  constexpr std::array<TablePoint, 6> points = {
      {{1, 1.5}, {5, 1.45}, {10, 1.4}, {20, 1.35}, {50, 1.28}, {100, 1.25}}};
  // The table is read at D/Di. A ratio outside 1..100 gives 0 from TableValue.
  return TableValue(points, d / di) * 64 / re;
}

double CircularBend(double angle, double radius, double d, bool rough) {
  return bendFactor(angle, radius / d, rough);
}

double RectangularBend(double dh, double angle, double radius, double h, double b, bool rough) {
  const double f = bendFactor(angle, radius / dh, rough);
  const double q = h / b;
  // A section higher than it is wide scales the bend factor by the square root of h/b, otherwise
  // by h/b itself. For example, h = 50 and b = 100 give q = 0.5, so the factor is halved.
  return q <= 1 ? f * q : f * std::sqrt(q);
}

double BendOfSegments(double angle) {
  constexpr std::array<TablePoint, 5> points = {
      {{0, 0}, {30, 0.1}, {45, 0.15}, {60, 0.2}, {90, 0.25}}};
  return TableValue(points, angle);
}

double CastIronBend(double d) {
  constexpr std::array<TablePoint, 5> points = {
      {{50, 1.3}, {100, 1.5}, {200, 1.8}, {300, 2.1}, {400, 2.2}}};
  // At 400 mm and above the value is held at 2.2 instead of dropping to TableValue's 0. Below 50
  // mm the table still gives 0.
  if (d >= 400) return 2.2;
  return TableValue(points, d);
}

double MiterBend(double re, double k, double d, double angle) {
  const double h = k / d;
  double c = 1;
  // Roughness matters only above Re 40000 with positive k/d. For example, k/d = 0.0004 gives c =
  // 1.2, and any k/d above 0.001 gives 1.5.
  if (re > 40000 && h > 0) c = h <= 0.001 ? 1 + 500 * h : 1.5;
  const double s = std::sin(angle / 2 * kDegree);
  const double s2 = s * s;
  return (0.95 + 33.5 / angle) * (0.95 * s2 + 2.05 * s2 * s2) * c * 4.06 / power(re, 0.118);
}

double SuddenContraction(double d2, double d1) {
  const double ratio = d2 / d1;
  // For example, d2/d1 = 0.5 gives 0.5 · 0.75^0.75, about 0.40.
  return 0.5 * power(1 - ratio * ratio, 0.75);
}

double Diffuser(double lambda, double angle, double d2, double d1) {
  // Here n is the inlet-to-outlet area ratio (D1/D2)², and alpha is the full opening angle in
  // degrees, twice the half-angle argument.
  const double ratio = d1 / d2;
  const double n = ratio * ratio;
  const double alpha = 2 * angle;
  // The hyperbolic tangent without the overflow of its exponential form.
  const double widening =
      522 * power(alpha / 100, 4.365) * std::exp(-0.08 * alpha) + std::tanh(0.0141 * alpha);
  // The term (D2 - D1) / 2 / tan(angle) is the length of the cone taken at the half-angle `angle`,
  // which feeds the wall-friction part.
  const double friction = lambda * ((d2 - d1) / 2 / std::tan(angle * kDegree)) / d1 / 4 *
                          (1 - n * n) / (1 / std::sqrt(n) - 1);
  return (1 - n) * (1 - n) * widening + friction;
}

double Confuser(double lambda, double angle, double d2, double d1) {
  const double ratio = d2 / d1;
  const double n = ratio * ratio;
  // This is the full cone angle in radians, from twice the half-angle argument.
  const double alpha = 2 * angle * 0.01745;
  const double polynomial =
      -0.0125 * n * n * n * n + 0.0224 * n * n * n - 0.00723 * n * n + 0.00444 * n - 0.00745;
  const double pi = std::numbers::pi;
  return polynomial * (alpha * alpha * alpha - 2 * pi * alpha * alpha - 10 * alpha) +
         (1 - n * n) * lambda / 8 / std::sin(angle * kDegree);
}

double DividingPassage(double q) {
  return 0.03 * (1 - q) * (1 - q) - 0.2 * q * (1 - q) + 0.35 * q * q;
}

double DividingBranch(double angle, double r, double n, double q) {
  // For a 90 degree branch, t = tan 45° = 1.
  const double t = std::tan((180 - angle) / 2 * kDegree);
  return 0.4 * q * (1 - q) * (1 / n + 1) / t + 0.95 * (1 - q) * (1 - q) +
         (1.3 / t - 0.3 + (0.4 - 0.1 * n) / (n * n) * (1 - 0.9 * std::sqrt(r / n))) * q * q;
}

double CombiningPassage(double angle, double r, double n, double q) {
  const double c = std::cos(angle * kDegree);
  return 0.03 * (1 - q) * (1 - q) + q * (1 - q) * (2 - n) -
         q * q * ((1.62 - std::sqrt(r)) * (c / n - 1) + 1 - 0.38 * (1 - n));
}

double CombiningBranch(double angle, double r, double n, double q) {
  const double c = std::cos(angle * kDegree);
  return q * (1 - q) * (2 - n) - 0.92 * (1 - q) * (1 - q) -
         q * q * ((1.2 - std::sqrt(r)) * (c / n - 1) + 0.8 * (1 - 1 / (n * n)) - c * (1 - n) / n);
}

double YPipeStraight(double angle) {
  constexpr std::array<TablePoint, 6> points = {
      {{0, 0}, {10, 0.1}, {30, 0.3}, {45, 0.7}, {60, 1.0}, {90, 1.4}}};
  return TableValue(points, angle);
}

double YPipeBent(double radius, double d) {
  constexpr std::array<TablePoint, 5> points = {
      {{0.5, 1.1}, {0.75, 0.6}, {1, 0.4}, {1.5, 0.25}, {2, 0.2}}};
  return TableValue(points, radius / d);
}

double UBend(double length, double d) {
  constexpr std::array<TablePoint, 2> points = {{{0, 0.33}, {2, 0.21}}};
  const double ratio = length / d;
  // At L/d of 2 and more the value stays at 0.21 rather than falling to TableValue's 0.
  return ratio >= 2 ? 0.21 : TableValue(points, ratio);
}

double GateValve(double h, double d) {
  constexpr std::array<TablePoint, 10> points = {{{0.125, 97.8},
                                                  {0.2, 35},
                                                  {0.3, 10},
                                                  {0.4, 4.6},
                                                  {0.5, 2.06},
                                                  {0.6, 0.98},
                                                  {0.7, 0.44},
                                                  {0.8, 0.17},
                                                  {0.9, 0.06},
                                                  {1, 0}}};
  return TableValue(points, h / d);
}

double Cock(double angle) {
  constexpr std::array<TablePoint, 6> points = {
      {{0, 0}, {10, 0.31}, {20, 1.84}, {30, 6.15}, {40, 20.7}, {50, 95.3}}};
  return TableValue(points, angle);
}

double SwingValve(double angle) {
  constexpr std::array<TablePoint, 8> points = {
      {{0, 0}, {10, 0.52}, {20, 1.54}, {30, 3.91}, {40, 10.8}, {50, 32.6}, {60, 118}, {70, 251}}};
  return TableValue(points, angle);
}

double SwingCheckValve(double d) {
  constexpr std::array<TablePoint, 5> points = {
      {{25, 2.2}, {50, 2.0}, {100, 1.5}, {150, 1.3}, {200, 1.2}}};
  // Below 25 mm the table's first value of 2.2 is kept. From 200 mm on the result is fixed at 1.0.
  if (d < 25) return 2.2;
  if (d >= 200) return 1.0;
  return TableValue(points, d);
}

double Nozzle(double d2, double d1) {
  constexpr std::array<TablePoint, 6> points = {
      {{0.1, 80}, {0.2, 18}, {0.3, 5}, {0.4, 2}, {0.5, 1}, {0.7, 0.2}}};
  const double ratio = d2 / d1;
  // Both tables are read at the area ratio. For example, d2/d1 = 0.5 gives 0.25, which for Nozzle
  // interpolates 18 + 0.05 · (5 - 18) / 0.1 = 11.5.
  return TableValue(points, ratio * ratio);
}

double Venturi(double d2, double d1, int opening) {
  constexpr std::array<TablePoint, 6> narrow = {
      {{0.1, 13}, {0.2, 3}, {0.3, 1}, {0.4, 0.5}, {0.5, 0.27}, {0.6, 0.15}}};
  constexpr std::array<TablePoint, 6> wide = {
      {{0.1, 22}, {0.2, 5}, {0.3, 1.8}, {0.4, 0.8}, {0.5, 0.4}, {0.6, 0.2}}};
  const double ratio = d2 / d1;
  // Only opening 1 picks the wide table; every other value reads the narrow one.
  return TableValue(opening == 1 ? wide : narrow, ratio * ratio);
}

double StandardOrifice(double re, double d2, double d1) {
  const double beta = d2 / d1;
  const double m = beta * beta;
  // The coefficient c depends on beta and, through its last term, on Re. Its Re term shrinks as Re
  // grows.
  const double c = 0.5959 + 0.0312 * power(beta, 2.1) - 0.184 * power(beta, 8) +
                   0.0029 * power(beta, 2.5) * power(1e6 / re, 0.75);
  const double s = std::sqrt(1 - m * m * (1 - c * c));
  return (1 - m * m) * ((s - m * c) / (s + m * c)) / (m * m * c * c);
}

double SharpOrifice(double d2, double d1) {
  const double ratio = d2 / d1;
  const double n = ratio * ratio;
  const double e = (1 - n) + 0.707 * power(1 - n, 0.375);
  return e * e / (n * n);
}

double ThickOrifice(double re2, double length, double d2, double d1) {
  const double ratio = d2 / d1;
  const double n = ratio * ratio;
  const double tau = std::tanh(2.264 * (length / d2 - 0.657));
  // This is the bore's own friction number at Re2: laminar 64/Re2 up to 2300, otherwise the power
  // law.
  const double lambda = re2 <= 2300 ? 64 / re2 : 0.22 / power(re2, 0.2);
  return ((1 - n) * (0.5 + std::sqrt(0.5) * (1 - tau) * std::sqrt(1 - n)) + (1 - n) * (1 - n) +
          lambda * length / d2) /
         (n * n);
}

}  // namespace druck
