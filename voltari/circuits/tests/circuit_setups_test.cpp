// The five circuits against values worked out apart from the code: each circuit solved in the
// test by Ohm's and Kirchhoff's laws in double precision (the network by its node equation), and
// one hand-calculated case per family.  The draws ask the random source for the ranges of the
// exercise rules, inclusive.
#include "circuits/circuit_setups.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scripted_random.h"

namespace {

using voltari::FourResistors;

// A 32-bit result agrees with the double-precision value to a few float roundings.
void expectNear(float actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 2e-6 + 1e-9) << what;
}

double parallel(double a, double b) { return 1 / (1 / a + 1 / b); }

TEST(CircuitSetups, SeriesByOhmsLaw) {
  // 1000 + 1500 + 680 = 3180 ohms at 4.7 mA: drops 4.7, 7.05, 3.196 V, source 14.946 V.
  const auto s = voltari::SeriesSetup1({1000, 1500, 680, 470}, 47);
  expectNear(s.RT, 3180, "RT");
  expectNear(s.IT, 4.7, "IT");
  expectNear(s.V1, 4.7, "V1");
  expectNear(s.V2, 7.05, "V2");
  expectNear(s.V3, 3.196, "V3");
  expectNear(s.VT, 14.946, "VT");
  expectNear(s.P1, 22.09, "P1 mW");
  expectNear(s.PT, 70.2462, "PT mW");
  for (const FourResistors& r : {FourResistors{390, 560, 470, 470}, FourResistors{1500, 1200, 1000, 1000}}) {
    for (int k : {20, 55, 98}) {
      const auto c = voltari::SeriesSetup1(r, k);
      const double i = k / 10.0;  // mA
      expectNear(c.VT, (r.r1 + r.r2 + r.r3) * i / 1000, "VT");
      expectNear(c.V1 + c.V2 + c.V3, c.VT, "Kirchhoff's voltage law");
      expectNear(c.P3, i * i * r.r3 / 1000, "P3 = I^2 R");
      expectNear(c.PT, c.P1 + c.P2 + c.P3, "power balance");
    }
  }
}

TEST(CircuitSetups, ParallelByOhmsLaw) {
  // 1000 || 1500 || 680 = 408000 / 1280 = 318.75 ohms exactly; 12 V gives 12, 8, 17.647 mA.
  const auto s = voltari::ParallelSetup1({1000, 1500, 680, 470}, 120);
  expectNear(s.RT, 318.75, "RT");
  expectNear(s.VT, 12, "VT");
  expectNear(s.I1, 0.012, "I1 A");
  expectNear(s.I2, 0.008, "I2 A");
  expectNear(s.I3, 12.0 / 680, "I3 A");
  expectNear(s.IT, 12 / 318.75, "IT A");
  expectNear(s.PT, 144 / 318.75 * 1000, "PT mW");
  expectNear(s.P2, 96, "P2 mW");
  for (int k : {97, 150, 216}) {
    const auto c = voltari::ParallelSetup1({470, 560, 1000, 470}, k);
    const double v = k / 10.0;
    expectNear(c.IT, v / parallel(parallel(470, 560), 1000), "IT = V / RT");
    expectNear(c.PT, c.P1 + c.P2 + c.P3, "power balance");
  }
}

TEST(CircuitSetups, ThreeResistorCombinationByKirchhoff) {
  // R1 470 in series with 1000 || 680; 5 mA through R2: V2 = V3 = 5 V, I3 = 7.3529 mA.
  const auto s = voltari::CombinationThreeSetup1({470, 1000, 680, 470}, 50);
  expectNear(s.V2, 5, "V2");
  expectNear(s.V3, 5, "V3");
  expectNear(s.I3, 5000.0 / 680, "I3 mA");
  expectNear(s.IT, 5 + 5000.0 / 680, "IT mA");
  expectNear(s.I1, s.IT, "I1 = IT");
  expectNear(s.RT, 470 + parallel(1000, 680), "RT");
  expectNear(s.V1, 470 * (5 + 5000.0 / 680) / 1000, "V1");
  expectNear(s.VT, s.V1 + s.V2, "Kirchhoff's voltage law");
  expectNear(s.VT, s.IT * s.RT / 1000, "Ohm's law for the whole");
  expectNear(s.PT, s.P1 + s.P2 + s.P3, "power balance");
}

TEST(CircuitSetups, FourResistorCombinationByKirchhoff) {
  // R1 560 in series with 1000 || (680 + 470); 3 mA through R2 and R4: V3 = 3.45 V.
  const auto s = voltari::CombinationFourSetup1({560, 680, 1000, 470}, 30);
  expectNear(s.V2, 2.04, "V2");
  expectNear(s.V4, 1.41, "V4");
  expectNear(s.V3, 3.45, "V3");
  expectNear(s.I3, 3.45, "I3 mA");
  expectNear(s.IT, 6.45, "IT mA");
  expectNear(s.V1, 3.612, "V1");
  expectNear(s.VT, 7.062, "VT");
  expectNear(s.RT, 560 + parallel(1000, 680 + 470), "RT = R1 + R3 || (R2 + R4)");
}

TEST(CircuitSetups, NetworkAgreesWithItsNodeEquation) {
  // The currents the setup starts from must be the ones the two sources drive: the node between
  // R1, R2 and R3 sits at Vn = (V1/R1 + V2/R2) / (1/R1 + 1/R2 + 1/R3).
  for (const voltari::NetworkDraw& d :
       {voltari::NetworkDraw{3, -5, 4, 2, 7}, voltari::NetworkDraw{6, 6, 9, 9, 9},
        voltari::NetworkDraw{-5, 2, 2, 3, 2}, voltari::NetworkDraw{1, -2, 5, 8, 3}}) {
    const auto s = voltari::SuperPositionSetup1(d);
    const double node = (s.VT / d.r1 + s.VT2 / d.r2) / (1.0 / d.r1 + 1.0 / d.r2 + 1.0 / d.r3);
    expectNear(s.I3, node / d.r3, "I3");
    expectNear(s.I1, (s.VT - node) / d.r1, "I1");
    expectNear(s.I2, (s.VT2 - node) / d.r2, "I2");
  }
  // 3 A and -5 A: V1 = 12, V2 = -10, V3 = 7 * -2 = -14; sources -2 V and -24 V (both reversed).
  const auto s = voltari::SuperPositionSetup1({3, -5, 4, 2, 7});
  EXPECT_EQ(s.VT, -2.0f);
  EXPECT_EQ(s.VT2, -24.0f);
  EXPECT_EQ(s.V3, -14.0f);
}

TEST(CircuitDraws, AskForTheRangesOfTheRulesInclusive) {
  ScriptedRandom random{6, 4, 3, 3};
  const FourResistors r = voltari::GetFourResistors(random);
  EXPECT_EQ(r.r1, 390);  // the last of each list
  EXPECT_EQ(r.r2, 1200);
  EXPECT_EQ(r.r3, 1000);
  EXPECT_EQ(r.r4, 1000);
  const std::vector<std::pair<int, int>> ranges = {{0, 6}, {0, 4}, {0, 3}, {0, 3}};
  EXPECT_EQ(random.ranges, ranges);

  // The network: I1 of 0 becomes 2, so 0 and -2 add up to 0 and both are drawn again, as are 3
  // and -3; then 4 and -1 stand.
  ScriptedRandom network{0, -2, 3, -3, 4, -1, 9, 2};
  const voltari::NetworkDraw d = voltari::drawNetwork(network);
  EXPECT_EQ(d.i1, 4);
  EXPECT_EQ(d.i2, -1);
  EXPECT_EQ(d.r1, 9);
  EXPECT_EQ(d.r2, 2);
  EXPECT_EQ(d.r3, 2);  // the script ran out: the low end
  for (const auto& [low, high] : network.ranges) {
    EXPECT_TRUE((low == -5 && high == 6) || (low == 2 && high == 9)) << low << ".." << high;
  }
}

TEST(CircuitDraws, TheProgramsSourceReachesBothEnds) {
  voltari::SeededRandomSource random(12345);
  bool low = false, high = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.uniform(20, 98);
    ASSERT_GE(v, 20);
    ASSERT_LE(v, 98);
    low = low || v == 20;
    high = high || v == 98;
  }
  EXPECT_TRUE(low && high);
}

}  // namespace
