// Mass matrix, generalized forces and the accelerations of the mechanism, loops kept closed.
#include "solver/equations_of_motion.h"

#include <algorithm>
#include <cmath>

#include "solver/solver_error.h"

namespace mobrik {

TEquationsOfMotion::TEquationsOfMotion(const TMechanism& mechanism, const TJointTree& tree,
                                       TBodyKinematics& kinematics, TLoopClosure& closure)
    : m_tree(tree), m_kinematics(kinematics), m_closure(closure), m_forces(mechanism) {
  const int nb = tree.BodyCount(), nt = tree.CoordinateCountTree();
  m_masses.assign(size_t(nb) + 1, 0.0);
  m_inertias.assign(size_t(nb) + 1, 0.0);
  for (int body = 1; body <= nb; ++body) {
    const TBody* element = mechanism.Body(tree.BodyElement(body));
    m_masses[size_t(body)] = element->mass;
    m_inertias[size_t(body)] = element->ix;
  }
  m_loads.assign(size_t(nb) + 1, BodyLoad{});
  m_hingeAngles.assign(size_t(mechanism.ElementCount()), 0.0);
  m_mass.Resize(nt, nt);
  m_force.assign(size_t(nt), 0.0);
  for (auto* v : {&m_targetQ, &m_targetV, &m_solveQ, &m_solveV}) v->assign(size_t(nt), 0.0);
}

// Mass matrix M = sum_b J_b^T diag(m, m, I) J_b (lower triangle) and generalized forces
// Q_k = sum_b J_b,k . (F_b - m A_b) + nu_b,k T_b at the state of the last BodyKinematics.
void TEquationsOfMotion::MassMatrixAndForces(double t, std::span<const double> q) {
  for (const TJoint& joint : m_tree.Joints()) {
    if (joint.kind != kRotationalJoint || joint.element == 0) continue;
    // Second body's angle minus the first's, whichever body is the tree parent.
    const double angle = q[size_t(joint.firstCoordinate)];
    m_hingeAngles[size_t(joint.element - 1)] = joint.tree ? joint.orientation * angle : angle;
  }
  m_forces.Evaluate(ForceContext{t, m_kinematics.States(), m_hingeAngles}, m_loads);

  // Each body adds m (Jy_a Jy_b + Jz_a Jz_b) + I nu_a nu_b for the pairs a >= b of its columns
  // at (coordinate a, coordinate b); folding the upper part onto the lower triangle afterwards
  // spares a comparison per entry.
  m_mass.Fill(0.0);
  std::fill(m_force.begin(), m_force.end(), 0.0);
  const int nb = m_tree.BodyCount(), nt = m_tree.CoordinateCountTree();
  for (int body = 1; body <= nb; ++body) {
    const TBodyMotion& motion = m_kinematics.Motion(body);
    const BodyLoad& load = m_loads[size_t(body)];
    const double mass = m_masses[size_t(body)], inertia = m_inertias[size_t(body)];
    const double fy = load.fy - mass * motion.biasY;
    const double fz = load.fz - mass * motion.biasZ;
    const TJacobianColumn* columns = motion.jacobian.data();
    const size_t count = motion.jacobian.size();
    for (size_t a = 0; a < count; ++a) {
      const TJacobianColumn& ca = columns[a];
      m_force[size_t(ca.coordinate)] += ca.y * fy + ca.z * fz + ca.angular * load.torque;
      const double my = mass * ca.y, mz = mass * ca.z, iw = inertia * ca.angular;
      double* row = m_mass.Row(ca.coordinate);
      for (size_t b = 0; b <= a; ++b) {
        const TJacobianColumn& cb = columns[b];
        row[cb.coordinate] += my * cb.y + mz * cb.z + iw * cb.angular;
      }
    }
  }
  for (int i = 0; i < nt; ++i) {
    double* row = m_mass.Row(i);
    for (int j = i + 1; j < nt; ++j) {
      if (row[j] == 0.0) continue;
      m_mass(j, i) += row[j];
      row[j] = 0.0;
    }
  }
}

void TEquationsOfMotion::Accelerations(double t, std::span<const double> qp,
                                       std::span<const double> vp, double x, bool orderOne,
                                       std::span<double> rq, std::span<double> rv,
                                       std::span<double> dq, std::span<double> dv,
                                       std::span<double> acc) {
  m_kinematics.Compute(qp, vp);
  MassMatrixAndForces(t, qp);
  const double c = orderOne ? 0.5 * x * x : x * x;
  const int n = m_tree.CoordinateCount(), nt = m_tree.CoordinateCountTree();

  if (m_closure.CutJointCount() == 0) {
    std::copy(m_force.begin(), m_force.end(), acc.begin());
    if (CholeskySolve(m_mass, nt, {acc.first(size_t(nt))}) != kCholeskyOk) {
      throw ESolverError("The mass matrix is singular");
    }
    for (int i = 0; i < n; ++i) {
      if (!std::isfinite(acc[size_t(i)])) {
        throw ESolverError("The accelerations are not finite numbers");
      }
      dq[size_t(i)] = rq[size_t(i)] + c * acc[size_t(i)];
      dv[size_t(i)] = rv[size_t(i)] + x * acc[size_t(i)];
    }
    return;
  }

  // Closure equations at the predicted state; their reduced residuals go into the residual terms
  // of the dependent coordinates.
  m_closure.Compute(m_kinematics, qp, vp);
  m_closure.Reduce();
  const std::vector<int>& dependent = m_closure.Dependent();
  const std::vector<int>& independent = m_closure.Independent();
  for (size_t e = 0; e < dependent.size(); ++e) {
    rq[size_t(dependent[e])] += m_closure.ReducedPosition(int(e));
    rv[size_t(dependent[e])] += m_closure.ReducedVelocity(int(e));
  }

  // Targets b_q = M r_q + c Q and b_v = M r_v + x Q, with M as a full symmetric matrix.
  for (int i = 0; i < nt; ++i) {
    m_targetQ[size_t(i)] = c * m_force[size_t(i)];
    m_targetV[size_t(i)] = x * m_force[size_t(i)];
  }
  for (int i = 0; i < nt; ++i) {
    const double* row = m_mass.Row(i);
    for (int j = 0; j <= i; ++j) {
      if (row[j] == 0.0) continue;
      m_targetQ[size_t(i)] += row[j] * rq[size_t(j)];
      m_targetV[size_t(i)] += row[j] * rv[size_t(j)];
      if (j < i) {
        m_targetQ[size_t(j)] += row[j] * rq[size_t(i)];
        m_targetV[size_t(j)] += row[j] * rv[size_t(i)];
      }
    }
  }
  if (CholeskyFactor(m_mass, nt) != kCholeskyOk) {
    throw ESolverError("The mass matrix is singular");
  }

  // Reduced right-hand sides w = N^T b and reduced matrix N^T M N = Z Z^T with Z = N^T L, where
  // N maps independent corrections to all tree corrections (identity, and -C on dependent rows).
  const int ni = int(independent.size());
  const int kept = int(dependent.size());
  m_solveQ.resize(size_t(ni));
  m_solveV.resize(size_t(ni));
  m_z.Resize(ni, nt);
  m_zNonZero.resize(size_t(ni));
  for (int i = 0; i < ni; ++i) {
    const int col = independent[size_t(i)];
    double wq = m_targetQ[size_t(col)], wv = m_targetV[size_t(col)];
    double* z = m_z.Row(i);
    std::copy(m_mass.Row(col), m_mass.Row(col) + col + 1, z);
    for (int e = 0; e < kept; ++e) {
      const double coefficient = m_closure.Coefficient(e, col);
      if (coefficient == 0.0) continue;
      const int d = dependent[size_t(e)];
      wq -= coefficient * m_targetQ[size_t(d)];
      wv -= coefficient * m_targetV[size_t(d)];
      const double* l = m_mass.Row(d);
      for (int k = 0; k <= d; ++k) z[k] -= coefficient * l[k];
    }
    m_solveQ[size_t(i)] = wq;
    m_solveV[size_t(i)] = wv;
    auto& nonZero = m_zNonZero[size_t(i)];
    nonZero.clear();
    for (int k = 0; k < nt; ++k) {
      if (z[k] != 0.0) nonZero.push_back(k);
    }
  }
  m_reducedMass.Resize(ni, ni);
  for (int i = 0; i < ni; ++i) {
    const double* zi = m_z.Row(i);
    for (int j = 0; j <= i; ++j) {
      const double* zj = m_z.Row(j);
      double sum = 0.0;
      for (int k : m_zNonZero[size_t(i)]) sum += zi[k] * zj[k];
      m_reducedMass(i, j) = sum;
    }
  }
  if (CholeskySolve(m_reducedMass, ni, {m_solveQ, m_solveV}) != kCholeskyOk) {
    throw ESolverError("The reduced mass matrix is singular");
  }

  std::fill(dq.begin(), dq.end(), 0.0);
  std::fill(dv.begin(), dv.end(), 0.0);
  for (int i = 0; i < ni; ++i) {
    dq[size_t(independent[size_t(i)])] = m_solveQ[size_t(i)];
    dv[size_t(independent[size_t(i)])] = m_solveV[size_t(i)];
  }
  for (int e = 0; e < kept; ++e) {
    double sumQ = m_closure.ReducedPosition(e), sumV = m_closure.ReducedVelocity(e);
    for (int i = 0; i < ni; ++i) {
      const double coefficient = m_closure.Coefficient(e, independent[size_t(i)]);
      sumQ += coefficient * m_solveQ[size_t(i)];
      sumV += coefficient * m_solveV[size_t(i)];
    }
    dq[size_t(dependent[size_t(e)])] = -sumQ;
    dv[size_t(dependent[size_t(e)])] = -sumV;
  }
  m_closure.CutCoordinateCorrections(dq, dv);
  for (int i = 0; i < n; ++i) {
    acc[size_t(i)] = (dv[size_t(i)] - rv[size_t(i)]) / x;
    if (!std::isfinite(dq[size_t(i)]) || !std::isfinite(dv[size_t(i)])) {
      throw ESolverError("The accelerations are not finite numbers");
    }
  }
}

void TEquationsOfMotion::StepAccepted(double, std::span<const double> q,
                                      std::span<const double> v) {
  m_kinematics.Compute(q, v);
  if (m_closure.CutJointCount() > 0) m_closure.Compute(m_kinematics, q, v);
}

}  // namespace mobrik
