// Mechanisms built in code for the solver's tests and benchmarks.
#pragma once

#include <cmath>
#include <memory>

#include "model/mechanism.h"

namespace mobrik::testing {

class TMechanismBuilder {
 public:
  TMechanism mechanism;

  // A brick of mass m and sides a x b with its centre at (y, z) and its angle; returns its
  // element number.
  int Brick(double y, double z, double angle = 0.0, double mass = 1.0, double a = 0.5,
            double b = 0.5) {
    auto brick = std::make_unique<TBrick>();
    Place(*brick, y, z, angle, mass);
    brick->a = a;
    brick->b = b;
    brick->RecomputeInertia();
    return mechanism.AddElement(std::move(brick));
  }

  // A body of given mass and moment of inertia.
  int Body(double y, double z, double angle, double mass, double inertia) {
    auto body = std::make_unique<TPendulum>();
    Place(*body, y, z, angle, mass);
    body->ix = inertia;
    return mechanism.AddElement(std::move(body));
  }

  // A rotational joint between two elements (0 = ground) at the global point (y, z) of the
  // bodies as they are placed now.
  int RotationalAt(int bd1, int bd2, double y, double z, bool general = false, double v0 = 0.0) {
    auto hinge = std::make_unique<TRotateHinge>();
    Attach(*hinge, bd1, bd2, y, z, y, z);
    hinge->general = general;
    hinge->v0_ = v0;
    return mechanism.AddElement(std::move(hinge));
  }

  // A translational joint: the guide runs through the global point (y1, z1) of the first body
  // in the global direction `direction`; the second body's point (y2, z2) slides on it.
  int TranslationalAt(int bd1, int bd2, double y1, double z1, double y2, double z2,
                      double direction, double v0 = 0.0, bool general = false) {
    auto hinge = std::make_unique<TTranslationalHinge>();
    Attach(*hinge, bd1, bd2, y1, z1, y2, z2);
    hinge->angle1 = direction - AngleOf(bd1);
    hinge->angle2 = direction - AngleOf(bd2);
    hinge->v0_ = v0;
    hinge->general = general;
    return mechanism.AddElement(std::move(hinge));
  }

  int Spring(int bd1, int bd2, double y1, double z1, double y2, double z2, double stiffness,
             double freeLength) {
    auto spring = std::make_unique<TSpring>();
    Attach(*spring, bd1, bd2, y1, z1, y2, z2);
    spring->cz = stiffness;
    spring->l0 = freeLength;
    return mechanism.AddElement(std::move(spring));
  }

  int Torque(int hinge, const char* formula) {
    auto torque = std::make_unique<TAnaliticTorque>();
    torque->torqueowner = hinge;
    torque->element.formula = formula;
    return mechanism.AddElement(std::move(torque));
  }

 private:
  static void Place(TBody& body, double y, double z, double angle, double mass) {
    body.r2 = y;
    body.r3 = z;
    body.ang = angle;
    body.mass = mass;
  }
  double AngleOf(int element) const {
    const TBody* body = mechanism.Body(element);
    return body == nullptr ? 0.0 : body->ang;
  }
  // The global point (y, z) in the frame of an element (the ground's frame is the global one).
  void Local(int element, double y, double z, double& ly, double& lz) const {
    const TBody* body = mechanism.Body(element);
    if (body == nullptr) {
      ly = y;
      lz = z;
      return;
    }
    const double c = std::cos(body->ang), s = std::sin(body->ang);
    const double dy = y - body->r2, dz = z - body->r3;
    ly = c * dy + s * dz;
    lz = -s * dy + c * dz;
  }
  void Attach(TCustomMechanicObject& connector, int bd1, int bd2, double y1, double z1, double y2,
              double z2) const {
    connector.bd1 = bd1;
    connector.bd2 = bd2;
    Local(bd1, y1, z1, connector.rp1x, connector.rp1y);
    Local(bd2, y2, z2, connector.rp2x, connector.rp2y);
  }
};

}  // namespace mobrik::testing
