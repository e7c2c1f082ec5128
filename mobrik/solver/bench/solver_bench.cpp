// Speed of whole runs: integrator steps and evaluations of the equations of motion per second
// for an N-link pendulum chain and for a ladder of K four-bar loops.  Build in Release and run
//   mobrik_solver_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "solver/simulation.h"
#include "solver/tests/mechanism_builder.h"

namespace {

using mobrik::TSimulation;
using mobrik::testing::TMechanismBuilder;

constexpr double kSimulatedTime = 2.0;  // s per run, 25 frames per second, accuracy 1e-4

// N bricks of 1 m hinged end to end, the first to the ground, hanging in a zig-zag.
void BuildChain(TMechanismBuilder& b, int links) {
  double y = 0.0, z = 0.0;
  int previous = 0;
  for (int i = 0; i < links; ++i) {
    const double angle = -std::numbers::pi / 2 + (i % 2 == 0 ? 0.6 : -0.3);
    const double cy = y + 0.5 * std::cos(angle), cz = z + 0.5 * std::sin(angle);
    const int link = b.Brick(cy, cz, angle, 1.0, 1.0, 0.05);
    b.RotationalAt(previous, link, y, z);
    y += std::cos(angle);
    z += std::sin(angle);
    previous = link;
  }
}

// K loops side by side: K + 1 rockers of 1 m pinned to the ground 1 m apart, tilted by 60
// degrees, and K couplers joining the tops of neighbouring rockers.  One degree of freedom; the
// first rocker starts at 2 rad/s.
void BuildLadder(TMechanismBuilder& b, int loops) {
  const double tilt = std::numbers::pi / 3;
  const double ty = std::cos(tilt), tz = std::sin(tilt);
  int previousRocker = 0;
  for (int i = 0; i <= loops; ++i) {
    const double x = i;
    const int rocker = b.Brick(x + 0.5 * ty, 0.5 * tz, tilt, 1.0, 1.0, 0.05);
    b.RotationalAt(0, rocker, x, 0, i == 0, i == 0 ? 2.0 : 0.0);
    if (previousRocker != 0) {
      const int coupler = b.Brick(x - 0.5 + ty, tz, 0.0, 1.0, 1.0, 0.05);
      b.RotationalAt(previousRocker, coupler, x - 1 + ty, tz);
      b.RotationalAt(coupler, rocker, x + ty, tz);
    }
    previousRocker = rocker;
  }
}

void Run(benchmark::State& state, const TMechanismBuilder& b) {
  long steps = 0, evaluations = 0;
  for (auto _ : state) {
    TSimulation run(b.mechanism);
    if (!run.Assemble()) {
      state.SkipWithError("assembly failed");
      return;
    }
    run.StartRun();
    run.AdvanceTo(kSimulatedTime);
    steps += run.Integrator().AcceptedSteps();
    evaluations += run.Integrator().Evaluations();
    run.Release();
  }
  state.counters["coordinates"] = [&] {
    TSimulation run(b.mechanism);
    return double(run.Topology().CoordinateCount());
  }();
  state.counters["steps/run"] = double(steps) / double(state.iterations());
  state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
  state.counters["evals/s"] = benchmark::Counter(double(evaluations), benchmark::Counter::kIsRate);
}

void PendulumChain(benchmark::State& state) {
  TMechanismBuilder b;
  BuildChain(b, int(state.range(0)));
  Run(state, b);
}
BENCHMARK(PendulumChain)->Arg(1)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

void FourBarLadder(benchmark::State& state) {
  TMechanismBuilder b;
  BuildLadder(b, int(state.range(0)));
  Run(state, b);
}
BENCHMARK(FourBarLadder)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
