// The copies of the property sources into the medium panel.
#include "properties/medium_copy.h"

#include "engine/number_text.h"
#include "engine/units.h"
#include "properties/user_database.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace druck {
namespace {

// Molar volume of an ideal gas at 273.15 K and 1013 mbar, m³/kmol.
constexpr double kMolarVolume = 22.414;
// The highest pressure "Change pressure" takes, bar.
constexpr double kMaxPressureBar = 250;

int indexOf(std::span<const std::string_view> list, std::string_view label) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == label) return static_cast<int>(i);
  }
  return 0;
}

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size() && seen < count; ++seen) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(text.substr(0, end));
}

// Numbers are written in the C locale's form whatever the user's locale is.
std::string format(double value, std::chars_format form, int precision) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, form, precision);
  return std::string(buffer, result.ptr);
}

std::string fixed(double value, int decimals) {
  return format(value, std::chars_format::fixed, decimals);
}

// A density as it goes into the medium panel: four significant digits, so that a light gas keeps
// its value where two decimals would round away several per cent of it.
std::string densityForPanel(double density) {
  return format(density, std::chars_format::general, 4);
}

// Name, condition, density "kg/m³" (or "lb./cu.ft.") and viscosity "Abs.viscos." in its first
// unit (or "cP").
void setMedium(MediumPanel& panel, std::string_view name, bool isGas, std::string density,
               std::string viscosity, bool usUnits = false) {
  panel.name = firstCharacters(name, kMediumNameMaxLength);
  panel.isGas = isGas;
  panel.densityText = std::move(density);
  panel.densityUnit = indexOf(UnitLabels(Quantity::Density), usUnits ? "lb./cu.ft." : "kg/m³");
  SetViscosityKind(panel, 0);
  panel.viscosityText = std::move(viscosity);
  panel.viscosityUnit = usUnits ? indexOf(UnitLabels(Quantity::DynamicViscosity), "cP") : 0;
}

// The gas data: p1 in "mbar" (or "psi"), T1 = T2 in "°C" (or "degF").
void setGasData(MediumPanel& panel, std::string pressure, std::string temperature,
                bool usUnits = false) {
  panel.pressureText = std::move(pressure);
  panel.pressureUnit = indexOf(UnitLabels(Quantity::Pressure), usUnits ? "psi" : "mbar");
  const int temperatureUnit =
      indexOf(UnitLabels(Quantity::Temperature), usUnits ? "degF" : "°C");
  panel.temperatureInText = temperature;
  panel.temperatureInUnit = temperatureUnit;
  panel.temperatureOutText = std::move(temperature);
  panel.temperatureOutUnit = temperatureUnit;
}

// The air density for a pressure as a number (nullopt when the pressure is no number).
std::optional<double> airDensity(const AirRow& row, std::string_view pressureMbarText) {
  const NumberRead table = ReadNumber(row.density);
  const NumberRead pressure = ReadNumber(pressureMbarText);
  if (!table.ok || !pressure.ok) return std::nullopt;
  return table.value * pressure.value / 1000;
}

}  // namespace

void CopyWater(const WaterRow& row, MediumPanel& panel) {
  setMedium(panel, kWaterName, false, std::string(row.density), std::string(row.viscosity));
}

void CopySteam(const SteamRow& row, MediumPanel& panel) {
  setMedium(panel, kSteamName, true, std::string(row.density), std::string(row.viscosity));
  setGasData(panel, std::string(row.pressureMbar), std::string(row.celsius));
}

std::string AirDensityText(const AirRow& row, std::string_view pressureMbarText) {
  if (pressureMbarText == kAirDefaultPressureMbar) return std::string(row.density);
  const std::optional<double> density = airDensity(row, pressureMbarText);
  return density ? fixed(*density, 2) : std::string();
}

std::string PsiLabel(std::string_view pressureMbarText) {
  const NumberRead pressure = ReadNumber(pressureMbarText);
  const double psi = std::nearbyint(pressure.value / 0.068947581976 / 1000);
  return "(= " + std::to_string(static_cast<long long>(psi)) + " psi)";
}

void CopyAir(const AirRow& row, std::string_view pressureMbarText, MediumPanel& panel) {
  std::string density(row.density);
  if (pressureMbarText != kAirDefaultPressureMbar) {
    const std::optional<double> value = airDensity(row, pressureMbarText);
    density = value ? densityForPanel(*value) : std::string();
  }
  setMedium(panel, kAirName, true, density, std::string(row.viscosity));
  setGasData(panel, std::string(pressureMbarText), std::string(row.celsius));
}

double GasDensityKgM3(double molarMass, double pressureMbar, double celsius) {
  return molarMass / kMolarVolume * pressureMbar * 273.15 / 1013 / (celsius + 273.15);
}

std::string GasDensityText(const GasEntry& gas, const FluidPoint& point,
                           std::string_view pressureMbarText) {
  const NumberRead pressure = ReadNumber(pressureMbarText);
  if (!pressure.ok) return {};
  std::string text = fixed(GasDensityKgM3(gas.molarMass, pressure.value, point.celsius), 2);
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

void CopyGas(const GasEntry& gas, const FluidPoint& point, std::string_view pressureMbarText,
             MediumPanel& panel) {
  const NumberRead pressure = ReadNumber(pressureMbarText);
  const std::string density =
      pressure.ok ? densityForPanel(GasDensityKgM3(gas.molarMass, pressure.value, point.celsius))
                  : std::string();
  setMedium(panel, gas.name, true, density, point.viscosityText);
  setGasData(panel, std::string(pressureMbarText), std::to_string(point.celsius));
}

void CopyLiquid(const LiquidEntry& liquid, const FluidPoint& point, MediumPanel& panel) {
  setMedium(panel, liquid.name, false, point.densityText, point.viscosityText);
}

void CopyUserRecord(const UserRecord& record, bool usUnits, MediumPanel& panel) {
  setMedium(panel, record.name, !record.liquid, record.density, record.viscosity, usUnits);
  if (!record.liquid) setGasData(panel, record.pressure, record.temperature, usUnits);
}

std::span<const std::string_view> ChangePressureUnits() {
  static constexpr std::array<std::string_view, 11> kUnits = {
      "mbar", "bar",         "Torr", "ata",     "atm",    "at",
      "m WS", "lbw./sq.ft.", "psi",  "ft.wtr.", "in.wtr."};
  return kUnits;
}

PressureChange ChangePressure(std::string_view text, int unitIndex) {
  PressureChange change;
  change.message = Message{std::string(kIncorrectInput), MessageIcon::Error, Field::None};
  const std::span<const std::string_view> units = ChangePressureUnits();
  if (unitIndex < 0 || static_cast<std::size_t>(unitIndex) >= units.size()) return change;
  const NumberRead read = ReadNumber(text);
  if (!read.ok || text.find_first_not_of(' ') == std::string_view::npos) return change;
  // The gas pressure list of the program writes the inch of water with a blank.
  const std::string_view unit = units[static_cast<std::size_t>(unitIndex)] == "in.wtr."
                                    ? std::string_view("in. wtr.")
                                    : units[static_cast<std::size_t>(unitIndex)];
  const double bar = ToInternal(Quantity::Pressure, unit, read.value);
  const double mbar = std::nearbyint(bar * 1000);
  if (!(mbar > 0) || bar > kMaxPressureBar) return change;
  change.ok = true;
  change.pressureMbarText = std::to_string(static_cast<long long>(mbar));
  return change;
}

}  // namespace druck
