// Points of library primitives, checked against points worked out by hand from the definitions:
// an arc point is (a sin t, b cos t, 0) turned about z by its rotation, then z turned onto the
// normal; a helix point is (r sin p, r cos p, L p / (2 pi n)); and so on.
#include "shapes/shape_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "formula/constant_table.h"

namespace mobrik {
namespace {

constexpr double kTol = 1e-12;

void expectPoint(const ShapeVector& actual, const ShapeVector& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
  EXPECT_NEAR(actual.z, expected.z, kTol);
}

TComputedPrimitive compute(const TPrimitive& primitive, ConstantTable& constants) {
  TComputedPrimitive out;
  std::string failure;
  EXPECT_TRUE(ComputePrimitive(primitive, constants, out, &failure)) << failure;
  int total = 0;
  for (int count : out.strokes) total += count;
  EXPECT_EQ(total, static_cast<int>(out.points.size()));
  return out;
}

TComputedPrimitive compute(const TPrimitive& primitive) {
  ConstantTable constants;
  return compute(primitive, constants);
}

TEST(ShapeGeometry, TurningTheZAxisOntoAnAxis) {
  struct Case {
    ShapeVector axis;
    ShapeVector z;  // where the z axis goes
  };
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {{0, 0, 1}, {0, 0, 1}},    {{0, 0, -2}, {0, 0, 1}},  // along z either way: no turn
      {{3, 0, 0}, {1, 0, 0}},    {{0, 1, 1}, {0, h, h}},
      {{0, 0, 0}, {0, 0, 1}},     // no direction: no turn
      {{1e-6, 0, 1}, {0, 0, 1}},  // within 1e-5 of z
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.axis.x << " " << c.axis.y << " " << c.axis.z);
    expectPoint(TurnZTo(c.axis, 1e-12) * ShapeVector{0, 0, 1}, c.z);
  }
  // A turn keeps lengths: the y axis stays a unit vector at right angles to the new z.
  const ShapeVector y = TurnZTo({1, 2, 3}, 1e-12) * ShapeVector{0, 1, 0};
  const ShapeVector z = TurnZTo({1, 2, 3}, 1e-12) * ShapeVector{0, 0, 1};
  EXPECT_NEAR(y.x * y.x + y.y * y.y + y.z * y.z, 1.0, kTol);
  EXPECT_NEAR(y.x * z.x + y.y * z.y + y.z * z.z, 0.0, kTol);
  expectPoint(z, {1 / std::sqrt(14.0), 2 / std::sqrt(14.0), 3 / std::sqrt(14.0)});
}

// An arc with start and end angle 0 is a closed ellipse of 21 points.  With the normal along x
// the point (a sin t, b cos t, 0) goes to (0, b cos t, -a sin t): z onto x is a quarter turn
// about y.
TEST(ShapeGeometry, WholeEllipseInThePlaneOfMotion) {
  ArcPrimitive arc;
  arc.a = "2";
  arc.b = "1";
  arc.centre = {"0", "1", "2"};
  arc.normal = {1, 0, 0};
  const TComputedPrimitive out = compute(arc);
  ASSERT_EQ(out.points.size(), 21u);
  EXPECT_EQ(out.strokes, std::vector<int>{21});
  expectPoint(out.points[0], {0, 2, 2});   // t = 0
  expectPoint(out.points[5], {0, 1, 0});   // t = 90 degrees: (0, 0, -2) moved to the centre
  expectPoint(out.points[10], {0, 0, 2});  // t = 180
  expectPoint(out.points[20], out.points[0]);
}

TEST(ShapeGeometry, FilledPartOfAnEllipseIsASectorEndingAtItsCentre) {
  ArcPrimitive arc;
  arc.fill = true;
  arc.colour = 9;
  arc.a = "1";
  arc.b = "1";
  arc.centre = {"5", "0", "0"};
  arc.normal = {0, 0, 1};
  arc.startDeg = 0;
  arc.endDeg = 90;
  const TComputedPrimitive out = compute(arc);
  ASSERT_EQ(out.points.size(), 21u);
  EXPECT_TRUE(out.fill);
  EXPECT_EQ(out.colour, 9);
  expectPoint(out.points[0], {5, 1, 0});   // t = 0: (sin 0, cos 0)
  expectPoint(out.points[19], {6, 0, 0});  // the 20th point at the end angle
  expectPoint(out.points[20], {5, 0, 0});  // the centre
  // Unfilled, the same part is an arc of 21 points from start to end.
  arc.fill = false;
  const TComputedPrimitive open = compute(arc);
  ASSERT_EQ(open.points.size(), 21u);
  expectPoint(open.points[20], {6, 0, 0});
}

TEST(ShapeGeometry, ArcTurnsAboutItsNormalBeforeTheNormalIsTurned) {
  ArcPrimitive arc;
  arc.a = "1";
  arc.b = "2";
  arc.centre = {"0", "0", "0"};
  arc.normal = {0, 0, 1};
  arc.rotationDeg = 90;
  // t = 0 gives (0, 2, 0); a quarter turn about z takes it to (-2, 0, 0).
  expectPoint(compute(arc).points[0], {-2, 0, 0});
  // With the normal along x the quarter turn about y follows: (-2, 0, 0) -> (0, 0, 2).
  arc.normal = {1, 0, 0};
  expectPoint(compute(arc).points[0], {0, 0, 2});
  // A normal shorter than 1e-5 turns nothing but the rotation.
  arc.normal = {0, 5e-6, 0};
  expectPoint(compute(arc).points[0], {-2, 0, 0});
}

// A helix of 5 turns and 12 points per turn has 60 points.  With its axis along y, z goes onto y
// (a quarter turn about -x): (x, y, z) -> (x, z, -y).
TEST(ShapeGeometry, HelixAlongItsAxisFromItsBasePoint) {
  HelixPrimitive helix;
  helix.length = "3";
  helix.radius = "0.5";
  helix.base = {"1", "0", "0"};
  helix.axis = {0, 1, 0};
  helix.turns = 5;
  helix.pointsPerTurn = 12;
  const TComputedPrimitive out = compute(helix);
  ASSERT_EQ(out.points.size(), 60u);
  expectPoint(out.points[0], {1, 0, -0.5});  // (0, 0.5, 0)
  // k = 3: p = pi/2, (0.5, 0, 3 (pi/2) / (10 pi)) = (0.5, 0, 0.15).
  expectPoint(out.points[3], {1.5, 0.15, 0});
  // k = 59: p = 59 pi / 6, along the axis 3 * 59 / 60.
  const double p = 59 * std::numbers::pi / 6;
  expectPoint(out.points[59], {1 + 0.5 * std::sin(p), 2.95, -0.5 * std::cos(p)});
}

// Parallels in the planes z = ((2i - 1)/N - 1) c with semi-axes scaled by sqrt(1 - z^2/c^2);
// meridians at angles pi j / M with the equator's radius in that direction.
TEST(ShapeGeometry, EllipsoidParallelsAndMeridians) {
  EllipsoidPrimitive e;
  e.a = "1";
  e.b = "2";
  e.c = "3";
  e.centre = {"0", "0", "10"};
  e.axis = {0, 0, 1};
  e.angleDeg = 0;
  e.parallels = 2;
  e.meridians = 2;
  const TComputedPrimitive out = compute(e);
  ASSERT_EQ(out.points.size(), 84u);
  EXPECT_EQ(out.strokes, (std::vector<int>{21, 21, 21, 21}));
  const double k = std::sqrt(0.75);
  expectPoint(out.points[0], {0, 2 * k, 10 - 1.5});   // parallel 1, t = 0
  expectPoint(out.points[21 + 5], {k, 0, 10 + 1.5});  // parallel 2, t = 90
  expectPoint(out.points[42 + 5], {1, 0, 10});        // meridian 0: radius a along x
  expectPoint(out.points[63 + 5], {0, 2, 10});        // meridian 1: radius b along y
  expectPoint(out.points[63 + 10], {0, 0, 10 - 3});   // t = 180: the bottom
  // A quarter turn about z takes (1, 0) to (0, 1).
  e.angleDeg = 90;
  expectPoint(compute(e).points[42 + 5], {0, 1, 10});
  // Zero semi-axes are divided by as 1e-10: the points stay finite.
  e.a = "0";
  e.c = "0";
  for (const ShapeVector& v : compute(e).points) {
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  }
}

TEST(ShapeGeometry, BandOfTwoCirclesAndConnectingLines) {
  BandPrimitive band;
  band.height = "3";
  band.r1 = "1";
  band.r2 = "2";
  band.centre = {"0", "0", "0"};
  band.axis = {1, 0, 0};
  band.lines = 3;
  const TComputedPrimitive out = compute(band);
  EXPECT_EQ(out.strokes, (std::vector<int>{21, 21, 2, 2, 2}));
  // Axis x: z onto x, a quarter turn about y, (x, y, z) -> (z, y, -x).
  expectPoint(out.points[0], {0, 0, -1});      // arc 1 at 0: (1, 0, 0)
  expectPoint(out.points[21 + 5], {3, 2, 0});  // arc 2 at 90: (0, 2, 3)
  // The middle line at half of each range: (-1, 0, 0) to (-2, 0, 3).
  expectPoint(out.points[44], {0, 0, 1});
  expectPoint(out.points[45], {3, 0, 2});
}

TEST(ShapeGeometry, SurfaceLinesOfConstantP1ThenOfConstantP2) {
  SurfacePrimitive s;
  s.x = "p1";
  s.y = "p2";
  s.z = "p1*p2";
  s.p1Min = 0;
  s.p1Max = 1;
  s.n1 = 2;
  s.k1 = 3;
  s.p2Min = 0;
  s.p2Max = 2;
  s.n2 = 1;  // the minimum only
  s.k2 = 2;
  const TComputedPrimitive out = compute(s);
  EXPECT_EQ(out.strokes, (std::vector<int>{2, 2, 3}));
  const ShapeVector expected[] = {{0, 0, 0}, {0, 2, 0},   {1, 0, 0}, {1, 2, 2},
                                  {0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}};
  ASSERT_EQ(out.points.size(), 7u);
  for (int i = 0; i < 7; ++i) expectPoint(out.points[i], expected[i]);
}

TEST(ShapeGeometry, SurfaceFormulaThatFailsGivesNoPoints) {
  SurfacePrimitive s;
  s.x = "p1";
  s.y = "sqrt(p2-1)";  // negative below p2 = 1
  s.z = "0";
  s.k1 = 2;
  s.k2 = 2;
  ConstantTable constants;
  TComputedPrimitive out;
  std::string failure;
  EXPECT_FALSE(ComputePrimitive(s, constants, out, &failure));
  EXPECT_TRUE(out.points.empty());
  EXPECT_NE(failure.find("sqrt(p2-1)"), std::string::npos) << failure;

  TShape shape;
  shape.primitives = {SegmentPrimitive{{"0", "0", "0"}, {"0", "1", "1"}}, s};
  EXPECT_FALSE(RebuildShape(shape, constants));
  ASSERT_EQ(shape.computed.size(), 2u);
  EXPECT_EQ(shape.computed[0].points.size(), 2u);  // the rest of the shape is still there
  EXPECT_TRUE(shape.computed[1].points.empty());
}

// Dimension texts read the named constants as they are when the shape is rebuilt.
TEST(ShapeGeometry, PolylineFollowsTheNamedConstants) {
  ConstantTable constants;
  constants.Add("ybr", 0.1);
  constants.Add("zbr", 0.25);
  PolylinePrimitive rectangle;
  rectangle.points = {{"0", "-ybr", "-zbr"}, {"0", "ybr", "2*zbr-1e-2"}};
  TShape shape;
  shape.primitives = {rectangle};
  ASSERT_TRUE(RebuildShape(shape, constants));
  expectPoint(shape.computed[0].points[0], {0, -0.1, -0.25});
  expectPoint(shape.computed[0].points[1], {0, 0.1, 0.49});
  constants.SetValue("ybr", 1.0);
  ASSERT_TRUE(RebuildShape(shape, constants));
  expectPoint(shape.computed[0].points[1], {0, 1.0, 0.49});
}

TEST(ShapeGeometry, CopyOfAnObjectBeyondTheLibraryIsEmpty) {
  TShapeLibrary library;
  library.objects.push_back({{SegmentPrimitive{}}});
  EXPECT_EQ(CopyShape(library, 1).primitives.size(), 1u);
  EXPECT_EQ(CopyShape(library, 1).object, 1);
  EXPECT_TRUE(CopyShape(library, 2).primitives.empty());
  EXPECT_EQ(CopyShape(library, 2).object, 0);
  EXPECT_EQ(CopyShape(library, 0).object, 0);
}

}  // namespace
}  // namespace mobrik
