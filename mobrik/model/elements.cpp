// Element defaults, inertia formulas and the drawing constants each kind publishes.
#include "model/elements.h"

#include <cmath>
#include <limits>
#include <utility>

#include "formula/constant_table.h"

namespace mobrik {
namespace {

// NaN and infinities give 0. Finite values are clamped to ±1e9 before lround, so the result fits
// an int; for example, 3e12 becomes 1e9.
int toPixel(double value) {
  // A position far outside any view still gets a screen position that fits an int.
  constexpr double kLimit = 1e9;
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::lround(std::fmax(-kLimit, std::fmin(kLimit, value))));
}

// The copy is made through T's own copy constructor, so each Clone keeps the element's dynamic
// type.
template <typename T>
std::unique_ptr<TMechanicObject> copyOf(const T& element) {
  return std::make_unique<T>(element);
}

}  // namespace

// Screen y grows downward, so z is subtracted. With the default view 234, 140, 112, 112 and r2 =
// 1, r3 = 0.5, locx is 346 and locy is 84.
void TMechanicObject::UpdateScreenPosition(const ViewSettings& view) {
  locx = toPixel(view.centerx0 + r2 * view.coefscale0);
  locy = toPixel(view.centery0 - r3 * view.coefscaley0);
}

// A brick is a rectangle a x b: I = m (a^2 + b^2) / 12.
double BrickInertia(double mass, double a, double b) { return mass * (a * a + b * b) / 12.0; }

// An elliptic lamina of semi-axes a, b has I = m (a^2 + b^2) / 4 about its normal axis, a thin
// elliptic ring (approximately) m (a^2 + b^2) / 2; for a circle of radius r these are the
// textbook m r^2 / 2 and m r^2.
double WheelInertia(double mass, double a, double b, int wtype) {
  // For m = 1 and a = b = 0.25, sum is 0.125, so a disk gives 0.03125 and a ring 0.0625.
  const double sum = a * a + b * b;
  return wtype == TWheel::kRing ? mass * sum / 2.0 : mass * sum / 4.0;
}

// Construction makes ix match the default mass and size: 1 × (0.25 + 0.25) / 12 ≈ 0.0417.
TBrick::TBrick() { RecomputeInertia(); }
std::unique_ptr<TMechanicObject> TBrick::Clone() const { return copyOf(*this); }
void TBrick::RecomputeInertia() { ix = BrickInertia(mass, a, b); }
void TBrick::PublishConstants(ConstantTable& constants) const {
  // The published values are half-sizes: b/2 under ybr and a/2 under zbr.
  constants.SetValue("ybr", b / 2.0);
  constants.SetValue("zbr", a / 2.0);
}

// The default wheel is a disk, so ix starts at 0.03125.
TWheel::TWheel() { RecomputeInertia(); }
std::unique_ptr<TMechanicObject> TWheel::Clone() const { return copyOf(*this); }
void TWheel::RecomputeInertia() { ix = WheelInertia(mass, a, b, wtype); }
void TWheel::PublishConstants(ConstantTable& constants) const {
  constants.SetValue("awh", a);
  constants.SetValue("bwh", b);
}

std::unique_ptr<TMechanicObject> TPendulum::Clone() const { return copyOf(*this); }
void TPendulum::PublishConstants(ConstantTable& constants) const {
  constants.SetValue("lpend", l);
  constants.SetValue("rbpend", rb);
  constants.SetValue("rspend", rs);
}

std::unique_ptr<TMechanicObject> TRotateHinge::Clone() const { return copyOf(*this); }
void TRotateHinge::PublishConstants(ConstantTable& constants) const {
  constants.SetValue("koef", visualkoef);
}

std::unique_ptr<TMechanicObject> TTranslationalHinge::Clone() const { return copyOf(*this); }
void TTranslationalHinge::PublishConstants(ConstantTable& constants) const {
  constants.SetValue("ll1", l1);
  constants.SetValue("ll2", l2);
  constants.SetValue("hl1", h1);
  constants.SetValue("hl2", h2);
}

std::unique_ptr<TMechanicObject> TSpring::Clone() const { return copyOf(*this); }
void TSpring::PublishConstants(ConstantTable& constants) const {
  constants.SetValue("rspr", rspr);
}

// Only the remark depends on the language; the formula keeps its default "0".
TAnaliticForce::TAnaliticForce(Language language) {
  element.remark = language == Language::Russian ? "Формула" : "Formula";
}
std::unique_ptr<TMechanicObject> TAnaliticForce::Clone() const { return copyOf(*this); }

TGraphicForce::TGraphicForce(Language language) {
  element.remark = language == Language::Russian ? "Сила" : "Force";
}
std::unique_ptr<TMechanicObject> TGraphicForce::Clone() const { return copyOf(*this); }

TAnaliticTorque::TAnaliticTorque(Language language) {
  element.remark = language == Language::Russian ? "Момент" : "Torque";
}
std::unique_ptr<TMechanicObject> TAnaliticTorque::Clone() const { return copyOf(*this); }

TGraphicTorque::TGraphicTorque(Language language) {
  element.remark = language == Language::Russian ? "Момент" : "Torque";
}
std::unique_ptr<TMechanicObject> TGraphicTorque::Clone() const { return copyOf(*this); }

std::unique_ptr<TMechanicObject> TUnknownObject::Clone() const { return copyOf(*this); }

// The force type is tried first, then the torque type; any other kind gives nullptr.
const TAnaliticElement* AnaliticElementOf(const TMechanicObject& element) {
  if (const auto* force = dynamic_cast<const TAnaliticForce*>(&element)) return &force->element;
  if (const auto* torque = dynamic_cast<const TAnaliticTorque*>(&element)) return &torque->element;
  return nullptr;
}

TAnaliticElement* AnaliticElementOf(TMechanicObject& element) {
  // This reuses the const lookup. The element passed in is non-const, so the returned pointer may
  // be written through.
  return const_cast<TAnaliticElement*>(AnaliticElementOf(std::as_const(element)));
}

const TGraphicElement* GraphicElementOf(const TMechanicObject& element) {
  if (const auto* force = dynamic_cast<const TGraphicForce*>(&element)) return &force->element;
  if (const auto* torque = dynamic_cast<const TGraphicTorque*>(&element)) return &torque->element;
  return nullptr;
}

TGraphicElement* GraphicElementOf(TMechanicObject& element) {
  return const_cast<TGraphicElement*>(GraphicElementOf(std::as_const(element)));
}

// Rotational codes are tested first. Only forces and torques take the language, for their remarks.
// An unknown code gives nullptr here, not a TUnknownObject.
std::unique_ptr<TMechanicObject> CreateElement(int kindCode, Language language) {
  if (IsRotateHingeCode(kindCode)) return std::make_unique<TRotateHinge>();
  switch (kindCode) {
    case kBrickKind: return std::make_unique<TBrick>();
    case kWheelKind: return std::make_unique<TWheel>();
    case kPendulumKind: return std::make_unique<TPendulum>();
    case kSpringKind: return std::make_unique<TSpring>();
    case kTranslationalHingeKind: return std::make_unique<TTranslationalHinge>();
    case kGraphicForceKind: return std::make_unique<TGraphicForce>(language);
    case kAnaliticForceKind: return std::make_unique<TAnaliticForce>(language);
    case kAnaliticTorqueKind: return std::make_unique<TAnaliticTorque>(language);
    case kGraphicTorqueKind: return std::make_unique<TGraphicTorque>(language);
    default: return nullptr;
  }
}

}  // namespace mobrik
