// The unit lists of the pump and line-sizing tools that the pressure-drop panels do not have:
// pressures as the tools list them, lengths, diameters, velocities and standard volume flows.
// Each list is given as its labels in the order shown; values convert by the chosen index.
#pragma once

#include <span>
#include <string_view>

namespace druck {

// Pressures, to bar, with the factors of the gas inlet pressure: "bar", "mbar", "Torr", "ata",
// "atm", "at", "m WS", "lbw./sq.ft.", "psi", "ft.wtr.", "in.wtr." (written without the blank the
// gas data window shows).
std::span<const std::string_view> ToolPressureUnits();
double ToolPressureToBar(int unitIndex, double value);
// The index of a pressure unit by its label; "in. wtr." is found as "in.wtr.".  -1 when unknown.
int ToolPressureUnitIndex(std::string_view label);

// "m", "ft." to m; "mm", "in." to mm; "m/s", "ft./s" to m/s.
std::span<const std::string_view> LengthUnits();
std::span<const std::string_view> DiameterUnits();
std::span<const std::string_view> VelocityUnits();
double LengthToM(int unitIndex, double value);
double DiameterToMm(int unitIndex, double value);
double VelocityToMs(int unitIndex, double value);

// Volume flow at standard conditions: "Nm³/s", "Nm³/min", "Nm³/h", to Nm³/h.
std::span<const std::string_view> NormalFlowUnits();
double NormalFlowToNm3h(int unitIndex, double value);

// The index of `label` in `labels`, -1 when it is not there.
int UnitIndexOf(std::span<const std::string_view> labels, std::string_view label);
// The label at `index`, the first one for an index outside the list.
std::string_view UnitLabelAt(std::span<const std::string_view> labels, int index);

}  // namespace druck
