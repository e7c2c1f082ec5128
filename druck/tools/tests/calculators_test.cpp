// The small calculators: their results against hand calculations from the formulas' physics, the
// texts of their labels, and the field each refusal points at.
#include "tools/calculators.h"

#include "engine/number_text.h"
#include "project/tests/calculation_fixture.h"
#include "tools/tool_units.h"

#include <gtest/gtest.h>

#include <string>

namespace druck {
namespace {

constexpr int kPsi = 8;        // index of "psi" in the tools' pressure list
constexpr int kMbar = 1;       // "mbar"
constexpr int kLbPerCuFt = 8;  // "lb./cu.ft." in the density list

struct Shown {
  std::string first;
  std::string second;
};

void expectShown(const CalculatorResult& r, const Shown& expected, const std::string& what) {
  EXPECT_TRUE(r.shown) << what;
  EXPECT_TRUE(r.messages.empty()) << what;
  EXPECT_EQ(r.first, expected.first) << what;
  EXPECT_EQ(r.second, expected.second) << what;
}

void expectRefused(const CalculatorResult& r, const std::string& text, int field,
                   const std::string& what) {
  EXPECT_FALSE(r.shown) << what;
  ASSERT_EQ(r.messages.size(), 1u) << what;
  EXPECT_EQ(r.messages[0].text, text) << what;
  EXPECT_EQ(r.errorField, field) << what;
}

std::string inputError(const std::string& label) {
  return "Incorrect input in the input field\n\"" + label + "\"!";
}

std::string biggerThanZero(const std::string& label) {
  return "The input in the input field \n>> " + label + " << \nmust be bigger than zero!";
}

TEST(ToolUnits, PressureListWithoutTheBlankAndItsFactors) {
  const auto units = ToolPressureUnits();
  ASSERT_EQ(units.size(), 11u);
  EXPECT_EQ(units[10], "in.wtr.");
  EXPECT_EQ(ToolPressureUnitIndex("in. wtr."), 10);
  EXPECT_EQ(ToolPressureUnitIndex("psi"), kPsi);
  EXPECT_DOUBLE_EQ(ToolPressureToBar(kMbar, 1013), 1.013);
  EXPECT_DOUBLE_EQ(ToolPressureToBar(kPsi, 1), 0.068947581976);
  EXPECT_DOUBLE_EQ(ToolPressureToBar(10, 100), 0.2490889);
  EXPECT_DOUBLE_EQ(DiameterToMm(1, 2), 50.8);
  EXPECT_DOUBLE_EQ(LengthToM(1, 10), 3.048);
  EXPECT_DOUBLE_EQ(NormalFlowToNm3h(0, 1), 3600);
  EXPECT_DOUBLE_EQ(NormalFlowToNm3h(1, 1), 60);
}

TEST(Head, WaterColumnOfAPressureDrop) {
  // H = Δp/(ρ·g): 1e5 Pa / (998.2 kg/m³ · 9.81 m/s²) = 10.2122 m = 33.505 ft.
  expectShown(CalculateHead({"1", 0, "998.2", 0}), {"10.2 m", "(= 33.5 ft.)"}, "1 bar");
  // 0.5 bar: 5.1061 m, written in four places.
  expectShown(CalculateHead({"0,5", 0, "998.2", 0}), {" 5.1 m", "(= 16.8 ft.)"}, "0.5 bar");
  // 14.5038 psi = 1.00000 bar; 62.3156 lb./cu.ft. = 998.2 kg/m³.
  expectShown(CalculateHead({"14.5038", kPsi, "62.3156", kLbPerCuFt}), {"10.2 m", "(= 33.5 ft.)"},
              "US units");
  // Nothing for a density of 0.
  EXPECT_FALSE(CalculateHead({"1", 0, "0", 0}).shown);
  EXPECT_TRUE(CalculateHead({"1", 0, "0", 0}).messages.empty());
  expectRefused(CalculateHead({"1 bar", 0, "998.2", 0}), inputError("Pressure drop:"),
                kHeadPressure, "unreadable pressure");
  expectRefused(CalculateHead({"1", 0, "x", 0}), inputError("Weight density:"), kHeadDensity,
                "unreadable density");
}

TEST(Head, PressureFieldTakesTheTablesTotal) {
  EXPECT_EQ(TotalPressureText(CalcTable()).text, "0,00");
  EXPECT_EQ(TotalPressureText(CalcTable()).unit, 0);
  EXPECT_EQ(TotalPressureText(CalcTable(OutputSettings{false, 3})).unit, kPsi);
  CalcTable table(OutputSettings{true, 4});
  // 10 m³/h of water through 100 m of 50 mm pipe.
  MediumPanel medium;
  medium.flowText = "10";
  table.AppendColumn(calculate({1, 1}, {"50", "100"}, medium).source());
  const PressureText total = TotalPressureText(table);
  ASSERT_NE(table.totalText().find(" bar"), std::string::npos);
  EXPECT_EQ(total.text, FormatNumber(table.number(1, TableRow::DpLarge), 4, true));
  EXPECT_EQ(total.unit, 0);
}

TEST(Npsh, AvailableHeadAboveTheVapourPressure) {
  // (1.013 − 0.0234) bar / (998.2 kg/m³ · 9.8039 m/s²): the calculator's 10.2 m per bar at
  // 1000 kg/m³ is g = 9.8039.  0.9896e5/9786.4 = 10.1120 m = 33.176 ft.
  expectShown(CalculateNpsh({"1.013", 0, "0.0234", 0, "998.2", 0}), {"10.1 m", "(= 33.2 ft.)"},
              "water at 20 °C");
  // 1013 mbar and 23.4 mbar are the same.
  expectShown(CalculateNpsh({"1013", kMbar, "23.4", kMbar, "998.2", 0}), {"10.1 m", "(= 33.2 ft.)"},
              "mbar");
  // A vapour pressure above the suction pressure leaves nothing: 0.0 m.
  expectShown(CalculateNpsh({"1,000", 0, "2", 0, "998.2", 0}), {"0.0 m", "(= 0.0 ft.)"},
              "vapour pressure above");
  EXPECT_FALSE(CalculateNpsh({"1", 0, "0", 0, "-5", 0}).shown);
  expectRefused(CalculateNpsh({"1", 0, "?", 0, "998.2", 0}), inputError("Vapor pressure:"),
                kNpshVapour, "unreadable vapour pressure");
}

TEST(FlowAndVelocity, FlowFromVelocity) {
  // 1 m/s through π/4·0.1² m² = 0.0078540 m³/s = 28.2743 m³/h = 124.489 US gal/min.
  expectShown(CalculateFlowFromVelocity({"1", 0, "100", 0}), {"28.27 m³/h", "(= 124.49 gal/min)"},
              "1 m/s in 100 mm");
  // 3.28084 ft./s = 1.00000 m/s; 3.93701 in. = 100.000 mm.
  expectShown(CalculateFlowFromVelocity({"3.28084", 1, "3.93701", 1}),
              {"28.27 m³/h", "(= 124.49 gal/min)"}, "US units");
  EXPECT_EQ(CopiedFlowText({"1", 0, "100", 0}), "28.27");
  EXPECT_EQ(CopiedFlowText({"x", 0, "100", 0}), "");
  expectRefused(CalculateFlowFromVelocity({"1", 0, "1O0", 0}), inputError("Diameter of pipe:"),
                kFlowFromVelocityDiameter, "unreadable diameter");
}

TEST(FlowAndVelocity, VelocityFromFlow) {
  // 36 m³/h = 0.01 m³/s through π/4·0.1² m²: 1.27324 m/s = 4.1773 ft./s.
  expectShown(CalculateVelocityFromFlow({"36", 0, "100", 0}), {"1.27 m/s", "( = 4.18 ft./s)"},
              "36 m³/h in 100 mm");
  // 10 l/s is 36 m³/h.
  expectShown(CalculateVelocityFromFlow({"10", 4, "100", 0}), {"1.27 m/s", "( = 4.18 ft./s)"},
              "l/s");
  // No diameter: the results stay empty, without a message.
  const CalculatorResult none = CalculateVelocityFromFlow({"36", 0, "0", 0});
  EXPECT_FALSE(none.shown);
  EXPECT_TRUE(none.messages.empty());
  expectRefused(CalculateVelocityFromFlow({"3 6", 0, "1e", 0}), inputError("Diameter of pipe:"),
                kVelocityFromFlowDiameter, "unreadable diameter");
}

TEST(FlowAndVelocity, VelocityFieldTakesTheLastCalculation) {
  EXPECT_EQ(LastVelocityText(CalcTable()), "");
  CalcTable table;
  MediumPanel medium;
  medium.flowText = "10";
  table.AppendColumn(calculate({1, 1}, {"50", "1"}, medium).source());
  // 10 m³/h in 50 mm: 1.41471 m/s; the second column holds 36 m³/h in 100 mm: 1.27324 m/s.
  EXPECT_EQ(LastVelocityText(table), "1.41");
  medium.flowText = "36";
  table.AppendColumn(calculate({1, 1}, {"100", "1"}, medium).source());
  EXPECT_EQ(LastVelocityText(table), "1.27");
  // A vertical difference has no velocity.
  table.AppendColumn(calculate({10, 1}, {"5"}).source());
  EXPECT_EQ(LastVelocityText(table), "");
}

TEST(NormalToWorking, IdealGasAtTheWorkingState) {
  // V = V_N·(T/T_N)·(p_N/p): 100 Nm³/h · 293.15/273.15 · 1.01325/1.01325 = 107.3220 m³/h =
  // 472.525 US gal/min.
  NormalFlowInput input;
  input.flowText = "100";
  input.temperatureText = "20";
  input.pressureText = "1.01325";
  input.decimals = 2;
  expectShown(CalculateNormalToWorking(input), {"107.32 m³/h", "(= 472.53 gal/min)"},
              "20 °C and 1.01325 bar");
  // At 10 bar and 300 °C (573.15 K): 100·573.15/273.15·1.01325/10 = 21.2610 m³/h.
  input.temperatureText = "300";
  input.pressureText = "10";
  input.decimals = 3;
  EXPECT_EQ(CalculateNormalToWorking(input).first, "21.261 m³/h");
  // In Nm³/min the result is in m³/min: 2·600/273.15·1.01325/10 = 0.44514 m³/min.
  input.flowText = "2";
  input.flowUnit = 1;
  input.temperatureText = "600";
  input.temperatureUnit = 1;
  EXPECT_EQ(CalculateNormalToWorking(input).first, "0.445 m³/min");
  EXPECT_EQ(CopiedWorkingFlow(input).text, "0.445");
  EXPECT_EQ(CopiedWorkingFlow(input).unit, 1);
  // A temperature at or below absolute zero gives 0.
  input.temperatureText = "-300";
  input.temperatureUnit = 0;
  EXPECT_EQ(CalculateNormalToWorking(input).first, "0.000 m³/min");
}

TEST(NormalToWorking, RefusesWhatTheFormulaCannotTake) {
  NormalFlowInput input;
  input.flowText = "100";
  const std::string pressure(kNormalPressureLabel);
  for (const char* p : {"0", "-1"}) {
    input.pressureText = p;
    expectRefused(CalculateNormalToWorking(input), biggerThanZero(pressure), kNormalPressure, p);
  }
  input.pressureText = "abc";
  expectRefused(CalculateNormalToWorking(input), inputError(pressure), kNormalPressure, "abc");
  input.pressureText = "10000";
  input.flowText = "0";
  expectRefused(CalculateNormalToWorking(input), biggerThanZero(std::string(kNormalFlowLabel)),
                kNormalFlow, "no flow");
  input.flowText = "100";
  input.temperatureText = "warm";
  expectRefused(CalculateNormalToWorking(input), inputError("Temperature:"), kNormalTemperature,
                "temperature");
}

TEST(ValveZeta, FromKvAndCv) {
  // ζ = 16·d⁴/kv² (d in cm): kv 10 m³/h in 50 mm: 16·5⁴/10² = 100.
  ValveInput kv;
  kv.valueText = "10";
  kv.diameterText = "50";
  expectShown(CalculateValveZeta(kv), {"100.000", ""}, "kv 10, 50 mm");
  // 2 in. = 5.08 cm: 16·5.08⁴/100 = 106.5552.
  kv.diameterText = "2";
  kv.diameterUnit = 1;
  EXPECT_EQ(CalculateValveZeta(kv).first, "106.555");
  // Cv 10 gal/min is kv 8.6: 16·5⁴/8.6² = 135.2082.
  ValveInput cv;
  cv.cv = true;
  cv.valueText = "10";
  cv.diameterText = "50";
  cv.decimals = 2;
  EXPECT_EQ(CalculateValveZeta(cv).first, "135.21");
  cv.valueText = "0";
  expectRefused(CalculateValveZeta(cv), biggerThanZero("Cv value in gal/min:"), kValveValue,
                "Cv 0");
  kv.diameterText = "0";
  expectRefused(CalculateValveZeta(kv), biggerThanZero("Internal diameter of pipe:"),
                kValveDiameter, "diameter 0");
}

}  // namespace
}  // namespace druck
