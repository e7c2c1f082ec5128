// Seeded mutants of RTF samples: every one reads to a document or one of the reader's two
// refusals, never throws, and whatever it reads, the writer writes back to the same document.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "richtext/rtf.h"
#include "richtext/tests/rich_text_builders.h"

namespace {

// Pieces of RTF that reach the reader's bounds and its state changes.
const std::vector<std::string>& tokens() {
  // Built once and reused by every mutation. The NUL byte is made with std::string(1, '\0')
  // because a "\0" literal would give an empty string. The 120-brace runs pass the reader's
  // 100-level bound.
  static const std::vector<std::string> list = {"{",
                                                "}",
                                                "\\",
                                                "\\bin",
                                                "\\bin4 ",
                                                "\\bin999999999 ",
                                                "\\bin-1 ",
                                                "\\u",
                                                "\\u-1",
                                                "\\u65535",
                                                "\\u-10179?",
                                                "\\uc5",
                                                "\\uc0",
                                                "\\uc999999999",
                                                "\\'",
                                                "\\'9",
                                                "\\'ff",
                                                "\\*",
                                                "{\\*\\pn\\pnlvlblt}",
                                                "{\\pict ",
                                                "{\\fonttbl",
                                                "{\\colortbl",
                                                "\\f",
                                                "\\f3",
                                                "\\fs",
                                                "\\fs-1",
                                                "\\par",
                                                "\\pard",
                                                "\\plain",
                                                "\\cell",
                                                "\\row",
                                                "\\v",
                                                "\\fi-",
                                                "\\li99999999999",
                                                ";",
                                                "\\\r\n",
                                                std::string(120, '{'),
                                                std::string(120, '}'),
                                                "\\red999",
                                                "\\deff7",
                                                "\\cf2",
                                                "\\ls1",
                                                "\\line",
                                                "\\tab",
                                                "\x80",
                                                "\xc3",
                                                std::string(1, '\0')};
  return list;
}

// Applies 1 to 4 random edits. Each edit picks a position from 0 to size inclusive so that
// insertions can also land at the end.
std::string mutate(std::string bytes, std::mt19937& random) {
  auto below = [&](std::size_t n) {
    // Returns a value from 0 to n-1; every call passes n of at least 1, either a constant or a
    // size plus one.
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const int count = 1 + static_cast<int>(below(4));
  for (int m = 0; m < count; ++m) {
    // When `at` equals the size, cases 0, 1, 3 and 4 leave the bytes unchanged.
    const std::size_t at = below(bytes.size() + 1);
    switch (below(6)) {
      case 0:
        // Flips one of the byte's eight bits.
        if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
        break;
      case 1:
        if (at < bytes.size()) bytes[at] = static_cast<char>(below(256));
        break;
      case 2:
        bytes.insert(at, tokens()[below(tokens().size())]);
        break;
      case 3:
        // erase clamps the count to the bytes left, so 0 to 39 bytes go.
        bytes.erase(at, below(40));
        break;
      case 4:
        // Truncates, which is how RTF cut off mid-group or mid-word is produced.
        bytes.resize(at);
        break;
      default: {
        // Copies up to 199 bytes from elsewhere in the text; substr clamps at the end, and `from`
        // equal to the size copies nothing.
        const std::size_t from = below(bytes.size() + 1);
        bytes.insert(at, bytes.substr(from, below(200)));
      }
    }
  }
  return bytes;
}

TEST(RtfMutation, EveryMutantReadsOrIsRefusedAndRewritesFaithfully) {
  using kalvex::testing::fmt;
  kalvex::RichDocument written;
  // This seed holds braces and a backslash that need escapes, a non-BMP character, U+2028, a
  // colour, a negative first indent and a bullet, so its mutants start from every escape the
  // writer makes.
  written.paragraphs = {kalvex::testing::para(
      {{fmt("Arial", 20, "b"), "caf\u00e9 {\\}"},
       {fmt("Courier New", 30, "iu", kalvex::RgbColour{1, 2, 3}), "\u03a9\t\U0001F600\u2028x"}},
      fmt("Arial", 20), kalvex::RichAlignment::Center, -360, 360, 0, true)};
  const std::vector<std::string> seeds = {
      kalvex::testing::sampleFile("formats.rtf"), kalvex::testing::sampleFile("pictures.rtf"),
      kalvex::testing::sampleFile("table.rtf"), kalvex::writeRtf(written)};
  // An empty seed means the sample file was not found, and mutants of nothing would prove little.
  for (const std::string& seed : seeds) ASSERT_FALSE(seed.empty());

  std::mt19937 random(20251213);  // fixed seed: the same mutants on every run
  std::set<std::string> outcomes;
  for (int n = 0; n < 6000; ++n) {
    // The seeds are taken in turn, n % 4, so each one gets 1500 mutants.
    const std::string bytes = mutate(seeds[static_cast<std::size_t>(n) % seeds.size()], random);
    const kalvex::RtfReadResult result = kalvex::readRtf(bytes);
    if (!result.ok()) {
      // Only these two refusal messages are allowed; any other error fails the test and reports
      // the mutant's number.
      EXPECT_TRUE(result.error == "The text is not an RTF document" ||
                  result.error == "The RTF text nests groups more than 100 levels deep")
          << n << ": " << result.error;
      // A refusal must not leave a partial document behind.
      EXPECT_TRUE(result.document.paragraphs.empty());
      outcomes.insert(result.error);
      continue;
    }
    // The four outcomes counted at the end are the two refusals, an empty document and a non-empty
    // one.
    outcomes.insert(result.document.paragraphs.empty() ? "empty" : "read");
    // What was read is a document the writer can hold: it reads back unchanged.
    const std::string rewritten = kalvex::writeRtf(result.document);
    const kalvex::RtfReadResult again = kalvex::readRtf(rewritten);
    ASSERT_TRUE(again.ok()) << n;
    // On failure it prints the mutant and the rewritten RTF so the case can be reproduced.
    ASSERT_EQ(again.document, result.document) << n << ":\n" << bytes << "\n" << rewritten;
  }
  // The mutants reach every outcome.
  EXPECT_EQ(outcomes.size(), 4u);
}

}  // namespace
