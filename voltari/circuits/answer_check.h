// Reading a typed answer and the 5 % check that grades it.
#pragma once

#include <optional>
#include <string_view>

namespace voltari {

// A typed answer as a number: optional leading blanks, an optional sign, digits with an optional
// fraction (at least one digit in all), an optional exponent ("E" or "e", optional sign, digits),
// and nothing after.  The grammar is checked here by hand, so "nan", "inf", "0x10", "4,7" and
// trailing text are never numbers; a number beyond the range of a double ("1e999") is none
// either.  nullopt: "Error in number format".
std::optional<double> readAnswerNumber(std::string_view text);

// The 5 % check: the answer x rounded to a 32-bit float against the expected 32-bit value a, in
// 32-bit steps: right when |x - a| / a * 100 is below 5.  An answer beyond the 32-bit range, and
// any comparison with NaN, is wrong.
bool answerIsRight(double answer, float expected);

}  // namespace voltari
