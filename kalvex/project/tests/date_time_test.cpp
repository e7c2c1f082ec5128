// Day counts since 1899-12-30: 45000 is 2023-03-15 (the well-known serial day of that date).
#include "project/date_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(DateTime, EncodesAndFormatsLocalTimes) {
  EXPECT_DOUBLE_EQ(kalvex::encodeDateTime(2023, 3, 15, 12, 0, 0), 45000.5);
  EXPECT_DOUBLE_EQ(kalvex::encodeDateTime(1899, 12, 30, 0, 0, 0), 0.0);
  const struct {
    double days;
    const char* text;
  } cases[] = {{45000.5, "2023-03-15 12:00:00"},
               {0.0, "1899-12-30 00:00:00"},
               {-1.25, "1899-12-29 06:00:00"},  // negative counts keep a positive time of day
               {45351.999999999, "2024-03-01 00:00:00"},
               {2958465.5, "9999-12-31 12:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(kalvex::formatDateTime(c.days), c.text) << c.days;
}

TEST(DateTime, RejectsImpossibleStamps) {
  for (double bad : {std::nan(""), 1e300, -1e6, 2958466.0}) {
    EXPECT_FALSE(kalvex::isValidDateTime(bad)) << bad;
    EXPECT_EQ(kalvex::formatDateTime(bad), "");
  }
  EXPECT_TRUE(kalvex::isValidDateTime(kalvex::nowDateTime()));
}

}  // namespace
