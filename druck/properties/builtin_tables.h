// The three property tables built into druck: water at atmospheric pressure, saturated steam and
// dry air at 1000 mbar.  Values are texts, shown and copied into the medium panel as they stand.
#pragma once

#include <span>
#include <string_view>

namespace druck {

// Water: temperature °C, density kg/m³, dynamic viscosity 10⁻⁶ Pa s.
struct WaterRow {
  std::string_view celsius;
  std::string_view density;
  std::string_view viscosity;
};

// Saturated steam: temperature °C, saturation pressure mbar, density kg/m³, dynamic viscosity
// 10⁻⁶ Pa s.
struct SteamRow {
  std::string_view celsius;
  std::string_view pressureMbar;
  std::string_view density;
  std::string_view viscosity;
};

// Dry air: temperature °C, density at 1000 mbar kg/m³, dynamic viscosity 10⁻⁶ Pa s.
struct AirRow {
  std::string_view celsius;
  std::string_view density;
  std::string_view viscosity;
};

std::span<const WaterRow> WaterTable();  // 37 rows, 0 .. 300 °C
std::span<const SteamRow> SteamTable();  // 31 rows, 0 .. 300 °C in steps of 10
std::span<const AirRow> AirTable();      // 31 rows, -180 .. 1000 °C

}  // namespace druck
