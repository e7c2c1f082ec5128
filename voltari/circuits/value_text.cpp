// Value texts, written with std::to_chars, which ignores the locale.
#include "circuits/value_text.h"

#include <charconv>

namespace voltari {

std::string valueText(float value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer,
                                          static_cast<double>(value), std::chars_format::general, 15);
  if (error != std::errc()) return "0";
  std::string text(buffer, end);
  // General notation writes the exponent as "e-05"; the program's texts read "E-5".
  if (const auto e = text.find('e'); e != std::string::npos) {
    std::string exponent = text.substr(e + 1);
    const char sign = exponent[0];
    exponent.erase(0, 1);
    exponent.erase(0, exponent.find_first_not_of('0'));
    text = text.substr(0, e) + "E" + (sign == '-' ? "-" : "") + (exponent.empty() ? "0" : exponent);
  }
  return text;
}

std::string answerText(float value) { return valueText(value).substr(0, kAnswerTextLength); }

std::string meterText(float value) { return valueText(value).substr(0, kMeterTextLength); }

}  // namespace voltari
