// The matching-networks worksheet: every network, loaded by R2, must present R1 at its input at the
// design frequency (each topology's input impedance written out here with complex numbers), the
// per-network messages and the input warnings follow the documented cases, no text is ever "inf"
// or "nan", and the page data has the documented layout.
#include "worksheets/match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <map>
#include <numbers>

#include "project/page_data.h"

namespace {

using kalvex::MatchNetwork;
using Z = std::complex<double>;

// Impedances in parallel, summed as admittances (a tank at resonance has no finite impedance).
Z parallel(std::initializer_list<Z> branches) {
  Z admittance = 0.0;
  for (const Z branch : branches) admittance += 1.0 / branch;
  return 1.0 / admittance;
}

// The components of a computed network by name, in henries and farads.
std::map<std::string, double> partsOf(const kalvex::MatchNetworkResult& network) {
  std::map<std::string, double> parts;
  for (const auto& component : network.components) parts[component.name] = component.value;
  return parts;
}

// The input impedance of a network terminated by r2 at angular frequency w, for the topology of
// each network (see the header).
Z inputImpedance(MatchNetwork network, const kalvex::MatchNetworkResult& result, double r2,
                 double w) {
  auto p = partsOf(result);
  const auto xl = [&](const char* name) { return Z(0.0, w * p.at(name)); };
  const auto xc = [&](const char* name) { return Z(0.0, -1.0 / (w * p.at(name))); };
  const Z load(r2, 0.0);
  switch (network) {
    case MatchNetwork::TappedC:
      return parallel({xl("L"), xc("C1") + parallel({xc("C2"), load})});
    case MatchNetwork::Transformer: {
      // An ideal N : 1 transformer shows N^2 R2 at its primary.
      const double n = result.turnsRatio;
      return parallel({xl("Primary L"), xc("C"), n * n * load});
    }
    case MatchNetwork::Pi:
      return parallel({xc("C1"), xl("L") + parallel({xc("C2"), load})});
    case MatchNetwork::LNetwork:
      return parallel({xc("C"), xl("L") + load});
    case MatchNetwork::Lcc1:
      return xc("C2") + parallel({xc("C1"), xl("L") + load});
    case MatchNetwork::Lcc2:
      return parallel({xc("C2"), xc("C1") + xl("L") + load});
    case MatchNetwork::Tee:
      return xl("L1") + parallel({xc("C"), xl("L2") + load});
    case MatchNetwork::TopC:
      return parallel({xl("L"), xc("C1"), xc("C2") + load});
  }
  return {};
}

kalvex::MatchResult match(const char* r1, const char* r2, const char* q, const char* f) {
  kalvex::MatchRequest request;
  request.r1 = r1;
  request.r2 = r2;
  request.q = q;
  request.frequency = f;
  return kalvex::calculateMatch(request);
}

TEST(Match, EveryNetworkLoadedByR2PresentsR1) {
  const struct {
    const char *r1, *r2, *q, *f;
    double r1Ohm, r2Ohm, hz;
  } cases[] = {
      {"1000", "100", "12", "1M", 1000, 100, 1e6},   // the defaults
      {"50", "10", "5", "14.2M", 50, 10, 14.2e6},    // a transmitter output stage
      {"600", "75", "4", "455k", 600, 75, 455e3},    // just above Qmin = 2.65
      {"4k7", "1k", "2.5", "10k", 4700, 1000, 1e4},  // resistor notation
      {"1000", "999", "0.5", "50", 1000, 999, 50},   // nearly equal resistances
      {"50", "50", "12", "1M", 50, 50, 1e6},         // equal: Pi, T and Transformer only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.r1) + " " + c.r2 + " Q " + c.q + " " + c.f);
    const kalvex::MatchResult result = match(c.r1, c.r2, c.q, c.f);
    ASSERT_EQ(result.warning, "");
    const double w = 2.0 * std::numbers::pi * c.hz;
    int computed = 0;
    for (int i = 0; i < kalvex::kMatchNetworkCount; ++i) {
      const auto network = static_cast<MatchNetwork>(i);
      if (!result[network].computed) continue;
      ++computed;
      const Z z = inputImpedance(network, result[network], c.r2Ohm, w);
      EXPECT_NEAR(z.real(), c.r1Ohm, 1e-9 * c.r1Ohm) << kalvex::matchNetworkTitle(network);
      EXPECT_NEAR(z.imag(), 0.0, 1e-9 * c.r1Ohm) << kalvex::matchNetworkTitle(network);
    }
    EXPECT_EQ(computed, c.r1Ohm == c.r2Ohm ? 3 : 8);
  }
}

TEST(Match, LoadedQSetsTheComponentsWhereTheNetworkFixesIt) {
  // At the defaults (1000 to 100 ohm, Q 12, 1 MHz), the shunt reactance across R1 of the tank
  // networks is R1 / Q = 83.33 ohm, and the transformer's ratio is sqrt(10).
  const kalvex::MatchResult result = match("1000", "100", "12", "1M");
  const double w = 2e6 * std::numbers::pi;
  EXPECT_NEAR(partsOf(result[MatchNetwork::TappedC]).at("L") * w, 1000.0 / 12, 1e-9);
  EXPECT_NEAR(1.0 / (w * partsOf(result[MatchNetwork::Pi]).at("C1")), 1000.0 / 12, 1e-9);
  EXPECT_NEAR(partsOf(result[MatchNetwork::TopC]).at("L") * w, 1000.0 / 12, 1e-9);
  EXPECT_NEAR(partsOf(result[MatchNetwork::Tee]).at("L1") * w, 1000.0 * 12, 1e-6);
  EXPECT_NEAR(result[MatchNetwork::Transformer].turnsRatio, std::sqrt(10.0), 1e-12);
  // The texts: 1000 / (12 * 2 pi 1e6) = 13.2629 uH; N = 3.16 : 1; Q = 3.00 of the L network.
  EXPECT_EQ(result[MatchNetwork::TappedC].components[0].text, "13.263 uH");
  EXPECT_EQ(result[MatchNetwork::Transformer].extra, "N = 3.16 : 1");
  EXPECT_EQ(result[MatchNetwork::LNetwork].extra, "Q = 3.00");
  // The L network: x = sqrt(1000 * 100 - 100^2) = 300 ohm, L = 300 / w = 47.746 uH.
  EXPECT_EQ(result[MatchNetwork::LNetwork].components[0].text, "47.746 uH");
}

TEST(Match, NetworkMessagesFollowTheRatioAndQ) {
  const auto messages = [](const kalvex::MatchResult& result) {
    std::vector<std::string> texts;
    for (const auto& network : result.networks) texts.push_back(network.message);
    return texts;
  };
  using V = std::vector<std::string>;
  // Tab order: Tapped C, Transformer, Pi, L Network, L-C-C 1, L-C-C 2, T, Top C.
  EXPECT_EQ(messages(match("1000", "100", "12", "1M")), V(8, ""));
  const std::string q3 = "Need Q > 3.00";
  EXPECT_EQ(messages(match("1000", "100", "2", "1M")), (V{q3, "", q3, "", q3, "", q3, q3}));
  const std::string eq = "Need R1 > R2";
  EXPECT_EQ(messages(match("50", "50", "12", "1M")), (V{eq, "", "", eq, eq, eq, "", eq}));
  // Qmin = sqrt(65 / 64 - 1) = 0.125 exactly: two decimals round the half away from zero.
  const kalvex::MatchResult half = match("65", "64", "0.1", "1M");
  EXPECT_EQ(half[MatchNetwork::Pi].message, "Need Q > 0.13");
  // Q equal to Qmin is not enough.
  EXPECT_EQ(match("1000", "100", "3", "1M")[MatchNetwork::Tee].message, q3);
  // A network that cannot be computed has no components.
  EXPECT_TRUE(match("1000", "100", "2", "1M")[MatchNetwork::Pi].components.empty());
}

TEST(Match, InputWarningsStopEveryNetwork) {
  const struct {
    const char *r1, *r2, *q, *f;
    const char* warning;
    const char* focus;
    kalvex::CalcStop::Kind stop;
  } cases[] = {
      {"1000", "100", "twelve", "1M", "Numbers needed !", "", kalvex::CalcStop::Kind::BadNumber},
      {"1x", "100", "12", "1M", "Numbers needed !", "", kalvex::CalcStop::Kind::BadNumber},
      {"1000", "", "12", "1M", "Numbers needed !", "", kalvex::CalcStop::Kind::BadNumber},
      {"0", "100", "12", "1M", "Need R1 > 0", "R1TEdit", kalvex::CalcStop::Kind::None},
      {"1000", "-100", "12", "1M", "Need R2 > 0", "R2TEdit", kalvex::CalcStop::Kind::None},
      {"50", "100", "12", "1M", "Need R1 >= R2", "", kalvex::CalcStop::Kind::None},
      {"1000", "100", "0", "1M", "Need Q > 0", "QTEdit", kalvex::CalcStop::Kind::None},
      {"1000", "100", "12", "0", "Need Frequency > 0", "FreqTEdit", kalvex::CalcStop::Kind::Error},
      {"1000", "100", "12", "-1k", "Need Frequency > 0", "FreqTEdit",
       kalvex::CalcStop::Kind::Error},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.r1) + " " + c.r2 + " " + c.q + " " + c.f);
    const kalvex::MatchResult result = match(c.r1, c.r2, c.q, c.f);
    EXPECT_EQ(result.warning, c.warning);
    EXPECT_EQ(result.focusField, c.focus);
    EXPECT_EQ(result.stop.kind, c.stop);
    for (const auto& network : result.networks) {
      EXPECT_FALSE(network.computed);
      EXPECT_EQ(network.message, "");
    }
  }
  // The field that held no number is named, in the reading order Q, R1, R2, frequency.
  EXPECT_EQ(match("x", "y", "12", "1M").stop.field, "R1TEdit");
  EXPECT_EQ(match("1000", "100", "12", "1,5M").stop.field, "FreqTEdit");
}

TEST(Match, TheFrequencyTakesItsPrefixLetter) {
  // 1M is a megahertz, 1m a millihertz: the inductances differ by 1e9.
  const double mega = partsOf(match("1000", "100", "12", "1M")[MatchNetwork::TopC]).at("L");
  const double milli = partsOf(match("1000", "100", "12", "1m")[MatchNetwork::TopC]).at("L");
  EXPECT_NEAR(milli / mega, 1e9, 1e-3);
}

TEST(Match, NoTextIsEverNotANumber) {
  const char* const extremes[][4] = {{"1e308", "1e-308", "1e200", "1e300"},
                                     {"1e308", "1", "1e-300", "1e308"},
                                     {"1e-300", "1e-300", "1e300", "1e-300"},
                                     {"1.7e308", "1e308", "1e308", "1e308"}};
  for (const auto& e : extremes) {
    const kalvex::MatchResult result = match(e[0], e[1], e[2], e[3]);
    for (const kalvex::ResultText& text : kalvex::matchTexts(result)) {
      EXPECT_EQ(text.text.find("inf"), std::string::npos) << text.key << "=" << text.text;
      EXPECT_EQ(text.text.find("nan"), std::string::npos) << text.key << "=" << text.text;
    }
  }
}

TEST(Match, PageDataHasTheDocumentedLayout) {
  kalvex::MatchRequest request;
  request.network = 2;
  request.r1 = "50";
  request.r2 = "12.5";
  request.q = "4";
  request.frequency = "7.1M";
  const std::vector<std::uint8_t> bytes =
      kalvex::writePageData(kalvex::pageLayout("TMatchForm"), kalvex::matchPageContent(request));
  // Integer tab, then the texts R1, R2, Q, frequency, each as a length n (text + zero byte).
  const std::vector<std::uint8_t> expected = {2, 0, 0, 0,                         //
                                              3, 0, 0, 0, '5', '0', 0,            //
                                              5, 0, 0, 0, '1', '2', '.', '5', 0,  //
                                              2, 0, 0, 0, '4', 0,                 //
                                              5, 0, 0, 0, '7', '.', '1', 'M', 0};
  EXPECT_EQ(bytes, expected);
  const kalvex::MatchRequest back =
      kalvex::matchRequestFromPage(kalvex::parsePageData(kalvex::pageLayout("TMatchForm"), bytes));
  EXPECT_EQ(back.network, 2);
  EXPECT_EQ(back.r1, "50");
  EXPECT_EQ(back.r2, "12.5");
  EXPECT_EQ(back.q, "4");
  EXPECT_EQ(back.frequency, "7.1M");
  // A tab index no tab set has reads as the default, Top C.
  std::vector<std::uint8_t> damaged = bytes;
  damaged[0] = 9;
  EXPECT_EQ(
      kalvex::matchRequestFromPage(kalvex::parsePageData(kalvex::pageLayout("TMatchForm"), damaged))
          .network,
      7);
}

}  // namespace
