// The equations of motion of a mechanism in the relative coordinates of its joint tree, as the
// integrator sees them: the mass matrix M = sum_b J_b^T diag(m, m, I) J_b and the generalized
// forces of the force laws, solved by Cholesky for the accelerations; with closed loops, the
// closure corrections of the dependent coordinates join the integrator's residual terms and the
// reduced system over the independent coordinates is solved.
#pragma once

#include <span>
#include <vector>

#include "model/force_laws.h"
#include "model/mechanism.h"
#include "solver/body_kinematics.h"
#include "solver/dense_solvers.h"
#include "solver/integrator.h"
#include "solver/joint_tree.h"
#include "solver/loop_closure.h"

namespace mobrik {

class TEquationsOfMotion : public TMotionEquations {
 public:
  // The equations of the mechanism's bodies and force laws over `tree`; they compute the bodies
  // into `kinematics` and the loops into `closure` at every evaluation.  All four must outlive
  // this object, and the mechanism must not change meanwhile.
  TEquationsOfMotion(const TMechanism& mechanism, const TJointTree& tree,
                     TBodyKinematics& kinematics, TLoopClosure& closure);

  int CoordinateCount() const override { return m_tree.CoordinateCount(); }
  // The corrections for the predicted state, with the closure conditions of cut joints.  Throws
  // ESolverError for a singular mass matrix or a non-finite result.
  void Accelerations(double t, std::span<const double> qp, std::span<const double> vp, double x,
                     bool orderOne, std::span<double> rq, std::span<double> rv,
                     std::span<double> dq, std::span<double> dv, std::span<double> acc) override;
  // The bodies (and loops) at the accepted state.
  void StepAccepted(double t, std::span<const double> q, std::span<const double> v) override;

 private:
  void MassMatrixAndForces(double t, std::span<const double> q);

  const TJointTree& m_tree;
  TBodyKinematics& m_kinematics;
  TLoopClosure& m_closure;
  ForceLaws m_forces;
  std::vector<double> m_masses, m_inertias;  // per body, [0] unused
  std::vector<BodyLoad> m_loads;
  std::vector<double> m_hingeAngles;

  TMatrix m_mass;               // lower triangle over the tree coordinates; factored in place
  std::vector<double> m_force;  // generalized forces

  // Scratch of Accelerations.
  std::vector<double> m_targetQ, m_targetV, m_solveQ, m_solveV;
  TMatrix m_z, m_reducedMass;
  std::vector<std::vector<int>> m_zNonZero;
};

}  // namespace mobrik
