// Windows-1251 texts of task files.
#include "task/code_page.h"

#include <gtest/gtest.h>

namespace mobrik {
namespace {

TEST(CodePage, EveryByteSurvivesTheWayThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(CodePage, RussianLettersAndSigns) {
  // "Формула" in Windows-1251: D4 EE F0 EC F3 EB E0.
  const std::string bytes = "\xD4\xEE\xF0\xEC\xF3\xEB\xE0";
  EXPECT_EQ(Cp1251ToUtf8(bytes), "Формула");
  EXPECT_EQ(Utf8ToCp1251("Формула"), bytes);
  EXPECT_EQ(Utf8ToCp1251("ёЁ№€"), "\xB8\xA8\xB9\x88");
  EXPECT_EQ(Utf8ToCp1251("a中b"), "a?b");         // outside the code page
  EXPECT_EQ(Utf8ToCp1251("x\xC3("), "x?(");      // a broken sequence
  EXPECT_EQ(Utf8ToCp1251("\xE2\x82"), "??");     // cut short at the end
}

}  // namespace
}  // namespace mobrik
