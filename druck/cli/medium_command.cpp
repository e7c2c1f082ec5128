// Options of "druck-calc medium", the property sources they ask, and the two output forms.
#include "cli/medium_command.h"

#include "engine/data_location.h"
#include "engine/number_text.h"
#include "engine/units.h"
#include "properties/builtin_tables.h"
#include "properties/data_text.h"
#include "properties/fluid_files.h"
#include "properties/medium_copy.h"
#include "properties/vapour_pressure.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace druck {
namespace {

// Printed unchanged for --help; the keys and exit statuses it lists must match what the source
// functions below write and what fail() sets.
constexpr std::string_view kHelp = R"(Usage: druck-calc medium SOURCE [OPTIONS]
Prints what a property window of druck copies into the medium panel ("Copy to medium window"),
or what the vapour pressure database shows.

Sources (temperatures T in °C, as the windows list them):
  --water T                     water at one of the table's temperatures (0, 2, 4, ... 300)
  --steam T                     saturated steam (0, 10, ... 300)
  --air T [--pressure P]        dry air (-180 ... 1000) at P mbar absolute (default 1000)
  --gas NAME --t T [--p P]      a gas of GASE.STW at one of its temperatures, P mbar (default 1013)
  --liquid NAME --t T           a liquid of MEDIEN.STW at one of its temperatures
  --vapour NAME --t T           vapour pressure (bar) and liquid density (kg/m³) of DADRU.DAD at
                                a whole °C within the substance's range
  --list gases|liquids|vapour   the names in a data file, one a line, with their temperatures
Options:
  --pressure-unit UNIT, --p-unit UNIT
                                the unit of P as in the "Change pressure" window: mbar, bar, Torr,
                                ata, atm, at, m WS, lbw./sq.ft., psi, ft.wtr., in.wtr.; the value is
                                taken to whole mbar and must lie above 0 and at most 250 bar
  --json                        JSON instead of key=value lines
  --help                        this text
The data files are read from the program's data folder (DRUCK_DATA_DIR overrides it).
Output: source, medium, condition, density, density_unit, viscosity_kind, viscosity,
viscosity_unit, for gases p1, p1_unit, t1, t1_unit, t2, t2_unit; fahrenheit, and what the window
shows besides (shown_density, psi, description); for --vapour: vapour_pressure (bar, three
decimals) and density (kg/m³, no decimals) with the temperature range.
Exit status: 0 printed, 1 a value could not be read ("Incorrect input!"), 2 wrong command line,
3 no such row, substance or temperature, or a pressure out of range, 4 the data file is missing
or defect.
)";

// Thrown for any wrong command line; only RunMediumCommand catches it, and it then prints to `err`
// and returns kMediumUsage.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every option that takes a value; --json and --help are recognised separately in parse.
// std::less<> lets contains() and find() take a string_view without building a string.
const std::set<std::string, std::less<>> kValueOptions = {
    "water", "steam", "air", "gas", "liquid", "vapour", "list", "t", "p", "pressure",
    "p-unit", "pressure-unit"};
// The options that choose what to print; RunMediumCommand requires exactly one of them.
const std::set<std::string, std::less<>> kSources = {"water", "steam", "air",   "gas",
                                                     "liquid", "vapour", "list"};

// Parsed command line: option names are stored without the leading dashes, and the flags sit apart
// from `values`.
struct Options {
  std::map<std::string, std::string, std::less<>> values;
  bool json = false;
  bool help = false;

  // Returns a pointer into `values`, or null when the option was not given; the pointer is valid
  // as long as this Options lives.
  const std::string* value(std::string_view name) const {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
  }
};

// Accepts "--name value" and "--name=value", plus -h/--help and --json anywhere. The word after a
// bare value option is taken unchecked, so "--t --json" gives t the value "--json".
Options parse(std::span<const std::string> args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      options.help = true;
      continue;
    }
    if (arg == "--json") {
      options.json = true;
      continue;
    }
    if (!arg.starts_with("--")) throw UsageError("unexpected argument '" + arg + "'");
    std::string name = arg.substr(2);
    std::optional<std::string> value;
    // Splits at the first '=', so "--gas=a=b" gives the name "gas" and the value "a=b".
    if (const auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (!kValueOptions.contains(name)) throw UsageError("unknown option --" + name);
    if (!value) {
      if (i + 1 >= args.size()) throw UsageError("--" + name + " needs a value");
      value = args[++i];
    }
    // emplace refuses a second entry with the same name, so "--t 20 --t=30" is a usage error; --p
    // and --pressure are different keys and do not clash here.
    if (!options.values.emplace(name, *value).second) {
      throw UsageError("--" + name + " is given twice");
    }
  }
  return options;
}

// One printed value: a text, or nothing (empty in key=value, null in JSON).
using Fields = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Result of one run: it starts as ok with exit kMediumOk, fail() overwrites exit, status and
// reason, and `fields` keeps insertion order for printing.
struct Report {
  int exit = kMediumOk;
  std::string status = "ok";
  std::string reason;
  Messages messages;
  Fields fields;
};

// Keeps each key=value pair on a single output line: newline, carriage return and backslash are
// escaped, other control bytes become '?', and bytes from 0x80 up pass through, so UTF-8 such as
// "°C" is kept.
std::string escapedLine(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      out += '?';
    } else {
      out += c;
    }
  }
  return out;
}

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          // Only bytes below 0x20 or equal to 0x7F get here, so both shifts yield non-negative
          // nibbles and stay inside kHex.
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// Text form: messages first as message.N.icon and message.N.text, then the fields, then status,
// with reason only when it is set. JSON form: status, reason (null when empty), the messages
// array, then the fields in insertion order. A field without a value is empty in text and null in
// JSON.
void print(const Report& report, bool json, std::ostream& out) {
  if (!json) {
    std::size_t n = 0;
    for (const Message& m : report.messages) {
      const std::string key = "message." + std::to_string(++n) + ".";
      out << key << "icon=" << (m.icon == MessageIcon::Error ? "error" : "information") << "\n";
      out << key << "text=" << escapedLine(m.text) << "\n";
    }
    for (const auto& [key, value] : report.fields) {
      out << key << "=" << escapedLine(value.value_or("")) << "\n";
    }
    out << "status=" << report.status << "\n";
    if (!report.reason.empty()) out << "reason=" << escapedLine(report.reason) << "\n";
    return;
  }
  out << "{\n  \"status\": " << jsonString(report.status) << ",\n";
  out << "  \"reason\": " << (report.reason.empty() ? "null" : jsonString(report.reason))
      << ",\n  \"messages\": [";
  for (std::size_t i = 0; i < report.messages.size(); ++i) {
    const Message& m = report.messages[i];
    out << (i == 0 ? "\n" : ",\n") << "    {\"icon\": "
        << (m.icon == MessageIcon::Error ? "\"error\"" : "\"information\"")
        << ", \"text\": " << jsonString(m.text) << "}";
  }
  // An empty array closes on the same line as "[", giving "messages": [].
  out << (report.messages.empty() ? "]" : "\n  ]");
  for (const auto& [key, value] : report.fields) {
    out << ",\n  " << jsonString(key) << ": " << (value ? jsonString(*value) : "null");
  }
  out << "\n}\n";
}

// Overwrites any earlier exit, status and reason but appends the message; every caller returns
// straight after it, so a report carries one failure.
void fail(Report& report, int exit, std::string status, std::string reason,
          std::optional<Message> message = std::nullopt) {
  report.exit = exit;
  report.status = std::move(status);
  report.reason = std::move(reason);
  if (message) report.messages.push_back(*message);
}

// Gives an empty label for an index outside the list, for example -1, instead of indexing out of
// range.
std::string_view labelAt(std::span<const std::string_view> list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size()
             ? list[static_cast<std::size_t>(index)]
             : std::string_view();
}

// The medium panel after a copy, as the fields a script reads.
void panelFields(const std::string& source, const MediumPanel& panel, Report& report) {
  Fields& f = report.fields;
  f.emplace_back("source", source);
  f.emplace_back("medium", panel.name);
  f.emplace_back("condition", panel.isGas ? "gas" : "liquid");
  f.emplace_back("density", panel.densityText);
  f.emplace_back("density_unit", std::string(DensityUnitLabel(panel)));
  f.emplace_back("viscosity_kind", std::string(labelAt(ViscosityKindLabels(), panel.viscosityKind)));
  f.emplace_back("viscosity", panel.viscosityText);
  f.emplace_back("viscosity_unit", std::string(ViscosityUnitLabel(panel)));
  const auto gas = [&](std::string value) {
    return panel.isGas ? std::optional<std::string>(std::move(value)) : std::nullopt;
  };
  f.emplace_back("p1", gas(panel.pressureText));
  f.emplace_back("p1_unit", gas(std::string(PressureUnitLabel(panel))));
  f.emplace_back("t1", gas(panel.temperatureInText));
  f.emplace_back("t1_unit", gas(std::string(TemperatureInUnitLabel(panel))));
  f.emplace_back("t2", gas(panel.temperatureOutText));
  f.emplace_back("t2_unit", gas(std::string(TemperatureOutUnitLabel(panel))));
}

// A temperature option as a number; nullopt (and the report says why) when it cannot be read.
std::optional<double> temperature(const std::string& text, std::string_view option,
                                  Report& report) {
  const NumberRead read = ReadNumber(text);
  // Empty or all-space text is refused whatever ReadNumber reports, so "--t ''" is an input error
  // and never becomes 0 °C.
  if (!read.ok || text.find_first_not_of(' ') == std::string::npos) {
    fail(report, kMediumInputError, "input-error",
         "--" + std::string(option) + ": '" + text + "' is no temperature");
    return std::nullopt;
  }
  return read.value;
}

// Joins with ", ": {0, 2, 4} becomes "0, 2, 4", and an empty list gives "".
std::string listOf(const std::vector<int>& temperatures) {
  std::string list;
  for (const int t : temperatures) list += (list.empty() ? "" : ", ") + std::to_string(t);
  return list;
}

// The row of a built-in table at `celsius`; reports the rows there are when there is none.
template <typename Row>
const Row* tableRow(std::span<const Row> table, double celsius, std::string_view what,
                    Report& report) {
  std::vector<int> all;
  for (const Row& row : table) {
    const double t = ReadNumber(row.celsius).value;
    if (t == celsius) return &row;
    all.push_back(static_cast<int>(t));
  }
  fail(report, kMediumNotAvailable, "not-available",
       "the " + std::string(what) + " table has no row at " + ShortestText(celsius) +
           " °C; its rows: " + listOf(all));
  return nullptr;
}

// The pressure of --pressure/--p in mbar through the "Change pressure" reading; nullopt (and the
// report says why) when it is refused.
std::optional<std::string> pressureMbar(const Options& options, const char* option,
                                        const char* unitOption, std::string_view fallback,
                                        Report& report) {
  // Without the value option the fallback mbar text is used unchanged; a unit given without a
  // value is a usage error. Without a unit, index 0 (the first entry of ChangePressureUnits) is
  // used.
  const std::string* text = options.value(option);
  const std::string* unit = options.value(unitOption);
  if (text == nullptr) {
    if (unit != nullptr) throw UsageError(std::string("--") + unitOption + " needs --" + option);
    return std::string(fallback);
  }
  int index = 0;
  if (unit != nullptr) {
    const auto units = ChangePressureUnits();
    index = -1;
    // The unit must match a list entry exactly, including case and spaces; if none matches, the
    // usage error lists all accepted units.
    for (std::size_t i = 0; i < units.size(); ++i) {
      if (units[i] == *unit) index = static_cast<int>(i);
    }
    if (index < 0) {
      std::string list;
      for (const std::string_view u : units) list += (list.empty() ? "" : ", ") + std::string(u);
      throw UsageError("--" + std::string(unitOption) + " is one of: " + list);
    }
  }
  // When the change is refused, the text is read a second time only to choose the exit: unreadable
  // text is an input error (1), while a readable number outside the accepted range is
  // not-available (3).
  const PressureChange change = ChangePressure(*text, index);
  if (change.ok) return change.pressureMbarText;
  // A number the window would refuse (at or below zero, above 250 bar) is out of range; text that
  // is no number cannot be read.
  const NumberRead read = ReadNumber(*text);
  const bool unreadable = !read.ok || text->find_first_not_of(' ') == std::string::npos;
  fail(report, unreadable ? kMediumInputError : kMediumNotAvailable,
       unreadable ? "input-error" : "not-available",
       unreadable ? "--" + std::string(option) + ": '" + *text + "' is no number"
                  : "--" + std::string(option) + ": the pressure must lie above 0 and at most 250 bar",
       change.message);
  return std::nullopt;
}

// Returns a reference into `options`; a missing option is a usage error naming the source that
// needs it.
const std::string& required(const Options& options, const char* name, const char* source) {
  const std::string* value = options.value(name);
  if (value == nullptr) throw UsageError(std::string("--") + source + " needs --" + name);
  return *value;
}

// The point of a gas or liquid at `celsius`.
const FluidPoint* fluidPoint(const std::vector<FluidPoint>& points, double celsius,
                             const std::string& name, Report& report) {
  std::vector<int> all;
  for (const FluidPoint& point : points) {
    if (point.celsius == celsius) return &point;
    all.push_back(point.celsius);
  }
  fail(report, kMediumNotAvailable, "not-available",
       name + " has no value at " + ShortestText(celsius) + " °C; its temperatures: " + listOf(all));
  return nullptr;
}

// Rejects options that belong to other sources, so for example "--water 20 --p 2" is a usage error
// rather than an ignored option.
void forbid(const Options& options, std::initializer_list<const char*> names, const char* source) {
  for (const char* name : names) {
    if (options.value(name) != nullptr) {
      throw UsageError(std::string("--") + name + " does not apply to --" + source);
    }
  }
}

// Only called when --water was given, so the value() dereference below never sees null.
void water(const Options& options, Report& report) {
  forbid(options, {"t", "p", "p-unit", "pressure", "pressure-unit"}, "water");
  const std::optional<double> t = temperature(*options.value("water"), "water", report);
  if (!t) return;
  const WaterRow* row = tableRow(WaterTable(), *t, "water", report);
  if (row == nullptr) return;
  MediumPanel panel;
  CopyWater(*row, panel);
  panelFields("water", panel, report);
  report.fields.emplace_back("fahrenheit", FahrenheitLabel(*t));
}

void steam(const Options& options, Report& report) {
  forbid(options, {"t", "p", "p-unit", "pressure", "pressure-unit"}, "steam");
  const std::optional<double> t = temperature(*options.value("steam"), "steam", report);
  if (!t) return;
  const SteamRow* row = tableRow(SteamTable(), *t, "saturated steam", report);
  if (row == nullptr) return;
  MediumPanel panel;
  CopySteam(*row, panel);
  panelFields("steam", panel, report);
  report.fields.emplace_back("fahrenheit", FahrenheitLabel(*t));
}

// Air accepts --pressure but not the gas spelling --p.
void air(const Options& options, Report& report) {
  forbid(options, {"t", "p", "p-unit"}, "air");
  const std::optional<double> t = temperature(*options.value("air"), "air", report);
  if (!t) return;
  // The pressure is checked before the row lookup, so an out-of-range pressure is reported even
  // when the temperature has no row; an unreadable temperature stops before the pressure is looked
  // at.
  const std::optional<std::string> pressure =
      pressureMbar(options, "pressure", "pressure-unit", kAirDefaultPressureMbar, report);
  if (!pressure) return;
  const AirRow* row = tableRow(AirTable(), *t, "dry air", report);
  if (row == nullptr) return;
  MediumPanel panel;
  CopyAir(*row, *pressure, panel);
  panelFields("air", panel, report);
  report.fields.emplace_back("fahrenheit", FahrenheitLabel(*t));
  report.fields.emplace_back("shown_density", AirDensityText(*row, *pressure));
  report.fields.emplace_back("psi", PsiLabel(*pressure));
}

// Missing --t is a usage error before any file is read, and a missing or defect data file (exit 4)
// is reported before the temperature or pressure is checked.
void gas(const Options& options, Report& report) {
  forbid(options, {"pressure", "pressure-unit"}, "gas");
  const std::string& t = required(options, "t", "gas");
  const GasFile file = ReadGasFile(dataFile(kGasFileName));
  if (!file.ok) {
    fail(report, kMediumDataFile, "data-file", file.problem, GasFileMissingMessage());
    return;
  }
  const std::optional<double> celsius = temperature(t, "t", report);
  if (!celsius) return;
  const std::optional<std::string> pressure =
      pressureMbar(options, "p", "p-unit", kGasDefaultPressureMbar, report);
  if (!pressure) return;
  const GasEntry* entry = FindGas(file.entries, *options.value("gas"));
  if (entry == nullptr) {
    fail(report, kMediumNotAvailable, "not-available",
         "no gas '" + *options.value("gas") + "' in " + std::string(kGasFileName) +
             "; see --list gases");
    return;
  }
  const FluidPoint* point = fluidPoint(entry->points, *celsius, entry->name, report);
  if (point == nullptr) return;
  MediumPanel panel;
  CopyGas(*entry, *point, *pressure, panel);
  panelFields("gas", panel, report);
  report.fields.emplace_back("fahrenheit", FahrenheitLabel(*celsius));
  report.fields.emplace_back("shown_density", GasDensityText(*entry, *point, *pressure));
  report.fields.emplace_back("description", entry->description);
  report.fields.emplace_back("molar_mass", ShortestText(entry->molarMass));
}

// Follows the same order as gas: required --t, data file, temperature, then the name lookup;
// liquids take no pressure.
void liquid(const Options& options, Report& report) {
  forbid(options, {"p", "p-unit", "pressure", "pressure-unit"}, "liquid");
  const std::string& t = required(options, "t", "liquid");
  const LiquidFile file = ReadLiquidFile(dataFile(kLiquidFileName));
  if (!file.ok) {
    fail(report, kMediumDataFile, "data-file", file.problem, LiquidFileMissingMessage());
    return;
  }
  const std::optional<double> celsius = temperature(t, "t", report);
  if (!celsius) return;
  const LiquidEntry* entry = FindLiquid(file.entries, *options.value("liquid"));
  if (entry == nullptr) {
    fail(report, kMediumNotAvailable, "not-available",
         "no liquid '" + *options.value("liquid") + "' in " + std::string(kLiquidFileName) +
             "; see --list liquids");
    return;
  }
  const FluidPoint* point = fluidPoint(entry->points, *celsius, entry->name, report);
  if (point == nullptr) return;
  MediumPanel panel;
  CopyLiquid(*entry, *point, panel);
  panelFields("liquid", panel, report);
  report.fields.emplace_back("fahrenheit", FahrenheitLabel(*celsius));
  report.fields.emplace_back("description", entry->description);
}

// Vapour uses the data file the same way as gas and liquid, but it allows any whole temperature
// within the substance's range instead of listed points.
void vapour(const Options& options, Report& report) {
  forbid(options, {"p", "p-unit", "pressure", "pressure-unit"}, "vapour");
  const std::string& t = required(options, "t", "vapour");
  const VapourFile file = ReadVapourFile(dataFile(kVapourFileName));
  if (!file.ok) {
    fail(report, kMediumDataFile, "data-file", file.problem, VapourFileMissingMessage());
    return;
  }
  const std::optional<double> celsius = temperature(t, "t", report);
  if (!celsius) return;
  const VapourSubstance* substance = FindSubstance(file.substances, *options.value("vapour"));
  if (substance == nullptr) {
    fail(report, kMediumNotAvailable, "not-available",
         "no substance '" + *options.value("vapour") + "' in " + std::string(kVapourFileName) +
             "; see --list vapour");
    return;
  }
  const TemperatureRange range = VapourTemperatureRange(*substance);
  // The window's up/down field holds whole degrees within the range.
  if (*celsius != std::floor(*celsius) || *celsius < range.lowestC || *celsius > range.highestC) {
    fail(report, kMediumNotAvailable, "not-available",
         substance->name + " is given for whole °C from " + std::to_string(range.lowestC) +
             " to " + std::to_string(range.highestC));
    return;
  }
  // These values come from the substance's data at the checked temperature and are formatted for
  // output by VapourPressureText and LiquidDensityText.
  const double bar = VapourPressureBar(*substance, *celsius);
  const double density = LiquidDensityKgM3(*substance, *celsius);
  Fields& f = report.fields;
  f.emplace_back("source", "vapour");
  f.emplace_back("substance", substance->name);
  f.emplace_back("description", substance->description);
  f.emplace_back("temperature", ShortestText(*celsius));
  f.emplace_back("temperature_unit", "°C");
  f.emplace_back("vapour_pressure", VapourPressureText(bar));
  f.emplace_back("vapour_pressure_unit", "bar");
  f.emplace_back("density", LiquidDensityText(density));
  f.emplace_back("density_unit", "kg/m³");
  f.emplace_back("equation", std::to_string(substance->equation));
  f.emplace_back("lowest_temperature", std::to_string(range.lowestC));
  f.emplace_back("highest_temperature", std::to_string(range.highestC));
}

// --json and --help are kept outside `values`, so they may go with --list; any other option makes
// the count differ from 1.
void list(const Options& options, Report& report) {
  if (options.values.size() != 1) throw UsageError("--list takes no other option");
  const std::string& which = *options.value("list");
  // Writes name.N and temperatures.N pairs numbered from 1 in file order; `temperatures` turns one
  // entry into its text.
  const auto names = [&](const auto& entries, auto temperatures) {
    std::size_t n = 0;
    for (const auto& entry : entries) {
      const std::string key = std::to_string(++n);
      report.fields.emplace_back("name." + key, entry.name);
      report.fields.emplace_back("temperatures." + key, temperatures(entry));
    }
  };
  const auto pointTemperatures = [](const auto& entry) {
    std::vector<int> all;
    for (const FluidPoint& point : entry.points) all.push_back(point.celsius);
    return listOf(all);
  };
  if (which == "gases") {
    const GasFile file = ReadGasFile(dataFile(kGasFileName));
    // fail returns void, so "return fail(...)" records the failure and leaves in one statement.
    if (!file.ok) return fail(report, kMediumDataFile, "data-file", file.problem, GasFileMissingMessage());
    names(file.entries, pointTemperatures);
  } else if (which == "liquids") {
    const LiquidFile file = ReadLiquidFile(dataFile(kLiquidFileName));
    if (!file.ok) {
      return fail(report, kMediumDataFile, "data-file", file.problem, LiquidFileMissingMessage());
    }
    names(file.entries, pointTemperatures);
  } else if (which == "vapour") {
    const VapourFile file = ReadVapourFile(dataFile(kVapourFileName));
    if (!file.ok) {
      return fail(report, kMediumDataFile, "data-file", file.problem, VapourFileMissingMessage());
    }
    // Vapour substances show their range as "low..high" rather than a list of points.
    names(file.substances, [](const VapourSubstance& s) {
      const TemperatureRange range = VapourTemperatureRange(s);
      return std::to_string(range.lowestC) + ".." + std::to_string(range.highestC);
    });
  } else {
    throw UsageError("--list is one of: gases, liquids, vapour");
  }
}

}  // namespace

// --help is handled before the source count is checked, so it prints the help text even with
// conflicting options.
int RunMediumCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  try {
    const Options options = parse(args);
    if (options.help) {
      out << kHelp;
      return kMediumOk;
    }
    // `values` is a sorted map, so `sources` comes out in alphabetical order; "--water 20 --air
    // 20" is reported as "--air and --water exclude each other".
    std::vector<std::string> sources;
    for (const auto& [name, value] : options.values) {
      if (kSources.contains(name)) sources.push_back(name);
    }
    if (sources.size() != 1) {
      throw UsageError(sources.empty() ? "name one source: --water, --steam, --air, --gas, "
                                         "--liquid, --vapour or --list"
                                       : "--" + sources[0] + " and --" + sources[1] +
                                             " exclude each other");
    }
    Report report;
    const std::string& source = sources[0];
    // Only one branch can match, because exactly one source was found above.
    if (source == "water") water(options, report);
    if (source == "steam") steam(options, report);
    if (source == "air") air(options, report);
    if (source == "gas") gas(options, report);
    if (source == "liquid") liquid(options, report);
    if (source == "vapour") vapour(options, report);
    if (source == "list") list(options, report);
    // The report is printed whether the source succeeded or failed; only a usage error skips it,
    // since print runs after every throw point.
    print(report, options.json, out);
    return report.exit;
  } catch (const UsageError& error) {
    err << "druck-calc medium: " << error.what() << "\n(see druck-calc medium --help)\n";
    return kMediumUsage;
  }
}

}  // namespace druck
