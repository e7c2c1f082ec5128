// Unit lists with their conversions into internal units, and the US conversions of results.
#include "engine/units.h"

#include <array>

namespace druck {
namespace {

// One item of a unit list: its label as shown, and the factor that turns a value typed in it into
// the internal unit.  A temperature adds its offset after the factor; a mass flow is divided and
// a kinematic viscosity multiplied by the density as well (see ToInternal).
struct UnitFactor {
  std::string_view label;
  double factor;
  double offset = 0;
};

constexpr double kFootM = 0.3048;
constexpr double kCubicFootM3 = kFootM * kFootM * kFootM;
constexpr double kBarrelM3 = 0.158987;  // the petroleum barrel of 42 US gallons
constexpr double kGallonM3 = kBarrelM3 / 42;
constexpr double kMinute = 60;    // per hour
constexpr double kSecond = 3600;  // per hour

// To kg/m³.
constexpr std::array<UnitFactor, 11> kDensity = {{
    {"kg/m³", 1},
    {"kg/l", 1000},
    {"g/l", 1},
    {"gr./cu.ft.", 0.0022884},
    {"gr./gal.", 0.017118},
    {"oz./cu.ft.", 1.0011541},
    {"oz./cu.in.", 1729.9942713},
    {"oz./gal.", 7.4891077},
    {"lb./cu.ft.", 16.0184655},
    {"lb./cu.in.", 27679.9083411},
    {"lb./gal.", 119.8257233},
}};

// To m³/h.
constexpr std::array<UnitFactor, 13> kVolumeFlow = {{
    {"m³/h", 1},
    {"m³/min", kMinute},
    {"m³/s", kSecond},
    {"l/min", 0.001 * kMinute},
    {"l/s", 0.001 * kSecond},
    {"cu.ft./hr", kCubicFootM3},
    {"cu.ft./min", kCubicFootM3* kMinute},
    {"cu.ft./s", kCubicFootM3* kSecond},
    {"petr.bl./hr", kBarrelM3},
    {"petr.bl./day", kBarrelM3 / 24},
    {"gal/hr", kGallonM3},
    {"gal/min", kGallonM3* kMinute},
    {"gal/s", kGallonM3* kSecond},
}};

// To kg/h, then divided by the density into m³/h.
constexpr std::array<UnitFactor, 8> kMassFlow = {{
    {"kg/h", 1},
    {"kg/min", kMinute},
    {"kg/s", kSecond},
    {"lb./hr", 0.000126 * kSecond},  // 0.000126 kg/s
    {"lb./min", 0.0075599 * kSecond},
    {"lb./s", 0.4535924 * kSecond},
    {"oz./min", 0.0004725 * kSecond},
    {"oz./s", 0.0283495 * kSecond},
}};

// To 10⁻⁶ kg/(m·s).
constexpr std::array<UnitFactor, 9> kDynamicViscosity = {{
    {"10-6 kg/ms", 1},
    {"10-6 g/cm s", 0.1},
    {"10-6 Pa s", 1},
    {"mPa s", 1000},
    {"10-6 Ns/m²", 1},
    {"cP", 1000},
    {"lb.av./ft.hr", 0.0004134 * 1e6},  // 0.0004134 Pa s
    {"lb.av./ft.s", 1.4881641 * 1e6},
    {"Lb.s/sq.ft.", 47.8802653 * 1e6},
}};

// To 10⁻⁶ m²/s, then multiplied by the density into 10⁻⁶ kg/(m·s).
constexpr std::array<UnitFactor, 6> kKinematicViscosity = {{
    {"10-6 m²/s", 1},
    {"cm²/s", 100},
    {"mm²/s", 1},
    {"cSt", 1},
    {"sq.ft./hr", 25.8},
    {"sq.ft/s", 92903},
}};

// To bar.
constexpr std::array<UnitFactor, 11> kPressure = {{
    {"bar", 1},
    {"mbar", 0.001},
    {"Torr", 0.001333223684},
    {"ata", 0.980665},
    {"atm", 1.01325},
    {"at", 0.980665},
    {"m WS", 0.0980665},
    {"lbw./sq.ft.", 0.000478802653},
    {"psi", 0.068947581976},
    {"ft.wtr.", 0.0298906692},
    {"in. wtr.", 0.002490889},
}};

// To K.
constexpr std::array<UnitFactor, 4> kTemperature = {{
    {"°C", 1, 273.15}, {"K", 1}, {"degF", 0.55556, 255.38}, {"°R", 1.25, 273.15},  // Réaumur
}};

// To mm.
constexpr std::array<UnitFactor, 2> kRoughness = {{
    {"mm", 1},
    {"in.", 25.4},
}};

constexpr std::array<std::string_view, 2> kFlowKinds = {"Volume flow:", "Mass flow:"};
constexpr std::array<std::string_view, 2> kViscosityKinds = {"Abs.viscos.", "Kin.viscos."};

// The labels of a unit list in its order, for the windows' lists.
template <std::size_t N>
constexpr std::array<std::string_view, N> labelsOf(const std::array<UnitFactor, N>& units) {
  std::array<std::string_view, N> labels{};
  for (std::size_t i = 0; i < N; ++i) labels[i] = units[i].label;
  return labels;
}

constexpr auto kDensityLabels = labelsOf(kDensity);
constexpr auto kVolumeFlowLabels = labelsOf(kVolumeFlow);
constexpr auto kMassFlowLabels = labelsOf(kMassFlow);
constexpr auto kDynamicViscosityLabels = labelsOf(kDynamicViscosity);
constexpr auto kKinematicViscosityLabels = labelsOf(kKinematicViscosity);
constexpr auto kPressureLabels = labelsOf(kPressure);
constexpr auto kTemperatureLabels = labelsOf(kTemperature);
constexpr auto kRoughnessLabels = labelsOf(kRoughness);

std::span<const UnitFactor> unitsOf(Quantity quantity) {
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

// The factor of `label` in a list, for the US units results are written in.  Used in constant
// expressions only, where a label missing from the list stops the compilation at the throw.
template <std::size_t N>
consteval double factorOf(const std::array<UnitFactor, N>& units, std::string_view label) {
  for (const UnitFactor& unit : units) {
    if (unit.label == label) return unit.factor;
  }
  throw "no such unit";
}

// The element dimensions' unit pairs: metric label, US label, US factor to the internal unit.
struct PairUnits {
  UnitPair pair;
  UnitPairLabels labels;
  bool list;  // offered as a list of the two items; otherwise a fixed label
  double usFactor;
};

constexpr double kInchMm = factorOf(kRoughness, "in.");
constexpr double kSquareYardM2 = 0.8361274;

constexpr std::array<PairUnits, 6> kPairs = {{
    {UnitPair::None, {"", ""}, false, 1},
    {UnitPair::Mm, {"mm", "in."}, true, kInchMm},
    {UnitPair::M, {"m", "ft."}, true, kFootM},
    {UnitPair::M2, {"m²", "sq.yd."}, true, kSquareYardM2},
    {UnitPair::Degree, {"degree", "degree"}, false, 1},
    {UnitPair::Pieces, {"pieces", "pieces"}, false, 1},
}};

const PairUnits& pairUnits(UnitPair pair) {
  for (const PairUnits& units : kPairs) {
    if (units.pair == pair) return units;
  }
  return kPairs[0];
}

// The results written in US units: the internal value of one US unit.
struct UsFactor {
  UsQuantity quantity;
  double factor;
};

constexpr double kPoundPerSquareFootBar = factorOf(kPressure, "lbw./sq.ft.");

constexpr std::array<UsFactor, 11> kUsFactors = {{
    {UsQuantity::Flow, factorOf(kVolumeFlow, "gal/min")},
    {UsQuantity::Density, factorOf(kDensity, "lb./cu.ft.")},
    {UsQuantity::Viscosity, factorOf(kDynamicViscosity, "cP")},
    {UsQuantity::Velocity, kFootM},  // ft./s
    {UsQuantity::DimensionMm, kInchMm},
    {UsQuantity::DimensionM2, kSquareYardM2},
    {UsQuantity::DimensionM, kFootM},
    {UsQuantity::Roughness, kInchMm},
    {UsQuantity::PressureDropPsi, factorOf(kPressure, "psi")},
    {UsQuantity::PressureDropLbwSqFt, kPoundPerSquareFootBar},
    {UsQuantity::BranchPressureDrop, kPoundPerSquareFootBar * 1000},  // in mbar
}};

double usFactor(UsQuantity quantity) {
  for (const UsFactor& us : kUsFactors) {
    if (us.quantity == quantity) return us.factor;
  }
  return 1;
}

}  // namespace

std::span<const std::string_view> UnitLabels(Quantity quantity) {
  switch (quantity) {
    case Quantity::Density:
      return kDensityLabels;
    case Quantity::VolumeFlow:
      return kVolumeFlowLabels;
    case Quantity::MassFlow:
      return kMassFlowLabels;
    case Quantity::DynamicViscosity:
      return kDynamicViscosityLabels;
    case Quantity::KinematicViscosity:
      return kKinematicViscosityLabels;
    case Quantity::Pressure:
      return kPressureLabels;
    case Quantity::Temperature:
      return kTemperatureLabels;
    case Quantity::Roughness:
      return kRoughnessLabels;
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
  for (const UnitFactor& unit : unitsOf(quantity)) {
    if (unit.label != unitLabel) continue;
    const double converted = value * unit.factor + unit.offset;
    if (quantity == Quantity::MassFlow) return converted / densityKgM3;
    if (quantity == Quantity::KinematicViscosity) return converted * densityKgM3;
    return converted;
  }
  return value;
}

UnitPairLabels LabelsOf(UnitPair pair) { return pairUnits(pair).labels; }

bool IsUnitList(UnitPair pair) { return pairUnits(pair).list; }

double DimensionToInternal(UnitPair pair, int unitIndex, double value) {
  return unitIndex == 1 ? value * pairUnits(pair).usFactor : value;
}

double ToUS(UsQuantity quantity, double value) { return value / usFactor(quantity); }

double ToMetric(UsQuantity quantity, double value) { return value * usFactor(quantity); }

}  // namespace druck
