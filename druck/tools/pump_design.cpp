// Quick pump design: the calculation of both sides and the texts of its output.
#include "tools/pump_design.h"

#include "engine/correlations.h"
#include "engine/number_text.h"
#include "tools/tool_units.h"

#include <cmath>

namespace druck {

// The coefficients named in this text match the constants in PumpFittingZeta, so the two must
// change together.
const std::string_view kPumpInformation =
    "Notes to the calculation:\n"
    "If you have at suction or discharge side open reservoirs please input the ambient pressure "
    "as reservoir pressure (1.013 bar).\n"
    "\n"
    "The pipe elements are calculated so:\n"
    "Bends: Calculated resistance coefficient (Bend radius = 1.5 x pipe diameter)\n"
    "Cocks: Constant resistance coefficient= 0.1\n"
    "Valves: Constant resistance coefficient= 6.5\n"
    "Gate valves: Constant resistance coefficient= 0.1\n"
    "Check valves: Constant resistance coefficient= 5.5\n"
    "Check valves swing: Calculated resistance coefficient\n"
    "\n"
    "Other elements: when both the pressure drop and the resistance coefficient of an element "
    "are filled in, the pressure drop is used.";

// Indexed by side, 0 for suction and 1 for discharge. calculateSide adds one as information when
// that side's pipe flow is laminar.
const std::array<std::string_view, 2> kPumpLaminarWarnings = {
    "In der pipe of the suction side is the flow laminar. The calculated pressure drops of the "
    "fittings are valid for turbulent flow only. It is possible that the pressure drops are "
    "incorrect!",
    "In the pipe of the discharge side is the flow laminar. The calculated pressure drops of the "
    "fittings are valid for turbulent flow only. It is possible that the pressure drops are "
    "incorrect!"};

// Added by CalculatePump when the dynamic viscosity exceeds kNormalViscosityMPaS. The power itself
// is left unchanged.
const std::string_view kPumpViscosityMessage =
    "The calculated power of the pump is refering at normal viscosity. Because your high "
    "viscosity you have to increase the power of the pump!";

namespace {

// Gravity in m/s², used for the height pressure, the velocity head in the NPSH, and the power.
constexpr double kG = 9.81;
// Turns a pressure in Pa, such as ρw²/2, into bar.
constexpr double kPaPerBar = 100000;
// Output-only conversion factors used by Units when the table is not metric.
constexpr double kPsiPerBar = 14.503771870463718;
constexpr double kFtPerM = 3.2808398950131235;
constexpr double kHpPerKw = 1.341021858656296;
// Above this dynamic viscosity (mPa·s) the power needs a correction the design does not make.
constexpr double kNormalViscosityMPaS = 39;

// Drops the label's last character, so the caller can append " in unit:" to it. An empty label
// stays empty.
std::string withoutLast(std::string_view text) {
  return std::string(text.empty() ? text : text.substr(0, text.size() - 1));
}

// The field to highlight is carried separately in the PumpFieldRef, so the message itself names
// Field::None.
Message wrongInput(std::string_view label) {
  std::string text = "Wrong input in the input field\n\"";
  text += label;
  text += "\"!";
  return {std::move(text), MessageIcon::Error, Field::None};
}

// Reads the calculation's fields one after the other; the first failure is kept in the outcome.
class PumpReader {
 public:
  // Keeps a reference to the outcome, so it must not outlive it. Several readers can write into
  // the same outcome in one run.
  explicit PumpReader(PumpOutcome& outcome) : m_outcome(outcome) {}

  // A typed number; an unreadable text gives the "Wrong input" box naming `label`.
  bool number(std::string_view text, std::string_view label, PumpFieldRef field, double& value) {
    // On failure, value is left untouched and the outcome records the error.
    const NumberRead read = ReadNumber(text);
    if (!read.ok) return fail(wrongInput(label), field);
    value = read.value;
    return true;
  }

  // The range check of the calculator: above 0, or (with `allowZero`) not below 0.
  bool range(double value, std::string_view label, PumpFieldRef field, bool allowZero) {
    Messages messages;
    if (CheckRange(value, label, Field::None, false, 0, allowZero, messages)) return true;
    // On failure, the first message the range check produced becomes the outcome's message.
    return fail(messages.front(), field);
  }

  // Records the message, the field and InputError, then returns false so callers can write `return
  // reader.fail(...)`. Each caller stops at its first failure, so the field it sets is the first
  // one that failed.
  bool fail(Message message, PumpFieldRef field) {
    m_outcome.messages.push_back(std::move(message));
    m_outcome.field = field;
    m_outcome.status = PumpStatus::InputError;
    return false;
  }

 private:
  PumpOutcome& m_outcome;
};

// The velocity and Reynolds number of a straight circular pipe, as the pressure-drop calculation
// computes them.
Velocities pipeVelocities(const MediumValues& medium, double diameterMm, double lengthM) {
  // Builds a request for element {1,1}, a straight circular pipe with the diameter in mm and the
  // length in m, so the velocities match the pressure-drop calculation.
  CalcRequest request;
  request.element = {1, 1};
  request.flowM3h = medium.flowM3h;
  request.densityKgM3 = medium.densityKgM3;
  request.viscosityMicroPaS = medium.viscosityMicroPaS;
  request.v = {diameterMm, lengthM, 0, 0};
  return ComputeVelocities(request);
}

// Checks every value of the result, including each fitting and other element on both sides.
// CalculatePump uses it to report an arithmetic failure.
bool allFinite(const PumpResult& r) {
  bool finite = std::isfinite(r.vapourBar) && std::isfinite(r.differentialBar) &&
                std::isfinite(r.headM) && std::isfinite(r.npshM) && std::isfinite(r.powerKw);
  for (const PumpSideResult& s : r.sides) {
    finite = finite && std::isfinite(s.velocityMs) && std::isfinite(s.reynolds) &&
             std::isfinite(s.lambda) && std::isfinite(s.pipeBar) && std::isfinite(s.heightBar) &&
             std::isfinite(s.flangeBar);
    for (double v : s.fittingsBar) finite = finite && std::isfinite(v);
    for (double v : s.othersBar) finite = finite && std::isfinite(v);
  }
  return finite;
}

// One side, steps 4.1 to 4.6 of the calculation.  False when it stopped.
bool calculateSide(const PumpDesign& design, int sideIndex, const MediumValues& medium,
                   RoughnessSource& roughness, PumpOutcome& outcome, bool& roughnessKnown) {
  // sideIndex 0 is suction and 1 is discharge. It picks both the input and its result slot.
  const PumpSide& side = design.sides[static_cast<std::size_t>(sideIndex)];
  PumpSideResult& out = outcome.result.sides[static_cast<std::size_t>(sideIndex)];
  PumpReader reader(outcome);
  // other is the index of the "other element" row, and is used only for its two fields.
  const auto ref = [sideIndex](PumpField field, int other = 0) {
    return PumpFieldRef{field, sideIndex, other};
  };
  const double rho = medium.densityKgM3;

  // The pressure gets no range check, so any sign is accepted.
  double pressure = 0;
  double d = 0;
  if (!reader.number(side.pressureText, kPumpPressureLabel, ref(PumpField::Pressure), pressure) ||
      !reader.number(side.diameterText, kPumpDiameterLabel, ref(PumpField::Diameter), d)) {
    return false;
  }
  // An empty or zero diameter is a wrong input; a negative one is out of range.
  if (d == 0) return reader.fail(wrongInput(kPumpDiameterLabel), ref(PumpField::Diameter));
  // A negative diameter reaches this check, because zero was already caught above.
  if (!reader.range(d, kPumpDiameterLabel, ref(PumpField::Diameter), false)) return false;
  out.reservoirBar = ToolPressureToBar(side.pressureUnit, pressure);
  // The range checks act on the typed number; only afterwards is it converted to mm.
  d = DiameterToMm(side.diameterUnit, d);

  double length = 0;
  // A length of zero passes, because allowZero is true.
  if (!reader.number(side.lengthText, kPumpLengthLabel, ref(PumpField::Length), length) ||
      !reader.range(length, kPumpLengthLabel, ref(PumpField::Length), true)) {
    return false;
  }
  length = LengthToM(side.lengthUnit, length);
  const Velocities v = pipeVelocities(medium, d, length);
  out.velocityMs = v.w1;
  out.reynolds = v.re1;

  // A laminar pipe uses λ = 64/Re (Re = 1000 gives 0.064) and never asks for the roughness. If
  // both sides are laminar, no roughness is asked at all.
  if (v.re1 < kLaminarLimit) {
    out.laminar = true;
    outcome.messages.push_back(
        {std::string(kPumpLaminarWarnings[static_cast<std::size_t>(sideIndex)]),
         MessageIcon::Information, Field::None});
    out.lambda = 64 / v.re1;
  } else {
    // One roughness for both pipes, asked for by whichever side first needs it.
    if (!roughnessKnown) {
      // The request describes the first turbulent side's pipe, for the roughness source to use.
      CalcRequest request;
      request.element = {1, 1};
      request.v = {d, length, 0, 0};
      request.flowM3h = medium.flowM3h;
      request.densityKgM3 = rho;
      request.viscosityMicroPaS = medium.viscosityMicroPaS;
      const std::optional<double> k = roughness.roughnessMm(request);
      // No message is added here. The status comes from the source: Cancelled, or InputError for
      // any other reason.
      if (!k) {
        const CalcStatus why = roughness.withoutRoughness();
        outcome.status =
            why == CalcStatus::Cancelled ? PumpStatus::Cancelled : PumpStatus::InputError;
        return false;
      }
      // Stored once in the result. Through the shared roughnessKnown flag, the other side reuses
      // it.
      outcome.result.roughnessMm = *k;
      roughnessKnown = true;
    }
    out.roughnessUsed = true;
    out.lambda = FrictionNumber(d, v.re1, outcome.result.roughnessMm);
  }
  // The dynamic pressure in bar. For example, 1000 kg/m³ at 2 m/s gives 2000 Pa, which is 0.02
  // bar.
  const double dynamicBar = rho * v.w1 * v.w1 / 2 / kPaPerBar;
  // λ·L/d·ρw²/2 with d in mm and L in m.
  out.pipeBar = out.lambda * length * rho * v.w1 * v.w1 * 0.01 / (2 * d);

  double height = 0;
  // The height is read only after the pipe and roughness steps, so a bad height is reported after
  // the roughness may already have been asked for.
  if (!reader.number(side.heightText, kPumpHeightLabels[static_cast<std::size_t>(sideIndex)],
                     ref(PumpField::Height), height)) {
    return false;
  }
  // The hydrostatic pressure ρ·g·h in bar keeps the typed sign of the height.
  out.heightBar = rho * kG * LengthToM(side.heightUnit, height) / kPaPerBar;

  // Loops over fittings in enum order, not file order. Each drop is count × ζ × dynamic pressure.
  for (int f = 0; f < kPumpFittingCount; ++f) {
    const int count = side.fittings[static_cast<std::size_t>(f)];
    out.fittingsBar[static_cast<std::size_t>(f)] =
        count * PumpFittingZeta(static_cast<PumpFitting>(f), d) * dynamicBar;
  }

  for (int k = 0; k < kPumpOtherCount; ++k) {
    const PumpOtherElement& other = side.others[static_cast<std::size_t>(k)];
    double& dp = out.othersBar[static_cast<std::size_t>(k)];
    dp = 0;
    // With a counter of 0 the element's texts are not read, so bad text in them is not reported.
    if (other.count == 0) continue;
    // A filled pressure drop wins over a filled coefficient.
    if (!other.pressureDropText.empty()) {
      double drop = 0;
      if (!reader.number(other.pressureDropText, kPumpOtherPressureDropLabel,
                         ref(PumpField::OtherPressureDrop, k), drop)) {
        return false;
      }
      // The drop is typed in this side's reservoir pressure unit and is multiplied by the counter.
      dp = other.count * ToolPressureToBar(side.pressureUnit, drop);
    } else if (!other.zetaText.empty()) {
      const NumberRead zeta = ReadNumber(other.zetaText);
      if (!zeta.ok) {
        // The field number shown is 1-based, so k = 0 is reported as "Resistance coefficient 1".
        return reader.fail(
            {"Wrong input in the field \"Resistance coefficient " + std::to_string(k + 1) + "\"!",
             MessageIcon::Error, Field::None},
            ref(PumpField::OtherZeta, k));
      }
      // When both texts are empty, dp stays 0.
      dp = other.count * zeta.value * dynamicBar;
    }
  }
  return true;
}

// Adds the friction, fitting and other-element drops. The height is left out because the flange
// formulas add it separately.
double sumOf(const PumpSideResult& s) {
  double sum = s.pipeBar;
  for (double v : s.fittingsBar) sum += v;
  for (double v : s.othersBar) sum += v;
  return sum;
}

}  // namespace

std::string_view PumpFittingLabel(PumpFitting fitting) {
  switch (fitting) {
    case PumpFitting::Bends:
      return "90° Bends";
    case PumpFitting::Cocks:
      return "Cocks";
    case PumpFitting::Valves:
      return "Valves";
    case PumpFitting::GateValves:
      return "Gate valves";
    case PumpFitting::CheckValves:
      return "Check valves";
    case PumpFitting::CheckValvesSwing:
      return "Check valves swing";
  }
  // Reached only for a value outside the enum.
  return "";
}

double PumpFittingZeta(PumpFitting fitting, double diameterMm) {
  switch (fitting) {
    case PumpFitting::Bends:
      // Bends use a 90° bend with a radius of 1.5 × diameter, as kPumpInformation states.
      return CircularBend(90, 1.5 * diameterMm, diameterMm, true);
    case PumpFitting::Cocks:
      return 0.1;
    case PumpFitting::Valves:
      return 6.5;
    case PumpFitting::GateValves:
      return 0.1;
    case PumpFitting::CheckValves:
      return 5.5;
    case PumpFitting::CheckValvesSwing:
      // The swing check valve's ζ depends only on the diameter.
      return SwingCheckValve(diameterMm);
  }
  return 0;
}

// Stores the units as label texts, not indices, so WritePsa can write them and ApplyPumpMedium can
// look them up again.
PumpMedium PumpMediumOf(const MediumPanel& panel) {
  PumpMedium m;
  m.name = panel.name;
  m.flowKind = panel.flowKind;
  m.flowText = panel.flowText;
  m.flowUnit = std::string(FlowUnitLabel(panel));
  m.densityText = panel.densityText;
  m.densityUnit = std::string(DensityUnitLabel(panel));
  m.viscosityKind = panel.viscosityKind;
  m.viscosityText = panel.viscosityText;
  m.viscosityUnit = std::string(ViscosityUnitLabel(panel));
  return m;
}

// Resolves each unit label within the list of the medium's flow or viscosity kind. ReadPsa uses it
// as a check, on a panel it throws away.
bool ApplyPumpMedium(const PumpMedium& medium, MediumPanel& panel) {
  const int flowUnit = UnitIndexOf(UnitLabels(FlowQuantity(medium.flowKind)), medium.flowUnit);
  const int densityUnit = UnitIndexOf(UnitLabels(Quantity::Density), medium.densityUnit);
  const int viscosityUnit =
      UnitIndexOf(UnitLabels(ViscosityQuantity(medium.viscosityKind)), medium.viscosityUnit);
  // Returns before any assignment, so a failed apply leaves the panel unchanged.
  if (flowUnit < 0 || densityUnit < 0 || viscosityUnit < 0) return false;
  panel.name = medium.name;
  SetFlowKind(panel, medium.flowKind);
  panel.flowText = medium.flowText;
  panel.flowUnit = flowUnit;
  panel.densityText = medium.densityText;
  panel.densityUnit = densityUnit;
  SetViscosityKind(panel, medium.viscosityKind);
  panel.viscosityText = medium.viscosityText;
  panel.viscosityUnit = viscosityUnit;
  // Marks the panel as a liquid, which CalculatePump requires.
  panel.isGas = false;
  return true;
}

// Clears the texts and counters but keeps the medium and every unit selection.
void DeletePumpData(PumpDesign& design) {
  design.specification.clear();
  design.temperatureText.clear();
  design.vapourPressureText.clear();
  for (PumpSide& side : design.sides) {
    side.pressureText.clear();
    side.heightText.clear();
    side.diameterText.clear();
    side.lengthText.clear();
    side.fittings.fill(0);
    for (PumpOtherElement& other : side.others) other = PumpOtherElement{};
  }
}

void CalculatePump(const PumpDesign& design, const MediumPanel& mediumPanel,
                   RoughnessSource& roughness, PumpOutcome& outcome) {
  // Resets the outcome, so no messages or results from an earlier run remain.
  outcome = PumpOutcome{};
  if (mediumPanel.isGas) {
    outcome.status = PumpStatus::Gas;
    outcome.messages.push_back(
        {std::string(kLiquidsOnlyMessage), MessageIcon::Information, Field::None});
    return;
  }
  MediumValues medium;
  // Passes element {1,1}, a straight circular pipe, to the medium reading.
  if (!ReadMediumInputs(mediumPanel, {1, 1}, {}, medium, outcome.messages) ||
      !CheckMediumInputs(medium, outcome.messages)) {
    outcome.status = PumpStatus::MediumError;
    return;
  }
  PumpReader reader(outcome);
  PumpResult& r = outcome.result;
  double vapour = 0;
  if (!reader.number(design.vapourPressureText, kPumpVapourPressureLabel,
                     {PumpField::VapourPressure}, vapour)) {
    return;
  }
  r.vapourBar = ToolPressureToBar(design.vapourPressureUnit, vapour);

  bool roughnessKnown = false;
  for (int side = 0; side < 2; ++side) {
    // Set before each side, so after a stop the outcome tells which side failed.
    outcome.side = side;
    if (!calculateSide(design, side, medium, roughness, outcome, roughnessKnown)) return;
  }

  PumpSideResult& s = r.sides[0];
  PumpSideResult& p = r.sides[1];
  // Suction: reservoir + height − losses. Discharge: reservoir + height + losses. For example,
  // 1.013 + 0.2 − 0.1 gives a suction flange pressure of 1.113 bar.
  s.flangeBar = s.reservoirBar + s.heightBar - sumOf(s);
  p.flangeBar = p.reservoirBar + p.heightBar + sumOf(p);
  const double rho = medium.densityKgM3;
  // The pressure the pump must add, from the suction flange to the discharge flange.
  r.differentialBar = p.flangeBar - s.flangeBar;
  // 10.2 m of water column per bar at 1000 kg/m³.
  r.headM = r.differentialBar * 10.2 / rho * 1000;
  // The suction flange pressure above the vapour pressure, as a head, plus the velocity head w²/2g
  // of the suction pipe.
  r.npshM =
      (s.flangeBar - r.vapourBar) * 10.2 / rho * 1000 + s.velocityMs * s.velocityMs / (2 * kG);
  // Converts µPa·s to mPa·s before comparing with the limit.
  if (medium.viscosityMicroPaS / 1000 > kNormalViscosityMPaS) {
    outcome.messages.push_back(
        {std::string(kPumpViscosityMessage), MessageIcon::Information, Field::None});
  }
  // ρ·g·Q·H in kW, with g·3600/1000 ≈ 1/367 (Q in m³/h).
  r.powerKw = rho / 1000 * medium.flowM3h * r.headM / 367;

  // The computed values stay in the result, but the status becomes Overflow instead of Done.
  if (!allFinite(r)) {
    outcome.status = PumpStatus::Overflow;
    outcome.messages.push_back(
        {std::string(kArithmeticFailureMessage), MessageIcon::Error, Field::None});
    return;
  }
  outcome.status = PumpStatus::Done;
}

// ---- texts of the output -----------------------------------------------------------------------

namespace {

// Converts bar to psi, m to ft and kW to hp when the output is not metric. Otherwise the values
// pass through unchanged.
struct Units {
  bool metric;
  double pressure(double bar) const { return metric ? bar : bar * kPsiPerBar; }
  double length(double m) const { return metric ? m : m * kFtPerM; }
  double power(double kw) const { return metric ? kw : kw * kHpPerKw; }
};

std::string counterText(const PumpSide& side, PumpFitting f) {
  return std::to_string(side.fittings[static_cast<std::size_t>(f)]);
}

// "name (n)" of one side's other element, "" when its counter is 0.
std::string otherPart(const PumpOtherElement& other) {
  if (other.count == 0) return {};
  return other.name + " (" + std::to_string(other.count) + ")";
}

}  // namespace

// Fills the grid in fixed rows: 0 holds the side names, 1 the reservoir, 2 a heading, 3 the
// height, 4 the pipes, 5 onward one row per fitting, 11 onward the other elements, and 14 the
// flange. The four results follow separately.
PumpOutputTable PumpOutput(const PumpDesign& design, const PumpResult& result,
                           const OutputSettings& output, std::string_view roughnessText,
                           std::string_view roughnessUnit) {
  PumpOutputTable t;
  const Units u{output.metricUnits};
  const int decimals = output.decimalPlaces;
  const auto value = [&](double bar) { return FormatNumber(u.pressure(bar), decimals, false); };
  // Rows 5 to 13 show "0" for nothing at all.
  const auto valueOrZero = [&](double bar) { return bar == 0 ? std::string("0") : value(bar); };
  const PumpSideResult& s = result.sides[0];
  const PumpSideResult& p = result.sides[1];
  auto& g = t.grid;

  g[0] = {"", std::string(kPumpSideNames[0]), std::string(kPumpSideNames[1])};
  g[1] = {u.metric ? "Pressure in reservoir in bar (abs):" : "Pressure in reservoir in psi (abs):",
          value(s.reservoirBar), value(p.reservoirBar)};
  g[2] = {u.metric ? "Calculated pressure drops in bar" : "Calculated pressure drops in psi", "",
          ""};
  // The vertical difference raises the suction pressure and is a drop with its sign reversed.
  g[3] = {"Vertical difference:", valueOrZero(-s.heightBar), valueOrZero(-p.heightBar)};

  // The roughness text and unit are shown as the caller passes them in.
  const std::string k = std::string(roughnessText) + " " + std::string(roughnessUnit);
  std::string roughness;
  // Gives "-" when neither pipe is turbulent, k when both are, and "k/-" or "-/k" when only one
  // is.
  if (!s.roughnessUsed && !p.roughnessUsed) {
    roughness = "-";
  } else if (s.roughnessUsed && p.roughnessUsed) {
    roughness = k;
  } else {
    // One pipe laminar, the other turbulent: the roughness belongs to the turbulent one.
    roughness = (s.roughnessUsed ? k : "-") + "/" + (p.roughnessUsed ? k : "-");
  }
  g[4] = {"Suction-/Discharge pipe (k= " + roughness + "):", value(s.pipeBar), value(p.pipeBar)};

  const PumpSide& sd = design.sides[0];
  const PumpSide& dd = design.sides[1];
  for (int f = 0; f < kPumpFittingCount; ++f) {
    const auto fitting = static_cast<PumpFitting>(f);
    // For example, a row reads "90° Bends (2/3):", with the suction and discharge counters.
    g[static_cast<std::size_t>(5 + f)] = {std::string(PumpFittingLabel(fitting)) + " (" +
                                              counterText(sd, fitting) + "/" +
                                              counterText(dd, fitting) + "):",
                                          valueOrZero(s.fittingsBar[static_cast<std::size_t>(f)]),
                                          valueOrZero(p.fittingsBar[static_cast<std::size_t>(f)])};
  }
  for (std::size_t k2 = 0; k2 < kPumpOtherCount; ++k2) {
    auto& row = g[11 + k2];
    const PumpOtherElement& so = sd.others[k2];
    const PumpOtherElement& po = dd.others[k2];
    // A row where both counters are 0 is left blank.
    if (so.count == 0 && po.count == 0) {
      row = {"", "", ""};
      continue;
    }
    // A side with a zero counter adds nothing before or after the slash; for example, "Filter
    // (1)/:".
    row = {otherPart(so) + "/" + otherPart(po) + ":", valueOrZero(s.othersBar[k2]),
           valueOrZero(p.othersBar[k2])};
  }
  g[14] = {
      u.metric ? "Pressure at pump flange in bar (abs):" : "Pressure at pump flange in psi (abs):",
      value(s.flangeBar), value(p.flangeBar)};

  // Head, NPSH and power always use one decimal. Pressures use the table's decimal setting.
  const auto oneDecimal = [](double x) { return FormatNumber(x, 1, false); };
  t.results[0] = {u.metric ? "Differential pressure in bar:" : "Difference pressure in psi:",
                  value(result.differentialBar)};
  t.results[1] = {u.metric ? "Delivery head in m:" : "Delivery head in ft.:",
                  oneDecimal(u.length(result.headM))};
  t.results[2] = {u.metric ? "NPSH of the system in m:" : "NPSH of the system in ft.:",
                  oneDecimal(u.length(result.npshM))};
  t.results[3] = {u.metric ? "Power at efficiency 100% in kW:" : "Power at efficiency 100% in Hp:",
                  oneDecimal(u.power(result.powerKw))};
  return t;
}

// Four rows: pressure, height, diameter and length, each with the suction and discharge texts as
// typed.
std::array<std::array<std::string, 3>, 4> PumpDesignRows(const PumpDesign& design) {
  const PumpSide& s = design.sides[0];
  const PumpSide& d = design.sides[1];
  // "label in unit:", the unit written "suction/discharge" when the two sides differ.
  const auto row = [](std::string_view label, std::span<const std::string_view> units, int su,
                      int du, const std::string& sv, const std::string& dv) {
    const std::string_view a = UnitLabelAt(units, su);
    const std::string_view b = UnitLabelAt(units, du);
    std::string unit(a);
    // For example, the unit reads "bar/psi" when the two sides' units differ.
    if (a != b) unit += "/" + std::string(b);
    return std::array<std::string, 3>{withoutLast(label) + " in " + unit + ":", sv, dv};
  };
  return {
      row(kPumpPressureLabel, ToolPressureUnits(), s.pressureUnit, d.pressureUnit, s.pressureText,
          d.pressureText),
      row(kPumpHeightLabels[0], LengthUnits(), s.heightUnit, d.heightUnit, s.heightText,
          d.heightText),
      row(kPumpDiameterLabel, DiameterUnits(), s.diameterUnit, d.diameterUnit, s.diameterText,
          d.diameterText),
      row(kPumpLengthLabel, LengthUnits(), s.lengthUnit, d.lengthUnit, s.lengthText, d.lengthText)};
}

// Six rows: medium, flow, density, viscosity, temperature and vapour pressure. Each label is
// rebuilt with its unit.
std::array<std::array<std::string, 2>, 6> PumpMediumRows(const PumpDesign& design) {
  const PumpMedium& m = design.medium;
  const std::string_view flowKind = FlowKindLabels()[m.flowKind == 1 ? 1 : 0];
  const std::string_view viscosityKind = ViscosityKindLabels()[m.viscosityKind == 1 ? 1 : 0];
  return {{{std::string(kMediumLabel), m.name},
           {withoutLast(flowKind) + " in " + m.flowUnit + ":", m.flowText},
           {withoutLast(kDensityLabel) + " in " + m.densityUnit + ":", m.densityText},
           {withoutLast(viscosityKind) + " in " + m.viscosityUnit + ":", m.viscosityText},
           {withoutLast(kPumpTemperatureLabel) + " in °C:", design.temperatureText},
           {withoutLast(kPumpVapourPressureLabel) + " in " +
                std::string(UnitLabelAt(ToolPressureUnits(), design.vapourPressureUnit)) + ":",
            design.vapourPressureText}}};
}

// Writes tab-separated fields with CR LF line ends, in sections separated by empty lines.
std::string PumpCopyText(std::string_view mainTitle, const PumpDesign& design,
                         const PumpOutputTable& table) {
  std::string text;
  const auto line = [&text](std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (std::string_view field : fields) {
      if (!first) text += '\t';
      text += field;
      first = false;
    }
    text += "\r\n";
  };
  line({mainTitle});
  line({kPumpTitle});
  line({});
  line({kPumpSpecificationLabel, design.specification});
  line({});
  for (const auto& row : PumpMediumRows(design)) line({row[0], row[1]});
  line({});
  line({"Design of the plant", kPumpSideNames[0], kPumpSideNames[1]});
  for (const auto& row : PumpDesignRows(design)) line({row[0], row[1], row[2]});
  line({});
  line({"Calculation", kPumpSideNames[0], kPumpSideNames[1]});
  // Starts at row 1, because the "Calculation" line above replaces the grid's row 0.
  for (std::size_t r = 1; r < table.grid.size(); ++r) {
    line({table.grid[r][0], table.grid[r][1], table.grid[r][2]});
  }
  line({});
  for (const auto& row : table.results) line({row[0], row[1]});
  return text;
}

}  // namespace druck
