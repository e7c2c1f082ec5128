// Volume of the straight pipes of the table and the time to fill them.
#include "tools/pipe_volume.h"

#include "engine/catalogue.h"
#include "engine/number_text.h"
#include "engine/units.h"
#include "tools/tool_units.h"

#include <algorithm>
#include <numbers>
#include <utility>

namespace druck {
namespace {

constexpr double kFootM = 0.3048;
constexpr double kInchMm = 25.4;
constexpr double kSquareYardM2 = 0.8361274;

// Volume in m³ of one straight pipe from its three dimensions in mm, m and m² (V1, V2, V3).
double straightPipeVolume(int element, double v1, double v2, double v3) {
  constexpr double kPi = std::numbers::pi;
  switch (element) {
    case 1:  // circular: D (mm), L (m)
      return kPi / 4 * v1 * v1 * v2 / 1e6;
    case 2:  // rectangular: B, H (mm), L (m)
    case 4:  // channel: B, H (mm), L (m)
      return v1 * v2 * v3 / 1e6;
    case 3:  // circular ring: D, Di (mm), L (m)
      return (v1 * v1 - v2 * v2) * kPi / 4 / 1e6 * v3;
    case 5:  // other form: A (m²), wetted circumference (m), L (m)
      return v1 * v3;
    default:
      return 0;
  }
}

}  // namespace

double PipeVolumeM3(const CalcTable& table, int from, int to) {
  if (to < from) std::swap(from, to);
  const bool us = !table.output().metricUnits;
  double total = 0;
  for (int c = std::max(from, 1); c <= to && table.isCalculationColumn(c); ++c) {
    const std::string& cell = table.text(c, TableRow::Element);
    const std::size_t slash = cell.rfind('/');
    const std::string_view name = std::string_view(cell).substr(0, slash);
    const std::optional<ElementKind> kind = FindElementByName(name);
    if (!kind || kind->group != 1) continue;
    double v1 = table.number(c, TableRow::V1);
    double v2 = table.number(c, TableRow::V2);
    double v3 = table.number(c, TableRow::V3);
    if (us) {
      if (kind->element == 1) {
        v1 *= kInchMm;
        v2 *= kFootM;
      } else if (kind->element == 5) {
        v1 *= kSquareYardM2;
        v3 *= kFootM;
      } else {
        v1 *= kInchMm;
        v2 *= kInchMm;
        v3 *= kFootM;
      }
    }
    const NumberRead quantity = slash == std::string::npos
                                    ? NumberRead{}
                                    : ReadNumber(std::string_view(cell).substr(slash + 1));
    total += straightPipeVolume(kind->element, v1, v2, v3) * (quantity.ok ? quantity.value : 0);
  }
  return total;
}

PipeVolumeInput PipeVolumeStart(const CalcTable& table) {
  PipeVolumeInput input;
  input.from = 1;
  input.to = std::max(1, table.calculationCount());
  input.flowText = table.text(1, TableRow::Flow);
  input.flowUnit =
      table.output().metricUnits ? 0 : UnitIndexOf(UnitLabels(Quantity::VolumeFlow), "gal/min");
  return input;
}

PipeVolumeResult CalculatePipeVolume(const CalcTable& table, const PipeVolumeInput& input) {
  PipeVolumeResult result;
  const double volume = PipeVolumeM3(table, input.from, input.to);
  if (!table.output().metricUnits) {
    result.volume = FormatNumber(volume / (kFootM * kFootM * kFootM), 2, false) + " ft³";
  } else if (volume < 0.1) {
    result.volume = FormatNumber(volume * 1000, 2, false) + " l";
  } else {
    result.volume = FormatNumber(volume, 2, false) + " m³";
  }

  const NumberRead flow = ReadNumber(input.flowText);
  if (!flow.ok) {
    result.messages.push_back(InputErrorMessage(kPipeVolumeFlowLabel, Field::None));
    return result;
  }
  const std::span<const std::string_view> units = UnitLabels(Quantity::VolumeFlow);
  const double flowM3h =
      ToInternal(Quantity::VolumeFlow, UnitLabelAt(units, input.flowUnit), flow.value);
  // No flow fills nothing; a negative flow would give a negative time.
  if (!(flowM3h > 0)) return result;
  const double hours = volume / flowM3h;
  if (hours >= 1) {
    result.fillingTime = FormatNumber(hours, 2, false) + " h";
  } else if (hours >= 1.0 / 60) {
    result.fillingTime = FormatNumber(hours * 60, 2, false) + " min";
  } else {
    result.fillingTime = FormatNumber(hours * 3600, 2, false) + " s";
  }
  return result;
}

}  // namespace druck
