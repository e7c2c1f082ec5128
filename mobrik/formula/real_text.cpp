// Locale-independent reals: a strict syntax check followed by std::from_chars.
#include "formula/real_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace mobrik {
namespace {

// This is an ASCII digit test that does not depend on the locale.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of `text` that is a real in our syntax (0 when none).
std::size_t realPrefixLength(std::string_view text) {
  // The syntax is an optional sign, integer digits, an optional '.' and fraction digits, with at
  // least one digit in all. "5." and ".5" are reals, but "." and "-" are not.
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  std::size_t mantissaEnd = i;
  // An exponent counts only with at least one digit; otherwise the prefix stops before the letter.
  // "2e+" gives length 1 and "2e+3" gives length 4.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < text.size() && isDigit(text[j])) ++j, ++expDigits;
    if (expDigits > 0) return j;
  }
  return mantissaEnd;
}

// Whether a syntactically valid real lies below 1 in magnitude: the decimal position of its first
// non-zero digit plus its exponent.  Used only to tell underflow from overflow.
bool belowOne(std::string_view text) {
  // Traced: "0.001" ends with order -3 and is below one; "120" ends with order 2 and is not;
  // "1.5e-400" has order 0 - 400 and is below one.
  long order = 0;
  bool seenNonZero = false;
  bool inFraction = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  for (; i < text.size() && (isDigit(text[i]) || text[i] == '.'); ++i) {
    if (text[i] == '.') {
      inFraction = true;
    } else if (!seenNonZero) {
      if (inFraction) --order;  // 0.001: each fraction digit up to the first non-zero one
      seenNonZero = text[i] != '0';
    } else if (!inFraction) {
      ++order;  // 120: every integer digit after the first non-zero one
    }
  }
  // Only zeros were seen, so the value is zero, which counts as below one.
  if (!seenNonZero) return true;
  if (i < text.size()) {  // exponent; its digits were checked by the syntax scan
    const std::optional<long> exponent = [&]() -> std::optional<long> {
      std::string_view digits = text.substr(i + 1);
      if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
      long e = 0;
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), e);
      if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
      return e;
    }();
    // When the exponent is too long for a long, its sign decides: a '-' after the mantissa means
    // the value is below one.
    if (!exponent) return text.find('-', i) != std::string_view::npos;
    order += *exponent;
  }
  return order < 0;
}

template <typename Real>
std::optional<Real> convert(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);  // from_chars takes no '+'
  Real value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars must consume the whole text. Callers have already checked the syntax, so words such
  // as "inf" never reach this point.
  if (end != digits.data() + digits.size()) return std::nullopt;
  // For example, "1e-5000" becomes 0, while "1e5000" gives nullopt.
  if (error == std::errc::result_out_of_range) {
    // A value too small for the type reads as zero; one too large is not a number we can use.
    if (!belowOne(text)) return std::nullopt;
    value = Real(0);
  } else if (error != std::errc()) {
    return std::nullopt;
  }
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

template <typename Real>
std::optional<Real> parseWhole(std::string_view text) {
  // A leftover character makes the whole text fail. "1.5x" is nullopt here, while ParseRealPrefix
  // reads it as 1.5.
  if (text.empty() || realPrefixLength(text) != text.size()) return std::nullopt;
  return convert<Real>(text);
}

}  // namespace

std::optional<double> ParseReal(std::string_view text) { return parseWhole<double>(text); }

std::optional<long double> ParseLongReal(std::string_view text) {
  return parseWhole<long double>(text);
}

double ParseRealPrefix(std::string_view text) {
  const std::size_t length = realPrefixLength(text);
  if (length == 0) return 0.0;
  // A prefix that overflows, as in "1e999abc", also reads as 0.
  return convert<double>(text.substr(0, length)).value_or(0.0);
}

std::optional<int> ParseInteger(std::string_view text) {
  // The '+' is removed because from_chars accepts only '-'. An int overflow comes back as
  // result_out_of_range and gives nullopt.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

namespace {

// Only spaces and tabs are trimmed. An all-blank text becomes empty, which the parsers reject.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<double> ParseTypedReal(std::string_view text) {
  std::string number(trimmed(text));
  // Every comma is replaced, so "1,2,3" becomes "1.2.3" and is rejected by ParseReal.
  std::replace(number.begin(), number.end(), ',', '.');
  return ParseReal(number);
}

std::optional<int> ParseTypedInteger(std::string_view text) { return ParseInteger(trimmed(text)); }

std::string FormatReal(double value) {
  char buffer[64];
  // Without a format argument, to_chars writes the shortest text that reads back as the same
  // double.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

// Traced at 5 digits: 12345678901 becomes "1.2346e+10", then digits "12346" and the text
// "1.2346E+10". 0.00012 gives digits "12" and exponent -4, hence "0.00012". 123.5 gives digits
// "1235" with three whole digits, hence "123.5".
std::string FormatGeneral(double value, int significant) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
  if (value == 0.0) return "0";
  char buffer[64];
  // Rounded to the digits first, so that 99999.7 at 5 digits counts as 1E+5.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::scientific, significant - 1);
  if (error != std::errc()) return "0";
  const std::string scientific(buffer, end);
  const std::size_t e = scientific.find('e');
  std::string mantissa = scientific.substr(0, e);
  const int exponent = std::stoi(scientific.substr(e + 1));
  const bool negative = mantissa.front() == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits.push_back(c);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string text;
  if (exponent < -5 || exponent >= significant) {
    text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += exponent < 0 ? "E-" : "E+";
    text += std::to_string(exponent < 0 ? -exponent : exponent);
  } else if (exponent < 0) {
    text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      text = digits + std::string(whole - digits.size(), '0');
    } else {
      text = digits.substr(0, whole) + "." + digits.substr(whole);
    }
  }
  return negative ? "-" + text : text;
}

}  // namespace mobrik
