// The rectifier worksheet window as a user drives it: a new page's circuit and results, the charts
// and report recalculated only when the user turns to them after a change, the circuit tabs, the
// messages for a text that is no number, a missing diode and a zero frequency, the inputs surviving
// close and reopen, the modified flag, the waveforms saved as CSV, copying and printing.  It also
// writes pictures of the four schematics and of the charts, and the printed PDF, beside the test
// binary for a reviewer.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cmath>

#include "ui/chart.h"
#include "ui/diagram.h"
#include "ui/worksheets/rectifier_form.h"
#include "ui/worksheets/tests/worksheet_test_support.h"

namespace {

// The number of a report line "CAPTION<tabs>NUMBER PREFIX UNIT", in base units.
double figure(const QString& report, const QString& caption) {
  for (const QString& line : report.split('\n')) {
    // The caption must be followed at once by a tab. A caption that is only the start of a longer
    // caption therefore does not match.
    if (!line.startsWith(caption + '\t')) continue;
    // Only the text after the last tab is split. Empty parts are skipped, so "24.0  V" gives two
    // parts, a number and a unit.
    const QStringList parts = line.section('\t', -1).split(' ', Qt::SkipEmptyParts);
    const double number = parts.value(0).toDouble();
    // The middle part is taken as the prefix only when there are three parts. Only "m" and "k"
    // scale the number; any other prefix leaves it as written.
    const QString prefix = parts.size() == 3 ? parts[1] : QString();
    return prefix == "m" ? number * 1e-3 : prefix == "k" ? number * 1e3 : number;
  }
  // NAN makes every tolerance check and every "> 20" check in the tests fail, so a caption that is
  // missing cannot pass by accident.
  return NAN;
}

}  // namespace

// The helpers used below come privately from WorksheetTest: child, field, form, m_page, m_dialogs,
// storePage, openPage, printTo, run and pdfImageCount.
class RectifierFormTest : public QObject, private WorksheetTest<kalvex::TRectifierForm> {
  Q_OBJECT

  QTabWidget* notebook() const { return child<QTabWidget>("Notebook"); }
  QTabBar* circuits() const { return child<QTabBar>("SchematicTTabSet"); }
  QString report() const { return child<QPlainTextEdit>("ResultsTMemo")->toPlainText(); }
  kalvex::TChart* chart(const char* name) const { return child<kalvex::TChart>(name); }
  // The count is taken from the first series of the chart.
  std::size_t points(const char* name) const { return chart(name)->series(0).points.size(); }

  void type(const char* name, const QString& text) {
    // The Values page is turned to before typing, so the field is on the visible page. Turning a
    // page can itself mark the worksheet modified.
    showPage(kalvex::TRectifierForm::ValuesPage);
    typeInto(field(name), text);
  }
  // Unlike showCircuit, this does not check that the page was reached. Some tests expect the form
  // to move to another page on its own.
  void showPage(int index) {
    QTabBar* bar = notebook()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }
  void showCircuit(int index) {
    showPage(kalvex::TRectifierForm::SchematicPage);
    QTest::mouseClick(circuits(), Qt::LeftButton, {}, circuits()->tabRect(index).center());
    QCOMPARE(circuits()->currentIndex(), index);
  }

 private slots:
  // Each test starts with a new project and a new page named "Supply", which is where the window
  // titles below come from.
  void init() {
    newProject();
    openNewPage("TRectifierForm", "Supply");
  }
  void cleanup() {
    // The project is closed before the check, so any dialog that closing raises is counted too.
    closeProject();
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(", ")));
  }

  void aNewPageShowsTheBridgeAndItsResults() {
    QCOMPARE(form()->windowTitle(), QString("Rectifier : Supply"));
    QCOMPARE(child<QLabel>("DesignSummaryTLabel")->text(), QString("Design Summary"));
    const QStringList pages = {"Schematic", "Values", "Results", "Report"};
    for (int i = 0; i < pages.size(); ++i) QCOMPARE(notebook()->tabText(i), pages[i]);
    QCOMPARE(notebook()->currentIndex(), 0);
    const QStringList circuitNames = {"Half Wave", "Bridge", "Center Tapped", "Doubler"};
    for (int i = 0; i < circuitNames.size(); ++i) QCOMPARE(circuits()->tabText(i), circuitNames[i]);
    // The Bridge tab, at index 1, is chosen on a new page.
    QCOMPARE(circuits()->currentIndex(), 1);
    auto* diodes = child<QComboBox>("DiodeTComboBox");
    QCOMPARE(diodes->count(), 15);
    QCOMPARE(diodes->currentIndex(), 0);
    QCOMPARE(diodes->itemText(14), QString("MBR2035CT,45,50,60 20A Schottky pair"));
    const std::pair<const char*, const char*> defaults[] = {{"PrimaryVoltsTEdit", "240"},
                                                            {"PrimaryOhmsTEdit", "50"},
                                                            {"SecondaryVoltsTEdit", "12"},
                                                            {"SecondaryOhmsTEdit", "0.51"},
                                                            {"LeakageTEdit", "0"},
                                                            {"MicrofaradsTEdit", "5000"},
                                                            {"ESRTEdit", "0.1"},
                                                            {"LoadAmpsTEdit", "1"},
                                                            {"RsTEdit", "0"},
                                                            {"FrequencyTEdit", "50"}};
    for (const auto& [name, text] : defaults) QCOMPARE(field(name)->text(), QString(text));

    // Calculated at creation: the documented bridge figures, and 200 points per simulated cycle
    // of 20 ms in both charts, at most 17 cycles.
    const QString text = report();
    QVERIFY2(text.startsWith("KALVEX RECTIFIER\n"), qPrintable(text));
    QVERIFY(text.contains("\nCircuit\t\t\t\tBridge\n"));
    QVERIFY(std::fabs(figure(text, "DC Value") - 11.75) < 0.06);
    QVERIFY(std::fabs(figure(text, "Transformer secondary RMS current") - 1.70) < 0.015);
    const std::size_t count = points("ITChart");
    // A whole number of 200-point cycles: between 200 and 3400 points.
    QVERIFY(count % 200 == 0 && count >= 200 && count <= 17 * 200);
    QCOMPARE(points("VTChart"), count);
    // The step is 20 ms / 200 = 0.1 ms and the first point is at 0, so with 200 points the last
    // one is at 19.9 ms.
    QCOMPARE(chart("ITChart")->series(0).points.back().x(), (count - 1) * 0.1);
    QCOMPARE(chart("ITChart")->title(),
             QString(" | Secondary Current |  ( Amps )  vs Time from switch-on ( msec )"));
    QCOMPARE(chart("VTChart")->title(),
             QString("Load Voltage ( volts ) vs Time from switch-on ( msec )"));
    QVERIFY(!form()->pageQueryModified());
    QVERIFY(form()->isResizable());
  }

  void resultsAndReportRecalculateOnlyAfterAChange() {
    // Nothing changed: turning to the charts leaves them as they are (here emptied by the test).
    chart("ITChart")->clearAllSeries();
    showPage(kalvex::TRectifierForm::ResultsPage);
    QCOMPARE(points("ITChart"), std::size_t{0});

    type("SecondaryVoltsTEdit", "24");
    // After typing, the report still shows the old 12 V secondary.
    QVERIFY(!report().contains("24.0  V"));  // typing alone does not recalculate
    showPage(kalvex::TRectifierForm::ReportPage);
    QVERIFY2(report().contains("\nSecondary Voltage No Load\t24.0  V\n"), qPrintable(report()));
    // Twice the no-load voltage, less two diode drops: well over 20 V.
    QVERIFY(figure(report(), "DC Value") > 20);
    QVERIFY(points("ITChart") > 0);

    // The report page has already recalculated. Turning to Results a second time, with no change
    // in between, must not recalculate again.
    chart("VTChart")->clearAllSeries();
    showPage(kalvex::TRectifierForm::ResultsPage);
    QCOMPARE(points("VTChart"), std::size_t{0});
    QVERIFY(m_dialogs->informations.isEmpty() && m_dialogs->errors.isEmpty());
  }

  void circuitTabsChooseTheSimulatedCircuit() {
    // The documented figures of the default inputs on each circuit.
    const struct {
      int tab;
      const char* name;
      const char* caption;
      double value;
      double tolerance;
    } cases[] = {
        {0, "Half Wave", "DC Value", 11.0, 0.1},
        {0, "Half Wave", "Ripple Minimum", 9.4, 0.1},
        {0, "Half Wave", "Transformer secondary RMS current", 2.19, 0.03},
        {3, "Fullwave Doubler", "DC Value", 22.0, 0.2},
        {1, "Bridge", "Ripple Peak", 12.4, 0.06},
    };
    for (const auto& c : cases) {
      // Choosing the circuit and then turning to the Report page is what makes the worksheet
      // recalculate for that circuit.
      showCircuit(c.tab);
      showPage(kalvex::TRectifierForm::ReportPage);
      QVERIFY2(report().contains(QString("\nCircuit\t\t\t\t%1\n").arg(c.name)), c.name);
      const double value = figure(report(), c.caption);
      QVERIFY2(std::fabs(value - c.value) < c.tolerance,
               qPrintable(QString("%1 %2: %3").arg(c.name, c.caption).arg(value)));
    }
    showCircuit(2);
    showPage(kalvex::TRectifierForm::ReportPage);
    // The centre-tapped circuit reports the voltage across each half of the secondary.
    QVERIFY(report().contains("\n  per half of secondary\t\t12.0  V\n"));
    // Choosing a circuit marks the worksheet modified.
    QVERIFY(form()->pageQueryModified());
  }

  void eachCircuitHasItsOwnSchematic() {
    auto* diagram = child<kalvex::TDiagram>("SchematicTDiagram");
    QList<QImage> pictures;
    for (int tab = 0; tab < 4; ++tab) {
      showCircuit(tab);
      // Once calculated, the schematic also states the output it gives.
      showPage(kalvex::TRectifierForm::ReportPage);
      showPage(kalvex::TRectifierForm::SchematicPage);
      pictures << diagram->toImage();
      QVERIFY(diagram->grab().save(QDir(QCoreApplication::applicationDirPath())
                                       .filePath(QString("rectifier_schematic_%1.png").arg(tab))));
    }
    // Four schematics give six pairs, and every pair must differ.
    for (int a = 0; a < 4; ++a) {
      for (int b = a + 1; b < 4; ++b)
        QVERIFY2(pictures[a] != pictures[b], qPrintable(QString("%1 %2").arg(a).arg(b)));
    }
    // The values typed are written beside the symbols at once.
    const QImage before = diagram->toImage();
    // type() leaves the form on the Values page, so the diagram is looked at again only after
    // turning back to the Schematic page.
    type("MicrofaradsTEdit", "2200");
    showPage(kalvex::TRectifierForm::SchematicPage);
    QVERIFY(diagram->toImage() != before);

    showPage(kalvex::TRectifierForm::ResultsPage);
    QVERIFY(
        child<QWidget>("Notebook")
            ->grab()
            .save(QDir(QCoreApplication::applicationDirPath()).filePath("rectifier_results.png")));
  }

  void aTextThatIsNoNumberAsksForOneOnTheValuesPage() {
    type("SecondaryVoltsTEdit", "12x");
    // Turning to Results is what starts the calculation and the number check.
    showPage(kalvex::TRectifierForm::ResultsPage);
    QCOMPARE(m_dialogs->informations, QStringList{"number needed !"});
    QCOMPARE(notebook()->currentIndex(), int(kalvex::TRectifierForm::ValuesPage));
    QCOMPARE(QApplication::focusWidget(), field("SecondaryVoltsTEdit"));
    // A failed calculation leaves the report and both charts empty, even though the new page had
    // been calculated when it was created.
    QCOMPARE(report(), QString());
    QCOMPARE(points("ITChart"), std::size_t{0});
    QCOMPARE(points("VTChart"), std::size_t{0});

    // A blank field stops without a word, leaving report and charts empty.
    type("SecondaryVoltsTEdit", "12");
    type("ESRTEdit", "");
    showPage(kalvex::TRectifierForm::ReportPage);
    // The count stays at 1: the blank field adds no message.
    QCOMPARE(m_dialogs->informations.size(), 1);
    QCOMPARE(report(), QString());
    QCOMPARE(points("ITChart"), std::size_t{0});
  }

  void aMissingDiodeIsAskedForAndAStoredOneLoadsQuietly() {
    kalvex::RectifierRequest request;
    // A diode index of -1 means no diode is selected. The request also asks for the Report page to
    // be shown when the page is loaded.
    request.diode = -1;
    request.notebookPage = kalvex::TRectifierForm::ReportPage;
    storePage(kalvex::rectifierPageContent(request));
    openPage();
    QVERIFY(m_dialogs->errors.isEmpty());  // loading says nothing
    QCOMPARE(child<QComboBox>("DiodeTComboBox")->currentIndex(), -1);
    QCOMPARE(notebook()->currentIndex(), int(kalvex::TRectifierForm::ReportPage));
    // The page is loaded without calculating, so the report is empty.
    QCOMPARE(report(), QString());

    QTest::mouseClick(child<QPushButton>("CalculateBtn"), Qt::LeftButton);
    QCOMPARE(m_dialogs->errors, QStringList{"Selection needed !"});
    QCOMPARE(notebook()->currentIndex(), int(kalvex::TRectifierForm::ValuesPage));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("DiodeTComboBox"));

    // Choosing a diode with the keyboard, then turning to the report, recalculates with it.
    auto* diodes = child<QComboBox>("DiodeTComboBox");
    // The first Down moves from no selection to the first diode; the second moves on to index 1.
    QTest::keyClick(diodes, Qt::Key_Down);
    QCOMPARE(diodes->currentIndex(), 0);
    QTest::keyClick(diodes, Qt::Key_Down);
    QCOMPARE(diodes->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), diodes);  // the arrows chose; the focus stayed
    showPage(kalvex::TRectifierForm::ReportPage);
    QVERIFY(report().contains("\nDiode\t\t\t\tW005G thru W10G 1.5A bridge\n"));
  }

  void aZeroFrequencyGoesToTheErrorDisplayAndTheCursorComesBack() {
    type("FrequencyTEdit", "0");
    // Return starts the calculation straight from the field.
    QTest::keyClick(field("FrequencyTEdit"), Qt::Key_Return);
    QCOMPARE(m_dialogs->errors, QStringList{"Supply frequency must be above 0 !"});
    QCOMPARE(report(), QString());
    QCOMPARE(points("VTChart"), std::size_t{0});
    // The override cursor is restored even when the calculation stops with an error.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    type("FrequencyTEdit", "60");
    QTest::keyClick(field("FrequencyTEdit"), Qt::Key_Return);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // 200 steps per cycle of 1/60 s.
    QCOMPARE(chart("VTChart")->series(0).points.at(12).x(), 12 * 1000.0 / 12000);
  }

  void theArrowKeysMoveBetweenFields() {
    type("PrimaryVoltsTEdit", "230");
    QTest::keyClick(field("PrimaryVoltsTEdit"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), field("PrimaryOhmsTEdit"));
    QTest::keyClick(field("PrimaryOhmsTEdit"), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), field("PrimaryVoltsTEdit"));
  }

  void inputsSurviveClosingAndReopening() {
    // "4k7" means 4.7k microfarads, that is 4700 µF, which the report later shows as 4.70 mF.
    const std::pair<const char*, const char*> texts[] = {
        {"PrimaryVoltsTEdit", "230"},  {"PrimaryOhmsTEdit", "12"}, {"SecondaryVoltsTEdit", "9"},
        {"SecondaryOhmsTEdit", "0.3"}, {"LeakageTEdit", "1m"},     {"MicrofaradsTEdit", "4k7"},
        {"ESRTEdit", "0.05"},          {"LoadAmpsTEdit", "0.5"},   {"RsTEdit", "0.2"},
        {"FrequencyTEdit", "60"}};
    for (const auto& [name, text] : texts) type(name, text);
    child<QComboBox>("DiodeTComboBox")->setCurrentIndex(9);
    showCircuit(3);
    showPage(kalvex::TRectifierForm::ReportPage);
    QVERIFY(form()->pageQueryModified());
    // close() returns true when the window is allowed to close. settle then handles the pending
    // events, after which the page no longer has a window.
    QVERIFY(form()->close());
    settle();
    QVERIFY(m_page->window() == nullptr);

    // Reopening loads the stored page, including the diode, the circuit and the notebook page.
    openPage();
    for (const auto& [name, text] : texts) QCOMPARE(field(name)->text(), QString(text));
    QCOMPARE(child<QComboBox>("DiodeTComboBox")->currentIndex(), 9);
    QCOMPARE(circuits()->currentIndex(), 3);
    QCOMPARE(notebook()->currentIndex(), int(kalvex::TRectifierForm::ReportPage));
    // The load recalculated and left the worksheet unmodified.
    QVERIFY(report().contains("\nCircuit\t\t\t\tFullwave Doubler\n"));
    QVERIFY(report().contains("\nFilter Capacitor\t\t4.70 mF\n"));
    QVERIFY(!form()->pageQueryModified());
    QVERIFY(m_dialogs->informations.isEmpty() && m_dialogs->errors.isEmpty());
  }

  void turningAPageOrChoosingACircuitOrDiodeMarksModified() {
    QVERIFY(!form()->pageQueryModified());
    showPage(kalvex::TRectifierForm::ValuesPage);
    QVERIFY(form()->pageQueryModified());
    form()->pageStore();
    QVERIFY(!form()->pageQueryModified());
    // The stored bytes start with the notebook page, here 1, which is the Values page.
    QCOMPARE(m_page->data().at(0), std::uint8_t{1});  // the notebook page is stored first

    showCircuit(0);
    QVERIFY(form()->pageQueryModified());
    form()->pageStore();
    // The circuit is stored at offset 4 and the diode at offset 8.
    QCOMPARE(m_page->data().at(4), std::uint8_t{0});  // then the circuit

    showPage(kalvex::TRectifierForm::ValuesPage);
    form()->pageStore();
    auto* diodes = child<QComboBox>("DiodeTComboBox");
    diodes->setFocus();
    // The diode list starts at index 0, so one Down selects diode 1, which is the byte checked
    // below.
    QTest::keyClick(diodes, Qt::Key_Down);
    QVERIFY(form()->pageQueryModified());
    form()->pageStore();
    QCOMPARE(m_page->data().at(8), std::uint8_t{1});  // then the diode
  }

  void waveformsAreSavedAsCsvOfTheInputsShown() {
    QTemporaryDir folder;
    const QString csv = folder.filePath("waves.csv");
    // Each save dialog takes the next name from this list.
    m_dialogs->saveFileNames = {csv};
    QTest::mouseClick(child<QPushButton>("SaveWaveformsBtn"), Qt::LeftButton);
    QCOMPARE(m_dialogs->fileDialogs, QStringList{"save|CSV files (*.csv)|"});
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    file.close();
    QCOMPARE(lines.value(0), QString("time_ms,current_a,output_v"));
    // One header line, then one line for each point in the chart.
    QCOMPARE(static_cast<std::size_t>(lines.size() - 1), points("ITChart"));
    QVERIFY(lines.value(2).startsWith("0.1,"));  // 50 Hz: a step of 0.1 ms

    // Changed inputs are simulated before saving, without a visit to the charts; the file that is
    // there is replaced once the user agrees.
    type("FrequencyTEdit", "25");
    // Both presses pick the same file. The first is answered No, so the file is kept; the second
    // is answered Yes, so it is overwritten.
    m_dialogs->saveFileNames = {csv, csv};
    m_dialogs->answers = {kalvex::TUserDialogs::Answer::No, kalvex::TUserDialogs::Answer::Yes};
    QTest::mouseClick(child<QPushButton>("SaveWaveformsBtn"), Qt::LeftButton);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\n0.1,"));  // kept: still the 50 Hz steps
    file.close();
    QTest::mouseClick(child<QPushButton>("SaveWaveformsBtn"), Qt::LeftButton);
    QCOMPARE(m_dialogs->questions,
             QStringList({"OK to overwrite " + csv, "OK to overwrite " + csv}));
    QVERIFY(file.open(QIODevice::ReadOnly));
    lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    file.close();
    QVERIFY2(lines.value(2).startsWith("0.2,"), qPrintable(lines.value(2)));

    // Cancelled: nothing is written.  A blank field: said, and the field is shown.
    QFile::remove(csv);
    // An empty name stands for a cancelled dialog.
    m_dialogs->saveFileNames = {QString("")};
    QTest::mouseClick(child<QPushButton>("SaveWaveformsBtn"), Qt::LeftButton);
    QVERIFY(!QFile::exists(csv));
    type("LoadAmpsTEdit", "");
    showPage(kalvex::TRectifierForm::SchematicPage);
    QTest::mouseClick(child<QPushButton>("SaveWaveformsBtn"), Qt::LeftButton);
    QCOMPARE(m_dialogs->informations,
             QStringList{"Fill in every value before saving the waveforms."});
    QCOMPARE(notebook()->currentIndex(), int(kalvex::TRectifierForm::ValuesPage));
    QCOMPARE(QApplication::focusWidget(), field("LoadAmpsTEdit"));
    // Four dialogs were shown: one for the first save, two for the overwrite pair and one for the
    // cancelled save. The save with a blank field opened none.
    QCOMPARE(m_dialogs->fileDialogs.size(), 4);
  }

  void theChartsSaveThroughTheProgramsDialogs() {
    QTemporaryDir folder;
    QMenu menu;
    chart("VTChart")->fillContextMenu(menu);
    // Of the chart's three context-menu actions, the third saves a PDF, and the file name comes
    // from the program's dialogs, here m_dialogs.
    QCOMPARE(menu.actions().size(), 3);
    const QString pdf = folder.filePath("voltage.pdf");
    m_dialogs->saveFileNames = {pdf};
    menu.actions()[2]->trigger();
    QVERIFY(run("pdftotext", {pdf, "-"}).contains("Load Voltage ( volts )"));
  }

  void copyAndPrintCarryTheReportAndThePictures() {
    QTest::mouseClick(child<QPushButton>("CopyResultsBtn"), Qt::LeftButton);
    const QString text = QApplication::clipboard()->text();
    QVERIFY2(text.startsWith("Rectifier : Supply\n"), qPrintable(text));
    QVERIFY(text.contains("\nDesign values\n"));
    // The DC value may be printed as 11.7 or 11.8.
    QVERIFY(text.contains(QRegularExpression("\\n  DC Value +11\\.[78]  V\\n")));

    // Kept beside the test binary for a reviewer to look at.
    const QString pdf =
        QDir(QCoreApplication::applicationDirPath()).filePath("rectifier_print.pdf");
    // Any file left from an earlier run is deleted first, so the checks below read only what this
    // run printed.
    QFile::remove(pdf);
    printTo(pdf);
    const QString printed = run("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(printed.contains(" : Supply\n"), qPrintable(printed));  // "fi" may come as a ligature
    QVERIFY(printed.contains("Transformer secondary RMS current"));
    QVERIFY(printed.contains("Schematic: Bridge"));
    // The schematic and both charts are pictures on the pages.
    QCOMPARE(pdfImageCount(pdf), 3);
  }
};

QTEST_MAIN(RectifierFormTest)
#include "rectifier_form_test.moc"
