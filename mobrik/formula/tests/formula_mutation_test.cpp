// A seeded mutation run over the formula language: well-formed formulas are cut, spliced and
// sprinkled with stray bytes, and every result must keep the properties of CheckFormulaInput.
// It runs the same entry point as the libFuzzer target, with a fixed seed so a failure repeats.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "formula_fuzz_input.h"

namespace {

bool check(const std::string& text) {
  return mobrik::fuzz::CheckFormulaInput(reinterpret_cast<const std::uint8_t*>(text.data()),
                                         text.size());
}

TEST(FormulaMutation, MutatedFormulasKeepTheirProperties) {
  std::vector<std::string> corpus{
      "2*3+4*5^2", "sin(t)*x-v/2", "-2^2", "2^3^2", "sqrt(abs(x))+ln(g)", "exp(-t*t)",
      "(1+(2*(3-x)))/4", "1e+3+1", "sign(v)*abcdefghi", "pi*e", "10^400", "1/0"};
  const std::string alphabet = "0123456789.eE+-*/^()$ ,abcdefghijklmnopqrstuvwxyzXPI\t";
  std::mt19937 random(20240611);
  for (int round = 0; round < 40000; ++round) {
    std::string text = corpus[random() % corpus.size()];
    const int edits = 1 + static_cast<int>(random() % 6);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
      switch (random() % 6) {
        case 0: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
        case 1: text.insert(at, 1, static_cast<char>(random() % 256)); break;
        case 2: if (at < text.size()) text.erase(at, 1); break;
        case 3: if (at < text.size()) text[at] = alphabet[random() % alphabet.size()]; break;
        case 4: {  // repeat a piece, which deepens nesting quickly
          const std::size_t length = 1 + random() % 8;
          const std::string piece = text.substr(at, length);
          for (int r = static_cast<int>(random() % 40); r > 0; --r) text.insert(at, piece);
          break;
        }
        default: text.insert(at, corpus[random() % corpus.size()]); break;
      }
    }
    ASSERT_TRUE(check(text)) << "input: " << text;
    if (text.size() < 2000 && random() % 16 == 0) corpus.push_back(text);
  }
  // The hostile extremes: very deep nesting of every kind that recurses.
  EXPECT_TRUE(check(std::string(200000, '(')));
  EXPECT_TRUE(check(std::string(200000, '-')));
  EXPECT_TRUE(check(std::string(200000, '^')));
}

}  // namespace
