// The resistor combinations worksheet.
#include "worksheets/resistor_combinations.h"

#include <cmath>

#include "numeric/ee_series.h"
#include "numeric/formats.h"

namespace kalvex {
namespace {

// Two combinations whose errors differ by less than this share of the target are equally good:
// the first one found stays.  A share, not a fixed amount, so that capacitances in farads (1e-9)
// are searched as carefully as resistances in ohms.
constexpr double kTieShare = 1e-13;

// The preferred values next to x > 0: the nearest first, then the neighbour on x's other side
// (none when x is a preferred value itself); {0} for x = 0.
std::vector<double> neighbours(int series, double x) {
  const double nearest = nearestPreferred(series, x);
  if (nearest > x) return {nearest, nextPreferredBelow(series, nearest)};
  if (nearest < x) return {nearest, nextPreferredAbove(series, nearest)};
  return {nearest};
}

// Keeps the closer of `best` and the candidate (first, second, value).
void consider(Combination& best, double& error, double target, double first, double second,
              double value) {
  if (error - kTieShare * target > std::fabs(value - target)) {
    best = {first, second, value, 0.0};
    error = std::fabs(value - target);
  }
}

Combination bestSingle(int series, double target, double& error) {
  const std::vector<double> singles = neighbours(series, target);
  Combination best{singles.front(), 0.0, singles.front(), 0.0};
  error = std::fabs(target - best.value);
  for (std::size_t i = 1; i < singles.size(); ++i) {
    consider(best, error, target, singles[i], 0.0, singles[i]);
  }
  return best;
}

Combination withError(Combination combination, double target) {
  combination.errorPercent = (combination.value - target) * 100 / target;
  return combination;
}

CombinationTexts textsOf(const Combination& combination) {
  return {formatEngineering(2, "", combination.first),
          combination.single() ? std::string() : formatEngineering(2, "", combination.second),
          "Value : " + formatEngineering(4, "", combination.value),
          "Error : " + formatFixed(combination.errorPercent, 2) + "%"};
}

}  // namespace

Combination bestSeriesCombination(int series, double target) {
  double error = 0.0;
  Combination best = bestSingle(series, target, error);
  // The larger value of the closest pair lies between the preferred value below half the target
  // and the target; its partner is a neighbour of what is left.
  for (double l = nextPreferredBelow(series, target / 2); l <= target;
       l = nextPreferredAbove(series, l)) {
    for (const double t : neighbours(series, target - l)) {
      consider(best, error, target, l, t, l + t);
    }
  }
  return withError(best, target);
}

Combination bestParallelCombination(int series, double target) {
  double error = 0.0;
  Combination best = bestSingle(series, target, error);
  const auto tryPartners = [&](double f) {
    for (const double u : neighbours(series, 1 / (1 / target - 1 / f))) {
      consider(best, error, target, f, u, f * u / (f + u));
    }
  };
  // Values from the one above twice the target down to the one above the target (the target
  // itself would need an infinite partner), each with the neighbours of its ideal partner.
  const double twice = nextPreferredAbove(series, 2 * target);
  for (double f = twice; f > target; f = nextPreferredBelow(series, f)) tryPartners(f);
  // The smaller value of a pair that ends above the target can reach twice the next preferred
  // value above it, at most 2.94 times the target (the widest step, 6.8 to 10 of E6); those
  // values are tried last, so they win only when strictly closer.
  const double thrice = nextPreferredAbove(series, 3 * target);
  for (double f = nextPreferredAbove(series, twice); f <= thrice;
       f = nextPreferredAbove(series, f)) {
    tryPartners(f);
  }
  return withError(best, target);
}

CombinationsResult calculateCombinations(const CombinationsRequest& request) {
  CombinationsResult result;
  const ParsedNumber target = parsePlainNumber(request.target);
  if (!target.ok) {
    result.stop = {CalcStop::Kind::BlankField, "TargetTEdit", {}};
    return result;
  }
  if (!(target.value > 0)) {
    result.warning = "Need Target > 0";
    return result;
  }
  const int series = request.series >= 0 && request.series <= 2 ? request.series : 1;
  try {
    result.series = bestSeriesCombination(series, target.value);
    result.parallel = bestParallelCombination(series, target.value);
    result.seriesTexts = textsOf(result.series);
    result.parallelTexts = textsOf(result.parallel);
  } catch (const NumericError&) {
    // Near the ends of the double range twice the target or its reciprocal overflows.
    result = CombinationsResult{};
    result.warning = "Target out of range";
  }
  return result;
}

std::vector<ResultText> combinationsTexts(const CombinationsResult& result) {
  return {{"series_first", "Series R1", result.seriesTexts.first},
          {"series_second", "Series R2", result.seriesTexts.second},
          {"series_value", "Series", result.seriesTexts.value},
          {"series_error", "Series", result.seriesTexts.error},
          {"parallel_first", "Parallel R1", result.parallelTexts.first},
          {"parallel_second", "Parallel R2", result.parallelTexts.second},
          {"parallel_value", "Parallel", result.parallelTexts.value},
          {"parallel_error", "Parallel", result.parallelTexts.error},
          {"warning", "Warning:", result.warning}};
}

WorksheetReport combinationsReport(const CombinationsRequest& request,
                                   const CombinationsResult& result) {
  static const char* const kSeriesNames[] = {"E6", "E12", "E24"};
  const int series = request.series >= 0 && request.series <= 2 ? request.series : 1;
  ReportSection inputs{"Wanted",
                       {{"target", "Target Value", trimSpaces(request.target)},
                        {"series", "Standard Values", kSeriesNames[series]},
                        {"warning", "Warning:", result.warning}}};
  ReportSection seriesPart{"Series",
                           {{"", "R1", result.seriesTexts.first},
                            {"", "R2", result.seriesTexts.second},
                            {"", "", result.seriesTexts.value},
                            {"", "", result.seriesTexts.error}}};
  ReportSection parallelPart{"Parallel",
                             {{"", "R1", result.parallelTexts.first},
                              {"", "R2", result.parallelTexts.second},
                              {"", "", result.parallelTexts.value},
                              {"", "", result.parallelTexts.error}}};
  return {"Resistor Combinations", {inputs, seriesPart, parallelPart}};
}

PageContent combinationsPageContent(const CombinationsRequest& request) {
  PageContent content;
  content.values = {{"TargetTEdit", request.target}, {"SeriesTRadioGroup", request.series}};
  return content;
}

CombinationsRequest combinationsRequestFromPage(const PageContent& content) {
  CombinationsRequest request;
  request.target = content.text("TargetTEdit");
  if (const int series = content.integer("SeriesTRadioGroup"); series >= 0) request.series = series;
  return request;
}

}  // namespace kalvex
