// The project file: the fixtures written byte by byte from the documented layout (see
// data/make_project_fixtures.py) are read and written back unchanged, calculated projects survive
// saving and opening, and every damaged file gives one message and no project.
#include "project/project_file.h"

#include "project/tests/calculation_fixture.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace druck {
namespace {

namespace fs = std::filesystem;

fs::path fixture(const char* name) {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return fs::path(source != nullptr ? source : ".") / "druck/project/tests/data" / name;
}

// Reads the whole file in binary mode so CR LF pairs and Windows-1252 bytes reach the reader
// unchanged; a file that cannot be opened gives an empty string, which the first test rules out
// with ASSERT_FALSE.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits on CR LF only and drops the separators, so any text after the last CR LF is not returned
// and fails the expectation below: a written project must end every line, the last one included.
std::vector<std::string> fileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  // An empty string leaves start at 0, equal to its size, so "" yields no lines and no failure.
  EXPECT_EQ(start, bytes.size()) << "the last line is not ended by CR LF";
  return lines;
}

// The inverse of fileLines: every line, the last included, gets CR LF, so joinLines(fileLines(b))
// == b for any b that passes the check there.
std::string joinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The fixture with line `number` (1-based) replaced.
std::string withLine(std::string bytes, std::size_t number, const std::string& text) {
  std::vector<std::string> lines = fileLines(bytes);
  // at() throws for a number past the last line, and number 0 wraps to the largest size_t and
  // throws too, so a wrong line number fails the test and never writes out of range.
  lines.at(number - 1) = text;
  return joinLines(lines);
}

// Every fatal read message starts with this text and names the file as it was passed to
// ReadProject; each damaged-file case passes "t.dru".
const std::string kErrorStart = "The project file \"t.dru\" can not be read:\n";

TEST(ProjectFile, ReadsTheVersion4FixtureAndWritesItBackByteForByte) {
  const std::string bytes = readBytes(fixture("v4_three_columns.dru"));
  ASSERT_FALSE(bytes.empty());
  // The path given here comes back as the project name, as the check below shows.
  const ProjectRead read = ReadProject(bytes, "/home/me/plant.dru", 3);
  ASSERT_TRUE(read.table.has_value()) << read.messages.at(0).text;
  EXPECT_TRUE(read.messages.empty());
  const CalcTable& table = *read.table;
  EXPECT_TRUE(table.output().metricUnits);
  EXPECT_EQ(table.calculationCount(), 3);
  EXPECT_EQ(table.projectName(), "/home/me/plant.dru");
  EXPECT_FALSE(table.modified());
  // Column 0 is the title column (see row 2 below), columns 1 to 3 are the calculations, and
  // column 4 is the empty column after them.
  EXPECT_EQ(table.text(1, 6), "feed line");
  EXPECT_EQ(table.text(2, 1), "Air/gas.");
  ASSERT_TRUE(table.gasRecord(2).has_value());
  // The six gas texts are the pressure, the inlet and outlet temperatures, and their three units.
  // In memory the degree sign is UTF-8, while the file holds the single byte 0xB0, as the next
  // test shows.
  EXPECT_EQ(table.gasRecord(2)->texts,
            (std::array<std::string, 6>{"2", "20", "20", "bar", "°C", "°C"}));
  EXPECT_FALSE(table.gasRecord(1).has_value());
  EXPECT_EQ(table.text(2, 14), "2.36E+0004");
  EXPECT_EQ(table.text(3, 7), "Branch flowing asunder/1");
  EXPECT_EQ(table.text(3, 11), "Angle w in degree: 45");
  EXPECT_EQ(table.text(4, 0), "");  // the empty last column
  EXPECT_EQ(table.text(0, 2), "Rate of flow in m³/h");
  // There are four widths: one for the title column and one for each of the three calculations.
  for (const auto& [column, width] : {std::pair{0, 150}, {1, 150}, {2, 180}, {3, 150}}) {
    EXPECT_EQ(table.columnWidth(column), width) << column;
  }
  EXPECT_EQ(table.format(),
            (TableFormat{18, TableFont{"Arial", 255, 10, true, false, false, true}}));
  EXPECT_EQ(ColourRgb(table.format().font.colour), (Rgb{255, 0, 0}));
  // 0.003 + 0.211 + 0.012 mbar, summed from the texts.
  EXPECT_EQ(table.totalText(), "0.226 mbar or 0.000 bar");

  // Writing the project must rebuild the fixture exactly, down to line ends and encoding.
  EXPECT_EQ(WriteProject(table), bytes);
}

// A project of a liquid, a gas and a branch column as the calculation made them: the file holds
// 12 + 3 · 25 lines, and saving what was read gives the same bytes.
TEST(ProjectFile, CalculatedColumnsSurviveSavingAndOpening) {
  // The outlet temperature is given in K, so the gas record round-trips a unit other than °C.
  MediumPanel air{.name = "Air",
                  .isGas = true,
                  .flowText = "100",
                  .densityText = "1.2",
                  .viscosityText = "18",
                  .pressureText = "2",
                  .temperatureInText = "20",
                  .temperatureOutText = "20"};
  air.temperatureOutUnit = 1;  // K
  for (const bool metric : {true, false}) {
    // The first field is the metric flag that output().metricUnits reports. A table built in
    // metric units is converted afterwards when US units are wanted.
    CalcTable table(OutputSettings{true, 3});
    table.AppendColumn(typicalRoad().source());
    table.AppendColumn(calculate({1, 1}, {"100", "10"}, air).source());
    table.AppendColumn(
        calculate({5, 5}, {"100", "50", "0", "45"}, MediumPanel{.flowText = "10"}, "4").source());
    table.SetSpecification(1, "pump → tank, 1.5 m");
    if (!metric) table.ConvertTableUnits(false);

    const std::string bytes = WriteProject(table);
    const std::vector<std::string> lines = fileLines(bytes);
    // The file is a 12-line header plus 25 lines per calculation; the empty column after the
    // calculations adds no lines.
    ASSERT_EQ(lines.size(), 12u + 75u);
    EXPECT_EQ(lines[0], "4.0");
    EXPECT_EQ(lines[1], metric ? "M" : "I");
    EXPECT_EQ(lines[2], "3");
    // A title column left at its default width is written as 145. Version 1, whose title width
    // reads as 0, is saved the same way.
    EXPECT_EQ(lines[3], "145\t150\t150\t150\t");
    EXPECT_EQ(lines[12 + 25 + 1],
              "Air/gas.\t2\t20\t20\tbar\t\xB0"
              "C\tK");
    // "→" is not in Windows-1252.
    EXPECT_EQ(lines[12 + 6], "pump ? tank, 1.5 m");

    const ProjectRead read = ReadProject(bytes, "t.dru", 3);
    ASSERT_TRUE(read.table.has_value());
    const CalcTable& back = *read.table;
    EXPECT_EQ(back.output().metricUnits, metric);
    ASSERT_EQ(back.columnCount(), table.columnCount());
    for (int c = 0; c < table.columnCount(); ++c) {
      for (int row = 0; row < kTableRows; ++row) {
        // Column 1 row 6 is the specification. Its "→" was written as "?", so the text read back
        // differs from the table's.
        if (c == 1 && row == 6) continue;
        EXPECT_EQ(back.text(c, row), table.text(c, row)) << c << "/" << row;
      }
      // Gas records must match as well, including the absent record of each liquid column.
      EXPECT_EQ(back.gasRecord(c), table.gasRecord(c)) << c;
    }
    EXPECT_EQ(back.gasRecord(2)->texts,
              (std::array<std::string, 6>{"2", "20", "20", "bar", "°C", "K"}));
    EXPECT_EQ(back.totalText(), table.totalText());
    // The "?" is read and written unchanged, so a second save reproduces the first.
    EXPECT_EQ(WriteProject(back), bytes);
  }
}

// Version 1: three columns of 25 lines and nine closing lines; no unit line, so metric.  The
// orifice of column 2 gets the message; the total 0.003 + 12.500 + 979.234 = 991.737 mbar.
TEST(ProjectFile, Version1FixtureLoadsThreeMetricColumns) {
  const ProjectRead read = ReadProject(readBytes(fixture("v1_three_columns.dru")), "old.dru", 3);
  ASSERT_TRUE(read.table.has_value()) << read.messages.at(0).text;
  const CalcTable& table = *read.table;
  EXPECT_TRUE(table.output().metricUnits);
  EXPECT_EQ(table.calculationCount(), 3);
  // Version 1 has no unit line, so the values read as metric.
  EXPECT_EQ(table.text(1, 0), "1");
  EXPECT_EQ(table.text(2, 7), "Orifice sharp-edged/1");
  EXPECT_EQ(table.text(3, 24), "0.979");
  EXPECT_EQ(table.columnWidth(0), 0);  // the title column keeps the default
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(table.columnWidth(c), 120) << c;
  EXPECT_EQ(table.format(),
            (TableFormat{18, TableFont{"Courier New", 0, 9, false, true, false, false}}));
  // 991.737 mbar is 0.991737 bar, rounded to three decimals.
  EXPECT_EQ(table.totalText(), "991.737 mbar or 0.992 bar");
  ASSERT_EQ(read.messages.size(), 1u);
  EXPECT_EQ(read.messages[0].text,
            "Your project-file contains one ore more elements of type \"Orifice\". In the new "
            "program version will this element calculates in a different way. Please calculate "
            "these elements new!");
  // The icon is Error, yet the project still loads; the message only asks for the orifices to be
  // recalculated.
  EXPECT_EQ(read.messages[0].icon, MessageIcon::Error);
  // Saved again, it is a version "4.0" file.
  const std::vector<std::string> lines = fileLines(WriteProject(table));
  EXPECT_EQ(lines[0], "4.0");
  // The title width, 0 in a version 1 file, is saved as 145.
  EXPECT_EQ(lines[3], "145\t120\t120\t120\t");
  EXPECT_EQ(lines[5], "Courier New");
}

TEST(ProjectFile, Version1WarnsOnceOfBranchesAndOrifices) {
  struct Case {
    std::vector<std::string> elements;
    // The text expected inside the quotes. Only that part is checked, so "Branch flowing" covers
    // both asunder and together.
    const char* type;  // "" for no message
  };
  const Case cases[] = {
      {{"circular/1", "Branch flowing asunder/2"}, "Branch flowing"},
      {{"Branch flowing together/1"}, "Branch flowing"},
      {{"Orifice DIN 1952/1", "Branch flowing asunder/1"}, "Orifice"},
      {{"Orifice thick-edged/3"}, "Orifice"},
      {{"circular/1", "Nozzle/1", "Venturi tube/1"}, ""},
  };
  for (const Case& c : cases) {
    CalcTable table;
    for (const std::string& element : c.elements) {
      std::array<std::string, kTableRows> cells;
      cells[TableRow::Element] = element;
      // Only the element cell is filled, and the column has no gas record; Version1ElementMessage
      // looks at the element names alone.
      table.AppendStoredColumn(cells, std::nullopt, 0);
    }
    const std::optional<Message> message = Version1ElementMessage(table);
    // An empty type marks a table that should get no message.
    if (*c.type == '\0') {
      EXPECT_FALSE(message.has_value()) << c.elements[0];
    } else {
      ASSERT_TRUE(message.has_value()) << c.elements[0];
      EXPECT_NE(message->text.find("of type \"" + std::string(c.type) + "\". In the new"),
                std::string::npos)
          << message->text;
    }
  }
}

// Line 14 is the first column's medium cell: "flü." (Windows-1252 0xFC) or "gasf." marks a file
// of the German version, which loads with the warning.
TEST(ProjectFile, GermanFilesLoadWithAWarning) {
  const std::string bytes = readBytes(fixture("v4_three_columns.dru"));
  // "\xFC" is the single Windows-1252 byte for ü. The last check shows that the reader decodes it
  // to UTF-8 and keeps the German text.
  for (const char* medium : {"Wasser/fl\xFC.", "Luft/gasf."}) {
    const ProjectRead read = ReadProject(withLine(bytes, 14, medium), "t.dru", 3);
    ASSERT_TRUE(read.table.has_value());
    EXPECT_EQ(read.table->calculationCount(), 3);
    ASSERT_EQ(read.messages.size(), 1u) << medium;
    EXPECT_EQ(read.messages[0].text,
              "The project file which you open is a german project file, you can not calculate "
              "this file.\nUse the conversion program from the author!");
    EXPECT_EQ(read.messages[0].icon, MessageIcon::Warning);
  }
  EXPECT_EQ(ReadProject(withLine(bytes, 14, "Wasser/fl\xFC."), "t.dru", 3).table->text(1, 1),
            "Wasser/flü.");
}

// "I" on line 2: US labels, and the total in lbw./sq.ft. and psi (0.226 / 144 = 0.0016 psi).
TEST(ProjectFile, UsFilesLoadInUsUnits) {
  // This is the fixture with only the unit line changed to "I", so the final round trip must
  // reproduce exactly this file.
  const std::string bytes = withLine(readBytes(fixture("v4_three_columns.dru")), 2, "I");
  const ProjectRead read = ReadProject(bytes, "t.dru", 3);
  ASSERT_TRUE(read.table.has_value());
  EXPECT_FALSE(read.table->output().metricUnits);
  // The title column's labels follow the unit system, not the file's text for them.
  EXPECT_EQ(read.table->text(0, 2), "Rate of flow in gal/min:");
  EXPECT_EQ(read.table->totalText(), "0.226 lbw./sq.ft. or 0.002 psi");
  EXPECT_EQ(WriteProject(*read.table), bytes);
}

// Files written with LF alone, or without the end of their last line, read the same.
TEST(ProjectFile, LineFeedsAloneAreAccepted) {
  const std::string bytes = readBytes(fixture("v4_three_columns.dru"));
  std::string lf;
  for (const char c : bytes) {
    // Every CR is removed; the second variant also drops the final LF, leaving the last line
    // unended.
    if (c != '\r') lf += c;
  }
  for (const std::string& variant : {lf, lf.substr(0, lf.size() - 1)}) {
    const ProjectRead read = ReadProject(variant, "t.dru", 3);
    ASSERT_TRUE(read.table.has_value()) << read.messages.at(0).text;
    // Both variants are written back with CR LF on every line, which matches the original fixture.
    EXPECT_EQ(WriteProject(*read.table), bytes);
  }
}

TEST(ProjectFile, DamagedFilesGiveOneErrorAndNoProject) {
  const std::string v4 = readBytes(fixture("v4_three_columns.dru"));
  const std::string v1 = readBytes(fixture("v1_three_columns.dru"));
  const std::vector<std::string> lines = fileLines(v4);
  // Returns the fixture without file line `number` (1-based), for the missing-line case.
  const auto without = [&](std::size_t number) {
    std::vector<std::string> fewer = lines;
    fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(number - 1));
    return joinLines(fewer);
  };
  // The medium line of column 2, the fixture's gas column: "Air/gas." and six tab-separated texts.
  const std::string withGas = lines[12 + 25 + 1];
  struct Case {
    const char* what;
    std::string bytes;
    std::string reason;
  };
  const Case cases[] = {
      {"empty", "", "it is empty."},
      {"another version", withLine(v4, 1, "5.0"), "its first line is neither \"4.0\" nor \"1\"."},
      {"a binary file", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
       "its first line is neither \"4.0\" nor \"1\"."},
      {"only the version", "4.0\r\n", "it ends within its header."},
      {"no unit system", withLine(v4, 2, "X"), "line 2 is neither \"M\" nor \"I\"."},
      {"a count that is no number", withLine(v4, 3, "three"), "line 3 is not a whole number."},
      {"a count beyond int", withLine(v4, 3, "99999999999"), "line 3 is not a whole number."},
      {"a negative count", withLine(v4, 3, "-1"),
       "line 3 gives a negative number of calculations."},
      {"a huge count", withLine(v4, 3, "2147483647"),
       "it has 87 lines, where a project of 2147483647 calculations has 53687091187."},
      {"one cell line missing", without(87),
       "it has 86 lines, where a project of 3 calculations has 87."},
      {"one line too many", v4 + "extra\r\n",
       "it has 88 lines, where a project of 3 calculations has 87."},
      {"a cell count of another column count", withLine(v4, 3, "2"),
       "it has 87 lines, where a project of 2 calculations has 62."},
      {"too few widths", withLine(v4, 4, "150\t150\t180\t"),
       "line 4 is not a list of 4 column widths."},
      {"a width that is no number", withLine(v4, 4, "150\twide\t180\t150\t"),
       "line 4 is not a list of 4 column widths."},
      {"a row height that is no number", withLine(v4, 5, "18px"), "line 5 is not a whole number."},
      {"a colour that is no number", withLine(v4, 7, "red"), "line 7 is not a whole number."},
      {"a font size that is no number", withLine(v4, 8, ""), "line 8 is not a whole number."},
      {"a style flag that is no number", withLine(v4, 12, "yes"), "line 12 is not a whole number."},
      {"five gas texts", withLine(v4, 39, withGas.substr(0, withGas.rfind('\t'))),
       "line 39 holds gas data that are not six texts."},
      {"a tab in a note", withLine(v4, 19, "feed\tline"),
       "line 19 holds tabs, which only the medium cell of a gas may."},
      {"version 1 with a closing line missing", v1.substr(0, v1.rfind("0\r\n")),
       "it has 83 lines, where a project of version 1 has 25 lines per calculation and nine "
       "closing lines."},
      {"version 1 with a font size that is no number", withLine(v1, 75 + 5, "large"),
       "line 80 is not a whole number."},
  };
  for (const Case& c : cases) {
    const ProjectRead read = ReadProject(c.bytes, "t.dru", 3);
    EXPECT_FALSE(read.table.has_value()) << c.what;
    ASSERT_EQ(read.messages.size(), 1u) << c.what;
    // Each message is the common start plus exactly one reason, with the Error icon and no
    // project.
    EXPECT_EQ(read.messages[0].text, kErrorStart + c.reason) << c.what;
    EXPECT_EQ(read.messages[0].icon, MessageIcon::Error) << c.what;
  }
}

// Each test gets its own temporary folder, named by process id and test name, so parallel runs and
// separate tests never share files.
class ProjectFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("druck_project_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run that stopped before TearDown.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
};

TEST_F(ProjectFileOnDisk, FilesThatCannotBeReadAreNotAvailable) {
  // A missing file and a directory both get the same warning.
  for (const fs::path& path : {folder / "missing.dru", folder}) {
    const ProjectRead read = LoadProject(path, 3);
    EXPECT_FALSE(read.table.has_value()) << path;
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_EQ(read.messages[0].text, "The file is not availaible.");
    EXPECT_EQ(read.messages[0].icon, MessageIcon::Warning);
  }
  // A file far larger than any project is not read into memory.
  const fs::path huge = folder / "huge.dru";
  std::ofstream(huge) << "4.0\r\n";
  // Padding the file past kMaxProjectFileBytes with zeros makes the size alone refuse it before
  // any read.
  fs::resize_file(huge, kMaxProjectFileBytes + 1);
  const ProjectRead read = LoadProject(huge, 3);
  EXPECT_FALSE(read.table.has_value());
  ASSERT_EQ(read.messages.size(), 1u);
  EXPECT_NE(read.messages[0].text.find("larger than 32 MB"), std::string::npos);
}

TEST_F(ProjectFileOnDisk, SavedProjectsOpenAgain) {
  CalcTable table;
  table.AppendColumn(typicalRoad().source());
  const fs::path file = folder / "my plant.dru";
  // An empty string means the save succeeded.
  ASSERT_EQ(SaveProject(file, table), "");
  EXPECT_EQ(readBytes(file), WriteProject(table));
  const ProjectRead read = LoadProject(file, 3);
  ASSERT_TRUE(read.table.has_value());
  // The project name is the path as given to LoadProject.
  EXPECT_EQ(read.table->projectName(), file.string());
  EXPECT_EQ(read.table->text(1, 7), "circular/1");
}

// A write that fails half-way (here at a file size limit, which holds for root too, unlike a
// read-only folder) names the file and the reason and leaves the old file as it was.
TEST_F(ProjectFileOnDisk, AFailedSaveKeepsTheOldFile) {
  CalcTable table;
  table.AppendColumn(typicalRoad().source());
  const fs::path file = folder / "plant.dru";
  ASSERT_EQ(SaveProject(file, table), "");
  const std::string old = readBytes(file);
  // The table now differs from the saved file, so a successful save would change it.
  table.AppendColumn(calculate({10, 1}, {"10"}).source());

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // With SIGXFSZ ignored, a write past the file size limit fails with EFBIG ("File too large")
  // instead of ending the process.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 100;
  // Files this process writes may grow to only 100 bytes.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const std::string error = SaveProject(file, table);
  // The limit and signal are restored before any expectation, so a failure below cannot leave them
  // set for later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  // The message is the quoted path followed by the system's text for the failed write.
  EXPECT_EQ(error, "Cannot write \"" + file.string() + "\": File too large");
  EXPECT_EQ(readBytes(file), old);
  // Only plant.dru remains, so the failed save left no other file in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace druck
