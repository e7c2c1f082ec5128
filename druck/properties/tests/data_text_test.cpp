// Lines, fields and numbers of the text data files.
#include "properties/data_text.h"

#include <gtest/gtest.h>

using namespace druck;

TEST(DataText, LinesWithCrLfOrLfAndBlankLinesLeftOut) {
  const std::vector<DataLine> lines = DataLines("first\r\n\r\nsecond\n \t \nthird");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "first");
  EXPECT_EQ(lines[0].number, 1);
  EXPECT_EQ(lines[1].text, "second");
  EXPECT_EQ(lines[1].number, 3);
  EXPECT_EQ(lines[2].text, "third");
  EXPECT_EQ(lines[2].number, 5);
}

TEST(DataText, Windows1252OrUtf8Texts) {
  // The shipped files are Windows-1252; a file a user saved as UTF-8 reads the same.
  EXPECT_EQ(DataLines("fl\xFC.\t\xB0" "C\tm\xB3")[0].text, "flü.\t°C\tm³");
  EXPECT_EQ(DataLines("flü.\t°C\tm³")[0].text, "flü.\t°C\tm³");
  // A leading UTF-8 byte-order mark is removed before the first line's text.
  EXPECT_EQ(DataLines("\xEF\xBB\xBFWater\n")[0].text, "Water");
}

// Fields are never dropped: n tabs give n + 1 fields, so a trailing tab adds an empty last field
// and empty input gives one empty field.
TEST(DataText, TabFieldsKeepEmptyFields) {
  EXPECT_EQ(TabFields("a\tb\t\tc"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(TabFields("a\t"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(TabFields(""), (std::vector<std::string>{""}));
}

// Either decimal separator is read, surrounding blanks are trimmed, and blank text or trailing
// letters give nullopt, not a partial number.
TEST(DataText, NumbersWithPointOrComma) {
  EXPECT_EQ(DataNumber("1,25"), 1.25);
  EXPECT_EQ(DataNumber("1.25"), 1.25);
  EXPECT_EQ(DataNumber(" -7.76451 "), -7.76451);
  EXPECT_EQ(DataNumber("2.5E-3"), 0.0025);
  EXPECT_EQ(DataNumber(""), std::nullopt);
  EXPECT_EQ(DataNumber("  "), std::nullopt);
  EXPECT_EQ(DataNumber("12a"), std::nullopt);
}

// 37 °C is 98.6 °F exactly and shows as 99; -40 is the point where both scales agree.
TEST(DataText, FahrenheitLabelRoundsToWholeDegrees) {
  EXPECT_EQ(FahrenheitLabel(20), "(= 68 °F)");
  EXPECT_EQ(FahrenheitLabel(0), "(= 32 °F)");
  EXPECT_EQ(FahrenheitLabel(-180), "(= -292 °F)");
  EXPECT_EQ(FahrenheitLabel(37), "(= 99 °F)");  // 98.6
  EXPECT_EQ(FahrenheitLabel(-40), "(= -40 °F)");
}
