// The answer sheets of the twelve exercises (given rows, row 9, points and base points, captions)
// and the grading rules: single checks at 2 points, hints at 3, grading row by row, the final grade.
#include "circuits/circuit_exercise.h"

#include <gtest/gtest.h>

#include <numeric>

#include "circuits/circuit_hints.h"
#include "scripted_random.h"

namespace {

using voltari::CheckOutcome;
using voltari::CircuitExercise;
using voltari::ExerciseDraws;
using voltari::ExerciseSheet;

// The series circuit of the setup tests: 1000 + 1500 + 680 ohms at 4.7 mA.
ExerciseDraws seriesDraws(int choice = 0) {
  // R4 = 470 is set but is not part of a series circuit. k = 47 gives 4.7 mA.
  ExerciseDraws d;
  d.resistors = {1000, 1500, 680, 470};
  d.k = 47;
  d.choice = choice;
  return d;
}

// Collects the given rows in ascending order, to compare against each case's list.
std::vector<int> givenRows(const ExerciseSheet& s) {
  std::vector<int> rows;
  for (int n = 1; n <= voltari::kAnswerRows; ++n) {
    if (s.row(n).given) rows.push_back(n);
  }
  return rows;
}

// In every case the non-given rows share equal points and base points fill up to 100. For example,
// 12 × 8 + 4 = 100, 11 × 9 + 1, 10 × 10 + 0, 9 × 11 + 1 and 6 × 16 + 4.
TEST(ExerciseSheets, GivenRowsRowNineAndPointsOfEveryExercise) {
  struct Case {
    int family, variant, choice;
    std::vector<int> given;
    const char* row9;
    int perRow, base;
  };
  const Case cases[] = {
      {1, 1, 0, {}, "PT", 8, 4},          {1, 2, 2, {4}, "Vs", 9, 1},
      {1, 3, 3, {5}, "R3", 9, 1},         {2, 1, 0, {}, "PT", 8, 4},
      {2, 2, 1, {3}, "Vs", 9, 1},         {2, 3, 2, {4}, "R2", 9, 1},
      {3, 1, 0, {}, "PT", 8, 4},          {3, 2, 1, {4}, "Vs", 9, 1},
      {3, 2, 2, {5}, "Vs", 9, 1},         {3, 3, 0, {3}, "R1", 9, 1},
      {4, 1, 0, {11, 12}, "VR3", 10, 0},  {4, 2, 0, {3, 11, 12}, "VR3", 11, 1},
      {5, 1, 0, {1, 2, 3, 4, 5, 6}, "IR3", 16, 4},
  };
  for (const Case& c : cases) {
    ExerciseDraws d = seriesDraws(c.choice);
    // Each family gets a k inside its own draw range: 120 in 97 to 216, 50 in 40 to 129, and 30 in
    // 20 to 98.
    if (c.family == 2) d.k = 120;
    if (c.family == 3) d.k = 50;
    if (c.family == 4) d.k = 30;
    d.network = {3, -5, 4, 2, 7};
    const ExerciseSheet s = voltari::setupExercise(c.family, c.variant, d);
    const std::string what = std::to_string(c.family) + "/" + std::to_string(c.variant);
    EXPECT_EQ(givenRows(s), c.given) << what;
    EXPECT_EQ(s.row(9).caption, c.row9) << what;
    int sum = s.basePoints;
    for (int n = 1; n <= 12; ++n) {
      // Given rows carry 0 points; every other row carries the case's perRow value.
      EXPECT_EQ(s.row(n).points, s.row(n).given ? 0 : c.perRow) << what << " row " << n;
      sum += s.row(n).points;
    }
    EXPECT_EQ(s.basePoints, c.base) << what;
    EXPECT_EQ(sum, 100) << what;
  }
}

TEST(ExerciseSheets, SeriesValuesCaptionsAndTexts) {
  const ExerciseSheet one = voltari::setupExercise(1, 1, seriesDraws());
  EXPECT_EQ(one.resistorCaptions[0], "1000Ω");
  EXPECT_EQ(one.resistorCaptions[3], "");  // no R4 in a series circuit
  EXPECT_EQ(one.sourceCaption, "14.945V");  // 14.9459991455078125 cut to 6 characters
  EXPECT_EQ(one.row(2).unit, "mA");
  EXPECT_EQ(one.firstRowToAnswer(), 1);

  // Series Two: whichever current row is given, it shows the common current 4.7 mA.
  for (int choice : {1, 2, 3}) {
    const ExerciseSheet two = voltari::setupExercise(1, 2, seriesDraws(choice));
    // Rows 3, 4 and 5 for choices 1 to 3 all show the stored 4.7 mA, cut to six characters rather
    // than rounded.
    EXPECT_EQ(two.givenText(2 + choice), "4.6999") << choice;
    EXPECT_EQ(two.sourceCaption, "? Vs");
    EXPECT_FLOAT_EQ(two.row(9).expected, 14.946f);
  }
  // Series Three with R2 unknown: its caption is "?Ω" and row 9 asks for 1500 ohms.
  const ExerciseSheet three = voltari::setupExercise(1, 3, seriesDraws(2));
  EXPECT_EQ(three.resistorCaptions[1], "?Ω");
  EXPECT_EQ(three.row(9).unit, "Ω");
  EXPECT_EQ(three.row(9).expected, 1500.0f);
  EXPECT_EQ(three.sourceCaption, "14.945V");
}

TEST(ExerciseSheets, ParallelRowsAreInMilliamperesAndMilliwatts) {
  ExerciseDraws d = seriesDraws();
  // The solution stores these currents in A. The sheet's expected values are in mA and mW: 12 V /
  // 1000 Ω = 12 mA on row 3, 8 mA on row 4, and row 11 holds 12 V × 8 mA = 96 mW.
  d.k = 120;  // 12 V across 1000 || 1500 || 680 = 318.75 ohms
  const ExerciseSheet s = voltari::setupExercise(2, 1, d);
  EXPECT_FLOAT_EQ(s.row(1).expected, 318.75f);
  EXPECT_NEAR(s.row(2).expected, 12 / 318.75 * 1000, 1e-4);
  EXPECT_NEAR(s.row(3).expected, 12.0, 1e-5);
  EXPECT_NEAR(s.row(4).expected, 8.0, 1e-5);
  EXPECT_FLOAT_EQ(s.row(6).expected, 12.0f);
  EXPECT_FLOAT_EQ(s.row(8).expected, 12.0f);
  EXPECT_NEAR(s.row(9).expected, 144 / 318.75 * 1000, 1e-3);
  EXPECT_NEAR(s.row(11).expected, 96.0, 1e-4);
}

TEST(ExerciseSheets, FourResistorCircuitCoversRowsElevenAndTwelve) {
  ExerciseDraws d = seriesDraws();
  // With k = 30, I2 = 3 mA, so V2 = 2.04, V4 = 1.41 and V3 = 3.45. Then I3 = 3.45 mA, IT = 6.45
  // mA, V1 = 3.612 and Vs = 7.062.
  d.resistors = {560, 680, 1000, 470};
  d.k = 30;
  const ExerciseSheet five = voltari::setupExercise(4, 2, d);
  for (int n : {11, 12}) {
    EXPECT_FALSE(five.row(n).used);
    EXPECT_EQ(five.row(n).expected, 3.33f);
    EXPECT_EQ(five.givenText(n), "");
  }
  EXPECT_EQ(five.resistorCaptions[0], "?Ω");  // R1 unknown, the source shown
  EXPECT_EQ(five.resistorCaptions[3], "470Ω");
  EXPECT_EQ(five.sourceCaption, "7.0619V");  // 3.45 + 3.612 = 7.062 V, stored as 7.06199979...
  EXPECT_NEAR(five.row(9).expected, 3.45, 1e-5);
  EXPECT_EQ(five.givenText(3), "6.4499");  // IR1 = 6.45 mA, stored as 6.44999980926513671875
  CircuitExercise exercise(five);
  // The given row 3 and the unused rows 11 and 12 are left out of grading.
  const std::vector<int> graded = exercise.rowsToGrade();
  EXPECT_EQ(graded, (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(ExerciseSheets, NetworkShowsMagnitudesAndReversesNegativeSources) {
  ExerciseDraws d;
  // The sheet shows magnitudes and marks the negative sources as reversed. Rows 7 to 12 ask for
  // |I1|, |I2|, |I3|, |V1|, |V2| and |V3|.
  d.network = {3, -5, 4, 2, 7};  // sources -2 V and -24 V
  const ExerciseSheet s = voltari::setupExercise(5, 1, d);
  EXPECT_EQ(s.givenText(1), "2");
  EXPECT_EQ(s.givenText(2), "24");
  EXPECT_EQ(s.givenText(3), "4");
  EXPECT_TRUE(s.sourceReversed);
  EXPECT_TRUE(s.source2Reversed);
  EXPECT_EQ(s.sourceCaption, "2V");
  EXPECT_EQ(s.source2Caption, "24V");
  EXPECT_EQ(s.resistorCaptions[2], "7Ω");
  const float asked[] = {3, 5, 2, 12, 10, 14};  // |I1| |I2| |I3| |V1| |V2| |V3|
  for (int n = 7; n <= 12; ++n) EXPECT_EQ(s.row(n).expected, asked[n - 7]) << n;
  EXPECT_FALSE(s.helpAvailable);

  // A source of 0 V (I1 = 1, I2 = 2, R1 = 6, R3 = 2: 6 - 6) keeps the normal polarity.
  d.network = {-1, 4, 6, 2, 2};  // V1 = -6, V3 = 6: source 1 is 0 V
  const ExerciseSheet zero = voltari::setupExercise(5, 1, d);
  EXPECT_EQ(zero.solution.VT, 0.0f);
  EXPECT_FALSE(zero.sourceReversed);
  EXPECT_EQ(zero.sourceCaption, "0V");
}

TEST(ExerciseDrawsOrder, DrawsResistorsThenTheCurrentThenTheChoice) {
  // The scripted values 0, 1, 2 and 3 are list indices giving 470, 680, 680 and 1000. Then come k
  // = 77 and choice 2, and ranges records each requested interval in call order.
  ScriptedRandom random{0, 1, 2, 3, 77, 2};
  const ExerciseDraws d = voltari::drawExercise(1, 2, random);
  EXPECT_EQ(d.resistors.r1, 470);
  EXPECT_EQ(d.resistors.r2, 680);
  EXPECT_EQ(d.resistors.r3, 680);
  EXPECT_EQ(d.resistors.r4, 1000);
  EXPECT_EQ(d.k, 77);
  EXPECT_EQ(d.choice, 2);
  const std::vector<std::pair<int, int>> ranges = {{0, 6}, {0, 4}, {0, 3}, {0, 3}, {20, 98}, {1, 3}};
  EXPECT_EQ(random.ranges, ranges);
  struct Case {
    int family, variant;
    std::pair<int, int> k;
    std::pair<int, int> choice;  // {0, 0}: none
  };
  // The fifth draw is always k in the family's range. A sixth draw happens only for the variants
  // that pick a choice.
  for (const Case& c : {Case{2, 1, {97, 216}, {0, 0}}, Case{2, 3, {97, 216}, {1, 3}},
                        Case{3, 2, {40, 129}, {1, 2}}, Case{3, 3, {40, 129}, {0, 0}},
                        Case{4, 2, {20, 98}, {0, 0}}}) {
    // Only the recorded ranges are checked here, not the drawn values.
    ScriptedRandom r{};
    voltari::drawExercise(c.family, c.variant, r);
    ASSERT_GE(r.ranges.size(), 5u);
    EXPECT_EQ(r.ranges[4], c.k) << c.family << "/" << c.variant;
    EXPECT_EQ(r.ranges.size(), c.choice.first == 0 ? 5u : 6u) << c.family << "/" << c.variant;
    if (c.choice.first != 0) {
      EXPECT_EQ(r.ranges[5], c.choice);
    }
  }
}

TEST(ExerciseDrawsCheck, RefusesDrawsTheProgramCannotMake) {
  ExerciseDraws d = seriesDraws();
  // nullopt means the draws are accepted. Each later line breaks one rule: a missing choice, k
  // above 98, an R1 outside its list, a variant that does not exist, a current sum of 0, a zero
  // current, and R2 above 9.
  EXPECT_EQ(voltari::checkExerciseDraws(1, 1, d), std::nullopt);
  EXPECT_TRUE(voltari::checkExerciseDraws(1, 2, d).has_value());  // series two needs a choice
  d.k = 99;
  EXPECT_TRUE(voltari::checkExerciseDraws(1, 1, d).has_value());
  d = seriesDraws();
  d.resistors.r1 = 1200;  // not in R1's list
  EXPECT_TRUE(voltari::checkExerciseDraws(1, 1, d).has_value());
  EXPECT_TRUE(voltari::checkExerciseDraws(4, 3, seriesDraws()).has_value());
  d.network = {2, -2, 3, 3, 3};
  EXPECT_TRUE(voltari::checkExerciseDraws(5, 1, d).has_value());
  d.network = {2, 0, 3, 3, 3};
  EXPECT_TRUE(voltari::checkExerciseDraws(5, 1, d).has_value());
  d.network = {2, 1, 3, 10, 3};
  EXPECT_TRUE(voltari::checkExerciseDraws(5, 1, d).has_value());
}

CircuitExercise seriesOne() { return CircuitExercise(voltari::setupExercise(1, 1, seriesDraws())); }

// Each wrong check takes 2 of the 8 points, floored at 0. Once points are charged the caption
// loses its blank, and the maximum drops by the 8 lost.
TEST(ExerciseGrading, WrongChecksCostTwoPointsDownToZero) {
  CircuitExercise e = seriesOne();
  EXPECT_EQ(e.pointsCaption(1), "8 pts");
  const int expected[] = {6, 4, 2, 0, 0};
  for (int points : expected) {
    EXPECT_EQ(e.checkRow(1, "3000"), CheckOutcome::Wrong);
    EXPECT_EQ(e.points(1), points);
    EXPECT_EQ(e.pointsCaption(1), std::to_string(points) + "pts");
    EXPECT_EQ(e.status(1), "Error");
  }
  EXPECT_EQ(e.maximumScore(), 92);
  EXPECT_EQ(e.scoreLine(), "Maximum possible score = 92");
  e.clearErrorStatuses();
  EXPECT_EQ(e.status(1), "");
}

TEST(ExerciseGrading, ChecksThatCostNothing) {
  CircuitExercise e = seriesOne();
  EXPECT_EQ(e.checkRow(1, ""), CheckOutcome::Empty);
  for (const char* text : {"nan", "inf", "0x10", "4,7", "1e999"}) {
    EXPECT_EQ(e.checkRow(1, text), CheckOutcome::NotANumber) << text;
  }
  EXPECT_EQ(e.maximumScore(), 100);
  // Right: the row locks, no charge; a pasted minus sign is read and compared as any number.
  EXPECT_EQ(e.checkRow(2, "-4.7"), CheckOutcome::Wrong);
  EXPECT_EQ(e.checkRow(1, "3180"), CheckOutcome::Right);
  EXPECT_EQ(e.status(1), "Right !");
  EXPECT_FALSE(e.editable(1));
  // After a right answer the row is locked, so a further check returns Empty and changes nothing.
  EXPECT_EQ(e.checkRow(1, "1"), CheckOutcome::Empty);  // a locked row is not checked again
  EXPECT_EQ(e.points(1), 8);
}

// Each hint takes 3 points, 8 → 5 → 2 → 0, and may be asked for again while the row is open.
TEST(ExerciseGrading, HintsCostThreePointsOnRowsStillOpen) {
  CircuitExercise e = seriesOne();
  EXPECT_TRUE(e.showHint(6));
  EXPECT_EQ(e.points(6), 5);
  EXPECT_TRUE(e.showHint(6));  // charged again
  EXPECT_EQ(e.points(6), 2);
  EXPECT_TRUE(e.showHint(6));
  EXPECT_EQ(e.points(6), 0);  // not below 0
  EXPECT_EQ(e.pointsCaption(1), "8pts");  // every caption is rewritten without the blank
  ASSERT_EQ(e.checkRow(1, "3180"), CheckOutcome::Right);
  EXPECT_FALSE(e.showHint(1));  // a row checked right costs nothing
  EXPECT_EQ(e.points(1), 8);
  // A given row costs nothing either and keeps its blank caption.
  CircuitExercise two(voltari::setupExercise(1, 2, seriesDraws(1)));
  EXPECT_FALSE(two.showHint(3));
  EXPECT_EQ(two.pointsCaption(3), "");
  EXPECT_EQ(two.maximumScore(), 100);
}

TEST(ExerciseGrading, GradingRowByRow) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> answers;  // row, text; other rows empty
    int grade;
  };
  // The base points alone give 4. 3339 is exactly 5 % above 3180, so it is wrong, and "4.7x" is
  // not a number. Two answers within 5 % give 4 + 8 + 8 = 20.
  const Case cases[] = {
      {"all empty", {}, 4},
      {"one right", {{1, "3180"}}, 12},
      {"within 5 %", {{1, "3030"}, {6, "4.5"}}, 20},  // 4.7 % and 4.3 % off
      {"5 % off and not a number", {{1, "3339"}, {2, "4.7x"}}, 4},
      {"all right", {{1, "3180"}, {2, "4.7"}, {3, "4.7"}, {4, "4.7"}, {5, "4.7"}, {6, "4.7"},
                     {7, "7.05"}, {8, "3.196"}, {9, "70.25"}, {10, "22.09"}, {11, "33.135"},
                     {12, "15.02"}}, 100},
  };
  for (const Case& c : cases) {
    CircuitExercise e = seriesOne();
    std::array<std::string, 12> texts;
    for (const auto& [row, text] : c.answers) texts[static_cast<std::size_t>(row - 1)] = text;
    for (int row : e.rowsToGrade()) e.gradeRow(row, texts[static_cast<std::size_t>(row - 1)]);
    EXPECT_EQ(e.finishGrading(), c.grade) << c.what;
    EXPECT_EQ(e.scoreLine(), "Final Grade = " + std::to_string(c.grade)) << c.what;
  }
  CircuitExercise e = seriesOne();
  // A wrong row during grading shows the expected text and "0 Pts".
  EXPECT_FALSE(e.gradeRow(2, "5"));
  EXPECT_EQ(e.status(2), "Should be 4.6999");
  EXPECT_EQ(e.pointsCaption(2), "0 Pts");
  EXPECT_TRUE(e.gradeRow(3, "4.7"));
  EXPECT_EQ(e.status(3), "Right !");
  EXPECT_EQ(e.pointsCaption(3), "8 pts");
}

TEST(ExerciseGrading, AfterChecksAndHintsTheGradeIsWhatRemains) {
  CircuitExercise e = seriesOne();
  e.checkRow(1, "1000");  // wrong: 6
  e.checkRow(1, "3180");  // right, stays 6
  e.showHint(2);          // 5
  for (int row : e.rowsToGrade()) e.gradeRow(row, row == 1 ? "3180" : row == 2 ? "4.7" : "");
  // Row 1 keeps 6 after its wrong check, row 2 keeps 5 after its hint, and the base points add 4.
  EXPECT_EQ(e.finishGrading(), 6 + 5 + 4);
}

TEST(ExerciseGrading, TestModeAnswersGradeEveryExerciseTo100) {
  for (const voltari::CircuitExerciseKind& kind : voltari::kCircuitExercises) {
    // Forty seeds per exercise; each answer produced in test mode must grade right on every graded
    // row.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      voltari::SeededRandomSource random(seed);
      CircuitExercise e(voltari::setupExercise(
          kind.family, kind.variant, voltari::drawExercise(kind.family, kind.variant, random)));
      const auto answers = e.testModeAnswers();
      for (int row : e.rowsToGrade()) {
        ASSERT_TRUE(e.gradeRow(row, answers[static_cast<std::size_t>(row - 1)]))
            << kind.topicTitle << " seed " << seed << " row " << row;
      }
      EXPECT_EQ(e.finishGrading(), 100) << kind.topicTitle;
    }
  }
}

TEST(ExerciseHints, NameTheRightFormulaPerFamilyAndVariant) {
  const ExerciseSheet one = voltari::setupExercise(1, 1, seriesDraws());
  EXPECT_EQ(voltari::hintText(one, 1), "RT = R1 + R2 + R3");
  EXPECT_EQ(voltari::hintText(one, 11), "PR2 = VR2 × IR2 = IR2² × R2 = VR2² / R2");
  const ExerciseSheet three = voltari::setupExercise(1, 3, seriesDraws(2));
  EXPECT_EQ(voltari::hintText(three, 9), "R2 = VR2 / IR2");
  ExerciseDraws d = seriesDraws(3);
  d.k = 120;
  const ExerciseSheet parallelTwo = voltari::setupExercise(2, 2, d);
  // Choice 3 puts the extra Ohm's-law line only on row 8, the row of R3.
  EXPECT_EQ(voltari::hintText(parallelTwo, 8), "Vs = VR1 = VR2 = VR3\nVR3 = IR3 × R3");
  EXPECT_EQ(voltari::hintText(parallelTwo, 6), "Vs = VR1 = VR2 = VR3");
  d.network = {3, -5, 4, 2, 7};
  const ExerciseSheet network = voltari::setupExercise(5, 1, d);
  // The network sheet has no help, so a row hint equals its general text.
  EXPECT_EQ(voltari::hintText(network, 7), voltari::generalHelpText(network));
  EXPECT_NE(voltari::generalHelpText(network).find("superposition"), std::string::npos);
}

}  // namespace
