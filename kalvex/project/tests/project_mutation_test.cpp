// Seeded mutants of valid project files, resealed with a fresh checksum so that they reach the
// page walk and the page-data readers: every one must end in a project or a known message, with no
// crash, no endless walk and no allocation out of proportion to the input.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>

#include "project/checksum.h"
#include "project/tests/allocation_probe.h"
#include "project/page_data.h"
#include "project/project_file.h"
#include "project/tests/sample_project.h"
#include "project/worksheet_kinds.h"

namespace {

using Bytes = kalvex::testing::FileBytes;
using kalvex::testing::get32;
using kalvex::testing::put32;
using kalvex::testing::reseal;

std::vector<Bytes> seedFiles() {
  std::vector<Bytes> seeds = {kalvex::encodeProject(kalvex::testing::sampleProject())};
  kalvex::ProjectFileContent every;
  every.title = "every kind";
  for (const kalvex::WorksheetKind& kind : kalvex::worksheetKinds()) {
    kalvex::PageRecord page;
    page.className = std::string(kind.className);
    page.title = std::string(kind.kindName);
    page.dataVersion = 1;
    page.data = kalvex::writePageData(kalvex::pageLayout(kind.className), {});
    every.pages.push_back(page);
  }
  kalvex::PageRecord unwritten;
  unwritten.className = "TMatchForm";
  every.pages.push_back(unwritten);
  seeds.push_back(kalvex::encodeProject(every));
  seeds.push_back(kalvex::encodeProject({"empty", 0, {}}));
  return seeds;
}

// Values that probe lengths, counts and indices.
constexpr std::uint32_t kInteresting[] = {0,   1,   2,    3,          4,          7,
                                          143, 144, 255,  256,        257,        1000,
                                          0xFFFFFFFF, 0xFFFFFF70 /* -144 */, 0x7FFFFFFF,
                                          0x80000000};

Bytes mutate(Bytes bytes, std::mt19937& random) {
  auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const int count = 1 + static_cast<int>(below(3));
  for (int m = 0; m < count && !bytes.empty(); ++m) {
    switch (below(7)) {
      case 0: bytes[below(bytes.size())] ^= static_cast<std::uint8_t>(1u << below(8)); break;
      case 1: bytes[below(bytes.size())] = static_cast<std::uint8_t>(below(256)); break;
      case 2:
        if (bytes.size() >= 4) put32(bytes, below(bytes.size() - 3), kInteresting[below(16)]);
        break;
      case 3: bytes.resize(below(bytes.size() + 1)); break;
      case 4: bytes.resize(bytes.size() + 1 + below(300), static_cast<std::uint8_t>(below(256)));
        break;
      default: {
        // Aim at the page records: a data size, or a word inside a page's data.
        std::vector<std::size_t> starts;
        for (std::size_t at = 528; at + 144 <= bytes.size() && get32(bytes, at) == 0xB539;
             at += 144 + get32(bytes, at + 24)) {
          starts.push_back(at);
          if (get32(bytes, at + 24) > bytes.size()) break;
        }
        if (starts.empty()) break;
        const std::size_t at = starts[below(starts.size())];
        const std::uint32_t size = get32(bytes, at + 24);
        if (below(3) == 0 || size < 4 || at + 144 + size > bytes.size()) {
          put32(bytes, at + 24, kInteresting[below(16)]);
        } else {
          put32(bytes, at + 144 + below(size - 3), kInteresting[below(16)]);
        }
      }
    }
  }
  return bytes;
}

TEST(ProjectMutation, EveryMutantEndsInAProjectOrAKnownMessage) {
  const std::regex fileMessage(
      "File m\\.kvp (signature error : file corrupt or not a project file|"
      "checksum error : file corrupt or not a project file|"
      "requires Kalvex V-?[0-9]+\\.x - you are running V0\\.x|"
      "page [0-9]+ oversize error : file corrupt|unused bytes error : file corrupt|"
      "page [0-9]+ signature error : file corrupt|: Read beyond end of file)|"
      "Project File Error : Incompatible File|Unknown ClassName : [^]*");
  const std::regex pageMessage(
      "Read beyond end of page data|Text length [0-9]+ exceeds 256 bytes|"
      "Text list of [0-9]+ lines exceeds the page data|Stage count -?[0-9]+ exceeds the page data");

  std::mt19937 random(20241213);  // fixed seed: the same mutants on every run
  const std::vector<Bytes> seeds = seedFiles();
  std::set<std::string> outcomes;
  for (int n = 0; n < 4000; ++n) {
    Bytes bytes = mutate(seeds[static_cast<std::size_t>(n) % seeds.size()], random);
    if (n % 10 != 0) reseal(bytes);  // one in ten keeps its stale checksum

    // Only the reader runs while allocations are probed; messages are checked afterwards.
    std::string outcome, fileError;
    std::vector<std::string> pageErrors;
    kalvex::testing::startAllocationProbe();
    try {
      const kalvex::ProjectFileContent project = kalvex::decodeProject("m.kvp", bytes, 45000.0);
      outcome = "project";
      for (const kalvex::PageRecord& page : project.pages) {
        try {
          kalvex::parsePageData(kalvex::pageLayout(page.className), page.data);
          outcome = "page data read";
        } catch (const kalvex::PageDataError& error) {
          pageErrors.emplace_back(error.what());
          outcome = "page data error";
        }
      }
    } catch (const kalvex::PageDataError&) {
      throw;
    } catch (const std::exception& error) {
      fileError = error.what();
      outcome = fileError.substr(0, 24);
    }
    const std::size_t largest = kalvex::testing::stopAllocationProbe();
    if (!fileError.empty()) {
      EXPECT_TRUE(std::regex_match(fileError, fileMessage)) << n << ": " << fileError;
    }
    for (const std::string& error : pageErrors) {
      EXPECT_TRUE(std::regex_match(error, pageMessage)) << n << ": " << error;
    }
    // A string per text item weighs 32 bytes against at least 4 in the file: allocations stay a
    // small multiple of the input, never driven by an unchecked count or size.
    EXPECT_LE(largest, 16 * bytes.size() + 4096) << "mutant " << n;
    outcomes.insert(outcome);
  }
  // The mutants reach every stage of the reader.
  for (const char* expected : {"project", "page data read", "page data error", "File m.kvp page ",
                               "File m.kvp unused bytes ", "Unknown ClassName : ",
                               "File m.kvp checksum erro", "File m.kvp signature err"}) {
    bool seen = false;
    for (const std::string& outcome : outcomes) seen = seen || outcome.rfind(expected, 0) == 0;
    EXPECT_TRUE(seen) << expected;
  }
}

}  // namespace
