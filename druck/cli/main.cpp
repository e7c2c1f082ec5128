// druck-calc: one pressure-drop calculation from the command line; with "medium" first, what a
// property source copies into the medium panel; with "roughness", "pipe" or "fitting" first, a
// look into the reference databases.
#include "cli/calc_command.h"
#include "cli/databases_command.h"
#include "cli/medium_command.h"
#include "engine/data_location.h"

#include <iostream>
#include <span>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "medium") {
    return druck::RunMediumCommand(std::span(args).subspan(1), std::cout, std::cerr);
  }
  if (!args.empty() && druck::IsDatabasesCommand(args[0])) {
    return druck::RunDatabasesCommand(args[0], std::span(args).subspan(1), druck::dataDir(),
                                      std::cout, std::cerr);
  }
  return druck::RunCalcCommand(args, std::cout, std::cerr);
}
