// "druck-calc econ": the economic pipe diameter of a liquid or gas flow, the report of the
// program's two windows with the diameters it was made from.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace druck {

// Exit statuses of "druck-calc econ".
enum EconExit : int {
  kEconOk = 0,          // the report is printed
  kEconInputError = 1,  // the flow could not be read
  kEconUsage = 2,       // the command line itself is wrong
};

// Runs "druck-calc econ" with `args` (the words after "econ").
int RunEconCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace druck
