// Reading and checking the flow medium and the gas data.
#include "engine/medium_inputs.h"

#include "engine/number_text.h"
#include "engine/units.h"

namespace druck {
namespace {

// An index outside the list yields an empty view instead of reading past its end; for example,
// index 3 in a two-item list gives "".
std::string_view labelAt(std::span<const std::string_view> list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
  return list[static_cast<std::size_t>(index)];
}

// The first `count` characters of a UTF-8 text (never cuts a character in two).
std::string firstCharacters(const std::string& text, std::size_t count) {
  // end counts bytes while seen counts characters. Each step takes one lead byte and then skips
  // continuation bytes of the form 10xxxxxx. For example, with "Wäs" and count 2, 'W' gives end =
  // 1, and 'ä' takes two bytes so end = 3, which yields "Wä".
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size() && seen < count; ++seen) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  // A text with fewer than count characters ends with end at its size, so the whole text is
  // returned.
  return text.substr(0, end);
}

// Only the space character counts as blank, so an empty text or one made only of spaces is blank,
// but a tab is not.
bool isBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// Reads a field that must hold a number; an empty field is an error only when `required`.
bool readField(std::string_view text, std::string_view label, Field field, bool required,
               double& value, Messages& messages) {
  const NumberRead read = ReadNumber(text);
  // ReadNumber reads an empty text as 0 with ok set, so the blank test is what makes a required
  // field fail when it is left empty.
  if (!read.ok || (required && isBlank(text))) {
    messages.push_back(InputErrorMessage(label, field));
    return false;
  }
  value = read.value;
  return true;
}

}  // namespace

void SetFlowKind(MediumPanel& panel, int flowKind) {
  // Any value other than 1 falls back to 0.
  panel.flowKind = flowKind == 1 ? 1 : 0;
  // The unit index is reset because each kind has its own unit list, and an old index could point
  // past the new one or at the wrong unit.
  panel.flowUnit = 0;
}

void SetViscosityKind(MediumPanel& panel, int viscosityKind) {
  panel.viscosityKind = viscosityKind == 1 ? 1 : 0;
  panel.viscosityUnit = 0;
}

std::string_view FlowUnitLabel(const MediumPanel& panel) {
  return labelAt(UnitLabels(FlowQuantity(panel.flowKind)), panel.flowUnit);
}
std::string_view DensityUnitLabel(const MediumPanel& panel) {
  return labelAt(UnitLabels(Quantity::Density), panel.densityUnit);
}
std::string_view ViscosityUnitLabel(const MediumPanel& panel) {
  return labelAt(UnitLabels(ViscosityQuantity(panel.viscosityKind)), panel.viscosityUnit);
}
std::string_view PressureUnitLabel(const MediumPanel& panel) {
  return labelAt(UnitLabels(Quantity::Pressure), panel.pressureUnit);
}
std::string_view TemperatureInUnitLabel(const MediumPanel& panel) {
  return labelAt(UnitLabels(Quantity::Temperature), panel.temperatureInUnit);
}
std::string_view TemperatureOutUnitLabel(const MediumPanel& panel) {
  return labelAt(UnitLabels(Quantity::Temperature), panel.temperatureOutUnit);
}

bool ReadMediumInputs(const MediumPanel& panel, ElementKind kind, std::string_view branchFlowText,
                      MediumValues& values, Messages& messages, CalcStatus* failure) {
  // The status is written only when the caller passed a pointer. The lambda always returns false,
  // so each failure path can simply return its result.
  const auto stop = [failure](CalcStatus status) {
    if (failure != nullptr) *failure = status;
    return false;
  };
  // After a failure, values holds only the defaults plus the name and isGas that were just set.
  values = MediumValues{};
  values.name = firstCharacters(panel.name, kMediumNameMaxLength);
  values.isGas = panel.isGas;

  double flow = 0;
  double density = 0;
  double viscosity = 0;
  // Short-circuiting means only the first unreadable field adds a message. Empty fields pass here
  // as 0 and are left for CheckMediumInputs to reject.
  if (!readField(panel.flowText, labelAt(FlowKindLabels(), panel.flowKind), Field::Flow, false,
                 flow, messages) ||
      !readField(panel.densityText, kDensityLabel, Field::Density, false, density, messages) ||
      !readField(panel.viscosityText, labelAt(ViscosityKindLabels(), panel.viscosityKind),
                 Field::Viscosity, false, viscosity, messages)) {
    return stop(CalcStatus::InputError);
  }

  double branchFlow = 0;
  const bool branching = HasBranch(kind);
  if (branching) {
    const NumberRead read = ReadNumber(branchFlowText);
    // Zero, which includes an empty text, counts as unreadable and is reported as InputError
    // rather than FailedCheck.
    if (!read.ok || read.value == 0) {
      messages.push_back(InputErrorMessage(kBranchFlowLabel, Field::BranchFlow));
      return stop(CalcStatus::InputError);
    }
    // The value is already known to be nonzero, so this catches only a negative branch flow.
    if (!CheckRange(read.value, kBranchFlowLabel, Field::BranchFlow, false, 0, false, messages)) {
      return stop(CalcStatus::FailedCheck);
    }
    // Both flows are compared in the unit chosen for the main flow.
    if (read.value >= flow) {
      messages.push_back(
          {"The flow of the branching pipe must be smaller than the flow of the main pipe!",
           MessageIcon::Error, Field::BranchFlow});
      return stop(CalcStatus::FailedCheck);
    }
    branchFlow = read.value;
  }

  double pressure = 0;
  double temperatureIn = 0;
  double temperatureOut = 0;
  // The gas fields are read only for a gas, and each of them is required, so leaving one empty
  // fails.
  if (panel.isGas && (!readField(panel.pressureText, kGasPressureLabel, Field::GasPressure, true,
                                 pressure, messages) ||
                      !readField(panel.temperatureInText, kGasTemperatureInLabel,
                                 Field::GasTemperatureIn, true, temperatureIn, messages) ||
                      !readField(panel.temperatureOutText, kGasTemperatureOutLabel,
                                 Field::GasTemperatureOut, true, temperatureOut, messages))) {
    return stop(CalcStatus::InputError);
  }

  // Density first: mass flows and kinematic viscosities are converted with it.
  values.densityKgM3 = ToInternal(Quantity::Density, DensityUnitLabel(panel), density);
  const Quantity flowQuantity = FlowQuantity(panel.flowKind);
  // Density is passed along so that a mass flow can be turned into a volume flow.
  values.flowM3h = ToInternal(flowQuantity, FlowUnitLabel(panel), flow, values.densityKgM3);
  if (branching) {
    values.branchFlowM3h =
        ToInternal(flowQuantity, FlowUnitLabel(panel), branchFlow, values.densityKgM3);
  }
  // A kinematic viscosity likewise needs the density to become the absolute viscosity in 10⁻⁶
  // kg/(m·s).
  values.viscosityMicroPaS = ToInternal(ViscosityQuantity(panel.viscosityKind),
                                        ViscosityUnitLabel(panel), viscosity, values.densityKgM3);
  if (panel.isGas) {
    values.pressureBar = ToInternal(Quantity::Pressure, PressureUnitLabel(panel), pressure);
    values.temperatureInK =
        ToInternal(Quantity::Temperature, TemperatureInUnitLabel(panel), temperatureIn);
    values.temperatureOutK =
        ToInternal(Quantity::Temperature, TemperatureOutUnitLabel(panel), temperatureOut);
  }
  return true;
}

bool CheckMediumInputs(const MediumValues& values, Messages& messages) {
  bool ok = true;
  // The lambda records a failure but does not stop, so every failing value gets its own message.
  const auto positive = [&](double value, std::string_view label, Field field) {
    if (!CheckRange(value, label, field, false, 0, false, messages)) ok = false;
  };
  // These are the converted values, so the labels name the internal units rather than the units
  // the user chose.
  positive(values.flowM3h, "Rate of flow in m³/h:", Field::Flow);
  positive(values.densityKgM3, kDensityLabel, Field::Density);
  positive(values.viscosityMicroPaS, "Abs.viscos.in 10^-6 kg/ms:", Field::Viscosity);
  if (values.isGas) {
    // The correction divides by the inlet pressure and the absolute inlet temperature.
    positive(values.pressureBar, kGasPressureLabel, Field::GasPressure);
    positive(values.temperatureInK, kGasTemperatureInLabel, Field::GasTemperatureIn);
    positive(values.temperatureOutK, kGasTemperatureOutLabel, Field::GasTemperatureOut);
  }
  return ok;
}

}  // namespace druck
