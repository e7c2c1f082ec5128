// The troubleshooting exercises driven as a student would, through the main menu with scripted
// draws: the introductory page animates its resistor on the animation timer and Begin opens the
// run; probing reads the meters and charges per new test point; ten graded items hand the score
// in points to the grade file and the certificate; test mode's hidden faults are answered with
// "No Faults".
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "circuits/tests/scripted_random.h"
#include "circuits/troubleshooting.h"
#include "grades/grade_record.h"
#include "grades/validity_code.h"
#include "scripted_message_boxes.h"
#include "ui/certificate.h"
#include "ui/get_information.h"
#include "ui/intro_voltage_sources.h"
#include "ui/main_window.h"
#include "ui/program_context.h"
#include "ui/trouble_bench.h"
#include "ui/voltage_sources_form.h"
#include "when_shown.h"

using namespace voltari;

namespace {

// Records, for every box, whether the exercise was still running when it was asked.
class RecordingMessageBoxes : public ScriptedMessageBoxes {
 public:
  explicit RecordingMessageBoxes(const ProgramContext* context) : m_context(context) {}
  QList<bool> runningAtBox;

  QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                  const QString& text,
                                  QMessageBox::StandardButtons buttons) override {
    runningAtBox << (m_context != nullptr && m_context->exercise.running);
    return ScriptedMessageBoxes::ask(parent, icon, title, text, buttons);
  }

 private:
  const ProgramContext* m_context;
};

QPushButton* troubleButton(TMain_Form& menu, const char* caption) {
  for (QPushButton* b : menu.troubleshootingButtons) {
    if (b->property("caption").toString() == caption) return b;
  }
  return nullptr;
}

// The number a meter shows.
double shown(const QLabel* meter) { return meter->text().toDouble(); }

}  // namespace

class TroubleshootingWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_dir;

  std::unique_ptr<ProgramContext> program(std::unique_ptr<RandomSource> draws) {
    auto context = std::make_unique<ProgramContext>();
    context->settings.certificatesOn = false;
    context->settings.gradeStorageOn = false;
    context->settings.gradeFolder = (m_dir.path() + "/").toStdString();
    if (draws) context->setRandomSource(std::move(draws));
    return context;
  }

  // Opens a board from the menu and begins its run; the voltmeter's own timer is held still so
  // that only the test's clicks draw jitter.
  static TVoltageSourcesForm* begin(TMain_Form& menu, const char* caption) {
    menu.troubleshootingExercise()->VoltmeterTimer->setInterval(3600 * 1000);
    QTest::mouseClick(troubleButton(menu, caption), Qt::LeftButton);
    QTest::mouseClick(menu.troubleshootingIntro()->BeginButton, Qt::LeftButton);
    return menu.troubleshootingExercise();
  }

  static void probe(TVoltageSourcesForm* form, int tag) {
    QTest::mouseClick(form->Bench, Qt::LeftButton, {}, form->Bench->testPointCentre(tag));
  }

  static void answer(TVoltageSourcesForm* form, int entry) {
    QListWidget* list = form->FaultList;
    QListWidgetItem* item = list->item(entry - 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
  }

 private slots:
  void aScriptedSeriesRunOfTenItems() {
    // R1 = 270; the faults in the order 5, 12, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11 (5 written again at
    // position 1); item 1 at I = 10 mA; the first voltmeter jitter -2 mV.  Later draws take the
    // low end of their range: 3 mA, +1 mV.
    auto context = program(std::make_unique<ScriptedRandom>(
        std::initializer_list<int>{1, 5, 12, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 5, 1, 10, 2, 1}));
    RecordingMessageBoxes boxes(context.get());
    TMain_Form menu(*context);
    menu.show();
    TVoltageSourcesForm* form = begin(menu, "Troubleshooting Series Circuits");
    QVERIFY(form->isVisible());
    QVERIFY(!menu.isVisible());
    QCOMPARE(form->windowTitle(), QString("SERIES CIRCUIT TROUBLESHOOTING"));
    QCOMPARE(form->size(), QSize(640, 480));
    QVERIFY(context->exercise.running);
    QCOMPARE(form->Bench->resistorLabels[0]->text(), QString("270Ω"));
    QCOMPARE(form->Bench->resistorLabels[3]->text(), QString("390Ω"));
    QCOMPARE(form->FaultList->count(), 12);
    QVERIFY(!form->FaultList->isRowHidden(11));
    QCOMPARE(form->FaultList->item(11)->text(), QString("No Faults"));

    // Item 1, R3 shorted: 10 mA through 270 + 560 + 390 ohms = 12.2 V; the probe starts at
    // LowerFour, after R3 and before R4: 3.9 V, shown 2 mV low.
    QCOMPARE(form->ItemLabel->text(), QString("Item 1 of 10"));
    QCOMPARE(form->PointsEarnedLabel->text(), QString("Points Earned = 0"));
    QCOMPARE(form->RemainingLabel->text(), QString("12 points remain for item 1."));
    QCOMPARE(form->Bench->SupplyVoltageMeter->text(), QString("12.1999"));  // 12.2 as 32-bit
    QCOMPARE(form->Bench->SupplyCurrentMeter->text(), QString("10"));
    QCOMPARE(form->Bench->probe(), int(LowerFour));
    QVERIFY(qAbs(shown(form->Bench->VoltmeterDisplay) - 3.898) < 2e-4);
    QCOMPARE(form->Bench->VoltmeterDisplay->text().size(), 7);

    probe(form, UpperOne);
    QVERIFY(qAbs(shown(form->Bench->VoltmeterDisplay) - 12.201) < 2e-4);
    QCOMPARE(form->Bench->probe(), int(UpperOne));
    probe(form, LowerOne);  // after R1: R2 and R4 remain, 0.01 A x 950 ohms
    QCOMPARE(form->Bench->VoltmeterDisplay->text(), QString("9.50100"));
    probe(form, LowerOne);  // the same point again is free
    QCOMPARE(form->RemainingLabel->text(), QString("10 points remain for item 1."));

    answer(form, 5);  // "R3 Shorted"
    QVERIFY(form->ResultPanel->isVisible());
    QVERIFY(!form->BitBtn2->isVisible());
    QVERIFY(!form->FaultList->isEnabled());
    QVERIFY(!form->AnswerArrow->isVisible());
    QVERIFY(form->ResultPicture->text().contains("RIGHT"));
    QCOMPARE(form->EarnedLabel->text(), QString("You have earned 10 points."));
    QCOMPARE(form->ItemResultLabel->text(), QString("You earned 10 points on this item."));
    QCOMPARE(form->TotalLabel->text(), QString("Your total score so far is 10 points."));
    // Clicks after grading lower the remaining points shown, never the score.
    probe(form, UpperTwo);
    QCOMPARE(form->RemainingLabel->text(), QString("9 points remain for item 1."));
    QCOMPARE(form->EarnedLabel->text(), QString("You have earned 10 points."));

    // Item 2, no faults, answered "R1 Open": the red arrow points to "No Faults".
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    QVERIFY(!form->ResultPanel->isVisible());
    QVERIFY(form->FaultList->isEnabled());
    QVERIFY(form->FaultList->selectedItems().isEmpty());
    QCOMPARE(form->ItemLabel->text(), QString("Item 2 of 10"));
    QCOMPARE(form->PointsEarnedLabel->text(), QString("Points Earned = 10"));
    QCOMPARE(form->Bench->SupplyCurrentMeter->text(), QString("3"));
    answer(form, 2);
    QVERIFY(form->ResultPicture->text().contains("WRONG"));
    QCOMPARE(form->ItemResultLabel->text(), QString("The red arrow points to the correct answer."));
    QCOMPARE(form->TotalLabel->text(), QString("Your total score so far is 10 points."));
    QCOMPARE(form->RemainingLabel->text(), QString("0 points remain for item 2."));
    QVERIFY(form->AnswerArrow->isVisible());
    const QRect noFaults = form->FaultList->visualItemRect(form->FaultList->item(11));
    const int arrowY = form->AnswerArrow->geometry().center().y();
    const int rowY = form->FaultList->viewport()->mapTo(form, noFaults.center()).y();
    QVERIFY2(qAbs(arrowY - rowY) <= 2, qPrintable(QString("%1 %2").arg(arrowY).arg(rowY)));
    QVERIFY(form->AnswerArrow->geometry().right() < form->FaultList->geometry().left());

    // Grade Item without a choice asks and changes nothing.
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    QVERIFY(!form->AnswerArrow->isVisible());
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    QCOMPARE(boxes.asked.last(), QString("You did not select a fault. Select OK to continue."));
    QVERIFY(!form->ResultPanel->isVisible());
    QVERIFY(form->FaultList->isEnabled());

    // Items 3 to 10 answered right without probing: 12 points each.
    for (int item = 3; item <= 10; ++item) {
      QCOMPARE(form->ItemLabel->text(), QString("Item %1 of 10").arg(item));
      answer(form, form->run().fault());
      QVERIFY(form->ResultPicture->text().contains("RIGHT"));
      if (item < 10) QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    }
    QCOMPARE(form->TotalLabel->text(), QString("Your total score so far is 106 points."));
    const int boxesBefore = boxes.asked.size();
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    QCOMPARE(boxes.asked.mid(boxesBefore),
             QStringList{"Exercise completed. Select OK to continue."});
    QVERIFY(!boxes.runningAtBox.last());  // the time on task stopped before the box
    QVERIFY(!form->isVisible());
    QVERIFY(menu.isVisible());  // certificates and storage off: straight back to the menu
    QCOMPARE(context->exercise.scoreText, std::string("106"));
    QCOMPARE(context->captions.topicTitle, std::string("DC Troubleshooting 1"));
    QCOMPARE(context->captions.scoreCaption(), std::string("Exercise score:  106 points"));
  }

  void testModeParallelRunIsStoredAndCertified() {
    auto context = program(nullptr);
    RecordingMessageBoxes boxes(context.get());
    context->settings.testMode = true;
    context->settings.certificatesOn = true;
    context->settings.gradeStorageOn = true;
    TMain_Form menu(*context);
    menu.show();
    TVoltageSourcesForm* form = begin(menu, "Troubleshooting Parallel Circuits");
    QCOMPARE(form->windowTitle(), QString("PARALLEL CIRCUIT TROUBLESHOOTING"));
    QVERIFY(form->FaultList->isRowHidden(10));
    QVERIFY(form->FaultList->isRowHidden(11));
    QVERIFY(!form->FaultList->isRowHidden(9));
    QVERIFY(form->Bench->resistorLabels[3]->isHidden());  // no R4 on this board
    // The fixed sequence starts with the hidden faults 11 and 12: "No Faults" answers them.
    const int expected[10] = {11, 12, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int item = 1; item <= 10; ++item) {
      QCOMPARE(form->run().fault(), expected[item - 1]);
      answer(form, std::min(form->run().fault(), kShownNoFaults));
      QVERIFY2(form->ResultPicture->text().contains("RIGHT"), qPrintable(form->ItemLabel->text()));
      if (item < 10) QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    }
    TGet_Information* identity = menu.identityDialog();
    whenShown(identity, [&] {
      QCOMPARE(identity->Edit1->text(), QString("TEST MODE ONLY"));
      boxes.answers = {QMessageBox::Yes};  // create the grade file
      QTest::mouseClick(identity->BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    TCertificate* certificate = menu.certificate();
    QTRY_VERIFY(certificate->isVisible());
    QCOMPARE(certificate->Score->text(), QString("Exercise score:  120 points"));
    QCOMPARE(certificate->Title->text(), QString("DC Troubleshooting 2"));

    QFile file(m_dir.filePath("g333"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto records = parseGradeRecords(file.readAll().toStdString());
    QCOMPARE(records.size(), std::size_t(1));
    QCOMPARE(records[0].title, std::string("DC Troubleshooting 2"));
    QCOMPARE(records[0].score, std::string("120"));
    QCOMPARE(records[0].validityCode, validityCode(records[0].validityFields()).code);
  }

  void theIntroductionAnimatesOnTheAnimationTimer() {
    ScriptedMessageBoxes boxes;
    auto context = program(nullptr);
    context->setAnimationInterval(60 * 1000);
    TMain_Form menu(*context);
    menu.show();
    QTest::mouseClick(troubleButton(menu, "Troubleshooting Series-Parallel Circuits"),
                      Qt::LeftButton);
    TIntroVoltageSources* intro = menu.troubleshootingIntro();
    QVERIFY(intro->isVisible());
    QVERIFY(!menu.isVisible());
    QCOMPARE(intro->windowTitle(), QString("SERIES-PARALLEL CIRCUIT TROUBLESHOOTING"));
    QCOMPARE(intro->TitleLabel->text(), QString("Troubleshooting Series-Parallel Circuits"));
    QVERIFY(intro->IntroText->text().contains("series-parallel circuit"));
    QCOMPARE(intro->BeginButton->toolTip(), QString("Start the exercise"));
    QCOMPARE(intro->QuitButton->toolTip(), QString("Return to main menu"));
    QCOMPARE(intro->StepCaption->text(), QString("Normal"));
    QCOMPARE(intro->ValueLabel->text(), QString("270Ω"));
    QVERIFY(!context->exercise.running);

    // Six ticks, recorded after the page has seen each of them.
    QStringList captions, values;
    QList<TResistorAnimation::Look> looks;
    QObject::connect(&context->animationTimer(), &QTimer::timeout, intro, [&] {
      captions << intro->StepCaption->text();
      values << intro->ValueLabel->text();
      looks << intro->Resistor->look();
    });
    context->setAnimationInterval(5);
    QTRY_VERIFY(captions.size() >= 6);
    using Look = TResistorAnimation::Look;
    QCOMPARE(captions.mid(0, 6),
             (QStringList{"Shorted!", "Normal", "Open!", "", "Normal", "Shorted!"}));
    QCOMPARE(values.mid(0, 6), (QStringList{"0Ω", "270Ω", "∞Ω", "270Ω", "270Ω", "0Ω"}));
    QCOMPARE(looks.mid(0, 4), (QList<Look>{Look::Shorted, Look::Normal, Look::Open, Look::Normal}));

    // Begin opens the run with the time on task from 00:00:00; the hidden page stops animating.
    context->exercise.hours = 1;
    QTest::mouseClick(intro->BeginButton, Qt::LeftButton);
    QVERIFY(!intro->isVisible());
    QVERIFY(menu.troubleshootingExercise()->isVisible());
    QVERIFY(context->exercise.running);
    QCOMPARE(context->exercise.timeOnTaskText, std::string("Time on task:  00:00:00"));
    const int step = intro->animationStep();
    QTest::qWait(40);
    QCOMPARE(intro->animationStep(), step);

    // The page's Quit asks first and goes back to the menu.
    boxes.answers = {QMessageBox::Yes};
    QTest::mouseClick(menu.troubleshootingExercise()->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(troubleButton(menu, "Troubleshooting Series Circuits"), Qt::LeftButton);
    QVERIFY(intro->IntroText->text().contains("A series circuit has one path"));
    boxes.answers = {QMessageBox::No, QMessageBox::Yes};
    QTest::mouseClick(intro->QuitButton, Qt::LeftButton);
    QVERIFY(intro->isVisible());
    QTest::mouseClick(intro->QuitButton, Qt::LeftButton);
    QCOMPARE(boxes.asked.last(), QString("Are you sure?"));
    QVERIFY(!intro->isVisible());
    QVERIFY(menu.isVisible());
  }

  void theVoltmeterWandersAndQuitOrCloseLeaveWithoutAGrade() {
    // R1 = 220, series-parallel faults 2, 1, 3 ... (one overwrite), item 1 at 8 mA; the first
    // jitter +4 mV, then -3 mV.
    auto context = program(std::make_unique<ScriptedRandom>(
        std::initializer_list<int>{2, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 80, 4, 0, 3, 1}));
    ScriptedMessageBoxes boxes;
    TMain_Form menu(*context);
    menu.show();
    TVoltageSourcesForm* form = begin(menu, "Troubleshooting Series-Parallel Circuits");
    QCOMPARE(form->Bench->resistorLabels[0]->text(), QString("220Ω"));
    QCOMPARE(form->run().fault(), 2);  // Trace 2 open: no current, the lower rail at the supply
    QCOMPARE(form->Bench->SupplyCurrentMeter->text(), QString("0"));
    const double supply = 0.008 * (220 + 1200);
    QVERIFY(qAbs(shown(form->Bench->SupplyVoltageMeter) - supply) < 2e-4);
    QVERIFY(qAbs(shown(form->Bench->VoltmeterDisplay) - (supply + 0.004)) < 2e-4);
    probe(form, UpperFour);  // the return itself: a few millivolts below zero
    QCOMPARE(form->Bench->VoltmeterDisplay->text(), QString("-0.0030"));
    // The voltmeter's own timer draws a new jitter (the script is spent: +1 mV).
    form->VoltmeterTimer->start(5);
    QTRY_COMPARE(form->Bench->VoltmeterDisplay->text(), QString("0.00100"));

    boxes.answers = {QMessageBox::No};
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    QCOMPARE(boxes.asked.last(), QString("Are you sure?"));
    QVERIFY(form->isVisible());
    boxes.answers = {QMessageBox::Yes};
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QVERIFY(!form->VoltmeterTimer->isActive());
    QVERIFY(menu.isVisible());
    QVERIFY(!context->exercise.running);
    QVERIFY(context->exercise.scoreText.empty());

    // Closing the window also goes back to the menu; a new run starts afresh.
    context->setRandomSource(std::make_unique<SeededRandomSource>(35));
    form = begin(menu, "Troubleshooting Series-Parallel Circuits");
    QCOMPARE(form->ItemLabel->text(), QString("Item 1 of 10"));
    QVERIFY(form->close());
    QVERIFY(menu.isVisible());
    QVERIFY(!context->exercise.running);
    QVERIFY(context->exercise.scoreText.empty());
  }
};

QTEST_MAIN(TroubleshootingWindowTest)
#include "troubleshooting_window_test.moc"
