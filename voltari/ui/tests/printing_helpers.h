// Printer dialogs answered by a test: printing goes to a PDF file on A4 without margins, and the
// poppler tools read the file back.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>

#include "ui/printing.h"

class PdfPrinterDialogs : public voltari::PrinterDialogs {
 public:
  explicit PdfPrinterDialogs(QString file) : m_file(std::move(file)) {
    voltari::setPrinterDialogs(this);
  }
  ~PdfPrinterDialogs() override { voltari::setPrinterDialogs(nullptr); }

  bool cancel = false;  // answer the print dialog with Cancel
  int chosen = 0;
  int setUps = 0;

  bool choosePrinter(QPrinter& printer, QWidget*) override {
    ++chosen;
    if (cancel) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    return true;
  }
  void setUpPrinter(QPrinter&, QWidget*) override { ++setUps; }

 private:
  QString m_file;
};

// Standard output of a poppler tool run on a file.
inline QString toolOutput(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPageCount(const QString& file) {
  const QRegularExpressionMatch m =
      QRegularExpression("Pages:\\s+(\\d+)").match(toolOutput("pdfinfo", {file}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of a PDF with runs of blanks folded to one.
inline QString pdfText(const QString& file) {
  return toolOutput("pdftotext", {file, "-"}).simplified();
}
