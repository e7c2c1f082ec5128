// Printing in voltari: the printer dialogs (behind one interface, so tests can choose a PDF file
// instead of waiting on a modal dialog), window images and the grade report.
#pragma once

#include <functional>
#include <vector>

#include <QPrinter>

#include "grades/grade_report.h"

namespace voltari {

class PrinterDialogs {
 public:
  virtual ~PrinterDialogs() = default;
  // The print dialog before a print job: false when the user cancels.
  virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;
  // The printer set-up dialog.
  virtual void setUpPrinter(QPrinter& printer, QWidget* parent) = 0;
};

// The dialogs in use: the real ones unless a test installed its own.
PrinterDialogs& printerDialogs();
// Installs `dialogs` (not owned); nullptr brings back the real ones.
void setPrinterDialogs(PrinterDialogs* dialogs);

// Prints the client area of a window (without its frame) on one page, as large as fits the
// printable area, keeping its proportions; texts stay texts.  False when the printer cannot be
// opened.
bool printWidget(QWidget* window, QPrinter& printer);

// Prints the grade report in Arial of `fontPoints` points; `betweenRows` runs after each printed
// row (the window processes its events there).  Returns the number of pages, 0 when the printer
// cannot be opened.
int printGradeReport(const std::vector<GradeReportRow>& rows, QPrinter& printer, int fontPoints,
                     const std::function<void()>& betweenRows = {});

}  // namespace voltari
