// The formatted-text model's normal form and its plain-text forms.
#include "richtext/rich_document.h"

#include "project/code_page.h"

namespace kalvex {
namespace {

// The length of the valid UTF-8 sequence at `at`, or 0 (overlong forms, surrogates and values
// above U+10FFFF are not valid).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
  // Bytes are read as unsigned, so the comparisons with 0x80 and the masks also work where char is
  // signed.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t minimum = 0, value = 0;
  // The lead-byte patterns 110xxxxx, 1110xxxx and 11110xxx set the length; a stray continuation
  // byte (10xxxxxx) or any byte from F8 to FF is rejected.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, value = lead & 0x07;
  } else {
    return 0;
  }
  // Checked before any continuation byte is read, so a sequence cut short at the end of the text
  // is invalid rather than read out of range.
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(at + k) & 0x3F);
  }
  // For example C0 80 decodes to 0, below the 0x80 minimum, so it is overlong; ED A0 80 decodes to
  // 0xD800, a surrogate.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

bool isValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

}  // namespace

void normalize(RichDocument& document) {
  // Drops empty runs and joins neighbouring runs of equal format, so afterwards no run is empty
  // and no two adjacent runs share a format; a paragraph left with no runs is kept.
  for (RichParagraph& paragraph : document.paragraphs) {
    std::vector<RichRun> runs;
    for (RichRun& run : paragraph.runs) {
      if (run.text.empty()) continue;
      if (!runs.empty() && runs.back().format == run.format) {
        runs.back().text += run.text;
      } else {
        runs.push_back(std::move(run));
      }
    }
    paragraph.runs = std::move(runs);
  }
}

std::string plainText(const RichDocument& document, std::string_view lineEnd) {
  std::string text;
  for (std::size_t p = 0; p < document.paragraphs.size(); ++p) {
    // Paragraphs are separated by lineEnd, not ended by it: three paragraphs give two separators.
    // A kLineBreak inside a run also becomes lineEnd.
    if (p > 0) text += lineEnd;
    for (const RichRun& run : document.paragraphs[p].runs) {
      for (std::size_t at = 0; at < run.text.size();) {
        if (run.text.compare(at, kLineBreak.size(), kLineBreak) == 0) {
          text += lineEnd;
          at += kLineBreak.size();
        } else {
          text += run.text[at++];
        }
      }
    }
  }
  return text;
}

RichDocument documentFromText(std::string_view utf8, const RichCharFormat& format) {
  RichDocument document;
  RichParagraph paragraph;
  paragraph.markFormat = format;
  std::string line;
  auto endParagraph = [&] {
    RichParagraph finished = paragraph;
    if (!line.empty()) finished.runs.push_back({format, line});
    document.paragraphs.push_back(std::move(finished));
    line.clear();
  };
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    const char c = utf8[at];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && at + 1 < utf8.size() && utf8[at + 1] == '\n') ++at;
      // A CR, an LF or a CRLF pair each ends one paragraph, and the final call always adds one
      // more, so empty input gives one empty paragraph and "a\n" gives two.
      endParagraph();
    } else if (c == '\t' || static_cast<unsigned char>(c) >= 0x20) {
      line += c;  // other control characters have no place in a paragraph
    }
  }
  endParagraph();
  return document;
}

std::string textFileToUtf8(std::string_view bytes) {
  // Text that is valid UTF-8 is kept as it is, apart from a leading byte-order mark; anything else
  // is read as Windows-1252. Pure ASCII passes the first test.
  if (isValidUtf8(bytes)) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return std::string(bytes);
  }
  return fromWindows1252(bytes);
}

std::string documentToTextFile(const RichDocument& document) {
  // Paragraphs are joined with CRLF before the text is converted to Windows-1252.
  return toWindows1252(plainText(document, "\r\n"));
}

}  // namespace kalvex
