// Typed numbers are read with blanks and a decimal comma; numbers are written in fixed notation or
// the 11-character exponent form.
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <clocale>

namespace druck {
namespace {

struct ReadCase {
  const char* text;
  bool ok;
  double value;
};

TEST(ReadNumber, ReadsTypedNumbersAndRejectsEverythingElse) {
  const ReadCase cases[] = {
      {"1 000,5", true, 1000.5},  // blanks removed, comma is the decimal separator
      {"", true, 0},              // empty reads as 0 without an error
      {"   ", true, 0},
      {"-3,25", true, -3.25},
      {"+2", true, 2},
      {"1.5e3", true, 1500},
      {"1,5E-3", true, 0.0015},
      {".5", true, 0.5},
      {"abc", false, 0},
      {"12abc", false, 0},  // a partial parse is a failure
      {"1.000,5", false, 0},
      {"inf", false, 0},
      {"nan", false, 0},
      {"1e999", false, 0},  // out of range
      {"--1", false, 0},
      {"+", false, 0},
  };
  for (const ReadCase& c : cases) {
    const NumberRead read = ReadNumber(c.text);
    EXPECT_EQ(read.ok, c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_DOUBLE_EQ(read.value, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(ReadNumber, IgnoresTheUserLocale) {
  // A German locale would make a C library parse "1.5" as 1 and print "1,5".
  const char* previous = std::setlocale(LC_ALL, "de_DE.UTF-8");
  const NumberRead read = ReadNumber("1.5");
  const std::string text = FormatNumber(1.5, 2, false);
  if (previous != nullptr) std::setlocale(LC_ALL, "C");
  EXPECT_TRUE(read.ok);
  EXPECT_DOUBLE_EQ(read.value, 1.5);
  EXPECT_EQ(text, "1.50");
}

TEST(IntegerDigits, CountsDigitsBeforeThePoint) {
  const std::pair<double, int> cases[] = {{0, 1},      {0.5, 1},   {9.99, 1}, {10, 2},
                                          {12.3, 2},   {-12.3, 2}, {999, 3},  {1000, 4},
                                          {9.9e9, 10}, {1e10, 11}, {5e12, 11}};
  for (const auto& [x, digits] : cases) EXPECT_EQ(IntegerDigits(x), digits) << x;
}

struct FormatCase {
  double x;
  int decimals;
  bool exponent;
  const char* text;
};

TEST(FormatNumber, FixedAndExponentForms) {
  const FormatCase cases[] = {
      {0.0353678, 3, false, "0.035"},    {3523.35, 0, false, "3523"},
      {12.3456, 2, true, "12.35"},       {-0.5, 3, false, "-0.500"},
      {9999, 3, true, "9999.000"},       // 9999 is not above 9999
      {123456, 3, true, " 1.23E+0005"},  // 11 characters, leading blank kept
      {99999, 3, true, " 1.00E+0005"},   // mantissa rounds up into the next decade
      {1.5e12, 0, true, " 1.50E+0012"},  {123456, 2, false, "123456.00"},
      {0.0001234, 6, false, "0.000123"},
      {INFINITY, 3, true, "inf"},        // a total beyond the largest number
      {-INFINITY, 3, false, "-inf"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.x, c.decimals, c.exponent), c.text) << c.x;
  }
}

TEST(FormatReynolds, NoDecimalsAndNoLeadingBlank) {
  EXPECT_EQ(FormatReynolds(9999), "9999");
  EXPECT_EQ(FormatReynolds(10000), "1.00E+0004");
  EXPECT_EQ(FormatReynolds(3523.35), "3523");
  EXPECT_EQ(FormatReynolds(2319.6), "2320");
}

}  // namespace
}  // namespace druck
