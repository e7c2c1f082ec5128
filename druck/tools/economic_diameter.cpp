// Economic pipe diameter: the sizing tables, the standard sizes and the report.
#include "tools/economic_diameter.h"

#include "engine/number_text.h"
#include "engine/units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace druck {
namespace {

// The DN series in mm, in ascending order, which RoundDownSize and RoundUpSize rely on. Its last
// entry, 1000, is how isMetric recognises this series.
constexpr std::array<int, 23> kMetricSizes = {10,  15,  20,  25,  32,  40,  50,  65,
                                              80,  100, 125, 150, 200, 250, 300, 350,
                                              400, 500, 600, 700, 800, 900, 1000};
// Inch sizes in thousandths of an inch, in ascending order: 125 is 0.125 in. and 24000 is 24 in.
// The last entry differs from the metric one, so isMetric can tell the two series apart.
constexpr std::array<int, 23> kInchSizes = {125,   250,   375,   500,   750,   1000,  1250, 1500,
                                            2000,  2500,  3000,  3500,  4000,  5000,  6000, 8000,
                                            10000, 12000, 14000, 16000, 18000, 20000, 24000};

// The diameters (mm) at which the tables are given, and for each table the flow (m³/h) at which
// it reaches that diameter.
constexpr std::array<double, 20> kTableDiameters = {
    10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
// One row per SizingTable, indexed by the enum's value, so the row order must match the enum. Each
// row rises point by point beside kTableDiameters, which the interpolation in EconomicDiameter
// needs: it divides by the gap between neighbouring flows.
constexpr std::array<std::array<double, 20>, 4> kTableFlows = {{
    {0.22,  1.41,   4.07,    8.23,    14.42,   23,      34.08,   47.77,   63.9,     81.71,
     216.3, 429.77, 1096.76, 2094.56, 3357.58, 4967.23, 6927.21, 9047.79, 11451.11, 14137.17},
    {0.08,  0.52,   1.48,   3.17,   5.51,    8.78,    12.82,   18.1,    24.28,   31.95,
     84.61, 174.17, 440.23, 827.87, 1357.17, 1995.04, 2757.03, 3619.11, 4580.44, 5654.87},
    {0.71,   4.64,    13.56,   28.5,    51.6,     81.43,    121.23,   168.29,   229.02,   300.56,
     821.93, 1696.46, 4351.42, 8278.72, 13571.68, 19950.37, 27431.76, 35829.24, 45346.38, 55983.18},
    {1.98,     12.72,    37.64,    78.22,    135.5,     210.7,    316.71,
     439.54,   588.59,   766.23,   2003.94,  4071.5,    10331.44, 20077.04,
     32727.54, 48349.11, 66639.78, 88215.92, 111648.28, 137837.38},
}};

// Values returned in place of a size when a flow lies outside a table or a value lies outside a
// series. The section builders catch them through their range checks rather than through an error
// flag.
constexpr int kMetricTooSmall = 1;
constexpr int kMetricTooLarge = 2000;
constexpr int kInchTooSmall = 1;
constexpr int kInchTooLarge = 30000;

// Metres per foot. Dividing m/s by it gives ft/s for the inch report.
constexpr double kFootM = 0.3048;

// Judges a series only by its last element, so any span ending in 1000 takes the metric
// out-of-range values.
bool isMetric(std::span<const int> series) { return series.back() == kMetricSizes.back(); }

std::string fixed(double value, int decimals) { return FormatNumber(value, decimals, false); }

// Turns thousandths into inches with two decimals; for example, 1250 becomes 1.25.
std::string inches(int thousandths) { return fixed(thousandths / 1000.0, 2); }

// A metric section of the report.
void metricSection(SizingTable table, int d, double flowM3h, std::vector<std::string>& lines,
                   EconomicSection& section) {
  // Indexed by the SizingTable value, so the order of the entries must follow the enum.
  static constexpr std::array<std::string_view, 4> kHeadings = {
      "Small viscosity (ca.10^-6 m²/s)", "High viscosity (100*10^-6 m²/s)",
      "Small pressure (1 bar)", "High pressure (much higher than 1 bar)"};
  lines.emplace_back(kHeadings[static_cast<std::size_t>(table)]);
  // Inside the table, interpolation gives only 10 to 1000 mm, so these two checks catch only the 1
  // and 2000 from EconomicDiameter. The section's below and above then stay 0, as the header
  // promises.
  if (d > 1000) {
    lines.emplace_back("Optimal pipe diameter > 1000 mm!!");
    return;
  }
  if (d < 10) {
    lines.emplace_back("Optimal pipe diameter < 10 mm!!");
    return;
  }
  // Uses the nominal size as the inner diameter in mm when computing the velocity.
  const auto possible = [&](int size) {
    lines.push_back("Possible diameter: DN " + std::to_string(size) + " ==> Velocity " +
                    fixed(PipeVelocity(flowM3h, size), 2) + " m/s");
  };
  const std::span<const int> series = MetricSizes();
  // An exact standard size gets a single "Possible" line, with below and above both set to it.
  if (IsStandardSize(series, d)) {
    lines.push_back("Optimal pipe diameter about: " + std::to_string(d) + " mm");
    possible(d);
    section.below = section.above = d;
    return;
  }
  // The texts of two sections are spelt as the program has always shown them.
  std::string about = "Optimal pipe diameter about: ";
  if (table == SizingTable::LiquidSmallViscosity) about = "Optiaml pipe diameter about: ";
  if (table == SizingTable::GasSmallPressure) about = "Optimal pipe diameter about.: ";
  lines.push_back(about + std::to_string(d) + " mm");
  // For d = 43: RoundDownSize takes the last size under 43, which is 40, and RoundUpSize takes the
  // first size over it, which is 50.
  section.below = RoundDownSize(series, d);
  section.above = RoundUpSize(series, d);
  possible(section.below);
  possible(section.above);
}

// A section in inches; the table result `d` is in mm.
void inchSection(SizingTable table, int d, double flowM3h, bool second,
                 std::vector<std::string>& lines, EconomicSection& section) {
  // The same enum-indexed order as the metric headings.
  static constexpr std::array<std::string_view, 4> kHeadings = {
      "Small viscosity (10^-5 sq.ft./s)", "High viscosity (100*10^-5 sq.ft./s)",
      "Low pressure (about 15 psi)", "High pressure (much higher than 15 psi)"};
  lines.emplace_back(kHeadings[static_cast<std::size_t>(table)]);
  // Converts mm to thousandths of an inch, rounding half to even. For example, 100 mm gives
  // 3937.007, which rounds to 3937. The value 2000 becomes 78740 and the value 1 becomes 39, so
  // the checks below catch both.
  const int u = static_cast<int>(std::nearbyint(d / 25.4 * 1000));
  // This check also catches real table diameters above about 610 mm, not just the 2000 value.
  if (u > 24000) {
    lines.emplace_back("Optimal pipe diameter > 24 in.!!");
    return;
  }
  if (u < 125) {
    lines.emplace_back("Optimal pipe diameter < 0,125 in.!!");
    return;
  }
  // Takes a diameter in mm and turns the velocity in m/s into ft/s.
  const auto velocityFtS = [&](double diameterMm) {
    return fixed(PipeVelocity(flowM3h, diameterMm) / kFootM, 2);
  };
  // Unlike the metric section, the "about" line comes before the check for a standard size.
  lines.push_back("Optimal pipe diameter about: " + inches(u) + " in.");
  const std::span<const int> series = InchSizes();
  if (IsStandardSize(series, u)) {
    // The velocity here uses the table's diameter in mm, not u converted back. The second table's
    // text carries an extra blank after "in.".
    lines.push_back("Possible diameter: " + inches(u) + (second ? " in. " : " in.") +
                    " ==> Velocity " + velocityFtS(d) + " ft./s");
    section.below = section.above = u;
    return;
  }
  section.below = RoundDownSize(series, u);
  section.above = RoundUpSize(series, u);
  // Each neighbouring size is converted back to mm for its velocity. For example, 1500 thousandths
  // gives 38.1 mm.
  for (int size : {section.below, section.above}) {
    lines.push_back("Possible diameter: " + inches(size) + " in." + " ==> Velocity " +
                    velocityFtS(size * 25.4 / 1000) + " ft./s");
  }
}

}  // namespace

// Both spans view static arrays, so they stay valid for the whole program run.
std::span<const int> MetricSizes() { return kMetricSizes; }
std::span<const int> InchSizes() { return kInchSizes; }

int EconomicDiameter(SizingTable table, double flowM3h) {
  const auto& flows = kTableFlows[static_cast<std::size_t>(table)];
  // A flow below the first point gives 1 and a flow above the last gives 2000. Both are caught
  // later by the section builders.
  if (flowM3h < flows.front()) return kMetricTooSmall;
  if (flowM3h > flows.back()) return kMetricTooLarge;
  // An exact last flow must return here. Without this line the loop below would step i to 19 and
  // then read flows[20], past the end of the row.
  if (flowM3h == flows.back()) return static_cast<int>(kTableDiameters.back());
  // The segment from point i to point i+1 holds flows from point i on, up to point i+1 itself.
  std::size_t i = 0;
  while (flowM3h >= flows[i + 1]) ++i;
  // Linear interpolation between the neighbouring points. For example, in LiquidSmallViscosity, 10
  // m³/h stops the loop at i = 3 (8.23 → 40 mm). That gives 40 + 1.77·10/6.19 = 42.86, which
  // rounds to 43.
  const double d = kTableDiameters[i] + (flowM3h - flows[i]) *
                                            (kTableDiameters[i + 1] - kTableDiameters[i]) /
                                            (flows[i + 1] - flows[i]);
  // Rounded half to even, as the tables have always been read.
  return static_cast<int>(std::nearbyint(d));
}

// A linear search, so it works for either series.
bool IsStandardSize(std::span<const int> series, int value) {
  return std::find(series.begin(), series.end(), value) != series.end();
}

// Returns the last size strictly below the value. For a value equal to the first size, nothing is
// below it, so the first size itself is returned.
int RoundDownSize(std::span<const int> series, int value) {
  const bool metric = isMetric(series);
  if (value < series.front()) return metric ? kMetricTooSmall : kInchTooSmall;
  if (value > series.back()) return metric ? kMetricTooLarge : kInchTooLarge;
  int below = series.front();
  for (int size : series) {
    if (size < value) below = size;
  }
  return below;
}

// Returns the first size strictly above the value. For a value equal to the last size, nothing is
// above it, so the last size itself is returned.
int RoundUpSize(std::span<const int> series, int value) {
  const bool metric = isMetric(series);
  if (value < series.front()) return metric ? kMetricTooSmall : kInchTooSmall;
  if (value > series.back()) return metric ? kMetricTooLarge : kInchTooLarge;
  for (int size : series) {
    if (size > value) return size;
  }
  return series.back();
}

// Divides the flow, converted from m³/h to m³/s, by the area π·d²/4 with d converted from mm to m.
// The constants fold into 10000/36. For example, 10 m³/h in 50 mm gives about 1.41 m/s.
double PipeVelocity(double flowM3h, double diameterMm) {
  return flowM3h * 4 * 10000 / (diameterMm * std::numbers::pi * diameterMm * 36);
}

EconomicReport CalculateEconomicDiameter(const EconomicInput& input) {
  EconomicReport report;
  // The typed text is copied first, so even an unreadable flow is returned as it was typed.
  report.flowText = input.flowText;
  const bool liquid = input.medium == EconomicMedium::Liquid;
  const NumberRead read = ReadNumber(input.flowText);
  if (!read.ok) {
    // The error text differs slightly between the liquid and gas tools.
    report.messages.push_back({liquid
                                   ? "Incorrect or no input in the input field!\nPlease adjust it!"
                                   : "Incorrect or no input in input field!\nPlease correct it!",
                               MessageIcon::Error, Field::Flow});
    return report;
  }
  // A negative flow is taken by its magnitude.
  double flow = std::fabs(read.value);
  // A zero flow is replaced by 1, and the field's text is rewritten to match.
  if (flow == 0) {
    flow = 1;
    report.flowText = "1.0";
  }
  const std::span<const std::string_view> units = UnitLabels(Quantity::VolumeFlow);
  // An out-of-range unit index falls back to the first label of the list.
  const std::string_view unit =
      input.flowUnit >= 0 && static_cast<std::size_t>(input.flowUnit) < units.size()
          ? units[static_cast<std::size_t>(input.flowUnit)]
          : units[0];
  // The converted value is used as m³/h by EconomicDiameter and PipeVelocity.
  report.flowM3h = ToInternal(Quantity::VolumeFlow, unit, flow);
  // Nothing after this point can fail, so ok is set before the lines are written.
  report.ok = true;

  std::vector<std::string>& lines = report.lines;
  lines.emplace_back(liquid ? "Economic diameter for a rate of flow"
                            : "Economic diameter of pipe for a rate of flow");
  lines.push_back(std::string(liquid ? "of " : "from ") + report.flowText + " " +
                  std::string(unit) + ":");
  // Each medium reports exactly two tables: liquids by viscosity and gases by pressure.
  const std::array<SizingTable, 2> tables =
      liquid ? std::array{SizingTable::LiquidSmallViscosity, SizingTable::LiquidHighViscosity}
             : std::array{SizingTable::GasSmallPressure, SizingTable::GasHighPressure};
  for (std::size_t i = 0; i < tables.size(); ++i) {
    // below and above start at 0 and are set only when the section finds sizes.
    EconomicSection section{tables[i], EconomicDiameter(tables[i], report.flowM3h)};
    // An empty line separates each table's section from what comes before it.
    lines.emplace_back();
    if (input.metric) {
      metricSection(tables[i], section.diameterMm, report.flowM3h, lines, section);
    } else {
      // i == 1 tells inchSection it is writing the second table, whose text differs slightly.
      inchSection(tables[i], section.diameterMm, report.flowM3h, i == 1, lines, section);
    }
    report.sections.push_back(section);
  }
  return report;
}

}  // namespace druck
