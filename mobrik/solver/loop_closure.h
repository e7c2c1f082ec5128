// The closure of the loops of a joint tree: every cut joint gives two equations over the tree
// coordinates (its two bodies must meet at the joint) and one relation that sets its own
// coordinate from the tree coordinates.  Reduced by Gauss-Jordan, each kept equation makes one
// tree coordinate dependent on the independent ones; the assembly moves the coordinates until
// every loop closes.
//
// The editor's Assemble command and the start of a run use it; the equations of motion keep the
// loops closed with it during a run.
#pragma once

#include <span>
#include <vector>

#include "solver/body_kinematics.h"
#include "solver/dense_solvers.h"
#include "solver/joint_tree.h"

namespace mobrik {

class TLoopClosure {
 public:
  // A closure total at most this large counts as closed (m and rad, plus m/s and rad/s).
  static constexpr double kAssemblyTolerance = 1e-8;
  static constexpr int kAssemblyPasses = 30;

  TLoopClosure() = default;
  // The cut joints of a tree, which must outlive this object.
  explicit TLoopClosure(const TJointTree& tree);

  int CutJointCount() const { return m_tree != nullptr ? m_tree->CutJointCount() : 0; }
  int EquationCount() const { return 2 * CutJointCount(); }

  // The closure Jacobian, residuals and cut-coordinate relations of all cut joints for q, v,
  // with the bodies as `kinematics` computed them for the same q, v.
  void Compute(const TBodyKinematics& kinematics, std::span<const double> q,
               std::span<const double> v);
  // Totals of the last Compute: sum of absolute position residuals and relation constants; the
  // same for velocities.
  double PositionResidual() const { return m_positionTotal; }
  double VelocityResidual() const { return m_velocityTotal; }

  // Gauss-Jordan on copies of the equations of the last Compute: each kept equation e gets its
  // dependent tree coordinate d(e) (never a generalized one) and reads
  // D_d(e) + sum_i C_e,i D_i = -rho_e over the independent coordinates i.
  void Reduce();
  // Per kept equation its dependent coordinate d(e).
  const std::vector<int>& Dependent() const { return m_dependent; }
  // The tree coordinates dependent for no equation.
  const std::vector<int>& Independent() const { return m_independent; }
  // C_e,i, and rho_e of positions and velocities, of the last Reduce.
  double Coefficient(int equation, int coordinate) const { return m_reduced(equation, coordinate); }
  double ReducedPosition(int equation) const { return m_reducedPosition[size_t(equation)]; }
  double ReducedVelocity(int equation) const { return m_reducedVelocity[size_t(equation)]; }

  // The corrections of the cut-joint coordinates from those of the tree coordinates (dq, dv over
  // all coordinates; the cut-joint entries are set).
  void CutCoordinateCorrections(std::span<double> dq, std::span<double> dv) const;

  // Moves q, v to a position and velocity that close every loop (kAssemblyPasses passes of
  // Gauss-Jordan corrections) and leaves the bodies computed there.  True when the residual
  // total of the last pass is at most kAssemblyTolerance; always true without cut joints.
  bool Assemble(TBodyKinematics& kinematics, std::span<double> q, std::span<double> v);
  // The total of the last Assemble's last pass.
  double AssemblyResidual() const { return m_assemblyTotal; }

 private:
  const TJointTree* m_tree = nullptr;
  TMatrix m_closure;  // m x nt
  std::vector<double> m_closurePosition, m_closureVelocity;
  TMatrix m_relation;  // cut joints x nt
  std::vector<double> m_relationConstant, m_relationVelocity;
  double m_positionTotal = 0.0, m_velocityTotal = 0.0, m_assemblyTotal = 0.0;

  TMatrix m_reduced;
  std::vector<double> m_reducedPosition, m_reducedVelocity;
  std::vector<int> m_pivotRow;
  std::vector<int> m_dependent;
  std::vector<int> m_independent;
};

}  // namespace mobrik
