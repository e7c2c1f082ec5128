// The joint tree: chains of the joints, the shortest-path tree from the ground, free joints and
// the numbering of the coordinates.
#include "solver/joint_tree.h"

#include <algorithm>
#include <array>
#include <cmath>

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

}  // namespace

TJointTree::TJointTree(const TMechanism& mechanism) {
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
      const double slide = std::cos(guide) * (p2[0] - p1[0]) + std::sin(guide) * (p2[1] - p1[1]);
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
  m_q0.assign(size_t(m_n), 0.0);
  m_v0.assign(size_t(m_n), 0.0);
  m_general.assign(size_t(m_nt), 0);
  for (const TJoint& joint : m_joints) {
    int coordinate = joint.firstCoordinate;
    for (const TChainElement& element : joint.chain) {
      if (!IsCoordinate(element.kind)) continue;
      m_q0[size_t(coordinate)] = element.value;
      m_v0[size_t(coordinate)] = element.velocity;
      if (joint.tree) m_general[size_t(coordinate)] = element.general ? 1 : 0;
      ++coordinate;
    }
  }

  // The coordinates that move each body: its parent's, then those of the joint to its parent.
  m_path.assign(size_t(m_nb) + 1, {});
  for (int body : m_order) {
    const TJoint& joint = m_joints[size_t(m_parentJoint[size_t(body)])];
    std::vector<int>& path = m_path[size_t(body)];
    path = m_path[size_t(m_treeParent[size_t(body)])];
    for (int k = 0; k < joint.coordinateCount; ++k) path.push_back(joint.firstCoordinate + k);
  }
}

// Index of the lightest joint between two bodies (the first in list order among equal weights),
// -1 when there is none.
int TJointTree::CheapestJoint(int bodyA, int bodyB) const {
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
int TJointTree::Grow(bool reverseTreeJoints) {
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

}  // namespace mobrik
