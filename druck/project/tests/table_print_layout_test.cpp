// The layout of the printed table and short display: line height and font size, which line each
// row goes on, columns per page and pages, the texts of title and footer, the short display's
// page breaks.
#include "project/table_print_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace druck {
namespace {

// A table of `columns` calculations whose specification row reads "VAL<n>".
CalcTable tableOf(int columns) {
  CalcTable table;
  for (int c = 1; c <= columns; ++c) {
    std::array<std::string, kTableRows> cells{};
    cells[TableRow::Number] = std::to_string(c);
    cells[TableRow::Specification] = "VAL" + std::to_string(c);
    cells[TableRow::Element] = "circular/1";
    cells[TableRow::DpLarge] = "0.5";
    table.AppendStoredColumn(cells, std::nullopt, 0);
  }
  table.UpdateTotal();
  return table;
}

// Widths in 0.1 mm: "M" 20, a value "VAL.." 480, any other non-empty text (the labels) 100.
double fakeWidth(std::string_view text) {
  if (text.empty()) return 0;
  if (text == "M") return 20;
  if (text.starts_with("VAL")) return 480;
  return 100;
}

TEST(TablePrintLayout, LineHeightAndFontSize) {
  // A4 landscape without the margins: 2100 - 200 - 200 = 1700; 1700 / 27 = 62.96 -> 63; half of
  // it 31.5 rounds to the even 32; 32 * 0.2834 = 9.07 -> 9 pt.
  EXPECT_EQ(TablePrintLineHeight(1700), 63);
  EXPECT_EQ(TablePrintFontSize(63), 9);
  // 1000 / 27 = 37.04 -> 37; 18.5 -> 18 (halves to even); 18 * 0.2834 = 5.1 -> 5 pt.
  EXPECT_EQ(TablePrintLineHeight(1000), 37);
  EXPECT_EQ(TablePrintFontSize(37), 5);
}

TEST(TablePrintLayout, RowsGoOnTheirLinesAndTheSeparatorRowIsLeftOut) {
  const std::vector<std::pair<int, std::optional<int>>> cases{
      {0, 1}, {4, 5}, {5, std::nullopt}, {6, 6}, {12, 12}, {24, 24}, {25, std::nullopt}};
  for (const auto& [row, line] : cases) EXPECT_EQ(TablePrintLine(row), line) << row;
}

// L = 100 + 20, a value column 480 + 20; (2370 - 120) / 500 = 4.5 -> 4 per page, pitch 562.5 ->
// 562 (halves to even).
TEST(TablePrintLayout, EightColumnsAtFourPerPageTakeTwoPagesAndNineThree) {
  const TablePrintColumns eight = LayoutTablePrintColumns(tableOf(8), 2370, fakeWidth);
  EXPECT_DOUBLE_EQ(eight.labelWidth, 120);
  EXPECT_DOUBLE_EQ(eight.valueWidth, 500);
  EXPECT_EQ(eight.perPage, 4);
  EXPECT_DOUBLE_EQ(eight.pitch, 562);
  EXPECT_DOUBLE_EQ(eight.margin, 10);
  EXPECT_EQ(eight.pages, 2);
  EXPECT_EQ(LayoutTablePrintColumns(tableOf(9), 2370, fakeWidth).pages, 3);
  EXPECT_EQ(LayoutTablePrintColumns(tableOf(1), 2370, fakeWidth).pages, 1);
}

TEST(TablePrintLayout, APageTooNarrowForOneColumnTakesOneColumnPerPage) {
  const TablePrintColumns narrow = LayoutTablePrintColumns(tableOf(3), 500, fakeWidth);
  EXPECT_EQ(narrow.perPage, 1);
  EXPECT_DOUBLE_EQ(narrow.pitch, 380);
  EXPECT_EQ(narrow.pages, 3);
}

TEST(TablePrintLayout, TitleFooterAndPageNumber) {
  EXPECT_EQ(TablePrintTitle("/home/a/my plant.dru"),
            "Strelo 5.0 for Windows - /home/a/my plant.dru");
  EXPECT_EQ(TablePrintFooter(3, "12.5 mbar or 0.0125 bar"),
            "Total pressure drop (Page 1 to 3) = 12.5 mbar or 0.0125 bar");
  EXPECT_EQ(TablePrintPageNumber(2, 3), "Page 2 of 3");
}

// Lines from y = 200 in steps of 50; the next line may not pass 1700 - 50 = 1650, so 30 entries
// fit on the first page (200 .. 1650) and the 31st begins the second page under its headings.
TEST(ShortDisplayPrint, EntriesBreakToANewPageUnderTheHeadings) {
  const CalcTable table = tableOf(31);
  const std::vector<ShortPrintLine> lines = LayoutShortDisplayPrint(table, "x.dru", "Short", 1700);
  ASSERT_EQ(lines.size(), 3u + 31u + 1u + 1u);
  EXPECT_EQ(lines[0].texts[0], "Strelo 5.0 for Windows - x.dru");
  EXPECT_TRUE(lines[0].bold);
  EXPECT_EQ(lines[1].y, 50);
  EXPECT_EQ(lines[1].texts[0], "Short");
  EXPECT_EQ(lines[2].y, 150);
  EXPECT_TRUE(lines[2].bold);
  EXPECT_EQ(lines[2].texts[3], "dp/bar");
  EXPECT_EQ(lines[3].y, 200);
  EXPECT_EQ(lines[3].texts[2], "VAL1");
  EXPECT_EQ(lines[32].page, 0);
  EXPECT_EQ(lines[32].y, 1650);
  EXPECT_EQ(lines[33].page, 1);  // the headings again
  EXPECT_EQ(lines[33].y, 0);
  EXPECT_TRUE(lines[33].bold);
  EXPECT_EQ(lines[34].texts[0], "31");
  EXPECT_EQ(lines[34].y, 50);
  EXPECT_EQ(lines[35].y, 150);  // the total 100 below the last line
  EXPECT_EQ(lines[35].texts[0], table.ShortDisplayTotal());
}

TEST(ShortDisplayPrint, ColumnsSitAtTheirShareOfTheWidth) {
  EXPECT_EQ(ShortDisplayPrintColumns(1900), (std::array<int, 4>{0, 285, 950, 1615}));
}

}  // namespace
}  // namespace druck
