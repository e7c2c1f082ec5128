// Gravity, springs, point-to-point forces and joint torques summed per body.
#include "model/force_laws.h"

#include <cmath>

namespace mobrik {
namespace {

// Holds the world position and velocity of one point, plus its arm from the body's centre; applyAt
// uses that arm to turn a force into a torque.
struct PointMotion {
  double y, z;    // position of the point
  double vy, vz;  // its velocity
  double armY, armZ;  // from the body's centre to the point
};

// A point fixed in a body (or, for the ground, a point of the plane).
PointMotion pointOf(const ForceContext& context, int body, double ry, double rz) {
  // Index 0 is the ground, so the offsets are taken as the absolute point, at rest, with a zero
  // arm.
  if (body == 0) return {ry, rz, 0.0, 0.0, 0.0, 0.0};
  const BodyState& s = context.bodies[static_cast<std::size_t>(body)];
  // Rotates the body-frame offset into the world frame, arm = R r; for example, at cos 0 and sin 1
  // an offset (1, 0) gives the arm (0, 1).
  const double armY = s.cosAngle * ry - s.sinAngle * rz;
  const double armZ = s.sinAngle * ry + s.cosAngle * rz;
  // Rigid-body velocity of the point, v + omega x arm in the plane; with omega 2 and arm (0, 1),
  // (-2, 0) is added to the centre's velocity.
  return {s.y + armY, s.z + armZ, s.vy - s.omega * armZ, s.vz + s.omega * armY, armY, armZ};
}

void applyAt(std::span<BodyLoad> loads, int body, const PointMotion& point, double fy, double fz) {
  // Forces on the ground are dropped, because the ground never moves.
  if (body == 0) return;
  BodyLoad& load = loads[static_cast<std::size_t>(body)];
  load.fy += fy;
  load.fz += fz;
  // The planar cross product arm x F gives the torque about the centre of mass.
  load.torque += point.armY * fz - point.armZ * fy;
}

}  // namespace

ForceLaws::ForceLaws(const TMechanism& mechanism) : m_mechanism(mechanism) {
  m_bodyCount = mechanism.BodyCount();
  m_masses.assign(static_cast<std::size_t>(m_bodyCount) + 1, 0.0);
  // Maps element numbers to body numbers, with 0 for non-bodies; for the elements body, spring,
  // body the bodies get the numbers 1, 0 and 2.
  std::vector<int> bodyOfElement(static_cast<std::size_t>(mechanism.ElementCount()) + 1, 0);
  int body = 0;
  for (int number = 1; number <= mechanism.ElementCount(); ++number) {
    if (const TBody* element = mechanism.Body(number)) {
      bodyOfElement[static_cast<std::size_t>(number)] = ++body;
      m_masses[static_cast<std::size_t>(body)] = element->mass;
    }
  }
  // An element number outside the list, such as 0 for an attachment to the ground, maps to body 0.
  auto bodyNumber = [&](int elementNumber) {
    return elementNumber >= 1 && elementNumber <= mechanism.ElementCount()
               ? bodyOfElement[static_cast<std::size_t>(elementNumber)]
               : 0;
  };
  for (int number = 1; number <= mechanism.ElementCount(); ++number) {
    const TMechanicObject* element = mechanism.Element(number);
    if (dynamic_cast<const TSpring*>(element) != nullptr ||
        dynamic_cast<const TAnaliticForce*>(element) != nullptr ||
        dynamic_cast<const TGraphicForce*>(element) != nullptr) {
      const auto* connector = static_cast<const TCustomMechanicObject*>(element);
      const int body1 = bodyNumber(connector->bd1);
      const int body2 = bodyNumber(connector->bd2);
      // Both ends on one body would give equal and opposite forces that cancel, and two ground
      // ends load nothing.
      if (body1 != body2) m_connectors.push_back({connector, body1, body2});
    } else if (const auto* torque = dynamic_cast<const TCustomTorque*>(element)) {
      // torqueowner is the joint's element number; a torque whose owner is not a rotational joint
      // is skipped.
      const auto* hinge = mechanism.ElementAs<TRotateHinge>(torque->torqueowner);
      if (hinge == nullptr) continue;
      const int body1 = bodyNumber(hinge->bd1);
      const int body2 = bodyNumber(hinge->bd2);
      // hingeIndex is the owner's number minus 1, because hingeAngles is indexed by element number
      // - 1.
      if (body1 != body2) m_torques.push_back({torque, torque->torqueowner - 1, body1, body2});
    }
  }
}

void ForceLaws::Evaluate(const ForceContext& context, std::span<BodyLoad> loads) const {
  // Resets every entry so that the result holds only this call's sum; `loads` needs m_bodyCount +
  // 1 entries, since it is indexed by body number.
  for (BodyLoad& load : loads) load = BodyLoad{};
  const ConstantTable* constants = &m_mechanism.Constants();

  if (m_mechanism.options.grav) {
    for (int body = 1; body <= m_bodyCount; ++body) {
      // The weight m g acts along -z; a mass of 2 gives fz -19.62.
      loads[static_cast<std::size_t>(body)].fz -= m_masses[static_cast<std::size_t>(body)] * kGravity;
    }
  }

  for (const Connector& connector : m_connectors) {
    const TCustomMechanicObject& element = *connector.element;
    const PointMotion p1 = pointOf(context, connector.body1, element.rp1x, element.rp1y);
    const PointMotion p2 = pointOf(context, connector.body2, element.rp2x, element.rp2y);
    const double dy = p2.y - p1.y;
    const double dz = p2.z - p1.z;
    const double length = std::hypot(dy, dz);
    if (length == 0.0) continue;  // coinciding points: the direction is undefined
    const double uy = dy / length;
    const double uz = dz / length;
    // Pull of the first point towards the second: positive for a stretched spring, negative for
    // a force law that pushes the points apart.
    double pull = 0.0;
    if (const auto* spring = dynamic_cast<const TSpring*>(&element)) {
      // A stiffness cz of 100, a rest length l0 of 0.5 and a length of 0.6 give a pull of 10
      // toward the second point.
      pull = spring->cz * (length - spring->l0);
    } else {
      // The relative velocity projected on the unit direction, positive while the points separate.
      const double rate = (p2.vy - p1.vy) * uy + (p2.vz - p1.vz) * uz;
      if (const auto* analitic = dynamic_cast<const TAnaliticForce*>(&element)) {
        // A positive law value becomes a negative pull, which pushes the points apart.
        pull = -analitic->element.ForceValue(context.time, length, rate, constants);
      } else {
        const auto& graph = static_cast<const TGraphicForce&>(element).element;
        const double argument = graph.argument == GraphArgument::X   ? length
                                : graph.argument == GraphArgument::V ? rate
                                                                     : context.time;
        pull = -graph.GraphValue(argument);
      }
    }
    // Equal and opposite forces: the first point is drawn along u toward the second, and the
    // second gets the reaction.
    applyAt(loads, connector.body1, p1, pull * uy, pull * uz);
    applyAt(loads, connector.body2, p2, -pull * uy, -pull * uz);
  }

  for (const Torque& torque : m_torques) {
    // A joint index beyond hingeAngles, for example when the span is empty, reads an angle of 0.
    const double angle = static_cast<std::size_t>(torque.hingeIndex) < context.hingeAngles.size()
                             ? context.hingeAngles[static_cast<std::size_t>(torque.hingeIndex)]
                             : 0.0;
    const double omega1 = torque.body1 == 0 ? 0.0 : context.bodies[static_cast<std::size_t>(torque.body1)].omega;
    const double omega2 = torque.body2 == 0 ? 0.0 : context.bodies[static_cast<std::size_t>(torque.body2)].omega;
    // Second body minus first, the same sign convention as the joint angle.
    const double rate = omega2 - omega1;
    double value = 0.0;
    if (const auto* analitic = dynamic_cast<const TAnaliticTorque*>(torque.element)) {
      value = analitic->element.ForceValue(context.time, angle, rate, constants);
    } else {
      const auto& graph = static_cast<const TGraphicTorque*>(torque.element)->element;
      const double argument = graph.argument == GraphArgument::X   ? angle
                              : graph.argument == GraphArgument::V ? rate
                                                                   : context.time;
      value = graph.GraphValue(argument);
    }
    // The first body takes the reaction to the torque that acts on the second.
    if (torque.body1 != 0) loads[static_cast<std::size_t>(torque.body1)].torque -= value;
    if (torque.body2 != 0) loads[static_cast<std::size_t>(torque.body2)].torque += value;
  }
}

}  // namespace mobrik
