// druck-calc --curve on tables built through the engine: the printed points against the friction
// equation, the options of the range and the medium, every way a run ends, and the CSV.
#include "cli/curve_command.h"
#include "cli/curve_output.h"

#include "project/project_file.h"
#include "project/tests/calculation_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace druck {
namespace {

struct Printed {
  int exit = -1;
  std::string out;
  std::string err;

  // The value of "key=" on its own line; "" when there is none.
  std::string value(const std::string& key) const {
    const std::string prefix = key + "=";
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with(prefix)) return line.substr(prefix.size());
    }
    return {};
  }
  double number(const std::string& key) const { return std::strtod(value(key).c_str(), nullptr); }
};

Printed curve(const CalcTable& table, std::vector<std::string> args) {
  args.insert(args.begin(), {"--curve", "plant.dru"});
  std::ostringstream out;
  std::ostringstream err;
  Printed printed;
  printed.exit = RunCurveOnTable(ParseCurveOptions(args), table, "plant.dru", out, err);
  printed.out = out.str();
  printed.err = err.str();
  return printed;
}

// 10 m of 100 mm pipe, water, k = 0.1 mm.
CalcTable pipeTable() {
  CalcTable table;
  table.AppendColumn(calculate({1, 1}, {"100", "10"}).source());
  return table;
}

// Pressure drops from the friction equation solved by scipy.optimize.brentq: 2.64666e-5 bar at
// 1 m³/h, 1.578514e-3 bar at 10 m³/h, 2.482857e-4 bar at 3.6 m³/h (1 l/s).
TEST(CurveCommand, PrintsThePointsInTheDiagramsUnits) {
  const Printed p = curve(pipeTable(), {"--from", "1", "--to", "10", "--points", "20"});
  EXPECT_EQ(p.exit, kCurveDrawn);
  EXPECT_EQ(p.value("status"), "ok");
  EXPECT_EQ(p.value("project"), "plant.dru");
  EXPECT_EQ(p.value("columns"), "1");
  EXPECT_EQ(p.value("flow_unit"), "m³/h");
  EXPECT_EQ(p.value("pressure_unit"), "mbar");
  EXPECT_EQ(p.value("points"), "20");
  EXPECT_EQ(p.value("point.1.flow"), "1");
  EXPECT_NEAR(p.number("point.2.flow"), 1.4736842105, 1e-9);
  EXPECT_EQ(p.value("point.20.flow"), "10");
  EXPECT_NEAR(p.number("point.1.dp"), 0.0264665978, 1e-9);
  EXPECT_NEAR(p.number("point.20.dp"), 1.57851432, 1e-7);
  EXPECT_EQ(p.value("point.21.flow"), "");

  const Printed litres = curve(pipeTable(), {"--from", "1", "--to", "2", "--points", "2",
                                             "--flow-unit", "l/s"});
  EXPECT_EQ(litres.value("flow_unit"), "l/s");
  EXPECT_NEAR(litres.number("point.1.dp"), 0.248285739, 1e-8);
  // The dialog's defaults: 1 .. 10 m³/h in 20 points.
  EXPECT_EQ(curve(pipeTable(), {}).value("points"), "20");
}

// The density in kg/l (0,9982 kg/l is water's 998.2 kg/m³) and a viscosity of 2.004 mPa s, twice
// water's: at 0.1 m³/h the flow is laminar, where the pressure drop 32 η L w / d² doubles.
TEST(CurveCommand, TakesTheMediumOfTheOptions) {
  const Printed water = curve(pipeTable(), {"--from", "0.1", "--to", "0.2", "--points", "2"});
  const Printed thick = curve(pipeTable(), {"--from", "0.1", "--to", "0.2", "--points", "2",
                                            "--medium", "Oil", "--density", "0,9982",
                                            "--density-unit", "kg/l", "--viscosity", "2.004",
                                            "--viscosity-unit", "mPa s"});
  EXPECT_EQ(thick.exit, kCurveDrawn);
  EXPECT_NEAR(thick.number("point.1.dp") / water.number("point.1.dp"), 2, 1e-9);
}

TEST(CurveCommand, EveryWayARunEnds) {
  CalcTable orifice;
  orifice.AppendColumn(calculate({9, 2}, {"100", "50"}, MediumPanel{.flowText = "50"}).source());
  CalcTable below;
  below.AppendColumn(calculate({10, 1}, {"-5"}).source());
  struct Case {
    const char* name;
    CalcTable table;
    std::vector<std::string> args;
    int exit;
    const char* status;
    const char* message;
  };
  const Case cases[] = {
      {"one point", pipeTable(), {"--points", "1"}, kCurveInputError, "input-error",
       "Minimal value: 2"},
      {"unreadable from", pipeTable(), {"--from", "one"}, kCurveInputError, "input-error",
       "\"from\""},
      {"to not above from", pipeTable(), {"--from", "5", "--to", "5"}, kCurveInputError,
       "input-error", "must be bigger than the rate of flow \"from\""},
      {"unreadable density", pipeTable(), {"--density", "heavy"}, kCurveInputError,
       "input-error", "\"Weight Density:\""},
      {"empty table", CalcTable{}, {}, kCurveNotComputed, "not-computed",
       "In the table are no values."},
      {"laminar orifice", orifice, {"--from", "0.1", "--to", "1"}, kCurveNotComputed,
       "not-computed", "Calculating of the element \"Orifice sharp-edged:\""},
      {"negative head", below, {}, kCurveTooSmall, "too-small", "or negative."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Printed p = curve(c.table, c.args);
    EXPECT_EQ(p.exit, c.exit);
    EXPECT_EQ(p.value("status"), c.status);
    EXPECT_NE(p.value("message.1.text").find(c.message), std::string::npos) << p.out;
    EXPECT_EQ(p.value("point.1.flow"), "");
  }
}

TEST(CurveCommand, CommandLineMistakes) {
  const std::vector<std::vector<std::string>> wrong = {
      {"--from", "1"},                                      // no --curve
      {"--curve", "a.dru", "--gas"},                        // a curve is for liquids
      {"--curve", "a.dru", "--element", "1.1"},             // not a curve option
      {"--curve", "a.dru", "--json", "--csv", "-"},         // one output
      {"--curve", "a.dru", "--csv", ""},                    // no file
  };
  for (const auto& args : wrong) {
    EXPECT_THROW(ParseCurveOptions(args), UsageError) << args.back();
  }
  EXPECT_THROW(curve(pipeTable(), {"--flow-unit", "furlong/fortnight"}), UsageError);
  EXPECT_TRUE(IsCurveCommand(std::vector<std::string>{"--points", "3", "--curve=a.dru"}));
  EXPECT_FALSE(IsCurveCommand(std::vector<std::string>{"--element", "1.1"}));
}

TEST(CurveCommand, CsvToStandardOutputOrAFileAndJson) {
  Printed p = curve(pipeTable(), {"--points", "2", "--csv", "-"});
  EXPECT_EQ(p.exit, kCurveDrawn);
  std::istringstream csv(p.out);
  std::string heading;
  std::string first;
  std::string last;
  std::getline(csv, heading);
  std::getline(csv, first);
  std::getline(csv, last);
  EXPECT_EQ(heading, "Rate of flow in m³/h,Pressure drop in mbar");
  EXPECT_TRUE(first.starts_with("1,0.026466")) << first;
  EXPECT_TRUE(last.starts_with("10,1.578514")) << last;

  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("druck_curve_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  p = curve(pipeTable(), {"--points", "3", "--csv", (folder / "curve.csv").string()});
  EXPECT_EQ(p.exit, kCurveDrawn);
  std::ifstream file(folder / "curve.csv");
  std::string line;
  int lines = 0;
  while (std::getline(file, line)) ++lines;
  EXPECT_EQ(lines, 4);
  p = curve(pipeTable(), {"--csv", (folder / "missing" / "curve.csv").string()});
  EXPECT_EQ(p.exit, kCurveNotWritten);
  EXPECT_NE(p.err.find("curve.csv"), std::string::npos);
  // The messages of a failed run go to the error stream, and no CSV is written.
  p = curve(pipeTable(), {"--points", "1", "--csv", "-"});
  EXPECT_EQ(p.exit, kCurveInputError);
  EXPECT_EQ(p.out, "");
  EXPECT_NE(p.err.find("Minimal value: 2"), std::string::npos);
  std::filesystem::remove_all(folder);

  p = curve(pipeTable(), {"--points", "2", "--json"});
  EXPECT_NE(p.out.find("\"status\": \"ok\""), std::string::npos);
  EXPECT_NE(p.out.find("\"point.2.flow\": \"10\""), std::string::npos);
}

// The whole command reads the project through the program's project reader.
Printed curveOfFile(std::vector<std::string> args) {
  std::ostringstream out;
  std::ostringstream err;
  Printed printed;
  printed.exit = RunCurveCommand(args, out, err);
  printed.out = out.str();
  printed.err = err.str();
  return printed;
}

std::string fixture(const char* name) {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return (std::filesystem::path(source != nullptr ? source : ".") / "druck/project/tests/data" /
          name)
      .string();
}

TEST(CurveCommand, ReadsTheProjectFile) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("druck_curve_file_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string saved = (folder / "pipe.dru").string();
  ASSERT_EQ(SaveProject(saved, pipeTable()), "");
  // The same friction-equation values as the table in memory gives.
  Printed p = curveOfFile({"--curve", saved, "--from", "1", "--to", "10", "--points", "20"});
  EXPECT_EQ(p.exit, kCurveDrawn);
  EXPECT_EQ(p.value("project"), saved);
  EXPECT_NEAR(p.number("point.1.dp"), 0.0264665978, 1e-9);
  EXPECT_NEAR(p.number("point.20.dp"), 1.57851432, 1e-7);

  // A version 1 file: its reading warning comes first.  At no flow only the vertical difference
  // of 10 m counts: ρ g H = 998.2 kg/m³ · 9.81 m/s² · 10 m = 0.9792342 bar.
  p = curveOfFile({"--curve", fixture("v1_three_columns.dru"), "--from", "0", "--to", "10",
                   "--points", "2"});
  EXPECT_EQ(p.exit, kCurveDrawn);
  EXPECT_NE(p.value("message.1.text").find("\"Orifice\""), std::string::npos) << p.out;
  EXPECT_EQ(p.value("pressure_unit"), "bar");
  EXPECT_NEAR(p.number("point.1.dp"), 0.9792342, 1e-9);

  p = curveOfFile({"--curve", (folder / "missing.dru").string()});
  EXPECT_EQ(p.exit, kCurveUnreadable);
  EXPECT_EQ(p.value("status"), "unreadable");
  EXPECT_EQ(p.value("message.1.text"), kFileNotAvailableMessage);
  p = curveOfFile({"--curve", (folder / "missing.dru").string(), "--csv", "-"});
  EXPECT_EQ(p.exit, kCurveUnreadable);
  EXPECT_EQ(p.out, "");
  EXPECT_NE(p.err.find(kFileNotAvailableMessage), std::string::npos);

  // A wrong command line is exit status 2 before any file is read; --help wherever it stands.
  p = curveOfFile({"--curve", saved, "--flow-unit", "furlong/fortnight"});
  EXPECT_EQ(p.exit, 2);
  EXPECT_NE(p.err.find("flow-unit"), std::string::npos);
  p = curveOfFile({"--curve", "--help"});
  EXPECT_EQ(p.exit, 0);
  EXPECT_TRUE(p.out.starts_with("Usage: druck-calc --curve FILE.dru")) << p.out;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace druck
