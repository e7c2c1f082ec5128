// Point graphs: the point list rules and the polygon and spline values.
#include "model/graphic_element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace mobrik {
namespace {

using Point = TGraphicElement::Point;

TEST(GraphValue, PolygonThroughTwoPoints) {
  TGraphicElement graph;
  graph.connection = GraphConnection::Polygon;
  ASSERT_TRUE(graph.SetPoints({{0.0, 0.0}, {1.0, 2.0}}));
  EXPECT_DOUBLE_EQ(graph.GraphValue(0.5), 1.0);
  EXPECT_DOUBLE_EQ(graph.GraphValue(1.0), 2.0);
  EXPECT_DOUBLE_EQ(graph.GraphValue(5.0), 2.0);
  EXPECT_DOUBLE_EQ(graph.GraphValue(-3.0), 0.0);
}

TEST(GraphValue, PolygonSegmentsAndKnots) {
  TGraphicElement graph;
  graph.connection = GraphConnection::Polygon;
  ASSERT_TRUE(graph.SetPoints({{0, 0}, {1, 1}, {2, 4}, {3, 9}}));
  EXPECT_DOUBLE_EQ(graph.GraphValue(1.0), 1.0);
  EXPECT_DOUBLE_EQ(graph.GraphValue(1.5), 2.5);
  EXPECT_DOUBLE_EQ(graph.GraphValue(2.75), 7.75);
}

// The spline's end conditions match the third derivatives of the cubics through the end points,
// so points taken from any cubic give back that cubic everywhere between them.
TEST(GraphValue, SplineReproducesACubic) {
  auto cubic = [](double x) { return 0.5 * x * x * x - 2.0 * x * x + x + 1.0; };
  for (const std::vector<double>& xs :
       {std::vector<double>{-2.0, -1.0, 0.0, 0.5, 2.0, 3.0}, std::vector<double>{0, 1, 2, 4}}) {
    std::vector<Point> points;
    for (double x : xs) points.push_back({x, cubic(x)});
    TGraphicElement graph;
    ASSERT_TRUE(graph.SetPoints(points));
    for (double x = xs.front(); x <= xs.back(); x += 0.0625) {
      EXPECT_NEAR(graph.GraphValue(x), cubic(x), 1e-12) << x;
    }
  }
}

TEST(GraphValue, SplineThroughItsPointsAndFlatOutside) {
  TGraphicElement graph;
  ASSERT_TRUE(graph.SetPoints({{0, 1}, {1, 3}, {2, 2}, {4, -1}, {5, 0}}));
  for (const Point& p : graph.Points()) EXPECT_NEAR(graph.GraphValue(p.x), p.y, 1e-12);
  EXPECT_EQ(graph.GraphValue(-7.0), 1.0);
  EXPECT_EQ(graph.GraphValue(9.0), 0.0);
  EXPECT_EQ(graph.GraphValue(5e-11), 1.0);  // within 1e-10 of the first point
}

TEST(GraphValue, DefaultGraphIsZero) {
  TGraphicElement graph;
  ASSERT_EQ(graph.Points().size(), 5u);
  EXPECT_EQ(graph.Points().front().x, -10.0);
  for (double x : {-20.0, -3.0, 0.0, 7.5, 20.0}) EXPECT_EQ(graph.GraphValue(x), 0.0);
}

// A state that has run away (an overflowing run) can hand a graph NaN as its argument; the value
// is NaN too, so the integrator stops the run, and no segment outside the points is read.
TEST(GraphValue, NotANumberGivesNotANumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const GraphConnection connection : {GraphConnection::Spline, GraphConnection::Polygon}) {
    TGraphicElement graph;
    graph.connection = connection;
    ASSERT_TRUE(graph.SetPoints({{0, 0}, {1, 1}, {2, 4}, {3, 9}}));
    EXPECT_TRUE(std::isnan(graph.GraphValue(nan)));
  }
}

TEST(Points, SortedAndRepeatedAbscissaRefused) {
  TGraphicElement graph;
  ASSERT_TRUE(graph.SetPoints({{3, 9}, {0, 0}, {2, 4}, {1, 1}}));
  EXPECT_EQ(graph.Points(), (std::vector<Point>{{0, 0}, {1, 1}, {2, 4}, {3, 9}}));
  EXPECT_FALSE(graph.SetPoints({{0, 0}, {1, 1}, {1, 2}, {3, 9}}));
  EXPECT_FALSE(graph.AddPoint(2.0, 7.0));  // x = 2 is taken: the spline would divide by zero
  EXPECT_TRUE(graph.AddPoint(1.5, 2.0));
  EXPECT_EQ(graph.Points()[2], (Point{1.5, 2.0}));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(graph.AddPoint(nan, 1.0));
  EXPECT_FALSE(graph.SetPoints({{0, 0}, {1, nan}}));
  EXPECT_EQ(graph.Points().size(), 5u);
  EXPECT_TRUE(graph.RemovePoint(0));
  EXPECT_FALSE(graph.RemovePoint(4));
  EXPECT_EQ(graph.Points().front(), (Point{1, 1}));
}

// Moving a point's ordinate keeps its abscissa, and the spline follows: points of the cubic
// x^3 with the last one moved from 27 to 64 give the spline through (0,0) (1,1) (2,8) (4,64),
// which is x^3 again.
TEST(Points, MovingAnOrdinateRecomputesTheSpline) {
  TGraphicElement graph;
  ASSERT_TRUE(graph.SetPoints({{0, 0}, {1, 1}, {2, 8}, {4, 27}}));
  EXPECT_NE(graph.GraphValue(3.0), 27.0);
  ASSERT_TRUE(graph.SetPointY(3, 64.0));
  EXPECT_EQ(graph.Points()[3], (Point{4.0, 64.0}));
  EXPECT_NEAR(graph.GraphValue(3.0), 27.0, 1e-12);
  EXPECT_FALSE(graph.SetPointY(4, 1.0));
  EXPECT_FALSE(graph.SetPointY(-1, 1.0));
  EXPECT_FALSE(graph.SetPointY(0, std::numeric_limits<double>::infinity()));
  EXPECT_EQ(graph.Points()[0], (Point{0.0, 0.0}));
}

TEST(Points, AtMost255) {
  std::vector<Point> points;
  for (int i = 0; i < 256; ++i) points.push_back({double(i), 0.0});
  TGraphicElement graph;
  EXPECT_FALSE(graph.SetPoints(points));
  points.pop_back();
  ASSERT_TRUE(graph.SetPoints(points));
  EXPECT_FALSE(graph.AddPoint(1000.0, 0.0));
  EXPECT_EQ(graph.Points().size(), 255u);
}

}  // namespace
}  // namespace mobrik
