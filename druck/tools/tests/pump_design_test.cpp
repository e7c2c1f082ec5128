// Quick pump design: two plants against values worked out apart from the program
// (pump_design_reference.py), the Part's edge cases, every refusal with its field, the roughness
// question asked once, and the output's texts in metric and US units.
#include "tools/pump_design.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace druck {
namespace {

// Enum positions cast to int, so they can index a side's fittings counts and the matching
// fittingsBar results directly.
constexpr int kBends = static_cast<int>(PumpFitting::Bends);
constexpr int kValves = static_cast<int>(PumpFitting::Valves);
constexpr int kGateValves = static_cast<int>(PumpFitting::GateValves);
constexpr int kCheckValves = static_cast<int>(PumpFitting::CheckValves);
constexpr int kSwing = static_cast<int>(PumpFitting::CheckValvesSwing);
// Relative tolerance for expectRelative: results must agree with the reference script to about
// twelve significant digits.
constexpr double kRel = 1e-12;

// Answers the roughness question with a fixed value and counts how often it was asked.
class CountingRoughness : public RoughnessSource {
 public:
  explicit CountingRoughness(std::optional<double> answer) : m_answer(answer) {}
  // Each call bumps asked and records request.v[0]. The oil test expects {25}, the discharge
  // pipe's diameter in mm, so v[0] carries the diameter of the side that needed the roughness. A
  // nullopt answer stands for a cancelled question.
  std::optional<double> roughnessMm(const CalcRequest& request) override {
    ++asked;
    diameters.push_back(request.v[0]);
    return m_answer;
  }
  // Number of times the roughness was requested. The water plant expects 1 although both pipes are
  // turbulent, and two laminar pipes expect 0.
  int asked = 0;
  std::vector<double> diameters;

 private:
  std::optional<double> m_answer;
};

// Only the flow is set; density and viscosity keep the panel's defaults, which the copy-text test
// shows as 998.2 kg/m³ and 1002·10^-6 kg/ms.
MediumPanel water(const std::string& flow) {
  MediumPanel medium;
  medium.flowText = flow;
  return medium;
}

// The water plant of the reference script: 12 m³/h, suction 65 mm × 4 m, 2 m above the pump,
// two bends, a gate valve, a swing check valve and a filter of ζ 2.5; discharge 50 mm × 30 m,
// 15 m up, four bends, a valve, a check valve and a heat exchanger of 0.3 bar.
PumpDesign waterPlant() {
  // Reservoir pressures stay at their default, which the output grid shows as 1.013 bar on both
  // sides.
  PumpDesign d;
  d.vapourPressureText = "0.0234";
  PumpSide& s = d.sides[0];
  s.heightText = "2";
  s.diameterText = "65";
  s.lengthText = "4";
  s.fittings[kBends] = 2;
  s.fittings[kGateValves] = 1;
  s.fittings[kSwing] = 1;
  s.others[0] = {1, "Filter", "", "2.5"};
  PumpSide& p = d.sides[1];
  p.heightText = "15";
  p.diameterText = "50";
  p.lengthText = "30";
  p.fittings[kBends] = 4;
  p.fittings[kValves] = 1;
  p.fittings[kCheckValves] = 1;
  p.others[0] = {1, "Heat exchanger", "0.3", ""};
  // A counter of 0 switches the element off even though a pressure drop and a coefficient are
  // filled in.
  p.others[1] = {0, "Ignored", "5", "7"};
  return d;
}

// Wraps the out-parameter call in a fresh PumpOutcome per calculation, so messages and status from
// an earlier run cannot leak into the next one.
PumpOutcome calculate(const PumpDesign& design, const MediumPanel& medium,
                      RoughnessSource& roughness) {
  PumpOutcome outcome;
  CalculatePump(design, medium, roughness, outcome);
  return outcome;
}

// The band is |expected|·1e-12 plus 1e-15, so an expected value of exactly zero still gets a
// nonzero tolerance. For 1.0045 the band is about 1.0e-12.
void expectRelative(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * kRel + 1e-15) << what;
}

TEST(PumpDesign, WaterPlantAgainstItsReference) {
  CountingRoughness roughness(0.05);
  const PumpOutcome o = calculate(waterPlant(), water("12"), roughness);
  ASSERT_EQ(o.status, PumpStatus::Done);
  EXPECT_TRUE(o.messages.empty());
  EXPECT_EQ(roughness.asked, 1);
  const PumpSideResult& s = o.result.sides[0];
  const PumpSideResult& p = o.result.sides[1];
  // pump_design_reference.py, water plant.
  expectRelative(s.velocityMs, 1.004528240422219, "w suction");
  expectRelative(s.reynolds, 65046.71239851781, "Re suction");
  // Friction factor and pipe drop are checked with an absolute 1e-9 instead of the relative
  // tolerance.
  EXPECT_NEAR(s.lambda, 0.022500225835969445, 1e-9);
  EXPECT_NEAR(s.pipeBar, 0.006973412934888987, 1e-9);
  expectRelative(s.heightBar, 0.19584684000000002, "height suction");
  expectRelative(s.fittingsBar[kBends], 0.004079405621286803, "bends suction");
  expectRelative(s.fittingsBar[kGateValves], 0.0005036303236156547, "gate valve");
  expectRelative(s.fittingsBar[kSwing], 0.009317160986889611, "swing check valve");
  expectRelative(s.othersBar[0], 0.012590758090391367, "filter");
  EXPECT_NEAR(p.pipeBar, 0.19446807211472442, 1e-9);
  expectRelative(p.heightBar, 1.4688513, "height discharge");
  expectRelative(p.fittingsBar[kBends], 0.02330238078991448, "bends discharge");
  expectRelative(p.fittingsBar[kValves], 0.09349720687311365, "valve");
  expectRelative(p.fittingsBar[kCheckValves], 0.07911302120032693, "check valve");
  expectRelative(p.othersBar[0], 0.3, "heat exchanger");
  EXPECT_EQ(p.othersBar[1], 0);  // counter 0: nothing, though both values are filled in
  // Suction flange is 1.013 + 0.19585 − (0.006973 + 0.004079 + 0.000504 + 0.009317 + 0.012591) =
  // 1.17538 bar. Discharge flange is 1.013 + 1.46885 + 0.19447 + 0.02330 + 0.09350 + 0.07911 + 0.3
  // = 3.17223 bar. Their difference, 1.99685, is differentialBar.
  EXPECT_NEAR(s.flangeBar, 1.1753824720429273, 1e-9);
  EXPECT_NEAR(p.flangeBar, 3.1722319809780792, 1e-9);
  EXPECT_NEAR(o.result.differentialBar, 1.996849508935152, 1e-9);
  // Head is Δp·10.2/ρ·1000 = 1.99685·10.2/998.2·1000 = 20.4046 m, the same formula HeadOfOneBar
  // checks.
  EXPECT_NEAR(o.result.headM, 20.404593259004756, 1e-8);
  EXPECT_NEAR(o.result.npshM, 11.822840791424055, 1e-8);
  EXPECT_NEAR(o.result.powerKw, 0.665979236767473, 1e-9);
}

TEST(PumpDesign, OilPlantLaminarSuctionTurbulentDischarge) {
  // 10 m³/h of an oil of 870 kg/m³ and 50 mPa s: Re 308 in the 200 mm suction pipe, 2462 in the
  // 25 mm discharge pipe.  The roughness is asked once, by the discharge side.
  PumpDesign d;
  d.sides[0].diameterText = "200";
  d.sides[0].lengthText = "3";
  d.sides[1].diameterText = "25";
  d.sides[1].lengthText = "10";
  d.sides[1].heightText = "5";
  d.sides[1].fittings[kBends] = 1;
  MediumPanel oil;
  oil.name = "Oil";
  oil.flowText = "10";
  oil.densityText = "870";
  oil.viscosityText = "50";
  oil.viscosityUnit = 5;  // cP
  CountingRoughness roughness(0.1);
  const PumpOutcome o = calculate(d, oil, roughness);
  ASSERT_EQ(o.status, PumpStatus::Done);
  EXPECT_EQ(roughness.asked, 1);
  // Only 25 is recorded, so the laminar 200 mm suction pipe never requested a roughness.
  EXPECT_EQ(roughness.diameters, std::vector<double>{25});
  const PumpSideResult& s = o.result.sides[0];
  const PumpSideResult& p = o.result.sides[1];
  EXPECT_TRUE(s.laminar);
  EXPECT_FALSE(s.roughnessUsed);
  EXPECT_FALSE(p.laminar);
  EXPECT_TRUE(p.roughnessUsed);
  // λ = 64/Re, and 64/0.207995 gives Re ≈ 307.7 for the suction pipe.
  expectRelative(s.lambda, 0.20799509982387596, "laminar λ = 64/Re");
  EXPECT_NEAR(p.lambda, 0.04950299527792081, 1e-9);
  EXPECT_NEAR(p.pipeBar, 2.75826460798293, 1e-8);
  EXPECT_NEAR(o.result.headM, 38.00404337076994, 1e-7);
  EXPECT_NEAR(o.result.npshM, 11.875706225036847, 1e-8);
  EXPECT_NEAR(o.result.powerKw, 0.9009132897157998, 1e-9);
  // The suction's laminar warning, then the viscosity note (50 mPa s is above 39).
  ASSERT_EQ(o.messages.size(), 2u);
  // The laminar warning is picked by side index: [0] for suction here, [1] for discharge in the
  // both-laminar test. The viscosity note comes after the warnings.
  EXPECT_EQ(o.messages[0].text, kPumpLaminarWarnings[0]);
  EXPECT_EQ(o.messages[1].text, kPumpViscosityMessage);
  // The output names the roughness of the turbulent discharge pipe only.
  const PumpOutputTable t = PumpOutput(d, o.result, {}, "0.1", "mm");
  EXPECT_EQ(t.grid[4][0], "Suction-/Discharge pipe (k= -/0.1 mm):");
}

// With equal reservoir pressures, zero heights and no fittings, nothing but pipe friction
// contributes to Δp.
TEST(PumpDesign, OpenReservoirsWithoutHeightsOrFittings) {
  // Both reservoirs at 1.013 bar, H = 0: Δp is the sum of the two pipes' friction.
  PumpDesign d;
  d.sides[0].diameterText = "80";
  d.sides[0].lengthText = "10";
  d.sides[1].diameterText = "50";
  d.sides[1].lengthText = "40";
  FixedRoughness roughness(0.1);
  const PumpOutcome o = calculate(d, water("20"), roughness);
  ASSERT_EQ(o.status, PumpStatus::Done);
  const PumpResult& r = o.result;
  EXPECT_NEAR(r.differentialBar, r.sides[0].pipeBar + r.sides[1].pipeBar, 1e-15);
  EXPECT_GT(r.sides[0].pipeBar, 0);
  // A positive vertical difference on the suction side raises the suction flange pressure by
  // ρ·g·H = 998.2·9.81·3 Pa = 0.29377 bar and shows as a negative drop in row 3.
  d.sides[0].heightText = "3";
  const PumpOutcome raised = calculate(d, water("20"), roughness);
  // ρ·g·H = 998.2·9.81·3 = 29377 Pa = 0.29377 bar added to the suction flange pressure.
  EXPECT_NEAR(raised.result.sides[0].flangeBar - r.sides[0].flangeBar, 0.29377026, 1e-8);
  const PumpOutputTable t = PumpOutput(d, raised.result, {}, "0.1", "mm");
  // Row 3 holds the vertical difference, shown negative when it raises the flange pressure. A zero
  // drop is written as "0" rather than "0.000".
  EXPECT_EQ(t.grid[3][1], "-0.294");
  EXPECT_EQ(t.grid[3][2], "0");
}

// Lengths of 0 remove friction, so Δp is exactly the 1 bar reservoir difference. The head appears
// in results[1] with a single decimal.
TEST(PumpDesign, HeadOfOneBar) {
  // Δp = 1 bar between the reservoirs, no pipe length: H = 1·10.2/998.2·1000 = 10.2184 m.
  PumpDesign d;
  d.sides[0].lengthText = "0";
  d.sides[1].lengthText = "0";
  d.sides[1].pressureText = "2.013";
  FixedRoughness roughness(0.1);
  const PumpOutcome o = calculate(d, water("1"), roughness);
  ASSERT_EQ(o.status, PumpStatus::Done);
  EXPECT_NEAR(o.result.differentialBar, 1, 1e-12);
  EXPECT_NEAR(o.result.headM, 10.218393107593668, 1e-9);
  EXPECT_EQ(PumpOutput(d, o.result, {}, "0.1", "mm").results[1][1], "10.2");
}

TEST(PumpDesign, FittingCoefficients) {
  // The bend of radius 1.5·d on a rough wall: A(90°) = 1, B(1.5) = (0.51 + 0.3)/2 = 0.405, for
  // every diameter.  The swing check valve follows its table.
  for (double d : {25.0, 100.0, 300.0}) {
    EXPECT_NEAR(PumpFittingZeta(PumpFitting::Bends, d), 0.405, 1e-15) << d;
  }
  EXPECT_DOUBLE_EQ(PumpFittingZeta(PumpFitting::Cocks, 50), 0.1);
  EXPECT_DOUBLE_EQ(PumpFittingZeta(PumpFitting::Valves, 50), 6.5);
  EXPECT_DOUBLE_EQ(PumpFittingZeta(PumpFitting::GateValves, 50), 0.1);
  EXPECT_DOUBLE_EQ(PumpFittingZeta(PumpFitting::CheckValves, 50), 5.5);
  EXPECT_DOUBLE_EQ(PumpFittingZeta(PumpFitting::CheckValvesSwing, 75), 1.75);
}

// An other element's pressure drop is multiplied by its counter, and it is read in the unit of
// that side's reservoir pressure, so 50 mbar becomes 0.05 bar. When both the drop and the
// coefficient are filled, the drop is used.
TEST(PumpDesign, OtherElements) {
  PumpDesign d;
  d.sides[0].lengthText = "1";
  d.sides[1].lengthText = "1";
  // Counter 2 with 0.05 bar: 0.1 bar; counter 0 with values filled in: nothing; 50 mbar in a side
  // whose reservoir pressure is in mbar.
  d.sides[0].others[0] = {2, "Filter", "0.05", ""};
  d.sides[0].others[1] = {0, "Strainer", "0.5", "3"};
  d.sides[1].pressureText = "1013";
  d.sides[1].pressureUnit = 1;
  d.sides[1].others[2] = {1, "Meter", "50", ""};
  // Both filled (possible from a file): the pressure drop wins (200 mbar).
  d.sides[1].others[0] = {1, "Both", "200", "1000"};
  FixedRoughness roughness(0.1);
  const PumpOutcome o = calculate(d, water("2"), roughness);
  ASSERT_EQ(o.status, PumpStatus::Done) << (o.messages.empty() ? "" : o.messages[0].text);
  EXPECT_DOUBLE_EQ(o.result.sides[0].othersBar[0], 0.1);
  EXPECT_EQ(o.result.sides[0].othersBar[1], 0);
  EXPECT_DOUBLE_EQ(o.result.sides[1].othersBar[2], 0.05);
  EXPECT_DOUBLE_EQ(o.result.sides[1].othersBar[0], 0.2);
  const PumpOutputTable t = PumpOutput(d, o.result, {}, "0.1", "mm");
  // Row label joins suction others[0] and discharge others[0] as "name (counter)" around a "/". A
  // side whose counter is 0 contributes an empty part, as row 13's "/Meter (1):" shows.
  EXPECT_EQ(t.grid[11][0], "Filter (2)/Both (1):");
  EXPECT_EQ(t.grid[11][1], "0.100");
  EXPECT_EQ(t.grid[11][2], "0.200");
  // Row 12 is others[1]: the suction counter is 0 and the discharge entry is unset, so label and
  // values stay blank.
  EXPECT_EQ(t.grid[12][0], "");  // both counters 0: the whole row stays empty
  EXPECT_EQ(t.grid[12][1], "");
  EXPECT_EQ(t.grid[13][0], "/Meter (1):");
  EXPECT_EQ(t.grid[13][1], "0");
  EXPECT_EQ(t.grid[13][2], "0.050");
}

// The note must appear at 40 cP and not at 39, so the boundary is strictly above 39 cP.
TEST(PumpDesign, ViscosityNoteAbove39Centipoise) {
  PumpDesign d;
  d.sides[0].lengthText = "1";
  d.sides[1].lengthText = "1";
  MediumPanel medium = water("20");
  medium.viscosityUnit = 5;  // cP
  FixedRoughness roughness(0.1);
  for (const auto& [cp, noted] : {std::pair{"40", true}, std::pair{"39", false}}) {
    medium.viscosityText = cp;
    const PumpOutcome o = calculate(d, medium, roughness);
    ASSERT_EQ(o.status, PumpStatus::Done);
    bool found = false;
    for (const Message& m : o.messages) found = found || m.text == kPumpViscosityMessage;
    EXPECT_EQ(found, noted) << cp << " cP";
  }
}

// One refusal case: a label, a mutation applied to a fresh water plant and medium, the expected
// status, the text of the last message, and the field with its side and other-element index.
struct Refusal {
  const char* what;
  void (*change)(PumpDesign&, MediumPanel&);
  PumpStatus status;
  const char* text;
  PumpField field;
  int side;
  int other;
};

TEST(PumpDesign, RefusalsNameTheirField) {
  const Refusal cases[] = {
      {"empty diameter", [](PumpDesign& d, MediumPanel&) { d.sides[0].diameterText = ""; },
       PumpStatus::InputError, "Wrong input in the input field\n\"Pipe diameter inside:\"!",
       PumpField::Diameter, 0, 0},
      {"zero diameter", [](PumpDesign& d, MediumPanel&) { d.sides[1].diameterText = "0,0"; },
       PumpStatus::InputError, "Wrong input in the input field\n\"Pipe diameter inside:\"!",
       PumpField::Diameter, 1, 0},
      {"negative diameter", [](PumpDesign& d, MediumPanel&) { d.sides[1].diameterText = "-50"; },
       PumpStatus::InputError,
       "The input in the input field \n>> Pipe diameter inside: << \nmust be bigger than zero!",
       PumpField::Diameter, 1, 0},
      {"negative length", [](PumpDesign& d, MediumPanel&) { d.sides[0].lengthText = "-1"; },
       PumpStatus::InputError,
       "The input in the input field \n>> Length of the pipe: << \nmust be bigger than zero!",
       PumpField::Length, 0, 0},
      {"unreadable length", [](PumpDesign& d, MediumPanel&) { d.sides[0].lengthText = "1 m"; },
       PumpStatus::InputError, "Wrong input in the input field\n\"Length of the pipe:\"!",
       PumpField::Length, 0, 0},
      {"unreadable pressure", [](PumpDesign& d, MediumPanel&) { d.sides[1].pressureText = "atm"; },
       PumpStatus::InputError, "Wrong input in the input field\n\"Pressure in reservoir (abs.):\"!",
       PumpField::Pressure, 1, 0},
      {"unreadable height", [](PumpDesign& d, MediumPanel&) { d.sides[1].heightText = "+-3"; },
       PumpStatus::InputError, "Wrong input in the input field\n\"Vertical difference Hp:\"!",
       PumpField::Height, 1, 0},
      {"unreadable vapour pressure",
       [](PumpDesign& d, MediumPanel&) { d.vapourPressureText = "low"; }, PumpStatus::InputError,
       "Wrong input in the input field\n\"Vapor pressure:\"!", PumpField::VapourPressure, 0, 0},
      {"unreadable coefficient",
       [](PumpDesign& d, MediumPanel&) {
         // Refusal for others[1] of the suction side. The message numbers it "Resistance
         // coefficient 2", so the text counts from 1 while the field's other index is 1.
         d.sides[0].others[1] = {1, "Filter", "", "2,5,"};
       },
       PumpStatus::InputError, "Wrong input in the field \"Resistance coefficient 2\"!",
       PumpField::OtherZeta, 0, 1},
      {"unreadable pressure drop",
       [](PumpDesign& d, MediumPanel&) {
         // The drop must be a bare number: "0.1 bar" is refused even with a nonzero counter, and
         // the field points at side 1, other 2.
         d.sides[1].others[2] = {3, "Filter", "0.1 bar", ""};
       },
       PumpStatus::InputError, "Wrong input in the input field\n\"Pressure drop\"!",
       PumpField::OtherPressureDrop, 1, 2},
      {"no flow", [](PumpDesign&, MediumPanel& m) { m.flowText = "0"; }, PumpStatus::MediumError,
       "The input in the input field \n>> Rate of flow in m³/h: << \nmust be bigger than zero!",
       PumpField::None, 0, 0},
      {"unreadable flow", [](PumpDesign&, MediumPanel& m) { m.flowText = "x"; },
       PumpStatus::MediumError, "Incorrect input in the input field\n\"Volume flow:\"!",
       PumpField::None, 0, 0},
      {"gas", [](PumpDesign&, MediumPanel& m) { m.isGas = true; }, PumpStatus::Gas,
       "This function is available for liquids only!", PumpField::None, 0, 0},
  };
  // Every case starts from an untouched design, medium and roughness source, so one mutation
  // cannot affect the next case.
  for (const Refusal& c : cases) {
    PumpDesign design = waterPlant();
    MediumPanel medium = water("12");
    c.change(design, medium);
    CountingRoughness roughness(0.05);
    const PumpOutcome o = calculate(design, medium, roughness);
    EXPECT_EQ(o.status, c.status) << c.what;
    ASSERT_FALSE(o.messages.empty()) << c.what;
    // Only the last message is compared; earlier messages may precede the refusal.
    EXPECT_EQ(o.messages.back().text, c.text) << c.what;
    EXPECT_EQ(o.field.field, c.field) << c.what;
    // Medium and gas refusals report PumpField::None, so side and other are left unchecked for
    // them.
    if (c.field != PumpField::None) {
      EXPECT_EQ(o.field.side, c.side) << c.what;
      EXPECT_EQ(o.field.other, c.other) << c.what;
      // The outcome's own side must agree with the side of the refused field.
      EXPECT_EQ(o.side, c.side) << c.what;
    }
  }
  // A medium message points at the medium panel's field.
  PumpDesign design = waterPlant();
  MediumPanel medium = water("x");
  CountingRoughness roughness(0.05);
  // For medium errors the message focus points at the medium panel's Flow field instead of a
  // PumpField.
  EXPECT_EQ(calculate(design, medium, roughness).messages.back().focus, Field::Flow);
}

// A nullopt roughness ends the calculation with status Cancelled and no message; the question was
// still asked exactly once.
TEST(PumpDesign, CancelledRoughnessStopsSilently) {
  CountingRoughness cancelled(std::nullopt);
  const PumpOutcome o = calculate(waterPlant(), water("12"), cancelled);
  EXPECT_EQ(o.status, PumpStatus::Cancelled);
  EXPECT_TRUE(o.messages.empty());
  EXPECT_EQ(cancelled.asked, 1);
}

TEST(PumpDesign, RoughnessNotAskedWhenBothPipesAreLaminar) {
  PumpDesign d;
  d.sides[0].lengthText = "1";
  d.sides[1].lengthText = "1";
  // 0.1 m³/h in 25 mm: Re = 0.0566 m/s · 0.025 m · 998.2/1.002e-3 = 1410.
  CountingRoughness roughness(0.1);
  // Re ≈ 1410 puts both pipes in the laminar range, so the roughness is never requested and each
  // side adds its laminar warning.
  const PumpOutcome o = calculate(d, water("0.1"), roughness);
  ASSERT_EQ(o.status, PumpStatus::Done);
  EXPECT_EQ(roughness.asked, 0);
  ASSERT_EQ(o.messages.size(), 2u);
  EXPECT_EQ(o.messages[1].text, kPumpLaminarWarnings[1]);
  // With no turbulent side, the label drops both the roughness value and its unit.
  EXPECT_EQ(PumpOutput(d, o.result, {}, "0.1", "mm").grid[4][0], "Suction-/Discharge pipe (k= -):");
}

TEST(PumpOutput, MetricGridOfTheWaterPlant) {
  FixedRoughness roughness(0.05);
  const PumpDesign d = waterPlant();
  const PumpOutcome o = calculate(d, water("12"), roughness);
  // true selects metric units and 3 sets the pressure decimals. Head, NPSH and power keep one
  // decimal whatever this setting is.
  const PumpOutputTable t = PumpOutput(d, o.result, {true, 3}, "0.05", "mm");
  using Row = std::array<std::string, 3>;
  // The values of the reference rounded to three decimals.
  const std::vector<Row> expected = {
      {"", "Suction Side", "Discharge Side"},
      {"Pressure in reservoir in bar (abs):", "1.013", "1.013"},
      {"Calculated pressure drops in bar", "", ""},
      {"Vertical difference:", "-0.196", "-1.469"},
      {"Suction-/Discharge pipe (k= 0.05 mm):", "0.007", "0.194"},
      {"90° Bends (2/4):", "0.004", "0.023"},
      {"Cocks (0/0):", "0", "0"},
      {"Valves (0/1):", "0", "0.093"},
      {"Gate valves (1/0):", "0.001", "0"},
      {"Check valves (0/1):", "0", "0.079"},
      {"Check valves swing (1/0):", "0.009", "0"},
      {"Filter (1)/Heat exchanger (1):", "0.013", "0.300"},
      {"", "", ""},
      {"", "", ""},
      {"Pressure at pump flange in bar (abs):", "1.175", "3.172"},
  };
  // Each row is compared whole, and the row index goes into the failure message.
  for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(t.grid[r], expected[r]) << r;
  using Result = std::array<std::string, 2>;
  EXPECT_EQ(t.results[0], (Result{"Differential pressure in bar:", "1.997"}));
  EXPECT_EQ(t.results[1], (Result{"Delivery head in m:", "20.4"}));
  EXPECT_EQ(t.results[2], (Result{"NPSH of the system in m:", "11.8"}));
  EXPECT_EQ(t.results[3], (Result{"Power at efficiency 100% in kW:", "0.7"}));
}

TEST(PumpOutput, UsUnits) {
  FixedRoughness roughness(0.05);
  const PumpDesign d = waterPlant();
  const PumpOutcome o = calculate(d, water("12"), roughness);
  // The roughness text and unit are written into the label verbatim; no conversion from the metric
  // value happens.
  const PumpOutputTable t = PumpOutput(d, o.result, {false, 2}, "0.002", "in.");
  // 1.013 bar = 14.69 psi; 1.17538 bar = 17.05 psi; Δp 1.99685 bar = 28.96 psi; head
  // 20.4046 m = 66.9 ft.; NPSH 11.8228 m = 38.8 ft.; 0.66598 kW = 0.9 hp.
  EXPECT_EQ(t.grid[1][0], "Pressure in reservoir in psi (abs):");
  EXPECT_EQ(t.grid[1][1], "14.69");
  EXPECT_EQ(t.grid[2][0], "Calculated pressure drops in psi");
  EXPECT_EQ(t.grid[4][0], "Suction-/Discharge pipe (k= 0.002 in.):");
  EXPECT_EQ(t.grid[14][0], "Pressure at pump flange in psi (abs):");
  EXPECT_EQ(t.grid[14][1], "17.05");
  // Cocks are absent in this plant; a zero drop is written as plain "0" in US output as well.
  EXPECT_EQ(t.grid[6][1], "0");
  using Result = std::array<std::string, 2>;
  EXPECT_EQ(t.results[0], (Result{"Difference pressure in psi:", "28.96"}));
  EXPECT_EQ(t.results[1], (Result{"Delivery head in ft.:", "66.9"}));
  EXPECT_EQ(t.results[2], (Result{"NPSH of the system in ft.:", "38.8"}));
  EXPECT_EQ(t.results[3], (Result{"Power at efficiency 100% in Hp:", "0.9"}));
}

TEST(PumpOutput, CopyText) {
  FixedRoughness roughness(0.05);
  PumpDesign d = waterPlant();
  d.specification = "Cooling water pump";
  d.temperatureText = "20";
  d.medium = PumpMediumOf(water("12"));
  // The design block echoes the typed "14.7" under "bar/psi". The calculation row converts it:
  // 14.7 psi ≈ 1.0135 bar, shown as 1.014.
  d.sides[1].pressureUnit = 8;  // psi on the discharge side
  d.sides[1].pressureText = "14.7";
  const PumpOutcome o = calculate(d, water("12"), roughness);
  ASSERT_EQ(o.status, PumpStatus::Done);
  const PumpOutputTable t = PumpOutput(d, o.result, {true, 3}, "0.05", "mm");
  // The first argument becomes the first line of the copied text.
  const std::string text = PumpCopyText("Strelo 5.0", d, t);
  std::vector<std::string> lines;
  // Splits at CRLF. Anything after the last CRLF would be dropped, which is why the following
  // check requires the text to end with one.
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  // 3 title lines, 2 specification lines, 7 medium lines, 6 design lines, 16 lines for the 15 grid
  // rows plus a blank, and 4 result lines: 38 in all.
  ASSERT_EQ(lines.size(), 3u + 2 + 7 + 6 + 16 + 4);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  const std::vector<std::string> head = {
      "Strelo 5.0",
      "Quick Pump Design",
      "",
      "Pump specification:\tCooling water pump",
      "",
      "Flow medium:\tWater",
      "Volume flow in m³/h:\t12",
      "Weight Density in kg/m³:\t998.2",
      "Abs.viscos in 10-6 kg/ms:\t1002",
      "Temperature in °C:\t20",
      "Vapor pressure in bar:\t0.0234",
      "",
      "Design of the plant\tSuction Side\tDischarge Side",
      "Pressure in reservoir (abs.) in bar/psi:\t1.013\t14.7",
      "Vertical difference Hs in m:\t2\t15",
      "Pipe diameter inside in mm:\t65\t50",
      "Length of the pipe in m:\t4\t30",
      "",
      "Calculation\tSuction Side\tDischarge Side",
      "Pressure in reservoir in bar (abs):\t1.013\t1.014",
  };
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << i;
  // A blank line separates the grid from the four result lines.
  EXPECT_EQ(lines[lines.size() - 5], "");
  EXPECT_EQ(lines[lines.size() - 4], "Differential pressure in bar:\t" + t.results[0][1]);
  EXPECT_EQ(lines.back(), "Power at efficiency 100% in kW:\t" + t.results[3][1]);
}

TEST(PumpDesign, DeleteData) {
  PumpDesign d = waterPlant();
  d.specification = "P1";
  d.temperatureText = "20";
  d.medium.name = "Brine";
  // Clears the specification, temperature, vapour pressure, every side's texts, fitting counters
  // and other elements. The medium block is left alone.
  DeletePumpData(d);
  EXPECT_EQ(d.specification, "");
  EXPECT_EQ(d.temperatureText, "");
  EXPECT_EQ(d.vapourPressureText, "");
  EXPECT_EQ(d.medium.name, "Brine");  // the medium is the main window's, not deleted
  for (const PumpSide& s : d.sides) {
    EXPECT_EQ(s.pressureText, "");
    EXPECT_EQ(s.heightText, "");
    EXPECT_EQ(s.diameterText, "");
    EXPECT_EQ(s.lengthText, "");
    for (int count : s.fittings) EXPECT_EQ(count, 0);
    for (const PumpOtherElement& other : s.others) EXPECT_EQ(other, PumpOtherElement{});
  }
}

TEST(PumpDesign, MediumBackIntoThePanel) {
  PumpMedium m;
  m.name = "Glycol";
  m.flowKind = 1;
  m.flowText = "2";
  m.flowUnit = "kg/s";
  m.densityText = "1.07";
  m.densityUnit = "kg/l";
  m.viscosityKind = 1;
  m.viscosityText = "4";
  m.viscosityUnit = "cSt";
  MediumPanel panel;
  panel.isGas = true;
  // A mass flow in kg/s is accepted, and applying the medium also turns the panel's gas switch
  // off.
  ASSERT_TRUE(ApplyPumpMedium(m, panel));
  EXPECT_FALSE(panel.isGas);
  EXPECT_EQ(FlowUnitLabel(panel), "kg/s");
  EXPECT_EQ(DensityUnitLabel(panel), "kg/l");
  EXPECT_EQ(ViscosityUnitLabel(panel), "cSt");
  // Reading the panel back reproduces the same PumpMedium, so units, kinds and texts survive the
  // round trip.
  EXPECT_EQ(PumpMediumOf(panel), m);
  m.flowUnit = "m³/h";  // not a mass-flow unit
  EXPECT_FALSE(ApplyPumpMedium(m, panel));
}

}  // namespace
}  // namespace druck
