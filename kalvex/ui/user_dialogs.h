// Every message box, input box, file dialog and modal dialog of kalvex goes through TUserDialogs,
// so that tests answer them without blocking.  TStandardDialogs shows the real ones.
#pragma once

#include <QString>

#include <exception>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace kalvex {

class TUserDialogs {
 public:
  enum class Answer { Yes, No, Cancel };

  virtual ~TUserDialogs() = default;
  virtual void information(QWidget* parent, const QString& text) = 0;
  // The general error display.
  virtual void error(QWidget* parent, const QString& text) = 0;
  virtual Answer askYesNoCancel(QWidget* parent, const QString& text) = 0;
  // A confirmation with OK and Cancel; true for OK.
  virtual bool confirm(QWidget* parent, const QString& text) = 0;
  // An input box; nullopt when cancelled.
  virtual std::optional<QString> inputText(QWidget* parent, const QString& caption,
                                           const QString& prompt, const QString& initial) = 0;
  // The project open and save dialogs; an empty name when cancelled.
  virtual QString openProjectName(QWidget* parent) = 0;
  virtual QString saveProjectName(QWidget* parent) = 0;
  // Runs one of the program's own modal dialogs; returns its QDialog result.
  virtual int execDialog(QDialog& dialog) = 0;
  // Asks the desktop to open a document with its viewer; false when that failed.
  virtual bool openDocument(const QString& path) = 0;
  // The printer dialog (a printer, or a PDF file); false when cancelled.
  virtual bool setUpPrinter(QWidget* parent, QPrinter& printer) = 0;
  // Open and save dialogs for other files, starting in `folder`; `filter` is in Qt's form
  // ("Text Files (*.TXT *.txt);;...").  The save dialog asks nothing about overwriting (the
  // caller does) and gives a name typed without an extension the chosen filter's.  An empty name
  // when cancelled.
  virtual QString openFileName(QWidget* parent, const QString& filter, const QString& folder) = 0;
  virtual QString saveFileName(QWidget* parent, const QString& filter, const QString& folder) = 0;
};

class TStandardDialogs : public TUserDialogs {
 public:
  void information(QWidget* parent, const QString& text) override;
  void error(QWidget* parent, const QString& text) override;
  Answer askYesNoCancel(QWidget* parent, const QString& text) override;
  bool confirm(QWidget* parent, const QString& text) override;
  std::optional<QString> inputText(QWidget* parent, const QString& caption, const QString& prompt,
                                   const QString& initial) override;
  QString openProjectName(QWidget* parent) override;
  QString saveProjectName(QWidget* parent) override;
  int execDialog(QDialog& dialog) override;
  bool openDocument(const QString& path) override;
  bool setUpPrinter(QWidget* parent, QPrinter& printer) override;
  QString openFileName(QWidget* parent, const QString& filter, const QString& folder) override;
  QString saveFileName(QWidget* parent, const QString& filter, const QString& folder) override;
};

// The application title: the caption of message boxes, and of a text page showing a file.
QString applicationTitle();

// Runs a command and shows any exception's message through the general error display, so that
// no exception reaches the event loop.  Returns false when the command failed.
template <typename Command>
bool guarded(TUserDialogs& dialogs, QWidget* parent, Command&& command) {
  try {
    command();
    return true;
  } catch (const std::exception& failure) {
    dialogs.error(parent, QString::fromUtf8(failure.what()));
  } catch (...) {
    dialogs.error(parent, QStringLiteral("Unexpected error"));
  }
  return false;
}

}  // namespace kalvex
