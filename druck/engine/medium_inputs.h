// The flow medium panel and the gas data window as a model, and their reading into internal
// units: density first, then flow, then viscosity (mass flow and kinematic viscosity need the
// converted density), the branch flow of a branching element, and the gas state.
#pragma once

#include "engine/calc_status.h"
#include "engine/catalogue.h"
#include "engine/messages.h"

#include <string>
#include <string_view>

namespace druck {

inline constexpr std::string_view kMediumLabel = "Flow medium:";
inline constexpr std::string_view kDensityLabel = "Weight Density:";
inline constexpr std::string_view kConditionItems[] = {"Liquid", "Gas"};
inline constexpr std::string_view kGasPressureLabel = "Pressure (incoming):";
inline constexpr std::string_view kGasTemperatureInLabel = "Temperature (incoming):";
inline constexpr std::string_view kGasTemperatureOutLabel = "Temperature (leaving):";
inline constexpr std::string_view kGasWindowTitle = "Specifications of gases (required)";
inline constexpr std::size_t kMediumNameMaxLength = 22;

// Everything the medium panel and the gas data window show; unit and kind choices are indices
// into the lists of units.h.  The defaults are the program's first-start values.
struct MediumPanel {
  std::string name = "Water";
  bool isGas = false;
  int flowKind = 0;  // 0 "Volume flow:", 1 "Mass flow:"
  std::string flowText = "1.0";
  int flowUnit = 0;
  std::string densityText = "998.2";
  int densityUnit = 0;
  int viscosityKind = 0;  // 0 "Abs.viscos.", 1 "Kin.viscos."
  std::string viscosityText = "1002";
  int viscosityUnit = 0;
  std::string pressureText = "1";
  int pressureUnit = 0;
  std::string temperatureInText = "300";
  int temperatureInUnit = 0;
  std::string temperatureOutText = "250";
  int temperatureOutUnit = 0;

  bool operator==(const MediumPanel&) const = default;
};

// Another flow or viscosity kind: the unit list is replaced and its first item chosen.
void SetFlowKind(MediumPanel& panel, int flowKind);
void SetViscosityKind(MediumPanel& panel, int viscosityKind);

// The chosen unit labels ("" for an index outside its list).
std::string_view FlowUnitLabel(const MediumPanel& panel);
std::string_view DensityUnitLabel(const MediumPanel& panel);
std::string_view ViscosityUnitLabel(const MediumPanel& panel);
std::string_view PressureUnitLabel(const MediumPanel& panel);
std::string_view TemperatureInUnitLabel(const MediumPanel& panel);
std::string_view TemperatureOutUnitLabel(const MediumPanel& panel);

// The medium in internal units.
struct MediumValues {
  std::string name;
  bool isGas = false;
  double flowM3h = 0;
  double branchFlowM3h = 0;  // branching elements only
  double densityKgM3 = 0;
  double viscosityMicroPaS = 0;  // 10⁻⁶ kg/(m·s)
  double pressureBar = 0;        // gas only
  double temperatureInK = 0;     // gas only
  double temperatureOutK = 0;    // gas only
};

// Reads flow, density and viscosity; for a branching element `kind` the branch flow of
// `branchFlowText` (readable, not 0, not negative, smaller than the main flow in the same unit);
// for a gas the pressure and both temperatures (readable and not empty); then converts them.
// The first failure stops with its message; `failure`, when given, then tells whether a value
// could not be read (InputError) or a readable branch flow failed its check (FailedCheck).
bool ReadMediumInputs(const MediumPanel& panel, ElementKind kind, std::string_view branchFlowText,
                      MediumValues& values, Messages& messages, CalcStatus* failure = nullptr);

// Range checks of the converted medium: flow, density, viscosity above zero, and for a gas the
// pressure and both absolute temperatures above zero.  All run; true when all pass.
bool CheckMediumInputs(const MediumValues& values, Messages& messages);

}  // namespace druck
