// Body kinematics alone, as a view or a graph uses it: the joint tree and the coordinates give
// every body's position, velocity and, with the coordinate accelerations, its acceleration.
#include "solver/body_kinematics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solver/joint_tree.h"
#include "solver/tests/mechanism_builder.h"

namespace mobrik {
namespace {

using testing::TMechanismBuilder;

TEST(BodyKinematics, ArmAndSliderFollowPolarKinematics) {
  // An arm pinned at the origin (centre at d along the arm) turned by theta, and a block sliding
  // along the arm's line at distance s from the pivot, turned 0.3 rad against the arm.  In polar
  // form along e = (cos, sin) and n = (-sin, cos):
  //   block centre s e, velocity s' e + s w n, acceleration (s'' - s w^2) e + (s a + 2 s' w) n;
  //   arm centre d e, velocity d w n, acceleration -d w^2 e + d a n.
  const double d = 0.5, theta0 = 0.4, s0 = 0.9;
  TMechanismBuilder b;
  const int arm = b.Body(d * std::cos(theta0), d * std::sin(theta0), theta0, 2.0, 0.2);
  const int block =
      b.Body(s0 * std::cos(theta0), s0 * std::sin(theta0), theta0 + 0.3, 1.5, 0.05);
  b.RotationalAt(0, arm, 0, 0);
  b.TranslationalAt(arm, block, 0, 0, s0 * std::cos(theta0), s0 * std::sin(theta0), theta0);
  const TJointTree tree(b.mechanism);
  ASSERT_EQ(tree.CoordinateCount(), 2);  // theta, then s

  TBodyKinematics kinematics(tree);
  const double theta = 1.1, w = 0.7, alpha = -2.0, s = 1.3, rate = -0.4, slideAcc = 0.6;
  const std::vector<double> q{theta, s}, v{w, rate}, qdd{alpha, slideAcc};
  kinematics.Compute(q, v);
  const double c = std::cos(theta), sn = std::sin(theta);

  const TBodyPose armPose = kinematics.Pose(1, qdd);
  EXPECT_NEAR(armPose.y, d * c, 1e-15);
  EXPECT_NEAR(armPose.z, d * sn, 1e-15);
  EXPECT_NEAR(armPose.angle, theta, 1e-15);
  EXPECT_NEAR(armPose.vy, -d * w * sn, 1e-15);
  EXPECT_NEAR(armPose.vz, d * w * c, 1e-15);
  EXPECT_NEAR(armPose.ay, -d * w * w * c - d * alpha * sn, 1e-14);
  EXPECT_NEAR(armPose.az, -d * w * w * sn + d * alpha * c, 1e-14);
  EXPECT_NEAR(armPose.epsilon, alpha, 1e-15);

  const double along = slideAcc - s * w * w, across = s * alpha + 2 * rate * w;
  const TBodyPose blockPose = kinematics.Pose(2, qdd);
  EXPECT_NEAR(blockPose.y, s * c, 1e-15);
  EXPECT_NEAR(blockPose.z, s * sn, 1e-15);
  EXPECT_NEAR(blockPose.angle, theta + 0.3, 1e-15);
  EXPECT_NEAR(blockPose.cosAngle, std::cos(theta + 0.3), 1e-15);
  EXPECT_NEAR(blockPose.vy, rate * c - s * w * sn, 1e-15);
  EXPECT_NEAR(blockPose.vz, rate * sn + s * w * c, 1e-15);
  EXPECT_NEAR(blockPose.omega, w, 1e-15);
  EXPECT_NEAR(blockPose.ay, along * c - across * sn, 1e-14);
  EXPECT_NEAR(blockPose.az, along * sn + across * c, 1e-14);
  EXPECT_NEAR(blockPose.epsilon, alpha, 1e-15);

  // Without coordinate accelerations a pose has none.
  const TBodyPose still = kinematics.Pose(2);
  EXPECT_EQ(still.ay, 0.0);
  EXPECT_EQ(still.epsilon, 0.0);
  EXPECT_EQ(still.y, blockPose.y);
}

}  // namespace
}  // namespace mobrik
