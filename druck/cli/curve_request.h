// From the options of "druck-calc --curve" to the curve: the medium as the main window's medium
// panel would hold it, the range as the curve dialog holds it, and the curve computed from a
// project's table.
#pragma once

#include "cli/options.h"
#include "engine/medium_inputs.h"
#include "project/calc_table.h"
#include "project/curve.h"

#include <optional>

namespace druck {

// What one curve run reads: the medium (liquid; water by default) and the dialog's texts.
struct CurveInput {
  MediumPanel medium;
  CurveDialogTexts texts;
};

// Fills the medium and the range from the options, starting from the program's defaults (water,
// 998.2 kg/m³, 1002 10-6 kg/ms; 1 to 10 m³/h in 20 points).  A unit not in its list is a
// UsageError.
CurveInput CurveInputFromOptions(const Options& options);

// The outcome of a run: the range when the dialog's texts could be read, the curve when the
// table and medium allowed one, and the messages the program would show, in order.
struct CurveRun {
  std::optional<CurveRange> range;
  std::optional<CurveOutcome> curve;
  Messages messages;
};

// Reads the range, refuses an empty table or a gas, then computes the curve of `table`.
CurveRun RunCurve(const CalcTable& table, const CurveInput& input);

}  // namespace druck
