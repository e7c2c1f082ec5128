// The joint tree of a planar mechanism and the numbering of its coordinates: every rotational and
// translational joint becomes a chain of elementary transformations with relative coordinates;
// a shortest-path tree from the ground (joint weights as lengths) chooses the tree joints, a free
// joint is added for every group of bodies no joint links to the ground, and the joints left
// over are cut joints that close loops.  Tree coordinates are numbered first, cut-joint
// coordinates after them.
//
// This is structure only: it is built once from the element list and does not change.  What the
// coordinates mean for the bodies is TBodyKinematics; the loops are closed by TLoopClosure.
#pragma once

#include <vector>

#include "model/mechanism.h"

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

class TJointTree {
 public:
  TJointTree() = default;
  // Builds the tree of the mechanism's element list as it is now (positions and angles give the
  // initial coordinates).  The tree keeps no reference to the mechanism.
  explicit TJointTree(const TMechanism& mechanism);

  // Bodies are numbered from 1 in list order among the bodies; 0 is the ground.
  int BodyCount() const { return m_nb; }
  // The element number of a body.
  int BodyElement(int body) const { return m_bodyElement[size_t(body)]; }
  // The bodies in the order their state is computed (each after its parent).
  const std::vector<int>& BodyOrder() const { return m_order; }
  // The body a body hangs on (0 = the ground) and the joint (index into Joints()) between them.
  int Parent(int body) const { return m_treeParent[size_t(body)]; }
  int ParentJoint(int body) const { return m_parentJoint[size_t(body)]; }
  // The coordinates that move a body: those of every joint on its path to the ground, the
  // joint next to the ground first.
  const std::vector<int>& PathCoordinates(int body) const { return m_path[size_t(body)]; }

  // The rotational and translational joints in list order, then the free joints.
  const std::vector<TJoint>& Joints() const { return m_joints; }
  // The cut joints, as indices into Joints().
  const std::vector<int>& CutJoints() const { return m_cutJoints; }
  int CutJointCount() const { return int(m_cutJoints.size()); }

  // n coordinates in all, the first nt of them those of tree joints.
  int CoordinateCount() const { return m_n; }
  int CoordinateCountTree() const { return m_nt; }
  // A tree coordinate the user marked as generalized: it stays independent.
  bool IsGeneralized(int coordinate) const { return m_general[size_t(coordinate)] != 0; }
  // Per tree coordinate: 1 for a generalized one, else 0.
  const std::vector<char>& GeneralizedFlags() const { return m_general; }
  // The coordinates and their rates at the mechanism's current configuration.
  const std::vector<double>& InitialPositions() const { return m_q0; }
  const std::vector<double>& InitialVelocities() const { return m_v0; }

 private:
  int Grow(bool reverseTreeJoints);
  int CheapestJoint(int bodyA, int bodyB) const;

  int m_nb = 0;                    // bodies
  int m_n = 0;                     // coordinates
  int m_nt = 0;                    // tree coordinates
  std::vector<int> m_bodyElement;  // element number of each body, [0] unused
  std::vector<TJoint> m_joints;
  std::vector<std::vector<int>> m_jointsAt;  // per body (0 = ground) the joints that touch it
  std::vector<int> m_cutJoints;
  std::vector<int> m_order;
  std::vector<double> m_distance;
  std::vector<int> m_treeParent;
  std::vector<int> m_parentJoint;
  std::vector<std::vector<int>> m_path;
  std::vector<double> m_q0, m_v0;
  std::vector<char> m_general;  // per tree coordinate
};

}  // namespace mobrik
