// The number grammar of answers and the 5 % check.
#include "circuits/answer_check.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace voltari {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> readAnswerNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  const std::size_t mantissa = at;
  std::size_t digits = 0;
  while (at < text.size() && isDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && isDigit(text[at])) ++at, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t exponentDigits = 0;
    while (at < text.size() && isDigit(text[at])) ++at, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;

  // The text is now plain decimal; std::from_chars converts it, correctly rounded and without the
  // locale (the sign is taken off first: it accepts no leading "+").
  std::string plain(text.substr(mantissa));
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

bool answerIsRight(double answer, float expected) {
  if (!(std::fabs(answer) <= std::numeric_limits<float>::max())) return false;
  const float x = static_cast<float>(answer);
  const float difference = std::fabs(x - expected);
  const float ratio = difference / expected;
  const float percent = ratio * 100.0f;
  return percent < 5.0f;
}

}  // namespace voltari
