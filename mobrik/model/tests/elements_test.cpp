// Element kinds: defaults, kind codes, inertia formulas and published drawing constants.
#include "model/elements.h"

#include <gtest/gtest.h>

#include "formula/constant_table.h"

namespace mobrik {
namespace {

// The ten codes in this test cover every kind that CreateElement builds. Each returns the matching
// class, with its inertia worked out from the default sizes and mass. Its remark comes in the
// language asked for, and its kind code survives Clone.
TEST(CreateElement, KindCodesAndDefaults) {
  const auto brick = CreateElement(kBrickKind);
  ASSERT_NE(dynamic_cast<TBrick*>(brick.get()), nullptr);
  // A new brick of the default 0.5 x 0.5 has m (a^2 + b^2) / 12 = m / 24.
  EXPECT_DOUBLE_EQ(static_cast<TBrick&>(*brick).ix, 1.0 / 24.0);

  const auto disk = CreateElement(kWheelKind);
  // A new disk of semi-axes 0.25: m (a^2 + b^2) / 4 = 0.125 / 4.
  EXPECT_DOUBLE_EQ(static_cast<TWheel&>(*disk).ix, 0.03125);
  EXPECT_EQ(static_cast<TWheel&>(*disk).wtype, TWheel::kDisk);

  const auto pendulum = CreateElement(kPendulumKind);
  const auto& p = static_cast<TPendulum&>(*pendulum);
  EXPECT_EQ(p.ix, 1.0);
  EXPECT_EQ(p.l, 1.0);
  EXPECT_EQ(p.rb, 0.2);
  EXPECT_EQ(p.rs, 0.1);
  EXPECT_EQ(p.mass, 1.0);

  const auto spring = CreateElement(kSpringKind);
  const auto& s = static_cast<TSpring&>(*spring);
  EXPECT_EQ(s.cz, 50.0);
  EXPECT_EQ(s.l0, 0.5);
  EXPECT_EQ(s.rspr, 0.15);

  const auto slider = CreateElement(kTranslationalHingeKind);
  const auto& t = static_cast<TTranslationalHinge&>(*slider);
  EXPECT_EQ(t.l1, 0.75);
  EXPECT_EQ(t.h2, 0.25);

  const auto force = CreateElement(kAnaliticForceKind);
  EXPECT_EQ(static_cast<TAnaliticForce&>(*force).element.formula, "0");
  EXPECT_EQ(static_cast<TAnaliticForce&>(*force).element.remark, "Formula");
  // With no language argument the remarks come out in English ("Formula", "Force", "Torque"), and
  // Language::Russian switches them.
  const auto russian = CreateElement(kAnaliticForceKind, Language::Russian);
  EXPECT_EQ(static_cast<TAnaliticForce&>(*russian).element.remark, "Формула");
  const auto graphForce = CreateElement(kGraphicForceKind);
  EXPECT_EQ(static_cast<TGraphicForce&>(*graphForce).element.remark, "Force");
  const auto torque = CreateElement(kGraphicTorqueKind, Language::Russian);
  EXPECT_EQ(static_cast<TGraphicTorque&>(*torque).element.remark, "Момент");
  EXPECT_EQ(static_cast<TAnaliticTorque&>(*CreateElement(kAnaliticTorqueKind)).element.remark,
            "Torque");

  // KindCode is checked on the clone as well, so a copied element keeps the same kind as the one
  // it was copied from.
  for (int code : {kBrickKind, kWheelKind, kPendulumKind, kSpringKind, kRotateHingeKind,
                   kTranslationalHingeKind, kGraphicForceKind, kAnaliticForceKind,
                   kAnaliticTorqueKind, kGraphicTorqueKind}) {
    const auto element = CreateElement(code);
    ASSERT_NE(element, nullptr) << code;
    EXPECT_EQ(element->KindCode(), code);
    EXPECT_EQ(element->Clone()->KindCode(), code);
  }
}

// Codes 5, 6, 7 and 11 all give a TRotateHinge that reports kRotateHingeKind rather than the code
// it was made from. Codes outside the table, including 0 and negatives, give nullptr.
TEST(CreateElement, OlderJointCodesAreRotationalJointsAndUnknownCodesNothing) {
  for (int code : {5, 6, 7, 11}) {
    const auto element = CreateElement(code);
    ASSERT_NE(dynamic_cast<TRotateHinge*>(element.get()), nullptr) << code;
    EXPECT_EQ(element->KindCode(), kRotateHingeKind);
  }
  for (int code : {0, 10, 12, 17, 26, -1}) EXPECT_EQ(CreateElement(code), nullptr) << code;
}

TEST(Inertia, TextbookValues) {
  // Rectangle a x b about its centre: m (a^2 + b^2) / 12; 3 (4 + 1) / 12.
  EXPECT_DOUBLE_EQ(BrickInertia(3.0, 2.0, 1.0), 1.25);
  // Circular disk m r^2 / 2 and thin ring m r^2, for m = 2 and r = 0.5.
  EXPECT_DOUBLE_EQ(WheelInertia(2.0, 0.5, 0.5, TWheel::kDisk), 0.25);
  // For a ring, m r^2 = 2 * 0.25 = 0.5, which is twice the disk's 0.25 for the same mass and
  // radius. Both semi-axes are passed and are equal here.
  EXPECT_DOUBLE_EQ(WheelInertia(2.0, 0.5, 0.5, TWheel::kRing), 0.5);
  // Elliptic lamina of semi-axes 0.3 and 0.1: m (a^2 + b^2) / 4.
  EXPECT_DOUBLE_EQ(WheelInertia(1.0, 0.3, 0.1, TWheel::kDisk), 0.025);
}

// Changing a, b or mass leaves ix at the value it had before. Only RecomputeInertia applies the
// formula: 3 (2^2 + 1^2) / 12 = 1.25 for this brick.
TEST(Inertia, ConfirmedDialogRecomputesButAPendulumKeepsItsValue) {
  TBrick brick;
  brick.a = 2.0;
  brick.b = 1.0;
  brick.mass = 3.0;
  EXPECT_DOUBLE_EQ(brick.ix, 1.0 / 24.0);  // a value read or set stays until confirmed
  brick.RecomputeInertia();
  EXPECT_DOUBLE_EQ(brick.ix, 1.25);

  TWheel ring;
  ring.wtype = TWheel::kRing;
  ring.a = ring.b = 0.5;
  ring.mass = 2.0;
  ring.RecomputeInertia();
  EXPECT_DOUBLE_EQ(ring.ix, 0.5);

  TPendulum pendulum;
  pendulum.ix = 0.7;
  pendulum.l = 3.0;
  pendulum.RecomputeInertia();
  // A pendulum's inertia is entered by the user and does not depend on l. RecomputeInertia keeps
  // 0.7 even after the length goes from 1 to 3.
  EXPECT_EQ(pendulum.ix, 0.7);
}

TEST(PublishConstants, ElementsSetOnlyNamesThatExist) {
  // Every name the elements publish below is put in the table beforehand, each with the value 0.
  // PublishConstants overwrites these entries but does not create new ones.
  ConstantTable constants = ParseConstants("ybr=0\nzbr=0\nawh=0\nkoef=0\nll1=0\nhl2=0\nrspr=0\n");
  TBrick brick;
  brick.a = 2.0;
  brick.b = 1.0;
  brick.PublishConstants(constants);
  EXPECT_EQ(constants.Lookup("ybr"), 0.5);  // half the height
  EXPECT_EQ(constants.Lookup("zbr"), 1.0);  // half the length
  TWheel wheel;
  wheel.a = 0.4;
  wheel.PublishConstants(constants);
  EXPECT_EQ(constants.Lookup("awh"), 0.4);
  EXPECT_FALSE(constants.Lookup("bwh").has_value());  // not in the table: not added
  TRotateHinge hinge;
  hinge.visualkoef = 3.0;
  hinge.PublishConstants(constants);
  EXPECT_EQ(constants.Lookup("koef"), 3.0);
  TTranslationalHinge slider;
  slider.l1 = 2.0;
  slider.h2 = 0.5;
  slider.PublishConstants(constants);
  EXPECT_EQ(constants.Lookup("ll1"), 2.0);
  EXPECT_EQ(constants.Lookup("hl2"), 0.5);
  TSpring spring;
  spring.rspr = 0.3;
  spring.PublishConstants(constants);
  EXPECT_EQ(constants.Lookup("rspr"), 0.3);
}

// With the default view, r2 = 1 gives 234 + 112 = 346, and r3 = 0.5 gives 140 - 56 = 84, so screen
// y grows downward.
TEST(ScreenPosition, FollowsTheView) {
  TBrick brick;
  brick.r2 = 1.0;
  brick.r3 = 0.5;
  brick.UpdateScreenPosition(ViewSettings{});  // origin (234, 140), 112 pixels per metre
  EXPECT_EQ(brick.locx, 346);
  EXPECT_EQ(brick.locy, 84);
  brick.r2 = 1e300;  // far away: clamped, no overflow
  brick.UpdateScreenPosition(ViewSettings{});
  // Only a positive result is required here; the exact clamped pixel value is not fixed by this
  // test.
  EXPECT_GT(brick.locx, 0);
}

}  // namespace
}  // namespace mobrik
