// kalvex-calc lcr, series-parallel, path-loss and noise-power: the known-and-calculated worksheets
// from options named after their quantities (a quantity not given is a blank field, as on a new
// page), or from a stored page.
#include <algorithm>

#include "cli/calc_worksheets.h"
#include "worksheets/lcr.h"
#include "worksheets/noise_power.h"
#include "worksheets/path_loss.h"
#include "worksheets/series_parallel.h"

namespace kalvex {
namespace {

// The option of a quantity: its kalvex-calc key with "-" for "_" ("tx_watts" -> "tx-watts").
std::string optionName(std::string_view key) {
  std::string name(key);
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

int compute(const KnownCalculatedSheet& sheet, std::string_view prefix,
            const KnownCalculatedRequest& request, CalcOutput& out) {
  const KnownCalculatedResult result = calculateKnownCalculated(sheet, request);
  // A negative rule prints "none"; for example, 2 prints "2".
  out.add(std::string(prefix) + ".rule", result.rule < 0 ? "none" : std::to_string(result.rule));
  return addResults(out, prefix, knownCalculatedTexts(sheet, result), result.stop);
}

int fromOptions(const KnownCalculatedSheet& sheet, std::string_view prefix,
                const std::vector<std::string>& options, CalcOutput& out) {
  // names follows the order of sheet.quantities, so a position in names is the same position in
  // request.texts.
  std::vector<std::string> names;
  for (const KnownQuantity& quantity : sheet.quantities) names.push_back(optionName(quantity.key));
  // These views point into names, which stays alive until fromOptions returns.
  const std::vector<std::string_view> accepted(names.begin(), names.end());
  // Quantities not given keep the sheet's default text.
  KnownCalculatedRequest request = knownCalculatedDefaults(sheet);
  for (const auto& [name, value] : parseOptions(options, accepted)) {
    // The position of the option's name in names picks the text to set; a quantity given twice
    // keeps its last value.
    const auto at = std::find(names.begin(), names.end(), name) - names.begin();
    request.texts[static_cast<std::size_t>(at)] = value;
  }
  return compute(sheet, prefix, request, out);
}

int fromPage(const KnownCalculatedSheet& sheet, std::string_view prefix,
             const PageContent& content, CalcOutput& out) {
  // A stored page is read into a request by the sheet's own page reader.
  return compute(sheet, prefix, knownCalculatedRequestFromPage(sheet, content), out);
}

}  // namespace

// Each command pairs a sheet with its key prefix, which starts every output key, for example
// "lcr.rule".
int lcrFromOptions(const std::vector<std::string>& options, CalcOutput& out) {
  return fromOptions(lcrSheet(), "lcr", options, out);
}
int lcrFromPage(const PageContent& content, CalcOutput& out) {
  return fromPage(lcrSheet(), "lcr", content, out);
}

int seriesParallelFromOptions(const std::vector<std::string>& options, CalcOutput& out) {
  return fromOptions(seriesParallelSheet(), "series_parallel", options, out);
}
int seriesParallelFromPage(const PageContent& content, CalcOutput& out) {
  return fromPage(seriesParallelSheet(), "series_parallel", content, out);
}

int pathLossFromOptions(const std::vector<std::string>& options, CalcOutput& out) {
  return fromOptions(pathLossSheet(), "path_loss", options, out);
}
int pathLossFromPage(const PageContent& content, CalcOutput& out) {
  return fromPage(pathLossSheet(), "path_loss", content, out);
}

int noisePowerFromOptions(const std::vector<std::string>& options, CalcOutput& out) {
  return fromOptions(noisePowerSheet(), "noise_power", options, out);
}
int noisePowerFromPage(const PageContent& content, CalcOutput& out) {
  return fromPage(noisePowerSheet(), "noise_power", content, out);
}

}  // namespace kalvex
