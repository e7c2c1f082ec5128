// The attenuator window as a user drives it: the four schematics redrawn by Enter and by leaving
// the resistance field, conversion errors and impossible inputs in the general error display,
// close and reopen, quiet loading, and copying and printing with all four schematics.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>

#include "ui/diagram.h"
#include "ui/worksheets/attenuator_form.h"
#include "ui/worksheets/tests/worksheet_test_support.h"

// Each test gets a fresh driver and a newly opened page from init, so the tests do not depend on
// each other's inputs.
class AttenuatorFormTest : public QObject {
  Q_OBJECT

  using Driver = WorksheetDriver<kalvex::TAttenuatorForm>;
  std::unique_ptr<Driver> m_driver;
  Driver& d() { return *m_driver; }

  // Renders all four schematics, so a test can check that each one changed and not only the first.
  std::vector<QImage> pictures() {
    std::vector<QImage> images;
    for (int i = 0; i < 4; ++i) images.push_back(d().form()->diagram(i)->toImage());
    return images;
  }

 private slots:
  void init() {
    m_driver = std::make_unique<Driver>("TAttenuatorForm", "Pad");
    QVERIFY(d().open());
  }
  void cleanup() {
    // Any dialog the driver did not expect fails the test, and its texts are listed in the
    // message.
    QVERIFY2(d().dialogs.unexpected.isEmpty(), qPrintable(d().dialogs.unexpected.join(", ")));
    m_driver.reset();
  }

  void aNewPageShowsTenDecibelsInFiftyOhms() {
    QCOMPARE(d().form()->windowTitle(), QString("Attenuator : Pad"));
    // K = 10^(-10/20) = 0.31623 for the default 10 dB.
    QCOMPARE(d().label("KTLabel"), QString("0.31623"));
    // Result texts keep their trailing padding, so the comparison includes the two spaces.
    QCOMPARE(d().form()->result().piRp, std::string("96.248  "));
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(d().form()->diagram(i)->symbolScale(), 900);
      QVERIFY(!d().form()->diagram(i)->showGrid());
    }
    QVERIFY(!d().form()->pageQueryModified());
  }

  void enterAndLeavingTheResistanceRedrawEverySchematic() {
    const std::vector<QImage> before = pictures();
    d().enter("AttenTEdit", "6");
    QCOMPARE(d().form()->result().taps[2], std::string("12.00db"));
    const std::vector<QImage> after = pictures();
    // Every one of the four pictures has to differ after Enter, so a schematic that was not
    // redrawn fails here.
    for (int i = 0; i < 4; ++i) QVERIFY(before[i] != after[i]);
    // Leaving the resistance field recalculates: 20 dB in 600 ohm has Tee Rt = 490.9 ohm.
    d().type("AttenTEdit", "20");
    // Both fields are typed without Enter; only the Tab that leaves the resistance field triggers
    // the recalculation checked below.
    d().type("R0TEdit", "600");
    QTest::keyClick(d().field("R0TEdit"), Qt::Key_Tab);
    QCOMPARE(d().form()->result().teeRt, std::string("490.91  "));
    QVERIFY(d().form()->pageQueryModified());
    QVERIFY(d().dialogs.errors.isEmpty());
  }

  void faultyInputsAreShownByTheGeneralErrorDisplay() {
    d().enter("AttenTEdit", "0");
    QCOMPARE(d().dialogs.errors, QStringList{"Need attenuation > 0 dB"});
    // A failed calculation clears the K label and leaves the result marked not computed.
    QCOMPARE(d().label("KTLabel"), QString());
    QVERIFY(!d().form()->result().computed);
    d().enter("AttenTEdit", "10");
    d().enter("R0TEdit", "fifty");
    // A second error is added to the general display, this time the conversion message for the
    // text that is no number.
    QCOMPARE(d().dialogs.errors.size(), 2);
    QCOMPARE(d().dialogs.errors.back(), QString("'fifty' is not a valid floating point value"));
  }

  void inputsSurviveClosingAndReopening() {
    d().type("AttenTEdit", "3");
    d().type("R0TEdit", "75");
    // Reopening has to restore the typed texts and recalculate from them, without marking the page
    // modified.
    QVERIFY(d().reopen());
    QCOMPARE(d().field("AttenTEdit")->text(), QString("3"));
    QCOMPARE(d().field("R0TEdit")->text(), QString("75"));
    // K = 10^(-3/20) = 0.70795.
    QCOMPARE(d().label("KTLabel"), QString("0.70795"));
    QVERIFY(!d().form()->pageQueryModified());
  }

  void aStoredPageThatDoesNotCalculateLoadsQuietly() {
    // A stored negative attenuation is loaded into the field and its results stay empty, but no
    // error dialog is shown while loading.
    QVERIFY(d().openWith(kalvex::attenuatorPageContent({"-3", "50"})));
    QVERIFY(d().dialogs.errors.isEmpty());
    QCOMPARE(d().field("AttenTEdit")->text(), QString("-3"));
    QCOMPARE(d().label("KTLabel"), QString());
  }

  void copyAndPrintShowTheResistancesAndTheSchematics() {
    // The copy button puts the window title, the resistances and the ladder taps on the clipboard
    // as text.
    QTest::mouseClick(d().child<QPushButton>("CopyResultsBtn"), Qt::LeftButton);
    const QString text = QApplication::clipboard()->text();
    QVERIFY2(text.startsWith("Attenuator : Pad\n"), qPrintable(text));
    QVERIFY(text.contains("Pi Rp =") && text.contains("96.248"));
    QVERIFY(text.contains("Ladder tap 4") && text.contains("30.00db"));

    QTemporaryDir folder;
    const QString pdf = folder.filePath("pad.pdf");
    d().printTo(pdf);
    // The printed PDF is read back with the external pdftotext tool, which has to be installed, to
    // find a printed resistance.
    QVERIFY(Driver::run("pdftotext", {pdf, "-"}).contains("108.11"));
    // The four schematics in one picture, as the window arranges them.
    QCOMPARE(Driver::pdfImageCount(pdf), 1);
  }
};

QTEST_MAIN(AttenuatorFormTest)
#include "attenuator_form_test.moc"
