// Economic pipe diameter: the tables' look-up with its rounding, the standard sizes around a
// diameter, and the report as the dialog shows it, against values worked out by hand.
#include "tools/economic_diameter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace druck {
namespace {

using Lines = std::vector<std::string>;

EconomicReport report(EconomicMedium medium, const std::string& flow, bool metric = true,
                      int unit = 0) {
  return CalculateEconomicDiameter({medium, flow, unit, metric});
}

TEST(EconomicDiameter, InterpolatesAndRoundsHalvesToEven) {
  struct Case {
    SizingTable table;
    double flow;
    int expected;  // worked out by hand from the table's two neighbouring points
  };
  const Case cases[] = {
      // 40 + (10 − 8.23)·10/(14.42 − 8.23) = 42.86
      {SizingTable::LiquidSmallViscosity, 10, 43},
      // 60 + (10 − 8.78)·10/(12.82 − 8.78) = 63.02
      {SizingTable::LiquidHighViscosity, 10, 63},
      // a table point itself, and the ends of the table
      {SizingTable::LiquidSmallViscosity, 1.41, 20},
      {SizingTable::LiquidSmallViscosity, 0.22, 10},
      {SizingTable::LiquidSmallViscosity, 0.2199, 1},
      {SizingTable::LiquidSmallViscosity, 14137.17, 1000},
      {SizingTable::LiquidSmallViscosity, 14137.18, 2000},
      {SizingTable::LiquidHighViscosity, 6000, 2000},
      {SizingTable::GasSmallPressure, 0.5, 1},
      // 10 + (0.8 − 0.71)·10/(4.64 − 0.71) = 10.23
      {SizingTable::GasSmallPressure, 0.8, 10},
      // a point of the gas table; 150 + 50·(2500 − 2003.94)/(4071.5 − 2003.94) = 162.00
      {SizingTable::GasHighPressure, 766.23, 100},
      {SizingTable::GasHighPressure, 2500, 162},
      // Halves go to the even integer: 30 + 10·(5.11 − 4.07)/(8.23 − 4.07) = 32.5 → 32,
      // 30 + 10·(7.19 − 4.07)/4.16 = 37.5 → 38, 60 + 10·(83.42 − 81.43)/(121.23 − 81.43) = 60.5
      // → 60, 60 + 10·(87.4 − 81.43)/39.8 = 61.5 → 62.
      {SizingTable::LiquidSmallViscosity, 5.11, 32},
      {SizingTable::LiquidSmallViscosity, 7.19, 38},
      {SizingTable::GasSmallPressure, 83.42, 60},
      {SizingTable::GasSmallPressure, 87.4, 62},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EconomicDiameter(c.table, c.flow), c.expected)
        << "table " << static_cast<int>(c.table) << " flow " << c.flow;
  }
}

TEST(EconomicDiameter, StandardSizesBelowAndAbove) {
  struct Case {
    bool metric;
    int value;
    int below;
    int above;
  };
  const Case cases[] = {
      {true, 43, 40, 50},           {true, 63, 50, 65},        {true, 11, 10, 15},
      {true, 999, 900, 1000},       {true, 5, 1, 1},           {true, 1500, 2000, 2000},
      {false, 984, 750, 1000},      {false, 3465, 3000, 3500}, {false, 100, 1, 1},
      {false, 25000, 30000, 30000},
  };
  for (const Case& c : cases) {
    const auto series = c.metric ? MetricSizes() : InchSizes();
    EXPECT_EQ(RoundDownSize(series, c.value), c.below) << c.value;
    EXPECT_EQ(RoundUpSize(series, c.value), c.above) << c.value;
  }
  EXPECT_TRUE(IsStandardSize(MetricSizes(), 65));
  EXPECT_FALSE(IsStandardSize(MetricSizes(), 60));
  EXPECT_TRUE(IsStandardSize(InchSizes(), 5000));
}

TEST(EconomicDiameter, PipeVelocityIsTheMeanVelocity) {
  // 10 m³/h through DN 40: (10/3600 m³/s) / (π/4 · 0.04² m²) = 2.2105 m/s.
  EXPECT_NEAR(PipeVelocity(10, 40), 2.21048532, 1e-8);
}

TEST(EconomicReport, LiquidTenCubicMetresAnHourInMetricUnits) {
  const EconomicReport r = report(EconomicMedium::Liquid, "10");
  ASSERT_TRUE(r.ok);
  // Velocities 10/3600/(π/4·d²): DN 40 2.2105, DN 50 1.4147, DN 65 0.8371 m/s.
  EXPECT_EQ(r.lines, (Lines{"Economic diameter for a rate of flow", "of 10 m³/h:", "",
                            "Small viscosity (ca.10^-6 m²/s)", "Optiaml pipe diameter about: 43 mm",
                            "Possible diameter: DN 40 ==> Velocity 2.21 m/s",
                            "Possible diameter: DN 50 ==> Velocity 1.41 m/s", "",
                            "High viscosity (100*10^-6 m²/s)", "Optimal pipe diameter about: 63 mm",
                            "Possible diameter: DN 50 ==> Velocity 1.41 m/s",
                            "Possible diameter: DN 65 ==> Velocity 0.84 m/s"}));
}

TEST(EconomicReport, GasSectionsAtTheEndsAndOnAStandardSize) {
  // 0.5 m³/h lies below both gas tables.
  EXPECT_EQ(report(EconomicMedium::Gas, "0.5").lines,
            (Lines{"Economic diameter of pipe for a rate of flow", "from 0.5 m³/h:", "",
                   "Small pressure (1 bar)", "Optimal pipe diameter < 10 mm!!", "",
                   "High pressure (much higher than 1 bar)", "Optimal pipe diameter < 10 mm!!"}));
  // 0.8 m³/h: D = 10 in the small-pressure table, a standard size, at 0.8/3600/(π/4·0.01²) =
  // 2.829 m/s; still below the high-pressure table.
  const EconomicReport r = report(EconomicMedium::Gas, "0.8");
  EXPECT_EQ(r.lines[4], "Optimal pipe diameter about: 10 mm");
  EXPECT_EQ(r.lines[5], "Possible diameter: DN 10 ==> Velocity 2.83 m/s");
  EXPECT_EQ(r.lines[6], "");
  // 30 m³/h: 40 + 10·(30 − 28.5)/(51.6 − 28.5) = 40.65 → 41, not standard: the gas spelling.
  EXPECT_EQ(report(EconomicMedium::Gas, "30").lines[4], "Optimal pipe diameter about.: 41 mm");
  // 6000 m³/h of a viscous liquid lies above its table.
  EXPECT_EQ(report(EconomicMedium::Liquid, "6000").lines.back(),
            "Optimal pipe diameter > 1000 mm!!");
  // 1.41 m³/h lands on DN 20 (1.41/3600/(π/4·0.02²) = 1.247 m/s): one possible diameter only.
  const EconomicReport onSize = report(EconomicMedium::Liquid, "1.41");
  EXPECT_EQ(onSize.lines[4], "Optimal pipe diameter about: 20 mm");
  EXPECT_EQ(onSize.lines[5], "Possible diameter: DN 20 ==> Velocity 1.25 m/s");
  EXPECT_EQ(onSize.lines[6], "");
}

TEST(EconomicReport, InchesForATableResultOf25Millimetres) {
  // 2.74 m³/h gives 20 + 10·(2.74 − 1.41)/(4.07 − 1.41) = 25 mm; 25/25.4 = 0.984 in. lies
  // between the sizes 3/4 in. (19.05 mm) and 1 in. (25.4 mm), where 2.74 m³/h flows at
  // 2.6704 m/s = 8.761 ft./s and 1.5021 m/s = 4.928 ft./s.
  const EconomicReport r = report(EconomicMedium::Liquid, "2.74", false);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.lines[3], "Small viscosity (10^-5 sq.ft./s)");
  EXPECT_EQ(r.lines[4], "Optimal pipe diameter about: 0.98 in.");
  EXPECT_EQ(r.lines[5], "Possible diameter: 0.75 in. ==> Velocity 8.76 ft./s");
  EXPECT_EQ(r.lines[6], "Possible diameter: 1.00 in. ==> Velocity 4.93 ft./s");
  EXPECT_EQ(r.lines[8], "High viscosity (100*10^-5 sq.ft./s)");
  EXPECT_EQ(r.sections[0].diameterMm, 25);
  EXPECT_EQ(r.sections[0].below, 750);
  EXPECT_EQ(r.sections[0].above, 1000);
}

TEST(EconomicReport, InchesOnAStandardSizeAndOutsideTheSizes) {
  // 60.39 m³/h of a viscous liquid: 100 + 50·(60.39 − 31.95)/(84.61 − 31.95) = 127.00 mm =
  // 5.000 in., a standard size; 60.39/3600/(π/4·0.127²) = 1.3242 m/s = 4.345 ft./s.  The second
  // section writes "in. " before the velocity.
  const EconomicReport r = report(EconomicMedium::Liquid, "60.39", false);
  EXPECT_EQ(r.lines.back(), "Possible diameter: 5.00 in.  ==> Velocity 4.34 ft./s");
  EXPECT_EQ(r.lines[r.lines.size() - 2], "Optimal pipe diameter about: 5.00 in.");
  // A table result of 1000 mm is 39.37 in., beyond the 24 in. of the inch sizes; 0.5 m³/h of a gas
  // is below its table (1 mm = 0.039 in.).
  EXPECT_EQ(report(EconomicMedium::Liquid, "14137.17", false).lines[4],
            "Optimal pipe diameter > 24 in.!!");
  EXPECT_EQ(report(EconomicMedium::Gas, "0.5", false).lines[4],
            "Optimal pipe diameter < 0,125 in.!!");
  EXPECT_EQ(report(EconomicMedium::Gas, "0.5", false).lines[3], "Low pressure (about 15 psi)");
}

TEST(EconomicReport, FlowFieldRules) {
  // An empty or zero flow is taken as 1 and shown as "1.0".
  for (const char* empty : {"", "0", " 0,0 "}) {
    const EconomicReport r = report(EconomicMedium::Liquid, empty);
    ASSERT_TRUE(r.ok) << empty;
    EXPECT_EQ(r.flowText, "1.0");
    EXPECT_EQ(r.lines[1], "of 1.0 m³/h:");
    EXPECT_DOUBLE_EQ(r.flowM3h, 1);
  }
  // A negative flow is looked up by its value; the report writes the text as typed.
  const EconomicReport negative = report(EconomicMedium::Liquid, "-10");
  EXPECT_EQ(negative.sections[0].diameterMm, 43);
  EXPECT_EQ(negative.lines[1], "of -10 m³/h:");
  // 10 l/s = 36 m³/h: 70 + 10·(36 − 34.08)/(47.77 − 34.08) = 71.40.
  const EconomicReport litres = report(EconomicMedium::Liquid, "10", true, 4);
  EXPECT_DOUBLE_EQ(litres.flowM3h, 36);
  EXPECT_EQ(litres.lines[1], "of 10 l/s:");
  EXPECT_EQ(litres.sections[0].diameterMm, 71);
}

TEST(EconomicReport, UnreadableFlowGivesTheDialogsErrorAndNoReport) {
  const EconomicReport liquid = report(EconomicMedium::Liquid, "abc");
  EXPECT_FALSE(liquid.ok);
  EXPECT_TRUE(liquid.lines.empty());
  ASSERT_EQ(liquid.messages.size(), 1u);
  EXPECT_EQ(liquid.messages[0].text,
            "Incorrect or no input in the input field!\nPlease adjust it!");
  const EconomicReport gas = report(EconomicMedium::Gas, "1..2", false);
  EXPECT_TRUE(gas.lines.empty());
  ASSERT_EQ(gas.messages.size(), 1u);
  EXPECT_EQ(gas.messages[0].text, "Incorrect or no input in input field!\nPlease correct it!");
}

}  // namespace
}  // namespace druck
