// Options of "druck-calc --curve" into the medium and the range.
#include "cli/curve_request.h"

#include "cli/calc_request.h"
#include "engine/units.h"

#include <string_view>

namespace druck {
namespace {

// The medium options, which mean the same for a curve as for one calculation.
constexpr std::string_view kMediumOptions[] = {"medium",        "density",        "density-unit",
                                               "viscosity",     "viscosity-kind", "viscosity-unit"};

}  // namespace

// Only the six medium options are copied into a fresh Options for InputFromOptions, so curve
// options such as --from never reach that reader; RunCurveCommand calls this before reading the
// file, so a bad unit stops the command early.
CurveInput CurveInputFromOptions(const Options& options) {
  CurveInput input;
  Options medium;
  for (std::string_view name : kMediumOptions) {
    if (const std::string* value = options.value(name)) medium.values.emplace(name, *value);
  }
  input.medium = InputFromOptions(medium).medium;
  // Range texts that are not given keep the dialog defaults that CurveDialogTexts starts with.
  if (const std::string* from = options.value("from")) input.texts.from = *from;
  if (const std::string* to = options.value("to")) input.texts.to = *to;
  if (const std::string* points = options.value("points")) input.texts.points = *points;
  if (const std::string* unit = options.value("flow-unit")) {
    input.texts.flowUnit = UnitIndexFromOption(UnitLabels(Quantity::VolumeFlow), *unit, "flow-unit");
  }
  return input;
}

CurveRun RunCurve(const CalcTable& table, const CurveInput& input) {
  CurveRun run;
  // ReadCurveRange adds its messages to the run and yields no range when the texts fail, which
  // CurveReport turns into input-error.
  run.range = ReadCurveRange(input.texts, run.messages);
  if (!run.range) return run;
  // A refusal becomes the last message and leaves curve empty, which CurveReport reports as
  // not-computed.
  if (const std::optional<Message> unavailable = CurveUnavailable(table, input.medium)) {
    run.messages.push_back(*unavailable);
    return run;
  }
  run.curve = ComputeCurve(table, input.medium, *run.range);
  // The curve's messages follow those already collected, keeping the order the program would show
  // them in.
  run.messages.insert(run.messages.end(), run.curve->messages.begin(), run.curve->messages.end());
  return run;
}

}  // namespace druck
