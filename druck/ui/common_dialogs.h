// Every file, printer, font and print preview dialog of druck goes through CommonDialogs, so that
// a test can answer them (a file name, a PDF printer, a font) instead of waiting on a modal dialog.
#pragma once

#include <QString>

#include <functional>

class QFont;
class QPrinter;
class QWidget;

namespace druck {

class CommonDialogs {
 public:
  virtual ~CommonDialogs() = default;
  // An existing file to open, "" when the user cancelled.  `filter` is like "Name (*.psa)".
  virtual QString openFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
  // The file to save to, "" when the user cancelled.  The dialog starts at `proposal` ("" for
  // none); a name typed without an extension gets `defaultSuffix`, and an existing file is
  // replaced only after the user agreed.
  virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                               const QString& defaultSuffix, const QString& proposal) = 0;
  // The printer dialog: false when the user cancelled.  "Print to PDF" works without a printer.
  virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;
  // The font dialog, starting at `font`: false when the user cancelled.
  virtual bool chooseFont(QFont& font, QWidget* parent);
  // A print preview of what `paint` prints; its print button prints on `printer`.
  virtual void previewPrint(QPrinter& printer, QWidget* parent,
                            const std::function<void(QPrinter&)>& paint);
};

// The dialogs in use: the ones on the screen unless a test installed its own.
CommonDialogs& commonDialogs();
// Installs `dialogs` (nullptr: the ones on the screen again).
void setCommonDialogs(CommonDialogs* dialogs);

}  // namespace druck
