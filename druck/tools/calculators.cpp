// The small engineering calculators.
#include "tools/calculators.h"

#include "engine/number_text.h"
#include "engine/units.h"
#include "tools/tool_units.h"

#include <cmath>
#include <numbers>

namespace druck {
namespace {

// The feet in every second result label.
constexpr double kFootM = 0.3048;
constexpr double kG = 9.81;
// Standard conditions of the normal-flow conversion: 0 °C and 1.01325 bar.
constexpr double kNormalPressureBar = 1.01325;
constexpr double kNormalTemperatureK = 273.15;

// m³/h to US gallons per minute (42 gallons to the barrel of 0.158987 m³).
double gallonsPerMinute(double flowM3h) { return flowM3h / 0.158987 * 42 / 60; }

std::string fixed(double value, int decimals) { return FormatNumber(value, decimals, false); }

// `text` right-aligned in `width` places.
std::string padded(std::string text, std::size_t width) {
  // A text longer than width comes back unchanged and is never cut; 5.1 in 4 places gives " 5.1".
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// Reads one field of a calculator; an unreadable text stops it with the input error box.
bool read(std::string_view text, std::string_view label, int field, double& value,
          CalculatorResult& result) {
  // Callers chain the reads with ||, so only the first unreadable field gets a message and the
  // focus.
  const NumberRead number = ReadNumber(text);
  if (!number.ok) {
    result.messages.push_back(InputErrorMessage(label, Field::None));
    result.errorField = field;
    return false;
  }
  value = number.value;
  return true;
}

// A value that must be above 0: the range message "must be bigger than zero" otherwise.
bool positive(double value, std::string_view label, int field, CalculatorResult& result) {
  // CheckRange receives result.messages to add its range message to; the bound 0 itself is
  // refused.
  if (CheckRange(value, label, Field::None, false, 0, false, result.messages)) return true;
  result.errorField = field;
  return false;
}

double density(int unit, double value) {
  const std::span<const std::string_view> labels = UnitLabels(Quantity::Density);
  // The index is turned into its label in the density list before conversion; the formulas below
  // treat the result as kg/m³.
  return ToInternal(Quantity::Density, UnitLabelAt(labels, unit), value);
}

double volumeFlow(int unit, double value) {
  const std::span<const std::string_view> labels = UnitLabels(Quantity::VolumeFlow);
  // The velocity formula treats the converted flow as m³/h.
  return ToInternal(Quantity::VolumeFlow, UnitLabelAt(labels, unit), value);
}

}  // namespace

CalculatorResult CalculateHead(const HeadInput& input) {
  CalculatorResult result;
  double p = 0;
  double rho = 0;
  if (!read(input.pressureText, kHeadPressureLabel, kHeadPressure, p, result) ||
      !read(input.densityText, kHeadDensityLabel, kHeadDensity, rho, result)) {
    return result;
  }
  p = ToolPressureToBar(input.pressureUnit, p);
  rho = density(input.densityUnit, rho);
  // This also catches NaN. It gives neither a result nor a message, so the dialog shows nothing
  // and no error box.
  if (!(rho > 0)) return result;
  // Example: 0.5 bar at 1000 kg/m³ gives 5.097 m, shown " 5.1 m" and "(= 16.7 ft.)".
  const double head = p / rho / kG * 100000;
  result.shown = true;
  result.first = padded(fixed(head, 1), 4) + " m";
  result.second = "(= " + fixed(head / kFootM, 1) + " ft.)";
  return result;
}

PressureText TotalPressureText(const CalcTable& table) {
  const bool metric = table.output().metricUnits;
  std::string_view total = table.totalText();
  // "… mbar or … bar": the part after " or "; a new table shows "0,00 bar" alone.
  if (const std::size_t at = total.rfind(" or "); at != std::string_view::npos) {
    total.remove_prefix(at + 4);
  }
  const std::string_view unit = metric ? " bar" : " psi";
  // The unit is removed only when it matches the table's units; otherwise it stays in the text.
  if (total.ends_with(unit)) total.remove_suffix(unit.size());
  while (total.starts_with(' ')) total.remove_prefix(1);
  return {std::string(total), metric ? 0 : UnitIndexOf(ToolPressureUnits(), "psi")};
}

CalculatorResult CalculateNpsh(const NpshInput& input) {
  CalculatorResult result;
  double ps = 0;
  double pv = 0;
  double rho = 0;
  if (!read(input.suctionText, kNpshSuctionLabel, kNpshSuction, ps, result) ||
      !read(input.vapourText, kNpshVapourLabel, kNpshVapour, pv, result) ||
      !read(input.densityText, kNpshDensityLabel, kNpshDensity, rho, result)) {
    return result;
  }
  ps = ToolPressureToBar(input.suctionUnit, ps);
  pv = ToolPressureToBar(input.vapourUnit, pv);
  rho = density(input.densityUnit, rho);
  if (!(rho > 0)) return result;
  // 10.2 m of water column per bar at 1000 kg/m³.
  double npsh = (ps - pv) * 10.2 / rho * 1000;
  // A vapour pressure above the suction pressure shows 0 instead of a negative NPSH.
  if (npsh < 0) npsh = 0;
  result.shown = true;
  result.first = fixed(npsh, 1) + " m";
  result.second = "(= " + fixed(npsh / kFootM, 1) + " ft.)";
  return result;
}

namespace {

// Shared by the result and the copy, so both give the same number. The inputs are not
// range-checked: a diameter of 0 gives a flow of 0.
bool flowFromVelocity(const FlowFromVelocityInput& input, double& flowM3h,
                      CalculatorResult& result) {
  double w = 0;
  double d = 0;
  if (!read(input.velocityText, kVelocityLabel, kFlowFromVelocityVelocity, w, result) ||
      !read(input.diameterText, kPipeDiameterLabel, kFlowFromVelocityDiameter, d, result)) {
    return false;
  }
  w = VelocityToMs(input.velocityUnit, w);
  d = DiameterToMm(input.diameterUnit, d);
  // w in m/s through π/4·d² mm², 3600 s an hour: 0.0036 turns mm²·m/s into m³/h.
  flowM3h = w * (d * d * std::numbers::pi) * 0.0036 / 4;
  return true;
}

}  // namespace

CalculatorResult CalculateFlowFromVelocity(const FlowFromVelocityInput& input) {
  CalculatorResult result;
  double q = 0;
  if (!flowFromVelocity(input, q, result)) return result;
  result.shown = true;
  result.first = fixed(q, 2) + " m³/h";
  result.second = "(= " + fixed(gallonsPerMinute(q), 2) + " gal/min)";
  return result;
}

std::string CopiedFlowText(const FlowFromVelocityInput& input) {
  // The messages collected here are dropped; only the number or "" matters.
  CalculatorResult ignored;
  double q = 0;
  return flowFromVelocity(input, q, ignored) ? fixed(q, 2) : std::string();
}

std::string LastVelocityText(const CalcTable& table) {
  if (table.isEmpty()) return {};
  const double w = table.number(table.columnCount() - 2, TableRow::W1);
  // A velocity of exactly 0 leaves the field empty.
  if (w == 0) return {};
  return padded(fixed(w, 2), 4);
}

CalculatorResult CalculateVelocityFromFlow(const VelocityFromFlowInput& input) {
  CalculatorResult result;
  double q = 0;
  double d = 0;
  if (!read(input.flowText, kRateOfFlowLabel, kVelocityFromFlowFlow, q, result) ||
      !read(input.diameterText, kPipeDiameterLabel, kVelocityFromFlowDiameter, d, result)) {
    return result;
  }
  q = volumeFlow(input.flowUnit, q);
  d = DiameterToMm(input.diameterUnit, d);
  // Only the diameter is checked, because it divides; a flow of 0 or less still gives a velocity.
  if (!(d > 0)) return result;
  // Example: 56.55 m³/h in 100 mm gives 2.00 m/s.
  const double w = q * 10000 / 36 * 4 / std::numbers::pi / d / d;
  result.shown = true;
  result.first = fixed(w, 2) + " m/s";
  result.second = "( = " + fixed(w / kFootM, 2) + " ft./s)";
  return result;
}

namespace {

// The working flow in the chosen unit (m³/s, m³/min or m³/h) and in m³/h.
bool workingFlow(const NormalFlowInput& input, double& flow, double& flowM3h,
                 CalculatorResult& result) {
  double normal = 0;
  double t = 0;
  double p = 0;
  // The standard flow is read and checked for above 0 before the temperature and pressure are
  // read.
  if (!read(input.flowText, kNormalFlowLabel, kNormalFlow, normal, result) ||
      !positive(normal, kNormalFlowLabel, kNormalFlow, result) ||
      !read(input.temperatureText, kNormalTemperatureLabel, kNormalTemperature, t, result) ||
      !read(input.pressureText, kNormalPressureLabel, kNormalPressure, p, result)) {
    return false;
  }
  const std::span<const std::string_view> temperatures = UnitLabels(Quantity::Temperature);
  // The formula below treats the converted temperature as K, so t > 0 means above absolute zero.
  t = ToInternal(Quantity::Temperature, UnitLabelAt(temperatures, input.temperatureUnit), t);
  p = ToolPressureToBar(input.pressureUnit, p);
  // The pressure divides: 0 would give an infinite flow and a negative one a negative flow.
  if (!positive(p, kNormalPressureLabel, kNormalPressure, result)) return false;
  // Ideal gas: V = V_N · (T / T_N) · (p_N / p).
  flow = t > 0 ? t * kNormalPressureBar * normal / p / kNormalTemperatureK : 0;
  // flow is still in the chosen unit; the m³/h value serves only the gal/min label. Example: 100
  // Nm³/h at 300 K and 10 bar gives 11.128 m³/h.
  flowM3h = NormalFlowToNm3h(input.flowUnit, flow);
  return true;
}

}  // namespace

CalculatorResult CalculateNormalToWorking(const NormalFlowInput& input) {
  CalculatorResult result;
  double flow = 0;
  double flowM3h = 0;
  if (!workingFlow(input, flow, flowM3h, result)) return result;
  // The unit without its "N": "Nm³/h" becomes "m³/h".
  const std::string unit(UnitLabelAt(NormalFlowUnits(), input.flowUnit).substr(1));
  result.shown = true;
  result.first = fixed(flow, input.decimals) + " " + unit;
  result.second = "(= " + fixed(gallonsPerMinute(flowM3h), input.decimals) + " gal/min)";
  return result;
}

CopiedFlow CopiedWorkingFlow(const NormalFlowInput& input) {
  CalculatorResult ignored;
  double flow = 0;
  double flowM3h = 0;
  if (!workingFlow(input, flow, flowM3h, ignored)) return {};
  const std::string_view unit = UnitLabelAt(NormalFlowUnits(), input.flowUnit).substr(1);
  // A unit missing from the volume-flow list (−1) falls back to index 0.
  const int index = UnitIndexOf(UnitLabels(Quantity::VolumeFlow), unit);
  return {fixed(flow, input.decimals), index < 0 ? 0 : index};
}

CalculatorResult CalculateValveZeta(const ValveInput& input) {
  CalculatorResult result;
  // The label of the value field, and of its messages, follows the kind of value.
  const std::string_view label = input.cv ? kCvLabel : kKvLabel;
  double value = 0;
  double d = 0;
  if (!read(input.valueText, label, kValveValue, value, result) ||
      !positive(value, label, kValveValue, result) ||
      !read(input.diameterText, kValveDiameterLabel, kValveDiameter, d, result) ||
      !positive(d, kValveDiameterLabel, kValveDiameter, result)) {
    return result;
  }
  // The formula takes the diameter in cm: 100 mm is 10 cm.
  const double dCm = DiameterToMm(input.diameterUnit, d) / 10;
  // A Cv value (US gal/min at 1 psi) is 1/0.86 of the kv value (m³/h at 1 bar).
  const double kv = input.cv ? value * 0.86 : value;
  // Example: kv 100 at 10 cm gives 10⁴·16/100² = 16; Cv 100 becomes kv 86 and gives 21.6.
  const double zeta = dCm * dCm * dCm * dCm * 16 / kv / kv;
  result.shown = true;
  result.first = fixed(zeta, input.decimals);
  return result;
}

}  // namespace druck
