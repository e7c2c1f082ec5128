// Engineering number text both ways, fixed and general formats, trimming and field reading.
// Expected texts are the documented examples of the calculators and hand-rounded values.
#include "numeric/formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using kalvex::FieldReading;
using kalvex::FieldRule;

// One engineering case: digit count, unit, input value and the exact expected text.
struct EngineeringCase {
  int digits;
  const char* unit;
  double value;
  const char* text;
};

TEST(FormatEngineering, WritesPrefixLettersAndDigits) {
  // With 4 the mantissa shows five figures (1.2340, 47.000, 150.00), 2 gives three (999) and 3
  // gives four (21.69); outside 1e-12..1e12 the unit is dropped and the sign kept in the exponent
  // form.
  const EngineeringCase cases[] = {
      {4, "Hz", 1234, "1.2340 kHz"},
      {4, "Hz", 0.047, "47.000 mHz"},
      {4, "F", 4.7e-6, "4.7000 uF"},
      {4, "", 150, "150.00  "},        // the space letter of 1..999 gives two spaces
      {4, "", 2.5e12, "2.5000e12"},
      {4, "A", -0.0022, "-2.2000 mA"},
      {4, "", 1e12, "1.0000e12"},
      {4, "", -3e-13, "-3.0000e-13"},  // the sign stays in the exponent form
      {4, "", 999.99999, "1000.00  "},  // rounding is not carried into the prefix choice
      {4, "A", 0.001, "1.0000 mA"},     // log10 residue of 0.001 must not push it to 1000 uA
      {4, "F", 1e-12, "1.0000 pF"},
      {2, "Hz", 9.99e11, "999 GHz"},
      {3, "H", 21.69e-6, "21.69 uH"},
      {4, "V", 0, "0.0"},
      {4, "", 1.23456e15, "1.2350e15"},  // exponent form: 4 significant digits, 4 decimals
      // No decimals still keeps one significant digit: 1.2 and 7.6 round to 1 and 8.
      {0, "", 1.2e15, "1e15"},
      {0, "", 7.6e-15, "8e-15"},
  };
  for (const EngineeringCase& c : cases) {
    EXPECT_EQ(kalvex::formatEngineering(c.digits, c.unit, c.value), c.text) << c.value;
  }
}

// NaN and both infinities must throw rather than produce text.
TEST(FormatEngineering, RefusesValuesThatAreNotFinite) {
  for (double bad : {std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(kalvex::formatEngineering(4, "V", bad), kalvex::NumericError);
  }
}

TEST(FormatFixed, RoundsHalvesAwayFromZero) {
  // 2.675 is stored just below 2.675, so it reaches "2.68" only through the 15-significant-digit
  // step; -0.001 gives "0.00" with no minus sign, 99.95 carries into a third integer digit, and -2
  // decimals acts like 0.
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {0.125, 2, "0.13"},     {-0.125, 2, "-0.13"},   {2.675, 2, "2.68"},  // halves as typed
      {0.5, 0, "1"},          {2.5, 0, "3"},          {1.5, 0, "2"},
      {0.0049, 2, "0.00"},    {-0.001, 2, "0.00"},    {99.95, 1, "100.0"},
      {1234.5678, 3, "1234.568"}, {0.1 + 0.2, 2, "0.30"}, {7, 3, "7.000"},
      {0.06, 1, "0.1"},       {3.14159, -2, "3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kalvex::formatFixed(c.value, c.decimals), c.text) << c.value;
  }
  EXPECT_THROW(kalvex::formatFixed(std::nan(""), 2), kalvex::NumericError);
}

// Each expected text equals the C library's printf output for the same value, width and decimals.
TEST(FormatFixedWidth, PadsOnTheLeftLikePrintf) {
  // printf("%5.1f", 36.0) = " 36.0", "%6.3f" of 1.5 = " 1.500", "%4.1f" of 123.45 = "123.5"
  // (wider than asked: never cut), "%2d"-style with 0 decimals.
  EXPECT_EQ(kalvex::formatFixedWidth(36, 5, 1), " 36.0");
  EXPECT_EQ(kalvex::formatFixedWidth(1.5, 6, 3), " 1.500");
  EXPECT_EQ(kalvex::formatFixedWidth(123.45, 4, 1), "123.5");
  EXPECT_EQ(kalvex::formatFixedWidth(7, 2, 0), " 7");
  // "-0.560" already fills the width of 6, so no padding is added.
  EXPECT_EQ(kalvex::formatFixedWidth(-0.56, 6, 3), "-0.560");
}

TEST(FormatGeneral, KeepsFifteenSignificantDigits) {
  // 1e14 has 15 digits and is written in full, while 1e15 would need 16 and switches to "1E15";
  // 0.0001 stays plain but 0.00001 becomes "1E-5"; 123456789012345678 is cut to 15 significant
  // digits, its last kept 5 rounding up to 6.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {819.9999999999999, "820"},  // 8.2 * 100 in double
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {-2.5, "-2.5"},
      {1e14, "100000000000000"},
      {1e15, "1E15"},
      {123456789012345678.0, "1.23456789012346E17"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {-1.5e-7, "-1.5E-7"},
      {0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(kalvex::formatGeneral(c.value), c.text) << c.value;
}

TEST(ParseEngineering, ReadsMultiplierLetters) {
  // G, K, U, N and P are read in either case, while m and M differ (0.003 against 3e6); "1.5k7" is
  // 1500 because digits after the letter count only after a whole number, and "0k22" is 0.22
  // thousand.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"2.2k", 2200},   {"3M", 3e6},        {"3m", 0.003},      {"10 ", 10},
      {"1.5e3u", 1.5e-3}, {"10kohm", 10000}, {"1G", 1e9},        {"1g", 1e9},
      {"1K", 1e3},      {"1u", 1e-6},       {"1U", 1e-6},       {"1N", 1e-9},
      {"1p", 1e-12},    {"1P", 1e-12},      {" 47 ", 47},       {"-5", -5},
      // resistor notation: digits after the letter of a whole number are its fraction
      {"4k7", 4700},    {"1n0", 1e-9},      {"2M2", 2.2e6},     {"-4k7", -4700},
      {"4k7ohm", 4700}, {"4m7", 4.7e-3},    {"1.5k7", 1500},    {"0k22", 220},
  };
  for (const auto& c : cases) {
    const kalvex::ParsedNumber parsed = kalvex::parseEngineering(c.text);
    // ASSERT stops at the first text that fails, printing the parser's own message.
    ASSERT_TRUE(parsed.ok) << c.text << ": " << parsed.error;
    EXPECT_DOUBLE_EQ(parsed.value, c.value) << c.text;
  }
}

TEST(ParseEngineering, ReportsConversionErrors) {
  // A letter that is not a multiplier, also one after a space, gives the fixed letter message.
  EXPECT_EQ(kalvex::parseEngineering("1x").error, "Unvalid number format");
  EXPECT_EQ(kalvex::parseEngineering("5 F").error, "Unvalid number format");
  // These fail in the number conversion itself, so their message is non-empty and differs from the
  // letter message.
  for (const char* bad : {"", "-", "1.2.3", "1e999", "abc", "1 0", ".", "e5", "--1"}) {
    const kalvex::ParsedNumber parsed = kalvex::parseEngineering(bad);
    EXPECT_FALSE(parsed.ok) << bad;
    EXPECT_NE(parsed.error, "") << bad;
    EXPECT_NE(parsed.error, "Unvalid number format") << bad;
  }
}

TEST(ParsePlainNumber, TakesNoMultiplierLetters) {
  EXPECT_DOUBLE_EQ(kalvex::parsePlainNumber(" 0.7 ").value, 0.7);
  EXPECT_DOUBLE_EQ(kalvex::parsePlainNumber("1e-3").value, 1e-3);
  // Multiplier notation, NaN and infinity texts are all refused by the plain reader.
  EXPECT_FALSE(kalvex::parsePlainNumber("4k7").ok);
  EXPECT_FALSE(kalvex::parsePlainNumber("nan").ok);
  EXPECT_FALSE(kalvex::parsePlainNumber("inf").ok);
}

TEST(Decompose, SplitsIntoMantissaAndDecade) {
  // 0.001 must give mantissa 1 and exponent -3, not 10 and -4; mantissas are compared within 1e-12
  // because they come from floating-point arithmetic.
  const struct {
    double x, mantissa;
    int exponent;
  } cases[] = {{0.001, 1, -3}, {1000, 1, 3}, {1234, 1.234, 3}, {0.047, 4.7, -2},
               {1, 1, 0},     {9.99, 9.99, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    const kalvex::Decomposition parts = kalvex::Decompose(c.x);
    EXPECT_NEAR(parts.mantissa, c.mantissa, 1e-12) << c.x;
    EXPECT_EQ(parts.exponent, c.exponent) << c.x;
  }
  // Negative and infinite inputs throw rather than returning a decomposition.
  EXPECT_THROW(kalvex::Decompose(-1), kalvex::NumericError);
  EXPECT_THROW(kalvex::Decompose(std::numeric_limits<double>::infinity()), kalvex::NumericError);
}

TEST(TrimSpaces, RemovesOnlySpaceCharacters) {
  EXPECT_EQ(kalvex::trimSpaces("  a b  "), "a b");
  // Tabs are not space characters, so the text comes back unchanged.
  EXPECT_EQ(kalvex::trimSpaces("\ta\t"), "\ta\t");
  EXPECT_EQ(kalvex::trimSpaces("   "), "");
}

TEST(ReadField, FollowsTheRuleOfTheField) {
  // A blank field is Blank under either rule with no message; the rule only chooses the wording of
  // the Invalid message, and " 2k2 " shows that surrounding spaces and multiplier letters are both
  // accepted.
  const struct {
    const char* text;
    FieldRule rule;
    FieldReading::State state;
    double value;
    const char* message;
  } cases[] = {
      {"", FieldRule::Required, FieldReading::State::Blank, 0, ""},
      {"   ", FieldRule::BlankAllowed, FieldReading::State::Blank, 0, ""},
      {" 2k2 ", FieldRule::Required, FieldReading::State::Number, 2200, ""},
      {"abc", FieldRule::Required, FieldReading::State::Invalid, 0, "number needed !"},
      {"1x", FieldRule::BlankAllowed, FieldReading::State::Invalid, 0,
       "number needed - or blank !"},
  };
  for (const auto& c : cases) {
    const FieldReading reading = kalvex::readField(c.text, c.rule);
    EXPECT_EQ(reading.state, c.state) << c.text;
    EXPECT_DOUBLE_EQ(reading.value, c.value) << c.text;
    EXPECT_EQ(reading.message, c.message) << c.text;
  }
}

TEST(ReadLenientField, ReplacesWhatDoesNotParseByOne) {
  // A text that does not parse is marked for rewriting, and an empty field also reads as 1.
  EXPECT_TRUE(kalvex::readLenientField("x").replaced);
  EXPECT_DOUBLE_EQ(kalvex::readLenientField("").value, 1.0);
  const kalvex::LenientReading good = kalvex::readLenientField("1n0");
  // A valid text such as "1n0" is kept and parses to 1e-9.
  EXPECT_FALSE(good.replaced);
  EXPECT_DOUBLE_EQ(good.value, 1e-9);
}

}  // namespace
