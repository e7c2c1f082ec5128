// druck-calc: the help text, the options it knows, and the run from the command line to the
// printed calculation and its exit status.
#include "cli/calc_command.h"

#include "cli/calc_output.h"
#include "cli/calc_request.h"
#include "cli/options.h"
#include "cli/project_command.h"

#include <string_view>

namespace druck {
namespace {

// Runs one druck-calc invocation: the arguments are parsed against the value options and flags
// below, then one of four paths is taken in a fixed order. The paths are the help text, the
// project listing handed to RunProjectCommand, the element catalogue, or a single pressure-drop
// calculation. The calculation path fills the panels with InputFromOptions, runs CalculateInput,
// prints with WriteCalculation, and turns the outcome's status into the exit status through
// exitStatus. A UsageError thrown while parsing or filling is reported on the error stream with
// exit status 2. kHelp is printed verbatim by --help.
constexpr std::string_view kHelp = R"(Usage: druck-calc [OPTIONS]
       druck-calc medium SOURCE [OPTIONS]
       druck-calc roughness|pipe|fitting [OPTIONS]
       druck-calc econ --flow Q [OPTIONS]
       druck-calc pump FILE.psa [OPTIONS]
       druck-calc convert CALCULATOR [OPTIONS]
       druck-calc --project FILE.dru [--json | --csv FILE|-]
       druck-calc --curve FILE.dru [--from Q1 --to Q2 --points N] [OPTIONS]
Computes the pressure drop of one pipe element and prints every result and message.  With
"medium" first, prints what a property window (water, steam, air, gases, liquids, vapour
pressures) copies into the medium panel; see druck-calc medium --help.  With "roughness", "pipe"
or "fitting" first, prints the roughness table, the internal diameter of a pipe by standard,
type, size and class, or the resistance coefficients of the fitting files; see druck-calc pipe
--help (and likewise for the others).  "econ" proposes economic pipe diameters for a flow,
"pump" calculates a quick pump design file, "convert" runs the small calculators (normal to
working volume, kv/Cv to resistance coefficient, head, NPSH, flow and velocity); each has its
own --help.

Element:
  --element G.E          element by group and number (default 1.1, straight circular pipe);
                         see --list-elements
  --v1 .. --v4 TEXT      the element's inputs, typed as in the program ("1 000,5" is accepted)
  --v1-unit .. --v3-unit the unit of V1..V3 from the element's pair: mm|in., m|ft., m²|sq.yd.
  --quantity N           quantity of elements (default 1; a gas is always one element)
  --option ITEM          the element's option by item text or index 0/1 (for the rectangular
                         bend: the surface, smooth|rough)
  --branch-flow TEXT     branch flow of elements 5.5 and 5.6, in the unit of the main flow
Medium (defaults: water, 1.0 m³/h, 998.2 kg/m³, 1002 10-6 kg/ms):
  --medium NAME          name of the medium
  --liquid | --gas       condition (default liquid)
  --flow TEXT            rate of flow
  --flow-kind KIND       volume | mass (default volume)
  --flow-unit UNIT       e.g. m³/h, l/s, gal/min, kg/s (m3/h also accepted)
  --density TEXT  --density-unit UNIT
  --viscosity TEXT  --viscosity-kind abs|kin  --viscosity-unit UNIT
  --p1 TEXT --p1-unit UNIT        gas: pressure incoming (bar, mbar, psi, ...)
  --t1 TEXT --t1-unit UNIT        gas: temperature incoming (°C, K, degF, °R)
  --t2 TEXT --t2-unit UNIT        gas: temperature leaving
  --roughness TEXT  --roughness-unit mm|in.   absolute roughness (default 0.1 mm), used
                         when a turbulent element needs the friction number
Project (instead of a calculation):
  --project FILE.dru     print a project file's calculation columns and total: each cell under
                         column.N.KEY, numbers in the units of the project's system (the key
                         names them: flow_m3h or flow_gal_min, dp_mbar or dp_lbw_sqft, ...)
  --csv FILE|-           with --project: write the table as CSV instead (UTF-8, numbers with
                         "."), to FILE or with - to standard output
Curve (instead of a calculation; see druck-calc --curve --help):
  --curve FILE.dru       the pressure-drop curve dp = f(rate of flow) of the project's table:
                         every column again at N flows from Q1 to Q2 (--from, --to, --points,
                         --flow-unit; defaults 1 to 10 m³/h in 20 points) with the liquid of
                         --medium, --density and --viscosity, summed; prints point.N.flow and
                         point.N.dp, or with --csv the points as CSV
Output:
  --json                 JSON instead of key=value lines
  --list-elements        print the element catalogue and exit
  --help                 this text
Results are in internal units: velocities m/s, hydraulic diameter and roughness mm, pressure
drops bar and mbar.
Exit status: 0 the result would be added to the table, 1 a value could not be read, 2 wrong
command line, 3 a value failed its check, 4 computed but rejected (laminar flow, gas pressure
drop too big), 5 the numbers overflowed.  With --project: 0 read (and the CSV written), 1 the
file is not available or no readable project, 6 the CSV file could not be written.  With
--curve, the statuses of druck-calc --curve --help.
)";

// The options that take a value, as against the flags in kFlags; both lists go to ParseOptions
// together. The project and CSV options are here so that RunCalcCommand can route to the project
// path or refuse --csv without --project.
const OptionNames kValueOptions = {"element",
                                   "v1",
                                   "v2",
                                   "v3",
                                   "v4",
                                   "v1-unit",
                                   "v2-unit",
                                   "v3-unit",
                                   "quantity",
                                   "option",
                                   "medium",
                                   "flow",
                                   "flow-kind",
                                   "flow-unit",
                                   "branch-flow",
                                   "density",
                                   "density-unit",
                                   "viscosity",
                                   "viscosity-kind",
                                   "viscosity-unit",
                                   "p1",
                                   "p1-unit",
                                   "t1",
                                   "t1-unit",
                                   "t2",
                                   "t2-unit",
                                   "roughness",
                                   "roughness-unit",
                                   kProjectOption,
                                   kCsvOption};
// --liquid changes nothing by itself, since liquid is the default condition; InputFromOptions only
// uses it to refuse it together with --gas.
const OptionNames kFlags = {"json", "list-elements", "help", "gas", "liquid"};

// Several statuses share an exit status: laminar flow, the gas limit and a cancelled roughness
// question all count as computed but rejected (4), and an overflow is 5. The return after the
// switch covers a value outside the enumerators, which also gives 5.
int exitStatus(CalcStatus status) {
  switch (status) {
    case CalcStatus::Added:
      return kExitAdded;
    case CalcStatus::InputError:
      return kExitInputError;
    case CalcStatus::FailedCheck:
      return kExitInvalid;
    case CalcStatus::Overflow:
      return kExitFailed;
    case CalcStatus::Laminar:
    case CalcStatus::GasLimit:
    case CalcStatus::Cancelled:
      return kExitRejected;
  }
  return kExitFailed;
}

}  // namespace

int RunCalcCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  try {
    const Options options = ParseOptions(args, kValueOptions, kFlags);
    // Help is tested first, so --help together with any other valid options still only prints the
    // text and exits 0.
    if (options.flag("help")) {
      out << kHelp;
      return kExitAdded;
    }
    // A project file takes over the whole run: the element and medium options are never read, and
    // the project command decides its own exit status.
    if (options.value(kProjectOption) != nullptr) return RunProjectCommand(options, out, err);
    // Tested only after the project check, so --csv is an error exactly when no --project was
    // given.
    if (options.value(kCsvOption) != nullptr) throw UsageError("--csv needs --project");
    // The catalogue listing also ignores the element and medium options.
    if (options.flag("list-elements")) {
      WriteElementList(options.flag("json"), out);
      return kExitAdded;
    }
    // Filling the panels can itself throw UsageError, for an unknown element or unit or an option
    // the element lacks, and that still ends in exit status 2 below.
    const CalcInput input = InputFromOptions(options);
    const CalcOutcome outcome = CalculateInput(input);
    WriteCalculation(input, outcome, options.flag("json"), out);
    // Everything is printed before the status is returned, so a script gets both the results and
    // the reason for a rejection.
    return exitStatus(outcome.status);
  } catch (const UsageError& error) {
    err << "druck-calc: " << error.what() << "\n(see druck-calc --help)\n";
    return kExitUsage;
  }
}

}  // namespace druck
