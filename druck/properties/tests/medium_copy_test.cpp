// What each property source copies into the medium panel, the values its window shows, and the
// "Change pressure" dialog; expected values worked out by hand from the formulas and tables.
#include "properties/medium_copy.h"

#include "engine/units.h"
#include "properties/user_database.h"

#include <gtest/gtest.h>

using namespace druck;

namespace {

// The label of the unit a panel index stands for.
std::string_view unitOf(Quantity quantity, int index) {
  // The index is one the panel holds, so it must lie inside the label list of that quantity.
  return UnitLabels(quantity)[static_cast<std::size_t>(index)];
}

// A panel as the user may have left it: mass flow, kinematic viscosity, gas data in other units.
MediumPanel usedPanel() {
  // Each field a copy might write is set away from its default, so a test can tell which fields
  // the copy overwrites and which it leaves as they were.
  MediumPanel panel;
  SetFlowKind(panel, 1);
  panel.flowUnit = 2;
  panel.flowText = "5";
  SetViscosityKind(panel, 1);
  panel.viscosityUnit = 3;
  panel.densityUnit = 1;
  panel.pressureUnit = 0;
  panel.pressureText = "3";
  panel.temperatureInUnit = 1;
  panel.temperatureOutUnit = 2;
  return panel;
}

}  // namespace

TEST(MediumCopy, WaterAt20DegreesIsTheLiquidOfTheRow) {
  MediumPanel panel = usedPanel();
  // Row 10 is the 20 °C row. The copy moves the density unit from index 1 to "kg/m³", the
  // viscosity kind from 1 to 0 and the viscosity unit from 3 to index 0, which is "10-6 kg/ms".
  CopyWater(WaterTable()[10], panel);
  EXPECT_EQ(panel.name, "Water");
  EXPECT_FALSE(panel.isGas);
  EXPECT_EQ(panel.densityText, "998.2");
  EXPECT_EQ(unitOf(Quantity::Density, panel.densityUnit), "kg/m³");
  EXPECT_EQ(panel.viscosityKind, 0);
  EXPECT_EQ(panel.viscosityText, "1002");
  EXPECT_EQ(unitOf(Quantity::DynamicViscosity, panel.viscosityUnit), "10-6 kg/ms");
  // The flow and the gas data are not the source's to change.
  EXPECT_EQ(panel.flowKind, 1);
  EXPECT_EQ(panel.flowUnit, 2);
  EXPECT_EQ(panel.flowText, "5");
  EXPECT_EQ(panel.pressureText, "3");
}

TEST(MediumCopy, SaturatedSteamAt100DegreesCarriesItsGasData) {
  MediumPanel panel = usedPanel();
  // Row 10 is the 100 °C row; its texts go into the panel unchanged, and the outlet temperature
  // unit moves from index 2 to "°C" like the inlet one.
  CopySteam(SteamTable()[10], panel);
  EXPECT_EQ(panel.name, "Saturated steam");
  EXPECT_TRUE(panel.isGas);
  EXPECT_EQ(panel.densityText, "0.5974");
  EXPECT_EQ(unitOf(Quantity::Density, panel.densityUnit), "kg/m³");
  EXPECT_EQ(panel.viscosityKind, 0);
  EXPECT_EQ(panel.viscosityText, "12.02");
  EXPECT_EQ(panel.viscosityUnit, 0);
  EXPECT_EQ(panel.pressureText, "1013.2");
  EXPECT_EQ(unitOf(Quantity::Pressure, panel.pressureUnit), "mbar");
  EXPECT_EQ(panel.temperatureInText, "100");
  EXPECT_EQ(panel.temperatureOutText, "100");
  EXPECT_EQ(unitOf(Quantity::Temperature, panel.temperatureInUnit), "°C");
  EXPECT_EQ(unitOf(Quantity::Temperature, panel.temperatureOutUnit), "°C");
}

TEST(MediumCopy, AirAtAnotherPressure) {
  const AirRow& row = AirTable()[10];  // 20 °C, 1.1881 kg/m³ at 1000 mbar
  ASSERT_EQ(row.celsius, "20");
  // 1.1881 · 2000 / 1000 = 2.3762, shown with two decimals.
  EXPECT_EQ(AirDensityText(row, "2000"), "2.38");
  // At exactly "1000" the table text comes back verbatim, keeping its four decimals.
  EXPECT_EQ(AirDensityText(row, "1000"), "1.1881");
  EXPECT_EQ(AirDensityText(row, "500"), "0.59");
  // 1000 mbar = 14.50 psi, 2000 mbar = 29.01 psi.
  EXPECT_EQ(PsiLabel("1000"), "(= 15 psi)");
  EXPECT_EQ(PsiLabel("2000"), "(= 29 psi)");

  MediumPanel panel = usedPanel();
  // The panel gets four significant digits instead of the window's two decimals: 2.3762 becomes
  // "2.376", not "2.38".
  CopyAir(row, "2000", panel);
  EXPECT_EQ(panel.name, "air");
  EXPECT_TRUE(panel.isGas);
  EXPECT_EQ(panel.densityText, "2.376");
  EXPECT_EQ(panel.viscosityText, "17.98");
  EXPECT_EQ(panel.pressureText, "2000");
  EXPECT_EQ(unitOf(Quantity::Pressure, panel.pressureUnit), "mbar");
  EXPECT_EQ(panel.temperatureInText, "20");
  EXPECT_EQ(panel.temperatureOutText, "20");
  EXPECT_EQ(unitOf(Quantity::Temperature, panel.temperatureOutUnit), "°C");

  CopyAir(row, "1000", panel);
  EXPECT_EQ(panel.densityText, "1.1881");
}

TEST(MediumCopy, GasDensityFromTheMolarMass) {
  // The aggregate orders are name, description, molar mass, melting, boiling, points for the gas
  // and °C, density text, density, viscosity text, viscosity for the point.
  GasEntry nitrogen{"Nitrogen", "N2", 28.02, -210, -196, {{0, "", 0, "16.6", 16.6}}};
  // 28.02 / 22.414 · 1013 · 273.15 / 1013 / 273.15 = 1.2501 kg/m³.
  EXPECT_EQ(GasDensityText(nitrogen, nitrogen.points[0], "1013"), "1,25");
  EXPECT_NEAR(GasDensityKgM3(28.02, 1013, 0), 1.25011, 1e-5);
  // At 2026 mbar and 273.15 °C: twice the pressure, twice the absolute temperature.
  EXPECT_NEAR(GasDensityKgM3(28.02, 2026, 273.15), 1.25011, 1e-5);
  EXPECT_EQ(GasDensityText(nitrogen, nitrogen.points[0], "x"), "");

  // Hydrogen at 100 °C: 2.016 / 22.414 · 273.15 / 373.15 = 0.06584 kg/m³; the window shows
  // "0,07", the panel gets four digits (two decimals would be 6 % off).
  GasEntry hydrogen{"Hydrogen", "H2", 2.016, -259, -253, {{100, "", 0, "10.4", 10.4}}};
  EXPECT_EQ(GasDensityText(hydrogen, hydrogen.points[0], "1013"), "0,07");
  MediumPanel panel = usedPanel();
  // The density goes in as "0.06584" with four significant digits, and the temperature text is the
  // point's whole °C written as "100".
  CopyGas(hydrogen, hydrogen.points[0], "1013", panel);
  EXPECT_EQ(panel.name, "Hydrogen");
  EXPECT_TRUE(panel.isGas);
  EXPECT_EQ(panel.densityText, "0.06584");
  EXPECT_EQ(unitOf(Quantity::Density, panel.densityUnit), "kg/m³");
  EXPECT_EQ(panel.viscosityText, "10.4");
  EXPECT_EQ(panel.viscosityKind, 0);
  EXPECT_EQ(panel.pressureText, "1013");
  EXPECT_EQ(unitOf(Quantity::Pressure, panel.pressureUnit), "mbar");
  EXPECT_EQ(panel.temperatureInText, "100");
  EXPECT_EQ(panel.temperatureOutText, "100");
  EXPECT_EQ(unitOf(Quantity::Temperature, panel.temperatureInUnit), "°C");
}

TEST(MediumCopy, LiquidOfTheFileAtOneTemperature) {
  LiquidEntry ethanol{"Ethanol", "", -114, 78, {{20, "789.4", 789.4, "1200", 1200}}};
  MediumPanel panel = usedPanel();
  // isGas is set to true beforehand, so the assertion below shows that copying a liquid clears it.
  panel.isGas = true;
  CopyLiquid(ethanol, ethanol.points[0], panel);
  EXPECT_EQ(panel.name, "Ethanol");
  EXPECT_FALSE(panel.isGas);
  EXPECT_EQ(panel.densityText, "789.4");
  EXPECT_EQ(unitOf(Quantity::Density, panel.densityUnit), "kg/m³");
  EXPECT_EQ(panel.viscosityKind, 0);
  EXPECT_EQ(panel.viscosityText, "1200");
  EXPECT_EQ(panel.viscosityUnit, 0);
}

TEST(MediumCopy, UserRecordsInMetricAndUsDatabases) {
  // By the assertions below, the record gives temperature "35", pressure "1100", density "1.15"
  // and viscosity "13.5" to the panel.
  const UserRecord biogas{"Biogas", false, "35", "1100", "1.15", "13.5", "digester"};
  const struct {
    bool us;
    std::string_view density, viscosity, pressure, temperature;
  } cases[] = {
      {false, "kg/m³", "10-6 kg/ms", "mbar", "°C"},
      {true, "lb./cu.ft.", "cP", "psi", "degF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.us);
    MediumPanel panel = usedPanel();
    // US units only choose the unit labels (lb./cu.ft., cP, psi, degF); the texts are copied
    // without conversion, so the density stays "1.15" in both cases.
    CopyUserRecord(biogas, c.us, panel);
    EXPECT_EQ(panel.name, "Biogas");
    EXPECT_TRUE(panel.isGas);
    EXPECT_EQ(panel.densityText, "1.15");
    EXPECT_EQ(unitOf(Quantity::Density, panel.densityUnit), c.density);
    EXPECT_EQ(panel.viscosityKind, 0);
    EXPECT_EQ(panel.viscosityText, "13.5");
    EXPECT_EQ(unitOf(Quantity::DynamicViscosity, panel.viscosityUnit), c.viscosity);
    EXPECT_EQ(panel.pressureText, "1100");
    EXPECT_EQ(unitOf(Quantity::Pressure, panel.pressureUnit), c.pressure);
    EXPECT_EQ(panel.temperatureInText, "35");
    EXPECT_EQ(panel.temperatureOutText, "35");
    EXPECT_EQ(unitOf(Quantity::Temperature, panel.temperatureInUnit), c.temperature);
    EXPECT_EQ(unitOf(Quantity::Temperature, panel.temperatureOutUnit), c.temperature);
  }

  // A liquid record leaves the gas data alone; a long name is cut to the panel's 22 characters.
  const UserRecord oil{"Heat transfer oil grade B, 2021 batch", true, "80", "", "840", "4100", ""};
  MediumPanel panel = usedPanel();
  // The name is cut after kMediumNameMaxLength UTF-8 characters, and a liquid record leaves the
  // pressure "3" and temperature unit 1 from usedPanel untouched.
  CopyUserRecord(oil, false, panel);
  EXPECT_EQ(panel.name, "Heat transfer oil grad");
  EXPECT_FALSE(panel.isGas);
  EXPECT_EQ(panel.pressureText, "3");
  EXPECT_EQ(panel.temperatureInUnit, 1);
}

// The number is converted to bar through the unit table and rounded to whole mbar. "1 000,4" mbar
// gives 1000.4 and so 1000; 250 bar is still accepted, while 0.0004 bar rounds to 0 mbar and fails
// the check that the result is above zero. "in.wtr." is looked up as "in. wtr.", so 10 inches of
// water give 25 mbar.
TEST(MediumCopy, ChangePressureInEveryUnitAndItsRefusals) {
  const struct {
    const char* text;
    std::string_view unit;
    const char* mbar;  // nullptr: "Incorrect input!"
  } cases[] = {
      {"1000", "mbar", "1000"},
      {"2", "bar", "2000"},
      {"1 000,4", "mbar", "1000"},
      {"760", "Torr", "1013"},       // 1.01325 bar
      {"1", "atm", "1013"},
      {"1", "at", "981"},            // 0.980665 bar
      {"1", "ata", "981"},
      {"10", "m WS", "981"},         // 0.980665 bar
      {"2088.5", "lbw./sq.ft.", "1000"},  // 0.99998 bar
      {"14.5038", "psi", "1000"},    // 1.0000 bar
      {"33.455", "ft.wtr.", "1000"}, // 0.99999 bar
      {"10", "in.wtr.", "25"},       // 0.0249 bar, not 10 bar
      {"250", "bar", "250000"},
      {"250.1", "bar", nullptr},
      {"0", "bar", nullptr},
      {"-5", "bar", nullptr},
      {"0.0004", "bar", nullptr},    // 0.4 mbar rounds to nothing
      {"abc", "bar", nullptr},
      {"", "mbar", nullptr},
  };
  const auto units = ChangePressureUnits();
  // The dialog offers these 11 labels in this order, with mbar first.
  ASSERT_EQ(units.size(), 11u);
  EXPECT_EQ(units[0], "mbar");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::string(c.unit));
    // A label that is not in the list leaves the index at -1, which the assertion below catches.
    int index = -1;
    for (std::size_t i = 0; i < units.size(); ++i) {
      if (units[i] == c.unit) index = static_cast<int>(i);
    }
    ASSERT_GE(index, 0);
    // An empty text is refused through the blank check, whatever ReadNumber makes of it.
    const PressureChange change = ChangePressure(c.text, index);
    if (c.mbar != nullptr) {
      EXPECT_TRUE(change.ok);
      EXPECT_EQ(change.pressureMbarText, c.mbar);
    } else {
      EXPECT_FALSE(change.ok);
      EXPECT_EQ(change.message.text, "Incorrect input!");
      EXPECT_EQ(change.message.icon, MessageIcon::Error);
    }
  }
}
