// The noise and power worksheet against thermal noise kTB and the matched-load voltage worked out
// here, the documented case, the messages for zero values, and the page data order.
#include "worksheets/noise_power.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/formats.h"

namespace {

using namespace kalvex;

// Boltzmann's constant as the worksheet keeps it (today's value is 1.380649e-23 J/K).
constexpr double kK = 1.380622e-23;

KnownCalculatedRequest request(std::vector<std::pair<int, std::string>> fields) {
  KnownCalculatedRequest r{std::vector<std::string>(6)};
  for (auto& [q, text] : fields) r.texts[static_cast<std::size_t>(q)] = text;
  return r;
}

double value(const KnownCalculatedResult& result, int q) {
  EXPECT_TRUE(result.isKnown(q)) << q;
  return result.values.at(static_cast<std::size_t>(q));
}

TEST(NoisePower, TheDocumentedThermalNoiseOfFiftyOhms) {
  // R = 50, B = 1 MHz, T = 290 K: W = k T B = 4.0038e-15 W = -113.98 dBm; the voltage a 50 ohm
  // source delivers into a matched load is sqrt(W R) = 0.4474 uV.
  const auto result = calculateKnownCalculated(
      noisePowerSheet(), request({{NoiseR, "50"}, {NoiseB, "1M"}, {NoiseT, "290"}}));
  EXPECT_EQ(result.rule, 2);
  EXPECT_EQ(result.calculated,
            (std::vector<std::string>{"4.0040e-15", "-113.98  ", "447.43 n", "", "", ""}));
}

TEST(NoisePower, EveryRuleAgreesWithKtbAndTheMatchedLoad) {
  // One consistent set: T = 400 K, B = 25 kHz, R = 600 ohm; W = k T B, V = sqrt(W R),
  // dBm = 10 log10(W / 1 mW).  Each rule given its quantities from the set derives the others.
  const double t = 400, b = 25e3, r = 600;
  const double w = kK * t * b, v = std::sqrt(w * r), dbm = 10 * std::log10(w / 1e-3);
  const double truth[] = {w, dbm, v, r, b, t};
  const auto& rules = noisePowerSheet().rules;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    KnownCalculatedRequest req{std::vector<std::string>(6)};
    for (int q = 0; q < 6; ++q) {
      if ((rules[i] >> q & 1U) != 0)
        req.texts[static_cast<std::size_t>(q)] = formatGeneral(truth[q]);
    }
    const auto result = calculateKnownCalculated(noisePowerSheet(), req);
    ASSERT_EQ(result.rule, static_cast<int>(i));
    for (int q = 0; q < 6; ++q) {
      if (!result.isKnown(q)) continue;
      EXPECT_NEAR(value(result, q) / truth[q], 1.0, 1e-12) << "rule " << i << " quantity " << q;
    }
    // What a rule can tell: power always; the voltage only with a resistance, and so on.
    EXPECT_TRUE(result.isKnown(NoiseW) && result.isKnown(NoiseDbm)) << i;
  }
}

TEST(NoisePower, MessagesForBadNumbersAndZeroValues) {
  const auto bad = calculateKnownCalculated(noisePowerSheet(), request({{NoiseT, "room"}}));
  EXPECT_EQ(bad.stop.kind, CalcStop::Kind::BadNumber);
  EXPECT_EQ(bad.stop.field, "TempTEdit");
  EXPECT_EQ(bad.stop.message, "number needed !");
  EXPECT_EQ(
      calculateKnownCalculated(noisePowerSheet(), request({{NoiseV, "1"}, {NoiseR, "0"}})).warning,
      "Need Resistance > 0");
  EXPECT_EQ(
      calculateKnownCalculated(noisePowerSheet(), request({{NoiseB, "1M"}, {NoiseT, "0"}})).warning,
      "Need Temperature > 0");
  // -200 dBm is a power of 1e-23 W, not an error.
  const auto tiny = calculateKnownCalculated(noisePowerSheet(), request({{NoiseDbm, "-200"}}));
  EXPECT_EQ(tiny.warning, "");
  EXPECT_EQ(tiny.calculated[NoiseW], "1.0000e-23");
}

TEST(NoisePower, PageDataKeepsTheWindowsFieldOrder) {
  // ResistanceTEdit, VoltsTEdit, dbmTEdit, WattsTEdit, BandwidthTEdit, TempTEdit.
  const auto r = request(
      {{NoiseR, "a"}, {NoiseV, "b"}, {NoiseDbm, "c"}, {NoiseW, "d"}, {NoiseB, "e"}, {NoiseT, "f"}});
  const auto bytes =
      writePageData(pageLayout("TNoisePwrForm"), knownCalculatedPageContent(noisePowerSheet(), r));
  ASSERT_EQ(bytes.size(), 6u * 6);
  std::string order;
  for (std::size_t i = 0; i < 6; ++i) order += static_cast<char>(bytes[i * 6 + 4]);
  EXPECT_EQ(order, "abcdef");
}

}  // namespace
