// "druck-calc --curve FILE.dru": the pressure-drop curve of a project's table, as the menu command
// "Pressure drop = f (rate of flow)" computes it: every column again at a range of flows with a
// liquid medium, summed point by point.
#pragma once

#include "cli/options.h"
#include "project/calc_table.h"

#include <ostream>
#include <span>
#include <string>

namespace druck {

// True when the command line asks for a curve: "--curve FILE" or "--curve=FILE" anywhere in it.
bool IsCurveCommand(std::span<const std::string> args);

// The curve options of `args`; a UsageError for anything else or a missing --curve.
Options ParseCurveOptions(std::span<const std::string> args);

// The run on `table`, the project read from `file`: the report (key=value or --json) to `out`, or
// with --csv the CSV to a file through the safe write or with "-" to `out`, its messages then to
// `err`.  `warnings` (of reading the file) come before the run's own messages.  Returns the exit
// status (CurveExit).
int RunCurveOnTable(const Options& options, const CalcTable& table, const std::string& file,
                    std::ostream& out, std::ostream& err, const Messages& warnings = {});

// The whole command: parses `args`, prints the help for --help, reads the project file named by
// --curve through the project reader (an unreadable file gives status unreadable, exit
// kCurveUnreadable; the reader's warnings come first among the messages) and runs the curve on
// its table.  A wrong command line is reported to `err` with exit status 2.
int RunCurveCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace druck
