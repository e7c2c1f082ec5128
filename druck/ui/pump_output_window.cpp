// The output window of the quick pump design, its copied text and its printed page.
#include "ui/pump_output_window.h"

#include "engine/number_text.h"
#include "tools/tool_units.h"
#include "ui/common_dialogs.h"
#include "ui/plant_sketch.h"
#include "ui/text.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace druck {
namespace {

// Builds a read-only grid with no headers, selection, focus or scroll bars. Its height is fixed so
// that every row fits exactly: each row is the font height plus 6 pixels, plus the frame above and
// below. For example, a font height of 14 gives rows of 20, so 15 rows make 300 pixels plus twice
// the frame width.
QTableWidget* makeGrid(int rows, int columns, const char* name, QWidget* parent) {
  auto* table = new QTableWidget(rows, columns, parent);
  table->setObjectName(name);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int rowHeight = table->fontMetrics().height() + 6;
  table->verticalHeader()->setDefaultSectionSize(rowHeight);
  table->setFixedHeight(rows * rowHeight + 2 * table->frameWidth());
  return table;
}

void setCell(QTableWidget* table, int row, int column, const std::string& text, bool bold) {
  auto* item = new QTableWidgetItem(QString::fromStdString(text));
  // Column 0 holds the labels, left-aligned; every later column holds a number and is
  // right-aligned.
  if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (bold) {
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
  }
  // The table takes the item and replaces any item already in that cell, so Fill can run again on
  // the same grids.
  table->setItem(row, column, item);
}

// Column widths as shares of the table's width.
void shareColumns(QTableWidget* table, std::initializer_list<double> shares) {
  // Takes the viewport width, so the frame is not shared out; the cast truncates, and shares below
  // 1 in total leave a margin. For example, 600 pixels with 0.55, 0.22, 0.22 gives 330, 132 and
  // 132.
  const int width = table->viewport()->width();
  int column = 0;
  for (double share : shares) table->setColumnWidth(column++, static_cast<int>(width * share));
}

}  // namespace

// Labels each side with its name alone when the height text is empty, else "name = text unit".
// Only sides[0] (suction) and sides[1] (discharge) are read.
PlantSketch SketchOf(const PumpDesign& design) {
  PlantSketch sketch;
  const auto height = [](const PumpSide& side, const QString& name, bool& above) {
    const NumberRead value = ReadNumber(side.heightText);
    // The reservoir counts as above unless the text reads as a negative number: "-2.5" is below,
    // while "" or unreadable text stays above.
    above = !value.ok || value.value >= 0;
    const QString text = QString::fromStdString(side.heightText);
    return text.isEmpty()
               ? name
               : name + " = " + text + " " + toQString(UnitLabelAt(LengthUnits(), side.heightUnit));
  };
  sketch.suctionHeight = height(design.sides[0], "Hs", sketch.suctionAbove);
  sketch.dischargeHeight = height(design.sides[1], "Hp", sketch.dischargeAbove);
  return sketch;
}

// The 15×3 and 4×2 sizes here are the sizes Fill writes into. Results and sketch share the lower
// row at a 3:2 stretch.
TPSchnellAusgabe::TPSchnellAusgabe(QWidget* parent) : QDialog(parent) {
  setObjectName("PSchnellAusgabe");
  setWindowTitle(toQString(kPumpOutputTitle));
  auto* layout = new QVBoxLayout(this);
  m_grid = makeGrid(15, 3, "Grid", this);
  layout->addWidget(m_grid);
  auto* lower = new QHBoxLayout;
  m_results = makeGrid(4, 2, "ResultGrid", this);
  lower->addWidget(m_results, 3);
  m_sketch = new PlantSketchWidget(this);
  // The sketch is 60 pixels taller than the results grid. Its minimum width keeps a 240:130 ratio,
  // so a height of 130 needs at least 240 pixels of width.
  m_sketch->setFixedHeight(m_results->height() + 60);
  m_sketch->setMinimumWidth(m_sketch->height() * 240 / 130);
  lower->addWidget(m_sketch, 2);
  layout->addLayout(lower);

  // The filter watches the viewports, not the grids, because the column shares are taken from the
  // viewport width.
  m_grid->viewport()->installEventFilter(this);
  m_results->viewport()->installEventFilter(this);

  auto* buttons = new QHBoxLayout;
  auto* copy = new QPushButton("&Copy data", this);
  copy->setObjectName("CopyBtn");
  auto* print = new QPushButton("&Print", this);
  print->setObjectName("PrintBtn");
  auto* close = new QPushButton("&Close", this);
  close->setObjectName("CloseBtn");
  close->setDefault(true);
  buttons->addWidget(copy);
  buttons->addWidget(print);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(copy, &QPushButton::clicked, this, &TPSchnellAusgabe::CopyDataClick);
  connect(print, &QPushButton::clicked, this, &TPSchnellAusgabe::PrintClick);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // The starting width is the width of 95 'x' characters in the dialog's font; the height comes
  // from the layout's size hint.
  resize(fontMetrics().horizontalAdvance(QString(95, 'x')), sizeHint().height());
}

void TPSchnellAusgabe::Fill(const QString& mainTitle, const PumpDesign& design,
                            const PumpOutputTable& table) {
  // Copies are kept so that copying and printing later use this design, whatever happens to the
  // caller's objects.
  m_mainTitle = mainTitle;
  m_design = design;
  m_table = table;
  // Expects table.grid to have at least 15 rows of 3 and table.results at least 4 rows of 2,
  // matching the grids built in the constructor.
  for (int r = 0; r < 15; ++r) {
    // The heading row, the heading of the drops and the flange pressures stand out.
    const bool bold = r == 0 || r == 2 || r == 14;
    for (int c = 0; c < 3; ++c) {
      setCell(m_grid, r, c, table.grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
              bold);
    }
  }
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 2; ++c) {
      setCell(m_results, r, c,
              table.results[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], true);
    }
  }
  m_sketch->setSketch(SketchOf(design));
  // The widths are set here as well, because filling does not resize the viewports and so does not
  // reach the event filter.
  fitColumns();
}

void TPSchnellAusgabe::fitColumns() {
  shareColumns(m_grid, {0.55, 0.22, 0.22});
  shareColumns(m_results, {0.7, 0.3});
}

bool TPSchnellAusgabe::eventFilter(QObject* watched, QEvent* event) {
  // The event is passed on to the base filter, so the viewports still handle their own resize.
  if (event->type() == QEvent::Resize &&
      (watched == m_grid->viewport() || watched == m_results->viewport())) {
    fitColumns();
  }
  return QDialog::eventFilter(watched, event);
}

void TPSchnellAusgabe::CopyDataClick() {
  QApplication::clipboard()->setText(
      QString::fromStdString(PumpCopyText(m_mainTitle.toStdString(), m_design, m_table)));
}

void TPSchnellAusgabe::PrintClick() {
  // Portrait is set before the printer dialog so that the dialog opens with it.
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(m_mainTitle + ": " + toQString(kPumpTitle));
  // If the printer dialog is cancelled, nothing is printed. PrintTo's result is not checked here.
  if (!commonDialogs().choosePrinter(printer, this)) return;
  PrintTo(printer);
}

bool TPSchnellAusgabe::PrintTo(QPrinter& printer) const {
  // Set again so the page is portrait also when PrintTo is called without PrintClick.
  printer.setPageOrientation(QPageLayout::Portrait);
  QPainter p;
  if (!p.begin(&printer)) return false;
  // The page is the printable area in device pixels, so all coordinates start at its top-left
  // corner.
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const double w = page.width();
  // Forty-eight lines to the page; the text takes two thirds of a line.
  const double line = page.height() / 48;
  QFont normal("Arial");
  // The font sizes follow the line height. With a page 9600 pixels high, a line is 200, normal
  // text 120 and the title 180 pixels; max keeps the size at least 1 on a tiny page.
  normal.setPixelSize(std::max(1, qRound(line * 0.6)));
  QFont bold = normal;
  bold.setBold(true);
  QFont title = bold;
  title.setPixelSize(std::max(1, qRound(line * 0.9)));

  // y is the top of the current line. text draws into a box one line high at y, next moves y down,
  // and both capture y by reference.
  double y = 0;
  const auto text = [&](double x, double width, const std::string& s, const QFont& font,
                        Qt::Alignment align = Qt::AlignLeft) {
    p.setFont(font);
    p.drawText(QRectF(x, y, width, line), align | Qt::AlignVCenter, QString::fromStdString(s));
  };
  const auto next = [&](double lines = 1) { y += lines * line; };
  const auto rule = [&](double width) {
    // The pen is a twenty-fifth of a line thick, but at least one pixel.
    p.setPen(QPen(Qt::black, std::max(1.0, line / 25)));
    p.drawLine(QPointF(0, y), QPointF(width, y));
  };

  text(0, w, m_mainTitle.toStdString() + ": " + std::string(kPumpTitle), title);
  next(1.3);
  rule(w);
  next(0.5);

  // The inputs, with the sketch of the plant beside the medium.
  text(0, w, "Design of the system", bold);
  // The sketch starts one line below the heading, level with the specification row.
  const double sketchTop = y + line;
  next();
  text(0, 0.3 * w, std::string(kPumpSpecificationLabel), normal);
  text(0.3 * w, 0.7 * w, m_design.specification, normal);
  next();
  for (const auto& row : PumpMediumRows(m_design)) {
    text(0, 0.3 * w, row[0], normal);
    text(0.3 * w, 0.25 * w, row[1], normal);
    next();
  }
  // The sketch fills 8 lines on the right 44% of the page. Taking the larger y starts the next
  // part below whichever ends lower, the input rows or the sketch.
  const double sketchHeight = 8 * line;
  DrawPlantSketch(p, QRectF(0.56 * w, sketchTop, 0.44 * w, sketchHeight), SketchOf(m_design));
  y = std::max(y, sketchTop + sketchHeight);
  next(0.5);
  // The label gets 55% of the width; the two values are right-aligned in 20% boxes starting at 55%
  // and 78%.
  const auto threeColumns = [&](const std::array<std::string, 3>& row, const QFont& font) {
    text(0, 0.55 * w, row[0], font);
    text(0.55 * w, 0.2 * w, row[1], font, Qt::AlignRight);
    text(0.78 * w, 0.2 * w, row[2], font, Qt::AlignRight);
    next();
  };
  threeColumns({"", std::string(kPumpSideNames[0]), std::string(kPumpSideNames[1])}, bold);
  for (const auto& row : PumpDesignRows(m_design)) threeColumns(row, normal);
  next(0.5);
  rule(w);
  next(0.5);

  // The calculation.
  text(0, w, "Calculation", bold);
  next();
  // Bolds rows 0, 2 and 14 like the screen grid, but walks grid.size() rows instead of a fixed 15.
  for (std::size_t r = 0; r < m_table.grid.size(); ++r) {
    threeColumns(m_table.grid[r], r == 0 || r == 2 || r == 14 ? bold : normal);
  }
  next(0.5);
  for (const auto& row : m_table.results) {
    text(0, 0.55 * w, row[0], bold);
    text(0.55 * w, 0.2 * w, row[1], bold, Qt::AlignRight);
    next();
  }
  // Returns what end reports, so a print job that fails to finish gives false.
  return p.end();
}

}  // namespace druck
