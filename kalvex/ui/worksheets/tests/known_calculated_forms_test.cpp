// The known-and-calculated worksheet windows (LCR, series-parallel, path loss, noise and power) as
// a user drives them: typing known values into the real fields and pressing Enter or leaving the
// field, reading the "Calculated" labels and the warning, the information box and focus for a
// text that is no number, "Room Temp", the inputs surviving close and reopen, and the printed
// page with its schematic.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ui/diagram.h"
#include "ui/worksheets/known_calculated_form.h"
#include "ui/worksheets/tests/worksheet_test_support.h"

// One fixture serves several form types; each test opens its own page, since init only creates the
// project.
class KnownCalculatedFormsTest : public QObject,
                                 private WorksheetTest<kalvex::TKnownCalculatedForm> {
  Q_OBJECT

  void enter(const char* name) { QTest::keyClick(child<QLineEdit>(name), Qt::Key_Return); }
  // Every "Calculated" label of the window that shows a text, by name.
  QStringList calculatedLabels() const {
    QStringList texts;
    // Each quantity index of the sheet is asked for its calculated label, so a quantity with no
    // label text is skipped.
    for (std::size_t q = 0; q < form()->sheet().quantities.size(); ++q) {
      const QLabel* l = form()->calculatedLabel(static_cast<int>(q));
      if (!l->text().isEmpty()) texts << l->objectName() + "=" + l->text();
    }
    // Sorting makes the result independent of quantity order, so the expected lists are written
    // alphabetically by label name.
    texts.sort();
    return texts;
  }

 private slots:
  // No page is opened here because the page type differs from test to test.
  void init() { newProject(); }
  void cleanup() {
    closeProject();
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(", ")));
  }

  void lcrShowsWhatTheKnownValuesGive() {
    openNewPage("TLCRForm", "Tank");
    QCOMPARE(form()->windowTitle(), QString("L C R Calculator : Tank"));
    QVERIFY(calculatedLabels().isEmpty());
    QVERIFY(!form()->pageQueryModified());
    type("FreqTEdit", "1M");
    type("CTEdit", "100p");
    enter("CTEdit");
    // From F = 1M and C = 100p, X = 1/(2π·1e6·1e-10) ≈ 1591.549 and L = 1/(ω²C) ≈ 253.30e-6, which
    // gives the two labels.
    QCOMPARE(calculatedLabels(), QStringList({"LTLabel=253.3029591 u", "XTLabel=1.591549431 k"}));
    QVERIFY(form()->pageQueryModified());
    // Q given as well: Rp and Rs appear, on leaving the field with Tab.
    type("QTEdit", "100");
    QTest::keyClick(child<QLineEdit>("QTEdit"), Qt::Key_Tab);
    // With Q = 100, Rp = Q·X ≈ 159.15 k and Rs = X/Q ≈ 15.915. A value without a multiplier ends
    // in two spaces, and the comparison is exact.
    QCOMPARE(label("RpTLabel"), QString("159.1549431 k"));
    QCOMPARE(label("RsTLabel"), QString("15.91549431  "));
    QVERIFY2(m_dialogs->informations.isEmpty(), qPrintable(m_dialogs->informations.join(",")));
    const QImage schematic = child<kalvex::TDiagram>("SchematicTDiagram")->toImage();
    QVERIFY(
        schematic.save(QDir(QCoreApplication::applicationDirPath()).filePath("lcr_schematic.png")));
  }

  void aTextThatIsNoNumberIsReportedAtItsField() {
    openNewPage("TLCRForm", "Tank");
    type("RpTEdit", "1k");
    type("RsTEdit", "1 ohm");  // "1 o": o is no multiplier
    enter("RpTEdit");
    QCOMPARE(m_dialogs->informations, QStringList({"number needed !"}));
    // Enter was pressed in RpTEdit, yet the focus lands on RsTEdit: the fault is reported at the
    // field that failed to read.
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("RsTEdit"));
    QVERIFY(calculatedLabels().isEmpty());
  }

  void zeroValuesAreNamedInTheWarning() {
    openNewPage("TLCRForm", "Tank");
    type("FreqTEdit", "0");
    type("LTEdit", "10u");
    enter("LTEdit");
    QCOMPARE(label("WarningTLabel"), QString("Need F > 0"));
    QVERIFY(calculatedLabels().isEmpty());
    type("FreqTEdit", "1M");
    enter("FreqTEdit");
    QCOMPARE(label("WarningTLabel"), QString());
    // Once F is 1M the warning clears, and X = 2π·1e6·10e-6 ≈ 62.832.
    QCOMPARE(label("XTLabel"), QString("62.83185307  "));
  }

  void inputsSurviveCloseAndReopen() {
    openNewPage("TLCRForm", "Tank");
    type("FreqTEdit", "7.1M");
    type("LTEdit", "1.5u");
    enter("LTEdit");
    const QStringList shown = calculatedLabels();
    reopen();
    QCOMPARE(child<QLineEdit>("FreqTEdit")->text(), QString("7.1M"));
    QCOMPARE(child<QLineEdit>("LTEdit")->text(), QString("1.5u"));
    QCOMPARE(calculatedLabels(), shown);
    QVERIFY(!form()->pageQueryModified());
  }

  void seriesParallelConvertsAndWarns() {
    openNewPage("TSerParForm", "Load");
    QCOMPARE(form()->windowTitle(), QString("Series Parallel : Load"));
    type("FTEdit", "1k");
    type("RsTEdit", "100");
    type("CsTEdit", "1u");
    enter("CsTEdit");
    // Xs = 1/(2π·1000·1e-6) ≈ 159.15 and Q = Xs/Rs ≈ 1.5915, so Rp = Rs(1+Q²) ≈ 353.3; Xp =
    // Xs(1+1/Q²) ≈ 222.0 gives Cp ≈ 717.0 nF.
    QCOMPARE(label("RpTLabel"), QString("353.3   Ohm"));
    QCOMPARE(label("CpTLabel"), QString("717.0 nF"));
    QVERIFY(
        child<kalvex::TDiagram>("SchematicTDiagram")
            ->toImage()
            .save(QDir(QCoreApplication::applicationDirPath()).filePath("serpar_schematic.png")));
    type("CsTEdit", "");
    type("RpTEdit", "50");
    enter("RpTEdit");
    // Rs is still 100 from above, so an Rp of 50 is refused with the warning and no results.
    QCOMPARE(label("WarningTLabel"), QString("Need Rp > Rs"));
    QVERIFY(calculatedLabels().isEmpty());
    type("XpTEdit", "lots");
    enter("XpTEdit");
    // This form words its message differently from the LCR one, and the exact text is compared.
    QCOMPARE(m_dialogs->informations, QStringList({"number needed (or blank) !"}));
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("XpTEdit"));
  }

  void pathLossFromTransmitterToReceiver() {
    openNewPage("TPathLossForm", "Link");
    QCOMPARE(child<QLineEdit>("TxGainTEdit")->text(), QString("0"));
    QCOMPARE(child<QLineEdit>("RxGainTEdit")->text(), QString("0"));
    type("TxWattsTEdit", "1");
    type("PathLengthTEdit", "1000");
    type("FrequencyTEdit", "100M");
    enter("FrequencyTEdit");
    // The wavelength is 3e8/1e8 = 3 m, so Pr = (3/(4π·1000))² ≈ 56.993e-9 W, which is about
    // -42.442 dBm, and the effective area λ²/4π ≈ 0.7162 m².
    QCOMPARE(label("RxWattsTLabel"), QString("56.993 n"));
    QCOMPARE(label("RxDbmTLabel"), QString("-42.442  "));
    QCOMPARE(label("RxAreaTLabel"), QString("716.20 m"));
    QVERIFY(label("ConstantsTLabel").contains("3e8 m/s"));
    type("FrequencyTEdit", "0");
    enter("FrequencyTEdit");
    QCOMPARE(label("WarningTLabel"), QString("Need Frequency > 0"));
    type("FrequencyTEdit", "100 Mhz");  // "h" after the multiplier is ignored
    type("RxAreaTEdit", "big");
    enter("RxAreaTEdit");
    // Only one message appears, so "100 Mhz" read without complaint and only the area failed.
    QCOMPARE(m_dialogs->informations, QStringList({"number needed - or blank !"}));
    QVERIFY(form()->grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath("path_loss.png")));
  }

  void roomTemperatureFillsInAndRecalculates() {
    openNewPage("TNoisePwrForm", "Noise");
    type("ResistanceTEdit", "50");
    type("BandwidthTEdit", "1M");
    enter("BandwidthTEdit");
    QVERIFY(calculatedLabels().isEmpty());
    form()->pageStore();  // stored: the button must mark the worksheet modified again
    QVERIFY(!form()->pageQueryModified());
    QTest::mouseClick(child<QPushButton>("RoomTempTButton"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("TempTEdit")->text(), QString("298"));
    // The two labels agree as P = V²/R: (453.56e-9)²/50 ≈ 4.114e-15.
    QCOMPARE(label("WattsTLabel"), QString("4.1140e-15"));
    QCOMPARE(label("VoltsTLabel"), QString("453.56 n"));
    QVERIFY(form()->pageQueryModified());
    QVERIFY(label("ConstantsTLabel").contains("1.380622e-23"));
  }

  void copyAndPrintShowKnownAndCalculated() {
    openNewPage("TLCRForm", "Tank");
    type("FreqTEdit", "1M");
    type("CTEdit", "100p");
    enter("CTEdit");
    QTest::mouseClick(child<QPushButton>("CopyResultsBtn"), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    // The clipboard text opens with the caption, a blank line and the "Known" section, with the
    // typed text shown as entered.
    QVERIFY2(copied.startsWith("L C R Calculator : Tank\n\nKnown\n  Frequency Hz 1M\n"),
             qPrintable(copied));
    QVERIFY(copied.contains("\nCalculated\n  L Henries    253.3029591 u\n"));

    QTemporaryDir folder;
    const QString pdf = folder.filePath("lcr.pdf");
    printTo(pdf);
    // The check requires exactly one page for the known values, the calculated values and the
    // schematic.
    QVERIFY(run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.contains("253.3029591 u"), qPrintable(text));
    QVERIFY(text.contains("Schematic"));
    // The schematic is printed as a picture.
    QCOMPARE(pdfImageCount(pdf), 1);
  }
};

// QTEST_MAIN runs every private slot with init and cleanup around each, and the .moc include
// builds the Q_OBJECT code declared in this file.
QTEST_MAIN(KnownCalculatedFormsTest)
#include "known_calculated_forms_test.moc"
