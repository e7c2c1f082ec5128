// The main menu as a student meets it: the fifteen exercise buttons each open their introductory
// page with its caption and title, and Begin opens the exercise with the time on task at zero;
// every way out of a page or an exercise returns to the menu; the clock and time-on-task texts;
// the ohmmeter; the About box of the start-up; the menu, a page and an exercise worked from the
// keyboard alone; every control has an accessible name.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "circuits/circuit_exercise.h"
#include "circuits/tests/scripted_random.h"
#include "circuits/troubleshooting.h"
#include "scripted_message_boxes.h"
#include "ui/about_box.h"
#include "ui/intro_series_parallel.h"
#include "ui/intro_voltage_sources.h"
#include "ui/loading_form.h"
#include "ui/main_window.h"
#include "ui/ohmmeter_panel.h"
#include "ui/program_context.h"
#include "ui/series_parallel_circuits.h"
#include "ui/trouble_bench.h"
#include "ui/voltage_sources_form.h"

using namespace voltari;

namespace {

// The captions of the menu's exercise buttons as the program's documents give them, and the
// titles of their introductory pages.
struct MenuEntry {
  const char* caption;
  const char* pageTitle;
};
const MenuEntry kEntries[15] = {
    {"   Series One", "Series One"},
    {"   Series Two", "Series Two"},
    {"   Series Three", "Series Three"},
    {"   Parallel One", "Parallel One"},
    {"   Parallel Two", "Parallel Two"},
    {"   Parallel Three", "Parallel Three"},
    {" Series-Parallel I", "Series-Parallel I"},
    {" Series-Parallel II", "Series-Parallel II"},
    {" Series-Parallel III", "Series-Parallel III"},
    {" Series-Parallel  IV", "Series-Parallel IV"},
    {"Series-Parallel  V", "Series-Parallel V"},
    {"Basic Networks", "Basic Networks"},
    {"Troubleshooting Series Circuits", "Troubleshooting Series Circuits"},
    {"Troubleshooting Parallel Circuits", "Troubleshooting Parallel Circuits"},
    {"Troubleshooting Series-Parallel Circuits", "Troubleshooting Series-Parallel Circuits"},
};

// "Mon.  05-Jun-2000    14:03:09": the weekday and a point, two blanks, the date, four blanks,
// the time, with English names.
const QRegularExpression kClockText(
    "^(Sun|Mon|Tue|Wed|Thu|Fri|Sat)\\.  [0-3][0-9]-(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|"
    "Dec)-[0-9]{4}    [0-2][0-9]:[0-5][0-9]:[0-5][0-9]$");

std::unique_ptr<ProgramContext> program() {
  auto context = std::make_unique<ProgramContext>();
  context->settings.certificatesOn = false;
  context->settings.gradeStorageOn = false;
  return context;
}

// The controls of a window that take the keyboard focus but have no accessible name.
QStringList unnamedControls(QWidget* window) {
  QStringList unnamed;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(window)) continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (face == nullptr || face->text(QAccessible::Name).trimmed().isEmpty()) {
      unnamed << w->objectName() + " (" + w->metaObject()->className() + ")";
    }
  }
  return unnamed;
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus != nullptr);
  QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

}  // namespace

class MainMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void eachExerciseButtonOpensItsPageAndBeginOpensTheExercise() {
    ScriptedMessageBoxes boxes;
    auto context = program();
    TMain_Form menu(*context);
    menu.show();
    QList<QPushButton*> buttons = menu.circuitButtons + menu.troubleshootingButtons;
    QCOMPARE(buttons.size(), 15);
    for (int i = 0; i < 15; ++i) {
      const MenuEntry& entry = kEntries[i];
      QPushButton* button = buttons[i];
      // The caption is kept as written; the button shows its words without the indent.
      QCOMPARE(button->property("caption").toString(), QString(entry.caption));
      QCOMPARE(button->text(), QString(entry.caption).simplified());
      QVERIFY(button->isVisible());

      context->exercise.hours = 7;  // the counters run all the time; Begin resets them
      QTest::mouseClick(button, Qt::LeftButton);
      QVERIFY2(!menu.isVisible(), entry.caption);
      TExerciseForm* page;
      TExerciseForm* exercise;
      QPushButton* begin;
      QString caption;
      QString title;
      if (i < 12) {
        const CircuitExerciseKind& kind = kCircuitExercises[static_cast<std::size_t>(i)];
        page = menu.circuitIntro();
        exercise = menu.circuitExercise();
        begin = menu.circuitIntro()->BeginButton;
        caption = kind.caption;
        title = menu.circuitIntro()->TitleLabel->text();
        QCOMPARE(QString::fromStdString(context->exercise.TopicTitle), QString(kind.topicTitle));
        // The network's page has no lower text and one decoration fewer.
        const bool network = kind.family == kNetworkFamily;
        QCOMPARE(menu.circuitIntro()->VariantText->isVisible(), !network);
        QCOMPARE(menu.circuitIntro()->Decoration2->isVisible(), !network);
        QVERIFY(!menu.circuitIntro()->FamilyText->text().isEmpty());
        // Both texts fit their places on the page.
        for (const QLabel* text : {menu.circuitIntro()->FamilyText, menu.circuitIntro()->VariantText}) {
          QVERIFY2(text->heightForWidth(text->width()) <= text->height(), entry.caption);
        }
      } else {
        const TroubleshootingKind& kind =
            kTroubleshootingExercises[static_cast<std::size_t>(i - 12)];
        page = menu.troubleshootingIntro();
        exercise = menu.troubleshootingExercise();
        begin = menu.troubleshootingIntro()->BeginButton;
        caption = kind.caption;
        title = menu.troubleshootingIntro()->TitleLabel->text();
        QCOMPARE(QString::fromStdString(context->exercise.TopicTitle), QString(kind.topicTitle));
      }
      QVERIFY2(page->isVisible(), entry.caption);
      QCOMPARE(page->windowTitle(), caption);
      QCOMPARE(title, QString(entry.pageTitle));
      QVERIFY(!context->exercise.running);  // a page does not count the time on task

      QTest::mouseClick(begin, Qt::LeftButton);
      QVERIFY(!page->isVisible());
      QVERIFY2(exercise->isVisible(), entry.caption);
      QCOMPARE(exercise->windowTitle(), caption);
      QVERIFY(context->exercise.running);
      QCOMPARE(context->exercise.hours, 0);
      QCOMPARE(exercise->Label2->text(), QString("Time on task:  00:00:00"));

      // Closing the exercise by its frame leaves it without a grade.
      QVERIFY(exercise->close());
      QVERIFY(menu.isVisible());
      QVERIFY(!context->exercise.running);
    }
  }

  void everyWayOutOfAPageReturnsToTheMenu() {
    ScriptedMessageBoxes boxes;
    auto context = program();
    TMain_Form menu(*context);
    menu.show();
    TIntro_Series_Parallel_Form* page = menu.circuitIntro();

    // Quit asks first; No stays on the page, Yes goes back.
    QTest::mouseClick(menu.circuitButtons[3], Qt::LeftButton);
    boxes.answers = {QMessageBox::No};
    QTest::mouseClick(page->QuitButton, Qt::LeftButton);
    QCOMPARE(boxes.asked, QStringList{"Are you sure?"});
    QVERIFY(page->isVisible());
    boxes.answers = {QMessageBox::Yes};
    QTest::mouseClick(page->QuitButton, Qt::LeftButton);
    QVERIFY(!page->isVisible());
    QVERIFY(menu.isVisible());

    // The page's frame.
    QTest::mouseClick(menu.circuitButtons[11], Qt::LeftButton);
    QVERIFY(page->close());
    QVERIFY(menu.isVisible());
    QTest::mouseClick(menu.troubleshootingButtons[1], Qt::LeftButton);
    QVERIFY(menu.troubleshootingIntro()->close());
    QVERIFY(menu.isVisible());
  }

  void clockAndTimeOnTaskTexts() {
    ScriptedMessageBoxes boxes;
    auto context = program();
    TMain_Form menu(*context);
    menu.show();
    QVERIFY2(kClockText.match(menu.ClockLabel->text()).hasMatch(),
             qPrintable(menu.ClockLabel->text()));
    QTest::mouseClick(menu.circuitButtons[0], Qt::LeftButton);
    QVERIFY(kClockText.match(menu.circuitIntro()->Label1->text()).hasMatch());
    QVERIFY(menu.circuitIntro()->Label2->isHidden());
    QTest::mouseClick(menu.circuitIntro()->BeginButton, Qt::LeftButton);
    TSeriesParallelCircuitsTwo* sheet = menu.circuitExercise();
    QVERIFY(kClockText.match(sheet->Label1->text()).hasMatch());

    // A day and more on one exercise: the hours run past 23.
    context->exercise.hours = 23;
    context->exercise.minutes = 59;
    context->exercise.seconds = 59;
    context->clockTick();
    QCOMPARE(sheet->Label2->text(), QString("Time on task:  24:00:00"));
    // Beyond 99 hours the text keeps its eight clock characters, as the grade record does.
    context->exercise.hours = 99;
    context->clockTick();
    QCOMPARE(sheet->Label2->text(), QString("Time on task:  99:00:01"));
    context->exercise.hours = 100;
    context->clockTick();
    QCOMPARE(sheet->Label2->text(), QString("Time on task:  99:59:59"));
  }

  void theOhmmeterReadsItsResistors() {
    auto context = program();
    TMain_Form menu(*context);
    menu.show();
    TOhmmeterPanel* meter = menu.OhmmeterPanel;
    const auto click = [&](int resistor, int times) {
      for (int i = 0; i < times; ++i) {
        QTest::mouseClick(meter->images[static_cast<std::size_t>(resistor)], Qt::LeftButton);
      }
    };
    // The start: 2 x (270 ∥ 560 ∥ 1200) = 316.318 ohms, cut to 7 characters.
    QVERIFY(meter->OhmmeterReading->isVisible());
    QCOMPARE(meter->OhmmeterReading->text(), QString("316.317"));
    QCOMPARE(meter->RangeLabel->text(), QString());
    // a (270) three clicks to the short: the first group collapses, 270 ∥ 560 ∥ 1200 remains.
    click(0, 3);
    QCOMPARE(meter->images[0]->accessibleName(), QString("Resistor a, shorted"));
    QCOMPARE(meter->OhmmeterReading->text(), QString("158.158"));
    // d (560) two clicks to the short as well: both groups shorted.
    click(3, 2);
    QCOMPARE(meter->OhmmeterReading->text(), QString(".00001"));
    QCOMPARE(meter->RangeLabel->text(), QString("Under Range"));
    // a to the open, d to the open: one open resistor in each group, 560 ∥ 1200 + 1200 ∥ 270.
    click(0, 1);
    click(3, 1);
    QCOMPARE(meter->OhmmeterReading->text(), QString("602.224"));
    QCOMPARE(meter->RangeLabel->text(), QString());
    // b and c open too: the first group passes no current.
    click(1, 3);
    click(2, 2);
    QCOMPARE(meter->OhmmeterReading->text(), QString("9999999"));
    QCOMPARE(meter->RangeLabel->text(), QString("Over Range"));

    // off: a grey face without the captions; on: aqua with them.
    QTest::mouseClick(meter->OhmmeterOffButton, Qt::LeftButton);
    QVERIFY(!meter->OhmmeterReading->isVisible());
    QVERIFY(!meter->RangeLabel->isVisible());
    QCOMPARE(meter->MeterFace->palette().color(QPalette::Window), QColor(0xa8, 0xa8, 0xa8));
    QTest::mouseClick(meter->OhmmeterOnButton, Qt::LeftButton);
    QVERIFY(meter->OhmmeterReading->isVisible());
    QCOMPARE(meter->MeterFace->palette().color(QPalette::Window), QColor(Qt::cyan));
    // Space on a picture that has the focus clicks it: c from open back to 270 ohms.
    meter->images[2]->setFocus();
    QTest::keyClick(meter->images[2], Qt::Key_Space);
    QCOMPARE(meter->images[2]->state(), 1);
  }

  void theAboutBoxOpensOnTheFirstHousekeepingTick() {
    auto context = program();
    TLoadingForm loading;
    loading.show();
    QCOMPARE(loading.Message->text(), QString("Loading program"));
    TMain_Form menu(*context);
    menu.armStartUp(&loading);
    menu.show();
    QVERIFY(!loading.isVisible());  // the menu's first showing closes the loading window
    TAboutBox* about = menu.aboutBox();
    QVERIFY(!about->isVisible());
    QVERIFY(menu.menuEnabled());

    context->housekeepingTick();
    QVERIFY(about->isVisible());
    QVERIFY(!menu.menuEnabled());
    QVERIFY(!menu.circuitButtons[0]->isEnabled());
    QVERIFY(about->ContinueButton->isEnabled());
    // Closed by its frame it acts as "&Continue".
    QVERIFY(about->close());
    QVERIFY(menu.menuEnabled());
    QVERIFY(menu.circuitButtons[0]->isEnabled());
    // Once only.
    context->housekeepingTick();
    QVERIFY(!about->isVisible());

    // From the menu's About button, closed by "&Continue".
    QTest::mouseClick(menu.AboutVoltari, Qt::LeftButton);
    QVERIFY(about->isVisible());
    QVERIFY(!menu.menuEnabled());
    QTest::mouseClick(about->ContinueButton, Qt::LeftButton);
    QVERIFY(!about->isVisible());
    QVERIFY(menu.menuEnabled());
  }

  void aMenuWithoutStartUpShowsNoAboutBox() {
    // Windows opened for a single purpose (and tests) do not arm the start-up.
    auto context = program();
    TMain_Form menu(*context);
    menu.show();
    context->housekeepingTick();
    QVERIFY(!menu.aboutBox()->isVisible());
    QVERIFY(menu.menuEnabled());
  }

  void theMenuAndAnExerciseWorkFromTheKeyboard() {
    ScriptedMessageBoxes boxes;
    // Series-Parallel II with 1000, 1500 and 680 ohms, k = 47, the current given in row 4.
    auto context = program();
    context->setRandomSource(
        std::make_unique<ScriptedRandom>(std::initializer_list<int>{3, 3, 2, 0, 47, 1}));
    TMain_Form menu(*context);
    menu.show();
    menu.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QCOMPARE(QApplication::focusWidget(), menu.circuitButtons[0]);
    // Down to Series Two, right into the next column: Series-Parallel II.
    press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), menu.circuitButtons[1]);
    press(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), menu.circuitButtons[7]);
    press(Qt::Key_Return);
    TIntro_Series_Parallel_Form* page = menu.circuitIntro();
    QVERIFY(page->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(page));
    QCOMPARE(QApplication::focusWidget(), page->BeginButton);
    press(Qt::Key_Return);
    TSeriesParallelCircuitsTwo* sheet = menu.circuitExercise();
    QVERIFY(sheet->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(sheet));

    // RT = 1500 ∥ 680 + 1000 = 1467.89 ohms; the first row has the focus.
    QCOMPARE(QApplication::focusWidget(), sheet->edits[0]);
    QTest::keyClicks(sheet->edits[0], "1467");
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), sheet->checks[0]);
    press(Qt::Key_Space);
    QCOMPARE(sheet->statuses[0]->text(), QString("Right !"));
    // The decimal key of a number pad gives a point, whatever it is labelled.
    sheet->edits[1]->setFocus();
    QTest::keyClicks(sheet->edits[1], "4");
    QTest::keyClick(sheet->edits[1], Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClicks(sheet->edits[1], "7");
    QCOMPARE(sheet->edits[1]->text(), QString("4.7"));
    // Alt+H opens the help panel with the keyboard in it; Space buys the hint, Alt+E leaves.
    // (A mnemonic presses its button as a click does, shown for a moment first.)
    press(Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(sheet->Panel1->isVisible());
    QCOMPARE(QApplication::focusWidget(), sheet->BitBtn5);
    press(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), sheet->BitBtn4);
    QCOMPARE(sheet->pointLabels[1]->text(), QString("6pts"));  // row 2's 9 points less 3
    press(Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(!sheet->Panel1->isVisible());
    // Alt+Q asks, and Yes returns to the menu.
    boxes.answers = {QMessageBox::Yes};
    press(Qt::Key_Q, Qt::AltModifier);
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(boxes.asked.last(), QString("Are you sure?"));
  }

  void aTroubleshootingBoardWorksFromTheKeyboard() {
    ScriptedMessageBoxes boxes;
    auto context = program();
    TMain_Form menu(*context);
    menu.show();
    QTest::mouseClick(menu.troubleshootingButtons[0], Qt::LeftButton);
    QTest::keyClick(menu.troubleshootingIntro()->BeginButton, Qt::Key_Return);
    TVoltageSourcesForm* form = menu.troubleshootingExercise();
    QVERIFY(form->isVisible());
    form->VoltmeterTimer->stop();
    TTroubleBench* bench = form->Bench;
    QCOMPARE(bench->probe(), int(LowerFour));
    // The arrows choose a point without probing; Space probes it and costs a point.
    bench->setFocus();
    QTest::keyClick(bench, Qt::Key_Up);
    QTest::keyClick(bench, Qt::Key_Left);
    QCOMPARE(bench->keyPoint(), int(UpperThree));
    QCOMPARE(bench->probe(), int(LowerFour));
    QCOMPARE(form->RemainingLabel->text(), QString("12 points remain for item 1."));
    QTest::keyClick(bench, Qt::Key_Space);
    QCOMPARE(bench->probe(), int(UpperThree));
    QCOMPARE(form->RemainingLabel->text(), QString("11 points remain for item 1."));
    // The fault list takes arrows, Grade Item and Continue take Enter.
    form->FaultList->setFocus();
    QTest::keyClick(form->FaultList, Qt::Key_Down);
    QVERIFY(!form->FaultList->selectedItems().isEmpty());
    QTest::keyClick(form->BitBtn2, Qt::Key_Return);
    QVERIFY(form->ResultPanel->isVisible());
    QTest::keyClick(form->BitBtn3, Qt::Key_Return);
    QCOMPARE(form->ItemLabel->text(), QString("Item 2 of 10"));
    boxes.answers = {QMessageBox::Yes};
    QTest::keyClick(form->BitBtn1, Qt::Key_Return);
    QVERIFY(menu.isVisible());
  }

  void everyControlHasAnAccessibleName() {
    ScriptedMessageBoxes boxes;
    auto context = program();
    TMain_Form menu(*context);
    menu.show();
    QCOMPARE(unnamedControls(&menu), QStringList());
    QTest::mouseClick(menu.circuitButtons[0], Qt::LeftButton);
    QCOMPARE(unnamedControls(menu.circuitIntro()), QStringList());
    QTest::mouseClick(menu.circuitIntro()->BeginButton, Qt::LeftButton);
    TSeriesParallelCircuitsTwo* sheet = menu.circuitExercise();
    QCOMPARE(unnamedControls(sheet), QStringList());
    QCOMPARE(sheet->edits[1]->accessibleName(), QString("Row 2: IT in milliamperes"));
    boxes.answers = {QMessageBox::Yes};
    sheet->close();
    QTest::mouseClick(menu.troubleshootingButtons[2], Qt::LeftButton);
    QCOMPARE(unnamedControls(menu.troubleshootingIntro()), QStringList());
    QTest::mouseClick(menu.troubleshootingIntro()->BeginButton, Qt::LeftButton);
    TVoltageSourcesForm* form = menu.troubleshootingExercise();
    QCOMPARE(unnamedControls(form), QStringList());
    QCOMPARE(form->Bench->VoltmeterDisplay->accessibleName(),
             QString("Voltmeter reading in volts"));
    form->close();
    QCOMPARE(unnamedControls(menu.aboutBox()), QStringList());
  }
};

QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
