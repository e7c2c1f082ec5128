// Self-checks of the property data files that ship with the program: each reads, each gas's
// viscosity rises with temperature, each liquid's density and viscosity fall, and each vapour
// pressure entry meets its own normal boiling point.
#include "properties/fluid_files.h"
#include "properties/user_database.h"
#include "properties/vapour_pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

using namespace druck;

namespace {

std::filesystem::path shipped(const char* name) {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "druck" / "data" / name;
}

template <typename Entries>
void namesAreUnique(const Entries& entries) {
  std::set<std::string> names;
  for (const auto& entry : entries) EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
}

}  // namespace

TEST(ShippedData, GasesReadAndTheirViscosityRisesWithTemperature) {
  const GasFile file = ReadGasFile(shipped("GASE.STW"));
  ASSERT_TRUE(file.ok) << file.problem;
  EXPECT_GE(file.entries.size(), 15u);
  namesAreUnique(file.entries);
  for (const GasEntry& gas : file.entries) {
    SCOPED_TRACE(gas.name);
    EXPECT_GE(gas.points.size(), 5u);
    for (std::size_t i = 1; i < gas.points.size(); ++i) {
      EXPECT_GT(gas.points[i].celsius, gas.points[i - 1].celsius);
      EXPECT_GT(gas.points[i].viscosityMicroPaS, gas.points[i - 1].viscosityMicroPaS);
    }
    // Listed only where it is a gas at atmospheric pressure.
    EXPECT_GT(gas.points.front().celsius, gas.boilingC);
  }
  // Molar masses from the atomic weights: N2 = 2 · 14.007, CO2 = 12.011 + 2 · 15.999.
  EXPECT_NEAR(FindGas(file.entries, "Nitrogen")->molarMass, 28.014, 1e-9);
  EXPECT_NEAR(FindGas(file.entries, "Carbon dioxide")->molarMass, 44.009, 1e-9);
}

TEST(ShippedData, LiquidsReadAndThinOutWhenWarm) {
  const LiquidFile file = ReadLiquidFile(shipped("MEDIEN.STW"));
  ASSERT_TRUE(file.ok) << file.problem;
  EXPECT_GE(file.entries.size(), 15u);
  namesAreUnique(file.entries);
  for (const LiquidEntry& liquid : file.entries) {
    SCOPED_TRACE(liquid.name);
    for (std::size_t i = 1; i < liquid.points.size(); ++i) {
      EXPECT_GT(liquid.points[i].celsius, liquid.points[i - 1].celsius);
      EXPECT_LT(liquid.points[i].densityKgM3, liquid.points[i - 1].densityKgM3);
      EXPECT_LT(liquid.points[i].viscosityMicroPaS, liquid.points[i - 1].viscosityMicroPaS);
    }
    EXPECT_GE(liquid.points.front().celsius, liquid.meltingC);
    EXPECT_LE(liquid.points.back().celsius, liquid.boilingC + 0.5);
  }
  // Water at 20 °C agrees with the built-in water table (998.2 kg/m³, 1002 · 10⁻⁶ Pa s).
  const LiquidEntry* water = FindLiquid(file.entries, "Water");
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->points[2].celsius, 20);
  EXPECT_EQ(water->points[2].densityText, "998.2");
  EXPECT_EQ(water->points[2].viscosityText, "1002");
}

TEST(ShippedData, EachVapourPressureEntryMeetsItsNormalBoilingPoint) {
  const VapourFile file = ReadVapourFile(shipped("DADRU.DAD"));
  ASSERT_TRUE(file.ok) << file.problem;
  EXPECT_GE(file.substances.size(), 10u);
  namesAreUnique(file.substances);
  std::set<int> equations;
  for (const VapourSubstance& substance : file.substances) {
    SCOPED_TRACE(substance.name);
    equations.insert(substance.equation);
    EXPECT_NEAR(VapourPressureBar(substance, substance.boilingC), 1.01325, 0.03 * 1.01325);
    // The whole temperature field gives finite values.
    const TemperatureRange range = VapourTemperatureRange(substance);
    for (int t = range.lowestC; t <= range.highestC; ++t) {
      ASSERT_TRUE(std::isfinite(VapourPressureBar(substance, t))) << t;
      ASSERT_TRUE(std::isfinite(LiquidDensityKgM3(substance, t))) << t;
    }
    if (substance.equation == 1) {
      EXPECT_EQ(VapourPressureBar(substance, substance.criticalK - 273.15), substance.criticalBar);
    }
  }
  EXPECT_EQ(equations, (std::set<int>{1, 2, 3}));
}

TEST(ShippedData, UserDatabaseHoldsTwoExampleRecords) {
  const UserDatabaseRead read = LoadUserDatabase({{}, shipped("USER.DAT")});
  ASSERT_TRUE(read.ok) << read.problem;
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_TRUE(read.records[0].liquid);
  EXPECT_FALSE(read.records[1].liquid);
  // Nitrogen at 6000 mbar and 20 °C as an ideal gas: 28.014 / 22.414 · 6000 · 273.15 / 1013 /
  // 293.15 = 6.898 kg/m³.
  EXPECT_EQ(read.records[1].density, "6.898");
}
