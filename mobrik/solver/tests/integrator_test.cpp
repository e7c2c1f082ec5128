// The variable-order integrator on ordinary differential equations with known solutions.
#include "solver/integrator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// Integrating in parts, stopped by the caller every few steps, makes exactly the steps of one
// integration: the same times, coordinates and step count.
TEST(Integrator, AdvancingInPartsTakesTheSameSteps) {
  auto law = [](double, auto q, auto v, std::span<double> a) { a[0] = -q[0] - 0.1 * v[0]; };
  TTestEquations whole(1, law), parts(1, law);
  TIntegrator once, inParts;
  const std::vector<double> q0{1.0}, v0{0.0};
  once.StartRun(whole, q0, v0, 1e-6, 0.1);
  inParts.StartRun(parts, q0, v0, 1e-6, 0.1);
  once.AdvanceTo(5.0);
  int asked = 0, calls = 0;
  // Says no at every third question; each call makes at least one step.
  const auto keepGoing = [&] { return ++asked % 3 != 0; };
  while (!inParts.AdvanceTo(5.0, keepGoing)) ++calls;
  EXPECT_GT(calls, 10);
  EXPECT_EQ(inParts.AcceptedSteps(), once.AcceptedSteps());
  // Asked after every step but the one that reached the end.
  EXPECT_EQ(asked, once.AcceptedSteps() - 1);
  EXPECT_EQ(inParts.Time(), once.Time());
  EXPECT_EQ(inParts.Positions()[0], once.Positions()[0]);
  EXPECT_EQ(inParts.Velocities()[0], once.Velocities()[0]);
  // Already there: nothing to do, nothing asked.
  EXPECT_TRUE(inParts.AdvanceTo(5.0, keepGoing));
  EXPECT_EQ(asked, once.AcceptedSteps() - 1);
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

// The method written out directly from its description, on a history of accepted solutions:
// divided differences over the true times instead of a table updated in place, every sum
// recomputed at each attempt.  The integrator must take the same steps, orders and values.
class TWrittenOutMethod {
 public:
  using Vector = std::vector<double>;
  TWrittenOutMethod(AccelerationFunction f, int n, double tol, double hmax, const Vector& y0)
      : m_f(std::move(f)), m_n(n), m_tol(tol), m_hmax(hmax), m_times{0.0}, m_ys{y0} {}

  double Time() const { return m_times.back(); }
  const Vector& Newest() const { return m_ys.back(); }  // [q; v]
  int Order() const { return m_k; }
  double NextStep() const { return m_next; }

  void Step() {
    if (m_k == 1) {
      StartStep();
    } else {
      HigherStep();
    }
  }

 private:
  Vector Acceleration(double t, const Vector& y) const {
    Vector a(static_cast<size_t>(m_n));
    m_f(t, std::span<const double>(y.data(), size_t(m_n)),
        std::span<const double>(y.data() + m_n, size_t(m_n)), a);
    return a;
  }

  // q + h v + (h^2 / 2) a and v + h a, a at the end of the step from q + h v, v; the step
  // shrunk by (2 err)^(-1/2) / 2 until max |(h^2 / 2) a| / tol <= 1 + tol.
  void StartStep() {
    const Vector& y = Newest();
    double h = m_hmax;
    for (;;) {
      Vector predicted(y);
      for (int i = 0; i < m_n; ++i) predicted[size_t(i)] += h * y[size_t(m_n + i)];
      const Vector a = Acceleration(Time() + h, predicted);
      double largest = 0.0;
      for (double ai : a) largest = std::max(largest, std::abs(0.5 * h * h * ai));
      const double err = std::max(1.0, largest / m_tol);
      if (err - 1.0 <= m_tol) {
        for (int i = 0; i < m_n; ++i) {
          predicted[size_t(i)] += 0.5 * h * h * a[size_t(i)];
          predicted[size_t(m_n + i)] += h * a[size_t(i)];
        }
        m_times.push_back(Time() + h);
        m_ys.push_back(predicted);
        break;
      }
      h = 0.5 * h / std::sqrt(2.0 * err);
    }
    if (m_times.size() == 3) {
      m_k = 2;
      m_next = m_times[2] - m_times[1];
    }
  }

  void HigherStep() {
    const int k = m_k, w = 2 * m_n, last = int(m_times.size()) - 1;
    const double t = Time();
    double h = m_next, sum = 0.0, sumBefore = 0.0;
    std::vector<Vector> phi(size_t(k + 2));
    std::vector<double> beta(size_t(k + 1));
    Vector partial, predicted, dq(static_cast<size_t>(m_n)), dv(static_cast<size_t>(m_n));
    for (;;) {
      // Newton's divided differences of the k+1 newest solutions, ending at the newest.
      std::vector<Vector> column(m_ys.end() - (k + 1), m_ys.end());
      std::reverse(column.begin(), column.end());  // column[i] = y_{last-i}
      std::vector<Vector> differences{column[0]};
      for (int j = 1; j <= k; ++j) {
        for (int i = 0; i + j <= k; ++i) {
          for (int x = 0; x < w; ++x) {
            column[size_t(i)][size_t(x)] = (column[size_t(i)][size_t(x)] -
                                            column[size_t(i + 1)][size_t(x)]) /
                                           (m_times[size_t(last - i)] - m_times[size_t(last - i - j)]);
          }
        }
        differences.push_back(column[0]);
      }
      beta[0] = 1.0;
      phi[1] = m_ys.back();
      Vector sumD(size_t(w), 0.0);
      sum = 0.0;
      double product = 1.0;
      for (int j = 1; j <= k; ++j) {
        const double psi = t + h - m_times[size_t(last + 1 - j)];
        const double psiBefore = t - m_times[size_t(last - j)];
        sum += h / psi;
        beta[size_t(j)] = beta[size_t(j - 1)] * psi / psiBefore;
        product *= psiBefore;
        phi[size_t(j + 1)] = differences[size_t(j)];
        for (double& value : phi[size_t(j + 1)]) value *= product;
        if (j < k) {
          for (int x = 0; x < w; ++x) sumD[size_t(x)] += sum * beta[size_t(j)] * phi[size_t(j + 1)][size_t(x)];
        }
        if (j == k - 1) sumBefore = sum;
      }
      const double s = h / sum;
      partial.assign(size_t(w), 0.0);
      for (int j = 0; j < k; ++j) {
        for (int x = 0; x < w; ++x) partial[size_t(x)] += beta[size_t(j)] * phi[size_t(j + 1)][size_t(x)];
      }
      predicted = partial;
      Vector rq(static_cast<size_t>(m_n)), rv(static_cast<size_t>(m_n));
      for (int i = 0; i < m_n; ++i) {
        const double eq = beta[size_t(k)] * phi[size_t(k + 1)][size_t(i)];
        const double ev = beta[size_t(k)] * phi[size_t(k + 1)][size_t(m_n + i)];
        rq[size_t(i)] = (h * partial[size_t(m_n + i)] - sumD[size_t(i)] - s * sumD[size_t(m_n + i)]) / sum - eq;
        rv[size_t(i)] = -ev - sumD[size_t(m_n + i)] / sum;
        predicted[size_t(i)] += eq;
        predicted[size_t(m_n + i)] += ev;
      }
      const Vector a = Acceleration(t + h, predicted);
      double errmax = 0.0;
      for (int i = 0; i < m_n; ++i) {
        dq[size_t(i)] = rq[size_t(i)] + s * s * a[size_t(i)];
        dv[size_t(i)] = rv[size_t(i)] + s * a[size_t(i)];
        errmax = std::max(errmax, std::abs(dq[size_t(i)]));
      }
      if (m_check && errmax > m_tol) {
        h *= 0.5;
        continue;
      }
      break;
    }
    Vector corrected = predicted;
    for (int i = 0; i < m_n; ++i) {
      corrected[size_t(i)] += dq[size_t(i)];
      corrected[size_t(m_n + i)] += dv[size_t(i)];
    }
    m_times.push_back(t + h);
    m_ys.push_back(corrected);
    if (m_check) {
      m_check = false;
      m_next = h;
      return;
    }
    // Selection on the velocity components.
    const double grown = 1.5 * h;
    double product = 1.0, psiGrown = grown;
    for (int j = 1; j <= k; ++j) {
      if (j > 1) psiGrown += m_times[size_t(last + 3 - j)] - m_times[size_t(last + 2 - j)];
      product *= j * grown / psiGrown;
    }
    const double c = std::pow(1.5, k) * std::max(1.0, product);
    bool lower = true, raise = true, grow = true, tooLarge = false;
    for (int i = 0; i < m_n; ++i) {
      const size_t v = size_t(m_n + i);
      const double f = corrected[v] - predicted[v], e = corrected[v] - partial[v];
      const double t1 = e + beta[size_t(k - 1)] * phi[size_t(k)][v];
      const double t2 = t1 + beta[size_t(k - 2)] * phi[size_t(k - 1)][v];
      const double x = f * t1 >= 0 ? std::abs(e - t1) : std::abs(t1);
      const double y = e * t2 >= 0 ? std::abs(t1 - t2) : std::abs(t2);
      lower = lower && std::abs(t1) <= std::abs(e) && std::abs(e) <= std::abs(f);
      raise = raise && std::abs(f) * y + std::abs(e) * x <= 0.25 * x * y &&
              f * f * y <= std::abs(e) * x * x;
      if (tooLarge) continue;
      const double rho = std::min({x <= 1e-20 ? 1.0 : std::abs(f) / x,
                                   y <= 1e-20 ? 1.0 : std::abs(e) / y, 0.75});
      const double estimate = sum / sumBefore * std::abs(f) / (1 - rho);
      if (estimate > m_tol) {
        tooLarge = true;
        grow = false;
      } else if (estimate * c > m_tol) {
        grow = false;
      }
    }
    m_next = grow ? std::min(1.5 * h, m_hmax) : tooLarge && h > 1e-24 ? h * 2 / 3 : h;
    if (lower && k > 3) {
      --m_k;
    } else if (raise && k < 5) {
      ++m_k;
      m_check = true;
    }
  }

  AccelerationFunction m_f;
  int m_n;
  double m_tol, m_hmax;
  std::vector<double> m_times;
  std::vector<Vector> m_ys;
  int m_k = 1;
  bool m_check = true;
  double m_next = 0.0;
};

TEST(Integrator, TakesTheStepsOrdersAndValuesOfTheMethodWrittenOut) {
  // Two coupled van der Pol oscillators, one driven, whose sharp turns make the order fall and
  // rise again.
  const AccelerationFunction f = [](double t, auto q, auto v, std::span<double> a) {
    a[0] = 4 * (1 - q[0] * q[0]) * v[0] - q[0] + 0.2 * q[1];
    a[1] = 5 * (1 - q[1] * q[1]) * v[1] - q[1] + 0.3 * q[0] + 0.5 * std::cos(2 * t);
  };
  struct Case {
    double tol, hmax;
  };
  bool lowered = false;
  for (const Case& c : {Case{1e-3, 0.1}, Case{1e-3, 1.0}, Case{1e-5, 1.0}, Case{1e-7, 0.04}}) {
    SCOPED_TRACE(c.tol);
    TTestEquations equations(2, f);
    TIntegrator integrator;
    const std::vector<double> q0{2.0, 0.1}, v0{0.0, 1.0};
    integrator.StartRun(equations, q0, v0, c.tol, c.hmax);
    TWrittenOutMethod reference(f, 2, c.tol, c.hmax, {2.0, 0.1, 0.0, 1.0});
    std::array<int, 6> stepsAtOrder{};
    while (integrator.Time() < 20.0) {
      const int order = integrator.Order();
      RunStep(integrator);
      reference.Step();
      ASSERT_EQ(integrator.Order(), reference.Order()) << "t = " << integrator.Time();
      ASSERT_NEAR(integrator.Time(), reference.Time(), 1e-12);
      for (int i = 0; i < 2; ++i) {
        ASSERT_NEAR(integrator.Positions()[size_t(i)], reference.Newest()[size_t(i)], 1e-10);
        ASSERT_NEAR(integrator.Velocities()[size_t(i)], reference.Newest()[size_t(2 + i)], 1e-10);
      }
      if (integrator.Order() > 1) {
        ASSERT_NEAR(integrator.NextStep(), reference.NextStep(), 1e-12) << integrator.Time();
      }
      ++stepsAtOrder[size_t(integrator.Order())];
      lowered = lowered || integrator.Order() < order;
    }
    // Every order from 2 to 5 was used.
    for (int k = 2; k <= 5; ++k) EXPECT_GT(stepsAtOrder[size_t(k)], 0) << k;
  }
  EXPECT_TRUE(lowered);  // the order came down too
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

// Every evaluation adds a velocity jolt of 1 m/s with alternating sign, whatever the step: the
// step is cut by 2/3 after every step until it is too small to change the time, which would then
// stand still for ever.  The run ends there instead.
class TJoltEquations : public TMotionEquations {
 public:
  int CoordinateCount() const override { return 1; }
  void Accelerations(double, std::span<const double>, std::span<const double>, double x,
                     bool orderOne, std::span<double> rq, std::span<double> rv,
                     std::span<double> dq, std::span<double> dv, std::span<double> acc) override {
    m_sign = -m_sign;
    acc[0] = m_sign / x;
    dq[0] = rq[0] + (orderOne ? 0.5 : 1.0) * x * x * acc[0];
    dv[0] = rv[0] + x * acc[0];
  }

 private:
  double m_sign = 1.0;
};

TEST(Integrator, StepTooSmallToAdvanceTheTimeEndsTheRun) {
  TJoltEquations jolts;
  TIntegrator integrator;
  const std::vector<double> q0{0.0}, v0{0.0};
  integrator.StartRun(jolts, q0, v0, 1e-4, 0.04);
  EXPECT_THROW(integrator.AdvanceTo(1.0), ESolverError);
  const double t = integrator.Time();
  EXPECT_GT(t, 0.0);
  EXPECT_LT(t, 1.0);
  // The last accepted step still moved the time.
  EXPECT_GT(integrator.LastStep(), 0.0);
}

}  // namespace
}  // namespace mobrik
