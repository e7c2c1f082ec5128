// Options of "druck-calc convert", each calculator's fields from them, and the report.
#include "cli/convert_command.h"

#include "cli/calc_request.h"
#include "cli/command_report.h"
#include "cli/options.h"
#include "engine/units.h"
#include "tools/calculators.h"
#include "tools/tool_units.h"

#include <charconv>
#include <string_view>

namespace druck {
namespace {

// Printed unchanged for --help or -h, either as the first word or after a calculator name; the
// output keys it names are the ones RunConvertCommand and run() add, and its exit statuses are the
// ConvertExit values.
constexpr std::string_view kHelp = R"(Usage: druck-calc convert CALCULATOR [OPTIONS]
Runs one of the small calculators of the "Calculate" menu and prints what its window shows.
Numbers are typed as in the program ("1 000,5" is accepted); units are those of the window's
lists (m3/h may stand for m³/h and C for °C).

Calculators:
  normal    Normal-m³ to Working-m³: --flow V [--flow-unit Nm³/s|Nm³/min|Nm³/h]
            --t T [--t-unit °C|K|degF|°R] --p P [--p-unit UNIT]
            (defaults Nm³/h, 300 °C, 10000 bar as the window starts)
  kv        kv value to resistance coefficient: --kv KV (m³/h) --d D [--d-unit mm|in.]
  cv        Cv value to resistance coefficient: --cv CV (gal/min) --d D [--d-unit mm|in.]
  head      Calculate head: --pressure P [--p-unit UNIT] --density RHO [--density-unit UNIT]
  npsh      Calculation of NPSH: --suction P [--suction-unit UNIT] --vapour P
            [--vapour-unit UNIT] --density RHO [--density-unit UNIT]
  flow      Velocity to rate of flow: --velocity W [--velocity-unit m/s|ft./s] --d D
            [--d-unit mm|in.]
  velocity  Rate of flow to velocity: --flow Q [--flow-unit UNIT] --d D [--d-unit mm|in.]
Pressure units: bar (default), mbar, Torr, ata, atm, at, m WS, lbw./sq.ft., psi, ft.wtr.,
in.wtr.  Density units: kg/m³ (default) and the others of the medium panel.  Volume-flow units:
m³/h (default) and the others of the medium panel.
Options:
  --decimals N   decimals of the normal, kv and cv results (0..6, default 3)
  --json         JSON instead of key=value lines
  --help         this text
Output: calculator, result (the window's first result label), result_2 (its second, empty when
it has none); normal also prints flow and flow_unit, what "Copy to Medium window" puts into the
medium panel; flow prints flow_m3h, what "Copy to medium window" puts there.
Exit status: 0 printed, 1 a value could not be read or failed its check (the window's message),
2 wrong command line, 3 nothing to show (a density or a diameter of 0).
)";

// Every value option of all calculators together; ParseOptions accepts any of them, and
// RunConvertCommand then refuses those not listed for the chosen calculator, except --decimals,
// which passes with each calculator.
const OptionNames kValueOptions = {"flow",
                                   "flow-unit",
                                   "t",
                                   "t-unit",
                                   "p",
                                   "p-unit",
                                   "kv",
                                   "cv",
                                   "d",
                                   "d-unit",
                                   "pressure",
                                   "density",
                                   "density-unit",
                                   "suction",
                                   "suction-unit",
                                   "vapour",
                                   "vapour-unit",
                                   "velocity",
                                   "velocity-unit",
                                   "decimals"};
// Flags take no value; --help is checked right after parsing, before the options are matched
// against the calculator.
const OptionNames kFlags = {"json", "help"};

// The options each calculator takes besides --decimals and --json.
struct Calculator {
  // Compared exactly with the first word after "convert"; no other spelling is accepted.
  std::string_view name;
  // The value options allowed for this calculator; --decimals is left out because
  // RunConvertCommand accepts it with every calculator.
  OptionNames options;
};
// Searched by RunConvertCommand without stopping at a match, so the last entry with a given name
// wins; the names must therefore stay distinct.
const Calculator kCalculators[] = {
    {"normal", {"flow", "flow-unit", "t", "t-unit", "p", "p-unit"}},
    {"kv", {"kv", "d", "d-unit"}},
    {"cv", {"cv", "d", "d-unit"}},
    {"head", {"pressure", "p-unit", "density", "density-unit"}},
    {"npsh", {"suction", "suction-unit", "vapour", "vapour-unit", "density", "density-unit"}},
    {"flow", {"velocity", "velocity-unit", "d", "d-unit"}},
    {"velocity", {"flow", "flow-unit", "d", "d-unit"}},
};

// The text of a mandatory option; a missing one throws UsageError, and because the report is only
// written after run() returns, the command then prints nothing to out and exits with
// kConvertUsage.
const std::string& required(const Options& options, std::string_view name) {
  const std::string* value = options.value(name);
  if (value == nullptr) throw UsageError("--" + std::string(name) + " is needed");
  return *value;
}

// The index of a unit option in its list, `fallback` when it is not given.
int unit(const Options& options, std::string_view name, std::span<const std::string_view> labels,
         int fallback = 0) {
  const std::string* given = options.value(name);
  if (given == nullptr) return fallback;
  return UnitIndexFromOption(labels, *given, name);
}

// A pressure unit; "in. wtr." as the gas data window writes it is the same as "in.wtr.".
int pressureUnit(const Options& options, std::string_view name) {
  const std::string* given = options.value(name);
  if (given != nullptr) {
    // A negative index means ToolPressureUnitIndex does not know the text; the ordinary lookup in
    // ToolPressureUnits then decides what the given text means.
    if (const int index = ToolPressureUnitIndex(*given); index >= 0) return index;
  }
  // With no option given, unit() returns its fallback 0, the first entry of ToolPressureUnits.
  return unit(options, name, ToolPressureUnits());
}

int decimalsOption(const Options& options) {
  const std::string* text = options.value("decimals");
  // Without --decimals three decimals are used, as the help text states.
  if (text == nullptr) return 3;
  int value = -1;
  // from_chars must consume the whole text as a base-10 int: "4" passes, "4.5" stops at the dot,
  // "+4" is not read at all, and "7" is outside 0..6, each giving the UsageError.
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size() || value < 0 || value > 6) {
    throw UsageError("--decimals is a whole number from 0 to 6");
  }
  return value;
}

// Runs the calculator; what it copies into the medium panel goes into `copied`.
CalculatorResult run(std::string_view calculator, const Options& o, CommandReport& copied) {
  // Yields the density unit labels for the head and npsh branches.
  const auto density = [&o] { return UnitLabels(Quantity::Density); };
  if (calculator == "normal") {
    NormalFlowInput input;
    input.flowText = required(o, "flow");
    // Here the fallback is the input's own initial flowUnit, so without --flow-unit the window's
    // starting unit stays; the temperature and pressure units below fall back to index 0 instead.
    input.flowUnit = unit(o, "flow-unit", NormalFlowUnits(), input.flowUnit);
    // Temperature and pressure are optional: without --t or --p the input keeps its initial texts.
    if (const std::string* t = o.value("t")) input.temperatureText = *t;
    input.temperatureUnit = unit(o, "t-unit", UnitLabels(Quantity::Temperature));
    if (const std::string* p = o.value("p")) input.pressureText = *p;
    input.pressureUnit = pressureUnit(o, "p-unit");
    input.decimals = decimalsOption(o);
    const CalculatorResult result = CalculateNormalToWorking(input);
    // Only a shown result gets the copied flow; it is collected in `copied` so RunConvertCommand
    // can append it after result and result_2.
    if (result.shown) {
      const CopiedFlow flow = CopiedWorkingFlow(input);
      copied.add("flow", flow.text);
      copied.add(
          "flow_unit",
          std::string(UnitLabels(Quantity::VolumeFlow)[static_cast<std::size_t>(flow.unit)]));
    }
    return result;
  }
  if (calculator == "kv" || calculator == "cv") {
    ValveInput input;
    // kv and cv share ValveInput; the flag picks which option, --cv or --kv, holds the value.
    input.cv = calculator == "cv";
    input.valueText = required(o, input.cv ? "cv" : "kv");
    input.diameterText = required(o, "d");
    input.diameterUnit = unit(o, "d-unit", DiameterUnits());
    input.decimals = decimalsOption(o);
    return CalculateValveZeta(input);
  }
  if (calculator == "head") {
    // Brace initialization fills the input's members in order, so these four values must keep the
    // order of its members; the list is evaluated left to right, so the first missing option in
    // that order is the one reported.
    return CalculateHead({required(o, "pressure"), pressureUnit(o, "p-unit"),
                          required(o, "density"), unit(o, "density-unit", density())});
  }
  if (calculator == "npsh") {
    NpshInput input;
    input.suctionText = required(o, "suction");
    input.suctionUnit = pressureUnit(o, "suction-unit");
    input.vapourText = required(o, "vapour");
    input.vapourUnit = pressureUnit(o, "vapour-unit");
    input.densityText = required(o, "density");
    input.densityUnit = unit(o, "density-unit", density());
    return CalculateNpsh(input);
  }
  if (calculator == "flow") {
    // As with head, the braced values follow the member order of the input and are evaluated left
    // to right.
    const FlowFromVelocityInput input{required(o, "velocity"),
                                      unit(o, "velocity-unit", VelocityUnits()), required(o, "d"),
                                      unit(o, "d-unit", DiameterUnits())};
    const CalculatorResult result = CalculateFlowFromVelocity(input);
    // Only this calculator copies a value, printed under the key flow_m3h.
    if (result.shown) copied.add("flow_m3h", CopiedFlowText(input));
    return result;
  }
  // Reached for "velocity" and for any other name, since RunConvertCommand only passes names from
  // kCalculators.
  return CalculateVelocityFromFlow({required(o, "flow"),
                                    unit(o, "flow-unit", UnitLabels(Quantity::VolumeFlow)),
                                    required(o, "d"), unit(o, "d-unit", DiameterUnits())});
}

}  // namespace

// The checks run in this order: a calculator word, --help as first word, a known calculator,
// parsing, --help among the options, then each option's fit; any UsageError from these or from
// run() goes to err with exit kConvertUsage and nothing on out.
int RunConvertCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  try {
    if (args.empty())
      throw UsageError("a calculator is needed: normal, kv, cv, head, npsh, flow, velocity");
    // Only the first word is checked here; --help after a calculator name goes through the option
    // parser instead.
    if (args[0] == "--help" || args[0] == "-h") {
      out << kHelp;
      return kConvertOk;
    }
    const Calculator* calculator = nullptr;
    for (const Calculator& c : kCalculators) {
      if (c.name == args[0]) calculator = &c;
    }
    if (calculator == nullptr) {
      throw UsageError("unknown calculator '" + args[0] +
                       "'; one of: normal, kv, cv, head, npsh, flow, velocity");
    }
    // args[0] is the calculator, so the options start at the second word.
    const Options options = ParseOptions(args.subspan(1), kValueOptions, kFlags);
    if (options.flag("help")) {
      out << kHelp;
      return kConvertOk;
    }
    for (const auto& [name, value] : options.values) {
      // An option that belongs to another calculator, e.g. --kv with head, is refused here even
      // though the parser accepted it.
      if (name != "decimals" && !calculator->options.contains(name)) {
        throw UsageError("--" + name + " does not apply to " + std::string(calculator->name));
      }
    }

    CommandReport report;
    report.add("calculator", std::string(calculator->name));
    // A second report serving only as a holder for the copied fields, so they can be appended
    // after result and result_2.
    CommandReport copied;
    const CalculatorResult result = run(calculator->name, options, copied);
    report.messages = result.messages;
    if (result.shown) {
      report.add("result", result.first);
      // An empty second label becomes nullopt, printed as an empty value or as JSON null.
      report.add("result_2", result.second.empty() ? std::nullopt : std::optional(result.second));
      for (auto& field : copied.fields) report.fields.push_back(std::move(field));
    } else if (!result.messages.empty()) {
      report.fail(kConvertInputError, "input-error",
                  "a value could not be read or failed its check");
    } else {
      report.fail(kConvertNoResult, "no-result", "nothing to show for a density or diameter of 0");
    }
    WriteCommandReport(report, options.flag("json"), out);
    // report.exit stays 0 unless fail() set it above.
    return report.exit;
  } catch (const UsageError& error) {
    err << "druck-calc convert: " << error.what() << "\n(see druck-calc convert --help)\n";
    return kConvertUsage;
  }
}

}  // namespace druck
