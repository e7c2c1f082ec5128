// Whole runs against references worked out apart from the solver: one-degree-of-freedom
// mechanisms against their Lagrange equation integrated by a small Runge-Kutta loop written
// here, a slider on a spring against the harmonic solution, and two free bodies joined by a
// spring against the conservation of momentum.
#include "solver/simulation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "solver/tests/mechanism_builder.h"

namespace mobrik {
namespace {

using testing::TMechanismBuilder;
constexpr double kG = 9.81;

struct Pose {
  double y, z, angle;
};

// A mechanism with one degree of freedom described by hand: the pose of every body as a function
// of the crank angle phi, the bodies' masses and moments of inertia, a potential energy beyond
// gravity and a constant driving torque on phi.  Lagrange's equation
//   M(phi) phi'' + M'(phi) phi'^2 / 2 = -V'(phi) + torque,
//   M = sum m (y'^2 + z'^2) + I angle'^2,  V = sum m g z + extra,
// is integrated with classical fourth-order Runge-Kutta; derivatives in phi by central
// differences of the hand-written poses.
struct OneDegreeOfFreedom {
  std::function<std::vector<Pose>(double)> poses;
  std::vector<double> masses, inertias;
  std::function<double(double)> extraPotential = [](double) { return 0.0; };
  double torque = 0.0;

  double Mass(double phi) const {
    const double d = 1e-6;
    const std::vector<Pose> plus = poses(phi + d), minus = poses(phi - d);
    double mass = 0.0;
    for (size_t b = 0; b < masses.size(); ++b) {
      const double vy = (plus[b].y - minus[b].y) / (2 * d);
      const double vz = (plus[b].z - minus[b].z) / (2 * d);
      const double w = (plus[b].angle - minus[b].angle) / (2 * d);
      mass += masses[b] * (vy * vy + vz * vz) + inertias[b] * w * w;
    }
    return mass;
  }
  double Potential(double phi) const {
    double v = extraPotential(phi);
    const std::vector<Pose> p = poses(phi);
    for (size_t b = 0; b < masses.size(); ++b) v += masses[b] * kG * p[b].z;
    return v;
  }
  double Acceleration(double phi, double omega) const {
    const double d = 1e-4;
    const double dMass = (Mass(phi + d) - Mass(phi - d)) / (2 * d);
    const double dPotential = (Potential(phi + d) - Potential(phi - d)) / (2 * d);
    return (-dPotential + torque - 0.5 * dMass * omega * omega) / Mass(phi);
  }
  // (phi, omega) at time tEnd.
  std::pair<double, double> Integrate(double phi, double omega, double tEnd) const {
    const int steps = int(std::ceil(tEnd / 1e-3));
    const double h = tEnd / steps;
    for (int i = 0; i < steps; ++i) {
      const double k1p = omega, k1w = Acceleration(phi, omega);
      const double k2p = omega + 0.5 * h * k1w,
                   k2w = Acceleration(phi + 0.5 * h * k1p, omega + 0.5 * h * k1w);
      const double k3p = omega + 0.5 * h * k2w,
                   k3w = Acceleration(phi + 0.5 * h * k2p, omega + 0.5 * h * k2w);
      const double k4p = omega + h * k3w, k4w = Acceleration(phi + h * k3p, omega + h * k3w);
      phi += h * (k1p + 2 * k2p + 2 * k3p + k4p) / 6;
      omega += h * (k1w + 2 * k2w + 2 * k3w + k4w) / 6;
    }
    return {phi, omega};
  }
};

// Runs the mechanism with the crank (body 1) as generalized coordinate for one second and
// compares the crank angle and rate and every body's pose with the hand-derived reference at
// each quarter second.
void CompareWithReference(TMechanismBuilder& b, const OneDegreeOfFreedom& reference, double phi0,
                          double omega0) {
  TSimulation run(b.mechanism);
  ASSERT_TRUE(run.HasClosedLoops());
  ASSERT_TRUE(run.Assemble());
  run.StartRun(1e-6, 0.04);
  for (double t : {0.25, 0.5, 0.75, 1.0}) {
    run.AdvanceTo(t);
    const auto [phi, omega] = reference.Integrate(phi0, omega0, run.Time());
    EXPECT_NEAR(run.Body(1).angle, phi, 1e-4) << "t = " << run.Time();
    EXPECT_NEAR(run.Body(1).omega, omega, 1e-3) << "t = " << run.Time();
    const std::vector<Pose> poses = reference.poses(phi);
    for (int body = 1; body <= run.BodyCount(); ++body) {
      const TBodyPose p = run.Body(body);
      EXPECT_NEAR(p.y, poses[size_t(body - 1)].y, 1e-4) << "body " << body;
      EXPECT_NEAR(p.z, poses[size_t(body - 1)].z, 1e-4) << "body " << body;
      EXPECT_NEAR(std::remainder(p.angle - poses[size_t(body - 1)].angle, 2 * std::numbers::pi), 0.0, 1e-4)
          << "body " << body;
    }
  }
  // It really moved through a good part of a turn.
  EXPECT_GT(std::abs(run.Body(1).angle - phi0), 1.0);
}

TEST(Reference, SliderCrankFollowsItsLagrangeEquation) {
  // Crank r from the ground pivot O = (0, 0), coupler l from B = r (cos phi, sin phi) to the
  // slider C = (r cos phi + sqrt(l^2 - r^2 sin^2 phi), 0) on a horizontal guide; a torque of
  // 3 N m drives the crank.  The coupler-slider joint closes the loop and carries a torsion
  // spring "-x": x is the slider's angle minus the coupler's, 0 - psi, so its potential is
  // psi^2 / 2.
  const double r = 0.3, l = 1.0;
  const double mCrank = 1.0, mCoupler = 2.0, mSlider = 3.0;
  auto poses = [=](double phi) {
    const double by = r * std::cos(phi), bz = r * std::sin(phi);
    const double cy = by + std::sqrt(l * l - bz * bz);
    return std::vector<Pose>{{0.5 * by, 0.5 * bz, phi},
                             {0.5 * (by + cy), 0.5 * bz, std::atan2(-bz, cy - by)},
                             {cy, 0.0, 0.0}};
  };
  const double phi0 = 0.4, omega0 = 2.0;
  const std::vector<Pose> p0 = poses(phi0);
  TMechanismBuilder b;
  const int crank = b.Brick(p0[0].y, p0[0].z, p0[0].angle, mCrank, r, 0.05);
  const int coupler = b.Brick(p0[1].y, p0[1].z, p0[1].angle, mCoupler, l, 0.05);
  const int slider = b.Brick(p0[2].y, p0[2].z, 0.0, mSlider, 0.2, 0.1);
  const int drive = b.RotationalAt(0, crank, 0, 0, true, omega0);
  b.RotationalAt(crank, coupler, 2 * p0[0].y, 2 * p0[0].z);
  const int closing = b.RotationalAt(coupler, slider, p0[2].y, 0);
  b.TranslationalAt(0, slider, 0, 0, p0[2].y, 0, 0.0);
  b.Torque(drive, "3");
  b.Torque(closing, "-x");

  OneDegreeOfFreedom reference;
  reference.poses = poses;
  reference.masses = {mCrank, mCoupler, mSlider};
  for (int element : {crank, coupler, slider}) {
    reference.inertias.push_back(b.mechanism.Body(element)->ix);
  }
  reference.torque = 3.0;
  reference.extraPotential = [&](double phi) {
    const double psi = poses(phi)[1].angle;
    return 0.5 * psi * psi;
  };
  CompareWithReference(b, reference, phi0, omega0);
}

TEST(Reference, SlotLinkFollowsItsLagrangeEquationWhicheverBodyCarriesTheGuide) {
  // A crank r about O = (0, 0) carries a block pinned at P = r (cos phi, sin phi); the block
  // slides without turning along a rocker of length 1.2 pivoted at A = (0, -0.6), so the rocker
  // and the block stand at psi = atan2(P - A).  A spring of 20 N/m, free length 0.4, pulls the
  // block's centre towards the ground point S = (0.5, 0.5).  The sliding joint closes the loop;
  // its guide belongs to the rocker or, listed the other way round, to the block.
  const double r = 0.3, ay = 0.0, az = -0.6, length = 1.2, k = 20.0, l0 = 0.4;
  const double sy = 0.5, sz = 0.5;
  const double mCrank = 1.0, mRocker = 2.0, mBlock = 0.5;
  auto poses = [=](double phi) {
    const double py = r * std::cos(phi), pz = r * std::sin(phi);
    const double psi = std::atan2(pz - az, py - ay);
    return std::vector<Pose>{{0.5 * py, 0.5 * pz, phi},
                             {ay + 0.5 * length * std::cos(psi), az + 0.5 * length * std::sin(psi),
                              psi},
                             {py, pz, psi}};
  };
  for (bool guideOnRocker : {true, false}) {
    const double phi0 = 2.0, omega0 = -1.5;
    const std::vector<Pose> p0 = poses(phi0);
    TMechanismBuilder b;
    const int crank = b.Brick(p0[0].y, p0[0].z, p0[0].angle, mCrank, r, 0.05);
    const int rocker = b.Brick(p0[1].y, p0[1].z, p0[1].angle, mRocker, length, 0.05);
    const int block = b.Brick(p0[2].y, p0[2].z, p0[2].angle, mBlock, 0.1, 0.05);
    b.RotationalAt(0, crank, 0, 0, true, omega0);
    b.RotationalAt(0, rocker, ay, az);
    b.RotationalAt(crank, block, p0[2].y, p0[2].z);
    if (guideOnRocker) {
      b.TranslationalAt(rocker, block, ay, az, p0[2].y, p0[2].z, p0[1].angle);
    } else {
      b.TranslationalAt(block, rocker, p0[2].y, p0[2].z, ay, az, p0[1].angle);
    }
    b.Spring(0, block, sy, sz, p0[2].y, p0[2].z, k, l0);

    OneDegreeOfFreedom reference;
    reference.poses = poses;
    reference.masses = {mCrank, mRocker, mBlock};
    for (int element : {crank, rocker, block}) {
      reference.inertias.push_back(b.mechanism.Body(element)->ix);
    }
    reference.extraPotential = [=](double phi) {
      const double stretch = std::hypot(r * std::cos(phi) - sy, r * std::sin(phi) - sz) - l0;
      return 0.5 * k * stretch * stretch;
    };
    SCOPED_TRACE(guideOnRocker ? "guide on the rocker" : "guide on the block");
    TSimulation probe(b.mechanism);
    const TJoint& sliding = probe.Topology().Joints()[3];
    ASSERT_EQ(sliding.kind, kTranslationalJoint);
    EXPECT_FALSE(sliding.tree);
    CompareWithReference(b, reference, phi0, omega0);
  }
}

TEST(Reference, SliderOnASpringSwingsWithTheHarmonicPeriod) {
  // A 2 kg block on a horizontal guide, held by a spring of 50 N/m and free length 1 m from the
  // origin, released 0.3 m stretched; gravity acts across the guide.  Optionally a force "-2*v"
  // between the same points damps it (c = 2 N s/m).  With g = c / 2m and
  // wd = sqrt(k / m - g^2): y = 1 + e^(-g t) (0.3 cos(wd t) + 0.3 g / wd sin(wd t)), and the
  // upward passes through y = 1 come one period 2 pi / wd apart.  The guide belongs to the
  // ground, or (the joint listed the other way round) to the block.
  struct Case {
    const char* name;
    bool guideOnBlock;
    bool damped;
  };
  for (const Case& c : {Case{"guide on the ground", false, false},
                        Case{"guide on the block", true, false},
                        Case{"damped", false, true}}) {
    SCOPED_TRACE(c.name);
    TMechanismBuilder b;
    const int block = b.Brick(1.3, 0.0, 0.0, 2.0, 0.2, 0.1);
    if (c.guideOnBlock) {
      b.TranslationalAt(block, 0, 1.3, 0.0, -1.0, 0.0, std::numbers::pi);
    } else {
      b.TranslationalAt(0, block, -1.0, 0.0, 1.3, 0.0, 0.0);
    }
    b.Spring(0, block, 0.0, 0.0, 1.3, 0.0, 50.0, 1.0);
    if (c.damped) {
      auto damper = std::make_unique<TAnaliticForce>();
      damper->bd1 = 0;
      damper->bd2 = block;
      damper->rp1x = 0.0;
      damper->element.formula = "-2*v";
      b.mechanism.AddElement(std::move(damper));
    }
    const double gamma = c.damped ? 0.5 : 0.0, wd = std::sqrt(25.0 - gamma * gamma);
    auto expectedY = [&](double t) {
      return 1.0 + std::exp(-gamma * t) *
                       (0.3 * std::cos(wd * t) + 0.3 * gamma / wd * std::sin(wd * t));
    };
    auto expectedV = [&](double t) {
      return -std::exp(-gamma * t) * 0.3 * (wd + gamma * gamma / wd) * std::sin(wd * t);
    };
    TSimulation run(b.mechanism);
    ASSERT_EQ(run.Topology().CoordinateCount(), 1);
    run.StartRun(1e-6, 0.04);
    double previousY = 1.3, previousT = 0.0;
    std::vector<double> upCrossings;
    for (double frame = 0.04; frame < 5.0; frame += 0.04) {
      run.AdvanceTo(frame);
      const double t = run.Time(), y = run.Body(1).y;
      EXPECT_NEAR(y, expectedY(t), 1e-4) << "t = " << t;
      EXPECT_NEAR(run.Body(1).vy, expectedV(t), 1e-3) << "t = " << t;
      EXPECT_NEAR(run.Body(1).z, 0.0, 1e-12);
      EXPECT_NEAR(run.Body(1).angle, 0.0, 1e-12);
      if (previousY < 1.0 && y >= 1.0) {
        upCrossings.push_back(previousT + (t - previousT) * (1.0 - previousY) / (y - previousY));
      }
      previousY = y;
      previousT = t;
    }
    ASSERT_GE(upCrossings.size(), 3u);
    for (size_t i = 1; i < upCrossings.size(); ++i) {
      EXPECT_NEAR(upCrossings[i] - upCrossings[i - 1], 2 * std::numbers::pi / wd, 2e-3);
    }
  }
}

TEST(Reference, SpringBetweenTwoFreeBodiesKeepsMomentumAngularMomentumAndEnergy) {
  // Without gravity, two free bodies joined by a spring attached off their centres tumble and
  // swing; the spring's forces are equal and opposite, so the total momentum stays as it
  // started, and with the torques of their arms the angular momentum about the origin too.
  TMechanismBuilder b;
  b.mechanism.options.grav = false;
  const int first = b.Body(0.0, 0.0, 0.2, 2.0, 0.3);
  const int second = b.Body(1.5, 0.4, -0.5, 1.0, 0.1);
  b.mechanism.Body(first)->v0 = 0.5;
  b.mechanism.Body(first)->angv = 1.0;
  b.mechanism.Body(second)->v0 = 1.2;
  b.mechanism.Body(second)->angv = 3.5;
  b.Spring(first, second, 0.15, 0.1, 1.45, 0.55, 40.0, 1.0);

  TSimulation run(b.mechanism);
  ASSERT_EQ(run.Topology().CoordinateCount(), 6);
  auto totals = [&] {
    // momentum y, z; angular momentum about the origin; energy
    std::array<double, 4> sum{};
    for (int body = 1; body <= 2; ++body) {
      const TBody* element = b.mechanism.Body(run.BodyElement(body));
      const TBodyPose p = run.Body(body);
      sum[0] += element->mass * p.vy;
      sum[1] += element->mass * p.vz;
      sum[2] += element->mass * (p.y * p.vz - p.z * p.vy) + element->ix * p.omega;
      sum[3] += 0.5 * element->mass * (p.vy * p.vy + p.vz * p.vz) +
                0.5 * element->ix * p.omega * p.omega;
    }
    const TBodyPose p1 = run.Body(1), p2 = run.Body(2);
    // The spring's ends from the bodies' poses and the attachment points in their own frames.
    auto end = [](const TBodyPose& p, double ly, double lz) {
      return std::array<double, 2>{p.y + p.cosAngle * ly - p.sinAngle * lz,
                                   p.z + p.sinAngle * ly + p.cosAngle * lz};
    };
    const auto* spring = b.mechanism.ElementAs<TSpring>(3);
    const auto e1 = end(p1, spring->rp1x, spring->rp1y), e2 = end(p2, spring->rp2x, spring->rp2y);
    const double stretch = std::hypot(e2[0] - e1[0], e2[1] - e1[1]) - 1.0;
    sum[3] += 0.5 * 40.0 * stretch * stretch;
    return sum;
  };
  const auto start = totals();
  // The momentum set by the initial speeds: 2 * 0.5 (cos 1, sin 1) + 1.2 (cos 3.5, sin 3.5).
  EXPECT_NEAR(start[0], std::cos(1.0) + 1.2 * std::cos(3.5), 1e-12);
  EXPECT_NEAR(start[1], std::sin(1.0) + 1.2 * std::sin(3.5), 1e-12);
  EXPECT_GT(std::abs(start[3] - 0.5 * 2.0 * 0.25 - 0.5 * 1.2 * 1.2), 0.01);  // spring loaded
  run.StartRun(1e-6, 0.04);
  double turned = 0.0;
  for (double frame = 0.04; frame < 5.0; frame += 0.04) {
    run.AdvanceTo(frame);
    const auto now = totals();
    // Momentum is linear in the velocities: a multistep method keeps it to rounding.
    EXPECT_NEAR(now[0], start[0], 1e-10) << run.Time();
    EXPECT_NEAR(now[1], start[1], 1e-10) << run.Time();
    EXPECT_NEAR(now[2], start[2], 1e-4) << run.Time();
    EXPECT_NEAR(now[3], start[3], 1e-4) << run.Time();
    turned = std::max(turned, std::abs(run.Body(1).angle - 0.2));
  }
  EXPECT_GT(turned, 0.1);  // the arms made them turn
}

}  // namespace
}  // namespace mobrik
