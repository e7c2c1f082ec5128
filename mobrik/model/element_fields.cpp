// The field tables of the element kinds.
#include "model/element_fields.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace mobrik {
namespace {

using enum FieldType;
using enum FieldCheck;
using enum FieldUnit;

constexpr double kPi = 3.141592653589793;
// This is radians per degree: 90 × kDegree = pi/2.
constexpr double kDegree = kPi / 180.0;

// ---- access to members

template <class T>
struct MemberOf;
// MemberOf splits a pointer-to-member type V C::* into its class and value type. This lets
// accessOf and own learn both from the member pointer alone.
template <class C, class V>
struct MemberOf<V C::*> {
  using Class = C;
  using Value = V;
};

// Enums go through int, and a bool becomes 1.0 or 0.0.
template <class V>
double toDouble(V value) {
  if constexpr (std::is_enum_v<V>) {
    return static_cast<int>(value);
  } else {
    return static_cast<double>(value);
  }
}

template <class V>
V fromDouble(double value) {
  if constexpr (std::is_enum_v<V>) {
    return static_cast<V>(static_cast<int>(value));
  } else if constexpr (std::is_same_v<V, bool>) {
    return value != 0.0;
  } else {
    return static_cast<V>(value);
  }
}

// A member of `Holder(element)`: the element itself, its point graph or its formula.
template <auto Member, class Holder>
constexpr TFieldAccess accessOf() {
  using Value = typename MemberOf<decltype(Member)>::Value;
  // A std::string member gets only the text accessors, and every other type gets only get and set.
  // The lambdas capture nothing, so they convert to the plain function pointers TFieldAccess
  // holds, which keeps the tables constexpr.
  TFieldAccess to;
  if constexpr (std::is_same_v<Value, std::string>) {
    to.getText = [](const TMechanicObject& e) { return Holder::Of(e).*Member; };
    to.setText = [](TMechanicObject& e, const std::string& text) { Holder::Of(e).*Member = text; };
  } else {
    to.get = [](const TMechanicObject& e) { return toDouble(Holder::Of(e).*Member); };
    to.set = [](TMechanicObject& e, double value) {
      Holder::Of(e).*Member = fromDouble<Value>(value);
    };
  }
  return to;
}

// The class that declares the member, as a base of the element.
template <class C>
struct Itself {
  // The static_cast assumes the element really is of the declaring class. ElementFields hands each
  // table only to the kinds it belongs to.
  static const C& Of(const TMechanicObject& e) { return static_cast<const C&>(e); }
  static C& Of(TMechanicObject& e) { return static_cast<C&>(e); }
};
struct Graph {
  // GraphicElementOf gives nullptr for other kinds, so these accessors may run only for the fields
  // of graphic forces and torques; Law likewise only for analytic ones.
  static const TGraphicElement& Of(const TMechanicObject& e) { return *GraphicElementOf(e); }
  static TGraphicElement& Of(TMechanicObject& e) { return *GraphicElementOf(e); }
};
struct Law {
  static const TAnaliticElement& Of(const TMechanicObject& e) { return *AnaliticElementOf(e); }
  static TAnaliticElement& Of(TMechanicObject& e) { return *AnaliticElementOf(e); }
};

template <auto Member>
constexpr TFieldAccess own() {
  // The holder is the class that declares the member. For example, &TMechanicObject::r2 is reached
  // through Itself<TMechanicObject>, valid for every kind.
  return accessOf<Member, Itself<typename MemberOf<decltype(Member)>::Class>>();
}
template <auto Member>
constexpr TFieldAccess graph() {
  return accessOf<Member, Graph>();
}
template <auto Member>
constexpr TFieldAccess law() {
  return accessOf<Member, Law>();
}

// ---- rows

constexpr TElementField field(std::string_view key, FieldType type, TFieldAccess access,
                              std::optional<double> defaultValue, FieldCheck check = None,
                              ValueRange range = {0.0, 0.0}, FieldUnit unit = Plain) {
  // A row starts in the Data section with no choices; inForce and choice adjust it afterwards.
  TElementField f;
  f.key = key;
  f.type = type;
  f.access = access;
  f.defaultValue = defaultValue;
  f.check = check;
  f.range = range;
  f.unit = unit;
  return f;
}

// The same field in the `with force` section.
constexpr TElementField inForce(TElementField f) {
  // Only the section changes, so the same row can move to the `with force` section.
  f.section = FieldSection::Force;
  return f;
}

constexpr TElementField choice(std::string_view key, TFieldAccess access,
                               std::span<const std::string_view> words, int otherChoice) {
  // A choice always lives in the force section, and its default 0 is the first word.
  TElementField f = inForce(field(key, Choice, access, 0.0));
  f.choices = words;
  f.otherChoice = otherChoice;
  return f;
}

// Concatenates the tables at compile time. The fold copies each part at a running offset, left to
// right, so file order is kept. For example, kCommon (9) + kBody (5) + 2 gives 16 rows for a
// brick.
template <std::size_t... N>
constexpr auto join(const std::array<TElementField, N>&... parts) {
  std::array<TElementField, (N + ...)> all{};
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)),
    at += N),
   ...);
  return all;
}

// These are metres in the plane, the same range for every coordinate and attachment point.
constexpr ValueRange kPosition = TMechanicObject::kPositionRange;

// Every element: the generalized-coordinate flag, the view it was created in, its position.
constexpr auto kCommon = std::to_array<TElementField>({
    field("general", Flag, own<&TMechanicObject::general>(), 0.0),
    field("xcl", Integer, own<&TMechanicObject::xcl>(), 234.0),
    field("ycl", Integer, own<&TMechanicObject::ycl>(), 140.0),
    field("xml", Integer, own<&TMechanicObject::xml>(), 112.0),
    field("r1", Real, own<&TMechanicObject::r1>(), 0.0, Clamp, kPosition),
    field("r2", Real, own<&TMechanicObject::r2>(), 0.0, Clamp, kPosition),
    field("r3", Real, own<&TMechanicObject::r3>(), 0.0, Clamp, kPosition),
    field("locx", Integer, own<&TMechanicObject::locx>(), 0.0),
    field("locy", Integer, own<&TMechanicObject::locy>(), 0.0),
});

// ix has no default and the check PositiveOrComputed, so a new body computes its inertia. The ang
// and angv ranges are in degrees and are converted through StoredRange.
constexpr auto kBody = std::to_array<TElementField>({
    field("mass", Real, own<&TBody::mass>(), 1.0, Clamp, TBody::kMassRange),
    field("ix", Real, own<&TBody::ix>(), std::nullopt, PositiveOrComputed),
    field("ang", Real, own<&TBody::ang>(), 0.0, Clamp, TBody::kAngleDegreesRange, Degrees),
    field("v0", Real, own<&TBody::v0>(), 0.0, Clamp, TBody::kSpeedRange),
    field("angv", Real, own<&TBody::angv>(), 0.0, Wrap, TBody::kDirectionDegreesRange, Degrees),
});

constexpr auto kBrick = join(kCommon, kBody, std::to_array<TElementField>({
    field("a", Real, own<&TBrick::a>(), 0.5, Clamp, TBrick::kSizeRange),
    field("b", Real, own<&TBrick::b>(), 0.5, Clamp, TBrick::kSizeRange),
}));

// wtype uses Keep over {kDisk, kRing}, so a file value outside 0..1 leaves the wheel as it was.
constexpr auto kWheel = join(kCommon, kBody, std::to_array<TElementField>({
    field("a", Real, own<&TWheel::a>(), 0.25, Clamp, TWheel::kSemiAxisARange),
    field("b", Real, own<&TWheel::b>(), 0.25, Clamp, TWheel::kSemiAxisBRange),
    field("wtype", Integer, own<&TWheel::wtype>(), TWheel::kDisk, Keep,
          {TWheel::kDisk, TWheel::kRing}),
}));

constexpr auto kPendulum = join(kCommon, kBody, std::to_array<TElementField>({
    field("l", Real, own<&TPendulum::l>(), 1.0, Clamp, TPendulum::kLengthRange),
    field("rb", Real, own<&TPendulum::rb>(), 0.2, Clamp, TPendulum::kBigRadiusRange),
    field("rs", Real, own<&TPendulum::rs>(), 0.1, Clamp, TPendulum::kSmallRadiusRange),
}));

// Joints, springs and forces: the two bodies and the attachment points on them.
constexpr auto kConnector = std::to_array<TElementField>({
    field("bd1", Reference, own<&TCustomMechanicObject::bd1>(), 0.0),
    field("bd2", Reference, own<&TCustomMechanicObject::bd2>(), 0.0),
    field("rp1x", Real, own<&TCustomMechanicObject::rp1x>(), 0.0, Clamp, kPosition),
    field("rp1y", Real, own<&TCustomMechanicObject::rp1y>(), 0.0, Clamp, kPosition),
    field("rp2x", Real, own<&TCustomMechanicObject::rp2x>(), 0.0, Clamp, kPosition),
    field("rp2y", Real, own<&TCustomMechanicObject::rp2y>(), 0.0, Clamp, kPosition),
});

// The visualkoef range is in shown metres of radius. StoredRange divides it by 0.05, giving stored
// 0.2..2000.
constexpr auto kRotateHinge = join(kCommon, kConnector, std::to_array<TElementField>({
    field("visualkoef", Real, own<&TRotateHinge::visualkoef>(), 1.0, Clamp,
          TRotateHinge::kRadiusRange, JointRadius),
    field("v0_", Real, own<&TRotateHinge::v0_>(), 0.0, Clamp, TRotateHinge::kVelocityRange),
}));

constexpr ValueRange kGuideSize = TTranslationalHinge::kDrawingSizeRange;
// angle1 and angle2 have no check, so a file may set any guide direction.
constexpr auto kTranslationalHinge = join(kCommon, kConnector, std::to_array<TElementField>({
    field("l1", Real, own<&TTranslationalHinge::l1>(), 0.75, Clamp, kGuideSize),
    field("l2", Real, own<&TTranslationalHinge::l2>(), 0.75, Clamp, kGuideSize),
    field("h1", Real, own<&TTranslationalHinge::h1>(), 0.25, Clamp, kGuideSize),
    field("h2", Real, own<&TTranslationalHinge::h2>(), 0.25, Clamp, kGuideSize),
    field("v0_", Real, own<&TTranslationalHinge::v0_>(), 0.0, Clamp,
          TTranslationalHinge::kVelocityRange),
    field("angle1", Real, own<&TTranslationalHinge::angle1>(), 0.0),
    field("angle2", Real, own<&TTranslationalHinge::angle2>(), 0.0),
}));

// cy is read and written with no check.
constexpr auto kSpring = join(kCommon, kConnector, std::to_array<TElementField>({
    field("rspr", Real, own<&TSpring::rspr>(), 0.15, Clamp, TSpring::kRadiusRange),
    field("cz", Real, own<&TSpring::cz>(), 50.0, Clamp, TSpring::kStiffnessRange),
    field("cy", Real, own<&TSpring::cy>(), 0.0),
    field("l0", Real, own<&TSpring::l0>(), 0.5, Clamp, TSpring::kFreeLengthRange),
}));

// Torques: the rotational joint they act in.
constexpr auto kTorque = std::to_array<TElementField>({
    field("torqueowner", Reference, own<&TCustomTorque::torqueowner>(), 0.0),
});

// The formula of an analytic force or torque.
constexpr auto kLaw = std::to_array<TElementField>({
    inForce(field("remark", Remark, law<&TAnaliticElement::remark>(), std::nullopt)),
    inForce(field("formule", Formula, law<&TAnaliticElement::formula>(), std::nullopt)),
});

// The point graph of a graphic force or torque.  Its grid has no dialog range; a file may hold
// any spacing above 0 and from 1 to 10000 pixels per grid line.
constexpr std::array<std::string_view, 2> kConnectionWords{"spline", "polygon"};
// otherChoice -1 makes an unknown argument word a refusal. The connection words use 1, so any word
// but "spline" reads as polygon.
constexpr std::array<std::string_view, 3> kArgumentWords{"_x_", "_v_", "_t_"};
// The grid pixel range only guards file values (Keep); it comes from no dialog.
constexpr ValueRange kGridPixels{1.0, 10000.0};
// npt has no access functions. A Points row is handled by the file reader and writer themselves.
constexpr auto kGraph = std::to_array<TElementField>({
    inForce(field("remark", Remark, graph<&TGraphicElement::remark>(), std::nullopt)),
    inForce(field("x_real", Real, graph<&TGraphicElement::x_real>(), 1.0, Positive)),
    inForce(field("y_real", Real, graph<&TGraphicElement::y_real>(), 1.0, Positive)),
    inForce(field("x_pixls", Integer, graph<&TGraphicElement::x_pixls>(), 20.0, Keep, kGridPixels)),
    inForce(field("y_pixls", Integer, graph<&TGraphicElement::y_pixls>(), 20.0, Keep, kGridPixels)),
    // Any word but "spline" is the polygon; an unknown argument is refused.
    choice("fconnecttype", graph<&TGraphicElement::connection>(), kConnectionWords, 1),
    choice("argument", graph<&TGraphicElement::argument>(), kArgumentWords, -1),
    inForce(field("npt", Points, {}, std::nullopt)),
});

// Forces join two bodies through kConnector, while torques name their joint through kTorque.
constexpr auto kAnaliticForce = join(kCommon, kConnector, kLaw);
constexpr auto kGraphicForce = join(kCommon, kConnector, kGraph);
constexpr auto kAnaliticTorque = join(kCommon, kTorque, kLaw);
constexpr auto kGraphicTorque = join(kCommon, kTorque, kGraph);

}  // namespace

// Rotational codes 5, 6, 7 and 11 share one table, so they are tested before the switch. Each span
// refers to a static array and stays valid for the whole run.
std::span<const TElementField> ElementFields(int kindCode) {
  if (IsRotateHingeCode(kindCode)) return kRotateHinge;
  switch (kindCode) {
    case kBrickKind: return kBrick;
    case kWheelKind: return kWheel;
    case kPendulumKind: return kPendulum;
    case kSpringKind: return kSpring;
    case kTranslationalHingeKind: return kTranslationalHinge;
    case kGraphicForceKind: return kGraphicForce;
    case kAnaliticForceKind: return kAnaliticForce;
    case kAnaliticTorqueKind: return kAnaliticTorque;
    case kGraphicTorqueKind: return kGraphicTorque;
    default: return kCommon;
  }
}

// This is a linear search of the kind's table that returns the first row with the key. The pointer
// refers into the static table.
const TElementField* FindElementField(int kindCode, std::string_view key) {
  for (const TElementField& field : ElementFields(kindCode)) {
    if (field.key == key) return &field;
  }
  return nullptr;
}

// For example, angv 0..360 degrees gives 0..2 pi rad, and visualkoef 0.01..100 m gives 0.2..2000.
ValueRange StoredRange(const TElementField& field) {
  const ValueRange& r = field.range;
  switch (field.unit) {
    case Degrees: return {r.min * kDegree, r.max * kDegree};
    case JointRadius:
      return {r.min / TRotateHinge::kRadiusPerKoef, r.max / TRotateHinge::kRadiusPerKoef};
    default: return r;
  }
}

// ShownValue and StoredValue invert each other. For example, a stored koef of 2 shows as 0.1 m,
// and 0.1 m stores as 2.
double ShownValue(const TElementField& field, double stored) {
  switch (field.unit) {
    case Degrees: return stored / kDegree;
    case JointRadius: return stored * TRotateHinge::kRadiusPerKoef;
    default: return stored;
  }
}

double StoredValue(const TElementField& field, double shown) {
  switch (field.unit) {
    case Degrees: return shown * kDegree;
    case JointRadius: return shown / TRotateHinge::kRadiusPerKoef;
    default: return shown;
  }
}

}  // namespace mobrik
