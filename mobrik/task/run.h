// A run of a task without windows: start (checks, topology, assembly of closed loops, integrator),
// one frame at a time (integrate to the frame time, move the bodies, record one sample per graph
// window), and the end (free the solver, put every element back).  Also the Assemble command.
//
//   TRun run(task);
//   RunStart start = run.Start();            // start.failure: the message, nothing runs
//   while (run.Running()) {
//     if (run.NextFrame()) { ... draw, write ... }
//   }
//   RunResult result = run.Finish();         // elements back in their places
//
// A window computes each frame in slices instead, so that its events go on between them:
//
//   switch (run.ContinueFrame(TComputeBudget(std::chrono::milliseconds(50)))) { ... }
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "formula/local_text.h"
#include "model/mechanism.h"
#include "solver/simulation.h"

namespace mobrik {

enum class MessageIcon { Information, Warning, Error };

struct RunMessage {
  LocalText text;
  MessageIcon icon = MessageIcon::Warning;
};

LocalText MechanismIsEmptyMessage();
LocalText CanNotCalculateMessage();  // a loop that cannot be closed
LocalText CanNotContinueMessage();   // the solver failed during the run

// The samples of one graph window during a run: the time and the values of its two variables per
// frame, in single precision.  They grow with the run; `capacity` is the count the run expected.
struct GraphSamples {
  int capacity = 0;
  std::vector<float> time;
  std::vector<float> value1;  // 0 while the variable has no body
  std::vector<float> value2;
};

// Expected samples of a run: the frames up to ftime plus a margin of 4, limited to 16000.
int SampleCapacity(double ftime, double fframe);

// The value of a graph variable (type 0 x ... 10 e) for a body's computed state; angles in rad,
// in (-pi, pi] for interval 1 and in [0, 2 pi) for interval 0.
double GraphVariableValue(const GraphVariableData& variable, const TBodyPose& pose);

// Clears the samples, restores the window's default abscissa range and sets the capacity.
void ResetForRun(GraphWindowData& window, GraphSamples& samples, int capacity);

// Records one sample at `time`; a time beyond the abscissa range (time as abscissa) widens the
// range by the width of its default, once per sample.
void RecordSample(GraphWindowData& window, GraphSamples& samples, double time,
                  const TSimulation& simulation);

struct RunStart {
  std::optional<RunMessage> failure;  // the run did not start
  std::vector<RunMessage> warnings;   // formulas naming unknown constants, and the like
};

struct RunResult {
  enum class Outcome { Finished, Stopped, Failed };
  Outcome outcome = Outcome::Finished;
  std::optional<RunMessage> error;   // the run ended on a solver failure
  std::optional<RunMessage> warning;  // formulas that failed during the run, counted as 0
  int frames = 0;
  double time = 0.0;  // simulated time reached, s
};

// How far ContinueFrame got.
enum class FrameStatus {
  Done,     // the frame is complete: bodies moved, one sample recorded per graph window
  Pending,  // the budget ran out first; the next call goes on with the same frame
  Failed,   // the solver failed; the run has ended
  Idle,     // no run is going on
};

// Computing time for one slice of a frame: true while less than `slice` has passed since the
// budget was made, on a clock the tests can replace.
class TComputeBudget {
 public:
  using Clock = std::chrono::steady_clock;
  explicit TComputeBudget(std::chrono::nanoseconds slice,
                          std::function<Clock::time_point()> now = &Clock::now);
  bool operator()() const { return m_now() - m_start < m_slice; }

 private:
  std::function<Clock::time_point()> m_now;
  Clock::time_point m_start;
  std::chrono::nanoseconds m_slice;
};

class TRun {
 public:
  explicit TRun(TMechanism& task);
  ~TRun();
  TRun(const TRun&) = delete;
  TRun& operator=(const TRun&) = delete;

  // Starts a run with the task's options.  Fails on an empty task or a loop that cannot be closed.
  RunStart Start();
  bool Running() const { return m_running; }

  // Computes the next frame.  False when no frame was computed (the solver failed); the run then
  // stops.  After the last frame (the first whose start lies beyond ftime) Running() is false.
  bool NextFrame();

  // Goes on with the current frame (or starts the next one) until it is complete or
  // `keepGoing`, asked after every integrator step, says no.  Done, Pending or Failed as for a
  // whole frame; Idle when no run is going on.  The steps are those of NextFrame.
  FrameStatus ContinueFrame(const std::function<bool()>& keepGoing);
  // True between a Pending answer and the end of that frame.
  bool FramePending() const { return m_framePending; }

  // No frame starts after this one (a frame in progress may still be completed); Finish may
  // follow at once, without completing it.
  void Stop() { m_stopRequested = true; }
  bool StopRequested() const { return m_stopRequested; }

  // Ends the run: frees the solver and puts every element back where it was before Start.
  RunResult Finish();

  int Frame() const { return m_frame; }        // frames computed so far
  double FrameInterval() const { return m_frameInterval; }
  double Time() const;                          // simulated time, s
  int Capacity() const { return m_capacity; }
  const TSimulation* Simulation() const { return m_simulation.get(); }
  // Samples per graph window of the task, in the order of its list.
  const std::vector<GraphSamples>& Samples() const { return m_samples; }
  // The task's graph window `index` was removed from its list during the run: its samples go
  // too, so that the others keep theirs.
  void GraphWindowRemoved(std::size_t index);

 private:
  struct SavedPlace {
    double r1, r2, r3, ang;
  };

  TMechanism& m_task;
  std::unique_ptr<TSimulation> m_simulation;
  std::vector<SavedPlace> m_saved;
  std::vector<GraphSamples> m_samples;
  bool m_started = false;
  bool m_running = false;
  bool m_stopRequested = false;
  bool m_failed = false;
  bool m_framePending = false;
  int m_frame = 0;
  int m_capacity = 0;
  double m_frameInterval = 0.04;
  double m_lastTime = 0.0;
};

struct AssembleResult {
  std::optional<RunMessage> failure;  // the elements were not moved
  double residual = 0.0;              // closure total of the last pass (0 without loops)
};

// The Assemble command: closes every loop and leaves the bodies at the assembled positions
// (without loops, at the positions their joints give them).  It needs the joint tree, the body
// kinematics and the loop closure only.
AssembleResult AssembleTask(TMechanism& task);

}  // namespace mobrik
