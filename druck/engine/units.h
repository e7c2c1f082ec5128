// Units of every input and output of the pressure-drop calculator.  Inputs are converted once into
// the internal units (dimensions mm, pipe lengths m, flow m³/h, density kg/m³, viscosity
// 10⁻⁶ kg/(m·s), pressure bar, temperature K, roughness mm); results are converted to US units
// only when they are written.  Unit lists are given as their shown labels in their shown order;
// a window fills its lists from here and hands back the chosen label or index.
#pragma once

#include <span>
#include <string_view>

namespace druck {

// How results are written: metric or US units, and with how many decimals (0..6).
struct OutputSettings {
  bool metricUnits = true;
  int decimalPlaces = 3;
};

// Input quantities that have a unit list of their own.
enum class Quantity {
  Density,             // to kg/m³
  VolumeFlow,          // to m³/h
  MassFlow,            // to m³/h, needs the converted density
  DynamicViscosity,    // to 10⁻⁶ kg/(m·s)
  KinematicViscosity,  // to 10⁻⁶ kg/(m·s), needs the converted density
  Pressure,            // gas inlet pressure, to bar
  Temperature,         // gas temperatures, to K
  Roughness,           // to mm
};

// The labels of a quantity's unit list, in the order shown.
std::span<const std::string_view> UnitLabels(Quantity quantity);

// The items of the flow-kind selector ("Volume flow:", "Mass flow:") and of the viscosity-kind
// selector ("Abs.viscos.", "Kin.viscos."); index 0 and 1.
std::span<const std::string_view> FlowKindLabels();
std::span<const std::string_view> ViscosityKindLabels();

// The unit list belonging to a flow kind (0 volume, 1 mass) or viscosity kind (0 abs., 1 kin.).
Quantity FlowQuantity(int flowKind);
Quantity ViscosityQuantity(int viscosityKind);

// Converts `value` given in the unit `unitLabel` of `quantity` into the internal unit.  Mass flow
// and kinematic viscosity need the already converted density in kg/m³.  A label that the list
// does not know leaves the value unchanged.
double ToInternal(Quantity quantity, std::string_view unitLabel, double value,
                  double densityKgM3 = 0);

// The unit pair offered beside an element's dimension field: a list of a metric and a US item
// (mm/in., m/ft., m²/sq.yd.), a fixed label (degree, pieces) or nothing.
enum class UnitPair { None, Mm, M, M2, Degree, Pieces };

struct UnitPairLabels {
  std::string_view metric;  // "mm", "m", "m²", "degree", "pieces" or ""
  std::string_view us;      // "in.", "ft.", "sq.yd.", "degree", "pieces" or ""
};
UnitPairLabels LabelsOf(UnitPair pair);

// True when the pair is offered as a two-item list (mm, m, m²); degree and pieces are a fixed
// label, None shows nothing.
bool IsUnitList(UnitPair pair);

// Converts a dimension typed with item `unitIndex` (0 metric, 1 US) of its pair into the internal
// unit (mm, m or m²).  Fixed labels and None leave the value unchanged.
double DimensionToInternal(UnitPair pair, int unitIndex, double value);

// Results that are converted for US output.
enum class UsQuantity {
  Flow,                 // m³/h -> gal/min
  Density,              // kg/m³ -> lb./cu.ft.
  Viscosity,            // 10⁻⁶ kg/(m·s) -> cP
  Velocity,             // m/s -> ft./s
  DimensionMm,          // mm -> in.
  DimensionM2,          // m² -> sq.yd.
  DimensionM,           // m -> ft.
  Roughness,            // mm -> in.
  PressureDropPsi,      // bar -> psi
  PressureDropLbwSqFt,  // bar -> lbw./sq.ft.
  BranchPressureDrop,   // mbar -> lbw./sq.ft.
};

// A result in internal units converted to its US unit, and back.
double ToUS(UsQuantity quantity, double value);
double ToMetric(UsQuantity quantity, double value);

}  // namespace druck
