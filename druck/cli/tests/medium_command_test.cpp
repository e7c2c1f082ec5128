// "druck-calc medium": every source on small data files of our own, the refusals with their exit
// statuses, and the output forms.  Expected values are worked out by hand from the tables and
// formulas (see the comments).
#include "cli/medium_command.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace druck;

namespace {

struct Outcome {
  int exit = -1;
  std::string out;
  std::string err;
};

// SetUp writes three small data files into a folder of this process and points DRUCK_DATA_DIR at
// it before any test runs the command; TearDown removes the variable and the folder.
class MediumCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = fs::temp_directory_path() / ("druck_medium_" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    // After name, formula, molar mass and two temperatures come temperature and viscosity pairs:
    // Nitrogen has rows at 0 and 20 °C (16.6 at 0), Helium only at 20 °C, which the listings and
    // the refusal at 5 °C rely on.
    write("GASE.STW",
          "Nitrogen\tN2\t28.02\t-210\t-195.8\t0\t16.6\t20\t17.6\r\n"
          "Helium\tHe\t4.0026\t-272.2\t-268.9\t20\t19.7\r\n");
    // The description holds the 8-bit byte FC, and the expected output holds "flü.", so the text
    // is converted on output; the rows give 806.3/1786 at 0 °C and 789.4/1200 at 20 °C, so 25 °C
    // has no row.
    write("MEDIEN.STW", "Ethanol\tC2H5OH, fl\xFC.\t-114.1\t78.3\t0\t806.3\t1786\t20\t789.4\t1200\n");
    // The single substance row the vapour source reads; the refusal test later overwrites this
    // file with too few fields.
    write("DADRU.DAD",
          "Water\tH2O\t18.015\t0\t100\t1\t-7.76451\t1.45838\t-2.7758\t-1.23303\t275\t647\t647.3"
          "\t221.2\t0.9982\t293.15\t0.356\n");
    // The last argument 1 replaces any value the environment already holds, so only this folder is
    // read.
    setenv("DRUCK_DATA_DIR", data.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("DRUCK_DATA_DIR");
    fs::remove_all(data);
  }

  // Binary mode keeps the \r\n endings and the byte FC as written.
  void write(const char* name, const std::string& bytes) {
    std::ofstream(data / name, std::ios::binary) << bytes;
  }

  static Outcome run(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    Outcome result;
    result.exit = RunMediumCommand(args, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
  }

  fs::path data;
};

// The line "key=value" of a key=value output.
bool hasLine(const std::string& out, const std::string& line) {
  // Prepending a newline lets the first line match, and demanding a newline after it makes the
  // match a whole line, so "p1=" does not match "p1=1013.2".
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

}  // namespace

// Each case lists only some of the lines the output must hold; other lines may appear. Gas
// densities are printed in full and as shown_density, which for a named gas uses a decimal comma
// (1,25) and for air a point (2.38).
TEST_F(MediumCommandTest, EverySourceGivesWhatItsWindowCopies) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  } cases[] = {
      {{"--water", "20"},
       {"source=water", "medium=Water", "condition=liquid", "density=998.2", "density_unit=kg/m³",
        "viscosity_kind=Abs.viscos.", "viscosity=1002", "viscosity_unit=10-6 kg/ms", "p1=",
        "t1=", "fahrenheit=(= 68 °F)", "status=ok"}},
      {{"--steam", "100"},
       {"medium=Saturated steam", "condition=gas", "density=0.5974", "viscosity=12.02",
        "p1=1013.2", "p1_unit=mbar", "t1=100", "t1_unit=°C", "t2=100", "t2_unit=°C",
        "fahrenheit=(= 212 °F)"}},
      // 1.1881 · 2000 / 1000 = 2.3762; 2000 mbar = 29.0 psi.
      {{"--air", "20", "--pressure", "2000"},
       {"medium=air", "condition=gas", "density=2.376", "viscosity=17.98", "p1=2000",
        "p1_unit=mbar", "t1=20", "shown_density=2.38", "psi=(= 29 psi)"}},
      {{"--air", "-180"}, {"density=3.8515", "p1=1000", "psi=(= 15 psi)", "fahrenheit=(= -292 °F)"}},
      // 14.5038 psi = 1.0000 bar, taken to whole mbar.
      {{"--air", "0", "--pressure", "14.5038", "--pressure-unit", "psi"}, {"p1=1000"}},
      // 28.02 / 22.414 · 1013 · 273.15 / 1013 / 273.15 = 1.2501 kg/m³.
      {{"--gas", "nitrogen", "--t", "0", "--p", "1013"},
       {"medium=Nitrogen", "condition=gas", "density=1.25", "shown_density=1,25",
        "viscosity=16.6", "p1=1013", "p1_unit=mbar", "t1=0", "t2=0", "t2_unit=°C",
        "description=N2", "molar_mass=28.02"}},
      // Helium at 20 °C and the default 1013 mbar: 4.0026 / 22.414 · 273.15 / 293.15 = 0.16639.
      {{"--gas", "Helium", "--t", "20"}, {"density=0.1664", "shown_density=0,17", "p1=1013"}},
      {{"--liquid", "Ethanol", "--t", "20"},
       {"medium=Ethanol", "condition=liquid", "density=789.4", "viscosity=1200",
        "description=C2H5OH, flü.", "p1="}},
      // Wagner: 1.01378 bar at 100 °C (IAPWS-95: 1.01418); Rackett: 938.8 kg/m³.
      {{"--vapour", "water", "--t", "100"},
       {"source=vapour", "substance=Water", "vapour_pressure=1.014", "vapour_pressure_unit=bar",
        "density=939", "density_unit=kg/m³", "lowest_temperature=2", "highest_temperature=370"}},
      {{"--list", "gases"},
       {"name.1=Nitrogen", "temperatures.1=0, 20", "name.2=Helium", "temperatures.2=20"}},
      {{"--list", "vapour"}, {"name.1=Water", "temperatures.1=2..370"}},
  };
  // The trace reads args[0] and args[1], so every case here needs at least two words.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const Outcome result = run(c.args);
    EXPECT_EQ(result.exit, kMediumOk) << result.out << result.err;
    for (const std::string& line : c.lines) EXPECT_TRUE(hasLine(result.out, line)) << line << "\n" << result.out;
  }
}

// A refusal has its exit status, a status line and a reason line that is not the first line of the
// output; a message line is checked only where the window shows one. Vapour at 20.5 °C is refused
// even though it lies within 2..370.
TEST_F(MediumCommandTest, RefusalsGiveTheirStatusAndTheWindowsMessage) {
  const struct {
    std::vector<std::string> args;
    int exit;
    std::string status;
    std::string message;  // "" for none
  } cases[] = {
      {{"--water", "21"}, kMediumNotAvailable, "not-available", ""},
      {{"--water", "abc"}, kMediumInputError, "input-error", ""},
      {{"--air", "20", "--pressure", "x"}, kMediumInputError, "input-error", "Incorrect input!"},
      {{"--air", "20", "--pressure", "251", "--pressure-unit", "bar"}, kMediumNotAvailable,
       "not-available", "Incorrect input!"},
      {{"--air", "20", "--pressure", "0"}, kMediumNotAvailable, "not-available",
       "Incorrect input!"},
      {{"--gas", "Nitrogen", "--t", "5"}, kMediumNotAvailable, "not-available", ""},
      {{"--gas", "Xenon", "--t", "0"}, kMediumNotAvailable, "not-available", ""},
      {{"--liquid", "Ethanol", "--t", "25"}, kMediumNotAvailable, "not-available", ""},
      {{"--vapour", "Water", "--t", "371"}, kMediumNotAvailable, "not-available", ""},
      {{"--vapour", "Water", "--t", "1"}, kMediumNotAvailable, "not-available", ""},
      {{"--vapour", "Water", "--t", "20.5"}, kMediumNotAvailable, "not-available", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const Outcome result = run(c.args);
    EXPECT_EQ(result.exit, c.exit) << result.out;
    EXPECT_TRUE(hasLine(result.out, "status=" + c.status)) << result.out;
    EXPECT_NE(result.out.find("\nreason="), std::string::npos);
    if (!c.message.empty()) {
      EXPECT_TRUE(hasLine(result.out, "message.1.text=" + c.message)) << result.out;
    }
    // The substring also catches shown_density=, so neither density line may appear when nothing
    // was computed.
    EXPECT_EQ(result.out.find("density="), std::string::npos) << "no values on a refusal";
  }
  // The reason names the rows there are.
  EXPECT_NE(run({"--gas", "Nitrogen", "--t", "5"}).out.find("its temperatures: 0, 20"),
            std::string::npos);
}

// GASE.STW is missing and DADRU.DAD has too few fields; both end with kMediumDataFile, the gas
// file's message saying "defect" and the vapour file's "damaged".
TEST_F(MediumCommandTest, AMissingDataFileGivesTheWindowsWarning) {
  fs::remove(data / "GASE.STW");
  write("DADRU.DAD", "Water\tH2O\t18\n");  // too few fields: defect
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--gas", "Nitrogen", "--t", "0"},
       "The file \"GASE.STW\" was not found or is defect.\\nIt is not possible to show the "
       "database."},
      {{"--vapour", "Water", "--t", "20"},
       "The file \"DADRU.DAD\" was not found or is damaged.\\nIt is not possible to show the "
       "database."},
      {{"--list", "gases"},
       "The file \"GASE.STW\" was not found or is defect.\\nIt is not possible to show the "
       "database."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const Outcome result = run(c.args);
    EXPECT_EQ(result.exit, kMediumDataFile);
    EXPECT_TRUE(hasLine(result.out, "message.1.text=" + c.message)) << result.out;
    EXPECT_TRUE(hasLine(result.out, "status=data-file")) << result.out;
  }
  // The built-in tables need no file.
  EXPECT_EQ(run({"--water", "20"}).exit, kMediumOk);
}

// Each wrong command line gives kMediumUsage with nothing on the output stream and a prefixed
// message on the error stream; the empty case is guarded where args[0] is printed.
TEST_F(MediumCommandTest, WrongCommandLines) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--water", "20", "--air", "20"},
      {"--gas", "Nitrogen"},
      {"--water", "20", "--t", "5"},
      {"--water", "20", "--pressure", "2"},
      {"--air", "20", "--pressure-unit", "psi"},
      {"--air", "20", "--pressure", "2", "--pressure-unit", "kPa"},
      {"--list", "solids"},
      {"--list", "gases", "--t", "0"},
      {"--steam"},
      {"--colour", "red"},
      {"water"},
      {"--water", "20", "--water", "30"},
  };
  for (const auto& args : cases) {
    const Outcome result = run(args);
    EXPECT_EQ(result.exit, kMediumUsage) << (args.empty() ? "" : args[0]);
    EXPECT_TRUE(result.out.empty());
    EXPECT_TRUE(result.err.starts_with("druck-calc medium: ")) << result.err;
  }
  const Outcome help = run({"--help"});
  EXPECT_EQ(help.exit, kMediumOk);
  EXPECT_TRUE(help.out.starts_with("Usage: druck-calc medium SOURCE [OPTIONS]"));
}

// The JSON holds every key in a fixed order, with null where the key=value form prints an empty
// value, and an empty messages list when there is no message.
TEST_F(MediumCommandTest, JsonOutput) {
  const Outcome result = run({"--json", "--water", "20"});
  EXPECT_EQ(result.exit, kMediumOk);
  EXPECT_EQ(result.out,
            "{\n"
            "  \"status\": \"ok\",\n"
            "  \"reason\": null,\n"
            "  \"messages\": [],\n"
            "  \"source\": \"water\",\n"
            "  \"medium\": \"Water\",\n"
            "  \"condition\": \"liquid\",\n"
            "  \"density\": \"998.2\",\n"
            "  \"density_unit\": \"kg/m³\",\n"
            "  \"viscosity_kind\": \"Abs.viscos.\",\n"
            "  \"viscosity\": \"1002\",\n"
            "  \"viscosity_unit\": \"10-6 kg/ms\",\n"
            "  \"p1\": null,\n"
            "  \"p1_unit\": null,\n"
            "  \"t1\": null,\n"
            "  \"t1_unit\": null,\n"
            "  \"t2\": null,\n"
            "  \"t2_unit\": null,\n"
            "  \"fahrenheit\": \"(= 68 °F)\"\n"
            "}\n");
  // A refused run lists its messages as objects with icon and text.
  const Outcome refused = run({"--json", "--air", "20", "--pressure", "x"});
  EXPECT_NE(refused.out.find("\"messages\": [\n    {\"icon\": \"error\", \"text\": \"Incorrect input!\"}\n  ]"),
            std::string::npos)
      << refused.out;
}
