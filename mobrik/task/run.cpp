// The run of a task frame by frame, its graph samples, and the Assemble command.
#include "task/run.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "formula/formula.h"
#include "language/interface_texts.h"
#include "solver/body_kinematics.h"
#include "solver/joint_tree.h"
#include "solver/loop_closure.h"

namespace mobrik {
namespace {

constexpr double kPi = 3.141592653589793;

// Formulas that cannot be read at all are reported once at the start; a formula that fails only
// for some values (1/x at x = 0) is counted during the run instead.
std::vector<RunMessage> checkFormulas(const TMechanism& task) {
  std::vector<RunMessage> warnings;
  // Elements are numbered from 1. Resetting the failure counts before the check makes the counts
  // that Finish reports belong to this run only.
  for (int number = 1; number <= task.ElementCount(); ++number) {
    const TAnaliticElement* element = AnaliticElementOf(*task.Element(number));
    if (element == nullptr) continue;
    element->ResetFailures();
    const FormulaError error = element->Check(&task.Constants());
    // An unknown identifier gets a message naming the constant. The three syntax errors get the
    // element number in front. Any other code is not reported here.
    if (error.code == kFormulaUnknownIdentifier) {
      warnings.push_back({CanNotFindConstantMessage(error.unknownName), MessageIcon::Warning});
    } else if (error.code == kFormulaUnknownSymbol || error.code == kFormulaMissingParenthesis ||
               error.code == kFormulaBadNumber) {
      const LocalText text = FormulaErrorMessage(error.code);
      warnings.push_back({{"Element " + std::to_string(number) + ": " + text.english,
                           "Элемент " + std::to_string(number) + ": " + text.russian},
                          MessageIcon::Warning});
    }
  }
  return warnings;
}

std::optional<RunMessage> formulaFailures(const TMechanism& task) {
  std::string english, russian;
  for (int number = 1; number <= task.ElementCount(); ++number) {
    const TAnaliticElement* element = AnaliticElementOf(*task.Element(number));
    if (element == nullptr || element->FailureCount() == 0) continue;
    const std::string count = std::to_string(element->FailureCount());
    // For example, element 3 with remark "spring" that failed twice adds " element 3 (spring) 2
    // times"; later entries are separated by ";".
    const std::string which = " " + std::to_string(number) + " (" + element->remark + ") " + count;
    english += (english.empty() ? "" : ";") + std::string(" element") + which + " times";
    russian += (russian.empty() ? "" : ";") + std::string(" элемент") + which + " раз";
  }
  if (english.empty()) return std::nullopt;
  return RunMessage{{"Some formulas could not be evaluated during the run and were taken as 0:" +
                         english + ".",
                     "Некоторые формулы не удалось вычислить во время расчета, их значение "
                     "принято равным 0:" + russian + "."},
                    MessageIcon::Warning};
}

}  // namespace

LocalText MechanismIsEmptyMessage() { return InterfaceText(TextId::MechanismIsEmpty); }

LocalText CanNotCalculateMessage() {
  return InterfaceText(TextId::CanNotCalculate);
}

LocalText CanNotContinueMessage() {
  return InterfaceText(TextId::CanNotContinue);
}

int SampleCapacity(double ftime, double fframe) {
  // |ftime - h| / h with h = 1 / fframe, formed without the rounding of h.
  const double frames = std::fabs(ftime * fframe - 1.0);
  // NaN or a huge count fails this test and gets the limit.
  if (!(frames < 1e9)) return 16000;
  const int capacity = static_cast<int>(frames) + 4;
  // Any capacity above 16000 (4 * capacity > 64000) is also cut to 16000.
  return 4.0 * capacity > 64000.0 ? 16000 : capacity;
}

double GraphVariableValue(const GraphVariableData& variable, const TBodyPose& pose) {
  switch (variable.typ_o) {
    case 0: return pose.y;
    case 1: return pose.z;
    case 2: return pose.vy;
    case 3: return pose.vz;
    case 4: return std::hypot(pose.vy, pose.vz);
    case 5: return pose.ay;
    case 6: return pose.az;
    case 7: return std::hypot(pose.ay, pose.az);
    case 8: {
      double angle = std::atan2(pose.sinAngle, pose.cosAngle);
      // For example, -pi/2 becomes 3 pi/2 for interval 0.
      if (variable.ang_int == 0 && angle < 0.0) angle += 2.0 * kPi;
      return angle;
    }
    case 9: return pose.omega;
    case 10: return pose.epsilon;
    default: return 0.0;
  }
}

void ResetForRun(GraphWindowData& window, GraphSamples& samples, int capacity) {
  // Assigning a fresh value drops the old samples; only the time vector is reserved ahead.
  samples = GraphSamples{};
  samples.capacity = capacity;
  samples.time.reserve(static_cast<std::size_t>(capacity));
  window.minx = window.defaultMinx;
  window.maxx = window.defaultMaxx;
}

void RecordSample(GraphWindowData& window, GraphSamples& samples, double time,
                  const TSimulation& simulation) {
  auto value = [&](const GraphVariableData& variable) {
    // Bodies are numbered from 1. A number outside the simulation's bodies records 0.
    if (variable.nr < 1 || variable.nr > simulation.BodyCount()) return 0.0f;
    return static_cast<float>(GraphVariableValue(variable, simulation.Body(variable.nr)));
  };
  samples.time.push_back(static_cast<float>(time));
  samples.value1.push_back(value(window.variable1));
  samples.value2.push_back(value(window.variable2));
  // One width per sample: a loop until the time fits would never end for a very narrow range.
  if (window.variable == 0 && time > window.maxx) {
    const double width = window.defaultMaxx - window.defaultMinx;
    if (width > 0.0) window.maxx += width;
  }
}

TComputeBudget::TComputeBudget(std::chrono::nanoseconds slice,
                               std::function<Clock::time_point()> now)
    : m_now(std::move(now)), m_start(m_now()), m_slice(slice) {}

TRun::TRun(TMechanism& task) : m_task(task) {}

TRun::~TRun() {
  // Ending an unfinished run here still puts every element back.
  if (m_started) Finish();
}

RunStart TRun::Start() {
  RunStart start;
  // A second Start during a run returns an empty RunStart: no failure, and no restart.
  if (m_started) return start;
  if (m_task.ElementCount() == 0) {
    start.failure = RunMessage{MechanismIsEmptyMessage(), MessageIcon::Warning};
    return start;
  }
  start.warnings = checkFormulas(m_task);

  // The places are saved before the simulation is built, so Finish can restore them. Elements
  // other than bodies save an angle of 0.
  m_saved.clear();
  for (const auto& element : m_task.Elements()) {
    const auto* body = dynamic_cast<const TBody*>(element.get());
    m_saved.push_back({element->r1, element->r2, element->r3, body != nullptr ? body->ang : 0.0});
  }
  try {
    m_simulation = std::make_unique<TSimulation>(m_task);
    // Assembly is tried only with closed loops. On failure m_started stays false, so the
    // destructor does not call Finish.
    if (m_simulation->HasClosedLoops() && !m_simulation->Assemble()) {
      m_simulation.reset();
      start.failure = RunMessage{CanNotCalculateMessage(), MessageIcon::Warning};
      return start;
    }
    m_simulation->StartRun();
  } catch (const std::exception&) {
    m_simulation.reset();
    start.failure = RunMessage{CanNotCalculateMessage(), MessageIcon::Warning};
    return start;
  }

  const TaskOptions& options = m_task.options;
  // The interval is only reported; ContinueFrame computes each frame's time as frame / fframe.
  m_frameInterval = 1.0 / options.fframe;
  m_capacity = SampleCapacity(options.ftime, options.fframe);
  m_samples.assign(m_task.graphWindows.size(), GraphSamples{});
  for (std::size_t w = 0; w < m_task.graphWindows.size(); ++w) {
    ResetForRun(m_task.graphWindows[w], m_samples[w], m_capacity);
  }
  m_frame = 0;
  m_stopRequested = false;
  m_failed = false;
  m_framePending = false;
  m_started = true;
  m_running = true;
  return start;
}

bool TRun::NextFrame() { return ContinueFrame(nullptr) == FrameStatus::Done; }

FrameStatus TRun::ContinueFrame(const std::function<bool()>& keepGoing) {
  if (!m_running) return FrameStatus::Idle;
  const TaskOptions& options = m_task.options;
  // The frame number is committed only once AdvanceTo completes, so a Pending call is retried with
  // the same number.
  const int frame = m_frame + 1;
  // Frame k ends at k h; it is the last one when it starts, at (k - 1) h, beyond ftime.  Counted
  // in whole frames, so that no rounding of h decides the last frame.
  const bool last = static_cast<double>(frame - 1) > options.ftime * options.fframe;
  try {
    // Aiming at frame / fframe rather than adding h each frame keeps rounding from building up.
    // NextFrame passes nullptr, which becomes an empty function.
    if (!m_simulation->AdvanceTo(frame / options.fframe, keepGoing)) {
      m_framePending = true;
      return FrameStatus::Pending;
    }
  } catch (const std::exception&) {
    // m_started stays true, so Finish still restores the elements and reports the failure.
    m_framePending = false;
    m_failed = true;
    m_running = false;
    return FrameStatus::Failed;
  }
  m_framePending = false;
  m_frame = frame;
  // The elements are moved before the samples are recorded, so the view and the graphs show the
  // same frame.
  m_simulation->ApplyToElements(m_task);
  for (std::size_t w = 0; w < m_task.graphWindows.size() && w < m_samples.size(); ++w) {
    RecordSample(m_task.graphWindows[w], m_samples[w], m_simulation->Time(), *m_simulation);
  }
  // A stop request takes effect only after a completed frame, never in the middle of one.
  if (last || m_stopRequested) m_running = false;
  return FrameStatus::Done;
}

void TRun::GraphWindowRemoved(std::size_t index) {
  // An index beyond the samples is ignored.
  if (index < m_samples.size()) m_samples.erase(m_samples.begin() + static_cast<long>(index));
}

// After Finish, the time reached by the last run stays available.
double TRun::Time() const { return m_simulation ? m_simulation->Time() : m_lastTime; }

RunResult TRun::Finish() {
  RunResult result;
  result.frames = m_frame;
  result.time = Time();
  // A failure outranks a stop request when both happened.
  if (m_failed) {
    result.outcome = RunResult::Outcome::Failed;
    result.error = RunMessage{CanNotContinueMessage(), MessageIcon::Error};
  } else if (m_stopRequested) {
    result.outcome = RunResult::Outcome::Stopped;
  }
  result.warning = formulaFailures(m_task);
  m_lastTime = result.time;
  m_simulation.reset();
  // Every element goes back exactly where it was, its angle included (not a wrapped copy).
  for (std::size_t i = 0; i < m_saved.size() && i < m_task.Elements().size(); ++i) {
    TMechanicObject& element = *m_task.Elements()[i];
    element.r1 = m_saved[i].r1;
    element.r2 = m_saved[i].r2;
    element.r3 = m_saved[i].r3;
    if (auto* body = dynamic_cast<TBody*>(&element)) body->ang = m_saved[i].ang;
    element.UpdateScreenPosition(m_task.mainView);
  }
  m_started = false;
  m_running = false;
  m_framePending = false;
  return result;
}

AssembleResult AssembleTask(TMechanism& task) {
  AssembleResult result;
  try {
    // The joint tree, its bodies and its loops: no equations of motion, no integrator.
    const TJointTree tree(task);
    TBodyKinematics kinematics(tree);
    TLoopClosure closure(tree);
    std::vector<double> q = tree.InitialPositions(), v = tree.InitialVelocities();
    const bool closed = closure.Assemble(kinematics, q, v);
    // Without cut joints the residual stays 0 and the result of the assembly is not looked at.
    if (tree.CutJointCount() > 0) {
      result.residual = closure.AssemblyResidual();
      if (!closed) {
        result.failure = RunMessage{CanNotCalculateMessage(), MessageIcon::Error};
        return result;
      }
    }
    // Bodies keep their angle counted on from where it was, so joint angles keep their turns.
    for (int body = 1; body <= tree.BodyCount(); ++body) {
      // Body numbers start at 1, so the ground is never moved; entries that give no body are
      // skipped.
      TBody* element = task.Body(tree.BodyElement(body));
      if (element == nullptr) continue;
      const TBodyPose pose = kinematics.Pose(body);
      element->r2 = pose.y;
      element->r3 = pose.z;
      element->ang = pose.angle;
      element->UpdateScreenPosition(task.mainView);
    }
  } catch (const std::exception&) {
    result.failure = RunMessage{CanNotCalculateMessage(), MessageIcon::Error};
  }
  return result;
}

}  // namespace mobrik
