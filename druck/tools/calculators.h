// The small engineering calculators around a pipe calculation: the head of a pump for a pressure
// drop, the available NPSH, flow from velocity and velocity from flow, a gas flow from standard to
// working conditions, and the resistance coefficient of a valve from its kv or Cv value.  Each
// takes its dialog's fields as typed (texts and unit indices) and gives back the texts of its
// result labels, or the message of the field that stopped it.
#pragma once

#include "engine/messages.h"
#include "project/calc_table.h"

#include <string>
#include <string_view>

namespace druck {

// What a calculator shows: its one or two result labels, or nothing.  `messages` holds the error
// boxes to show and `errorField` the dialog's field to put the focus into (an index of the
// dialog's own field list, -1 for none).
struct CalculatorResult {
  bool shown = false;
  std::string first;
  std::string second;
  Messages messages;
  int errorField = -1;
};

// ---- Calculate head --------------------------------------------------------------------------

inline constexpr std::string_view kHeadTitle = "Calculate head";
inline constexpr std::string_view kHeadPressureLabel = "Pressure drop:";
inline constexpr std::string_view kHeadDensityLabel = "Weight density:";
inline constexpr std::string_view kHeadResultLabel = "Haed:";

struct HeadInput {
  std::string pressureText;  // in the tools' pressure list
  int pressureUnit = 0;
  std::string densityText;  // in the density list
  int densityUnit = 0;
};
enum HeadField { kHeadPressure, kHeadDensity };

// H = p/ρ/9.81·100000 m, written in four places with one decimal (" 5.1 m"), and "(= H ft.)";
// nothing for ρ <= 0.
CalculatorResult CalculateHead(const HeadInput& input);

// The pressure field's text and unit when the dialog opens: the table's total pressure drop as
// its status line shows it, in bar (unit index 0) or, in US units, in psi (index 8).
struct PressureText {
  std::string text;
  int unit = 0;
};
PressureText TotalPressureText(const CalcTable& table);

// ---- Calculation of NPSH ---------------------------------------------------------------------

inline constexpr std::string_view kNpshTitle = "Calculation of NPSH";
inline constexpr std::string_view kNpshSuctionLabel = "Press.suct.side (abs.):";
inline constexpr std::string_view kNpshVapourLabel = "Vapor pressure:";
inline constexpr std::string_view kNpshDensityLabel = "Density:";
inline constexpr std::string_view kNpshResultLabel = "NPSH:";
inline constexpr std::string_view kNpshDefaultPressure = "1,000";

struct NpshInput {
  std::string suctionText = std::string(kNpshDefaultPressure);
  int suctionUnit = 0;
  std::string vapourText = std::string(kNpshDefaultPressure);
  int vapourUnit = 0;
  std::string densityText;
  int densityUnit = 0;
};
enum NpshField { kNpshSuction, kNpshVapour, kNpshDensity };

// NPSH = (ps − pv)·10.2/ρ·1000 m, 0 when negative, with one decimal and "(= … ft.)"; nothing for
// ρ <= 0.
CalculatorResult CalculateNpsh(const NpshInput& input);

// ---- Velocity to rate of flow ----------------------------------------------------------------

inline constexpr std::string_view kFlowFromVelocityTitle =
    "Calculating of velocity to rate of flow";
inline constexpr std::string_view kVelocityLabel = "Velocity of flow:";
inline constexpr std::string_view kPipeDiameterLabel = "Diameter of pipe:";
inline constexpr std::string_view kFlowResultLabel = "Rate of volume flow:";

struct FlowFromVelocityInput {
  std::string velocityText;
  int velocityUnit = 0;  // "m/s", "ft./s"
  std::string diameterText;
  int diameterUnit = 0;  // "mm", "in."
};
enum FlowFromVelocityField { kFlowFromVelocityVelocity, kFlowFromVelocityDiameter };

// Q = w·π·d²·0.0036/4 m³/h with two decimals, and "(= … gal/min)".
CalculatorResult CalculateFlowFromVelocity(const FlowFromVelocityInput& input);
// The flow text "Copy to medium window" writes: Q in m³/h with two decimals ("" without a result).
std::string CopiedFlowText(const FlowFromVelocityInput& input);

// The velocity field's text when the dialog opens: w1 of the last calculation in the table (in
// the table's units), four places with two decimals, or "" when there is none or it is 0.
std::string LastVelocityText(const CalcTable& table);

// ---- Rate of flow to velocity ----------------------------------------------------------------

inline constexpr std::string_view kVelocityFromFlowTitle = "Rate of flow to velocity";
inline constexpr std::string_view kRateOfFlowLabel = "Rate of flow:";
inline constexpr std::string_view kVelocityResultLabel = "Velocity of flow:";

struct VelocityFromFlowInput {
  std::string flowText;
  int flowUnit = 0;  // the volume-flow list
  std::string diameterText;
  int diameterUnit = 0;
};
enum VelocityFromFlowField { kVelocityFromFlowFlow, kVelocityFromFlowDiameter };

// w = Q·10000/36·4/π/d² m/s with two decimals, and "( = … ft./s)"; nothing for d <= 0.
CalculatorResult CalculateVelocityFromFlow(const VelocityFromFlowInput& input);

// ---- Normal-m³ to Working-m³ -----------------------------------------------------------------

inline constexpr std::string_view kNormalTitle = "Conversion Normal-m³ to Working-m³";
inline constexpr std::string_view kNormalFlowLabel =
    "Volume flow in standard conditions (0°C und 1,01325 bar):";
inline constexpr std::string_view kNormalTemperatureLabel = "Temperature:";
inline constexpr std::string_view kNormalPressureLabel = "Pressure (abs.):";
inline constexpr std::string_view kNormalResultLabel = "Volume flow:";

struct NormalFlowInput {
  std::string flowText;
  int flowUnit = 2;  // "Nm³/s", "Nm³/min", "Nm³/h"
  std::string temperatureText = "300";
  int temperatureUnit = 0;  // the gas temperature list: "°C", "K", "degF", "°R"
  std::string pressureText = "10000";
  int pressureUnit = 0;
  int decimals = 3;
};
enum NormalField { kNormalFlow, kNormalTemperature, kNormalPressure };

// V = T·1.01325·V_N/p/273.15 (0 for T <= 0 K) with the set decimals in the chosen unit without
// its "N", and "(= … gal/min)".  The standard flow and the pressure must be above 0 and the
// temperature readable.
CalculatorResult CalculateNormalToWorking(const NormalFlowInput& input);

// What "Copy to Medium window" writes into the flow field: the result's number and the index of
// its unit in the volume-flow list ("m³/s" 2, "m³/min" 1, "m³/h" 0).
struct CopiedFlow {
  std::string text;
  int unit = 0;
};
CopiedFlow CopiedWorkingFlow(const NormalFlowInput& input);

// ---- kv and Cv value to resistance coefficient -----------------------------------------------

inline constexpr std::string_view kKvTitle = "Conversion kv value to resistance coefficient";
inline constexpr std::string_view kCvTitle = "Conversion Cv value to resistance coefficient";
inline constexpr std::string_view kKvLabel = "kv value in m³/h:";
inline constexpr std::string_view kCvLabel = "Cv value in gal/min:";
inline constexpr std::string_view kValveDiameterLabel = "Internal diameter of pipe:";
inline constexpr std::string_view kZetaResultLabel = "Resistance coefficient:";

struct ValveInput {
  bool cv = false;  // the value is a Cv value (kv = 0.86·Cv)
  std::string valueText;
  std::string diameterText = "100";
  int diameterUnit = 0;  // "mm", "in."
  int decimals = 3;
};
enum ValveField { kValveValue, kValveDiameter };

// ζ = 16·d⁴/kv² with d in cm, written with the set decimals.  The value and the diameter must be
// above 0.
CalculatorResult CalculateValveZeta(const ValveInput& input);

}  // namespace druck
