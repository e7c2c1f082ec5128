// mobrik-sim: runs a task file without windows and writes one CSV line per animation frame, or
// assembles its closed loops and prints the assembled positions.  The exit status says how it
// went.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace mobrik {

enum SimExit : int {
  kSimOk = 0,
  kSimUsage = 1,       // the command line is wrong
  kSimFileError = 2,   // the task or the constants file cannot be read
  kSimNotStarted = 3,  // empty task, or loops that cannot be closed
  kSimRunFailed = 4,   // the solver failed during the run (the frames before it are written)
};

// Runs the command with `args` (without the program name): CSV or positions to `out` (or to the
// --csv file), messages to `err`.  Returns the exit status.
int RunSimCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace mobrik
