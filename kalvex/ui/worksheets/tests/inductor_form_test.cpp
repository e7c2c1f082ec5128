// The inductor worksheet window as a user drives it: typing into the real fields and pressing
// Enter, the information box and focus for a text that is no number, the wire field rewritten and
// spun, the "Set" buttons, the inputs surviving close and reopen (the greyed field included),
// quiet loading, leaving a field, and copying and printing the results.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "ui/worksheets/inductor_form.h"
#include "ui/worksheets/tests/worksheet_test_support.h"

// Every slot starts from a new project with a fresh "Tank coil" page, because init and cleanup
// wrap each test function, so no test depends on edits left by another.
class InductorFormTest : public QObject, private WorksheetTest<kalvex::TInductorForm> {
  Q_OBJECT

  void showTab(int index) {
    QTabWidget* notebook = child<QTabWidget>("TabbedNotebook1");
    // The tab is reached by clicking the centre of its rectangle on the tab bar, not by setting
    // the index, so the switch goes through the same mouse path a user takes.
    QTest::mouseClick(notebook->tabBar(), Qt::LeftButton, {},
                      notebook->tabBar()->tabRect(index).center());
    // QCOMPARE inside this helper returns only from the helper, so a missed click marks the test
    // failed while the calling slot keeps running.
    QCOMPARE(notebook->currentIndex(), index);
  }

 private slots:
  void init() {
    newProject();
    openNewPage("TInductorForm", "Tank coil");
  }
  void cleanup() {
    // The project is closed before the recorder is checked, so a box raised while closing also
    // counts as unexpected.
    closeProject();
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(", ")));
  }

  void aNewPageShowsItsExampleAndItsCaption() {
    QCOMPARE(form()->windowTitle(), QString("Inductor : Tank coil"));
    QCOMPARE(field("InductanceTEdit")->text(), QString("55"));
    QVERIFY(child<QRadioButton>("WireSizes1")->isChecked());  // AWG
    QVERIFY(child<QRadioButton>("Units0")->isChecked());      // inches
    // The length is the input, so the wire is picked and its caption shows.
    QVERIFY(field("LengthTEditD")->isEnabled());
    QVERIFY(!field("WireDiamTEditD")->isEnabled());
    QVERIFY(child<QLabel>("WireDaimHeadTLabelD")->isVisible());
    QCOMPARE(label("WireDiamTLabelD"), QString("34 AWG"));
    QVERIFY(!label("TurnsTLabelD").isEmpty());
    QVERIFY(!form()->pageQueryModified());
    QVERIFY(!form()->isResizable());
  }

  // Tab 1 holds the analysis fields (names ending in A); the values are read with the default AWG
  // and inch options that the first test checks.
  void typingAndEnterShowTheAnalysedCoil() {
    showTab(1);
    type("FormDiamTEditA", "1");
    type("WireDiamTEditA", "24");
    type("LengthTEditA", "1");
    type("TurnsTEditA", "35");
    type("QFrequTEditA", "10");
    // The labels are compared as formatted text, so a change of rounding or unit prefix breaks
    // these lines as surely as a wrong formula.
    QTest::keyClick(field("QFrequTEditA"), Qt::Key_Return);
    QCOMPARE(label("InductanceTLabelA"), QString("21.69 uH"));
    QCOMPARE(label("ResonanceTLabelA"), QString("33.5 MHz"));
    QCOMPARE(label("QTLabelA"), QString("257.3"));
    QCOMPARE(label("WarningTLabelA"), QString());
    QVERIFY(form()->pageQueryModified());

    // Raising the Q frequency from 10 to 40 trips the self-resonance limit: Q is blanked and the
    // warning label carries the message, with no information box. Key_Enter here and Key_Return
    // above cover both Enter keys.
    type("QFrequTEditA", "40");
    QTest::keyClick(field("QFrequTEditA"), Qt::Key_Enter);
    QCOMPARE(label("QTLabelA"), QString());
    QCOMPARE(label("WarningTLabelA"), QString("Need Frequency for Q < self resonant frequ"));
    QVERIFY(m_dialogs->informations.isEmpty());
  }

  void aTextThatIsNoNumberAsksForOneAndTakesTheFocus() {
    showTab(1);
    type("TurnsTEditA", "3 5");
    QTest::keyClick(field("TurnsTEditA"), Qt::Key_Return);
    QCOMPARE(m_dialogs->informations, QStringList{"number needed !"});
    QCOMPARE(QApplication::focusWidget(), field("TurnsTEditA"));
    // The whole faulty text is selected, so the user's next keystrokes replace it.
    QCOMPARE(field("TurnsTEditA")->selectedText(), QString("3 5"));
    QCOMPARE(label("InductanceTLabelA"), QString());
    // A blank required field stops without a word.
    type("TurnsTEditA", "");
    QTest::keyClick(field("TurnsTEditA"), Qt::Key_Return);
    // The count stays at 1, which shows that the blank field raised no second box.
    QCOMPARE(m_dialogs->informations.size(), 1);
    QCOMPARE(label("InductanceTLabelA"), QString());
  }

  void leavingAnAnalyseFieldRecalculatesWithoutAskingTwice() {
    showTab(1);
    type("TurnsTEditA", "20");
    QTest::keyClick(field("TurnsTEditA"), Qt::Key_Tab);
    QVERIFY(label("InductanceTLabelA").endsWith("uH"));
    // The 20-turn result is kept to show at the end that the failed reads did not leave it
    // standing.
    const QString twenty = label("InductanceTLabelA");
    type("TurnsTEditA", "x");
    QTest::keyClick(field("TurnsTEditA"), Qt::Key_Tab);
    QCOMPARE(m_dialogs->informations, QStringList{"number needed !"});
    QCOMPARE(QApplication::focusWidget(), field("TurnsTEditA"));
    // Leaving again with the same text does not ask again; a new text does.
    QTest::keyClick(field("TurnsTEditA"), Qt::Key_Tab);
    QCOMPARE(m_dialogs->informations.size(), 1);
    type("TurnsTEditA", "y");
    QTest::keyClick(field("TurnsTEditA"), Qt::Key_Tab);
    QCOMPARE(m_dialogs->informations.size(), 2);
    // After the failed reads the label no longer shows the 20-turn inductance.
    QVERIFY(twenty != label("InductanceTLabelA"));
  }

  void theArrowKeysMoveTheFocus() {
    showTab(1);
    field("FormDiamTEditA")->setFocus();
    // In these single-line fields Down and Up move the focus to the next and previous field
    // instead of moving a cursor.
    QTest::keyClick(field("FormDiamTEditA"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), field("WireDiamTEditA"));
    QTest::keyClick(field("WireDiamTEditA"), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), field("FormDiamTEditA"));
  }

  void theWireFieldIsRewrittenAndSpun() {
    showTab(1);
    clickOption("WireSizes0");  // SWG
    type("WireDiamTEditA", "60");
    QTest::keyClick(field("WireDiamTEditA"), Qt::Key_Return);
    // With SWG chosen, Enter rewrites the typed gauge: 60 comes back as 50, and 0.7 as 1.
    QCOMPARE(field("WireDiamTEditA")->text(), QString("50"));
    type("WireDiamTEditA", "0.7");
    QTest::keyClick(field("WireDiamTEditA"), Qt::Key_Return);
    QCOMPARE(field("WireDiamTEditA")->text(), QString("1"));
  }

  void spinButtonsStepThroughTheStandardSizes() {
    showTab(1);
    clickOption("WireSizes2");
    type("WireDiamTEditA", "0.6");
    QTest::keyClick(field("WireDiamTEditA"), Qt::Key_Return);
    // 0.6 snaps to 0.560; one step up gives 0.710; two steps down pass 0.560 and land on 0.500, so
    // each click moves one entry of the size list.
    QCOMPARE(field("WireDiamTEditA")->text(), QString("0.560"));
    QTest::mouseClick(child<QToolButton>("WireDiamUpA"), Qt::LeftButton);
    QCOMPARE(field("WireDiamTEditA")->text(), QString("0.710"));
    QTest::mouseClick(child<QToolButton>("WireDiamDownA"), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>("WireDiamDownA"), Qt::LeftButton);
    QCOMPARE(field("WireDiamTEditA")->text(), QString("0.500"));
    // The spin recalculated the tab with the new wire.
    QVERIFY(label("InductanceTLabelA").endsWith("uH"));
  }

  void setButtonsChooseTheDesignInput() {
    // "AutoLengthTButton" makes the wire diameter the input and greys the length, the reverse of
    // the example's starting state.
    QTest::mouseClick(child<QPushButton>("AutoLengthTButton"), Qt::LeftButton);
    QVERIFY(field("WireDiamTEditD")->isEnabled());
    QVERIFY(!field("LengthTEditD")->isEnabled());
    QVERIFY(!child<QLabel>("WireDaimHeadTLabelD")->isVisible());
    QVERIFY(!label("TurnsTLabelD").isEmpty());
    QVERIFY(form()->pageQueryModified());
    // Storing first makes the page bytes reflect the button just clicked, since the check reads
    // the stored data, not the window.
    form()->pageStore();
    QCOMPARE(m_page->data().at(4), std::uint8_t{1});  // the flag byte after the tab integer
    QTest::mouseClick(child<QPushButton>("AutoDiamTButton"), Qt::LeftButton);
    QVERIFY(!field("WireDiamTEditD")->isEnabled());
    QVERIFY(field("LengthTEditD")->isEnabled());
    form()->pageStore();
    QCOMPARE(m_page->data().at(4), std::uint8_t{0});
  }

  void inputsSurviveClosingAndReopening() {
    clickOption("WireSizes3");  // exact mm
    clickOption("Units1");      // mm
    QTest::mouseClick(child<QPushButton>("AutoLengthTButton"), Qt::LeftButton);
    // Fields on both tabs are filled, so the reopen check covers the design and the analysis
    // inputs together.
    const std::pair<const char*, const char*> texts[] = {
        {"InductanceTEdit", "4.7"}, {"FormDiamTEditD", "12"}, {"WireDiamTEditD", "0.5"},
        {"QFrequTEditD", "14"},     {"FormDiamTEditA", "20"}, {"WireDiamTEditA", "0.8"},
        {"LengthTEditA", "30"},     {"TurnsTEditA", "17.5"},  {"QFrequTEditA", "3.5"}};
    for (const auto& [name, text] : texts) type(name, text);
    field("LengthTEditD")->setText("99");  // greyed: kept as it stands
    // Tab 1 is left showing so the reopened window can be checked for restoring the active tab.
    showTab(1);
    QVERIFY(form()->close());
    settle();
    // A null window proves the form was really destroyed, so openPage below builds a new one from
    // the stored bytes.
    QVERIFY(m_page->window() == nullptr);

    openPage();
    for (const auto& [name, text] : texts) QCOMPARE(field(name)->text(), QString(text));
    QCOMPARE(field("LengthTEditD")->text(), QString("99"));
    QVERIFY(child<QRadioButton>("WireSizes3")->isChecked());
    QVERIFY(child<QRadioButton>("Units1")->isChecked());
    QCOMPARE(child<QTabWidget>("TabbedNotebook1")->currentIndex(), 1);
    QVERIFY(field("WireDiamTEditD")->isEnabled());
    QVERIFY(!field("LengthTEditD")->isEnabled());
    // The load recalculated both tabs and left the worksheet unmodified.
    QVERIFY(!label("TurnsTLabelD").isEmpty());
    QVERIFY(label("InductanceTLabelA").endsWith("uH"));
    QVERIFY(!form()->pageQueryModified());
  }

  void aStoredPageThatDoesNotCalculateLoadsQuietly() {
    kalvex::InductorRequest request;
    // Non-numeric texts are stored directly through the request, so the load meets values no user
    // could have saved through a successful calculation.
    request.inductance = "lots";
    request.tab = 1;
    request.turnsA = "many";
    // The page content is written before opening, so the form's load path reads it without any
    // typing.
    storePage(kalvex::inductorPageContent(request));
    openPage();
    QVERIFY(m_dialogs->informations.isEmpty());
    QVERIFY(m_dialogs->errors.isEmpty());
    // The unreadable text is kept in the field as stored, not cleared, while the results stay
    // empty.
    QCOMPARE(field("InductanceTEdit")->text(), QString("lots"));
    QCOMPARE(label("TurnsTLabelD"), QString());
    QCOMPARE(label("InductanceTLabelA"), QString());
  }

  void copyResultsPutsTheReportOnTheClipboard() {
    showTab(1);
    // Only the turn count is typed, yet the inductance below matches the 21.69 uH of the fully
    // typed case.
    type("TurnsTEditA", "35");
    QTest::mouseClick(child<QPushButton>("CopyResultsBtn"), Qt::LeftButton);
    const QString text = QApplication::clipboard()->text();
    QVERIFY2(text.startsWith("Inductor : Tank coil\n"), qPrintable(text));
    // The padding is compared exactly, so the report's column alignment is part of what is tested.
    QVERIFY2(text.contains("\n  Inductance =              21.69 uH\n"), qPrintable(text));
    QVERIFY(text.contains("\n  Turns =                   103.0\n"));
    QVERIFY(text.contains("Adjusted Length ="));
  }

  void printingWritesAPageWithInputsAndResults() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("coil.pdf");
    printTo(pdf);
    QVERIFY(QFile::exists(pdf));
    // The regular expression requires exactly one page, and the trailing newline stops a count
    // such as 10 from matching.
    QVERIFY(run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.contains("Inductor : Tank coil"), qPrintable(text));
    QVERIFY(text.contains("21.69 uH"));
    // The wire caption from the design tab appears alongside the analysis result, so both tabs are
    // printed on the one page.
    QVERIFY(text.contains("34 AWG"));
    // A PDF file is saved like a project: through a link, the link stays and its file is written.
    const QString real = folder.filePath("real.pdf");
    // The link target is relative, so it resolves to real.pdf in the same temporary folder.
    QVERIFY(QFile::link("real.pdf", folder.filePath("link.pdf")));
    printTo(folder.filePath("link.pdf"));
    // The path is still a symlink after printing, so the output was written through the link
    // rather than replacing it with a regular file.
    QVERIFY(QFileInfo(folder.filePath("link.pdf")).isSymLink());
    QVERIFY(run("pdftotext", {real, "-"}).contains("21.69 uH"));
    // Cancelling the printer dialog prints nothing.
    m_dialogs->pdfFiles.push_back(QString());
    // The earlier file is removed first, so its absence below shows that nothing new was written.
    QFile::remove(pdf);
    // Unlike printTo, this goes through the button and its file dialog, which is where the queued
    // empty name is used.
    QTest::mouseClick(child<QPushButton>("PrintBtn"), Qt::LeftButton);
    QVERIFY(!QFile::exists(pdf));
  }
};

// QTEST_MAIN supplies main with a QApplication, and the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(InductorFormTest)
#include "inductor_form_test.moc"
