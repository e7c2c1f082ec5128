// Options of "druck-calc econ" and its report.
#include "cli/econ_command.h"

#include "cli/calc_request.h"
#include "cli/command_report.h"
#include "cli/options.h"
#include "engine/number_text.h"
#include "engine/units.h"
#include "tools/economic_diameter.h"

#include <string_view>

namespace druck {
namespace {

// Printed unchanged for --help; the output keys and exit statuses it lists are the ones the run
// below writes and returns, so a change to either side needs the other.
constexpr std::string_view kHelp = R"(Usage: druck-calc econ --flow Q [OPTIONS]
Proposes economic pipe diameters for a volume flow, as the windows "Economic diameter of pipe -
Liquid" and "- Gas" do: the flow is looked up in two tables (liquids of small and high
viscosity, or gases at small and high pressure) and the nearest standard sizes are listed with
the velocity the flow has in them.

Options:
  --flow Q              the flow as typed ("1 000,5" is accepted; empty or 0 is taken as 1,
                        a negative flow by its value)
  --flow-unit UNIT      a unit of the volume-flow list (default m³/h; m3/h also accepted):
                        m³/h, m³/min, m³/s, l/min, l/s, cu.ft./hr, cu.ft./min, cu.ft./s,
                        petr.bl./hr, petr.bl./day, gal/hr, gal/min, gal/s
  --liquid | --gas      which tool (default liquid)
  --us                  the report in inches and ft./s instead of DN and m/s
  --json                JSON instead of key=value lines
  --help                this text
Output: medium, flow (as the field shows it afterwards), flow_unit, flow_m3h, output; for each
of the two tables table.N (its name), table.N.diameter_mm (the table's optimal diameter; 1 below
the table, 2000 above it), table.N.below and table.N.above (the standard sizes reported, DN in
mm or inches; empty when none); then the report's lines report.N.
Exit status: 0 printed, 1 the flow could not be read (the window's message), 2 wrong command
line.
)";

// Value options take an argument and flags take none; ParseOptions is handed both sets to tell
// them apart.
const OptionNames kValueOptions = {"flow", "flow-unit"};
const OptionNames kFlags = {"liquid", "gas", "us", "json", "help"};

// Names each sizing table for the table.N field; the empty string at the end is reached only for a
// value outside the four listed enumerators.
std::string_view tableName(SizingTable table) {
  switch (table) {
    case SizingTable::LiquidSmallViscosity:
      return "liquid small viscosity";
    case SizingTable::LiquidHighViscosity:
      return "liquid high viscosity";
    case SizingTable::GasSmallPressure:
      return "gas small pressure";
    case SizingTable::GasHighPressure:
      return "gas high pressure";
  }
  return "";
}

// A reported standard size: DN in mm, or inches from thousandths.
std::optional<std::string> sizeText(int size, bool metric) {
  // A size of 0 means the table reported no standard size there, so the field gets no value
  // instead of "0".
  if (size == 0) return std::nullopt;
  // Metric sizes are DN in whole mm; otherwise the size is thousandths of an inch, so 2500 is
  // printed as 2.5.
  return metric ? std::to_string(size) : ShortestText(size / 1000.0);
}

}  // namespace

// The order of the checks decides what wins: --help before anything else, then the --liquid/--gas
// clash, then the missing --flow; each UsageError ends in the catch below with exit 2 and nothing
// on `out`.
int RunEconCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  try {
    const Options options = ParseOptions(args, kValueOptions, kFlags);
    if (options.flag("help")) {
      out << kHelp;
      return kEconOk;
    }
    if (options.flag("liquid") && options.flag("gas")) {
      throw UsageError("--liquid and --gas exclude each other");
    }
    const std::string* flow = options.value("flow");
    if (flow == nullptr) throw UsageError("--flow is needed");
    EconomicInput input;
    input.medium = options.flag("gas") ? EconomicMedium::Gas : EconomicMedium::Liquid;
    input.flowText = *flow;
    if (const std::string* unit = options.value("flow-unit")) {
      // The option text becomes an index into the volume-flow unit list; without the option,
      // input.flowUnit keeps the default that EconomicInput gives it.
      input.flowUnit = UnitIndexFromOption(UnitLabels(Quantity::VolumeFlow), *unit, "flow-unit");
    }
    input.metric = !options.flag("us");

    const EconomicReport result = CalculateEconomicDiameter(input);
    CommandReport report;
    report.messages = result.messages;
    report.add("medium", input.medium == EconomicMedium::Gas ? "gas" : "liquid");
    // The flow is reported as the calculation rewrote it, not as typed, mirroring what the field
    // shows afterwards.
    report.add("flow", result.flowText);
    report.add(
        "flow_unit",
        std::string(UnitLabels(Quantity::VolumeFlow)[static_cast<std::size_t>(input.flowUnit)]));
    // When the flow cannot be read, the report keeps the messages and the first three fields but
    // prints no tables, and the exit status comes from the failure.
    if (!result.ok) {
      report.fail(kEconInputError, "input-error", "the flow could not be read");
      WriteCommandReport(report, options.flag("json"), out);
      return report.exit;
    }
    report.add("flow_m3h", ShortestText(result.flowM3h));
    report.add("output", input.metric ? "metric" : "us");
    // Table keys count from 1, so the first section prints as table.1, table.1.diameter_mm and so
    // on.
    for (std::size_t i = 0; i < result.sections.size(); ++i) {
      const EconomicSection& section = result.sections[i];
      const std::string key = "table." + std::to_string(i + 1);
      report.add(key, std::string(tableName(section.table)));
      report.add(key + ".diameter_mm", std::to_string(section.diameterMm));
      report.add(key + ".below", sizeText(section.below, input.metric));
      report.add(key + ".above", sizeText(section.above, input.metric));
    }
    // The report's lines follow all table fields, numbered from 1 as report.1, report.2, ...
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
      report.add("report." + std::to_string(i + 1), result.lines[i]);
    }
    WriteCommandReport(report, options.flag("json"), out);
    return report.exit;
  } catch (const UsageError& error) {
    err << "druck-calc econ: " << error.what() << "\n(see druck-calc econ --help)\n";
    return kEconUsage;
  }
}

}  // namespace druck
