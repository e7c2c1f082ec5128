// What the elements contribute to the equations of motion: gravity, springs, forces along the
// line between two points and torques in rotational joints.  The solver supplies the kinematic
// state of every body and receives a force and a torque per body.
#pragma once

#include <span>
#include <vector>

#include "model/mechanism.h"

namespace mobrik {

// Gravity, m/s^2, along -z.
inline constexpr double kGravity = 9.81;

// The state of one body at one evaluation.  The rotation maps a vector r of the body's own frame
// to R r with R = [[cos, -sin], [sin, cos]] (angles counter-clockwise).
struct BodyState {
  double y = 0.0;  // centre of mass, m
  double z = 0.0;
  double cosAngle = 1.0;
  double sinAngle = 0.0;
  double vy = 0.0;  // velocity of the centre, m/s
  double vz = 0.0;
  double omega = 0.0;  // angular velocity, rad/s
};

// Force (N) at the centre of mass and torque (N m) about it.
struct BodyLoad {
  double fy = 0.0;
  double fz = 0.0;
  double torque = 0.0;
};

struct ForceContext {
  double time = 0.0;  // s
  // Index 0 is the ground (never moved, receives nothing), index b the body numbered b.
  std::span<const BodyState> bodies;
  // Indexed by element number - 1: for every rotational joint its current relative angle, second
  // body minus first, counted continuously (not wrapped), rad.  Torque laws read it; other entries
  // are ignored.  May be empty when the mechanism has no torques.
  std::span<const double> hingeAngles;
};

// The force laws of one mechanism, prepared once per run: which bodies each element joins.
// Connectors between the ground and the ground or between a body and itself, and torques whose
// owner is not a rotational joint, contribute nothing.
class ForceLaws {
 public:
  explicit ForceLaws(const TMechanism& mechanism);

  // Sets `loads` (one per body index, as `bodies`) to the sum of all contributions.
  void Evaluate(const ForceContext& context, std::span<BodyLoad> loads) const;

  int BodyCount() const { return m_bodyCount; }

 private:
  struct Connector {
    const TCustomMechanicObject* element;
    int body1;
    int body2;
  };
  struct Torque {
    const TCustomTorque* element;
    int hingeIndex;  // element number - 1 of the owning joint
    int body1;
    int body2;
  };

  const TMechanism& m_mechanism;
  int m_bodyCount = 0;
  std::vector<double> m_masses;  // per body index, [0] unused
  std::vector<Connector> m_connectors;
  std::vector<Torque> m_torques;
};

}  // namespace mobrik
