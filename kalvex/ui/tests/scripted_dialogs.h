// Answers kalvex's message boxes, input boxes, file dialogs and modal dialogs from queues a test
// fills beforehand, and records what was shown; nothing ever blocks.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

#include "ui/user_dialogs.h"

class ScriptedDialogs : public kalvex::TUserDialogs {
 public:
  void information(QWidget*, const QString& text) override { informations << text; }
  void error(QWidget*, const QString& text) override { errors << text; }
  Answer askYesNoCancel(QWidget*, const QString& text) override {
    questions << text;
    return pop(answers, Answer::Cancel, "question " + text);
  }
  bool confirm(QWidget*, const QString& text) override {
    confirmations << text;
    return pop(confirmAnswers, false, "confirmation " + text);
  }
  std::optional<QString> inputText(QWidget*, const QString& caption, const QString& prompt,
                                   const QString& initial) override {
    inputBoxes << caption + "|" + prompt + "|" + initial;
    const QString text = pop(inputs, QString(), "input " + caption);
    if (text.isNull()) return std::nullopt;
    return text;
  }
  QString openProjectName(QWidget*) override { return pop(openNames, QString(), "open dialog"); }
  QString saveProjectName(QWidget*) override { return pop(saveNames, QString(), "save dialog"); }
  int execDialog(QDialog& dialog) override {
    const auto script =
        pop(dialogScripts, std::function<void(QDialog&)>(), "dialog " + dialog.windowTitle());
    if (script) script(dialog);
    return dialog.result();
  }
  bool openDocument(const QString& path) override {
    documents << path;
    return openDocumentWorks;
  }
  // The printer dialog answered with a PDF file name, or cancelled with a null one.
  bool setUpPrinter(QWidget*, QPrinter& printer) override {
    const QString file = pop(pdfFiles, QString(), "printer dialog");
    if (file.isNull()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return true;
  }

  // The file dialogs of a text page, answered with names; a null one cancels.
  QString openFileName(QWidget*, const QString& filter, const QString& folder) override {
    fileDialogs << "open|" + filter + "|" + folder;
    return pop(openFileNames, QString(), "open file dialog");
  }
  QString saveFileName(QWidget*, const QString& filter, const QString& folder) override {
    fileDialogs << "save|" + filter + "|" + folder;
    return pop(saveFileNames, QString(), "save file dialog");
  }

  std::deque<Answer> answers;
  std::deque<bool> confirmAnswers;
  std::deque<QString> inputs;  // a null QString cancels the input box
  std::deque<QString> openNames, saveNames;
  std::deque<std::function<void(QDialog&)>> dialogScripts;
  bool openDocumentWorks = true;
  std::deque<QString> pdfFiles;
  std::deque<QString> openFileNames, saveFileNames;

  QStringList informations, errors, questions, confirmations, inputBoxes, documents, fileDialogs;
  QStringList unexpected;  // asked without a prepared answer

 private:
  template <typename T>
  T pop(std::deque<T>& queue, T fallback, const QString& what) {
    if (queue.empty()) {
      unexpected << what;
      return fallback;
    }
    T value = queue.front();
    queue.pop_front();
    return value;
  }
};
