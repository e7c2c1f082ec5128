// druck-calc: one pressure-drop calculation from the command line, or with "medium" first, what a
// property source copies into the medium panel.
#include "cli/calc_command.h"
#include "cli/medium_command.h"

#include <iostream>
#include <span>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "medium") {
    return druck::RunMediumCommand(std::span(args).subspan(1), std::cout, std::cerr);
  }
  return druck::RunCalcCommand(args, std::cout, std::cerr);
}
