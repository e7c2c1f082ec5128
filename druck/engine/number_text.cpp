// Reading typed numbers and writing them as the table shows them, locale-free.
#include "engine/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace druck {

NumberRead ReadNumber(std::string_view text) {
  std::string cleaned;
  cleaned.reserve(text.size());
  for (char c : text) {
    if (c == ' ') continue;
    cleaned += (c == ',') ? '.' : c;
  }
  if (cleaned.empty()) return {0, true};
  const char* first = cleaned.data();
  const char* last = first + cleaned.size();
  // A leading '+' is an accepted sign; from_chars itself only knows '-'.
  if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error != std::errc() || end != last || !std::isfinite(value)) return {0, false};
  return {value, true};
}

int IntegerDigits(double x) {
  const double a = std::fabs(x);
  if (!(a < 1e10)) return 11;
  int digits = 1;
  double limit = 10;
  while (a >= limit) {
    ++digits;
    limit *= 10;
  }
  return digits;
}

namespace {

std::string fixed(double x, int decimals) {
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                    std::chars_format::fixed, decimals < 0 ? 0 : decimals);
  if (result.ec != std::errc()) return "0";
  return std::string(buffer.data(), result.ptr);
}

// ' 1.23E+0005': sign place, mantissa with two decimals, exponent with sign and four digits.
std::string exponentForm(double x) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                    std::chars_format::scientific, 2);
  const std::string text(buffer.data(), result.ptr);  // "1.23e+05"
  const auto e = text.find('e');
  const std::string mantissa = text.substr(0, e);
  const char sign = text[e + 1];
  const int exponent = std::atoi(text.c_str() + e + 2);
  std::string digits = std::to_string(exponent);
  while (digits.size() < 4) digits.insert(digits.begin(), '0');
  return std::string(1, x < 0 ? '-' : ' ') + mantissa + "E" + sign + digits;
}

}  // namespace

std::string FormatNumber(double x, int decimals, bool allowExponent) {
  // The total of cells read from a file can pass the largest number; it reads "inf" then, not a
  // broken exponent form.
  if (!std::isfinite(x)) return ShortestText(x);
  if (allowExponent && x > 9999) return exponentForm(x);
  // The field width IntegerDigits(x) + decimals never exceeds the printed length, so fixed
  // notation needs no padding.
  return fixed(x, decimals);
}

std::string FormatReynolds(double re) {
  std::string text = FormatNumber(re, 0, true);
  if (const auto blank = text.find(' '); blank != std::string::npos) text.erase(blank, 1);
  return text;
}

std::string FormatExponent(double x) { return exponentForm(x); }

std::string ShortestText(double x) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace druck
