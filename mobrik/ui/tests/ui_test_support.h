// Helpers of the window tests: dialogs that record and answer, and the shipped data folder.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "ui/user_dialogs.h"

namespace mobrik {

// Fake dialogs for the window tests: each override appends what it was asked to a public list and
// returns the answer field set beforehand, so a test sets the answers, triggers an action, then
// compares the recorded texts, questions, captions and folders.
class TAnsweringDialogs : public TUserDialogs {
 public:
  struct Message {
    QString text;
    MessageIcon icon;
  };

  void message(QWidget*, const QString& text, MessageIcon icon) override {
    messages.push_back({text, icon});
    // The callback runs after the push, so the message is already in the list when it runs.
    if (onMessage) onMessage(text);
  }
  bool askYesNo(QWidget*, const QString& text) override {
    questions << text;
    return answerYes;
  }
  Answer askYesNoCancel(QWidget*, const QString& text) override {
    questions << text;
    return answer;
  }
  void about(QWidget*, const QString& title, const QString& text) override {
    abouts << title + "\n" + text;
  }
  QString openTaskName(QWidget*, const QString& folder) override {
    ++openDialogs;
    openFolders << folder;
    return taskToOpen;
  }

  QString saveFileName(QWidget*, const QString& caption, const QString&, const QString&,
                       const QString& suggested) override {
    saveCaptions << caption;
    suggestedNames << suggested;
    return fileToSave;
  }

  // Message texts alone, in the order shown, for comparing against a QStringList without the
  // icons.
  QStringList texts() const {
    QStringList list;
    for (const Message& m : messages) list << m.text;
    return list;
  }

  std::vector<Message> messages;
  QStringList questions;
  QStringList abouts;
  // False by default, so a Yes/No question is answered No unless a test sets this.
  bool answerYes = false;
  Answer answer = Answer::Cancel;  // to the questions with Yes, No and Cancel
  QString taskToOpen;
  int openDialogs = 0;
  QStringList openFolders;
  QStringList saveCaptions;
  QStringList suggestedNames;
  QString fileToSave;
  std::function<void(const QString&)> onMessage;  // runs inside a message, while it is shown
};

// Uses the SUITE_SOURCE_DIR environment variable when set, otherwise the current directory, and
// appends mobrik/data.
inline std::filesystem::path shippedData() {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "mobrik" / "data";
}

inline QString example(const char* name) {
  return QString::fromStdString((shippedData() / "examples" / name).string());
}

}  // namespace mobrik
