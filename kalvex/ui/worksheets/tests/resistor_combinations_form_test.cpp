// The resistor combinations window as a user drives it: the target typed and Enter pressed, a
// click on another series, a target that is no number or not above zero, the inputs surviving
// close and reopen, and the printed page with both drawings.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTemporaryDir>

#include "ui/diagram.h"
#include "ui/worksheets/resistor_combinations_form.h"
#include "ui/worksheets/tests/worksheet_test_support.h"

namespace {

// The number of pixels of a picture that are not white: the drawing's ink.
int ink(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != qRgb(255, 255, 255);
  }
  return count;
}

}  // namespace

class ResistorCombinationsFormTest : public QObject,
                                     private WorksheetTest<kalvex::TNonStandardForm> {
  Q_OBJECT

  void typeTarget(const QString& text) {
    QLineEdit* edit = child<QLineEdit>("TargetTEdit");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

 private slots:
  void init() {
    newProject();
    openNewPage("TNonStandardForm", "Divider");
  }
  void cleanup() {
    closeProject();
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(", ")));
  }

  void aNewPageShowsItsExample() {
    QCOMPARE(form()->windowTitle(), QString("Resistor Combinations : Divider"));
    QVERIFY(child<QRadioButton>("Series1")->isChecked());  // E12
    QCOMPARE(form()->result().seriesTexts.value, std::string("Value : 1.2330 k"));
    QCOMPARE(form()->result().parallelTexts.error, std::string("Error : -0.20%"));
    QVERIFY(!form()->pageQueryModified());
  }

  void enterAndTheSeriesRecalculate() {
    typeTarget("4500");
    QCOMPARE(form()->result().seriesTexts.first, std::string("2.70 k"));
    QCOMPARE(form()->result().seriesTexts.second, std::string("1.80 k"));
    QCOMPARE(form()->result().parallelTexts.value, std::string("Value : 4.5055 k"));
    QVERIFY(form()->pageQueryModified());
    // On E6 the closest pair to 1270 is 1000 + 220 (error 50), not 1000 + 330.
    typeTarget("1270");
    clickOption("Series0");
    QCOMPARE(form()->result().seriesTexts.second, std::string("220  "));
    QCOMPARE(form()->result().seriesTexts.error, std::string("Error : -3.94%"));
    for (const char* name : {"SeriesTDiagram", "ParallelTDiagram"}) {
      const QImage picture = child<kalvex::TDiagram>(name)->toImage();
      QVERIFY(ink(picture) > 300);
      QVERIFY(picture.save(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QString("combinations_%1.png").arg(name))));
    }
  }

  void targetsThatGiveNothing() {
    typeTarget("0");
    QCOMPARE(child<QLabel>("WarningTLabel")->text(), QString("Need Target > 0"));
    QCOMPARE(ink(child<kalvex::TDiagram>("SeriesTDiagram")->toImage()), 0);
    typeTarget("4k7");  // a plain number is asked for: nothing is shown and nothing said
    QCOMPARE(child<QLabel>("WarningTLabel")->text(), QString());
    QCOMPARE(ink(child<kalvex::TDiagram>("ParallelTDiagram")->toImage()), 0);
    QVERIFY(m_dialogs->informations.isEmpty());
    QVERIFY(m_dialogs->errors.isEmpty());
  }

  void inputsSurviveCloseAndReopen() {
    typeTarget("56.78");
    clickOption("Series2");
    const std::string value = form()->result().parallelTexts.value;
    reopen();
    QCOMPARE(child<QLineEdit>("TargetTEdit")->text(), QString("56.78"));
    QVERIFY(child<QRadioButton>("Series2")->isChecked());
    QCOMPARE(form()->result().parallelTexts.value, value);
    QVERIFY(!form()->pageQueryModified());
  }

  void copyAndPrint() {
    typeTarget("4500");
    QTest::mouseClick(child<QPushButton>("CopyResultsBtn"), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(copied.contains("Target Value    4500\n"), qPrintable(copied));
    QVERIFY(copied.contains("Value : 4.5055 k"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath("pairs.pdf");
    printTo(pdf);
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.contains("Error : 0.12%"), qPrintable(text));
    QCOMPARE(pdfImageCount(pdf), 2);
  }
};

QTEST_MAIN(ResistorCombinationsFormTest)
#include "resistor_combinations_form_test.moc"
