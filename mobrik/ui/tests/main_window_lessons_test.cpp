// The lessons, help and language in the main window: "First lessons" asks before it clears a
// task; lessons 1 and 3 run through the window's own commands and the mouse, the gate refusing
// any other command; each ends with the congratulation and gives the menus back; Stop the lesson;
// the Help menu.  The first drawing area shows the plane point (y, z) at pixel
// (234 + 112 y, 140 - 112 z).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

#include "ui/edit_controller.h"
#include "ui/graph_variables_dialog.h"
#include "ui/graph_window.h"
#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/lesson_controller.h"
#include "ui/main_window.h"
#include "ui/mechanism_view.h"
#include "ui/parameter_forms.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

QAction* action(QWidget& window, const char* name) {
  auto* found = window.findChild<QAction*>(name);
  if (found == nullptr) qFatal("no action %s", name);
  return found;
}

QPoint at(double y, double z) {
  return QPoint(static_cast<int>(std::lround(234 + 112 * y)),
                static_cast<int>(std::lround(140 - 112 * z)));
}

// Runs `answer` on the next modal dialog as soon as it is shown.
void whenShown(std::function<void(QWidget*)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    QWidget* shown = QApplication::activeModalWidget();
    if (shown == nullptr) return;
    poll->stop();
    poll->deleteLater();
    answer(shown);
  });
  poll->start();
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

  TMechanism& task() { return window->document().task; }
  void trigger(const char* name) { action(*window, name)->trigger(); }
  void click(double y, double z) {
    QTest::mouseMove(window->view(), at(y, z));
    QTest::mouseClick(window->view(), Qt::LeftButton, {}, at(y, z));
  }
  // Applies the next parameter dialog after typing the given fields.
  void applyNextDialog(std::vector<std::pair<const char*, QString>> typed = {}) {
    whenShown([typed](QWidget* shown) {
      auto* form = qobject_cast<TParametersForm*>(shown);
      QVERIFY(form != nullptr);
      for (const auto& [key, text] : typed) {
        form->edit(key)->selectAll();
        QTest::keyClicks(form->edit(key), text);
      }
      QTest::mouseClick(form->applyButton(), Qt::LeftButton);
    });
  }
  // Runs the animation of the lesson's task (made short) to its end.
  void animateToTheEnd() {
    task().options.ftime = 0.2;
    task().options.fdelay2real = false;
    trigger("Animation1");
    QVERIFY(window->running());
    QVERIFY(window->lessons()->active());
    QTRY_VERIFY_WITH_TIMEOUT(!window->running(), 30000);
  }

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
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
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

  // Lesson 1 with the mouse: a pendulum, a rotational joint from the ground to it, its dialog,
  // the run; commands out of turn are refused and change nothing.
  void lessonOneBuildsAPendulumStepByStep() {
    trigger("Lesson11");
    THelpWindow* help = window->helpWindow();
    QCOMPARE(help->context(), 1101);

    // A brick instead of the pendulum: refused, nothing placed.
    trigger("Brick1");
    QCOMPARE(dialogs->texts(), QStringList{kFalseOperation});
    QCOMPARE(task().ElementCount(), 0);
    QVERIFY(window->editing().modeLabel()->text().isEmpty());

    trigger("Pendulum1");
    click(0.0, -0.5);
    QCOMPARE(task().ElementCount(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(help->context(), 1103);

    // Animate while the joint is expected: refused, no run.
    trigger("Animation1");
    QVERIFY(!window->running());
    QCOMPARE(dialogs->texts().size(), 2);

    trigger("Rotational1");
    click(1.5, 1.0);   // the ground
    click(0.0, 0.0);   // the pivot on it
    click(0.0, -0.5);  // the pendulum
    QCoreApplication::processEvents();
    QCOMPARE(help->context(), 1107);
    applyNextDialog();
    click(0.0, 0.0);   // the pivot on the pendulum, then the joint's dialog applied
    const auto* joint = task().ElementAs<TRotateHinge>(2);
    QVERIFY(joint != nullptr);
    QCOMPARE(joint->bd1, 0);
    QCOMPARE(joint->bd2, 1);
    QCoreApplication::processEvents();
    QCOMPARE(help->context(), 1109);

    animateToTheEnd();
    QVERIFY(!window->lessons()->active());
    QTRY_COMPARE(dialogs->texts(), (QStringList{kFalseOperation, kFalseOperation, kCongratulation}));
    QVERIFY(lessonItemsEnabled());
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

    // The pendulum's dialog opened by a double-click, a mass of 2 typed and applied.
    applyNextDialog({{"mass", "2"}});
    QTest::mouseMove(window->view(), at(0.25, -0.433));
    QTest::mouseDClick(window->view(), Qt::LeftButton, {}, at(0.25, -0.433));
    QCOMPARE(task().Body(1)->mass, 2.0);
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
    animateToTheEnd();
    QVERIFY(!window->lessons()->active());
    QTRY_COMPARE(dialogs->texts(), (QStringList{kFalseOperation, kCongratulation}));
    QVERIFY(lessonItemsEnabled());
    QVERIFY(!help->isVisible());
    // The changed task, which has no file of its own.
    QCOMPARE(window->windowTitle(), QString("Mechanical constructor *"));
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
