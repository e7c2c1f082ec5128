// "druck-calc convert": the small calculators of the program for scripts: a gas flow from
// standard to working conditions, kv or Cv value to resistance coefficient, the head of a
// pressure drop, the NPSH, flow from velocity and velocity from flow.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace druck {

// Exit statuses of "druck-calc convert".
enum ConvertExit : int {
  kConvertOk = 0,          // the result is printed
  kConvertInputError = 1,  // a value could not be read or failed its check
  kConvertUsage = 2,       // the command line itself is wrong
  kConvertNoResult = 3,    // the window would show nothing (a density or diameter of 0)
};

// Runs "druck-calc convert" with `args` (the words after "convert").
int RunConvertCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace druck
