// Runs without windows: frames, graph samples, the end of a run, failures, and the Assemble
// command.  Expected values come from the rules of the run and from free fall, z = -g t^2 / 2.
#include "task/run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "task/task_file.h"

namespace mobrik {
namespace {

constexpr double kPi = 3.141592653589793;

TBrick& addBrick(TMechanism& task, double y, double z, double angle = 0.0) {
  auto brick = std::make_unique<TBrick>();
  brick->r2 = y;
  brick->r3 = z;
  brick->ang = angle;
  TBrick& ref = *brick;
  task.AddElement(std::move(brick));
  return ref;
}

TRotateHinge& addHinge(TMechanism& task, int bd1, double x1, double y1, int bd2, double x2,
                       double y2) {
  auto hinge = std::make_unique<TRotateHinge>();
  hinge->bd1 = bd1;
  hinge->rp1x = x1;
  hinge->rp1y = y1;
  hinge->bd2 = bd2;
  hinge->rp2x = x2;
  hinge->rp2y = y2;
  TRotateHinge& ref = *hinge;
  task.AddElement(std::move(hinge));
  return ref;
}

// Crank A(0,0)-B(0,1), coupler B-C(2,1), rocker C-D(2,0): a parallelogram, closed as placed.
// Bars run along their own second axis.  Shorter rocker and coupler make a loop that no
// position closes: C within 0.2 of D lies 0.8 or more from any B on the unit circle.
void fourBar(TMechanism& task, bool closable = true) {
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

TEST(SampleCapacity, FramesUpToTheEndPlusFourAtMost16000) {
  EXPECT_EQ(SampleCapacity(10, 25), 253);  // |10 - 0.04| / 0.04 = 249, + 4
  EXPECT_EQ(SampleCapacity(1, 10), 13);
  EXPECT_EQ(SampleCapacity(1000, 100), 16000);
  EXPECT_EQ(SampleCapacity(150, 100), 15003);
  EXPECT_EQ(SampleCapacity(160.01, 100), 16000);  // 16004 would exceed 64000 / 4
}

TEST(GraphVariableValue, EveryType) {
  TBodyPose pose;
  pose.y = 1;
  pose.z = 2;
  pose.vy = 3;
  pose.vz = 4;
  pose.ay = -6;
  pose.az = 8;
  pose.omega = 0.5;
  pose.epsilon = -0.25;
  pose.cosAngle = 0.0;
  pose.sinAngle = -1.0;  // -90 degrees
  const double expected[] = {1, 2, 3, 4, 5, -6, 8, 10, -kPi / 2, 0.5, -0.25};
  for (int type = 0; type <= 10; ++type) {
    EXPECT_DOUBLE_EQ(GraphVariableValue({1, type, 1, 0}, pose), expected[type]) << type;
  }
  EXPECT_DOUBLE_EQ(GraphVariableValue({1, 8, 0, 0}, pose), 1.5 * kPi);  // interval [0, 2 pi)
}

// The time axis grows by the width of its default range once per sample that passes it: a
// range of 0 ... 1 passed at 3.5 s becomes 0 ... 2, then 0 ... 3 at the next sample.  Growing
// until the time fits instead would never end for a range as narrow as 0 ... 1e-300, which a
// task file may hold.
TEST(RecordSample, TimeAxisGrowsByOneWidthPerSample) {
  TMechanism task;
  addBrick(task, 0, 0);
  TSimulation simulation(task);
  GraphWindowData window;
  window.minx = window.defaultMinx = 0.0;
  window.maxx = window.defaultMaxx = 1.0;
  GraphSamples samples;
  ResetForRun(window, samples, 10);
  RecordSample(window, samples, 3.5, simulation);
  EXPECT_EQ(window.maxx, 2.0);
  RecordSample(window, samples, 3.6, simulation);
  EXPECT_EQ(window.maxx, 3.0);
  EXPECT_EQ(window.minx, 0.0);
  EXPECT_EQ(samples.time.size(), 2u);
}

TEST(TRun, EmptyTaskDoesNotStart) {
  TMechanism task;
  TRun run(task);
  const RunStart start = run.Start();
  ASSERT_TRUE(start.failure);
  EXPECT_EQ(start.failure->text.english, "Mechanism is empty!");
  EXPECT_EQ(start.failure->icon, MessageIcon::Warning);
  EXPECT_FALSE(run.Running());
}

TEST(TRun, FreeFallFrameByFrameAndBackAtTheEnd) {
  TMechanism task;
  TBrick& brick = addBrick(task, 0.25, 3.0, 7.0);  // an angle beyond 2 pi must come back as is
  task.options.ftime = 1.0;
  task.options.fframe = 10.0;
  task.graphWindows.emplace_back();
  task.graphWindows[0].variable1 = {1, 1, 0, 0};  // height of body 1
  TRun run(task);
  ASSERT_FALSE(run.Start().failure);
  EXPECT_EQ(run.Capacity(), 13);
  int frames = 0;
  while (run.Running()) {
    ASSERT_TRUE(run.NextFrame());
    ++frames;
    const double t = run.Time();
    EXPECT_GE(t, frames * 0.1 - 1e-12);
    EXPECT_NEAR(brick.r3, 3.0 - 9.81 * t * t / 2, 1e-3) << t;  // the element follows the run
    EXPECT_NEAR(brick.r2, 0.25, 1e-9);
  }
  // Frame k is last when (k - 1) h first exceeds 1 s: k = 12.
  EXPECT_EQ(frames, 12);
  const GraphSamples& samples = run.Samples().at(0);
  ASSERT_EQ(samples.time.size(), 12u);
  EXPECT_NEAR(samples.value1[11], 3.0 - 9.81 * samples.time[11] * samples.time[11] / 2, 1e-3);
  const RunResult result = run.Finish();
  EXPECT_EQ(result.outcome, RunResult::Outcome::Finished);
  EXPECT_EQ(result.frames, 12);
  EXPECT_FALSE(result.error);
  EXPECT_FALSE(result.warning);
  EXPECT_EQ(brick.r3, 3.0);
  EXPECT_EQ(brick.r2, 0.25);
  EXPECT_EQ(brick.ang, 7.0);
}

TEST(TRun, TenSecondsAt25FramesEndJustPastTen) {
  TMechanism task;
  addBrick(task, 0, 0);
  task.options.grav = false;
  TRun run(task);
  ASSERT_FALSE(run.Start().failure);
  EXPECT_EQ(run.Capacity(), 253);
  while (run.Running()) run.NextFrame();
  EXPECT_EQ(run.Frame(), 252);  // 251 * 0.04 = 10.04 > 10
  EXPECT_GE(run.Time(), 10.08 - 1e-9);
  EXPECT_LT(run.Time(), 10.08 + 0.04);
}

TEST(TRun, SamplesKeepGrowingPastTheCapacity) {
  TMechanism task;
  addBrick(task, 0, 0);
  task.options.grav = false;
  task.options.ftime = 200.0;
  task.options.fframe = 100.0;
  task.graphWindows.emplace_back();  // abscissa 0 ... 11, time
  task.graphWindows[0].variable1 = {1, 0, 0, 0};
  TRun run(task);
  ASSERT_FALSE(run.Start().failure);
  EXPECT_EQ(run.Capacity(), 16000);
  while (run.Running()) run.NextFrame();
  const GraphSamples& samples = run.Samples().at(0);
  ASSERT_EQ(samples.time.size(), static_cast<std::size_t>(run.Frame()));
  EXPECT_GT(run.Frame(), 20000);
  // The last samples are the last frames, not one slot written over and over.
  EXPECT_GT(samples.time.back(), samples.time[16000] + 39.0f);
  // The time axis grew by its default width of 11 each time the time passed it: 0 ... 209.
  EXPECT_EQ(task.graphWindows[0].maxx, 209.0);
  run.Finish();
  TRun again(task);
  ASSERT_FALSE(again.Start().failure);
  EXPECT_EQ(task.graphWindows[0].maxx, 11.0);  // a new run starts from the default range
}

TEST(TRun, StopEndsAfterTheCurrentFrameAndRestores) {
  TMechanism task;
  TBrick& brick = addBrick(task, 0, 0);
  TRun run(task);
  ASSERT_FALSE(run.Start().failure);
  for (int i = 0; i < 5; ++i) run.NextFrame();
  run.Stop();
  EXPECT_TRUE(run.Running());
  EXPECT_TRUE(run.NextFrame());
  EXPECT_FALSE(run.Running());
  EXPECT_LT(brick.r3, -0.1);
  const RunResult result = run.Finish();
  EXPECT_EQ(result.outcome, RunResult::Outcome::Stopped);
  EXPECT_EQ(result.frames, 6);
  EXPECT_EQ(brick.r3, 0.0);
}

// A small brick hanging on a very stiff spring: the body swings about 50 000 times a second, so
// one frame of 1/25 s takes thousands of integrator steps.
void stiffSpring(TMechanism& task) {
  TBrick& brick = addBrick(task, 0.0, -0.5);
  brick.mass = 1e-3;
  brick.a = brick.b = 0.01;
  brick.ix = 1e-8;
  auto spring = std::make_unique<TSpring>();
  spring->bd1 = 0;
  spring->bd2 = 1;
  spring->cz = 1e6;
  spring->l0 = 0.5;
  task.AddElement(std::move(spring));
  task.options.ftime = 1.0;
}

TEST(TComputeBudget, TrueUntilTheSliceHasPassed) {
  TComputeBudget::Clock::time_point now{};
  const TComputeBudget budget(std::chrono::milliseconds(50), [&] { return now; });
  EXPECT_TRUE(budget());
  now += std::chrono::milliseconds(49);
  EXPECT_TRUE(budget());
  now += std::chrono::milliseconds(1);
  EXPECT_FALSE(budget());
}

// Frames computed in slices of one integrator step each are the frames computed whole: the same
// times, positions and samples, with frames pending in between.
TEST(TRun, FramesInSlicesEqualWholeFrames) {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  const std::filesystem::path example =
      std::filesystem::path(source != nullptr ? source : ".") / "mobrik/data/examples/fourbar.msf";
  TMechanism whole, sliced;
  for (TMechanism* task : {&whole, &sliced}) {
    ASSERT_FALSE(ReadTask(example, *task).failure) << example;
    task->options.ftime = 2.0;
  }
  TRun once(whole), inSlices(sliced);
  ASSERT_FALSE(once.Start().failure);
  ASSERT_FALSE(inSlices.Start().failure);
  int pending = 0;
  while (once.Running()) {
    ASSERT_TRUE(once.NextFrame());
    FrameStatus status;
    while ((status = inSlices.ContinueFrame([] { return false; })) == FrameStatus::Pending) {
      EXPECT_TRUE(inSlices.FramePending());
      ++pending;
    }
    ASSERT_EQ(status, FrameStatus::Done);
    EXPECT_FALSE(inSlices.FramePending());
    ASSERT_EQ(inSlices.Frame(), once.Frame());
    EXPECT_EQ(inSlices.Time(), once.Time());
    for (int body = 1; body <= 3; ++body) {
      EXPECT_EQ(sliced.Body(body)->r2, whole.Body(body)->r2);
      EXPECT_EQ(sliced.Body(body)->ang, whole.Body(body)->ang);
    }
  }
  EXPECT_FALSE(inSlices.Running());
  EXPECT_EQ(inSlices.ContinueFrame(nullptr), FrameStatus::Idle);
  EXPECT_GT(pending, 10);
  EXPECT_EQ(inSlices.Samples()[0].value1, once.Samples()[0].value1);
  EXPECT_EQ(inSlices.Samples()[0].time, once.Samples()[0].time);
}

// A frame of a stiff spring is long.  With a budget of 50 ms on a clock that moves 1 ms per
// reading, the computation comes back after 50 steps with the frame pending, so a window sees
// its Stop within the slice; the stopped run ends at once, without completing the frame.
TEST(TRun, StopBetweenSlicesOfALongFrameEndsTheRunThere) {
  TMechanism task;
  stiffSpring(task);
  TRun run(task);
  ASSERT_FALSE(run.Start().failure);
  TComputeBudget::Clock::time_point now{};
  int readings = 0;
  const auto clock = [&] {
    ++readings;
    return now += std::chrono::milliseconds(1);
  };
  ASSERT_EQ(run.ContinueFrame(TComputeBudget(std::chrono::milliseconds(50), clock)),
            FrameStatus::Pending);
  EXPECT_EQ(readings, 51);  // the start and one reading after each of 50 steps
  EXPECT_EQ(run.Simulation()->Integrator().AcceptedSteps(), 50);
  EXPECT_LT(run.Time(), run.FrameInterval());
  EXPECT_EQ(run.Frame(), 0);
  run.Stop();
  const RunResult result = run.Finish();
  EXPECT_EQ(result.outcome, RunResult::Outcome::Stopped);
  EXPECT_EQ(result.frames, 0);
  EXPECT_EQ(task.Body(1)->r3, -0.5);
}

// A graph window closed during a run takes its samples with it; the others keep theirs.
TEST(TRun, GraphWindowRemovedDuringTheRun) {
  TMechanism task;
  addBrick(task, 0, 0);
  task.graphWindows.resize(2);
  task.graphWindows[0].variable1 = {1, 0, 0, 0};  // x: stays 0
  task.graphWindows[1].variable1 = {1, 1, 0, 0};  // y: falls
  TRun run(task);
  ASSERT_FALSE(run.Start().failure);
  run.NextFrame();
  task.graphWindows.erase(task.graphWindows.begin());
  run.GraphWindowRemoved(0);
  run.NextFrame();
  ASSERT_EQ(run.Samples().size(), 1u);
  ASSERT_EQ(run.Samples()[0].value1.size(), 2u);
  EXPECT_LT(run.Samples()[0].value1[0], 0.0f);
  EXPECT_LT(run.Samples()[0].value1[1], run.Samples()[0].value1[0]);
}

TEST(TRun, LoopThatCannotCloseNeverStarts) {
  TMechanism task;
  fourBar(task, false);
  const double before = task.Body(3)->r3;
  TRun run(task);
  const RunStart start = run.Start();
  ASSERT_TRUE(start.failure);
  EXPECT_EQ(start.failure->text.english,
            "Can not calculate this mechanism. Please, change position and/or sizes of bodies");
  EXPECT_EQ(start.failure->icon, MessageIcon::Warning);
  EXPECT_FALSE(run.Running());
  EXPECT_EQ(task.Body(3)->r3, before);
}

TEST(TRun, SolverFailureEndsTheRunWithItsMessage) {
  TMechanism task;
  TBrick& brick = addBrick(task, 1, 0);
  brick.mass = 1e-5;
  auto force = std::make_unique<TAnaliticForce>();
  force->bd2 = 1;
  force->element.formula = "1e308";  // finite, but 1e313 m/s^2 is not
  task.AddElement(std::move(force));
  TRun run(task);
  ASSERT_FALSE(run.Start().failure);
  while (run.Running()) run.NextFrame();
  const RunResult result = run.Finish();
  EXPECT_EQ(result.outcome, RunResult::Outcome::Failed);
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->text.english, "Can not continue calculate of this mechanism!");
  EXPECT_EQ(result.error->icon, MessageIcon::Error);
  EXPECT_EQ(brick.r2, 1.0);
}

// The shipped four-bar at an accuracy of 1e-12, finer than the options allow: near t = 2.2 s its
// steps shrink until they no longer change the time.  The run ends there with its message
// instead of stepping on without end.
TEST(TRun, AccuracyThatCanNeverBeMetEndsTheRunWithItsMessage) {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  const std::filesystem::path example =
      std::filesystem::path(source != nullptr ? source : ".") / "mobrik/data/examples/fourbar.msf";
  TMechanism task;
  ASSERT_FALSE(ReadTask(example, task).failure) << example;
  task.options.fprecision = 1e-12;
  const double crankAngle = task.Body(1)->ang;
  TRun run(task);
  ASSERT_FALSE(run.Start().failure);
  while (run.Running()) run.NextFrame();
  const RunResult result = run.Finish();
  EXPECT_EQ(result.outcome, RunResult::Outcome::Failed);
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->text.english, "Can not continue calculate of this mechanism!");
  EXPECT_GT(result.time, 1.0);
  EXPECT_LT(result.time, task.options.ftime);
  EXPECT_EQ(task.Body(1)->ang, crankAngle);
}

TEST(TRun, FormulaProblemsAreReportedOnceEach) {
  TMechanism task;
  addBrick(task, 1, 0);
  auto failing = std::make_unique<TAnaliticForce>();
  failing->bd2 = 1;
  failing->element.formula = "1/(t-t)";  // fails at every evaluation
  failing->element.remark = "broken";
  task.AddElement(std::move(failing));
  auto unknown = std::make_unique<TAnaliticForce>();
  unknown->bd2 = 1;
  unknown->element.formula = "kk*x";
  task.AddElement(std::move(unknown));
  task.options.ftime = 0.5;
  TRun run(task);
  const RunStart start = run.Start();
  ASSERT_FALSE(start.failure);
  ASSERT_EQ(start.warnings.size(), 1u);
  EXPECT_EQ(start.warnings[0].text.english, "Can not find constant: kk");
  while (run.Running()) run.NextFrame();
  const RunResult result = run.Finish();
  EXPECT_EQ(result.outcome, RunResult::Outcome::Finished);
  ASSERT_TRUE(result.warning);
  const std::string& text = result.warning->text.english;
  EXPECT_NE(text.find("element 2 (broken)"), std::string::npos) << text;
  EXPECT_NE(text.find("element 3 (Formula)"), std::string::npos) << text;
}

TEST(AssembleTask, ClosesALoopAndKeepsTheBodiesThere) {
  TMechanism task;
  fourBar(task);
  task.Body(2)->r3 += 0.05;  // the coupler out of place
  task.Body(2)->ang += 0.03;
  task.Body(3)->r2 += 0.02;
  const AssembleResult result = AssembleTask(task);
  ASSERT_FALSE(result.failure);
  EXPECT_LE(result.residual, 1e-8);
  // Every joint's two points coincide again.
  for (int number = 4; number <= 7; ++number) {
    const auto* hinge = task.ElementAs<TRotateHinge>(number);
    auto point = [&](int body, double x, double y) {
      if (body == 0) return std::pair{x, y};
      const TBody* b = task.Body(body);
      return std::pair{b->r2 + std::cos(b->ang) * x - std::sin(b->ang) * y,
                       b->r3 + std::sin(b->ang) * x + std::cos(b->ang) * y};
    };
    const auto [y1, z1] = point(hinge->bd1, hinge->rp1x, hinge->rp1y);
    const auto [y2, z2] = point(hinge->bd2, hinge->rp2x, hinge->rp2y);
    EXPECT_NEAR(y1, y2, 1e-7) << number;
    EXPECT_NEAR(z1, z2, 1e-7) << number;
  }
  // A run starts from the assembled place and returns to it.
  const double assembledZ = task.Body(2)->r3;
  TRun run(task);
  ASSERT_FALSE(run.Start().failure);
  for (int i = 0; i < 10; ++i) run.NextFrame();
  run.Finish();
  EXPECT_EQ(task.Body(2)->r3, assembledZ);
}

TEST(AssembleTask, ImpossibleLoopLeavesTheElementsAlone) {
  TMechanism task;
  fourBar(task, false);
  const double before = task.Body(2)->r2;
  const AssembleResult result = AssembleTask(task);
  ASSERT_TRUE(result.failure);
  EXPECT_EQ(result.failure->icon, MessageIcon::Error);
  EXPECT_EQ(task.Body(2)->r2, before);
}

}  // namespace
}  // namespace mobrik
