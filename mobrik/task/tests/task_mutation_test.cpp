// A seeded mutation run over the task-file reader: written tasks have lines dropped, repeated,
// swapped and edited, and every result must keep the properties of CheckTaskInput.  It runs the
// same entry point as the libFuzzer target, with a fixed seed so a failure repeats.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "task/task_file.h"
#include "task_fuzz_input.h"
#include "task_generator.h"

namespace {

// Splits on '\n' without producing a trailing empty line. "a\nb\n" gives {"a", "b"}, while
// "a\n\nb" keeps the empty middle line. The join below adds an ending to every line again.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TEST(TaskMutation, MutatedFilesKeepTheirProperties) {
  std::vector<std::vector<std::string>> seeds;
  // The twenty seed files are generated once and copied in each round.
  for (unsigned seed = 1; seed <= 20; ++seed) {
    mobrik::TMechanism task;
    mobrik::testing::GenerateTask(seed, task);
    seeds.push_back(linesOf(mobrik::WriteTaskText(task)));
  }
  // Lines in the reader's syntax: section markers, references and values outside their ranges or
  // contradicting each other, and stray separators.
  const std::vector<std::string> inserts{
      "with body", "with end", "with force", "with bd_data", "with main", "with graphwindow",
      "objtype=9", "objtype=12", "npt=300", "npt=-1", "npt=2", "1 2", "1 1", "$ comment",
      "bd1=1000", "torqueowner=1", "mass=0", "fframe=0", "nr1=99", "minx=1e308;maxx=-1e308",
      "variable=2", "remark=\xD2\xFF\xE3\xE0_;", "formule=1/0", "angv=-100", "ix=-1", ";;;"};
  const std::string characters = "0123456789.-+e=;$_ \txyz\xF0";
  // The fixed seed makes every round repeat exactly.
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> lines = seeds[random() % seeds.size()];
    for (int edits = 1 + static_cast<int>(random() % 5); edits > 0; --edits) {
      // at runs from 1 to lines.size(), so index 0 is never chosen. At the end position, only the
      // insert case acts, and it appends.
      const std::size_t at = 1 + random() % lines.size();  // the header stays mostly
      // Six edits: drop a line, repeat it, swap it with the next, insert a line from the list,
      // change one character, or cut the file after it.
      switch (random() % 6) {
        case 0: if (at < lines.size()) lines.erase(lines.begin() + static_cast<long>(at)); break;
        case 1: if (at < lines.size()) lines.insert(lines.begin() + static_cast<long>(at), lines[at]); break;
        case 2: if (at + 1 < lines.size()) std::swap(lines[at], lines[at + 1]); break;
        case 3: lines.insert(lines.begin() + static_cast<long>(at), inserts[random() % inserts.size()]); break;
        case 4:
          if (at < lines.size() && !lines[at].empty()) {
            lines[at][random() % lines[at].size()] = characters[random() % characters.size()];
          }
          break;
        default: if (at < lines.size()) lines.resize(at); break;
      }
    }
    std::string text;
    // About one line in twenty ends in "\r\n", so carriage returns are mixed into the input.
    for (const std::string& line : lines) text += line + (random() % 20 == 0 ? "\r\n" : "\n");
    // On failure, the round number and the whole text are printed, so the case can be rerun by
    // hand.
    ASSERT_TRUE(mobrik::fuzz::CheckTaskInput(reinterpret_cast<const std::uint8_t*>(text.data()),
                                             text.size()))
        << "round " << round << ":\n" << text;
  }
}

}  // namespace
