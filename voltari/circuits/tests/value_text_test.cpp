// Value texts: the 32-bit value widened to double, 15 significant digits, cut to 6 or 7
// characters.  Expected texts are the exact binary values of the floats written out by hand.
#include "circuits/value_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueText, WidensTheFloatAndCutsTheText) {
  struct Case {
    float value;
    const char* full;
    const char* answer;
  };
  const Case cases[] = {
      // 4.7f = 4.69999980926513671875, 2.7f = 2.7000000476837158203125.
      {4.7f, "4.69999980926514", "4.6999"},
      {2.7f, "2.70000004768372", "2.7000"},
      // The series source of 4.7 mA through 3180 ohms: 4.7f * 3180 / 1000 stored as 32 bits is
      // 14.9459991455078125.
      {14.9459991455078125f, "14.9459991455078", "14.945"},
      {1500.0f, "1500", "1500"},
      {2.5f, "2.5", "2.5"},
      {0.0f, "0", "0"},
      {-12.0f, "-12", "-12"},
      // 318.75 is exact; 1e-5f = 9.99999974737875163555145263671875e-6 needs the exponent form.
      {318.75f, "318.75", "318.75"},
      {1e-5f, "9.99999974737875E-6", "9.9999"},
      {123456789.0f, "123456792", "123456"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(voltari::valueText(c.value), c.full) << c.full;
    EXPECT_EQ(voltari::answerText(c.value), c.answer) << c.full;
  }
  // Meters keep 7 characters: 316.3179931640625 (the ohmmeter at its start) shows 316.317.
  EXPECT_EQ(voltari::meterText(316.3179931640625f), "316.317");
}

}  // namespace
