// The gate-oscillator window as a user drives it: the grade of the example, the capacitor field
// opened by "Manual C" and emptied by "Auto C", the family choice, recalculation on leaving a
// field and on showing the window (which keeps an edit made before), errors for a frequency or
// capacitance not above zero, close and reopen, and copying and printing with both schematics.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>

#include "ui/diagram.h"
#include "ui/worksheets/gate_osc_form.h"
#include "ui/worksheets/tests/worksheet_test_support.h"

class GateOscFormTest : public QObject {
  Q_OBJECT

  using Driver = WorksheetDriver<kalvex::TGateOscForm>;
  std::unique_ptr<Driver> m_driver;
  Driver& d() { return *m_driver; }

 private slots:
  void init() {
    m_driver = std::make_unique<Driver>("TGateOscForm", "Clock");
    QVERIFY(d().open());
  }
  void cleanup() {
    QVERIFY2(d().dialogs.unexpected.isEmpty(), qPrintable(d().dialogs.unexpected.join(", ")));
    m_driver.reset();
  }

  void aNewPageGradesItsExample() {
    QCOMPARE(d().form()->windowTitle(), QString("CMOS Gate Oscillators : Clock"));
    // 1 kHz, automatic C, 4000 series: 4.7 nF, R2 = 96.7 k, R1 = 1 M: good.
    QCOMPARE(d().label("ReportTLabel"), QString(": Good"));
    QCOMPARE(d().form()->result().c, std::string("4.70 nF"));
    QVERIFY(!d().field("CapacitanceTEdit")->isEnabled());
    QVERIFY(!d().form()->pageQueryModified());
  }

  void theCapacitorChoiceOpensAndEmptiesTheField() {
    d().clickOption("Capacitor1");  // Manual C
    QVERIFY(d().field("CapacitanceTEdit")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), d().field("CapacitanceTEdit"));
    // The field's 10e-9: R2 = 45.5 k, R1 = 470 k: excellent.
    QCOMPARE(d().label("ReportTLabel"), QString(": Excellent"));
    d().enter("CapacitanceTEdit", "1n");
    QCOMPARE(d().form()->result().r2, std::string("455 k"));
    // A blank capacitance ends the recalculation without a word.
    d().enter("CapacitanceTEdit", "");
    QCOMPARE(d().label("ReportTLabel"), QString());
    QVERIFY(d().dialogs.informations.isEmpty() && d().dialogs.errors.isEmpty());
    d().clickOption("Capacitor0");  // Auto C
    QCOMPARE(d().field("CapacitanceTEdit")->text(), QString());
    QVERIFY(!d().field("CapacitanceTEdit")->isEnabled());
    QCOMPARE(d().label("ReportTLabel"), QString(": Good"));
    QVERIFY(d().form()->pageQueryModified());
  }

  void theFamilyAndLeavingAFieldRecalculate() {
    d().clickOption("Family1");  // 74HC: 47 nF, R2 = 9.67 k, R1 = 100 k: excellent
    QCOMPARE(d().label("ReportTLabel"), QString(": Excellent"));
    d().clickOption("Family0");
    d().type("FrequencyTEdit", "10M");
    QTest::keyClick(d().field("FrequencyTEdit"), Qt::Key_Tab);
    QCOMPARE(d().label("ReportTLabel"), QString(": Poor"));
  }

  void faultyValuesAreShownByTheGeneralErrorDisplay() {
    d().enter("FrequencyTEdit", "0");
    QCOMPARE(d().dialogs.errors, QStringList{"Need frequency > 0 Hz"});
    QCOMPARE(d().label("ReportTLabel"), QString());
    d().enter("FrequencyTEdit", "1k");
    d().clickOption("Capacitor1");
    d().enter("CapacitanceTEdit", "-1n");
    QCOMPARE(d().dialogs.errors.back(), QString("Need capacitance > 0 F"));
    // A text that is no number ends silently.
    d().enter("FrequencyTEdit", "fast");
    QCOMPARE(d().dialogs.errors.size(), 2);
    QVERIFY(d().dialogs.informations.isEmpty());
  }

  void showingTheWindowRecalculatesAndKeepsAnEdit() {
    d().type("FrequencyTEdit", "10M");  // typed, not yet calculated
    QCOMPARE(d().label("ReportTLabel"), QString(": Good"));
    d().form()->hide();
    d().form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(d().form()));
    QCOMPARE(d().label("ReportTLabel"), QString(": Poor"));
    QVERIFY(d().form()->pageQueryModified());
  }

  void inputsSurviveClosingAndReopening() {
    d().clickOption("Capacitor1");
    d().clickOption("Family1");
    d().type("FrequencyTEdit", "32k");
    d().type("CapacitanceTEdit", "2.2n");
    QVERIFY(d().reopen());
    QCOMPARE(d().field("FrequencyTEdit")->text(), QString("32k"));
    QCOMPARE(d().field("CapacitanceTEdit")->text(), QString("2.2n"));
    QVERIFY(d().child<QRadioButton>("Capacitor1")->isChecked());
    QVERIFY(d().child<QRadioButton>("Family1")->isChecked());
    QVERIFY(d().field("CapacitanceTEdit")->isEnabled());
    // R2 = 1 / (2.2 x 32000 x 2.2e-9) = 6.457 k.
    QCOMPARE(d().form()->result().r2, std::string("6.46 k"));
    QVERIFY(!d().form()->pageQueryModified());
  }

  void copyAndPrintShowTheDesignAndBothSchematics() {
    QTest::mouseClick(d().child<QPushButton>("CopyResultsBtn"), Qt::LeftButton);
    const QString text = QApplication::clipboard()->text();
    QVERIFY2(text.startsWith("CMOS Gate Oscillators : Clock\n"), qPrintable(text));
    QVERIFY(text.contains("4.70 nF") && text.contains(": Good"));

    QTemporaryDir folder;
    const QString pdf = folder.filePath("clock.pdf");
    d().printTo(pdf);
    QVERIFY(Driver::run("pdftotext", {pdf, "-"}).contains("96.7 k"));
    QCOMPARE(Driver::pdfImageCount(pdf), 2);
  }
};

QTEST_MAIN(GateOscFormTest)
#include "gate_osc_form_test.moc"
