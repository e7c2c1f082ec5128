// druck-calc --project FILE.dru: reads a project file and prints its columns and total, or with
// --csv writes the table as CSV (to a file through the safe write, or to standard output for
// "-").
#pragma once

#include "cli/options.h"

#include <ostream>

namespace druck {

// Exit statuses of a project run; 2 stays the wrong command line.
enum ProjectExit : int {
  kProjectExitRead = 0,        // the project was read (and the CSV written)
  kProjectExitUnreadable = 1,  // the file is not available or not a readable project
  kProjectExitNotWritten = 6,  // the CSV file could not be written
};

// The option names of a project run, for the command line parser.
inline constexpr const char* kProjectOption = "project";
inline constexpr const char* kCsvOption = "csv";

// Runs druck-calc with --project given in `options`; any other calculation option is a
// UsageError.  Results go to `out`, warnings of a CSV run and write errors to `err`.
int RunProjectCommand(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace druck
