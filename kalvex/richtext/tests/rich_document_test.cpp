// The document model's normal form and the plain-text files of import and export.
#include <gtest/gtest.h>

#include "richtext/rich_document.h"
#include "richtext/tests/rich_text_builders.h"

namespace {

using kalvex::RichDocument;
using kalvex::testing::fmt;
using kalvex::testing::para;

// Removing the empty bold run between "x" and "y" leaves the two plain runs side by side, and they
// merge into one "xy"; the bold "z" keeps its own run because its format differs.
TEST(RichDocument, NormalizeMergesRunsOfOneFormatAndDropsEmptyOnes) {
  RichDocument document;
  document.paragraphs = {para(
      {{fmt("A", 20), "x"}, {fmt("A", 20, "b"), ""}, {fmt("A", 20), "y"}, {fmt("A", 20, "b"), "z"}},
      fmt("A", 20))};
  // normalize changes the document in place; the result is compared with a document built directly
  // in normal form.
  kalvex::normalize(document);
  RichDocument expected;
  expected.paragraphs = {para({{fmt("A", 20), "xy"}, {fmt("A", 20, "b"), "z"}}, fmt("A", 20))};
  EXPECT_EQ(document, expected);
}

// Tabs stay as they are, U+2028 becomes "\n", and paragraphs are joined by "\n" with none after
// the last one.
TEST(RichDocument, PlainTextEndsParagraphsAndLineBreaks) {
  RichDocument document;
  document.paragraphs = {
      para({{fmt("A", 20), "one\ttab"}, {fmt("A", 20, "b"), "\u2028two"}}, fmt("A", 20)),
      para({}, fmt("A", 20)), para({{fmt("A", 20), "caf\u00e9"}}, fmt("A", 20))};
  // Traced: "one\ttab", then "\n" for U+2028, then "two", then "\n" ending the first paragraph, ""
  // for the empty one and "\n", then "café".
  EXPECT_EQ(kalvex::plainText(document), "one\ttab\ntwo\n\ncaf\u00e9");
  EXPECT_EQ(kalvex::plainText(RichDocument{}), "");
}

// CRLF, LF and a lone CR each end a paragraph, and the control byte \x01 is dropped while the tab
// stays.
TEST(RichDocument, TextFilesAreSplitIntoParagraphs) {
  const auto format = fmt("Arial", 20);
  const RichDocument document = kalvex::documentFromText("a\r\nb\nc\rd\x01\te\r\n", format);
  RichDocument expected;
  expected.paragraphs = {para({{format, "a"}}, format), para({{format, "b"}}, format),
                         para({{format, "c"}}, format), para({{format, "d\te"}}, format),
                         para({}, format)};
  // The trailing CRLF leaves an empty last paragraph rather than nothing.
  EXPECT_EQ(document, expected);
  // Even empty text gives one (empty) paragraph, never zero.
  EXPECT_EQ(kalvex::documentFromText("", format).paragraphs.size(), 1u);
}

TEST(RichDocument, TextFileEncodings) {
  struct Case {
    std::string bytes, utf8;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"caf\xc3\xa9 \xe2\x82\xac", "caf\u00e9 \u20ac"},  // valid UTF-8 stays
      {"\xef\xbb\xbf"
       "bom",
       "bom"},                                                       // without its byte-order mark
      {"caf\xe9 \x80 \x93q\x94", "caf\u00e9 \u20ac \u201cq\u201d"},  // else Windows-1252
      {"\xc0\xaf", "\u00c0\u00af"},            // an overlong form is not UTF-8
      {"\xed\xa0\x80", "\u00ed\u00a0\u20ac"},  // nor is a surrogate
  };
  // The input bytes are streamed with a failure so that the failing case can be told apart.
  for (const Case& c : cases) EXPECT_EQ(kalvex::textFileToUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(RichDocument, TextExportIsWindows1252WithCrLf) {
  RichDocument document;
  document.paragraphs = {para({{fmt("A", 20), "\u20ac5 caf\u00e9\u2028\u03a9"}}, fmt("A", 20)),
                         para({{fmt("A", 20), "end"}}, fmt("A", 20))};
  // The literal is split after "\x80" because a hex escape would otherwise swallow the following
  // "5". Traced: € becomes 0x80, é becomes 0xE9, U+2028 becomes CRLF, Ω has no Windows-1252 byte
  // and becomes "?", and CRLF joins the paragraphs with none at the end.
  EXPECT_EQ(kalvex::documentToTextFile(document),
            "\x80"
            "5 caf\xe9\r\n?\r\nend");
}

}  // namespace
