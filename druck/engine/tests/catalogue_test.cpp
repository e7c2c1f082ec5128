// The catalogue has its 46 elements with their shown spellings, and the element panel is rebuilt
// by the rules a window mirrors.
#include "engine/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace druck {
namespace {

TEST(Catalogue, TenGroupsOf46Elements) {
  const int expected[kGroupCount] = {5, 4, 4, 6, 8, 3, 6, 3, 5, 2};
  int total = 0;
  for (int g = 1; g <= kGroupCount; ++g) {
    EXPECT_EQ(ElementCount(g), expected[g - 1]) << GroupName(g);
    total += ElementCount(g);
  }
  EXPECT_EQ(total, 46);
  EXPECT_EQ(Catalogue().size(), 46u);
  EXPECT_EQ(GroupName(5), "Brandings of current");
  EXPECT_EQ(GroupName(11), "");
  EXPECT_EQ(FindElement({1, 6}), nullptr);
}

struct NameCase {
  ElementKind kind;
  const char* name;
  const char* picture;
};

TEST(Catalogue, NamesAndPictures) {
  const NameCase cases[] = {
      {{1, 1}, "circular", "1601.bmp"},
      {{1, 5}, "Other form", "1605.bmp"},
      {{2, 1}, "Sharpe edged entrance", "1701.bmp"},
      {{3, 4}, "Gradual contraction", "1804.bmp"},
      {{4, 6}, "Miter bend, rectangular", "2106.bmp"},
      {{5, 8}, "Y-pipe bent", "2208.bmp"},
      {{6, 3}, "U-bend", "2303.bmp"},
      {{7, 6}, "Swing valve", "2406.bmp"},
      {{8, 2}, "Check valve, Y-pattern globe lift", "2502.bmp"},
      {{9, 1}, "Orifice DIN 1952", "2601.bmp"},
      {{10, 2}, "Resistance coefficient", "2802.bmp"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(ElementName(c.kind), c.name);
    EXPECT_EQ(PictureFile(c.kind), c.picture);
    EXPECT_EQ(FindElementByName(c.name), c.kind);
  }
  EXPECT_EQ(ElementTitle({4, 1}), "Bends - Circular bend");
  EXPECT_FALSE(FindElementByName("Circular").has_value());  // names are matched exactly
}

// The lists of the calculation description, written out here apart from the element files: which
// elements need the friction number, which have a hydraulic diameter, a second section, a branch,
// a laminar rule, a ζ that a quiet run keeps.
TEST(Catalogue, WhatEachElementIsCalculatedWith) {
  using Kinds = std::set<ElementKind>;
  const Kinds friction = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {3, 2}, {3, 4}, {4, 5}, {4, 6}};
  const Kinds hydraulic = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {4, 4}, {4, 6}};
  const Kinds secondSection = {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {5, 5}, {5, 6},
                               {9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}};
  const Kinds branch = {{5, 5}, {5, 6}};
  const Kinds laminar = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {10, 1}};
  const Kinds optionZeta = {{2, 1}, {2, 4}, {4, 1}, {4, 4}, {6, 2}, {7, 1}, {9, 5}};
  for (const ElementSpec& e : Catalogue()) {
    SCOPED_TRACE(ElementTitle(e.kind));
    EXPECT_EQ(NeedsFrictionNumber(e.kind), friction.contains(e.kind));
    EXPECT_EQ(HasHydraulicDiameter(e.kind), hydraulic.contains(e.kind));
    EXPECT_EQ(HasSecondSection(e.kind), secondSection.contains(e.kind));
    EXPECT_EQ(HasBranch(e.kind), branch.contains(e.kind));
    EXPECT_EQ(HasVelocity(e.kind), e.kind != (ElementKind{10, 1}));
    EXPECT_EQ(e.laminar != nullptr, laminar.contains(e.kind));
    EXPECT_EQ(e.zetaFromOption, optionZeta.contains(e.kind));
    // The branch flow is typed in its window; a ζ from the option has an option to come from.
    EXPECT_EQ(e.extra == ExtraWindow::BranchFlow, HasBranch(e.kind));
    if (e.zetaFromOption) {
      EXPECT_TRUE(!e.option.caption.empty() || e.extra == ExtraWindow::Surface);
    }
    EXPECT_NE(e.check, nullptr);
    EXPECT_NE(e.turbulent, nullptr);
  }
  EXPECT_THROW(ElementOf({1, 6}), std::invalid_argument);
}

TEST(SelectElement, StartsWithTheCircularPipe) {
  const ElementPanel panel = InitialElementPanel();
  EXPECT_EQ(panel.kind, (ElementKind{1, 1}));
  EXPECT_EQ(panel.title, "Straight pipes - circular");
  EXPECT_EQ(panel.fields[0].label, "Diameter of pipe D:");
  EXPECT_EQ(panel.fields[0].text, "100");  // a kept field that is empty gets "100"
  EXPECT_EQ(panel.fields[1].text, "1.0");
  EXPECT_EQ(panel.fields[1].unitLabel(), "m");
  EXPECT_FALSE(panel.fields[2].visible);
  EXPECT_FALSE(panel.fields[3].visible);
  EXPECT_FALSE(panel.optionVisible);
  EXPECT_EQ(panel.quantityText, "1");
}

TEST(SelectElement, KeepFieldsKeepTheirTextOthersGetDefaults) {
  ElementPanel panel = InitialElementPanel();
  ASSERT_TRUE(SelectElement(panel, {1, 4}));  // Channel
  EXPECT_EQ(panel.fields[0].text, "1000");
  EXPECT_EQ(panel.fields[1].text, "1000");
  EXPECT_EQ(panel.fields[2].label, "Lenght of channel L:");
  ASSERT_TRUE(SelectElement(panel, {1, 1}));  // circular keeps V1, sets V2
  EXPECT_EQ(panel.fields[0].text, "1000");
  EXPECT_EQ(panel.fields[1].text, "1.0");
}

TEST(SelectElement, VisibilityUnitsAndOptions) {
  ElementPanel panel = InitialElementPanel();
  panel.fields[0].unitIndex = 1;  // inches chosen for the diameter
  panel.optionIndex = 1;
  ASSERT_TRUE(SelectElement(panel, {4, 1}));  // Circular bend
  EXPECT_TRUE(panel.fields[2].visible);
  EXPECT_EQ(panel.fields[2].text, "90");
  EXPECT_EQ(panel.fields[2].unitLabel(), "degree");
  EXPECT_FALSE(panel.fields[2].unitListShown());
  EXPECT_EQ(panel.fields[0].unitLabel(), "in.");  // the chosen index survives the rebuild
  EXPECT_TRUE(panel.optionVisible);
  EXPECT_EQ(panel.optionCaption, "The surface of pipe is: ");
  EXPECT_EQ(panel.optionItems[1], "rough");
  EXPECT_EQ(panel.optionIndex, 0);  // item 0 whenever the element is chosen
  EXPECT_EQ(panel.extraWindow, ExtraWindow::None);

  ASSERT_TRUE(SelectElement(panel, {2, 1}));  // no V2: hidden, label cleared, text "100"
  EXPECT_FALSE(panel.fields[1].visible);
  EXPECT_EQ(panel.fields[1].label, "");
  EXPECT_EQ(panel.fields[1].text, "100");
  EXPECT_FALSE(panel.fields[2].visible);

  ASSERT_TRUE(SelectElement(panel, {5, 5}));  // Branch flowing asunder
  EXPECT_TRUE(panel.fields[2].visible);       // default "0" is not empty
  EXPECT_EQ(panel.fields[2].text, "0");
  EXPECT_TRUE(panel.fields[3].visible);
  EXPECT_EQ(panel.fields[3].label, "Angle w in degree:");
  EXPECT_EQ(panel.fields[3].unitLabel(), "");
  EXPECT_EQ(panel.extraWindow, ExtraWindow::BranchFlow);
  EXPECT_FALSE(panel.optionVisible);

  ASSERT_TRUE(SelectElement(panel, {4, 4}));
  EXPECT_EQ(panel.extraWindow, ExtraWindow::Surface);
  EXPECT_EQ(panel.fields[3].text, "90");

  ASSERT_TRUE(SelectElement(panel, {10, 2}));
  EXPECT_EQ(panel.fields[1].label, "Resistance coefficient:");
  EXPECT_EQ(panel.fields[1].unitLabel(), "");
  EXPECT_EQ(panel.extraWindow, ExtraWindow::None);
}

TEST(SelectElement, RefusesAPlaceWithoutElement) {
  ElementPanel panel = InitialElementPanel();
  EXPECT_FALSE(SelectElement(panel, {2, 5}));
  EXPECT_EQ(panel.kind, (ElementKind{1, 1}));
}

TEST(SetGasMedium, GasFixesTheQuantityAtOne) {
  ElementPanel panel = InitialElementPanel();
  panel.quantityText = "4";
  SetGasMedium(panel, true);
  EXPECT_EQ(panel.quantityText, "1");
  EXPECT_FALSE(panel.quantityEnabled);
  SetGasMedium(panel, false);
  EXPECT_TRUE(panel.quantityEnabled);
}

}  // namespace
}  // namespace druck
