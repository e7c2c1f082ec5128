// The resistor combinations worksheet: the pair of preferred values (E6, E12 or E24) whose series
// sum, and the pair whose parallel combination, comes closest to a wanted value that is not in
// the series itself; a single preferred value counts when no pair is closer.
#pragma once

#include <string>
#include <vector>

#include "project/page_data.h"
#include "worksheets/calc_result.h"

namespace kalvex {

// The field texts and the series choice; the defaults are a new page's.
struct CombinationsRequest {
  std::string target = "1234";  // TargetTEdit, a plain number
  int series = 1;               // SeriesTRadioGroup: 0 E6, 1 E12, 2 E24
};

// One combination: its two values (the second 0 for a single value), its value and its error.
struct Combination {
  double first = 0.0;
  double second = 0.0;  // 0: the single value `first`
  double value = 0.0;
  double errorPercent = 0.0;  // (value - target) * 100 / target
  bool single() const { return second == 0.0; }
};

// The closest series and parallel combinations of `target` > 0 in `series` (0..2): first the
// nearest single value, then pairs that come strictly closer (by more than 1e-13).  Every value
// of a pair is checked with both preferred neighbours of its ideal partner, so the closest pair
// is found even where the nearest-value rounding (at the geometric mean of two neighbours) would
// pick the farther one.
Combination bestSeriesCombination(int series, double target);
Combination bestParallelCombination(int series, double target);

// What the schematic shows: the values with 2 digits ("1.20 k", "" for no second value), the
// "Value : " and "Error : " texts, and the stop (a target that is no number stops silently).
struct CombinationTexts {
  std::string first, second, value, error;
};
struct CombinationsResult {
  Combination series, parallel;
  CombinationTexts seriesTexts, parallelTexts;
  std::string warning;  // "Need Target > 0"
  CalcStop stop;
};

CombinationsResult calculateCombinations(const CombinationsRequest& request);

// The texts under their kalvex-calc keys, and the report for copy and print.
std::vector<ResultText> combinationsTexts(const CombinationsResult& result);
WorksheetReport combinationsReport(const CombinationsRequest& request,
                                   const CombinationsResult& result);

// The page data (class TNonStandardForm) both ways; a series stored as "none" reads as E12.
PageContent combinationsPageContent(const CombinationsRequest& request);
CombinationsRequest combinationsRequestFromPage(const PageContent& content);

}  // namespace kalvex
