// The resistor combinations worksheet: the documented targets with their texts, and for a table
// of targets in every series a brute-force search over all pairs of preferred values done here,
// which no combination the worksheet picks may lose to (equally good pairs count).
#include "worksheets/resistor_combinations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kalvex::CombinationsRequest;

// The preferred values of each series over several decades, from the mantissas of the series.
std::vector<double> preferredValues(int series, double from, double to) {
  static const std::vector<std::vector<double>> kMantissas = {
      {1.0, 1.5, 2.2, 3.3, 4.7, 6.8},
      {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2},
      {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
       3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1}};
  std::vector<double> values;
  for (int decade = -20; decade <= 20; ++decade) {
    for (const double m : kMantissas[static_cast<std::size_t>(series)]) {
      const double v = m * std::pow(10.0, decade);
      if (v >= from && v <= to) values.push_back(v);
    }
  }
  return values;
}

struct Best {
  double series, parallel;  // the smallest errors
};

// Every single value and every pair from a thousandth to ten thousand times the target.
Best bruteForce(int series, double target) {
  const std::vector<double> values = preferredValues(series, target * 1e-3, target * 1e4);
  double single = INFINITY;
  for (const double a : values) single = std::min(single, std::fabs(a - target));
  Best best{single, single};
  for (const double a : values) {
    for (const double b : values) {
      best.series = std::min(best.series, std::fabs(a + b - target));
      best.parallel = std::min(best.parallel, std::fabs(a * b / (a + b) - target));
    }
  }
  return best;
}

bool isPreferred(int series, double value) {
  if (value == 0) return true;
  for (const double v : preferredValues(series, value * 0.999, value * 1.001)) {
    if (std::fabs(v - value) <= 1e-9 * value) return true;
  }
  return false;
}

TEST(ResistorCombinations, TheDocumentedTargets) {
  const struct {
    const char* target;
    kalvex::CombinationTexts series, parallel;
  } cases[] = {
      // A value in the series is its own best; the parallel search never pairs it with infinity.
      {"1000",
       {"1.00 k", "", "Value : 1.0000 k", "Error : 0.00%"},
       {"1.00 k", "", "Value : 1.0000 k", "Error : 0.00%"}},
      {"1234",
       {"1.20 k", "33.0  ", "Value : 1.2330 k", "Error : -0.08%"},
       {"1.80 k", "3.90 k", "Value : 1.2316 k", "Error : -0.20%"}},
      {"4500",
       {"2.70 k", "1.80 k", "Value : 4.5000 k", "Error : 0.00%"},
       {"10.0 k", "8.20 k", "Value : 4.5055 k", "Error : 0.12%"}},
  };
  for (const auto& c : cases) {
    const auto result = kalvex::calculateCombinations({c.target, 1});
    EXPECT_FALSE(result.stop.stopped());
    const auto check = [&](const kalvex::CombinationTexts& got,
                           const kalvex::CombinationTexts& want) {
      EXPECT_EQ(got.first, want.first) << c.target;
      EXPECT_EQ(got.second, want.second) << c.target;
      EXPECT_EQ(got.value, want.value) << c.target;
      EXPECT_EQ(got.error, want.error) << c.target;
    };
    check(result.seriesTexts, c.series);
    check(result.parallelTexts, c.parallel);
  }
}

TEST(ResistorCombinations, NoPairOfTheSeriesComesCloser) {
  // Targets across the decades, including some where rounding a partner to the nearest value
  // (switching at the geometric mean) picks the farther one: 1270 on E6 is 1000 + 220 = 1220
  // (error 50), not 1000 + 330 = 1330 (error 60); 1420 on E6 in parallel is 1500 with 33000.
  const double targets[] = {1000,  1234,  4500, 1270,   1420,  3730,    9750,    0.37,
                            56.78, 777.7, 10.5, 9.95e4, 2.2e6, 4.5e-13, 3.14e-9, 123456};
  for (int series = 0; series <= 2; ++series) {
    for (const double target : targets) {
      const kalvex::Combination s = kalvex::bestSeriesCombination(series, target);
      const kalvex::Combination p = kalvex::bestParallelCombination(series, target);
      const Best best = bruteForce(series, target);
      EXPECT_LE(std::fabs(s.value - target), best.series * (1 + 1e-12) + 1e-15 * target)
          << "E" << series << " series " << target;
      EXPECT_LE(std::fabs(p.value - target), best.parallel * (1 + 1e-12) + 1e-15 * target)
          << "E" << series << " parallel " << target;
      EXPECT_TRUE(isPreferred(series, s.first) && isPreferred(series, s.second)) << target;
      EXPECT_TRUE(isPreferred(series, p.first) && isPreferred(series, p.second)) << target;
      EXPECT_DOUBLE_EQ(s.value, s.first + s.second);
      if (!p.single()) {
        EXPECT_DOUBLE_EQ(p.value, p.first * p.second / (p.first + p.second));
      }
      EXPECT_DOUBLE_EQ(s.errorPercent, (s.value - target) * 100 / target);
    }
  }
  const kalvex::Combination e6 = kalvex::bestSeriesCombination(0, 1270);
  EXPECT_DOUBLE_EQ(e6.first, 1000);
  EXPECT_NEAR(e6.second, 220, 1e-9);
}

TEST(ResistorCombinations, CapacitancesInFaradsAreSearchedAsCarefully) {
  // 0.45 pF from 0.27 pF + 0.18 pF: errors of 1e-14 are still told apart.
  const kalvex::Combination c = kalvex::bestSeriesCombination(1, 4.5e-13);
  EXPECT_NEAR(c.first, 2.7e-13, 1e-25);
  EXPECT_NEAR(c.second, 1.8e-13, 1e-25);
}

TEST(ResistorCombinations, TargetsThatGiveNothing) {
  // Not a plain number: silently nothing (multiplier letters are not read here).
  for (const char* text : {"", "4k7", "abc"}) {
    const auto result = kalvex::calculateCombinations({text, 1});
    EXPECT_EQ(result.stop.kind, kalvex::CalcStop::Kind::BlankField) << text;
    EXPECT_EQ(result.seriesTexts.value, "");
  }
  for (const char* text : {"0", "-100"}) {
    const auto result = kalvex::calculateCombinations({text, 1});
    EXPECT_EQ(result.warning, "Need Target > 0") << text;
    EXPECT_EQ(result.parallelTexts.value, "");
  }
  const auto huge = kalvex::calculateCombinations({"1e308", 2});
  EXPECT_EQ(huge.warning, "Target out of range");
  EXPECT_EQ(huge.seriesTexts.value, "");
}

TEST(ResistorCombinations, PageData) {
  const CombinationsRequest request{"4500", 2};
  const auto bytes = kalvex::writePageData(kalvex::pageLayout("TNonStandardForm"),
                                           kalvex::combinationsPageContent(request));
  const std::vector<std::uint8_t> expected = {5, 0, 0, 0, '4', '5', '0', '0', 0, 2, 0, 0, 0};
  EXPECT_EQ(bytes, expected);
  const auto back = kalvex::combinationsRequestFromPage(
      kalvex::parsePageData(kalvex::pageLayout("TNonStandardForm"), bytes));
  EXPECT_EQ(back.target, "4500");
  EXPECT_EQ(back.series, 2);
  // No series chosen (-1) reads as E12, the group's default.
  const std::vector<std::uint8_t> none = {1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(kalvex::combinationsRequestFromPage(
                kalvex::parsePageData(kalvex::pageLayout("TNonStandardForm"), none))
                .series,
            1);
}

}  // namespace
