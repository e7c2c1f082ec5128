// Unit lists of the pump and line-sizing tools.
#include "tools/tool_units.h"

#include "engine/units.h"

#include <array>

namespace druck {
namespace {

// Index i here is read as index i of the gas inlet pressure list in ToolPressureToBar. These
// strings themselves serve only the lookup by label in ToolPressureUnitIndex.
constexpr std::array<std::string_view, 11> kPressure = {
    "bar", "mbar", "Torr", "ata", "atm", "at", "m WS", "lbw./sq.ft.", "psi", "ft.wtr.", "in.wtr."};
constexpr std::array<std::string_view, 2> kLength = {"m", "ft."};
constexpr std::array<std::string_view, 2> kDiameter = {"mm", "in."};
constexpr std::array<std::string_view, 2> kVelocity = {"m/s", "ft./s"};
constexpr std::array<std::string_view, 3> kNormalFlow = {"Nm³/s", "Nm³/min", "Nm³/h"};

constexpr double kFootM = 0.3048;
constexpr double kInchMm = 25.4;

}  // namespace

std::span<const std::string_view> ToolPressureUnits() { return kPressure; }

double ToolPressureToBar(int unitIndex, double value) {
  // The same items in the same order as the gas inlet pressure, whose factors they use.
  const std::span<const std::string_view> gas = UnitLabels(Quantity::Pressure);
  // UnitLabelAt turns an index outside the gas list into that list's first label. So -1 from an
  // unknown label converts with the first unit's factor rather than failing.
  return ToInternal(Quantity::Pressure, UnitLabelAt(gas, unitIndex), value);
}

int ToolPressureUnitIndex(std::string_view label) {
  // Only this spaced spelling is rewritten before the search. Any other label not in the list
  // gives -1.
  if (label == "in. wtr.") label = "in.wtr.";
  return UnitIndexOf(kPressure, label);
}

std::span<const std::string_view> LengthUnits() { return kLength; }
std::span<const std::string_view> DiameterUnits() { return kDiameter; }
std::span<const std::string_view> VelocityUnits() { return kVelocity; }

// Only index 1 converts. Every other index, -1 included, is taken as metres already, e.g. 10 ft at
// index 1 gives 3.048 m.
double LengthToM(int unitIndex, double value) { return unitIndex == 1 ? value * kFootM : value; }
double DiameterToMm(int unitIndex, double value) {
  return unitIndex == 1 ? value * kInchMm : value;
}
// Feet per second use the same foot factor as lengths, so 10 ft./s gives 3.048 m/s.
double VelocityToMs(int unitIndex, double value) { return unitIndex == 1 ? value * kFootM : value; }

std::span<const std::string_view> NormalFlowUnits() { return kNormalFlow; }

double NormalFlowToNm3h(int unitIndex, double value) {
  // Index 0 multiplies by 3600 (2 Nm³/s gives 7200 Nm³/h) and index 1 by 60. Index 2 and any other
  // index pass the value through unchanged.
  switch (unitIndex) {
    case 0:
      return value * 3600;
    case 1:
      return value * 60;
    default:
      return value;
  }
}

int UnitIndexOf(std::span<const std::string_view> labels, std::string_view label) {
  // This is a linear search where the first match wins, so with a duplicate label the lower index
  // is returned.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i] == label) return static_cast<int>(i);
  }
  return -1;
}

std::string_view UnitLabelAt(std::span<const std::string_view> labels, int index) {
  // An index outside the list, e.g. 11 in the 11 pressure labels, yields the first label instead.
  if (index < 0 || static_cast<std::size_t>(index) >= labels.size()) return labels.front();
  return labels[static_cast<std::size_t>(index)];
}

}  // namespace druck
