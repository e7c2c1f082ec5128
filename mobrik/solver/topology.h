// Relative joint coordinates of a planar mechanism: the spanning tree of joints (shortest paths
// from the ground, joint weights as lengths), free joints for groups of bodies not linked to the
// ground, cut joints that close loops, body kinematics with Jacobians, the equations of motion
// and the assembly of closed loops.
//
// Geometry: bodies move in the (y, z) plane, every rotation is about x.  A body at angle theta
// maps a vector r of its own frame to R r with R = [[cos, -sin], [sin, cos]] (angles
// counter-clockwise).  Body 0 is the fixed ground.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "model/force_laws.h"
#include "model/mechanism.h"
#include "solver/dense_solvers.h"
#include "solver/integrator.h"

namespace mobrik {

// The elementary transformations a joint chain is made of.
enum ChainKind : int {
  kConstantTranslation = 0,  // by a vector
  kSlide = 1,                // along an axis by a variable distance (a coordinate)
  kTurn = 3,                 // about (1, 0, 0) by a variable angle (a coordinate)
  kConstantTurn = 5,         // about (1, 0, 0) by a fixed angle
};

struct TChainElement {
  int kind = kConstantTranslation;
  double y = 0.0;  // the vector (kind 0) or the axis (kind 1) in the plane
  double z = 0.0;
  double value = 0.0;     // the fixed angle (kind 5) or the initial coordinate (kinds 1, 3)
  double velocity = 0.0;  // the initial rate of the coordinate
  bool general = false;   // the coordinate is a generalized coordinate: never made dependent
};

enum JointKind : int { kRotationalJoint, kTranslationalJoint, kFreeJoint };

struct TJoint {
  JointKind kind = kRotationalJoint;
  int element = 0;  // element number in the task (0 for a free joint)
  int body1 = 0;    // first and second body (0 = ground)
  int body2 = 0;
  std::vector<TChainElement> chain;  // from the parent's frame to the child's (tree joints)
  int coordinateCount = 0;
  bool tree = false;
  int orientation = 1;  // -1 when the chain was reversed (the first body is the child)
  int firstCoordinate = 0;
  double weight = 0.0;
  // The attachment vectors and guide angles, for the closure equations of cut joints.
  double rp1y = 0.0, rp1z = 0.0, rp2y = 0.0, rp2z = 0.0;
  double angle1 = 0.0, angle2 = 0.0;
};

// One coordinate's share in a body's motion: the partial velocity of the centre and the partial
// angular velocity.
struct TJacobianColumn {
  int coordinate = 0;
  double y = 0.0;
  double z = 0.0;
  double angular = 0.0;
};

// Computed state of one body beyond what the force laws see (BodyState).
struct TBodyMotion {
  double mass = 0.0;
  double inertia = 0.0;
  int parent = 0;       // parent body in the tree
  int parentJoint = -1; // joint linking it to the parent
  double angle = 0.0;   // continuous (not wrapped), rad
  double biasY = 0.0;   // acceleration of the centre with all coordinate accelerations 0
  double biasZ = 0.0;
  std::vector<TJacobianColumn> jacobian;  // the coordinates on the path to the ground
};

class TTopology : public TMotionEquations {
 public:
  // A closure total at most this large counts as closed (m and rad, plus m/s and rad/s).
  static constexpr double kAssemblyTolerance = 1e-8;
  static constexpr int kAssemblyPasses = 30;

  // Builds bodies, joints, the spanning tree, the free joints and the coordinate numbering from
  // the mechanism's element list and fills q, v with the initial coordinates.  The mechanism must
  // stay unchanged while the topology is in use.
  void BuildTopology(const TMechanism& mechanism);
  // Frees every array.
  void ReleaseTopology();

  // The state of every body for the coordinates q, v (parents first).
  void BodyKinematics(std::span<const double> q, std::span<const double> v);
  // The closure Jacobian, residuals and cut-coordinate relations of all cut joints for q, v
  // (after BodyKinematics for the same q, v).
  void ClosureResiduals(std::span<const double> q, std::span<const double> v);

  // Moves q, v to a position and velocity that close every loop (30 passes of Gauss-Jordan
  // corrections) and computes the bodies there.  True when the residual total of the last pass
  // is at most kAssemblyTolerance; always true without cut joints.
  bool Assemble();

  // TMotionEquations: the corrections for the predicted state, with the closure conditions of
  // cut joints.  Throws ESolverError for a singular mass matrix or a non-finite result.
  int CoordinateCount() const override { return m_n; }
  void Accelerations(double t, std::span<const double> qp, std::span<const double> vp, double x,
                     bool orderOne, std::span<double> rq, std::span<double> rv,
                     std::span<double> dq, std::span<double> dv, std::span<double> acc) override;
  void StepAccepted(double t, std::span<const double> q, std::span<const double> v) override;

  // Sizes and structure.
  int BodyCount() const { return m_nb; }
  int BodyElement(int body) const { return m_bodyElement[size_t(body)]; }
  int CoordinateCountTree() const { return m_nt; }
  int CutJointCount() const { return int(m_cutJoints.size()); }
  int EquationCount() const { return 2 * CutJointCount(); }
  const std::vector<TJoint>& Joints() const { return m_joints; }
  // The bodies in the order their state is computed (each after its parent).
  const std::vector<int>& BodyOrder() const { return m_order; }

  // The current coordinates (initial ones after BuildTopology, assembled after Assemble).
  std::vector<double>& Positions() { return m_q; }
  std::vector<double>& Velocities() { return m_v; }
  bool IsGeneralized(int coordinate) const { return m_general[size_t(coordinate)] != 0; }

  // Body state of the last BodyKinematics; index 0 is the ground.
  const BodyState& State(int body) const { return m_states[size_t(body)]; }
  const TBodyMotion& Motion(int body) const { return m_motion[size_t(body)]; }
  // Acceleration of a body's centre (y, z) and its angular acceleration for the coordinate
  // accelerations qdd: bias plus the Jacobian times qdd.
  std::array<double, 3> BodyAcceleration(int body, std::span<const double> qdd) const;

  // Totals of the last ClosureResiduals: sum of absolute position residuals and relation
  // constants; the same for velocities.
  double PositionResidual() const { return m_positionTotal; }
  double VelocityResidual() const { return m_velocityTotal; }
  // Result of the last Assemble: the total of its last pass.
  double AssemblyResidual() const { return m_assemblyTotal; }

 private:
  int Grow(bool reverseTreeJoints);
  int CheapestJoint(int bodyA, int bodyB) const;
  void MassMatrixAndForces(double t, std::span<const double> q);
  void ReduceClosure();
  void CutCoordinateCorrections(std::span<double> dq, std::span<double> dv) const;

  const TMechanism* m_mechanism = nullptr;
  std::optional<ForceLaws> m_forces;
  int m_nb = 0;  // bodies
  int m_n = 0;   // coordinates
  int m_nt = 0;  // tree coordinates
  std::vector<int> m_bodyElement;  // element number of each body, [0] unused
  std::vector<TJoint> m_joints;
  std::vector<std::vector<int>> m_jointsAt;  // per body (0 = ground) the joints that touch it
  std::vector<int> m_cutJoints;
  std::vector<int> m_order;
  std::vector<double> m_distance;
  std::vector<int> m_treeParent;
  std::vector<int> m_parentJoint;
  std::vector<double> m_q, m_v;
  std::vector<char> m_general;  // per tree coordinate

  std::vector<BodyState> m_states;
  std::vector<TBodyMotion> m_motion;
  std::vector<BodyLoad> m_loads;
  std::vector<double> m_hingeAngles;

  TMatrix m_mass;   // lower triangle over the tree coordinates; factored in place
  std::vector<double> m_force;  // generalized forces

  TMatrix m_closure;       // m x nt
  std::vector<double> m_closurePosition, m_closureVelocity;
  TMatrix m_relation;      // cut joints x nt
  std::vector<double> m_relationConstant, m_relationVelocity;
  double m_positionTotal = 0.0, m_velocityTotal = 0.0, m_assemblyTotal = 0.0;

  // Reduced closure equations.
  TMatrix m_reduced;
  std::vector<double> m_reducedPosition, m_reducedVelocity;
  std::vector<int> m_pivotRow;
  std::vector<int> m_dependent;    // per kept equation its dependent coordinate
  std::vector<int> m_independent;  // tree coordinates dependent for no equation

  // Scratch of Accelerations.
  std::vector<double> m_targetQ, m_targetV, m_solveQ, m_solveV;
  TMatrix m_z, m_reducedMass;
  std::vector<std::vector<int>> m_zNonZero;
};

}  // namespace mobrik
