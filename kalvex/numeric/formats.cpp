// Number text for the electronics calculators.
#include "numeric/formats.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace kalvex {
namespace {

// The significant decimal digits of a positive finite value: value = 0.d... is not used; instead
// value = d[0].d[1]d[2]... * 10^exponent.
struct Digits {
  // Digits without a decimal point, for example "125" with exponent -1 for 0.125.
  std::string digits;
  int exponent = 0;
};

// NaN and infinity raise different messages.
void requireFinite(double value) {
  if (std::isnan(value)) throw NumericError("Invalid floating point operation");
  if (std::isinf(value)) throw NumericError("Floating point overflow");
}

// The shortest digits that read back as the same double: the number the user sees, so that a
// half written as 0.125 is rounded as a half.
Digits shortestDigits(double magnitude) {
  // 0.125 becomes "1.25e-01", which yields the digits "125" and the exponent -1.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t ePos = text.find('e');
  Digits out;
  for (char c : text.substr(0, ePos)) {
    if (c != '.') out.digits += c;
  }
  const std::string_view exponentText = text.substr(ePos + 1);
  const char* first = exponentText.data();
  // from_chars does not accept a '+', so it is skipped in "e+02".
  if (*first == '+') ++first;
  std::from_chars(first, exponentText.data() + exponentText.size(), out.exponent);
  return out;
}

// Keeps `keep` significant digits, rounding the rest half away from zero; keep <= 0 leaves "0"
// or, when the first dropped digit is 5 or more, a single 1 one decade up.
Digits roundDigits(Digits value, int keep) {
  // For 0.125 kept to 2 digits, the dropped '5' rounds up to "13". For "999" kept to 2, the nines
  // carry to "00" and a 1 is prepended, giving "100" one decade up, which is 10.
  if (keep >= static_cast<int>(value.digits.size())) return value;
  if (keep < 0) return {"0", value.exponent};
  const bool up = value.digits[static_cast<std::size_t>(keep)] >= '5';
  value.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && value.digits[static_cast<std::size_t>(i)] == '9') {
      value.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++value.digits[static_cast<std::size_t>(i)];
    } else {
      value.digits.insert(value.digits.begin(), '1');
      ++value.exponent;
    }
  }
  // With keep == 0 and no round up, resize leaves nothing, so "0" stands in.
  if (value.digits.empty()) value.digits = "0";
  return value;
}

bool allZero(const std::string& digits) { return digits.find_first_not_of('0') == std::string::npos; }

// The digit standing for 10^power.
char digitAt(const Digits& value, int power) {
  // Index 0 is the digit for 10^exponent. For "125" with exponent -1, power -1 gives '1', and
  // power 0 falls outside the digits and gives '0'.
  const int index = value.exponent - power;
  return index >= 0 && index < static_cast<int>(value.digits.size())
             ? value.digits[static_cast<std::size_t>(index)]
             : '0';
}

std::string positional(const Digits& value, int decimals) {
  std::string text;
  // Starting at max(exponent, 0) always writes the units digit and no leading zeros above it.
  for (int power = std::max(value.exponent, 0); power >= 0; --power) text += digitAt(value, power);
  if (decimals > 0) {
    text += '.';
    for (int power = -1; power >= -decimals; --power) text += digitAt(value, power);
  }
  return text;
}

// These are the characters scanned as the number before any multiplier letter, spaces and an
// exponent 'E' included.
bool isScanChar(char c) {
  return c == ' ' || c == '-' || c == '.' || c == 'E' || c == 'e' || (c >= '0' && c <= '9');
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

ParsedNumber conversionError(std::string_view text) {
  return {false, 0.0, "'" + std::string(text) + "' is not a valid floating point value"};
}

// The platform conversion: the whole text, spaces around it allowed, "." as separator.
ParsedNumber convertNumber(std::string_view text) {
  const std::string trimmed = trimSpaces(text);
  double value = 0.0;
  const char* end = trimmed.data() + trimmed.size();
  const auto result = std::from_chars(trimmed.data(), end, value);
  // A result that is out of range, a partial parse such as "1.2.3", or a non-finite "inf" all
  // count as not a number.
  if (trimmed.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
    return conversionError(text);
  }
  return {true, value, {}};
}

// A whole number as typed before a multiplier letter: optional "-" and digits only.
bool isWholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text) {
    if (!isDigit(c)) return false;
  }
  return true;
}

// Case matters only for M: 'M' is mega and 'm' is milli, while both cases of k, u, n and p are
// accepted.
bool multiplierOf(char letter, double& multiplier) {
  switch (letter) {
    case 'G': case 'g': multiplier = 1e9; return true;
    case 'M': multiplier = 1e6; return true;
    case 'K': case 'k': multiplier = 1e3; return true;
    case 'm': multiplier = 1e-3; return true;
    case 'u': case 'U': multiplier = 1e-6; return true;
    case 'n': case 'N': multiplier = 1e-9; return true;
    case 'p': case 'P': multiplier = 1e-12; return true;
    default: return false;
  }
}

}  // namespace

// For x >= 1, trunc acts as floor, so 470 gives exponent 2 and mantissa 4.7. For 0.5, log10 is
// -0.301 and trunc gives 0; the residue 0.301 exceeds 1e-14, so the exponent becomes -1 and the
// mantissa 10^0.699 = 5.
Decomposition Decompose(double x) {
  requireFinite(x);
  if (x < 0.0) throw NumericError("Invalid floating point operation");
  if (x == 0.0) return {};
  const double logarithm = std::log10(x);
  int exponent = static_cast<int>(std::trunc(logarithm));
  // A residue of 1e-14 would otherwise push 0.001 (log10 = -2.9999999999999996) a decade down.
  if (logarithm < 0.0 && std::fabs(logarithm - exponent) > 1e-14) --exponent;
  return {std::pow(10.0, logarithm - exponent), exponent};
}

std::string formatFixed(double value, int decimals, int precision) {
  requireFinite(value);
  decimals = std::max(decimals, 0);
  precision = std::max(precision, 1);  // no significant digit at all would turn 1.2 into 0
  Digits digits{"0", 0};
  if (value != 0.0) {
    digits = shortestDigits(std::fabs(value));
    // Keeps the digits down to the last decimal place. For 0.125 with 2 decimals, keep is
    // min(precision, -1 + 1 + 2) = 2, giving 0.13. For 0.004, keep is 0, so the value rounds to
    // "0" and prints 0.00.
    digits = roundDigits(digits, std::min(precision, digits.exponent + 1 + decimals));
  }
  const std::string text = positional(digits, decimals);
  // A negative value that rounded to all zeros prints without a sign: -0.004 gives "0.00".
  return value < 0.0 && !allZero(digits.digits) ? "-" + text : text;
}

std::string formatFixedWidth(double value, int width, int decimals) {
  std::string text = formatFixed(value, decimals);
  // Text already wider than width is left as it is, never cut.
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

std::string formatGeneral(double value) {
  requireFinite(value);
  if (value == 0.0) return "0";
  Digits digits = roundDigits(shortestDigits(std::fabs(value)), 15);
  while (digits.digits.size() > 1 && digits.digits.back() == '0') digits.digits.pop_back();
  std::string text;
  // Rounds to 15 significant digits and drops trailing zeros, then picks a form by exponent: 1e15
  // gives "1E15", 0.00001 gives "1E-5", and 0.0001 stays "0.0001".
  if (digits.exponent >= 15 || digits.exponent <= -5) {
    text = digits.digits.substr(0, 1);
    if (digits.digits.size() > 1) text += "." + digits.digits.substr(1);
    text += "E" + std::to_string(digits.exponent);
  } else {
    const int decimals = std::max(0, static_cast<int>(digits.digits.size()) - 1 - digits.exponent);
    text = positional(digits, decimals);
  }
  return value < 0.0 ? "-" + text : text;
}

std::string formatEngineering(int digits, std::string_view unit, double value) {
  requireFinite(value);
  if (value == 0.0) return "0.0";
  const Decomposition parts = Decompose(std::fabs(value));
  std::string text;
  if (parts.exponent > 11 || parts.exponent < -12) {
    text = formatFixed(parts.mantissa, digits, digits) + "e" + std::to_string(parts.exponent);
  } else {
    // Prefix letters by decade group, from pico (1e-12) to giga; the group 1..999 has none.
    static constexpr char kPrefixes[] = {'p', 'n', 'u', 'm', ' ', 'k', 'M', 'G'};
    // For 47000, Decompose gives 4.7 and exponent 4. shifted is 16, k is 1 and the prefix index is
    // 5, so 47 is printed with digits - 1 decimals and the prefix 'k'. A negative decimal count is
    // raised to 0 by formatFixed.
    const int shifted = parts.exponent + 12;
    const int k = shifted % 3;
    const double shown = parts.mantissa * std::pow(10.0, k);
    // In the units group the prefix is a space, so empty unit text ends in two spaces.
    text = formatFixed(shown, digits - k) + " " + kPrefixes[shifted / 3] + std::string(unit);
  }
  return value < 0.0 ? "-" + text : text;
}

ParsedNumber parseEngineering(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isScanChar(text[i])) ++i;
  const std::string_view numeric = text.substr(0, i);
  // With "4k7", the scan stops at 'k' and "4" parses. The 7 after the letter then forms "4.7",
  // which the multiplier turns into 4700.
  ParsedNumber number = convertNumber(numeric);
  // With no multiplier letter, the result is the plain conversion of the whole text, success or
  // failure.
  if (!number.ok || i == text.size()) return number;
  double multiplier = 1.0;
  if (!multiplierOf(text[i], multiplier)) return {false, 0.0, "Unvalid number format"};
  const std::string whole = trimSpaces(numeric);
  std::size_t fractionEnd = i + 1;
  while (fractionEnd < text.size() && isDigit(text[fractionEnd])) ++fractionEnd;
  // Digits after the letter act as a fraction only when the part before it is whole. "4.5k7" stays
  // 4.5 and becomes 4500, and anything after those digits is not read.
  if (fractionEnd > i + 1 && isWholeNumber(whole)) {
    number = convertNumber(whole + "." + std::string(text.substr(i + 1, fractionEnd - i - 1)));
    if (!number.ok) return number;
  }
  number.value *= multiplier;
  // Catches overflow from applying the multiplier, for example a huge mantissa multiplied by G.
  if (!std::isfinite(number.value)) return conversionError(text);
  return number;
}

ParsedNumber parsePlainNumber(std::string_view text) { return convertNumber(text); }

std::string trimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

FieldReading readField(std::string_view text, FieldRule rule) {
  const std::string trimmed = trimSpaces(text);
  // Empty or all-space text returns a default reading before any parsing; the rule affects only
  // the error message.
  if (trimmed.empty()) return {};
  const ParsedNumber number = parseEngineering(trimmed);
  if (!number.ok) {
    return {FieldReading::State::Invalid, 0.0,
            rule == FieldRule::Required ? "number needed !" : "number needed - or blank !"};
  }
  return {FieldReading::State::Number, number.value, {}};
}

LenientReading readLenientField(std::string_view text) {
  const ParsedNumber number = parseEngineering(trimSpaces(text));
  // A failed parse reads as 1.0 with the flag set, instead of producing a message.
  if (!number.ok) return {1.0, true};
  return {number.value, false};
}

}  // namespace kalvex
