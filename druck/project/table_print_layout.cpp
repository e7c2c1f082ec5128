// Layout of the printed table and short display.
#include "project/table_print_layout.h"

#include <algorithm>
#include <cmath>

namespace druck {
namespace {

// The printed page has the table's rows plus a title line and a footer line.
constexpr int kPrintedLines = kTableRows + 2;
// One typographic point in 0.1 mm is 3.528; a size in points is 0.2834 times a height in 0.1 mm.
constexpr double kPointsPerTenthMm = 0.2834;
// Short display: lines 50 apart (5 mm); the headings at 150, the total 100 below the last line.
constexpr int kShortLineStep = 50;
constexpr int kShortCaptionY = 50;
constexpr int kShortHeadingY = 150;
constexpr int kShortTotalGap = 100;

// Rounding as the layout has always done it: halves to even.
int roundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

int TablePrintLineHeight(int heightH) {
  return roundEven(static_cast<double>(heightH) / kPrintedLines);
}

int TablePrintFontSize(int lineHeight) {
  return std::max(1, roundEven(roundEven(lineHeight / 2.0) * kPointsPerTenthMm));
}

std::optional<int> TablePrintLine(int row) {
  if (row < 0 || row >= kTableRows || row == 5) return std::nullopt;
  return row < 5 ? row + 1 : row;
}

TablePrintColumns LayoutTablePrintColumns(const CalcTable& table, int widthW,
                                          const TextWidth& textWidth) {
  TablePrintColumns layout;
  const double m = textWidth("M");
  layout.margin = m / 2;
  double widestLabel = 0;
  for (int row = 0; row < kTableRows; ++row) {
    widestLabel = std::max(widestLabel, textWidth(table.text(0, row)));
  }
  layout.labelWidth = widestLabel + m;
  double widestValue = 0;
  for (int column = 1; column <= table.calculationCount(); ++column) {
    for (int row = 6; row <= 12; ++row) {
      widestValue = std::max(widestValue, textWidth(table.text(column, row)));
    }
  }
  layout.valueWidth = widestValue + m;
  const double room = widthW - layout.labelWidth;
  const int fit = room > 0 && layout.valueWidth > 0
                      ? static_cast<int>(std::trunc(room / layout.valueWidth))
                      : 0;
  // Not even one column beside the labels: one per page, cut at the edge of the page.
  layout.perPage = std::max(1, fit);
  layout.pitch = std::max(0, roundEven(room / layout.perPage));
  const int columns = std::max(1, table.calculationCount());
  layout.pages = (columns + layout.perPage - 1) / layout.perPage;
  return layout;
}

std::string TablePrintTitle(std::string_view caption) {
  return "Strelo 5.0 for Windows - " + std::string(caption);
}

std::string TablePrintFooter(int pages, std::string_view total) {
  return "Total pressure drop (Page 1 to " + std::to_string(pages) + ") = " + std::string(total);
}

std::string TablePrintPageNumber(int page, int pages) {
  return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

std::vector<ShortPrintLine> LayoutShortDisplayPrint(const CalcTable& table,
                                                    std::string_view tableCaption,
                                                    std::string_view shortCaption, int heightH) {
  std::vector<ShortPrintLine> lines;
  const std::array<std::string, 4> headings{"No.", "Element/quant.", "Specification",
                                            std::string(table.ShortDisplayPressureHeading())};
  lines.push_back({0, 0, {TablePrintTitle(tableCaption), "", "", ""}, true});
  lines.push_back({0, kShortCaptionY, {std::string(shortCaption), "", "", ""}, false});
  lines.push_back({0, kShortHeadingY, headings, true});
  int page = 0;
  int y = kShortHeadingY;
  for (const ShortDisplayLine& entry : table.ShortDisplayLines()) {
    y += kShortLineStep;
    if (y > heightH - kShortLineStep) {
      ++page;
      lines.push_back({page, 0, headings, true});
      y = kShortLineStep;
    }
    lines.push_back(
        {page, y, {entry.number, entry.element, entry.specification, entry.pressureDrop}, false});
  }
  y += kShortTotalGap;
  if (y > heightH - kShortLineStep) {
    ++page;
    y = 0;
  }
  lines.push_back({page, y, {table.ShortDisplayTotal(), "", "", ""}, false});
  return lines;
}

std::array<int, 4> ShortDisplayPrintColumns(int widthW) {
  return {0, roundEven(0.15 * widthW), roundEven(0.5 * widthW), roundEven(0.85 * widthW)};
}

}  // namespace druck
