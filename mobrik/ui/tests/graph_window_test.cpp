// Graph windows: a new one for the task, the samples of a run with the growing time axis, the
// mouse read-out, the press-and-hold buttons and keys, the variables dialog with its checks,
// and copying, exporting and saving the graph.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <sstream>

#include "graph/graph_axes.h"
#include "ui/graph_variables_dialog.h"
#include "ui/graph_window.h"
#include "ui/hold_button.h"
#include "ui/main_window.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

QAction* action(QWidget& window, const char* name) {
  auto* found = window.findChild<QAction*>(name);
  if (found == nullptr) qFatal("no action %s", name);
  return found;
}

template <typename T>
T* child(QWidget& parent, const char* name) {
  auto* found = parent.findChild<T*>(name);
  if (found == nullptr) qFatal("no child %s", name);
  return found;
}

int pixelsOfColour(const QImage& picture, QColor colour) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
          std::abs(c.blue() - colour.blue()) < 40)
        ++count;
    }
  return count;
}

std::string fileText(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

class GraphWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAnsweringDialogs> dialogs;
  std::unique_ptr<TSDIAppForm> window;

  TMechanism& task() { return window->document().task; }

  TGraphWindow* newGraph() {
    action(*window, "NewGraphicWindow1")->trigger();
    TGraphWindow* graph = window->graphWindows().back();
    graph->resize(520, 420);
    // Clear of the main window: the offscreen screen gives the mouse to the first window
    // under it, whatever stands in front.
    graph->move(window->frameGeometry().right() + 1, 0);
    if (!QTest::qWaitForWindowExposed(graph)) qFatal("graph window not shown");
    return graph;
  }

  void runToTheEnd() {
    action(*window, "Animation1")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!window->running(), 30000);
  }

  TGrVarForm* openDialog(TGraphWindow& graph) {
    action(graph, "SetVariables")->trigger();
    auto* dialog = graph.findChild<TGrVarForm*>();
    if (dialog == nullptr || !dialog->isVisible()) qFatal("no variables dialog");
    return dialog;
  }

  void pressOk(TGrVarForm& dialog) {
    QTest::mouseClick(child<QDialogButtonBox>(dialog, nullptr)->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
  }

 private slots:
  void init() {
    dialogs = std::make_unique<TAnsweringDialogs>();
    window = std::make_unique<TSDIAppForm>(*dialogs);
    QVERIFY(window->startUp(shippedData()));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  void cleanup() {
    window.reset();
    dialogs.reset();
  }

  // F12 on a task of 10 s: "Show graphs" with the abscissa 0 ... 11 and the ordinate -1 ... 1.
  void aNewGraphWindowCoversTheTaskTime() {
    QCOMPARE(action(*window, "NewGraphicWindow1")->shortcut(), QKeySequence("F12"));
    task().options.ftime = 10;
    TGraphWindow* graph = newGraph();
    QCOMPARE(graph->windowTitle(), QString("Show graphs"));
    QCOMPARE(task().graphWindows.size(), 1u);
    const GraphWindowData& data = task().graphWindows[0];
    QCOMPARE(data.minx, 0.0);
    QCOMPARE(data.maxx, 11.0);
    QCOMPARE(data.defaultMaxx, 11.0);
    QCOMPARE(data.miny, -1.0);
    QCOMPARE(data.maxy, 1.0);
    QCOMPARE(child<THoldButton>(*graph, "OrdinateScaleButton")->toolTip(),
             QString("Change ordinate scale"));
    QCOMPARE(child<THoldButton>(*graph, "LeftBorderButton")->toolTip(),
             QString("Shift left graph border"));
    QCOMPARE(action(*graph, "CopyGraph")->text(), QString("Copy graph to clipboard"));
    // Closed, it leaves the task.
    graph->close();
    QVERIFY(window->graphWindows().isEmpty());
    QVERIFY(task().graphWindows.empty());
  }

  // The pendulum's angle (red) and angular velocity (green) over 25 s at 10 frames per second:
  // one sample per frame, the time axis grows by 11 whenever the time passes its end (to 33),
  // and the next run starts from 0 ... 11 again.
  void aRunPlotsItsSamplesAndWidensTheTimeAxis() {
    QVERIFY(window->openTask(example("pendulum.msf")));
    task().options.fdelay2real = false;
    task().options.ftime = 25;
    task().options.fframe = 10;
    TGraphWindow* graph = window->graphWindows()[0];
    QCOMPARE(pixelsOfColour(graph->picture(), Qt::red), 0);
    runToTheEnd();
    // Frames k = 1 ... 252: frame k is computed while (k - 1) / 10 s is not beyond 25 s.
    QCOMPARE(graph->samples().time.size(), 252u);
    QCOMPARE(task().graphWindows[0].maxx, 33.0);
    QCOMPARE(task().graphWindows[0].defaultMaxx, 11.0);
    // Released at rest at 30 degrees: at first theta = theta0 - (m g d / I_pivot) sin(theta0)
    // t^2 / 2 with I_pivot = 0.02 + 1 * 1^2, good to about 3e-4 rad at the first frame's time.
    const double t = graph->samples().time.front();
    const double expected = 0.5235987755982988 - 9.81 / 1.02 * 0.5 * t * t / 2;
    QVERIFY(t >= 0.1 && t < 0.2);
    QVERIFY2(std::abs(graph->samples().value1.front() - expected) < 1e-3,
             qPrintable(QString::number(graph->samples().value1.front())));
    QVERIFY(pixelsOfColour(graph->picture(), Qt::red) > 50);
    QVERIFY(pixelsOfColour(graph->picture(), QColor(0, 255, 0)) > 50);

    task().options.ftime = 1;
    action(*window, "Animation1")->trigger();
    QCOMPARE(task().graphWindows[0].maxx, 11.0);
    QTRY_VERIFY_WITH_TIMEOUT(!window->running(), 30000);
    QCOMPARE(graph->samples().time.size(), 12u);
  }

  // The values under the mouse: the plot lies 40 px from the left, 45 px from the top, 20 px
  // from the right and 45 px from the bottom of the drawing area.
  void theMouseShowsTheValuesUnderIt() {
    task().options.ftime = 10;
    TGraphWindow* graph = newGraph();
    TGraphPlot* plot = graph->plot();
    const int width = plot->width() - 60, height = plot->height() - 90;
    // A quarter of the width in and halfway down: x = 11 / 4, y = 0.
    const QPoint at(40 + width / 4, 45 + height / 2);
    QTest::mouseMove(plot, at);
    QTRY_COMPARE(graph->statusText(1), QString("Choose reference point"));
    const double x = 11.0 * (width / 4) / width, y = 1.0 - 2.0 * (height / 2) / height;
    QCOMPARE(graph->statusText(2),
             QString::fromStdString(MouseReadout(x, 11.0 / width / 2, y, 2.0 / height / 2)));
    QVERIFY(graph->statusText(2).startsWith("( x=2.75"));
    QVERIFY(graph->referencePoint());
    QCOMPARE(graph->referencePoint()->x(), x);
  }

  // Held buttons: left button in, right button out by 1.05 about the reference point; shifts of
  // 1 % of the width; the left border 2 px; arrow and keypad keys like the buttons.
  void buttonsAndKeysScaleAndMoveTheRanges() {
    task().options.ftime = 10;
    TGraphWindow* graph = newGraph();
    GraphWindowData& data = task().graphWindows[0];
    auto* ordinate = child<THoldButton>(*graph, "OrdinateScaleButton");
    // No reference point yet: about the middle, 0.
    QTest::mousePress(ordinate, Qt::LeftButton);
    QTest::mouseRelease(ordinate, Qt::LeftButton);
    QCOMPARE(data.maxy, 1 / 1.05);
    QCOMPARE(data.miny, -1 / 1.05);
    QTest::mousePress(ordinate, Qt::RightButton);
    QTest::mouseRelease(ordinate, Qt::RightButton);
    QVERIFY(std::abs(data.maxy - 1.0) < 1e-15);

    // About the point under the mouse (x = 0 at the plot's left edge).
    QTest::mouseMove(graph->plot(), QPoint(40, 100));
    QTRY_VERIFY(graph->referencePoint());
    auto* abscissa = child<THoldButton>(*graph, "AbscissaScaleButton");
    QTest::mousePress(abscissa, Qt::LeftButton);
    QTest::mouseRelease(abscissa, Qt::LeftButton);
    QCOMPARE(data.minx, 0.0);
    QCOMPARE(data.maxx, 11 / 1.05);
    QCOMPARE(data.defaultMaxx, 11.0);  // the buttons leave the default range alone

    data.minx = 0, data.maxx = 10;
    auto* leftRight = child<THoldButton>(*graph, "LeftRightButton");
    QTest::mousePress(leftRight, Qt::LeftButton);
    QTest::mouseRelease(leftRight, Qt::LeftButton);
    QCOMPARE(data.minx, 0.1);
    QCOMPARE(data.maxx, 10.1);
    QTest::keyClick(graph, Qt::Key_Left);
    QVERIFY(std::abs(data.minx) < 1e-12);
    QTest::keyClick(graph, Qt::Key_Up);
    QCOMPARE(data.miny, -1 + 0.02);
    QTest::keyClick(graph, Qt::Key_Plus, Qt::KeypadModifier);
    QVERIFY(data.maxx - data.minx < 10);

    auto* border = child<THoldButton>(*graph, "LeftBorderButton");
    QTest::mousePress(border, Qt::RightButton);
    QTest::mouseRelease(border, Qt::RightButton);
    QCOMPARE(graph->margins().left, 42);
    QTest::mousePress(border, Qt::LeftButton);
    QTest::mouseRelease(border, Qt::LeftButton);
    QTest::mousePress(border, Qt::LeftButton);
    QTest::mouseRelease(border, Qt::LeftButton);
    QCOMPARE(graph->margins().left, 38);
  }

  // Choosing variable 2 as abscissa while only variable 1 is set is refused, the choice goes
  // back to time; ranges that are no numbers or upside down are refused and the old ones stay;
  // good ones become the ranges and the abscissa range the default.
  void theVariablesDialogChecksItsChoices() {
    QVERIFY(window->openTask(example("pendulum.msf")));
    TGraphWindow* graph = window->graphWindows()[0];
    const double maxy = task().graphWindows[0].maxy;
    TGrVarForm* dialog = openDialog(*graph);
    QCOMPARE(dialog->windowTitle(), QString("Choose graph variables"));
    QCOMPARE(child<QLineEdit>(*dialog, "MaxYEdit")->text(), QString::number(maxy));
    child<QSpinBox>(*dialog, "BodySpin2")->setValue(0);
    QVERIFY(!child<QComboBox>(*dialog, "IntervalList2")->isEnabled());  // w is no angle
    QVERIFY(child<QComboBox>(*dialog, "IntervalList1")->isEnabled());   // angle
    auto* second = child<QRadioButton>(*dialog, "AbscissaVariable2");
    second->click();
    QCOMPARE(dialogs->texts(), QStringList{"Variable 2 is not initialize!"});
    QVERIFY(child<QRadioButton>(*dialog, "AbscissaTime")->isChecked());

    child<QLineEdit>(*dialog, "MaxYEdit")->setText("abc");
    pressOk(*dialog);
    QCOMPARE(dialogs->texts().last(), QString("Error! Incorrect symbol!"));
    QVERIFY(dialog->isVisible());
    child<QLineEdit>(*dialog, "MaxYEdit")->setText(child<QLineEdit>(*dialog, "MinYEdit")->text());
    pressOk(*dialog);
    QCOMPARE(dialogs->texts().last(), QString("Error! The minimum must be below the maximum!"));
    QVERIFY(dialog->isVisible());
    QCOMPARE(task().graphWindows[0].maxy, maxy);

    child<QLineEdit>(*dialog, "MaxYEdit")->setText("3.5");
    child<QLineEdit>(*dialog, "MinXEdit")->setText("2");
    child<QLineEdit>(*dialog, "MaxXEdit")->setText("7");
    child<QComboBox>(*dialog, "ColourList1")->setCurrentIndex(12);  // blue
    pressOk(*dialog);
    QTRY_VERIFY(graph->findChild<TGrVarForm*>() == nullptr);
    const GraphWindowData& data = task().graphWindows[0];
    QCOMPARE(data.maxy, 3.5);
    QCOMPARE(data.minx, 2.0);
    QCOMPARE(data.defaultMinx, 2.0);
    QCOMPARE(data.defaultMaxx, 7.0);
    QCOMPARE(data.variable2.nr, 0);
    QCOMPARE(data.variable1.color, 0xFF0000);
    QCOMPARE(data.variable, 0);
  }

  // Samples as CSV (header, one line per frame), the graph as PNG, and the picture on the
  // clipboard; a failed save names the file and keeps nothing half written.
  void copyExportAndSave() {
    QVERIFY(window->openTask(example("pendulum.msf")));
    task().options.fdelay2real = false;
    task().options.ftime = 1;
    task().options.fframe = 10;
    runToTheEnd();
    TGraphWindow* graph = window->graphWindows()[0];
    QTemporaryDir folder;
    dialogs->fileToSave = folder.filePath("pendulum.csv");
    action(*graph, "ExportSamples")->trigger();
    const std::string csv = fileText(dialogs->fileToSave);
    QVERIFY2(dialogs->messages.empty(), qPrintable(dialogs->texts().join("; ")));
    // The first frame's time is the solver's, at or just past 0.1 s.
    QVERIFY2(csv.rfind("t (s),body 1 angle (rad),body 1 w (rad/s)\n0.1", 0) == 0, csv.c_str());
    QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), 13);  // the header and 12 frames

    dialogs->fileToSave = folder.filePath("pendulum.png");
    action(*graph, "SavePicture")->trigger();
    QImage saved(dialogs->fileToSave);
    QVERIFY(!saved.isNull());
    QVERIFY(pixelsOfColour(saved, Qt::red) > 10);

    action(*graph, "CopyGraph")->trigger();
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), graph->picture().size());

    dialogs->fileToSave = folder.filePath("no/such/folder/x.csv");
    action(*graph, "ExportSamples")->trigger();
    QVERIFY(dialogs->texts().last().startsWith("Can not save file! <" + dialogs->fileToSave));
    dialogs->fileToSave.clear();  // cancelled: nothing happens
    const std::size_t messages = dialogs->messages.size();
    action(*graph, "SavePicture")->trigger();
    QCOMPARE(dialogs->messages.size(), messages);
  }
};

QTEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
