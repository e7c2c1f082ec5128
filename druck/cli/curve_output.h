// What "druck-calc --curve" prints: the curve's points with the units of the diagram (key=value
// or JSON through the command report), or the diagram's CSV.
#pragma once

#include "cli/command_report.h"
#include "cli/curve_request.h"

#include <string>

namespace druck {

// Exit statuses of a curve run; 2 stays the wrong command line.
enum CurveExit : int {
  kCurveDrawn = 0,        // the curve was computed (and the CSV written)
  kCurveInputError = 1,   // from, to, points or the medium could not be used
  kCurveNotComputed = 3,  // empty table, gas, or an element that cannot be calculated
  kCurveTooSmall = 4,     // the pressure drop is below 0.0001 mbar or negative everywhere
  kCurveUnreadable = 5,   // the project file is not available or no readable project
  kCurveNotWritten = 6,   // the CSV file could not be written
};

// The report of a run on the project `file` of `columns` calculations: project, columns, output,
// flow_unit, pressure_unit, points, re_min, re_max, dp_min, dp_max, then point.N.flow and
// point.N.dp in the diagram's units; status ok, input-error, not-computed or too-small.
CommandReport CurveReport(const std::string& file, int columns, const CurveRun& run);

// The CSV of a computed curve in the diagram's units; "" when no curve was computed.
std::string CurveRunCsv(const CurveRun& run);

}  // namespace druck
