// "druck-calc pump FILE.psa": the quick pump design of a design file, calculated with the medium
// and the roughness the file holds, printed as the output window shows it (or as the text "Copy
// data" puts on the clipboard), with the results in internal units for scripts.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace druck {

// Exit statuses of "druck-calc pump".
enum PumpExit : int {
  kPumpOk = 0,          // the design is calculated and printed
  kPumpInputError = 1,  // a value could not be read or failed its check
  kPumpUsage = 2,       // the command line itself is wrong
  kPumpFileError = 3,   // the design file cannot be read
  kPumpOverflow = 5,    // the numbers overflowed
};

// Runs "druck-calc pump" with `args` (the words after "pump").
int RunPumpCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace druck
