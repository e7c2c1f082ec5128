// The fitting files: lines of a specification and diameter/coefficient pairs, the files of a
// folder, the maker from the file name.
#include "databases/fitting_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace druck {
namespace {

// Flattens the pairs into string pairs so a whole list compares with EXPECT_EQ and prints on
// failure.
std::vector<std::pair<std::string, std::string>> pairsOf(const Fitting& fitting) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const FittingPair& pair : fitting.pairs) pairs.emplace_back(pair.diameter, pair.coefficient);
  return pairs;
}

TEST(ParseFittingLine, ReadsPairsUntilTheLineEndsOrAnEmptyField) {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* line;
    const char* specification;
    Pairs pairs;
  };
  // Each case gives a line with the specification and pairs it should yield; the cases expect
  // pairs to be read two fields at a time after the specification, ending at the first empty field
  // or at a diameter without its coefficient.
  const Case cases[] = {
      {"Ball valve\t50\t0.06", "Ball valve", {{"50", "0.06"}}},
      {"Gate\t50\t0,15\t80\t0,14", "Gate", {{"50", "0.15"}, {"80", "0.14"}}},  // decimal comma
      // The list stops at the empty field after the first coefficient.
      {"Gate\t50\t0.15\t\t80\t0.14", "Gate", {{"50", "0.15"}}},
      {"No pairs at all", "No pairs at all", {}},  // a line without TAB
      {"Globe\t50", "Globe", {}},                  // a diameter without its coefficient
      {"Globe\t50\t0.2\t80", "Globe", {{"50", "0.2"}}},
      {"Globe\t50\t\t80\t0.2", "Globe", {}},
      {"Globe\tDN 50\t1.5\t", "Globe", {{"DN 50", "1.5"}}},  // diameters as written
  };
  for (const Case& c : cases) {
    const Fitting fitting = ParseFittingLine(c.line);
    EXPECT_EQ(fitting.specification, c.specification) << c.line;
    EXPECT_EQ(pairsOf(fitting), c.pairs) << c.line;
  }
}

class FittingFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name carries the run's random seed, so runs with different seeds use different
    // folders; remove_all first clears anything left by an earlier run with the same seed.
    m_folder = std::filesystem::temp_directory_path() /
               ("druck_zta_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }

  void write(const std::string& name, const std::string& bytes) {
    // Written in binary so "\r\n" reaches the file unchanged and the loader sees real CRLF line
    // ends.
    std::ofstream(m_folder / name, std::ios::binary) << bytes;
  }

  std::filesystem::path m_folder;
};

// Expects the .ZTA extension to match in either case, other files and a directory named like a
// fitting file to be skipped, the list sorted by name, and an absent folder to give an empty list.
TEST_F(FittingFolder, ListsZtaFilesSortedByName) {
  write("Valves B.ZTA", "x\n");
  write("Valves A.zta", "x\n");
  write("notes.txt", "x\n");
  std::filesystem::create_directory(m_folder / "Folder.ZTA");
  std::vector<std::string> names;
  for (const auto& file : FindFittingFiles(m_folder)) names.push_back(file.filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"Valves A.zta", "Valves B.ZTA"}));
  EXPECT_TRUE(FindFittingFiles(m_folder / "missing").empty());
}

TEST_F(FittingFolder, LoadsTheMakerAndItsFittings) {
  // The maker is expected to come from the file name without extension, the blank line between
  // fittings to be skipped and the decimal comma to become a point.
  write("Generic valves.ZTA", "Gate\t50\t0,15\r\n\r\nGlobe\t50\t6.5\t80\t5.8\r\n");
  const auto file = LoadFittingFile(m_folder / "Generic valves.ZTA");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->maker, "Generic valves");
  ASSERT_EQ(file->fittings.size(), 2u);  // the blank line is no fitting
  EXPECT_EQ(file->fittings[0].pairs[0].coefficient, "0.15");
  EXPECT_EQ(file->fittings[1].pairs[1].diameter, "80");
  EXPECT_EQ(FittingSpecificationText(file->maker, file->fittings[1].specification),
            "Generic valves Globe");
  // A missing file gives an empty result.
  EXPECT_FALSE(LoadFittingFile(m_folder / "missing.ZTA"));
}

}  // namespace
}  // namespace druck
