// Windows-1252 text converts to UTF-8 and back, with the code page's own letters in 0x80-0x9F.
#include "grades/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, RoundTripsItsLetters) {
  // 0x80 is the euro sign, 0x9A s with caron, 0xE9 e with acute (code page table).
  const std::string bytes = "Ren\xE9 \x80 \x9A";
  const std::string utf8 = voltari::utf8FromCp1252(bytes);
  EXPECT_EQ(utf8, "Ren\xC3\xA9 \xE2\x82\xAC \xC5\xA1");
  EXPECT_EQ(voltari::cp1252FromUtf8(utf8), bytes);
}

TEST(Cp1252, MarksWhatItCannotHold) {
  // Cyrillic Zhe (U+0416) has no byte; a stray continuation byte is malformed UTF-8.
  EXPECT_EQ(voltari::cp1252FromUtf8("a\xD0\x96" "b\x80" "c"), "a?b?c");
  EXPECT_EQ(voltari::utf8FromCp1252("\x81"), "\xEF\xBF\xBD");
}
