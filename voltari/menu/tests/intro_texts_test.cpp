// Every circuit-analysis exercise has its introductory texts; the network's lower text is blank.
#include "menu/intro_texts.h"

#include <gtest/gtest.h>

#include "circuits/circuit_exercise.h"

using namespace voltari;

TEST(IntroTexts, EachExerciseHasItsTexts) {
  for (const CircuitExerciseKind& kind : kCircuitExercises) {
    const CircuitIntroTexts t = circuitIntroTexts(kind.family, kind.variant);
    EXPECT_FALSE(t.heading.empty()) << kind.caption;
    EXPECT_FALSE(t.familyText.empty()) << kind.caption;
    EXPECT_EQ(t.variantText.empty(), kind.family == 5) << kind.caption;
  }
  // The title is the menu caption without its indent or doubled blanks.
  EXPECT_EQ(circuitIntroTexts(1, 1).title, "Series One");
  EXPECT_EQ(circuitIntroTexts(4, 1).title, "Series-Parallel IV");
  EXPECT_EQ(circuitIntroTexts(5, 1).title, "Basic Networks");
  // Each variant says what is unknown.
  EXPECT_NE(circuitIntroTexts(2, 2).variantText.find("source voltage is unknown"),
            std::string::npos);
  EXPECT_NE(circuitIntroTexts(3, 3).variantText.find("One resistor value is unknown"),
            std::string::npos);
  EXPECT_NE(circuitIntroTexts(5, 1).familyText.find("superposition"), std::string::npos);
  EXPECT_THROW(circuitIntroTexts(4, 3), std::invalid_argument);
}
