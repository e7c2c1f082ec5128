// The file and printer dialogs of druck's tools go through CommonDialogs, so that a test can
// answer them (a file name, a PDF printer) instead of waiting on a modal dialog.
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
  // The file to open, "" when the user cancelled.  `filter` is like "Name (*.psa)".
  virtual QString openFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
  // The file to save to, "" when the user cancelled; a name without an extension gets
  // `defaultSuffix`.
  virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                               const QString& defaultSuffix) = 0;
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
