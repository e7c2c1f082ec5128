// Options of druck-calc, the panels they fill, and the two output forms.
#include "cli/calc_command.h"

#include "engine/calculation.h"
#include "engine/number_text.h"
#include "engine/units.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace druck {
namespace {

constexpr std::string_view kHelp = R"(Usage: druck-calc [OPTIONS]
Computes the pressure drop of one pipe element and prints every result and message.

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
Output:
  --json                 JSON instead of key=value lines
  --list-elements        print the element catalogue and exit
  --help                 this text
Results are in internal units: velocities m/s, hydraulic diameter and roughness mm, pressure
drops bar and mbar.
Exit status: 0 the result would be added to the table, 1 a value could not be read, 2 wrong
command line, 3 a value failed its check, 4 computed but rejected (laminar flow, gas pressure
drop too big), 5 the numbers overflowed.
)";

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const std::set<std::string, std::less<>> kValueOptions = {"element",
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
                                                          "roughness-unit"};
const std::set<std::string, std::less<>> kFlags = {"json", "list-elements", "help", "gas",
                                                   "liquid"};

struct Options {
  std::map<std::string, std::string, std::less<>> values;
  std::set<std::string, std::less<>> flags;

  bool flag(std::string_view name) const { return flags.contains(name); }
  const std::string* value(std::string_view name) const {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
  }
};

Options parse(std::span<const std::string> args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h") {
      options.flags.insert("help");
      continue;
    }
    if (!arg.starts_with("--")) throw UsageError("unexpected argument '" + arg + "'");
    std::string name = arg.substr(2);
    std::optional<std::string> value;
    if (const auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (kFlags.contains(name)) {
      if (value) throw UsageError("--" + name + " takes no value");
      options.flags.insert(name);
      continue;
    }
    if (!kValueOptions.contains(name)) throw UsageError("unknown option --" + name);
    if (!value) {
      if (i + 1 >= args.size()) throw UsageError("--" + name + " needs a value");
      value = args[++i];
    }
    if (!options.values.emplace(name, *value).second) {
      throw UsageError("--" + name + " is given twice");
    }
  }
  if (options.flag("gas") && options.flag("liquid")) {
    throw UsageError("--gas and --liquid exclude each other");
  }
  return options;
}

// A unit label as it can be typed on any keyboard: m3/h for m³/h, C for °C.
std::string plainUnit(std::string_view label) {
  std::string out;
  for (std::size_t i = 0; i < label.size(); ++i) {
    const std::string_view rest = label.substr(i);
    if (rest.starts_with("³")) {
      out += '3';
      ++i;
    } else if (rest.starts_with("²")) {
      out += '2';
      ++i;
    } else if (rest.starts_with("°")) {
      ++i;
    } else {
      out += label[i];
    }
  }
  return out;
}

std::string joined(std::span<const std::string_view> labels) {
  std::string out;
  for (std::string_view label : labels) {
    if (!out.empty()) out += ", ";
    out += label;
  }
  return out;
}

int unitIndex(std::span<const std::string_view> labels, const std::string& given,
              std::string_view option) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i] == given) return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (plainUnit(labels[i]) == plainUnit(given)) return static_cast<int>(i);
  }
  throw UsageError("unknown unit '" + given + "' for --" + std::string(option) +
                   "; one of: " + joined(labels));
}

std::string kindText(ElementKind kind) {
  return std::to_string(kind.group) + "." + std::to_string(kind.element);
}

ElementKind parseElement(const std::string& text) {
  const auto dot = text.find('.');
  const NumberRead group = ReadNumber(text.substr(0, dot));
  const NumberRead element =
      dot == std::string::npos ? NumberRead{} : ReadNumber(text.substr(dot + 1));
  const ElementKind kind{static_cast<int>(group.value), static_cast<int>(element.value)};
  if (!group.ok || !element.ok || text.find(' ') != std::string::npos ||
      FindElement(kind) == nullptr || kindText(kind) != text) {
    throw UsageError("no element '" + text + "'; see --list-elements");
  }
  return kind;
}

// Index 0/1 of a two-item choice given by index or by item text.
int choice(const std::string& given, const std::array<std::string, 2>& items,
           std::string_view option) {
  if (given == "0" || given == items[0]) return 0;
  if (given == "1" || given == items[1]) return 1;
  throw UsageError("--" + std::string(option) + " is one of: " + items[0] + ", " + items[1] +
                   " (or 0, 1)");
}

// The roughness text is read only when the calculation asks for it, like the roughness question.
class TextRoughness : public RoughnessSource {
 public:
  TextRoughness(std::string text, int unit) : m_text(std::move(text)), m_unit(unit) {}
  std::optional<double> roughnessMm(const CalcRequest&) override {
    const std::optional<double> value = ReadRoughness(m_text, m_unit, messages);
    failed = !value.has_value();
    return value;
  }
  Messages messages;
  bool failed = false;

 private:
  std::string m_text;
  int m_unit;
};

const char* iconName(MessageIcon icon) {
  return icon == MessageIcon::Error ? "error" : "information";
}

std::string escapedLine(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

// Length of the well-formed UTF-8 sequence that starts at text[i], 0 when none starts there.
std::size_t utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // range of the second byte: no overlong forms, no surrogates
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// A JSON string; JSON is UTF-8, so a byte that is not part of a well-formed UTF-8 sequence (a
// name typed in an 8-bit code page) becomes the replacement character.
std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t length = utf8Length(text, i);
    if (length == 0) {
      out += "\\ufffd";
      continue;
    }
    if (length > 1) {
      out += text.substr(i, length);
      i += length - 1;
      continue;
    }
    const char c = text[i];
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char hex[] = "0123456789abcdef";
          out += "\\u00";
          out += hex[(c >> 4) & 0xF];
          out += hex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string fieldName(Field field) {
  std::string name(FieldName(field));
  return field == Field::None ? std::string() : name;
}

// One output value: a number, a word, or nothing (not applicable to the element).
struct Value {
  enum class Kind { None, Number, Text, Boolean } kind = Kind::None;
  double number = 0;
  std::string text;
  bool boolean = false;

  static Value of(double x) { return {Kind::Number, x, {}, false}; }
  static Value word(std::string s) { return {Kind::Text, 0, std::move(s), false}; }
  static Value flag(bool b) { return {Kind::Boolean, 0, {}, b}; }

  std::string plain() const {
    switch (kind) {
      case Kind::Number:
        return ShortestText(number);
      case Kind::Text:
        return escapedLine(text);
      case Kind::Boolean:
        return boolean ? "true" : "false";
      case Kind::None:
        break;
    }
    return {};
  }
  std::string json() const {
    switch (kind) {
      case Kind::Number:
        return std::isfinite(number) ? ShortestText(number) : "null";
      case Kind::Text:
        return jsonString(text);
      case Kind::Boolean:
        return boolean ? "true" : "false";
      case Kind::None:
        break;
    }
    return "null";
  }
};

using Fields = std::vector<std::pair<std::string, Value>>;

Fields resultFields(const CalcOutcome& outcome) {
  const CalcResult& r = outcome.result;
  const ElementKind kind = outcome.request.element;
  const bool moving = HasVelocity(kind);
  const bool second = HasSecondSection(kind);
  const bool branch = HasBranch(kind);
  const auto when = [](bool shown, double x) { return shown ? Value::of(x) : Value{}; };
  const bool found = r.pressureDropFound;
  return {
      {"w1", when(moving, r.w1)},
      {"w2", when(second, r.w2)},
      {"dh", when(HasHydraulicDiameter(kind), r.dh)},
      {"re1", when(moving, r.re1)},
      {"re2", when(second, r.re2)},
      {"regime", moving ? Value::word(r.laminar ? "laminar" : "turbulent") : Value{}},
      {"roughness_mm", when(r.roughnessUsed, r.roughnessMm)},
      {"lambda", when(NeedsFrictionNumber(kind) && found, r.lambda)},
      {"zeta", when(moving && found, r.zeta)},
      {"zeta_branch", when(branch && found, r.zetaBranch)},
      {"dp_bar", when(found, r.dpBar)},
      {"dp_mbar", when(found, r.dpBar * 1000)},
      {"dp_branch_mbar", when(branch && found, r.dpBranchMbar)},
  };
}

struct Report {
  ElementKind kind;
  std::string medium;
  bool gas = false;
  std::string status;
  std::string reason;
  int exit = kExitAdded;
  Messages messages;
  std::optional<Fields> results;
};

void printPlain(const Report& report, std::ostream& out) {
  out << "element=" << kindText(report.kind) << "\n";
  out << "element_name=" << ElementName(report.kind) << "\n";
  out << "group_name=" << GroupName(report.kind.group) << "\n";
  out << "medium=" << escapedLine(report.medium) << "\n";
  out << "condition=" << (report.gas ? "gas" : "liquid") << "\n";
  std::size_t n = 0;
  for (const Message& m : report.messages) {
    const std::string key = "message." + std::to_string(++n) + ".";
    out << key << "icon=" << iconName(m.icon) << "\n";
    out << key << "field=" << fieldName(m.focus) << "\n";
    out << key << "text=" << escapedLine(m.text) << "\n";
  }
  if (report.results) {
    for (const auto& [key, value] : *report.results) out << key << "=" << value.plain() << "\n";
  }
  out << "status=" << report.status << "\n";
  if (!report.reason.empty()) out << "reason=" << report.reason << "\n";
}

void printJson(const Report& report, std::ostream& out) {
  out << "{\n";
  out << "  \"element\": " << jsonString(kindText(report.kind)) << ",\n";
  out << "  \"element_name\": " << jsonString(ElementName(report.kind)) << ",\n";
  out << "  \"group_name\": " << jsonString(GroupName(report.kind.group)) << ",\n";
  out << "  \"medium\": " << jsonString(report.medium) << ",\n";
  out << "  \"condition\": " << jsonString(report.gas ? "gas" : "liquid") << ",\n";
  out << "  \"status\": " << jsonString(report.status) << ",\n";
  out << "  \"added\": " << (report.exit == kExitAdded ? "true" : "false") << ",\n";
  out << "  \"reason\": " << (report.reason.empty() ? "null" : jsonString(report.reason)) << ",\n";
  out << "  \"messages\": [";
  for (std::size_t i = 0; i < report.messages.size(); ++i) {
    const Message& m = report.messages[i];
    out << (i == 0 ? "\n" : ",\n") << "    {\"icon\": " << jsonString(iconName(m.icon))
        << ", \"field\": " << (m.focus == Field::None ? "null" : jsonString(fieldName(m.focus)))
        << ", \"text\": " << jsonString(m.text) << "}";
  }
  out << (report.messages.empty() ? "],\n" : "\n  ],\n");
  out << "  \"results\": ";
  if (!report.results) {
    out << "null\n";
  } else {
    out << "{";
    bool first = true;
    for (const auto& [key, value] : *report.results) {
      out << (first ? "\n" : ",\n") << "    " << jsonString(key) << ": " << value.json();
      first = false;
    }
    out << "\n  }\n";
  }
  out << "}\n";
}

std::string defaultText(const FieldSpec& field) {
  return field.keep ? "keep" : std::string(field.defaultText);
}

std::string units(const FieldSpec& field) {
  const UnitPairLabels labels = LabelsOf(field.unit);
  if (IsUnitList(field.unit)) return std::string(labels.metric) + "," + std::string(labels.us);
  return std::string(labels.metric);
}

const char* extraName(ExtraWindow extra) {
  switch (extra) {
    case ExtraWindow::Surface:
      return "surface";
    case ExtraWindow::BranchFlow:
      return "branch-flow";
    case ExtraWindow::None:
      break;
  }
  return "";
}

void listElements(bool json, std::ostream& out) {
  if (json) out << "[";
  bool firstElement = true;
  for (const ElementSpec& spec : Catalogue()) {
    if (json) {
      out << (firstElement ? "\n" : ",\n") << "  {\"element\": " << jsonString(kindText(spec.kind))
          << ", \"name\": " << jsonString(spec.name)
          << ", \"group_name\": " << jsonString(GroupName(spec.kind.group))
          << ", \"picture\": " << jsonString(PictureFile(spec.kind)) << ", \"fields\": [";
      bool firstField = true;
      for (std::size_t i = 0; i < 4; ++i) {
        const FieldSpec& f = spec.fields[i];
        if (f.label.empty()) continue;
        out << (firstField ? "" : ", ") << "{\"field\": \"v" << i + 1
            << "\", \"label\": " << jsonString(f.label)
            << ", \"default\": " << (f.keep ? "null" : jsonString(f.defaultText))
            << ", \"units\": " << jsonString(units(f)) << "}";
        firstField = false;
      }
      out << "], \"option\": ";
      const OptionSpec& option = spec.extra == ExtraWindow::Surface ? kSurfaceOption : spec.option;
      if (option.caption.empty()) {
        out << "null";
      } else {
        out << "{\"caption\": " << jsonString(option.caption) << ", \"items\": ["
            << jsonString(option.items[0]) << ", " << jsonString(option.items[1]) << "]}";
      }
      out << ", \"extra\": "
          << (spec.extra == ExtraWindow::None ? "null" : jsonString(extraName(spec.extra))) << "}";
    } else {
      out << kindText(spec.kind) << "\t" << ElementTitle(spec.kind)
          << "\tpicture=" << PictureFile(spec.kind) << "\n";
      for (std::size_t i = 0; i < 4; ++i) {
        const FieldSpec& f = spec.fields[i];
        if (f.label.empty()) continue;
        out << "\tv" << i + 1 << "\t" << f.label << "\tdefault=" << defaultText(f);
        if (!units(f).empty()) out << "\tunits=" << units(f);
        out << "\n";
      }
      const OptionSpec& option = spec.extra == ExtraWindow::Surface ? kSurfaceOption : spec.option;
      if (!option.caption.empty()) {
        out << "\toption\t" << option.caption << "\titems=" << option.items[0] << ","
            << option.items[1] << "\n";
      }
      if (spec.extra == ExtraWindow::BranchFlow)
        out << "\tbranch-flow\t" << kBranchFlowLabel << "\n";
    }
    firstElement = false;
  }
  if (json) out << "\n]\n";
}

int calculate(const Options& options, std::ostream& out) {
  ElementPanel element = InitialElementPanel();
  if (const std::string* text = options.value("element"))
    SelectElement(element, parseElement(*text));
  const std::string elementText = kindText(element.kind);

  for (std::size_t i = 0; i < 4; ++i) {
    const std::string name = "v" + std::to_string(i + 1);
    PanelField& field = element.fields[i];
    if (const std::string* text = options.value(name)) {
      if (!field.visible) throw UsageError("element " + elementText + " has no " + name);
      field.text = *text;
    }
    if (const std::string* unit = options.value(name + "-unit")) {
      const UnitPairLabels labels = LabelsOf(field.unit);
      if (!field.visible || field.unit == UnitPair::None) {
        throw UsageError("--" + name + "-unit: " + name + " of element " + elementText +
                         " has no unit");
      }
      if (IsUnitList(field.unit)) {
        const std::string_view pair[] = {labels.metric, labels.us};
        field.unitIndex = unitIndex(pair, *unit, name + "-unit");
      } else if (*unit != labels.metric) {
        throw UsageError("--" + name + "-unit: the unit of " + name + " is " +
                         std::string(labels.metric));
      }
    }
  }
  if (const std::string* text = options.value("quantity")) element.quantityText = *text;
  if (const std::string* text = options.value("option")) {
    if (element.extraWindow == ExtraWindow::Surface) {
      element.surfaceIndex = choice(
          *text, {std::string(kSurfaceOption.items[0]), std::string(kSurfaceOption.items[1])},
          "option");
    } else if (element.optionVisible) {
      element.optionIndex = choice(*text, element.optionItems, "option");
    } else {
      throw UsageError("element " + elementText + " has no option");
    }
  }
  if (const std::string* text = options.value("branch-flow")) {
    if (element.extraWindow != ExtraWindow::BranchFlow) {
      throw UsageError("--branch-flow applies to elements 5.5 and 5.6 only");
    }
    element.branchFlowText = *text;
  }

  MediumPanel medium;
  medium.isGas = options.flag("gas");
  medium.name = medium.isGas ? "Gas" : "Water";
  medium.pressureText.clear();
  medium.temperatureInText.clear();
  medium.temperatureOutText.clear();
  if (const std::string* text = options.value("medium")) medium.name = *text;
  if (const std::string* kind = options.value("flow-kind")) {
    if (*kind == "volume" || *kind == "0") {
      SetFlowKind(medium, 0);
    } else if (*kind == "mass" || *kind == "1") {
      SetFlowKind(medium, 1);
    } else {
      throw UsageError("--flow-kind is volume or mass");
    }
  }
  if (const std::string* kind = options.value("viscosity-kind")) {
    if (*kind == "abs" || *kind == "0") {
      SetViscosityKind(medium, 0);
    } else if (*kind == "kin" || *kind == "1") {
      SetViscosityKind(medium, 1);
    } else {
      throw UsageError("--viscosity-kind is abs or kin");
    }
  }
  const auto text = [&](std::string_view name, std::string& target) {
    if (const std::string* value = options.value(name)) target = *value;
  };
  const auto unit = [&](std::string_view name, Quantity quantity, int& target) {
    if (const std::string* value = options.value(name)) {
      target = unitIndex(UnitLabels(quantity), *value, name);
    }
  };
  text("flow", medium.flowText);
  unit("flow-unit", FlowQuantity(medium.flowKind), medium.flowUnit);
  text("density", medium.densityText);
  unit("density-unit", Quantity::Density, medium.densityUnit);
  text("viscosity", medium.viscosityText);
  unit("viscosity-unit", ViscosityQuantity(medium.viscosityKind), medium.viscosityUnit);
  for (const char* gasOption : {"p1", "p1-unit", "t1", "t1-unit", "t2", "t2-unit"}) {
    if (!medium.isGas && options.value(gasOption) != nullptr) {
      throw UsageError(std::string("--") + gasOption + " describes a gas; add --gas");
    }
  }
  text("p1", medium.pressureText);
  unit("p1-unit", Quantity::Pressure, medium.pressureUnit);
  text("t1", medium.temperatureInText);
  unit("t1-unit", Quantity::Temperature, medium.temperatureInUnit);
  text("t2", medium.temperatureOutText);
  unit("t2-unit", Quantity::Temperature, medium.temperatureOutUnit);

  std::string roughnessText(kRoughnessDefault);
  int roughnessUnit = 0;
  text("roughness", roughnessText);
  unit("roughness-unit", Quantity::Roughness, roughnessUnit);

  Report report;
  report.kind = element.kind;
  report.gas = medium.isGas;
  if (medium.isGas) {
    const NumberRead quantity = ReadNumber(element.quantityText);
    if (!quantity.ok || quantity.value > 1) {
      report.messages.push_back(
          {"Calculation of gases: If the quantity of elements is >1 you "
           "can get errors!\nThe program sets this value to 1!",
           MessageIcon::Information, Field::Quantity});
    }
    SetGasMedium(element, true);
  }

  TextRoughness roughness(roughnessText, roughnessUnit);
  const CalcOutcome outcome = CalculatePressureDrop(element, medium, roughness);
  report.medium = outcome.request.mediumName.empty() ? medium.name : outcome.request.mediumName;
  report.messages.insert(report.messages.end(), roughness.messages.begin(),
                         roughness.messages.end());
  report.messages.insert(report.messages.end(), outcome.messages.begin(), outcome.messages.end());

  // Reading stops at an unreadable field, but also at the checks of the branch flow (above zero,
  // below the main flow) and of the roughness (not negative), which are failed checks of
  // readable values.
  const auto unreadableText = [](const Messages& messages) {
    return messages.empty() ||
           messages.back().text.starts_with("Incorrect input in the input field\n");
  };
  const bool unreadable = roughness.failed
                              ? unreadableText(roughness.messages)
                              : !outcome.inputsRead && unreadableText(outcome.messages);
  if (unreadable) {
    report.status = "input-error";
    report.reason = "a value could not be read";
    report.exit = kExitInputError;
  } else if (!outcome.inputsRead || !outcome.inputsValid || roughness.failed) {
    report.status = "invalid";
    report.reason = "a value failed its check";
    report.exit = kExitInvalid;
  } else if (outcome.arithmeticFailure) {
    report.status = "failed";
    report.reason = "the numbers overflowed: the flow is too large for this element";
    report.exit = kExitFailed;
  } else if (outcome.result.rejected) {
    report.status = "rejected";
    report.reason = outcome.gasLimit
                        ? "the gas pressure drop exceeds half the inlet pressure"
                        : "laminar flow: this element is calculated in the turbulent range only";
    report.exit = kExitRejected;
    report.results = resultFields(outcome);
  } else {
    report.status = "added";
    if (const std::optional<Message> note = TransitionRangeMessage(outcome.result)) {
      report.messages.push_back(*note);
    }
    report.results = resultFields(outcome);
  }
  if (options.flag("json")) {
    printJson(report, out);
  } else {
    printPlain(report, out);
  }
  return report.exit;
}

}  // namespace

int RunCalcCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  try {
    const Options options = parse(args);
    if (options.flag("help")) {
      out << kHelp;
      return kExitAdded;
    }
    if (options.flag("list-elements")) {
      listElements(options.flag("json"), out);
      return kExitAdded;
    }
    return calculate(options, out);
  } catch (const UsageError& error) {
    err << "druck-calc: " << error.what() << "\n(see druck-calc --help)\n";
    return kExitUsage;
  }
}

}  // namespace druck
