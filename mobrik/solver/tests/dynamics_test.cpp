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
  for (size_t i = 0; i < n; ++i) EXPECT_DOUBLE_EQ(dv[i], acc[i]);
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
