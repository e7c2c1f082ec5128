// The reference databases on the command line: the roughness table, the pipe dimension tables and
// the fitting files, as key=value lines, tab-separated lists or JSON.
#include "cli/databases_command.h"

#include "databases/fitting_database.h"
#include "databases/pipe_tables.h"
#include "databases/roughness_table.h"
#include "databases/text_fields.h"
#include "engine/number_text.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace druck {
namespace {

// Printed by RunDatabasesCommand for --help or -h after "roughness".
constexpr std::string_view kRoughnessHelp = R"(Usage: druck-calc roughness [--row N] [--us] [--json]
Prints the roughness table ("Roughness of pipes"): one line per row with its number, material,
state, range in mm, range in inches and the value copied (mm), separated by TAB.
  --row N    only row N (from 0) as key=value lines; copied= is what a roughness field that
             follows the output units gets (with --us: inches, 4 decimals)
  --us       US output units for copied=
  --json     JSON instead
)";

// Printed for --help or -h after "pipe"; its exit statuses are the codes pipe() and
// RunDatabasesCommand return.
constexpr std::string_view kPipeHelp = R"(Usage: druck-calc pipe --standard din|ansi [--type T [--size S [--class C]]] [--json]
Prints the pipe dimension tables ("Pipe Informations"; ROHRE.NFO in mm, ROHREA.NFO in inches).
  --standard din|ansi  DIN/ISO or ANSI/ASTM
  (alone)              the pipe types: number, group, kind (classes or single) and name
  --type T             a type by its number from the list or its full name: its sizes and classes
  --size S --class C   one pipe: outside diameter, wall thickness and internal diameter in mm and
                       inches, as the window shows them (the class may be left out for a type of
                       a single thickness, and otherwise means the first class)
  --json               JSON instead
Exit status: 0 found, 1 the data file could not be read, 2 wrong command line or a type, size or
class the table does not have, 3 the size does not exist in that class ("n.d.").
)";

// Printed for --help or -h after "fitting"; an empty match returns the same status as a wrong
// command line.
constexpr std::string_view kFittingHelp = R"(Usage: druck-calc fitting [--maker M] [--fitting F] [--diameter D] [--json]
Prints the fitting database (the *.ZTA files): one line per diameter with maker, fitting,
diameter (mm) and resistance coefficient, separated by TAB.  --maker, --fitting and --diameter
keep only the lines with that exact text.
Exit status: 0 at least one line, 1 no fitting file could be read, 2 nothing matches.
)";

// A file-local error type, thrown by parse and the commands and caught only in
// RunDatabasesCommand.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// --name value pairs and --flags of one command.
struct Arguments {
  // The transparent comparator lets value() look up a string_view without building a std::string.
  std::map<std::string, std::string, std::less<>> values;
  // Holds each flag at most once; giving a flag twice is not an error.
  std::set<std::string, std::less<>> flags;

  const std::string* value(std::string_view name) const {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
  }
  bool flag(std::string_view name) const { return flags.contains(name); }
};

// Accepts only "--name=value", or "--name value" taking the next word, plus flags; help and -h are
// accepted for every command. A flag with "=value", an unknown name, a missing value or a value
// option given twice is a UsageError.
Arguments parse(std::span<const std::string> args, const std::set<std::string_view>& valueNames,
                const std::set<std::string_view>& flagNames) {
  Arguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    // -h is rewritten before the prefix check, so it passes as the help flag.
    if (name == "-h") name = "--help";
    if (!name.starts_with("--")) throw UsageError("unexpected argument '" + name + "'");
    name.erase(0, 2);
    std::optional<std::string> value;
    // Only the first '=' splits, so "--maker=a=b" gives the value "a=b".
    if (const auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (flagNames.contains(name) || name == "help") {
      if (value) throw UsageError("--" + name + " takes no value");
      parsed.flags.insert(name);
      continue;
    }
    if (!valueNames.contains(name)) throw UsageError("unknown option --" + name);
    if (!value) {
      if (i + 1 >= args.size()) throw UsageError("--" + name + " needs a value");
      // The next word is taken as the value whatever it is, so "--type --json" makes the type the
      // text "--json".
      value = args[++i];
    }
    if (!parsed.values.emplace(name, *value).second) {
      throw UsageError("--" + name + " is given twice");
    }
  }
  return parsed;
}

// Quotes text as a JSON string; bytes from 0x80 up are copied as they are.
std::string json(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char hex[] = "0123456789abcdef";
          out += "\\u00";
          // Only values below 0x20 reach this line, so the high digit is always 0 or 1.
          out += hex[(c >> 4) & 0xF];
          out += hex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// Prints ordered key/value pairs as key=value lines or one JSON object.
void printRecord(const std::vector<std::pair<std::string, std::string>>& record, bool asJson,
                 std::ostream& out) {
  if (!asJson) {
    // Values are written without any escaping in this form.
    for (const auto& [key, value] : record) out << key << '=' << value << '\n';
    return;
  }
  out << '{';
  for (std::size_t i = 0; i < record.size(); ++i) {
    out << (i ? ", " : "") << json(record[i].first) << ": " << json(record[i].second);
  }
  out << "}\n";
}

// Prints rows as TAB-separated lines or a JSON list of objects with the given keys.
void printRows(const std::vector<std::string>& keys, const std::vector<std::vector<std::string>>& rows,
               bool asJson, std::ostream& out) {
  if (!asJson) {
    for (const auto& row : rows) {
      for (std::size_t i = 0; i < row.size(); ++i) out << (i ? "\t" : "") << row[i];
      out << '\n';
    }
    return;
  }
  out << "[\n";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    out << "  {";
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // rows[r][i] is read for each key, so every row needs at least as many cells as there are
      // keys.
      out << (i ? ", " : "") << json(keys[i]) << ": " << json(rows[r][i]);
    }
    // A comma follows every object except the last, as JSON requires.
    out << '}' << (r + 1 < rows.size() ? "," : "") << '\n';
  }
  out << "]\n";
}

// Without --row the whole table is printed as rows; with --row, one record that adds copied, the
// value a roughness field receives in metric units or, with --us, in US units.
int roughness(const Arguments& args, std::ostream& out) {
  const auto rows = RoughnessRows();
  const bool asJson = args.flag("json");
  if (const std::string* given = args.value("row")) {
    const NumberRead read = ReadNumber(*given);
    const auto index = static_cast<std::size_t>(read.value);
    // Converting back and comparing with read.value refuses fractions such as 2.5; the other
    // checks refuse unreadable text, negatives and rows past the end.
    if (!read.ok || read.value < 0 || static_cast<double>(index) != read.value ||
        index >= rows.size()) {
      // The last valid index is rows.size() - 1; a table of 10 rows names 0 to 9.
      throw UsageError("--row is a row number from 0 to " + std::to_string(rows.size() - 1));
    }
    const RoughnessRow& row = rows[index];
    printRecord({{"row", std::to_string(index)},
                 {"material", std::string(row.material)},
                 {"state", std::string(row.state)},
                 {"range_mm", std::string(row.rangeMm)},
                 {"range_in", std::string(row.rangeInch)},
                 {"value_mm", std::string(row.valueMm)},
                 {"copied", RoughnessForOutput(row.valueMm, !args.flag("us"))}},
                asJson, out);
    return kDatabasesFound;
  }
  std::vector<std::vector<std::string>> lines;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RoughnessRow& row = rows[i];
    lines.push_back({std::to_string(i), std::string(row.material), std::string(row.state),
                     std::string(row.rangeMm), std::string(row.rangeInch),
                     std::string(row.valueMm)});
  }
  printRows({"row", "material", "state", "range_mm", "range_in", "value_mm"}, lines, asJson, out);
  return kDatabasesFound;
}

// A type matches by its exact name or by its 1-based list number, and the first match in list
// order wins: "3" picks the third type unless an earlier type is named "3".
const PipeType& findType(PipeStandard standard, const std::string& given) {
  const auto types = PipeTypes(standard);
  const NumberRead number = ReadNumber(given);
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (types[i].name == given ||
        (number.ok && !given.empty() && number.value == static_cast<double>(i + 1))) {
      return types[i];
    }
  }
  throw UsageError("no pipe type '" + given + "'; see druck-calc pipe --standard " +
                   (standard == PipeStandard::Din ? "din" : "ansi"));
}

// The position of the exact text in names; otherwise a UsageError naming what was looked for and
// listing all names separated by ", ".
int indexIn(const std::vector<std::string>& names, const std::string& given, const char* what) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == given) return static_cast<int>(i);
  }
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  throw UsageError(std::string("no ") + what + " '" + given + "'; one of: " + list);
}

// Three levels by the options given: no --type lists the types without reading any file; --type
// alone reads the data file and lists that type's sizes and classes; --size adds one pipe's
// dimensions.
int pipe(const Arguments& args, const std::filesystem::path& dataFolder, std::ostream& out,
         std::ostream& err) {
  const std::string* standardText = args.value("standard");
  if (standardText == nullptr || (*standardText != "din" && *standardText != "ansi")) {
    throw UsageError("--standard din or --standard ansi is needed");
  }
  const PipeStandard standard = *standardText == "din" ? PipeStandard::Din : PipeStandard::Ansi;
  const bool asJson = args.flag("json");
  const std::string* typeText = args.value("type");
  if (typeText == nullptr) {
    // --size or --class without --type is refused with the same message.
    if (args.value("size") || args.value("class")) throw UsageError("--size needs --type");
    std::vector<std::vector<std::string>> rows;
    const auto types = PipeTypes(standard);
    for (std::size_t i = 0; i < types.size(); ++i) {
      rows.push_back({std::to_string(i + 1), std::string(types[i].group),
                      types[i].kind == PipeKind::Single ? "single" : "classes",
                      std::string(types[i].name)});
    }
    printRows({"number", "group", "kind", "name"}, rows, asJson, out);
    return kDatabasesFound;
  }
  const PipeType& type = findType(standard, *typeText);
  std::string reason;
  // On failure ReadDataLines leaves its reason in `reason`, which PipeFileError turns into the
  // printed text.
  const auto lines = ReadDataLines(dataFolder / PipeFileName(standard), reason);
  if (!lines) {
    err << "druck-calc: " << PipeFileError(standard, reason) << '\n';
    return kDatabasesNoData;
  }
  const PipeBlock block = BlockOf(*lines, type);
  const std::vector<std::string> sizes = SizeNames(block);
  const std::vector<std::string> classes = ClassNames(block);
  const std::string* sizeText = args.value("size");
  if (sizeText == nullptr) {
    // --class is only meaningful for one size, so it needs --size as well.
    if (args.value("class")) throw UsageError("--class needs --size");
    std::string sizeList;
    std::string classList;
    for (const std::string& size : sizes) sizeList += (sizeList.empty() ? "" : ", ") + size;
    for (const std::string& klass : classes) classList += (classList.empty() ? "" : ", ") + klass;
    printRecord({{"type", std::string(type.name)},
                 {"kind", type.kind == PipeKind::Single ? "single" : "classes"},
                 {"sizes", sizeList},
                 {"classes", classList}},
                asJson, out);
    return kDatabasesFound;
  }
  const int size = indexIn(sizes, *sizeText, "size");
  const std::string* classText = args.value("class");
  // Without --class the first class, index 0, is used, as the help text describes.
  const int klass = classText != nullptr ? indexIn(classes, *classText, "class") : 0;
  const PipeResult result = ComputePipeResult(standard, block, size, klass);
  printRecord({{"type", std::string(type.name)},
               {"size", sizes[static_cast<std::size_t>(size)]},
               {"class", classes.empty() ? std::string() : classes[static_cast<std::size_t>(klass)]},
               {"outside", result.outside},
               {"wall", result.wall},
               {"inner_mm", result.innerMm},
               {"inner_in", result.innerInch},
               {"unit", standard == PipeStandard::Din ? "mm" : "in."}},
              asJson, out);
  // A pipe the table does not define is still printed; only the exit status marks it.
  return result.defined ? kDatabasesFound : kDatabasesNotDefined;
}

// Reads every fitting file in turn, reporting an unreadable one to err and going on; the filters
// keep only rows whose maker, fitting and diameter equal the given texts exactly.
int fitting(const Arguments& args, const std::filesystem::path& dataFolder, std::ostream& out,
            std::ostream& err) {
  const auto files = FindFittingFiles(dataFolder);
  std::vector<std::vector<std::string>> rows;
  bool anyRead = false;
  for (const auto& path : files) {
    const std::optional<FittingFile> file = LoadFittingFile(path);
    if (!file) {
      err << "druck-calc: cannot read " << path.string() << '\n';
      continue;
    }
    // Set before filtering, so a readable file whose rows are all filtered out still counts, and
    // the outcome is "no match" rather than "no data".
    anyRead = true;
    const auto keep = [&args](std::string_view name, std::string_view text) {
      const std::string* wanted = args.value(name);
      return wanted == nullptr || *wanted == text;
    };
    if (!keep("maker", file->maker)) continue;
    for (const Fitting& f : file->fittings) {
      if (!keep("fitting", f.specification)) continue;
      for (const FittingPair& pair : f.pairs) {
        if (keep("diameter", pair.diameter)) {
          rows.push_back({file->maker, f.specification, pair.diameter, pair.coefficient});
        }
      }
    }
  }
  // No readable file, including the case of no file found at all, gives kDatabasesNoData.
  if (!anyRead) {
    err << "druck-calc: " << kFittingFileWarning << '\n';
    return kDatabasesNoData;
  }
  if (rows.empty()) {
    err << "druck-calc: no fitting matches\n";
    // Nothing matching exits with kDatabasesUsage, the status the help text gives for no match.
    return kDatabasesUsage;
  }
  printRows({"maker", "fitting", "diameter", "coefficient"}, rows, args.flag("json"), out);
  return kDatabasesFound;
}

}  // namespace

// Only these three exact words select this group of commands.
bool IsDatabasesCommand(std::string_view word) {
  return word == "roughness" || word == "pipe" || word == "fitting";
}

int RunDatabasesCommand(std::string_view command, std::span<const std::string> args,
                        const std::filesystem::path& dataFolder, std::ostream& out,
                        std::ostream& err) {
  try {
    if (command == "roughness") {
      // Each command has its own value options and flags; parse accepts help for all of them.
      const Arguments parsed = parse(args, {"row"}, {"us", "json"});
      // The comma operator writes the help and then returns kDatabasesFound.
      if (parsed.flag("help")) return out << kRoughnessHelp, kDatabasesFound;
      return roughness(parsed, out);
    }
    if (command == "pipe") {
      const Arguments parsed = parse(args, {"standard", "type", "size", "class"}, {"json"});
      if (parsed.flag("help")) return out << kPipeHelp, kDatabasesFound;
      return pipe(parsed, dataFolder, out, err);
    }
    if (command == "fitting") {
      const Arguments parsed = parse(args, {"maker", "fitting", "diameter"}, {"json"});
      if (parsed.flag("help")) return out << kFittingHelp, kDatabasesFound;
      return fitting(parsed, dataFolder, out, err);
    }
    // Reached only for a word IsDatabasesCommand would refuse.
    throw UsageError("no command '" + std::string(command) + "'");
  } catch (const UsageError& error) {
    // Both the message and the hint name the command, as in "druck-calc pipe: ..." followed by
    // "(see druck-calc pipe --help)".
    err << "druck-calc " << command << ": " << error.what() << "\n(see druck-calc " << command
        << " --help)\n";
    return kDatabasesUsage;
  }
}

}  // namespace druck
