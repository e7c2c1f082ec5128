// Graph windows without windows: the plot's mapping, the range steps, the dialog's checks and the
// CSV of samples.  Expected values are worked out by hand.
#include "graph/graph_window.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mobrik {
namespace {

// The defaults are 40 pixels left, 20 right and 45 top and bottom. That leaves 460 - 40 - 20 = 400
// columns and 290 - 45 - 45 = 200 rows.
TEST(PlotFrame, PixelsAndValuesBothWays) {
  GraphWindowData window;
  window.minx = 0;
  window.maxx = 10;
  // A drawing area of 460 x 290 leaves a plot of 400 x 200 inside the margins 40/20, 45/45.
  const PlotFrame plot = PlotFrame::Of(window, PlotMargins{}, 460, 290);
  EXPECT_EQ(plot.width, 400);
  EXPECT_EQ(plot.height, 200);
  // The value 5 is half of the 0 ... 10 range: 40 + 5 * 400 / 10 = 240.
  EXPECT_DOUBLE_EQ(plot.PixelX(5), 240);
  // The expectations imply a y range of -1 ... 1 over the 200 rows. So 0 sits at 45 + 100 = 145,
  // and 1 sits on the top margin at 45.
  EXPECT_DOUBLE_EQ(plot.PixelY(0), 145);
  EXPECT_DOUBLE_EQ(plot.PixelY(1), 45);
  EXPECT_DOUBLE_EQ(plot.ValueX(240), 5);
  // Row 245 is the bottom edge, 45 + 200, which maps back to the lower end, -1.
  EXPECT_DOUBLE_EQ(plot.ValueY(245), -1);
  // A resolution is half a pixel's worth of value.
  EXPECT_DOUBLE_EQ(plot.ResolutionX(), 0.0125);  // 10 / 400 / 2
  EXPECT_DOUBLE_EQ(plot.ResolutionY(), 0.005);   // 2 / 200 / 2
  // Values beyond ±2000 are held at the bound, and values inside it pass through unchanged.
  EXPECT_EQ(ClampToPlot(1e9), 2000);
  EXPECT_EQ(ClampToPlot(-1e9), -2000);
  EXPECT_EQ(ClampToPlot(12.5), 12.5);
}

// The expectations show kZoomFactor is 1.05. Without a reference point, the middle 5 stays put and
// each half becomes 5 / 1.05. About the reference 2, the distances 2 and 8 to the ends both grow
// by the factor.
TEST(ScaleRange, AboutTheReferencePointOrTheMiddle) {
  double min = 0, max = 10;
  ASSERT_TRUE(ScaleRange(min, max, 1 / kZoomFactor, std::nullopt));
  EXPECT_DOUBLE_EQ(min, 5 - 5 / 1.05);
  EXPECT_DOUBLE_EQ(max, 5 + 5 / 1.05);
  min = 0, max = 10;
  ASSERT_TRUE(ScaleRange(min, max, kZoomFactor, 2.0));
  EXPECT_DOUBLE_EQ(min, 2 - 2 * 1.05);
  EXPECT_DOUBLE_EQ(max, 2 + 8 * 1.05);
}

// Held zoom buttons must never reach a zero or an infinite width: the steps stop before.
TEST(ScaleRange, RepeatedZoomStopsBeforeTheRangeDegenerates) {
  // Both directions are zoomed about 3.5 until ScaleRange returns false, capped at 100000 steps.
  // The range left behind must still be valid and of positive width, so the refusal comes before
  // the step that would spoil it.
  for (const double factor : {1 / kZoomFactor, kZoomFactor}) {
    double min = 3, max = 4;
    int steps = 0;
    while (ScaleRange(min, max, factor, 3.5) && steps < 100000) ++steps;
    EXPECT_LT(steps, 100000) << factor;
    EXPECT_TRUE(ValidGraphRange(min, max));
    EXPECT_GT(max - min, 0.0);
  }
}

// kShiftFraction is 0.01, so on a width of 10 both ends move by 0.1. Shifting back reaches 0 only
// up to rounding, hence the EXPECT_NEAR.
TEST(ShiftRange, OnePercentOfTheWidth) {
  double min = 0, max = 10;
  ASSERT_TRUE(ShiftRange(min, max, kShiftFraction));
  EXPECT_DOUBLE_EQ(min, 0.1);
  EXPECT_DOUBLE_EQ(max, 10.1);
  ASSERT_TRUE(ShiftRange(min, max, -kShiftFraction));
  EXPECT_NEAR(min, 0.0, 1e-15);
  // Shifting by the full width, 0.7e308, would carry the maximum past the largest double. The
  // shift is refused and the range is left as it was.
  min = 1e308, max = 1.7e308;
  EXPECT_FALSE(ShiftRange(min, max, 1.0));  // past the largest number: refused
  EXPECT_EQ(min, 1e308);
}

// Direction 1 moves the margin 2 pixels to the left and -1 moves it 2 to the right. The result
// stays between 5 and width / 2, so 6 stops at 5 and 199 stops at 200. With width 8 the upper
// bound of 4 lies below 5, and the lower bound wins.
TEST(ShiftedLeftMargin, TwoPixelsBetweenFiveAndHalfTheWidth) {
  struct Case {
    int margin, direction, width, result;
  };
  const Case cases[] = {{40, 1, 400, 38},    {40, -1, 400, 42},   {6, 1, 400, 5}, {5, 1, 400, 5},
                        {199, -1, 400, 200}, {200, -1, 400, 200}, {40, -1, 8, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(ShiftedLeftMargin(c.margin, c.direction, c.width), c.result)
        << c.margin << " " << c.direction << " " << c.width;
}

// The abscissa runs from 0 to the task's end plus one: 10 gives 11, and 2.6 gives 3 + 1 = 4. The
// ordinate starts at -1 ... 1 and the variable at 0.
TEST(NewGraphWindow, AbscissaToTheRoundedEndPlusOne) {
  TaskOptions options;
  options.ftime = 10;
  GraphWindowData window = NewGraphWindow(options);
  EXPECT_EQ(window.minx, 0);
  EXPECT_EQ(window.maxx, 11);
  EXPECT_EQ(window.defaultMaxx, 11);
  EXPECT_EQ(window.miny, -1);
  EXPECT_EQ(window.maxy, 1);
  EXPECT_EQ(window.variable, 0);
  options.ftime = 2.6;
  EXPECT_EQ(NewGraphWindow(options).maxx, 4);
}

// Abscissa 0 needs neither variable, while 1 or 2 needs both set. When both are unset, abscissa 1
// reports variable 1 and abscissa 2 reports variable 2. The message texts are compared exactly,
// punctuation included.
TEST(AbscissaChoiceProblem, Table) {
  const GraphVariableData set{1, 0, 0, 0}, unset{};
  struct Case {
    int abscissa;
    GraphVariableData first, second;
    const char* message;  // nullptr: allowed
  };
  const Case cases[] = {
      {0, unset, unset, nullptr},
      {1, set, set, nullptr},
      {2, set, set, nullptr},
      {1, unset, set, "Variable 1 is not initialize"},
      {1, unset, unset, "Variable 1 is not initialize"},
      {1, set, unset, "Variable 2 is not initialize!"},
      {2, set, unset, "Variable 2 is not initialize!"},
      {2, unset, unset, "Variable 2 is not initialize!"},
      {2, unset, set, "Variable 1 is not initialize!"},
  };
  for (const Case& c : cases) {
    const std::optional<LocalText> problem = AbscissaChoiceProblem(c.abscissa, c.first, c.second);
    if (c.message == nullptr) {
      EXPECT_FALSE(problem) << c.abscissa;
    } else {
      ASSERT_TRUE(problem) << c.abscissa << " " << c.message;
      EXPECT_EQ(problem->english, c.message);
    }
  }
}

// The field numbers are 0 for min x, 1 for max x, 2 for min y and 3 for max y. An order fault is
// reported on the maximum of its pair. An overflowing number counts as a bad symbol, while an
// overflowing width counts as an order fault.
TEST(CheckGraphRanges, NumbersBelowEachOtherOrTheFieldAtFault) {
  struct Case {
    GraphRangeTexts texts;
    const char* problem;  // nullptr: accepted
    int field;
  };
  const char* symbol = "Error! Incorrect symbol!";
  const char* order = "Error! The minimum must be below the maximum!";
  const Case cases[] = {
      {{"0", "11", "-1", "1"}, nullptr, 0},
      {{" 2,5 ", "1e1", "-1E-3", ".5"}, nullptr, 0},
      {{"0", "11", "abc", "1"}, symbol, 2},
      {{"", "11", "-1", "1"}, symbol, 0},
      {{"0", "1e999", "-1", "1"}, symbol, 1},  // not a finite number
      {{"3", "3", "-1", "1"}, order, 1},
      {{"4", "3", "-1", "1"}, order, 1},
      {{"0", "1", "1", "1"}, order, 3},
      {{"-1e308", "1e308", "-1", "1"}, order, 1},  // the width overflows
  };
  for (const Case& c : cases) {
    const GraphRangeCheck check = CheckGraphRanges(c.texts);
    if (c.problem == nullptr) {
      EXPECT_FALSE(check.problem) << c.texts.minx;
    } else {
      ASSERT_TRUE(check.problem) << c.texts.minx << " " << c.texts.maxx;
      EXPECT_EQ(check.problem->english, c.problem);
      EXPECT_EQ(check.field, c.field) << c.texts.minx;
    }
  }
  // The accepted texts show that spaces around a number, a decimal comma, a leading point and
  // either case of exponent letter are all read.
  const GraphRangeCheck read = CheckGraphRanges({" 2,5 ", "1e1", "-1E-3", ".5"});
  EXPECT_EQ(read.minx, 2.5);
  EXPECT_EQ(read.maxx, 10);
  EXPECT_EQ(read.miny, -0.001);
  EXPECT_EQ(read.maxy, 0.5);
}

TEST(GraphSamplesCsv, HeaderWithUnitsAndTheRecordedValues) {
  GraphWindowData window;
  window.variable1 = {1, 8, 1, 255};
  window.variable2 = {2, 9, 0, 0};
  GraphSamples samples;
  samples.time = {0.04f, 0.08f};
  samples.value1 = {0.5f, -0.25f};
  samples.value2 = {1e-7f, 3.0f};
  EXPECT_EQ(GraphSamplesCsv(window, samples),
            "t (s),body 1 angle (rad),body 2 w (rad/s)\n"
            "0.04,0.5,1e-07\n"
            "0.08,-0.25,3\n");
  // The column goes from the header and from every row alike.
  window.variable2 = {};  // a variable without body has no column
  EXPECT_EQ(GraphSamplesCsv(window, samples), "t (s),body 1 angle (rad)\n0.04,0.5\n0.08,-0.25\n");
}

}  // namespace
}  // namespace mobrik
