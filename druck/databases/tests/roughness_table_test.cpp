// The roughness table: its rows as displayed and copied, and the copy in US output.
#include "databases/roughness_table.h"

#include "databases/tab_values.h"
#include "engine/number_text.h"

#include <gtest/gtest.h>

namespace druck {
namespace {

TEST(RoughnessTable, HasTheFortyTwoRowsWithTheirLinesAndValues) {
  const auto rows = RoughnessRows();
  ASSERT_EQ(rows.size(), 42u);
  EXPECT_EQ(RoughnessLine(rows[6]), "Cast Iron\tincrusted\tto 3.0 mm\tor\tto 0.1 in.");
  EXPECT_EQ(RoughnessLine(rows[0]),
            "Aluminium drawn/pressed\tnew\t0.0013 - 0.0015 mm\tor\t0.00005 - 0.00006 in.");
  EXPECT_EQ(RoughnessLine(rows[39]), "Stoneware\t\t0.25 mm\tor\t0.01 in.");  // no state
  EXPECT_EQ(rows[35].material, "Steel, weldless");
  EXPECT_EQ(rows[35].state, "new, neatly galvanized");
  EXPECT_EQ(rows[35].valueMm, "0.10");  // the trailing zero stays
  EXPECT_EQ(rows[41].valueMm, "1.0");
  EXPECT_FALSE(ParseTabValues(kRoughnessTabValues).error);
}

// The copied value is the upper end of the mm range (or its single value): a typo in either
// column shows here.
TEST(RoughnessTable, EveryValueIsTheUpperEndOfItsMillimetreRange) {
  for (const RoughnessRow& row : RoughnessRows()) {
    std::string_view range = row.rangeMm;
    ASSERT_TRUE(range.ends_with(" mm")) << range;
    range.remove_suffix(3);
    const std::size_t space = range.rfind(' ');
    const std::string_view upper = space == std::string_view::npos ? range : range.substr(space + 1);
    EXPECT_EQ(ReadNumber(upper).value, ReadNumber(row.valueMm).value) << row.rangeMm;
  }
}

TEST(RoughnessForOutput, KeepsTheMetricTextAndGivesInchesWithFourDecimals) {
  EXPECT_EQ(RoughnessForOutput("0.10", true), "0.10");
  EXPECT_EQ(RoughnessForOutput("0.10", false), "0.0039");  // 0.10 / 25.4 = 0.003937
  EXPECT_EQ(RoughnessForOutput("4.0", false), "0.1575");   // 4 / 25.4 = 0.157480
  EXPECT_EQ(RoughnessForOutput("0.0015", false), "0.0001");
}

}  // namespace
}  // namespace druck
