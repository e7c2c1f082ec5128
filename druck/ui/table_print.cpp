// Printing the table and the short display.
#include "ui/table_print.h"

#include "project/table_print_layout.h"
#include "ui/text.h"

#include <QDate>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace druck {
namespace {

// Pens of the table's lines, in 0.1 mm.
constexpr int kHeavyPen = 4;
// Example: at 600 dpi a 0.1 mm pen is 600 / 254 ≈ 2.36 device pixels wide, the heavy pen four
// times that.
constexpr int kThinPen = 1;
// The dialog font old projects name is printed in Arial.
constexpr std::string_view kClassicFontName = "MS Sans Serif";

// Device pixels per 0.1 mm.
double scaleOf(const QPrinter& printer) { return printer.resolution() / 254.0; }

// The printable width and height of `printer`'s page in 0.1 mm.
QSize printableTenths(const QPrinter& printer) {
  // Example: a paint area 4960 pixels wide at 600 dpi gives 4960 / 2.362 ≈ 2099.7, floored to
  // 2099, so the canvas never reaches past the printable area.
  const double scale = scaleOf(printer);
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  return {static_cast<int>(std::floor(area.width() / scale)),
          static_cast<int>(std::floor(area.height() / scale))};
}

}  // namespace

TXPrint::TXPrint(QPrinter& printer, QPageLayout::Orientation orientation, const QString& title)
    : m_printer(printer) {
  m_printer.setPageOrientation(orientation);
  // The margin constants are in 0.1 mm, so each is divided by 10 for millimetres.
  m_printer.setPageMargins(QMarginsF(kPrintMarginLeft / 10.0, kPrintMarginTop / 10.0,
                                     kPrintMarginRight / 10.0, kPrintMarginBottom / 10.0),
                           QPageLayout::Millimeter);
  m_printer.setDocName(title);
}

bool TXPrint::begin() {
  // Scale, width and height are only set after a successful begin; before that they keep their
  // defaults.
  if (!m_painter.begin(&m_printer)) return false;
  m_scale = scaleOf(m_printer);
  const QSize area = printableTenths(m_printer);
  m_width = area.width();
  m_height = area.height();
  m_painter.setRenderHint(QPainter::Antialiasing);
  return true;
}

void TXPrint::end() { m_painter.end(); }

void TXPrint::newPage() { m_printer.newPage(); }

void TXPrint::setFont(const QFont& font) { m_painter.setFont(font); }

double TXPrint::textWidth(const QString& text) const {
  // Measured against the printer as device, so the width matches what is printed, then turned into
  // 0.1 mm.
  return QFontMetricsF(m_painter.font(), &m_printer).horizontalAdvance(text) / m_scale;
}

void TXPrint::text(double x, double y, const QString& text) {
  const QFontMetricsF metrics(m_painter.font(), &m_printer);
  // drawText places the baseline, so adding the ascent puts the text's top at y.
  m_painter.drawText(at(x, y) + QPointF(0, metrics.ascent()), text);
}

void TXPrint::line(double x1, double y1, double x2, double y2, int penWidth) {
  m_painter.setPen(QPen(Qt::black, penWidth * m_scale));
  m_painter.drawLine(at(x1, y1), at(x2, y2));
}

void TXPrint::frame(double x, double y, double w, double h, int penWidth) {
  m_painter.setPen(QPen(Qt::black, penWidth * m_scale));
  m_painter.setBrush(Qt::NoBrush);
  m_painter.drawRect(QRectF(at(x, y), at(x + w, y + h)));
}

TablePrintPlan PlanTablePrint(QPrinter& printer, const CalcTable& table, const QFont& tableFont) {
  TablePrintPlan plan;
  const QSize area = printableTenths(printer);
  plan.width = area.width();
  plan.height = area.height();
  plan.lineHeight = TablePrintLineHeight(plan.height);
  // The font size follows the line height, and every style is cleared so a bold or underlined
  // table font prints plain.
  plan.font = table.format().font.name == kClassicFontName ? QFont("Arial") : tableFont;
  plan.font.setPointSize(TablePrintFontSize(plan.lineHeight));
  plan.font.setBold(false);
  plan.font.setItalic(false);
  plan.font.setUnderline(false);
  plan.font.setStrikeOut(false);
  const QFontMetricsF metrics(plan.font, &printer);
  const double scale = scaleOf(printer);
  plan.columns = LayoutTablePrintColumns(table, plan.width, [&](std::string_view text) {
    return metrics.horizontalAdvance(toQString(text)) / scale;
  });
  return plan;
}

bool PrintTable(QPrinter& printer, const CalcTable& table, const QString& caption,
                const QFont& tableFont) {
  // Built before the plan, so the orientation and margins are set when PlanTablePrint reads the
  // printable area.
  TXPrint print(printer, QPageLayout::Landscape, "Strelo " + caption);
  const TablePrintPlan plan = PlanTablePrint(printer, table, tableFont);
  if (!print.begin()) return false;
  const int W = plan.width;
  const int H = plan.height;
  const int h = plan.lineHeight;
  print.setFont(plan.font);
  const TablePrintColumns& columns = plan.columns;
  const double L = columns.labelWidth;
  const int k = columns.perPage;
  const double p = columns.pitch;
  const double m2 = columns.margin;
  const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);

  for (int page = 0; page < columns.pages; ++page) {
    if (page > 0) print.newPage();
    print.frame(0, 0, W, H, kHeavyPen);
    print.line(0, h, W, h, kHeavyPen);
    print.line(0, H - h, W, H - h, kHeavyPen);
    // Row lines from the second row down, with the sixth line heavy.
    for (int n = 2; n <= kTableRows; ++n) {
      print.line(0, n * h, W, n * h, n == 6 ? kHeavyPen : kThinPen);
    }
    print.line(L, h, L, H - h, kHeavyPen);
    for (int i = 1; i < k; ++i) print.line(L + i * p, h, L + i * p, H - h, kThinPen);

    print.text(m2, h / 4.0, toQString(TablePrintTitle(caption.toStdString())));
    for (int row = 0; row < kTableRows; ++row) {
      const std::optional<int> line = TablePrintLine(row);
      if (!line) continue;
      const double y = *line * h + h / 4.0;
      print.text(m2, y, toQString(table.text(0, row)));
      for (int i = 0; i < k; ++i) {
        // Example: with 5 columns per page, page 0 prints columns 1 to 5 and page 1 columns 6 to
        // 10; the first column that is not a calculation ends the row.
        const int column = page * k + i + 1;
        if (!table.isCalculationColumn(column)) break;
        print.text(L + i * p + m2, y, toQString(table.text(column, row)));
      }
    }
    print.text(L + m2, H - h + h / 4.0,
               toQString(TablePrintFooter(columns.pages, table.totalText())));
    const QString number = toQString(TablePrintPageNumber(page + 1, columns.pages));
    // The page number and the date stand below the frame, in the bottom margin; the date is moved
    // left by its own width to end at the right edge.
    print.text(0, H + m2, number);
    print.text(W - print.textWidth(date), H + m2, date);
  }
  print.end();
  return true;
}

bool PrintShortDisplay(QPrinter& printer, const CalcTable& table, const QString& tableCaption,
                       const QString& shortCaption) {
  TXPrint print(printer, QPageLayout::Portrait, "Strelo " + tableCaption);
  if (!print.begin()) return false;
  QFont regular = QGuiApplication::font();
  regular.setPointSize(10);
  QFont bold = regular;
  bold.setBold(true);
  const std::array<int, 4> x = ShortDisplayPrintColumns(print.width());
  int page = 0;
  for (const ShortPrintLine& line : LayoutShortDisplayPrint(
           table, tableCaption.toStdString(), shortCaption.toStdString(), print.height())) {
    // New pages are started until the line's page is reached.
    while (page < line.page) {
      print.newPage();
      ++page;
    }
    print.setFont(line.bold ? bold : regular);
    for (std::size_t i = 0; i < line.texts.size(); ++i) {
      // Empty texts are skipped, leaving their column blank.
      if (!line.texts[i].empty()) print.text(x[i], line.y, toQString(line.texts[i]));
    }
  }
  print.end();
  return true;
}

}  // namespace druck
