// A run of a mechanism: topology, assembly, integration and the computed body states.
#include "solver/simulation.h"

#include <cmath>

namespace mobrik {

TSimulation::TSimulation(const TMechanism& mechanism) : m_mechanism(mechanism) {
  m_topology.BuildTopology(mechanism);
}

void TSimulation::StartRun() {
  StartRun(m_mechanism.options.fprecision, 1.0 / m_mechanism.options.fframe);
}

void TSimulation::StartRun(double tolerance, double largestStep) {
  m_integrator.StartRun(m_topology.Equations(), m_topology.Positions(),
                        m_topology.Velocities(), tolerance, largestStep);
  m_running = true;
}

TBodyPose TSimulation::Body(int body) const {
  // The accelerations of the last evaluation, once the integrator has made one.
  return m_topology.Kinematics().Pose(
      body, m_running ? m_integrator.Accelerations() : std::span<const double>());
}

void TSimulation::ApplyToElements(TMechanism& mechanism) const {
  for (int body = 1; body <= BodyCount(); ++body) {
    TBody* element = mechanism.Body(BodyElement(body));
    if (element == nullptr) continue;
    const BodyState& state = m_topology.State(body);
    element->r2 = state.y;
    element->r3 = state.z;
    element->ang = std::atan2(state.sinAngle, state.cosAngle);
    element->UpdateScreenPosition(mechanism.mainView);
  }
}

}  // namespace mobrik
