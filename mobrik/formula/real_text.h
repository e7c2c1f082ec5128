// Reading and writing reals as text in the C locale: decimal digits, an optional fraction and an
// optional signed exponent ("1", "-2.5", "1e-3", "7.E+2").  Words such as "inf" or "nan" and hex
// forms are never numbers here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mobrik {

// The whole text as a real; nullopt when any character is left over, when the text is not a
// number, or when the value is not finite.
std::optional<double> ParseReal(std::string_view text);
std::optional<long double> ParseLongReal(std::string_view text);

// The value of the longest leading part of the text that forms a real, 0 when there is none
// (the lenient conversion used for constants and task-file reals).
double ParseRealPrefix(std::string_view text);

// A decimal integer with an optional sign, the whole text; nullopt when malformed or out of range.
std::optional<int> ParseInteger(std::string_view text);

// A number as a user types it into a dialog: blanks around it do not count and a decimal comma
// is taken as the point ("  0,5 " is 0.5); otherwise as ParseReal.
std::optional<double> ParseTypedReal(std::string_view text);
// An integer as a user types it: blanks around it do not count; otherwise as ParseInteger.
std::optional<int> ParseTypedInteger(std::string_view text);

// The shortest text that reads back (with ParseReal) as exactly the same double.
std::string FormatReal(double value);

// The value rounded to `significant` digits, written without trailing zeros, in exponent form
// ("1.2346E+10", "1E-5") when the exponent is below -5 or not below `significant`.
std::string FormatGeneral(double value, int significant);

}  // namespace mobrik
