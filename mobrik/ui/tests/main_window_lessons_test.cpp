// The lessons, help and language in the main window: "First lessons" asks before it clears a
// task, runs lesson 3 through the window's own commands with the gate refusing any other command,
// ends with the congratulation and gives the menus back; Stop the lesson; the Help menu.
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

#include "ui/graph_variables_dialog.h"
#include "ui/graph_window.h"
#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/lesson_controller.h"
#include "ui/main_window.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

QAction* action(QWidget& window, const char* name) {
  auto* found = window.findChild<QAction*>(name);
  if (found == nullptr) qFatal("no action %s", name);
  return found;
}

const QString kFalseOperation = "False operation! Please, repeate it according to the help!";
const QString kCongratulation =
    "Our congratulations! You have managed this lesson! We advise you to continue with another "
    "one.";

}  // namespace

class MainWindowLessonsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAnsweringDialogs> dialogs;
  std::unique_ptr<TSDIAppForm> window;

  bool lessonItemsEnabled() {
    return action(*window, "Lesson11")->isEnabled() && action(*window, "Lesson21")->isEnabled() &&
           action(*window, "Lesson31")->isEnabled() && action(*window, "HelpTopics1")->isEnabled() &&
           !action(*window, "StopLesson1")->isEnabled();
  }

 private slots:
  void init() {
    dialogs = std::make_unique<TAnsweringDialogs>();
    window = std::make_unique<TSDIAppForm>(*dialogs);
    QVERIFY(window->startUp(shippedData()));
    window->show();
  }
  void cleanup() {
    window.reset();
    dialogs.reset();
    SetLanguage(Language::English);
  }

  void firstLessonsAsksBeforeClearingTheTask() {
    QVERIFY(window->openTask(example("pendulum.msf")));
    dialogs->answerYes = false;
    action(*window, "Lesson11")->trigger();
    QCOMPARE(dialogs->questions, QStringList{"Clear current task?"});
    QVERIFY(!window->lessons()->active());
    QCOMPARE(window->document().task.ElementCount(), 2);
    QCOMPARE(window->graphWindows().size(), 2);

    dialogs->answerYes = true;
    action(*window, "Lesson11")->trigger();
    QVERIFY(window->lessons()->active());
    // Lesson 1 starts from an empty task, which is not saved over the lesson's file.
    QCOMPARE(window->document().task.ElementCount(), 0);
    QVERIFY(window->graphWindows().isEmpty());
    QVERIFY(window->document().fileName.isEmpty());
    QCOMPARE(window->windowTitle(), QString("Mechanical constructor - Lesson 1"));
  }

  void lessonThreeRunsThroughTheWindowsCommands() {
    action(*window, "Lesson31")->trigger();
    QVERIFY(window->lessons()->active());
    QVERIFY(dialogs->questions.isEmpty());  // nothing to clear
    QCOMPARE(window->document().task.ElementCount(), 2);
    QCOMPARE(window->windowTitle(), QString("Mechanical constructor - Lesson 3"));
    QVERIFY(!lessonItemsEnabled());
    QVERIFY(action(*window, "StopLesson1")->isEnabled());
    THelpWindow* help = window->helpWindow();
    QVERIFY(help->isVisible());
    QCOMPARE(help->context(), 1301);
    QVERIFY(window->document().task.options.fdelay2real);

    // Open while the pendulum's parameters are expected: refused before any dialog.
    action(*window, "Open1")->trigger();
    QCOMPARE(dialogs->texts(), QStringList{kFalseOperation});
    QCOMPARE(dialogs->openDialogs, 0);

    // The pendulum's dialog opened and confirmed (the editor reports these two steps).
    QVERIFY(window->LessonGate(120));
    QVERIFY(window->LessonGate(131));
    QCoreApplication::processEvents();
    QCOMPARE(help->context(), 1303);

    // A new graph window, then its variables dialog.
    action(*window, "NewGraphicWindow1")->trigger();
    QCOMPARE(window->graphWindows().size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(help->context(), 1304);
    TGraphWindow* graph = window->graphWindows()[0];
    graph->findChild<QAction*>("SetVariables")->trigger();
    auto* variables = graph->findChild<TGrVarForm*>();
    QVERIFY(variables != nullptr);
    variables->reject();
    QCoreApplication::processEvents();
    QCOMPARE(help->context(), 1305);

    // The run: the lesson ends when it does.
    window->document().task.options.ftime = 0.2;
    window->document().task.options.fdelay2real = false;
    action(*window, "Animation1")->trigger();
    QVERIFY(window->running());
    QVERIFY(window->lessons()->active());
    QTRY_VERIFY_WITH_TIMEOUT(!window->running(), 30000);
    QVERIFY(!window->lessons()->active());
    QTRY_COMPARE(dialogs->texts(), (QStringList{kFalseOperation, kCongratulation}));
    QVERIFY(lessonItemsEnabled());
    QVERIFY(!help->isVisible());
    QCOMPARE(window->windowTitle(), QString("Mechanical constructor"));
    // Commands act freely again.
    action(*window, "Open1")->trigger();
    QCOMPARE(dialogs->openDialogs, 1);
  }

  void stopTheLessonGivesTheMenusBack() {
    action(*window, "Lesson21")->trigger();
    QVERIFY(window->lessons()->active());
    QCOMPARE(action(*window, "StopLesson1")->shortcut(), QKeySequence("F5"));
    action(*window, "StopLesson1")->trigger();
    QVERIFY(!window->lessons()->active());
    QVERIFY(lessonItemsEnabled());
    QCoreApplication::processEvents();
    QVERIFY(dialogs->texts().isEmpty());
    QCOMPARE(window->windowTitle(), QString("Mechanical constructor"));
  }

  void theHelpMenuOpensItsContexts() {
    action(*window, "HelpTopics1")->trigger();
    QCOMPARE(window->helpWindow()->context(), 1);
    action(*window, "SimpleGuide1")->trigger();
    QCOMPARE(window->helpWindow()->context(), 200);
    SetLanguage(Language::Russian);
    QCOMPARE(window->helpWindow()->browser()->documentTitle(), QString("Краткое руководство"));
  }

  void aLessonInRussian() {
    SetLanguage(Language::Russian);
    action(*window, "Lesson11")->trigger();
    QCOMPARE(window->windowTitle(), QString("Механический конструктор - Урок 1"));
    QVERIFY(window->helpWindow()->browser()->source().path().endsWith("/ru/lesson1.html"));
    action(*window, "NewGraphicWindow1")->trigger();
    QCOMPARE(dialogs->texts(),
             QStringList{"Ошибочная операция! Повторите действие в соответствие с указниями!"});
    QVERIFY(window->graphWindows().isEmpty());
    // Switching the language during the lesson keeps its title.
    SetLanguage(Language::English);
    QCOMPARE(window->windowTitle(), QString("Mechanical constructor - Lesson 1"));
  }
};

QTEST_MAIN(MainWindowLessonsTest)
#include "main_window_lessons_test.moc"
