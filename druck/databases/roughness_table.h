// The built-in table of absolute pipe wall roughness by material and state: 42 rows, each shown
// as five tab-separated fields and copied as a value in mm.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace druck {

struct RoughnessRow {
  std::string_view material;
  std::string_view state;
  std::string_view rangeMm;    // "0.07 - 0.10 mm"
  std::string_view rangeInch;  // "0.003 - 0.004 in."
  std::string_view valueMm;    // the text copied: the upper end of the range in mm ("0.10")
};

// The rows in display order.
std::span<const RoughnessRow> RoughnessRows();

// The tab stops of the roughness list (dialog units).
inline constexpr std::string_view kRoughnessTabValues = "90,190,260,275";

// The display line: material, state, mm range, "or", inch range, joined by TAB.
std::string RoughnessLine(const RoughnessRow& row);

// The text a roughness field that follows the output units gets: `valueMm` as it stands for
// metric output, else the value in inches (÷ 25.4) with 4 decimals.
std::string RoughnessForOutput(std::string_view valueMm, bool metricUnits);

}  // namespace druck
