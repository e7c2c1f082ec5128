// The variable-order backward differentiation integrator in modified divided differences.
//
// The difference table holds k + 2 entries of [q; v]: entry k+1 the newest accepted solution
// y_n, entry k the one before it y_{n-1}, and entry k-j the j-th divided difference ending at
// y_{n-1}.  A step at order k extends the differences by y_n into a working copy (so a rejected
// attempt leaves the table untouched), predicts with the interpolating polynomial through the
// k+1 newest solutions and corrects with the order-k backward difference formula applied to
// q' = v and v' = a.
#include "solver/integrator.h"

#include <algorithm>
#include <cmath>

#include "solver/solver_error.h"

namespace mobrik {

void TExplicitEquations::Accelerations(double t, std::span<const double> qp,
                                       std::span<const double> vp, double x, bool orderOne,
                                       std::span<double> rq, std::span<double> rv,
                                       std::span<double> dq, std::span<double> dv,
                                       std::span<double> acc) {
  RightHandSide(t, qp, vp, acc);
  const double c = orderOne ? 0.5 * x * x : x * x;
  for (size_t i = 0; i < acc.size(); ++i) {
    dq[i] = rq[i] + c * acc[i];
    dv[i] = rv[i] + x * acc[i];
  }
}

void TIntegrator::StartRun(TMotionEquations& equations, std::span<const double> q0,
                           std::span<const double> v0, double tol, double hmax) {
  m_equations = &equations;
  m_n = equations.CoordinateCount();
  const size_t width = size_t(2 * m_n);
  m_table.assign((kMaxOrder + 2) * width, 0.0);
  m_work.assign((kMaxOrder + 2) * width, 0.0);
  m_phi.assign((kMaxOrder + 2) * width, 0.0);
  for (auto* v : {&m_sumD, &m_predicted, &m_partial, &m_new}) v->assign(width, 0.0);
  for (auto* v : {&m_rq, &m_rv, &m_dq, &m_dv, &m_acc}) v->assign(size_t(m_n), 0.0);
  m_start.assign(2 * width, 0.0);

  m_t = 0.0;
  m_k = 1;
  m_tol = tol;
  m_hmax = hmax;
  m_h.fill(hmax);
  m_check = true;
  m_lastStep = 0.0;
  m_startSteps = 0;
  m_steps = 0;
  m_evaluations = 0;
  std::span<double> newest = Slot(m_k + 1);
  std::copy(q0.begin(), q0.begin() + m_n, newest.begin());
  std::copy(v0.begin(), v0.begin() + m_n, newest.begin() + m_n);
}

void TIntegrator::PrepareStartStep() {
  H(1) = m_hmax;
  m_check = true;
}

void TIntegrator::Step() {
  const double before = m_t;
  if (m_k == 1) {
    StepOrderOne();
  } else {
    StepHigherOrder();
  }
  // An accepted step too small to move the time (t + h == t in double precision), or below the
  // floor of a rejected one, would be repeated for ever without reaching the next frame.
  if (m_t == before || !(m_lastStep >= kStepFloor)) {
    throw ESolverError("The step has become too small to advance the time");
  }
  ++m_steps;
  m_equations->StepAccepted(m_t, Positions(), Velocities());
}

void TIntegrator::AdvanceTo(double tEnd) {
  while (m_t < tEnd) {
    const bool starting = m_k == 1;
    if (starting) PrepareStartStep();
    Step();
    if (starting) StartTransition();
  }
}

bool TIntegrator::AdvanceTo(double tEnd, const std::function<bool()>& keepGoing) {
  while (m_t < tEnd) {
    const bool starting = m_k == 1;
    if (starting) PrepareStartStep();
    Step();
    if (starting) StartTransition();
    if (m_t < tEnd && keepGoing && !keepGoing()) return false;
  }
  return true;
}

void TIntegrator::Evaluate(double t, double x, bool orderOne) {
  std::span<const double> qp(m_predicted.data(), size_t(m_n));
  std::span<const double> vp(m_predicted.data() + m_n, size_t(m_n));
  ++m_evaluations;
  m_equations->Accelerations(t, qp, vp, x, orderOne, m_rq, m_rv, m_dq, m_dv, m_acc);
  CheckFinite();
}

void TIntegrator::CheckFinite() const {
  for (int i = 0; i < m_n; ++i) {
    if (!std::isfinite(m_dq[i]) || !std::isfinite(m_dv[i]) || !std::isfinite(m_rq[i]) ||
        !std::isfinite(m_rv[i])) {
      throw ESolverError("The equations of motion gave a value that is not a finite number");
    }
  }
}

// The start: q_new = q + h v + (h^2 / 2) a, v_new = v + h a with a taken at (t + h, q + h v, v),
// the step shrunk until max |dq| <= tol (1 + tol).
void TIntegrator::StepOrderOne() {
  std::span<double> before = Slot(1);
  std::span<double> newest = Slot(2);
  std::copy(newest.begin(), newest.end(), before.begin());
  double h = H(1);
  for (;;) {
    for (int i = 0; i < m_n; ++i) {
      m_predicted[i] = before[i] + h * before[m_n + i];
      m_predicted[m_n + i] = before[m_n + i];
      m_rq[i] = 0.0;
      m_rv[i] = 0.0;
    }
    Evaluate(m_t + h, h, true);
    double largest = 0.0;
    for (int i = 0; i < m_n; ++i) largest = std::max(largest, std::abs(m_dq[i]));
    const double err = std::max(1.0, largest / m_tol);
    if (err - 1.0 <= m_tol) break;
    if (!(h > kStepFloor)) {
      throw ESolverError("The start step cannot be made small enough for the accuracy asked");
    }
    h = 0.5 * h / std::sqrt(2.0 * err);
    H(1) = h;
  }
  for (int i = 0; i < m_n; ++i) {
    newest[i] = m_predicted[i] + m_dq[i];
    newest[m_n + i] = m_predicted[m_n + i] + m_dv[i];
    m_acc[i] = m_dv[i] / h;
  }
  m_t += h;
  m_lastStep = h;
}

void TIntegrator::StartTransition() {
  if (m_k != 1) return;
  const size_t width = size_t(2 * m_n);
  ++m_startSteps;
  if (m_startSteps == 1) {
    // Keep y0 and y1 with the step between them.
    std::copy(Slot(1).begin(), Slot(1).end(), m_start.begin());
    std::copy(Slot(2).begin(), Slot(2).end(), m_start.begin() + width);
    m_firstStep = m_lastStep;
    return;
  }
  // Second start step done: y2 newest, y1 before it, (y1 - y0) / h1 the first difference ending
  // at y1.  The highest slot (second difference ending at y1) is not used before it is formed.
  std::span<double> y2 = Slot(2);
  std::copy(y2.begin(), y2.end(), Slot(3).begin());
  std::span<double> y1 = Slot(2);
  std::span<double> d1 = Slot(1);
  for (size_t i = 0; i < width; ++i) {
    y1[i] = m_start[width + i];
    d1[i] = (m_start[width + i] - m_start[i]) / m_firstStep;
  }
  std::fill(Slot(0).begin(), Slot(0).end(), 0.0);
  H(2) = m_lastStep;
  H(1) = m_lastStep;
  H(0) = m_firstStep;
  H(-1) = m_firstStep;
  m_k = 2;
}

void TIntegrator::StepHigherOrder() {
  const int k = m_k;
  const size_t width = size_t(2 * m_n);
  double sumAlpha = 0.0, sumAlphaBefore = 0.0, s = 0.0;
  double h = H(k);
  for (;;) {
    std::copy(m_table.begin(), m_table.begin() + (k + 2) * width, m_work.begin());
    std::span<const double> newest = Work(k + 1);
    std::copy(newest.begin(), newest.end(), m_phi.begin());  // Phi_1
    std::fill(m_sumD.begin(), m_sumD.end(), 0.0);
    m_beta[0] = 1.0;
    sumAlpha = 0.0;
    double psi = 0.0, psiBefore = 0.0, psiBeforeProduct = 1.0;
    for (int j = 1; j <= k; ++j) {
      psi += H(k - j + 1);
      psiBefore += H(k - j);
      sumAlpha += h / psi;
      m_beta[j] = m_beta[j - 1] * psi / psiBefore;
      psiBeforeProduct *= psiBefore;
      // The j-th difference ending at y_n replaces the (j-1)-th one ending at y_{n-1}.
      std::span<const double> newer = Work(k + 2 - j);
      std::span<double> stored = Work(k + 1 - j);
      double* phi = m_phi.data() + size_t(j) * width;  // Phi_{j+1}
      const double weight = sumAlpha * m_beta[j];
      for (size_t i = 0; i < width; ++i) {
        stored[i] = (newer[i] - stored[i]) / psiBefore;
        phi[i] = stored[i] * psiBeforeProduct;
        if (j < k) m_sumD[i] += weight * phi[i];
      }
      if (j == k - 1) sumAlphaBefore = sumAlpha;
    }
    s = h / sumAlpha;

    // Prediction through the k newest solutions (partial) and through k+1 of them (full).
    std::fill(m_partial.begin(), m_partial.end(), 0.0);
    for (int j = 0; j < k; ++j) {
      const double* phi = m_phi.data() + size_t(j) * width;
      for (size_t i = 0; i < width; ++i) m_partial[i] += m_beta[j] * phi[i];
    }
    const double* last = m_phi.data() + size_t(k) * width;  // Phi_{k+1}
    for (int i = 0; i < m_n; ++i) {
      const double eq = m_beta[k] * last[i];
      const double ev = m_beta[k] * last[m_n + i];
      m_rq[i] = (h * m_partial[m_n + i] - m_sumD[i] - s * m_sumD[m_n + i]) / sumAlpha - eq;
      m_rv[i] = -ev - m_sumD[m_n + i] / sumAlpha;
      m_predicted[i] = m_partial[i] + eq;
      m_predicted[m_n + i] = m_partial[m_n + i] + ev;
    }

    Evaluate(m_t + h, s, false);
    double errmax = 0.0;
    for (int i = 0; i < m_n; ++i) {
      m_new[i] = m_predicted[i] + m_dq[i];
      m_new[m_n + i] = m_predicted[m_n + i] + m_dv[i];
      errmax = std::max(errmax, std::abs(m_dq[i]));
    }
    if (!m_check || errmax <= m_tol) break;
    if (!(h > kStepFloor)) {
      throw ESolverError("The step cannot be made small enough for the accuracy asked");
    }
    h *= 0.5;
    H(k) = h;
  }

  // Accept: the updated differences move down one slot, y_{n+1} becomes the newest.
  std::copy(m_work.begin() + width, m_work.begin() + (k + 2) * width, m_table.begin());
  std::copy(m_new.begin(), m_new.end(), Slot(k + 1).begin());
  for (int i = 0; i < m_n; ++i) m_acc[i] = (m_dv[i] - m_rv[i]) / s;
  m_t += h;
  m_lastStep = h;
  for (int j = -1; j <= k - 1; ++j) H(j) = H(j + 1);
  Select(h, sumAlpha, sumAlphaBefore);
}

// Order and step size for the next step, from the velocity components of the step just taken.
void TIntegrator::Select(double h, double sumAlpha, double sumAlphaBefore) {
  if (m_check) {
    m_check = false;
    return;
  }
  const int k = m_k;
  const size_t width = size_t(2 * m_n);
  const double* phiK = m_phi.data() + size_t(k - 1) * width + m_n;        // Phi_k
  const double* phiKMinus1 = m_phi.data() + size_t(k - 2) * width + m_n;  // Phi_{k-1}
  const double* vNew = m_new.data() + m_n;
  const double* vPredicted = m_predicted.data() + m_n;
  const double* vPartial = m_partial.data() + m_n;

  // C = 1.5^k max(1, prod_j j h~ / psi~_j): how much a step 1.5 times larger would raise the
  // error estimate, with psi~_j = h~ + the j-1 most recent steps.
  const double hGrown = 1.5 * h;
  double product = 1.0, psiGrown = hGrown;
  for (int j = 1; j <= k; ++j) {
    if (j > 1) psiGrown += H(k - j + 1);  // H(k-1) is the step just taken
    product *= j * hGrown / psiGrown;
  }
  const double growthFactor = std::pow(1.5, k) * std::max(1.0, product);

  bool lower = true, raise = true, grow = true, tooLarge = false;
  for (int i = 0; i < m_n; ++i) {
    const double f = vNew[i] - vPredicted[i];
    const double e = vNew[i] - vPartial[i];
    const double t1 = e + m_beta[k - 1] * phiK[i];
    const double t2 = t1 + m_beta[k - 2] * phiKMinus1[i];
    const double x = f * t1 >= 0.0 ? std::abs(e - t1) : std::abs(t1);
    const double y = e * t2 >= 0.0 ? std::abs(t1 - t2) : std::abs(t2);
    const double absF = std::abs(f), absE = std::abs(e);
    if (!(std::abs(t1) <= absE && absE <= absF)) lower = false;
    if (!(absF * y + absE * x <= 0.25 * x * y && absF * absF * y <= absE * x * x)) raise = false;
    if (!tooLarge) {
      const double rho1 = x <= 1e-20 ? 1.0 : absF / x;
      const double rho2 = y <= 1e-20 ? 1.0 : absE / y;
      const double rho = std::min({rho1, rho2, 0.75});
      const double estimate = (sumAlpha / sumAlphaBefore) * absF / (1.0 - rho);
      if (estimate > m_tol) {
        tooLarge = true;
        grow = false;
      } else if (grow && estimate * growthFactor > m_tol) {
        grow = false;
      }
    }
  }

  if (grow) {
    H(k) = std::min(1.5 * h, m_hmax);
  } else if (tooLarge && h > kStepFloor) {
    H(k) = h * 2.0 / 3.0;
  } else {
    H(k) = h;
  }

  if (lower && k > 3) {
    // Drop the highest difference; the newest entries keep their meaning.
    std::copy(m_table.begin() + width, m_table.begin() + (k + 2) * width, m_table.begin());
    for (int j = -1; j <= k - 1; ++j) H(j) = H(j + 1);
    m_k = k - 1;
  } else if (raise && k < kMaxOrder) {
    // A new highest difference slot below the others.
    std::copy_backward(m_table.begin(), m_table.begin() + (k + 2) * width,
                       m_table.begin() + (k + 3) * width);
    std::fill(m_table.begin(), m_table.begin() + width, 0.0);
    for (int j = k + 1; j >= 0; --j) H(j) = H(j - 1);
    m_k = k + 1;
    m_check = true;
  }
}

}  // namespace mobrik
