// The roughness table.
#include "databases/roughness_table.h"

#include "engine/number_text.h"

#include <array>

namespace druck {
namespace {

// Rows run in alphabetical order of material, then of state. valueMm is the upper end of the mm
// range, or the single or "to" value, so a copy takes the roughest figure of the row; the inch
// range is separate text and is not derived from it.
constexpr std::array<RoughnessRow, 42> kRows = {{
    {"Aluminium drawn/pressed", "new", "0.0013 - 0.0015 mm", "0.00005 - 0.00006 in.", "0.0015"},
    {"Aluminium drawn/pressed", "used", "to 0.03 mm", "to 0.001 in.", "0.03"},
    {"Asbestos-cement", "new, smooth", "0.03 - 0.1 mm", "0.001 - 0.004 in.", "0.1"},
    {"Brass, drawn/pressed", "new", "0.0013 - 0.0014 mm", "0.00005 - 0.00006 in.", "0.0014"},
    {"Brass, drawn/pressed", "used", "to 0.03 mm", "to 0.001 in.", "0.03"},
    {"Cast Iron", "average city severage", "1.2 mm", "0.05 in.", "1.2"},
    {"Cast Iron", "incrusted", "to 3.0 mm", "to 0.1 in.", "3.0"},
    {"Cast Iron", "new, bituminized", "0.10 - 0.13 mm", "0.004 - 0.005 in.", "0.13"},
    {"Cast Iron", "new, with skin", "0.2 - 0.6 mm", "0.008 - 0.02 in.", "0.6"},
    {"Cast Iron", "operating sev.years, cleaned", "1.5 mm", "0.06 in.", "1.5"},
    {"Cast Iron", "slightly rusty", "1.0 - 1.5 mm", "0.04 - 0.06 in.", "1.5"},
    {"Clay", "new, clay tile", "9.0 mm", "0.35 in.", "9.0"},
    {"Clay, Drainage-pipe", "new, calcined", "0.7 mm", "0.03 in.", "0.7"},
    {"Concrete", "new, medium rough", "1.0 - 2.0 mm", "0.04 - 0.08 in.", "2.0"},
    {"Concrete", "new, rough", "2.0 - 3.0 mm", "0.08 - 0.1 in.", "3.0"},
    {"Concrete", "new, smooth", "0.3 - 0.8 mm", "0.01 - 0.03 in.", "0.8"},
    {"Concrete", "operating several years", "0.2 - 0.3 mm", "0.008 - 0.01 in.", "0.3"},
    {"Concrete, Centrifugal-", "new, smooth plastered", "0.1 - 0.15 mm", "0.004 - 0.006 in.",
     "0.15"},
    {"Concrete, Centrifugal-", "new, without plaster", "0.2 - 0.8 mm", "0.008 - 0.03 in.", "0.8"},
    {"Concrete, Steel-", "new, smooth", "0.1 - 0.15 mm", "0.004 - 0.006 in.", "0.15"},
    {"Copper, drawn/pressed", "new", "0.0013 - 0.0015 mm", "0.00005 - 0.00006 in.", "0.0015"},
    {"Copper, drawn/pressed", "used", "to 0.03 mm", "to 0.001 in.", "0.03"},
    {"Glass, drawn/pressed", "new", "0.0013 - 0.0015 mm", "0.00005 - 0.00006 in.", "0.0015"},
    {"Glass, drawn/pressed", "used", "to 0.03 mm", "to 0.001 in.", "0.03"},
    {"Plastic, drawn/pressed", "new", "0.0013 - 0.0015 mm", "0.00005 - 0.00006 in.", "0.0015"},
    {"Plastic, drawn/pressed", "used", "to 0.03 mm", "to 0.001 in.", "0.03"},
    {"Rubber", "new, smooth", "0.0016 mm", "0.00006 in.", "0.0016"},
    {"Steel", "after long operation cleaned", "0.15 - 0.20 mm", "0.006 - 0.008 in.", "0.2"},
    {"Steel", "homogeneous corrosion pits", "0.15 mm", "0.006 in.", "0.15"},
    {"Steel", "intensely incrusted", "2.0 - 4.0 mm", "0.08 - 0.16 in.", "4.0"},
    {"Steel", "slightly rusty, slightly incrusted", "0.15 - 0.40 mm", "0.006 - 0.02 in.", "0.4"},
    {"Steel, longitudinal welded", "new, bituminized", "0.01 - 0.05 mm", "0.0004 - 0.002 in.",
     "0.05"},
    {"Steel, longitudinal welded", "new, galvanized", "0.008 mm", "0.0003 in.", "0.008"},
    {"Steel, longitudinal welded", "new, rolling skin", "0.04 - 0.1 mm", "0.002 - 0.004 in.",
     "0.1"},
    {"Steel, weldless", "new, comm.size galvanized", "0.10 - 0.16 mm", "0.004 - 0.006 in.", "0.16"},
    {"Steel, weldless", "new, neatly galvanized", "0.07 - 0.10 mm", "0.003 - 0.004 in.", "0.10"},
    {"Steel, weldless", "new, pickled", "0.03 - 0.04 mm", "0.001 - 0.002 in.", "0.04"},
    {"Steel, weldless", "new, rolling skin", "0.02 - 0.06 mm", "0.0008 - 0.002 in.", "0.06"},
    {"Steel, weldless", "new, unpickled", "0.03 - 0.06 mm", "0.001 - 0.002 in.", "0.06"},
    {"Stoneware", "", "0.25 mm", "0.01 in.", "0.25"},
    {"Wood", "after long operating", "0.1 mm", "0.004 in.", "0.1"},
    {"Wood", "new", "0.2 - 1.0 mm", "0.008 - 0.04 in.", "1.0"},
}};

}  // namespace

// The span views the static table of 42 rows, so it stays valid for the whole run.
std::span<const RoughnessRow> RoughnessRows() { return kRows; }

std::string RoughnessLine(const RoughnessRow& row) {
  std::string line(row.material);
  // An empty state, as for stoneware, still gets its TAB, so the fields after it stay in their
  // columns.
  for (std::string_view field : {row.state, row.rangeMm, std::string_view("or"), row.rangeInch}) {
    line += '\t';
    line += field;
  }
  return line;
}

// Metric output gets the stored mm text unchanged, keeping its written decimals, so "0.10" stays
// "0.10".
std::string RoughnessForOutput(std::string_view valueMm, bool metricUnits) {
  if (metricUnits) return std::string(valueMm);
  // Otherwise the text is read as a number and divided by 25.4: "1.0" gives 0.03937..., written
  // with four decimals. The inch value comes from valueMm, not from rangeInch, so it can differ
  // from the inch text in the list.
  return FormatNumber(ReadNumber(valueMm).value / 25.4, 4, false);
}

}  // namespace druck
