// voltari-tool prints what an options file sets and the validity code of a record, and says what
// went wrong with an exit status that tells it.
#include "cli/tool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "grades/grade_record.h"
#include "grades/grade_report.h"

namespace fs = std::filesystem;

namespace {

// The exit status and both captured streams of one tool call, so each test can check all three
// together.
struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// Calls the tool's entry point directly with the arguments as they would follow the program name,
// writing into string streams instead of the console, so no process is started and output can be
// compared exactly.
ToolRun run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = voltari::runTool(args, out, err);
  return {status, out.str(), err.str()};
}

// The expectation shows that a keyword in capitals is read, that "wall paper off" leaves
// wallpaper=on, that the folder line gains a trailing backslash, and that every setting the file
// leaves out prints as on.
TEST(ToolOptions, PrintsTheSettingsOfAFile) {
  // The process id in the name keeps concurrent runs of the suite from sharing one file.
  const fs::path file = fs::temp_directory_path() / ("voltari-tool-" + std::to_string(::getpid()) + ".ini");
  // Binary mode keeps the "\r\n" line endings and the blank line exactly as written, so the reader
  // is tested on them.
  std::ofstream(file, std::ios::binary) << "CERTIFICATES OFF\r\n\r\nwall paper off\r\nc:\\stuff\r\n";
  const ToolRun r = run({"options", file.string()});
  // The file goes before any check, so a failing expectation leaves no file behind in the
  // temporary directory.
  fs::remove(file);
  EXPECT_EQ(r.status, voltari::kToolOk);
  EXPECT_EQ(r.out,
            "certificates=off\ngrade_storage=on\nwallpaper=on\ngrade_folder=c:\\stuff\\\n"
            "instructor_buttons=on\nauto_centring=on\n");
}

// The arguments are well formed, so an unreadable file counts as bad data, not as wrong usage.
TEST(ToolOptions, AMissingFileIsADataError) {
  const ToolRun r = run({"options", "/no/such/options.ini"});
  EXPECT_EQ(r.status, voltari::kToolDataError);
  EXPECT_NE(r.err.find("cannot read /no/such/options.ini"), std::string::npos);
}

TEST(ToolCode, PrintsTheCodeOfARecord) {
  // The record whose code the validity-code tests pin.
  const ToolRun r = run({"code", "--title", "DC Series One", "--name", "Mary Smith", "--id",
                     "123456789", "--date-time", "Mon. 05-Jun-2000 14:03:09", "--time-on-task",
                     "Time on task:  00:12:34", "--score", "85"});
  // The error stream is streamed on failure so the reason shows in the test log.
  EXPECT_EQ(r.status, voltari::kToolOk) << r.err;
  EXPECT_EQ(r.out, "validity_code=YJHNMHSPUHK\n");
}

// Both the ID and the time on task are wrong here; both messages must appear, so the tool reports
// every bad field rather than stopping at the first, and prints nothing on standard output.
TEST(ToolCode, RefusesFieldsThatAreNotNumbers) {
  const ToolRun r = run({"code", "--title", "T", "--name", "Mary", "--id", "12x", "--date-time",
                     "Mon. 05-Jun-2000 14:03:09", "--time-on-task", "00:12:34", "--score", "85"});
  EXPECT_EQ(r.status, voltari::kToolDataError);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("the ID is not a number"), std::string::npos);
  EXPECT_NE(r.err.find("time on task cannot be read"), std::string::npos);
}

// In order: no command, an unknown command, a command without its file, an option without its
// value, an unknown option, and a code command missing most of its fields; each must print the
// usage text.
TEST(ToolUsage, WrongArgumentsAreUsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"frobnicate"}, {"options"}, {"code", "--title"}, {"code", "--colour", "red"},
      {"code", "--title", "T"}};
  for (const auto& args : cases) {
    const ToolRun r = run(args);
    EXPECT_EQ(r.status, voltari::kToolUsageError) << (args.empty() ? "" : args[0]);
    EXPECT_NE(r.err.find("usage: voltari-tool"), std::string::npos);
  }
}

// Lets the suite find its fixture files when run from a build folder; without the variable, paths
// are taken from the current directory.
std::string sourceDir() {
  const char* dir = std::getenv("SUITE_SOURCE_DIR");
  return dir != nullptr ? dir : ".";
}

// Standard output of a shell command.
std::string commandOutput(const std::string& command) {
  std::string text;
  // When the pipe cannot be opened the text stays empty, so a missing pdfinfo or pdftotext shows
  // up as a failed expectation, not a crash.
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    // Reads until fread returns 0, appending only the bytes actually read in each pass.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
}

// The page count pdfinfo reports; -1 when it reports none.
int pdfPages(const std::string& info) {
  // "Pages:" is six characters long; atoi skips the spaces pdfinfo puts before the number.
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// Each test gets its own folder, named after the process and the test, and TearDown removes it
// with everything inside.
class ToolReport : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("voltari-report-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// The fixture path is built from sourceDir, so this test needs the source tree.
TEST_F(ToolReport, PrintsTheRowsWithTheirMarks) {
  // The fixture of the grade report tests: record 2 damaged, 3 a duplicate, 4 a changed score.
  const ToolRun r = run({"report", sourceDir() + "/voltari/grades/tests/data/g1234567.89"});
  EXPECT_EQ(r.status, voltari::kToolOk) << r.err;
  std::istringstream lines(r.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  // One header row plus one row per record in the fixture.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].substr(0, 16), "Name            ");
  const char* marks[] = {"00:12:34", "00:20:00 E!", "00:12:34  D!", "00:12:34 E!  S!", "01:00:00"};
  // Everything from column 85 on is compared, so the time on task and the marks after it must
  // start exactly there.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[1 + i].substr(85), marks[i]) << "row " << i + 1;
}

// The validity code belongs to the same fields with a plain name, so changing the name must also
// earn the record an E! mark.
TEST_F(ToolReport, EscapesControlCharactersOfTheRecords) {
  // A name with a terminal escape sequence (clear the screen) must not reach the terminal as is.
  voltari::GradeRecord record{"DC Series One", "Mary\x1b[2J\x07Smith", "123456789",
                              "Mon. 05-Jun-2000 14:03:09", "Time on task:  00:12:34", "85",
                              "YJHNMHSPUHK"};
  // The file is named like a grade file, a "g" and digits, so only its content is under test.
  std::ofstream(dir_ / "g55", std::ios::binary) << voltari::recordText(record);
  const ToolRun r = run({"report", (dir_ / "g55").string()});
  EXPECT_EQ(r.status, voltari::kToolOk) << r.err;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(r.out.find('\x07'), std::string::npos);
  // The escape and bell characters are shown as \x with two upper-case hex digits, and the rest of
  // the name stays in place.
  EXPECT_NE(r.out.find("\nMary\\x1B[2J\\x07Smith "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" E!"), std::string::npos);
}

// One byte over the limit is enough to be refused; resize_file makes the file sparse, so the test
// stays cheap.
TEST_F(ToolReport, RefusesAFileFarLargerThanAnyGradeFile) {
  const fs::path huge = dir_ / "g77";
  std::ofstream(huge, std::ios::binary).close();
  fs::resize_file(huge, voltari::kMaxGradeFileBytes + 1);  // sparse: no disk space used
  const ToolRun r = run({"report", huge.string()});
  EXPECT_EQ(r.status, voltari::kToolDataError);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("too large for a grade file"), std::string::npos) << r.err;
}

// Three refusals: a name that is no grade file's, a grade file that does not exist, and a folder.
TEST_F(ToolReport, RefusesFilesThatAreNoGradeFiles) {
  std::ofstream(dir_ / "notes.txt") << "hello\n";
  const ToolRun r = run({"report", (dir_ / "notes.txt").string()});
  EXPECT_EQ(r.status, voltari::kToolDataError);
  EXPECT_NE(r.err.find("Improper file type. Select another file."), std::string::npos);
  EXPECT_EQ(run({"report", (dir_ / "g404").string()}).status, voltari::kToolDataError);
  // A folder with a grade file's name is no file to report on, not an empty report.
  fs::create_directories(dir_ / "g12");
  const ToolRun folder = run({"report", (dir_ / "g12").string()});
  EXPECT_EQ(folder.status, voltari::kToolDataError);
  EXPECT_TRUE(folder.out.empty()) << folder.out;
  EXPECT_NE(folder.err.find("cannot read " + (dir_ / "g12").string()), std::string::npos)
      << folder.err;
}

// 43 and 89 are the largest counts that fit one and two pages, and 50 and 90 lie past them, so a
// one-row error in the layout changes a page count.
TEST_F(ToolReport, WritesAPdfOfTheExpectedPages) {
  // Helvetica 8 pt on A4 (595.276 x 841.89 pt): margins 45.8 and 56.1, h = 8.  Rows at
  // 56.1 + 4h + 16k while below 841.89 - 56.1 - 8 = 777.8: 43 rows on page 1, then 46 rows from the
  // top margin on page 2; 50 records take two pages, 90 three.
  voltari::GradeRecord record{"DC Series One", "Mary Smith", "123456789",
                              "Mon. 05-Jun-2000 14:03:09", "Time on task:  00:12:34", "85",
                              "YJHNMHSPUHK"};
  for (const auto& [count, pages] : {std::pair{43, 1}, std::pair{50, 2}, std::pair{89, 2},
                                     std::pair{90, 3}}) {
    const fs::path file = dir_ / ("g" + std::to_string(count));
    // Every record is the same, so each after the first is a duplicate.
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < count; ++i) out << voltari::recordText(record);
    out.close();
    const fs::path pdf = dir_ / ("report" + std::to_string(count) + ".pdf");
    const ToolRun r = run({"report", file.string(), "--pdf", pdf.string()});
    ASSERT_EQ(r.status, voltari::kToolOk) << r.err;
    // Needs pdfinfo on the path; without it pdfPages returns -1 and the expectation fails.
    const std::string info = commandOutput("pdfinfo '" + pdf.string() + "'");
    EXPECT_EQ(pdfPages(info), pages) << count << " records\n" << info;
    EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;
  }
  // With "-" pdftotext writes the text to its standard output, which commandOutput captures.
  const std::string text = commandOutput("pdftotext -layout '" + (dir_ / "report50.pdf").string() + "' -");
  EXPECT_NE(text.find("GRADE REPORT"), std::string::npos) << text;
  EXPECT_NE(text.find("Mary Smith"), std::string::npos);
  // D! appears because the 50 records are identical.
  EXPECT_NE(text.find("D!"), std::string::npos);
  // The tool must leave no temporary file next to the output once it succeeds.
  EXPECT_FALSE(fs::exists(dir_ / "report50.pdf.tmp"));
}

// The folder in the path does not exist, so writing the PDF fails after the report has been laid
// out.
TEST_F(ToolReport, APdfThatCannotBeWrittenIsADataError) {
  const fs::path out = dir_ / "no-such-dir" / "out.pdf";
  const ToolRun r =
      run({"report", sourceDir() + "/voltari/grades/tests/data/g1234567.89", "--pdf", out.string()});
  EXPECT_EQ(r.status, voltari::kToolDataError);
  // The instructor learns which file and why, not a code of the PDF library.
  EXPECT_NE(r.err.find("cannot write " + out.string() + ": No such file or directory"),
            std::string::npos)
      << r.err;
}

// A dash sends the PDF to standard output, with no rows before it.
TEST_F(ToolReport, WritesThePdfAloneToStandardOutputForADash) {
  const ToolRun r =
      run({"report", sourceDir() + "/voltari/grades/tests/data/g1234567.89", "--pdf", "-"});
  ASSERT_EQ(r.status, voltari::kToolOk) << r.err;
  // rfind starting at position 0 only matches at the start, so this checks the output begins with
  // the PDF header.
  EXPECT_EQ(r.out.rfind("%PDF-", 0), 0u);  // no report rows before the document
  EXPECT_EQ(r.out.find("Name "), std::string::npos);
  std::ofstream(dir_ / "out.pdf", std::ios::binary) << r.out;
  EXPECT_EQ(pdfPages(commandOutput("pdfinfo '" + (dir_ / "out.pdf").string() + "'")), 1);
  // The dash must never become a file named "-" in the current directory.
  EXPECT_FALSE(fs::exists("-"));
}

// The link must survive and its target must now hold the new one-page report, so the tool writes
// through the link rather than replacing it.
TEST_F(ToolReport, APdfGivenThroughALinkReplacesTheLinkedFile) {
  fs::create_directories(dir_ / "reports");
  std::ofstream(dir_ / "reports" / "class.pdf") << "last week's report";
  fs::create_symlink(dir_ / "reports" / "class.pdf", dir_ / "latest.pdf");
  const ToolRun r = run({"report", sourceDir() + "/voltari/grades/tests/data/g1234567.89", "--pdf",
                         (dir_ / "latest.pdf").string()});
  ASSERT_EQ(r.status, voltari::kToolOk) << r.err;
  EXPECT_TRUE(fs::is_symlink(dir_ / "latest.pdf"));
  EXPECT_EQ(pdfPages(commandOutput("pdfinfo '" + (dir_ / "reports" / "class.pdf").string() + "'")), 1);
}

// The value of key `key` in key=value output; "" when missing.
std::string valueOf(const std::string& out, const std::string& key) {
  // The leading newline lets the first key match the same pattern as every later one.
  const std::string text = "\n" + out;
  const std::size_t at = text.find("\n" + key + "=");
  if (at == std::string::npos) return "";
  // Skips the newline, the key and "=": in "\na=1\nb=2\n" key "b" is found at 4, so the value
  // starts at 7 and reads "2"; with no final newline the value runs to the end.
  const std::size_t start = at + key.size() + 2;
  return text.substr(start, text.find('\n', start) - start);
}

// RT is 1000 + 1500 + 680 = 3180 ohms; Vs is 3180 x 4.7 mA = 14.946 V, but the 32-bit current lies
// just below 4.7 mA and the text is cut, not rounded, so it shows 14.945.
TEST(ToolCircuit, PrintsTheAnswerSheetForGivenDraws) {
  // Series Two, 1000 + 1500 + 680 ohms at 4.7 mA, the current given in row 4.
  ToolRun r = run({"circuit", "--family", "1", "--variant", "2", "--r1", "1000", "--r2", "1500",
                   "--r3", "680", "--r4", "470", "--k", "47", "--choice", "2"});
  ASSERT_EQ(r.status, voltari::kToolOk) << r.err;
  EXPECT_EQ(valueOf(r.out, "exercise"), "Series Two");
  EXPECT_EQ(valueOf(r.out, "topic_title"), "DC Series Two");
  EXPECT_EQ(valueOf(r.out, "circuit.source"), "? Vs");
  EXPECT_EQ(valueOf(r.out, "row.1.caption"), "RT");
  EXPECT_EQ(valueOf(r.out, "row.1.unit"), "Ω");
  EXPECT_EQ(valueOf(r.out, "row.1.value"), "3180");
  EXPECT_EQ(valueOf(r.out, "row.1.points"), "9");
  EXPECT_EQ(valueOf(r.out, "row.4.given"), "yes");
  EXPECT_EQ(valueOf(r.out, "row.4.text"), "4.6999");  // 4.7 mA held in 32 bits
  EXPECT_EQ(valueOf(r.out, "row.4.points"), "0");
  EXPECT_EQ(valueOf(r.out, "row.9.caption"), "Vs");
  EXPECT_EQ(valueOf(r.out, "row.9.text"), "14.945");
  EXPECT_EQ(valueOf(r.out, "base_points"), "1");

  // The network: 3 A and -5 A through 4 and 2 ohms, 7 ohms shared: both sources reversed.
  r = run({"circuit", "--family", "5", "--variant", "1", "--i1", "3", "--i2", "-5", "--r1", "4",
           "--r2", "2", "--r3", "7"});
  ASSERT_EQ(r.status, voltari::kToolOk) << r.err;
  EXPECT_EQ(valueOf(r.out, "circuit.source"), "2V");
  EXPECT_EQ(valueOf(r.out, "circuit.source2_reversed"), "yes");
  EXPECT_EQ(valueOf(r.out, "row.6.used"), "no");
  EXPECT_EQ(valueOf(r.out, "row.9.value"), "2");
  EXPECT_EQ(valueOf(r.out, "row.12.value"), "14");
  EXPECT_EQ(valueOf(r.out, "row.12.points"), "16");
}

// For family 1, variant 1, k lies between 20 and 98.
TEST(ToolCircuit, RefusesDrawsTheProgramCannotMake) {
  const std::vector<std::string> base = {"circuit", "--family", "1", "--variant", "1", "--r1",
                                         "1000", "--r2", "1500", "--r3", "680", "--r4", "470"};
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = base;
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  };
  EXPECT_EQ(with({"--k", "47"}).status, voltari::kToolOk);
  const ToolRun outOfRange = with({"--k", "99"});
  EXPECT_EQ(outOfRange.status, voltari::kToolDataError);
  EXPECT_NE(outOfRange.err.find("k is 20 to 98"), std::string::npos) << outOfRange.err;
  // "4.7" is not a whole number, so it fails as usage, unlike a whole number out of range, which
  // is bad data.
  EXPECT_EQ(with({"--k", "4.7"}).status, voltari::kToolUsageError);
  EXPECT_EQ(with({}).status, voltari::kToolUsageError);  // --k missing
  EXPECT_EQ(run({"circuit", "--family", "9", "--variant", "1"}).status, voltari::kToolUsageError);
}

// The instruments of a troubleshooting board against ngspice operating points of the same board
// and fault, run once on the netlists in tests/ngspice (ngspice -b FILE.cir) and frozen here
// (ngspice prints 7 significant digits).
TEST(ToolTrouble, ReadingsAgreeWithACircuitSimulator) {
  // One board, fault and draw, with the values the simulator printed for them.
  struct Case {
    std::vector<std::string> args;
    double supplyVolts;
    // v(u2) v(u3) v(l1) v(l2) v(l3) v(l4) and the supply current (A), as ngspice printed them.
    std::array<double, 7> simulated;
  };
  // Series check: R4 shorted leaves 220 + 560 + 1200 = 1980 ohms, so 7 mA gives 13.86 V, LowerOne
  // and LowerTwo read 7 mA x 1760 = 12.32 V, and UpperTwo and UpperThree 7 mA x 1200 = 8.4 V.
  // Parallel: 12.3 mA x 560 = 6.888 V over 560 || 1200 = 381.8 ohms gives 18.04 mA.
  const Case cases[] = {
      {{"--circuit", "series", "--r1", "220", "--k", "7", "--fault", "7"},
       13.860001,
       {8.400001, 8.400001, 12.32000, 12.32000, 0, 0, 7.00000e-03}},
      {{"--circuit", "parallel", "--r1", "270", "--k", "123", "--fault", "3"},
       6.8879995,
       {6.887999, 6.887999, 6.887999, 0, 0, 0, 1.80400e-02}},
      {{"--circuit", "series-parallel", "--r1", "220", "--k", "200", "--fault", "8"},
       27.158974,
       {27.15897, 0, 0, 0, 0, 0, 1.71948e-01}},
  };
  const char* keys[] = {"point.UpperTwo", "point.UpperThree", "point.LowerOne",
                        "point.LowerTwo", "point.LowerThree", "point.LowerFour"};
  for (const Case& c : cases) {
    std::vector<std::string> args = {"trouble"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ToolRun r = run(args);
    ASSERT_EQ(r.status, voltari::kToolOk) << r.err;
    EXPECT_DOUBLE_EQ(std::stod(valueOf(r.out, "supply_voltage")), c.supplyVolts) << c.args[1];
    // Compared as text: UpperOne must print exactly as the supply voltage does.
    EXPECT_EQ(valueOf(r.out, "point.UpperOne"), valueOf(r.out, "supply_voltage"));
    EXPECT_EQ(valueOf(r.out, "point.UpperFour"), "0");
    for (std::size_t i = 0; i < 6; ++i) {
      // Points may differ by one millionth of the supply voltage, plus a tiny absolute margin so
      // that 0 V points compare too.
      EXPECT_NEAR(std::stod(valueOf(r.out, keys[i])), c.simulated[i], 1e-6 * c.supplyVolts + 1e-9)
          << c.args[1] << " " << keys[i];
    }
    // The simulator printed the current to six digits, so a relative margin of 5e-6 covers its
    // rounding.
    EXPECT_NEAR(std::stod(valueOf(r.out, "supply_current_ma")) / 1000, c.simulated[6],
                5e-6 * c.simulated[6])
        << c.args[1];
  }
}

TEST(ToolTrouble, NamesTheFaultAndPrintsMeterTexts) {
  const ToolRun r =
      run({"trouble", "--circuit", "series", "--r1", "220", "--k", "7", "--fault", "7"});
  EXPECT_EQ(valueOf(r.out, "circuit"), "series");
  EXPECT_EQ(valueOf(r.out, "topic_title"), "DC Troubleshooting 1");
  EXPECT_EQ(valueOf(r.out, "fault_name"), "R4 Shorted");
  EXPECT_EQ(valueOf(r.out, "r1"), "220");
  EXPECT_EQ(valueOf(r.out, "r4"), "390");
  // 8.4 V as a 32-bit value is 8.40000095...: the meter shows its first 7 characters.
  EXPECT_EQ(valueOf(r.out, "point.UpperTwo.text"), "8.40000");
  // 7 mA is exact enough in 32 bits that its text is the bare "7".
  EXPECT_EQ(valueOf(r.out, "supply_current_ma.text"), "7");
  // R4 belongs to the series board only; faults 11 and 12 of the others read as no faults.
  const ToolRun p =
      run({"trouble", "--circuit", "parallel", "--r1", "270", "--k", "100", "--fault", "11"});
  EXPECT_EQ(valueOf(p.out, "r4"), "");
  EXPECT_EQ(valueOf(p.out, "fault_name"), "No Faults");
  const ToolRun none =
      run({"trouble", "--circuit", "parallel", "--r1", "270", "--k", "100", "--fault", "10"});
  // Everything from "r1=" on must match, so fault 11 gives exactly the readings of fault 10; the
  // lines before it may differ.
  EXPECT_EQ(p.out.substr(p.out.find("r1=")), none.out.substr(none.out.find("r1=")));
  // --help lists the faults of each board by number.
  const ToolRun help = run({"--help"});
  // The help text must list the faults of each board by number, as the fault option takes them.
  EXPECT_NE(help.out.find("series-parallel: 1 Trace 1 Open, 2 Trace 2 Open"), std::string::npos);
  EXPECT_NE(help.out.find("9 R1 or R2 Shorted, 10 No Faults"), std::string::npos);
}

TEST(ToolTrouble, RefusesWhatTheProgramCannotDraw) {
  const auto with = [](const std::string& circuit, const std::string& r1, const std::string& k,
                       const std::string& fault) {
    return run({"trouble", "--circuit", circuit, "--r1", r1, "--k", k, "--fault", fault});
  };
  struct Case {
    ToolRun r;
    int status;
    const char* message;
  };
  // Every run happens while the array is built, before any check.
  const Case cases[] = {
      {with("parallel", "270", "159", "1"), voltari::kToolDataError, "k is 160 to 499"},
      {with("parallel", "270", "250", "3"), voltari::kToolDataError, "k is 80 to 249"},
      {with("series", "270", "15", "1"), voltari::kToolDataError, "k is 3 to 14"},
      {with("series", "330", "5", "1"), voltari::kToolDataError, "r1 is 270 or 220"},
      {with("series", "270", "5", "13"), voltari::kToolDataError, "the fault is 1 to 12"},
      {with("series", "270", "5", "0"), voltari::kToolDataError, "the fault is 1 to 12"},
      {with("loop", "270", "5", "1"), voltari::kToolUsageError,
       "series, parallel or series-parallel"},
      {with("series", "270", "5.5", "1"), voltari::kToolUsageError, "--k takes a whole number"},
      {run({"trouble", "--circuit", "series", "--r1", "270", "--k", "5"}), voltari::kToolUsageError,
       "--fault is missing"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.r.status, c.status) << c.message;
    EXPECT_NE(c.r.err.find(c.message), std::string::npos) << c.r.err;
    // No case may print any readings on standard output.
    EXPECT_TRUE(c.r.out.empty()) << c.message;
  }
}

// The ohmmeter of the main menu: the start reading of the program and the range states.
TEST(ToolOhmmeter, PrintsTheReadingOfTheSwitchedResistors) {
  // 2 x (270 || 560 || 1200) = 316.318 ohms; the 32-bit value is 316.3179931640625.
  const ToolRun start = run({"ohmmeter"});
  EXPECT_EQ(start.status, voltari::kToolOk);
  EXPECT_EQ(valueOf(start.out, "resistor.a"), "270 ohms");
  EXPECT_EQ(valueOf(start.out, "resistor.f"), "270 ohms");
  EXPECT_EQ(valueOf(start.out, "reading"), "316.318");
  // The reading shows the value rounded, while the display keeps the first seven characters of the
  // full 32-bit text, so it ends in 7.
  EXPECT_EQ(valueOf(start.out, "display"), "316.317");
  EXPECT_EQ(valueOf(start.out, "range"), "");

  // With the first three positions open the meter shows 9999999 and reports Over Range.
  const ToolRun open = run({"ohmmeter", "--resistors", "open,open,open,270,560,1200"});
  EXPECT_EQ(valueOf(open.out, "resistor.b"), "open");
  EXPECT_EQ(valueOf(open.out, "display"), "9999999");
  EXPECT_EQ(valueOf(open.out, "range"), "Over Range");
  // "short" and "shorted" both mark a shorted resistor, which is printed as "shorted".
  const ToolRun shorts = run({"ohmmeter", "--resistors", "short,560,1200,270,shorted,1200"});
  EXPECT_EQ(valueOf(shorts.out, "resistor.a"), "shorted");
  EXPECT_EQ(valueOf(shorts.out, "display"), ".00001");
  EXPECT_EQ(valueOf(shorts.out, "range"), "Under Range");

  // Refused: five values, seven values, a 1000 that is not among the listed resistor values, and
  // the option with no list.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"ohmmeter", "--resistors", "270,560,1200,560,1200"},
        {"ohmmeter", "--resistors", "270,560,1200,560,1200,270,270"},
        {"ohmmeter", "--resistors", "270,560,1000,560,1200,270"},
        {"ohmmeter", "--resistors"}}) {
    const ToolRun r = run(bad);
    EXPECT_EQ(r.status, voltari::kToolUsageError) << bad.back();
    EXPECT_TRUE(r.out.empty());
  }
}

TEST(ToolCheck, AnswersAsTheCheckWindow) {
  std::vector<std::string> args = {"check", "--title", "DC Series One", "--name", "Mary Smith",
                                   "--id", "123456789", "--date-time", "Mon. 05-Jun-2000 14:03:09",
                                   "--score", "85", "--time-on-task", "00:12:34", "--code",
                                   "YJHNMHSPUHK"};
  ToolRun r = run(args);
  EXPECT_EQ(r.status, voltari::kToolOk);
  EXPECT_EQ(r.out, "verdict=VALID DATA\n");
  // Index 10 holds the score's value, index 12 that of the time on task; reordering the list would
  // break these changes.
  args[10] = "95";  // the score
  r = run(args);
  EXPECT_EQ(r.status, voltari::kToolDataError);
  EXPECT_EQ(r.out, "verdict=One or more items invalid\n");
  args[10] = "85";
  // The code command accepted the "Time on task:" prefix, but the check command reports it as an
  // entry error.
  args[12] = "Time on task:  00:12:34";
  r = run(args);
  EXPECT_EQ(r.out,
            "entry_error=Data Entry Error - Time on task\nverdict=One or more items invalid\n");
}

}  // namespace
