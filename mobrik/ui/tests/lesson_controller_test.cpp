// The lessons as the main window runs them: a lesson starts from its script with its task and
// first help page, asks before clearing a task, refuses every command but the expected one with
// the false-operation message, shows each next step's page, and ends with the congratulation (or
// silently by Stop).
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "model/mechanism.h"
#include "task/task_file.h"
#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/lesson_controller.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

const QString kFalseOperation = "False operation! Please, repeate it according to the help!";
const QString kCongratulation =
    "Our congratulations! You have managed this lesson! We advise you to continue with another "
    "one.";

// The main window's side of a lesson, recorded.
struct Window {
  TMechanism task;
  QStringList opened;
  QList<int> lessons;  // lessonChanged calls
  int viewsPrepared = 0;
};

}  // namespace

class LessonControllerTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAnsweringDialogs> dialogs;
  std::unique_ptr<QWidget> widget;
  std::unique_ptr<THelpWindow> help;
  std::unique_ptr<Window> window;
  std::unique_ptr<TLessonController> lessons;

  void make(const std::filesystem::path& folder) {
    lessons = std::make_unique<TLessonController>(
        *dialogs, widget.get(), help.get(), folder,
        TLessonController::Hooks{
            [this] { return window->task.ElementCount() > 0; },
            [this] {
              if (!dialogs->askYesNo(widget.get(), Text(TextId::AskClearTask))) return false;
              window->task.Clear();
              return true;
            },
            [this](const QString& path) {
              window->opened << path;
              return !ReadTask(path.toStdString(), window->task).failure.has_value();
            },
            [this] { ++window->viewsPrepared; },
            [this](int lesson) { window->lessons << lesson; }});
    lessons->setParent(nullptr);
  }

 private slots:
  void init() {
    dialogs = std::make_unique<TAnsweringDialogs>();
    widget = std::make_unique<QWidget>();
    help = std::make_unique<THelpWindow>(shippedData() / "help");
    window = std::make_unique<Window>();
    make(shippedData() / "lessons");
  }
  void cleanup() {
    lessons.reset();
    SetLanguage(Language::English);
  }

  void lessonOneRunsStepByStepToTheCongratulation() {
    QVERIFY(lessons->StartLesson(1));
    QVERIFY(lessons->active());
    QCOMPARE(window->opened.size(), 1);
    QVERIFY(window->opened[0].endsWith("lessons/lesson1.msf"));
    QCOMPARE(window->lessons, QList<int>{1});
    QCOMPARE(window->viewsPrepared, 1);
    QVERIFY(help->isVisible());
    QCOMPARE(help->context(), 1101);
    QCOMPARE(help->windowTitle(), QString("Mobrik help - Lesson 1"));

    // A brick while the pendulum is expected: the message, and the lesson stays.
    QVERIFY(!lessons->LessonGate(1));
    QCOMPARE(dialogs->texts(), QStringList{kFalseOperation});
    QCOMPARE(dialogs->messages[0].icon, MessageIcon::Warning);
    QCOMPARE(lessons->lesson().StepIndex(), 0u);

    // The pendulum, its place, the joint with its four clicks and its dialog confirmed: each
    // step shows the next page once the command is done.
    const int codes[] = {2, 11, 4, 50, 51, 52, 80, 131};
    for (int i = 0; i < 8; ++i) {
      QVERIFY(lessons->LessonGate(codes[i]));
      QCoreApplication::processEvents();
      QCOMPARE(help->context(), 1102 + i);
    }
    QCOMPARE(help->browser()->source().fragment(), QString("step9"));

    // The animation: let through, but the lesson ends only when the run has ended.
    QVERIFY(!lessons->LessonAllows(1));
    QVERIFY(lessons->LessonAllows(90));
    QVERIFY(lessons->active());
    lessons->LessonDone(90);
    QVERIFY(!lessons->active());
    QCOMPARE(window->lessons, (QList<int>{1, 0}));
    QVERIFY(!help->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(dialogs->texts(), (QStringList{kFalseOperation, kFalseOperation, kCongratulation}));
    // Every command acts again.
    QVERIFY(lessons->LessonGate(1));
  }

  void aTaskIsClearedOnlyAfterTheQuestion() {
    window->task.AddElement(std::make_unique<TBrick>());
    dialogs->answerYes = false;
    QVERIFY(!lessons->StartLesson(2));
    QCOMPARE(dialogs->questions, QStringList{"Clear current task?"});
    QVERIFY(!lessons->active());
    QCOMPARE(window->task.ElementCount(), 1);
    QVERIFY(window->opened.isEmpty());

    dialogs->answerYes = true;
    QVERIFY(lessons->StartLesson(2));
    QCOMPARE(lessons->lesson().Number(), 2);
    // The brick on its guide, read from the lesson's task.
    QCOMPARE(window->task.ElementCount(), 2);
    QCOMPARE(help->context(), 1201);
  }

  void stopEndsWithoutCongratulation() {
    QVERIFY(lessons->StartLesson(3));
    QVERIFY(lessons->LessonGate(120));
    lessons->StopLesson();
    QVERIFY(!lessons->active());
    QCOMPARE(window->lessons, (QList<int>{3, 0}));
    QCoreApplication::processEvents();
    QVERIFY(dialogs->texts().isEmpty());
    QVERIFY(!help->isVisible());
  }

  void aMissingScriptIsNamed() {
    make("/no/such/lessons");
    QVERIFY(!lessons->StartLesson(1));
    QCOMPARE(dialogs->texts(), QStringList{"Data file no found (/no/such/lessons/step1.olh)"});
    QVERIFY(!lessons->active());
    SetLanguage(Language::Russian);
    QVERIFY(!lessons->StartLesson(2));
    QCOMPARE(dialogs->texts()[1],
             QString("Не могу найти файл данных (/no/such/lessons/step2.olh)"));
  }

  void aTaskThatCannotBeOpenedAbandonsTheLesson() {
    QTemporaryDir folder;
    QFile script(folder.filePath("step1.olh"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("loadfile missing.msf\n2 1101\n");
    script.close();
    make(folder.path().toStdString());
    QVERIFY(!lessons->StartLesson(1));
    QVERIFY(!lessons->active());
    QCOMPARE(window->lessons, QList<int>{});
  }

  void theMessagesInRussian() {
    SetLanguage(Language::Russian);
    QVERIFY(lessons->StartLesson(1));
    QCOMPARE(help->windowTitle(), QString("Справка Mobrik - Урок 1"));
    QVERIFY(help->browser()->source().path().endsWith("/ru/lesson1.html"));
    QVERIFY(!lessons->LessonGate(90));
    QCOMPARE(dialogs->texts(),
             QStringList{"Ошибочная операция! Повторите действие в соответствие с указниями!"});
    for (int code : {2, 11, 4, 50, 51, 52, 80, 131}) QVERIFY(lessons->LessonGate(code));
    QVERIFY(lessons->LessonGate(90));
    QCoreApplication::processEvents();
    QCOMPARE(dialogs->texts().last(),
             QString("Наши поздравления! Вы прошли этот урок! Мы советуем Вам изучить и "
                     "следующий урок тоже."));
  }
};

QTEST_MAIN(LessonControllerTest)
#include "lesson_controller_test.moc"
