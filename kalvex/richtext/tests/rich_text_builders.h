// Short ways to write expected documents in the rich-text tests, and the sample files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "richtext/rich_document.h"

namespace kalvex::testing {

// A character format: `flags` holds 'b', 'i' and 'u' for bold, italic and underline.
inline RichCharFormat fmt(std::string font, int sizeHalfPoints, std::string_view flags = "",
                          std::optional<RgbColour> colour = std::nullopt) {
  // Each flag is found by searching the string, so order and repeats do not matter and other
  // letters are ignored; with no colour given, the format carries none.
  RichCharFormat format;
  format.fontName = std::move(font);
  format.sizeHalfPoints = sizeHalfPoints;
  format.bold = flags.find('b') != std::string_view::npos;
  format.italic = flags.find('i') != std::string_view::npos;
  format.underline = flags.find('u') != std::string_view::npos;
  format.colour = colour;
  return format;
}

// The indents are in twips and follow the order first, left, right; `mark` is the paragraph mark's
// format, which is separate from the runs.
inline RichParagraph para(std::vector<RichRun> runs, RichCharFormat mark,
                          RichAlignment alignment = RichAlignment::Left, int first = 0,
                          int left = 0, int right = 0, bool bullet = false) {
  RichParagraph paragraph;
  paragraph.runs = std::move(runs);
  paragraph.markFormat = std::move(mark);
  paragraph.alignment = alignment;
  paragraph.firstIndentTwips = first;
  paragraph.leftIndentTwips = left;
  paragraph.rightIndentTwips = right;
  paragraph.bullet = bullet;
  return paragraph;
}

// SUITE_SOURCE_DIR names the source root; without it the path is relative to the working
// directory.
inline std::string sampleFile(const std::string& name) {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  const std::filesystem::path path =
      std::filesystem::path(source != nullptr ? source : ".") / "kalvex/richtext/tests/data" / name;
  // Opened in binary so that CR/LF bytes reach the reader unchanged; a file that cannot be opened
  // yields an empty string.
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace kalvex::testing
