// Economic pipe diameter: two built-in tables per medium (liquids of small and high viscosity,
// gases at small and high pressure) map a volume flow to an optimal diameter; the report lists the
// nearest standard sizes (DN in mm, or inches) with the velocity the flow would have in them.
#pragma once

#include "engine/messages.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace druck {

// The four sizing tables.
enum class SizingTable {
  LiquidSmallViscosity,
  LiquidHighViscosity,
  GasSmallPressure,
  GasHighPressure,
};

// Which of the two tools: the liquid tool looks the flow up in the two liquid tables, the gas tool
// in the two gas tables.
enum class EconomicMedium { Liquid, Gas };

// The standard sizes: DN in mm (23 sizes from 10 to 1000) and inch sizes in thousandths of an inch
// (23 sizes from 125 = 1/8 in. to 24000 = 24 in.).
std::span<const int> MetricSizes();
std::span<const int> InchSizes();

// The optimal diameter in mm for a flow in m³/h, interpolated in the table and rounded to the
// nearest integer (halves to the even one); 1 below the table's first flow, 2000 above its last.
int EconomicDiameter(SizingTable table, double flowM3h);

// For a value that is not itself a standard size: the largest standard size below it and the
// smallest above it.  Metric: below 10 both give 1, above 1000 both give 2000.  Inch (thousandths):
// below 125 both give 1, above 24000 both give 30000.
int RoundDownSize(std::span<const int> series, int value);
int RoundUpSize(std::span<const int> series, int value);
bool IsStandardSize(std::span<const int> series, int value);

// Mean velocity in m/s of a flow in m³/h through a pipe of an inner diameter in mm.
double PipeVelocity(double flowM3h, double diameterMm);

// The dialog's texts.
inline constexpr std::string_view kEconomicLiquidTitle = "Economic diameter of pipe - Liquid";
inline constexpr std::string_view kEconomicGasTitle = "Economic diameter of pipe - Gas";
inline constexpr std::string_view kOutputMetricLabel = "Output metric";

// One look-up of the dialog: the flow as typed with the index of its unit in the volume-flow list.
struct EconomicInput {
  EconomicMedium medium = EconomicMedium::Liquid;
  std::string flowText;
  int flowUnit = 0;
  bool metric = true;
};

// What a table gave for the flow, for scripts: the optimal diameter (mm) and the standard sizes
// reported beside it (mm or thousandths of an inch; 0 when none is reported).
struct EconomicSection {
  SizingTable table;
  int diameterMm = 0;
  int below = 0;
  int above = 0;
};

struct EconomicReport {
  bool ok = false;  // false: the flow could not be read, `messages` says so
  Messages messages;
  std::string flowText;            // the field's text afterwards ("1.0" for an empty or zero flow)
  double flowM3h = 0;              // the flow looked up
  std::vector<std::string> lines;  // the report, line by line
  std::vector<EconomicSection> sections;
};

// "C&alculate": reads the flow (an unreadable one gives the dialog's error and no report), takes
// a negative flow by its value and an empty or zero one as 1, converts it to m³/h and writes the
// report of both tables of the medium, metric or in inches.
EconomicReport CalculateEconomicDiameter(const EconomicInput& input);

}  // namespace druck
