// The field tables of the element kinds: defaults that new elements really have, keys per kind,
// and the units a dialog shows.
#include "model/element_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace mobrik {
namespace {

constexpr double kPi = 3.141592653589793;
const int kKinds[] = {kBrickKind,        kWheelKind,         kPendulumKind,
                      kSpringKind,       kRotateHingeKind,   kTranslationalHingeKind,
                      kGraphicForceKind, kAnaliticForceKind, kAnaliticTorqueKind,
                      kGraphicTorqueKind};

TEST(ElementFields, NewElementsHoldTheDefaultsOfTheirTable) {
  for (int kind : kKinds) {
    const auto element = CreateElement(kind);
    ASSERT_TRUE(element) << kind;
    std::set<std::string> keys;
    for (const TElementField& field : ElementFields(kind)) {
      EXPECT_TRUE(keys.insert(std::string(field.key)).second) << kind << " " << field.key;
      if (!field.defaultValue) continue;
      EXPECT_EQ(field.access.get(*element), *field.defaultValue) << kind << " " << field.key;
      // A default lies within what the dialog accepts.
      if (field.check == FieldCheck::Clamp || field.check == FieldCheck::Keep) {
        EXPECT_TRUE(StoredRange(field).Contains(*field.defaultValue)) << kind << " " << field.key;
      }
    }
  }
}

TEST(ElementFields, EachKindHasItsOwnKeys) {
  struct Case {
    int kind;
    const char* key;
    bool present;
  };
  const Case cases[] = {
      {kBrickKind, "a", true},
      {kBrickKind, "wtype", false},
      {kWheelKind, "wtype", true},
      {kPendulumKind, "rb", true},
      {kSpringKind, "l0", true},
      {kSpringKind, "mass", false},
      {kRotateHingeKind, "visualkoef", true},
      {kTranslationalHingeKind, "angle2", true},
      {kGraphicForceKind, "npt", true},
      {kAnaliticForceKind, "npt", false},
      {kAnaliticTorqueKind, "torqueowner", true},
      {kAnaliticTorqueKind, "bd1", false},
      {kGraphicTorqueKind, "argument", true},
      {12, "r2", true},  // an unknown kind
      {12, "mass", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindElementField(c.kind, c.key) != nullptr, c.present) << c.kind << " " << c.key;
  }
  // A brick's length and a disk's semi-axis share the key with different dialog ranges.
  EXPECT_EQ(FindElementField(kBrickKind, "b")->range.max, 100.0);
  EXPECT_EQ(FindElementField(kWheelKind, "b")->range.max, 1e6);
  // Older rotational joint codes read as rotational joints.
  for (int code : {5, 6, 11}) {
    EXPECT_EQ(ElementFields(code).data(), ElementFields(kRotateHingeKind).data()) << code;
  }
}

TEST(ElementFields, DialogUnits) {
  // A body's angle is shown in degrees (-1e6 ... 1e6), a joint's drawing size as the radius it
  // gives, 0.05 m per unit (0.01 ... 100 m).
  const TElementField& angle = *FindElementField(kBrickKind, "ang");
  EXPECT_DOUBLE_EQ(ShownValue(angle, kPi / 2), 90.0);
  EXPECT_DOUBLE_EQ(StoredValue(angle, 180.0), kPi);
  EXPECT_DOUBLE_EQ(StoredRange(angle).max, 1e6 * kPi / 180);
  const TElementField& direction = *FindElementField(kWheelKind, "angv");
  EXPECT_DOUBLE_EQ(StoredRange(direction).max, 2 * kPi);
  const TElementField& size = *FindElementField(kRotateHingeKind, "visualkoef");
  EXPECT_DOUBLE_EQ(ShownValue(size, 1.0), 0.05);
  EXPECT_DOUBLE_EQ(StoredValue(size, 0.2), 4.0);
  EXPECT_DOUBLE_EQ(StoredRange(size).min, 0.2);
  EXPECT_DOUBLE_EQ(StoredRange(size).max, 2000.0);
  const TElementField& mass = *FindElementField(kPendulumKind, "mass");
  EXPECT_EQ(ShownValue(mass, 3.5), 3.5);
  EXPECT_EQ(StoredRange(mass).min, 1e-5);
}

TEST(ElementFields, AccessReachesTheElementsMembers) {
  TWheel wheel;
  FindElementField(kWheelKind, "wtype")->access.set(wheel, TWheel::kRing);
  FindElementField(kWheelKind, "general")->access.set(wheel, 1.0);
  FindElementField(kWheelKind, "mass")->access.set(wheel, 2.5);
  EXPECT_EQ(wheel.wtype, TWheel::kRing);
  EXPECT_TRUE(wheel.general);
  EXPECT_EQ(wheel.mass, 2.5);
  TGraphicTorque torque;
  FindElementField(kGraphicTorqueKind, "argument")->access.set(torque, 2.0);
  FindElementField(kGraphicTorqueKind, "remark")->access.setText(torque, "drive");
  EXPECT_EQ(torque.element.argument, GraphArgument::T);
  EXPECT_EQ(FindElementField(kGraphicTorqueKind, "remark")->access.getText(torque), "drive");
  EXPECT_EQ(torque.element.remark, "drive");
}

}  // namespace
}  // namespace mobrik
