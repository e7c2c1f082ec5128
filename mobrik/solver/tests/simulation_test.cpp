// Assembly of closed loops and whole runs: closure, energy, free fall, failures.
#include "solver/simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "solver/tests/mechanism_builder.h"

namespace mobrik {
namespace {

using testing::TMechanismBuilder;
constexpr double kG = 9.81;
const double kSqrt3 = std::sqrt(3.0);

// Crank A(0,0)-B(1,0), coupler B-C of length 2, rocker C-D of length sqrt 3 with D = (2, 0):
// closed at crank angle 0 with C = (2, sqrt 3).  Bricks 0.1 high.
struct FourBar {
  TMechanismBuilder b;
  int crank, coupler, rocker, cutJoint;
  explicit FourBar(bool crankGeneral = false, double crankRate = 0.0) {
    crank = b.Brick(0.5, 0, 0.0, 1.0, 1.0, 0.1);
    coupler = b.Brick(1.5, 0.5 * kSqrt3, std::numbers::pi / 3, 2.0, 2.0, 0.1);
    rocker = b.Brick(2.0, 0.5 * kSqrt3, std::numbers::pi / 2, 1.5, kSqrt3, 0.1);
    b.RotationalAt(0, crank, 0, 0, crankGeneral, crankRate);
    b.RotationalAt(crank, coupler, 1, 0);
    cutJoint = b.RotationalAt(coupler, rocker, 2, kSqrt3);
    b.RotationalAt(0, rocker, 2, 0);
  }
  // The gap between the two bodies' points of the cut joint, from the computed body poses.
  double Gap(const TSimulation& run, double* velocityGap = nullptr) const {
    const auto* joint = b.mechanism.ElementAs<TRotateHinge>(cutJoint);
    const TBodyPose p1 = run.Body(2), p2 = run.Body(3);
    const double a1y = p1.cosAngle * joint->rp1x - p1.sinAngle * joint->rp1y;
    const double a1z = p1.sinAngle * joint->rp1x + p1.cosAngle * joint->rp1y;
    const double a2y = p2.cosAngle * joint->rp2x - p2.sinAngle * joint->rp2y;
    const double a2z = p2.sinAngle * joint->rp2x + p2.cosAngle * joint->rp2y;
    if (velocityGap != nullptr) {
      *velocityGap = std::hypot((p1.vy - p1.omega * a1z) - (p2.vy - p2.omega * a2z),
                                (p1.vz + p1.omega * a1y) - (p2.vz + p2.omega * a2y));
    }
    return std::hypot(p1.y + a1y - p2.y - a2y, p1.z + a1z - p2.z - a2z);
  }
};

// Kinetic plus potential energy of all bodies.
double Energy(const TSimulation& run, const TMechanism& mechanism) {
  double energy = 0.0;
  for (int body = 1; body <= run.BodyCount(); ++body) {
    const TBody* element = mechanism.Body(run.BodyElement(body));
    const TBodyPose p = run.Body(body);
    energy += 0.5 * element->mass * (p.vy * p.vy + p.vz * p.vz) +
              0.5 * element->ix * p.omega * p.omega + element->mass * kG * p.z;
  }
  return energy;
}

TEST(Assembly, PerturbedFourBarClosesAndKeepsItsGeneralizedCoordinate) {
  FourBar fourBar(true, 2.0);
  // Move the coupler and the rocker away from the closed position.
  TMechanism& m = fourBar.b.mechanism;
  m.Body(fourBar.coupler)->ang += 0.05;
  m.Body(fourBar.rocker)->ang -= 0.04;
  m.Body(fourBar.rocker)->r2 += 0.03;
  m.Body(fourBar.rocker)->r3 -= 0.02;

  TSimulation run(m);
  ASSERT_TRUE(run.HasClosedLoops());
  EXPECT_GT(fourBar.Gap(run), 1e-3);
  ASSERT_TRUE(run.Assemble());
  EXPECT_LE(run.AssemblyResidual(), 1e-8);
  double velocityGap = 0.0;
  EXPECT_LT(fourBar.Gap(run, &velocityGap), 1e-9);
  EXPECT_LT(velocityGap, 1e-9);

  // The crank, a generalized coordinate, keeps its angle and rate; the rest follows the
  // geometry: C = (2, sqrt 3), and with the crank at 2 rad/s, B moves at (0, 2), C horizontally,
  // so the coupler and the rocker both turn at -2 rad/s.
  EXPECT_EQ(run.Topology().CoordinateCountTree() - run.Topology().EquationCount(), 1);
  EXPECT_DOUBLE_EQ(run.Body(1).angle, 0.0);
  EXPECT_DOUBLE_EQ(run.Body(1).omega, 2.0);
  EXPECT_NEAR(run.Body(2).angle, std::numbers::pi / 3, 1e-9);
  EXPECT_NEAR(run.Body(3).angle, std::numbers::pi / 2, 1e-9);
  EXPECT_NEAR(run.Body(3).y, 2.0, 1e-9);
  EXPECT_NEAR(run.Body(3).z, 0.5 * kSqrt3, 1e-9);
  EXPECT_NEAR(run.Body(2).omega, -2.0, 1e-9);
  EXPECT_NEAR(run.Body(3).omega, -2.0, 1e-9);

  // The assembled position goes into the elements.
  run.ApplyToElements(m);
  EXPECT_NEAR(m.Body(fourBar.rocker)->r2, 2.0, 1e-9);
  EXPECT_NEAR(m.Body(fourBar.rocker)->ang, std::numbers::pi / 2, 1e-9);
}

TEST(Assembly, LoopThatCannotCloseFailsCleanly) {
  // The rocker's ground pivot moved to (5, 0): B-D is 4, more than 2 + sqrt 3.
  FourBar fourBar;
  auto* ground = fourBar.b.mechanism.ElementAs<TRotateHinge>(fourBar.cutJoint + 1);
  ground->rp1x = 5.0;
  TSimulation run(fourBar.b.mechanism);
  EXPECT_FALSE(run.Assemble());
  EXPECT_FALSE(run.AssemblyResidual() <= 1e-8);
  EXPECT_DOUBLE_EQ(fourBar.b.mechanism.Body(fourBar.rocker)->r2, 2.0);  // elements untouched
}

TEST(Assembly, RedundantLoopEquationsAreSkipped) {
  // A pendulum held by two rotational joints at the same pivot: the second one's equations are
  // redundant (its pin cannot move away from the pivot) and the pendulum still swings.
  TMechanismBuilder b;
  const double theta = 0.3;
  const int body = b.Brick(std::cos(theta), std::sin(theta), theta);
  b.RotationalAt(0, body, 0, 0);
  b.RotationalAt(0, body, 0, 0);
  TSimulation run(b.mechanism);
  ASSERT_EQ(run.Topology().CutJointCount(), 1);
  ASSERT_TRUE(run.Assemble());
  run.StartRun(1e-4, 0.04);
  run.AdvanceTo(0.2);
  EXPECT_LT(run.Body(1).angle, theta - 0.05);  // it falls
}

TEST(Assembly, WithoutLoopsOnlyComputesTheBodies) {
  TMechanismBuilder b;
  const int body = b.Brick(1, 0);
  b.RotationalAt(0, body, 0.75, 0);
  b.mechanism.Body(body)->r2 = 3.0;  // the element is off its joint
  TSimulation run(b.mechanism);
  EXPECT_TRUE(run.Assemble());
  EXPECT_EQ(run.AssemblyResidual(), 0.0);
  EXPECT_NEAR(run.Body(1).y, 1.0, 1e-15);  // placed by the joint
}

TEST(Run, FreeBrickFollowsTheParabolaAndTheStepStaysWithinTheFrame) {
  TMechanismBuilder b;
  const int brick = b.Brick(1.0, 5.0, 0.4);
  b.mechanism.Body(brick)->v0 = 2.0;  // along the X axis
  b.mechanism.options.fprecision = 1e-2;
  b.mechanism.options.fframe = 10;
  TSimulation run(b.mechanism);
  run.StartRun();
  for (double frame = 0.1; frame < 3.0; frame += 0.1) {
    run.AdvanceTo(frame);
    EXPECT_LE(run.Integrator().LastStep(), 0.1 + 1e-15);
    const double t = run.Time();
    const TBodyPose p = run.Body(1);
    EXPECT_NEAR(p.y, 1.0 + 2.0 * t, 1e-2);
    EXPECT_NEAR(p.z, 5.0 - 0.5 * kG * t * t, 1e-2);
    EXPECT_NEAR(p.angle, 0.4, 1e-12);
    EXPECT_NEAR(p.az, -kG, 1e-9);
  }
}

TEST(Run, ConservativePendulumKeepsItsEnergy) {
  TMechanismBuilder b;
  const double theta = -0.2;
  const int body = b.Brick(std::cos(theta), std::sin(theta), theta, 2.0, 1.0, 0.2);
  b.RotationalAt(0, body, 0, 0);
  TSimulation run(b.mechanism);
  run.StartRun();  // defaults: accuracy 1e-4, 25 frames per second
  const double start = Energy(run, b.mechanism);
  double lowest = 0.0, worst = 0.0;
  for (double frame = 0.04; frame < 60.0; frame += 0.04) {
    run.AdvanceTo(frame);
    worst = std::max(worst, std::abs(Energy(run, b.mechanism) - start));
    lowest = std::min(lowest, run.Body(1).angle);
  }
  EXPECT_LT(lowest, -std::numbers::pi + 0.2 + 0.01);  // it swings through the full arc
  // The swing spans m g L (1 + sin 0.2) = 23.5 J of potential energy; allow 0.1 % of it.
  EXPECT_LT(worst, 0.02);
}

TEST(Run, FourBarStaysClosedAndKeepsItsEnergy) {
  FourBar fourBar(true, 3.0);
  TSimulation run(fourBar.b.mechanism);
  ASSERT_TRUE(run.Assemble());
  run.StartRun();
  const double start = Energy(run, fourBar.b.mechanism);
  double worstGap = 0.0, worstVelocityGap = 0.0, worstEnergy = 0.0, widest = 0.0;
  for (double frame = 0.04; frame < 30.0; frame += 0.04) {
    run.AdvanceTo(frame);
    double velocityGap = 0.0;
    worstGap = std::max(worstGap, fourBar.Gap(run, &velocityGap));
    worstVelocityGap = std::max(worstVelocityGap, velocityGap);
    worstEnergy = std::max(worstEnergy, std::abs(Energy(run, fourBar.b.mechanism) - start));
    widest = std::max(widest, std::abs(run.Body(1).angle));
  }
  EXPECT_GT(widest, 1.0);  // it moved
  // The crank turns round and round (50 J of energy); the loop stays closed and the energy
  // drifts by little.
  EXPECT_LT(worstGap, 1e-8);
  EXPECT_LT(worstVelocityGap, 1e-4);
  EXPECT_LT(worstEnergy, 0.02);
}

TEST(Run, MechanismWithoutBodiesRunsToItsEnd) {
  TMechanismBuilder b;
  b.Spring(0, 0, 0, 0, 1, 1, 50, 0.5);
  TSimulation run(b.mechanism);
  EXPECT_EQ(run.BodyCount(), 0);
  EXPECT_TRUE(run.Assemble());
  run.StartRun();
  run.AdvanceTo(1.0);
  EXPECT_GE(run.Time(), 1.0);
}

TEST(Run, FailingEquationsEndTheRunWithAnError) {
  TMechanismBuilder b;
  b.Body(0, 0, 0, 1.0, 0.0);  // no moment of inertia: singular
  TSimulation run(b.mechanism);
  run.StartRun();
  EXPECT_THROW(run.AdvanceTo(10.0), ESolverError);
  EXPECT_EQ(run.Integrator().Evaluations(), 1);
}

}  // namespace
}  // namespace mobrik
