// Runs in the main window: Animate and Stop with their captions, the frames of a run and the
// configuration restored after it, Stop inside a long frame, Assemble, the messages, commands
// closed during a run, exit during a run and the delay to real time.
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <cmath>

#include "ui/graph_window.h"
#include "ui/main_window.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

constexpr double kPi = 3.141592653589793;

QAction* action(QWidget& window, const char* name) {
  auto* found = window.findChild<QAction*>(name);
  if (found == nullptr) qFatal("no action %s", name);
  return found;
}

TBrick& addBrick(TMechanism& task, double y, double z, double angle = 0.0) {
  auto brick = std::make_unique<TBrick>();
  brick->r2 = y;
  brick->r3 = z;
  brick->ang = angle;
  TBrick& ref = *brick;
  task.AddElement(std::move(brick));
  return ref;
}

void addHinge(TMechanism& task, int bd1, double x1, double y1, int bd2, double x2, double y2) {
  auto hinge = std::make_unique<TRotateHinge>();
  hinge->bd1 = bd1;
  hinge->rp1x = x1;
  hinge->rp1y = y1;
  hinge->bd2 = bd2;
  hinge->rp2x = x2;
  hinge->rp2y = y2;
  task.AddElement(std::move(hinge));
}

// Crank A(0,0)-B(0,1), coupler B-C(2,1), rocker C-D(2,0), bars along their own second axis.  A
// rocker and coupler of 0.2 make a loop no position closes.
void fourBar(TMechanism& task, bool closable) {
  const double rocker = closable ? 1.0 : 0.2;
  const double coupler = closable ? 2.0 : 0.2;
  addBrick(task, 0.0, 0.5);
  addBrick(task, 1.0, 1.0, -kPi / 2);
  addBrick(task, 2.0, 0.5);
  addHinge(task, 0, 0, 0, 1, 0, -0.5);
  addHinge(task, 1, 0, 0.5, 2, 0, -coupler / 2);
  addHinge(task, 2, 0, coupler / 2, 3, 0, rocker / 2);
  addHinge(task, 0, 2, 0, 3, 0, -rocker / 2);
}

// The largest distance between the two points a rotational joint joins, worked out from the
// elements' places: p = centre + R(angle) (rpx, rpy), the ground point as it stands.
double largestJointGap(const TMechanism& task) {
  const auto point = [&](int body, double x, double y) {
    const TBody* b = task.Body(body);
    if (b == nullptr) return std::pair{x, y};
    const double c = std::cos(b->ang), s = std::sin(b->ang);
    return std::pair{b->r2 + c * x - s * y, b->r3 + s * x + c * y};
  };
  double gap = 0.0;
  for (int n = 1; n <= task.ElementCount(); ++n) {
    const auto* hinge = task.ElementAs<TRotateHinge>(n);
    if (hinge == nullptr) continue;
    const auto [x1, y1] = point(hinge->bd1, hinge->rp1x, hinge->rp1y);
    const auto [x2, y2] = point(hinge->bd2, hinge->rp2x, hinge->rp2y);
    gap = std::max(gap, std::hypot(x1 - x2, y1 - y2));
  }
  return gap;
}

struct Place {
  double y, z, angle;
  bool operator==(const Place&) const = default;
};
std::vector<Place> places(const TMechanism& task) {
  std::vector<Place> list;
  for (int n = 1; n <= task.ElementCount(); ++n)
    if (const TBody* b = task.Body(n)) list.push_back({b->r2, b->r3, b->ang});
  return list;
}

}  // namespace

class RunWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAnsweringDialogs> dialogs;
  std::unique_ptr<TSDIAppForm> window;

  TMechanism& task() { return window->document().task; }

  // The shipped pendulum, as fast as the computation goes unless `realTime`.
  void openPendulum(bool realTime = false) {
    QVERIFY(window->openTask(example("pendulum.msf")));
    task().options.fdelay2real = realTime;
  }

  void waitForTheEnd() { QTRY_VERIFY_WITH_TIMEOUT(!window->running(), 30000); }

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

  // 10 s at 25 frames per second: frame k is computed while (k - 1) / 25 s is not beyond 10 s,
  // so 252 frames, each a sample in the graph window; then every body is back where it was.
  void aRunOfTenSecondsAt25FramesHas252FramesAndRestores() {
    openPendulum();
    task().options.ftime = 10;
    task().options.fframe = 25;
    const std::vector<Place> before = places(task());
    QCOMPARE(window->graphWindows().size(), 2);

    action(*window, "Animation1")->trigger();
    QVERIFY(window->running());
    QCOMPARE(action(*window, "Animation1")->text(), QString("&Stop animation"));
    QVERIFY(!action(*window, "AnimateButton")->isEnabled());
    QVERIFY(action(*window, "StopAnimation1")->isEnabled());
    QTRY_VERIFY(window->runStatus().startsWith("t=0."));
    QTRY_VERIFY(window->runStatus() != "t=0.0");
    QVERIFY(places(task()) != before);  // the pendulum swings
    waitForTheEnd();

    QCOMPARE(window->graphWindows()[0]->samples().time.size(), 252u);
    QCOMPARE(window->graphWindows()[1]->samples().time.size(), 252u);
    QVERIFY(window->graphWindows()[0]->samples().time.back() > 10.04f);
    QVERIFY(places(task()) == before);
    QCOMPARE(action(*window, "Animation1")->text(), QString("&Animate"));
    QVERIFY(action(*window, "AnimateButton")->isEnabled());
    QVERIFY(!action(*window, "StopAnimation1")->isEnabled());
    QCOMPARE(window->runStatus(), QString());
    QVERIFY(!window->document().running);
    QVERIFY(dialogs->messages.empty());
  }

  void stopEndsTheRunAndPutsTheMechanismBack() {
    openPendulum(true);
    const std::vector<Place> before = places(task());
    action(*window, "Animation1")->trigger();
    QTRY_VERIFY(window->graphWindows()[0]->samples().time.size() >= 3);
    // While running, nothing may change the task.
    for (const char* name : {"Open1", "Clearmechanism1", "NewGraphicWindow1", "Assemble1"})
      QVERIFY2(!action(*window, name)->isEnabled(), name);
    QVERIFY(!action(*window->graphWindows()[0], "SetVariables")->isEnabled());

    action(*window, "StopAnimation1")->trigger();
    QVERIFY(!window->running());
    QVERIFY(places(task()) == before);
    const std::size_t samples = window->graphWindows()[0]->samples().time.size();
    QVERIFY(samples >= 3 && samples < 500);
    QTest::qWait(100);  // no frame comes after the stop
    QCOMPARE(window->graphWindows()[0]->samples().time.size(), samples);
    for (const char* name : {"Open1", "Clearmechanism1", "NewGraphicWindow1", "Assemble1"})
      QVERIFY2(action(*window, name)->isEnabled(), name);
    QVERIFY(action(*window->graphWindows()[0], "SetVariables")->isEnabled());

    // F9 (the menu item) stops as well as it starts.
    action(*window, "Animation1")->trigger();
    QTRY_VERIFY(window->graphWindows()[0]->samples().time.size() >= 1);
    action(*window, "Animation1")->trigger();
    QVERIFY(!window->running());
    QVERIFY(dialogs->messages.empty());
  }

  // A small body on a very stiff spring needs thousands of steps per frame.  The run gives the
  // events their turn between slices of a frame, so Stop acts inside the frame: with slices of
  // one step the first frame is still pending when Stop comes, and no frame is ever completed.
  void stopActsInsideALongFrame() {
    TBrick& brick = addBrick(task(), 0.0, -0.5);
    brick.mass = 1e-3;
    brick.ix = 1e-8;
    auto spring = std::make_unique<TSpring>();
    spring->bd2 = 1;
    spring->cz = 1e6;
    task().AddElement(std::move(spring));
    window->document().rebuildShapes();
    action(*window, "NewGraphicWindow1")->trigger();
    task().graphWindows[0].variable1 = {1, 1, 0, 255};
    window->setRunSlice(std::chrono::nanoseconds(0));

    action(*window, "Animation1")->trigger();
    QTRY_VERIFY(window->run() != nullptr && window->run()->FramePending());
    // A few more slices of one integrator step each: far fewer steps than the stiff spring's
    // first frame takes, however fast the machine is (a wait in milliseconds was not).
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    QVERIFY(window->running());
    QCOMPARE(window->run()->Frame(), 0);
    action(*window, "StopAnimation1")->trigger();
    QVERIFY(!window->running());
    QCOMPARE(window->graphWindows()[0]->samples().time.size(), 0u);
    QCOMPARE(brick.r3, -0.5);
  }

  void animateOnAnEmptyTask() {
    action(*window, "Animation1")->trigger();
    QCOMPARE(dialogs->texts(), QStringList{"Mechanism is empty!"});
    QCOMPARE(dialogs->messages[0].icon, MessageIcon::Warning);
    QVERIFY(!window->running());
    QCOMPARE(action(*window, "Animation1")->text(), QString("&Animate"));
  }

  // A loop that no position closes: Animate warns and never runs; Assemble says the same with
  // the error icon; nothing moves.
  void aLoopThatCannotCloseIsReported() {
    fourBar(task(), false);
    window->document().rebuildShapes();
    const std::vector<Place> before = places(task());
    const QString text =
        "Can not calculate this mechanism. Please, change position and/or sizes of bodies";
    action(*window, "Animation1")->trigger();
    QVERIFY(!window->running());
    QCOMPARE(dialogs->texts(), QStringList{text});
    QCOMPARE(dialogs->messages[0].icon, MessageIcon::Warning);
    action(*window, "Assemble1")->trigger();
    QCOMPARE(dialogs->texts(), (QStringList{text, text}));
    QCOMPARE(dialogs->messages[1].icon, MessageIcon::Error);
    QVERIFY(places(task()) == before);
  }

  // Assemble closes the loop and leaves the bodies there; a run afterwards comes back to the
  // assembled places, not to the ones before.
  void assembleKeepsTheClosedPositions() {
    fourBar(task(), true);
    task().Body(2)->r3 += 0.05;  // the coupler lifted off its joints
    task().Body(3)->ang += 0.03;
    window->document().rebuildShapes();
    QVERIFY(largestJointGap(task()) > 0.04);
    action(*window, "Assemble1")->trigger();
    QVERIFY(dialogs->messages.empty());
    QVERIFY(largestJointGap(task()) < 1e-8);
    const std::vector<Place> assembled = places(task());

    task().options.fdelay2real = true;
    action(*window, "Animation1")->trigger();
    QTest::qWait(200);
    action(*window, "StopAnimation1")->trigger();
    QVERIFY(places(task()) == assembled);
  }

  void aSolverFailureEndsTheRunWithItsMessage() {
    TBrick& brick = addBrick(task(), 1, 0);
    brick.mass = 1e-5;
    auto force = std::make_unique<TAnaliticForce>();
    force->bd2 = 1;
    force->element.formula = "1e308";  // finite, but 1e313 m/s^2 is not
    task().AddElement(std::move(force));
    window->document().rebuildShapes();
    action(*window, "Animation1")->trigger();
    waitForTheEnd();
    QCOMPARE(dialogs->texts(), QStringList{"Can not continue calculate of this mechanism!"});
    QCOMPARE(dialogs->messages[0].icon, MessageIcon::Error);
    QCOMPARE(brick.r2, 1.0);
    QCOMPARE(action(*window, "Animation1")->text(), QString("&Animate"));
  }

  // A graph window closed during a run goes at once; the other one goes on getting samples.
  void closingAGraphWindowDuringARun() {
    openPendulum(true);
    action(*window, "Animation1")->trigger();
    QTRY_VERIFY(window->graphWindows()[1]->samples().time.size() >= 2);
    TGraphWindow* second = window->graphWindows()[1];
    window->graphWindows()[0]->close();
    QCOMPARE(window->graphWindows().size(), 1);
    QCOMPARE(task().graphWindows.size(), 1u);
    QCOMPARE(second->index(), 0);
    const std::size_t before = second->samples().time.size();
    QTRY_VERIFY(second->samples().time.size() >= before + 2);
    QVERIFY(window->running());
    action(*window, "StopAnimation1")->trigger();
  }

  // Exit during a run stops it (the mechanism back in place) and closes.
  void exitDuringARun() {
    openPendulum(true);
    const std::vector<Place> before = places(task());
    action(*window, "Animation1")->trigger();
    QTRY_VERIFY(window->graphWindows()[0]->samples().time.size() >= 2);
    dialogs->answerYes = false;
    action(*window, "Exit1")->trigger();
    QVERIFY(window->running());  // No goes on with the run
    dialogs->answerYes = true;
    action(*window, "Exit1")->trigger();
    QVERIFY(!window->running());
    QVERIFY(!window->isVisible());
    QVERIFY(places(task()) == before);
  }

  // In real time a run of 0.4 s at 25 frames per second (12 frames: the 12th starts at 0.44 s,
  // the first start past 0.4 s) cannot show its last frame before 11 intervals of 40 ms.
  void delayToRealTime() {
    openPendulum(true);
    task().options.ftime = 0.4;
    task().options.fframe = 25;
    QElapsedTimer clock;
    clock.start();
    action(*window, "Animation1")->trigger();
    waitForTheEnd();
    QVERIFY2(clock.elapsed() >= 440, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(window->graphWindows()[0]->samples().time.size(), 12u);
  }
};

QTEST_MAIN(RunWindowTest)
#include "run_window_test.moc"
