// The file dialogs of druck go through a FileDialogs object, so a test can choose the files
// instead of waiting on a modal dialog.
#pragma once

#include <QString>

class QWidget;

namespace druck {

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // An existing file to open, with `filter` such as "Projektdateien (*.dru)"; "" when cancelled.
  virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
  // A file to write: a name typed without an extension gets `suffix`, and an existing file is
  // replaced only after the user agreed; "" when cancelled.
  virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                               const QString& suffix, const QString& proposal) = 0;
};

// The dialogs on the screen.
FileDialogs& ScreenFileDialogs();

}  // namespace druck
