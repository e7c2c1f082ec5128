// Body kinematics of a joint tree: for given coordinates q and rates v, the position, rotation,
// velocity and angular velocity of every body, the part of its acceleration that does not depend
// on the coordinate accelerations (the bias), and its Jacobian (the partial velocities of its
// centre and its partial angular velocities, one column per coordinate that moves it).
//
// What a view needs (positions), what a graph needs (velocities, and accelerations once the
// coordinate accelerations are known) and what the equations of motion need, without the
// integrator.  Geometry: bodies move in the (y, z) plane, every rotation is about x; a body at
// angle theta maps a vector r of its own frame to R r with R = [[cos, -sin], [sin, cos]] (angles
// counter-clockwise).  Body 0 is the fixed ground.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/force_laws.h"
#include "solver/joint_tree.h"

namespace mobrik {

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
  double angle = 0.0;  // continuous (not wrapped), rad
  double biasY = 0.0;  // acceleration of the centre with all coordinate accelerations 0
  double biasZ = 0.0;
  std::vector<TJacobianColumn> jacobian;  // the coordinates on the path to the ground
};

// The computed state of one body.
struct TBodyPose {
  double y = 0.0;  // centre of mass: the user's X and Y, m
  double z = 0.0;
  double angle = 0.0;  // counted on from the initial angle, not wrapped, rad
  double cosAngle = 1.0;
  double sinAngle = 0.0;
  double vy = 0.0;  // velocity of the centre, m/s
  double vz = 0.0;
  double omega = 0.0;  // angular velocity, rad/s
  double ay = 0.0;     // acceleration of the centre, m/s^2 (0 when not known)
  double az = 0.0;
  double epsilon = 0.0;  // angular acceleration, rad/s^2
};

class TBodyKinematics {
 public:
  TBodyKinematics() = default;
  // The bodies of a tree, which must outlive this object; every body at rest at the origin
  // until Compute.
  explicit TBodyKinematics(const TJointTree& tree);

  // The state of every body for the coordinates q and rates v (each body once, parents first).
  void Compute(std::span<const double> q, std::span<const double> v);

  int BodyCount() const { return m_tree != nullptr ? m_tree->BodyCount() : 0; }
  // Body state of the last Compute; index 0 is the ground.
  const BodyState& State(int body) const { return m_states[size_t(body)]; }
  std::span<const BodyState> States() const { return m_states; }
  const TBodyMotion& Motion(int body) const { return m_motion[size_t(body)]; }

  // Acceleration of a body's centre (y, z) and its angular acceleration for the coordinate
  // accelerations qdd: bias plus the Jacobian times qdd.
  std::array<double, 3> BodyAcceleration(int body, std::span<const double> qdd) const;
  // Everything about one body; the accelerations only when qdd is given (else 0).
  TBodyPose Pose(int body, std::span<const double> qdd = {}) const;

 private:
  const TJointTree* m_tree = nullptr;
  std::vector<BodyState> m_states;
  std::vector<TBodyMotion> m_motion;
};

}  // namespace mobrik
