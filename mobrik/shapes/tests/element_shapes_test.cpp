// Which library object each element is drawn from and where its shape stands in the plane.
// Expected points are worked out by hand: a plane point is the placement's origin plus the shape
// point (y, stretch z) turned counter-clockwise by the placement's angle.
#include "shapes/element_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "task/task_file.h"

namespace mobrik {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTol = 1e-12;

template <typename T>
T& add(TMechanism& task) {
  auto element = std::make_unique<T>();
  T& ref = *element;
  task.AddElement(std::move(element));
  return ref;
}

template <typename T>
T& connect(TMechanism& task, int bd1, double x1, double y1, int bd2, double x2, double y2) {
  T& c = add<T>(task);
  c.bd1 = bd1;
  c.rp1x = x1;
  c.rp1y = y1;
  c.bd2 = bd2;
  c.rp2x = x2;
  c.rp2y = y2;
  return c;
}

// Named constants of the element dimensions, as the constants file defines them.
void addDrawingConstants(TMechanism& task) {
  for (const char* name : {"ybr", "zbr", "awh", "bwh", "lpend", "rbpend", "rspend", "koef", "ll1",
                           "ll2", "hl1", "hl2", "rspr"}) {
    task.Constants().Add(name, 0.0);
  }
}

// A library whose object n holds one segment from (0, 0, 0) to (0, 1, 1), except object 1 (the
// brick's rectangle from its published half sizes) and object 8 (a guide naming ll1 and a
// slider naming hl2).
TShapeLibrary testLibrary() {
  TShapeLibrary library;
  for (int n = 1; n <= 15; ++n) {
    library.objects.push_back({{SegmentPrimitive{{"0", "0", "0"}, {"0", "1", "1"}}}});
  }
  PolylinePrimitive rectangle;
  rectangle.fill = true;
  rectangle.points = {
      {"0", "-ybr", "-zbr"}, {"0", "ybr", "-zbr"}, {"0", "ybr", "zbr"}, {"0", "-ybr", "zbr"}};
  library.objects[0] = {{rectangle}};
  library.objects[7] = {{SegmentPrimitive{{"0", "0", "0"}, {"0", "ll1", "0"}},
                         SegmentPrimitive{{"0", "0", "0"}, {"0", "1", "hl2"}}}};
  return library;
}

void expectPlacement(const ShapePlacement& actual, const ShapePlacement& expected) {
  EXPECT_NEAR(actual.originY, expected.originY, kTol);
  EXPECT_NEAR(actual.originZ, expected.originZ, kTol);
  EXPECT_NEAR(actual.angle, expected.angle, kTol);
  EXPECT_NEAR(actual.stretch, expected.stretch, kTol);
}

void expectPlane(const PlanePoint& actual, double y, double z) {
  EXPECT_NEAR(actual.y, y, kTol);
  EXPECT_NEAR(actual.z, z, kTol);
}

TEST(ElementShapes, ObjectOfEachElementKind) {
  TMechanism task;
  add<TBrick>(task);                                      // 1
  add<TWheel>(task);                                      // 2
  add<TWheel>(task).wtype = TWheel::kRing;                // 3
  add<TPendulum>(task);                                   // 4
  connect<TRotateHinge>(task, 0, 0, 0, 1, 0, 0);          // 5: ground and body
  connect<TRotateHinge>(task, 1, 0, 0, 2, 0, 0);          // 6: two bodies
  connect<TRotateHinge>(task, 1, 0, 0, 2, 0, 0);          // 7: two bodies with a torque
  add<TAnaliticTorque>(task).torqueowner = 7;             // 8
  connect<TRotateHinge>(task, 4, 0, 0, 0, 0, 0);          // 9: body and ground with a torque
  add<TGraphicTorque>(task).torqueowner = 9;              // 10
  connect<TTranslationalHinge>(task, 1, 0, 0, 2, 0, 0);   // 11
  connect<TSpring>(task, 1, 0, 0, 2, 0, 0);               // 12
  connect<TAnaliticForce>(task, 1, 0, 0, 2, 0, 0);        // 13
  connect<TGraphicForce>(task, 1, 0, 0, 2, 0, 0);         // 14
  task.AddElement(std::make_unique<TUnknownObject>(99));  // 15
  connect<TRotateHinge>(task, 8, 0, 0, 1, 0, 0);          // 16: element 8 is no body
  const int expected[] = {1, 2, 2, 3, 6, 7, 10, 0, 15, 0, 8, 4, 9, 9, 0, 6};
  for (int number = 1; number <= task.ElementCount(); ++number) {
    EXPECT_EQ(ShapeObjectFor(task, number), expected[number - 1]) << "element " << number;
  }
  EXPECT_EQ(ShapeObjectFor(task, 17), 0);

  EXPECT_TRUE(DrawnFilled(*task.Element(1)));
  EXPECT_TRUE(DrawnFilled(*task.Element(2)));
  EXPECT_FALSE(DrawnFilled(*task.Element(3)));  // the ring
  EXPECT_TRUE(DrawnFilled(*task.Element(4)));
  EXPECT_FALSE(DrawnFilled(*task.Element(5)));
  EXPECT_FALSE(DrawnFilled(*task.Element(12)));
}

// Each element's shape is computed with its own dimensions, although all bricks publish into the
// same named constants.
TEST(ElementShapes, EveryBodyFollowsItsOwnLengthAndHeight) {
  TMechanism task;
  addDrawingConstants(task);
  TBrick& small = add<TBrick>(task);
  small.a = 0.5;
  small.b = 0.2;
  TBrick& big = add<TBrick>(task);
  big.a = 2.0;
  big.b = 1.0;
  TMechanismShapes shapes;
  ASSERT_TRUE(shapes.Rebuild(task, testLibrary()));
  // The rectangle runs b along y and a along z: corners (0, -b/2, -a/2) ... (0, b/2, a/2).
  const ShapeVector& smallCorner = shapes.Shape(1)->computed[0].points[2];
  const ShapeVector& bigCorner = shapes.Shape(2)->computed[0].points[2];
  EXPECT_DOUBLE_EQ(smallCorner.y, 0.1);
  EXPECT_DOUBLE_EQ(smallCorner.z, 0.25);
  EXPECT_DOUBLE_EQ(bigCorner.y, 0.5);
  EXPECT_DOUBLE_EQ(bigCorner.z, 1.0);
}

TEST(ElementShapes, BodyIsTurnedByItsAngleAndMovedToItsCentre) {
  TMechanism task;
  addDrawingConstants(task);
  TBrick& brick = add<TBrick>(task);
  brick.a = 0.5;
  brick.b = 0.2;
  brick.r2 = 1.0;
  brick.r3 = 2.0;
  brick.ang = kPi / 2;
  TMechanismShapes shapes;
  ASSERT_TRUE(shapes.Rebuild(task, testLibrary()));
  const std::vector<TPlacedPrimitive> placed = shapes.Place(task, 1);
  ASSERT_EQ(placed.size(), 1u);
  // Corner (0.1, 0.25) turned a quarter: (-0.25, 0.1), then moved to (1, 2).
  expectPlane(PlaceInPlane(placed[0].primitive->points[2], placed[0].placement), 0.75, 2.1);
  // Moving the body moves its shape without a rebuild.
  brick.r2 = -1.0;
  brick.ang = 0.0;
  expectPlane(PlaceInPlane(shapes.Place(task, 1)[0].primitive->points[2],
                           shapes.Place(task, 1)[0].placement),
              -0.9, 2.25);
}

TEST(ElementShapes, RotationalJointStandsAtTheFirstBodysPointTurnedWithIt) {
  TMechanism task;
  addDrawingConstants(task);
  TBrick& first = add<TBrick>(task);
  first.r2 = 1.0;
  first.ang = kPi / 2;
  add<TBrick>(task);
  connect<TRotateHinge>(task, 1, 0.0, 0.5, 2, 0.3, 0.0);   // 3: two bodies
  connect<TRotateHinge>(task, 1, 0.0, 0.5, 0, 4.0, 5.0);   // 4: body and ground
  connect<TRotateHinge>(task, 0, -2.0, 1.0, 1, 0.0, 0.5);  // 5: ground and body
  TMechanismShapes shapes;
  ASSERT_TRUE(shapes.Rebuild(task, testLibrary()));
  // (0, 0.5) on the first body turned a quarter is (-0.5, 0), from its centre (1, 0).
  expectPlacement(shapes.Place(task, 3)[0].placement, ShapePlacement{0.5, 0.0, kPi / 2, 1.0});
  // A joint to the ground stands at its ground point and does not turn.
  expectPlacement(shapes.Place(task, 4)[0].placement, ShapePlacement{4.0, 5.0, 0.0, 1.0});
  expectPlacement(shapes.Place(task, 5)[0].placement, ShapePlacement{-2.0, 1.0, 0.0, 1.0});
}

// A spring of unit length along z from P1 (the ground at the origin) to P2 = (3, 4): the far end
// (0, 0, 1) lands on P2, and a point off the axis keeps its distance from the axis.
TEST(ElementShapes, SpringIsStretchedFromItsFirstPointToItsSecond) {
  TMechanism task;
  addDrawingConstants(task);
  TBrick& body = add<TBrick>(task);
  body.r2 = 2.0;
  body.r3 = 4.0;
  body.ang = kPi;
  connect<TSpring>(task, 0, 0.0, 0.0, 1, -1.0, 0.0);  // (-1, 0) of the body turned half: (1, 0)
  TMechanismShapes shapes;
  ASSERT_TRUE(shapes.Rebuild(task, testLibrary()));
  const ShapePlacement placement = shapes.Place(task, 2)[0].placement;
  EXPECT_NEAR(placement.stretch, 5.0, kTol);
  expectPlane(PlaceInPlane({0, 0, 1}, placement), 3.0, 4.0);
  expectPlane(PlaceInPlane({0, 0, 0}, placement), 0.0, 0.0);
  // (0.15, 0.5): half way along d = (3, 4) / 5 and 0.15 to its right, along (4, -3) / 5.
  expectPlane(PlaceInPlane({0, 0.15, 0.5}, placement), 1.5 + 0.12, 2.0 - 0.09);
  // Ends on one point: the shape shrinks to its first end and stays finite.
  body.ang = 0.0;
  body.r2 = 1.0;
  body.r3 = 0.0;
  const ShapePlacement collapsed = shapes.Place(task, 2)[0].placement;
  EXPECT_EQ(collapsed.stretch, 0.0);
  expectPlane(PlaceInPlane({0, 0.15, 1}, collapsed), 0.15, 0.0);
}

TEST(ElementShapes, TranslationalJointDrawsItsSliderAtTheSecondBody) {
  TMechanism task;
  addDrawingConstants(task);
  TBrick& first = add<TBrick>(task);
  first.ang = kPi / 2;
  TBrick& second = add<TBrick>(task);
  second.r2 = -3.0;
  second.ang = kPi / 2;
  TTranslationalHinge& joint = connect<TTranslationalHinge>(task, 1, 1.0, 0.0, 2, 0.0, 0.0);
  joint.angle1 = kPi / 2;
  joint.angle2 = kPi / 2;
  joint.l1 = 2.0;
  TMechanismShapes shapes;
  ASSERT_TRUE(shapes.Rebuild(task, testLibrary()));
  const std::vector<TPlacedPrimitive> placed = shapes.Place(task, 3);
  ASSERT_EQ(placed.size(), 2u);
  // The guide at the first body's point (1, 0) turned a quarter: (0, 1); its y axis along the
  // guide direction, 90 + 90 degrees.
  expectPlacement(placed[0].placement, ShapePlacement{0.0, 1.0, kPi, 1.0});
  expectPlane(PlaceInPlane(placed[0].primitive->points[1], placed[0].placement), -2.0, 1.0);
  // The slider (it names hl2) at the second body's centre, along the same direction.
  expectPlacement(placed[1].placement, ShapePlacement{-3.0, 0.0, kPi, 1.0});
}

TEST(ElementShapes, TorquesAndUnknownElementsHaveNoShape) {
  TMechanism task;
  addDrawingConstants(task);
  add<TBrick>(task);
  connect<TRotateHinge>(task, 0, 0, 0, 1, 0, 0);
  add<TAnaliticTorque>(task).torqueowner = 2;
  task.AddElement(std::make_unique<TUnknownObject>(42));
  TMechanismShapes shapes;
  ASSERT_TRUE(shapes.Rebuild(task, testLibrary()));
  EXPECT_EQ(shapes.Shape(2)->object, 15);  // the joint shows the torque
  EXPECT_TRUE(shapes.Place(task, 3).empty());
  EXPECT_TRUE(shapes.Place(task, 4).empty());
  EXPECT_EQ(shapes.Shape(3), nullptr);
  // Shapes built for another element list place nothing rather than the wrong shapes.
  add<TBrick>(task);
  EXPECT_TRUE(shapes.Place(task, 1).empty());
}

TEST(ElementShapes, SurfaceFormulaFailureIsReportedWithTheElement) {
  TMechanism task;
  add<TBrick>(task);
  TShapeLibrary library;
  SurfacePrimitive surface;
  surface.x = "p1";
  surface.y = "nosuchname";
  surface.z = "0";
  library.objects.push_back({{surface}});
  TMechanismShapes shapes;
  std::string failure;
  EXPECT_FALSE(shapes.Rebuild(task, library, &failure));
  EXPECT_EQ(failure.rfind("element 1: ", 0), 0u) << failure;
}

std::filesystem::path shippedData() {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "mobrik" / "data";
}

// The shipped four-bar with the shipped library: every joint of the closed loop stands where
// both its bodies' points meet (to the millimetre the file places them), the ground joints at
// their ground points.
TEST(ElementShapes, ShippedFourBarJointsStandOnTheirBodies) {
  const ShapeLibraryResult library = LoadShapeLibrary(shippedData());
  ASSERT_FALSE(library.failure) << library.detail;
  TMechanism task;
  ASSERT_FALSE(LoadConstants(shippedData(), task.Constants()));
  ASSERT_FALSE(ReadTask(shippedData() / "examples" / "fourbar.msf", task).failure);
  TMechanismShapes shapes;
  ASSERT_TRUE(shapes.Rebuild(task, library.library));
  for (int number = 1; number <= 3; ++number) EXPECT_EQ(shapes.Shape(number)->object, 1);
  for (int number = 4; number <= 7; ++number) {
    const auto* joint = task.ElementAs<TRotateHinge>(number);
    const PlanePoint p2 = AttachmentPoint(task, joint->bd2, joint->rp2x, joint->rp2y);
    const ShapePlacement placement = shapes.Place(task, number).at(0).placement;
    EXPECT_NEAR(placement.originY, p2.y, 2e-3) << "joint " << number;
    EXPECT_NEAR(placement.originZ, p2.z, 2e-3) << "joint " << number;
  }
  EXPECT_EQ(shapes.Shape(4)->object, 6);
  EXPECT_EQ(shapes.Shape(5)->object, 7);
  expectPlacement(shapes.Place(task, 7).at(0).placement, ShapePlacement{2.0, 0.0, 0.0, 1.0});
}

}  // namespace
}  // namespace mobrik
