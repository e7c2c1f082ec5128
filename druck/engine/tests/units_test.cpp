// Unit lists keep their order and labels; conversions give the internal units worked out by hand.
#include "engine/units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace druck {
namespace {

std::vector<std::string> labels(Quantity q) {
  std::vector<std::string> out;
  for (std::string_view label : UnitLabels(q)) out.emplace_back(label);
  return out;
}

TEST(UnitLabels, ListsInTheirShownOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(labels(Quantity::Density),
            (V{"kg/m³", "kg/l", "g/l", "gr./cu.ft.", "gr./gal.", "oz./cu.ft.", "oz./cu.in.",
               "oz./gal.", "lb./cu.ft.", "lb./cu.in.", "lb./gal."}));
  EXPECT_EQ(labels(Quantity::VolumeFlow),
            (V{"m³/h", "m³/min", "m³/s", "l/min", "l/s", "cu.ft./hr", "cu.ft./min", "cu.ft./s",
               "petr.bl./hr", "petr.bl./day", "gal/hr", "gal/min", "gal/s"}));
  EXPECT_EQ(labels(Quantity::MassFlow),
            (V{"kg/h", "kg/min", "kg/s", "lb./hr", "lb./min", "lb./s", "oz./min", "oz./s"}));
  EXPECT_EQ(labels(Quantity::DynamicViscosity),
            (V{"10-6 kg/ms", "10-6 g/cm s", "10-6 Pa s", "mPa s", "10-6 Ns/m²", "cP",
               "lb.av./ft.hr", "lb.av./ft.s", "Lb.s/sq.ft."}));
  EXPECT_EQ(labels(Quantity::KinematicViscosity),
            (V{"10-6 m²/s", "cm²/s", "mm²/s", "cSt", "sq.ft./hr", "sq.ft/s"}));
  EXPECT_EQ(labels(Quantity::Pressure), (V{"bar", "mbar", "Torr", "ata", "atm", "at", "m WS",
                                           "lbw./sq.ft.", "psi", "ft.wtr.", "in. wtr."}));
  EXPECT_EQ(labels(Quantity::Temperature), (V{"°C", "K", "degF", "°R"}));
  EXPECT_EQ(labels(Quantity::Roughness), (V{"mm", "in."}));
  EXPECT_EQ(FlowKindLabels()[1], "Mass flow:");
  EXPECT_EQ(ViscosityKindLabels()[1], "Kin.viscos.");
}

struct ConversionCase {
  Quantity quantity;
  const char* unit;
  double value;
  double density;
  double expected;  // worked out by hand from the unit's definition
};

TEST(ToInternal, ConvertsIntoInternalUnits) {
  const ConversionCase cases[] = {
      {Quantity::Density, "kg/l", 1, 0, 1000},
      {Quantity::Density, "lb./cu.ft.", 1, 0, 16.0184655},
      {Quantity::VolumeFlow, "l/s", 1, 0, 3.6},
      {Quantity::VolumeFlow, "l/min", 10, 0, 0.6},
      {Quantity::VolumeFlow, "m³/s", 1, 0, 3600},
      {Quantity::VolumeFlow, "cu.ft./min", 1, 0, 1.69901079552},      // 0.3048³ · 60
      {Quantity::VolumeFlow, "gal/min", 1, 0, 0.227124285714285714},  // 0.158987 / 42 · 60
      {Quantity::MassFlow, "kg/s", 10, 1000, 36},
      {Quantity::MassFlow, "kg/h", 998.2, 998.2, 1},
      {Quantity::MassFlow, "lb./s", 1, 1000, 1.63293264},  // 0.4535924 kg/s
      {Quantity::DynamicViscosity, "cP", 1.002, 0, 1002},
      {Quantity::DynamicViscosity, "10-6 g/cm s", 10, 0, 1},
      {Quantity::KinematicViscosity, "cSt", 1, 998.2, 998.2},
      {Quantity::KinematicViscosity, "cm²/s", 0.01, 1000, 1000},
      {Quantity::Pressure, "mbar", 1013.25, 0, 1.01325},
      {Quantity::Pressure, "psi", 1, 0, 0.068947581976},
      {Quantity::Temperature, "°C", 20, 0, 293.15},
      {Quantity::Temperature, "degF", 32, 0, 273.15792},  // 32 · 0.55556 + 255.38
      {Quantity::Temperature, "°R", 0, 0, 273.15},
      {Quantity::Temperature, "°R", 80, 0, 373.15},  // boiling point on the Réaumur scale
      {Quantity::Temperature, "K", 250, 0, 250},
      {Quantity::Roughness, "in.", 0.1, 0, 2.54},
      {Quantity::VolumeFlow, "furlong/week", 7, 0, 7},  // unknown label: unchanged
  };
  for (const ConversionCase& c : cases) {
    EXPECT_NEAR(ToInternal(c.quantity, c.unit, c.value, c.density), c.expected,
                1e-7 * std::abs(c.expected))
        << c.unit;
  }
}

// The units from their definitions (exact by international agreement unless said otherwise),
// apart from the program's factors.
constexpr double kInch = 0.0254;                           // m
constexpr double kFoot = 0.3048;                           // m
constexpr double kYard = 0.9144;                           // m
constexpr double kPound = 0.45359237;                      // kg
constexpr double kOunce = kPound / 16;                     // kg
constexpr double kGrain = kPound / 7000;                   // kg, 64.79891 mg
constexpr double kCubicInch = kInch * kInch * kInch;       // m³
constexpr double kCubicFoot = kFoot * kFoot * kFoot;       // m³
constexpr double kGallon = 231 * kCubicInch;               // m³, the US gallon: 3.785411784 l
constexpr double kBarrel = 42 * kGallon;                   // m³, the petroleum barrel
constexpr double kStandardGravity = 9.80665;               // m/s²
constexpr double kPoundForce = kPound * kStandardGravity;  // N
constexpr double kPsi = kPoundForce / (kInch * kInch);     // Pa, 6894.757 Pa
constexpr double kPoundPerSquareFoot = kPoundForce / (kFoot * kFoot);  // Pa, 47.88026 Pa
constexpr double kBar = 1e5;                                           // Pa
constexpr double kAtmosphere = 101325;                                 // Pa
constexpr double kTorr = kAtmosphere / 760;                            // Pa
constexpr double kTechnicalAtmosphere = 98066.5;                       // Pa, 1 kp/cm²
constexpr double kMetreOfWater = 1000 * kStandardGravity;  // Pa, conventional water column
constexpr double kHour = 3600;                             // s

// How closely a list's factor agrees with its definition: exactly, or as far as the digits the
// list writes it with.
constexpr double kExact = 1e-12;
constexpr double kSevenDigits = 1e-6;  // e.g. 16.0184655 lb./cu.ft., 0.068947581976 bar/psi
constexpr double kSixDigits = 3e-6;  // the barrel of 0.158987 m³, and the gallon as its 42nd part
constexpr double kListGallon =
    1e-5;  // the density lists' gallon is 3.78543 l, 6e-6 above the US one

struct DefinedUnit {
  Quantity quantity;
  const char* label;
  double internal;   // the value of 1 unit in the internal unit, from the definitions above
  double tolerance;  // relative
};

// With a density of 1 kg/m³ a mass flow in kg/h reads as m³/h and a kinematic viscosity in
// 10⁻⁶ m²/s as 10⁻⁶ kg/(m·s).
const DefinedUnit kDefinedUnits[] = {
    // Density, kg/m³.
    {Quantity::Density, "kg/m³", 1, kExact},
    {Quantity::Density, "kg/l", 1000, kExact},
    {Quantity::Density, "g/l", 1, kExact},
    {Quantity::Density, "gr./cu.ft.", kGrain / kCubicFoot, 3e-5},  // 0.0022884: five digits
    {Quantity::Density, "gr./gal.", kGrain / kGallon, kListGallon},
    {Quantity::Density, "oz./cu.ft.", kOunce / kCubicFoot, kSevenDigits},
    {Quantity::Density, "oz./cu.in.", kOunce / kCubicInch, kSevenDigits},
    {Quantity::Density, "oz./gal.", kOunce / kGallon, kListGallon},
    {Quantity::Density, "lb./cu.ft.", kPound / kCubicFoot, kSevenDigits},
    {Quantity::Density, "lb./cu.in.", kPound / kCubicInch, kSevenDigits},
    {Quantity::Density, "lb./gal.", kPound / kGallon, kListGallon},
    // Volume flow, m³/h.
    {Quantity::VolumeFlow, "m³/h", 1, kExact},
    {Quantity::VolumeFlow, "m³/min", 60, kExact},
    {Quantity::VolumeFlow, "m³/s", kHour, kExact},
    {Quantity::VolumeFlow, "l/min", 0.001 * 60, kExact},
    {Quantity::VolumeFlow, "l/s", 0.001 * kHour, kExact},
    {Quantity::VolumeFlow, "cu.ft./hr", kCubicFoot, kExact},
    {Quantity::VolumeFlow, "cu.ft./min", kCubicFoot * 60, kExact},
    {Quantity::VolumeFlow, "cu.ft./s", kCubicFoot* kHour, kExact},
    {Quantity::VolumeFlow, "petr.bl./hr", kBarrel, kSixDigits},
    {Quantity::VolumeFlow, "petr.bl./day", kBarrel / 24, kSixDigits},
    {Quantity::VolumeFlow, "gal/hr", kGallon, kSixDigits},
    {Quantity::VolumeFlow, "gal/min", kGallon * 60, kSixDigits},
    {Quantity::VolumeFlow, "gal/s", kGallon* kHour, kSixDigits},
    // Mass flow, kg/h.
    {Quantity::MassFlow, "kg/h", 1, kExact},
    {Quantity::MassFlow, "kg/min", 60, kExact},
    {Quantity::MassFlow, "kg/s", kHour, kExact},
    {Quantity::MassFlow, "lb./hr", kPound, 3e-5},        // 0.000126 kg/s: three digits
    {Quantity::MassFlow, "lb./min", kPound * 60, 1e-5},  // 0.0075599 kg/s
    {Quantity::MassFlow, "lb./s", kPound* kHour, kSevenDigits},
    {Quantity::MassFlow, "oz./min", kOunce * 60, 3e-5},  // 0.0004725 kg/s: four digits
    {Quantity::MassFlow, "oz./s", kOunce* kHour, kSevenDigits},
    // Dynamic viscosity, 10⁻⁶ kg/(m·s) = 10⁻⁶ Pa s.
    {Quantity::DynamicViscosity, "10-6 kg/ms", 1, kExact},
    {Quantity::DynamicViscosity, "10-6 g/cm s", 0.1, kExact},  // 1 g/(cm·s) = 0.1 Pa s
    {Quantity::DynamicViscosity, "10-6 Pa s", 1, kExact},
    {Quantity::DynamicViscosity, "mPa s", 1000, kExact},
    {Quantity::DynamicViscosity, "10-6 Ns/m²", 1, kExact},
    {Quantity::DynamicViscosity, "cP", 1000, kExact},  // 1 cP = 1 mPa s
    {Quantity::DynamicViscosity, "lb.av./ft.hr", kPound / (kFoot * kHour) * 1e6,
     1e-4},  // 0.0004134 Pa s: four digits
    {Quantity::DynamicViscosity, "lb.av./ft.s", kPound / kFoot * 1e6, kSevenDigits},
    {Quantity::DynamicViscosity, "Lb.s/sq.ft.", kPoundPerSquareFoot * 1e6, kSevenDigits},
    // Kinematic viscosity, 10⁻⁶ m²/s.
    {Quantity::KinematicViscosity, "10-6 m²/s", 1, kExact},
    {Quantity::KinematicViscosity, "cm²/s", 100, kExact},
    {Quantity::KinematicViscosity, "mm²/s", 1, kExact},
    {Quantity::KinematicViscosity, "cSt", 1, kExact},  // 1 cSt = 1 mm²/s
    {Quantity::KinematicViscosity, "sq.ft./hr", kFoot* kFoot / kHour * 1e6,
     3e-4},  // 25.8: three digits
    {Quantity::KinematicViscosity, "sq.ft/s", kFoot* kFoot * 1e6, kSevenDigits},
    // Gas pressure, bar.
    {Quantity::Pressure, "bar", 1, kExact},
    {Quantity::Pressure, "mbar", 0.001, kExact},
    {Quantity::Pressure, "Torr", kTorr / kBar, 1e-9},
    {Quantity::Pressure, "ata", kTechnicalAtmosphere / kBar, kExact},
    {Quantity::Pressure, "atm", kAtmosphere / kBar, kExact},
    {Quantity::Pressure, "at", kTechnicalAtmosphere / kBar, kExact},
    {Quantity::Pressure, "m WS", kMetreOfWater / kBar, kExact},
    {Quantity::Pressure, "lbw./sq.ft.", kPoundPerSquareFoot / kBar, kSevenDigits},
    {Quantity::Pressure, "psi", kPsi / kBar, kSevenDigits},
    {Quantity::Pressure, "ft.wtr.", kFoot* kMetreOfWater / kBar, kExact},
    {Quantity::Pressure, "in. wtr.", kInch* kMetreOfWater / kBar, 1e-7},
    // Roughness, mm.
    {Quantity::Roughness, "mm", 1, kExact},
    {Quantity::Roughness, "in.", kInch * 1000, kExact},
};

TEST(ToInternal, EveryUnitAgainstItsDefinition) {
  for (const DefinedUnit& unit : kDefinedUnits) {
    EXPECT_NEAR(ToInternal(unit.quantity, unit.label, 1, 1), unit.internal,
                unit.tolerance * unit.internal)
        << unit.label;
  }
  // Every unit of every list (but the temperatures, below) has its definition above.
  for (Quantity q :
       {Quantity::Density, Quantity::VolumeFlow, Quantity::MassFlow, Quantity::DynamicViscosity,
        Quantity::KinematicViscosity, Quantity::Pressure, Quantity::Roughness}) {
    for (std::string_view label : UnitLabels(q)) {
      bool defined = false;
      for (const DefinedUnit& unit : kDefinedUnits) {
        defined = defined || (unit.quantity == q && unit.label == label);
      }
      EXPECT_TRUE(defined) << label;
    }
  }
}

TEST(ToInternal, TemperaturesAgainstTheirScales) {
  // Water freezes at 0 °C = 32 °F = 0 °R(éaumur) = 273.15 K and boils at 100 °C = 212 °F = 80 °R.
  // The list's Fahrenheit factors 0.55556 and 255.38 are 5/9 and 255.372 rounded, 8 mK off here.
  struct Point {
    const char* unit;
    double value;
    double kelvin;
    double tolerance;
  };
  const Point points[] = {
      {"°C", 0, 273.15, 1e-12},   {"°C", 100, 373.15, 1e-12},  {"K", 300, 300, 0},
      {"degF", 32, 273.15, 0.01}, {"degF", 212, 373.15, 0.01}, {"°R", 0, 273.15, 1e-12},
      {"°R", 80, 373.15, 1e-12},
  };
  for (const Point& p : points) {
    EXPECT_NEAR(ToInternal(Quantity::Temperature, p.unit, p.value), p.kelvin, p.tolerance)
        << p.value << " " << p.unit;
  }
}

TEST(DimensionToInternal, UsItemsAgainstTheirDefinitions) {
  EXPECT_NEAR(DimensionToInternal(UnitPair::Mm, 1, 1), kInch * 1000, kExact);
  EXPECT_NEAR(DimensionToInternal(UnitPair::M, 1, 1), kFoot, kExact);
  EXPECT_NEAR(DimensionToInternal(UnitPair::M2, 1, 1), kYard * kYard, kSevenDigits);
}

TEST(ToUS, ResultsAgainstTheDefinitionsOfTheUsUnits) {
  struct Case {
    UsQuantity quantity;
    double internal;  // one US unit in the internal unit
    double tolerance;
  };
  const Case cases[] = {
      {UsQuantity::Flow, kGallon * 60, kSixDigits},              // gal/min in m³/h
      {UsQuantity::Density, kPound / kCubicFoot, kSevenDigits},  // lb./cu.ft. in kg/m³
      {UsQuantity::Viscosity, 1000, kExact},                     // cP in 10⁻⁶ kg/(m·s)
      {UsQuantity::Velocity, kFoot, kExact},                     // ft./s in m/s
      {UsQuantity::DimensionMm, kInch * 1000, kExact},           // in. in mm
      {UsQuantity::DimensionM2, kYard * kYard, kSevenDigits},    // sq.yd. in m²
      {UsQuantity::DimensionM, kFoot, kExact},                   // ft. in m
      {UsQuantity::Roughness, kInch * 1000, kExact},             // in. in mm
      {UsQuantity::PressureDropPsi, kPsi / kBar, kSevenDigits},  // psi in bar
      {UsQuantity::PressureDropLbwSqFt, kPoundPerSquareFoot / kBar, kSevenDigits},
      {UsQuantity::BranchPressureDrop, kPoundPerSquareFoot / kBar * 1000, kSevenDigits},  // mbar
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ToUS(c.quantity, c.internal), 1, c.tolerance) << static_cast<int>(c.quantity);
    EXPECT_NEAR(ToMetric(c.quantity, 1), c.internal, c.tolerance * c.internal)
        << static_cast<int>(c.quantity);
  }
}

TEST(DimensionToInternal, ConvertsOnlyTheUsItemOfAList) {
  EXPECT_DOUBLE_EQ(DimensionToInternal(UnitPair::Mm, 1, 2), 50.8);
  EXPECT_DOUBLE_EQ(DimensionToInternal(UnitPair::Mm, 0, 2), 2);
  EXPECT_DOUBLE_EQ(DimensionToInternal(UnitPair::M, 1, 10), 3.048);
  EXPECT_DOUBLE_EQ(DimensionToInternal(UnitPair::M2, 1, 1), 0.8361274);
  EXPECT_DOUBLE_EQ(DimensionToInternal(UnitPair::Degree, 1, 45), 45);
  EXPECT_DOUBLE_EQ(DimensionToInternal(UnitPair::Pieces, 1, 3), 3);
  EXPECT_EQ(LabelsOf(UnitPair::M2).us, "sq.yd.");
  EXPECT_EQ(LabelsOf(UnitPair::Degree).us, "degree");
  EXPECT_TRUE(IsUnitList(UnitPair::M));
  EXPECT_FALSE(IsUnitList(UnitPair::Pieces));
}

TEST(ToUS, ResultConversionsAndTheirInverse) {
  EXPECT_NEAR(ToUS(UsQuantity::Flow, 0.227124285714285714), 1, 1e-12);      // 1 gal/min
  EXPECT_NEAR(ToUS(UsQuantity::PressureDropPsi, 1), 14.5037718705, 1e-9);   // 1 / 0.068947581976
  EXPECT_NEAR(ToUS(UsQuantity::PressureDropLbwSqFt, 1), 2088.54315, 1e-5);  // 1 / 0.000478802653
  EXPECT_DOUBLE_EQ(ToUS(UsQuantity::Velocity, 0.3048), 1);
  EXPECT_DOUBLE_EQ(ToUS(UsQuantity::Viscosity, 1002), 1.002);
  const UsQuantity all[] = {UsQuantity::Flow,
                            UsQuantity::Density,
                            UsQuantity::Viscosity,
                            UsQuantity::Velocity,
                            UsQuantity::DimensionMm,
                            UsQuantity::DimensionM2,
                            UsQuantity::DimensionM,
                            UsQuantity::Roughness,
                            UsQuantity::PressureDropPsi,
                            UsQuantity::PressureDropLbwSqFt,
                            UsQuantity::BranchPressureDrop};
  for (UsQuantity q : all) EXPECT_NEAR(ToMetric(q, ToUS(q, 123.4)), 123.4, 1e-10);
}

}  // namespace
}  // namespace druck
