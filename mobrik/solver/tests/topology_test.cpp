// The spanning tree of joints: free joints, tree and cut joints, chain reversal, numbering.
#include "solver/topology.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "solver/tests/mechanism_builder.h"

namespace mobrik {
namespace {

using testing::TMechanismBuilder;

struct TopologyCase {
  std::string name;
  std::function<void(TMechanismBuilder&)> build;
  int coordinates;                   // n
  int treeCoordinates;               // nt
  std::vector<int> cutElements;      // element numbers of the cut joints
  std::vector<int> reversedElements; // element numbers of reversed tree joints
  std::vector<int> freeBodies;       // element numbers of the bodies with a free joint
};

const std::vector<TopologyCase>& TopologyCases() {
  static const std::vector<TopologyCase> cases = {
      {"BrickAloneGetsAFreeJoint", [](TMechanismBuilder& b) { b.Brick(1, 2, 0.3); }, 3, 3, {}, {},
       {1}},
      {"PendulumNeedsNoFreeJoint",
       [](TMechanismBuilder& b) {
         b.Brick(1, 0);
         b.RotationalAt(0, 1, 0, 0);
       },
       1, 1, {}, {}, {}},
      {"BodyListedFirstInItsGroundJointIsReversed",
       [](TMechanismBuilder& b) {
         b.Brick(1, 0, 0.4);
         b.RotationalAt(1, 0, 0, 0);
       },
       1, 1, {}, {2}, {}},
      {"RotationalBeatsTranslationalBetweenTheSameBodies",
       [](TMechanismBuilder& b) {
         b.Brick(1, 0);
         b.TranslationalAt(0, 1, 0, 0, 0.75, 0, 0.0);
         b.RotationalAt(0, 1, 0.75, 0);
       },
       2, 1, {2}, {}, {}},
      {"EqualJointsBetweenTheSameBodiesGoByListOrder",
       [](TMechanismBuilder& b) {
         b.Brick(1, 0);
         b.RotationalAt(0, 1, 0.75, 0);
         b.RotationalAt(0, 1, 0.75, 0);
       },
       2, 1, {3}, {}, {}},
      {"TieGoesToTheBodyAddedFirstNotToTheJointListedFirst",
       [](TMechanismBuilder& b) {
         b.Brick(1, 0);   // A
         b.Brick(-1, 0);  // B
         b.Brick(0, -1);  // C
         b.RotationalAt(0, 1, 0.75, 0);
         b.RotationalAt(0, 2, -0.75, 0);
         b.RotationalAt(2, 3, -0.5, -0.5);  // B-C listed before A-C
         b.RotationalAt(1, 3, 0.5, -0.5);
       },
       4, 3, {6}, {}, {}},
      {"EqualPathLengthsTieToTheParentAddedFirstWhateverTheRounding",
       [](TMechanismBuilder& b) {
         // C is reached through X (rotational, rotational, translational, then translational to
         // C) and through Y (rotational, translational, translational, then rotational to C):
         // 7.4 both ways, though the two sums round apart in the last bit, the second below.
         // X (5.3 from the ground) joins the tree before Y (5.8), so C hangs on X.
         auto slide = [&b](int bd1, int bd2, double y1, double z1, double y2, double z2) {
           b.TranslationalAt(bd1, bd2, y1, z1, y2, z2, std::atan2(z2 - z1, y2 - y1));
         };
         b.Brick(0, 1);       // 1 X1
         b.Brick(1, 2);       // 2 X2
         b.Brick(2, 2);       // 3 X
         b.Brick(0, -1);      // 4 Y1
         b.Brick(1, -2);      // 5 Y2
         b.Brick(2, -2);      // 6 Y
         b.Brick(3, 0, 0.3);  // 7 C
         b.RotationalAt(0, 1, 0, 0.5);    // 8
         b.RotationalAt(1, 2, 0.5, 1.5);  // 9
         slide(2, 3, 1, 2, 2, 2);         // 10
         b.RotationalAt(0, 4, 0, -0.5);   // 11
         slide(4, 5, 0, -1, 1, -2);       // 12
         slide(5, 6, 1, -2, 2, -2);       // 13
         slide(3, 7, 2, 2, 3, 0);         // 14
         b.RotationalAt(6, 7, 2.5, -1);   // 15
       },
       8, 7, {15}, {}, {}},
      {"UnlinkedGroupsGetOneFreeJointEach",
       [](TMechanismBuilder& b) {
         b.Brick(0, 0);  // A: first of the pair
         b.Brick(1, 0);  // B: hangs on A through a joint listing it first
         b.Brick(5, 5);  // C: alone
         b.RotationalAt(2, 1, 0.5, 0);
       },
       7, 7, {}, {4}, {1, 3}},
      {"JointsOfABodyWithItselfOrOfTheGroundWithTheGroundAreSkipped",
       [](TMechanismBuilder& b) {
         b.Brick(1, 0);
         b.RotationalAt(1, 1, 1, 0);
         b.RotationalAt(0, 0, 0, 0);
       },
       3, 3, {}, {}, {1}},
      {"AJointToAnElementThatIsNoBodyHoldsOnTheGround",
       [](TMechanismBuilder& b) {
         b.Brick(1, 0);
         b.Spring(0, 1, 0, 1, 1, 0, 10, 1);
         b.RotationalAt(2, 1, 0.75, 0);  // "body" 2 is the spring
       },
       1, 1, {}, {}, {}},
      {"FourBarHasOneCutJoint",
       [](TMechanismBuilder& b) {
         b.Brick(0.5, 0, 0.0, 1, 1, 0.1);                               // crank A(0,0)-B(1,0)
         b.Brick(1.5, 0.5 * std::sqrt(3.0), std::numbers::pi / 3, 1, 2, 0.1);  // coupler B-C
         b.Brick(2.0, 0.5 * std::sqrt(3.0), std::numbers::pi / 2, 1, std::sqrt(3.0), 0.1);
         b.RotationalAt(0, 1, 0, 0);
         b.RotationalAt(1, 2, 1, 0);
         b.RotationalAt(2, 3, 2, std::sqrt(3.0));
         b.RotationalAt(0, 3, 2, 0);
       },
       4, 3, {6}, {}, {}},
      {"SliderOnAnInclinedGuide",
       [](TMechanismBuilder& b) {
         b.Brick(1, 1, 0.2);
         b.TranslationalAt(0, 1, 0, 0, 1, 1, std::numbers::pi / 4);
       },
       1, 1, {}, {}, {}},
  };
  return cases;
}

class TopologyTable : public ::testing::TestWithParam<TopologyCase> {};

TEST_P(TopologyTable, TreeCutJointsAndNumbering) {
  const TopologyCase& c = GetParam();
  TMechanismBuilder builder;
  c.build(builder);
  TTopology topology;
  topology.BuildTopology(builder.mechanism);

  EXPECT_EQ(topology.CoordinateCount(), c.coordinates);
  EXPECT_EQ(topology.CoordinateCountTree(), c.treeCoordinates);
  EXPECT_EQ(topology.EquationCount(), 2 * int(c.cutElements.size()));
  std::vector<int> cut, reversed, freeBodies;
  for (const TJoint& joint : topology.Joints()) {
    if (joint.kind == kFreeJoint) {
      EXPECT_TRUE(joint.tree);
      freeBodies.push_back(topology.BodyElement(joint.body2));
    } else if (!joint.tree) {
      cut.push_back(joint.element);
      EXPECT_EQ(joint.orientation, 1) << "cut joints are never reversed";
    } else if (joint.orientation < 0) {
      reversed.push_back(joint.element);
    }
  }
  EXPECT_EQ(cut, c.cutElements);
  EXPECT_EQ(reversed, c.reversedElements);
  EXPECT_EQ(freeBodies, c.freeBodies);

  // Tree coordinates come first, cut-joint coordinates after them, each joint's in one block.
  std::vector<int> owner(size_t(topology.CoordinateCount()), -1);
  for (size_t j = 0; j < topology.Joints().size(); ++j) {
    const TJoint& joint = topology.Joints()[j];
    for (int k = 0; k < joint.coordinateCount; ++k) {
      ASSERT_EQ(owner[size_t(joint.firstCoordinate + k)], -1);
      owner[size_t(joint.firstCoordinate + k)] = int(j);
      EXPECT_EQ(joint.firstCoordinate + k < topology.CoordinateCountTree(), joint.tree);
    }
  }
  EXPECT_TRUE(std::none_of(owner.begin(), owner.end(), [](int o) { return o < 0; }));

  // Every mechanism here is built consistent with its joints, so the bodies computed from the
  // initial coordinates sit where the elements are, whichever way the chains run.
  for (int body = 1; body <= topology.BodyCount(); ++body) {
    const TBody* element = builder.mechanism.Body(topology.BodyElement(body));
    const BodyState& state = topology.State(body);
    EXPECT_NEAR(state.y, element->r2, 1e-12) << "body " << body;
    EXPECT_NEAR(state.z, element->r3, 1e-12) << "body " << body;
    EXPECT_NEAR(topology.Motion(body).angle, element->ang, 1e-12) << "body " << body;
  }
  if (topology.CutJointCount() > 0) {
    EXPECT_LT(topology.PositionResidual(), 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(Mechanisms, TopologyTable, ::testing::ValuesIn(TopologyCases()),
                         [](const auto& test) { return test.param.name; });

TEST(Topology, InitialCoordinatesAndVelocities) {
  TMechanismBuilder b;
  const int brick = b.Brick(0, 0, 0.5);
  b.mechanism.Body(brick)->v0 = 2.0;
  b.mechanism.Body(brick)->angv = std::numbers::pi / 6;
  const int hinged = b.Brick(1, 0, 0.2);
  b.RotationalAt(hinged, 0, 0.75, 0, false, 3.0);  // reversed: first body is the child
  const int slider = b.Brick(0, 3, 0.0);
  b.TranslationalAt(0, slider, -1, 1, 0.5, 3, std::numbers::pi / 2, -1.5);
  TTopology topology;
  topology.BuildTopology(b.mechanism);
  const auto& q = topology.Positions();
  const auto& v = topology.Velocities();
  // Joints: the rotational (element 3), the translational (element 5), the free joint.
  const TJoint& rotational = topology.Joints()[0];
  const TJoint& translational = topology.Joints()[1];
  const TJoint& free = topology.Joints()[2];
  ASSERT_EQ(free.kind, kFreeJoint);
  // Reversed: the coordinate is the first body's angle minus the second's, its rate negated.
  EXPECT_EQ(rotational.orientation, -1);
  EXPECT_DOUBLE_EQ(q[size_t(rotational.firstCoordinate)], 0.2);
  EXPECT_DOUBLE_EQ(v[size_t(rotational.firstCoordinate)], -3.0);
  // The slide is the projection of (0.5, 3) - (-1, 1) on the vertical guide.
  EXPECT_NEAR(q[size_t(translational.firstCoordinate)], 2.0, 1e-12);
  EXPECT_DOUBLE_EQ(v[size_t(translational.firstCoordinate)], -1.5);
  // Free joint: y, z and angle, the speed 2 m/s at 30 degrees, no angular velocity.
  EXPECT_DOUBLE_EQ(q[size_t(free.firstCoordinate + 2)], 0.5);
  EXPECT_NEAR(v[size_t(free.firstCoordinate)], std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(v[size_t(free.firstCoordinate + 1)], 1.0, 1e-15);
  EXPECT_EQ(v[size_t(free.firstCoordinate + 2)], 0.0);
  // The hinged body turns the other way round its joint at 3 rad/s relative to the ground.
  EXPECT_NEAR(topology.State(2).omega, -3.0, 1e-15);
  // The slider moves along the vertical guide.
  EXPECT_NEAR(topology.State(3).vz, -1.5, 1e-15);
}

TEST(Topology, BodyAtNinetyDegreesHasItsFirstAxisAlongTheGlobalSecondAxis) {
  // A joint point at (1, 0) in the body's own frame, at 90 degrees, is 1 m above its centre:
  // hung from the ground point (0, 1), the centre is at the origin.
  TMechanismBuilder b;
  b.Brick(0, 0, std::numbers::pi / 2);
  auto hinge = std::make_unique<TRotateHinge>();
  hinge->bd1 = 0;
  hinge->bd2 = 1;
  hinge->rp1x = 0;
  hinge->rp1y = 1;
  hinge->rp2x = 1;
  hinge->rp2y = 0;
  b.mechanism.AddElement(std::move(hinge));
  TTopology topology;
  topology.BuildTopology(b.mechanism);
  EXPECT_NEAR(topology.State(1).y, 0.0, 1e-15);
  EXPECT_NEAR(topology.State(1).z, 0.0, 1e-15);
  EXPECT_NEAR(topology.State(1).cosAngle, 0.0, 1e-15);
  EXPECT_NEAR(topology.State(1).sinAngle, 1.0, 1e-15);
}

TEST(Topology, MoreThan255BodiesAndJointsAreCountedInFull) {
  // A chain of 300 links hanging straight down: every body on the tree, the last one 300 m down,
  // and at rest in equilibrium.
  TMechanismBuilder b;
  const int links = 300;
  int previous = 0;
  for (int i = 0; i < links; ++i) {
    const int link = b.Brick(0, -0.5 - i, -std::numbers::pi / 2, 1.0, 1.0, 0.1);
    b.RotationalAt(previous, link, 0, -double(i));
    previous = link;
  }
  TTopology topology;
  topology.BuildTopology(b.mechanism);
  ASSERT_EQ(topology.BodyCount(), links);
  EXPECT_EQ(topology.CoordinateCount(), links);
  EXPECT_EQ(int(topology.Joints().size()), links);
  EXPECT_NEAR(topology.State(links).z, -299.5, 1e-9);
  const size_t n = size_t(links);
  std::vector<double> rq(n, 0.0), rv(n, 0.0), dq(n), dv(n), acc(n);
  const std::vector<double> q = topology.Positions(), v = topology.Velocities();
  topology.Accelerations(0.0, q, v, 1.0, false, rq, rv, dq, dv, acc);
  for (size_t i = 0; i < n; ++i) EXPECT_NEAR(acc[i], 0.0, 1e-9) << i;
}

TEST(Topology, ReleaseFreesEverything) {
  TMechanismBuilder b;
  b.Brick(0, 0);
  TTopology topology;
  topology.BuildTopology(b.mechanism);
  topology.ReleaseTopology();
  EXPECT_EQ(topology.CoordinateCount(), 0);
  EXPECT_EQ(topology.BodyCount(), 0);
  EXPECT_TRUE(topology.Joints().empty());
  EXPECT_TRUE(topology.Positions().empty());
}

}  // namespace
}  // namespace mobrik
