// The calculation against hand calculations in SI units (continuity, Reynolds, Darcy-Weisbach),
// the friction equation solved independently by bisection, and the documented edge cases.
#include "engine/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace druck {
namespace {

constexpr double kPi = std::numbers::pi;

// The friction equation 1/√λ + 0.868588·ln(2.51/(Re·√λ) + 0.269·k/d) = 0, solved by bisection
// until the bracket cannot shrink any more: the root to machine precision.
double frictionByBisection(double d, double re, double k) {
  const auto f = [&](double l) {
    return 1 / std::sqrt(l) + 0.868588 * std::log(2.51 / (re * std::sqrt(l)) + 0.269 * k / d);
  };
  double low = 1e-6;
  double high = 1;
  while (true) {
    const double mid = (low + high) / 2;
    if (mid <= low || mid >= high) return mid;
    (f(mid) > 0 ? low : high) = mid;
  }
}

// Mean velocity (m/s) of a flow in m³/h through a circle of d mm, from continuity in SI units.
double velocity(double flowM3h, double dMm) {
  const double area = kPi * (dMm / 1000) * (dMm / 1000) / 4;
  return flowM3h / 3600 / area;
}

// Water of the program's defaults.
CalcRequest water(ElementKind kind, std::array<double, 4> v, double flowM3h = 1) {
  CalcRequest r;
  r.mediumName = "Water";
  r.flowM3h = flowM3h;
  r.densityKgM3 = 998.2;
  r.viscosityMicroPaS = 1002;
  r.element = kind;
  r.v = v;
  return r;
}

// A roughness source that counts its questions and answers with a value or a cancel.
class AskedRoughness : public RoughnessSource {
 public:
  explicit AskedRoughness(std::optional<double> answer) : m_answer(answer) {}
  std::optional<double> roughnessMm(const CalcRequest&) override {
    ++asked;
    return m_answer;
  }
  int asked = 0;

 private:
  std::optional<double> m_answer;
};

TEST(FrictionNumber, SameRootAsTheEquationSolvedByBisection) {
  struct Case {
    double d, re, k;
  };
  const Case cases[] = {
      {100, 2320, 0},
      {100, 1e4, 0.1},
      {100, 1e5, 0},
      {100, 1e5, 0.1},
      {25, 3e5, 0.05},
      {100, 1e6, 0},
      {100, 5e6, 0},
      {500, 2e6, 1.5},
      {100, 1e7, 0.1},
      // Above Re ≈ 6·10⁶ a smooth pipe drives the plain iteration to a negative λ.
      {100, 6e6, 0},
      {100, 1e7, 0},
      {100, 1e8, 0},
      {1000, 1e9, 0},
  };
  for (const Case& c : cases) {
    const double expected = frictionByBisection(c.d, c.re, c.k);
    EXPECT_NEAR(FrictionNumber(c.d, c.re, c.k), expected, 1e-10)
        << "d " << c.d << " Re " << c.re << " k " << c.k;
  }
  // Textbook value for a smooth pipe at Re = 10⁵ (Colebrook): 0.0180.
  EXPECT_NEAR(FrictionNumber(100, 1e5, 0), 0.0180, 0.0001);
  EXPECT_GT(FrictionNumber(100, 1e5, 0.1), FrictionNumber(100, 1e5, 0));
}

TEST(FrictionNumber, NoRootGivesNaN) {
  // A roughness four times the diameter leaves the equation without a root.
  EXPECT_TRUE(std::isnan(FrictionNumber(10, 1e5, 40)));
}

TEST(Calculate, WorkedExampleOfWaterInAStraightPipe) {
  AskedRoughness roughness(0.1);
  const CalcOutcome out = Calculate(water({1, 1}, {100, 1, 0, 0}), roughness);
  const double w = velocity(1, 100);
  const double re = w * 0.1 * 998.2 / 1002e-6;
  const double lambda = frictionByBisection(100, re, 0.1);
  EXPECT_NEAR(out.result.w1, 0.0354, 0.00005);
  EXPECT_NEAR(out.result.re1, 3523, 0.5);
  EXPECT_NEAR(out.result.w1, w, 1e-12);
  EXPECT_NEAR(out.result.re1, re, 1e-9);
  EXPECT_FALSE(out.result.laminar);
  EXPECT_EQ(roughness.asked, 1);
  EXPECT_TRUE(out.result.roughnessUsed);
  EXPECT_DOUBLE_EQ(out.result.roughnessMm, 0.1);
  EXPECT_NEAR(out.result.lambda, lambda, 1e-10);
  EXPECT_NEAR(out.result.zeta, lambda * 1 / 0.1, 1e-9);
  // Darcy-Weisbach in Pa, then bar.
  EXPECT_NEAR(out.result.dpBar, lambda * (1 / 0.1) * 998.2 * w * w / 2 / 1e5, 1e-15);
  EXPECT_TRUE(out.messages.empty());
  EXPECT_TRUE(out.addToTable());
}

TEST(Calculate, LaminarStraightPipe) {
  AskedRoughness roughness(0.1);
  const CalcOutcome out = Calculate(water({1, 1}, {100, 2, 0, 0}, 0.5), roughness);
  const double w = velocity(0.5, 100);
  const double re = w * 0.1 * 998.2 / 1002e-6;
  ASSERT_LT(re, 2320);
  EXPECT_TRUE(out.result.laminar);
  EXPECT_EQ(roughness.asked, 0);
  EXPECT_NEAR(out.result.lambda, 64 / re, 1e-12);
  EXPECT_NEAR(out.result.dpBar, 64 / re * (2 / 0.1) * 998.2 * w * w / 2 / 1e5, 1e-16);
  EXPECT_TRUE(out.addToTable());
}

TEST(Calculate, LaminarLimitIsExactly2320) {
  // "Other form" of 1 m² with 4 m circumference: dh = 1000 mm; 3600 m³/h make w = 1 m/s, so
  // Re = ρ · 1000 · 1000 / η exactly.
  const auto run = [](double density, AskedRoughness& roughness) {
    CalcRequest r = water({1, 5}, {1, 4, 1, 0}, 3600);
    r.densityKgM3 = density;
    r.viscosityMicroPaS = 1000;
    return Calculate(r, roughness);
  };
  AskedRoughness turbulent(0.1);
  const CalcOutcome at = run(2.32, turbulent);
  EXPECT_DOUBLE_EQ(at.result.re1, 2320);
  EXPECT_FALSE(at.result.laminar);
  EXPECT_EQ(turbulent.asked, 1);
  EXPECT_TRUE(at.addToTable());

  AskedRoughness laminar(0.1);
  const CalcOutcome below = run(2.3199, laminar);
  EXPECT_TRUE(below.result.laminar);
  EXPECT_EQ(laminar.asked, 0);
  EXPECT_TRUE(below.result.rejected);
  ASSERT_EQ(below.messages.size(), 1u);
  EXPECT_EQ(below.messages[0].text, kLaminarMessage);
}

TEST(Calculate, LaminarOnlyTurbulentElementsAreRejected) {
  FixedRoughness roughness(0.1);
  for (ElementKind kind :
       {ElementKind{2, 2}, ElementKind{7, 1}, ElementKind{9, 4}, ElementKind{10, 2}}) {
    const CalcOutcome out = Calculate(water(kind, {100, 50, 0, 0}, 0.1), roughness);
    EXPECT_TRUE(out.result.rejected);
    EXPECT_FALSE(out.result.pressureDropFound);
    EXPECT_FALSE(out.addToTable());
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].icon, MessageIcon::Error);
  }
}

TEST(Calculate, SuddenEnlargementAddsTheDynamicTerm) {
  FixedRoughness roughness(0.1);
  const CalcOutcome out = Calculate(water({3, 1}, {50, 100, 0, 0}, 10), roughness);
  const double w1 = velocity(10, 50);
  const double w2 = velocity(10, 100);
  EXPECT_DOUBLE_EQ(out.result.zeta, 9);
  // Borda-Carnot loss referred to w2 plus the pressure regained by slowing down.
  const double expected = (9 * 998.2 * w2 * w2 / 2 + 998.2 / 2 * (w2 * w2 - w1 * w1)) / 1e5;
  EXPECT_NEAR(out.result.dpBar, expected, 1e-15);
  EXPECT_LT(out.result.dpBar, 9 * 998.2 * w2 * w2 / 2 / 1e5);
  EXPECT_TRUE(out.addToTable());
}

TEST(Calculate, ChangeOfSectionWithLaminarOutletIsRejectedButComputed) {
  FixedRoughness roughness(0.1);
  // Re2 ≈ 2000 in the wide section while Re1 ≈ 4000 in the narrow one.
  const CalcOutcome out = Calculate(water({3, 1}, {50, 100, 0, 0}, 0.5677), roughness);
  EXPECT_GT(out.result.re1, 2320);
  EXPECT_LT(out.result.re2, 2320);
  EXPECT_TRUE(out.result.laminar);
  EXPECT_TRUE(out.result.rejected);
  EXPECT_TRUE(out.result.pressureDropFound);
  EXPECT_DOUBLE_EQ(out.result.zeta, 9);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].text, kLaminarMessage);
}

TEST(Calculate, QuantityMultipliesOnlyThePressureDrop) {
  FixedRoughness roughness(0.1);
  CalcRequest bend = water({4, 1}, {100, 100, 90, 0}, 10);
  const CalcOutcome one = Calculate(bend, roughness);
  bend.quantity = 3;
  const CalcOutcome three = Calculate(bend, roughness);
  const double w = velocity(10, 100);
  EXPECT_DOUBLE_EQ(one.result.zeta, 0.21);
  EXPECT_NEAR(one.result.dpBar, 0.21 * 998.2 * w * w / 2 / 1e5, 1e-16);
  EXPECT_DOUBLE_EQ(three.result.zeta, 0.21);
  EXPECT_DOUBLE_EQ(three.result.dpBar, 3 * one.result.dpBar);
}

TEST(Calculate, ElementsWithoutFrictionNeverAskForRoughness) {
  AskedRoughness roughness(std::nullopt);
  const CalcOutcome out = Calculate(water({2, 3}, {100, 60, 0, 0}, 10), roughness);
  EXPECT_EQ(roughness.asked, 0);
  EXPECT_NEAR(out.result.zeta, 0.7, 1e-15);  // 0.5 + 0.3·cos 60° + 0.2·cos² 60°
  EXPECT_FALSE(out.result.roughnessUsed);
  EXPECT_TRUE(out.addToTable());
}

TEST(Calculate, CancelledRoughnessRejectsWithoutMessage) {
  AskedRoughness roughness(std::nullopt);
  const CalcOutcome out = Calculate(water({1, 1}, {100, 1, 0, 0}), roughness);
  EXPECT_EQ(roughness.asked, 1);
  EXPECT_TRUE(out.result.rejected);
  EXPECT_FALSE(out.addToTable());
  EXPECT_TRUE(out.messages.empty());
}

TEST(Calculate, FrictionBeyondTheLiteralIterationStaysFinite) {
  FixedRoughness roughness(0);
  // Water at 10 m/s in a 1 m pipe: Re ≈ 10⁷, smooth.
  const double flow = 10 * 3600 * kPi / 4;
  const CalcOutcome out = Calculate(water({1, 1}, {1000, 100, 0, 0}, flow), roughness);
  EXPECT_NEAR(out.result.re1, 10 * 1.0 * 998.2 / 1002e-6, 1e-3);
  EXPECT_NEAR(out.result.lambda, frictionByBisection(1000, out.result.re1, 0), 1e-10);
  EXPECT_TRUE(out.addToTable());
}

TEST(Calculate, NonFiniteNumbersBecomeTheFailureMessage) {
  FixedRoughness roughness(0.1);
  for (double flow : {1e300, 1e160}) {
    const CalcOutcome out = Calculate(water({1, 1}, {100, 1, 0, 0}, flow), roughness);
    EXPECT_TRUE(out.arithmeticFailure) << flow;
    EXPECT_FALSE(out.addToTable());
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text,
              "The volume flow is to much to calculate the selected element!!!");
    for (double v :
         {out.result.w1, out.result.re1, out.result.lambda, out.result.zeta, out.result.dpBar}) {
      EXPECT_TRUE(std::isfinite(v));
    }
  }
}

// Every figure a column shows must be finite, in both unit systems, before it is added.  10 m of
// water column is 0.97923 bar (H·ρ·g/10⁵); 1 bar = 1000 mbar = 14.504 psi = 2088.5 lbw./sq.ft.;
// 1 m³/h = 4.4029 gal/min.  The largest double is 1.797e308.
TEST(Calculate, EveryShownFigureIsFiniteBeforeAColumnIsAdded) {
  FixedRoughness roughness(0.1);
  struct Case {
    const char* what;
    double quantity;
    double flowM3h;
    CalcStatus status;
  };
  const Case cases[] = {
      {"9.8e303 bar, 2.0e307 lbw./sq.ft.: every figure finite", 1e304, 1, CalcStatus::Added},
      {"9.8e304 bar: 9.8e307 mbar, but 2.0e308 lbw./sq.ft.", 1e305, 1, CalcStatus::Overflow},
      {"9.8e305 bar: 9.8e308 mbar", 1e306, 1, CalcStatus::Overflow},
      {"1e308 m³/h: 4.4e308 gal/min", 1, 1e308, CalcStatus::Overflow},
  };
  for (const Case& c : cases) {
    CalcRequest riser = water({10, 1}, {10, 0, 0, 0}, c.flowM3h);
    riser.quantity = c.quantity;
    const CalcOutcome out = Calculate(riser, roughness);
    EXPECT_EQ(out.status, c.status) << c.what;
    if (c.status == CalcStatus::Overflow) {
      ASSERT_EQ(out.messages.size(), 1u) << c.what;
      EXPECT_EQ(out.messages[0].text, kArithmeticFailureMessage) << c.what;
      EXPECT_TRUE(std::isfinite(out.result.dpBar)) << c.what;
    } else {
      EXPECT_NEAR(out.result.dpBar / 1e303, 9.7923, 1e-4) << c.what;
    }
  }
}

TEST(Calculate, OrificeInformationMessagesLetTheCalculationGoOn) {
  FixedRoughness roughness(0.1);
  struct Case {
    ElementKind kind;
    std::array<double, 4> v;
    double flow;
    const char* text;
  };
  const Case cases[] = {
      {{9, 1},
       {100, 50, 0, 0},
       1,
       "An exact calculation is only possible in the range 5000=< Re =<10^7!"},
      {{9, 2}, {100, 50, 0, 0}, 10, "An exact calculation is only possible at Re > 10^5!"},
      {{9, 3}, {100, 90, 10, 0}, 0.8515, "An exact calculation is only possible atRe >4000 !"},
  };
  for (const Case& c : cases) {
    const CalcOutcome out = Calculate(water(c.kind, c.v, c.flow), roughness);
    ASSERT_EQ(out.messages.size(), 1u) << c.text;
    EXPECT_EQ(out.messages[0].text, c.text);
    EXPECT_EQ(out.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(out.addToTable());
  }
  // In its range the standard orifice says nothing.
  EXPECT_TRUE(Calculate(water({9, 1}, {100, 50, 0, 0}, 10), roughness).messages.empty());
}

TEST(Calculate, BranchFlowingAsunder) {
  FixedRoughness roughness(0.1);
  CalcRequest r = water({5, 5}, {100, 50, 0, 45}, 10);
  r.branchFlowM3h = 4;
  const CalcOutcome out = Calculate(r, roughness);
  const double w1 = velocity(10, 100);
  const double w2 = velocity(4, 50);
  EXPECT_NEAR(out.result.w2, w2, 1e-12);
  EXPECT_NEAR(out.result.re2, w2 * 0.05 * 998.2 / 1002e-6, 1e-8);
  // q = 0.4, n = 0.25, r = 0: values worked out by hand from the dividing-flow formulas.
  EXPECT_NEAR(out.result.zeta, 0.0188, 1e-15);
  EXPECT_NEAR(out.result.zetaBranch, 1.5389789309126896, 1e-12);
  EXPECT_NEAR(out.result.dpBranchMbar, 1.5389789309126896 * 998.2 * w1 * w1 / 2 / 100, 1e-12);
}

TEST(Calculate, VerticalDifferenceIsStaticPressure) {
  FixedRoughness roughness(0.1);
  const CalcOutcome out = Calculate(water({10, 1}, {-5, 0, 0, 0}), roughness);
  EXPECT_DOUBLE_EQ(out.result.re1, 0);
  EXPECT_DOUBLE_EQ(out.result.w1, 0);
  EXPECT_NEAR(out.result.dpBar, -5 * 998.2 * 9.81 / 1e5, 1e-15);
  EXPECT_TRUE(out.addToTable());
  EXPECT_FALSE(HasVelocity({10, 1}));
}

CalcRequest gas(double heightM, double pressureBar, double t1, double t2) {
  CalcRequest r = water({10, 1}, {heightM, 0, 0, 0});
  r.densityKgM3 = 1000;
  r.isGas = true;
  r.pressureBar = pressureBar;
  r.temperatureInK = t1;
  r.temperatureOutK = t2;
  return r;
}

TEST(Calculate, GasCorrection) {
  FixedRoughness roughness(0.1);
  // Uncorrected 1 m · 1000 kg/m³ · 9.81 = 0.0981 bar at 2 bar, 300 K in, 330 K out:
  // p2² = p1² − 2·p1·dp·Tm/T1 for isothermal flow at the mean temperature.
  const CalcOutcome out = Calculate(gas(1, 2, 300, 330), roughness);
  const double p2 = std::sqrt(4 - 2 * 2 * 0.0981 * 315 / 300);
  EXPECT_NEAR(out.result.dpBar, 2 - p2, 1e-15);
  EXPECT_TRUE(out.addToTable());

  // Half the inlet pressure exactly with T1 = T2: the whole inlet pressure is lost.
  const double dp = 10 * 1000 * 9.81 / 100000;
  const CalcOutcome half = Calculate(gas(10, 2 * dp, 300, 300), roughness);
  EXPECT_DOUBLE_EQ(half.result.dpBar, 2 * dp);
  EXPECT_TRUE(half.addToTable());
}

TEST(Calculate, GasPressureDropAboveHalfTheInletPressureIsRejected) {
  FixedRoughness roughness(0.1);
  const CalcOutcome out = Calculate(gas(6.2, 1, 300, 300), roughness);  // 0.608 bar uncorrected
  EXPECT_TRUE(out.gasLimit);
  EXPECT_TRUE(out.result.rejected);
  EXPECT_FALSE(out.arithmeticFailure);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].text, kGasLimitMessage);
}

TEST(Calculate, NegativeRadicandIsTheArithmeticFailure) {
  FixedRoughness roughness(0.1);
  // 0.4414 bar of 1 bar, leaving three times as hot as entering: 1 − 0.883 · 2 < 0.
  const CalcOutcome out = Calculate(gas(4.5, 1, 100, 300), roughness);
  EXPECT_TRUE(out.arithmeticFailure);
  EXPECT_FALSE(out.addToTable());
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].text, kArithmeticFailureMessage);
  EXPECT_TRUE(std::isfinite(out.result.dpBar));
}

TEST(Calculate, QuietModeSaysNothingAndKeepsOptionZeta) {
  AskedRoughness roughness(0.5);
  // Laminar-only element: rejected without a message.
  const CalcOutcome laminar = Calculate(water({7, 2}, {100, 0, 0, 0}, 0.1), roughness, {true});
  EXPECT_TRUE(laminar.result.rejected);
  EXPECT_TRUE(laminar.messages.empty());
  // The option is not read; the ζ of the last normal calculation stays.
  CalcRequest entrance = water({2, 1}, {100, 0, 0, 0}, 10);
  entrance.option = 1;
  entrance.keptZeta = 0.5;
  EXPECT_DOUBLE_EQ(Calculate(entrance, roughness, {true}).result.zeta, 0.5);
  EXPECT_DOUBLE_EQ(Calculate(entrance, roughness).result.zeta, 0.25);
  // The roughness is never asked; the request's value is used.
  CalcRequest pipe = water({1, 1}, {100, 1, 0, 0});
  pipe.roughnessMm = 0.2;
  const CalcOutcome quiet = Calculate(pipe, roughness, {true});
  EXPECT_EQ(roughness.asked, 0);
  EXPECT_DOUBLE_EQ(quiet.result.roughnessMm, 0.2);
  // Gas limit and arithmetic failure are flagged without messages.
  const CalcOutcome limit = Calculate(gas(6.2, 1, 300, 300), roughness, {true});
  EXPECT_TRUE(limit.gasLimit);
  EXPECT_TRUE(limit.messages.empty());
}

// A typed roughness that cannot be used: the run ends as the source says.
class RefusedRoughness : public RoughnessSource {
 public:
  explicit RefusedRoughness(CalcStatus status) : m_status(status) {}
  std::optional<double> roughnessMm(const CalcRequest&) override { return std::nullopt; }
  CalcStatus withoutRoughness() const override { return m_status; }

 private:
  CalcStatus m_status;
};

TEST(Calculate, TheOutcomeIsAStatus) {
  FixedRoughness roughness(0.1);
  AskedRoughness cancelled(std::nullopt);
  RefusedRoughness unreadable(CalcStatus::InputError);
  struct Case {
    const char* what;
    CalcRequest request;
    RoughnessSource* roughness;
    CalcStatus status;
  };
  const Case cases[] = {
      {"the worked example", water({1, 1}, {100, 1, 0, 0}), &roughness, CalcStatus::Added},
      {"a laminar valve", water({7, 2}, {100, 0, 0, 0}, 0.1), &roughness, CalcStatus::Laminar},
      // Re1 ≈ 4000 in the narrow inlet, Re2 ≈ 2000 in the wide outlet.
      {"a laminar outlet", water({3, 1}, {50, 100, 0, 0}, 0.5677), &roughness, CalcStatus::Laminar},
      {"a gas losing more than half its pressure", gas(6.2, 1, 300, 300), &roughness,
       CalcStatus::GasLimit},
      {"a flow too large", water({1, 1}, {100, 1, 0, 0}, 1e300), &roughness, CalcStatus::Overflow},
      {"a gas leaving three times as hot", gas(4.5, 1, 100, 300), &roughness, CalcStatus::Overflow},
      {"a cancelled roughness question", water({1, 1}, {100, 1, 0, 0}), &cancelled,
       CalcStatus::Cancelled},
      {"an unreadable typed roughness", water({1, 1}, {100, 1, 0, 0}), &unreadable,
       CalcStatus::InputError},
  };
  for (const Case& c : cases) {
    const CalcOutcome out = Calculate(c.request, *c.roughness);
    EXPECT_EQ(out.status, c.status) << c.what;
    EXPECT_EQ(out.addToTable(), c.status == CalcStatus::Added) << c.what;
    EXPECT_EQ(out.result.rejected, c.status != CalcStatus::Added) << c.what;
  }
}

TEST(CalculatePressureDrop, StatusOfReadingAndChecking) {
  FixedRoughness roughness(0.1);
  const auto statusOf = [&](ElementKind kind, std::vector<std::string> fields,
                            MediumPanel medium = {}, std::string branchFlow = {}) {
    ElementPanel element = InitialElementPanel();
    SelectElement(element, kind);
    for (std::size_t i = 0; i < fields.size(); ++i) element.fields[i].text = fields[i];
    element.branchFlowText = std::move(branchFlow);
    return CalculatePressureDrop(element, medium, roughness).status;
  };
  MediumPanel tenCubicMetres;
  tenCubicMetres.flowText = "10";
  MediumPanel gasWithoutPressure;
  gasWithoutPressure.isGas = true;
  gasWithoutPressure.pressureText = "";
  EXPECT_EQ(statusOf({1, 1}, {"100", "1"}), CalcStatus::Added);
  EXPECT_EQ(statusOf({1, 1}, {"1OO", "1"}), CalcStatus::InputError);
  EXPECT_EQ(statusOf({1, 1}, {"100", "0"}), CalcStatus::FailedCheck);
  EXPECT_EQ(statusOf({1, 1}, {"100", "1"}, gasWithoutPressure), CalcStatus::InputError);
  // The branch flow: 0 counts as unreadable; a negative one or one not below the main flow is
  // read and fails its check.
  EXPECT_EQ(statusOf({5, 5}, {}, tenCubicMetres, "4"), CalcStatus::Added);
  EXPECT_EQ(statusOf({5, 5}, {}, tenCubicMetres, "0"), CalcStatus::InputError);
  EXPECT_EQ(statusOf({5, 5}, {}, tenCubicMetres, "-4"), CalcStatus::FailedCheck);
  EXPECT_EQ(statusOf({5, 6}, {}, tenCubicMetres, "10"), CalcStatus::FailedCheck);
}

TEST(CheckGasQuantity, AGasIsOneElement) {
  struct Case {
    const char* text;
    bool note;
  };
  // A quantity above 1, or one that cannot be read, gets the note; any quantity becomes "1".
  for (const Case c : {Case{"3", true}, Case{"abc", true}, Case{"1", false}, Case{"0.5", false}}) {
    ElementPanel panel = InitialElementPanel();
    panel.quantityText = c.text;
    const std::optional<Message> note = CheckGasQuantity(panel);
    EXPECT_EQ(panel.quantityText, "1") << c.text;
    EXPECT_FALSE(panel.quantityEnabled) << c.text;
    ASSERT_EQ(note.has_value(), c.note) << c.text;
    if (note) {
      EXPECT_EQ(*note, (Message{"Calculation of gases: If the quantity of elements is >1 you can "
                                "get errors!\nThe program sets this value to 1!",
                                MessageIcon::Information, Field::Quantity}));
    }
  }
}

TEST(TransitionRangeMessage, Between2200And2320) {
  CalcResult result;
  result.re1 = 2250;
  ASSERT_TRUE(TransitionRangeMessage(result).has_value());
  EXPECT_EQ(TransitionRangeMessage(result)->icon, MessageIcon::Information);
  result.re1 = 2320;
  EXPECT_TRUE(TransitionRangeMessage(result).has_value());
  result.re1 = 2199.9;
  EXPECT_FALSE(TransitionRangeMessage(result).has_value());
  result.re1 = 2320.1;
  EXPECT_FALSE(TransitionRangeMessage(result).has_value());
}

TEST(CalculatePressureDrop, FromThePanelsLikeTheWindow) {
  ElementPanel element = InitialElementPanel();
  MediumPanel medium;
  FixedRoughness roughness(0.1);
  const CalcOutcome out = CalculatePressureDrop(element, medium, roughness);
  EXPECT_TRUE(out.addToTable());
  EXPECT_NEAR(out.result.re1, 3523, 0.5);

  // Checks of the element and the medium are all reported, in that order, and nothing is
  // computed.
  element.fields[1].text = "0";
  medium.densityText = "-1";
  const CalcOutcome invalid = CalculatePressureDrop(element, medium, roughness);
  EXPECT_TRUE(invalid.inputsRead);
  EXPECT_FALSE(invalid.inputsValid);
  ASSERT_EQ(invalid.messages.size(), 2u);
  EXPECT_EQ(invalid.messages[0].focus, Field::V2);
  EXPECT_EQ(invalid.messages[1].focus, Field::Density);
  EXPECT_DOUBLE_EQ(invalid.result.dpBar, 0);

  // An unreadable field stops before the medium is read.
  element.fields[0].text = "1O0";
  medium.flowText = "bad";
  const CalcOutcome unread = CalculatePressureDrop(element, medium, roughness);
  EXPECT_FALSE(unread.inputsRead);
  ASSERT_EQ(unread.messages.size(), 1u);
  EXPECT_EQ(unread.messages[0].focus, Field::V1);
}

TEST(CalculatePressureDrop, GasIsOneElementAndSurfaceOptionComesFromItsWindow) {
  ElementPanel element = InitialElementPanel();
  ASSERT_TRUE(SelectElement(element, {4, 4}));
  element.fields[0].text = "100";
  element.fields[1].text = "100";
  element.fields[2].text = "200";
  element.surfaceIndex = 1;
  element.quantityText = "5";
  MediumPanel medium;
  medium.isGas = true;
  medium.flowText = "100";
  medium.densityText = "1.2";
  medium.viscosityText = "18";
  medium.temperatureInText = "20";
  medium.temperatureOutText = "20";
  FixedRoughness roughness(0.1);
  const CalcOutcome out = CalculatePressureDrop(element, medium, roughness);
  ASSERT_TRUE(out.addToTable());
  EXPECT_DOUBLE_EQ(out.request.quantity, 1);
  EXPECT_EQ(out.request.option, 1);
  EXPECT_DOUBLE_EQ(out.result.zeta, 0.3);  // rough, R/dh = 2, 90 degrees, H/B = 1
}

TEST(ReadRoughness, MillimetresOrInches) {
  Messages messages;
  EXPECT_DOUBLE_EQ(*ReadRoughness("0,1", 0, messages), 0.1);
  EXPECT_DOUBLE_EQ(*ReadRoughness("0.1", 1, messages), 2.54);
  EXPECT_FALSE(ReadRoughness("rough", 0, messages).has_value());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], InputErrorMessage("Roughness:", Field::Roughness));
}

TEST(ReadRoughness, ZeroIsASmoothPipeANegativeValueIsRefused) {
  Messages messages;
  EXPECT_DOUBLE_EQ(*ReadRoughness("0", 0, messages), 0);
  EXPECT_TRUE(messages.empty());
  // -0.001 mm would put λ below the smooth pipe's value; -1 mm leaves the equation without a
  // root for this pipe.  Both are refused with the range message, and the question stays open.
  for (const char* text : {"-0,001", "-1"}) {
    messages.clear();
    EXPECT_FALSE(ReadRoughness(text, 0, messages).has_value()) << text;
    ASSERT_EQ(messages.size(), 1u) << text;
    EXPECT_EQ(
        messages[0],
        (Message{"The input in the input field \n>> Roughness: << \nmust be bigger than zero!",
                 MessageIcon::Error, Field::Roughness}));
  }
}

}  // namespace
}  // namespace druck
