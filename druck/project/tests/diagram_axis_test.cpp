// Axis divisions of the pressure-drop diagram, worked out by hand from the division rule.
#include "project/diagram_axis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace druck {
namespace {

struct AxisCase {
  const char* name;
  double minimum;
  double maximum;
  AxisKind kind;
  double start;
  double step;
  int count;
  int decimals;
  bool exponent;
  std::vector<std::string> firstLabels;
};

TEST(DivideAxis, TableOfRanges) {
  const AxisKind V = AxisKind::Vertical;
  const AxisKind H = AxisKind::Horizontal;
  const AxisCase cases[] = {
      // 0.23 -> 0.2; 2 <= 3.2 so from 0; s = 0.32, k = 1, d = round(3.201) = 3 -> 2.5.
      {"0.23 .. 3.2 bar", 0.23, 3.2, V, 0, 0.25, 13, 2, false, {"0.00", "0.25", "0.50"}},
      // 10 · 1 <= 10: from 0; s = 1.
      {"1 .. 10 m³/h", 1, 10, H, 0, 1, 10, 0, false, {"0", "1", "2"}},
      // 12 -> 10; 100 > 47 so from 10; s = 3.7 -> 4 -> 5; 37 / 5 = 7.4 steps: 8, to 50.
      {"12 .. 47", 12, 47, V, 10, 5, 8, 0, false, {"10", "15", "20"}},
      // 345 -> 300; s = 170: 1.7 · 10² -> 2 · 10²; 1700 / 200 = 8.5: 9 steps.
      {"345 .. 2000", 345, 2000, V, 300, 200, 9, 0, false, {"300", "500", "700"}},
      // s = 0.86: 8.6 -> 9 -> 10, so the step is 1 · 10⁰ and its labels have no decimals.
      {"0 .. 8.6", 0, 8.6, V, 0, 1, 9, 0, false, {"0", "1", "2"}},
      // s = 3 -> 2.5: one decimal.
      {"0 .. 30", 0, 30, V, 0, 2.5, 12, 1, false, {"0.0", "2.5", "5.0"}},
      // The horizontal axis starts at its first flow when that is above a tenth of the last.
      {"20 .. 30 m³/h", 20, 30, H, 20, 1, 10, 0, false, {"20", "21", "22"}},
      // s = 2000: k = 3, no exponent on the vertical axis, but a horizontal step above 1000.
      {"0 .. 20000 vertical", 0, 20000, V, 0, 2000, 10, 0, false, {"0", "2000", "4000"}},
      {"0 .. 20000 horizontal",
       0,
       20000,
       H,
       0,
       2000,
       10,
       0,
       true,
       {"0.00E+0000", "2.00E+0003", "4.00E+0003"}},
      // s = 25000: 2.5 · 10⁴, d = round(2.5) = 2 (a half to even), k = 4 > 3: exponent.
      {"0 .. 250000", 0, 250000, V, 0, 20000, 13, 0, true, {"0.00E+0000", "2.00E+0004"}},
      // 2e-5 stays; 2e-4 > 9e-5; s = 7e-6, k = 6: 7 -> 5, step 5e-6, exponent.
      {"2e-5 .. 9e-5", 2e-5, 9e-5, V, 2e-5, 5e-6, 14, 3, true, {"2.00E-0005", "2.50E-0005"}},
      // A flat curve: the range is |maximum|; s = 0.5 -> 5 / 10.
      {"flat 5", 5, 5, V, 5, 0.5, 10, 1, false, {"5.0", "5.5"}},
      // Flat at 0: the range is 1.
      {"flat 0", 0, 0, V, 0, 0.1, 10, 1, false, {"0.0", "0.1"}},
      // A negative minimum is not forced to 0 but rounded down to a multiple of the step:
      // s = 0.23 -> 2 / 10, -0.3 -> -0.4; (2 + 0.4) / 0.2 = 12 steps.
      {"-0.3 .. 2", -0.3, 2, V, -0.4, 0.2, 12, 1, false, {"-0.4", "-0.2", "0.0", "0.2"}},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AxisDivision axis = DivideAxis(c.minimum, c.maximum, c.kind);
    EXPECT_NEAR(axis.start, c.start, 1e-12 * std::max(1.0, std::fabs(c.start)));
    EXPECT_NEAR(axis.step, c.step, 1e-12 * c.step);
    EXPECT_EQ(axis.count, c.count);
    EXPECT_EQ(axis.decimals, c.decimals);
    EXPECT_EQ(axis.exponent, c.exponent);
    for (std::size_t i = 0; i < c.firstLabels.size(); ++i) {
      EXPECT_EQ(AxisLabel(axis, static_cast<int>(i)), c.firstLabels[i]);
    }
  }
}

// The axis reaches the largest value, with a handful of steps, and never runs away, whatever the
// numbers: tiny, huge, equal, negative.
TEST(DivideAxis, AlwaysCoversTheRangeInAFewSteps) {
  const double values[] = {-1e300, -3.7, -1e-9, 0,  1e-320, 1e-12,  0.0042, 0.7,
                           1,      3.14, 9.99,  10, 77,     1234.5, 1e9,    1e300};
  for (const double low : values) {
    for (const double high : values) {
      if (high < low) continue;
      for (const AxisKind kind : {AxisKind::Vertical, AxisKind::Horizontal}) {
        SCOPED_TRACE(std::to_string(low) + " .. " + std::to_string(high));
        const AxisDivision axis = DivideAxis(low, high, kind);
        ASSERT_TRUE(std::isfinite(axis.start) && std::isfinite(axis.step));
        EXPECT_GT(axis.step, 0);
        // Within rounding of the range (from -1e300 to 1 the end 0 is as good as 1).
        const double rounding = 1e-9 * std::max({std::fabs(low), std::fabs(high), high - low});
        EXPECT_LE(axis.start, low + rounding);
        EXPECT_GE(axis.end(), high - rounding);
        EXPECT_GE(axis.count, 1);
        EXPECT_LE(axis.count, 40);
      }
    }
  }
  const AxisDivision broken = DivideAxis(NAN, 1, AxisKind::Vertical);
  EXPECT_TRUE(std::isfinite(broken.end()));
}

}  // namespace
}  // namespace druck
