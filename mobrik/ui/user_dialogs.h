// Every message box and file dialog of mobrik goes through TUserDialogs, so that tests answer
// them without blocking.  TScreenDialogs shows the real ones; TConsoleDialogs writes messages to
// the standard error for runs without a user (--screenshot).
#pragma once

#include <QString>

#include <exception>

#include "formula/local_text.h"
#include "language/interface_texts.h"
#include "task/run.h"

class QWidget;

namespace mobrik {

// The language of every text the windows show.  The program starts in English.
Language InterfaceLanguage();
void SetInterfaceLanguage(Language language);
QString Text(const LocalText& text);

enum class Answer { Yes, No, Cancel };

class TUserDialogs {
 public:
  virtual ~TUserDialogs() = default;
  // A message box captioned "Mobrik" with the icon and an OK button.
  virtual void message(QWidget* parent, const QString& text, MessageIcon icon) = 0;
  // A question captioned "Mobrik" with Yes and No; true for Yes.
  virtual bool askYesNo(QWidget* parent, const QString& text) = 0;
  // A question captioned "Mobrik" with Yes, No and Cancel.
  virtual Answer askYesNoCancel(QWidget* parent, const QString& text) = 0;
  // The About box.
  virtual void about(QWidget* parent, const QString& title, const QString& text) = 0;
  // The open dialog of task files, showing `folder` first (the current one when empty); an
  // empty name when cancelled.
  virtual QString openTaskName(QWidget* parent, const QString& folder = QString()) = 0;
  // A save dialog with a caption, one name filter ("CSV files (*.csv)") and its suffix, which
  // is added to a name typed without it, offering `suggested` (a full name) when given; an empty
  // name when cancelled.
  virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                               const QString& suffix, const QString& suggested = QString()) = 0;
};

class TScreenDialogs : public TUserDialogs {
 public:
  void message(QWidget* parent, const QString& text, MessageIcon icon) override;
  bool askYesNo(QWidget* parent, const QString& text) override;
  Answer askYesNoCancel(QWidget* parent, const QString& text) override;
  void about(QWidget* parent, const QString& title, const QString& text) override;
  QString openTaskName(QWidget* parent, const QString& folder) override;
  QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                       const QString& suffix, const QString& suggested) override;
};

// Messages on the standard error; questions are answered No (Cancel where offered), dialogs
// cancelled.
class TConsoleDialogs : public TUserDialogs {
 public:
  void message(QWidget* parent, const QString& text, MessageIcon icon) override;
  bool askYesNo(QWidget* parent, const QString& text) override;
  Answer askYesNoCancel(QWidget* parent, const QString& text) override;
  void about(QWidget* parent, const QString& title, const QString& text) override;
  QString openTaskName(QWidget* parent, const QString& folder) override;
  QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                       const QString& suffix, const QString& suggested) override;
};

TUserDialogs& ScreenDialogs();

// Runs a command and shows any exception's message as an error, so that no exception reaches the
// event loop.  Returns false when the command failed.
template <typename Command>
bool guarded(TUserDialogs& dialogs, QWidget* parent, Command&& command) {
  try {
    command();
    return true;
  } catch (const std::exception& failure) {
    dialogs.message(parent, QString::fromUtf8(failure.what()), MessageIcon::Error);
  } catch (...) {
    dialogs.message(parent, Text(InterfaceText(TextId::UnexpectedError)), MessageIcon::Error);
  }
  return false;
}

}  // namespace mobrik
