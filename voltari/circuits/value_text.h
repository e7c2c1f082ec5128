// The texts of exercise values: a 32-bit value widened to double and written with up to 15
// significant digits in general notation, "." as decimal separator whatever the locale, then cut
// to its first characters (6 for exercise answers and captions, 7 for meters).  So 4.7 held as a
// 32-bit float (4.69999980926513671875) shows as "4.6999".
#pragma once

#include <string>

namespace voltari {

inline constexpr std::size_t kAnswerTextLength = 6;
inline constexpr std::size_t kMeterTextLength = 7;

// The whole value text: "4.69999980926514", "1500", "2.5", "1.5E-5" (exponent form below 1e-4
// and from 1e15 on, as general notation has it).
std::string valueText(float value);

// The value text cut to the first 6 characters: given rows, source captions, "Should be" values
// and the test-mode answers.
std::string answerText(float value);

// The value text cut to the first 7 characters, as meters show it.
std::string meterText(float value);

}  // namespace voltari
