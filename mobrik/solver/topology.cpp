// Spanning tree, kinematics, equations of motion and assembly of a planar mechanism.
#include "solver/topology.h"

#include <algorithm>
#include <cmath>

#include "solver/solver_error.h"

namespace mobrik {
namespace {

// Tree distance of a body not reached yet, and the bound a chosen body must be below.
constexpr double kUnreached = 1e7;
constexpr double kChoiceBound = 5e6;
constexpr double kReachedBound = 1e4;
// Weights and path lengths equal within this are equal (ties go to list order); a joint not
// heavier than it is no edge.
constexpr double kWeightEpsilon = 1e-10;

double ElementWeight(int kind) {
  switch (kind) {
    case kConstantTranslation:
    case kSlide:
      return 0.3;
    case kTurn:
      return 1.0;
    default:
      return 0.6;  // constant turn
  }
}

bool IsCoordinate(int kind) { return kind == kSlide || kind == kTurn; }

// Weights that only decide reachability, used while free joints are added.
double ProvisionalWeight(JointKind kind) { return kind == kTranslationalJoint ? 0.6 : 1.6; }

double ChainWeight(const TJoint& joint) {
  if (joint.chain.empty()) return 100.0;
  double weight = 0.0;
  for (const TChainElement& element : joint.chain) weight += ElementWeight(element.kind);
  return weight;
}

// The chain walked from its other end: elements in opposite order, coordinates and fixed angles
// negated (same axis), vectors negated.
void ReverseChain(TJoint& joint) {
  std::reverse(joint.chain.begin(), joint.chain.end());
  for (TChainElement& element : joint.chain) {
    if (element.kind == kConstantTranslation) {
      element.y = -element.y;
      element.z = -element.z;
    } else {
      element.value = -element.value;
      element.velocity = -element.velocity;
    }
  }
  joint.orientation = -1;
}

TChainElement Translation(double y, double z) { return {kConstantTranslation, y, z, 0, 0, false}; }
TChainElement ConstantTurn(double angle) { return {kConstantTurn, 0, 0, angle, 0, false}; }

// (c, s) of R followed by a turn by `angle`.
inline void Turn(double& c, double& s, double angle) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  const double cNew = c * ca - s * sa;
  s = s * ca + c * sa;
  c = cNew;
}

}  // namespace

void TTopology::ReleaseTopology() {
  m_mechanism = nullptr;
  m_forces.reset();
  m_nb = m_n = m_nt = 0;
  m_bodyElement = {};
  m_joints = {};
  m_jointsAt = {};
  m_cutJoints = {};
  m_order = {};
  m_distance = {};
  m_treeParent = {};
  m_parentJoint = {};
  m_q = {};
  m_v = {};
  m_general = {};
  m_states = {};
  m_motion = {};
  m_loads = {};
  m_hingeAngles = {};
  m_mass = {};
  m_force = {};
  m_closure = {};
  m_closurePosition = {};
  m_closureVelocity = {};
  m_relation = {};
  m_relationConstant = {};
  m_relationVelocity = {};
  m_reduced = {};
  m_reducedPosition = {};
  m_reducedVelocity = {};
  m_pivotRow = {};
  m_dependent = {};
  m_independent = {};
  m_targetQ = {};
  m_targetV = {};
  m_solveQ = {};
  m_solveV = {};
  m_z = {};
  m_reducedMass = {};
  m_zNonZero = {};
  m_positionTotal = m_velocityTotal = m_assemblyTotal = 0.0;
}

void TTopology::BuildTopology(const TMechanism& mechanism) {
  ReleaseTopology();
  m_mechanism = &mechanism;
  m_forces.emplace(mechanism);

  // Bodies in list order; 0 is the ground.
  const int elementCount = mechanism.ElementCount();
  std::vector<int> bodyOf(size_t(elementCount) + 1, 0);
  m_bodyElement.assign(1, 0);
  for (int number = 1; number <= elementCount; ++number) {
    if (mechanism.Body(number) != nullptr) {
      m_bodyElement.push_back(number);
      bodyOf[size_t(number)] = int(m_bodyElement.size()) - 1;
    }
  }
  m_nb = int(m_bodyElement.size()) - 1;
  auto bodyNumber = [&](int number) {
    return number >= 1 && number <= elementCount ? bodyOf[size_t(number)] : 0;
  };
  // Position and angle of a body at the start (the ground: origin, angle 0).
  struct Placement {
    double y = 0.0, z = 0.0, angle = 0.0;
  };
  auto placement = [&](int body) {
    if (body == 0) return Placement{};
    const TBody* element = mechanism.Body(m_bodyElement[size_t(body)]);
    return Placement{element->r2, element->r3, element->ang};
  };
  auto attachment = [&](int body, double ry, double rz) {
    const Placement p = placement(body);
    const double c = std::cos(p.angle), s = std::sin(p.angle);
    return std::array<double, 2>{p.y + c * ry - s * rz, p.z + s * ry + c * rz};
  };

  // Joints in list order.  A joint of a body with itself (or of the ground with the ground)
  // constrains nothing and is left out.
  for (int number = 1; number <= elementCount; ++number) {
    const TMechanicObject* element = mechanism.Element(number);
    const auto* hinge = dynamic_cast<const TCustomMechanicObject*>(element);
    if (hinge == nullptr) continue;
    const auto* rotational = dynamic_cast<const TRotateHinge*>(element);
    const auto* translational = dynamic_cast<const TTranslationalHinge*>(element);
    if (rotational == nullptr && translational == nullptr) continue;
    TJoint joint;
    joint.element = number;
    joint.body1 = bodyNumber(hinge->bd1);
    joint.body2 = bodyNumber(hinge->bd2);
    if (joint.body1 == joint.body2) continue;
    joint.rp1y = hinge->rp1x;
    joint.rp1z = hinge->rp1y;
    joint.rp2y = hinge->rp2x;
    joint.rp2z = hinge->rp2y;
    joint.chain.push_back(Translation(joint.rp1y, joint.rp1z));
    if (rotational != nullptr) {
      joint.kind = kRotationalJoint;
      const double angle = placement(joint.body2).angle - placement(joint.body1).angle;
      joint.chain.push_back({kTurn, 0, 0, angle, rotational->v0_, rotational->general});
    } else {
      joint.kind = kTranslationalJoint;
      joint.angle1 = translational->angle1;
      joint.angle2 = translational->angle2;
      // The slide: the vector from the first attachment point to the second projected on the
      // guide direction.
      const auto p1 = attachment(joint.body1, joint.rp1y, joint.rp1z);
      const auto p2 = attachment(joint.body2, joint.rp2y, joint.rp2z);
      const double guide = placement(joint.body1).angle + joint.angle1;
      const double slide =
          std::cos(guide) * (p2[0] - p1[0]) + std::sin(guide) * (p2[1] - p1[1]);
      joint.chain.push_back(ConstantTurn(joint.angle1));
      joint.chain.push_back({kSlide, 1, 0, slide, translational->v0_, translational->general});
      joint.chain.push_back(ConstantTurn(-joint.angle2));
    }
    joint.chain.push_back(Translation(-joint.rp2y, -joint.rp2z));
    m_joints.push_back(std::move(joint));
  }

  auto indexJoints = [this] {
    m_jointsAt.assign(size_t(m_nb) + 1, {});
    for (int j = 0; j < int(m_joints.size()); ++j) {
      m_jointsAt[size_t(m_joints[size_t(j)].body1)].push_back(j);
      m_jointsAt[size_t(m_joints[size_t(j)].body2)].push_back(j);
    }
  };

  // Reachability first; every group of bodies no joint path links to the ground gets a free
  // joint on its first body in list order.
  for (TJoint& joint : m_joints) joint.weight = ProvisionalWeight(joint.kind);
  indexJoints();
  Grow(false);
  for (int body = 1; body <= m_nb; ++body) {
    if (m_distance[size_t(body)] <= kReachedBound) continue;
    const Placement p = placement(body);
    const TBody* element = mechanism.Body(m_bodyElement[size_t(body)]);
    TJoint joint;
    joint.kind = kFreeJoint;
    joint.body1 = 0;
    joint.body2 = body;
    joint.chain.push_back({kSlide, 1, 0, p.y, element->v0 * std::cos(element->angv), false});
    joint.chain.push_back({kSlide, 0, 1, p.z, element->v0 * std::sin(element->angv), false});
    joint.chain.push_back({kTurn, 0, 0, p.angle, 0.0, false});
    joint.weight = ProvisionalWeight(kFreeJoint);
    m_joints.push_back(std::move(joint));
    indexJoints();
    Grow(false);
  }

  // The final tree, with the weights of the chains.
  for (TJoint& joint : m_joints) joint.weight = ChainWeight(joint);
  Grow(true);

  // Numbering: tree coordinates in joint order, then those of the cut joints.
  for (TJoint& joint : m_joints) {
    joint.coordinateCount = int(std::count_if(joint.chain.begin(), joint.chain.end(),
                                              [](const auto& e) { return IsCoordinate(e.kind); }));
  }
  m_n = 0;
  for (TJoint& joint : m_joints) {
    if (!joint.tree) continue;
    joint.firstCoordinate = m_n;
    m_n += joint.coordinateCount;
  }
  m_nt = m_n;
  for (int j = 0; j < int(m_joints.size()); ++j) {
    TJoint& joint = m_joints[size_t(j)];
    if (joint.tree) continue;
    joint.firstCoordinate = m_n;
    m_n += joint.coordinateCount;
    m_cutJoints.push_back(j);
  }
  m_q.assign(size_t(m_n), 0.0);
  m_v.assign(size_t(m_n), 0.0);
  m_general.assign(size_t(m_nt), 0);
  for (const TJoint& joint : m_joints) {
    int coordinate = joint.firstCoordinate;
    for (const TChainElement& element : joint.chain) {
      if (!IsCoordinate(element.kind)) continue;
      m_q[size_t(coordinate)] = element.value;
      m_v[size_t(coordinate)] = element.velocity;
      if (joint.tree) m_general[size_t(coordinate)] = element.general ? 1 : 0;
      ++coordinate;
    }
  }

  // Bodies: mass, inertia, and the coordinates that move each one (those of every joint on its
  // path to the ground).
  m_states.assign(size_t(m_nb) + 1, BodyState{});
  m_motion.assign(size_t(m_nb) + 1, TBodyMotion{});
  for (int body = 1; body <= m_nb; ++body) {
    const TBody* element = mechanism.Body(m_bodyElement[size_t(body)]);
    m_motion[size_t(body)].mass = element->mass;
    m_motion[size_t(body)].inertia = element->ix;
  }
  for (int body : m_order) {
    TBodyMotion& motion = m_motion[size_t(body)];
    motion.parent = m_treeParent[size_t(body)];
    motion.parentJoint = m_parentJoint[size_t(body)];
    const TJoint& joint = m_joints[size_t(motion.parentJoint)];
    motion.jacobian = m_motion[size_t(motion.parent)].jacobian;
    for (int k = 0; k < joint.coordinateCount; ++k) {
      motion.jacobian.push_back({joint.firstCoordinate + k, 0, 0, 0});
    }
  }
  m_loads.assign(size_t(m_nb) + 1, BodyLoad{});
  m_hingeAngles.assign(size_t(elementCount), 0.0);

  m_mass.Resize(m_nt, m_nt);
  m_force.assign(size_t(m_nt), 0.0);
  const int equations = EquationCount();
  m_closure.Resize(equations, m_nt);
  m_reduced.Resize(equations, m_nt);
  m_closurePosition.assign(size_t(equations), 0.0);
  m_closureVelocity.assign(size_t(equations), 0.0);
  m_relation.Resize(CutJointCount(), m_nt);
  m_relationConstant.assign(size_t(CutJointCount()), 0.0);
  m_relationVelocity.assign(size_t(CutJointCount()), 0.0);
  for (auto* v : {&m_targetQ, &m_targetV, &m_solveQ, &m_solveV}) v->assign(size_t(m_nt), 0.0);

  BodyKinematics(m_q, m_v);
  if (CutJointCount() > 0) ClosureResiduals(m_q, m_v);
}

// Index of the lightest joint between two bodies (the first in list order among equal weights),
// -1 when there is none.
int TTopology::CheapestJoint(int bodyA, int bodyB) const {
  int best = -1;
  double bestWeight = 0.0;
  for (int j : m_jointsAt[size_t(bodyA)]) {
    const TJoint& joint = m_joints[size_t(j)];
    const bool links = (joint.body1 == bodyA && joint.body2 == bodyB) ||
                       (joint.body1 == bodyB && joint.body2 == bodyA);
    if (!links || joint.weight <= kWeightEpsilon) continue;
    if (best < 0 || joint.weight < bestWeight - kWeightEpsilon) {
      best = j;
      bestWeight = joint.weight;
    }
  }
  return best;
}

// Grows the shortest-path tree from the ground (Dijkstra's method, joint weights as lengths):
// the bodies outside are relaxed through the body added last, then the nearest of them joins
// (the first in list order among equals) through its lightest joint to its parent.  Returns the
// number of bodies reached.
int TTopology::Grow(bool reverseTreeJoints) {
  m_distance.assign(size_t(m_nb) + 1, kUnreached);
  m_distance[0] = 0.0;
  m_treeParent.assign(size_t(m_nb) + 1, -1);
  std::vector<char> inTree(size_t(m_nb) + 1, 0);
  inTree[0] = 1;
  m_order.clear();
  m_parentJoint.assign(size_t(m_nb) + 1, -1);
  for (TJoint& joint : m_joints) joint.tree = false;

  int last = 0;
  for (int round = 0; round < m_nb; ++round) {
    for (int j : m_jointsAt[size_t(last)]) {
      const TJoint& joint = m_joints[size_t(j)];
      const int other = joint.body1 == last ? joint.body2 : joint.body1;
      if (inTree[size_t(other)]) continue;
      const int cheapest = CheapestJoint(last, other);
      if (cheapest < 0) continue;
      // Path lengths that are equal but were summed in another order may differ in their last
      // bit: only a shorter path by more than that takes the body from its earlier parent.
      const double distance = m_distance[size_t(last)] + m_joints[size_t(cheapest)].weight;
      if (distance < m_distance[size_t(other)] - kWeightEpsilon) {
        m_distance[size_t(other)] = distance;
        m_treeParent[size_t(other)] = last;
      }
    }
    int next = -1;
    double nearest = kChoiceBound;
    for (int body = 1; body <= m_nb; ++body) {
      if (!inTree[size_t(body)] && m_distance[size_t(body)] < nearest - kWeightEpsilon) {
        next = body;
        nearest = m_distance[size_t(body)];
      }
    }
    if (next < 0) break;
    inTree[size_t(next)] = 1;
    m_order.push_back(next);
    last = next;
    const int j = CheapestJoint(next, m_treeParent[size_t(next)]);
    TJoint& joint = m_joints[size_t(j)];
    joint.tree = true;
    m_parentJoint[size_t(next)] = j;
    if (reverseTreeJoints && joint.body1 == next) ReverseChain(joint);
  }
  return int(m_order.size());
}

void TTopology::BodyKinematics(std::span<const double> q, std::span<const double> v) {
  m_states[0] = BodyState{};
  for (int body : m_order) {
    TBodyMotion& motion = m_motion[size_t(body)];
    const TJoint& joint = m_joints[size_t(motion.parentJoint)];
    const BodyState& parent = m_states[size_t(motion.parent)];
    const TBodyMotion& parentMotion = m_motion[size_t(motion.parent)];

    // The chain, walked from the parent: rotation (c, s) and angle reached, relative angular
    // velocity, position r, velocity u and bias acceleration w of the child origin, and the
    // partial velocities of the joint's own coordinates, all in the parent's frame.
    double c = 1.0, s = 0.0, turned = 0.0, omegaRel = 0.0;
    double ry = 0.0, rz = 0.0, uy = 0.0, uz = 0.0, wy = 0.0, wz = 0.0;
    double partialY[3] = {0, 0, 0}, partialZ[3] = {0, 0, 0}, partialAngular[3] = {0, 0, 0};
    int local = 0;
    for (const TChainElement& element : joint.chain) {
      if (element.kind == kTurn || element.kind == kConstantTurn) {
        double angle = element.value;
        if (element.kind == kTurn) {
          angle = q[size_t(joint.firstCoordinate + local)];
          omegaRel += v[size_t(joint.firstCoordinate + local)];
          partialY[local] = partialZ[local] = 0.0;
          partialAngular[local] = 1.0;
          ++local;
        }
        Turn(c, s, angle);
        turned += angle;
        continue;
      }
      // A translation segment H, and for a slide its own rate along R axis.
      const double axisY = c * element.y - s * element.z;
      const double axisZ = s * element.y + c * element.z;
      double hy = axisY, hz = axisZ, rateY = 0.0, rateZ = 0.0;
      if (element.kind == kSlide) {
        const double value = q[size_t(joint.firstCoordinate + local)];
        const double rate = v[size_t(joint.firstCoordinate + local)];
        hy = axisY * value;
        hz = axisZ * value;
        rateY = axisY * rate;
        rateZ = axisZ * rate;
      }
      ry += hy;
      rz += hz;
      uy += -omegaRel * hz + rateY;
      uz += omegaRel * hy + rateZ;
      wy += -omegaRel * omegaRel * hy - 2.0 * omegaRel * rateZ;
      wz += -omegaRel * omegaRel * hz + 2.0 * omegaRel * rateY;
      for (int k = 0; k < local; ++k) {
        if (partialAngular[k] != 0.0) {  // an earlier turn swings this segment
          partialY[k] += -partialAngular[k] * hz;
          partialZ[k] += partialAngular[k] * hy;
        }
      }
      if (element.kind == kSlide) {
        partialY[local] = axisY;
        partialZ[local] = axisZ;
        partialAngular[local] = 0.0;
        ++local;
      }
    }

    // Into the global frame and on top of the parent's motion.
    const double pc = parent.cosAngle, ps = parent.sinAngle, omegaP = parent.omega;
    const double gy = pc * ry - ps * rz, gz = ps * ry + pc * rz;
    const double guy = pc * uy - ps * uz, guz = ps * uy + pc * uz;
    const double gwy = pc * wy - ps * wz, gwz = ps * wy + pc * wz;
    BodyState& state = m_states[size_t(body)];
    state.cosAngle = pc * c - ps * s;
    state.sinAngle = ps * c + pc * s;
    state.omega = omegaP + omegaRel;
    state.y = parent.y + gy;
    state.z = parent.z + gz;
    state.vy = parent.vy + guy - omegaP * gz;
    state.vz = parent.vz + guz + omegaP * gy;
    motion.angle = parentMotion.angle + turned;
    motion.biasY = parentMotion.biasY + gwy - omegaP * omegaP * gy - 2.0 * omegaP * guz;
    motion.biasZ = parentMotion.biasZ + gwz - omegaP * omegaP * gz + 2.0 * omegaP * guy;

    const size_t inherited = parentMotion.jacobian.size();
    for (size_t k = 0; k < inherited; ++k) {
      const TJacobianColumn& from = parentMotion.jacobian[k];
      TJacobianColumn& to = motion.jacobian[k];
      to.y = from.y - from.angular * gz;
      to.z = from.z + from.angular * gy;
      to.angular = from.angular;
    }
    for (int k = 0; k < joint.coordinateCount; ++k) {
      TJacobianColumn& to = motion.jacobian[inherited + size_t(k)];
      to.y = pc * partialY[k] - ps * partialZ[k];
      to.z = ps * partialY[k] + pc * partialZ[k];
      to.angular = partialAngular[k];
    }
  }
}

void TTopology::ClosureResiduals(std::span<const double> q, std::span<const double> v) {
  m_closure.Fill(0.0);
  m_relation.Fill(0.0);
  m_positionTotal = m_velocityTotal = 0.0;
  for (int cut = 0; cut < CutJointCount(); ++cut) {
    const TJoint& joint = m_joints[size_t(m_cutJoints[size_t(cut)])];
    const BodyState& s1 = m_states[size_t(joint.body1)];
    const BodyState& s2 = m_states[size_t(joint.body2)];
    const TBodyMotion& m1 = m_motion[size_t(joint.body1)];
    const TBodyMotion& m2 = m_motion[size_t(joint.body2)];
    const double slide = q[size_t(joint.firstCoordinate)];
    const double slideRate = v[size_t(joint.firstCoordinate)];
    // Attachment offsets from the centres, in the global frame.
    const double a1y = s1.cosAngle * joint.rp1y - s1.sinAngle * joint.rp1z;
    const double a1z = s1.sinAngle * joint.rp1y + s1.cosAngle * joint.rp1z;
    const double a2y = s2.cosAngle * joint.rp2y - s2.sinAngle * joint.rp2z;
    const double a2z = s2.sinAngle * joint.rp2y + s2.cosAngle * joint.rp2z;
    const double dy = s1.y + a1y - (s2.y + a2y);
    const double dz = s1.z + a1z - (s2.z + a2z);
    double* row0 = m_closure.Row(2 * cut);
    double* row1 = m_closure.Row(2 * cut + 1);
    double* relation = m_relation.Row(cut);
    double& position0 = m_closurePosition[size_t(2 * cut)];
    double& position1 = m_closurePosition[size_t(2 * cut + 1)];
    double& velocity0 = m_closureVelocity[size_t(2 * cut)];
    double& velocity1 = m_closureVelocity[size_t(2 * cut + 1)];
    double& constant = m_relationConstant[size_t(cut)];
    double& rate = m_relationVelocity[size_t(cut)];

    if (joint.kind == kRotationalJoint) {
      position0 = dy;
      position1 = dz;
      velocity0 = (s1.vy - s1.omega * a1z) - (s2.vy - s2.omega * a2z);
      velocity1 = (s1.vz + s1.omega * a1y) - (s2.vz + s2.omega * a2y);
      for (const TJacobianColumn& col : m1.jacobian) {
        row0[col.coordinate] += col.y - col.angular * a1z;
        row1[col.coordinate] += col.z + col.angular * a1y;
        relation[col.coordinate] -= col.angular;
      }
      for (const TJacobianColumn& col : m2.jacobian) {
        row0[col.coordinate] -= col.y - col.angular * a2z;
        row1[col.coordinate] -= col.z + col.angular * a2y;
        relation[col.coordinate] += col.angular;
      }
      // The correction brings the joint angle to theta2 - theta1.
      constant = std::sin(m1.angle + slide - m2.angle);
      rate = s1.omega + slideRate - s2.omega;
    } else {
      // Guide direction g fixed in body 1; the slider point of body 1 at r1 from its centre.
      const double guide = m1.angle + joint.angle1;
      const double gy = std::cos(guide), gz = std::sin(guide);
      const double r1y = a1y + slide * gy, r1z = a1z + slide * gz;
      const double uy = (s1.vy - s1.omega * r1z) - (s2.vy - s2.omega * a2z);
      const double uz = (s1.vz + s1.omega * r1y) - (s2.vz + s2.omega * a2y);
      position0 = std::sin(m1.angle + joint.angle1 - joint.angle2 - m2.angle);
      velocity0 = s1.omega - s2.omega;
      position1 = gy * dz - gz * dy;
      velocity1 = gy * uz - gz * uy;
      for (const TJacobianColumn& col : m1.jacobian) {
        const double py = col.y - col.angular * r1z, pz = col.z + col.angular * r1y;
        row0[col.coordinate] += col.angular;
        row1[col.coordinate] += gy * pz - gz * py;
        relation[col.coordinate] -= gy * py + gz * pz;
      }
      for (const TJacobianColumn& col : m2.jacobian) {
        const double py = col.y - col.angular * a2z, pz = col.z + col.angular * a2y;
        row0[col.coordinate] -= col.angular;
        row1[col.coordinate] -= gy * pz - gz * py;
        relation[col.coordinate] += gy * py + gz * pz;
      }
      // The correction brings the slide to g . (p2 - p1).
      constant = gy * dy + gz * dz + slide;
      rate = gy * uy + gz * uz + slideRate;
    }
    m_positionTotal += std::abs(position0) + std::abs(position1) + std::abs(constant);
    m_velocityTotal += std::abs(velocity0) + std::abs(velocity1) + std::abs(rate);
  }
}

// Gauss-Jordan on copies of the closure equations: each kept equation e gets its dependent tree
// coordinate d(e) (never a generalized one) and reads D_d(e) + sum_i C_e,i D_i = -rho_e.
void TTopology::ReduceClosure() {
  m_reduced = m_closure;
  m_reducedPosition = m_closurePosition;
  m_reducedVelocity = m_closureVelocity;
  const int equations = EquationCount();
  const int redundant = ReduceConstraints(m_reduced, equations, m_nt,
                                          {m_reducedPosition, m_reducedVelocity}, m_general,
                                          m_pivotRow);
  m_dependent.assign(size_t(equations - redundant), -1);
  m_independent.clear();
  for (int c = 0; c < m_nt; ++c) {
    if (m_pivotRow[size_t(c)] >= 0) {
      m_dependent[size_t(m_pivotRow[size_t(c)])] = c;
    } else {
      m_independent.push_back(c);
    }
  }
}

// The corrections of the cut-joint coordinates from those of the tree coordinates.
void TTopology::CutCoordinateCorrections(std::span<double> dq, std::span<double> dv) const {
  for (int cut = 0; cut < CutJointCount(); ++cut) {
    const double* relation = m_relation.Row(cut);
    double sumQ = 0.0, sumV = 0.0;
    for (int k = 0; k < m_nt; ++k) {
      if (relation[k] == 0.0) continue;
      sumQ += relation[k] * dq[size_t(k)];
      sumV += relation[k] * dv[size_t(k)];
    }
    const int coordinate = m_joints[size_t(m_cutJoints[size_t(cut)])].firstCoordinate;
    dq[size_t(coordinate)] = sumQ - m_relationConstant[size_t(cut)];
    dv[size_t(coordinate)] = sumV - m_relationVelocity[size_t(cut)];
  }
}

bool TTopology::Assemble() {
  if (CutJointCount() == 0) {
    BodyKinematics(m_q, m_v);
    m_assemblyTotal = 0.0;
    return true;
  }
  std::vector<double> dq(static_cast<size_t>(m_n)), dv(static_cast<size_t>(m_n));
  for (int pass = 0; pass < kAssemblyPasses; ++pass) {
    BodyKinematics(m_q, m_v);
    ClosureResiduals(m_q, m_v);
    m_assemblyTotal = m_positionTotal + m_velocityTotal;
    ReduceClosure();
    std::fill(dq.begin(), dq.end(), 0.0);
    std::fill(dv.begin(), dv.end(), 0.0);
    for (size_t e = 0; e < m_dependent.size(); ++e) {
      dq[size_t(m_dependent[e])] = -m_reducedPosition[e];
      dv[size_t(m_dependent[e])] = -m_reducedVelocity[e];
    }
    CutCoordinateCorrections(dq, dv);
    for (int i = 0; i < m_n; ++i) {
      m_q[size_t(i)] += dq[size_t(i)];
      m_v[size_t(i)] += dv[size_t(i)];
    }
  }
  BodyKinematics(m_q, m_v);
  ClosureResiduals(m_q, m_v);
  // Written so that a NaN total fails.
  return m_assemblyTotal <= kAssemblyTolerance;
}

// Mass matrix M = sum_b J_b^T diag(m, m, I) J_b (lower triangle) and generalized forces
// Q_k = sum_b J_b,k . (F_b - m A_b) + nu_b,k T_b at the state of the last BodyKinematics.
void TTopology::MassMatrixAndForces(double t, std::span<const double> q) {
  for (const TJoint& joint : m_joints) {
    if (joint.kind != kRotationalJoint || joint.element == 0) continue;
    // Second body's angle minus the first's, whichever body is the tree parent.
    const double angle = q[size_t(joint.firstCoordinate)];
    m_hingeAngles[size_t(joint.element - 1)] = joint.tree ? joint.orientation * angle : angle;
  }
  m_forces->Evaluate(ForceContext{t, m_states, m_hingeAngles}, m_loads);

  // Each body adds m (Jy_a Jy_b + Jz_a Jz_b) + I nu_a nu_b for the pairs a >= b of its columns
  // at (coordinate a, coordinate b); folding the upper part onto the lower triangle afterwards
  // spares a comparison per entry.
  m_mass.Fill(0.0);
  std::fill(m_force.begin(), m_force.end(), 0.0);
  for (int body = 1; body <= m_nb; ++body) {
    const TBodyMotion& motion = m_motion[size_t(body)];
    const BodyLoad& load = m_loads[size_t(body)];
    const double mass = motion.mass, inertia = motion.inertia;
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
  for (int i = 0; i < m_nt; ++i) {
    double* row = m_mass.Row(i);
    for (int j = i + 1; j < m_nt; ++j) {
      if (row[j] == 0.0) continue;
      m_mass(j, i) += row[j];
      row[j] = 0.0;
    }
  }
}

void TTopology::Accelerations(double t, std::span<const double> qp, std::span<const double> vp,
                              double x, bool orderOne, std::span<double> rq,
                              std::span<double> rv, std::span<double> dq, std::span<double> dv,
                              std::span<double> acc) {
  BodyKinematics(qp, vp);
  MassMatrixAndForces(t, qp);
  const double c = orderOne ? 0.5 * x * x : x * x;

  if (CutJointCount() == 0) {
    std::copy(m_force.begin(), m_force.end(), acc.begin());
    if (CholeskySolve(m_mass, m_nt, {acc.first(size_t(m_nt))}) != kCholeskyOk) {
      throw ESolverError("The mass matrix is singular");
    }
    for (int i = 0; i < m_n; ++i) {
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
  ClosureResiduals(qp, vp);
  ReduceClosure();
  for (size_t e = 0; e < m_dependent.size(); ++e) {
    rq[size_t(m_dependent[e])] += m_reducedPosition[e];
    rv[size_t(m_dependent[e])] += m_reducedVelocity[e];
  }

  // Targets b_q = M r_q + c Q and b_v = M r_v + x Q, with M as a full symmetric matrix.
  for (int i = 0; i < m_nt; ++i) {
    m_targetQ[size_t(i)] = c * m_force[size_t(i)];
    m_targetV[size_t(i)] = x * m_force[size_t(i)];
  }
  for (int i = 0; i < m_nt; ++i) {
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
  if (CholeskyFactor(m_mass, m_nt) != kCholeskyOk) {
    throw ESolverError("The mass matrix is singular");
  }

  // Reduced right-hand sides w = N^T b and reduced matrix N^T M N = Z Z^T with Z = N^T L, where
  // N maps independent corrections to all tree corrections (identity, and -C on dependent rows).
  const int ni = int(m_independent.size());
  const int kept = int(m_dependent.size());
  m_solveQ.resize(size_t(ni));
  m_solveV.resize(size_t(ni));
  m_z.Resize(ni, m_nt);
  m_zNonZero.resize(size_t(ni));
  for (int i = 0; i < ni; ++i) {
    const int col = m_independent[size_t(i)];
    double wq = m_targetQ[size_t(col)], wv = m_targetV[size_t(col)];
    double* z = m_z.Row(i);
    std::copy(m_mass.Row(col), m_mass.Row(col) + col + 1, z);
    for (int e = 0; e < kept; ++e) {
      const double coefficient = m_reduced(e, col);
      if (coefficient == 0.0) continue;
      const int d = m_dependent[size_t(e)];
      wq -= coefficient * m_targetQ[size_t(d)];
      wv -= coefficient * m_targetV[size_t(d)];
      const double* l = m_mass.Row(d);
      for (int k = 0; k <= d; ++k) z[k] -= coefficient * l[k];
    }
    m_solveQ[size_t(i)] = wq;
    m_solveV[size_t(i)] = wv;
    auto& nonZero = m_zNonZero[size_t(i)];
    nonZero.clear();
    for (int k = 0; k < m_nt; ++k) {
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
    dq[size_t(m_independent[size_t(i)])] = m_solveQ[size_t(i)];
    dv[size_t(m_independent[size_t(i)])] = m_solveV[size_t(i)];
  }
  for (int e = 0; e < kept; ++e) {
    double sumQ = m_reducedPosition[size_t(e)], sumV = m_reducedVelocity[size_t(e)];
    for (int i = 0; i < ni; ++i) {
      const double coefficient = m_reduced(e, m_independent[size_t(i)]);
      sumQ += coefficient * m_solveQ[size_t(i)];
      sumV += coefficient * m_solveV[size_t(i)];
    }
    dq[size_t(m_dependent[size_t(e)])] = -sumQ;
    dv[size_t(m_dependent[size_t(e)])] = -sumV;
  }
  CutCoordinateCorrections(dq, dv);
  for (int i = 0; i < m_n; ++i) {
    acc[size_t(i)] = (dv[size_t(i)] - rv[size_t(i)]) / x;
    if (!std::isfinite(dq[size_t(i)]) || !std::isfinite(dv[size_t(i)])) {
      throw ESolverError("The accelerations are not finite numbers");
    }
  }
}

void TTopology::StepAccepted(double, std::span<const double> q, std::span<const double> v) {
  BodyKinematics(q, v);
  if (CutJointCount() > 0) ClosureResiduals(q, v);
}

std::array<double, 3> TTopology::BodyAcceleration(int body, std::span<const double> qdd) const {
  const TBodyMotion& motion = m_motion[size_t(body)];
  std::array<double, 3> a{motion.biasY, motion.biasZ, 0.0};
  for (const TJacobianColumn& col : motion.jacobian) {
    a[0] += col.y * qdd[size_t(col.coordinate)];
    a[1] += col.z * qdd[size_t(col.coordinate)];
    a[2] += col.angular * qdd[size_t(col.coordinate)];
  }
  return a;
}

}  // namespace mobrik
