// Helpers of the window tests: a message service that records and answers, file, printer and font
// dialogs that give the test's answers, the roughness question answered from a timer, and the
// element dialog driven like a user does.
#pragma once

#include "ui/common_dialogs.h"
#include "ui/main_window.h"
#include "ui/message_service.h"
#include "ui/roughness_dialog.h"
#include "ui/select_element_dialog.h"

#include <QAbstractButton>
#include <QFont>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace druck {

class AnsweringMessages : public MessageService {
 public:
  void inform(QWidget*, const Message& message) override { shown.push_back(message); }
  Answer ask(QWidget*, const QString& title, const QString& text, Answer defaultAnswer) override {
    questions.push_back({title, text, defaultAnswer});
    return answer;
  }

  QStringList texts() const {
    QStringList list;
    for (const Message& message : shown) list << QString::fromStdString(message.text);
    return list;
  }

  struct Question {
    QString title;
    QString text;
    Answer defaultAnswer;
  };
  std::vector<Message> shown;
  std::vector<Question> questions;
  Answer answer = Answer::No;
};

// Answers every file, printer, font and print preview dialog of the program while it lives (it
// installs itself as the program's dialogs).  The file dialogs give the names queued in `names`,
// front first ("" or an empty queue is a cancelled dialog); the printer dialog and the preview
// print into the PDF file `pdf` (empty: the printer dialog is cancelled); the font dialog gives
// `font` (none: cancelled).  What the dialogs were asked is recorded.
class ScriptedDialogs : public CommonDialogs {
 public:
  ScriptedDialogs() { setCommonDialogs(this); }
  ~ScriptedDialogs() override { setCommonDialogs(nullptr); }
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  QString openFileName(QWidget*, const QString&, const QString& filter) override {
    filters << filter;
    return next();
  }
  QString saveFileName(QWidget*, const QString&, const QString& filter, const QString& suffix,
                       const QString& proposal) override {
    filters << filter;
    suffixes << suffix;
    proposals << proposal;
    return next();
  }
  bool choosePrinter(QPrinter& printer, QWidget*) override {
    if (pdf.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  }
  bool chooseFont(QFont& chosen, QWidget*) override {
    if (!font) return false;
    chosen = *font;
    return true;
  }
  void previewPrint(QPrinter& printer, QWidget*,
                    const std::function<void(QPrinter&)>& paint) override {
    ++previews;
    if (pdf.isEmpty()) return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    paint(printer);
  }

  std::deque<QString> names;
  QString pdf;
  std::optional<QFont> font;
  QStringList filters;
  QStringList suffixes;
  QStringList proposals;
  int asked = 0;  // file dialogs
  int previews = 0;

 private:
  QString next() {
    ++asked;
    if (names.empty()) return {};
    const QString name = names.front();
    names.pop_front();
    return name;
  }
};

// Answers the roughness question of the next calculation once it is open: types `text` (when
// given) and presses "&OK" (or "&Cancel").  `asked` tells afterwards whether it was open.
struct RoughnessAnswer {
  std::shared_ptr<bool> asked = std::make_shared<bool>(false);

  RoughnessAnswer(TMyWindow& window, bool ok, const QString& text = QString()) {
    TRauDialog* dialog = window.roughnessDialog();
    QTimer::singleShot(0, dialog, [dialog, ok, text, flag = asked] {
      if (!dialog->isVisible()) return;
      *flag = true;
      if (!text.isNull()) dialog->roughnessEdit()->setText(text);
      QTest::mouseClick(dialog->findChild<QPushButton*>(ok ? "OKBtn" : "CancelBtn"),
                        Qt::LeftButton);
    });
  }
};

// Opens "Select pipe element" with its button, presses the element's picture and "OK".
inline void chooseElement(TMyWindow& window, ElementKind kind) {
  TBtnBottomDlg* dialog = window.selectDialog();
  QTimer::singleShot(0, dialog, [dialog, kind] {
    QTest::mouseClick(dialog->button(kind), Qt::LeftButton);
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  QTest::mouseClick(window.findChild<QPushButton*>("Elementwahl"), Qt::LeftButton);
}

inline void typeInto(TMyWindow& window, const char* fieldName, const QString& text) {
  auto* edit = window.findChild<QLineEdit*>(fieldName);
  QVERIFY2(edit != nullptr, fieldName);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QCOMPARE(edit->text(), text);
}

}  // namespace druck
