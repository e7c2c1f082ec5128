// A force or torque law given by a point graph: points sorted by x, joined by a cubic spline or
// by straight lines, read as a function of distance, rate or time.
#pragma once

#include <string>
#include <vector>

namespace mobrik {

enum class GraphConnection { Spline, Polygon };

// What the graph's abscissa means: the distance (or joint angle), its rate, or the time.
enum class GraphArgument { X, V, T };

class TGraphicElement {
 public:
  struct Point {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Point&) const = default;
  };

  static constexpr int kMinPoints = 4;    // a spline needs four points
  static constexpr int kMaxPoints = 255;

  TGraphicElement();  // five points at x = -10, -5, 0, 5, 10, all with y = 0

  const std::vector<Point>& Points() const { return m_points; }

  // Replaces the points, sorted by x.  Refused (false, points unchanged) when two points share an
  // x, when a value is not finite or when there are more than kMaxPoints.
  bool SetPoints(std::vector<Point> points);

  // Inserts a point in x order.  Refused when its x equals that of a point already there (the
  // spline would divide by zero), when a value is not finite or when the graph is full.
  bool AddPoint(double x, double y);

  // Moves the point at `index` to the ordinate y (its x stays); false when there is no such point
  // or y is not finite.
  bool SetPointY(int index, double y);

  // Removes the point at `index`; false when there is none.
  bool RemovePoint(int index);

  // The graph's value at x: y1 left of the first point, yn right of the last, in between the
  // spline or the polygon.
  double GraphValue(double x) const;

  GraphConnection connection = GraphConnection::Spline;
  GraphArgument argument = GraphArgument::X;
  double x_real = 1.0;  // units per grid line of the editor
  double y_real = 1.0;
  int x_pixls = 20;  // pixels per grid line of the editor
  int y_pixls = 20;
  std::string remark = "Force";

 private:
  void computeSpline() const;

  std::vector<Point> m_points;
  // Spline coefficients of the current points; rebuilt after any change of the points.
  mutable bool m_splineValid = false;
  mutable std::vector<double> m_b, m_c, m_d;
};

}  // namespace mobrik
