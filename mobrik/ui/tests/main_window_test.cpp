// The main window: its menus (every command works or stands disabled), opening and drawing a
// task, the default view of its first drawing area, press-and-hold panning and zooming with
// their limits, the drawing message, animation windows, About and the exit question.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include "ui/animation_window.h"
#include "ui/application.h"
#include "ui/hold_button.h"
#include "ui/main_window.h"
#include "ui/mechanism_view.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

ViewSettings viewOf(int x, int y, int sx, int sy) { return {x, y, sx, sy}; }

QAction* action(QWidget& window, const char* name) {
  auto* found = window.findChild<QAction*>(name);
  if (found == nullptr) qFatal("no action %s", name);
  return found;
}

// Whether a pixel of the picture shows a body's navy fill rather than the blue background or a
// yellow line.
bool navy(const QImage& picture, int x, int y) {
  const QColor c = picture.pixelColor(x, y);
  return c.red() < 40 && c.green() < 40 && c.blue() > 100 && c.blue() < 160;
}

void addBrickAt(TSDIAppForm& window, double y, double z) {
  auto brick = std::make_unique<TBrick>();
  brick->r2 = y;
  brick->r3 = z;
  window.document().task.AddElement(std::move(brick));
  window.document().rebuildShapes();
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAnsweringDialogs> dialogs;
  std::unique_ptr<TSDIAppForm> window;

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

  // Only what this version can do is enabled; the rest waits, disabled, for its version.
  void menusOfferOnlyWorkingCommands() {
    QCOMPARE(window->windowTitle(), QString("Mechanical constructor"));
    QStringList titles;
    for (QAction* menu : window->menuBar()->actions()) titles << menu->text();
    // "O&ptions", as Alt+O belongs to "&Parameters".
    QCOMPARE(titles, (QStringList{"&File", "&Bodies", "&Joints", "&Torques", "&Forces", "O&ptions",
                                  "First lessons", "&Help"}));
    QCOMPARE(action(*window, "Parameters1")->shortcut(), QKeySequence("Alt+O"));
    // The five recent-file items are hidden (and so disabled) while the list is empty.
    const QStringList working{"Open1",
                              "Save1",
                              "Saveas1",
                              "Clearmechanism1",
                              "Defaultview1",
                              "Exit1",
                              "NewAnimationWindow1",
                              "About1",
                              "Animation1",
                              "NewGraphicWindow1",
                              "Assemble1",
                              "Parameters1",
                              "Brick1",
                              "Disk1",
                              "Pendulum1",
                              "Rotational1",
                              "Translational1",
                              "AnaliticTorque1",
                              "GraphicTorque1",
                              "Spring1",
                              "AnaliticForce1",
                              "GraphicForce1",
                              "SnapToGrid1",
                              "ZoomToFit1",
                              "Lesson11",
                              "Lesson21",
                              "Lesson31",
                              "HelpTopics1",
                              "SimpleGuide1"};
    // Undo and Redo wait for an editing step.
    int items = 0;
    for (QAction* menu : window->menuBar()->actions()) {
      for (QAction* item : menu->menu()->actions()) {
        if (item->isSeparator()) continue;
        ++items;
        QCOMPARE(item->isEnabled(), working.contains(item->objectName()));
      }
    }
    QCOMPARE(items, 37);
    QCOMPARE(action(*window, "Open1")->shortcut(), QKeySequence("F3"));
    QCOMPARE(action(*window, "Exit1")->shortcut(), QKeySequence("Alt+X"));
    QCOMPARE(action(*window, "Defaultview1")->shortcut(), QKeySequence("Alt+D"));
    QCOMPARE(action(*window, "Brick1")->toolTip(), QString("Add brick"));
  }

  // The first drawing area is 469 x 280 pixels with the origin in its middle and 112 pixels
  // per metre (0.4 x 280).
  void defaultViewOfTheFirstDrawingArea() {
    QCOMPARE(window->view()->size(), QSize(469, 280));
    QCOMPARE(window->view()->view(), viewOf(234, 140, 112, 112));
    QCOMPARE(window->document().task.mainView, viewOf(234, 140, 112, 112));
  }

  void opensATaskFromTheFileMenuAndDrawsIt() {
    dialogs->taskToOpen = example("fourbar.msf");
    action(*window, "Open1")->trigger();
    QCOMPARE(dialogs->openDialogs, 1);
    QVERIFY(dialogs->messages.empty());
    QCOMPARE(window->windowTitle(), "Mechanical constructor " + example("fourbar.msf"));
    QCOMPARE(window->document().task.ElementCount(), 7);
    // The file's view: origin (122, 199).  The coupler (centre (1.066, 0.814), angle -1.134)
    // 0.4 m along its own axis from its centre lies at (1.4285, 0.983): pixel (282, 88).
    QCOMPARE(window->view()->view(), viewOf(122, 199, 112, 112));
    QVERIFY(navy(window->view()->picture(), 282, 88));
    QVERIFY(!navy(window->view()->picture(), 282, 60));

    // A second task asks first; No keeps the one there.
    dialogs->taskToOpen = example("pendulum.msf");
    action(*window, "Open1")->trigger();
    QCOMPARE(dialogs->questions, QStringList{"Clear current task?"});
    QCOMPARE(window->document().task.ElementCount(), 7);
    dialogs->answerYes = true;
    action(*window, "Open1")->trigger();
    QCOMPARE(window->document().task.ElementCount(), 2);
    // The bob: centre (0.5, -0.866) at pixel (290, 237) in the default view.
    QCOMPARE(window->view()->view(), viewOf(234, 140, 112, 112));
    QVERIFY(navy(window->view()->picture(), 290, 237));
  }

  void aMissingFileIsReportedAndChangesNothing() {
    QVERIFY(!window->openTask("/no/such/task.msf"));
    QCOMPARE(dialogs->texts(), QStringList{"Can not open file! </no/such/task.msf>"});
    QCOMPARE(dialogs->messages[0].icon, MessageIcon::Warning);
    QCOMPARE(window->windowTitle(), QString("Mechanical constructor"));
  }

  void clearMechanism() {
    action(*window, "Clearmechanism1")->trigger();
    QCOMPARE(dialogs->texts(), QStringList{"Mechanism is empty!"});
    QVERIFY(window->openTask(example("fourbar.msf")));
    action(*window, "Clearmechanism1")->trigger();
    QCOMPARE(window->document().task.ElementCount(), 0);
    QCOMPARE(window->windowTitle(), QString("Mechanical constructor"));
    QCOMPARE(window->view()->view(), viewOf(234, 140, 112, 112));
  }

  // Holding a view button steps at once and every 30 ms until the release; the right mouse
  // button goes the other way.  Zooming an empty task does nothing.
  void pressAndHoldViewButtons() {
    auto* zoom = window->findChild<THoldButton*>("ZoomButton");
    auto* pan = window->findChild<THoldButton*>("RightLeftButton");
    QTest::mouseClick(zoom, Qt::LeftButton);
    QCOMPARE(window->view()->view().coefscale0, 112);

    QVERIFY(window->openTask(example("pendulum.msf")));
    QTest::mousePress(zoom, Qt::LeftButton);
    QTest::qWait(150);
    QTest::mouseRelease(zoom, Qt::LeftButton);
    const int zoomed = window->view()->view().coefscale0;
    QVERIFY2(zoomed >= 120, qPrintable(QString::number(zoomed)));  // 112, 116, 120, ...
    QTest::qWait(100);
    QCOMPARE(window->view()->view().coefscale0, zoomed);
    QCOMPARE(window->view()->view().coefscaley0, zoomed);
    QTest::mousePress(zoom, Qt::RightButton);
    QTest::mouseRelease(zoom, Qt::RightButton);
    QVERIFY(window->view()->view().coefscale0 < zoomed);

    // Pan steps: 2.5 % of the default origin (234, 140): 6 pixels across.
    const int x = window->view()->view().centerx0;
    QTest::mouseClick(pan, Qt::LeftButton);
    QCOMPARE(window->view()->view().centerx0, x + 6);
    QTest::mouseClick(pan, Qt::RightButton);
    QTest::mouseClick(pan, Qt::RightButton);
    QCOMPARE(window->view()->view().centerx0, x - 6);
    QTest::mouseClick(pan, Qt::MiddleButton);
    QCOMPARE(window->view()->view().centerx0, x - 6);
    QCOMPARE(window->document().task.mainView, window->view()->view());

    action(*window, "Defaultview1")->trigger();
    QCOMPARE(window->view()->view(), viewOf(234, 140, 112, 112));
  }

  void zoomStopsAtItsLimits() {
    QVERIFY(window->openTask(example("pendulum.msf")));
    for (int i = 0; i < 300; ++i) window->view()->zoom(1);
    QVERIFY(window->view()->view().coefscale0 <= 2000);
    QVERIFY(window->view()->view().coefscale0 > 1900);
    for (int i = 0; i < 300; ++i) window->view()->zoom(-1);
    QVERIFY(window->view()->view().coefscale0 >= 10);
    QVERIFY(window->view()->view().coefscale0 <= 20);
    QVERIFY(dialogs->messages.empty());
  }

  // A body 10 km away at 2000 pixels per metre cannot be drawn: one message, not repeated while
  // it is shown, and again at the next failure once it is closed.
  void drawingFarOutsideTheViewShowsOneMessage() {
    addBrickAt(*window, 10000.0, 0.0);
    QVERIFY(window->view()->redraw());  // 1.12 million pixels away at 112 pixels per metre
    int redrawsWhileShown = 0;
    dialogs->onMessage = [&](const QString&) {
      if (redrawsWhileShown++ < 3) window->view()->redraw();
      QCoreApplication::processEvents();
    };
    window->view()->setView(viewOf(234, 140, 2000, 2000));
    QTRY_COMPARE(dialogs->messages.size(), std::size_t(1));
    QCOMPARE(dialogs->messages[0].text, QString("Can not draw mechanism with current position!"));
    QCOMPARE(dialogs->messages[0].icon, MessageIcon::Warning);
    QCoreApplication::processEvents();
    QCOMPARE(dialogs->messages.size(), std::size_t(1));
    window->view()->redraw();
    QTRY_COMPARE(dialogs->messages.size(), std::size_t(2));
  }

  void animationWindows() {
    QVERIFY(window->openTask(example("pendulum.msf")));
    action(*window, "NewAnimationWindow1")->trigger();
    QCOMPARE(window->animationWindows().size(), 1);
    TAnimationWindow* animation = window->animationWindows().first();
    QVERIFY(QTest::qWaitForWindowExposed(animation));
    QCOMPARE(animation->windowTitle(), QString("Animation window"));
    const QSize area = animation->view()->size();
    QCOMPARE(animation->view()->view(), viewOf(area.width() / 2, area.height() / 2,
                                               int(0.4 * area.height()), int(0.4 * area.height())));
    QCOMPARE(window->document().task.animWindows.size(), std::size_t(1));
    QCOMPARE(window->document().task.animWindows[0].view, animation->view()->view());

    // Keys: arrows pan by 2.5 % of the default origin, the keypad's + and - zoom.
    const ViewSettings start = animation->view()->view();
    QTest::keyClick(animation->view(), Qt::Key_Left);
    QCOMPARE(animation->view()->view().centerx0,
             start.centerx0 - int(std::nearbyint(0.025 * start.centerx0)));
    QTest::keyClick(animation->view(), Qt::Key_Plus);
    QCOMPARE(animation->view()->view().coefscale0, start.coefscale0);
    QTest::keyClick(animation->view(), Qt::Key_Plus, Qt::KeypadModifier);
    QVERIFY(animation->view()->view().coefscale0 > start.coefscale0);
    QCOMPARE(window->document().task.animWindows[0].view, animation->view()->view());
    // The main view keeps its own origin and scale.
    QCOMPARE(window->view()->view(), viewOf(234, 140, 112, 112));

    action(*animation, "CopyToClipboard")->trigger();
    QCOMPARE(QApplication::clipboard()->image().size(), animation->view()->picture().size());

    animation->close();
    QTRY_COMPARE(window->animationWindows().size(), 0);
    QCOMPARE(window->document().task.animWindows.size(), std::size_t(0));
  }

  // The animation windows a task file lists open with the file's views.
  void aTaskOpensItsAnimationWindows() {
    QTemporaryDir folder;
    const QString path = folder.filePath("two views.msf");
    {
      std::ofstream file(path.toStdString());
      file << "Mobrik for Windows\nwith body\nobjtype=2\nwith animwindow\ncenterx0=50\n"
              "centery0=60\ncoefscale0=70\ncoefscaley0=80\nleft=100\ntop=50\nwidth=300\n"
              "height=200\nwith animwindow\nwith end\n";
    }
    QVERIFY(window->openTask(path));
    QCOMPARE(window->animationWindows().size(), 2);
    QCOMPARE(window->animationWindows()[0]->view()->view(), viewOf(50, 60, 70, 80));
    QCOMPARE(window->animationWindows()[1]->view()->view(), ViewSettings{});
    QVERIFY(window->animationWindows()[0]->isVisible());
    // Opening another task closes them.
    dialogs->answerYes = true;
    QVERIFY(window->openTask(example("pendulum.msf")));
    QTRY_COMPARE(window->animationWindows().size(), 0);
  }

  void aboutAndExit() {
    action(*window, "About1")->trigger();
    QCOMPARE(dialogs->abouts.size(), 1);
    QVERIFY(dialogs->abouts[0].startsWith("About Mobrik\nMobrik: the mechanical constructor."));

    action(*window, "NewAnimationWindow1")->trigger();
    action(*window, "Exit1")->trigger();
    QCOMPARE(dialogs->questions, QStringList{"Do you really want to exit?"});
    QVERIFY(window->isVisible());
    QCOMPARE(window->animationWindows().size(), 1);
    dialogs->answerYes = true;
    window->close();
    QVERIFY(!window->isVisible());
    QTRY_COMPARE(window->animationWindows().size(), 0);
  }

  // The program cannot go on without its constants and graphic objects: each missing or damaged
  // file is named, and start-up fails.
  void startUpRefusesMissingOrDamagedData() {
    QTemporaryDir folder;
    const std::filesystem::path data = folder.path().toStdString();
    const auto write = [&](const char* name, const std::string& text) {
      std::ofstream(data / name, std::ios::binary) << text;
    };
    const auto startUp = [&](const QString& expected) {
      TAnsweringDialogs answers;
      TSDIAppForm fresh(answers);
      QVERIFY(!fresh.startUp(data));
      QCOMPARE(answers.messages.size(), std::size_t(1));
      QVERIFY2(answers.messages[0].text.startsWith(expected), qPrintable(answers.messages[0].text));
      QCOMPARE(answers.messages[0].icon, MessageIcon::Error);
    };
    startUp("Can not open file:" + folder.path() + "/constfill ! Program aborted!");
    write("constfil", "g = 9.81\n");
    startUp("Can not open file:" + folder.path() + "/grobj.grp ! Program aborted!");
    write("grobj.grp", "Mobrik. Graph\n1\n1\n5 1\n");
    startUp("Incorrect fomat of file with graph data! Program aborted!\n\n");
    // A surface whose formula fails for the constants as read.
    write("grobj.grp", "Mobrik. Graph\n1\n1\n6 1\np1\nsqrt(p2-g)\n0\n0 1 2 2\n0 1 2 2\n");
    startUp("Mobrik Internal Error! Program aborted!");
    write("grobj.grp", "Mobrik. Graph\n1\n1\n6 1\np1\nsqrt(p2+g)\n0\n0 1 2 2\n0 1 2 2\n");
    TAnsweringDialogs answers;
    TSDIAppForm fresh(answers);
    QVERIFY(fresh.startUp(data));
    QVERIFY(answers.messages.empty());
  }

  // Every argument that is not an option belongs to the task's name; --frame needs --screenshot.
  void commandLine() {
    const QString here = QDir::currentPath();
    CommandLine line = ParseCommandLine({"mobrik", "my", "task.msf"});
    QCOMPARE(line.task, here + "/my task.msf");
    QVERIFY(line.error.isEmpty());
    line = ParseCommandLine({"mobrik", "/t/a.msf", "--screenshot", "out.png", "--frame", "1.5"});
    QCOMPARE(line.task, QString("/t/a.msf"));
    QCOMPARE(line.screenshot, QString("out.png"));
    QCOMPARE(line.frame.value_or(-1), 1.5);
    QCOMPARE(ParseCommandLine({"mobrik"}).task, QString());
    const QStringList wrong[] = {{"mobrik", "--screenshot"},
                                 {"mobrik", "--screenshot", "a.png", "--frame", "soon"},
                                 {"mobrik", "--screenshot", "a.png", "--frame", "-1"},
                                 {"mobrik", "a.msf", "--frame", "2"}};
    for (const QStringList& arguments : wrong) {
      QVERIFY2(!ParseCommandLine(arguments).error.isEmpty(), qPrintable(arguments.join(' ')));
    }
  }

  // The configuration at a simulated time, drawn as during a run: without axes, the time in the
  // status bar, and everything back in place afterwards.
  void showsTheFrameAtASimulatedTime() {
    QVERIFY(window->openTask(example("pendulum.msf")));
    const QImage before = window->view()->picture();
    QVERIFY(!window->showFrame(0.5));
    QVERIFY(window->document().running);
    QCOMPARE(window->statusBar()->currentMessage(), QString("t=0.5"));
    QVERIFY(window->view()->picture() != before);
    // The bob has swung from (0.5, -0.866) towards the bottom: its old centre is background.
    QVERIFY(!navy(window->view()->picture(), 290, 237));
    window->endFrame();
    QVERIFY(!window->document().running);
    QCOMPARE(window->view()->picture(), before);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
