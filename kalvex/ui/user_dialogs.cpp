// The real message boxes and dialogs of kalvex.
#include "ui/user_dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QUrl>

namespace kalvex {
namespace {

// Every box and dialog here is captioned with the application title.
QString title() { return applicationTitle(); }

// Message texts break lines with "\r" as the stored texts do; Qt's labels break on "\n".
QString shown(QString text) { return text.replace('\r', '\n'); }

// Open and save dialogs share the project filter; the default suffix makes "name" into
// "name.kvp".
QString askFileName(QWidget* parent, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, title(), QString(), QStringLiteral("project files (*.kvp)"));
  dialog.setAcceptMode(mode);
  dialog.setDefaultSuffix(QStringLiteral("kvp"));
  // Opening requires an existing file; saving accepts a new name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  // This keeps the dialog's file model writable.
  dialog.setOption(QFileDialog::ReadOnly, false);
  // Cancelling, or accepting with nothing selected, gives an empty name; callers test for
  // emptiness.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString applicationTitle() { return QStringLiteral("Kalvex V1.00"); }

void TStandardDialogs::information(QWidget* parent, const QString& text) {
  QMessageBox::information(parent, title(), shown(text));
}

void TStandardDialogs::error(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, title(), shown(text));
}

TUserDialogs::Answer TStandardDialogs::askYesNoCancel(QWidget* parent, const QString& text) {
  const auto button = QMessageBox::question(
      parent, title(), shown(text), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // Any button other than Yes or No, including Cancel, maps to Answer::Cancel.
  return button == QMessageBox::Yes  ? Answer::Yes
         : button == QMessageBox::No ? Answer::No
                                     : Answer::Cancel;
}

bool TStandardDialogs::confirm(QWidget* parent, const QString& text) {
  // Only the OK button gives true; Cancel or any other way of closing the box gives false.
  return QMessageBox::question(parent, title(), shown(text),
                               QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

std::optional<QString> TStandardDialogs::inputText(QWidget* parent, const QString& caption,
                                                   const QString& prompt, const QString& initial) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, initial, &ok);
  // OK with an empty field returns an empty string, not nullopt; only a cancel gives nullopt.
  if (!ok) return std::nullopt;
  return text;
}

QString TStandardDialogs::openProjectName(QWidget* parent) {
  return askFileName(parent, QFileDialog::AcceptOpen);
}

QString TStandardDialogs::saveProjectName(QWidget* parent) {
  return askFileName(parent, QFileDialog::AcceptSave);
}

// Running the dialog through this virtual lets tests answer it instead of showing it.
int TStandardDialogs::execDialog(QDialog& dialog) { return dialog.exec(); }

bool TStandardDialogs::openDocument(const QString& path) {
  // The path becomes a file URL for the desktop's viewer. False comes back when the desktop could
  // not open it.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool TStandardDialogs::setUpPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  // The dialog writes the user's choices into `printer`. A cancel returns false, so the caller
  // does not print.
  return dialog.exec() == QDialog::Accepted;
}

QString TStandardDialogs::openFileName(QWidget* parent, const QString& filter,
                                       const QString& folder) {
  QFileDialog dialog(parent, title(), folder, filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString TStandardDialogs::saveFileName(QWidget* parent, const QString& filter,
                                       const QString& folder) {
  QFileDialog dialog(parent, title(), folder, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Overwriting is not confirmed here; the caller asks about it.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // A name typed without an extension takes the one of the chosen filter ("*.RTF" gives "rtf").
  const auto suffixOf = [](const QString& chosen) {
    // suffixOf worked example: "Rich Text (*.RTF *.rtf)" finds "*.", leaves "RTF *.rtf)", cuts at
    // the space and gives "rtf". A filter without "*." gives an empty suffix, so no extension is
    // added.
    const qsizetype star = chosen.indexOf(QStringLiteral("*."));
    if (star < 0) return QString();
    QString suffix = chosen.mid(star + 2);
    const qsizetype end = suffix.indexOf(QRegularExpression(QStringLiteral("[ )]")));
    if (end >= 0) suffix.truncate(end);
    return suffix.toLower();
  };
  dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
  // The initial suffix comes from the filter selected at start; this connection follows the user's
  // later filter changes. The lambda holds `dialog` by reference, and the dialog is also the
  // connection's context, so the connection ends with it.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&](const QString& chosen) { dialog.setDefaultSuffix(suffixOf(chosen)); });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace kalvex
