// Report text of a worksheet.
#include "worksheets/calc_result.h"

#include <algorithm>

namespace kalvex {

// Works in two passes. The first finds the longest caption among lines that have text; the second
// prints each such line as two spaces, the caption padded to width + 1, then the text. With width
// 14, "Message:" gets 7 spaces and its text starts at column 17.
std::string reportText(const WorksheetReport& report) {
  std::size_t width = 0;
  for (const ReportSection& section : report.sections) {
    for (const ResultText& line : section.lines) {
      if (!line.text.empty()) width = std::max(width, line.caption.size());
    }
  }
  std::string out = report.title + "\n";
  for (const ReportSection& section : report.sections) {
    out += "\n" + section.heading + "\n";
    for (const ResultText& line : section.lines) {
      if (line.text.empty()) continue;
      // Each line after a newline in the text is indented width + 3, the column where the text
      // began, so multi-line texts stay aligned.
      const std::string indent(width + 3, ' ');
      out += "  " + line.caption + std::string(width - line.caption.size() + 1, ' ');
      for (const char c : line.text) {
        out += c;
        if (c == '\n') out += indent;
      }
      out += "\n";
    }
  }
  return out;
}

// Only BadNumber and Error carry a message; None and BlankField give an empty view. The view
// points into stop.message, so it is valid only as long as stop is.
std::string_view stopMessage(const CalcStop& stop) {
  switch (stop.kind) {
    case CalcStop::Kind::BadNumber:
    case CalcStop::Kind::Error:
      return stop.message;
    case CalcStop::Kind::None:
    case CalcStop::Kind::BlankField:
      break;
  }
  return {};
}

}  // namespace kalvex
