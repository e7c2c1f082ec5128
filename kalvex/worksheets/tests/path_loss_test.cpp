// The path loss worksheet against the free-space (Friis) link budget worked out here, the
// documented cases, the messages for zero values and dB values beyond range, and the page data's
// field order.
#include "worksheets/path_loss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "numeric/formats.h"

namespace {

using namespace kalvex;

constexpr double kPi = std::numbers::pi;
// The worksheet keeps c = 3e8 m/s; so does this test.  Z0 = 120 pi here (376.99112 ohm), against
// the worksheet's 376.9911.
constexpr double kC = 3e8;
constexpr double kZ0 = 120 * kPi;

KnownCalculatedRequest request(std::vector<std::pair<int, std::string>> fields) {
  // A new page's texts (both gains "0"), then the given fields.
  KnownCalculatedRequest r = knownCalculatedDefaults(pathLossSheet());
  for (auto& [q, text] : fields) r.texts[static_cast<std::size_t>(q)] = text;
  return r;
}

double value(const KnownCalculatedResult& result, int q) {
  EXPECT_TRUE(result.isKnown(q)) << q;
  return result.values.at(static_cast<std::size_t>(q));
}

double dbm(double watts) { return 10 * std::log10(watts / 1e-3); }

TEST(PathLoss, ANewPageHasBothGainsAtZero) {
  const auto texts = knownCalculatedDefaults(pathLossSheet()).texts;
  EXPECT_EQ(texts[PathGt], "0");
  EXPECT_EQ(texts[PathGr], "0");
  EXPECT_EQ(texts[PathPt], "");
}

TEST(PathLoss, TheDocumentedLinkAndFriis) {
  // 1 W, isotropic antennas, 1 km at 100 MHz: S = 1 / (4 pi 1e6) = 7.958e-8 W/m2,
  // E = sqrt(S Z0) = 5.477 mV/m, lambda = 3 m, Ae = lambda^2 / (4 pi) = 0.7162 m2, Pr = 57.0 nW.
  const auto result = calculateKnownCalculated(
      pathLossSheet(), request({{PathPt, "1"}, {PathD, "1000"}, {PathF, "100M"}}));
  EXPECT_EQ(result.rule, 0);
  EXPECT_EQ(result.calculated[PathS], "79.577 n");
  EXPECT_EQ(result.calculated[PathE], "5.4772 m");
  EXPECT_EQ(result.calculated[PathAe], "716.20 m");
  EXPECT_EQ(result.calculated[PathPr], "56.993 n");
  EXPECT_EQ(result.calculated[PathPrDbm], "-42.442  ");
  EXPECT_EQ(result.calculated[PathPtDbm], "30.000  ");
  EXPECT_EQ(result.calculated[PathD], "");

  // Friis for other links: Pr = Pt Gt Gr (lambda / (4 pi D))^2.
  const struct {
    double pt, gtDb, d, grDb, f;
  } links[] = {{10, 6, 25e3, 3, 433e6}, {0.1, 2.15, 300, 2.15, 2.4e9}, {50, 20, 36e6, 40, 12e9}};
  for (const auto& l : links) {
    const auto r =
        calculateKnownCalculated(pathLossSheet(), request({{PathPt, formatGeneral(l.pt)},
                                                           {PathGt, formatGeneral(l.gtDb)},
                                                           {PathD, formatGeneral(l.d)},
                                                           {PathGr, formatGeneral(l.grDb)},
                                                           {PathF, formatGeneral(l.f)}}));
    ASSERT_EQ(r.rule, 0);
    const double lambda = kC / l.f;
    const double gt = std::pow(10, l.gtDb / 10), gr = std::pow(10, l.grDb / 10);
    const double friis = l.pt * gt * gr * std::pow(lambda / (4 * kPi * l.d), 2);
    // The worksheet's 1/(4 pi) = 0.0795774715 is 6e-10 short, twice over in Pr.
    EXPECT_NEAR(value(r, PathPr) / friis, 1.0, 1e-8) << l.f;
    EXPECT_NEAR(value(r, PathPrDbm), dbm(friis), 1e-7);
    const double density = l.pt * gt / (4 * kPi * l.d * l.d);
    EXPECT_NEAR(value(r, PathS) / density, 1.0, 1e-8);
    EXPECT_NEAR(value(r, PathE) / std::sqrt(density * kZ0), 1.0, 1e-7);
  }
}

TEST(PathLoss, PowersAtBothEndsGiveThePathLength) {
  // Rule 14 (Pt Gt Ae Pr): S = Pr / Ae, and the path length satisfies S = Pt Gt / (4 pi D^2).
  const auto result = calculateKnownCalculated(
      pathLossSheet(), request({{PathPt, "5"}, {PathGt, "3"}, {PathAe, "0.25"}, {PathPr, "1n"}}));
  EXPECT_EQ(result.rule, 14);
  EXPECT_NEAR(value(result, PathS), 1e-9 / 0.25, 1e-20);
  const double d = value(result, PathD);
  EXPECT_NEAR(5 * std::pow(10, 0.3) / (4 * kPi * d * d) / value(result, PathS), 1.0, 1e-8);
  EXPECT_EQ(result.calculated[PathF], "");  // no receive gain, so no frequency
  // In dBm at both ends (rule 17) the same link gives the same length.
  const auto inDbm =
      calculateKnownCalculated(pathLossSheet(), request({{PathPtDbm, formatGeneral(dbm(5))},
                                                         {PathGt, "3"},
                                                         {PathAe, "0.25"},
                                                         {PathPrDbm, formatGeneral(dbm(1e-9))}}));
  EXPECT_EQ(inDbm.rule, 17);
  EXPECT_NEAR(value(inDbm, PathD) / d, 1.0, 1e-9);
}

TEST(PathLoss, AreaAndFrequencyGiveTheGainAndBack) {
  // Rule 36 (f Ae): the isotropic antenna's area at 100 MHz is 0.71620 m2, so 0.7162 m2 is
  // 10 log10(1.0000038) = 16.7 micro-dBi.
  const auto gain = calculateKnownCalculated(
      pathLossSheet(), request({{PathF, "100M"}, {PathAe, "0.7162"}, {PathGr, ""}}));
  EXPECT_EQ(gain.rule, 36);
  EXPECT_NEAR(value(gain, PathGr), 10 * std::log10(4 * kPi * 0.7162 / 9), 1e-12);
  EXPECT_EQ(gain.calculated[PathGr], "16.713 u");
  // Rule 34 (Gr Ae): the frequency at which 0.7162 m2 has a gain of 0 dBi.
  const auto frequency = calculateKnownCalculated(pathLossSheet(), request({{PathAe, "0.7162"}}));
  EXPECT_EQ(frequency.rule, 34);
  EXPECT_NEAR(value(frequency, PathF), kC / std::sqrt(4 * kPi * 0.7162), 1e-3);
}

TEST(PathLoss, MessagesForBadNumbersZeroValuesAndHugeDbValues) {
  const auto bad = calculateKnownCalculated(pathLossSheet(), request({{PathD, "about 1000"}}));
  EXPECT_EQ(bad.stop.kind, CalcStop::Kind::BadNumber);
  EXPECT_EQ(bad.stop.field, "PathLengthTEdit");
  EXPECT_EQ(bad.stop.message, "number needed - or blank !");
  const struct {
    std::vector<std::pair<int, std::string>> fields;
    std::string warning;
  } cases[] = {
      {{{PathPt, "1"}, {PathD, "1000"}, {PathF, "0"}}, "Need Frequency > 0"},
      {{{PathPt, "1"}, {PathD, "0"}}, "Need Path length > 0"},
      {{{PathE, "-1"}}, "Need Field strength > 0"},
      {{{PathPtDbm, "5000"}}, "Results out of range"},
      // Negative dB values are ordinary: -30 dBm is 1 uW.
      {{{PathPtDbm, "-30"}}, ""},
  };
  for (const auto& c : cases) {
    const auto result = calculateKnownCalculated(pathLossSheet(), request(c.fields));
    EXPECT_EQ(result.warning, c.warning);
    if (!c.warning.empty()) {
      for (const std::string& text : result.calculated) EXPECT_EQ(text, "") << c.warning;
    }
  }
  EXPECT_EQ(
      calculateKnownCalculated(pathLossSheet(), request({{PathPtDbm, "-30"}})).calculated[PathPt],
      "1.0000 u");
}

TEST(PathLoss, PageDataKeepsTheWindowsFieldOrder) {
  // PathLength, RxFieldStrength, RxPowerDensity, RxGain, RxArea, RxWatts, RxDbm, Frequency,
  // TxWatts, TxDbm, TxGain.
  KnownCalculatedRequest r{std::vector<std::string>(11)};
  const char letters[] = {'i', 'j', 'k', 'a', 'b', 'c', 'd', 'h', 'e', 'f', 'g'};
  for (std::size_t q = 0; q < 11; ++q) r.texts[q] = std::string(1, letters[q]);
  const auto bytes =
      writePageData(pageLayout("TPathLossForm"), knownCalculatedPageContent(pathLossSheet(), r));
  ASSERT_EQ(bytes.size(), 11u * 6);
  std::string order;
  for (std::size_t i = 0; i < 11; ++i) order += static_cast<char>(bytes[i * 6 + 4]);
  EXPECT_EQ(order, "abcdefghijk");
  EXPECT_EQ(knownCalculatedRequestFromPage(pathLossSheet(),
                                           parsePageData(pageLayout("TPathLossForm"), bytes))
                .texts,
            r.texts);
}

}  // namespace
