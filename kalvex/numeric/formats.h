// Number text for the electronics calculators: engineering notation with SI prefix letters (both
// directions), fixed-point and general formatting in the C locale, trimming, and the shared ways a
// worksheet reads a number out of an input field.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kalvex {

// A floating-point fault (a non-finite value, the logarithm of a value that is not positive).
// C++ raises nothing by itself, so the helpers check their inputs and throw this instead.
class NumericError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Mantissa and decimal exponent of a positive value: x = mantissa * 10^exponent, 1 <= mantissa < 10
// up to rounding.
struct Decomposition {
  double mantissa = 0.0;
  int exponent = 0;
};

// Splits x > 0 into mantissa and exponent; x = 0 gives (0, 0).  A negative or non-finite x throws
// NumericError.  Negative integral logarithms (0.001) stay in their own decade.
Decomposition Decompose(double x);

// `value` rounded to `decimals` places (halves away from zero) after first keeping at most
// `precision` (at least 1) significant digits, written with "." and no exponent:
// formatFixed(0.125, 2) = "0.13".  Throws NumericError for a non-finite value.
std::string formatFixed(double value, int decimals, int precision = 15);

// formatFixed right-aligned in at least `width` characters, as printf's "%W.Df" writes it in the C
// locale: formatFixedWidth(36, 5, 1) = " 36.0".
std::string formatFixedWidth(double value, int width, int decimals);

// The general number format: at most 15 significant digits, no trailing zeros, the exponent form
// ("1E15", "1.5E-5") for very large and very small magnitudes.  Throws NumericError when not finite.
std::string formatGeneral(double value);

// Engineering text: a value with `digits` significant places, one space, an SI prefix letter (a
// space for 1..999) and `unit`: formatEngineering(4, "Hz", 1234) = "1.2340 kHz".  Outside
// 1e-12..1e12 the exponent form "2.5000e12" without unit.  Throws NumericError when not finite.
std::string formatEngineering(int digits, std::string_view unit, double value);

// A parsed number or the conversion error's message.
struct ParsedNumber {
  bool ok = false;
  double value = 0.0;
  std::string error;
};

// Reads a number with an optional SI multiplier letter: "2.2k" = 2200, "3M" = 3e6, "3m" = 0.003.
// Digits right after the letter of a whole number are its fraction, as in resistor notation
// ("4k7" = 4700, "1n0" = 1e-9); other text after the letter is ignored ("10kohm" = 10000).  An
// unknown letter gives "Unvalid number format"; a malformed number the conversion message.
ParsedNumber parseEngineering(std::string_view text);

// Reads a plain decimal number (no multiplier letters), surrounding spaces allowed.
ParsedNumber parsePlainNumber(std::string_view text);

// The text without leading and trailing space characters (tabs and other white space are kept).
std::string trimSpaces(std::string_view text);

// How a worksheet treats a field: a value is required (a blank field stops the calculation
// silently), or a blank is allowed (the quantity is then not given).
enum class FieldRule { Required, BlankAllowed };

// The outcome of reading one input field.
struct FieldReading {
  enum class State { Blank, Number, Invalid };
  State state = State::Blank;
  double value = 0.0;
  std::string message;  // for Invalid: the information box text of the rule
};

// Reads a field with the engineering parser: blank, a number, or the rule's message
// ("number needed !" or "number needed - or blank !") for a text that is not a number.
FieldReading readField(std::string_view text, FieldRule rule);

// The lenient reading of the op-amp stage panels: a text that does not parse counts as 1 and the
// field is to be rewritten as "1" (`replaced`).
struct LenientReading {
  double value = 1.0;
  bool replaced = false;
};
LenientReading readLenientField(std::string_view text);

}  // namespace kalvex
