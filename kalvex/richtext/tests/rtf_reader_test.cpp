// The RTF reader on samples of the rich-text control's dialect (written by hand in that dialect,
// the expected documents worked out from the RTF rules by reading the samples), and on the rules
// for what it skips, bounds and escapes.
#include <gtest/gtest.h>

#include "richtext/rtf.h"
#include "richtext/tests/rich_text_builders.h"

namespace {

using kalvex::readRtf;
using kalvex::RgbColour;
using kalvex::RichAlignment;
using kalvex::RichDocument;
using kalvex::RichParagraph;
using kalvex::testing::fmt;
using kalvex::testing::para;
using kalvex::testing::sampleFile;

// The texts of a document's paragraphs, for the cases where only the text matters.
std::vector<std::string> texts(const RichDocument& document) {
  std::vector<std::string> out;
  for (const RichParagraph& paragraph : document.paragraphs) {
    std::string text;
    for (const auto& run : paragraph.runs) text += run.text;
    out.push_back(text);
  }
  return out;
}

TEST(RtfReader, FormatsOfTheRichTextControl) {
  const auto result = readRtf(sampleFile("formats.rtf"));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.dropped, 0u);

  const auto a20 = fmt("Arial", 20);
  const auto t20 = fmt("Times New Roman", 20);
  const RgbColour red{255, 0, 0}, navy{0, 0, 128};
  RichDocument expected;
  expected.paragraphs = {
      para({{a20, "Plain "},
            {fmt("Arial", 20, "b"), "bold"},
            {a20, " "},
            {fmt("Arial", 20, "i"), "italic"},
            {a20, " "},
            {fmt("Arial", 20, "u"), "under"},
            {a20, " "},
            {fmt("Arial", 20, "", red), "red"}},
           a20),
      para({{fmt("Times New Roman", 32), "Centred title"}}, fmt("Times New Roman", 32),
           RichAlignment::Center),
      para({{fmt("Times New Roman", 20, "", navy), "right in navy"}}, t20, RichAlignment::Right),
      para({{t20, "Justified with indents"}}, t20, RichAlignment::Justify, -360, 720, 360),
      para({{t20, "first item"}}, t20, RichAlignment::Left, -360, 360, 0, true),
      para({{t20, "second item"}}, t20, RichAlignment::Left, -360, 360, 0, true),
      // \'e9 and \'80 in Windows-1252, \endash, \~ a no-break space, \tab, \line.
      para({{a20, "Caf\u00e9 costs \u20ac10 \u2013\u00a0ok\tend\u2028next"}}, a20),
      // \u937 with its one fallback character skipped; \uc2 skips two \'hh; escaped braces and
      // backslash; a surrogate pair U+1F600 as two negative \uN.
      para({{a20, "\u03a9hm, \u0428a {}\\ \U0001F600"}}, a20),
  };
  EXPECT_EQ(result.document, expected);
}

TEST(RtfReader, SkipsPicturesObjectsAndOtherDestinations) {
  const auto result = readRtf(sampleFile("pictures.rtf"));
  ASSERT_TRUE(result.ok()) << result.error;
  const auto a20 = fmt("Arial", 20);
  RichDocument expected;
  expected.paragraphs = {
      para({{a20, "before after pic"}}, a20),
      // \bin8's raw bytes "}}{{\x\}" are neither braces nor text.
      para({{a20, "end"}}, a20),
      // The field's result is text, its instruction is not; \v text is hidden.
      para({{a20, "obj"}, {fmt("Arial", 20, "u"), "link"}, {a20, " shown"}}, a20),
      // Style sheet, information, header and an unknown \* destination.
      para({{a20, "tail"}}, a20),
  };
  EXPECT_EQ(result.document, expected);
  EXPECT_EQ(result.dropped,
            kalvex::kDroppedPictures | kalvex::kDroppedObjects | kalvex::kDroppedNotes);
}

TEST(RtfReader, KeepsTheTextOfTableCells) {
  const auto result = readRtf(sampleFile("table.rtf"));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(texts(result.document), (std::vector<std::string>{"A1\tB1\t", "A2\tB2\t", "after"}));
  EXPECT_EQ(result.dropped, kalvex::kDroppedTables);
}

TEST(RtfReader, GroupsScopeCharacterFormatsAndPlainAndPardReset) {
  const auto result = readRtf(
      "{\\rtf1{\\fonttbl{\\f0 Alpha;}{\\f1 Beta;}}\\f1\\fs30\\b\\qc x{\\i\\f0 y}z\\plain w\\par"
      "\\pard v\\par}");
  ASSERT_TRUE(result.ok());
  RichDocument expected;
  expected.paragraphs = {
      para({{fmt("Beta", 30, "b"), "x"},
            {fmt("Alpha", 30, "bi"), "y"},
            {fmt("Beta", 30, "b"), "z"},
            {fmt("Alpha", 24), "w"}},
           fmt("Alpha", 24), RichAlignment::Center),
      para({{fmt("Alpha", 24), "v"}}, fmt("Alpha", 24)),
  };
  EXPECT_EQ(result.document, expected);
}

TEST(RtfReader, ParagraphMarksAndTheEndOfTheText) {
  struct Case {
    const char* rtf;
    std::vector<std::string> paragraphs;
  };
  const Case cases[] = {
      {"{\\rtf1 }", {}},
      {"{\\rtf1 a}", {"a"}},                        // the last paragraph needs no \par
      {"{\\rtf1 a\\par}", {"a"}},                   // a closing \par adds no empty paragraph
      {"{\\rtf1 a\\par\\par}", {"a", ""}},          // but an empty paragraph of its own stays
      {"{\\rtf1 a\\par b", {"a", "b"}},             // a text cut short keeps what it has
      {"{\\rtf1 a}junk{\\b more}", {"a"}},          // bytes after the closing brace are ignored
      {"{\\rtf1 a\\\r\nb\\\nc}", {"a", "b", "c"}},  // a backslash before a line end is \par
      {"  \r\n{\\rtf1 a}", {"a"}},                  // white space before the text
      {"{\\rtf1 a\r\n\r\nb}", {"ab"}},              // line ends of the file are no text
      {"{\\rtf1 a\tb\\tab c\\line d}", {"a\tb\tc\u2028d"}},
  };
  for (const Case& c : cases) {
    const auto result = readRtf(c.rtf);
    ASSERT_TRUE(result.ok()) << c.rtf;
    EXPECT_EQ(texts(result.document), c.paragraphs) << c.rtf;
  }
}

TEST(RtfReader, EscapesAndCharacterSets) {
  struct Case {
    const char* rtf;
    const char* text;
  };
  const Case cases[] = {
      {"{\\rtf1 \\'80\\'93x\\'94\\'e9\\'E9}", "\u20ac\u201cx\u201d\u00e9\u00e9"},
      {"{\\rtf1 caf\xe9}", "caf\u00e9"},         // a raw byte is Windows-1252 as well
      {"{\\rtf1 \\'81}", "\u0081"},              // an undefined byte keeps its number
      {"{\\rtf1 a\\'zzb\\'4}", "azzb4"},         // \' without two hex digits is nothing
      {"{\\rtf1 \\u8364?x}", "\u20acx"},         // \uc1 by default: one fallback skipped
      {"{\\rtf1 \\uc0\\u8364 x}", "\u20acx"},    // \uc0: no fallback
      {"{\\rtf1 \\uc3\\u937 abcd}", "\u03a9d"},  // three fallback characters
      {"{\\rtf1 \\uc2\\u937\\'3f\\'3fe}", "\u03a9e"},
      {"{\\rtf1 \\uc3{\\u937 a}b}", "\u03a9b"},  // a brace ends the fallback
      {"{\\rtf1 \\u937\\par b}", "\u03a9b"},     // a control word is a fallback character
      {"{\\rtf1 \\u-3 x}", "\ufffd"},            // 65533: the fallback swallows the x
      {"{\\rtf1 \\u-10179?}", "\ufffd"},         // half a surrogate pair
      {"{\\rtf1 \\u-8704?}", "\ufffd"},
      {"{\\rtf1 \\u-10179?\\u-8704?}", "\U0001F600"},
      {"{\\rtf1 \\u99999?z}", "\ufffdz"},  // beyond 16 bits
      {"{\\rtf1 \\u0?\\u7?a}", "a"},       // control characters are not text
      {"{\\rtf1 \\lquote x\\rquote \\emdash\\bullet}", "\u2018x\u2019\u2014\u2022"},
      {"{\\rtf1 a\\-b\\_c\\|d}", "ab\u2011cd"},
      {"{\\rtf1 \\unknownword7 a\\abcdefghijabcdefghijabcdefghijabcdef b}", "ab"},
      {"{\\rtf1 x\\b-y}", "x-y"},  // "-" before a non-digit is text
  };
  for (const Case& c : cases) {
    const auto result = readRtf(c.rtf);
    ASSERT_TRUE(result.ok()) << c.rtf;
    ASSERT_EQ(result.document.paragraphs.size(), 1u) << c.rtf;
    std::string text;
    for (const auto& run : result.document.paragraphs[0].runs) text += run.text;
    EXPECT_EQ(text, c.text) << c.rtf;
  }
}

TEST(RtfReader, TablesOfFontsAndColours) {
  const auto result = readRtf(
      "{\\rtf1\\deff1{\\fonttbl{\\f1\\fswiss Sans {\\*\\panose 020b0604}Serif;}\\f2 Caf\\'e9 ;}"
      "{\\colortbl\\red1\\green2\\blue3;;\\red300\\blue-4;}"
      "a\\f2\\cf2 b\\f9\\cf1 c\\cf0 d\\cf7 e\\f-3 f}");
  ASSERT_TRUE(result.ok());
  // An entry group with a skipped \* part, a bare entry; a first colour entry that is a real
  // colour; levels clamped to 0..255; unknown numbers take the default font or automatic colour.
  const RgbColour first{1, 2, 3}, clamped{255, 0, 0};
  RichDocument expected;
  expected.paragraphs = {para({{fmt("Sans Serif", 24, "", first), "a"},
                               {fmt("Caf\u00e9", 24, "", clamped), "b"},
                               {fmt("Sans Serif", 24), "c"},
                               {fmt("Sans Serif", 24, "", first), "d"},
                               {fmt("Sans Serif", 24), "ef"}},
                              fmt("Sans Serif", 24))};
  EXPECT_EQ(result.document, expected);
}

TEST(RtfReader, SizesAndIndentsStayInRange) {
  const auto result =
      readRtf("{\\rtf1\\fs0 a\\fs1 b\\fs99999 c\\fs-8 d\\fs e\\fi-99999\\li99999\\ri-40 x\\par}");
  ASSERT_TRUE(result.ok());
  const RichParagraph& p = result.document.paragraphs.at(0);
  std::vector<int> sizes;
  for (const auto& run : p.runs) sizes.push_back(run.format.sizeHalfPoints);
  EXPECT_EQ(sizes, (std::vector<int>{24, 2, 3276, 24}));
  EXPECT_EQ(p.firstIndentTwips, -31680);
  EXPECT_EQ(p.leftIndentTwips, 31680);
  EXPECT_EQ(p.rightIndentTwips, -40);
}

TEST(RtfReader, BulletsOfBothListForms) {
  // The older \pn form and the word processor's \ls form with its \listtext; \pard ends both.
  const auto result = readRtf(
      "{\\rtf1{\\pntext *\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb *}}a\\par"
      "\\pard{\\listtext 1.\\tab}\\ls1 b\\par\\pard c\\par}");
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(texts(result.document), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(result.document.paragraphs[0].bullet);
  EXPECT_TRUE(result.document.paragraphs[1].bullet);
  EXPECT_FALSE(result.document.paragraphs[2].bullet);
}

TEST(RtfReader, BinaryDataIsSkippedWithinTheText) {
  static const char kBinaryInPicture[] = "{\\rtf1 a{\\pict\\bin4 \0\x01}{b}c}";
  struct Case {
    std::string rtf;
    std::vector<std::string> paragraphs;
  };
  const Case cases[] = {
      {std::string("{\\rtf1 a\\bin3 {}}b}"), {"ab"}},
      {std::string(kBinaryInPicture, sizeof kBinaryInPicture - 1), {"ac"}},
      {"{\\rtf1 a\\bin-5 b}", {"ab"}},
      {"{\\rtf1 a\\par{\\pict\\bin99999999999 xyz", {"a"}},  // more than there is
      {"{\\rtf1 a\\par\\bin2147483647", {"a"}},
  };
  for (const Case& c : cases) {
    const auto result = readRtf(c.rtf);
    ASSERT_TRUE(result.ok()) << c.rtf;
    EXPECT_EQ(texts(result.document), c.paragraphs) << c.rtf;
  }
}

TEST(RtfReader, NestingIsBounded) {
  const auto nested = [](int extra, const std::string& inner) {
    return "{\\rtf1" + std::string(static_cast<std::size_t>(extra), '{') + inner +
           std::string(static_cast<std::size_t>(extra), '}') + "}";
  };
  // The document's own group and 99 more are read; one more refuses the text.
  EXPECT_EQ(texts(readRtf(nested(kalvex::kRtfMaxGroupDepth - 1, "x")).document),
            std::vector<std::string>{"x"});
  const auto tooDeep = readRtf(nested(kalvex::kRtfMaxGroupDepth, "x"));
  EXPECT_EQ(tooDeep.error, "The RTF text nests groups more than 100 levels deep");
  EXPECT_TRUE(tooDeep.document.paragraphs.empty());
  // Inside a skipped destination braces are only counted, however deep.
  const auto skipped =
      readRtf("{\\rtf1{\\pict" + std::string(200000, '{') + std::string(200000, '}') + "}ok}");
  ASSERT_TRUE(skipped.ok());
  EXPECT_EQ(texts(skipped.document), std::vector<std::string>{"ok"});
}

TEST(RtfReader, RefusesWhatIsNotRtf) {
  for (const char* text : {"", "plain text", "{rtf1 a}", "{\\rt", " {\\RTF1 a}"}) {
    const auto result = readRtf(text);
    EXPECT_EQ(result.error, "The text is not an RTF document") << text;
    EXPECT_FALSE(kalvex::looksLikeRtf(text)) << text;
  }
  EXPECT_TRUE(kalvex::looksLikeRtf("\r\n {\\rtf1}"));
}

}  // namespace
