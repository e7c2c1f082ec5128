// Grade file names follow the ID, records are seven CR LF lines, the date/time text is English,
// and names or IDs that could move the file or split the record are refused.
#include "grades/grade_record.h"

#include <gtest/gtest.h>

namespace {

TEST(GradeFileName, FollowsTheId) {
  const std::pair<const char*, const char*> cases[] = {
      {"12", "g12"},
      {"123", "g123"},
      {"123456", "g123456"},
      {"1234567", "g1234567"},
      {"12345678", "g1234567.8"},
      {"123456789", "g1234567.89"},
  };
  for (const auto& [id, name] : cases) EXPECT_EQ(voltari::gradeFileName(id), name) << id;
}

TEST(GradeFilePath, JoinsFolderAndNameWithOneSeparator) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"", "333", "g333"},
      {"c:\\stuff\\", "333", "c:\\stuff\\g333"},
      {"c:\\stuff", "333", "c:\\stuff\\g333"},
      {"/srv/grades/", "123456789", "/srv/grades/g1234567.89"},
      {"/srv/grades", "12", "/srv/grades/g12"},
  };
  for (const auto& [folder, id, path] : cases) {
    EXPECT_EQ(voltari::gradeFilePath(folder, id), path) << folder;
  }
}

TEST(GradeRecordText, IsSevenCrLfLinesInOrder) {
  const voltari::GradeRecord r{"DC Series One", "Mary Smith", "123456789",
                               "Mon. 05-Jun-2000 14:03:09", "Time on task:  00:12:34", "85",
                               "YJHNMHSPUHK"};
  EXPECT_EQ(voltari::recordText(r),
            "DC Series One\r\nMary Smith\r\n123456789\r\nMon. 05-Jun-2000 14:03:09\r\n"
            "Time on task:  00:12:34\r\n85\r\nYJHNMHSPUHK\r\n");
}

TEST(GradingDateTime, UsesEnglishAbbreviations) {
  std::tm m{};
  m.tm_year = 2000 - 1900;
  m.tm_mon = 5;
  m.tm_mday = 5;
  m.tm_wday = 1;  // 5 June 2000 was a Monday
  m.tm_hour = 14;
  m.tm_min = 3;
  m.tm_sec = 9;
  EXPECT_EQ(voltari::formatGradingDateTime(m), "Mon. 05-Jun-2000 14:03:09");
  m.tm_mon = 11;
  m.tm_mday = 31;
  m.tm_wday = 0;
  m.tm_hour = 0;
  EXPECT_EQ(voltari::formatGradingDateTime(m), "Sun. 31-Dec-2000 00:03:09");
  // The clock of the windows: two blanks after the weekday, four before the time.
  EXPECT_EQ(voltari::formatClockText(m), "Sun.  31-Dec-2000    00:03:09");
}

TEST(Identity, RefusesWhatCouldMoveTheFileOrSplitTheRecord) {
  using Field = voltari::IdentityError::Field;
  struct Case {
    const char* name;
    const char* id;
    std::optional<Field> refused;
  };
  const Case cases[] = {
      {"Mary Smith", "12", std::nullopt},
      {"O'Neil %.", "123456789", std::nullopt},
      {"Mary", "1", Field::Id},
      {"Mary", "1234567890", Field::Id},
      {"Mary", "../../etc", Field::Id},
      {"Mary", "12.5", Field::Id},
      {"Mary", "12\r\n", Field::Id},
      {"Mary", "", Field::Id},
      {"Mary\r\nSmith", "123", Field::Name},
      {"Mary\tSmith", "123", Field::Name},
      {"Mary\x7F", "123", Field::Name},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "123", Field::Name},  // 26 characters
  };
  for (const Case& c : cases) {
    const auto error = voltari::checkIdentity(c.name, c.id);
    ASSERT_EQ(error.has_value(), c.refused.has_value()) << c.name << " / " << c.id;
    if (error) {
      EXPECT_EQ(error->field, *c.refused) << c.name << " / " << c.id;
    }
  }
  EXPECT_EQ(voltari::checkIdentity("Mary", "1")->message,
            "Enter your ID code.  The code must have between 2 and 9 digits.");
}

TEST(GradeFileText, SplitsIntoRecordsOfSevenLines) {
  const std::string one = "T\r\nN\r\n12\r\nD\r\nTime on task:  00:00:01\r\n85\r\nAB\r\n";
  EXPECT_EQ(voltari::parseGradeRecords(one + one).size(), 2u);
  // 20 lines: two records, the last six lines are ignored.
  EXPECT_EQ(voltari::parseGradeRecords(one + one + "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n").size(), 2u);
  EXPECT_TRUE(voltari::parseGradeRecords("a\r\nb\r\n").empty());
  // A file saved again with bare LF ends still reads.
  const auto records = voltari::parseGradeRecords("T\nN\n12\nD\nX\n85\nAB");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].validityCode, "AB");
  EXPECT_EQ(records[0].id, "12");
}

}  // namespace
