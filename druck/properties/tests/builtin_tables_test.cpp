// The built-in tables against independent reference values: water and steam against IAPWS-95 with
// the IAPWS 2008 viscosity, dry air against the reference equation of Lemmon et al. with the
// viscosity of Lemmon and Jacobsen.  The tolerances are wide enough for the tables' own (older)
// data and narrow enough to catch a mistyped row.
#include "properties/builtin_tables.h"

#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace druck;

namespace {

double number(std::string_view text) {
  const NumberRead read = ReadNumber(text);
  EXPECT_TRUE(read.ok) << text;
  return read.value;
}

double relative(double value, double reference) { return std::fabs(value / reference - 1); }

}  // namespace

TEST(BuiltinTables, WaterRowsAgreeWithIapws95) {
  // /usr/bin/python3 with python3-iapws 1.5.2: IAPWS95(T=t+273.15, P=0.101325) below 100 °C,
  // IAPWS95(T=t+273.15, x=0) from 100 °C on; .rho and .mu·1e6.
  const struct {
    int celsius;
    double density, viscosity;
  } reference[] = {
      {0, 999.84, 1791.8},  {2, 999.94, 1673.5},  {4, 999.97, 1567.3},  {6, 999.94, 1471.5},
      {8, 999.85, 1384.7},  {10, 999.70, 1305.9}, {12, 999.50, 1234.0}, {14, 999.25, 1168.3},
      {16, 998.95, 1108.1}, {18, 998.60, 1052.7}, {20, 998.21, 1001.6}, {22, 997.77, 954.4},
      {24, 997.30, 910.7},  {26, 996.79, 870.1},  {28, 996.24, 832.4},  {30, 995.65, 797.2},
      {32, 995.03, 764.4},  {34, 994.37, 733.7},  {36, 993.69, 705.0},  {38, 992.97, 678.0},
      {40, 992.22, 652.7},  {45, 990.21, 595.8},  {50, 988.04, 546.5},  {55, 985.69, 503.6},
      {60, 983.20, 466.0},  {65, 980.55, 432.9},  {70, 977.76, 403.5},  {75, 974.84, 377.4},
      {80, 971.79, 354.1},  {85, 968.61, 333.1},  {90, 965.31, 314.2},  {95, 961.89, 297.1},
      {100, 958.35, 281.6}, {150, 917.01, 182.6}, {200, 864.66, 134.6}, {250, 798.89, 106.3},
      {300, 712.14, 85.9},
  };
  const auto table = WaterTable();
  ASSERT_EQ(table.size(), std::size(reference));
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].celsius);
    EXPECT_EQ(number(table[i].celsius), reference[i].celsius);
    EXPECT_LT(relative(number(table[i].density), reference[i].density), 0.0005);
    // The table's viscosities above 100 °C come from older data, up to 3.7 % above IAPWS 2008.
    EXPECT_LT(relative(number(table[i].viscosity), reference[i].viscosity), 0.04);
  }
  EXPECT_EQ(table[10].density, "998.2");
  EXPECT_EQ(table[10].viscosity, "1002");
}

TEST(BuiltinTables, SaturatedSteamRowsAgreeWithIapws95) {
  // /usr/bin/python3 with python3-iapws 1.5.2: IAPWS95(T=t+273.15, x=1) (0 °C at the triple
  // point 273.16 K); .P·1e4 mbar, .rho, .mu·1e6.
  const struct {
    int celsius;
    double pressure, density, viscosity;
  } reference[] = {
      {0, 6.117, 0.004855, 8.95},   {10, 12.28, 0.009407, 9.24},  {20, 23.39, 0.01731, 9.54},
      {30, 42.47, 0.03042, 9.86},   {40, 73.85, 0.05124, 10.2},   {50, 123.5, 0.08315, 10.5},
      {60, 199.5, 0.1304, 10.9},    {70, 312.0, 0.1984, 11.2},    {80, 474.1, 0.2937, 11.5},
      {90, 701.8, 0.4239, 11.9},    {100, 1014, 0.5982, 12.2},    {110, 1434, 0.8269, 12.6},
      {120, 1987, 1.122, 12.9},     {130, 2703, 1.497, 13.3},     {140, 3615, 1.967, 13.6},
      {150, 4762, 2.548, 14.0},     {160, 6182, 3.26, 14.3},      {170, 7922, 4.122, 14.6},
      {180, 10030, 5.159, 15.0},    {190, 12550, 6.395, 15.3},    {200, 15550, 7.861, 15.7},
      {210, 19080, 9.588, 16.0},    {220, 23200, 11.62, 16.4},    {230, 27970, 13.99, 16.7},
      {240, 33470, 16.75, 17.1},    {250, 39760, 19.97, 17.4},    {260, 46920, 23.71, 17.8},
      {270, 55030, 28.07, 18.2},    {280, 64170, 33.16, 18.6},    {290, 74420, 39.13, 19.1},
      {300, 85880, 46.17, 19.6},
  };
  const auto table = SteamTable();
  ASSERT_EQ(table.size(), std::size(reference));
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].celsius);
    EXPECT_EQ(number(table[i].celsius), reference[i].celsius);
    EXPECT_LT(relative(number(table[i].pressureMbar), reference[i].pressure), 0.003);
    EXPECT_LT(relative(number(table[i].density), reference[i].density), 0.003);
    // The table's steam viscosity rises linearly at low temperatures and lies up to 10.4 % below
    // IAPWS 2008 at 0 °C; from 120 °C on within 1.5 %.
    EXPECT_LT(relative(number(table[i].viscosity), reference[i].viscosity),
              reference[i].celsius < 120 ? 0.11 : 0.015);
  }
}

TEST(BuiltinTables, DryAirRowsAgreeWithTheReferenceEquation) {
  // /usr/bin/python3 with python3-iapws 1.5.2: iapws.humidAir.Air(T=t+273.15, P=0.1), .rho and
  // .mu·1e6 (Lemmon et al. 2000, Lemmon and Jacobsen 2004).
  const struct {
    int celsius;
    double density, viscosity;
  } reference[] = {
      {-180, 3.839, 6.63},  {-160, 3.124, 8.00},   {-140, 2.640, 9.31},  {-120, 2.288, 10.6},
      {-100, 2.020, 11.8},  {-80, 1.808, 12.9},    {-60, 1.637, 14.1},   {-40, 1.496, 15.2},
      {-20, 1.377, 16.2},   {0, 1.276, 17.2},      {20, 1.189, 18.2},    {40, 1.113, 19.2},
      {60, 1.046, 20.1},    {80, 0.9864, 21.0},    {100, 0.9335, 21.9},  {120, 0.8860, 22.8},
      {140, 0.8430, 23.6},  {160, 0.8041, 24.4},   {180, 0.7686, 25.3},  {200, 0.7361, 26.0},
      {250, 0.6657, 28.0},  {300, 0.6076, 29.8},   {350, 0.5588, 31.6},  {400, 0.5173, 33.3},
      {450, 0.4816, 34.9},  {500, 0.4504, 36.5},   {600, 0.3988, 39.6},  {700, 0.3579, 42.5},
      {800, 0.3245, 45.3},  {900, 0.2969, 48.0},   {1000, 0.2736, 50.6},
  };
  const auto table = AirTable();
  ASSERT_EQ(table.size(), std::size(reference));
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].celsius);
    EXPECT_EQ(number(table[i].celsius), reference[i].celsius);
    EXPECT_LT(relative(number(table[i].density), reference[i].density), 0.004);
    // The table's viscosity falls behind the reference at high temperature, 5.4 % at 1000 °C.
    EXPECT_LT(relative(number(table[i].viscosity), reference[i].viscosity), 0.06);
  }
}
