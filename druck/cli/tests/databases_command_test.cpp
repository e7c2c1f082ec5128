// druck-calc roughness | pipe | fitting: the reference databases on the command line, with the
// shipped data and with fixture folders for the failures.
#include "cli/databases_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace druck {
namespace {

std::filesystem::path shippedData() {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "druck" / "data";
}

struct CommandRun {
  int exit = -1;
  std::string out;
  std::string err;
  std::map<std::string, std::string> keys;
};

CommandRun run(std::string_view command, std::vector<std::string> args,
        const std::filesystem::path& folder = shippedData()) {
  std::ostringstream out;
  std::ostringstream err;
  CommandRun result;
  result.exit = RunDatabasesCommand(command, args, folder, out, err);
  result.out = out.str();
  result.err = err.str();
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) result.keys[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return result;
}

// Row 35 gives the material, its value in mm and the text a roughness field would receive; with
// --us that text is the mm value in inches, 0.10 / 25.4 = 0.003937…, printed as 0.0039.
TEST(DruckCalcRoughness, PrintsARowAndWhatAFieldInUsUnitsGets) {
  CommandRun r = run("roughness", {"--row", "35"});
  EXPECT_EQ(r.exit, kDatabasesFound);
  EXPECT_EQ(r.keys["material"], "Steel, weldless");
  EXPECT_EQ(r.keys["value_mm"], "0.10");
  EXPECT_EQ(r.keys["copied"], "0.10");
  r = run("roughness", {"--row", "35", "--us"});
  EXPECT_EQ(r.keys["copied"], "0.0039");  // 0.10 / 25.4
  r = run("roughness", {});
  // Without --row every row is listed, 42 lines starting with row 0, so the refused row 42 lies
  // past the end; -1 is below it, and "x" and "1.5" are not whole numbers.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 42);
  EXPECT_TRUE(r.out.starts_with("0\tAluminium drawn/pressed\tnew\t0.0013 - 0.0015 mm\t"));
  r = run("roughness", {"--row", "35", "--json"});
  EXPECT_NE(r.out.find("\"value_mm\": \"0.10\""), std::string::npos) << r.out;
  for (const char* bad : {"42", "-1", "x", "1.5"}) {
    EXPECT_EQ(run("roughness", {"--row", bad}).exit, kDatabasesUsage) << bad;
  }
}

TEST(DruckCalcPipe, GivesTheInternalDiameterOfAPipeOnEachStandard) {
  struct Case {
    std::vector<std::string> args;
    int exit;
    const char* innerMm;
    const char* innerIn;
  };
  // A size and class the chosen standard leaves open is not a usage error: it ends with
  // kDatabasesNotDefined and prints "n.d." for both diameters.
  const Case cases[] = {
      // NPS 2 schedule 40: 2.375 - 2 x 0.154 = 2.067 in. (52.50 mm).
      {{"--standard", "ansi", "--type", "Steel pipes ANSI B 36.10 (Schedule-Number)", "--size", "2",
        "--class", "Sch 40"},
       kDatabasesFound, "52.5", "2.067"},
      // Type 2 of the DIN list, DN 50 threaded tube: 60.3 - 2 x 3.6 = 53.1 mm.
      {{"--standard", "din", "--type", "2", "--size", "50"}, kDatabasesFound, "53.1", "2.1"},
      // Copper tube of 1/4 in. is not made as type M.
      {{"--standard", "ansi", "--type", "Copper tubes", "--size", "1/4", "--class", "Type M"},
       kDatabasesNotDefined, "n.d.", "n.d."},
  };
  for (const Case& c : cases) {
    const CommandRun r = run("pipe", c.args);
    EXPECT_EQ(r.exit, c.exit) << r.err;
    EXPECT_EQ(r.keys.at("inner_mm"), c.innerMm);
    EXPECT_EQ(r.keys.at("inner_in"), c.innerIn);
  }
  // The standard alone lists its pipe types, one tab-separated line each with number, material,
  // kind and name; here the DIN list has 19 such lines.
  CommandRun r = run("pipe", {"--standard", "din"});
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 19);
  EXPECT_NE(r.out.find("2\tSteel\tsingle\tSteel threaded pipes medium heavy DIN 2440\n"),
            std::string::npos);
  r = run("pipe", {"--standard", "ansi", "--type", "12"});
  EXPECT_EQ(r.keys["classes"], "Type K, Type L, Type M");
}

// Each of these is refused as usage with a message on the error stream: no standard, an unknown
// one, a type number outside the list, a size its type lacks, a combination the tables lack, a
// size without a type, and an unknown option.
TEST(DruckCalcPipe, RefusesWhatTheTablesDoNotHaveAndAMissingFile) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {},
           {"--standard", "iso"},
           {"--standard", "din", "--type", "99"},
           {"--standard", "din", "--type", "2", "--size", "51"},
           {"--standard", "ansi", "--type", "1", "--size", "2", "--class", "Sch 40"},
           {"--standard", "din", "--size", "50"},
           {"--standard", "din", "--bogus"},
       }) {
    const CommandRun r = run("pipe", args);
    EXPECT_EQ(r.exit, kDatabasesUsage) << r.out;
    EXPECT_FALSE(r.err.empty());
  }
  // A folder without the pipe data ends with kDatabasesNoData, and the message names the file
  // ROHRE.NFO.
  const CommandRun missing = run("pipe", {"--standard", "din", "--type", "1"}, "/nonexistent");
  EXPECT_EQ(missing.exit, kDatabasesNoData);
  EXPECT_NE(missing.err.find("ROHRE.NFO"), std::string::npos);
}

TEST(DruckCalcFitting, ListsAndFiltersTheFittingFiles) {
  CommandRun r = run("fitting", {"--maker", "Generic valves", "--fitting", "Gate valve, full bore",
                          "--diameter", "50"});
  EXPECT_EQ(r.exit, kDatabasesFound);
  EXPECT_EQ(r.out, "Generic valves\tGate valve, full bore\t50\t0.15\n");
  EXPECT_EQ(run("fitting", {"--maker", "Nobody"}).exit, kDatabasesUsage);

  // The folder name is fixed, so it is removed first to start empty even if an earlier run left
  // files; an empty folder has no fitting files and gives kDatabasesNoData.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "druck_cli_zta";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  EXPECT_EQ(run("fitting", {}, folder).exit, kDatabasesNoData);
  // The maker comes from the file name A, and the decimal comma of 1,5 prints as 1.5; the single
  // JSON entry shows that the fields after the empty one add no second fitting.
  std::ofstream(folder / "A.ZTA", std::ios::binary) << "Valve\t25\t1,5\t\t40\t2\r\n";
  r = run("fitting", {"--json"}, folder);
  EXPECT_EQ(r.out,
            "[\n  {\"maker\": \"A\", \"fitting\": \"Valve\", \"diameter\": \"25\", "
            "\"coefficient\": \"1.5\"}\n]\n");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace druck
