// Windows-1252 texts of the data files against the code page's published table.
#include "files/windows1252.h"

#include <gtest/gtest.h>

using namespace druck;

TEST(Windows1252, TheDataFilesCharactersReadAsUtf8) {
  // "\xB0" "C" is split into two literals because the hex escape would otherwise take the C as
  // another digit; 0x81, which the code page leaves unassigned, reads as the two-byte UTF-8 form
  // of U+0081.
  const struct {
    const char* bytes;
    const char* utf8;
  } cases[] = {
      {"fl\xFC.", "flü."},          {"m\xB3", "m³"},         {"\xB0" "C", "°C"},
      {"\x80", "€"},                {"\x96", "–"},           {"\x93Text\x94", "“Text”"},
      {"\xB5Pa s", "µPa s"},        {"plain", "plain"},      {"\x81", "\xC2\x81"},
  };
  // Each pair is checked in both directions, so every case is also a round trip.
  for (const auto& c : cases) {
    EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.utf8;
  }
}

// Each rejected byte gives its own '?': the over-long pair yields two, as the pair is refused and
// then the lone continuation byte.
TEST(Windows1252, WhatTheCodePageLacksBecomesAQuestionMark) {
  EXPECT_EQ(Utf8ToWindows1252("H₂O"), "H?O");
  EXPECT_EQ(Utf8ToWindows1252("Вода"), "????");
  EXPECT_EQ(Utf8ToWindows1252("a\xFF" "b"), "a?b");     // not UTF-8
  EXPECT_EQ(Utf8ToWindows1252("\xC3"), "?");            // cut short
  EXPECT_EQ(Utf8ToWindows1252("\xC0\xAF"), "??");       // over-long form of '/'
}

TEST(Windows1252, Utf8Validity) {
  EXPECT_TRUE(IsValidUtf8("plain"));
  EXPECT_TRUE(IsValidUtf8("flü. m³ °C"));
  EXPECT_FALSE(IsValidUtf8("fl\xFC."));
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // a surrogate
}
