// The time integrator of the mechanism solver: a variable-step, variable-order (1 to 5) backward
// differentiation method for q'' = a(t, q, v), kept in modified divided differences, with
// positions and velocities integrated together as two solution components.  It starts with two
// order-1 steps, evaluates the equations of motion once per step and never steps further than
// the largest step it is given (the animation's frame interval).
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace mobrik {

// The equations of motion as the integrator sees them.
class TMotionEquations {
 public:
  virtual ~TMotionEquations() = default;

  // The number of coordinates n (q and v have n entries each).
  virtual int CoordinateCount() const = 0;

  // For the predicted state (t, qp, vp) and the integrator's coefficient x, the corrections
  // dq = rq + c a and dv = rv + x a with a the accelerations of that state, c = x^2 (x^2 / 2
  // when `orderOne`).  A constrained system may add its closure corrections to rq and rv (the
  // integrator uses the terms as they come back).  `acc` receives a.  Failures throw.
  virtual void Accelerations(double t, std::span<const double> qp, std::span<const double> vp,
                             double x, bool orderOne, std::span<double> rq, std::span<double> rv,
                             std::span<double> dq, std::span<double> dv,
                             std::span<double> acc) = 0;

  // Called after every accepted step with the new state (the mechanism recomputes its bodies).
  virtual void StepAccepted(double /*t*/, std::span<const double> /*q*/,
                            std::span<const double> /*v*/) {}
};

// An unconstrained system q'' = f(t, q, v) given by its right-hand side alone.
class TExplicitEquations : public TMotionEquations {
 public:
  // a = f(t, q, v).
  virtual void RightHandSide(double t, std::span<const double> q, std::span<const double> v,
                             std::span<double> a) = 0;

  void Accelerations(double t, std::span<const double> qp, std::span<const double> vp, double x,
                     bool orderOne, std::span<double> rq, std::span<double> rv,
                     std::span<double> dq, std::span<double> dv, std::span<double> acc) override;
};

class TIntegrator {
 public:
  static constexpr int kMaxOrder = 5;
  // Steps are never made smaller than this (s); a step that still fails its error test here
  // ends the run.
  static constexpr double kStepFloor = 1e-24;

  // Resets the state: t = 0, order 1, step and largest step `hmax` (s), absolute accuracy `tol`
  // for every coordinate, the initial state (q0, v0).
  void StartRun(TMotionEquations& equations, std::span<const double> q0,
                std::span<const double> v0, double tol, double hmax);

  // At order 1, before every step: the step goes back to the initial step and is error-tested.
  void PrepareStartStep();
  // One accepted step.  Throws ESolverError when the equations fail, return non-finite values,
  // the step falls to kStepFloor without passing its error test, or the accepted step is below
  // kStepFloor or too small to change the time.
  void Step();
  // At order 1, after every step: after the second one the difference table is formed and the
  // order becomes 2.
  void StartTransition();

  // Steps (with the start procedure while the order is 1) until the time reaches tEnd.
  void AdvanceTo(double tEnd);
  // The same, asking `keepGoing` after every step whether to go on; true when tEnd was reached,
  // false when it said no first (a later call goes on from there with the same steps).
  bool AdvanceTo(double tEnd, const std::function<bool()>& keepGoing);

  double Time() const { return m_t; }
  int Order() const { return m_k; }
  // The size of the next step (s).
  double NextStep() const { return H(m_k); }
  // The size of the last accepted step (s).
  double LastStep() const { return m_lastStep; }
  bool ErrorCheck() const { return m_check; }
  std::span<const double> Positions() const { return {Newest().data(), size_t(m_n)}; }
  std::span<const double> Velocities() const { return {Newest().data() + m_n, size_t(m_n)}; }
  // The accelerations of the last evaluation.
  std::span<const double> Accelerations() const { return m_acc; }

  long AcceptedSteps() const { return m_steps; }
  long Evaluations() const { return m_evaluations; }

 private:
  double& H(int j) { return m_h[j + 1]; }
  double H(int j) const { return m_h[j + 1]; }
  std::span<double> Slot(int i) { return {m_table.data() + size_t(i) * 2 * m_n, size_t(2 * m_n)}; }
  std::span<double> Work(int i) { return {m_work.data() + size_t(i) * 2 * m_n, size_t(2 * m_n)}; }
  std::span<const double> Newest() const {
    return {m_table.data() + size_t(m_k + 1) * 2 * m_n, size_t(2 * m_n)};
  }
  void StepOrderOne();
  void StepHigherOrder();
  void Select(double h, double sumAlpha, double sumAlphaBefore);
  void Evaluate(double t, double x, bool orderOne);
  void CheckFinite() const;

  TMotionEquations* m_equations = nullptr;
  int m_n = 0;
  double m_t = 0.0;
  int m_k = 1;
  double m_tol = 1e-4;
  double m_hmax = 0.04;
  bool m_check = true;
  double m_lastStep = 0.0;
  int m_startSteps = 0;
  long m_steps = 0;
  long m_evaluations = 0;

  std::array<double, kMaxOrder + 3> m_h{};  // H[-1 .. kmax+1]
  std::vector<double> m_table;  // k + 2 slots of [q; v]: differences, before-newest, newest
  std::vector<double> m_work;   // the table while a step is attempted
  std::vector<double> m_start;  // the first two solutions of the start procedure
  double m_firstStep = 0.0;

  // Per attempt.
  std::vector<double> m_phi;  // Phi_1 .. Phi_{k+1}, each [q; v]
  std::array<double, kMaxOrder + 1> m_beta{};
  std::vector<double> m_sumD, m_predicted, m_partial, m_rq, m_rv, m_dq, m_dv, m_acc, m_new;
};

}  // namespace mobrik
