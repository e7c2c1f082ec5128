// Printer dialogs, window images and the grade report on a QPrinter.
#include "ui/printing.h"

#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QWidget>

#include <algorithm>

#include "grades/cp1252.h"

namespace voltari {
namespace {

class RealPrinterDialogs : public PrinterDialogs {
 public:
  bool choosePrinter(QPrinter& printer, QWidget* parent) override {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }
  void setUpPrinter(QPrinter& printer, QWidget* parent) override {
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
  }
};

PrinterDialogs* installed = nullptr;

QString text(const std::string& bytes) { return QString::fromStdString(utf8FromCp1252(bytes)); }

}  // namespace

PrinterDialogs& printerDialogs() {
  static RealPrinterDialogs real;
  return installed != nullptr ? *installed : real;
}

void setPrinterDialogs(PrinterDialogs* dialogs) { installed = dialogs; }

bool printWidget(QWidget* window, QPrinter& printer) {
  // Rendered straight onto a printer, a window becomes one bitmap; recorded as a picture first, its
  // texts and lines reach the printer as they are.
  QPicture picture;
  {
    QPainter recorder(&picture);
    window->render(&recorder, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const double scale = std::min(page.width() / window->width(), page.height() / window->height());
  // A picture is scaled from its own resolution to the printer's by itself.
  const double ownScale = double(printer.logicalDpiX()) / picture.logicalDpiX();
  painter.scale(scale / ownScale, scale / ownScale);
  painter.drawPicture(0, 0, picture);
  return painter.end();
}

int printGradeReport(const std::vector<GradeReportRow>& rows, QPrinter& printer, int fontPoints,
                     const std::function<void()>& betweenRows) {
  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  QFont font("Arial");
  // The absolute height of the font in printer pixels.
  const double lineHeight = fontPoints * printer.resolution() / 72.0;
  font.setPixelSize(std::max(1, qRound(lineHeight)));
  QFont titleFont = font;
  titleFont.setPixelSize(std::max(1, qRound(2 * lineHeight)));
  const ReportMetrics metrics{page.width(), page.height(), lineHeight,
                              QFontMetricsF(font, &printer).horizontalAdvance('x')};

  const std::vector<ReportPage> pages = layoutGradeReport(rows, metrics);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) printer.newPage();
    double rowTop = -1;
    for (const ReportText& t : pages[p]) {
      if (betweenRows && !t.large && t.top != rowTop && rowTop >= 0) betweenRows();
      rowTop = t.top;
      painter.setFont(t.large ? titleFont : font);
      painter.drawText(QRectF(t.x, t.top, page.width(), 3 * lineHeight),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text(t.text));
    }
  }
  painter.end();
  return static_cast<int>(pages.size());
}

}  // namespace voltari
