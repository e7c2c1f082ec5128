// Options of druck-calc into the element and medium panels.
#include "cli/calc_request.h"

#include "engine/number_text.h"
#include "engine/units.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace druck {
namespace {

// A unit label as it can be typed on any keyboard: m3/h for m³/h, C for °C.
std::string plainUnit(std::string_view label) {
  // Translates druck-calc's options into the element and medium panels and runs the calculation on
  // them. InputFromOptions starts from the initial element panel and a default medium panel.
  // fillElement and fillMedium then overwrite only what an option gives, checking it against the
  // selected element and the condition and throwing UsageError when it does not fit.
  // UnitIndexFromOption matches units against their label lists, and plainUnit allows keyboard
  // spellings. CalculateInput hands the engine a TypedRoughness, so the roughness text is read
  // only when asked for, and then appends the messages that reading produced.
  std::string out;
  for (std::size_t i = 0; i < label.size(); ++i) {
    const std::string_view rest = label.substr(i);
    // Each of these marks is two bytes in UTF-8, so the extra ++i plus the loop's own step moves
    // past the whole mark. The degree sign is dropped, so "°C" becomes "C" and "m³/h" becomes
    // "m3/h".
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

}  // namespace

// The exact spelling is tried over the whole list first, so a label matching as shown wins over
// another that only matches in plain form. The plain pass normalises both sides, so "m3/h" and
// "m³/h" are interchangeable. The first matching index is returned.
int UnitIndexFromOption(std::span<const std::string_view> labels, const std::string& given,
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

namespace {

// Index 0/1 of a two-item choice given by index or by item text.
int choice(const std::string& given, const std::array<std::string, 2>& items,
           std::string_view option) {
  // Index words are tested before item texts, so "0" always selects the first item.
  if (given == "0" || given == items[0]) return 0;
  if (given == "1" || given == items[1]) return 1;
  throw UsageError("--" + std::string(option) + " is one of: " + items[0] + ", " + items[1] +
                   " (or 0, 1)");
}

// The kind selector of the flow or the viscosity (0 or 1), given by word or index; nullopt when
// the option is not given.
std::optional<int> kindChoice(const Options& options, std::string_view option,
                              std::array<std::string_view, 2> words) {
  const std::string* given = options.value(option);
  // Returning nullopt leaves the panel's current kind untouched when the option is absent.
  if (given == nullptr) return std::nullopt;
  if (*given == words[0] || *given == "0") return 0;
  if (*given == words[1] || *given == "1") return 1;
  throw UsageError("--" + std::string(option) + " is " + std::string(words[0]) + " or " +
                   std::string(words[1]));
}

void fillElement(const Options& options, ElementPanel& element) {
  // The element is selected before its fields are touched, because visibility, unit pair and
  // option items all come from the selected element. Without --element, the initial panel's
  // element is kept.
  if (const std::string* text = options.value("element")) {
    SelectElement(element, ParseElement(*text));
  }
  const std::string elementText = ElementText(element.kind);
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string name = "v" + std::to_string(i + 1);
    PanelField& field = element.fields[i];
    if (const std::string* text = options.value(name)) {
      // A value for a hidden field is refused, not ignored; an example is --v4 for an element with
      // fewer inputs.
      if (!field.visible) throw UsageError("element " + elementText + " has no " + name);
      field.text = *text;
    }
    if (const std::string* unit = options.value(name + "-unit")) {
      const UnitPairLabels labels = LabelsOf(field.unit);
      if (!field.visible || field.unit == UnitPair::None) {
        throw UsageError("--" + name + "-unit: " + name + " of element " + elementText +
                         " has no unit");
      }
      // A field with a unit list takes either label, or its plain form. A field with a single unit
      // accepts only that unit's exact label and keeps its unit index.
      if (IsUnitList(field.unit)) {
        const std::string_view pair[] = {labels.metric, labels.us};
        field.unitIndex = UnitIndexFromOption(pair, *unit, name + "-unit");
      } else if (*unit != labels.metric) {
        throw UsageError("--" + name + "-unit: the unit of " + name + " is " +
                         std::string(labels.metric));
      }
    }
  }
  if (const std::string* text = options.value("quantity")) element.quantityText = *text;
  if (const std::string* text = options.value("option")) {
    // The surface window takes precedence over the element's own option list.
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
}

void fillMedium(const Options& options, MediumPanel& medium) {
  // Only --gas decides the condition: when it is absent the panel is a liquid. The default name
  // follows the condition and is replaced by --medium when given.
  medium.isGas = options.flag("gas");
  medium.name = medium.isGas ? "Gas" : "Water";
  // The three gas values must be given: the gas window has no defaults to fall back on.
  medium.pressureText.clear();
  medium.temperatureInText.clear();
  medium.temperatureOutText.clear();
  if (const std::string* text = options.value("medium")) medium.name = *text;
  // The kinds are set before the units are read, because the flow and viscosity unit lists depend
  // on them: --flow-unit kg/s is only found after --flow-kind mass has switched to the mass-flow
  // list.
  if (const std::optional<int> kind = kindChoice(options, "flow-kind", {"volume", "mass"})) {
    SetFlowKind(medium, *kind);
  }
  if (const std::optional<int> kind = kindChoice(options, "viscosity-kind", {"abs", "kin"})) {
    SetViscosityKind(medium, *kind);
  }
  const auto text = [&](std::string_view name, std::string& target) {
    if (const std::string* value = options.value(name)) target = *value;
  };
  const auto unit = [&](std::string_view name, Quantity quantity, int& target) {
    if (const std::string* value = options.value(name)) {
      target = UnitIndexFromOption(UnitLabels(quantity), *value, name);
    }
  };
  text("flow", medium.flowText);
  unit("flow-unit", FlowQuantity(medium.flowKind), medium.flowUnit);
  text("density", medium.densityText);
  unit("density-unit", Quantity::Density, medium.densityUnit);
  text("viscosity", medium.viscosityText);
  unit("viscosity-unit", ViscosityQuantity(medium.viscosityKind), medium.viscosityUnit);
  // All six gas options are checked before any gas value is stored, so a liquid run that names one
  // fails with a hint to add --gas.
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
}

// The roughness question answered with a typed text, read only when the calculation asks.
class TypedRoughness : public RoughnessSource {
 public:
  TypedRoughness(std::string text, int unit) : m_text(std::move(text)), m_unit(unit) {}

  // Each read's messages collect in the public messages field, where CalculateInput picks them up
  // after the calculation.
  std::optional<double> roughnessMm(const CalcRequest&) override {
    return ReadRoughness(m_text, m_unit, messages);
  }
  // Text that reads as a number yet gave no roughness must have failed its check; otherwise it
  // could not be read at all.
  CalcStatus withoutRoughness() const override {
    return ReadNumber(m_text).ok ? CalcStatus::FailedCheck : CalcStatus::InputError;
  }

  Messages messages;

 private:
  std::string m_text;
  int m_unit;
};

}  // namespace

std::string ElementText(ElementKind kind) {
  return std::to_string(kind.group) + "." + std::to_string(kind.element);
}

ElementKind ParseElement(const std::string& text) {
  const auto dot = text.find('.');
  const NumberRead group = ReadNumber(text.substr(0, dot));
  const NumberRead element =
      dot == std::string::npos ? NumberRead{} : ReadNumber(text.substr(dot + 1));
  const ElementKind kind{static_cast<int>(group.value), static_cast<int>(element.value)};
  // The comparison with ElementText accepts only the canonical spelling: "01.1" reads as group 1,
  // element 1 but is refused because it prints as "1.1". Spaces are refused outright.
  if (!group.ok || !element.ok || text.find(' ') != std::string::npos ||
      FindElement(kind) == nullptr || ElementText(kind) != text) {
    throw UsageError("no element '" + text + "'; see --list-elements");
  }
  return kind;
}

CalcInput InputFromOptions(const Options& options) {
  // The contradiction is refused before any panel is filled.
  if (options.flag("gas") && options.flag("liquid")) {
    throw UsageError("--gas and --liquid exclude each other");
  }
  CalcInput input;
  input.element = InitialElementPanel();
  fillElement(options, input.element);
  fillMedium(options, input.medium);
  // The default text applies whenever --roughness is absent; like a typed one, it is only read if
  // the calculation asks.
  input.roughnessText = std::string(kRoughnessDefault);
  if (const std::string* text = options.value("roughness")) input.roughnessText = *text;
  if (const std::string* unit = options.value("roughness-unit")) {
    input.roughnessUnit =
        UnitIndexFromOption(UnitLabels(Quantity::Roughness), *unit, "roughness-unit");
  }
  return input;
}

CalcOutcome CalculateInput(const CalcInput& input) {
  // The roughness source lives only for this calculation; its messages are copied out before it
  // goes out of scope.
  TypedRoughness roughness(input.roughnessText, input.roughnessUnit);
  CalcOutcome outcome = CalculatePressureDrop(input.element, input.medium, roughness);
  // A roughness that is refused ends the run at the question, so its messages come last.
  outcome.messages.insert(outcome.messages.end(), roughness.messages.begin(),
                          roughness.messages.end());
  // The note the table gives when it adds the column.
  if (outcome.status == CalcStatus::Added) {
    // TransitionRangeMessage may give no note, in which case the messages stay as they are.
    if (const std::optional<Message> note = TransitionRangeMessage(outcome.result)) {
      outcome.messages.push_back(*note);
    }
  }
  return outcome;
}

}  // namespace druck
