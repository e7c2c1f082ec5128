// A mechanism's solver structures put together for a run or an assembly.
#include "solver/topology.h"

namespace mobrik {

void TTopology::BuildTopology(const TMechanism& mechanism) {
  ReleaseTopology();
  m_tree = TJointTree(mechanism);
  m_kinematics = TBodyKinematics(m_tree);
  m_closure = TLoopClosure(m_tree);
  m_equations.emplace(mechanism, m_tree, m_kinematics, m_closure);
  m_q = m_tree.InitialPositions();
  m_v = m_tree.InitialVelocities();
  m_kinematics.Compute(m_q, m_v);
  if (CutJointCount() > 0) m_closure.Compute(m_kinematics, m_q, m_v);
}

void TTopology::ReleaseTopology() {
  m_equations.reset();
  m_closure = TLoopClosure();
  m_kinematics = TBodyKinematics();
  m_tree = TJointTree();
  m_q = {};
  m_v = {};
}

}  // namespace mobrik
