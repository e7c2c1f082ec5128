// What druck-calc prints: one calculation (its element and medium, the messages in the order the
// program shows them, the results and the outcome) as key=value lines or as JSON, and the element
// catalogue, and the pieces every druck-calc listing writes with (escaped texts, printed values,
// icon names).  Texts are escaped so that each key=value pair stays on its line and JSON stays
// valid UTF-8.
#pragma once

#include "cli/calc_request.h"
#include "engine/calculation.h"

#include <ostream>
#include <string>
#include <string_view>

namespace druck {

// A text for a key=value line: line breaks written "\n" and "\r", a backslash doubled.
std::string EscapedLine(std::string_view text);
// A JSON string literal; a byte that is not part of well-formed UTF-8 becomes U+FFFD.
std::string JsonString(std::string_view text);

// One printed value: nothing (not applicable, or an empty cell), a number or a text.
struct OutputValue {
  enum class Kind { None, Number, Text } kind = Kind::None;
  double number = 0;
  std::string text;

  static OutputValue of(double x);
  static OutputValue word(std::string s);
  // For a key=value line: the shortest text of the number, the escaped text, or "".
  std::string plain() const;
  // For JSON: the number (null when it is not finite), the string literal, or null.
  std::string json() const;
};

// A message's icon in words: "error", "warning" or "information".
const char* IconName(MessageIcon icon);

// The calculation of `input` with its outcome, as key=value lines or JSON.
void WriteCalculation(const CalcInput& input, const CalcOutcome& outcome, bool json,
                      std::ostream& out);

// The 46 elements with their fields, defaults, units and options.
void WriteElementList(bool json, std::ostream& out);

}  // namespace druck
