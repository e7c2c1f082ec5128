// Closure equations of the cut joints, their Gauss-Jordan reduction and the assembly of loops.
#include "solver/loop_closure.h"

#include <algorithm>
#include <cmath>

namespace mobrik {

// Stores the tree's address, so the tree must outlive this object. Compute fills two closure rows
// per cut joint (2 * cut and 2 * cut + 1) and one relation row per cut joint, each over the nt
// tree coordinates.
TLoopClosure::TLoopClosure(const TJointTree& tree) : m_tree(&tree) {
  const int nt = tree.CoordinateCountTree();
  const int equations = EquationCount();
  m_closure.Resize(equations, nt);
  m_reduced.Resize(equations, nt);
  m_closurePosition.assign(size_t(equations), 0.0);
  m_closureVelocity.assign(size_t(equations), 0.0);
  m_relation.Resize(CutJointCount(), nt);
  m_relationConstant.assign(size_t(CutJointCount()), 0.0);
  m_relationVelocity.assign(size_t(CutJointCount()), 0.0);
}

void TLoopClosure::Compute(const TBodyKinematics& kinematics, std::span<const double> q,
                           std::span<const double> v) {
  // Cleared first because the Jacobian loops below add with +=. A coordinate on the paths of both
  // bodies receives contributions from each of them.
  m_closure.Fill(0.0);
  m_relation.Fill(0.0);
  m_positionTotal = m_velocityTotal = 0.0;
  for (int cut = 0; cut < CutJointCount(); ++cut) {
    const TJoint& joint = m_tree->Joints()[size_t(m_tree->CutJoints()[size_t(cut)])];
    const BodyState& s1 = kinematics.State(joint.body1);
    const BodyState& s2 = kinematics.State(joint.body2);
    const TBodyMotion& m1 = kinematics.Motion(joint.body1);
    const TBodyMotion& m2 = kinematics.Motion(joint.body2);
    // A rotational cut joint's chain has only its turn as a coordinate, and a translational one
    // only its slide, so firstCoordinate is the cut joint's single coordinate.
    const double slide = q[size_t(joint.firstCoordinate)];
    const double slideRate = v[size_t(joint.firstCoordinate)];
    // Attachment offsets from the centres, in the global frame.
    const double a1y = s1.cosAngle * joint.rp1y - s1.sinAngle * joint.rp1z;
    const double a1z = s1.sinAngle * joint.rp1y + s1.cosAngle * joint.rp1z;
    const double a2y = s2.cosAngle * joint.rp2y - s2.sinAngle * joint.rp2z;
    const double a2z = s2.sinAngle * joint.rp2y + s2.cosAngle * joint.rp2z;
    // (dy, dz) is the gap from the attachment point of body 2 to that of body 1; the loop is
    // closed when both are zero.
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
      // Each attachment point moves at the centre's velocity plus omega × offset, which in the
      // plane is (-omega a_z, omega a_y).
      velocity0 = (s1.vy - s1.omega * a1z) - (s2.vy - s2.omega * a2z);
      velocity1 = (s1.vz + s1.omega * a1y) - (s2.vz + s2.omega * a2y);
      // A column holds d(centre)/dq_k and d(angle)/dq_k; the attachment point adds angular ×
      // offset. Body 2 enters with the opposite sign, and the relation row gathers d(angle2 -
      // angle1)/dq_k.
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
      // Velocities use r1 because body 1's point under the slider sits at r1, not at its
      // attachment point.
      const double uy = (s1.vy - s1.omega * r1z) - (s2.vy - s2.omega * a2z);
      const double uz = (s1.vz + s1.omega * r1y) - (s2.vz + s2.omega * a2y);
      // The angle residual vanishes when the bodies' relative angle matches the guide angles.
      // position1 is g × gap, the offset across the guide. The slider point differs from a1 only
      // by slide·g, which is parallel to g, so using a1 gives the same cross product.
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
    // These sums, including the relation constants, are what Assemble compares with its tolerance.
    m_positionTotal += std::abs(position0) + std::abs(position1) + std::abs(constant);
    m_velocityTotal += std::abs(velocity0) + std::abs(velocity1) + std::abs(rate);
  }
}

void TLoopClosure::Reduce() {
  // Works on copies so the unreduced rows and residuals of Compute stay available.
  // ReduceConstraints sets m_pivotRow per tree coordinate to its pivot row, or -1, and returns the
  // count of redundant rows.
  m_reduced = m_closure;
  m_reducedPosition = m_closurePosition;
  m_reducedVelocity = m_closureVelocity;
  const int equations = EquationCount();
  const int nt = m_tree->CoordinateCountTree();
  const int redundant =
      ReduceConstraints(m_reduced, equations, nt, {m_reducedPosition, m_reducedVelocity},
                        m_tree->GeneralizedFlags(), m_pivotRow);
  m_dependent.assign(size_t(equations - redundant), -1);
  m_independent.clear();
  for (int c = 0; c < nt; ++c) {
    if (m_pivotRow[size_t(c)] >= 0) {
      m_dependent[size_t(m_pivotRow[size_t(c)])] = c;
    } else {
      m_independent.push_back(c);
    }
  }
}

// The corrections of the cut-joint coordinates from those of the tree coordinates.
void TLoopClosure::CutCoordinateCorrections(std::span<double> dq, std::span<double> dv) const {
  const int nt = m_tree->CoordinateCountTree();
  for (int cut = 0; cut < CutJointCount(); ++cut) {
    const double* relation = m_relation.Row(cut);
    double sumQ = 0.0, sumV = 0.0;
    for (int k = 0; k < nt; ++k) {
      // Skipping zeros also keeps a non-finite correction of a coordinate outside this loop out of
      // the sum.
      if (relation[k] == 0.0) continue;
      sumQ += relation[k] * dq[size_t(k)];
      sumV += relation[k] * dv[size_t(k)];
    }
    const int coordinate =
        m_tree->Joints()[size_t(m_tree->CutJoints()[size_t(cut)])].firstCoordinate;
    // Example: relation [1, -1], tree corrections [0.02, 0.01] and constant 0.005 give 0.01 -
    // 0.005 = 0.005.
    dq[size_t(coordinate)] = sumQ - m_relationConstant[size_t(cut)];
    dv[size_t(coordinate)] = sumV - m_relationVelocity[size_t(cut)];
  }
}

bool TLoopClosure::Assemble(TBodyKinematics& kinematics, std::span<double> q, std::span<double> v) {
  // Without cut joints every coordinate is a tree coordinate and there is nothing to close.
  if (CutJointCount() == 0) {
    kinematics.Compute(q, v);
    m_assemblyTotal = 0.0;
    return true;
  }
  const int n = m_tree->CoordinateCount();
  std::vector<double> dq(static_cast<size_t>(n)), dv(static_cast<size_t>(n));
  // Each pass linearizes the closure at the current q and v and applies one correction.
  for (int pass = 0; pass < kAssemblyPasses; ++pass) {
    kinematics.Compute(q, v);
    Compute(kinematics, q, v);
    m_assemblyTotal = m_positionTotal + m_velocityTotal;
    Reduce();
    std::fill(dq.begin(), dq.end(), 0.0);
    std::fill(dv.begin(), dv.end(), 0.0);
    // Independent coordinates keep a zero correction. Each dependent coordinate takes the negated
    // reduced residual of the row it pivots.
    for (size_t e = 0; e < m_dependent.size(); ++e) {
      dq[size_t(m_dependent[e])] = -m_reducedPosition[e];
      dv[size_t(m_dependent[e])] = -m_reducedVelocity[e];
    }
    // Must come after the dependent corrections, since it reads the tree entries of dq and dv.
    CutCoordinateCorrections(dq, dv);
    for (int i = 0; i < n; ++i) {
      q[size_t(i)] += dq[size_t(i)];
      v[size_t(i)] += dv[size_t(i)];
    }
  }
  // Brings the kinematics and closure terms up to date with the corrected state. m_assemblyTotal
  // still holds the total measured at the start of the last pass.
  kinematics.Compute(q, v);
  Compute(kinematics, q, v);
  // Written so that a NaN total fails.
  return m_assemblyTotal <= kAssemblyTolerance;
}

}  // namespace mobrik
