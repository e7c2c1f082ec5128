// kalvex-calc resistor-combinations: the closest series and parallel pairs of preferred values
// from options named after the worksheet's controls, or from a stored page.
#include "cli/calc_worksheets.h"
#include "worksheets/resistor_combinations.h"

namespace kalvex {
namespace {

constexpr const char* kSeriesNames[] = {"e6", "e12", "e24"};

int compute(const CombinationsRequest& request, CalcOutput& out) {
  const int series = request.series >= 0 && request.series <= 2 ? request.series : 1;
  out.add("series", kSeriesNames[series]);
  const CombinationsResult result = calculateCombinations(request);
  return addResults(out, "combinations", combinationsTexts(result), result.stop);
}

}  // namespace

int combinationsFromOptions(const std::vector<std::string>& options, CalcOutput& out) {
  CombinationsRequest request;
  for (const auto& [name, value] : parseOptions(options, {"target", "series"})) {
    if (name == "target") {
      request.target = value;
    } else {
      request.series = choiceIndex(name, value, {"e6", "e12", "e24"});
    }
  }
  return compute(request, out);
}

int combinationsFromPage(const PageContent& content, CalcOutput& out) {
  return compute(combinationsRequestFromPage(content), out);
}

}  // namespace kalvex
