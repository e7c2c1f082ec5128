// One run (or one assembly) of a mechanism: the only header a run driver needs.
//
//   TSimulation run(mechanism);          // joint topology of the current element list
//   if (!run.Assemble()) { ... }         // closes the loops (without loops: computes the bodies)
//   run.StartRun();                      // accuracy fprecision, largest step 1 / fframe
//   run.AdvanceTo(frameTime);            // integrate; throws ESolverError when the run must end
//   TBodyPose pose = run.Body(1);        // computed position, velocity, acceleration of a body
//                                        // (TBodyPose is in solver/body_kinematics.h)
//   run.ApplyToElements(mechanism);      // move the body elements to the computed positions
//   run.Release();                       // frees the solver arrays (the destructor does too)
//
// The mechanism must not change while a TSimulation of it exists.  Bodies are numbered from 1 in
// list order among the bodies only (0 is the ground).  Positions are in m, angles in rad
// (counter-clockwise), times in s.
#pragma once

#include "model/mechanism.h"
#include "solver/body_kinematics.h"
#include "solver/integrator.h"
#include "solver/solver_error.h"
#include "solver/topology.h"

namespace mobrik {

class TSimulation {
 public:
  // Builds the joint topology and computes every body at the initial coordinates.
  explicit TSimulation(const TMechanism& mechanism);

  // True when some joint closes a loop (a cut joint), so that a run must assemble first.
  bool HasClosedLoops() const { return m_topology.CutJointCount() > 0; }

  // Closes every loop (30 correction passes) and computes the bodies there.  False when the
  // residual total stays above 1e-8: the mechanism cannot be assembled as it is.
  bool Assemble() { return m_topology.Assemble(); }
  double AssemblyResidual() const { return m_topology.AssemblyResidual(); }

  // Starts the integrator at t = 0 from the current coordinates, with the task's options
  // (accuracy `fprecision`, largest and first step 1 / `fframe`) or with explicit ones.
  void StartRun();
  void StartRun(double tolerance, double largestStep);

  // Integrates until the simulated time reaches tEnd (it may pass it by part of a step).
  void AdvanceTo(double tEnd) { m_integrator.AdvanceTo(tEnd); }
  // The same in parts: `keepGoing` is asked after every step; false when it stopped the
  // integration before tEnd (call again to go on).
  bool AdvanceTo(double tEnd, const std::function<bool()>& keepGoing) {
    return m_integrator.AdvanceTo(tEnd, keepGoing);
  }
  double Time() const { return m_integrator.Time(); }

  int BodyCount() const { return m_topology.BodyCount(); }
  // The element number of a body.
  int BodyElement(int body) const { return m_topology.BodyElement(body); }
  TBodyPose Body(int body) const;

  // Sets every body element's position (r2, r3) and angle (taken from its rotation, in
  // (-pi, pi]) to the computed ones.
  void ApplyToElements(TMechanism& mechanism) const;

  // Residual totals of the closure equations at the current state (0 without loops).
  double ClosureResidual() const {
    return m_topology.PositionResidual() + m_topology.VelocityResidual();
  }

  // Frees the solver arrays; nothing but destruction may follow.
  void Release() { m_topology.ReleaseTopology(); }

  const TTopology& Topology() const { return m_topology; }
  const TIntegrator& Integrator() const { return m_integrator; }

 private:
  const TMechanism& m_mechanism;
  TTopology m_topology;
  TIntegrator m_integrator;
  bool m_running = false;
};

}  // namespace mobrik
