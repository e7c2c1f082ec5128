// The vapour pressure and density database "DADRU.DAD": one substance per line with its vapour
// pressure equation (type 1 Wagner, 2 Frost-Kalkwarf, 3 Antoine; pressures in bar, temperatures in
// K), its range of validity, its critical data and the parameters of its liquid density (Rackett
// form).  Used by the NPSH calculator and the quick pump design.
#pragma once

#include "engine/messages.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace druck {

inline constexpr std::string_view kVapourFileName = "DADRU.DAD";
inline constexpr std::string_view kVapourWindowTitle = "Vapor pressure/density database";

// One line of the file, field by field.
struct VapourSubstance {
  std::string name;
  std::string description;
  double molarMass = 0;  // kg/kmol
  double meltingC = 0;
  double boilingC = 0;
  int equation = 1;  // 1, 2 or 3
  double a = 0, b = 0, c = 0, d = 0;
  int lowestK = 0;   // lowest temperature of validity
  int highestK = 0;  // highest temperature of validity
  double criticalK = 0;
  double criticalBar = 0;
  double referenceDensityGcm3 = 0;  // ρr at Tr
  double referenceK = 0;            // Tr
  double rackettZ = 0;              // Z of the density equation
};

struct VapourFile {
  bool ok = false;
  std::vector<VapourSubstance> substances;
  std::string problem;  // "line 3: ..." when not ok
};

// A file's bytes: 17 tab-separated fields a line, decimal point or comma.  A line with fewer
// fields, a field that is no number, an equation type other than 1, 2, 3, critical or density data
// at or below zero, or a range of validity without a whole degree in it, makes the file defect.
VapourFile ParseVapourFile(std::string_view bytes);
VapourFile ReadVapourFile(const std::filesystem::path& path);

// "The file "DADRU.DAD" was not found or is damaged. ..."
Message VapourFileMissingMessage();

// The substance of that name (ASCII case not regarded); nullptr when absent.
const VapourSubstance* FindSubstance(const std::vector<VapourSubstance>& substances,
                                     std::string_view name);

// The absolute temperature of t °C.
double AbsoluteK(double celsius);

// The vapour pressure in bar at t °C; NaN where the equation has no value.
double VapourPressureBar(const VapourSubstance& substance, double celsius);

// The density of the liquid in kg/m³ at t °C: ρ = ρr / Z^x · 1000 with
// x = (1 − T/Tc)^(2/7) − (1 − Tr/Tc)^(2/7).
double LiquidDensityKgM3(const VapourSubstance& substance, double celsius);

// The vapour pressure as shown (bar, three decimals) and the density (kg/m³, no decimals); "" for
// a value that is not finite.
std::string VapourPressureText(double bar);
std::string LiquidDensityText(double kgM3);

// The whole °C the temperature field runs through: from the lowest temperature of validity
// − 273 to the highest − 274, the upper end moved towards zero to a multiple of 5.
struct TemperatureRange {
  int lowestC = 0;
  int highestC = 0;
};
TemperatureRange VapourTemperatureRange(const VapourSubstance& substance);

// The step of the temperature's up/down buttons: 1 when pressed, then every 300 ms of holding the
// next of 2, 5, 10, 20; releasing returns to 1.
class TemperatureStepper {
 public:
  static constexpr int kGrowIntervalMs = 300;

  int step() const;
  // Another 300 ms of holding.
  void Grow();
  // The button is released.
  void Reset() { m_stage = 0; }

 private:
  int m_stage = 0;
};

}  // namespace druck
