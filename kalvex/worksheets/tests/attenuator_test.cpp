// The attenuator worksheet: each attenuator, built here as a resistor network from the computed
// values and solved by nodal analysis, must show R0 at its input when loaded by R0 and pass K of
// the voltage per section; the ladder's taps must each sit A dB below the one before with a source
// resistance of R0.  Then the documented values, the tap labels, the errors and the page data.
#include "worksheets/attenuator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "project/page_data.h"

namespace {

// A resistor network: node 0 is ground, current sources feed nodes, solved for node voltages.
class Network {
 public:
  explicit Network(int nodes) : m_g(nodes, std::vector<double>(nodes, 0.0)), m_i(nodes, 0.0) {}
  void resistor(int a, int b, double ohms) {
    const double g = 1.0 / ohms;
    m_g[a][a] += g;
    m_g[b][b] += g;
    m_g[a][b] -= g;
    m_g[b][a] -= g;
  }
  void inject(int node, double amps) { m_i[node] += amps; }
  // Node voltages (index 0, ground, is 0).
  std::vector<double> solve() const {
    const int n = static_cast<int>(m_g.size()) - 1;
    std::vector<std::vector<double>> m(n, std::vector<double>(n + 1));
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) m[r][c] = m_g[r + 1][c + 1];
      m[r][n] = m_i[r + 1];
    }
    for (int col = 0; col < n; ++col) {
      int pivot = col;
      for (int r = col + 1; r < n; ++r) {
        if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
      }
      std::swap(m[col], m[pivot]);
      for (int r = 0; r < n; ++r) {
        if (r == col) continue;
        const double f = m[r][col] / m[col][col];
        for (int c = col; c <= n; ++c) m[r][c] -= f * m[col][c];
      }
    }
    std::vector<double> v(n + 1, 0.0);
    for (int r = 0; r < n; ++r) v[r + 1] = m[r][n] / m[r][r];
    return v;
  }

 private:
  std::vector<std::vector<double>> m_g;
  std::vector<double> m_i;
};

// Input resistance and voltage ratio of a two-port (input node 1, output node 2) loaded by r0:
// 1 A into the input gives Vin = Rin.
void expectMatched(Network network, double r0, double k, const char* name) {
  network.resistor(2, 0, r0);
  network.inject(1, 1.0);
  const std::vector<double> v = network.solve();
  EXPECT_NEAR(v[1], r0, 1e-9 * r0) << name << " input resistance";
  EXPECT_NEAR(v[2] / v[1], k, 1e-12) << name << " voltage ratio";
}

kalvex::AttenuatorResult attenuator(const char* a, const char* r0) {
  return kalvex::calculateAttenuator({a, r0});
}

TEST(Attenuator, EachAttenuatorIsMatchedAndAttenuatesAsAsked) {
  const struct {
    const char *a, *r0;
    double db, ohms;
  } cases[] = {{"10", "50", 10, 50},   {"20", "600", 20, 600},  {"3", "75", 3, 75},
               {"0.5", "50", 0.5, 50}, {"60", "1e3", 60, 1000}, {"6.02", "300", 6.02, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " dB, " + c.r0 + " ohm");
    const kalvex::AttenuatorResult result = attenuator(c.a, c.r0);
    ASSERT_TRUE(result.computed);
    const kalvex::AttenuatorValues& v = result.values;
    const double k = std::pow(10.0, -c.db / 20.0);
    EXPECT_NEAR(v.k, k, 1e-15);

    Network pi(3);  // 1 input, 2 output
    pi.resistor(1, 0, v.piRp);
    pi.resistor(1, 2, v.piRs);
    pi.resistor(2, 0, v.piRp);
    expectMatched(pi, c.ohms, k, "Pi");

    Network tee(4);  // 3 the middle
    tee.resistor(1, 3, v.teeRt);
    tee.resistor(3, 2, v.teeRt);
    tee.resistor(3, 0, v.teeRm);
    expectMatched(tee, c.ohms, k, "Tee");

    Network bridged(4);
    bridged.resistor(1, 3, v.bridgedArm);
    bridged.resistor(3, 2, v.bridgedArm);
    bridged.resistor(1, 2, v.bridgedRb);
    bridged.resistor(3, 0, v.bridgedRsh);
    expectMatched(bridged, c.ohms, k, "Bridged-T");

    // The ladder: Vs behind Re feeds tap 0 (a Norton source: Vs / Re into tap 0 with Re to
    // ground); taps 0..3 are nodes 1..4.
    const auto ladder = [&] {
      Network n(5);
      n.resistor(1, 0, v.ladderRe);
      for (int tap = 1; tap < 4; ++tap) n.resistor(tap, tap + 1, v.ladderRl);
      n.resistor(2, 0, v.ladderRh);
      n.resistor(3, 0, v.ladderRh);
      n.resistor(4, 0, v.ladderRe);
      return n;
    };
    Network driven = ladder();
    driven.inject(1, 1.0 / v.ladderRe);
    const std::vector<double> taps = driven.solve();
    for (int tap = 1; tap < 4; ++tap) {
      EXPECT_NEAR(taps[tap + 1] / taps[tap], k, 1e-12) << "ladder tap " << tap;
    }
    for (int tap = 0; tap < 4; ++tap) {
      Network probed = ladder();
      probed.inject(tap + 1, 1.0);
      EXPECT_NEAR(probed.solve()[tap + 1], c.ohms, 1e-9 * c.ohms) << "ladder tap " << tap;
    }
  }
}

TEST(Attenuator, DocumentedValues) {
  const kalvex::AttenuatorResult ten = attenuator("10", "50");
  const kalvex::AttenuatorValues& v = ten.values;
  EXPECT_EQ(ten.k, "0.31623");
  EXPECT_NEAR(v.piRp, 96.25, 0.005);
  EXPECT_NEAR(v.piRs, 71.15, 0.005);
  EXPECT_NEAR(v.teeRt, 25.97, 0.005);
  EXPECT_NEAR(v.teeRm, 35.14, 0.005);
  EXPECT_NEAR(v.bridgedRsh, 23.12, 0.005);
  EXPECT_NEAR(v.bridgedRb, 108.1, 0.05);
  // Drawn in engineering notation with 4 digits and no unit (the prefix space and an empty unit).
  EXPECT_EQ(ten.piRp, "96.248  ");
  EXPECT_EQ(ten.bridgedRb, "108.11  ");
  EXPECT_EQ(ten.bridgedArm, "50.000  ");
  EXPECT_EQ(ten.taps[0], "0db");
  EXPECT_EQ(ten.taps[3], "30.00db");

  const kalvex::AttenuatorResult twenty = attenuator("20", "600");
  EXPECT_NEAR(twenty.values.teeRt, 490.9, 0.05);
  EXPECT_NEAR(twenty.values.teeRm, 121.2, 0.05);
  // Large values take their prefix: 60 dB in 1 kohm has a bridge of 999 kohm.
  EXPECT_EQ(attenuator("60", "1000").bridgedRb, "999.00 k");

  const kalvex::AttenuatorResult six = attenuator("6", "50");
  EXPECT_EQ(six.taps, (std::array<std::string, 4>{"0db", "6.00db", "12.00db", "18.00db"}));
}

TEST(Attenuator, InputsThatGiveNoAttenuatorAreErrors) {
  const struct {
    const char *a, *r0, *field, *message;
  } cases[] = {
      {"ten", "50", "AttenTEdit", "'ten' is not a valid floating point value"},
      {"10", "", "R0TEdit", "'' is not a valid floating point value"},
      {"10", "50k", "R0TEdit", "'50k' is not a valid floating point value"},
      {"0", "50", "AttenTEdit", "Need attenuation > 0 dB"},
      {"-3", "50", "AttenTEdit", "Need attenuation > 0 dB"},
      {"10", "0", "R0TEdit", "Need resistance > 0 ohm"},
      {"10", "-50", "R0TEdit", "Need resistance > 0 ohm"},
      // K rounds to 1 or to 0 in double precision.
      {"1e-20", "50", "AttenTEdit", "Attenuation out of range for these attenuators"},
      {"7000", "50", "AttenTEdit", "Attenuation out of range for these attenuators"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.r0);
    const kalvex::AttenuatorResult result = attenuator(c.a, c.r0);
    EXPECT_FALSE(result.computed);
    EXPECT_EQ(result.stop.kind, kalvex::CalcStop::Kind::Error);
    EXPECT_EQ(result.stop.field, c.field);
    EXPECT_EQ(result.stop.message, c.message);
    for (const kalvex::ResultText& text : kalvex::attenuatorTexts(result)) {
      EXPECT_EQ(text.text, "") << text.key;
    }
  }
}

TEST(Attenuator, PageDataHasTheDocumentedLayout) {
  const auto& layout = kalvex::pageLayout("TAttenuatorForm");
  const std::vector<std::uint8_t> bytes =
      kalvex::writePageData(layout, kalvex::attenuatorPageContent({"6", "75"}));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{2, 0, 0, 0, '6', 0, 3, 0, 0, 0, '7', '5', 0}));
  const kalvex::AttenuatorRequest back =
      kalvex::attenuatorRequestFromPage(kalvex::parsePageData(layout, bytes));
  EXPECT_EQ(back.attenuation, "6");
  EXPECT_EQ(back.r0, "75");
}

}  // namespace
