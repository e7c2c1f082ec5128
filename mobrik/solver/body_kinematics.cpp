// Positions, velocities, bias accelerations and Jacobians of the bodies of a joint tree.
#include "solver/body_kinematics.h"

#include <cmath>

namespace mobrik {
namespace {

// (c, s) of R followed by a turn by `angle`.
inline void Turn(double& c, double& s, double angle) {
  // cNew holds the new cosine aside because it needs the old s, which the next line overwrites.
  const double ca = std::cos(angle), sa = std::sin(angle);
  const double cNew = c * ca - s * sa;
  s = s * ca + c * sa;
  c = cNew;
}

}  // namespace

TBodyKinematics::TBodyKinematics(const TJointTree& tree) : m_tree(&tree) {
  // Index 0 stands for the ground, so bodies index the vectors directly as 1 ... BodyCount.
  m_states.assign(size_t(tree.BodyCount()) + 1, BodyState{});
  m_motion.assign(size_t(tree.BodyCount()) + 1, TBodyMotion{});
  for (int body = 1; body <= tree.BodyCount(); ++body) {
    for (int coordinate : tree.PathCoordinates(body)) {
      // Columns are made once, one per coordinate on the body's path; Compute only overwrites them
      // and needs the first entries to match the parent's columns, followed by the joint's own
      // coordinates.
      m_motion[size_t(body)].jacobian.push_back({coordinate, 0, 0, 0});
    }
  }
}

void TBodyKinematics::Compute(std::span<const double> q, std::span<const double> v) {
  if (m_tree == nullptr) return;
  m_states[0] = BodyState{};
  // Each body reads its parent's freshly computed state and motion, so BodyOrder must list a
  // parent before its children.
  for (int body : m_tree->BodyOrder()) {
    TBodyMotion& motion = m_motion[size_t(body)];
    const TJoint& joint = m_tree->Joints()[size_t(m_tree->ParentJoint(body))];
    const BodyState& parent = m_states[size_t(m_tree->Parent(body))];
    const TBodyMotion& parentMotion = m_motion[size_t(m_tree->Parent(body))];

    // The chain, walked from the parent: rotation (c, s) and angle reached, relative angular
    // velocity, position r, velocity u and bias acceleration w of the child origin, and the
    // partial velocities of the joint's own coordinates, all in the parent's frame.
    double c = 1.0, s = 0.0, turned = 0.0, omegaRel = 0.0;
    double ry = 0.0, rz = 0.0, uy = 0.0, uz = 0.0, wy = 0.0, wz = 0.0;
    double partialY[3] = {0, 0, 0}, partialZ[3] = {0, 0, 0}, partialAngular[3] = {0, 0, 0};
    int local = 0;
    for (const TChainElement& element : joint.chain) {
      if (element.kind == kTurn || element.kind == kConstantTurn) {
        // A constant turn uses its stored angle; a turn coordinate reads q and adds its rate to
        // the relative angular velocity.
        double angle = element.value;
        if (element.kind == kTurn) {
          angle = q[size_t(joint.firstCoordinate + local)];
          omegaRel += v[size_t(joint.firstCoordinate + local)];
          // A turn coordinate's partial starts as a unit angular velocity with no linear part;
          // later segments add their swing below.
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
      // Planar cross product: omega × (hy, hz) = (-omega*hz, omega*hy), plus the slide's own rate;
      // omegaRel 2 and h (1, 0) give u (0, 2).
      uy += -omegaRel * hz + rateY;
      uz += omegaRel * hy + rateZ;
      // Centripetal -omega²h and Coriolis 2·omega × rate; angular-acceleration terms come later
      // from the Jacobian times qdd.
      wy += -omegaRel * omegaRel * hy - 2.0 * omegaRel * rateZ;
      wz += -omegaRel * omegaRel * hz + 2.0 * omegaRel * rateY;
      for (int k = 0; k < local; ++k) {
        if (partialAngular[k] != 0.0) {  // an earlier turn swings this segment
          partialY[k] += -partialAngular[k] * hz;
          partialZ[k] += partialAngular[k] * hy;
        }
      }
      // Set after the loop above, so a slide's own segment is never swung by its own index.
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
    // The child origin also moves by omegaP × g, the lever arm from the parent origin.
    state.vy = parent.vy + guy - omegaP * gz;
    state.vz = parent.vz + guz + omegaP * gy;
    motion.angle = parentMotion.angle + turned;
    // The same transfer for the bias: centripetal -omegaP²g plus Coriolis 2·omegaP × gu.
    motion.biasY = parentMotion.biasY + gwy - omegaP * omegaP * gy - 2.0 * omegaP * guz;
    motion.biasZ = parentMotion.biasZ + gwz - omegaP * omegaP * gz + 2.0 * omegaP * guy;

    const size_t inherited = parentMotion.jacobian.size();
    for (size_t k = 0; k < inherited; ++k) {
      const TJacobianColumn& from = parentMotion.jacobian[k];
      TJacobianColumn& to = motion.jacobian[k];
      // An inherited coordinate moves the child origin as it moves the parent origin, plus its
      // angular part times the lever arm g.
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

std::array<double, 3> TBodyKinematics::BodyAcceleration(int body,
                                                        std::span<const double> qdd) const {
  const TBodyMotion& motion = m_motion[size_t(body)];
  // The angular bias is 0: body angular velocity is a plain sum of turn rates, so its acceleration
  // is exactly the angular columns times qdd.
  std::array<double, 3> a{motion.biasY, motion.biasZ, 0.0};
  for (const TJacobianColumn& col : motion.jacobian) {
    a[0] += col.y * qdd[size_t(col.coordinate)];
    a[1] += col.z * qdd[size_t(col.coordinate)];
    a[2] += col.angular * qdd[size_t(col.coordinate)];
  }
  return a;
}

TBodyPose TBodyKinematics::Pose(int body, std::span<const double> qdd) const {
  const BodyState& state = m_states[size_t(body)];
  TBodyPose pose;
  pose.y = state.y;
  pose.z = state.z;
  // angle sums every turn along the path without wrapping, while cosAngle and sinAngle come from
  // the composed rotation.
  pose.angle = m_motion[size_t(body)].angle;
  pose.cosAngle = state.cosAngle;
  pose.sinAngle = state.sinAngle;
  pose.vy = state.vy;
  pose.vz = state.vz;
  pose.omega = state.omega;
  // An empty qdd leaves ay, az and epsilon at TBodyPose's defaults.
  if (!qdd.empty()) {
    const auto a = BodyAcceleration(body, qdd);
    pose.ay = a[0];
    pose.az = a[1];
    pose.epsilon = a[2];
  }
  return pose;
}

}  // namespace mobrik
