// The message boxes and file dialogs of mobrik.
#include "ui/user_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include <cstdio>

namespace mobrik {
namespace {

Language g_language = Language::English;

const QString kCaption = QStringLiteral("Mobrik");

}  // namespace

Language InterfaceLanguage() { return g_language; }
void SetInterfaceLanguage(Language language) { g_language = language; }
QString Text(const LocalText& text) { return QString::fromStdString(text.In(g_language)); }

// Calls with a MessageIcon value outside these three cases show nothing.
void TScreenDialogs::message(QWidget* parent, const QString& text, MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      QMessageBox::information(parent, kCaption, text);
      break;
    case MessageIcon::Warning:
      QMessageBox::warning(parent, kCaption, text);
      break;
    case MessageIcon::Error:
      QMessageBox::critical(parent, kCaption, text);
      break;
  }
}

// No is the default button, and any result other than Yes, including closing the box, counts as
// false.
bool TScreenDialogs::askYesNo(QWidget* parent, const QString& text) {
  return QMessageBox::question(parent, kCaption, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

// Unlike askYesNo, Yes is the default button here. Any result that is neither Yes nor No, such as
// closing the box, falls to the default case and becomes Cancel.
Answer TScreenDialogs::askYesNoCancel(QWidget* parent, const QString& text) {
  switch (QMessageBox::question(parent, kCaption, text,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

void TScreenDialogs::about(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::about(parent, title, text);
}

// The dialog opens only existing files and adds the suffix "msf" to a name typed without one. When
// the dialog is rejected, or no file is selected, the result is an empty QString.
QString TScreenDialogs::openTaskName(QWidget* parent, const QString& folder) {
  QFileDialog dialog(parent, Text(InterfaceText(TextId::OpenTaskCaption)));
  if (!folder.isEmpty()) dialog.setDirectory(folder);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(Text(InterfaceText(TextId::TaskFileFilter)));
  dialog.setDefaultSuffix(QStringLiteral("msf"));
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
             ? dialog.selectedFiles().first()
             : QString();
}

QString TScreenDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                                     const QString& suffix, const QString& suggested) {
  QFileDialog dialog(parent, caption);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(suffix);
  // Without a suggested name, the dialog opens with no name filled in. With one, it is preselected
  // and the user may still change it.
  if (!suggested.isEmpty()) dialog.selectFile(suggested);
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
             ? dialog.selectedFiles().first()
             : QString();
}

// The parent and the icon are ignored. The text is converted to the local 8-bit encoding before it
// goes to stderr.
void TConsoleDialogs::message(QWidget*, const QString& text, MessageIcon) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// These return at once with the negative or cancelling answer, so a run without a user never waits
// for input.
bool TConsoleDialogs::askYesNo(QWidget*, const QString&) { return false; }
Answer TConsoleDialogs::askYesNoCancel(QWidget*, const QString&) { return Answer::Cancel; }
void TConsoleDialogs::about(QWidget*, const QString&, const QString&) {}
QString TConsoleDialogs::openTaskName(QWidget*, const QString&) { return {}; }
QString TConsoleDialogs::saveFileName(QWidget*, const QString&, const QString&, const QString&,
                                      const QString&) {
  return {};
}

// The function-local static is built on the first call and lives until program exit. Callers get
// it as a TUserDialogs reference, so a TConsoleDialogs can be passed in its place.
TUserDialogs& ScreenDialogs() {
  static TScreenDialogs dialogs;
  return dialogs;
}

}  // namespace mobrik
