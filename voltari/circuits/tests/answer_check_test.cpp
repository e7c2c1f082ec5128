// Typed answers are read by the hand-written grammar only, and graded right within 5 % in 32-bit
// steps; texts a library would read as special values are never numbers.
#include "circuits/answer_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(AnswerNumber, ReadsTheDecimalGrammar) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {{"4.7", 4.7},     {"  4.7", 4.7},    {"+4.7", 4.7},    {"-4.7", -4.7},
                        {"4.7e3", 4700},  {"4.7E-3", 0.0047}, {".5", 0.5},      {"5.", 5},
                        {"1e+2", 100},    {"0012", 12},       {"4.6999", 4.6999}, {"1E0", 1}};
  for (const Case& c : cases) {
    const auto value = voltari::readAnswerNumber(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
  }
}

TEST(AnswerNumber, RefusesEverythingElse) {
  for (const char* text : {"", " ", "nan", "NaN", "inf", "-inf", "infinity", "0x10", "4,7", "1e999",
                           "1e-999", "4.7 ", "e5", "4e", "4.7.1", "--4", "+-4", "1e", "+", ".",
                           "4'7", "47%", "1 000", "\t4"}) {
    EXPECT_FALSE(voltari::readAnswerNumber(text).has_value()) << '"' << text << '"';
  }
}

TEST(AnswerCheck, FivePercentIsWrongAndJustBelowIsRight) {
  // Expected 20 (exact): 21 is 1/20 off.  In 32-bit steps 1/20 = 0.0500000007450580596923828125,
  // times 100 = 5.0000000745..., which rounds to 5.0 exactly: not below 5, so wrong.
  EXPECT_FALSE(voltari::answerIsRight(21.0, 20.0f));
  EXPECT_FALSE(voltari::answerIsRight(19.0, 20.0f));
  // 20 + 511/512 (exact) is 4.99 % off: right.
  EXPECT_TRUE(voltari::answerIsRight(20.998046875, 20.0f));
  EXPECT_TRUE(voltari::answerIsRight(19.001953125, 20.0f));
  EXPECT_TRUE(voltari::answerIsRight(20.0, 20.0f));
  // The answer is rounded to 32 bits first: 4.6999 and 4.7 are the same answer for 4.7f.
  EXPECT_TRUE(voltari::answerIsRight(4.6999, 4.7f));
  EXPECT_FALSE(voltari::answerIsRight(-20.0, 20.0f));
}

TEST(AnswerCheck, SpecialValuesAreNeverRight) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double answer : {nan, inf, -inf, 1e39, 3.5e38}) {
    EXPECT_FALSE(voltari::answerIsRight(answer, 20.0f)) << answer;
  }
}

}  // namespace
