// Equations of motion against equations derived by hand (Lagrange) for small mechanisms.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "solver/solver_error.h"
#include "solver/tests/mechanism_builder.h"
#include "solver/topology.h"

namespace mobrik {
namespace {

using testing::TMechanismBuilder;
constexpr double kG = 9.81;

// The coordinate accelerations at the initial state (x = 1, no residual terms: dv = a).
std::vector<double> InitialAccelerations(TTopology& topology) {
  const size_t n = size_t(topology.CoordinateCount());
  std::vector<double> rq(n, 0.0), rv(n, 0.0), dq(n), dv(n), acc(n);
  const std::vector<double> q = topology.Positions(), v = topology.Velocities();
  topology.Accelerations(0.0, q, v, 1.0, false, rq, rv, dq, dv, acc);
  for (size_t i = 0; i < n; ++i) EXPECT_NEAR(dv[i], acc[i], 1e-12);
  return acc;
}

TEST(Dynamics, FreeBrickFallsAtGWithConstantAngle) {
  TMechanismBuilder b;
  const int brick = b.Brick(0.3, 2.0, 0.7, 3.0);
  b.mechanism.Body(brick)->v0 = 4.0;
  b.mechanism.Body(brick)->angv = 1.0;
  TTopology topology;
  topology.BuildTopology(b.mechanism);
  const std::vector<double> a = InitialAccelerations(topology);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_NEAR(a[0], 0.0, 1e-12);
  EXPECT_NEAR(a[1], -kG, 1e-12);
  EXPECT_NEAR(a[2], 0.0, 1e-12);
}

TEST(Dynamics, LightSmallBodyIsNotSingular) {
  // 1e-5 kg with sides 1e-4 m: inertia 1.7e-14 kg m^2, inside every dialog range.
  TMechanismBuilder b;
  b.Brick(0, 0, 0, 1e-5, 1e-4, 1e-4);
  TTopology topology;
  topology.BuildTopology(b.mechanism);
  const std::vector<double> a = InitialAccelerations(topology);
  EXPECT_NEAR(a[1], -kG, 1e-9);
}

TEST(Dynamics, PendulumFollowsItsHandDerivedEquation) {
  // A brick (m = 2, 1 x 0.2) pinned at the origin, centre at L = 0.6 along the angle theta:
  // (I + m L^2) theta'' = -m g L cos theta; its centre accelerates by
  // theta'' (-L sin, L cos) - omega^2 L (cos, sin).
  const double m = 2.0, length = 0.6, theta = 0.3, omega = 1.5;
  const double inertia = m * (1.0 + 0.04) / 12.0;
  for (bool bodyFirst : {false, true}) {
    TMechanismBuilder b;
    const int body = b.Brick(length * std::cos(theta), length * std::sin(theta), theta, m, 1.0, 0.2);
    if (bodyFirst) {
      b.RotationalAt(body, 0, 0, 0, false, -omega);  // the ground turns at -omega relative to it
    } else {
      b.RotationalAt(0, body, 0, 0, false, omega);
    }
    TTopology topology;
    topology.BuildTopology(b.mechanism);
    const std::vector<double> a = InitialAccelerations(topology);
    const double expected = -m * kG * length * std::cos(theta) / (inertia + m * length * length);
    const auto body1 = topology.BodyAcceleration(1, a);
    EXPECT_NEAR(body1[2], expected, 1e-12) << bodyFirst;
    EXPECT_NEAR(body1[0], -expected * length * std::sin(theta) -
                               omega * omega * length * std::cos(theta), 1e-12);
    EXPECT_NEAR(body1[1], expected * length * std::cos(theta) -
                               omega * omega * length * std::sin(theta), 1e-12);
  }
}

// A double pendulum: body 1 pinned at the origin with its centre at l1 along phi1 and its far
// joint at L1; body 2 pinned there with its centre at l2 along phi2.
struct DoublePendulum {
  double m1 = 1.5, m2 = 0.8, i1 = 0.2, i2 = 0.05;
  double l1 = 0.5, bigL1 = 1.2, l2 = 0.4;
  double phi1 = -0.4, phi2 = 0.9, w1 = 1.1, w2 = -2.3;

  // Lagrange with T = A w1^2/2 + C w2^2/2 + B cos(phi1 - phi2) w1 w2,
  // V = (m1 l1 + m2 L1) g sin phi1 + m2 l2 g sin phi2:
  //   A e1 + B cos e2 = -B sin w2^2 - (m1 l1 + m2 L1) g cos phi1
  //   B cos e1 + C e2 =  B sin w1^2 - m2 l2 g cos phi2
  // with A = m1 l1^2 + I1 + m2 L1^2, B = m2 L1 l2, C = m2 l2^2 + I2, sin and cos of phi1 - phi2.
  std::array<double, 2> AngularAccelerations() const {
    const double a = m1 * l1 * l1 + i1 + m2 * bigL1 * bigL1, bb = m2 * bigL1 * l2,
                 c = m2 * l2 * l2 + i2;
    const double cd = std::cos(phi1 - phi2), sd = std::sin(phi1 - phi2);
    const double r1 = -bb * sd * w2 * w2 - (m1 * l1 + m2 * bigL1) * kG * std::cos(phi1);
    const double r2 = bb * sd * w1 * w1 - m2 * l2 * kG * std::cos(phi2);
    const double det = a * c - bb * cd * bb * cd;
    return {(r1 * c - bb * cd * r2) / det, (a * r2 - bb * cd * r1) / det};
  }

  // Joints listed as (ground, 1), (1, 2), or with their bodies swapped.
  void Build(TMechanismBuilder& b, bool swapped) const {
    const int body1 = b.Body(l1 * std::cos(phi1), l1 * std::sin(phi1), phi1, m1, i1);
    const double jy = bigL1 * std::cos(phi1), jz = bigL1 * std::sin(phi1);
    const int body2 = b.Body(jy + l2 * std::cos(phi2), jz + l2 * std::sin(phi2), phi2, m2, i2);
    if (swapped) {
      b.RotationalAt(body2, body1, jy, jz, false, w1 - w2);
      b.RotationalAt(body1, 0, 0, 0, false, -w1);
    } else {
      b.RotationalAt(0, body1, 0, 0, false, w1);
      b.RotationalAt(body1, body2, jy, jz, false, w2 - w1);
    }
  }
};

TEST(Dynamics, DoublePendulumMatchesLagrangeEitherWayRoundItsJoints) {
  const DoublePendulum p;
  const auto expected = p.AngularAccelerations();
  std::array<std::array<double, 3>, 2> first{};
  for (bool swapped : {false, true}) {
    TMechanismBuilder b;
    p.Build(b, swapped);
    TTopology topology;
    topology.BuildTopology(b.mechanism);
    const std::vector<double> a = InitialAccelerations(topology);
    const auto body1 = topology.BodyAcceleration(1, a);
    const auto body2 = topology.BodyAcceleration(2, a);
    EXPECT_NEAR(body1[2], expected[0], 1e-12) << swapped;
    EXPECT_NEAR(body2[2], expected[1], 1e-12) << swapped;
    if (!swapped) {
      first = {body1, body2};
    } else {
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(body1[k], first[0][k], 1e-12) << k;
        EXPECT_NEAR(body2[k], first[1][k], 1e-12) << k;
      }
    }
  }
}

TEST(Dynamics, TorqueMeansTheSameWhicheverBodyIsTheTreeParent) {
  // Bodies A and B pinned at their centres to one ground point; the joint (A, B) carries the
  // torque "x" = theta_B - theta_A = 0.4: -0.4 on A, +0.4 on B, without gravity.  In the second
  // mechanism B hangs on the ground and A on B, so the joint's chain runs from B to A.
  for (bool aOnGround : {true, false}) {
    TMechanismBuilder b;
    b.mechanism.options.grav = false;
    const int a = b.Body(0, 0, 0.1, 1.0, 0.5);
    const int bb = b.Body(0, 0, 0.5, 1.0, 0.25);
    const int joint = b.RotationalAt(a, bb, 0, 0);
    b.RotationalAt(0, aOnGround ? a : bb, 0, 0);
    b.Torque(joint, "x");
    TTopology topology;
    topology.BuildTopology(b.mechanism);
    ASSERT_EQ(topology.Joints()[0].orientation, aOnGround ? 1 : -1);
    const std::vector<double> acc = InitialAccelerations(topology);
    EXPECT_NEAR(topology.BodyAcceleration(1, acc)[2], -0.4 / 0.5, 1e-12) << aOnGround;
    EXPECT_NEAR(topology.BodyAcceleration(2, acc)[2], 0.4 / 0.25, 1e-12) << aOnGround;
  }
}

TEST(Dynamics, SliderOnAnInclinedGuideAcceleratesByGSinAlpha) {
  const double alpha = 0.6;
  TMechanismBuilder b;
  b.Brick(std::cos(alpha), std::sin(alpha), 0.2, 5.0);
  b.TranslationalAt(0, 1, 0, 0, std::cos(alpha), std::sin(alpha), alpha, 0.7);
  TTopology topology;
  topology.BuildTopology(b.mechanism);
  const std::vector<double> a = InitialAccelerations(topology);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_NEAR(a[0], -kG * std::sin(alpha), 1e-12);
  const auto body = topology.BodyAcceleration(1, a);
  EXPECT_NEAR(body[0], -kG * std::sin(alpha) * std::cos(alpha), 1e-12);
  EXPECT_NEAR(body[1], -kG * std::sin(alpha) * std::sin(alpha), 1e-12);
  EXPECT_NEAR(body[2], 0.0, 1e-12);
}

TEST(Dynamics, BlockSlidingOnATurningArmFeelsCoriolisAndCentripetalTerms) {
  // An arm pinned at the origin (mass ma, centre at d along the arm, inertia Ia about its centre)
  // carries a block (mb, Ib) that slides along the arm's line at distance s from the pivot.  With
  // J = Ia + ma d^2 + Ib + mb s^2, Lagrange gives
  //   mb s''    = mb s w^2 - mb g sin(theta)
  //   J theta'' = -2 mb s s' w - (ma d + mb s) g cos(theta).
  // The sliding joint is listed arm first or block first (its chain then runs backwards).
  const double ma = 2.0, d = 0.5, ia = 0.2, mb = 1.5, ib = 0.05;
  const double theta = 0.6, w = 1.7, s = 0.8, rate = -0.9;
  const double j = ia + ma * d * d + ib + mb * s * s;
  const double expectedSlide = s * w * w - kG * std::sin(theta);
  const double expectedTurn = (-2 * mb * s * rate * w - (ma * d + mb * s) * kG * std::cos(theta)) / j;
  const double c = std::cos(theta), sn = std::sin(theta);
  for (bool armFirst : {true, false}) {
    TMechanismBuilder b;
    const int arm = b.Body(d * c, d * sn, theta, ma, ia);
    const int block = b.Body(s * c, s * sn, theta + 0.3, mb, ib);
    b.RotationalAt(0, arm, 0, 0, false, w);
    if (armFirst) {
      b.TranslationalAt(arm, block, 0, 0, s * c, s * sn, theta, rate);
    } else {
      // Seen from the block, the arm's pivot slides outwards along the same line.
      b.TranslationalAt(block, arm, s * c, s * sn, 0, 0, theta + std::numbers::pi, rate);
    }
    TTopology topology;
    topology.BuildTopology(b.mechanism);
    ASSERT_EQ(topology.CoordinateCount(), 2);
    ASSERT_EQ(topology.Joints()[1].orientation, armFirst ? 1 : -1);
    // The block moves with the arm and slides outwards at `rate` whichever way the joint runs.
    EXPECT_NEAR(topology.State(2).omega, w, 1e-12);
    EXPECT_NEAR(topology.State(2).vy, rate * c - w * s * sn, 1e-12) << armFirst;
    EXPECT_NEAR(topology.State(2).vz, rate * sn + w * s * c, 1e-12) << armFirst;
    const std::vector<double> a = InitialAccelerations(topology);
    const auto armAcc = topology.BodyAcceleration(1, a);
    const auto blockAcc = topology.BodyAcceleration(2, a);
    EXPECT_NEAR(armAcc[2], expectedTurn, 1e-12) << armFirst;
    EXPECT_NEAR(blockAcc[2], expectedTurn, 1e-12) << armFirst;
    // The block's centre: s'' along the arm, 2 s' w + s theta'' across it, -s w^2 inwards.
    const double along = expectedSlide - s * w * w;
    const double across = 2 * rate * w + s * expectedTurn;
    EXPECT_NEAR(blockAcc[0], along * c - across * sn, 1e-12) << armFirst;
    EXPECT_NEAR(blockAcc[1], along * sn + across * c, 1e-12) << armFirst;
  }
}

TEST(Dynamics, SpinningRigidLoopOnAFreeJointFallsWithoutAngularAcceleration) {
  // Three bodies pinned to each other in a triangle and to nothing else form one rigid body: the
  // first gets a free joint, the third joint closes the loop and its equations involve all three
  // free coordinates.  Set spinning at w, the rigid body's centre of mass C falls at g, nothing
  // gains angular acceleration, and each centre P accelerates by (0, -g) - w^2 (P - C).
  TMechanismBuilder b;
  const double masses[3] = {2.0, 1.0, 1.5};
  const double centres[3][2] = {{0.0, 0.0}, {1.0, 0.2}, {0.4, 0.9}};
  b.Body(centres[0][0], centres[0][1], 0.1, masses[0], 0.3);
  b.Body(centres[1][0], centres[1][1], 0.7, masses[1], 0.1);
  b.Body(centres[2][0], centres[2][1], -0.4, masses[2], 0.2);
  b.RotationalAt(1, 2, 0.5, 0.1);
  b.RotationalAt(2, 3, 0.8, 0.6);
  b.RotationalAt(3, 1, 0.1, 0.5);
  TTopology topology;
  topology.BuildTopology(b.mechanism);
  ASSERT_EQ(topology.CutJointCount(), 1);
  ASSERT_EQ(topology.CoordinateCountTree(), 5);
  const double w = 2.5;
  const TJoint& free = topology.Joints()[3];
  ASSERT_EQ(free.kind, kFreeJoint);
  topology.Velocities()[size_t(free.firstCoordinate + 2)] = w;
  topology.BodyKinematics(topology.Positions(), topology.Velocities());
  const std::vector<double> a = InitialAccelerations(topology);
  double cy = 0.0, cz = 0.0;
  for (int i = 0; i < 3; ++i) {
    cy += masses[i] * centres[i][0] / 4.5;
    cz += masses[i] * centres[i][1] / 4.5;
  }
  for (int body = 1; body <= 3; ++body) {
    const auto acc = topology.BodyAcceleration(body, a);
    const double* p = centres[body - 1];
    EXPECT_NEAR(acc[0], -w * w * (p[0] - cy), 1e-12) << body;
    EXPECT_NEAR(acc[1], -kG - w * w * (p[1] - cz), 1e-12) << body;
    EXPECT_NEAR(acc[2], 0.0, 1e-12) << body;
  }
}

TEST(Dynamics, TorqueWithoutItsJointAndSpringsWithOneBodyDoNothing) {
  TMechanismBuilder b;
  const double theta = 0.3;
  const int body = b.Brick(std::cos(theta), std::sin(theta), theta);
  b.RotationalAt(0, body, 0, 0);
  b.Torque(body, "100");  // its owner is a body, not a joint
  b.Torque(0, "100");
  b.Spring(0, 0, 0, 0, 5, 5, 1000, 1);
  b.Spring(body, body, 0, 0, 5, 5, 1000, 1);
  TTopology topology;
  topology.BuildTopology(b.mechanism);
  const double inertia = 1.0 * 0.5 / 12.0;
  const double expected = -kG * std::cos(theta) / (inertia + 1.0);
  EXPECT_NEAR(InitialAccelerations(topology)[0], expected, 1e-12);
}

TEST(Dynamics, SingularMassMatrixEndsTheEvaluationWithAnError) {
  // A free body without moment of inertia: its angle has no mass.
  TMechanismBuilder b;
  b.Body(0, 0, 0, 1.0, 0.0);
  TTopology topology;
  topology.BuildTopology(b.mechanism);
  std::vector<double> rq(3, 0.0), rv(3, 0.0), dq(3), dv(3), acc(3);
  const std::vector<double> q = topology.Positions(), v = topology.Velocities();
  EXPECT_THROW(topology.Accelerations(0, q, v, 0.01, false, rq, rv, dq, dv, acc), ESolverError);
}

TEST(Dynamics, NonFiniteAccelerationsEndTheEvaluationWithAnError) {
  // A spring so stiff that its force overflows.
  TMechanismBuilder b;
  const int body = b.Brick(10, 0);
  b.Spring(0, body, 0, 0, 10, 0, 1e308, 1);
  TTopology topology;
  topology.BuildTopology(b.mechanism);
  std::vector<double> rq(3, 0.0), rv(3, 0.0), dq(3), dv(3), acc(3);
  const std::vector<double> q = topology.Positions(), v = topology.Velocities();
  EXPECT_THROW(topology.Accelerations(0, q, v, 0.01, false, rq, rv, dq, dv, acc), ESolverError);
}

}  // namespace
}  // namespace mobrik
