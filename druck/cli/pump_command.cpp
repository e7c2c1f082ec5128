// Options of "druck-calc pump", the design file into the calculation, and its report.
#include "cli/pump_command.h"

#include "cli/command_report.h"
#include "cli/options.h"
#include "engine/number_text.h"
#include "tools/psa_file.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace druck {
namespace {

// This text is printed unchanged for --help or -h.
constexpr std::string_view kHelp = R"(Usage: druck-calc pump FILE.psa [OPTIONS]
Calculates the quick pump design saved in FILE.psa, with the medium and the roughness the file
holds, and prints what the output window "Quick Pump Design - Output" shows: the pressures of
both sides, the pressure at each pump flange, the differential pressure, the delivery head, the
NPSH of the system and the power at an efficiency of 100 %.

Options:
  --us                  results in psi, ft. and hp instead of bar, m and kW
  --decimals N          decimals of the pressures (0..6, default 3)
  --text                print the text "Copy data" puts on the clipboard instead
  --title TEXT          the title that text begins with (default "Strelo 5.0")
  --json                JSON instead of key=value lines
  --help                this text
Output: file, specification, medium; row.N.label, row.N.suction, row.N.discharge for the 14
rows of the pressure grid and result.N.label, result.N.value for its 4 results, as shown; then in
internal units suction.velocity_ms, suction.reynolds, suction.regime, suction.flange_bar (and
the same for discharge), roughness_mm (when a pipe is turbulent), differential_bar, head_m,
npsh_m, power_kw.  The messages the program would show come first.
Exit status: 0 calculated, 1 a value could not be read or failed its check (the window's
message), 2 wrong command line, 3 the file cannot be read ("The selected file does not exist."),
5 the numbers overflowed.
)";

// These option sets are passed to ParseOptions. An option in neither set is a usage error.
const OptionNames kValueOptions = {"decimals", "title"};
const OptionNames kFlags = {"us", "text", "json", "help"};

// The roughness the file holds, read when a turbulent pipe asks for it; an unreadable one ends
// the calculation with its message.
class FileRoughness : public RoughnessSource {
 public:
  // Only references are kept. In RunPumpCommand they point to file->roughness and
  // outcome.messages, and both outlive the calculation.
  FileRoughness(const RoughnessInput& input, Messages& messages)
      : m_input(input), m_messages(messages) {}
  // The roughness is read only when the calculation asks for it. Any message ReadRoughness adds
  // lands in outcome.messages and so reaches the report.
  std::optional<double> roughnessMm(const CalcRequest&) override {
    return ReadRoughness(m_input.text, m_input.unitIndex, m_messages);
  }
  // When no roughness can be read, the calculation ends with an input error.
  CalcStatus withoutRoughness() const override { return CalcStatus::InputError; }

 private:
  const RoughnessInput& m_input;
  Messages& m_messages;
};

// Defaults to 3. from_chars must consume the whole text, so "4x", " 4", "+4" and "7" are all
// rejected.
int decimalsOption(const Options& options) {
  const std::string* text = options.value("decimals");
  if (text == nullptr) return 3;
  int value = -1;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size() || value < 0 || value > 6) {
    throw UsageError("--decimals is a whole number from 0 to 6");
  }
  return value;
}

// The bytes of the file at `path`; nothing for a folder or a file that cannot be read.
std::optional<std::string> readFile(const std::string& path) {
  // The error_code overload keeps a path that cannot be examined from throwing. Opening the stream
  // then decides whether the file can be read.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // Copies the whole stream. An empty file yields an empty string, and ReadPsa then decides
  // whether that is a design.
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

void sideValues(CommandReport& report, const std::string& side, const PumpSideResult& r) {
  report.add(side + ".velocity_ms", ShortestText(r.velocityMs));
  report.add(side + ".reynolds", ShortestText(r.reynolds));
  report.add(side + ".regime", r.laminar ? "laminar" : "turbulent");
  report.add(side + ".lambda", ShortestText(r.lambda));
  report.add(side + ".flange_bar", ShortestText(r.flangeBar));
}

}  // namespace

int RunPumpCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  try {
    // The first argument must be the file path, unless it asks for help.
    if (args.empty()) throw UsageError("the design file FILE.psa is needed");
    const bool help = args[0] == "--help" || args[0] == "-h";
    if (!help && args[0].starts_with("--")) {
      throw UsageError("the design file FILE.psa comes first, before the options");
    }
    // When help comes first, every argument is parsed, so any options after it are still checked.
    // Otherwise the path is skipped.
    const Options options = ParseOptions(help ? args : args.subspan(1), kValueOptions, kFlags);
    if (help || options.flag("help")) {
      out << kHelp;
      return kPumpOk;
    }
    const std::string& path = args[0];
    // Decimals are checked before the file is read, so a bad --decimals is a usage error even when
    // the file is missing.
    const int decimals = decimalsOption(options);
    const bool json = options.flag("json");

    CommandReport report;
    report.add("file", path);
    const std::optional<std::string> bytes = readFile(path);
    // Both an unreadable file and bytes that ReadPsa rejects end up here as nullopt.
    const std::optional<PsaFile> file = bytes ? ReadPsa(*bytes) : std::nullopt;
    if (!file) {
      report.messages.push_back({std::string(kPsaUnreadable), MessageIcon::Error, Field::None});
      report.fail(kPumpFileError, "file-error",
                  "not a design file of 70 lines with readable values");
      WriteCommandReport(report, json, out);
      return report.exit;
    }

    // The medium the file holds, as it would be put into the medium panel.
    MediumPanel medium;
    // The medium panel is filled from the file's medium before the calculation uses it.
    ApplyPumpMedium(file->design.medium, medium);
    PumpOutcome outcome;
    FileRoughness roughness(file->roughness, outcome.messages);
    CalculatePump(file->design, medium, roughness, outcome);

    const OutputSettings output{!options.flag("us"), decimals};
    // Unit index 1 is shown as inches, and every other index as millimetres.
    const std::string_view roughnessUnit = file->roughness.unitIndex == 1 ? "in." : "mm";
    const PumpOutputTable table =
        PumpOutput(file->design, outcome.result, output, file->roughness.text, roughnessUnit);
    // The copy text is printed only after a successful calculation. Any other outcome falls
    // through to the report, which carries the failure.
    if (options.flag("text") && outcome.status == PumpStatus::Done) {
      const std::string* title = options.value("title");
      out << PumpCopyText(title != nullptr ? *title : "Strelo 5.0", file->design, table);
      return kPumpOk;
    }

    // The report's messages are replaced by the calculation's, roughness messages included.
    report.messages = outcome.messages;
    report.add("specification", file->design.specification);
    report.add("medium", file->design.medium.name);
    // Overflow maps to its own exit status. The four other failure states share the input-error
    // status.
    switch (outcome.status) {
      case PumpStatus::Done:
        break;
      case PumpStatus::Overflow:
        report.fail(kPumpOverflow, "overflow", "the numbers overflowed");
        break;
      case PumpStatus::MediumError:
      case PumpStatus::Gas:
      case PumpStatus::InputError:
      case PumpStatus::Cancelled:
        report.fail(kPumpInputError, "input-error",
                    "a value of the design or its medium could not be read or failed its check");
        break;
    }
    if (outcome.status == PumpStatus::Done) {
      // Grid row 0 is not reported, so row.1 holds grid[1].
      for (std::size_t r = 1; r < table.grid.size(); ++r) {
        const std::string key = "row." + std::to_string(r);
        report.add(key + ".label", table.grid[r][0]);
        report.add(key + ".suction", table.grid[r][1]);
        report.add(key + ".discharge", table.grid[r][2]);
      }
      for (std::size_t r = 0; r < table.results.size(); ++r) {
        const std::string key = "result." + std::to_string(r + 1);
        report.add(key + ".label", table.results[r][0]);
        report.add(key + ".value", table.results[r][1]);
      }
      const PumpResult& result = outcome.result;
      sideValues(report, "suction", result.sides[0]);
      sideValues(report, "discharge", result.sides[1]);
      // roughness_mm is given a value only when at least one side used the roughness. Otherwise
      // the key is added with an empty value.
      const bool turbulent = result.sides[0].roughnessUsed || result.sides[1].roughnessUsed;
      report.add("roughness_mm",
                 turbulent ? std::optional(ShortestText(result.roughnessMm)) : std::nullopt);
      report.add("differential_bar", ShortestText(result.differentialBar));
      report.add("head_m", ShortestText(result.headM));
      report.add("npsh_m", ShortestText(result.npshM));
      report.add("power_kw", ShortestText(result.powerKw));
    }
    WriteCommandReport(report, json, out);
    return report.exit;
  } catch (const UsageError& error) {
    err << "druck-calc pump: " << error.what() << "\n(see druck-calc pump --help)\n";
    return kPumpUsage;
  }
}

}  // namespace druck
