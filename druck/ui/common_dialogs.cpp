// File, printer, font and print preview dialogs on the screen.
#include "ui/common_dialogs.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace druck {
namespace {

// These are the modal Qt dialogs on the screen. The font and preview dialogs come from the base
// class, so a test replacement may keep or override them.
class ScreenDialogs : public CommonDialogs {
 public:
  QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override {
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
  }

  QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                       const QString& defaultSuffix, const QString& proposal) override {
    QFileDialog dialog(parent, caption, proposal, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix is added before the dialog asks about an existing file of that name.
    dialog.setDefaultSuffix(defaultSuffix);
    // Both cancelling and an empty selection give an empty QString, the "cancelled" value of the
    // interface.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
  }

  bool choosePrinter(QPrinter& printer, QWidget* parent) override {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }
};

// Only the pointer is stored; the caller of setCommonDialogs keeps the object alive while it is
// installed.
CommonDialogs* installed = nullptr;

}  // namespace

bool CommonDialogs::chooseFont(QFont& font, QWidget* parent) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, font, parent, "Change font");
  // The passed font changes only on confirmation, so a cancelled dialog leaves the caller's font
  // as it was.
  if (ok) font = chosen;
  return ok;
}

void CommonDialogs::previewPrint(QPrinter& printer, QWidget* parent,
                                 const std::function<void(QPrinter&)>& paint) {
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle("Print preview");
  // The lambda holds `paint` by reference. This is valid because exec below blocks until the
  // preview closes, and every paintRequested signal arrives within this call.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&paint](QPrinter* target) { paint(*target); });
  dialog.exec();
}

CommonDialogs& commonDialogs() {
  static ScreenDialogs screen;
  // The screen dialogs are a function-local static, built on the first call and used whenever
  // nothing is installed.
  return installed != nullptr ? *installed : screen;
}

void setCommonDialogs(CommonDialogs* dialogs) { installed = dialogs; }

}  // namespace druck
