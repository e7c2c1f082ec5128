// druck-calc: one pressure-drop calculation from the command line.
#include "cli/calc_command.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return druck::RunCalcCommand(args, std::cout, std::cerr);
}
