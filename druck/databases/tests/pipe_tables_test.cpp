// The pipe tables: type lists, blocks by line range, size and class lists, the internal diameter
// with "n.d.", the unit a copied diameter takes, and the whole-file check.
#include "databases/pipe_tables.h"

#include <gtest/gtest.h>

namespace druck {
namespace {

// Turns the pointers into names so a list compares as strings.
std::vector<std::string> names(const std::vector<const PipeType*>& types) {
  std::vector<std::string> result;
  for (const PipeType* type : types) result.emplace_back(type->name);
  return result;
}

TEST(PipeTypes, ListTheTypesOfAGroupInTableOrder) {
  EXPECT_EQ(PipeTypes(PipeStandard::Din).size(), 19u);
  EXPECT_EQ(PipeTypes(PipeStandard::Ansi).size(), 12u);
  const auto steel = names(PipeTypesOfGroup(PipeStandard::Din, "Steel"));
  ASSERT_EQ(steel.size(), 6u);
  EXPECT_EQ(steel.front(), "Steel pipes DIN 2448, 2458, 2462, 2463");
  // The beverage pipes come last among the steel types although their block closes the whole file,
  // after the copper tubes.
  EXPECT_EQ(steel.back(), "Beverage pipes DIN 11850");  // lines 316..329, listed with steel
  EXPECT_EQ(names(PipeTypesOfGroup(PipeStandard::Ansi, "Non-ferrous metal")),
            (std::vector<std::string>{"Copper tubes"}));
  // The blocks of each file follow one another without gap or overlap.
  for (PipeStandard standard : {PipeStandard::Din, PipeStandard::Ansi}) {
    // 400 entries cover the highest last line of either table, 329, with the index used as the
    // line number from 1; a line marked twice is an overlap.
    std::vector<bool> used(400, false);
    int last = 0;
    for (const PipeType& type : PipeTypes(standard)) {
      for (int line = type.firstLine; line <= type.lastLine; ++line) {
        EXPECT_FALSE(used[static_cast<std::size_t>(line)]) << type.name << " line " << line;
        used[static_cast<std::size_t>(line)] = true;
      }
      last = std::max(last, type.lastLine);
    }
    // Every line up to the highest last line must belong to a block, so a gap fails here.
    for (int line = 1; line <= last; ++line) EXPECT_TRUE(used[static_cast<std::size_t>(line)]);
  }
}

// The DIN block has a decimal comma, a size line with empty nominal size and empty first wall, and
// a size line with no wall fields; its header has an empty field before "junk", so only two class
// names count.
const PipeBlock kDinBlock{"DN\tOD\tPN 10\tPN 16\t\tjunk",
                          {"50\t60,3\t2.9\t3.6", "\t76.1\t\t4.0", "80\t88.9"}};
const PipeBlock kAnsiBlock{"NPS\tOD\tSch 40\tSch 80", {"2\t2.375\t0.154\t0.218"}};

TEST(PipeBlock, GivesSizeAndClassLists) {
  EXPECT_EQ(SizeNames(kDinBlock), (std::vector<std::string>{"50", "-", "80"}));
  // Up to the first empty header field.
  EXPECT_EQ(ClassNames(kDinBlock), (std::vector<std::string>{"PN 10", "PN 16"}));
  const std::vector<std::string> file = {"h1\tx\ta", "1\t2\t3", "h2\tx\tb", "4\t5\t6", "7\t8\t9"};
  const PipeBlock block = BlockOf(file, PipeType{"Steel", "t", 3, 5, PipeKind::Single});
  EXPECT_EQ(block.header, "h2\tx\tb");
  EXPECT_EQ(block.sizes, (std::vector<std::string>{"4\t5\t6", "7\t8\t9"}));
  // A file that ends early gives the lines it has.
  EXPECT_EQ(BlockOf(file, PipeType{"Steel", "t", 3, 9, PipeKind::Single}).sizes.size(), 2u);
  // A range starting beyond the file's last line gives an empty block.
  EXPECT_TRUE(BlockOf(file, PipeType{"Steel", "t", 7, 9, PipeKind::Single}).header.empty());
}

TEST(ComputePipeResult, GivesTheInternalDiameterOfEachPage) {
  struct Case {
    PipeStandard standard;
    const PipeBlock* block;
    int size;
    int klass;
    PipeResult expected;
  };
  // Each case gives page, block, size and class indices and the expected texts. The inch figure of
  // the DIN page and the mm figure of the ANSI page keep one decimal, so 2.146 shows as 2.1 and
  // 49.25 as 49.3; class 2 of the ANSI line asks for a field past its last one.
  const Case cases[] = {
      // 60.3 - 2 x 2.9 = 54.5 mm = 2.146 in.
      {PipeStandard::Din, &kDinBlock, 0, 0, {"60.3", "2.9", "54.5", "2.1", true}},
      // 60.3 - 2 x 3.6 = 53.1 mm = 2.091 in.
      {PipeStandard::Din, &kDinBlock, 0, 1, {"60.3", "3.6", "53.1", "2.1", true}},
      {PipeStandard::Din, &kDinBlock, 1, 0, {"76.1", "n.d.", "n.d.", "n.d.", false}},
      {PipeStandard::Din, &kDinBlock, 2, 0, {"88.9", "n.d.", "n.d.", "n.d.", false}},
      // NPS 2 schedule 40: 2.375 - 2 x 0.154 = 2.067 in. = 52.50 mm.
      {PipeStandard::Ansi, &kAnsiBlock, 0, 0, {"2.375", "0.154", "52.5", "2.067", true}},
      // Schedule 80: 2.375 - 2 x 0.218 = 1.939 in. = 49.25 mm.
      {PipeStandard::Ansi, &kAnsiBlock, 0, 1, {"2.375", "0.218", "49.3", "1.939", true}},
      {PipeStandard::Ansi, &kAnsiBlock, 0, 2, {"2.375", "n.d.", "n.d.", "n.d.", false}},
  };
  for (const Case& c : cases) {
    const PipeResult r = ComputePipeResult(c.standard, *c.block, c.size, c.klass);
    SCOPED_TRACE(c.block->sizes[static_cast<std::size_t>(c.size)] + " class " +
                 std::to_string(c.klass));
    EXPECT_EQ(r.outside, c.expected.outside);
    EXPECT_EQ(r.wall, c.expected.wall);
    EXPECT_EQ(r.innerMm, c.expected.innerMm);
    EXPECT_EQ(r.innerInch, c.expected.innerInch);
    EXPECT_EQ(r.defined, c.expected.defined);
  }
  // A wall that leaves no bore and a size outside the list compute nothing.
  const PipeBlock thick{"DN\tOD\ts", {"10\t10\t5"}};
  // 10 - 2 × 5 = 0 leaves no bore, so even the mm text is "n.d.".
  EXPECT_EQ(ComputePipeResult(PipeStandard::Din, thick, 0, 0).innerMm, "n.d.");
  // Size 1 lies past the block's only size line.
  EXPECT_FALSE(ComputePipeResult(PipeStandard::Din, thick, 1, 0).defined);
}

TEST(PickDiameter, TakesTheUnitOfThePageOrOfTheOutput) {
  // One result with both units filled; the cases only decide which text and unit flag are picked.
  const PipeResult r{"2.375", "0.154", "52.5", "2.067", true};
  struct Case {
    PipeStandard page;
    DiameterUnitRule rule;
    bool metric;
    const char* text;
    bool inches;
  };
  const Case cases[] = {
      {PipeStandard::Din, DiameterUnitRule::OfPage, false, "52.5", false},
      {PipeStandard::Ansi, DiameterUnitRule::OfPage, true, "2.067", true},
      // From the ANSI/ASTM page in metric output into a target of the output units: mm.
      {PipeStandard::Ansi, DiameterUnitRule::OfOutput, true, "52.5", false},
      {PipeStandard::Din, DiameterUnitRule::OfOutput, false, "2.067", true},
  };
  for (const Case& c : cases) {
    const CopiedDiameter copied = PickDiameter(r, c.page, c.rule, c.metric);
    EXPECT_EQ(copied.text, c.text);
    EXPECT_EQ(copied.inches, c.inches);
  }
}

// A file that fits the type table: a header and numeric size lines in every block.
std::vector<std::string> validFile(PipeStandard standard) {
  // Sized to the highest last line of each table, 329 for DIN/ISO and 234 for ANSI/ASTM, so the
  // line-count check passes.
  std::vector<std::string> lines(static_cast<std::size_t>(standard == PipeStandard::Din ? 329 : 234));
  for (const PipeType& type : PipeTypes(standard)) {
    const bool single = type.kind == PipeKind::Single;
    // Single types get one class column and the others two; single size lines use a decimal comma
    // and class lines end in an empty thickness field, and both must pass the check.
    lines[static_cast<std::size_t>(type.firstLine - 1)] = single ? "DN\tOD\ts" : "DN\tOD\tA\tB";
    for (int line = type.firstLine + 1; line <= type.lastLine; ++line) {
      lines[static_cast<std::size_t>(line - 1)] = single ? "10\t20,5\t2" : "10\t20.5\t2\t";
    }
  }
  return lines;
}

// Both valid files must give no problems; then each case alters one line of the DIN file, or drops
// its last line, and expects the first problem reported to start with the given text.
TEST(CheckPipeFile, FindsEveryKindOfFaultInAFile) {
  for (PipeStandard standard : {PipeStandard::Din, PipeStandard::Ansi}) {
    EXPECT_EQ(CheckPipeFile(standard, validFile(standard)), std::vector<std::string>{});
  }
  struct Case {
    int line;  // from 1; 0 leaves the file as it is
    std::string text;
    bool dropLast;
    const char* problem;
  };
  const Case cases[] = {
      {31, "10\t20\t2", false, "line 31: is no header line"},
      {32, "10\t\t2", false, "line 32: has no numeric outside diameter"},
      {33, "10\t20\tx", false, "line 33: field 3 is neither a number nor empty"},
      {2, "10\t20\t2\t3\t4", false, "line 2: has more thickness fields"},
      {31, "DN\tOD\ts\tt", false, "line 31: a single-thickness type with 2 columns"},
      {0, "", true, "line 329: missing"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = validFile(PipeStandard::Din);
    if (c.line > 0) lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    if (c.dropLast) lines.pop_back();
    const std::vector<std::string> problems = CheckPipeFile(PipeStandard::Din, lines);
    ASSERT_FALSE(problems.empty()) << c.problem;
    EXPECT_TRUE(problems.front().starts_with(c.problem)) << problems.front();
  }
  // One line too many passes every block and is reported only by the final line-count check, at
  // the new last line.
  std::vector<std::string> longer = validFile(PipeStandard::Ansi);
  longer.push_back("1\t2\t3");
  EXPECT_EQ(CheckPipeFile(PipeStandard::Ansi, longer),
            std::vector<std::string>{"line 235: the file has 235 lines, the types need 234"});
}

}  // namespace
}  // namespace druck
