// The chart component: series read back, automatic and fixed linear axes, logarithmic axes with
// decade labels and a label function, drawing, PNG and PDF export (checked with pdfinfo and
// pdftotext), the clipboard, and the context menu's commands.  It also writes
// rectifier_charts.png beside the test binary: the rectifier's two charts at the default inputs.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "ui/chart.h"
#include "ui/tests/scripted_dialogs.h"
#include "worksheets/rectifier.h"

using kalvex::TChart;
using kalvex::TChartAxis;
using kalvex::TChartSeries;
using kalvex::TChartTick;
using AxisId = kalvex::TChart::AxisId;
using kalvex::TUserDialogs;

namespace {

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList labels(const std::vector<TChartTick>& ticks) {
  QStringList texts;
  for (const TChartTick& tick : ticks) texts << tick.label;
  return texts;
}

// How many pixels of an image are clearly red (or blue): that channel well above the others,
// anti-aliased edges included.
int pixelsOf(const QImage& image, Qt::GlobalColor color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int lead = color == Qt::red ? c.red() : c.blue();
      const int others =
          color == Qt::red ? std::max(c.green(), c.blue()) : std::max(c.red(), c.green());
      if (lead - others > 60) ++count;
    }
  }
  return count;
}

}  // namespace

class ChartTest : public QObject {
  Q_OBJECT

 private slots:
  void seriesAreReadBack() {
    TChart chart;
    const int line = chart.addSeries("ISeries", TChartSeries::Style::Line, Qt::red,
                                     TChartSeries::Axis::Left, false);
    const int points = chart.addSeries("Points", TChartSeries::Style::Points, Qt::blue);
    QCOMPARE(line, 0);
    QCOMPARE(points, 1);
    chart.addPoint(line, 0.0, 1.5);
    chart.addPoint(line, 0.1, 2.5);
    chart.setPoints(points, {{1, 2}, {3, 4}, {5, 6}});
    QCOMPARE(chart.seriesCount(), 2);
    QCOMPARE(chart.series(line).title, QStringLiteral("ISeries"));
    QCOMPARE(chart.series(line).inLegend, false);
    QCOMPARE(chart.series(line).points.size(), 2u);
    QCOMPARE(chart.series(line).points[1], QPointF(0.1, 2.5));
    QCOMPARE(chart.series(points).style, TChartSeries::Style::Points);
    chart.clearSeries(points);
    QVERIFY(chart.series(points).points.empty());
    QCOMPARE(chart.series(line).points.size(), 2u);
    chart.clearAllSeries();
    QVERIFY(chart.series(line).points.empty());
    QCOMPARE(chart.seriesCount(), 2);  // the series stay, emptied
  }

  void automaticLinearAxes() {
    // Time 0 .. 159.9 ms and a voltage of -0.1 .. 12.42 V.
    TChart chart;
    chart.resize(480, 300);
    const int s = chart.addSeries("V", TChartSeries::Style::Line, Qt::red);
    chart.addPoint(s, 0.0, -0.1);
    chart.addPoint(s, 80.0, 12.42);
    chart.addPoint(s, 159.9, 11.08);
    // The bottom axis spans the data exactly.
    QCOMPARE(chart.range(AxisId::Bottom), std::make_pair(0.0, 159.9));
    // The value axis is rounded out to whole steps of 1, 2 or 5 times a power of ten.
    const auto [low, high] = chart.range(AxisId::Left);
    const auto ticks = chart.ticks(AxisId::Left);
    QVERIFY(ticks.size() >= 3);
    const double step = ticks[1].value - ticks[0].value;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    QVERIFY(qFuzzyCompare(mantissa, 1.0) || qFuzzyCompare(mantissa, 2.0) ||
            qFuzzyCompare(mantissa, 5.0));
    QVERIFY(low <= -0.1 && low > -0.1 - step);
    QVERIFY(high >= 12.42 && high < 12.42 + step);
    QCOMPARE(ticks.front().value, low);
    QVERIFY(qAbs(ticks.back().value - high) < 1e-9);
    for (std::size_t k = 1; k < ticks.size(); ++k) {
      QVERIFY(qAbs(ticks[k].value - ticks[k - 1].value - step) < 1e-9 * step);
    }
    // Labels are the plain numbers, zero without a sign.
    for (const TChartTick& tick : ticks) {
      QCOMPARE(tick.label, QString::number(std::round(tick.value / step) * step, 'g', 10));
      QVERIFY(tick.label != QStringLiteral("-0"));
    }
  }

  void fixedRightAxisWithIncrement() {
    // Phase in degrees: the right axis fixed from -180 to 180 in steps of 10.
    TChart chart;
    chart.resize(480, 300);
    chart.addSeries("Phase", TChartSeries::Style::Line, Qt::green, TChartSeries::Axis::Right);
    chart.addPoint(0, 1, -45);
    TChartAxis right;
    right.automatic = false;
    right.minimum = -180;
    right.maximum = 180;
    right.increment = 10;
    chart.setAxis(AxisId::Right, right);
    QCOMPARE(chart.range(AxisId::Right), std::make_pair(-180.0, 180.0));
    const auto ticks = chart.ticks(AxisId::Right);
    QCOMPARE(ticks.size(), 37u);
    QCOMPARE(ticks.front().label, QStringLiteral("-180"));
    QCOMPARE(ticks[18].label, QStringLiteral("0"));
    QCOMPARE(ticks.back().label, QStringLiteral("180"));
  }

  void logarithmicAxisLabelsDecades() {
    TChart chart;
    chart.resize(480, 300);
    chart.addSeries("Mag", TChartSeries::Style::Line, Qt::red);
    chart.setPoints(0, {{0.1, -3}, {-5, 0}, {0, 1}, {3.0, -20}, {1000, -60}});
    TChartAxis bottom;
    bottom.logarithmic = true;
    chart.setAxis(AxisId::Bottom, bottom);
    // Values that are not positive have no place on the axis.
    QCOMPARE(chart.range(AxisId::Bottom), std::make_pair(0.1, 1000.0));
    const auto ticks = chart.ticks(AxisId::Bottom);
    // 1..9 times 0.1, 1, 10, 100, and 1000 itself.
    QCOMPARE(ticks.size(), 37u);
    QVERIFY(qAbs(ticks[1].value - 0.2) < 1e-12);
    QVERIFY(qAbs(ticks[9].value - 1.0) < 1e-12);
    QVERIFY(qAbs(ticks[10].value - 2.0) < 1e-12);
    QStringList labelled;
    for (const TChartTick& tick : ticks) {
      if (!tick.label.isEmpty()) labelled << tick.label;
    }
    QCOMPARE(labelled, QStringList({"0.1", "1", "10", "100", "1000"}));

    // A label function decides every tick's text; here the decades of a sweep from 3 Hz to
    // 4.5 kHz in engineering style.
    chart.setPoints(0, {{3, 0}, {4500, -80}});
    bottom.labelText = [](double value) {
      const double decade = std::round(std::log10(value));
      if (std::fabs(value / std::pow(10.0, decade) - 1) > 1e-9) return QString();
      return decade >= 3 ? QString("%1k").arg(value / 1000) : QString::number(value);
    };
    chart.setAxis(AxisId::Bottom, bottom);
    const auto swept = chart.ticks(AxisId::Bottom);
    QCOMPARE(swept.front().value, 3.0);  // candidates start inside the range
    QVERIFY(qAbs(swept.back().value - 4000) < 1e-9);
    QCOMPARE(labels(swept).join('|'), QStringLiteral("|||||||10|||||||||100|||||||||1k|||"));
  }

  void drawsSeriesInTheirColoursInsideThePlot() {
    TChart chart;
    chart.resize(400, 260);
    chart.setTitle("Load Voltage");
    const int line = chart.addSeries("line", TChartSeries::Style::Line, Qt::red);
    const int points = chart.addSeries("points", TChartSeries::Style::Points, Qt::blue);
    for (int k = 0; k <= 100; ++k) chart.addPoint(line, k, std::sin(k / 10.0));
    chart.setPoints(points, {{10, 0.5}, {50, -0.5}, {90, 0.0}});
    // A point far outside must neither break the drawing nor leave the plot area.
    chart.addPoint(line, 101, 1e300);
    const QImage image = chart.toImage();
    QCOMPARE(image.size(), QSize(400, 260));
    QVERIFY(pixelsOf(image, Qt::red) > 200);
    QVERIFY(pixelsOf(image, Qt::blue) >= 3 * 25);
    // Nothing red above the plot area (the title's band).
    QVERIFY(pixelsOf(image.copy(0, 0, 400, 20), Qt::red) == 0);
    // An emptied chart draws no series (the legend, which would show the colours, is hidden).
    chart.clearAllSeries();
    chart.setLegendVisible(false);
    QCOMPARE(pixelsOf(chart.toImage(), Qt::red), 0);
  }

  void noLineIsDrawnAcrossAWrap() {
    // A phase rising through 180 degrees shows again at -180: with the wrap range the chart draws
    // no vertical line across the plot at the wrap.
    TChart chart;
    chart.resize(400, 260);
    chart.setLegendVisible(false);
    TChartAxis axis;
    axis.automatic = false;
    axis.minimum = -180;
    axis.maximum = 180;
    chart.setAxis(AxisId::Left, axis);
    const int phase = chart.addSeries("phase", TChartSeries::Style::Line, Qt::red);
    for (int k = 0; k <= 100; ++k) {
      chart.addPoint(phase, k, std::remainder(90.0 + 7.2 * k, 360.0));
    }
    const int wrapped = pixelsOf(chart.toImage(), Qt::red);
    chart.setWrapRange(phase, 360.0);
    const int broken = pixelsOf(chart.toImage(), Qt::red);
    QCOMPARE(chart.series(phase).points.size(), std::size_t{101});
    // The plot is over 150 pixels high; each of the two wraps drew a line of about that height.
    QVERIFY2(wrapped - broken > 250, qPrintable(QString("%1 %2").arg(wrapped).arg(broken)));
    QVERIFY(broken > 300);
  }

  void exportsPngAndVectorPdf() {
    QTemporaryDir folder;
    TChart chart;
    chart.resize(480, 300);
    chart.setTitle("Load Voltage ( volts ) vs Time from switch-on ( msec )");
    chart.setFoot("foot text");
    chart.addSeries("VSeries", TChartSeries::Style::Line, Qt::red, TChartSeries::Axis::Left, false);
    chart.setPoints(0, {{0, 0}, {70, 12}, {140, 11}});

    const QString png = folder.filePath("chart.png");
    chart.exportPng(png);
    QCOMPARE(QImage(png).size(), QSize(480, 300));

    const QString pdf = folder.filePath("chart.pdf");
    chart.exportPdf(pdf);
    const QString info = run("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+480 x 300 pts")), qPrintable(info));
    // The texts are text in the PDF, not pixels.
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.contains("Load Voltage ( volts ) vs Time from switch-on ( msec )"),
             qPrintable(text));
    QVERIFY(text.contains("foot text"));
    QVERIFY(text.contains("100"));  // a tick label of the time axis

    // A file that cannot be written names itself.
    const QString missing = folder.filePath("no/such/folder/chart.pdf");
    for (bool asPdf : {false, true}) {
      try {
        asPdf ? chart.exportPdf(missing) : chart.exportPng(missing);
        QFAIL("an unwritable file was accepted");
      } catch (const std::runtime_error& failure) {
        QVERIFY2(QString(failure.what()).startsWith("Cannot write file " + missing),
                 failure.what());
      }
    }

    // An export replaces the file as a whole (made in memory, written to a new file, renamed
    // over the old one): a second hard link to the old file keeps the old bytes.
    for (bool asPdf : {false, true}) {
      const QString target = folder.filePath(asPdf ? "old.pdf" : "old.png");
      const QString other = folder.filePath(asPdf ? "other.pdf" : "other.png");
      {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old bytes");
      }
      std::filesystem::create_hard_link(target.toStdString(), other.toStdString());
      asPdf ? chart.exportPdf(target) : chart.exportPng(target);
      QFile kept(other);
      QVERIFY(kept.open(QIODevice::ReadOnly));
      QCOMPARE(kept.readAll(), QByteArray("old bytes"));
      QFile written(target);
      QVERIFY(written.open(QIODevice::ReadOnly));
      QVERIFY(written.readAll().startsWith(asPdf ? "%PDF" : "\x89PNG"));
    }
  }

  void copiesPictureAndNumbers() {
    TChart chart;
    chart.resize(300, 200);
    chart.addSeries("ISeries", TChartSeries::Style::Line, Qt::red);
    chart.setPoints(0, {{0, 0}, {0.1, 2.5}});
    chart.copyToClipboard();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasImage());
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), QSize(300, 200));
    QCOMPARE(data->text(), QStringLiteral("ISeries\nX\tY\n0\t0\n0.1\t2.5\n\n"));
  }

  void contextMenuSavesThroughTheGivenDialogs() {
    QTemporaryDir folder;
    TChart chart;
    chart.resize(300, 200);
    QMenu plain;
    chart.fillContextMenu(plain);
    QCOMPARE(plain.actions().size(), 1);  // only Copy without file dialogs

    QStringList asked, errors;
    QString answer = folder.filePath("saved.pdf");
    chart.setFileDialogs(
        [&](const QString& caption, const QString&) {
          asked << caption;
          return answer;
        },
        [&](const QString& message) { errors << message; });
    QMenu menu;
    chart.fillContextMenu(menu);
    QCOMPARE(menu.actions().size(), 3);
    menu.actions()[2]->trigger();  // Save as PDF
    QCOMPARE(asked, QStringList({"Save Chart as PDF"}));
    QVERIFY(QFileInfo(answer).size() > 0);
    answer = folder.filePath("missing/saved.png");
    menu.actions()[1]->trigger();  // Save as PNG, into a folder that does not exist
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].startsWith("Cannot write file " + answer));
    answer.clear();  // cancelled: nothing happens
    menu.actions()[1]->trigger();
    QCOMPARE(errors.size(), 1);
  }

  void contextMenuSavesThroughTheProgramsDialogs() {
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    TChart chart;
    chart.resize(300, 200);
    chart.setFileDialogs(dialogs);
    QMenu menu;
    chart.fillContextMenu(menu);
    QCOMPARE(menu.actions().size(), 3);
    const QString png = folder.filePath("saved.png");
    dialogs.saveFileNames = {png, png, png, folder.filePath("missing/saved.pdf")};
    menu.actions()[1]->trigger();
    QCOMPARE(dialogs.fileDialogs, QStringList{"save|PNG pictures (*.png)|"});
    QCOMPARE(QImage(png).size(), QSize(300, 200));
    // An existing file is replaced only when the user says so.
    chart.resize(200, 100);
    dialogs.answers = {TUserDialogs::Answer::No, TUserDialogs::Answer::Yes};
    menu.actions()[1]->trigger();
    QCOMPARE(dialogs.questions, QStringList{"OK to overwrite " + png});
    QCOMPARE(QImage(png).size(), QSize(300, 200));
    menu.actions()[1]->trigger();
    QCOMPARE(QImage(png).size(), QSize(200, 100));
    // A failure reaches the general error display, naming the file.
    menu.actions()[2]->trigger();
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY(
        dialogs.errors[0].startsWith("Cannot write file " + folder.filePath("missing/saved.pdf")));
    QVERIFY(dialogs.unexpected.isEmpty());
  }

  void rectifierChartsForAReviewer() {
    // The rectifier's charts at the default inputs, as its window sets them up.
    const kalvex::RectifierResult result = kalvex::calculateRectifier({});
    TChart current, voltage;
    current.setTitle(" | Secondary Current |  ( Amps )  vs Time from switch-on ( msec )");
    voltage.setTitle("Load Voltage ( volts ) vs Time from switch-on ( msec )");
    current.addSeries("ISeries", TChartSeries::Style::Line, Qt::red, TChartSeries::Axis::Left,
                      false);
    voltage.addSeries("VSeries", TChartSeries::Style::Line, Qt::red, TChartSeries::Axis::Left,
                      false);
    for (std::size_t k = 0; k < result.timeMs.size(); ++k) {
      current.addPoint(0, result.timeMs[k], result.currentAmps[k]);
      voltage.addPoint(0, result.timeMs[k], result.outputVolts[k]);
    }
    QCOMPARE(current.series(0).points.size(), result.timeMs.size());
    QImage both(640, 600, QImage::Format_ARGB32_Premultiplied);
    both.fill(Qt::white);
    {
      QPainter painter(&both);
      current.render(painter, QRectF(0, 0, 640, 300));
      voltage.render(painter, QRectF(0, 300, 640, 300));
    }
    QVERIFY(
        both.save(QDir(QCoreApplication::applicationDirPath()).filePath("rectifier_charts.png")));
  }
};

QTEST_MAIN(ChartTest)
#include "chart_test.moc"
