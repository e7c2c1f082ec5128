// Quick pump design: a suction reservoir, a suction pipe with counted standard fittings, the
// pump, a discharge pipe with fittings and a discharge reservoir.  From the medium of the main
// window and the vapour pressure it computes the absolute pressures at both pump flanges, the
// differential pressure, the delivery head, the NPSH of the plant and the hydraulic power, and
// writes them as the output window, its copied text and its print show them.
#pragma once

#include "engine/calculation.h"
#include "engine/medium_inputs.h"
#include "engine/messages.h"
#include "engine/units.h"

#include <array>
#include <string>
#include <string_view>

namespace druck {

inline constexpr std::string_view kPumpTitle = "Quick Pump Design";
inline constexpr std::string_view kPumpOutputTitle = "Quick Pump Design - Output";
inline constexpr std::array<std::string_view, 2> kPumpSideNames = {"Suction Side",
                                                                   "Discharge Side"};

inline constexpr std::string_view kPumpSpecificationLabel = "Pump specification:";
inline constexpr std::string_view kPumpTemperatureLabel = "Temperature:";
inline constexpr std::string_view kPumpVapourPressureLabel = "Vapor pressure:";
inline constexpr std::string_view kPumpPressureLabel = "Pressure in reservoir (abs.):";
inline constexpr std::array<std::string_view, 2> kPumpHeightLabels = {"Vertical difference Hs:",
                                                                      "Vertical difference Hp:"};
inline constexpr std::string_view kPumpHeightNote = "(+ intake, - suction)";
inline constexpr std::string_view kPumpDiameterLabel = "Pipe diameter inside:";
inline constexpr std::string_view kPumpLengthLabel = "Length of the pipe:";
inline constexpr std::string_view kPumpOtherNameLabel = "Element (filter...):";
inline constexpr std::string_view kPumpOtherPressureDropLabel = "Pressure drop";
inline constexpr std::string_view kPumpOtherZetaLabel = "Resistance coefficient";

// The note of the "Informations" button.
extern const std::string_view kPumpInformation;
// The notes shown while calculating.
extern const std::array<std::string_view, 2> kPumpLaminarWarnings;  // suction, discharge
extern const std::string_view kPumpViscosityMessage;
inline constexpr std::string_view kLiquidsOnlyMessage =
    "This function is available for liquids only!";

// The standard fittings of each side, in the order the output lists them.
enum class PumpFitting { Bends, Cocks, Valves, GateValves, CheckValves, CheckValvesSwing };
inline constexpr int kPumpFittingCount = 6;
inline constexpr int kPumpOtherCount = 3;
inline constexpr int kPumpCounterMax = 100;
// "90° Bends", "Cocks", "Valves", "Gate valves", "Check valves", "Check valves swing".
std::string_view PumpFittingLabel(PumpFitting fitting);
// ζ of one fitting in a pipe of `diameterMm`: a 90° bend of radius 1.5·d on a rough wall, cocks
// 0.1, valves 6.5, gate valves 0.1, check valves 5.5, swing check valves from their table.
double PumpFittingZeta(PumpFitting fitting, double diameterMm);

// An "other" element of a side (a filter, ...): its count, name, and either its pressure drop (in
// the unit of the side's reservoir pressure) or its resistance coefficient.
struct PumpOtherElement {
  int count = 0;
  std::string name;
  std::string pressureDropText;
  std::string zetaText;

  bool operator==(const PumpOtherElement&) const = default;
};

// One side of the plant, as the fields show it; units are indices into the tools' pressure list
// and the lists "m"/"ft." and "mm"/"in.".
struct PumpSide {
  std::string pressureText = "1.013";
  int pressureUnit = 0;
  std::string heightText = "0";
  int heightUnit = 0;
  std::string diameterText = "25";
  int diameterUnit = 0;
  std::string lengthText;
  int lengthUnit = 0;
  std::array<int, kPumpFittingCount> fittings{};  // counters, in PumpFitting order
  std::array<PumpOtherElement, kPumpOtherCount> others;

  bool operator==(const PumpSide&) const = default;
};

// The medium as the design window shows it (copied from the medium panel whenever the window is
// shown): texts as typed, units as their labels.
struct PumpMedium {
  std::string name = "Water";
  int flowKind = 0;  // 0 "Volume flow:", 1 "Mass flow:"
  std::string flowText = "1.0";
  std::string flowUnit = "m³/h";
  std::string densityText = "998.2";
  std::string densityUnit = "kg/m³";
  int viscosityKind = 0;  // 0 "Abs.viscos.", 1 "Kin.viscos."
  std::string viscosityText = "1002";
  std::string viscosityUnit = "10-6 kg/ms";

  bool operator==(const PumpMedium&) const = default;
};
PumpMedium PumpMediumOf(const MediumPanel& panel);
// The medium panel as a design puts it back: the medium's texts, kinds and units, and liquid.
// False, with the panel unchanged, when a unit is not in its list.
bool ApplyPumpMedium(const PumpMedium& medium, MediumPanel& panel);

struct PumpDesign {
  std::string specification;
  PumpMedium medium;
  std::string temperatureText;  // °C, filled by the vapour pressure database; not computed with
  std::string vapourPressureText = "0";
  int vapourPressureUnit = 0;
  std::array<PumpSide, 2> sides;  // suction, discharge

  bool operator==(const PumpDesign&) const = default;
};

// "Delete data": the pump's name, temperature, vapour pressure, both sides' pressures, vertical
// differences, diameters and lengths emptied, every counter 0, the other elements emptied.
void DeletePumpData(PumpDesign& design);

// The pump field a message concerns.
enum class PumpField {
  None,
  VapourPressure,
  Pressure,
  Height,
  Diameter,
  Length,
  OtherPressureDrop,
  OtherZeta,
};
struct PumpFieldRef {
  PumpField field = PumpField::None;
  int side = 0;   // 0 suction, 1 discharge
  int other = 0;  // 0..2 for an other element
};

// The results of one side in bar (velocity m/s).
struct PumpSideResult {
  double reservoirBar = 0;
  double velocityMs = 0;
  double reynolds = 0;
  bool laminar = false;
  bool roughnessUsed = false;  // turbulent: λ from the friction number with the roughness
  double lambda = 0;
  double pipeBar = 0;    // friction of the pipe
  double heightBar = 0;  // ρ·g·H
  std::array<double, kPumpFittingCount> fittingsBar{};
  std::array<double, kPumpOtherCount> othersBar{};
  double flangeBar = 0;  // absolute pressure at the pump flange
};

struct PumpResult {
  std::array<PumpSideResult, 2> sides;
  double vapourBar = 0;
  double differentialBar = 0;
  double headM = 0;
  double npshM = 0;
  double powerKw = 0;  // at an efficiency of 100 %
  double roughnessMm = 0;
};

enum class PumpStatus {
  Done,         // the output can be shown
  MediumError,  // the medium panel could not be read or failed its checks
  Gas,          // the medium is a gas
  InputError,   // a field of the design could not be read or failed its check
  Cancelled,    // the roughness question was cancelled
  Overflow,     // the numbers overflowed
};

struct PumpOutcome {
  PumpStatus status = PumpStatus::InputError;
  // Messages in the order they arise; a medium message points at a medium panel field, a design
  // message at `field`.
  Messages messages;
  PumpFieldRef field;
  // The side being computed (0 suction, 1 discharge): a window shows that side's page.
  int side = 0;
  PumpResult result;
};

// "&Calculation": reads the medium (flow, density, viscosity) and the vapour pressure, then each
// side: reservoir pressure, diameter (a readable 0 is a wrong input, below 0 out of range),
// velocity and Reynolds number of the pipe, length (not below 0), friction (laminar 64/Re with a
// warning; turbulent with the roughness, asked once, when the first turbulent side needs it), the
// vertical difference, the fittings and the other elements (a filled pressure drop wins over a
// filled coefficient); then the flange pressures, the differential pressure, the head, the NPSH,
// the viscosity note and the power.  `outcome` is filled as the calculation goes, so that a
// roughness source can show the messages that came before its question.
void CalculatePump(const PumpDesign& design, const MediumPanel& medium, RoughnessSource& roughness,
                   PumpOutcome& outcome);

// The two grids of the output window as texts: 15 rows of label, suction and discharge values,
// and 4 rows of label and value.  In US units pressures are in psi, heights in ft., power in hp.
// `roughnessText` and `roughnessUnit` are the roughness question's field and unit label.
struct PumpOutputTable {
  std::array<std::array<std::string, 3>, 15> grid;
  std::array<std::array<std::string, 2>, 4> results;
};
PumpOutputTable PumpOutput(const PumpDesign& design, const PumpResult& result,
                           const OutputSettings& output, std::string_view roughnessText,
                           std::string_view roughnessUnit);

// The inputs of the plant as "Copy data" and the print list them: rows of label, suction value,
// discharge value (reservoir pressure, vertical difference, diameter, length).
std::array<std::array<std::string, 3>, 4> PumpDesignRows(const PumpDesign& design);
// The medium rows: label and value (medium, flow, density, viscosity, temperature, vapour
// pressure), as "Copy data" and the print list them.
std::array<std::array<std::string, 2>, 6> PumpMediumRows(const PumpDesign& design);

// "&Copy data": lines ended by CR LF, fields separated by tabs: the main window's title, the
// design's title, the pump's name, the medium, the plant, both grids.
std::string PumpCopyText(std::string_view mainTitle, const PumpDesign& design,
                         const PumpOutputTable& table);

}  // namespace druck
