// File dialogs on the screen.
#include "ui/file_dialogs.h"

#include <QFileDialog>

namespace druck {
namespace {

class ScreenFileDialogService : public FileDialogs {
 public:
  QString openFileName(QWidget* parent, const QString& title, const QString& filter) override {
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
  }

  QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                       const QString& suffix, const QString& proposal) override {
    QFileDialog dialog(parent, title, proposal, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix is added before the dialog asks about an existing file of that name.
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
  }
};

}  // namespace

FileDialogs& ScreenFileDialogs() {
  static ScreenFileDialogService dialogs;
  return dialogs;
}

}  // namespace druck
