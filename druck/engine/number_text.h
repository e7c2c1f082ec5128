// Numbers to and from text as the user types them and as the calculation table shows them:
// reading accepts blanks and a decimal comma; writing uses fixed notation with a given number of
// decimals, and an 11-character exponent form for large Reynolds numbers and pressure drops.
// Everything works in the C locale whatever the user's locale is.
#pragma once

#include <string>
#include <string_view>

namespace druck {

struct NumberRead {
  double value = 0;
  bool ok = false;
};

// Reads a typed number: every blank is removed, every ',' becomes '.', the rest must be one
// decimal number (optional sign, optional exponent).  An empty text reads as 0 with ok = true.
// Text that is not a finite number gives ok = false.  Never throws.
NumberRead ReadNumber(std::string_view text);

// Digits before the decimal point of |x|: 1 below 10, 2 below 100, ... 10 below 1e10, and 11 from
// 1e10 on (also for a non-finite x).
int IntegerDigits(double x);

// `x` in fixed notation with `decimals` decimals, point as separator.  With `allowExponent` a
// value above 9999 is written instead as ' 1.23E+0005': a blank, one digit, '.', two digits,
// 'E', the exponent's sign and four exponent digits (11 characters).  A value that is not finite
// is written "inf", "-inf" or "nan".
std::string FormatNumber(double x, int decimals, bool allowExponent);

// A Reynolds number as the table shows it: no decimals up to 9999, above that the exponent form
// of FormatNumber without its leading blank ('1.00E+0004').
std::string FormatReynolds(double re);

// `x` always in the 11-character exponent form of FormatNumber (' 1.23E-0003', '-4.50E+0001').
std::string FormatExponent(double x);

// A number in the shortest text that reads back to the same double ("0.1", "3523.4"), for
// machine-readable output; "nan"/"inf" never reach callers of the engine, but are written as such.
std::string ShortestText(double x);

}  // namespace druck
