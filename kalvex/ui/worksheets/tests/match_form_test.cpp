// The matching-networks window as a user drives it: typing and Enter recalculating all eight
// networks, the warning label with the focus on the field concerned, the frequency error in the
// general error display, the tab set choosing the schematic (stored with the page), close and
// reopen, quiet loading, and copying and printing with the schematic.  Writes
// match_networks.png, every network at the defaults, for a reviewer to look at.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include "ui/diagram.h"
#include "ui/worksheets/match_form.h"
#include "ui/worksheets/tests/worksheet_test_support.h"

using kalvex::MatchNetwork;

// Every test slot gets its own driver: init builds it and opens the page, and cleanup destroys it,
// so no test sees another's fields, tab, clipboard use or recorded dialogs.
class MatchFormTest : public QObject {
  Q_OBJECT

  using Driver = WorksheetDriver<kalvex::TMatchForm>;
  std::unique_ptr<Driver> m_driver;
  Driver& d() { return *m_driver; }

  // The click lands at the middle of the tab's rectangle, so the tab bar's own mouse handling
  // picks the tab, as it would for a user. If the check below fails, QCOMPARE returns only from
  // this helper, and the calling test goes on.
  void clickTab(int index) {
    QTabBar* tabs = d().child<QTabBar>("NetworkTTabSet");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
  }

 private slots:
  void init() {
    m_driver = std::make_unique<Driver>("TMatchForm", "Output stage");
    QVERIFY(d().open());
  }
  void cleanup() {
    // Any dialog the form shows that the test did not expect fails the test, and the message lists
    // them all.
    QVERIFY2(d().dialogs.unexpected.isEmpty(), qPrintable(d().dialogs.unexpected.join(", ")));
    m_driver.reset();
  }

  void aNewPageShowsTheTopCNetworkOfItsExample() {
    QCOMPARE(d().form()->windowTitle(), QString("Match : Output stage"));
    QCOMPARE(d().field("R1TEdit")->text(), QString("1000"));
    QCOMPARE(d().field("FreqTEdit")->text(), QString("1M"));
    QCOMPARE(d().child<QTabBar>("NetworkTTabSet")->currentIndex(), 7);
    QCOMPARE(d().child<QTabBar>("NetworkTTabSet")->tabText(7), QString("Top C"));
    // At the defaults no network may be left uncalculated.
    for (const auto& network : d().form()->result().networks) QVERIFY(network.computed);
    QCOMPARE(d().label("WarningTLabel"), QString());
    QVERIFY(!d().form()->pageQueryModified());
    QVERIFY(!d().form()->isResizable());
  }

  void enterRecalculatesEveryNetwork() {
    // Q = 2 is too low for the Pi network, which keeps its own message, while the L network still
    // calculates. The shared warning label stays empty, so a single network's message never
    // reaches it.
    d().enter("QTEdit", "2");
    const kalvex::MatchResult& result = d().form()->result();
    QCOMPARE(result[MatchNetwork::Pi].message, std::string("Need Q > 3.00"));
    QVERIFY(result[MatchNetwork::LNetwork].computed);
    QCOMPARE(d().label("WarningTLabel"), QString());
    QVERIFY(d().form()->pageQueryModified());
    // A frequency of 1m (millihertz) makes inductances a billion times larger.
    d().enter("QTEdit", "12");
    // Q goes back to 12 first so that Top C calculates and has a component to measure.
    const double mega = d().form()->result()[MatchNetwork::TopC].components[0].value;
    d().enter("FreqTEdit", "1m");
    // The frequency drops from 1e6 to 1e-3 Hz, a factor of 1e9, and the first Top C component
    // grows by that same factor.
    QCOMPARE(d().form()->result()[MatchNetwork::TopC].components[0].value / mega, 1e9);
  }

  void warningsStayInTheLabelAndTakeTheFocus() {
    d().enter("R2TEdit", "0");
    QCOMPARE(d().label("WarningTLabel"), QString("Need R2 > 0"));
    QCOMPARE(QApplication::focusWidget(), d().field("R2TEdit"));
    QVERIFY(!d().form()->result()[MatchNetwork::TopC].computed);
    d().enter("R2TEdit", "ten");
    QCOMPARE(d().label("WarningTLabel"), QString("Numbers needed !"));
    // With R1 still at its default of 1000, an R2 of 2000 breaks the rule that R1 must be at least
    // R2.
    d().enter("R2TEdit", "2000");
    QCOMPARE(d().label("WarningTLabel"), QString("Need R1 >= R2"));
    // None of the three warnings above may open a dialog; they show only in the label.
    QVERIFY(d().dialogs.informations.isEmpty());
    QVERIFY(d().dialogs.errors.isEmpty());
    // A frequency that is not above zero is also said by the general error display.
    d().enter("R2TEdit", "100");
    // R2 was set back to a valid value first, so the warning that follows can only come from the
    // frequency.
    d().enter("FreqTEdit", "0");
    QCOMPARE(d().dialogs.errors, QStringList{"Need Frequency > 0"});
    QCOMPARE(d().label("WarningTLabel"), QString("Need Frequency > 0"));
    QCOMPARE(QApplication::focusWidget(), d().field("FreqTEdit"));
  }

  void theTabSetChoosesTheSchematicAndIsStored() {
    const QImage topC = d().form()->diagram()->toImage();
    clickTab(2);
    QVERIFY(d().form()->diagram()->toImage() != topC);
    QVERIFY(d().form()->pageQueryModified());
    d().form()->pageStore();
    QCOMPARE(d().page().data().at(0), std::uint8_t{2});  // the tab integer comes first
    QCOMPARE(d().form()->readRequest().network, 2);
  }

  void inputsSurviveClosingAndReopening() {
    clickTab(1);
    const std::pair<const char*, const char*> texts[] = {
        {"R1TEdit", "50"}, {"R2TEdit", "12.5"}, {"QTEdit", "4"}, {"FreqTEdit", "7.1M"}};
    for (const auto& [name, text] : texts) d().type(name, text);
    QVERIFY(d().reopen());
    for (const auto& [name, text] : texts) QCOMPARE(d().field(name)->text(), QString(text));
    QCOMPARE(d().child<QTabBar>("NetworkTTabSet")->currentIndex(), 1);
    // The load recalculated: N = sqrt(50 / 12.5) = 2.
    QCOMPARE(d().form()->result()[MatchNetwork::Transformer].extra, std::string("N = 2.00 : 1"));
    QVERIFY(!d().form()->pageQueryModified());
  }

  void aStoredPageThatDoesNotCalculateLoadsQuietly() {
    kalvex::MatchRequest request;
    request.frequency = "0";
    // The stored page is built from a request whose frequency is "0", so it fails the same
    // frequency check as the typed value above.
    QVERIFY(d().openWith(kalvex::matchPageContent(request)));
    QVERIFY(d().dialogs.errors.isEmpty());
    QCOMPARE(d().label("WarningTLabel"), QString("Need Frequency > 0"));
    // When the page is loaded, the warning is shown but the focus is not moved to the field.
    QVERIFY(QApplication::focusWidget() != d().field("FreqTEdit"));
  }

  void copyAndPrintShowEveryNetworkAndTheSchematic() {
    QTest::mouseClick(d().child<QPushButton>("CopyResultsBtn"), Qt::LeftButton);
    const QString text = QApplication::clipboard()->text();
    QVERIFY2(text.startsWith("Match : Output stage\n"), qPrintable(text));
    // The drawn network first, then the others.
    QVERIFY(text.indexOf("\nTop C\n") < text.indexOf("\nTapped C\n"));
    // These figures come from the default inputs, which the new page was calculated with in init.
    QVERIFY(text.contains("C2 =") && text.contains("530.52 pF"));
    QVERIFY(text.contains("N = 3.16 : 1"));

    QTemporaryDir folder;
    const QString pdf = folder.filePath("match.pdf");
    d().printTo(pdf);
    // Passing "-" makes pdftotext write the text to standard output, which the helper returns.
    const QString printed = Driver::run("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(printed.contains("530.52 pF"), qPrintable(printed));
    // The schematic is the only picture in the printout.
    QCOMPARE(Driver::pdfImageCount(pdf), 1);
  }

  void galleryOfTheNetworks() {
    // Every network draws a picture of its own.
    const kalvex::MatchResult result = kalvex::calculateMatch({});
    const QSize size = d().form()->diagram()->size();
    // Two columns and four rows hold the eight networks. Network i goes to column i % 2 and row i
    // / 2, so i = 5 lands in column 1, row 2.
    QImage gallery(size.width() * 2, size.height() * 4, QImage::Format_RGB32);
    gallery.fill(Qt::white);
    std::vector<QImage> pictures;
    for (int i = 0; i < kalvex::kMatchNetworkCount; ++i) {
      kalvex::TDiagram diagram;
      diagram.resize(size);
      diagram.setOriginLeft(d().form()->diagram()->originLeft());
      diagram.setColor(Qt::white);
      const auto network = static_cast<MatchNetwork>(i);
      // The lambda holds references to network and result. That is sound only because toImage is
      // called in this same iteration, while both are still alive.
      diagram.setOnPaint([&](kalvex::TDiagramPainter& painter) {
        kalvex::TMatchForm::paintNetwork(painter, network, result[network]);
      });
      pictures.push_back(diagram.toImage());
      QPainter(&gallery).drawImage(QPoint(size.width() * (i % 2), size.height() * (i / 2)),
                                   pictures.back());
    }
    // Each pair is compared once: the eight pictures give 28 comparisons.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      for (std::size_t j = i + 1; j < pictures.size(); ++j) QVERIFY(pictures[i] != pictures[j]);
    }
    QVERIFY(
        gallery.save(QDir(QCoreApplication::applicationDirPath()).filePath("match_networks.png")));
  }
};

QTEST_MAIN(MatchFormTest)
#include "match_form_test.moc"
