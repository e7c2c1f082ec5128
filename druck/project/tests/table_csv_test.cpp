// The table as CSV: one row per table row, one column per calculation, numbers a spreadsheet
// reads, and texts that stay texts.
#include "project/table_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace druck {
namespace {

// Splits the text into CR LF-terminated lines. Any text after the last CR LF is not returned as a
// line, so the check at the end of the function catches it instead.
std::vector<std::string> csvLines(const std::string& csv) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Each pass takes the text from start up to the next CR LF, then skips the two line-end bytes.
  for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(csv.substr(start, end - start));
  }
  // This only holds if the text ends exactly on a CR LF, or is empty. So a missing final line end
  // fails the test.
  EXPECT_EQ(start, csv.size());
  return lines;
}

// Two columns as a file could hold them: numbers with blanks, a decimal comma and the exponent
// form, texts with commas and quotation marks, and texts that look like formulas.
CalcTable twoColumns() {
  CalcTable table;
  std::array<std::string, kTableRows> first;
  first[TableRow::Number] = "1";
  first[TableRow::Medium] = "Water/liq.";
  first[TableRow::Flow] = "1 000,5";
  first[TableRow::Specification] = "pump \"P1\", suction";
  first[TableRow::Element] = "circular/1";
  first[TableRow::V1] = "Diameter of pipe D in mm: 100.000";
  first[TableRow::V3] = "Length of pipe L in ft.: 3,281";
  first[TableRow::Re1] = "1.23E+0005";
  first[TableRow::Regime] = "turbulent";
  first[TableRow::DpSmall] = " 1.25E+0004";
  first[TableRow::DpLarge] = "12.500";
  std::array<std::string, kTableRows> second;
  second[TableRow::Number] = "2";
  second[TableRow::Medium] = "=HYPERLINK(\"x\")/liq.";
  second[TableRow::Specification] = "-5 m riser";
  second[TableRow::Element] = "Vertical difference/1";
  second[TableRow::DpSmall] = "-489.617";
  second[TableRow::DpLarge] = "n/a";
  table.AppendStoredColumn(first, std::nullopt, 0);
  table.AppendStoredColumn(second, std::nullopt, 0);
  // UpdateTotal runs after both columns are added, so the total line can cover them: 12500 from
  // the first column and -489.617 from the second.
  table.UpdateTotal();
  return table;
}

TEST(TableCsv, OneRowPerTableRowAndOneColumnPerCalculation) {
  const std::string csv = TableCsv(twoColumns());
  // The output starts with the UTF-8 byte order mark. The lines are split only after it.
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  const std::vector<std::string> lines = csvLines(csv.substr(3));
  // The table rows plus one total line always make 26 lines. The empty table below gives the same
  // count.
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "Calculating number:,1,2");
  // A cell beginning with "=" gets a leading apostrophe. Because it holds quotation marks, it is
  // wrapped in quotes and each inner quote is doubled.
  EXPECT_EQ(lines[1], "Flow medium:,Water/liq.,\"'=HYPERLINK(\"\"x\"\")/liq.\"");
  // "1 000,5" loses its blank and its comma becomes a point. The empty second cell leaves only the
  // trailing comma.
  EXPECT_EQ(lines[2], "Rate of flow in m³/h,1000.5,");
  EXPECT_EQ(lines[5], ",,");
  // The comma inside the text forces quoting. A cell beginning with "-" gets an apostrophe, like
  // one beginning with "=".
  EXPECT_EQ(lines[6], "Specification (user):,\"pump \"\"P1\"\", suction\",'-5 m riser");
  EXPECT_EQ(lines[8], "Dimensions of element:,Diameter of pipe D in mm: 100.000,");
  // The decimal comma after the colon in this text becomes a point, so the field needs no quotes.
  EXPECT_EQ(lines[10], ",Length of pipe L in ft.: 3.281,");
  EXPECT_EQ(lines[14], "Reynolds number:,1.23E+0005,");
  EXPECT_EQ(lines[17], "Flow:,turbulent,");
  // 12500 - 489.617 = 12010.383 mbar.
  EXPECT_EQ(lines[23], "Pressure drop in mbar:,1.25E+0004,-489.617");
  EXPECT_EQ(lines[24], "Pressure drop in bar:,12.500,n/a");
  // The total is one cell after the label: 12010.383 mbar is shown as " 1.20E+0004", with a
  // leading blank, and 12.010 bar.
  EXPECT_EQ(lines[25], "Total pressure drop:, 1.20E+0004 mbar or 12.010 bar");
}

TEST(TableCsv, AnEmptyTableHasItsLabelsOnly) {
  const std::vector<std::string> lines =
      csvLines(TableCsv(CalcTable(OutputSettings{false, 2})).substr(3));
  ASSERT_EQ(lines.size(), 26u);
  // With these settings the label changes to gal/min. With no columns the line ends right after
  // the label, with no trailing comma.
  EXPECT_EQ(lines[2], "Rate of flow in gal/min:");
  // This total keeps a decimal comma, so it is quoted.
  EXPECT_EQ(lines[25], "Total pressure drop:,\"0,00 psi\"");
}

}  // namespace
}  // namespace druck
