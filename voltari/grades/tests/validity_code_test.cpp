// The validity code of a fixed record is pinned, every field of the record changes it, and numeric
// parts that cannot be read are reported and left out of the seed.
#include "grades/validity_code.h"

#include <gtest/gtest.h>

namespace {

// The codes pinned here are worked out apart from this code by the fixture generator
// tests/data/validity_code_fixture.py (Python 3), which follows the written rules of the record:
// run it to re-derive every code and seed below.
//
// Mary Smith's record.  Its seed worked out by hand:
//   clock + date/time, first 30 characters "00:12:34" + "Mon. 05-Jun-2000 14:03": 414 + 1352
//   ID 123456789: 123456 + 789 = 124245;  minute 3, day 5, second 9: 17;  score 85;
//   seconds of the time on task: 34.       Total 126147, low 16 bits 60611.
constexpr voltari::ValidityFields kMary{"DC Series One",           "Mary Smith", "123456789",
                                        "Mon. 05-Jun-2000 14:03:09", "Time on task:  00:12:34",
                                        "85"};

// Mary Smith's record with one field edited.
template <typename Edit>
voltari::ValidityFields with(Edit edit) {
  voltari::ValidityFields f = kMary;
  edit(f);
  return f;
}

TEST(ValidityCode, SeedOfAFixedRecordIsTheHandSum) {
  const voltari::ValiditySeed seed = voltari::validitySeed(kMary);
  EXPECT_EQ(seed.value, 126147);
  EXPECT_TRUE(seed.allRead());
}

TEST(ValidityCode, IsPinnedForAFixedRecord) {
  // From validity_code_fixture.py (Python 3), see above: name + title has 23 characters, so every second character from the 2nd to the 22nd is sampled (11 letters).
  // A changed constant changes these letters and would mark every stored record as modified.
  EXPECT_EQ(voltari::validityCode(kMary).code, "YJHNMHSPUHK");
  EXPECT_EQ(voltari::validityCode({"DC Troubleshooting 2", "TEST MODE ONLY", "333",
                                   "Sat. 12-Dec-2026 23:59:01", "Time on task:  01:00:00", "120"})
                .code,
            "ASJZLXCTKDY");
}

TEST(ValidityCode, NeverHoldsTheExcludedLettersAndStaysUpperCase) {
  const std::string code =
      voltari::validityLetters(4711, "Quentin Zebedee Oswald Ivo", "DC Series-Parallel III");
  ASSERT_FALSE(code.empty());
  EXPECT_LE(code.size(), voltari::validity::kMaxLetters);
  for (char c : code) {
    EXPECT_TRUE(c >= 'A' && c <= 'Z') << code;
    EXPECT_EQ(voltari::validity::kExcludedLetters.find(c), std::string_view::npos) << code;
  }
}

TEST(ValidityCode, ChangesWithEveryNumericField) {
  const std::string original = voltari::validityCode(kMary).code;
  struct Change {
    const char* what;
    voltari::ValidityFields fields;
  };
  const Change changes[] = {
      {"score", with([](auto& f) { f.score = "86"; })},
      {"id", with([](auto& f) { f.id = "123456788"; })},
      {"minute", with([](auto& f) { f.dateTime = "Mon. 05-Jun-2000 14:04:09"; })},
      {"day", with([](auto& f) { f.dateTime = "Tue. 06-Jun-2000 14:03:09"; })},
      {"time on task", with([](auto& f) { f.timeOnTask = "Time on task:  00:12:35"; })},
  };
  for (const Change& c : changes) {
    EXPECT_NE(voltari::validityCode(c.fields).code, original) << c.what;
  }
  // Score 86 instead of 85: validity_code_fixture.py gives these letters.
  EXPECT_EQ(voltari::validityCode(changes[0].fields).code, "YZWJXVJVRPJ");
}

TEST(ValidityCode, ChangesWithASampledCharacterOfNameOrTitle) {
  voltari::ValidityFields f = kMary;
  f.name = "Mery Smith";  // the 2nd character is the first one sampled
  EXPECT_NE(voltari::validityCode(f).code, voltari::validityCode(kMary).code);
  f = kMary;
  f.title = "DC Series Two";
  EXPECT_NE(voltari::validityCode(f).code, voltari::validityCode(kMary).code);
}

TEST(ValidityCode, ReportsUnreadableNumbers) {
  struct Case {
    const char* what;
    voltari::ValidityFields fields;
    bool id, dateTime, score, timeOnTask;
  };
  const Case cases[] = {
      {"letter in the ID", with([](auto& f) { f.id = "12a456789"; }), true, false, false, false},
      {"letter past six ID digits", with([](auto& f) { f.id = "1234567x9"; }), true, false, false, false},
      {"signed ID", with([](auto& f) { f.id = "-12"; }), true, false, false, false},
      {"short date", with([](auto& f) { f.dateTime = "Mon. 05-Jun-2000"; }), false, true, false, false},
      {"score text", with([](auto& f) { f.score = "abc"; }), false, false, true, false},
      {"empty score", with([](auto& f) { f.score = ""; }), false, false, true, false},
      {"clock with prefix typed twice", with([](auto& f) { f.timeOnTask = "Time on task = Time on"; }),
       false, false, false, true},
  };
  for (const Case& c : cases) {
    const voltari::ValiditySeed seed = voltari::validitySeed(c.fields);
    EXPECT_EQ(seed.idUnreadable, c.id) << c.what;
    EXPECT_EQ(seed.dateTimeUnreadable, c.dateTime) << c.what;
    EXPECT_EQ(seed.scoreUnreadable, c.score) << c.what;
    EXPECT_EQ(seed.timeOnTaskUnreadable, c.timeOnTask) << c.what;
  }
}

TEST(ValidityCode, SampleOfAnEmptyTextIsEmpty) {
  EXPECT_EQ(voltari::validityLetters(1234, "", ""), "");
  // Fewer than nine characters: every character is sampled.
  EXPECT_EQ(voltari::validityLetters(1234, "Al", "").size(), 2u);
}

}  // namespace
