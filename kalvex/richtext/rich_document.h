// The formatted text of a text page, independent of any editor: paragraphs with alignment,
// indents and a bullet, each a row of runs of text in one character format.  The RTF reader and
// writer work on it, and the editor converts it to and from its own document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvex {

struct RgbColour {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

struct RichCharFormat {
  std::string fontName;                         // UTF-8; empty: the editor's default font
  int sizeHalfPoints = kDefaultSizeHalfPoints;  // RTF's unit: 24 is 12 pt
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<RgbColour> colour;  // none: the automatic text colour

  // 12 pt, the size of text that names none.
  static constexpr int kDefaultSizeHalfPoints = 24;
  // The range a size is kept in: 1 pt to 1638 pt.
  static constexpr int kMinSizeHalfPoints = 2;
  static constexpr int kMaxSizeHalfPoints = 3276;

  friend bool operator==(const RichCharFormat&, const RichCharFormat&) = default;
};

enum class RichAlignment { Left, Center, Right, Justify };

// Text in UTF-8: a tab is '\t', a line break inside the paragraph is U+2028 (kLineBreak); no
// other control characters occur.
struct RichRun {
  RichCharFormat format;
  std::string text;
  friend bool operator==(const RichRun&, const RichRun&) = default;
};

inline constexpr std::string_view kLineBreak = "\u2028";

struct RichParagraph {
  RichAlignment alignment = RichAlignment::Left;
  // Indents in twips (1/1440 inch).  The first line starts at leftIndent + firstIndent, so a
  // negative first indent hangs; a bullet stands at that first-line position.
  int firstIndentTwips = 0;
  int leftIndentTwips = 0;
  int rightIndentTwips = 0;
  bool bullet = false;
  // The format of the paragraph mark: the font and size an empty paragraph is shown in.
  RichCharFormat markFormat;
  std::vector<RichRun> runs;

  // The indent range kept: 22 inches either way.
  static constexpr int kMaxIndentTwips = 31680;

  friend bool operator==(const RichParagraph&, const RichParagraph&) = default;
};

struct RichDocument {
  std::vector<RichParagraph> paragraphs;
  friend bool operator==(const RichDocument&, const RichDocument&) = default;
};

// Merges neighbouring runs of one format and drops empty runs, so that equal texts compare equal.
void normalize(RichDocument& document);

// The text alone, paragraphs and line breaks ended by `lineEnd` (the last paragraph has none).
std::string plainText(const RichDocument& document, std::string_view lineEnd = "\n");

// A document of the paragraphs of a UTF-8 text (split at CR LF, LF or CR), all in `format`.
RichDocument documentFromText(std::string_view utf8, const RichCharFormat& format);

// A plain-text file for reading: UTF-8 when the bytes are valid UTF-8 (a byte-order mark is
// dropped), else Windows-1252, the code page of the program's other texts.
std::string textFileToUtf8(std::string_view bytes);

// A plain-text file for writing: Windows-1252 with CR LF line ends; a character the code page
// lacks becomes "?".
std::string documentToTextFile(const RichDocument& document);

}  // namespace kalvex
