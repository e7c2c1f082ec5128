// The command-line pressure-drop calculator: one calculation from command-line options, printed
// as key=value lines or JSON, with an exit status that says whether the result would go into the
// calculation table; and the listing of the element catalogue.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace druck {

// Exit statuses of the calculator.
enum CalcExit : int {
  kExitAdded = 0,       // the result would be added to the table
  kExitInputError = 1,  // a value could not be read
  kExitUsage = 2,       // the command line itself is wrong
  kExitInvalid = 3,     // a value failed its check
  kExitRejected = 4,    // computed but not for the table (laminar, gas limit)
  kExitFailed = 5,      // the numbers overflowed
};

// Runs the calculator with `args` (without the program name); writes results to `out` and usage
// errors to `err`; returns the exit status.
int RunCalcCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace druck
