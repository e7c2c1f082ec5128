// The low-pass worksheet: poles against a signal-processing library's prototypes, the normalised
// response, the sweep limits, the pole table, every stop, the stage designs checked by a nodal
// analysis of their circuits done here, lenient stage fields, the report and the page data.
#include "worksheets/lowpass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "project/page_data.h"

namespace {

using kalvex::FeatureKind;
using kalvex::FilterType;
using kalvex::FrequencyUnit;
using kalvex::LowPassRequest;
using kalvex::LowPassResult;
using kalvex::PoleDisplay;
using kalvex::TCustomFeature;
using Complex = std::complex<double>;

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Pole {
  double re, im;
};

struct PoleCase {
  const char* name;
  FilterType type;
  int order;
  double rippleDb;
  std::vector<Pole> poles;  // upper half plane, sorted by re ascending (omega_c = 1 rad/s)
};

// Frozen from scipy 1.10.1: scipy.signal.buttap(n) and scipy.signal.cheb1ap(n, rp), the poles with
// im >= 0 sorted by their real part, printed with "%.15g".  Both prototypes have omega_c = 1 (for
// Chebyshev the end of the ripple band).
const std::vector<PoleCase>& poleCases() {
  static const std::vector<PoleCase> cases = {
      {"butter 1", FilterType::Butterworth, 1, 0, {{-1, 0}}},
      {"butter 2", FilterType::Butterworth, 2, 0, {{-0.707106781186548, 0.707106781186547}}},
      {"butter 3", FilterType::Butterworth, 3, 0, {{-1, 0}, {-0.5, 0.866025403784439}}},
      {"butter 4",
       FilterType::Butterworth,
       4,
       0,
       {{-0.923879532511287, 0.38268343236509}, {-0.38268343236509, 0.923879532511287}}},
      {"butter 5",
       FilterType::Butterworth,
       5,
       0,
       {{-1, 0}, {-0.809016994374947, 0.587785252292473}, {-0.309016994374947, 0.951056516295154}}},
      {"butter 8",
       FilterType::Butterworth,
       8,
       0,
       {{-0.98078528040323, 0.195090322016128},
        {-0.831469612302545, 0.555570233019602},
        {-0.555570233019602, 0.831469612302545},
        {-0.195090322016128, 0.98078528040323}}},
      {"butter 20",
       FilterType::Butterworth,
       20,
       0,
       {{-0.996917333733128, 0.0784590957278449},
        {-0.972369920397677, 0.233445363855905},
        {-0.923879532511287, 0.38268343236509},
        {-0.852640164354092, 0.522498564715949},
        {-0.760405965600031, 0.649448048330184},
        {-0.649448048330184, 0.760405965600031},
        {-0.522498564715949, 0.852640164354092},
        {-0.38268343236509, 0.923879532511287},
        {-0.233445363855905, 0.972369920397677},
        {-0.078459095727845, 0.996917333733128}}},
      {"cheb1 2 1dB", FilterType::Chebyshev, 2, 1.0, {{-0.548867164281964, 0.895128574019914}}},
      {"cheb1 3 0.5dB",
       FilterType::Chebyshev,
       3,
       0.5,
       {{-0.626456486340275, 0}, {-0.313228243170137, 1.02192749104736}}},
      {"cheb1 4 0.5dB",
       FilterType::Chebyshev,
       4,
       0.5,
       {{-0.423339758777995, 0.420945730964233}, {-0.1753530695776, 1.01625289271691}}},
      {"cheb1 5 3dB",
       FilterType::Chebyshev,
       5,
       3.0,
       {{-0.177530271596783, 0},
        {-0.143625006737797, 0.596976010896017},
        {-0.054859870939406, 0.965927476098083}}},
      {"cheb1 9 0.1dB",
       FilterType::Chebyshev,
       9,
       0.1,
       {{-0.290461181403388, 0},
        {-0.272944228789521, 0.356155758500767},
        {-0.222506173955839, 0.669353876227157},
        {-0.145230590701694, 0.901818037869441},
        {-0.0504380548336821, 1.02550963472792}}},
      {"cheb1 20 1dB",
       FilterType::Chebyshev,
       20,
       1.0,
       {{-0.0712391603672514, 0.0786591644623838},
        {-0.0694850158097914, 0.234040643703288},
        {-0.0660199195555483, 0.383659265559852},
        {-0.0609291937742965, 0.523830923006232},
        {-0.0543381890299207, 0.651104124633037},
        {-0.0464091977335181, 0.762344981820676},
        {-0.0373374579656195, 0.854814375477951},
        {-0.0273463460666888, 0.926235402244696},
        {-0.016681876370277, 0.974849439409118},
        {-0.0056066435136554, 0.999459448035487}}},
  };
  return cases;
}

std::vector<TCustomFeature> polesOf(const PoleCase& c, double omegaC) {
  return c.type == FilterType::Butterworth ? kalvex::butterworthPoles(c.order, omegaC)
                                           : kalvex::chebyshevPoles(c.order, c.rippleDb, omegaC);
}

TEST(LowPassPoles, MatchTheLibraryPrototypesInTheirOrder) {
  for (const PoleCase& c : poleCases()) {
    // At 1 rad/s and scaled to 1 kHz: the real pole first, then the pairs from lowest Q up.
    for (const double omegaC : {1.0, kTwoPi * 1000.0}) {
      const std::vector<TCustomFeature> poles = polesOf(c, omegaC);
      ASSERT_EQ(poles.size(), c.poles.size()) << c.name;
      for (std::size_t i = 0; i < poles.size(); ++i) {
        const bool real = c.poles[i].im == 0.0;
        EXPECT_EQ(poles[i].kind, real ? FeatureKind::RealPole : FeatureKind::PolePair) << c.name;
        EXPECT_NEAR(poles[i].re, c.poles[i].re * omegaC, 1e-12 * omegaC) << c.name << " " << i;
        EXPECT_NEAR(poles[i].im, c.poles[i].im * omegaC, 1e-12 * omegaC) << c.name << " " << i;
      }
    }
  }
}

TEST(LowPassPoles, NaturalFrequencyAndQOfTheDocumentedCases) {
  // Butterworth order 2 at 1 rad/s: -0.7071 +- j0.7071, Q 0.7071, Wo 1.
  const auto butter = kalvex::butterworthPoles(2, 1.0);
  EXPECT_NEAR(kalvex::featureOmega0(butter[0]), 1.0, 1e-15);
  EXPECT_NEAR(kalvex::featureQ(butter[0]), std::sqrt(0.5), 1e-15);
  // A real pole has omega0 = |re| and no Q.
  const TCustomFeature real{-3.0, 0.0, false, FeatureKind::RealPole};
  EXPECT_EQ(kalvex::featureOmega0(real), 3.0);
  EXPECT_EQ(kalvex::featureQ(real), 0.0);
  // Chebyshev 1 dB order 2: epsilon = sqrt(10^0.1 - 1) = 0.5088; pair at -0.5489 +- j0.8951.
  const auto cheb = kalvex::chebyshevPoles(2, 1.0, 1.0);
  EXPECT_NEAR(cheb[0].re, -0.5489, 5e-5);
  EXPECT_NEAR(cheb[0].im, 0.8951, 5e-5);
  EXPECT_EQ(kalvex::featureKindName(FeatureKind::PolePair), "Pole Pair");
  EXPECT_EQ(kalvex::featureKindName(FeatureKind::RealPole), "Real Pole");
  EXPECT_EQ(kalvex::featureKindName(FeatureKind::None), "");
}

LowPassRequest request(FilterType type, int order, const std::string& frequency,
                       FrequencyUnit units = FrequencyUnit::Hz, const std::string& ripple = "1") {
  LowPassRequest r;
  r.type = type;
  r.order = order;
  r.frequency = frequency;
  r.units = units;
  r.ripple = ripple;
  return r;
}

TEST(LowPassResponse, NormalisedResponseMatchesTheLibrary) {
  // Frozen from scipy 1.10.1: b, a = zpk2tf(*buttap(3)) (or cheb1ap(n, rp)); h = freqs(b, a, w)
  // divided by |freqs(b, a, [0.001])|; 20 log10 |h| and angle(h) in degrees.
  struct Point {
    double omega, db, degrees;
  };
  const struct {
    FilterType type;
    int order;
    const char* ripple;
    std::vector<Point> points;
  } cases[] = {
      {FilterType::Butterworth,
       3,
       "1",
       {{0.1, -4.34294264787632e-06, -11.4784820354138},
        {0.5, -0.0673338265896832, -60.2551187030578},
        {0.9, -1.85100269919603, -120.066473955894},
        {1, -3.01029995663981, -135},
        {1.5, -10.9309321333372, 173.884496433715},
        {2, -18.1291335664286, 150.255118703058},
        {10, -60.0000043429426, 101.478482035414}}},
      {FilterType::Chebyshev,
       4,
       "0.5",
       {{0.1, 0.0724418097447574, -15.6412459587727},
        {0.5, 0.369493038785914, -88.0542298161451},
        {0.9, 0.471758403534461, -171.991813972262},
        {1, -7.55662759196709e-06, 153.026295078761},
        {1.5, -17.8495964700699, 57.7609662612992},
        {2, -30.103478603986, 38.3607054880076},
        {10, -88.3388760553399, 6.88694992717841}}},
      {FilterType::Chebyshev,
       5,
       "3",
       {{0.1, -0.897040696254695, -34.5460090055155},
        {0.5, -0.964875021286809, -123.537606207076},
        {0.9, -1.45413401393604, 93.9180985506984},
        {1, -2.99989194297591, 4.57515285822748},
        {1.5, -35.7579234156213, -63.1556463499761},
        {2, -51.1534722531073, -71.8205360060663},
        {10, -123.952684148359, -86.6967794291612}}},
  };
  for (const auto& c : cases) {
    const LowPassResult result =
        kalvex::calculateLowPass(request(c.type, c.order, "1", FrequencyUnit::RadPerSec, c.ripple));
    ASSERT_FALSE(result.stop.stopped());
    for (const Point& p : c.points) {
      const kalvex::ResponsePoint point = kalvex::responseAt(result.list, p.omega);
      EXPECT_NEAR(point.magnitudeDb, p.db, 1e-9) << c.order << " at " << p.omega;
      EXPECT_NEAR(point.phaseDeg, p.degrees, 1e-9) << c.order << " at " << p.omega;
    }
  }
}

TEST(LowPassResponse, HighOrderAtHighFrequencyStaysFinite) {
  // Order 20 at 10 GHz, swept far into the stop band: hundreds of dB down, never inf or NaN.
  LowPassRequest r = request(FilterType::Chebyshev, 20, "10G", FrequencyUnit::Hz, "3");
  r.autoScale = false;
  r.lowerFrequency = "1";
  r.upperFrequency = "1e18";
  const LowPassResult result = kalvex::calculateLowPass(r);
  ASSERT_FALSE(result.stop.stopped());
  ASSERT_EQ(result.response.size(), 601u);
  // 0 dB at 0.001 of the corner; at 1 Hz the even-order ripple curve is 0.001 dB lower.
  EXPECT_NEAR(result.response.front().magnitudeDb, 0.0, 0.01);
  EXPECT_LT(result.response.back().magnitudeDb, -3000.0);
}

TEST(LowPassSweep, AutoScaleSpansTwoDecadesEachSideAndAtMostSix) {
  // Butterworth poles all sit at the corner: 1 kHz sweeps 10 Hz to 100 kHz, at every order.
  for (int order = 1; order <= 20; ++order) {
    const LowPassResult result =
        kalvex::calculateLowPass(request(FilterType::Butterworth, order, "1k"));
    ASSERT_FALSE(result.stop.stopped()) << order;
    EXPECT_DOUBLE_EQ(result.sweep.lower, 10.0) << order;
    EXPECT_DOUBLE_EQ(result.sweep.upper, 100000.0) << order;
  }
  const auto at = [](std::vector<double> omegas) {
    std::vector<TCustomFeature> features;
    for (double w : omegas) features.push_back({-w, 0.0, false, FeatureKind::RealPole});
    return kalvex::autoSweepLimits(features, FrequencyUnit::RadPerSec);
  };
  // Poles four decades apart: 1e-2..1e6 would be eight decades, so the lower end is six below.
  EXPECT_DOUBLE_EQ(at({1.0, 1e4}).lower, 1.0);
  EXPECT_DOUBLE_EQ(at({1.0, 1e4}).upper, 1e6);
  // Two poles within a decade: two decades on either side.
  EXPECT_DOUBLE_EQ(at({2.0, 5.0}).lower, 0.01);
  EXPECT_DOUBLE_EQ(at({2.0, 5.0}).upper, 100.0);
  // A natural frequency a rounding residue below 1000 counts as 1000, not as a value of the
  // decade below (whose sweep would end at 10 kHz).
  EXPECT_DOUBLE_EQ(at({999.9999999999}).upper, 1e5);
  EXPECT_DOUBLE_EQ(at({999.9999999999999}).upper, 1e5);
  EXPECT_DOUBLE_EQ(at({999.99999}).upper, 1e4);
  // In Hz the decades are those of omega0 / 2 pi.
  const std::vector<TCustomFeature> hz = {{-kTwoPi * 50.0, 0.0, false, FeatureKind::RealPole}};
  EXPECT_DOUBLE_EQ(kalvex::autoSweepLimits(hz, FrequencyUnit::Hz).upper, 1000.0);
}

TEST(LowPassSweep, SixHundredAndOneGeometricPointsFromLowerToUpper) {
  const LowPassResult result = kalvex::calculateLowPass(request(FilterType::Butterworth, 2, "1k"));
  ASSERT_EQ(result.response.size(), 601u);
  EXPECT_DOUBLE_EQ(result.response.front().frequency, 10.0);
  EXPECT_DOUBLE_EQ(result.response.back().frequency, 100000.0);
  // Four decades in 600 steps: 150 steps a decade, so point 300 is 1 kHz, the corner: -3.01 dB
  // and -90 degrees for the second order.
  EXPECT_NEAR(result.response[300].frequency, 1000.0, 1e-9);
  EXPECT_NEAR(result.response[300].magnitudeDb, -10.0 * std::log10(2.0), 1e-9);
  EXPECT_NEAR(result.response[300].phaseDeg, -90.0, 1e-9);
  for (std::size_t i = 1; i < result.response.size(); ++i) {
    EXPECT_NEAR(result.response[i].frequency / result.response[i - 1].frequency,
                std::pow(10.0, 1.0 / 150.0), 1e-12);
  }
}

TEST(LowPassSweep, ManualLimitsAndTheirMessages) {
  LowPassRequest r = request(FilterType::Butterworth, 2, "1k");
  r.autoScale = false;
  // Upper not above lower: upper := 10 x lower, the field rewritten, the chart drawn.
  r.lowerFrequency = "100";
  r.upperFrequency = "50";
  LowPassResult result = kalvex::calculateLowPass(r);
  EXPECT_FALSE(result.stop.stopped());
  ASSERT_TRUE(result.upperFieldText.has_value());
  EXPECT_EQ(*result.upperFieldText, "1000");
  EXPECT_DOUBLE_EQ(result.sweep.lower, 100.0);
  EXPECT_DOUBLE_EQ(result.sweep.upper, 1000.0);
  // The same limits in rad/s are taken as typed.
  r.units = FrequencyUnit::RadPerSec;
  r.upperFrequency = "2k";
  result = kalvex::calculateLowPass(r);
  EXPECT_FALSE(result.upperFieldText.has_value());
  EXPECT_DOUBLE_EQ(result.sweep.upper, 2000.0);
  EXPECT_DOUBLE_EQ(result.response.back().frequency, 2000.0);

  struct Stop {
    const char* lower;
    const char* upper;
    const char* field;
    const char* message;
  };
  for (const Stop& s : {Stop{"100", "1x", "UpperFreqTEdit", "Unvalid number format"},
                        Stop{"1x", "100", "LowerFreqTEdit", "Unvalid number format"},
                        Stop{"0", "100", "LowerFreqTEdit", "Lower Freq <= 0 !"},
                        Stop{"-5", "-1", "LowerFreqTEdit", "Lower Freq <= 0 !"},
                        Stop{"1e308", "1", "UpperFreqTEdit", "Upper Freq <= Lower Freq !"}}) {
    r.lowerFrequency = s.lower;
    r.upperFrequency = s.upper;
    result = kalvex::calculateLowPass(r);
    EXPECT_EQ(result.stop.kind, kalvex::CalcStop::Kind::Error) << s.lower << " " << s.upper;
    EXPECT_EQ(result.stop.field, s.field);
    EXPECT_EQ(result.stop.message, s.message);
    EXPECT_TRUE(result.response.empty());
  }
  // An unreadable limit that is not used (auto scale) stops nothing.
  r.autoScale = true;
  EXPECT_FALSE(kalvex::calculateLowPass(r).stop.stopped());
}

TEST(LowPassStops, CornerFrequencyAndRipple) {
  struct Case {
    FilterType type;
    const char* frequency;
    const char* ripple;
    kalvex::CalcStop::Kind kind;
    const char* field;
    const char* message;
  };
  using Kind = kalvex::CalcStop::Kind;
  const Case cases[] = {
      // Not a number: silent, the previous results stay.
      {FilterType::Butterworth, "abc", "1", Kind::BlankField, "FreqTEdit", ""},
      {FilterType::Butterworth, "", "1", Kind::BlankField, "FreqTEdit", ""},
      {FilterType::Chebyshev, "1k", "1dB", Kind::BlankField, "RippleTEdit", ""},
      // Numbers that give no filter: a message in the worksheet's style.
      {FilterType::Butterworth, "0", "1", Kind::Error, "FreqTEdit", "Corner Freq <= 0 !"},
      {FilterType::Butterworth, "-1k", "1", Kind::Error, "FreqTEdit", "Corner Freq <= 0 !"},
      {FilterType::Chebyshev, "1k", "0", Kind::Error, "RippleTEdit", "Ripple <= 0 !"},
      {FilterType::Chebyshev, "1k", "-3", Kind::Error, "RippleTEdit", "Ripple <= 0 !"},
      // A ripple so small that 10^(r/10) - 1 is 0 in double precision puts the poles at infinity.
      {FilterType::Chebyshev, "1k", "1e-300", Kind::Error, "RippleTEdit", "Ripple out of range !"},
      // The ripple of a Butterworth filter is not read.
      {FilterType::Butterworth, "1k", "x", Kind::None, "", ""},
  };
  for (const Case& c : cases) {
    const LowPassResult result =
        kalvex::calculateLowPass(request(c.type, 3, c.frequency, FrequencyUnit::Hz, c.ripple));
    EXPECT_EQ(result.stop.kind, c.kind) << c.frequency << " " << c.ripple;
    EXPECT_EQ(result.stop.field, c.field) << c.frequency << " " << c.ripple;
    EXPECT_EQ(result.stop.message, c.message) << c.frequency << " " << c.ripple;
    if (c.kind != Kind::None) {
      EXPECT_TRUE(result.grid.empty());
    }
  }
}

TEST(LowPassGrid, ThreeDisplayModes) {
  // Butterworth order 3 at 1 kHz: the real pole at -2 pi 1000, the pair at Q = 1.
  const auto poles = kalvex::butterworthPoles(3, kTwoPi * 1000.0);
  using Row = kalvex::PoleGridRow;
  EXPECT_EQ(kalvex::poleGrid(poles, PoleDisplay::FrequencyQ),
            (std::vector<Row>{{"", "Type", "Fo", "Q"},
                              {"1", "Real Pole", "1.00000000000 k", ""},
                              {"2", "Pole Pair", "1.00000000000 k", "1.0000000000"}}));
  EXPECT_EQ(kalvex::poleGrid(poles, PoleDisplay::OmegaQ),
            (std::vector<Row>{{"", "Type", "Wo", "Q"},
                              {"1", "Real Pole", "6.28318530718 k", ""},
                              {"2", "Pole Pair", "6.28318530718 k", "1.0000000000"}}));
  // sigma = -pi 1000 = -3141.59..., j omega = 2 pi 1000 cos 30 degrees = 5441.398...
  EXPECT_EQ(kalvex::poleGrid(poles, PoleDisplay::SPlane),
            (std::vector<Row>{{"", "Type", "sigma", "j omega"},
                              {"1", "Real Pole", "-6.28318530718 k", ""},
                              {"2", "Pole Pair", "-3.14159265359 k", "5.44139809270 k"}}));
  // Butterworth order 2 at 1 rad/s in "Wo, Q": Wo 1 and Q 1/sqrt 2 with 11 significant digits.
  EXPECT_EQ(kalvex::poleGrid(kalvex::butterworthPoles(2, 1.0), PoleDisplay::OmegaQ)[1],
            (Row{"1", "Pole Pair", "1.00000000000", "0.70710678119"}));
  // A feature of unknown position shows "?".
  const std::vector<TCustomFeature> unknown = {{0, 0, true, FeatureKind::RealZero}};
  EXPECT_EQ(kalvex::poleGrid(unknown, PoleDisplay::SPlane)[1], (Row{"1", "Real Zero", "?", "?"}));
}

TEST(LowPassChart, DecadesAloneAreLabelled) {
  const struct {
    double value;
    const char* label;
  } cases[] = {{1000, "1.00 k"}, {10, "10.0"}, {100, "100"}, {1, "1.00"}, {0.01, "10.0 m"},
               {1e6, "1.00 M"},  {2000, ""},   {500, ""},    {0, ""}};
  for (const auto& c : cases) EXPECT_EQ(kalvex::decadeLabel(c.value), c.label) << c.value;
}

// --- Stages, checked by a nodal analysis of each circuit with ideal op-amps ---

// The MFB stage's output over its input at s: node A (R1 from the input, C2 to ground, R3 to the
// inverting input at virtual ground, R4 to the output); the inverting input (R3 from A, C5 from
// the output): VA/R3 + Vout s C5 = 0.
Complex mfbCircuit(const kalvex::MfbDesign& d, Complex s) {
  // Vout = -VA / (s C5 R3); KCL at A: (1 - VA)/R1 - VA s C2 + (Vout - VA)/R4 - VA/R3 = 0.
  const Complex voutPerVa = -1.0 / (s * d.c5 * d.r3);
  const Complex va =
      (1.0 / d.r1) / (1.0 / d.r1 + s * d.c2 + 1.0 / d.r4 + 1.0 / d.r3 - voutPerVa / d.r4);
  return va * voutPerVa;
}

// The state-variable stage: HP at the summing amplifier's output, BP and LP at the integrators'
// outputs (inverting: BP = -HP / (s R1 C1), LP = -BP / (s R2 C2)); the summing amplifier's
// inputs are equal: (HP/R6 + LP/R5) / (1/R5 + 1/R6) = (IN/R3 + BP/R4) / (1/R3 + 1/R4 + 1/R7).
Complex stateVariableCircuit(const kalvex::StateVariableDesign& d, Complex s) {
  const Complex bpPerHp = -1.0 / (s * d.r1 * d.c1);
  const Complex lpPerHp = bpPerHp * (-1.0 / (s * d.r2 * d.c2));
  const double g7 = d.r7 > 0 ? 1.0 / d.r7 : 0.0;
  const double plus = 1.0 / d.r3 + 1.0 / d.r4 + g7;
  const Complex minusPerHp = (1.0 / d.r6 + lpPerHp / d.r5) / (1.0 / d.r5 + 1.0 / d.r6);
  const Complex hp = (1.0 / d.r3 / plus) / (minusPerHp - bpPerHp / d.r4 / plus);
  return hp * lpPerHp;
}

// The RLC stage (the buffer passes the capacitor's voltage): a divider of the series element and
// the shunt C1 (with the load R1 across it for a pair).
Complex rlcCircuit(const kalvex::RlcDesign& d, Complex s) {
  if (d.realPole) return 1.0 / (1.0 + s * d.r1 * d.c1);
  const Complex shunt = 1.0 / (s * d.c1 + 1.0 / d.r1);
  return shunt / (s * d.l1 + shunt);
}

// The wanted second-order low pass at s, and the first-order one.
Complex biquad(double gain, double omega0, double q, Complex s) {
  return gain * omega0 * omega0 / (s * s + s * omega0 / q + omega0 * omega0);
}

// The circuit's response equals the wanted one at frequencies around the pole.
template <typename Circuit>
void expectSameResponse(Circuit circuit, double gain, double omega0, double q, const char* what) {
  for (const double f : {0.01, 0.3, 1.0, 1.7, 10.0}) {
    const Complex s(0.0, f * omega0);
    const Complex wanted = q > 0 ? biquad(gain, omega0, q, s) : gain / (1.0 + s / omega0);
    const Complex got = circuit(s);
    EXPECT_NEAR(std::abs(got - wanted) / std::abs(wanted), 0.0, 1e-9)
        << what << " at " << f << " x omega0, Q " << q;
  }
}

TEST(LowPassStages, MfbExampleRaisesC2ToTheNextE12Value) {
  // C2 = C5 = 1 nF, Ho = 1, Q = 0.7071: a = 1 >= 1/(4 Q^2 (Ho + 1)) = 0.25, so C2 becomes the next
  // E12 value above 4 nF, 4.7 nF, and is written back.
  const auto pole = kalvex::butterworthPoles(2, kTwoPi * 1000.0)[0];
  const kalvex::StageDesign stage = kalvex::designStage(pole, PoleDisplay::FrequencyQ, {});
  EXPECT_EQ(stage.fields.mfbC2, "4.700 nF");
  EXPECT_DOUBLE_EQ(stage.mfb.c2, 4.7e-9);
  // By hand: a = 1/4.7; R4 = (1 + sqrt(1 - 4 x 0.5 x a x 2)) / (2 x 0.70711 x a x 2 pi 1000 x
  // 4.7 nF) = 155.97 kOhm; R1 = R4 / Ho; R3 = 1 / (a R4 C2^2 omega0^2) = 34.55 kOhm.
  EXPECT_NEAR(stage.mfb.r4, 155.97e3, 10.0);
  EXPECT_DOUBLE_EQ(stage.mfb.r1, stage.mfb.r4);
  EXPECT_NEAR(stage.mfb.r3, 34.55e3, 10.0);
  EXPECT_EQ(stage.mfbTexts.components[0].name, "R1");
  EXPECT_EQ(stage.mfbTexts.components[0].value, "156.0 kOhms");
  EXPECT_EQ(stage.mfbTexts.components[4].value, "4.700 nF");
  EXPECT_EQ(stage.mfbTexts.gain, "Pass-band gain -1.000 (inverting)");
  // The nearest E24 values are 160 k, 36 k and 160 k.  By hand with the MFB analysis below:
  // omega0 = 1 / sqrt(36k x 160k x 4.7n x 1n) = 6077.7 rad/s (967.3 Hz) and
  // Q = omega0 x 4.7n / (1/160k + 1/36k + 1/160k) = 0.7092.
  EXPECT_EQ(stage.mfbTexts.check,
            "Nearest E24: R1 160 kOhms, R3 36 kOhms, R4 160 kOhms\n"
            "give Fo 967.3 Hz, Q 0.709, gain 1.000");
}

TEST(LowPassStages, EveryStageCircuitGivesItsPole) {
  // Every stage of a range of filters, with the default and other stage inputs: the circuit as
  // designed has the pole's omega0 and Q (and the designed gain).
  const std::vector<kalvex::StageInputs> inputs = {
      {},
      {0, "10n", "220p", "4", "22n", "10k", "100n"},
      {0, "1u", "1n", "0.5", "100p", "1M", "10p"},
  };
  for (const PoleCase& c : poleCases()) {
    for (const TCustomFeature& pole : polesOf(c, kTwoPi * 1000.0)) {
      const double w0 = kalvex::featureOmega0(pole);
      const double q = kalvex::featureQ(pole);
      for (const kalvex::StageInputs& in : inputs) {
        const kalvex::StageDesign stage = kalvex::designStage(pole, PoleDisplay::FrequencyQ, in);
        const kalvex::RlcDesign& rlc = stage.rlc;
        expectSameResponse([&](Complex s) { return rlcCircuit(rlc, s); }, 1.0, w0, q, "RLC");
        if (pole.kind != FeatureKind::PolePair) {
          EXPECT_FALSE(stage.pair);
          EXPECT_EQ(stage.fields.topology, 2);
          continue;
        }
        ASSERT_TRUE(stage.mfbTexts.warning.empty()) << stage.mfbTexts.warning;
        const kalvex::MfbDesign& mfb = stage.mfb;
        // The MFB stage inverts with gain Ho.
        expectSameResponse([&](Complex s) { return mfbCircuit(mfb, s); }, -mfb.ho, w0, q, "MFB");
        ASSERT_TRUE(stage.stateVariableTexts.warning.empty());
        const kalvex::StateVariableDesign& sv = stage.stateVariable;
        // Unity gain with the divider R7 (Q > 1); 2 - 1/Q without it.
        const double gain = sv.r7 > 0 ? 1.0 : 2.0 - 1.0 / q;
        EXPECT_EQ(sv.r7 > 0, q > 1.0 + 1e-7) << q;
        expectSameResponse([&](Complex s) { return stateVariableCircuit(sv, s); }, gain, w0, q,
                           "state variable");
      }
    }
  }
}

TEST(LowPassStages, StateVariableValuesAtQBelowAndAboveOne) {
  // Q = 0.7071 (k = 0.586): no R7, R3 = R (R3 = kR without the divider would give Q 0.854).
  const auto butter = kalvex::designStage(kalvex::butterworthPoles(2, 1000.0)[0],
                                          PoleDisplay::OmegaQ, {0, "", "", "", "10n", "10k", ""});
  EXPECT_DOUBLE_EQ(butter.stateVariable.r1, 1.0 / (1000.0 * 10e-9));
  EXPECT_DOUBLE_EQ(butter.stateVariable.r2, 100e3);
  EXPECT_NEAR(butter.stateVariable.r4, (std::sqrt(2.0) - 1.0) * 10e3, 1e-9);
  EXPECT_DOUBLE_EQ(butter.stateVariable.r3, 10e3);
  EXPECT_EQ(butter.stateVariable.r7, 0.0);
  EXPECT_EQ(butter.stateVariableTexts.components.size(), 8u);  // R1..R6, C1, C2
  EXPECT_EQ(butter.stateVariableTexts.gain,
            "Pass-band gain 0.586 = 2 - 1/Q (R7 is needed only for Q > 1)");
  // Q = 2 (k = 1.5): R3 = 1.5 R, R7 = 1.5 R / 0.5 = 3 R, R4 = 3 R.
  const TCustomFeature q2{-250.0, std::sqrt(1000.0 * 1000.0 - 250.0 * 250.0), false,
                          FeatureKind::PolePair};
  const auto high = kalvex::designStage(q2, PoleDisplay::OmegaQ, {0, "", "", "", "10n", "10k", ""});
  EXPECT_NEAR(high.stateVariable.r3, 15e3, 1e-8);
  EXPECT_NEAR(high.stateVariable.r7, 30e3, 1e-8);
  EXPECT_NEAR(high.stateVariable.r4, 30e3, 1e-8);
  EXPECT_EQ(high.stateVariableTexts.components[6].name, "R7");
  EXPECT_EQ(high.stateVariableTexts.components[6].value, "30.00 kOhms");
  EXPECT_EQ(high.stateVariableTexts.gain, "Pass-band gain 1.000");
}

TEST(LowPassStages, ChecksOfTheRoundedValuesFollowTheCircuits) {
  // The E24 check uses the response functions; they must agree with the nodal analyses for any
  // component values, not only designed ones.
  const kalvex::MfbDesign mfb{4.7e-9, 1e-9, 2.0, 82e3, 39e3, 160e3};
  const kalvex::StageResponse m = kalvex::mfbResponse(mfb);
  expectSameResponse([&](Complex s) { return mfbCircuit(mfb, s); }, -m.gain, m.omega0, m.q, "MFB");
  kalvex::StateVariableDesign sv;
  sv.c1 = 10e-9, sv.c2 = 22e-9, sv.r1 = 15e3, sv.r2 = 6.8e3, sv.r3 = 12e3, sv.r4 = 27e3;
  sv.r5 = 10e3, sv.r6 = 12e3, sv.r7 = 47e3;
  const kalvex::StageResponse v = kalvex::stateVariableResponse(sv);
  expectSameResponse([&](Complex s) { return stateVariableCircuit(sv, s); }, v.gain, v.omega0, v.q,
                     "state variable");
  sv.r7 = 0;
  const kalvex::StageResponse v0 = kalvex::stateVariableResponse(sv);
  expectSameResponse([&](Complex s) { return stateVariableCircuit(sv, s); }, v0.gain, v0.omega0,
                     v0.q, "state variable without R7");
  const kalvex::RlcDesign rlc{false, 1e-9, 12e3, 0.15};
  const kalvex::StageResponse r = kalvex::rlcResponse(rlc);
  expectSameResponse([&](Complex s) { return rlcCircuit(rlc, s); }, 1.0, r.omega0, r.q, "RLC");
}

TEST(LowPassStages, RoundedValuesAgreeWithAnAcCircuitSimulation) {
  // The highest-Q stage of a 1 dB Chebyshev filter of order 5 at 10 kHz with the default stage
  // fields.  Frozen from ngspice 39 (ac lin 200001 1 30k; ideal op-amps as E sources of gain 1e8),
  // the circuits built from the nearest E24 values the check lines name: f0 where the phase is
  // -90 degrees from its low-frequency value, Q as the gain there over the gain at 10 Hz.
  //   MFB (R1 R4 1.8k, R3 510, C2 270n, C5 1n): f0 10109.2 Hz, Q 5.58281, gain 1.000001
  //   state variable (R1 R2 16k, R3 91k, R4 510k, R5 R6 50k, R7 110k, 1n): f0 9947.18 Hz,
  //   Q 5.62037, gain 0.997157
  const auto pole = kalvex::chebyshevPoles(5, 1.0, kTwoPi * 10e3)[2];
  const kalvex::StageDesign stage = kalvex::designStage(pole, PoleDisplay::FrequencyQ, {});
  EXPECT_EQ(stage.fields.mfbC2, "270.0 nF");
  EXPECT_EQ(stage.mfbTexts.check,
            "Nearest E24: R1 1.8 kOhms, R3 510 Ohms, R4 1.8 kOhms\n"
            "give Fo 10.11 kHz, Q 5.583, gain 1.000");
  EXPECT_EQ(stage.stateVariableTexts.check,
            "Nearest E24: R1 16 kOhms, R2 16 kOhms, R3 91 kOhms, R4 510 kOhms, R7 110 kOhms\n"
            "give Fo 9.947 kHz, Q 5.620, gain 0.997");
}

TEST(LowPassStages, LenientFieldsReplaceWhatIsNotAPositiveNumber) {
  const auto pole = kalvex::butterworthPoles(2, kTwoPi * 1000.0)[0];
  for (const char* bad : {"abc", "", "0", "-1", "-4n7"}) {
    const kalvex::StageInputs in{0, bad, bad, bad, bad, bad, bad};
    const kalvex::StageDesign stage = kalvex::designStage(pole, PoleDisplay::FrequencyQ, in);
    // C5 and Ho read as "1"; C2 = 1 as well, then raised to the next E12 value above C5 / c =
    // 1 / 0.25 = 4: 4.7 F.
    EXPECT_EQ(stage.fields.mfbC5, "1") << bad;
    EXPECT_EQ(stage.fields.mfbHo, "1") << bad;
    EXPECT_EQ(stage.fields.mfbC2, "4.700  F") << bad;
    EXPECT_EQ(stage.fields.svC, "1") << bad;
    EXPECT_EQ(stage.fields.svR, "1") << bad;
    EXPECT_EQ(stage.fields.rlcC, "1n0") << bad;
    EXPECT_DOUBLE_EQ(stage.rlc.c1, 1e-9);
    EXPECT_TRUE(stage.mfbTexts.warning.empty());
    EXPECT_TRUE(stage.stateVariableTexts.warning.empty());
  }
  // Good texts stay as typed, SI letters and resistor notation included.
  const kalvex::StageInputs good{1, "10n", "1n0", "2", "4n7", "4k7", "2.2n"};
  const kalvex::StageDesign stage = kalvex::designStage(pole, PoleDisplay::FrequencyQ, good);
  EXPECT_EQ(stage.fields.mfbC2, "10n");
  EXPECT_EQ(stage.fields.svR, "4k7");
  EXPECT_DOUBLE_EQ(stage.stateVariable.r, 4700.0);
  EXPECT_EQ(stage.fields.topology, 1);
}

TEST(LowPassStages, OnlyTheShownSubTabOnEnterAndRealPolesOnlyRlc) {
  const auto pole = kalvex::butterworthPoles(2, kTwoPi * 1000.0)[0];
  const kalvex::StageDesign rlcOnly = kalvex::designStage(pole, PoleDisplay::FrequencyQ, {}, 2);
  EXPECT_EQ(rlcOnly.fields.mfbC2, "1n0");  // the MFB design did not run
  EXPECT_TRUE(rlcOnly.mfbTexts.components.empty());
  EXPECT_EQ(rlcOnly.rlcTexts.components.size(), 3u);
  // Real pole: R1 = 1 / (omega0 C1) = 1 / (2 pi 1000 x 1 nF) = 159.15 kOhm, no L1.
  const auto real = kalvex::butterworthPoles(3, kTwoPi * 1000.0)[0];
  const kalvex::StageDesign stage = kalvex::designStage(real, PoleDisplay::FrequencyQ, {});
  EXPECT_FALSE(stage.pair);
  EXPECT_NEAR(stage.rlc.r1, 159154.94, 0.01);
  EXPECT_EQ(stage.rlcTexts.components.size(), 2u);
  EXPECT_EQ(stage.rlcTexts.components[0].value, "159.2 kOhms");
  EXPECT_TRUE(stage.mfbTexts.components.empty());
  // Pair: L1 = 1 / (C1 omega0^2) = 25.33 H at 1 kHz with 1 nF; R1 = Q / (omega0 C1) = 112.54 k.
  const kalvex::StageDesign pair = kalvex::designStage(pole, PoleDisplay::FrequencyQ, {});
  EXPECT_EQ(pair.rlcTexts.components[0].value, "112.5 kOhms");
  EXPECT_EQ(pair.rlcTexts.components[1].value, "25.33 H");
}

TEST(LowPassStages, DescriptionLinesByDisplayMode) {
  const auto pair = kalvex::butterworthPoles(2, kTwoPi * 1000.0)[0];
  const auto real = kalvex::butterworthPoles(1, kTwoPi * 1000.0)[0];
  using Lines = std::array<std::string, 2>;
  EXPECT_EQ(kalvex::stageDescription(pair, PoleDisplay::FrequencyQ),
            (Lines{"Fo : 1.000 kHz", "Q : 0.7071"}));
  EXPECT_EQ(kalvex::stageDescription(pair, PoleDisplay::OmegaQ),
            (Lines{"Wo : 6.283 krad/sec", "Q : 0.7071"}));
  EXPECT_EQ(kalvex::stageDescription(pair, PoleDisplay::SPlane),
            (Lines{"-4.443 krad/sec", "+-j 4.443 krad/sec"}));
  EXPECT_EQ(kalvex::stageDescription(real, PoleDisplay::FrequencyQ),
            (Lines{"real pole : 1.000 kHz", ""}));
  EXPECT_EQ(kalvex::stageDescription(real, PoleDisplay::SPlane),
            (Lines{"real pole : -6.283 krad/sec", ""}));
}

// No text of a result, a report or a stage ever shows a non-finite value.
void expectNoNonFinite(const std::string& text) {
  for (const char* bad : {"nan", "inf", "NaN", "Inf"}) {
    EXPECT_EQ(text.find(bad), std::string::npos) << text;
  }
}

TEST(LowPassReport, ShowsInputsPolesAndTheChosenCircuitOfEachStage) {
  // The real pole lies at 626 Hz, the pair at 1069 Hz: the sweep runs from two decades below the
  // decade of 626 Hz to two above that of 1069 Hz.
  LowPassRequest r = request(FilterType::Chebyshev, 3, "1k", FrequencyUnit::Hz, "0.5");
  const LowPassResult result = kalvex::calculateLowPass(r);
  std::vector<kalvex::StageDesign> stages;
  for (const auto& pole : result.list.features) {
    stages.push_back(
        kalvex::designStage(pole, r.display, {1, "1n0", "1n0", "1", "1n0", "50K", "1n0"}));
  }
  const std::string text = kalvex::reportText(kalvex::lowPassReport(r, result, stages));
  expectNoNonFinite(text);
  for (const char* expected :
       {"Chebychev", "Ripple, db", "Corner Freq (Hz)", "1 Real Pole", "2 Pole Pair", "Stage 1",
        "Stage 2", "Circuit", "RLC", "State Variable", "Nearest E24",
        "1.000 Hz to 100.0 kHz (auto scale)"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  EXPECT_EQ(result.foot, "Chebychev, order 3, corner 1.0000 kHz, ripple 0.5 dB");
}

TEST(LowPassSeries, CsvHasAHeaderAndEveryPoint) {
  const LowPassResult result = kalvex::calculateLowPass(request(FilterType::Butterworth, 2, "1k"));
  const std::string csv = kalvex::lowPassSeriesCsv(result);
  EXPECT_EQ(csv.rfind("frequency_hz,magnitude_db,phase_deg\n10,", 0), 0u) << csv.substr(0, 80);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 602);
  EXPECT_NE(csv.find("\n100000,"), std::string::npos);
  expectNoNonFinite(csv);
}

TEST(LowPassPageData, LayoutBytesAndRoundTrip) {
  LowPassRequest r = request(FilterType::Chebyshev, 1, "1k", FrequencyUnit::RadPerSec, "0.5");
  r.autoScale = false;
  r.lowerFrequency = "10";
  r.upperFrequency = "";
  r.display = PoleDisplay::SPlane;
  r.stages = {{2, "a", "", "", "", "", "1n"}};
  r.activeTab = 2;
  const kalvex::PageLayout& layout = kalvex::pageLayout("TLowPassForm");
  const std::vector<std::uint8_t> bytes =
      kalvex::writePageData(layout, kalvex::lowPassPageContent(r));
  using B = std::vector<std::uint8_t>;
  B expected;
  const auto integer = [&](std::int32_t v) {
    for (int i = 0; i < 4; ++i) expected.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  const auto text = [&](const std::string& t) {
    integer(static_cast<std::int32_t>(t.size() + 1));
    expected.insert(expected.end(), t.begin(), t.end());
    expected.push_back(0);
  };
  // Type, ripple, ripple enabled, order, frequency, unit, auto scale, lower, upper, display mode,
  // stage count, per stage topology and six texts, then the active tab.
  integer(1), text("0.5"), integer(1), integer(1), text("1k"), integer(1), integer(0);
  text("10"), text(""), integer(0), integer(1);
  integer(2), text("a"), text(""), text(""), text(""), text(""), text("1n");
  integer(2);
  EXPECT_EQ(bytes, expected);

  const LowPassRequest back = kalvex::lowPassRequestFromPage(kalvex::parsePageData(layout, bytes));
  EXPECT_EQ(back.type, FilterType::Chebyshev);
  EXPECT_EQ(back.ripple, "0.5");
  EXPECT_EQ(back.order, 1);
  EXPECT_EQ(back.frequency, "1k");
  EXPECT_EQ(back.units, FrequencyUnit::RadPerSec);
  EXPECT_FALSE(back.autoScale);
  EXPECT_EQ(back.lowerFrequency, "10");
  EXPECT_EQ(back.display, PoleDisplay::SPlane);
  ASSERT_EQ(back.stages.size(), 1u);
  EXPECT_EQ(back.stages[0].topology, 2);
  EXPECT_EQ(back.stages[0].mfbC2, "a");
  EXPECT_EQ(back.stages[0].rlcC, "1n");
  EXPECT_EQ(back.activeTab, 2);
}

TEST(LowPassPageData, StoredOrderIsClampedAndEveryStageGroupKept) {
  const kalvex::PageLayout& layout = kalvex::pageLayout("TLowPassForm");
  for (const auto& [stored, order] :
       {std::pair{25, 20}, std::pair{-3, 1}, std::pair{0, 1}, std::pair{7, 7}}) {
    LowPassRequest r;
    r.order = stored;
    r.stages.resize(3);
    r.activeTab = 40;
    const auto bytes = kalvex::writePageData(layout, kalvex::lowPassPageContent(r));
    const LowPassRequest back =
        kalvex::lowPassRequestFromPage(kalvex::parsePageData(layout, bytes));
    EXPECT_EQ(back.order, order) << stored;
    // Three groups whatever the order; the active tab as stored (the window clamps it).
    EXPECT_EQ(back.stages.size(), 3u);
    EXPECT_EQ(back.activeTab, 40);
  }
}

}  // namespace
