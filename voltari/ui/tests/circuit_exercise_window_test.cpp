// The answer sheet of the circuit-analysis exercises, driven as a student would through the main
// menu and the introductory page with scripted draws: typing the right answers grades to 100 and
// hands the grade to the grade file and the certificate; checks, hints, keys and the grading flash
// behave as the sheet's rules say; every exercise grades to 100 in test mode.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "circuits/circuit_exercise.h"
#include "circuits/tests/scripted_random.h"
#include "grades/grade_record.h"
#include "printing_helpers.h"
#include "scripted_message_boxes.h"
#include "ui/certificate.h"
#include "ui/circuit_diagram.h"
#include "ui/get_information.h"
#include "ui/intro_series_parallel.h"
#include "ui/main_window.h"
#include "ui/program_context.h"
#include "ui/series_parallel_circuits.h"
#include "when_shown.h"

using namespace voltari;

namespace {

// Series One with 1000, 1500 and 680 ohms at 4.7 mA: list positions 3, 3, 2 (R4 unused), k = 47.
std::unique_ptr<RandomSource> seriesOneDraws() {
  return std::make_unique<ScriptedRandom>(std::initializer_list<int>{3, 3, 2, 0, 47});
}

// The right answers of that circuit, worked out by hand: RT = 3180 ohms; 4.7 mA everywhere;
// drops 4.7, 7.05 and 3.196 V; powers 70.2462, 22.09, 33.135 and 15.0212 mW.
const char* const kSeriesOneAnswers[12] = {"3180", "4.7",   "4.7",    "4.7",   "4.7",    "4.7",
                                           "7.05", "3.196", "70.246", "22.09", "33.135", "15.021"};

QPushButton* menuButton(TMain_Form& menu, const char* exercise) {
  for (QPushButton* b : menu.circuitButtons) {
    if (b->property("caption").toString() == exercise) return b;
  }
  return nullptr;
}

// Clicks an exercise's menu button and "&Begin" on its introductory page.
void beginFromMenu(TMain_Form& menu, const char* exercise) {
  QTest::mouseClick(menuButton(menu, exercise), Qt::LeftButton);
  QVERIFY(menu.circuitIntro()->isVisible());
  QTest::mouseClick(menu.circuitIntro()->BeginButton, Qt::LeftButton);
}

// Opens an exercise as its menu button and "&Begin" do.
void openSheet(TMain_Form& menu, const CircuitExerciseKind& kind) {
  menu.openCircuitExercise(kind);
  QTest::mouseClick(menu.circuitIntro()->BeginButton, Qt::LeftButton);
}

}  // namespace

class CircuitExerciseWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_dir;

  // A program with the grading flash shortened and nothing printed or stored unless a test says.
  std::unique_ptr<ProgramContext> program(std::unique_ptr<RandomSource> draws) {
    auto context = std::make_unique<ProgramContext>();
    context->gradingFlashIntervalMs = 1;
    context->settings.certificatesOn = false;
    context->settings.gradeStorageOn = false;
    context->settings.gradeFolder = (m_dir.path() + "/").toStdString();
    if (draws) context->setRandomSource(std::move(draws));
    return context;
  }

  static void type(TSeriesParallelCircuitsTwo* sheet, int row, const QString& text) {
    QLineEdit* edit = sheet->edits[row - 1];
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }

  static void gradeAndWait(TSeriesParallelCircuitsTwo* sheet) {
    QTest::mouseClick(sheet->BitBtn2, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!sheet->isVisible(), 10000);
  }

 private slots:
  void typingTheRightAnswersGradesTo100() {
    ScriptedMessageBoxes boxes;
    auto context = program(seriesOneDraws());
    TMain_Form menu(*context);
    menu.show();
    beginFromMenu(menu, "   Series One");
    TSeriesParallelCircuitsTwo* sheet = menu.circuitExercise();
    QVERIFY(sheet->isVisible());
    QVERIFY(!menu.isVisible());
    QCOMPARE(sheet->windowTitle(),
             QString("SERIES CIRCUIT ONE   Resistor values and voltage source known"));
    QCOMPARE(sheet->size(), QSize(640, 480));
    QCOMPARE(sheet->Diagram->ResistorTwoLabel->text(), QString("1500Ω"));
    QCOMPARE(sheet->Diagram->VoltageOneLabel->text(), QString("14.945V"));
    QCOMPARE(sheet->Label27->text(), QString("Maximum possible score = 100"));
    QCOMPARE(sheet->findChild<QLabel*>("Label18")->text(), QString("8 pts"));
    QVERIFY(context->exercise.running);

    for (int row = 1; row <= 12; ++row) type(sheet, row, kSeriesOneAnswers[row - 1]);
    gradeAndWait(sheet);
    QCOMPARE(boxes.asked, QStringList{"Exercise completed. Select OK to continue."});
    QCOMPARE(sheet->Label27->text(), QString("Final Grade = 100"));
    QCOMPARE(sheet->findChild<QLabel*>("Label9")->text(), QString("Right !"));
    QCOMPARE(sheet->findChild<QLabel*>("Label20_L")->text(), QString("Right !"));
    QCOMPARE(context->exercise.scoreText, std::string("100"));
    QCOMPARE(context->captions.topicTitle, std::string("DC Series One"));
    QCOMPARE(context->captions.scoreCaption(), std::string("Exercise score:  100 %"));
    QVERIFY(!context->exercise.running);
    QVERIFY(menu.isVisible());  // certificates and storage off: straight back to the menu
  }

  void aStoredGradeReachesTheGradeFileAndTheCertificate() {
    ScriptedMessageBoxes boxes;
    auto context = program(seriesOneDraws());
    context->settings.certificatesOn = true;
    context->settings.gradeStorageOn = true;
    TMain_Form menu(*context);
    menu.show();
    beginFromMenu(menu, "   Series One");
    TSeriesParallelCircuitsTwo* sheet = menu.circuitExercise();
    // Three rows right, one typed wrong: 3 x 8 + 4 = 28.
    for (int row = 1; row <= 3; ++row) type(sheet, row, kSeriesOneAnswers[row - 1]);
    type(sheet, 4, "5");
    TGet_Information* identity = menu.identityDialog();
    whenShown(identity, [&] {
      QTest::keyClicks(identity->Edit1, "Mary Smith");
      QTest::keyClicks(identity->Edit2, "4711");
      boxes.answers = {QMessageBox::Yes};  // create the grade file
      QTest::mouseClick(identity->BitBtn1, Qt::LeftButton);
    });
    gradeAndWait(sheet);
    TCertificate* certificate = menu.certificate();
    QTRY_VERIFY(certificate->isVisible());
    QCOMPARE(certificate->Score->text(), QString("Exercise score:  28 %"));
    QCOMPARE(certificate->Title->text(), QString("DC Series One"));

    QFile file(m_dir.filePath("g4711"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto records = parseGradeRecords(file.readAll().toStdString());
    QCOMPARE(records.size(), std::size_t(1));
    const GradeRecord& r = records[0];
    QCOMPARE(r.title, std::string("DC Series One"));
    QCOMPARE(r.score, std::string("28"));
    QCOMPARE(r.timeOnTask.substr(0, 15), std::string("Time on task:  "));
    QCOMPARE(r.validityCode, validityCode(r.validityFields()).code);

    const QString pdf = m_dir.filePath("certificate.pdf");
    PdfPrinterDialogs printers(pdf);
    QTest::mouseClick(certificate->PrintButton, Qt::LeftButton);
    QCOMPARE(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains("Exercise score: 28 %"), qPrintable(text));
    QVERIFY(text.contains("Name: Mary Smith"));
    QVERIFY(menu.isVisible());
  }

  void everyExerciseGradesTo100InTestMode() {
    ScriptedMessageBoxes boxes;
    auto context = program(nullptr);
    context->settings.testMode = true;
    TMain_Form menu(*context);
    menu.show();
    QCOMPARE(menu.circuitButtons.size(), 12);
    for (const CircuitExerciseKind& kind : kCircuitExercises) {
      beginFromMenu(menu, kind.menuCaption);
      TSeriesParallelCircuitsTwo* sheet = menu.circuitExercise();
      QCOMPARE(sheet->windowTitle(), QString(kind.caption));
      gradeAndWait(sheet);
      QCOMPARE(sheet->Label27->text(), QString("Final Grade = 100"));
      QCOMPARE(context->captions.topicTitle, std::string(kind.topicTitle));
    }
  }

  void keysChecksAndHints() {
    ScriptedMessageBoxes boxes;
    auto context = program(seriesOneDraws());
    TMain_Form menu(*context);
    menu.show();
    openSheet(menu, kCircuitExercises[0]);
    TSeriesParallelCircuitsTwo* sheet = menu.circuitExercise();
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    QCOMPARE(sheet->focusedRow(), 1);

    // Only positive numbers can be typed: "-", letters and blanks are discarded.
    type(sheet, 1, "-3x1 80");
    QCOMPARE(sheet->edits[0]->text(), QString("3180"));
    // Enter and Down go to the next row, Up to the previous; both wrap around.
    QTest::keyClick(sheet->edits[0], Qt::Key_Return);
    QCOMPARE(sheet->focusedRow(), 2);
    QTest::keyClick(sheet->edits[1], Qt::Key_Up);
    QTest::keyClick(sheet->edits[0], Qt::Key_Up);
    QCOMPARE(sheet->focusedRow(), 12);
    QTest::keyClick(sheet->edits[11], Qt::Key_Down);
    QCOMPARE(sheet->focusedRow(), 1);
    // Ctrl+C copies the whole field.
    QTest::keyClick(sheet->edits[0], Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("3180"));

    // A wrong check: "Error", 2 points off; the next key clears "Error".
    type(sheet, 2, "5");
    QTest::mouseClick(sheet->checks[1], Qt::LeftButton);
    QCOMPARE(sheet->statuses[1]->text(), QString("Error"));
    QCOMPARE(sheet->pointLabels[1]->text(), QString("6pts"));
    QCOMPARE(sheet->Label27->text(), QString("Maximum possible score = 98"));
    QTest::keyClick(sheet->edits[1], Qt::Key_Backspace);
    QCOMPARE(sheet->statuses[1]->text(), QString());
    // A pasted text that is no number: the box, no charge.
    sheet->edits[2]->setText("nan");
    QTest::mouseClick(sheet->checks[2], Qt::LeftButton);
    QCOMPARE(boxes.asked.last(), QString("Error in number format"));
    QCOMPARE(sheet->pointLabels[2]->text(), QString("8 pts"));
    // A right check locks the row and hides its button.
    QTest::mouseClick(sheet->checks[0], Qt::LeftButton);
    QCOMPARE(sheet->statuses[0]->text(), QString("Right !"));
    QVERIFY(sheet->edits[0]->isReadOnly());
    QVERIFY(!sheet->checks[0]->isVisible());

    // Help on the yellow row: the formula, 3 points off, charged again on a second Show Help.
    sheet->edits[6]->setFocus();
    QCOMPARE(sheet->focusedRow(), 7);
    QTest::mouseClick(sheet->BitBtn3, Qt::LeftButton);
    QVERIFY(sheet->Panel1->isVisible());
    QTest::mouseClick(sheet->BitBtn5, Qt::LeftButton);
    QVERIFY(sheet->HelpText->text().contains("VR2 = IR2 × R2"));
    QVERIFY(!sheet->BitBtn5->isVisible());
    QCOMPARE(sheet->pointLabels[6]->text(), QString("5pts"));
    QCOMPARE(sheet->pointLabels[3]->text(), QString("8pts"));
    QTest::mouseClick(sheet->BitBtn4, Qt::LeftButton);
    QVERIFY(!sheet->Panel1->isVisible());
    QTest::mouseClick(sheet->BitBtn3, Qt::LeftButton);
    QTest::mouseClick(sheet->BitBtn5, Qt::LeftButton);
    QCOMPARE(sheet->pointLabels[6]->text(), QString("2pts"));
    QCOMPARE(sheet->Label27->text(), QString("Maximum possible score = 92"));
  }

  void aDoubleClickOnTheClockPrintsTheWindow() {
    ScriptedMessageBoxes boxes;
    auto context = program(seriesOneDraws());
    TMain_Form menu(*context);
    openSheet(menu, kCircuitExercises[0]);
    TSeriesParallelCircuitsTwo* sheet = menu.circuitExercise();
    const QString pdf = m_dir.filePath("page.pdf");
    PdfPrinterDialogs printers(pdf);
    boxes.answers = {QMessageBox::No};
    QTest::mouseDClick(sheet->Label1, Qt::LeftButton);
    QCOMPARE(boxes.asked, QStringList{"Print this page?"});
    QCOMPARE(printers.chosen, 0);
    boxes.answers = {QMessageBox::Yes};
    QTest::mouseDClick(sheet->Label1, Qt::LeftButton);
    QCOMPARE(printers.chosen, 1);
    QCOMPARE(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains("Maximum possible score = 100"), qPrintable(text));
    QVERIFY(text.contains("1500Ω"));
    QVERIFY(sheet->isVisible());
  }

  void helpRightAfterOpeningIsForTheFirstRowToAnswer() {
    ScriptedMessageBoxes boxes;
    // Series Two with the current given in row 3: the first row to answer is row 1.
    auto context =
        program(std::make_unique<ScriptedRandom>(std::initializer_list<int>{3, 3, 2, 0, 47, 1}));
    TMain_Form menu(*context);
    openSheet(menu, kCircuitExercises[1]);
    TSeriesParallelCircuitsTwo* sheet = menu.circuitExercise();
    QCOMPARE(sheet->edits[2]->text(), QString("4.6999"));
    QVERIFY(sheet->edits[2]->isReadOnly());
    QVERIFY(!sheet->checks[2]->isVisible());
    QCOMPARE(sheet->pointLabels[2]->text(), QString());
    QCOMPARE(sheet->Diagram->VoltageOneLabel->text(), QString("? Vs"));
    QTest::mouseClick(sheet->BitBtn3, Qt::LeftButton);
    QTest::mouseClick(sheet->BitBtn5, Qt::LeftButton);
    QVERIFY2(sheet->HelpText->text().contains("RT = R1 + R2 + R3"),
             qPrintable(sheet->HelpText->text()));
    QCOMPARE(sheet->pointLabels[0]->text(), QString("6pts"));
  }

  void theNetworkHasNoHintsAndShowsMagnitudes() {
    ScriptedMessageBoxes boxes;
    // Resistor positions, then I1 = 3, I2 = -5, R1 = 4, R2 = 2, R3 = 7: sources -2 V and -24 V.
    auto context = program(
        std::make_unique<ScriptedRandom>(std::initializer_list<int>{0, 0, 0, 0, 3, -5, 4, 2, 7}));
    TMain_Form menu(*context);
    openSheet(menu, kCircuitExercises[11]);
    TSeriesParallelCircuitsTwo* sheet = menu.circuitExercise();
    QCOMPARE(sheet->Diagram->VoltageOneLabel->text(), QString("2V"));
    QCOMPARE(sheet->Diagram->VoltageTwoLabel->text(), QString("24V"));
    QCOMPARE(sheet->edits[1]->text(), QString("24"));
    QVERIFY(!sheet->edits[5]->isVisible());  // row 6 is not used
    QCOMPARE(sheet->focusedRow(), 7);
    QTest::mouseClick(sheet->BitBtn3, Qt::LeftButton);
    QVERIFY(!sheet->BitBtn5->isVisible());
    QVERIFY(sheet->HelpText->text().contains("superposition"));
    QCOMPARE(sheet->Label27->text(), QString("Maximum possible score = 100"));
  }

  void closingIsIgnoredWhileGradingAndQuitAsksFirst() {
    ScriptedMessageBoxes boxes;
    auto context = program(seriesOneDraws());
    context->gradingFlashIntervalMs = 20;
    TMain_Form menu(*context);
    menu.show();
    openSheet(menu, kCircuitExercises[0]);
    TSeriesParallelCircuitsTwo* sheet = menu.circuitExercise();

    boxes.answers = {QMessageBox::No};
    QTest::mouseClick(sheet->BitBtn1, Qt::LeftButton);
    QCOMPARE(boxes.asked.last(), QString("Are you sure?"));
    QVERIFY(sheet->isVisible());

    QTest::mouseClick(sheet->BitBtn2, Qt::LeftButton);
    QVERIFY(sheet->busy());
    QVERIFY(!sheet->BitBtn1->isEnabled());
    QVERIFY(!sheet->checks[0]->isVisible());
    QVERIFY(sheet->edits[0]->isReadOnly());
    QVERIFY(!sheet->close());
    QVERIFY(sheet->isVisible());
    QVERIFY(!menu.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!sheet->isVisible(), 10000);
    QCOMPARE(sheet->Label27->text(), QString("Final Grade = 4"));  // nothing typed
    QVERIFY(menu.isVisible());

    // Quit with Yes goes back to the menu without a grade.
    context->exercise.scoreText.clear();
    openSheet(menu, kCircuitExercises[3]);
    boxes.answers = {QMessageBox::Yes};
    QTest::mouseClick(sheet->BitBtn1, Qt::LeftButton);
    QVERIFY(!sheet->isVisible());
    QVERIFY(menu.isVisible());
    QVERIFY(context->exercise.scoreText.empty());
    QVERIFY(!context->exercise.running);
  }
};

QTEST_MAIN(CircuitExerciseWindowTest)
#include "circuit_exercise_window_test.moc"
