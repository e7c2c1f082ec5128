// File and printer dialogs on the screen.
#include "ui/common_dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace druck {
namespace {

class ScreenDialogs : public CommonDialogs {
 public:
  QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override {
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
  }

  QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                       const QString& defaultSuffix) override {
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
  }

  bool choosePrinter(QPrinter& printer, QWidget* parent) override {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }
};

CommonDialogs* installed = nullptr;

}  // namespace

CommonDialogs& commonDialogs() {
  static ScreenDialogs screen;
  return installed != nullptr ? *installed : screen;
}

void setCommonDialogs(CommonDialogs* dialogs) { installed = dialogs; }

}  // namespace druck
