// Everything the solver keeps for one run or one assembly of a mechanism: its joint tree and the
// numbering of its coordinates (TJointTree), the kinematics of its bodies (TBodyKinematics), the
// closure of its loops (TLoopClosure), its equations of motion (TEquationsOfMotion), and the
// current coordinates q and rates v.
//
// A view that only needs positions, a graph that needs velocities and accelerations, or an
// editor that needs an assembly uses the parts it needs; this class puts them together for a
// run and answers the questions about the whole mechanism.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "model/force_laws.h"
#include "model/mechanism.h"
#include "solver/body_kinematics.h"
#include "solver/equations_of_motion.h"
#include "solver/joint_tree.h"
#include "solver/loop_closure.h"

namespace mobrik {

class TTopology {
 public:
  static constexpr double kAssemblyTolerance = TLoopClosure::kAssemblyTolerance;
  static constexpr int kAssemblyPasses = TLoopClosure::kAssemblyPasses;

  TTopology() = default;
  // The parts refer to each other: the whole stays where it was built.
  TTopology(const TTopology&) = delete;
  TTopology& operator=(const TTopology&) = delete;

  // Builds the joint tree of the mechanism's element list, computes the bodies at its initial
  // coordinates (and the closure of its loops) and fills q, v with them.  The mechanism must
  // stay unchanged while the topology is in use.
  void BuildTopology(const TMechanism& mechanism);
  // Frees every array.
  void ReleaseTopology();

  const TJointTree& Tree() const { return m_tree; }
  const TBodyKinematics& Kinematics() const { return m_kinematics; }
  const TLoopClosure& Closure() const { return m_closure; }
  // The equations the integrator steps (after BuildTopology).
  TEquationsOfMotion& Equations() { return *m_equations; }

  // The state of every body for the coordinates q, v (parents first).
  void BodyKinematics(std::span<const double> q, std::span<const double> v) {
    m_kinematics.Compute(q, v);
  }
  // Moves q, v to a position and velocity that close every loop and computes the bodies there.
  // True when the residual total of the last pass is at most kAssemblyTolerance; always true
  // without cut joints.
  bool Assemble() { return m_closure.Assemble(m_kinematics, m_q, m_v); }
  // The equations of motion at a predicted state (see TMotionEquations).
  void Accelerations(double t, std::span<const double> qp, std::span<const double> vp, double x,
                     bool orderOne, std::span<double> rq, std::span<double> rv,
                     std::span<double> dq, std::span<double> dv, std::span<double> acc) {
    m_equations->Accelerations(t, qp, vp, x, orderOne, rq, rv, dq, dv, acc);
  }

  // Sizes and structure.
  int BodyCount() const { return m_tree.BodyCount(); }
  int BodyElement(int body) const { return m_tree.BodyElement(body); }
  int CoordinateCount() const { return m_tree.CoordinateCount(); }
  int CoordinateCountTree() const { return m_tree.CoordinateCountTree(); }
  int CutJointCount() const { return m_tree.CutJointCount(); }
  int EquationCount() const { return 2 * CutJointCount(); }
  const std::vector<TJoint>& Joints() const { return m_tree.Joints(); }

  // The current coordinates (initial ones after BuildTopology, assembled after Assemble).
  std::vector<double>& Positions() { return m_q; }
  std::vector<double>& Velocities() { return m_v; }

  // Body state of the last computation; index 0 is the ground.
  const BodyState& State(int body) const { return m_kinematics.State(body); }
  const TBodyMotion& Motion(int body) const { return m_kinematics.Motion(body); }
  std::array<double, 3> BodyAcceleration(int body, std::span<const double> qdd) const {
    return m_kinematics.BodyAcceleration(body, qdd);
  }

  // Closure totals of the last computation of the loops, and of the last Assemble.
  double PositionResidual() const { return m_closure.PositionResidual(); }
  double VelocityResidual() const { return m_closure.VelocityResidual(); }
  double AssemblyResidual() const { return m_closure.AssemblyResidual(); }

 private:
  TJointTree m_tree;
  TBodyKinematics m_kinematics;
  TLoopClosure m_closure;
  std::optional<TEquationsOfMotion> m_equations;
  std::vector<double> m_q, m_v;
};

}  // namespace mobrik
