// Force laws: gravity, springs, point-to-point forces and joint torques, with hand-worked values.
#include "model/force_laws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace mobrik {
namespace {

constexpr double kPi = 3.141592653589793;

// A mechanism of `bodies` bricks followed by whatever a test adds; gravity off unless asked.
struct Fixture {
  explicit Fixture(int bodies) {
    mechanism.options.grav = false;
    for (int i = 0; i < bodies; ++i) mechanism.AddElement(std::make_unique<TBrick>());
    states.resize(static_cast<std::size_t>(bodies) + 1);
  }

  template <typename T>
  T& add() {
    const int number = mechanism.AddElement(std::make_unique<T>());
    return *mechanism.ElementAs<T>(number);
  }

  std::vector<BodyLoad> evaluate(double time = 0.0, std::vector<double> hingeAngles = {}) {
    const ForceLaws laws(mechanism);
    std::vector<BodyLoad> loads(states.size());
    laws.Evaluate(ForceContext{time, states, hingeAngles}, loads);
    return loads;
  }

  void place(int body, double y, double z, double angle = 0.0) {
    BodyState& s = states[static_cast<std::size_t>(body)];
    s.y = y;
    s.z = z;
    s.cosAngle = std::cos(angle);
    s.sinAngle = std::sin(angle);
  }

  TMechanism mechanism;
  std::vector<BodyState> states;
};

TEST(ForceLaws, GravityPullsEveryBodyDown) {
  Fixture f(2);
  f.mechanism.options.grav = true;
  f.mechanism.Body(2)->mass = 2.0;
  const auto loads = f.evaluate();
  EXPECT_DOUBLE_EQ(loads[1].fz, -9.81);
  EXPECT_DOUBLE_EQ(loads[2].fz, -19.62);
  EXPECT_EQ(loads[2].fy, 0.0);
  EXPECT_EQ(loads[0].fz, 0.0);  // the ground takes nothing
}

TEST(ForceLaws, StretchedSpringPullsBothEndsTogether) {
  // k = 50 N/m, l0 = 0.5 m, stretched to 0.7 m: 50 * 0.2 = 10 N on each end.
  Fixture f(2);
  TSpring& spring = f.add<TSpring>();
  spring.bd1 = 1;
  spring.bd2 = 2;
  f.place(1, 0.0, 0.0);
  f.place(2, 0.7, 0.0);
  const auto loads = f.evaluate();
  EXPECT_NEAR(loads[1].fy, 10.0, 1e-12);
  EXPECT_NEAR(loads[2].fy, -10.0, 1e-12);
  EXPECT_EQ(loads[1].torque, 0.0);

  // The same spring from a ground point to one body.
  spring.bd1 = 0;
  spring.rp1x = 0.7;
  spring.rp1y = 0.7;
  f.place(2, 0.7, 0.0);
  const auto grounded = f.evaluate();
  EXPECT_NEAR(grounded[2].fz, 10.0, 1e-12);
  EXPECT_NEAR(grounded[2].fy, 0.0, 1e-12);
}

TEST(ForceLaws, AttachmentPointTurnsWithTheBodyAndGivesATorque) {
  // Body at the origin turned by 90 degrees: its point (0.5, 0) lies at (0, 0.5).  A spring of
  // k = 50, l0 = 0.5 to the ground point (1, 0.5) is 1 m long and pulls with 25 N to the right,
  // 0.5 m above the centre: torque -12.5 N m (clockwise).
  Fixture f(1);
  TSpring& spring = f.add<TSpring>();
  spring.bd1 = 1;
  spring.rp1x = 0.5;
  spring.bd2 = 0;
  spring.rp2x = 1.0;
  spring.rp2y = 0.5;
  f.place(1, 0.0, 0.0, kPi / 2);
  const auto loads = f.evaluate();
  EXPECT_NEAR(loads[1].fy, 25.0, 1e-12);
  EXPECT_NEAR(loads[1].fz, 0.0, 1e-12);
  EXPECT_NEAR(loads[1].torque, -12.5, 1e-12);
}

TEST(ForceLaws, AnalyticForcePushesApart) {
  // Formula 10 between two bodies 1 m apart: 10 N on each, away from the other.
  Fixture f(2);
  TAnaliticForce& force = f.add<TAnaliticForce>();
  force.bd1 = 1;
  force.bd2 = 2;
  force.element.formula = "10";
  f.place(1, 0.0, 0.0);
  f.place(2, 0.0, 1.0);
  const auto loads = f.evaluate();
  EXPECT_DOUBLE_EQ(loads[1].fz, -10.0);
  EXPECT_DOUBLE_EQ(loads[2].fz, 10.0);
  EXPECT_DOUBLE_EQ(loads[1].fy + loads[2].fy, 0.0);
}

TEST(ForceLaws, ForceLawsSeeDistanceRateAndTime) {
  // Body 2's centre at (-0.5, 2) turning at 2 rad/s; its point (0.5, 0) sits at (0, 2) and moves
  // up at 2 * 0.5 = 1 m/s, away from body 1 at the origin: x = 2, v = 1.
  Fixture f(2);
  TAnaliticForce& force = f.add<TAnaliticForce>();
  force.bd1 = 1;
  force.bd2 = 2;
  force.rp2x = 0.5;
  force.element.formula = "x*v+t";
  f.place(1, 0.0, 0.0);
  f.place(2, -0.5, 2.0);
  f.states[2].omega = 2.0;
  const auto loads = f.evaluate(0.25);
  EXPECT_NEAR(loads[2].fz, 2.25, 1e-12);
  EXPECT_NEAR(loads[1].fz, -2.25, 1e-12);
  // Applied at the point 0.5 m right of body 2's centre: torque 0.5 * 2.25.
  EXPECT_NEAR(loads[2].torque, 1.125, 1e-12);

  // A graph of the rate: y = 3 v on a polygon.
  TGraphicForce& graph = f.add<TGraphicForce>();
  graph.bd1 = 1;
  graph.bd2 = 2;
  graph.rp2x = 0.5;
  graph.element.connection = GraphConnection::Polygon;
  graph.element.argument = GraphArgument::V;
  ASSERT_TRUE(graph.element.SetPoints({{-10, -30}, {10, 30}}));
  force.element.formula = "0";
  EXPECT_NEAR(f.evaluate()[2].fz, 3.0, 1e-12);
}

TEST(ForceLaws, TorqueActsMinusOnTheFirstBodyAndPlusOnTheSecond) {
  Fixture f(2);
  TRotateHinge& hinge = f.add<TRotateHinge>();  // element 3
  hinge.bd1 = 1;
  hinge.bd2 = 2;
  TAnaliticTorque& torque = f.add<TAnaliticTorque>();
  torque.torqueowner = 3;
  torque.element.formula = "5";
  auto loads = f.evaluate();
  EXPECT_EQ(loads[1].torque, -5.0);
  EXPECT_EQ(loads[2].torque, 5.0);
  EXPECT_EQ(loads[1].fy, 0.0);

  // To the ground as first body: only the second body turns; as second: the first gets -T.
  hinge.bd1 = 0;
  EXPECT_EQ(f.evaluate()[2].torque, 5.0);
  hinge.bd1 = 1;
  hinge.bd2 = 0;
  loads = f.evaluate();
  EXPECT_EQ(loads[1].torque, -5.0);
  EXPECT_EQ(loads[2].torque, 0.0);
}

TEST(ForceLaws, TorqueLawsSeeJointAngleRelativeRateAndTime) {
  Fixture f(2);
  TRotateHinge& hinge = f.add<TRotateHinge>();
  hinge.bd1 = 1;
  hinge.bd2 = 2;
  TAnaliticTorque& torque = f.add<TAnaliticTorque>();
  torque.torqueowner = 3;
  torque.element.formula = "x+10*v+100*t";
  f.states[1].omega = 0.5;
  f.states[2].omega = 0.7;
  const std::vector<double> angles{0.0, 0.0, 0.3, 0.0};
  EXPECT_NEAR(f.evaluate(0.01, angles)[2].torque, 0.3 + 2.0 + 1.0, 1e-12);

  TGraphicTorque& graph = f.add<TGraphicTorque>();
  graph.torqueowner = 3;
  graph.element.connection = GraphConnection::Polygon;
  graph.element.argument = GraphArgument::T;
  ASSERT_TRUE(graph.element.SetPoints({{0, 0}, {1, 4}}));
  torque.element.formula = "0";
  EXPECT_NEAR(f.evaluate(0.5, {0, 0, 0.3, 0, 0})[1].torque, -2.0, 1e-12);
}

TEST(ForceLaws, DegenerateElementsContributeNothing) {
  Fixture f(1);
  TSpring& toItself = f.add<TSpring>();  // element 2
  toItself.bd1 = toItself.bd2 = 1;
  toItself.rp2x = 3.0;
  TSpring& groundToGround = f.add<TSpring>();  // element 3
  groundToGround.rp2x = 3.0;
  TSpring& toASpring = f.add<TSpring>();  // element 4: bd2 names a spring, read as the ground
  toASpring.bd1 = 0;
  toASpring.bd2 = 2;
  toASpring.rp2x = 3.0;
  TAnaliticForce& coinciding = f.add<TAnaliticForce>();  // both points at the body's centre
  coinciding.bd1 = 0;
  coinciding.bd2 = 1;
  coinciding.element.formula = "100";
  TAnaliticTorque& orphan = f.add<TAnaliticTorque>();
  orphan.torqueowner = 2;  // a spring, not a rotational joint
  orphan.element.formula = "7";
  TAnaliticTorque& beyond = f.add<TAnaliticTorque>();
  beyond.torqueowner = 99;
  beyond.element.formula = "7";
  const auto loads = f.evaluate();
  EXPECT_EQ(loads[1].fy, 0.0);
  EXPECT_EQ(loads[1].fz, 0.0);
  EXPECT_EQ(loads[1].torque, 0.0);
}

TEST(ForceLaws, FailingFormulaGivesZeroAndIsCounted) {
  Fixture f(2);
  TAnaliticForce& force = f.add<TAnaliticForce>();
  force.bd1 = 1;
  force.bd2 = 2;
  force.element.formula = "1/(x-1)";
  f.place(2, 1.0, 0.0);
  EXPECT_EQ(f.evaluate()[2].fy, 0.0);
  EXPECT_EQ(f.evaluate()[2].fy, 0.0);
  EXPECT_EQ(force.element.FailureCount(), 2);
  f.place(2, 2.0, 0.0);
  EXPECT_DOUBLE_EQ(f.evaluate()[2].fy, 1.0);
  EXPECT_EQ(force.element.FailureCount(), 2);
  force.element.ResetFailures();
  EXPECT_EQ(force.element.FailureCount(), 0);
}

TEST(ForceLaws, FormulasReadNamedConstants) {
  Fixture f(2);
  f.mechanism.Constants().Add("k", 4.0);
  TAnaliticForce& force = f.add<TAnaliticForce>();
  force.bd1 = 1;
  force.bd2 = 2;
  force.element.formula = "k*x";
  f.place(2, 0.5, 0.0);
  EXPECT_DOUBLE_EQ(f.evaluate()[2].fy, 2.0);
  EXPECT_EQ(force.element.Check(&f.mechanism.Constants()).code, kFormulaOk);
  force.element.formula = "kk*x";
  const FormulaError error = force.element.Check(&f.mechanism.Constants());
  EXPECT_EQ(error.code, kFormulaUnknownIdentifier);
  EXPECT_EQ(error.unknownName, "kk");
}

}  // namespace
}  // namespace mobrik
