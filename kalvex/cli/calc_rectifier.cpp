// kalvex-calc rectifier: the rectifier worksheet from options named after its fields, or from a
// stored page, with its waveforms for --series.
#include <charconv>

#include "cli/calc_worksheets.h"
#include "worksheets/rectifier.h"

namespace kalvex {
namespace {

// The chart data is set only when the calculation did not stop. Without it, run() in
// kalvex_calc.cpp sends the facts to standard error and returns kCalcStopped instead of printing
// CSV. The returned status is addResults', so blank fields still give kCalcOk.
int addRectifier(CalcOutput& out, const RectifierRequest& request) {
  const RectifierResult result = calculateRectifier(request);
  const int status = addResults(out, "results", rectifierResultTexts(result), result.stop);
  if (!result.stop.stopped()) out.setSeries(rectifierSeriesCsv(result));
  return status;
}

// A row of the diode list, or "none" for no diode chosen (-1).
int diodeIndex(const std::string& value) {
  // from_chars must consume the whole text and takes no sign or leading space, so "", "+1", " 1"
  // and "2x" are all rejected. A list of five rows accepts 0 to 4, and "5" gives the message "from
  // 0 to 4".
  if (value == "none") return -1;
  int index = -1;
  const auto parsed = std::from_chars(value.data(), value.data() + value.size(), index);
  const int rows = static_cast<int>(rectifierDiodes().size());
  if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() || index < 0 ||
      index >= rows) {
    throw UsageError("--diode takes a row of the diode list from 0 to " + std::to_string(rows - 1) +
                     " or none, not " + value);
  }
  return index;
}

}  // namespace

// parseOptions runs first, so an unknown option or one missing its value throws before any field
// is set. Fields not given keep RectifierRequest's defaults. A repeated option is assigned in
// order, so the last one wins.
int rectifierFromOptions(const std::vector<std::string>& options, CalcOutput& out) {
  const auto parsed = parseOptions(
      options, {"circuit", "diode", "primary-volts", "primary-ohms", "secondary-volts",
                "secondary-ohms", "leakage", "microfarads", "esr", "load-amps", "rs", "frequency"});
  RectifierRequest request;
  for (const auto& [name, value] : parsed) {
    if (name == "circuit") {
      // The index follows the order of this list: half-wave 0, bridge 1, centre-tapped 2, doubler
      // 3.
      request.circuitTab =
          choiceIndex(name, value, {"half-wave", "bridge", "centre-tapped", "doubler"});
    } else if (name == "diode") {
      request.diode = diodeIndex(value);
    } else if (name == "primary-volts") {
      request.primaryVolts = value;
    } else if (name == "primary-ohms") {
      request.primaryOhms = value;
    } else if (name == "secondary-volts") {
      request.secondaryVolts = value;
    } else if (name == "secondary-ohms") {
      request.secondaryOhms = value;
    } else if (name == "leakage") {
      request.leakage = value;
    } else if (name == "microfarads") {
      request.microfarads = value;
    } else if (name == "esr") {
      request.esr = value;
    } else if (name == "load-amps") {
      request.loadAmps = value;
    } else if (name == "rs") {
      request.seriesOhms = value;
    } else {
      request.frequency = value;
    }
  }
  return addRectifier(out, request);
}

// The page's stored inputs go through the same computation and series handling as the options
// path.
int rectifierFromPage(const PageContent& content, CalcOutput& out) {
  return addRectifier(out, rectifierRequestFromPage(content));
}

}  // namespace kalvex
