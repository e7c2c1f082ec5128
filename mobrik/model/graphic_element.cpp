// Point graphs: the point list and its interpolation by polygon or by the cubic spline of
// Forsythe, Malcolm and Moler (end conditions matching the third derivatives of the cubics through
// the first four and the last four points, so a cubic is reproduced exactly).
#include "model/graphic_element.h"

#include <algorithm>
#include <cmath>

namespace mobrik {
namespace {

bool finitePoint(const TGraphicElement::Point& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

TGraphicElement::TGraphicElement()
    : m_points{{-10.0, 0.0}, {-5.0, 0.0}, {0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}} {}

bool TGraphicElement::SetPoints(std::vector<Point> points) {
  if (points.size() > static_cast<std::size_t>(kMaxPoints)) return false;
  if (!std::all_of(points.begin(), points.end(), finitePoint)) return false;
  std::stable_sort(points.begin(), points.end(),
                   [](const Point& p, const Point& q) { return p.x < q.x; });
  const auto repeated = std::adjacent_find(
      points.begin(), points.end(), [](const Point& p, const Point& q) { return p.x == q.x; });
  if (repeated != points.end()) return false;
  m_points = std::move(points);
  m_splineValid = false;
  return true;
}

bool TGraphicElement::AddPoint(double x, double y) {
  const Point point{x, y};
  if (!finitePoint(point) || m_points.size() >= static_cast<std::size_t>(kMaxPoints)) return false;
  const auto place = std::lower_bound(m_points.begin(), m_points.end(), x,
                                      [](const Point& p, double value) { return p.x < value; });
  if (place != m_points.end() && place->x == x) return false;
  m_points.insert(place, point);
  m_splineValid = false;
  return true;
}

bool TGraphicElement::SetPointY(int index, double y) {
  if (index < 0 || index >= static_cast<int>(m_points.size()) || !std::isfinite(y)) return false;
  m_points[static_cast<std::size_t>(index)].y = y;
  m_splineValid = false;
  return true;
}

bool TGraphicElement::RemovePoint(int index) {
  if (index < 0 || index >= static_cast<int>(m_points.size())) return false;
  m_points.erase(m_points.begin() + index);
  m_splineValid = false;
  return true;
}

// Coefficients b, c, d of y_i + D (b_i + D (c_i + D d_i)), D = x - x_i.
void TGraphicElement::computeSpline() const {
  const std::size_t n = m_points.size();
  m_b.assign(n, 0.0);
  m_c.assign(n, 0.0);
  m_d.assign(n, 0.0);
  m_splineValid = true;
  if (n < 2) return;
  auto x = [this](std::size_t i) { return m_points[i].x; };
  auto y = [this](std::size_t i) { return m_points[i].y; };
  std::vector<double>& b = m_b;
  std::vector<double>& c = m_c;
  std::vector<double>& d = m_d;
  if (n == 2) {
    b[0] = b[1] = (y(1) - y(0)) / (x(1) - x(0));
    return;
  }
  // Tridiagonal system for the second derivatives: b diagonal, d off-diagonal, c right side.
  const std::size_t last = n - 1;
  d[0] = x(1) - x(0);
  c[1] = (y(1) - y(0)) / d[0];
  for (std::size_t i = 1; i < last; ++i) {
    d[i] = x(i + 1) - x(i);
    b[i] = 2.0 * (d[i - 1] + d[i]);
    c[i + 1] = (y(i + 1) - y(i)) / d[i];
    c[i] = c[i + 1] - c[i];
  }
  // End conditions: third derivatives at both ends from divided differences.
  b[0] = -d[0];
  b[last] = -d[last - 1];
  c[0] = 0.0;
  c[last] = 0.0;
  if (n > 3) {
    c[0] = c[2] / (x(3) - x(1)) - c[1] / (x(2) - x(0));
    c[last] = c[last - 1] / (x(last) - x(last - 2)) - c[last - 2] / (x(last - 1) - x(last - 3));
    c[0] = c[0] * d[0] * d[0] / (x(3) - x(0));
    c[last] = -c[last] * d[last - 1] * d[last - 1] / (x(last) - x(last - 3));
  }
  for (std::size_t i = 1; i < n; ++i) {  // forward elimination
    const double t = d[i - 1] / b[i - 1];
    b[i] -= t * d[i - 1];
    c[i] -= t * c[i - 1];
  }
  c[last] /= b[last];  // back substitution
  for (std::size_t i = last; i-- > 0;) c[i] = (c[i] - d[i] * c[i + 1]) / b[i];
  // Polynomial coefficients.
  b[last] = (y(last) - y(last - 1)) / d[last - 1] + d[last - 1] * (c[last - 1] + 2.0 * c[last]);
  for (std::size_t i = 0; i < last; ++i) {
    b[i] = (y(i + 1) - y(i)) / d[i] - d[i] * (c[i + 1] + 2.0 * c[i]);
    d[i] = (c[i + 1] - c[i]) / d[i];
    c[i] = 3.0 * c[i];
  }
  c[last] = 3.0 * c[last];
  d[last] = d[last - 1];
}

double TGraphicElement::GraphValue(double x) const {
  const std::size_t n = m_points.size();
  if (n == 0) return 0.0;
  if (std::isnan(x)) return x;  // no segment holds it; NaN lets the run stop on it
  if (x < m_points.front().x) return m_points.front().y;
  if (x >= m_points.back().x) return m_points.back().y;
  if (connection == GraphConnection::Polygon) {
    // The segment with x_i <= x < x_i+1.
    const auto upper = std::upper_bound(m_points.begin(), m_points.end(), x,
                                        [](double value, const Point& p) { return value < p.x; });
    const Point& q = *upper;
    const Point& p = *(upper - 1);
    return p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x);
  }
  if (std::fabs(x - m_points.front().x) <= 1e-10) return m_points.front().y;
  if (!m_splineValid) computeSpline();
  // The segment with x_i < x <= x_i+1.
  const auto upper = std::lower_bound(m_points.begin(), m_points.end(), x,
                                      [](const Point& p, double value) { return p.x < value; });
  const std::size_t i = static_cast<std::size_t>(upper - m_points.begin()) - 1;
  const double dx = x - m_points[i].x;
  return m_points[i].y + dx * (m_b[i] + dx * (m_c[i] + dx * m_d[i]));
}

}  // namespace mobrik
