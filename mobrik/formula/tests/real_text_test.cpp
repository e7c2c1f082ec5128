// Reals and integers as text in the C locale, whatever the process locale.
#include "formula/real_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace mobrik {
namespace {

TEST(ParseReal, WholeTextMustBeANumber) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1", 1.0},        {"-2.5", -2.5},     {"+3", 3.0},         {"1e-3", 0.001},
      {"7.E+2", 700.0},  {"1.", 1.0},        {".5", 0.5},         {"1e-400", 0.0},
      {"0.0001e-330", 0.0},
      {"", std::nullopt},    {"1e", std::nullopt},   {"inf", std::nullopt},
      {"nan", std::nullopt}, {"1e400", std::nullopt}, {"0x10", std::nullopt},
      {"1 ", std::nullopt},  {"1,5", std::nullopt},   {"-", std::nullopt},
      {"1e+", std::nullopt}, {"12.5e-1", 1.25},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseReal(c.text), c.value) << c.text;
}

TEST(ParseRealPrefix, ReadsTheLeadingNumber) {
  EXPECT_EQ(ParseRealPrefix("12abc"), 12.0);
  EXPECT_EQ(ParseRealPrefix("1e"), 1.0);
  EXPECT_EQ(ParseRealPrefix("-3.5x"), -3.5);
  EXPECT_EQ(ParseRealPrefix("9.81;"), 9.81);
  EXPECT_EQ(ParseRealPrefix("abc"), 0.0);
  EXPECT_EQ(ParseRealPrefix(""), 0.0);
  EXPECT_EQ(ParseRealPrefix("1e999"), 0.0);  // too large to be a value
}

TEST(ParseInteger, DecimalIntegersOnly) {
  EXPECT_EQ(ParseInteger("12"), 12);
  EXPECT_EQ(ParseInteger("-3"), -3);
  EXPECT_EQ(ParseInteger("+4"), 4);
  EXPECT_EQ(ParseInteger("1.5"), std::nullopt);
  EXPECT_EQ(ParseInteger(""), std::nullopt);
  EXPECT_EQ(ParseInteger("x"), std::nullopt);
  EXPECT_EQ(ParseInteger("99999999999"), std::nullopt);
}

// What a user types into a dialog: blanks around the number and a decimal comma are accepted,
// nothing else that ParseReal refuses.
TEST(ParseTypedReal, BlanksAndADecimalComma) {
  EXPECT_EQ(ParseTypedReal(" 0,5 "), 0.5);
  EXPECT_EQ(ParseTypedReal("\t-2.5e1"), -25.0);
  EXPECT_EQ(ParseTypedReal("1 5"), std::nullopt);
  EXPECT_EQ(ParseTypedReal("1,5,0"), std::nullopt);
  EXPECT_EQ(ParseTypedReal("  "), std::nullopt);
  EXPECT_EQ(ParseTypedReal("nan"), std::nullopt);
  EXPECT_EQ(ParseTypedInteger(" 12 "), 12);
  EXPECT_EQ(ParseTypedInteger("1,0"), std::nullopt);
  EXPECT_EQ(ParseTypedInteger(""), std::nullopt);
}

// General format: rounded to the significant digits, trailing zeros dropped, exponent form below
// 1e-5 and from 10^digits on.  Expected texts worked out by hand.
TEST(FormatGeneral, SignificantDigitsAndExponentForm) {
  const struct {
    double value;
    int digits;
    const char* text;
  } cases[] = {
      {1234.5678, 5, "1234.6"},
      {0.000123456, 5, "0.00012346"},
      {123456.0, 5, "1.2346E+5"},
      {99999.7, 5, "1E+5"},
      {0.0000012345, 5, "1.2345E-6"},
      {1e-5, 5, "0.00001"},
      {-2.5, 5, "-2.5"},
      {10.0, 5, "10"},
      {0.0, 5, "0"},
      {12345.0, 5, "12345"},
      {1.0 / 3.0, 10, "0.3333333333"},
      {0.1, 10, "0.1"},
      {2.0 / 3.0, 5, "0.66667"},
      {-1e20, 5, "-1E+20"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value, c.digits), c.text) << c.value;
}

TEST(FormatReal, ReadsBackToTheSameDouble) {
  for (double value : {0.1, 1.0 / 3.0, -2.0 / 7.0, 1e-320, 6.02214076e23, -0.0, 0.0,
                       std::numeric_limits<double>::max(), std::numeric_limits<double>::min()}) {
    const std::optional<double> back = ParseReal(FormatReal(value));
    ASSERT_TRUE(back.has_value()) << FormatReal(value);
    EXPECT_EQ(*back, value);
    EXPECT_EQ(std::signbit(*back), std::signbit(value));
  }
  EXPECT_EQ(FormatReal(0.5), "0.5");
}

}  // namespace
}  // namespace mobrik
