// Windows-1252 conversion: the bytes that differ from Latin-1, characters without a byte, and a
// round trip of every byte.
#include "project/code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, EncodesKnownCharacters) {
  EXPECT_EQ(kalvex::toWindows1252("µF é €"), "\xB5"
                                               "F \xE9 \x80");
  EXPECT_EQ(kalvex::toWindows1252("– “x”"), "\x96 \x93x\x94");
}

TEST(CodePage, WritesQuestionMarksForWhatItCannotEncode) {
  EXPECT_EQ(kalvex::toWindows1252("Ω = 1 kΩ"), "? = 1 k?");
  EXPECT_EQ(kalvex::toWindows1252("\xFF\xC3"), "??");     // malformed UTF-8
  EXPECT_EQ(kalvex::toWindows1252("😀"), "?");           // outside the basic plane
}

TEST(CodePage, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(kalvex::toWindows1252(kalvex::fromWindows1252(all)), all);
  EXPECT_EQ(kalvex::fromWindows1252("\x80"), "€");
}

}  // namespace
