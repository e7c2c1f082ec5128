// Graph numbers and axis ticks, against values worked out by hand from the rules in
// graph/graph_axes.h.
#include "graph/graph_axes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mobrik {
namespace {

TEST(FormatGraphNumber, Table) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {1234, 3, "1.234e3"},     // brought to 1.234 by 10^3
      {0.00012, 3, "0.12e-3"},  // 0.12 lies in (0.1, 10): three steps of 10
      {2, 3, "2.0"},            // trailing zeros go while one decimal is left
      {-2, 3, "-2.0"},         {0, 11, "0"},          {1e-25, 3, "0"},  // at the limit
      {-1e-26, 3, "0"},        {2e-25, 3, "0.2e-24"},  // just above it: 0.2 is the first step
                                                       // inside (0.1, 10)
      {0.1, 3, "1.0e-1"},                              // 0.1 itself is outside (0.1, 10)
      {10, 3, "1.0e1"},                                // and so is 10
      {9.5, 3, "9.5"},         {0.5, 11, "0.5"},      {12345678.9, 8, "1.23456789e7"},
      {-0.25, 8, "-0.25"},     {0.004, 1, "0.4e-2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatGraphNumber(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
  }
}

TEST(TickMultiplier, ThresholdsInPixelsPerDivision) {
  struct Case {
    double pixels;
    int multiplier;
  };
  const Case cases[] = {{100, 1},  {41, 1}, {40.9, 2}, {21, 2}, {20.9, 5}, {9, 5},
                        {8.9, 10}, {5, 10}, {4.9, 20}, {3, 20}, {2.9, 49}, {0.5, 49}};
  for (const Case& c : cases) EXPECT_EQ(TickMultiplier(c.pixels, 50), c.multiplier) << c.pixels;
}

std::vector<std::string> majorLabels(const AxisTicks& axis) {
  std::vector<std::string> labels;
  for (const AxisTick& tick : axis.ticks)
    if (tick.major) labels.push_back(tick.label);
  return labels;
}

// 0 ... 11 over 400 pixels: E = 1, P = 1, N = 11, D = 36.4 -> multiplier 2, step 2; labels are
// the values / 10; minor ticks every 0.4, from 0 to 10.8.
TEST(ComputeAxisTicks, TimeAxisOfANewGraphWindow) {
  const AxisTicks axis = ComputeAxisTicks(0, 11, 400);
  EXPECT_EQ(axis.exponent, 1);
  EXPECT_DOUBLE_EQ(axis.majorStep, 2.0);
  EXPECT_EQ(axis.endLabel, "*10 1");
  EXPECT_EQ(majorLabels(axis), (std::vector<std::string>{"0", "0.2", "0.4", "0.6", "0.8", "1.0"}));
  ASSERT_EQ(axis.ticks.size(), 28u);
  EXPECT_NEAR(axis.ticks[1].value, 0.4, 1e-12);
  EXPECT_NEAR(axis.ticks.back().value, 10.8, 1e-12);
}

// -1 ... 1 over 200 pixels: E = 0, N = 20, D = 10 -> 5, step 0.5, minor ticks every 0.1.
TEST(ComputeAxisTicks, SymmetricOrdinate) {
  const AxisTicks axis = ComputeAxisTicks(-1, 1, 200);
  EXPECT_EQ(axis.exponent, 0);
  EXPECT_EQ(axis.endLabel, "");
  EXPECT_DOUBLE_EQ(axis.majorStep, 0.5);
  EXPECT_EQ(majorLabels(axis), (std::vector<std::string>{"-1.0", "-0.5", "0", "0.5", "1.0"}));
  EXPECT_EQ(axis.ticks.size(), 21u);
}

// 0.00012 ... 0.00013 over 500 pixels: E = -3, range 1e-5 (P = -5, N = 10, D = 50 -> 1), step
// 1e-6; labels 0.12 ... 0.13 times 10^-3.
TEST(ComputeAxisTicks, SmallValuesCarryTheirExponentAtTheEnd) {
  const AxisTicks axis = ComputeAxisTicks(0.00012, 0.00013, 500);
  EXPECT_EQ(axis.exponent, -3);
  EXPECT_EQ(axis.endLabel, "*10 -3");
  EXPECT_NEAR(axis.majorStep, 1e-6, 1e-18);
  const std::vector<std::string> labels = majorLabels(axis);
  ASSERT_EQ(labels.size(), 11u);
  EXPECT_EQ(labels.front(), "0.12");
  EXPECT_EQ(labels[1], "0.121");
  EXPECT_EQ(labels.back(), "0.13");
}

// -4 ... 4 on a short axis: N = 80 divisions of under a pixel, multiplier N - 1 = 79, step 7.9:
// one major tick (0) and the minor ones every 1.58.
TEST(ComputeAxisTicks, CrowdedAxisKeepsOneLabel) {
  const AxisTicks axis = ComputeAxisTicks(-4, 4, 61);
  EXPECT_NEAR(axis.majorStep, 7.9, 1e-12);
  EXPECT_EQ(majorLabels(axis), (std::vector<std::string>{"0"}));
  EXPECT_EQ(axis.ticks.size(), 5u);
}

TEST(ComputeAxisTicks, NoneOnNarrowAxesOrEmptyRanges) {
  EXPECT_TRUE(ComputeAxisTicks(0, 11, 60).ticks.empty());
  EXPECT_TRUE(ComputeAxisTicks(1, 1, 400).ticks.empty());  // no log10 of a zero range
  EXPECT_TRUE(ComputeAxisTicks(0, 0, 400).ticks.empty());  // nor of a zero end
  EXPECT_TRUE(ComputeAxisTicks(2, 1, 400).ticks.empty());
  EXPECT_TRUE(ComputeAxisTicks(-1e308, 1e308, 400).ticks.empty());
  EXPECT_TRUE(ComputeAxisTicks(0, NAN, 400).ticks.empty());
}

// Far from zero with a narrow range the ticks still come out in order, within the range.
TEST(ComputeAxisTicks, NarrowRangeFarFromZero) {
  const AxisTicks axis = ComputeAxisTicks(1e6, 1e6 + 0.001, 300);
  ASSERT_FALSE(axis.ticks.empty());
  for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
    EXPECT_GE(axis.ticks[i].value, 1e6 - 1e-9);
    EXPECT_LE(axis.ticks[i].value, 1e6 + 0.001 + 1e-9);
    if (i > 0) EXPECT_GT(axis.ticks[i].value, axis.ticks[i - 1].value);
  }
}

TEST(MouseReadout, ValuesWithEightDecimalsAndResolutionsWithOne) {
  EXPECT_EQ(MouseReadout(1.5, 0.0125, -0.25, 0.004),
            "( x=1.5 \u00b10.1e-1   |   y=-0.25 \u00b10.4e-2 )");
}

}  // namespace
}  // namespace mobrik
