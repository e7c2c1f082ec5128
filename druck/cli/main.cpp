// druck-calc: one pressure-drop calculation from the command line; with "medium" first, what a
// property source copies into the medium panel; with "roughness", "pipe" or "fitting" first, a
// look into the reference databases; with "econ", "pump" or "convert" first, the pump and
// line-sizing tools; with --curve, the pressure-drop curve of a project file.
#include "cli/calc_command.h"
#include "cli/convert_command.h"
#include "cli/curve_command.h"
#include "cli/databases_command.h"
#include "cli/econ_command.h"
#include "cli/medium_command.h"
#include "cli/pump_command.h"
#include "engine/data_location.h"

#include <iostream>
#include <span>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty()) {
    const auto rest = std::span(args).subspan(1);
    if (args[0] == "medium") return druck::RunMediumCommand(rest, std::cout, std::cerr);
    if (args[0] == "econ") return druck::RunEconCommand(rest, std::cout, std::cerr);
    if (args[0] == "pump") return druck::RunPumpCommand(rest, std::cout, std::cerr);
    if (args[0] == "convert") return druck::RunConvertCommand(rest, std::cout, std::cerr);
    if (druck::IsDatabasesCommand(args[0])) {
      return druck::RunDatabasesCommand(args[0], rest, druck::dataDir(), std::cout, std::cerr);
    }
  }
  if (druck::IsCurveCommand(args)) return druck::RunCurveCommand(args, std::cout, std::cerr);
  return druck::RunCalcCommand(args, std::cout, std::cerr);
}
