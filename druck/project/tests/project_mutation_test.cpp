// The project reader against seeded mutants of real project files: every mutant ends in a project
// or in one known message, with no crash, no endless loop and no allocation out of proportion to
// the file; a project that was read is written and read again to the same bytes.
#include "project/project_file.h"
#include "project/tests/allocation_probe.h"
#include "project/tests/calculation_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace druck {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const char* name) {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  std::ifstream in(fs::path(source != nullptr ? source : ".") / "druck/project/tests/data" / name,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The seeds are the two fixtures (version 4 and version 1), a US project with a gas column written
// by WriteProject, and the file of an empty table, so mutants start from each kind of file.
std::vector<std::string> seeds() {
  MediumPanel air{.name = "Air",
                  .isGas = true,
                  .flowText = "100",
                  .densityText = "1.2",
                  .viscosityText = "18",
                  .pressureText = "2",
                  .temperatureInText = "20",
                  .temperatureOutText = "20"};
  // False selects US units for this seed.
  CalcTable us(OutputSettings{false, 4});
  us.AppendColumn(typicalRoad().source());
  us.AppendColumn(calculate({1, 1}, {"100", "10"}, air).source());
  std::vector<std::string> files = {readBytes("v4_three_columns.dru"),
                                    readBytes("v1_three_columns.dru"), WriteProject(us),
                                    WriteProject(CalcTable())};
  // An empty seed would make every mutant from it empty and test nothing.
  for (const std::string& file : files) EXPECT_FALSE(file.empty());
  return files;
}

// Texts that probe counts, widths and flags.
const char* const kInteresting[] = {
    "",    "0",  "-1",      "1", "4.0", "2147483647",         "-2147483648", "99999999999",
    "abc", "\t", "1\t2\t3", "M", "I",   "1\t2\t3\t4\t5\t6\t7"};
// These bytes matter to the reader: tab, line ends, signs, digits, space, comma, dot and the
// Windows-1252 ü. sizeof - 1 leaves out the terminating NUL.
const char kBytes[] = "\t\r\n-+0123456789 ,.\xFC";

// Each line keeps its "\n" and any CR before it, and a final piece without LF is kept too, so
// concatenating the pieces gives the input back exactly.
std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(bytes.substr(start, end + 1 - start));
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// Applies one to three mutations. Byte edits change the string and skip the rejoin; line edits
// change the split lines and rebuild the string. Lines are split again each round because byte
// edits move the line boundaries.
std::string mutate(std::string bytes, std::mt19937& random) {
  // Returns a uniform value in 0 .. n-1 and needs n ≥ 1, which the loop's non-empty condition
  // guarantees.
  const auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const int count = 1 + static_cast<int>(below(3));
  for (int m = 0; m < count && !bytes.empty(); ++m) {
    std::vector<std::string> lines = splitLines(bytes);
    const std::size_t line = below(lines.size());
    switch (below(8)) {
      case 0:
        // Flips one random bit of one random byte.
        bytes[below(bytes.size())] ^= static_cast<char>(1u << below(8));
        continue;
      case 1:
        bytes[below(bytes.size())] = kBytes[below(sizeof kBytes - 1)];
        continue;
      case 2:
        // The new line always ends with CR LF, even in a file that used other line ends.
        lines[line] = std::string(kInteresting[below(std::size(kInteresting))]) + "\r\n";
        break;
      case 3:
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
        break;
      case 4:
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line), lines[line]);
        break;
      case 5:
        // Truncates to a random length, zero included; an empty result ends the loop.
        bytes.resize(below(bytes.size() + 1));
        continue;
      case 6:
        for (std::size_t i = 1 + below(60); i > 0; --i) bytes += kBytes[below(sizeof kBytes - 1)];
        continue;
      default:
        // Swaps with a random line, which may be the same one.
        std::swap(lines[line], lines[below(lines.size())]);
        break;
    }
    bytes.clear();
    for (const std::string& text : lines) bytes += text;
  }
  return bytes;
}

TEST(ProjectMutation, EveryMutantEndsInAProjectOrAKnownMessage) {
  const std::regex error(
      "The project file \"m\\.dru\" can not be read:\n("
      "it is empty\\.|its first line is neither \"4\\.0\" nor \"1\"\\.|it ends within its "
      "header\\.|"
      "line 2 is neither \"M\" nor \"I\"\\.|line [0-9]+ is not a whole number\\.|"
      "line 3 gives a negative number of calculations\\.|"
      "it has [0-9]+ lines, where a project of [0-9]+ calculations has [0-9]+\\.|"
      "it has [0-9]+ lines, where a project of version 1 has 25 lines per calculation and nine "
      "closing lines\\.|"
      "line 4 is not a list of [0-9]+ column widths\\.|"
      "line [0-9]+ holds gas data that are not six texts\\.|"
      "line [0-9]+ holds tabs, which only the medium cell of a gas may\\.)");
  std::mt19937 random(20261213);  // fixed seed: the same mutants on every run
  const std::vector<std::string> files = seeds();
  std::set<std::string> outcomes;
  for (int n = 0; n < 3000; ++n) {
    // Mutant n starts from seed n % 4, so every seed gets 750 mutants.
    const std::string bytes = mutate(files[static_cast<std::size_t>(n) % files.size()], random);

    testing::startAllocationProbe();
    const ProjectRead read = ReadProject(bytes, "m.dru", 3);
    const std::size_t largest = testing::stopAllocationProbe();
    // The text decoded to UTF-8 (at most three bytes per byte) and a view per line (16 bytes for at
    // least one byte, a vector growing to twice its need): never driven by a count in the file.
    EXPECT_LE(largest, 32 * bytes.size() + 4096) << "mutant " << n;

    if (!read.table) {
      ASSERT_EQ(read.messages.size(), 1u) << "mutant " << n;
      const std::string& text = read.messages[0].text;
      EXPECT_TRUE(std::regex_match(text, error)) << "mutant " << n << ": " << text;
      // The first 14 characters of the reason are kept to tell the kinds of message apart.
      outcomes.insert(text.substr(text.find('\n') + 1, 14));
      continue;
    }
    outcomes.insert("project");
    // A loaded project may carry warnings or errors, such as the German or orifice messages, but
    // never an Information message.
    for (const Message& message : read.messages) EXPECT_NE(message.icon, MessageIcon::Information);
    const std::string written = WriteProject(*read.table);
    const ProjectRead again = ReadProject(written, "m.dru", 3);
    ASSERT_TRUE(again.table.has_value()) << "mutant " << n;
    EXPECT_EQ(WriteProject(*again.table), written) << "mutant " << n;
    // The total must survive the extra write and read as well.
    EXPECT_EQ(again.table->totalText(), read.table->totalText()) << "mutant " << n;
  }
  // The mutants reach every kind of outcome.
  for (const char* expected : {"project", "it is empty.", "its first line", "line 2 is nei",
                               "line 4 is not", "it has ", "line 3 gives a"}) {
    bool seen = false;
    // The outcome must start with the expected text (rfind at position 0).
    for (const std::string& outcome : outcomes) seen = seen || outcome.rfind(expected, 0) == 0;
    EXPECT_TRUE(seen) << expected;
  }
}

}  // namespace
}  // namespace druck
