// The layout of the printed calculation table and of the printed short display, in logical units
// of 0.1 mm on the printable area of a page.  The table is printed landscape: a title line, the
// rows of the table, a footer line; the label column at the left and as many value columns beside
// it as fit, the rest on further pages.  Text widths come from the caller, who measures them in
// the print font.
#pragma once

#include "project/calc_table.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace druck {

// Margins of a printed page in 0.1 mm.
inline constexpr int kPrintMarginLeft = 400;
inline constexpr int kPrintMarginTop = 200;
inline constexpr int kPrintMarginRight = 200;
inline constexpr int kPrintMarginBottom = 200;

// The width of a text in the print font, in 0.1 mm.
using TextWidth = std::function<double(std::string_view)>;

// Line height h for a page of height `heightH` (0.1 mm): the 25 rows plus title and footer.
int TablePrintLineHeight(int heightH);
// The font size in points for lines of height `lineHeight` (0.1 mm): half the line, in points.
int TablePrintFontSize(int lineHeight);
// The printed line of table row `row`: rows 0..4 on lines 1..5, row 5 (the empty separator) not
// printed, rows 6..24 on their own number.
std::optional<int> TablePrintLine(int row);

struct TablePrintColumns {
  double labelWidth = 0;  // L: the widest label plus the width of "M"
  double valueWidth = 0;  // the widest value of rows 6 to 12 plus the width of "M"
  int perPage = 1;        // k
  double pitch = 0;       // p, the distance of two value columns
  int pages = 1;
  double margin = 0;  // half the width of "M", where a text begins in its column
};

// Columns per page for a page of printable width `widthW` (0.1 mm).  When not even one value
// column fits beside the label column, each page takes one column, cut at the page's edge.
TablePrintColumns LayoutTablePrintColumns(const CalcTable& table, int widthW,
                                          const TextWidth& textWidth);

// The title "Strelo 5.0 for Windows - " + the table window's caption.
std::string TablePrintTitle(std::string_view caption);
// "Total pressure drop (Page 1 to N) = " + the total.
std::string TablePrintFooter(int pages, std::string_view total);
// "Page n of N".
std::string TablePrintPageNumber(int page, int pages);

// One printed line of the short display: its y (0.1 mm) on its page, its four texts and whether
// it is bold.
struct ShortPrintLine {
  int page = 0;  // 0-based
  int y = 0;
  std::array<std::string, 4> texts;
  bool bold = false;
};

// The short display's printed lines for a page of printable height `heightH` (0.1 mm): the title
// and caption, the headings, one line per entry 50 apart, a new page with the headings when the
// next line would pass heightH - 50, the total 100 below the last line.
std::vector<ShortPrintLine> LayoutShortDisplayPrint(const CalcTable& table,
                                                    std::string_view tableCaption,
                                                    std::string_view shortCaption, int heightH);
// The x of the four columns at 0, 0.15, 0.5 and 0.85 of the printable width.
std::array<int, 4> ShortDisplayPrintColumns(int widthW);

}  // namespace druck
