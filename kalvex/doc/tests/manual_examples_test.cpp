// The manual's worked examples against the worksheet cores: every result an example states is
// what the worksheet shows for the example's inputs (computed as a stored page is computed when
// it opens), and every worksheet kalvex-calc computes has at least one worked example.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "cli/calc_worksheets.h"
#include "doc/manual_source.h"

namespace {

using kalvex::ManualBlock;

// The manual is read from SUITE_SOURCE_DIR or, when that is unset, from the current directory. An
// unreadable file records a failure but still returns empty text, which parses to no blocks.
std::string manualSource() {
  const char* root = std::getenv("SUITE_SOURCE_DIR");
  const std::string path = std::string(root != nullptr ? root : ".") + "/kalvex/doc/manual.md";
  // Binary mode keeps any CRs, and the parser strips them itself.
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The facts kalvex-calc prints for a page, by key.
std::map<std::string, std::string> computePage(const ManualBlock& block) {
  // Uses the first worksheet whose class matches. Output lines are split at their first '=', so a
  // value may itself contain '='; lines without '=' are skipped.
  for (const kalvex::CalcWorksheet& worksheet : kalvex::calcWorksheets()) {
    if (worksheet.className != block.className) continue;
    kalvex::CalcOutput out;
    worksheet.fromPage(kalvex::blockPageContent(block), out);
    std::map<std::string, std::string> facts;
    std::istringstream lines(out.keyValueText());
    for (std::string line; std::getline(lines, line);) {
      const std::size_t equals = line.find('=');
      if (equals != std::string::npos) facts[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return facts;
  }
  // Reached only when no worksheet has the block's class.
  ADD_FAILURE() << "kalvex-calc computes no " << block.className;
  return {};
}

TEST(ManualExamples, EveryStatedResultIsWhatTheWorksheetShows) {
  const std::vector<ManualBlock> blocks = kalvex::parseManualSource(manualSource());
  int examples = 0;
  for (const ManualBlock& block : blocks) {
    if (block.kind != ManualBlock::Kind::Example) continue;
    ++examples;
    // Attaches the class and source line to every failure raised in this iteration.
    SCOPED_TRACE("example of " + block.className + " at line " + std::to_string(block.line));
    const std::map<std::string, std::string> facts = computePage(block);
    for (const kalvex::ManualOutput& output : block.outputs) {
      const auto found = facts.find(output.key);
      // ASSERT ends the whole test at the first missing key, so later examples go unchecked in
      // that run.
      ASSERT_NE(found, facts.end()) << "no result " << output.key;
      // The shown text is trimmed because the parser stored the expected text trimmed. A result
      // with an empty prefix and unit ends in two spaces.
      EXPECT_EQ(kalvex::trimmedText(found->second), output.text) << output.key;
    }
  }
  // Stops an empty or unreadable manual from passing with nothing checked.
  EXPECT_GT(examples, 0);
}

TEST(ManualExamples, EveryWorksheetHasAWorkedExample) {
  std::set<std::string, std::less<>> explained;
  for (const ManualBlock& block : kalvex::parseManualSource(manualSource())) {
    if (block.kind == ManualBlock::Kind::Example) explained.insert(block.className);
  }
  for (const kalvex::CalcWorksheet& worksheet : kalvex::calcWorksheets()) {
    // Each worksheet kalvex-calc lists must appear among the example classes; a figure does not
    // count.
    EXPECT_TRUE(explained.count(worksheet.className) == 1)
        << "the manual has no worked example of " << worksheet.name;
  }
}

TEST(ManualExamples, FigureInputsAreItemsOfTheirPages) {
  for (const ManualBlock& block : kalvex::parseManualSource(manualSource())) {
    if (block.kind != ManualBlock::Kind::Figure) continue;
    // Figures state no results, so this only checks that their inputs name stored items with
    // in-range choices.
    EXPECT_NO_THROW(kalvex::blockPageContent(block)) << "figure at line " << block.line;
  }
}

// The source's own faults are named with their line.
TEST(ManualSource, MalformedBlocksAreRefusedWithTheirLine) {
  struct Case {
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"text\n::: example TAttenuatorForm\nin AttenTEdit | A | 10\n:::\n",
       "line 2: an example without results"},
      {"::: example TAttenuatorForm\nout k | K | 0.3\n", "line 1: a block without its closing"},
      {"::: example TNoSuchForm\n:::\n", "line 1: no worksheet TNoSuchForm"},
      {"::: figure TMatchForm\n:::\n", "line 1: a block starts"},
      {"::: example TAttenuatorForm\nin AttenTEdit\n:::\n", "line 2: an input is"},
      {"::: example TAttenuatorForm\nwhat\n:::\n", "line 2: unexpected line"},
  };
  for (const Case& c : cases) {
    try {
      kalvex::parseManualSource(c.source);
      ADD_FAILURE() << "accepted: " << c.source;
    } catch (const kalvex::ManualSourceError& error) {
      // rfind(message, 0) == 0 checks that the error text starts with the expected message.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
}

TEST(ManualSource, InputsMustBeItemsOfThePageAndChoicesWholeNumbersInRange) {
  const auto content = [](const char* source) {
    return kalvex::blockPageContent(kalvex::parseManualSource(source).at(0));
  };
  const kalvex::PageContent match =
      content("::: figure TMatchForm | c\nin NetworkTTabSet | | 2\nin R1TEdit | R1 | 4k7\n:::\n");
  EXPECT_EQ(match.integer("NetworkTTabSet"), 2);
  EXPECT_EQ(match.text("R1TEdit"), "4k7");
  // R2TEdit is not given, so it keeps the new page's text.
  EXPECT_EQ(match.text("R2TEdit"), "100");  // a new page's text
  // The lines of a list are separated by " / ".
  const kalvex::PageContent fit =
      content("::: figure TCurveFitForm | c\nin InputTMemo | | 0,1 / 1,3 /  2,5.5\n:::\n");
  EXPECT_EQ(fit.lines("InputTMemo"), (std::vector<std::string>{"0,1", "1,3", "2,5.5"}));
  EXPECT_THROW(content("::: figure TMatchForm | c\nin NoSuchTEdit | | 1\n:::\n"),
               kalvex::ManualSourceError);
  // 8 lies outside NetworkTTabSet's range and "two" is not a number; both throw.
  EXPECT_THROW(content("::: figure TMatchForm | c\nin NetworkTTabSet | | 8\n:::\n"),
               kalvex::ManualSourceError);
  EXPECT_THROW(content("::: figure TMatchForm | c\nin NetworkTTabSet | | two\n:::\n"),
               kalvex::ManualSourceError);
}

}  // namespace
