// The low-pass worksheet window as a user drives it: the default filter's table, chart and stage
// tab; the order changing the stage tabs (their inputs kept); the stage sub-tabs with their
// lenient fields and Enter; manual sweep limits and the messages; the two-step load of a stored
// page, also when the stored stage groups do not match the tabs and when the window or page goes
// before the second step; the response as CSV, the clipboard and the printed page.  Pictures of
// the tabs are written beside the test binary for a reviewer to look at.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include "ui/chart.h"
#include "ui/diagram.h"
#include "ui/worksheets/lowpass_form.h"
#include "ui/worksheets/tests/worksheet_test_support.h"

namespace {

QString picturePath(const QString& name) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

}  // namespace

class LowPassFormTest : public QObject, private WorksheetTest<kalvex::TLowPassForm> {
  Q_OBJECT

  QTabWidget* pages() const { return child<QTabWidget>("PageControl1"); }
  kalvex::TlpfPolesOpAmpForm* stage(int index) const { return form()->stages().stage(index); }
  QStringList tabTexts() const {
    QStringList texts;
    for (int i = 0; i < pages()->count(); ++i) texts << pages()->tabText(i);
    return texts;
  }
  QStringList gridRow(int row) const {
    auto* grid = child<QTableWidget>("StringGrid1");
    QStringList texts;
    for (int column = 0; column < 4; ++column) {
      QTableWidgetItem* item =
          row < 0 ? grid->horizontalHeaderItem(column) : grid->item(row, column);
      texts << (item ? item->text() : QString());
    }
    return texts;
  }

  void type(QLineEdit* edit, const QString& text) {
    showTabOf(edit);
    typeInto(edit, text);
  }
  void enter(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Return); }
  void showTab(QTabWidget* tabs, int index) {
    showTabOf(tabs);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
  }
  // Shows the tab pages on the way to a widget, as a user would click them.
  void showTabOf(QWidget* widget) {
    std::vector<std::pair<QTabWidget*, int>> path;
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
      auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                               : nullptr);
      if (tabs != nullptr && tabs->indexOf(w) >= 0) path.emplace_back(tabs, tabs->indexOf(w));
    }
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
      if (it->first->currentIndex() != it->second) showTab(it->first, it->second);
    }
  }
  // Types an order into the spin box and presses Enter.
  void setOrder(int order) {
    auto* spin = child<QSpinBox>("OrderTUpDown");
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(order));
    enter(spin);
    QCOMPARE(spin->value(), order);
  }
  // A click on the spin box's up arrow.
  void clickOrderUp() {
    auto* spin = child<QSpinBox>("OrderTUpDown");
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp;
    const QRect up =
        spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
    QTest::mouseClick(spin, Qt::LeftButton, {}, up.center());
  }
  void chooseLast(const char* combo) {
    auto* box = child<QComboBox>(combo);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
  }

 private slots:
  void init() {
    newProject();
    openNewPage("TLowPassForm", "Anti-alias");
  }
  void cleanup() {
    closeProject();
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(", ")));
  }

  void aNewPageShowsTheSecondOrderButterworthFilter() {
    QCOMPARE(form()->windowTitle(), QString("Active Low Pass Filters : Anti-alias"));
    QCOMPARE(tabTexts(), (QStringList{"Bode", "Poles", "Stage 1"}));
    QCOMPARE(gridRow(-1), (QStringList{"", "Type", "Fo", "Q"}));
    // 1 Hz corner: the pair at Fo 1 Hz, Q 1/sqrt 2.
    QCOMPARE(gridRow(0), (QStringList{"1", "Pole Pair", "1.00000000000", "0.70710678119"}));
  }

  void theInputPanelStartsAsDocumented() {
    QCOMPARE(child<QComboBox>("FilterTypeTCombobox")->currentText(), QString("Butterworth"));
    QCOMPARE(child<QSpinBox>("OrderTUpDown")->value(), 2);
    QCOMPARE(field("FreqTEdit")->text(), QString("1"));
    QCOMPARE(field("RippleTEdit")->text(), QString("1"));
    QVERIFY(!field("RippleTEdit")->isEnabled());
    QCOMPARE(child<QComboBox>("FreqUnitsTComboBox")->currentText(), QString("Hz"));
    QVERIFY(child<QCheckBox>("AutoScaleTCheckBox")->isChecked());
    QVERIFY(!field("LowerFreqTEdit")->isEnabled());
    QCOMPARE(child<QComboBox>("DisplayModeTComboBox")->currentText(), QString("Fo, Q"));
    QVERIFY(!form()->pageQueryModified());
    QVERIFY(form()->isResizable());
  }

  void theBodeChartShowsMagnitudeAndPhase() {
    type(field("FreqTEdit"), "1k");
    enter(field("FreqTEdit"));
    kalvex::TChart* chart = form()->chart();
    QCOMPARE(chart->title(), QString("Magnitude & Phase"));
    QCOMPARE(chart->series(0).title, QString("Mag"));
    QCOMPARE(chart->series(1).title, QString("Phase"));
    QCOMPARE(chart->series(1).axis, kalvex::TChartSeries::Axis::Right);
    const auto& magnitude = chart->series(0).points;
    const auto& phase = chart->series(1).points;
    QCOMPARE(magnitude.size(), std::size_t{601});
    // 10 Hz to 100 kHz, 150 points a decade: the corner is point 300, -3.01 dB and -90 degrees.
    QCOMPARE(magnitude.front().x(), 10.0);
    QCOMPARE(magnitude.back().x(), 100000.0);
    QVERIFY(std::fabs(magnitude[300].y() + 10.0 * std::log10(2.0)) < 1e-9);
    QVERIFY(std::fabs(phase[300].y() + 90.0) < 1e-9);
    // Two decades above the corner a second order is 80 dB down.
    QVERIFY(std::fabs(magnitude.back().y() + 80.0) < 0.01);
    // Only the decades of the logarithmic axis are labelled; the phase axis is fixed.
    QStringList labels;
    for (const kalvex::TChartTick& tick : chart->ticks(kalvex::TChart::AxisId::Bottom)) {
      if (!tick.label.isEmpty()) labels << tick.label;
    }
    QCOMPARE(labels, (QStringList{"10.0", "100", "1.00 k", "10.0 k", "100 k"}));
    QCOMPARE(chart->ticks(kalvex::TChart::AxisId::Bottom).size(), std::size_t{37});
    QCOMPARE(chart->range(kalvex::TChart::AxisId::Right), std::make_pair(-180.0, 180.0));
    QCOMPARE(chart->foot(), QString("Butterworth, order 2, corner 1.0000 kHz"));
    form()->grab().save(picturePath("lowpass_bode.png"));
  }

  void changingTheOrderCreatesAndFreesStageTabs() {
    type(field("FreqTEdit"), "1k");
    enter(field("FreqTEdit"));
    clickOrderUp();
    // Order 3: a real pole first, then the pair; the real pole's stage has only its RLC design.
    QCOMPARE(tabTexts(), (QStringList{"Bode", "Poles", "Stage 1", "Stage 2"}));
    QCOMPARE(gridRow(0)[1], QString("Real Pole"));
    QCOMPARE(gridRow(1)[1], QString("Pole Pair"));
    QTabWidget* real = stage(0)->subTabs();
    QVERIFY(!real->isTabVisible(0));
    QVERIFY(!real->isTabVisible(1));
    QCOMPARE(real->currentIndex(), 2);
    QCOMPARE(child<QLabel>("Description2_0", stage(0))->text(), QString("real pole : 1.000 kHz"));
    QVERIFY(stage(1)->subTabs()->isTabVisible(0));
    QCOMPARE(child<QLabel>("Description0_0", stage(1))->text(), QString("Fo : 1.000 kHz"));
    QCOMPARE(child<QLabel>("Description0_1", stage(1))->text(), QString("Q : 1.0000"));
    // Back to a pair, the first stage shows its own choice (MFB) again, and the stage a new pair
    // gets shows MFB too.
    setOrder(4);
    QCOMPARE(stage(0)->subTabs()->currentIndex(), 0);
    QCOMPARE(stage(1)->subTabs()->currentIndex(), 0);
    setOrder(5);
    QCOMPARE(stage(0)->subTabs()->currentIndex(), 2);
    QCOMPARE(stage(2)->subTabs()->currentIndex(), 0);

    // A stage keeps its inputs while its tab exists.
    type(field("RLC_CTEdit", stage(0)), "10n");
    setOrder(20);
    QCOMPARE(pages()->count(), 12);
    QCOMPARE(pages()->tabText(11), QString("Stage 10"));
    setOrder(4);
    QCOMPARE(pages()->count(), 4);
    QCOMPARE(field("RLC_CTEdit", stage(0))->text(), QString("10n"));
    setOrder(1);
    QCOMPARE(tabTexts(), (QStringList{"Bode", "Poles", "Stage 1"}));
    QVERIFY(form()->pageQueryModified());
  }

  void stageFieldsAreLenientAndEnterRecalculatesTheShownDesign() {
    type(field("FreqTEdit"), "1k");
    enter(field("FreqTEdit"));
    kalvex::TlpfPolesOpAmpForm* s = stage(0);
    // The MFB design raised C2 to 4.7 nF (C2 = C5 = 1 nF, Ho = 1, Q = 0.7071).
    QCOMPARE(field("MFB_C2TEdit", s)->text(), QString("4.700 nF"));
    QCOMPARE(s->design().mfbTexts.components[2].value, std::string("156.0 kOhms"));  // R4
    form()->pageStore();
    QVERIFY(!form()->pageQueryModified());
    // A gain of 0 reads as 1 and is rewritten; only the shown (MFB) design is recalculated.
    type(field("RLC_CTEdit", s), "x");
    type(field("MFB_HoTEdit", s), "0");
    QVERIFY(form()->pageQueryModified());
    enter(field("MFB_HoTEdit", s));
    QCOMPARE(field("MFB_HoTEdit", s)->text(), QString("1"));
    QCOMPARE(field("RLC_CTEdit", s)->text(), QString("x"));
    // Enter in the RLC sub-tab: its capacitor becomes 1n0.
    showTab(s->subTabs(), 2);
    field("RLC_CTEdit", s)->setFocus();
    enter(field("RLC_CTEdit", s));
    QCOMPARE(field("RLC_CTEdit", s)->text(), QString("1n0"));
    QVERIFY(m_dialogs->informations.isEmpty());
    QVERIFY(m_dialogs->errors.isEmpty());
    // Choosing another sub-tab counts as an edit (it is stored).
    form()->pageStore();
    showTab(s->subTabs(), 1);
    QVERIFY(form()->pageQueryModified());
    for (int t = 0; t < 3; ++t) {
      showTab(s->subTabs(), t);
      form()->grab().save(picturePath(QStringLiteral("lowpass_stage_%1.png").arg(t)));
    }
  }

  void chebyshevAndTheDisplayModes() {
    chooseLast("FilterTypeTCombobox");
    QVERIFY(field("RippleTEdit")->isEnabled());
    chooseLast("FreqUnitsTComboBox");
    QCOMPARE(child<QLabel>("FreqCaptionTLabel")->text(), QString("Corner Freq (rad/sec)"));
    child<QComboBox>("DisplayModeTComboBox")->setFocus();
    QTest::keyClick(child<QComboBox>("DisplayModeTComboBox"), Qt::Key_Home);
    // 1 dB ripple, order 2 at 1 rad/s: -0.548867164281964 +- j 0.895128574019914 (the library's
    // prototype, as in the core's test).
    QCOMPARE(gridRow(-1), (QStringList{"", "Type", "sigma", "j omega"}));
    QCOMPARE(gridRow(0), (QStringList{"1", "Pole Pair", "-548.867164282 m", "895.128574020 m"}));
    QCOMPARE(form()->chart()->foot(),
             QString("Chebychev, order 2, corner 1.0000 rad/sec, ripple 1 dB"));
    // A ripple that is not a number stops silently; 0 says why.
    type(field("RippleTEdit"), "abc");
    enter(field("RippleTEdit"));
    QVERIFY(m_dialogs->errors.isEmpty());
    QCOMPARE(gridRow(0)[2], QString("-548.867164282 m"));
    type(field("RippleTEdit"), "0");
    enter(field("RippleTEdit"));
    QCOMPARE(m_dialogs->errors, QStringList{"Ripple <= 0 !"});
  }

  void manualLimitsAndTheirMessages() {
    type(field("FreqTEdit"), "1k");
    enter(field("FreqTEdit"));
    auto* autoScale = child<QCheckBox>("AutoScaleTCheckBox");
    showTabOf(autoScale);
    QTest::mouseClick(autoScale, Qt::LeftButton, {}, QPoint(6, autoScale->height() / 2));
    QVERIFY(!autoScale->isChecked());
    QVERIFY(field("LowerFreqTEdit")->isEnabled());
    type(field("LowerFreqTEdit"), "100");
    type(field("UpperFreqTEdit"), "50");
    enter(field("UpperFreqTEdit"));
    // The upper limit becomes ten times the lower one before the chart is drawn.
    QCOMPARE(field("UpperFreqTEdit")->text(), QString("1000"));
    const auto& points = form()->chart()->series(0).points;
    QCOMPARE(points.front().x(), 100.0);
    QCOMPARE(points.back().x(), 1000.0);
    QVERIFY(m_dialogs->errors.isEmpty());

    type(field("LowerFreqTEdit"), "0");
    enter(field("LowerFreqTEdit"));
    QCOMPARE(m_dialogs->errors, QStringList{"Lower Freq <= 0 !"});
    type(field("LowerFreqTEdit"), "1q");
    enter(field("LowerFreqTEdit"));
    QCOMPARE(m_dialogs->errors.last(), QString("Unvalid number format"));
    // The chart still shows the last good sweep.
    QCOMPARE(form()->chart()->series(0).points.front().x(), 100.0);

    // A corner frequency that is no number stops silently; 0 or less says why.
    type(field("LowerFreqTEdit"), "100");
    type(field("FreqTEdit"), "fast");
    enter(field("FreqTEdit"));
    QCOMPARE(m_dialogs->errors.size(), 2);
    type(field("FreqTEdit"), "-1");
    enter(field("FreqTEdit"));
    QCOMPARE(m_dialogs->errors.last(), QString("Corner Freq <= 0 !"));
    QCOMPARE(gridRow(0)[2], QString("1.00000000000 k"));
  }

  void storedInputsAndStagesComeBackInTheSecondLoadStep() {
    type(field("FreqTEdit"), "2k");
    setOrder(3);
    chooseLast("FilterTypeTCombobox");
    type(field("RippleTEdit"), "0.5");
    enter(field("RippleTEdit"));
    type(field("RLC_CTEdit", stage(0)), "10n");
    showTab(stage(1)->subTabs(), 1);
    type(field("StateVariable_CTEdit", stage(1)), "22n");
    type(field("StateVariable_RTEdit", stage(1)), "10k");
    showTab(pages(), 3);
    QVERIFY(form()->close());
    settle();
    m_page->openWindow();
    // Opened without handling events: the first step has run: inputs and a stage tab per pole, with
    // a new stage's inputs.
    QCOMPARE(field("FreqTEdit")->text(), QString("2k"));
    QCOMPARE(child<QComboBox>("FilterTypeTCombobox")->currentIndex(), 1);
    QCOMPARE(field("RippleTEdit")->text(), QString("0.5"));
    QCOMPARE(tabTexts(), (QStringList{"Bode", "Poles", "Stage 1", "Stage 2"}));
    QCOMPARE(field("StateVariable_CTEdit", stage(1))->text(), QString("1n0"));
    // The queued second step: the stage inputs, the sub-tab and the active tab.
    QCoreApplication::processEvents();
    QVERIFY(QTest::qWaitForWindowExposed(form()));
    QCOMPARE(field("RLC_CTEdit", stage(0))->text(), QString("10n"));
    QCOMPARE(field("StateVariable_CTEdit", stage(1))->text(), QString("22n"));
    QCOMPARE(field("StateVariable_RTEdit", stage(1))->text(), QString("10k"));
    QCOMPARE(stage(1)->subTabs()->currentIndex(), 1);
    QCOMPARE(pages()->currentIndex(), 3);
    // The stage was designed with its own inputs: R1 = 1 / (omega0 C) with C = 22 nF.
    const double omega0 = kalvex::featureOmega0(stage(1)->pole());
    QVERIFY(std::fabs(stage(1)->design().stateVariable.r1 * omega0 * 22e-9 - 1.0) < 1e-12);
    QVERIFY(!form()->pageQueryModified());
    QVERIFY(m_dialogs->errors.isEmpty());
  }

  void storedGroupsThatDoNotMatchTheTabsAreAppliedAsFarAsTheyGo() {
    // Order 4 with a corner frequency that no longer reads: the load's recalculation stops, so the
    // window keeps the one stage tab of a new window; four stored groups, active tab 5.
    kalvex::LowPassRequest stored;
    stored.order = 4;
    stored.frequency = "1x";
    stored.stages = {{2, "1n0", "1n0", "1", "1n0", "50K", "47n"},
                     {1, "1n0", "1n0", "1", "33n", "50K", "1n0"},
                     {0, "2n2", "1n0", "1", "1n0", "50K", "1n0"},
                     {0, "3n3", "1n0", "1", "1n0", "50K", "1n0"}};
    stored.activeTab = 5;
    storePage(kalvex::lowPassPageContent(stored));
    openPage();
    QCoreApplication::processEvents();
    QCOMPARE(tabTexts(), (QStringList{"Bode", "Poles", "Stage 1"}));
    QCOMPARE(field("RLC_CTEdit", stage(0))->text(), QString("47n"));
    QCOMPARE(stage(0)->subTabs()->currentIndex(), 2);
    QCOMPARE(pages()->currentIndex(), 2);  // the last tab there is
    QVERIFY(m_dialogs->errors.isEmpty());
    QVERIFY(m_dialogs->informations.isEmpty());
    QVERIFY(!form()->pageQueryModified());

    // A stored order beyond 20 is clamped, and more tabs than groups keep a new stage's inputs.
    stored.order = 99;
    stored.frequency = "1k";
    stored.activeTab = -4;
    storePage(kalvex::lowPassPageContent(stored));
    openPage();
    QCoreApplication::processEvents();
    QCOMPARE(child<QSpinBox>("OrderTUpDown")->value(), 20);
    QCOMPARE(pages()->count(), 12);
    QCOMPARE(field("StateVariable_CTEdit", stage(1))->text(), QString("33n"));
    QCOMPARE(field("RLC_CTEdit", stage(4))->text(), QString("1n0"));
    QCOMPARE(field("StateVariable_RTEdit", stage(4))->text(), QString("50K"));
    QCOMPARE(pages()->currentIndex(), 0);
  }

  void theSecondStepIsSafeWhenTheWindowOrPageGoesFirst() {
    kalvex::LowPassRequest stored;
    stored.order = 3;
    stored.stages = {{2, "1n0", "1n0", "1", "1n0", "50K", "15n"},
                     {1, "1n0", "1n0", "1", "8n2", "50K", "1n0"}};
    stored.activeTab = 3;
    const kalvex::PageContent content = kalvex::lowPassPageContent(stored);
    storePage(content);
    // Closed before the second step, after an edit: what is stored still holds the groups.
    m_page->openWindow();
    field("FreqTEdit")->selectAll();
    QTest::keyClicks(field("FreqTEdit"), "5");
    QCOMPARE(field("StateVariable_CTEdit", stage(1))->text(), QString("1n0"));  // not yet applied
    QVERIFY(form()->close());
    settle();
    const kalvex::LowPassRequest back = kalvex::lowPassRequestFromPage(
        kalvex::parsePageData(kalvex::pageLayout("TLowPassForm"), m_page->data()));
    QCOMPARE(back.frequency, std::string("5"));
    QCOMPARE(back.stages.size(), std::size_t{2});
    QCOMPARE(back.stages[1].svC, std::string("8n2"));
    QCOMPARE(back.activeTab, 3);
    // The page deleted before the second step: nothing runs into the freed page.
    storePage(content);
    m_page->openWindow();
    m_project->deletePage(m_page);
    m_page = nullptr;
    settle();
    QVERIFY(m_dialogs->errors.isEmpty());
    openNewPage("TLowPassForm", "Again");
  }

  void theResponseIsSavedAsCsv() {
    type(field("FreqTEdit"), "1k");
    enter(field("FreqTEdit"));
    QTemporaryDir folder;
    const QString path = folder.filePath("response.csv");
    m_dialogs->saveFileNames.push_back(path);
    QTest::mouseClick(child<QPushButton>("SaveCsvBtn"), Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 602);
    QCOMPARE(lines[0], QString("frequency_hz,magnitude_db,phase_deg"));
    QVERIFY(lines[1].startsWith("10,"));
    // The corner, 3.0103 dB down (the response is 0 dB at a thousandth of the corner, not at 0).
    QVERIFY2(lines[301].startsWith("1000,-3.0102999566"), qPrintable(lines[301]));
    file.close();
    // An existing file is replaced only when the user agrees.
    m_dialogs->saveFileNames.push_back(path);
    m_dialogs->answers.push_back(kalvex::TUserDialogs::Answer::No);
    type(field("FreqTEdit"), "2k");
    enter(field("FreqTEdit"));
    QTest::mouseClick(child<QPushButton>("SaveCsvBtn"), Qt::LeftButton);
    QCOMPARE(m_dialogs->questions, QStringList{"OK to overwrite " + path});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\n1000,-3.0102999566"));
  }

  void copyAndPrintShowPolesAndStages() {
    type(field("FreqTEdit"), "1k");
    setOrder(3);
    QTest::mouseClick(child<QPushButton>("CopyResultsBtn"), Qt::LeftButton);
    const QString text = QApplication::clipboard()->text();
    QVERIFY2(text.startsWith("Active Low Pass Filters : Anti-alias\n"), qPrintable(text));
    QVERIFY(text.contains("1 Real Pole"));
    QVERIFY(text.contains("Fo 1.00000000000 k, Q 1.0000000000"));
    QVERIFY(text.contains("Stage 2"));
    QVERIFY(text.contains("R1"));

    showTab(stage(1)->subTabs(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("filter.pdf");
    printTo(pdf);
    const QString printed = run("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(printed.contains("Active Low Pass Filters : Anti-alias"), qPrintable(printed));
    QVERIFY(printed.contains("Pole Pair"));
    QVERIFY(printed.contains("Stage 1"));
    // The Bode chart, then each stage's schematic of the design its tab shows: the real pole has
    // only the RLC section, the pair shows the state-variable design chosen for it.
    QVERIFY2(printed.contains("Stage 1: RLC"), qPrintable(printed));
    QVERIFY2(printed.contains("Stage 2: State Variable"), qPrintable(printed));
    QCOMPARE(pdfImageCount(pdf), 3);
  }

  void aPictureOfThePoleTable() {
    setOrder(7);
    showTab(pages(), 1);
    form()->grab().save(picturePath("lowpass_poles.png"));
    QCOMPARE(child<QTableWidget>("StringGrid1")->rowCount(), 4);
  }
};

QTEST_MAIN(LowPassFormTest)
#include "lowpass_form_test.moc"
