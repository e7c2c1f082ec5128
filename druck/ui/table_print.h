// Printing the calculation table and the short display.  TXPrint gives a page canvas in logical
// units of 0.1 mm inside the page's margins (left 40 mm, top, right and bottom 20 mm) and knows
// the printable width and height; the layout itself is worked out in project/table_print_layout.
#pragma once

#include "project/calc_table.h"
#include "project/table_print_layout.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QString>

class QPrinter;

namespace druck {

class TXPrint {
 public:
  // Sets the orientation, the margins and the print title of `printer`.
  TXPrint(QPrinter& printer, QPageLayout::Orientation orientation, const QString& title);

  // Opens the print job; false when the printer cannot be used.
  bool begin();
  void end();
  void newPage();

  // The printable width W and height H in 0.1 mm.
  int width() const { return m_width; }
  int height() const { return m_height; }

  void setFont(const QFont& font);
  // The width of `text` in the current font, in 0.1 mm.
  double textWidth(const QString& text) const;
  // Writes `text` with its top left corner at (x, y), in 0.1 mm.
  void text(double x, double y, const QString& text);
  // A line from (x1, y1) to (x2, y2) whose width is `penWidth` tenths of a millimetre.
  void line(double x1, double y1, double x2, double y2, int penWidth);
  void frame(double x, double y, double w, double h, int penWidth);

 private:
  QPointF at(double x, double y) const { return {x * m_scale, y * m_scale}; }

  QPrinter& m_printer;
  QPainter m_painter;
  double m_scale = 1;  // device pixels per 0.1 mm
  int m_width = 0;
  int m_height = 0;
};

// What a print of the table will look like on `printer` (whose orientation and margins are set
// for it): the printable width and height, the line height, the font and the columns per page.
struct TablePrintPlan {
  int width = 0;
  int height = 0;
  int lineHeight = 0;
  QFont font;
  TablePrintColumns columns;
};
TablePrintPlan PlanTablePrint(QPrinter& printer, const CalcTable& table, const QFont& tableFont);

// The table, landscape, as many value columns per page as fit beside the labels.  `caption` is
// the table window's caption; `tableFont` the table's font (the classic dialog font of old
// projects is printed in Arial).  False when the printer could not be opened.
bool PrintTable(QPrinter& printer, const CalcTable& table, const QString& caption,
                const QFont& tableFont);

// The short display, portrait, in 10 point.
bool PrintShortDisplay(QPrinter& printer, const CalcTable& table, const QString& tableCaption,
                       const QString& shortCaption);

}  // namespace druck
