// The grade report: grade file names, the marks of each record (on a fixture file with a damaged
// record in the middle), the columns and page breaks of the layout, and the text form.
#include "grades/grade_report.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <random>
#include <sstream>

namespace {

// Five records and three stray lines, written by tests/data/validity_code_fixture.py (Python 3,
// --write-grade-file).  Record 1 and record 5 carry codes that script works out apart from this
// code; record 2 has a minute "1x" that is not a number; record 3 repeats
// record 1; record 4 is record 1 with the score changed from 85 to 95 and its code left alone.
std::vector<voltari::GradeRecord> fixtureRecords() {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/voltari/grades/tests/data/g1234567.89",
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return voltari::parseGradeRecords(text.str());
}

TEST(GradeFileNames, AcceptOnlyGAndDigits) {
  const std::pair<const char*, bool> cases[] = {
      {"g123", true},      {"g1234567.89", true}, {"g1", true},      {"g", true},
      {"g12abc", true},    {"grades.txt", false}, {"g1a", false},    {"G123", false},
      {"x123", false},     {"", false},           {"g:12", false},   {"g.1", true},
  };
  for (const auto& [name, accepted] : cases) {
    EXPECT_EQ(voltari::isGradeFileName(name), accepted) << name;
  }
}

TEST(GradeReportMarks, MarkModifiedDuplicatedAndSharedRecords) {
  const auto records = fixtureRecords();
  ASSERT_EQ(records.size(), 5u);  // 38 lines: five records, three stray lines ignored
  const auto rows = voltari::markRecords(records);
  const char* expected[] = {"", " E!", "  D!", " E!  S!", ""};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].marks(), expected[i]) << "record " << i + 1;
  }
}

TEST(GradeReportMarks, DuplicateSeparatedByAnotherRecordIsFound) {
  auto records = fixtureRecords();
  // Records 1 and 3 identical with a different record 2 between them.
  const auto rows = voltari::markRecords({records[0], records[4], records[0]});
  EXPECT_EQ(rows[0].marks(), "");
  EXPECT_EQ(rows[1].marks(), "");
  EXPECT_EQ(rows[2].marks(), "  D!");
}

TEST(GradeReportMarks, AgreeWithTheRecordByRecordComparisonOnRandomFiles) {
  // The marks as the report rules state them, comparing each record with every earlier one; the
  // report itself uses hash tables.  Records come from a small pool (two of them share a code but
  // differ) so that duplicates and shared codes are frequent.
  const auto fixture = fixtureRecords();
  std::vector<voltari::GradeRecord> pool = {fixture[0], fixture[3], fixture[4], fixture[1]};
  pool.push_back(fixture[4]);
  pool.back().validityCode = fixture[0].validityCode;  // a third record with Mary's code
  std::mt19937 random(20261213);
  for (int round = 0; round < 200; ++round) {
    std::vector<voltari::GradeRecord> records;
    const int count = 1 + static_cast<int>(random() % 9);
    for (int i = 0; i < count; ++i) records.push_back(pool[random() % pool.size()]);
    const auto rows = voltari::markRecords(records);
    for (std::size_t k = 0; k < records.size(); ++k) {
      bool duplicate = false, shared = false;
      for (std::size_t j = 0; j < k; ++j) {
        duplicate = duplicate || records[j] == records[k];
        shared = shared ||
                 (!(records[j] == records[k]) && records[j].validityCode == records[k].validityCode);
      }
      ASSERT_EQ(rows[k].duplicate, duplicate) << "round " << round << " record " << k;
      ASSERT_EQ(rows[k].sharedCode, shared) << "round " << round << " record " << k;
    }
  }
}

// A file named like a grade file that holds binary data: lines with control characters and no
// line end for a long stretch.
std::string binaryRecord() {
  std::string text = "DC Series One\r\nMa\x01ry\x1b[2J Smith with a very long name\r\n123456789\r\n";
  text += "Mon. 05-Jun-2000 14:03:09\r\nTime on task:  00:12:34\r\n";
  text.append(5000, '\x7f');
  text += "85\r\nYJHNMHSPUHK\r\n";
  return text;
}

TEST(GradeReportMarks, ALineThatIsNotTextMarksTheRecordAsUnreadable) {
  using namespace std::literals;
  const std::pair<std::string_view, bool> cases[] = {
      {"Mary Smith"sv, true},     {"Ren\xe9" "e O'Neil"sv, true}, {""sv, true},
      {"euro \x80 ok"sv, true},   {"tab\there"sv, false},      {"nul\0byte"sv, false},
      {"del\x7f"sv, false},       {"undefined \x81"sv, false}, {"line\rend"sv, false}};
  for (const auto& [line, text] : cases) EXPECT_EQ(voltari::isRecordText(line), text) << line;

  // Mary's record with its first character, which the code does not sample, made a control
  // character: the code still matches, the line alone marks the record.
  voltari::GradeRecord record = fixtureRecords()[0];
  record.name[0] = '\x01';
  ASSERT_EQ(voltari::validityCode(record.validityFields()).code, record.validityCode);
  EXPECT_EQ(voltari::markRecords({record})[0].marks(), " E!");
  const auto rows = voltari::markRecords(voltari::parseGradeRecords(binaryRecord()));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].marks(), " E!");
}

TEST(GradeReportLayout, CutsEveryColumnAndPrintsBytesThatAreNotTextAsQuestionMarks) {
  const auto rows = voltari::markRecords(voltari::parseGradeRecords(binaryRecord()));
  const auto columns = voltari::reportRowColumns(rows[0]);
  const std::size_t widths[] = {20, 23, 4, 12, 21};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_LE(columns[i].second.size(), widths[i]) << i;
  EXPECT_EQ(columns[2].second, std::string(4, '\x7f'));  // the score line cut to its column
  const auto pages = voltari::layoutGradeReport(rows, {1300, 1500, 10, 10});
  ASSERT_EQ(pages.size(), 1u);
  const voltari::ReportPage& page = pages[0];
  EXPECT_EQ(page[7].text, "Ma?ry?[2J Smith with");
  EXPECT_EQ(page[9].text, "????");
  EXPECT_EQ(page[12].text, "00:12:34 E!");
}

TEST(GradeReportText, ShowsControlCharactersAsEscapes) {
  const std::string text =
      voltari::gradeReportText(voltari::markRecords(voltari::parseGradeRecords(binaryRecord())));
  const std::string row = text.substr(text.find('\n') + 1);
  EXPECT_EQ(row.find('\x1b'), std::string::npos);
  EXPECT_EQ(row.substr(0, 26), "Ma\\x01ry\\x1B[2J Smith with");
  EXPECT_NE(row.find("\\x7F\\x7F\\x7F\\x7F "), std::string::npos) << row;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);  // headings and one row
}

class GradeFileReading : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("voltari-grade-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(GradeFileReading, ReadsAFileWholeAndRefusesFoldersAndHugeFiles) {
  const std::filesystem::path file = dir_ / "g123";
  std::ofstream(file, std::ios::binary) << binaryRecord();
  const voltari::GradeFileText read = voltari::readGradeFile(file.string());
  EXPECT_FALSE(read.error.has_value());
  EXPECT_EQ(read.text, binaryRecord());

  // Exactly the limit is read; one byte more is refused with a message (sparse files, no disk).
  const std::filesystem::path huge = dir_ / "g999";
  std::ofstream(huge, std::ios::binary).close();
  std::filesystem::resize_file(huge, voltari::kMaxGradeFileBytes);
  EXPECT_FALSE(voltari::readGradeFile(huge.string()).error.has_value());
  std::filesystem::resize_file(huge, voltari::kMaxGradeFileBytes + 1);
  const voltari::GradeFileText tooLarge = voltari::readGradeFile(huge.string());
  ASSERT_TRUE(tooLarge.error.has_value());
  EXPECT_TRUE(tooLarge.tooLarge);
  EXPECT_EQ(*tooLarge.error, huge.string() + " is too large for a grade file (more than 16 MB)");
  EXPECT_TRUE(tooLarge.text.empty());

  for (const std::filesystem::path& bad : {dir_, dir_ / "g404"}) {
    const voltari::GradeFileText r = voltari::readGradeFile(bad.string());
    ASSERT_TRUE(r.error.has_value()) << bad;
    EXPECT_FALSE(r.tooLarge);
    EXPECT_EQ(r.error->rfind("cannot read " + bad.string(), 0), 0u) << *r.error;
  }
}

TEST(GradeReportLayout, PlacesTitleHeadingsAndRowsInTheirColumns) {
  // Page 1300 x 1500, h = 10, x = 10: left margin 100, top margin 100.
  const voltari::ReportMetrics m{1300, 1500, 10, 10};
  const auto rows = voltari::markRecords(fixtureRecords());
  const auto pages = voltari::layoutGradeReport(rows, m);
  ASSERT_EQ(pages.size(), 1u);
  const voltari::ReportPage& page = pages[0];
  ASSERT_EQ(page.size(), 1u + 6u + 5u * 6u);
  EXPECT_EQ(page[0].text, "GRADE REPORT    ");
  EXPECT_TRUE(page[0].large);
  EXPECT_DOUBLE_EQ(page[0].x, 100);
  EXPECT_DOUBLE_EQ(page[0].top, 100);
  // Headings at top + 3 h = 130, columns 0, 21, 42, 49, 62, 84 widths of x from the margin.
  const std::pair<double, const char*> headings[] = {{100, "Name"}, {310, "Topic Title"},
                                                     {520, "Score"}, {590, "ID"},
                                                     {720, "Date/Time"}, {940, "Time/Task"}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(page[1 + i].x, headings[i].first);
    EXPECT_DOUBLE_EQ(page[1 + i].top, 130);
    EXPECT_EQ(page[1 + i].text, headings[i].second);
  }
  // The first row 2 h below top + 4 h: 160; contents at 0, 21, 44, 49, 62, 85 widths.
  const std::pair<double, const char*> row1[] = {
      {100, "Mary Smith"}, {310, "DC Series One"}, {540, "85"}, {590, "123456789"},
      {720, " 05-Jun-2000 14:03:09"}, {950, "00:12:34"}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(page[7 + i].x, row1[i].first);
    EXPECT_DOUBLE_EQ(page[7 + i].top, 160);
    EXPECT_EQ(page[7 + i].text, row1[i].second);
  }
  EXPECT_EQ(page[7 + 6 + 5].text, "00:20:00 E!");  // the damaged record is printed and marked
  EXPECT_DOUBLE_EQ(page[7 + 6].top, 180);
  EXPECT_EQ(page.back().text, "01:00:00");
  EXPECT_DOUBLE_EQ(page.back().top, 240);
}

TEST(GradeReportLayout, BreaksPagesWhereTheRowReachesTheBottomMargin) {
  const voltari::ReportMetrics m{1300, 1500, 10, 10};
  const voltari::GradeReportRow row{fixtureRecords()[0]};
  // Rows at 160, 180, ... while below 1500 - 100 - 10 = 1390: the last is 1380, row 62.  Row 63
  // would be at 1400 and starts page 2 at the top margin 100; page 2 takes rows at 100 ... 1380,
  // 65 rows, so 62 + 65 = 127 rows fill two pages and row 128 starts a third.
  struct Case {
    std::size_t rows;
    std::size_t pages;
    double lastTop;
  };
  for (const Case& c : {Case{62, 1, 1380}, Case{63, 2, 100}, Case{127, 2, 1380},
                        Case{128, 3, 100}, Case{0, 1, 130}}) {
    const auto pages =
        voltari::layoutGradeReport(std::vector<voltari::GradeReportRow>(c.rows, row), m);
    EXPECT_EQ(pages.size(), c.pages) << c.rows << " rows";
    EXPECT_DOUBLE_EQ(pages.back().back().top, c.lastTop) << c.rows << " rows";
  }
}

TEST(GradeReportFontSize, IsCorrectedAsTheFieldDoes) {
  const std::pair<int, int> cases[] = {{14, 14}, {15, 13}, {99, 13}, {0, 2}, {1, 1}, {8, 8}};
  for (const auto& [typed, used] : cases) EXPECT_EQ(voltari::correctedReportFontSize(typed), used);
}

TEST(GradeReportText, KeepsTheColumnsInCharacters) {
  const auto text = voltari::gradeReportText(voltari::markRecords(fixtureRecords()));
  std::istringstream lines(text);
  std::string heading, first, second;
  std::getline(lines, heading);
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_EQ(heading,
            "Name                 Topic Title          Score  ID           Date/Time             "
            "Time/Task");
  EXPECT_EQ(first,
            "Mary Smith           DC Series One          85   123456789     05-Jun-2000 14:03:09  "
            "00:12:34");
  EXPECT_EQ(second.substr(85), "00:20:00 E!");
}

}  // namespace
