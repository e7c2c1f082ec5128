// The RTF writer: the rich-text control's dialect (a font table, a colour table whose first entry
// is the automatic colour, \pard with the paragraph's properties before each paragraph, only the
// character properties that change, \par after every paragraph), in Windows-1252.
#include <algorithm>
#include <cstdio>

#include "project/code_page.h"
#include "richtext/rtf.h"

namespace kalvex {
namespace {

// The code point at `at` of UTF-8 text and its length; a malformed byte reads as U+FFFD.
std::pair<char32_t, std::size_t> decodeUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
  if (length == 0 || at + length > text.size()) return {0xFFFD, 1};
  // Keeps the lead byte's payload bits: 0x7F >> 2 is 0x1F for two-byte forms, 0x0F for three-byte
  // forms and 0x07 for four-byte forms.
  char32_t c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return {0xFFFD, 1};
    c = (c << 6) | (byte(at + k) & 0x3F);
  }
  return {c, length};
}

// Encodes in three bytes at most, which covers code points below U+10000.
std::string utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Each Writer is used once: the constructor builds the font and colour tables, then write() walks
// the paragraphs and returns the finished text.
class Writer {
 public:
  explicit Writer(const RichDocument& document);
  std::string write();

 private:
  void word(std::string_view name);
  void word(std::string_view name, int parameter);
  void raw(std::string_view bytes);
  void text(std::string_view utf8);
  void character(char32_t c);
  void format(const RichCharFormat& format);
  void paragraph(const RichParagraph& paragraph);
  int fontIndex(const std::string& name) const;
  int colourIndex(const std::optional<RgbColour>& colour) const;

  const RichDocument& m_document;
  std::vector<std::string> m_fonts;
  std::vector<RgbColour> m_colours;
  std::string m_out;
  // Without the space, text after a word would be read as part of it: "\b" followed by "old" would
  // read back as the word \bold, and "\fs24" followed by "5" as a size of 245.
  bool m_needDelimiter = false;  // a control word was written last: text needs a space first
  std::optional<RichCharFormat> m_current;
};

// Fonts and colours are numbered in order of first appearance across runs and paragraph marks, so
// every format the writer emits can be found later by fontIndex and colourIndex.
Writer::Writer(const RichDocument& document) : m_document(document) {
  auto note = [this](const RichCharFormat& format) {
    if (std::find(m_fonts.begin(), m_fonts.end(), format.fontName) == m_fonts.end()) {
      m_fonts.push_back(format.fontName);
    }
    if (format.colour &&
        std::find(m_colours.begin(), m_colours.end(), *format.colour) == m_colours.end()) {
      m_colours.push_back(*format.colour);
    }
  };
  for (const RichParagraph& paragraph : document.paragraphs) {
    for (const RichRun& run : paragraph.runs) note(run.format);
    note(paragraph.markFormat);
  }
}

std::string Writer::write() {
  raw("{");
  word("rtf1");
  word("ansi");
  word("ansicpg", 1252);
  word("deff", 0);
  word("deflang", 1033);
  raw("{");
  word("fonttbl");
  for (std::size_t i = 0; i < m_fonts.size(); ++i) {
    raw("{");
    word("f", static_cast<int>(i));
    word("fnil");
    word("fcharset", 0);
    std::string name = m_fonts[i];
    // The name then goes through text(), so braces, backslashes and characters outside ASCII are
    // escaped as they are in body text.
    std::erase(name, ';');  // the entry's terminator cannot be part of a name
    text(name);
    raw(";}");
  }
  raw("}\r\n");
  // Without any colours no table is written; the \cf0 in every run then reads back as the
  // automatic colour, since index 0 falls outside an empty table.
  if (!m_colours.empty()) {
    raw("{\\colortbl ;");  // the first entry, empty, is the automatic colour
    for (const RgbColour& colour : m_colours) {
      word("red", colour.red);
      word("green", colour.green);
      word("blue", colour.blue);
      raw(";");
    }
    raw("}\r\n");
  }
  word("viewkind", 4);
  word("uc", 1);
  for (const RichParagraph& p : m_document.paragraphs) paragraph(p);
  raw("}\r\n");
  return std::move(m_out);
}

void Writer::word(std::string_view name) {
  m_out += '\\';
  m_out += name;
  m_needDelimiter = true;
}

// The digits follow the name directly and m_needDelimiter stays set, so text after them still gets
// a separating space.
void Writer::word(std::string_view name, int parameter) {
  word(name);
  m_out += std::to_string(parameter);
}

void Writer::raw(std::string_view bytes) {
  m_out += bytes;
  m_needDelimiter = false;
}

void Writer::text(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [c, length] = decodeUtf8(utf8, at);
    character(c);
    at += length;
  }
}

void Writer::character(char32_t c) {
  if (c == '\\' || c == '{' || c == '}') {
    raw(std::string{'\\', static_cast<char>(c)});
  } else if (c == '\t') {
    word("tab");
  } else if (c == 0x2028) {
    word("line");
  } else if (c < 0x20 || c == 0x7F) {
    // No other control character belongs in a paragraph.
  } else if (c < 0x80) {
    if (m_needDelimiter) m_out += ' ';
    m_out += static_cast<char>(c);
    m_needDelimiter = false;
  } else if (const std::string byte = toWindows1252(utf8Of(c)); c <= 0xFFFF && byte != "?") {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned char>(byte[0]));
    raw(hex);
  } else if (c > 0xFFFF) {
    // Outside the 16-bit range: a surrogate pair of \uN, each with "?" for readers without it.
    character(0xD800 + ((c - 0x10000) >> 10));
    character(0xDC00 + ((c - 0x10000) & 0x3FF));
  } else {
    word("u", c > 0x7FFF ? static_cast<int>(c) - 65536 : static_cast<int>(c));
    raw("?");
  }
}

// Always finds the name, since the constructor listed every font that format() can be given.
int Writer::fontIndex(const std::string& name) const {
  return static_cast<int>(std::find(m_fonts.begin(), m_fonts.end(), name) - m_fonts.begin());
}

// Table index 0 is the empty automatic entry, so the first listed colour is \cf1.
int Writer::colourIndex(const std::optional<RgbColour>& colour) const {
  if (!colour) return 0;
  return 1 + static_cast<int>(std::find(m_colours.begin(), m_colours.end(), *colour) -
                              m_colours.begin());
}

// Writes only the properties that differ from the last format written; m_current is never reset,
// so it carries over from one paragraph to the next, as RTF character state does across \pard.
void Writer::format(const RichCharFormat& f) {
  const int size = std::clamp(f.sizeHalfPoints, RichCharFormat::kMinSizeHalfPoints,
                              RichCharFormat::kMaxSizeHalfPoints);
  const RichCharFormat* c = m_current ? &*m_current : nullptr;
  if (!c || c->fontName != f.fontName) word("f", fontIndex(f.fontName));
  if (!c || c->sizeHalfPoints != size) word("fs", size);
  if (!c || c->bold != f.bold) f.bold ? word("b") : word("b", 0);
  if (!c || c->italic != f.italic) f.italic ? word("i") : word("i", 0);
  if (!c || c->underline != f.underline) f.underline ? word("ul") : word("ulnone");
  if (!c || c->colour != f.colour) word("cf", colourIndex(f.colour));
  m_current = f;
  // Stores the clamped size so the next comparison sees the value that was actually written.
  m_current->sizeHalfPoints = size;
}

void Writer::paragraph(const RichParagraph& p) {
  const auto indent = [](int twips) {
    return std::clamp(twips, -RichParagraph::kMaxIndentTwips, RichParagraph::kMaxIndentTwips);
  };
  // \pard sets every paragraph property back to its default, so only non-default values are
  // written after it; left alignment needs no word.
  word("pard");
  switch (p.alignment) {
    case RichAlignment::Left:
      break;
    case RichAlignment::Center:
      word("qc");
      break;
    case RichAlignment::Right:
      word("qr");
      break;
    case RichAlignment::Justify:
      word("qj");
      break;
  }
  if (p.firstIndentTwips != 0) word("fi", indent(p.firstIndentTwips));
  if (p.leftIndentTwips != 0) word("li", indent(p.leftIndentTwips));
  if (p.rightIndentTwips != 0) word("ri", indent(p.rightIndentTwips));
  // The reader skips \pntext and reads the \*\pn group as the bullet, so a bullet paragraph reads
  // back with no extra text.
  if (p.bullet) {
    // The bullet as a reader without \pn shows it, then the bullet description itself.
    raw("{");
    word("pntext");
    character(0x2022);
    word("tab");
    raw("}{\\*");
    word("pn");
    word("pnlvlblt");
    word("pnindent", 0);
    raw("{");
    word("pntxtb");
    character(0x2022);
    raw("}}");
  }
  for (const RichRun& run : p.runs) {
    format(run.format);
    text(run.text);
  }
  // The mark format is written just before \par, which is the state the reader resolves the mark
  // format from.
  format(p.markFormat);
  word("par");
  raw("\r\n");
}

}  // namespace

std::string writeRtf(const RichDocument& document) { return Writer(document).write(); }

}  // namespace kalvex
