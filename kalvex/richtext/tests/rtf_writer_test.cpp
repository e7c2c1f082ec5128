// The RTF writer: its dialect byte for byte on a small document (worked out by hand from the
// rich-text control's conventions), and documents that read back exactly as written.
#include <gtest/gtest.h>

#include <random>

#include "richtext/rtf.h"
#include "richtext/tests/rich_text_builders.h"

namespace {

using kalvex::readRtf;
using kalvex::RgbColour;
using kalvex::RichAlignment;
using kalvex::RichCharFormat;
using kalvex::RichDocument;
using kalvex::RichParagraph;
using kalvex::writeRtf;
using kalvex::testing::fmt;
using kalvex::testing::para;

TEST(RtfWriter, WritesTheRichTextControlsDialect) {
  const RgbColour red{255, 0, 0};
  RichDocument document;
  document.paragraphs = {
      para({{fmt("Arial", 20, "b"), "Hi {x}"}, {fmt("Arial", 20), " caf\u00e9 \u03a9"}},
           fmt("Arial", 20), RichAlignment::Center),
      para({{fmt("Courier New", 24, "", red), "1\tb"}}, fmt("Courier New", 24, "", red),
           RichAlignment::Left, -360, 360, 0, true),
  };
  // In "\\b0  caf" the first space ends the control word and the second is text; braces are
  // escaped as \{ and \}.
  EXPECT_EQ(writeRtf(document),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl"
            "{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Courier New;}}\r\n"
            "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
            "\\viewkind4\\uc1\\pard\\qc\\f0\\fs20\\b\\i0\\ulnone\\cf0 Hi \\{x\\}\\b0  caf\\'e9 "
            "\\u937?\\par\r\n"
            "\\pard\\fi-360\\li360{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'95}}"
            "\\f1\\fs24\\cf1 1\\tab b\\par\r\n"
            "}\r\n");
}

// An empty page still writes one \par for its paragraph mark, and no colour table appears when no
// colour is used.
TEST(RtfWriter, AnEmptyPageIsAnEmptyParagraph) {
  RichDocument empty;
  empty.paragraphs = {para({}, fmt("Arial", 20))};
  EXPECT_EQ(writeRtf(empty),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl"
            "{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
            "\\viewkind4\\uc1\\pard\\f0\\fs20\\b0\\i0\\ulnone\\cf0\\par\r\n}\r\n");
  // Reading it back gives the single empty paragraph again, not an empty document.
  EXPECT_EQ(readRtf(writeRtf(empty)).document, empty);
}

// Documents with every property and the characters that need escapes; each must read back
// exactly.
std::vector<RichDocument> sampleDocuments() {
  // Teal and black are both set explicitly; black must stay apart from the automatic colour when
  // read back.
  const RgbColour teal{0, 128, 128}, black{0, 0, 0};
  const auto a20 = fmt("Arial", 20);
  std::string every1252;  // every character of the code page's upper half
  // Each code point is encoded to UTF-8 by hand, in two bytes below 0x800 and three otherwise. For
  // example, 0x00C4 gives 0xC0|3 = C3 and 0x80|4 = 84, and 0x20AC gives E2 82 AC.
  for (char32_t c : {0x20AC, 0x201A, 0x0192, 0x2026, 0x2030, 0x0160, 0x2122, 0x0178, 0x00A0, 0x00FF,
                     0x00C4, 0x00DF}) {
    every1252 += c < 0x800 ? std::string{static_cast<char>(0xC0 | (c >> 6)),
                                         static_cast<char>(0x80 | (c & 0x3F))}
                           : std::string{static_cast<char>(0xE0 | (c >> 12)),
                                         static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                                         static_cast<char>(0x80 | (c & 0x3F))};
  }
  // documents[0] is left with no paragraphs at all.
  std::vector<RichDocument> documents(4);
  // An empty paragraph whose mark alone carries every flag and a colour, so the mark's format must
  // survive with no text.
  documents[1].paragraphs = {para({}, fmt("Times New Roman", 64, "biu", teal))};
  // Cases that test where control words end: text starting with a digit and runs beginning or
  // ending in spaces. Also a size at each bound (2 and 3276), an empty font name, and a bullet on
  // an empty paragraph. Finally, a font name with braces and Greek, and indents at ±31680.
  documents[2].paragraphs = {
      para({{a20, "9 starts with a digit"},
            {fmt("Arial", 20, "b"), " 5 and spaces  "},
            {fmt("Arial", 20, "", black), "{\\}"}},
           a20, RichAlignment::Justify, 120, 0, 2880),
      para({{fmt("", 2), "tiny"}, {fmt("Arial", 3276), "huge"}}, fmt("", 2), RichAlignment::Right,
           0, -200, 0),
      para({}, fmt("Courier New", 18, "i"), RichAlignment::Center, 0, 0, 0, true),
      para({{fmt("Zapf \u03a9 {1}", 22, "u", teal), "\ttab\u2028line\u2028"}}, a20,
           RichAlignment::Left, -31680, 31680, -31680, true),
  };
  documents[3].paragraphs = {
      para({{a20, every1252 + " \u0081\u008d"}}, a20),
      para({{a20, "\u03a9 \u0428 \ufffd \uf0b7 \U0001F600 \U0010FFFD?"}}, a20),
  };
  return documents;
}

TEST(RtfWriter, SampleDocumentsReadBackExactly) {
  for (const RichDocument& document : sampleDocuments()) {
    const std::string rtf = writeRtf(document);
    const auto read = readRtf(rtf);
    ASSERT_TRUE(read.ok()) << rtf;
    EXPECT_EQ(read.document, document) << rtf;
    EXPECT_EQ(read.dropped, 0u) << rtf;
    // Writing the read document again must give the same bytes, so the writer's output depends
    // only on the document.
    EXPECT_EQ(writeRtf(read.document), rtf);
  }
}

// Random documents from pools of formats and text pieces chosen to meet at awkward places.
RichDocument randomDocument(std::mt19937& random) {
  // The pool includes an empty font name and a non-ASCII one.
  const std::vector<std::string> fonts = {"Arial", "Times New Roman", "Courier New", "", "\u00c9x"};
  const std::vector<std::string> pieces = {"a", " ",      "1",          "-2",    "\t",     "\u2028",
                                           "{", "}",      "\\",         ";",     "\u00e9", "\u20ac",
                                           "?", "\u03a9", "\U0001F600", "word ", "\\par"};
  auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  auto format = [&] {
    // The flags are a suffix of "biu" ("biu", "iu", "u" or ""), so only the first choice sets
    // bold.
    RichCharFormat f = fmt(fonts[below(fonts.size())], static_cast<int>(2 + below(60)),
                           std::string("biu").substr(below(4)));
    // Italic is then chosen on its own, overriding whatever the suffix gave.
    f.italic = below(2) == 0;
    if (below(3) == 0) {
      // Blue stays 0; only red and green vary.
      f.colour = RgbColour{static_cast<std::uint8_t>(below(256)),
                           static_cast<std::uint8_t>(below(256)), 0};
    }
    return f;
  };
  RichDocument document;
  // Zero to five paragraphs; zero gives an empty document.
  const std::size_t paragraphs = below(6);
  for (std::size_t p = 0; p < paragraphs; ++p) {
    RichParagraph paragraph;
    paragraph.alignment = static_cast<RichAlignment>(below(4));
    // First indents run from -720 to 720.
    paragraph.firstIndentTwips = static_cast<int>(below(1441)) - 720;
    paragraph.leftIndentTwips = static_cast<int>(below(2000));
    paragraph.rightIndentTwips = static_cast<int>(below(3)) * 100;
    paragraph.bullet = below(3) == 0;
    paragraph.markFormat = format();
    const std::size_t runs = below(5);
    for (std::size_t r = 0; r < runs; ++r) {
      std::string text;
      // Zero to four pieces, so runs may be empty and are then removed by normalize.
      for (std::size_t k = below(5); k > 0; --k) text += pieces[below(pieces.size())];
      paragraph.runs.push_back({format(), text});
    }
    document.paragraphs.push_back(paragraph);
  }
  // Normalized so that the expectation merges runs of one format and drops empty ones before it is
  // compared with the reader's result.
  normalize(document);
  return document;
}

TEST(RtfWriter, RandomDocumentsReadBackExactly) {
  std::mt19937 random(27);  // fixed seed: the same documents on every run
  for (int n = 0; n < 500; ++n) {
    const RichDocument document = randomDocument(random);
    const std::string rtf = writeRtf(document);
    const auto read = readRtf(rtf);
    ASSERT_TRUE(read.ok()) << rtf;
    ASSERT_EQ(read.document, document) << n << ": " << rtf;
  }
}

// Each value outside what the reader can hold is changed on the way through the writer.
TEST(RtfWriter, KeepsToWhatTheReaderCanHold) {
  // A semicolon would end the font's entry; a size or indent outside the range is written at its
  // bound; other control characters are not text.
  RichDocument document;
  // Traced: the ";" leaves "A;B" as "AB"; size 0 becomes 2 and 9999 becomes 3276. The indents
  // 99999 and -99999 become 31680 and -31680, and \x01, \r and \n are dropped, leaving "xyz".
  document.paragraphs = {para({{fmt("A;B", 0), "x\x01y\r\nz"}}, fmt("A;B", 9999),
                              RichAlignment::Left, 99999, -99999, 0)};
  RichDocument expected;
  expected.paragraphs = {
      para({{fmt("AB", 2), "xyz"}}, fmt("AB", 3276), RichAlignment::Left, 31680, -31680, 0)};
  EXPECT_EQ(readRtf(writeRtf(document)).document, expected);
}

}  // namespace
