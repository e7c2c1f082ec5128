// The variable-order integrator on ordinary differential equations with known solutions.
#include "solver/integrator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "solver/solver_error.h"

namespace mobrik {
namespace {

using AccelerationFunction =
    std::function<void(double, std::span<const double>, std::span<const double>, std::span<double>)>;

class TTestEquations : public TExplicitEquations {
 public:
  TTestEquations(int n, AccelerationFunction f) : m_n(n), m_f(std::move(f)) {}
  int CoordinateCount() const override { return m_n; }
  void RightHandSide(double t, std::span<const double> q, std::span<const double> v,
                     std::span<double> a) override {
    ++calls;
    m_f(t, q, v, a);
  }
  long calls = 0;

 private:
  int m_n;
  AccelerationFunction m_f;
};

constexpr double kG = 9.81;

// One step as the run drives it, with the start procedure while the order is 1.
void RunStep(TIntegrator& integrator) {
  const bool starting = integrator.Order() == 1;
  if (starting) integrator.PrepareStartStep();
  integrator.Step();
  if (starting) integrator.StartTransition();
}

TEST(Integrator, FreeFallStartsWithTwoExactOrderOneStepsAndFollowsTheParabola) {
  TTestEquations fall(1, [](double, auto, auto, std::span<double> a) { a[0] = -kG; });
  TIntegrator integrator;
  const double tol = 1e-4;
  const std::vector<double> q0{0.0}, v0{0.0};
  integrator.StartRun(fall, q0, v0, tol, 0.04);

  RunStep(integrator);
  EXPECT_EQ(integrator.Order(), 1);
  // q = -g t^2 / 2 exactly, and the step was shrunk until g h^2 / 2 <= tol (1 + tol).
  const double t1 = integrator.Time();
  EXPECT_LE(0.5 * kG * t1 * t1, tol * (1 + tol));
  EXPECT_DOUBLE_EQ(integrator.Positions()[0], -0.5 * kG * t1 * t1);
  EXPECT_DOUBLE_EQ(integrator.Velocities()[0], -kG * t1);

  RunStep(integrator);
  EXPECT_EQ(integrator.Order(), 2);
  const double t2 = integrator.Time();
  EXPECT_NEAR(integrator.Positions()[0], -0.5 * kG * t2 * t2, 1e-15);

  integrator.AdvanceTo(3.0);
  const double t = integrator.Time();
  EXPECT_GE(t, 3.0);
  EXPECT_NEAR(integrator.Positions()[0], -0.5 * kG * t * t, tol);
  EXPECT_NEAR(integrator.Velocities()[0], -kG * t, tol);
  EXPECT_NEAR(integrator.Accelerations()[0], -kG, 1e-9);
}

TEST(Integrator, HighAccuracyShrinksTheStartStepUntilItPasses) {
  TTestEquations fall(1, [](double, auto, auto, std::span<double> a) { a[0] = -kG; });
  TIntegrator integrator;
  const double tol = 1e-7;
  const std::vector<double> q0{1.0}, v0{2.0};
  integrator.StartRun(fall, q0, v0, tol, 0.04);
  RunStep(integrator);
  const double h = integrator.LastStep();
  const double correction = integrator.Positions()[0] - (1.0 + 2.0 * h);
  EXPECT_LE(std::abs(correction), tol * (1 + tol));
  // Each retry aims below the passing size h* = sqrt(2 tol / g) by 1 / (2 sqrt 2), no further.
  EXPECT_GE(h, 0.3 * std::sqrt(2 * tol / kG));
}

TEST(Integrator, HarmonicOscillatorKeepsPhaseAndEnergy) {
  // q'' = -q, q(0) = 1, v(0) = 0: q = cos t, and q^2 + v^2 = 1 for all t.
  TTestEquations spring(1, [](double, auto q, auto, std::span<double> a) { a[0] = -q[0]; });
  TIntegrator integrator;
  const std::vector<double> q0{1.0}, v0{0.0};
  // A largest step of 0.5 s leaves the step size to the error control.
  integrator.StartRun(spring, q0, v0, 1e-6, 0.5);
  double worstEnergy = 0.0;
  while (integrator.Time() < 60.0) {
    integrator.AdvanceTo(integrator.Time() + 1.0);
    const double q = integrator.Positions()[0], v = integrator.Velocities()[0];
    worstEnergy = std::max(worstEnergy, std::abs(q * q + v * v - 1.0));
  }
  const double t = integrator.Time();
  EXPECT_NEAR(integrator.Positions()[0], std::cos(t), 1e-3);
  EXPECT_NEAR(integrator.Velocities()[0], -std::sin(t), 1e-3);
  EXPECT_LT(worstEnergy, 1e-3);
  EXPECT_GE(integrator.Order(), 3);  // a smooth problem climbs above the start orders
}

TEST(Integrator, DecayOfTwoIndependentCoordinates) {
  // v' = -2 v with v(0) = 3: v = 3 e^{-2t}, q = 1.5 (1 - e^{-2t}); and a second coordinate with
  // q'' = cos t, q(0) = 0, v(0) = 0: q = 1 - cos t.
  TTestEquations decay(2, [](double t, auto, auto v, std::span<double> a) {
    a[0] = -2.0 * v[0];
    a[1] = std::cos(t);
  });
  TIntegrator integrator;
  const std::vector<double> q0{0.0, 0.0}, v0{3.0, 0.0};
  integrator.StartRun(decay, q0, v0, 1e-5, 0.1);
  integrator.AdvanceTo(4.0);
  const double t = integrator.Time();
  EXPECT_NEAR(integrator.Velocities()[0], 3.0 * std::exp(-2 * t), 1e-4);
  EXPECT_NEAR(integrator.Positions()[0], 1.5 * (1 - std::exp(-2 * t)), 1e-4);
  EXPECT_NEAR(integrator.Positions()[1], 1.0 - std::cos(t), 1e-4);
}

TEST(Integrator, StepOrderAndEvaluationsStayWithinTheirBounds) {
  // fprecision 1e-2 and fframe 10: a slow, smooth motion that would like long steps.
  TTestEquations slow(2, [](double, auto q, auto, std::span<double> a) {
    a[0] = -0.01 * q[0];
    a[1] = -q[1];
  });
  TIntegrator integrator;
  const std::vector<double> q0{1.0, 0.5}, v0{0.0, 0.0};
  const double hmax = 0.1;
  integrator.StartRun(slow, q0, v0, 1e-2, hmax);
  bool reachedFour = false;
  int highest = 1;
  while (integrator.Time() < 200.0) {
    const bool checked = integrator.ErrorCheck() || integrator.Order() == 1;
    const long before = slow.calls;
    const int order = integrator.Order();
    RunStep(integrator);
    EXPECT_LE(integrator.LastStep(), hmax);
    EXPECT_LE(integrator.NextStep(), hmax);
    EXPECT_LE(integrator.Order(), TIntegrator::kMaxOrder);
    if (reachedFour) {
      EXPECT_GE(integrator.Order(), 3);
    }
    reachedFour = reachedFour || integrator.Order() >= 4;
    highest = std::max(highest, integrator.Order());
    // One evaluation per step; only tested steps may be retried.
    if (!checked) {
      EXPECT_EQ(slow.calls - before, 1) << "order " << order;
    }
  }
  EXPECT_GE(highest, 4);
}

TEST(Integrator, StepAfterAnOrderIncreaseIsTestedAndNotFollowedBySelection) {
  TTestEquations spring(1, [](double, auto q, auto, std::span<double> a) { a[0] = -4.0 * q[0]; });
  TIntegrator integrator;
  const std::vector<double> q0{1.0}, v0{0.0};
  integrator.StartRun(spring, q0, v0, 1e-5, 0.04);
  RunStep(integrator);
  RunStep(integrator);
  int increases = 0;
  while (integrator.Time() < 10.0) {
    const int order = integrator.Order();
    RunStep(integrator);
    if (integrator.Order() > order) {
      ++increases;
      ASSERT_TRUE(integrator.ErrorCheck());
      const int raised = integrator.Order();
      const double planned = integrator.NextStep();
      RunStep(integrator);
      // Same order, the planned step or a halving of it, and the same step once more.
      EXPECT_EQ(integrator.Order(), raised);
      const double ratio = planned / integrator.LastStep();
      EXPECT_NEAR(ratio, std::exp2(std::round(std::log2(ratio))), 1e-12);
      EXPECT_EQ(integrator.NextStep(), integrator.LastStep());
      EXPECT_FALSE(integrator.ErrorCheck());
    }
  }
  EXPECT_GE(increases, 2);
}

TEST(Integrator, NotANumberEndsTheRunAtTheFirstEvaluation) {
  TTestEquations broken(1, [](double, auto, auto, std::span<double> a) {
    a[0] = std::numeric_limits<double>::quiet_NaN();
  });
  TIntegrator integrator;
  const std::vector<double> q0{0.0}, v0{0.0};
  integrator.StartRun(broken, q0, v0, 1e-4, 0.04);
  EXPECT_THROW(integrator.AdvanceTo(10.0), ESolverError);
  EXPECT_EQ(broken.calls, 1);
}

TEST(Integrator, ImpossibleErrorTestEndsWithAnErrorInsteadOfShrinkingForever) {
  // Accelerations of 1e300 with a changing sign: no step passes an error test.  Once from the
  // start, once when it begins after the start (where the order has risen and steps are tested
  // again after each increase).
  for (double onset : {0.0, 0.5}) {
    long calls = 0;
    TTestEquations wild(1, [&calls, onset](double t, auto, auto, std::span<double> a) {
      a[0] = t < onset ? -1.0 : ((++calls % 2) ? 1e300 : -1e300);
    });
    TIntegrator integrator;
    const std::vector<double> q0{0.0}, v0{0.0};
    integrator.StartRun(wild, q0, v0, 1e-4, 0.04);
    EXPECT_THROW(integrator.AdvanceTo(10.0), ESolverError) << onset;
    EXPECT_LT(integrator.Time(), 10.0);
  }
}

}  // namespace
}  // namespace mobrik
