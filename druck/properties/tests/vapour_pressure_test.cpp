// The vapour pressure database: its lines, the three equations against reference values, the
// liquid density, the temperature range and the accelerating up/down step.
#include "properties/vapour_pressure.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace druck;

namespace {

// Water with the Wagner coefficients, critical data and a Rackett Z of the shipped file.
const char* kWaterLine =
    "Water\tH2O\t18,015\t0\t100\t1\t-7.76451\t1.45838\t-2.7758\t-1.23303\t275\t647\t647.3\t221.2"
    "\t0.9982\t293.15\t0.356";

VapourSubstance parseOne(const std::string& line) {
  const VapourFile file = ParseVapourFile(line + "\r\n");
  EXPECT_TRUE(file.ok) << file.problem;
  return file.ok ? file.substances.at(0) : VapourSubstance{};
}

double relative(double value, double reference) { return std::fabs(value / reference - 1); }

}  // namespace

TEST(VapourPressure, ALineHasSeventeenFieldsWithPointOrComma) {
  const VapourSubstance water = parseOne(kWaterLine);
  EXPECT_EQ(water.name, "Water");
  EXPECT_EQ(water.description, "H2O");
  EXPECT_DOUBLE_EQ(water.molarMass, 18.015);
  EXPECT_EQ(water.equation, 1);
  EXPECT_DOUBLE_EQ(water.a, -7.76451);
  EXPECT_DOUBLE_EQ(water.d, -1.23303);
  EXPECT_EQ(water.lowestK, 275);
  EXPECT_EQ(water.highestK, 647);
  EXPECT_DOUBLE_EQ(water.criticalK, 647.3);
  EXPECT_DOUBLE_EQ(water.criticalBar, 221.2);
  EXPECT_DOUBLE_EQ(water.referenceDensityGcm3, 0.9982);
  EXPECT_DOUBLE_EQ(water.referenceK, 293.15);
  EXPECT_DOUBLE_EQ(water.rackettZ, 0.356);
}

TEST(VapourPressure, ADefectLineMakesTheWholeFileDefect) {
  std::string good(kWaterLine);
  good += '\n';
  const struct {
    std::string line;
    const char* problem;
  } cases[] = {
      {"Water\tH2O\t18\t0\t100\t1\t-7.7\t1.4\t-2.7\t-1.2\t275\t647\t647.3\t221.2\t0.9982\t293",
       "line 2: 16 fields instead of 17"},
      {"\tH2O\t18\t0\t100\t1\t-7.7\t1.4\t-2.7\t-1.2\t275\t647\t647.3\t221.2\t0.9982\t293\t0.3",
       "line 2: no name"},
      {"W\tH2O\t18\t0\t100\t4\t-7.7\t1.4\t-2.7\t-1.2\t275\t647\t647.3\t221.2\t0.9982\t293\t0.3",
       "line 2: the equation type is not 1, 2 or 3"},
      {"W\tH2O\t18\t0\t100\t1\tx\t1.4\t-2.7\t-1.2\t275\t647\t647.3\t221.2\t0.9982\t293\t0.3",
       "line 2: field 7 is no number"},
      {"W\tH2O\t18\t0\t100\t1\t-7.7\t1.4\t-2.7\t-1.2\t275.5\t647\t647.3\t221.2\t0.9982\t293\t0.3",
       "line 2: the range of validity is not in whole K"},
      {"W\tH2O\t18\t0\t100\t1\t-7.7\t1.4\t-2.7\t-1.2\t275\t647\t0\t221.2\t0.9982\t293\t0.3",
       "line 2: critical or density data at or below zero"},
      {"W\tH2O\t18\t0\t100\t1\t-7.7\t1.4\t-2.7\t-1.2\t300\t301\t647.3\t221.2\t0.9982\t293\t0.3",
       "line 2: no whole degree within the range of validity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string text = good;
    text += c.line;
    text += '\n';
    const VapourFile file = ParseVapourFile(text);
    EXPECT_FALSE(file.ok);
    EXPECT_TRUE(file.substances.empty());
    EXPECT_EQ(file.problem, c.problem);
  }
  EXPECT_FALSE(ReadVapourFile("/nonexistent/DADRU.DAD").ok);
  EXPECT_EQ(VapourFileMissingMessage().text,
            "The file \"DADRU.DAD\" was not found or is damaged.\n"
            "It is not possible to show the database.");
}

TEST(VapourPressure, WagnerEquationForWaterAgainstIapws) {
  const VapourSubstance water = parseOne(kWaterLine);
  // /usr/bin/python3 with python3-iapws 1.5.2: IAPWS95(T=t+273.15, x=0).P·10 (bar).  With the
  // absolute temperature taken as t + 274 K, 20 °C would come out 5.5 % high.
  const struct {
    double celsius, bar;
  } reference[] = {{20, 0.0233932}, {50, 0.1235195}, {100, 1.0141800}, {150, 4.7616454}};
  for (const auto& r : reference) {
    EXPECT_LT(relative(VapourPressureBar(water, r.celsius), r.bar), 0.001) << r.celsius;
  }
}

TEST(VapourPressure, WagnerEquationAtTheCriticalTemperatureGivesTheCriticalPressure) {
  VapourSubstance substance = parseOne(kWaterLine);
  substance.criticalK = 600.15;
  EXPECT_EQ(VapourPressureBar(substance, 327), substance.criticalBar);
}

TEST(VapourPressure, FrostKalkwarfEquationForAmmoniaAgainstItsReference) {
  // The shipped ammonia coefficients.
  const VapourSubstance ammonia = parseOne(
      "Ammonia\tNH3\t17.031\t-77.7\t-33.3\t2\t43.42241\t4028.659\t-4.857297\t611.796\t200\t400"
      "\t405.4\t113.33\t0.639\t273\t0.2465");
  // /usr/bin/python3 with python3-iapws 1.5.2: iapws.ammonia.NH3(T=t+273.15, x=0).P·10 (bar).
  // At -70 °C a Newton step in p itself from the start value 1.325 bar lands below zero.
  const struct {
    double celsius, bar;
  } reference[] = {{-70, 0.1094}, {-33.3, 1.0146}, {20, 8.5748}, {100, 62.553}};
  for (const auto& r : reference) {
    EXPECT_LT(relative(VapourPressureBar(ammonia, r.celsius), r.bar), 0.013) << r.celsius;
  }
}

TEST(VapourPressure, AntoineEquationByHand) {
  // Water, Antoine in bar: ln p = 11.683445 - 3816.44 / (T - 46.13).  At 100 °C:
  // 3816.44 / 327.02 = 11.670357, p = e^0.013088 = 1.013174 bar.
  const VapourSubstance water = parseOne(
      "Water\t\t18\t0\t100\t3\t11.683445\t3816.44\t-46.13\t0\t284\t441\t647.3\t221.2\t0.9982"
      "\t293.15\t0.356");
  EXPECT_NEAR(VapourPressureBar(water, 100), 1.013174, 2e-6);
  EXPECT_EQ(VapourPressureText(VapourPressureBar(water, 100)), "1.013");
}

TEST(VapourPressure, LiquidDensityOfTheRackettForm) {
  const VapourSubstance water = parseOne(kWaterLine);
  // At the reference temperature x = 0: ρ = ρr · 1000.
  EXPECT_NEAR(LiquidDensityKgM3(water, 20), 998.2, 1e-9);
  // By hand at 100 °C: x = (1 - 373.15/647.3)^(2/7) - (1 - 293.15/647.3)^(2/7)
  //   = 0.423529^(2/7) - 0.547120^(2/7) = 0.782339 - 0.841717 = -0.059378;
  // ρ = 998.2 · 0.356^0.059378 = 938.8 kg/m³ (IAPWS-95: 958.3; the Rackett form is within 2.2 %
  // of it over 1..300 °C with this Z).
  EXPECT_NEAR(LiquidDensityKgM3(water, 100), 938.8, 0.1);
  EXPECT_EQ(LiquidDensityText(LiquidDensityKgM3(water, 100)), "939");
  EXPECT_EQ(LiquidDensityText(std::nan("")), "");
  EXPECT_EQ(VapourPressureText(std::nan("")), "");
}

TEST(VapourPressure, TemperatureRangeOfTheField) {
  const struct {
    int lowestK, highestK, lowestC, highestC;
  } cases[] = {
      {275, 647, 2, 370},    // 373 moves down to 370
      {250, 375, -23, 100},  // 101 moves down to 100
      {250, 373, -23, 95},   // 99 moves down to 95
      {250, 379, -23, 105},  // 105 stays
      {200, 250, -73, -20},  // -24 moves up, towards zero, to -20
      {200, 254, -73, -20},  // -20 stays
  };
  VapourSubstance substance = parseOne(kWaterLine);
  for (const auto& c : cases) {
    substance.lowestK = c.lowestK;
    substance.highestK = c.highestK;
    const TemperatureRange range = VapourTemperatureRange(substance);
    EXPECT_EQ(range.lowestC, c.lowestC) << c.lowestK;
    EXPECT_EQ(range.highestC, c.highestC) << c.highestK;
  }
}

TEST(VapourPressure, UpDownStepGrowsWhileHeldAndFallsBackWhenReleased) {
  TemperatureStepper stepper;
  std::vector<int> steps{stepper.step()};
  for (int i = 0; i < 5; ++i) {
    stepper.Grow();
    steps.push_back(stepper.step());
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 5, 10, 20, 20}));
  stepper.Reset();
  EXPECT_EQ(stepper.step(), 1);
  EXPECT_EQ(TemperatureStepper::kGrowIntervalMs, 300);
}

TEST(VapourPressure, FindByName) {
  const VapourFile file = ParseVapourFile(kWaterLine);
  ASSERT_TRUE(file.ok);
  EXPECT_EQ(FindSubstance(file.substances, "WATER"), &file.substances[0]);
  EXPECT_EQ(FindSubstance(file.substances, "Wat"), nullptr);
}
