// druck-calc --curve: the help text, the options it knows and the run on a table.
#include "cli/curve_command.h"

#include "cli/curve_output.h"
#include "cli/curve_request.h"
#include "files/safe_write.h"
#include "project/project_file.h"

#include <string_view>

namespace druck {
namespace {

// Names the option that holds the project file; RunCurveCommand reads the file name under this key
// after parsing.
constexpr std::string_view kCurveOption = "curve";

// The table is read as the program opens a project; its cells are not rewritten here, so the
// decimals only matter for the reader's bookkeeping.
constexpr int kDecimalPlaces = 3;

// Printed for --help or -h anywhere on the command line; its exit statuses are the CurveExit
// values, plus 2 for a wrong command line.
constexpr std::string_view kHelp = R"(Usage: druck-calc --curve FILE.dru [OPTIONS]
Computes the pressure-drop curve dp = f(rate of flow) of a project's whole pipe run, as the menu
command "Pressure drop = f (rate of flow)..." does: every calculation column of the table is
calculated again at each flow of the range with the medium given here (a liquid), and the
pressure drops are summed point by point.  The table's own unit system decides between bar/mbar
and psi.

Range (the curve dialog; defaults 1 to 10 m³/h in 20 points):
  --from Q1              the first rate of flow (at least 0)
  --to Q2                the last rate of flow (above Q1)
  --points N             quantity of calculating points, 2 .. 10000 (rounded)
  --flow-unit UNIT       one of the 13 volume-flow units, e.g. m³/h, l/s, gal/min
Medium (the main window's medium panel; defaults: water, 998.2 kg/m³, 1002 10-6 kg/ms):
  --medium NAME  --density TEXT  --density-unit UNIT
  --viscosity TEXT  --viscosity-kind abs|kin  --viscosity-unit UNIT
Output:
  (default)              key=value lines: project, columns, output, flow_unit, pressure_unit,
                         points, re_min, re_max, dp_min, dp_max, then point.N.flow and
                         point.N.dp in the diagram's units (mbar below 1 bar, bar, or psi), the
                         messages the program would show and status
  --json                 the same as JSON
  --csv FILE|-           the points as CSV (heading line, "." as decimal point) to FILE through
                         the safe write, or with - to standard output; messages to the error
                         stream
  --help                 this text
Exit status: 0 the curve was computed (and the CSV written), 1 from, to, the number of points or
the medium cannot be used, 2 wrong command line, 3 the table is empty or an element cannot be
calculated in the range (laminar flow), 4 the pressure drop is below 0.0001 mbar or negative
everywhere, 5 the file is not available or no readable project, 6 the CSV file could not be
written.
)";

// All value options of the curve; the medium ones are later copied out and read by
// CurveInputFromOptions.
const OptionNames kValueOptions = {"curve",     "from",           "to",
                                   "points",    "flow-unit",      "medium",
                                   "density",   "density-unit",   "viscosity",
                                   "viscosity-kind", "viscosity-unit", "csv"};
const OptionNames kFlags = {"json", "help"};

}  // namespace

// Every word is scanned, so --curve may follow other options; both the separate and the
// "--curve=FILE" forms count.
bool IsCurveCommand(std::span<const std::string> args) {
  for (const std::string& arg : args) {
    if (arg == "--curve" || arg.starts_with("--curve=")) return true;
  }
  return false;
}

Options ParseCurveOptions(std::span<const std::string> args) {
  Options options = ParseOptions(args, kValueOptions, kFlags);
  // --help alone needs no file; otherwise a missing --curve is a usage error.
  if (!options.flag("help") && options.value(kCurveOption) == nullptr) {
    throw UsageError("--curve needs a project file");
  }
  const std::string* csv = options.value("csv");
  // The CSV replaces the report, so it cannot be combined with --json.
  if (csv != nullptr && options.flag("json")) {
    throw UsageError("--json and --csv cannot be used together");
  }
  // "--csv=" with nothing after it is refused rather than taken as a file name.
  if (csv != nullptr && csv->empty()) throw UsageError("--csv needs a file name or -");
  return options;
}

int RunCurveOnTable(const Options& options, const CalcTable& table, const std::string& file,
                    std::ostream& out, std::ostream& err, const Messages& warnings) {
  // The run and its report are built first; the report's exit status decides whether a CSV is
  // written at all.
  CurveRun run = RunCurve(table, CurveInputFromOptions(options));
  // The reader's warnings go before the run's own messages, so both forms of output show the
  // file's messages first.
  run.messages.insert(run.messages.begin(), warnings.begin(), warnings.end());
  const CommandReport report = CurveReport(file, table.calculationCount(), run);
  const std::string* csv = options.value("csv");
  if (csv == nullptr) {
    WriteCommandReport(report, options.flag("json"), out);
    return report.exit;
  }
  // The CSV goes to standard output or a file; the messages go to the error stream.
  for (const Message& message : run.messages) err << "druck-calc: " << message.text << "\n";
  // A failed run writes no CSV and no file; its exit status passes through unchanged.
  if (report.exit != kCurveDrawn) return report.exit;
  const std::string text = CurveRunCsv(run);
  if (*csv == "-") {
    out << text;
    // The stream's state after writing decides: a failed write to standard output gives
    // kCurveNotWritten.
    return out ? kCurveDrawn : kCurveNotWritten;
  }
  // SafeWriteFile yields an empty text on success and the reason otherwise.
  if (const std::string error = SafeWriteFile(*csv, text); !error.empty()) {
    err << "druck-calc: " << error << "\n";
    return kCurveNotWritten;
  }
  return kCurveDrawn;
}

int RunCurveCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  // "--curve --help" asks for this text, though the parser would take --help for the file.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kHelp;
      // Help exits with kCurveDrawn, which is 0.
      return kCurveDrawn;
    }
  }
  try {
    const Options options = ParseCurveOptions(args);
    // The medium's options are checked before the file is read.
    CurveInputFromOptions(options);
    // Not null here: ParseCurveOptions lets a missing --curve through only together with --help,
    // and --help has already returned above.
    const std::string& file = *options.value(kCurveOption);
    const ProjectRead read = LoadProject(file, kDecimalPlaces);
    // With no table the reader's messages make up the whole report; in CSV mode they go to err and
    // nothing at all goes to out.
    if (!read.table) {
      CommandReport report;
      report.messages = read.messages;
      report.add("project", file);
      report.fail(kCurveUnreadable, "unreadable", "the file is not available or no project");
      if (options.value("csv") != nullptr) {
        for (const Message& message : read.messages) err << "druck-calc: " << message.text << "\n";
      } else {
        WriteCommandReport(report, options.flag("json"), out);
      }
      return kCurveUnreadable;
    }
    return RunCurveOnTable(options, *read.table, file, out, err, read.messages);
  } catch (const UsageError& error) {
    err << "druck-calc: " << error.what() << "\n(see druck-calc --curve --help)\n";
    // 2 is the usage status, a value CurveExit leaves unnamed.
    return 2;
  }
}

}  // namespace druck
