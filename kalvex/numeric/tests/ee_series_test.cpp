// Preferred values: the documented E6/E12/E24 examples, decade edges and the error of a bad code.
#include "numeric/ee_series.h"

#include <gtest/gtest.h>

#include "numeric/formats.h"

namespace {

using kalvex::kSeriesE12;
using kalvex::kSeriesE24;
using kalvex::kSeriesE6;

// One lookup: a series code, the input value and the preferred value it should give.
struct Case {
  int series;
  double x, expected;
};

TEST(NearestPreferred, UsesTheStoredThresholds) {
  // 1.34 and 1.35 sit on either side of the stored E12 threshold, 96000 rounds into the next
  // decade, and zero maps to zero.
  const Case cases[] = {
      {kSeriesE12, 1.34, 1.2},  {kSeriesE12, 1.35, 1.5},   // threshold 1.34164079
      {kSeriesE6, 9, 10},       {kSeriesE24, 0.00104, 0.001}, {kSeriesE24, 0.00105, 0.0011},
      {kSeriesE12, 4700, 4700}, {kSeriesE6, 1.0, 1.0},     {kSeriesE12, 0, 0},
      {kSeriesE24, 96000, 100000},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(kalvex::nearestPreferred(c.series, c.x), c.expected);
}

TEST(NextPreferredAbove, MovesOneStepUp) {
  // 9.1 to 10 and 6800 to 10000 show the step wrapping into the next decade.
  const Case cases[] = {{kSeriesE24, 4.7, 5.1}, {kSeriesE24, 9.1, 10}, {kSeriesE12, 1000, 1200},
                        {kSeriesE6, 6800, 10000}, {kSeriesE12, 0.0013, 0.0015}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(kalvex::nextPreferredAbove(c.series, c.x), c.expected) << c.x;
  }
}

TEST(NextPreferredBelow, MovesOneStepDown) {
  // 1.0 falls to 0.82 in the decade below, and 1.25, not itself an E12 value, goes to the E12
  // value under it.
  const Case cases[] = {{kSeriesE12, 1.0, 0.82}, {kSeriesE12, 1.25, 1.2}, {kSeriesE12, 1000, 820},
                        {kSeriesE24, 9.6, 9.1},  {kSeriesE6, 0.0047, 0.0033}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(kalvex::nextPreferredBelow(c.series, c.x), c.expected) << c.x;
  }
  // Shown with the general format the value is 820, not 819.9999999999999.
  EXPECT_EQ(kalvex::formatGeneral(kalvex::nextPreferredBelow(kSeriesE12, 1000)), "820");
}

TEST(PreferredValues, RefuseUnknownSeriesAndNegativeValues) {
  // The message text is compared character for character, not just the exception type.
  try {
    kalvex::nearestPreferred(3, 10);
    FAIL() << "series 3 accepted";
  } catch (const kalvex::SeriesError& error) {
    EXPECT_STREQ(error.what(), "Internal error - component series ss?? missing from program");
  }
  // An unknown series code raises SeriesError, while a negative value in a known series raises
  // NumericError instead.
  EXPECT_THROW(kalvex::nextPreferredAbove(-1, 10), kalvex::SeriesError);
  EXPECT_THROW(kalvex::nextPreferredBelow(kSeriesE12, -10), kalvex::NumericError);
}

}  // namespace
