// "Copy to edit-windows": a table column back into the element panel, medium panel and roughness.
#include "project/column_inputs.h"

#include "engine/number_text.h"
#include "engine/units.h"

#include <cmath>
#include <span>
#include <string_view>
#include <utility>

namespace druck {
namespace {

// The text before and after the last "/" ("" after it when there is none).
std::pair<std::string, std::string> splitAtLastSlash(std::string_view text) {
  // Splits at the last slash only, so "Oil/A/liq." gives "Oil/A" and "liq.", while a text with no
  // slash comes back whole as the first part with an empty second part.
  const std::size_t slash = text.rfind('/');
  if (slash == std::string_view::npos) return {std::string(text), std::string()};
  return {std::string(text.substr(0, slash)), std::string(text.substr(slash + 1))};
}

// Strips blanks only; the option item after ": " is compared with the list texts exactly, so
// surrounding blanks would make it miss.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The position of `label` in a unit list, or `fallback` when the list does not hold it.
int indexOf(std::span<const std::string_view> labels, std::string_view label, int fallback) {
  // Linear search; with duplicate labels the first position wins.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i] == label) return static_cast<int>(i);
  }
  return fallback;
}

}  // namespace

// Every check that can return false runs before the first write, so a rejected column leaves all
// three panels untouched.
bool CopyColumnToInputs(const CalcTable& table, int column, ElementPanel& element,
                        MediumPanel& medium, RoughnessInput& roughness) {
  if (!table.isCalculationColumn(column)) return false;
  const auto [elementName, quantity] = splitAtLastSlash(table.text(column, TableRow::Element));
  const std::optional<ElementKind> kind = FindElementByName(elementName);
  if (!kind) return false;
  const bool metric = table.output().metricUnits;

  // The element is selected before its fields are filled, because the fields, the option items and
  // the extra window read below are the ones this selection sets up.
  SelectElement(element, *kind);
  element.quantityText = quantity;
  // Rows V1 to V4: the field text is everything after the last ": "; a line without ": " leaves
  // its field as SelectElement set it.
  for (int i = 0; i < 4; ++i) {
    const std::string& line = table.text(column, TableRow::V1 + i);
    const std::size_t colon = line.rfind(": ");
    if (colon == std::string::npos) continue;
    PanelField& field = element.fields[static_cast<std::size_t>(i)];
    field.text = line.substr(colon + 2);
    // The " in " is searched backwards from the colon, and the unit is the text between the two,
    // e.g. "D in mm: 50" gives "mm"; a unit matching neither label of the field keeps its current
    // unit index.
    const std::size_t in = line.rfind(" in ", colon);
    if (i < 3 && field.unitListShown() && in != std::string::npos) {
      const std::string_view unit = std::string_view(line).substr(in + 4, colon - in - 4);
      const UnitPairLabels labels = LabelsOf(field.unit);
      if (unit == labels.metric) field.unitIndex = 0;
      if (unit == labels.us) field.unitIndex = 1;
    }
  }

  // A surface element sets index 0 only when the item equals the first surface item; an element
  // with a visible option compares against its own first item; any other text gives index 1.
  const std::string& optionLine = table.text(column, TableRow::Option);
  const std::size_t optionColon = optionLine.rfind(": ");
  if (optionColon != std::string::npos) {
    const std::string_view item = trimmed(std::string_view(optionLine).substr(optionColon + 2));
    if (element.extraWindow == ExtraWindow::Surface) {
      element.surfaceIndex = item == kSurfaceOption.items[0] ? 0 : 1;
    } else if (element.optionVisible) {
      element.optionIndex = item == element.optionItems[0] ? 0 : 1;
    }
  }

  // The table holds flow, density and viscosity in its own unit system, so the first flow and
  // viscosity kinds are chosen, and under US units the unit lists are searched for the table's
  // labels, falling back to 0.
  SetFlowKind(medium, 0);
  SetViscosityKind(medium, 0);
  medium.flowUnit = metric ? 0 : indexOf(UnitLabels(Quantity::VolumeFlow), "gal/min", 0);
  medium.densityUnit = metric ? 0 : indexOf(UnitLabels(Quantity::Density), "lb./cu.ft.", 0);
  medium.viscosityUnit = metric ? 0 : indexOf(UnitLabels(Quantity::DynamicViscosity), "cP", 0);

  if (element.extraWindow == ExtraWindow::BranchFlow) {
    // The branch flow is not stored; it follows from continuity: Qb = Q / ((D1/D2)² · w1/w2).
    const double d2 = table.number(column, TableRow::V2);
    const double w2 = table.number(column, TableRow::W2);
    double factor = 0;
    if (d2 > 0 && w2 > 0) {
      const double ratio = table.number(column, TableRow::V1) / d2;
      factor = ratio * ratio * table.number(column, TableRow::W1) / w2;
    }
    const double branch =
        factor > 0 && std::isfinite(factor) ? table.number(column, TableRow::Flow) / factor : 0;
    element.branchFlowText = FormatNumber(branch, table.output().decimalPlaces, false);
  }

  const auto [mediumName, state] = splitAtLastSlash(table.text(column, TableRow::Medium));
  medium.name = mediumName;
  // Any state text other than "liq.", an empty one included, counts as a gas.
  medium.isGas = state != "liq.";
  medium.flowText = table.text(column, TableRow::Flow);
  medium.densityText = table.text(column, TableRow::Density);
  medium.viscosityText = table.text(column, TableRow::Viscosity);
  // A column without a roughness (laminar flow, an element without friction number) leaves the
  // roughness question as it was rather than setting a smooth pipe.
  const std::string& roughnessText = table.text(column, TableRow::Roughness);
  if (!roughnessText.empty()) {
    roughness.text = roughnessText;
    roughness.unitIndex = metric ? 0 : 1;
  }

  // Gas units are looked up by label and keep their current index when the stored label is not in
  // the list; without a record the three texts are cleared but the units stay.
  if (medium.isGas) {
    if (const std::optional<GasRecord>& gas = table.gasRecord(column)) {
      medium.pressureText = gas->texts[0];
      medium.temperatureInText = gas->texts[1];
      medium.temperatureOutText = gas->texts[2];
      medium.pressureUnit = indexOf(UnitLabels(Quantity::Pressure), gas->texts[3], medium.pressureUnit);
      medium.temperatureInUnit =
          indexOf(UnitLabels(Quantity::Temperature), gas->texts[4], medium.temperatureInUnit);
      medium.temperatureOutUnit =
          indexOf(UnitLabels(Quantity::Temperature), gas->texts[5], medium.temperatureOutUnit);
    } else {
      medium.pressureText.clear();
      medium.temperatureInText.clear();
      medium.temperatureOutText.clear();
    }
  }
  // Runs last, once isGas has its final value for this column.
  SetGasMedium(element, medium.isGas);
  return true;
}

// Uses the same split and catalogue lookup as CopyColumnToInputs, so a message comes back exactly
// for a calculation column that CopyColumnToInputs rejects for its element.
std::optional<Message> UnknownElementMessage(const CalcTable& table, int column) {
  if (!table.isCalculationColumn(column)) return std::nullopt;
  const std::string elementName = splitAtLastSlash(table.text(column, TableRow::Element)).first;
  if (FindElementByName(elementName)) return std::nullopt;
  return Message{"The element of column " + std::to_string(column) + ", \"" + elementName +
                     "\", is not known to this program.\nThe input windows stay as they are.",
                 MessageIcon::Error, Field::None};
}

}  // namespace druck
