// What each property source puts into the medium panel ("Copy to medium window"), and the values
// its window shows: the air density at another pressure, the density of a gas from its molar
// mass, and the "Change pressure" dialog that sets either pressure.
#pragma once

#include "engine/medium_inputs.h"
#include "engine/messages.h"
#include "properties/builtin_tables.h"
#include "properties/fluid_files.h"

#include <span>
#include <string>
#include <string_view>

namespace druck {

struct UserRecord;

inline constexpr std::string_view kWaterName = "Water";
inline constexpr std::string_view kSteamName = "Saturated steam";
inline constexpr std::string_view kAirName = "air";
inline constexpr std::string_view kAirDefaultPressureMbar = "1000";
inline constexpr std::string_view kGasDefaultPressureMbar = "1013";

// Water: "Liquid", "Water", the row's density in "kg/m³" and viscosity as "Abs.viscos." in the
// list's first unit.
void CopyWater(const WaterRow& row, MediumPanel& panel);

// Saturated steam: "Gas", "Saturated steam", the row's density and viscosity; p1 = the row's
// pressure in "mbar", T1 = T2 = the row's temperature in "°C".
void CopySteam(const SteamRow& row, MediumPanel& panel);

// The density of dry air the window shows for a pressure (absolute, mbar, as its field holds it):
// the table's text at "1000", otherwise ρ · p / 1000 with two decimals.
std::string AirDensityText(const AirRow& row, std::string_view pressureMbarText);

// "(= n psi)" beside the air pressure in mbar.
std::string PsiLabel(std::string_view pressureMbarText);

// Dry air: "Gas", "air", the density for the pressure and the row's viscosity; p1 = the pressure
// in "mbar", T1 = T2 = the row's temperature in "°C".
void CopyAir(const AirRow& row, std::string_view pressureMbarText, MediumPanel& panel);

// The density of a gas of molar mass M (kg/kmol) at p (mbar, absolute) and t (°C) as an ideal gas
// from its molar volume 22.414 m³/kmol at 273.15 K and 1013 mbar.
double GasDensityKgM3(double molarMass, double pressureMbar, double celsius);

// The density as the gas window writes it: two decimals with a decimal comma ("1,25").  "" when
// the pressure text is no number.
std::string GasDensityText(const GasEntry& gas, const FluidPoint& point,
                           std::string_view pressureMbarText);

// A diverse gas at one of its temperatures: "Gas", its name, the density for the pressure and the
// viscosity of that temperature; p1 = the pressure in "mbar", T1 = T2 = the temperature in "°C".
void CopyGas(const GasEntry& gas, const FluidPoint& point, std::string_view pressureMbarText,
             MediumPanel& panel);

// A diverse liquid at one of its temperatures: "Liquid", its name, density and viscosity.
void CopyLiquid(const LiquidEntry& liquid, const FluidPoint& point, MediumPanel& panel);

// A record of the user database, whose values are in the database's units (US or metric).
void CopyUserRecord(const UserRecord& record, bool usUnits, MediumPanel& panel);

// "Change pressure": the units offered (in their order) and the reading of the new pressure.
std::span<const std::string_view> ChangePressureUnits();
inline constexpr std::string_view kChangePressureTitle = "Change pressure";
inline constexpr std::string_view kChangePressureLabel = "Pressure change to:";
inline constexpr std::string_view kChangePressureNote = "(max. 250 bar)";
inline constexpr std::string_view kIncorrectInput = "Incorrect input!";

struct PressureChange {
  bool ok = false;
  std::string pressureMbarText;  // the new pressure, whole mbar
  Message message;               // "Incorrect input!" when not ok
};

// Reads the typed pressure in the unit of index `unitIndex` of ChangePressureUnits() and gives it
// in whole mbar.  Text that is no number, a pressure at or below zero and one above 250 bar are
// refused with "Incorrect input!".
PressureChange ChangePressure(std::string_view text, int unitIndex);

}  // namespace druck
