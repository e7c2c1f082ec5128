// Unit lists with their conversions into internal units, and the US conversions of results.
#include "engine/units.h"

#include <array>

namespace druck {
namespace {

constexpr std::array<std::string_view, 11> kDensity = {
    "kg/m³",      "kg/l",     "g/l",        "gr./cu.ft.", "gr./gal.", "oz./cu.ft.",
    "oz./cu.in.", "oz./gal.", "lb./cu.ft.", "lb./cu.in.", "lb./gal."};
constexpr std::array<std::string_view, 13> kVolumeFlow = {
    "m³/h",     "m³/min",      "m³/s",         "l/min",  "l/s",     "cu.ft./hr", "cu.ft./min",
    "cu.ft./s", "petr.bl./hr", "petr.bl./day", "gal/hr", "gal/min", "gal/s"};
constexpr std::array<std::string_view, 8> kMassFlow = {"kg/h",    "kg/min", "kg/s",    "lb./hr",
                                                       "lb./min", "lb./s",  "oz./min", "oz./s"};
constexpr std::array<std::string_view, 9> kDynamicViscosity = {
    "10-6 kg/ms", "10-6 g/cm s",  "10-6 Pa s",   "mPa s",      "10-6 Ns/m²",
    "cP",         "lb.av./ft.hr", "lb.av./ft.s", "Lb.s/sq.ft."};
constexpr std::array<std::string_view, 6> kKinematicViscosity = {
    "10-6 m²/s", "cm²/s", "mm²/s", "cSt", "sq.ft./hr", "sq.ft/s"};
constexpr std::array<std::string_view, 11> kPressure = {
    "bar", "mbar", "Torr", "ata", "atm", "at", "m WS", "lbw./sq.ft.", "psi", "ft.wtr.", "in. wtr."};
constexpr std::array<std::string_view, 4> kTemperature = {"°C", "K", "degF", "°R"};
constexpr std::array<std::string_view, 2> kRoughness = {"mm", "in."};

constexpr std::array<std::string_view, 2> kFlowKinds = {"Volume flow:", "Mass flow:"};
constexpr std::array<std::string_view, 2> kViscosityKinds = {"Abs.viscos.", "Kin.viscos."};

// Position of `label` in `list`, -1 when absent.
template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& list, std::string_view label) {
  for (std::size_t i = 0; i < N; ++i) {
    if (list[i] == label) return static_cast<int>(i);
  }
  return -1;
}

// The conversions keep the order of operations of the unit tables, so that results agree with
// the tables to the last bit.
double density(int unit, double v) {
  constexpr std::array<double, 11> factor = {
      1,          1000,         1,         0.0022884,  0.017118,
      1.0011541,  1729.9942713, 7.4891077, 16.0184655, 27679.9083411,
      119.8257233};
  return unit < 0 ? v : v * factor[static_cast<std::size_t>(unit)];
}

double volumeFlow(int unit, double v) {
  switch (unit) {
    case 1:
      return v * 60;
    case 2:
      return v * 3600;
    case 3:
      return v * 6 / 100;
    case 4:
      return v * 36 / 10;
    case 5:
      return v * 0.3048 * 0.3048 * 0.3048;
    case 6:
      return v * 0.3048 * 0.3048 * 0.3048 * 60;
    case 7:
      return v * 0.3048 * 0.3048 * 0.3048 * 60 * 60;
    case 8:
      return v * 0.158987;
    case 9:
      return v * 0.158987 / 24;
    case 10:
      return v * 0.158987 / 42;
    case 11:
      return v * 0.158987 / 42 * 60;
    case 12:
      return v * 0.158987 / 42 * 60 * 60;
    default:
      return v;
  }
}

double massFlow(int unit, double v, double rho) {
  switch (unit) {
    case 0:
      return v / rho;
    case 1:
      return v / rho * 60;
    case 2:
      return v / rho * 60 * 60;
    case 3:
      return v * 0.000126 / rho * 3600;
    case 4:
      return v * 0.0075599 / rho * 3600;
    case 5:
      return v * 0.4535924 / rho * 3600;
    case 6:
      return v * 0.0004725 / rho * 3600;
    case 7:
      return v * 0.0283495 / rho * 3600;
    default:
      return v;
  }
}

double dynamicViscosity(int unit, double v) {
  switch (unit) {
    case 1:
      return v / 10;
    case 3:
      return v * 1000;
    case 5:
      return v * 1000;
    case 6:
      return v * 0.0004134 * 1000000;
    case 7:
      return v * 1.4881641 * 1000000;
    case 8:
      return v * 47.8802653 * 1000000;
    default:
      return v;  // 10-6 kg/ms, 10-6 Pa s, 10-6 Ns/m² and unknown labels
  }
}

double kinematicViscosity(int unit, double v, double rho) {
  switch (unit) {
    case 0:
      return v * rho;
    case 1:
      return v * 100 * rho;
    case 2:
      return v * rho;
    case 3:
      return v * rho;
    case 4:
      return v * 25.8 * rho;
    case 5:
      return v * 92903 * rho;
    default:
      return v;
  }
}

double pressure(int unit, double v) {
  switch (unit) {
    case 1:
      return v / 1000;
    case 2:
      return v * 0.001333223684;
    case 3:
      return v * 0.980665;
    case 4:
      return v * 1.01325;
    case 5:
      return v * 0.980665;
    case 6:
      return v * 0.0980665;
    case 7:
      return v * 0.000478802653;
    case 8:
      return v * 0.068947581976;
    case 9:
      return v * 0.0298906692;
    case 10:
      return v * 0.002490889;
    default:
      return v;
  }
}

double temperature(int unit, double v) {
  switch (unit) {
    case 0:
      return v + 273.15;
    case 2:
      return v * 0.55556 + 255.38;
    case 3:
      return v * 1.25 + 273.15;  // Réaumur
    default:
      return v;
  }
}

}  // namespace

std::span<const std::string_view> UnitLabels(Quantity quantity) {
  switch (quantity) {
    case Quantity::Density:
      return kDensity;
    case Quantity::VolumeFlow:
      return kVolumeFlow;
    case Quantity::MassFlow:
      return kMassFlow;
    case Quantity::DynamicViscosity:
      return kDynamicViscosity;
    case Quantity::KinematicViscosity:
      return kKinematicViscosity;
    case Quantity::Pressure:
      return kPressure;
    case Quantity::Temperature:
      return kTemperature;
    case Quantity::Roughness:
      return kRoughness;
  }
  return {};
}

std::span<const std::string_view> FlowKindLabels() { return kFlowKinds; }
std::span<const std::string_view> ViscosityKindLabels() { return kViscosityKinds; }

Quantity FlowQuantity(int flowKind) {
  return flowKind == 1 ? Quantity::MassFlow : Quantity::VolumeFlow;
}

Quantity ViscosityQuantity(int viscosityKind) {
  return viscosityKind == 1 ? Quantity::KinematicViscosity : Quantity::DynamicViscosity;
}

double ToInternal(Quantity quantity, std::string_view unitLabel, double value, double densityKgM3) {
  switch (quantity) {
    case Quantity::Density:
      return density(indexOf(kDensity, unitLabel), value);
    case Quantity::VolumeFlow:
      return volumeFlow(indexOf(kVolumeFlow, unitLabel), value);
    case Quantity::MassFlow:
      return massFlow(indexOf(kMassFlow, unitLabel), value, densityKgM3);
    case Quantity::DynamicViscosity:
      return dynamicViscosity(indexOf(kDynamicViscosity, unitLabel), value);
    case Quantity::KinematicViscosity:
      return kinematicViscosity(indexOf(kKinematicViscosity, unitLabel), value, densityKgM3);
    case Quantity::Pressure:
      return pressure(indexOf(kPressure, unitLabel), value);
    case Quantity::Temperature:
      return temperature(indexOf(kTemperature, unitLabel), value);
    case Quantity::Roughness:
      return unitLabel == "in." ? value * 25.4 : value;
  }
  return value;
}

UnitPairLabels LabelsOf(UnitPair pair) {
  switch (pair) {
    case UnitPair::Mm:
      return {"mm", "in."};
    case UnitPair::M:
      return {"m", "ft."};
    case UnitPair::M2:
      return {"m²", "sq.yd."};
    case UnitPair::Degree:
      return {"degree", "degree"};
    case UnitPair::Pieces:
      return {"pieces", "pieces"};
    case UnitPair::None:
      break;
  }
  return {"", ""};
}

bool IsUnitList(UnitPair pair) {
  return pair == UnitPair::Mm || pair == UnitPair::M || pair == UnitPair::M2;
}

double DimensionToInternal(UnitPair pair, int unitIndex, double value) {
  if (unitIndex != 1) return value;
  switch (pair) {
    case UnitPair::Mm:
      return value * 25.4;
    case UnitPair::M:
      return value * 0.3048;
    case UnitPair::M2:
      return value * 0.8361274;
    default:
      return value;
  }
}

double ToUS(UsQuantity quantity, double value) {
  switch (quantity) {
    case UsQuantity::Flow:
      return value / 0.158987 * 42 / 60;
    case UsQuantity::Density:
      return value / 16.0184655;
    case UsQuantity::Viscosity:
      return value / 1000;
    case UsQuantity::Velocity:
      return value / 0.3048;
    case UsQuantity::DimensionMm:
      return value / 25.4;
    case UsQuantity::DimensionM2:
      return value / 0.8361274;
    case UsQuantity::DimensionM:
      return value / 0.3048;
    case UsQuantity::Roughness:
      return value / 25.4;
    case UsQuantity::PressureDropPsi:
      return value / 0.068947581976;
    case UsQuantity::PressureDropLbwSqFt:
      return value / 0.000478802653;
    case UsQuantity::BranchPressureDrop:
      return value / 0.478802653;
  }
  return value;
}

double ToMetric(UsQuantity quantity, double value) {
  switch (quantity) {
    case UsQuantity::Flow:
      return value * 0.158987 / 42 * 60;
    case UsQuantity::Density:
      return value * 16.0184655;
    case UsQuantity::Viscosity:
      return value * 1000;
    case UsQuantity::Velocity:
      return value * 0.3048;
    case UsQuantity::DimensionMm:
      return value * 25.4;
    case UsQuantity::DimensionM2:
      return value * 0.8361274;
    case UsQuantity::DimensionM:
      return value * 0.3048;
    case UsQuantity::Roughness:
      return value * 25.4;
    case UsQuantity::PressureDropPsi:
      return value * 0.068947581976;
    case UsQuantity::PressureDropLbwSqFt:
      return value * 0.000478802653;
    case UsQuantity::BranchPressureDrop:
      return value * 0.478802653;
  }
  return value;
}

}  // namespace druck
