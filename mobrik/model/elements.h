// The elements a mechanism is built of: bodies (brick, disk or ring, pendulum), rotational and
// translational joints, springs, and forces and torques given by formulas or point graphs.
//
// Positions are three-component (x, y, z) with x normal to the plane of motion: the mechanism
// moves in the y-z plane (the user's X and Y), every rotation is about x, and gravity acts along
// -z.  Angles are in radians, positive counter-clockwise.  Units are SI.
#pragma once

#include <memory>
#include <string>

#include "formula/local_text.h"
#include "model/analitic_element.h"
#include "model/graphic_element.h"

namespace mobrik {

class ConstantTable;

// Kind codes of the elements, also their `objtype` in task files.
enum ElementKind : int {
  kBrickKind = 1,
  kWheelKind = 2,
  kPendulumKind = 3,
  kSpringKind = 4,
  kRotateHingeKind = 7,
  kTranslationalHingeKind = 8,
  kGraphicForceKind = 9,
  kAnaliticForceKind = 16,
  kAnaliticTorqueKind = 24,
  kGraphicTorqueKind = 25,
};

// Codes 5, 6 and 11 of older task files are rotational joints too.
constexpr bool IsRotateHingeCode(int code) {
  return code == 5 || code == 6 || code == 7 || code == 11;
}

// A closed range of values that a dialog (and the task-file reader) accepts.
struct ValueRange {
  double min;
  double max;
  constexpr bool Contains(double value) const { return value >= min && value <= max; }
};

// A view of the plane: origin pixel and pixels per metre along X and Y.
struct ViewSettings {
  int centerx0 = 234;
  int centery0 = 140;
  int coefscale0 = 112;
  int coefscaley0 = 112;
  bool operator==(const ViewSettings&) const = default;
};

class TMechanicObject {
 public:
  virtual ~TMechanicObject() = default;

  virtual int KindCode() const = 0;
  virtual std::unique_ptr<TMechanicObject> Clone() const = 0;

  // Puts the element's drawing dimensions into the named constants (only names already there).
  virtual void PublishConstants(ConstantTable& /*constants*/) const {}

  // Recomputes the screen position from the plane position and a view.
  void UpdateScreenPosition(const ViewSettings& view);

  static constexpr ValueRange kPositionRange{-1e6, 1e6};

  double r1 = 0.0;  // position x (normal to the plane), m
  double r2 = 0.0;  // position y: the user's X, m
  double r3 = 0.0;  // position z: the user's Y, m
  int locx = 0;     // screen position, pixels
  int locy = 0;
  int xcl = 234;  // the view current when the element was created
  int ycl = 140;
  int xml = 112;
  bool general = false;  // the joint coordinate is a generalized coordinate

 protected:
  TMechanicObject() = default;
  TMechanicObject(const TMechanicObject&) = default;
  TMechanicObject& operator=(const TMechanicObject&) = default;
};

// A rigid body; r2, r3 are its centre of mass and `ang` its angle.
class TBody : public TMechanicObject {
 public:
  // Recomputes the moment of inertia from mass and dimensions, as confirming the body's dialog
  // does.  A pendulum keeps the value it has.
  virtual void RecomputeInertia() {}

  static constexpr ValueRange kMassRange{1e-5, 1e6};
  static constexpr ValueRange kAngleDegreesRange{-1e6, 1e6};
  static constexpr ValueRange kSpeedRange{0.0, 1e6};
  static constexpr ValueRange kDirectionDegreesRange{0.0, 360.0};

  double mass = 1.0;  // kg
  double ix = 1.0;    // moment of inertia about the axis normal to the plane, kg m^2
  double ang = 0.0;   // angle, rad
  double v0 = 0.0;    // initial speed of the centre of mass, m/s
  double angv = 0.0;  // direction of that velocity from the X axis, rad

 protected:
  TBody() = default;
};

// A brick (bar) of length a and height b.
class TBrick final : public TBody {
 public:
  TBrick();
  int KindCode() const override { return kBrickKind; }
  std::unique_ptr<TMechanicObject> Clone() const override;
  void PublishConstants(ConstantTable& constants) const override;
  void RecomputeInertia() override;

  static constexpr ValueRange kSizeRange{1e-5, 100.0};

  double a = 0.5;  // m
  double b = 0.5;  // m
};

// An elliptic disk (wtype 0) or thin ring (wtype 1) of semi-axes a and b.
class TWheel final : public TBody {
 public:
  static constexpr int kDisk = 0;
  static constexpr int kRing = 1;

  TWheel();
  int KindCode() const override { return kWheelKind; }
  std::unique_ptr<TMechanicObject> Clone() const override;
  void PublishConstants(ConstantTable& constants) const override;
  void RecomputeInertia() override;

  static constexpr ValueRange kSemiAxisARange{1e-5, 100.0};
  static constexpr ValueRange kSemiAxisBRange{1e-5, 1e6};

  double a = 0.25;  // m
  double b = 0.25;  // m
  int wtype = kDisk;
};

// A pendulum of length l with a big and a small end radius; its inertia is set by the user.
class TPendulum final : public TBody {
 public:
  int KindCode() const override { return kPendulumKind; }
  std::unique_ptr<TMechanicObject> Clone() const override;
  void PublishConstants(ConstantTable& constants) const override;

  static constexpr ValueRange kLengthRange{1e-5, 100.0};
  static constexpr ValueRange kBigRadiusRange{0.0, 100.0};
  static constexpr ValueRange kSmallRadiusRange{1e-5, 100.0};

  double l = 1.0;   // m
  double rb = 0.2;  // m
  double rs = 0.1;  // m
};

// Moment of inertia of each body kind from mass (kg) and dimensions (m), in kg m^2.
double BrickInertia(double mass, double a, double b);
double WheelInertia(double mass, double a, double b, int wtype);

// An element joining a first and a second body; a body number 0 (or one that names no body) is
// the fixed ground.  Attachment points are in the body's own frame (the global frame for the
// ground): rp1 on the first body, rp2 on the second.
class TCustomMechanicObject : public TMechanicObject {
 public:
  int bd1 = 0;  // element number (1-based) of the first body
  int bd2 = 0;  // element number of the second body
  double rp1x = 0.0;
  double rp1y = 0.0;
  double rp2x = 0.0;
  double rp2y = 0.0;

 protected:
  TCustomMechanicObject() = default;
};

// The two attachment points coincide and the bodies turn relative to each other.  Its coordinate
// is the second body's angle minus the first's.
class TRotateHinge final : public TCustomMechanicObject {
 public:
  int KindCode() const override { return kRotateHingeKind; }
  std::unique_ptr<TMechanicObject> Clone() const override;
  void PublishConstants(ConstantTable& constants) const override;

  static constexpr ValueRange kVelocityRange{-1e6, 1e6};
  static constexpr double kRadiusPerKoef = 0.05;  // m of drawn radius per unit of visualkoef
  static constexpr ValueRange kRadiusRange{0.01, 100.0};

  double v0_ = 0.0;        // initial relative angular velocity, rad/s
  double visualkoef = 1.0;  // drawn radius / 0.05 m
};

// The second body slides along a guide fixed in the first body without relative rotation.
class TTranslationalHinge final : public TCustomMechanicObject {
 public:
  int KindCode() const override { return kTranslationalHingeKind; }
  std::unique_ptr<TMechanicObject> Clone() const override;
  void PublishConstants(ConstantTable& constants) const override;

  static constexpr ValueRange kVelocityRange{-1e6, 1e6};
  static constexpr ValueRange kDrawingSizeRange{0.1, 100.0};

  double angle1 = 0.0;  // guide direction in the first body's frame, rad
  double angle2 = 0.0;  // the same direction in the second body's frame, rad
  double v0_ = 0.0;     // initial sliding velocity, m/s
  double l1 = 0.75;     // drawing lengths and heights of the two guide parts, m
  double l2 = 0.75;
  double h1 = 0.25;
  double h2 = 0.25;
};

// A linear spring between two points: F = cz (L - l0) along the line between them.
class TSpring final : public TCustomMechanicObject {
 public:
  int KindCode() const override { return kSpringKind; }
  std::unique_ptr<TMechanicObject> Clone() const override;
  void PublishConstants(ConstantTable& constants) const override;

  static constexpr ValueRange kStiffnessRange{1e-5, 1e6};
  static constexpr ValueRange kFreeLengthRange{1e-5, 1e6};
  static constexpr ValueRange kRadiusRange{1e-5, 100.0};

  double cz = 50.0;   // stiffness, N/m
  double cy = 0.0;    // kept for task files, no effect
  double l0 = 0.5;    // free length, m
  double rspr = 0.15;  // drawn radius, m
};

// A force along the line between two points; a positive value pushes the points apart.
class TAnaliticForce final : public TCustomMechanicObject {
 public:
  explicit TAnaliticForce(Language language = Language::English);
  int KindCode() const override { return kAnaliticForceKind; }
  std::unique_ptr<TMechanicObject> Clone() const override;

  TAnaliticElement element;
};

class TGraphicForce final : public TCustomMechanicObject {
 public:
  explicit TGraphicForce(Language language = Language::English);
  int KindCode() const override { return kGraphicForceKind; }
  std::unique_ptr<TMechanicObject> Clone() const override;

  TGraphicElement element;
};

// A torque acting in a rotational joint, its owner: -T on the joint's first body and +T on its
// second.
class TCustomTorque : public TMechanicObject {
 public:
  int torqueowner = 0;  // element number of the rotational joint

 protected:
  TCustomTorque() = default;
};

class TAnaliticTorque final : public TCustomTorque {
 public:
  explicit TAnaliticTorque(Language language = Language::English);
  int KindCode() const override { return kAnaliticTorqueKind; }
  std::unique_ptr<TMechanicObject> Clone() const override;

  TAnaliticElement element;
};

class TGraphicTorque final : public TCustomTorque {
 public:
  explicit TGraphicTorque(Language language = Language::English);
  int KindCode() const override { return kGraphicTorqueKind; }
  std::unique_ptr<TMechanicObject> Clone() const override;

  TGraphicElement element;
};

// An element of a kind this program does not know, read from a task file.  It keeps its place
// so that the numbers of the elements after it stay right; it takes no part in a run.
class TUnknownObject final : public TMechanicObject {
 public:
  explicit TUnknownObject(int code) : m_code(code) {}
  int KindCode() const override { return m_code; }
  std::unique_ptr<TMechanicObject> Clone() const override;

 private:
  int m_code;
};

// The formula of an analytic force or torque, the point graph of a graphic one; nullptr for
// every other kind.
TAnaliticElement* AnaliticElementOf(TMechanicObject& element);
const TAnaliticElement* AnaliticElementOf(const TMechanicObject& element);
TGraphicElement* GraphicElementOf(TMechanicObject& element);
const TGraphicElement* GraphicElementOf(const TMechanicObject& element);

// A new element of the given kind code with its defaults (remarks in the given language);
// nullptr for an unknown code.
std::unique_ptr<TMechanicObject> CreateElement(int kindCode, Language language = Language::English);

}  // namespace mobrik
