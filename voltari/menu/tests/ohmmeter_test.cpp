// The ohmmeter's reading in 32-bit steps, its display with the over- and under-range states, and
// the clicks that step a resistor through its five states.
#include "menu/ohmmeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace voltari;

namespace {

// The same network in double precision, written out apart from the code under test: two groups
// of three in parallel, the groups in series.
double doubleReading(const std::array<int, kOhmmeterResistors>& states) {
  const auto ohms = [&](int i) {
    switch (states[static_cast<std::size_t>(i)]) {
      case 1:
        return 270.0;
      case 2:
        return 560.0;
      case 3:
        return 1200.0;
      case 4:
        return 1e-6;
      default:
        return 1e8;
    }
  };
  return 1 / (1 / ohms(0) + 1 / ohms(1) + 1 / ohms(2)) +
         1 / (1 / ohms(3) + 1 / ohms(4) + 1 / ohms(5));
}

}  // namespace

// The readings of a table of switch settings.  `exact` is the 32-bit result of the stepwise
// formula as numpy computes it (python3-numpy, every quotient and sum wrapped in np.float32 in
// the formula's order), frozen here; the double-precision network agrees to float precision.
TEST(Ohmmeter, ReadsTheNetworkOfTheSwitchSettings) {
  struct Case {
    std::array<int, kOhmmeterResistors> states;
    double exact;
    const char* reading;
    const char* range;
  };
  const Case cases[] = {
      // The start: 2 x (270 ∥ 560 ∥ 1200) = 316.318 ohms, shown cut to 7 characters.
      {{1, 2, 3, 2, 3, 1}, 316.3179931640625, "316.317", ""},
      // One open resistor in each group: both groups still conduct (381.82 + 220.41 ohms).
      {{5, 2, 3, 5, 3, 1}, 602.224365234375, "602.224", ""},
      // A short collapses its group: the reading is the other group, 270 ∥ 560 ∥ 1200.
      {{4, 2, 3, 1, 2, 3}, 158.15899658203125, "158.158", ""},
      {{3, 3, 3, 3, 3, 3}, 800.0, "800", ""},
      // All three of one group open: far above a megohm.
      {{5, 5, 5, 1, 2, 3}, 33333492.0, "9999999", "Over Range"},
      {{5, 5, 5, 5, 5, 5}, 66666668.0, "9999999", "Over Range"},
      // Both groups shorted: about two micro-ohms.
      {{4, 2, 3, 4, 2, 3}, 1.9999999949504854e-06, ".00001", "Under Range"},
  };
  for (const Case& c : cases) {
    const Ohmmeter meter(c.states);
    const float reading = meter.reading();
    EXPECT_EQ(static_cast<double>(reading), c.exact) << c.reading;
    EXPECT_NEAR(reading, doubleReading(c.states), 1e-6 * doubleReading(c.states)) << c.reading;
    const OhmmeterDisplay shown = meter.display();
    EXPECT_EQ(shown.reading, c.reading);
    EXPECT_EQ(shown.range, c.range);
  }
}

// Over range is strictly above 1000000 ohms, under range strictly below 1 ohm.
TEST(Ohmmeter, RangeLimits) {
  const float aboveMegohm = std::nextafter(1000000.0F, std::numeric_limits<float>::infinity());
  const float belowOne = std::nextafter(1.0F, 0.0F);
  EXPECT_EQ(ohmmeterDisplay(1000000.0F).reading, "1000000");
  EXPECT_EQ(ohmmeterDisplay(1000000.0F).range, "");
  EXPECT_EQ(ohmmeterDisplay(aboveMegohm).range, "Over Range");
  EXPECT_EQ(ohmmeterDisplay(1.0F).reading, "1");
  EXPECT_EQ(ohmmeterDisplay(1.0F).range, "");
  EXPECT_EQ(ohmmeterDisplay(belowOne).reading, ".00001");
  EXPECT_EQ(ohmmeterDisplay(belowOne).range, "Under Range");
}

// A click steps a resistor 270 → 560 → 1200 → short → open → 270 and changes only that one.
TEST(Ohmmeter, ClicksStepThroughTheFiveStates) {
  Ohmmeter meter;
  const float expected[] = {560.0F, 1200.0F, 0.000001F, 100000000.0F, 270.0F};
  for (float ohms : expected) {
    meter.advance(0);
    EXPECT_EQ(meter.ohms(0), ohms);
  }
  for (int i = 1; i < kOhmmeterResistors; ++i) {
    EXPECT_EQ(meter.state(i), Ohmmeter::kStartStates[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(meter.display().reading, "316.317");
  EXPECT_THROW(Ohmmeter({1, 2, 3, 2, 3, 6}), std::invalid_argument);
  EXPECT_THROW(meter.advance(6), std::out_of_range);
}
