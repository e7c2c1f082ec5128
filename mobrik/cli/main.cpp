// mobrik-sim: a task run without windows, for scripts and comparisons.
#include <iostream>
#include <string>
#include <vector>

#include "cli/sim_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return mobrik::RunSimCommand(args, std::cout, std::cerr);
}
