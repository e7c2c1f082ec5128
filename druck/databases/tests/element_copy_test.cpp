// Copies into the element panel: a fitting makes "Resistance coefficient" current with its
// diameter in mm; a pipe's internal diameter goes into a first input that is a length in mm.
#include "databases/element_copy.h"

#include <gtest/gtest.h>

namespace druck {
namespace {

TEST(TakeFittingIntoElement, MakesResistanceCoefficientCurrentWithTheDiameterInMm) {
  ElementPanel panel = InitialElementPanel();
  panel.fields[0].unitIndex = 1;  // the diameter was typed in inches
  panel.quantityText = "3";
  TakeFittingIntoElement(panel, "50", "0.15");
  EXPECT_EQ(panel.kind, (ElementKind{10, 2}));
  EXPECT_EQ(panel.title, "Diverse - Resistance coefficient");
  EXPECT_EQ(panel.fields[0].label, "Diameter of element D:");
  EXPECT_EQ(panel.fields[0].text, "50");
  EXPECT_EQ(panel.fields[0].unitIndex, 0);  // "mm", whatever was chosen before
  EXPECT_EQ(panel.fields[0].unitLabel(), "mm");
  EXPECT_EQ(panel.fields[1].label, "Resistance coefficient:");
  EXPECT_EQ(panel.fields[1].text, "0.15");
  EXPECT_EQ(panel.quantityText, "3");
}

TEST(TakeDiameterIntoElement, WritesALengthInMmOrInchesAndRefusesOtherQuantities) {
  ElementPanel panel = InitialElementPanel();
  EXPECT_TRUE(TakeDiameterIntoElement(panel, {"2.067", true}));
  EXPECT_EQ(panel.fields[0].text, "2.067");
  EXPECT_EQ(panel.fields[0].unitLabel(), "in.");
  EXPECT_TRUE(TakeDiameterIntoElement(panel, {"52.5", false}));
  EXPECT_EQ(panel.fields[0].unitLabel(), "mm");

  for (ElementKind kind : {ElementKind{1, 5}, ElementKind{10, 1}}) {  // m², m
    ASSERT_TRUE(SelectElement(panel, kind));
    const ElementPanel before = panel;
    EXPECT_FALSE(TakeDiameterIntoElement(panel, {"52.5", false}));
    EXPECT_EQ(panel.fields[0].text, before.fields[0].text);
    EXPECT_EQ(panel.fields[0].unitIndex, before.fields[0].unitIndex);
  }
}

}  // namespace
}  // namespace druck
