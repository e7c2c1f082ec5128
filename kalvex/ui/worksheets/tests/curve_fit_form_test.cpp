// The curve-fit window as a user drives it: typing points into the list (Enter and the arrow keys
// work there as in any text), stepping the order, "Calculate", the order lowered for two points,
// the messages for a line that is no number and for points no polynomial fits, "Clear", the
// inputs surviving close and reopen, and the printed page with the chart.
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include "ui/chart.h"
#include "ui/worksheets/curve_fit_form.h"
#include "ui/worksheets/tests/worksheet_test_support.h"

class CurveFitFormTest : public QObject, private WorksheetTest<kalvex::TCurveFitForm> {
  Q_OBJECT

  QPlainTextEdit* input() const { return child<QPlainTextEdit>("InputTMemo"); }
  QString output() const { return child<QPlainTextEdit>("OutputTMemo")->toPlainText(); }
  const kalvex::TChartSeries& series(int index) const { return form()->chart()->series(index); }

  // Replaces the point list by typing, one Enter per line break.
  void typePoints(const QStringList& lines) {
    input()->setFocus();
    input()->selectAll();
    QTest::keyClick(input(), Qt::Key_Delete);
    for (int i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(input(), Qt::Key_Return);
      QTest::keyClicks(input(), lines[i]);
    }
  }
  void calculate() { QTest::mouseClick(child<QPushButton>("CalculateTButton"), Qt::LeftButton); }

 private slots:
  void init() {
    newProject();
    openNewPage("TCurveFitForm", "Cosine");
  }
  void cleanup() {
    closeProject();
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(", ")));
  }

  void aNewPageFitsItsSevenPoints() {
    QCOMPARE(form()->windowTitle(), QString("Curve Fit : Cosine"));
    QCOMPARE(input()->toPlainText().split('\n').size(), 7);
    QCOMPARE(child<QSpinBox>("DegreeTSpinEdit")->value(), 4);
    QCOMPARE(output().split('\n'),
             QStringList({"  0.0245301118 x^ 4", "  0.7150852495 x^ 3", " -1.0168388380 x^ 2",
                          " -1.2539021143 x^ 1", "  0.7053259615"}));
    QCOMPARE(series(0).points.size(), std::size_t{7});
    QCOMPARE(series(1).points.size(), std::size_t{201});
    QVERIFY(!form()->pageQueryModified());
    QVERIFY(form()->grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath("curve_fit.png")));
  }

  void typingInThePointListKeepsEnterAndArrows() {
    typePoints({"0,1", "1,3", "2,5"});
    // Enter made line breaks and fitted nothing: the old coefficients stand.
    QCOMPARE(input()->toPlainText(), QString("0,1\n1,3\n2,5"));
    QCOMPARE(output().split('\n').size(), 5);
    QVERIFY(form()->pageQueryModified());
    // Up moves the cursor to the line above, not the focus away.
    QTest::keyClick(input(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), input());
    QCOMPARE(input()->textCursor().blockNumber(), 1);
    // The order box steps with its arrow keys; three points allow order 2 at most.
    QSpinBox* order = child<QSpinBox>("DegreeTSpinEdit");
    order->setFocus();
    QTest::keyClick(order, Qt::Key_Down);
    QTest::keyClick(order, Qt::Key_Down);
    QCOMPARE(order->value(), 2);
    QTest::keyClick(order, Qt::Key_Return);
    QCOMPARE(output().split('\n'),
             QStringList({"  0.0000000000 x^ 2", "  2.0000000000 x^ 1", "  1.0000000000"}));
  }

  void twoPointsLowerTheOrder() {
    typePoints({"1,2", "3,8"});
    calculate();
    QCOMPARE(child<QSpinBox>("DegreeTSpinEdit")->value(), 1);
    QCOMPARE(output(), QString("  3.0000000000 x^ 1\n -1.0000000000"));
    QCOMPARE(series(1).points.front(), QPointF(1, 2));
    QCOMPARE(series(1).points.back(), QPointF(3, 8));
  }

  void aLineThatIsNoNumberIsShownToTheUser() {
    typePoints({"0,1", "1,3", "2, 5", "3,7"});
    calculate();
    QCOMPARE(m_dialogs->informations, QStringList({"NumberNeeded !"}));
    QCOMPARE(QApplication::focusWidget(), input());
    QCOMPARE(input()->textCursor().selectedText(), QString("2, 5"));
    QVERIFY(output().isEmpty());
    QVERIFY(series(1).points.empty());
  }

  void pointsNoPolynomialFits() {
    typePoints({"2,1", "2,3", "2,5"});
    calculate();
    QCOMPARE(m_dialogs->errors, QStringList({"No polynomial fits these points."}));
    QVERIFY(output().isEmpty());
    QCOMPARE(series(0).points.size(), std::size_t{3});
    QVERIFY(series(1).points.empty());
  }

  void clearEmptiesListAndChart() {
    QTest::mouseClick(child<QPushButton>("ClearTButton"), Qt::LeftButton);
    QVERIFY(input()->toPlainText().isEmpty());
    QVERIFY(output().isEmpty());
    QVERIFY(series(0).points.empty());
    QVERIFY(series(1).points.empty());
    // Fitting nothing says nothing.
    calculate();
    QVERIFY(m_dialogs->informations.isEmpty());
    QVERIFY(m_dialogs->errors.isEmpty());
  }

  void inputsSurviveCloseAndReopen() {
    typePoints({"-1,1", "0,0", "1,1", "2,4.5"});
    child<QSpinBox>("DegreeTSpinEdit")->setValue(2);
    calculate();
    const QString fitted = output();
    reopen();
    QCOMPARE(input()->toPlainText(), QString("-1,1\n0,0\n1,1\n2,4.5"));
    QCOMPARE(child<QSpinBox>("DegreeTSpinEdit")->value(), 2);
    QCOMPARE(output(), fitted);
    QVERIFY(!form()->pageQueryModified());
  }

  void printingShowsPointsCoefficientsAndChart() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("fit.pdf");
    printTo(pdf);
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.contains("-0.15,0.86602540"), qPrintable(text));
    QVERIFY(text.contains("0.0245301118 x^ 4"));
    QCOMPARE(pdfImageCount(pdf), 1);
  }
};

QTEST_MAIN(CurveFitFormTest)
#include "curve_fit_form_test.moc"
