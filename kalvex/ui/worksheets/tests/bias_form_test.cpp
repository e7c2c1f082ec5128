// The bias window as a user drives it: the node labels of the default stage, a change of circuit
// hiding the fields the circuit has no use for, the spin buttons stepping through the chosen
// series, saturation and cut-off, silence for a text that is no number, the general error display
// for values no circuit can take, close and reopen, and copying and printing with the schematic.
// Writes bias_circuits.png, the seven circuits at the defaults, for a reviewer to look at.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "ui/diagram.h"
#include "ui/worksheets/bias_form.h"
#include "ui/worksheets/tests/worksheet_test_support.h"

class BiasFormTest : public QObject {
  Q_OBJECT

  using Driver = WorksheetDriver<kalvex::TBipolarBiasForm>;
  std::unique_ptr<Driver> m_driver;
  Driver& d() { return *m_driver; }

  void spin(const char* name) { QTest::mouseClick(d().child<QToolButton>(name), Qt::LeftButton); }
  // The four labels at the schematic's nodes.
  QStringList nodeLabels() {
    return {d().label("VcTLabel"), d().label("IcTLabel"), d().label("VeTLabel"),
            d().label("VbTLabel")};
  }

 private slots:
  void init() {
    m_driver = std::make_unique<Driver>("TBipolarBiasForm", "Stage 1");
    QVERIFY(d().open());
  }
  void cleanup() {
    QVERIFY2(d().dialogs.unexpected.isEmpty(), qPrintable(d().dialogs.unexpected.join(", ")));
    m_driver.reset();
  }

  void aNewPageShowsTheOperatingPointAtTheNodes() {
    QCOMPARE(d().form()->windowTitle(), QString("Bipolar Bias : Stage 1"));
    QCOMPARE(nodeLabels(), (QStringList{"4.17  V", "Ic = 5.83 mA", "2.77  V", "3.47  V"}));
    // The labels sit on the schematic, inside it.
    for (const char* name : {"VcTLabel", "IcTLabel", "VeTLabel", "VbTLabel"}) {
      QLabel* label = d().child<QLabel>(name);
      QCOMPARE(label->parentWidget(), d().form()->diagram());
      QVERIFY(d().form()->diagram()->rect().contains(label->geometry()));
    }
    QVERIFY(d().field("Rb2TEdit")->isVisible());
    QVERIFY(!d().field("VbbTEdit")->isVisible());
    QVERIFY(!d().form()->pageQueryModified());
  }

  void aCircuitShowsOnlyTheFieldsItReads() {
    const QImage standard = d().form()->diagram()->toImage();
    d().clickOption("BiasCircuit1");  // C-B
    QVERIFY(!d().field("Rb2TEdit")->isVisible());
    QVERIFY(!d().field("ReTEdit")->isVisible());
    QVERIFY(!d().field("VbbTEdit")->isVisible());
    QVERIFY(!d().child<QToolButton>("ReUp")->isVisible());
    QVERIFY(d().form()->diagram()->toImage() != standard);
    // Ib = (10 - 0.7) / (8200 + 101 x 1000) = 85.16 uA, so Ic = 8.52 mA, and the emitter is
    // grounded.
    QCOMPARE(d().label("IcTLabel"), QString("Ic = 8.52 mA"));
    QCOMPARE(d().label("VeTLabel"), QString("0.0"));
    QVERIFY(d().form()->pageQueryModified());
    // A hidden field is not read: "junk" in Re changes nothing.
    d().field("ReTEdit")->setText("junk");
    QTest::keyClick(d().field("HFETEdit"), Qt::Key_Return);
    QCOMPARE(d().label("IcTLabel"), QString("Ic = 8.52 mA"));
    d().clickOption("BiasCircuit6");  // Vbb Div
    QVERIFY(d().field("VbbTEdit")->isVisible());
    QVERIFY(d().field("Rb2TEdit")->isVisible());
    QCOMPARE(d().label("IcTLabel"), QString());  // Re now shows "junk"
  }

  void spinButtonsStepThroughTheChosenSeries() {
    spin("RcUp");
    QCOMPARE(d().field("RcTEdit")->text(), QString("1200"));
    spin("RcDown");
    spin("RcDown");
    QCOMPARE(d().field("RcTEdit")->text(), QString("820"));
    d().clickOption("Series2");  // E24
    spin("RcUp");
    QCOMPARE(d().field("RcTEdit")->text(), QString("910"));
    // Each spin recalculated: Rc = 910 gives Vc = 10 - 5.8334 mA x 910 = 4.69 V.
    QCOMPARE(d().label("VcTLabel"), QString("4.69  V"));
    d().type("VccTEdit", "0.5");
    spin("VccDown");
    QCOMPARE(d().field("VccTEdit")->text(), QString("0"));
    spin("VccUp");
    QCOMPARE(d().field("VccTEdit")->text(), QString("1"));
  }

  void saturationAndCutoffReplaceTheCollectorVoltage() {
    d().enter("RcTEdit", "10000");
    QCOMPARE(nodeLabels(), (QStringList{"Saturated !", "", "", ""}));
    d().enter("RcTEdit", "1000");
    d().clickOption("BiasCircuit5");  // Vbb
    d().enter("VbbTEdit", "0.5");
    QCOMPARE(nodeLabels(), (QStringList{"Cutoff !", "", "", ""}));
    QVERIFY(d().dialogs.informations.isEmpty() && d().dialogs.errors.isEmpty());
  }

  void aTextThatIsNoNumberEndsSilentlyAndImpossibleValuesAreErrors() {
    d().enter("RcTEdit", "1k");
    QCOMPARE(nodeLabels(), (QStringList{"", "", "", ""}));
    QVERIFY(d().dialogs.informations.isEmpty());
    QVERIFY(d().dialogs.errors.isEmpty());
    d().enter("RcTEdit", "1000");
    d().enter("HFETEdit", "0");
    QCOMPARE(d().dialogs.errors, QStringList{"Need HFE > 0"});
    QCOMPARE(nodeLabels(), (QStringList{"", "", "", ""}));
  }

  void inputsSurviveClosingAndReopening() {
    d().clickOption("BiasCircuit6");
    d().clickOption("Series0");
    const std::pair<const char*, const char*> texts[] = {
        {"VccTEdit", "12"},  {"VbbTEdit", "5"},   {"Rb1TEdit", "10000"}, {"Rb2TEdit", "2200"},
        {"RcTEdit", "2200"}, {"ReTEdit", "1000"}, {"VbeTEdit", "0.65"},  {"HFETEdit", "150"}};
    for (const auto& [name, text] : texts) d().type(name, text);
    QVERIFY(d().reopen());
    for (const auto& [name, text] : texts) QCOMPARE(d().field(name)->text(), QString(text));
    QVERIFY(d().child<QRadioButton>("BiasCircuit6")->isChecked());
    QVERIFY(d().child<QRadioButton>("Series0")->isChecked());
    QVERIFY(d().field("VbbTEdit")->isVisible());
    // Vth = 5 x 2200 / 12200 = 0.9016 V, Rth = 1803.3 ohm: Ic = 0.2516 / (12.02 + 1006.67) A =
    // 247.0 uA.
    QCOMPARE(d().label("IcTLabel"), QString("Ic = 247 uA"));
    QVERIFY(!d().form()->pageQueryModified());
  }

  void copyAndPrintShowThePointAndTheSchematic() {
    QTest::mouseClick(d().child<QPushButton>("CopyResultsBtn"), Qt::LeftButton);
    const QString text = QApplication::clipboard()->text();
    QVERIFY2(text.startsWith("Bipolar Bias : Stage 1\n"), qPrintable(text));
    QVERIFY(text.contains("Bias Circuit") && text.contains("Standard"));
    QVERIFY(text.contains("Ic = 5.83 mA"));
    QVERIFY(!text.contains("Vbb"));  // not a field of this circuit

    QTemporaryDir folder;
    const QString pdf = folder.filePath("bias.pdf");
    d().printTo(pdf);
    QVERIFY(Driver::run("pdftotext", {pdf, "-"}).contains("5.83 mA"));
    QCOMPARE(Driver::pdfImageCount(pdf), 1);
  }

  void galleryOfTheCircuits() {
    const QSize size = d().form()->diagram()->size();
    QImage gallery(size.width() * 4, size.height() * 2, QImage::Format_RGB32);
    gallery.fill(Qt::white);
    for (int i = 0; i < kalvex::kBiasCircuitCount; ++i) {
      d().clickOption(qPrintable(QString("BiasCircuit%1").arg(i)));
      QImage picture(size, QImage::Format_RGB32);
      picture.fill(Qt::white);
      QPainter painter(&picture);
      d().form()->diagram()->QWidget::render(&painter);
      QPainter(&gallery).drawImage(QPoint(size.width() * (i % 4), size.height() * (i / 4)),
                                   picture);
    }
    QVERIFY(
        gallery.save(QDir(QCoreApplication::applicationDirPath()).filePath("bias_circuits.png")));
  }
};

QTEST_MAIN(BiasFormTest)
#include "bias_form_test.moc"
