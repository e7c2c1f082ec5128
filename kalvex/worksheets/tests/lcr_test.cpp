// The LCR worksheet against the impedances of the series and parallel tuned circuits computed
// here with complex numbers, the documented cases, its messages and its page data byte for byte.
#include "worksheets/lcr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "numeric/formats.h"

namespace {

using kalvex::calculateKnownCalculated;
using kalvex::lcrSheet;
using namespace std::complex_literals;

constexpr double kPi = std::numbers::pi;

// The request with the given fields (F, C, L, X, Rp, Rs, Q); the others blank.
kalvex::KnownCalculatedRequest request(std::vector<std::pair<int, std::string>> fields) {
  kalvex::KnownCalculatedRequest r{std::vector<std::string>(7)};
  for (auto& [q, text] : fields) r.texts[static_cast<std::size_t>(q)] = text;
  return r;
}

// A shown value read back as a number.
double shown(const kalvex::KnownCalculatedResult& result, int q) {
  const auto parsed = kalvex::parseEngineering(result.calculated.at(static_cast<std::size_t>(q)));
  EXPECT_TRUE(parsed.ok) << q << ": '" << result.calculated[static_cast<std::size_t>(q)] << "'";
  return parsed.value;
}

TEST(Lcr, FrequencyAndCapacitanceGiveReactanceAndInductance) {
  // 1 MHz, 100 pF: X = 1 / (2 pi 1e6 100e-12) = 1591.549431 ohm, L = X / (2 pi 1e6) = 253.30296 uH.
  const auto result =
      calculateKnownCalculated(lcrSheet(), request({{kalvex::LcrF, "1M"}, {kalvex::LcrC, "100p"}}));
  EXPECT_EQ(result.rule, 26);
  EXPECT_EQ(result.calculated,
            (std::vector<std::string>{"", "", "253.3029591 u", "1.591549431 k", "", "", ""}));
}

TEST(Lcr, SeriesCircuitResonatesAndItsLossConvertsToTheParallelOne) {
  // Rule 1 (F C Rs): the series circuit Rs + jwL + 1/(jwC) with the derived L is purely resistive
  // at F; the parallel loss Rp = X Q is the series branch Rs + jX turned into its parallel form,
  // (Rs^2 + X^2) / Rs, to within 1/Q^2 (the worksheet's forms hold for a high Q).
  const struct {
    const char *f, *c, *rs;
  } cases[] = {{"1M", "100p", "2"}, {"7.1M", "33p", "5"}, {"50k", "10n", "0.3"}};
  for (const auto& c : cases) {
    const auto result = calculateKnownCalculated(
        lcrSheet(), request({{kalvex::LcrF, c.f}, {kalvex::LcrC, c.c}, {kalvex::LcrRs, c.rs}}));
    ASSERT_EQ(result.rule, 1) << c.f;
    const double w = 2 * kPi * kalvex::parseEngineering(c.f).value;
    const double cap = kalvex::parseEngineering(c.c).value;
    const double rs = kalvex::parseEngineering(c.rs).value;
    const double l = shown(result, kalvex::LcrL), x = shown(result, kalvex::LcrX);
    const double q = shown(result, kalvex::LcrQ), rp = shown(result, kalvex::LcrRp);
    const std::complex<double> series = rs + 1i * w * l + 1.0 / (1i * w * cap);
    EXPECT_NEAR(series.imag() / x, 0.0, 1e-8) << c.f;
    EXPECT_NEAR(series.real(), rs, 1e-9 * rs);
    EXPECT_NEAR(x, w * l, 1e-8 * x);
    EXPECT_NEAR(q, x / rs, 1e-8 * q);
    const std::complex<double> branch = rs + 1i * x;
    const double parallel = 1 / (1.0 / branch).real();
    EXPECT_NEAR(rp / parallel, 1.0, 2.0 / (q * q)) << c.f;
    EXPECT_EQ(result.calculated[kalvex::LcrF], "");
    EXPECT_EQ(result.calculated[kalvex::LcrRs], "");
  }
}

TEST(Lcr, ParallelCircuitWithoutFrequencyResonatesWhereTheTextbookSays) {
  // Rule 14 (C L Rp): f0 = 1 / (2 pi sqrt(L C)); the parallel circuit's admittance
  // 1/Rp + jwC + 1/(jwL) is 1/Rp at f0, and Q = Rp / X with X = sqrt(L / C).
  const auto result = calculateKnownCalculated(
      lcrSheet(), request({{kalvex::LcrC, "1n"}, {kalvex::LcrL, "10u"}, {kalvex::LcrRp, "5k"}}));
  ASSERT_EQ(result.rule, 14);
  const double f0 = 1 / (2 * kPi * std::sqrt(10e-6 * 1e-9));
  EXPECT_NEAR(shown(result, kalvex::LcrF), f0, 1e-8 * f0);
  const double w = 2 * kPi * shown(result, kalvex::LcrF);
  const std::complex<double> admittance = 1 / 5000.0 + 1i * w * 1e-9 + 1.0 / (1i * w * 10e-6);
  EXPECT_NEAR(admittance.imag() * 5000, 0.0, 1e-7);
  EXPECT_NEAR(shown(result, kalvex::LcrX), 100.0, 1e-7);
  EXPECT_NEAR(shown(result, kalvex::LcrQ), 50.0, 1e-7);
  EXPECT_NEAR(shown(result, kalvex::LcrRs), 2.0, 1e-8);
  EXPECT_EQ(result.calculated[kalvex::LcrC], "");
}

TEST(Lcr, LossesAloneGiveReactanceAndQ) {
  // Rule 25 (Rp Rs): X = sqrt(Rs Rp) = 100, Q = Rp / X = 100; no frequency, so no C or L.
  const auto result =
      calculateKnownCalculated(lcrSheet(), request({{kalvex::LcrRp, "10k"}, {kalvex::LcrRs, "1"}}));
  ASSERT_EQ(result.rule, 25);
  EXPECT_NEAR(shown(result, kalvex::LcrX), 100.0, 1e-7);
  EXPECT_NEAR(shown(result, kalvex::LcrQ), 100.0, 1e-7);
  EXPECT_EQ(result.calculated[kalvex::LcrF], "");
  EXPECT_EQ(result.calculated[kalvex::LcrC], "");
  EXPECT_EQ(result.calculated[kalvex::LcrL], "");
}

TEST(Lcr, AnInputNotInTheRuleIsDerivedAndShown) {
  // F, C and Q take rule 0; the typed L (not in the rule) is replaced by the derived value.
  const auto result = calculateKnownCalculated(lcrSheet(), request({{kalvex::LcrF, "1M"},
                                                                    {kalvex::LcrC, "100p"},
                                                                    {kalvex::LcrL, "1"},
                                                                    {kalvex::LcrQ, "100"}}));
  EXPECT_EQ(result.rule, 0);
  EXPECT_EQ(result.calculated[kalvex::LcrL], "253.3029591 u");
  EXPECT_EQ(result.calculated[kalvex::LcrQ], "");
}

TEST(Lcr, MessagesForBadNumbersAndValuesAtOrBelowZero) {
  const struct {
    std::vector<std::pair<int, std::string>> fields;
    kalvex::CalcStop::Kind stop;
    std::string field, message;
  } cases[] = {
      // Rs is read before Rp.
      {{{kalvex::LcrRp, "1q"}, {kalvex::LcrRs, "x"}},
       kalvex::CalcStop::Kind::BadNumber,
       "RsTEdit",
       "number needed !"},
      {{{kalvex::LcrF, "0"}, {kalvex::LcrC, "100p"}},
       kalvex::CalcStop::Kind::None,
       "",
       "Need F > 0"},
      {{{kalvex::LcrX, "0"}, {kalvex::LcrRp, "1k"}},
       kalvex::CalcStop::Kind::None,
       "",
       "Need X > 0"},
      {{{kalvex::LcrF, "1M"}, {kalvex::LcrC, "-1n"}},
       kalvex::CalcStop::Kind::None,
       "",
       "Need C > 0"},
      {{{kalvex::LcrF, "1e-200"}, {kalvex::LcrC, "1e-200"}},
       kalvex::CalcStop::Kind::None,
       "",
       "Results out of range"},
  };
  for (const auto& c : cases) {
    const auto result = calculateKnownCalculated(lcrSheet(), request(c.fields));
    EXPECT_EQ(result.stop.kind, c.stop) << c.message;
    if (c.stop == kalvex::CalcStop::Kind::None) {
      EXPECT_EQ(result.warning, c.message);
    } else {
      EXPECT_EQ(result.stop.field, c.field);
      EXPECT_EQ(result.stop.message, c.message);
    }
    for (const std::string& text : result.calculated) EXPECT_EQ(text, "") << c.message;
  }
}

TEST(Lcr, PageDataIsTheSevenFieldsInOrder) {
  auto r = request({{kalvex::LcrF, "1M"}, {kalvex::LcrQ, "50"}});
  const auto bytes = kalvex::writePageData(kalvex::pageLayout("TLCRForm"),
                                           kalvex::knownCalculatedPageContent(lcrSheet(), r));
  // FreqTEdit, CTEdit, LTEdit, XTEdit, RpTEdit, RsTEdit, QTEdit; a text is its length with the
  // zero byte, the characters and the zero byte.
  const std::vector<std::uint8_t> expected = {
      3, 0, 0, 0, '1', 'M', 0,                                                        // FreqTEdit
      1, 0, 0, 0, 0,   1,   0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0,  // C L X Rp Rs
      3, 0, 0, 0, '5', '0', 0};                                                       // QTEdit
  EXPECT_EQ(bytes, expected);
  const auto back = kalvex::knownCalculatedRequestFromPage(
      lcrSheet(), kalvex::parsePageData(kalvex::pageLayout("TLCRForm"), bytes));
  EXPECT_EQ(back.texts, r.texts);
}

}  // namespace
