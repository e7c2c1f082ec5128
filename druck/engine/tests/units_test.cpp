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
