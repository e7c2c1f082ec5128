// druck-calc --project reads a project file (the fixtures of the project reader, written byte by
// byte from the documented layout) and prints its cells and total, or writes its CSV.
#include "cli/project_command.h"
#include "cli/calc_command.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace druck {
namespace {

namespace fs = std::filesystem;

// Builds the path under the folder named by SUITE_SOURCE_DIR, or under the current directory when
// that variable is unset, into the project reader's own test data.
std::string fixture(const char* name) {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return (fs::path(source != nullptr ? source : ".") / "druck/project/tests/data" / name).string();
}

// Reads in binary mode, so the CRLF line ends of the project files reach the tests unchanged and
// byte offsets match the file.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Holds one command-line run: its exit status, both output streams, and the key=value lines of the
// standard output split into a map. The exit status stays -1 until `run` sets it.
struct CliRun {
  int exit = -1;
  std::string out;
  std::string err;
  std::map<std::string, std::string> keys;
};

// Calls RunCalcCommand with in-memory streams in place of the console. Each output line is split
// at its first '=', so a value may itself contain '='. A later line with the same key overwrites
// the earlier one. Lines without '=' are skipped, so JSON output leaves the map nearly empty, and
// the JSON tests search `out` directly.
CliRun run(std::vector<std::string> args) {
  std::ostringstream out;
  std::ostringstream err;
  CliRun result;
  result.exit = RunCalcCommand(args, out, err);
  result.out = out.str();
  result.err = err.str();
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) result.keys[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return result;
}

class ProjectCommand : public ::testing::Test {
 protected:
  // The folder name joins the process id and the test name, so tests and concurrent runs never
  // share a folder. remove_all clears whatever an aborted earlier run left behind.
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("druck_cli_project_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // A copy of the version 4.0 fixture with its unit line replaced.
  std::string usProject() const {
    // The unit line is the first CRLF-framed "M". Swapping it for "I" keeps the length at 5 bytes,
    // so nothing else in the file moves. If the pattern were missing, find would return npos and
    // replace would throw std::out_of_range.
    std::string bytes = readBytes(fixture("v4_three_columns.dru"));
    bytes.replace(bytes.find("\r\nM\r\n"), 5, "\r\nI\r\n");
    const fs::path file = folder / "us.dru";
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }

  fs::path folder;
};

// The fixture's three columns: water in a pipe, air with its gas data, a branch.
TEST_F(ProjectCommand, PrintsEveryColumnAndTheTotal) {
  const CliRun r = run({"--project", fixture("v4_three_columns.dru")});
  // The output streams are appended to the failure message, so a wrong status shows what the
  // command printed.
  ASSERT_EQ(r.exit, kProjectExitRead) << r.out << r.err;
  const std::map<std::string, std::string> expected = {
      {"units", "metric"},
      {"calculations", "3"},
      {"column.1.number", "1"},
      {"column.1.medium", "Water"},
      {"column.1.condition", "liquid"},
      {"column.1.specification", "feed line"},
      {"column.1.element", "1.1"},
      {"column.1.element_name", "circular"},
      {"column.1.quantity", "1"},
      {"column.1.dimension1", "Diameter of pipe D in mm: 100.000"},
      {"column.1.dimension1_value", "100"},
      {"column.1.dimension3", ""},
      {"column.1.flow_m3h", "1"},
      {"column.1.viscosity_micro_pa_s", "1002"},
      {"column.1.re1", "3523"},
      {"column.1.regime", "turbulent"},
      {"column.1.w2_m_s", ""},
      {"column.1.dp_mbar", "0.003"},
      {"column.2.condition", "gas"},
      {"column.2.gas_p1", "2"},
      {"column.2.gas_t1_unit", "°C"},
      {"column.2.re1", "23600"},
      {"column.3.element", "5.5"},
      {"column.3.dimension4", "Angle w in degree: 45"},
      {"column.3.dimension4_value", "45"},
      {"column.3.dp_branch_mbar", "0.961"},
      {"column.3.zeta_branch", "1.539"},
      {"total", "0.226 mbar or 0.000 bar"},
      {"status", "read"},
  };
  // ASSERT_TRUE comes before at(), so a missing key ends the test with its name instead of
  // throwing. Keys not listed here are printed but not compared.
  for (const auto& [key, value] : expected) {
    ASSERT_TRUE(r.keys.contains(key)) << key;
    EXPECT_EQ(r.keys.at(key), value) << key;
  }
  // 0.003 + 0.211 + 0.012 mbar.
  EXPECT_NEAR(std::stod(r.keys.at("total_mbar")), 0.226, 1e-12);
  // The bar total is the mbar total divided by 1000: 0.226 mbar gives 0.000226 bar. The text
  // "0.000 bar" is that value rounded to three decimals.
  EXPECT_NEAR(std::stod(r.keys.at("total_bar")), 0.000226, 1e-15);
  EXPECT_FALSE(r.keys.contains("column.1.gas_p1"));  // a liquid has no gas data
  // The fixture has exactly three columns, so no fourth is printed.
  EXPECT_FALSE(r.keys.contains("column.4.number"));
  // A cleanly read version 4.0 file produces no messages.
  EXPECT_FALSE(r.keys.contains("message.1.text"));
}

TEST_F(ProjectCommand, UsProjectsNameTheirUnitsInTheKeys) {
  // With US units the key names change with them. Flow is given in gal/min and pressure drop in
  // lbw./sq.ft., and the metric keys are absent.
  const CliRun r = run({"--project", usProject()});
  ASSERT_EQ(r.exit, kProjectExitRead) << r.out;
  EXPECT_EQ(r.keys.at("units"), "US");
  EXPECT_EQ(r.keys.at("column.1.flow_gal_min"), "1");
  EXPECT_EQ(r.keys.at("column.1.dp_lbw_sqft"), "0.003");
  EXPECT_FALSE(r.keys.contains("column.1.dp_mbar"));
  EXPECT_NEAR(std::stod(r.keys.at("total_lbw_sqft")), 0.226, 1e-12);
  // 0.226 lbw./sq.ft. / 144 = 0.0015694 psi.
  EXPECT_NEAR(std::stod(r.keys.at("total_psi")), 0.0015694, 1e-7);
}

TEST_F(ProjectCommand, JsonCarriesTheSameContent) {
  // The fragments pin the JSON layout too: four spaces before the column object and six before its
  // fields. A change of indentation fails here.
  const CliRun r = run({"--project", fixture("v4_three_columns.dru"), "--json"});
  ASSERT_EQ(r.exit, kProjectExitRead);
  for (const char* part :
       {"\"status\": \"read\"", "\"units\": \"metric\"", "\"calculations\": 3", "\"messages\": [],",
        "\"columns\": [\n    {\n      \"number\": 1,", "\"gas_t1_unit\": \"°C\"",
        "\"option\": null", "\"dp_mbar\": 0.012", "\"total\": \"0.226 mbar or 0.000 bar\""}) {
    EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
  }
}

// Pressure drops whose sum passes the largest double (only a hand-made file holds such cells):
// the JSON stays valid, with null for the totals that are no number.
TEST_F(ProjectCommand, ATotalBeyondTheLargestNumberIsNullInJson) {
  std::string bytes = readBytes(fixture("v4_three_columns.dru"));
  // Lines 36 and 61 are the pressure drops in mbar of columns 1 and 2 ("0.003", "0.211").
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  // These assertions stop the test if the fixture's layout moved, before the wrong lines are
  // overwritten.
  ASSERT_EQ(lines[35], "0.003");
  ASSERT_EQ(lines[60], "0.211");
  // Each 1E+308 fits in a double, but their sum of 2E+308 passes the largest double (about
  // 1.8E+308) and becomes infinite.
  lines[35] = lines[60] = "1E+308";
  const fs::path file = folder / "huge.dru";
  std::ofstream out(file, std::ios::binary);
  // Every line, the last included, is written back with CRLF.
  for (const std::string& line : lines) out << line << "\r\n";
  out.close();
  const CliRun r = run({"--project", file.string(), "--json"});
  ASSERT_EQ(r.exit, kProjectExitRead) << r.out << r.err;
  // total_mbar is followed by a comma and total_bar by a newline. This also checks that total_bar
  // is the last field of its object.
  EXPECT_NE(r.out.find("\"total_mbar\": null,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"total_bar\": null\n"), std::string::npos) << r.out;
}

// Version 1 with its orifice: the message comes with the columns.
TEST_F(ProjectCommand, MessagesOfReadingArePrinted) {
  // The version 1 fixture still reads with exit kProjectExitRead. Its orifice yields a message
  // with the icon "error", while the other columns are printed.
  const CliRun r = run({"--project", fixture("v1_three_columns.dru")});
  ASSERT_EQ(r.exit, kProjectExitRead);
  EXPECT_EQ(r.keys.at("message.1.icon"), "error");
  EXPECT_NE(r.keys.at("message.1.text").find("of type \"Orifice\""), std::string::npos);
  EXPECT_EQ(r.keys.at("column.2.element"), "9.2");
  EXPECT_NEAR(std::stod(r.keys.at("total_mbar")), 991.737, 1e-9);
}

TEST_F(ProjectCommand, UnreadableFilesSaySo) {
  const fs::path damaged = folder / "damaged.dru";
  // A file whose first line is "5.0", which is neither "4.0" nor "1".
  std::ofstream(damaged, std::ios::binary) << "5.0\r\nM\r\n";
  struct Case {
    std::string file;
    std::string text;
  };
  // The texts are compared verbatim, spelling included. The "\\n" is a backslash followed by n in
  // the output, so a message of two lines stays on one key=value line.
  const Case cases[] = {
      {(folder / "missing.dru").string(), "The file is not availaible."},
      {damaged.string(), "The project file \"" + damaged.string() +
                             "\" can not be read:\\nits first line is neither \"4.0\" nor \"1\"."},
  };
  for (const Case& c : cases) {
    const CliRun r = run({"--project", c.file});
    EXPECT_EQ(r.exit, kProjectExitUnreadable) << c.file;
    EXPECT_EQ(r.keys.at("message.1.text"), c.text);
    EXPECT_EQ(r.keys.at("status"), "unreadable");
    // An unreadable file still gives valid JSON, with null in place of the columns.
    const CliRun json = run({"--project", c.file, "--json"});
    EXPECT_NE(json.out.find("\"columns\": null"), std::string::npos);
  }
}

TEST_F(ProjectCommand, CsvGoesToAFileOrToStandardOutput) {
  const fs::path csv = folder / "table.csv";
  // With a file name after --csv, nothing goes to standard output.
  const CliRun toFile = run({"--project", fixture("v4_three_columns.dru"), "--csv", csv.string()});
  ASSERT_EQ(toFile.exit, kProjectExitRead) << toFile.err;
  EXPECT_TRUE(toFile.out.empty());
  const std::string bytes = readBytes(csv);
  // The CSV starts with the UTF-8 byte order mark EF BB BF. The header row follows: "Calculating
  // number:,1,2,3" is 25 characters, plus CRLF makes 27.
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(bytes.substr(3, 27), "Calculating number:,1,2,3\r\n");
  // Reynolds numbers are printed either plain or with a four-digit exponent: 23600 is printed as
  // 2.36E+0004.
  EXPECT_NE(bytes.find("\r\nReynolds number:,3523,2.36E+0004,3.52E+0004\r\n"), std::string::npos);

  // "-" sends the same bytes, the byte order mark included, to standard output.
  const CliRun toOut = run({"--project", fixture("v4_three_columns.dru"), "--csv", "-"});
  EXPECT_EQ(toOut.exit, kProjectExitRead);
  EXPECT_EQ(toOut.out, bytes);

  // A folder that does not exist: the error names the file, nothing is left behind.
  const fs::path nowhere = folder / "gone" / "table.csv";
  const CliRun failed =
      run({"--project", fixture("v4_three_columns.dru"), "--csv", nowhere.string()});
  // An unwritable target gives its own exit status, and the error text quotes the path.
  EXPECT_EQ(failed.exit, kProjectExitNotWritten);
  EXPECT_NE(failed.err.find("Cannot write \"" + nowhere.string() + "\": "), std::string::npos)
      << failed.err;
}

TEST_F(ProjectCommand, UsageErrors) {
  const std::string file = fixture("v4_three_columns.dru");
  // Each case is refused as a usage error. The cases mix in options of the single calculation,
  // combine --csv with --json, give an empty CSV name, use --csv without --project, or give
  // --project without a file.
  const std::vector<std::vector<std::string>> cases = {
      {"--project", file, "--v1", "100"},
      {"--project", file, "--gas"},
      {"--project", file, "--list-elements"},
      {"--project", file, "--csv", "-", "--json"},
      {"--project", file, "--csv", ""},
      {"--csv", "-"},
      {"--project"},
  };
  for (const auto& args : cases) {
    const CliRun r = run(args);
    // args.back() labels the failing case in the message.
    EXPECT_EQ(r.exit, kExitUsage) << args.back();
    EXPECT_TRUE(r.out.empty()) << args.back();
    EXPECT_NE(r.err.find("druck-calc: "), std::string::npos) << args.back();
  }
}

}  // namespace
}  // namespace druck
