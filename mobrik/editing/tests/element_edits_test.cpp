// Deleting with renumbering, the hit test, the snapping grid and the fitting view.
#include "editing/element_edits.h"

#include <gtest/gtest.h>

#include "shapes/view_geometry.h"

namespace mobrik {
namespace {

template <typename T>
T& add(TMechanism& task, double y, double z) {
  auto element = std::make_unique<T>();
  element->r2 = y;
  element->r3 = z;
  T& added = *element;
  task.AddElement(std::move(element));
  return added;
}

TRotateHinge& addJoint(TMechanism& task, int bd1, int bd2, double y, double z) {
  auto& joint = add<TRotateHinge>(task, 0, 0);
  joint.bd1 = bd1;
  joint.bd2 = bd2;
  joint.rp1x = y;  // bd1 is the ground in these fixtures, or a body at the origin
  joint.rp1y = z;
  return joint;
}

// Pixels of the default view: (234 + 112 y, 140 - 112 z).
TEST(HitTest, NearestWithinTheSquareFirstOnTies) {
  TMechanism task;
  add<TBrick>(task, 0.0, 0.0);      // 1 at pixel (234, 140)
  add<TBrick>(task, 0.25, 0.0);     // 2 at (262, 140)
  addJoint(task, 0, 1, 0.25, 0.0);  // 3 at (262, 140), the same place as 2
  auto& torque = add<TAnaliticTorque>(task, 0, 0);
  torque.torqueowner = 3;           // 4 shown at its joint
  struct Case {
    double x, y;
    HitKinds kinds;
    int expected;
  };
  const Case cases[] = {
      {236, 141, HitKinds::AllButTorques, 1},
      {250, 140, HitKinds::AllButTorques, 2},          // 16 from 1, 12 from 2 and 3: the first
      {262, 140, HitKinds::RotationalJoints, 3},
      {262, 140, HitKinds::Bodies, 2},
      {283.9, 140, HitKinds::AllButTorques, 2},        // 49.9 from 1: still 2 is nearer
      {184.5, 140, HitKinds::AllButTorques, 1},        // 49.5 left of 1
      {184, 140, HitKinds::AllButTorques, 0},          // exactly 50: not strictly within
      {234, 189.5, HitKinds::Bodies, 1},
      {234, 190, HitKinds::Bodies, 0},
      {400, 400, HitKinds::AllButTorques, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitTest(task, c.x, c.y, c.kinds), c.expected) << c.x << "," << c.y;
  }
  // The element being added is skipped.
  EXPECT_EQ(HitTest(task, 262, 140, HitKinds::Bodies, 2), 1);
  // A larger square still picks only below a squared distance of 10000 (100 pixels).
  task.WActivBodyField = 200;
  EXPECT_EQ(HitTest(task, 234 + 99, 140, HitKinds::Bodies, 2), 1);
  EXPECT_EQ(HitTest(task, 234, 140 + 100, HitKinds::Bodies, 2), 0);
}

TEST(HitTest, AJointWithOnlyItsSecondSideOnABodyIsShownAtTheGroundPoint) {
  TMechanism task;
  add<TBrick>(task, 1.0, 0.0);
  auto& joint = add<TRotateHinge>(task, 0, 0);
  joint.bd1 = 1;
  joint.rp1x = 0.5;   // on the brick: at (1.5, 0)
  joint.bd2 = 0;
  joint.rp2x = -2.0;  // on the ground
  const PlanePoint at = ElementPlanePoint(task, 2);
  EXPECT_EQ(at.y, -2.0);
  EXPECT_EQ(at.z, 0.0);
  UpdatePositions(task);
  EXPECT_EQ(task.Element(2)->r2, -2.0);
  EXPECT_EQ(task.Element(2)->locx, 234 - 224);
}

TEST(ElementsDeletedWith, BodyJointTorqueAndOthers) {
  TMechanism task;
  add<TBrick>(task, 0, 0);              // 1
  add<TBrick>(task, 1, 0);              // 2
  addJoint(task, 1, 2, 0, 0);           // 3
  auto& slider = add<TTranslationalHinge>(task, 0, 0);  // 4: ground-2
  slider.bd2 = 2;
  auto& torque = add<TGraphicTorque>(task, 0, 0);       // 5 in 3
  torque.torqueowner = 3;
  auto& force = add<TAnaliticForce>(task, 0, 0);        // 6: 1-ground
  force.bd1 = 1;
  EXPECT_EQ(ElementsDeletedWith(task, 1), (std::vector<int>{1, 3, 5, 6}));
  EXPECT_EQ(ElementsDeletedWith(task, 2), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(ElementsDeletedWith(task, 3), (std::vector<int>{3, 5}));
  EXPECT_EQ(ElementsDeletedWith(task, 5), (std::vector<int>{5}));
  EXPECT_EQ(ElementsDeletedWith(task, 6), (std::vector<int>{6}));
  EXPECT_TRUE(ElementsDeletedWith(task, 7).empty());

  RemoveElements(task, {3, 5});
  ASSERT_EQ(task.ElementCount(), 4);
  EXPECT_EQ(task.ElementAs<TTranslationalHinge>(3)->bd2, 2);
  EXPECT_EQ(task.ElementAs<TAnaliticForce>(4)->bd1, 1);
}

TEST(SameElement, EveryWrittenFieldCounts) {
  TAnaliticTorque a, b;
  EXPECT_TRUE(SameElement(a, b));
  b.element.formula = "t";
  EXPECT_FALSE(SameElement(a, b));
  TGraphicForce g, h;
  EXPECT_TRUE(SameElement(g, h));
  ASSERT_TRUE(h.element.AddPoint(1.0, 2.0));
  EXPECT_FALSE(SameElement(g, h));
  TBrick brick;
  TWheel wheel;
  EXPECT_FALSE(SameElement(brick, wheel));
  TBrick other;
  other.ang = 1.0;
  EXPECT_FALSE(SameElement(brick, other));
}

TEST(Grid, SpacingIsTheFirstOneTwoFiveStepOfTenPixels) {
  const struct {
    int scale;
    double spacing;
  } cases[] = {{112, 0.1}, {100, 0.1}, {99, 0.2}, {50, 0.2}, {49, 0.5}, {20, 0.5},
               {10, 1.0}, {2000, 0.005}, {1000, 0.01}, {1, 10.0}};
  for (const auto& c : cases) {
    ViewSettings view;
    view.coefscale0 = c.scale;
    EXPECT_DOUBLE_EQ(GridSpacing(view), c.spacing) << c.scale;
  }
  const PlanePoint snapped = SnappedToGrid({0.349, -1.251}, 0.1);
  EXPECT_DOUBLE_EQ(snapped.y, 0.3);
  EXPECT_DOUBLE_EQ(snapped.z, -1.3);
  EXPECT_NEAR(SnappedAngle(0.13), 0.0, 1e-15);          // 7.4 degrees
  EXPECT_NEAR(SnappedAngle(0.14), 0.2617993877991494, 1e-15);  // 8.0 degrees: 15
}

TEST(FitView, TheBoxFillsTheAreaCentred) {
  PlaneBox box;
  box.Add({-1.0, -0.5});
  box.Add({3.0, 1.5});
  // 469 x 280 with 20 pixels free: 429 / 4 m = 107.25, 240 / 2 m = 120: 107 pixels per metre.
  const ViewSettings view = FitView(box, 469, 280, ViewSettings{});
  EXPECT_EQ(view.coefscale0, 107);
  EXPECT_EQ(view.coefscaley0, 107);
  // The middle (1, 0.5) at the area's middle (234.5, 140).
  EXPECT_EQ(view.centerx0, 128);  // 234.5 - 107 = 127.5, rounded half away from zero
  EXPECT_EQ(view.centery0, 194);  // 140 + 53.5 = 193.5
  const PixelPoint corner = ToPixels({-1.0, 1.5}, view);
  EXPECT_GE(corner.column, 20.0);
  EXPECT_GE(corner.row, 20.0 - 1.0);

  // A tiny part is not zoomed beyond 2000 pixels per metre, a huge one not below 10.
  PlaneBox tiny;
  tiny.Add({0.0, 0.0});
  tiny.Add({0.001, 0.0});
  EXPECT_EQ(FitView(tiny, 469, 280, ViewSettings{}).coefscale0, 2000);
  PlaneBox huge;
  huge.Add({-1e4, 0.0});
  huge.Add({1e4, 0.0});
  EXPECT_EQ(FitView(huge, 469, 280, ViewSettings{}).coefscale0, 10);
  // A single point keeps the scale and is centred; nothing at all keeps the view.
  PlaneBox point;
  point.Add({1.0, 1.0});
  ViewSettings current;
  current.coefscale0 = current.coefscaley0 = 50;
  const ViewSettings centred = FitView(point, 400, 300, current);
  EXPECT_EQ(centred.coefscale0, 50);
  EXPECT_EQ(centred.centerx0, 150);
  EXPECT_EQ(centred.centery0, 200);
  EXPECT_EQ(FitView(PlaneBox{}, 400, 300, current), current);
}

}  // namespace
}  // namespace mobrik
