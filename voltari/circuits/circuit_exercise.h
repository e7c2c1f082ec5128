// The twelve circuit-analysis exercises: which circuit, which quantities are given and which asked,
// the points of every answer row, and the grading of a sheet (single-row checks at 2 points, hints
// at 3 points, the final grade out of 100).  The answer-sheet window only shows this model.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuits/circuit_setups.h"

namespace voltari {

inline constexpr int kAnswerRows = 12;

// One entry of the exercise menu.
struct CircuitExerciseKind {
  const char* menuCaption;  // the main-menu button
  int family;
  int variant;
  const char* caption;     // the exercise window's caption
  const char* topicTitle;  // the certificate's and the grade record's title
};

// The twelve exercises in menu order.
extern const std::array<CircuitExerciseKind, 12> kCircuitExercises;

// The exercise of a family and variant; nullptr when there is none.
const CircuitExerciseKind* findCircuitExercise(int family, int variant);

// Everything one opening of an exercise draws.
struct ExerciseDraws {
  FourResistors resistors;
  int k = 0;  // families 1 to 4, in the family's range
  // Families 1 and 2, variant 2: the given current row, 1 to 3 for rows 3 to 5.
  // Families 1 and 2, variant 3: the unknown resistor, 1 to 3 (its current row 3 to 5 is given).
  // Family 3, variant 2: 1 gives row 4 (IR2), 2 gives row 5 (IR3).  0 where nothing is chosen.
  int choice = 0;
  NetworkDraw network;  // family 5
};

// Draws an exercise: GetFourResistors first (R1, R2, R3, R4), then for families 1 to 4 k and, where
// the variant has one, the choice; for family 5 the network (drawNetwork).
ExerciseDraws drawExercise(int family, int variant, RandomSource& random);

// Checks draws given from outside (the command-line tool): a message saying what is wrong, or
// nullopt when the program could have drawn them.
std::optional<std::string> checkExerciseDraws(int family, int variant, const ExerciseDraws& draws);

struct AnswerRow {
  std::string caption;  // "RT", "IR1", "VR2", "PT", "Vs", "R2", "V1" ...; empty for a row not used
  std::string unit;     // "Ω", "mA", "V", "mW", "A" (UTF-8)
  float expected = 0;   // the row's value, 32-bit
  bool given = false;   // shown filled in and not graded (rows not used are given too)
  bool used = true;     // false: the row is covered (family 4 rows 11-12, family 5 row 6)
  int points = 0;       // points at the opening
};

// One opening of an exercise: the solved circuit and its answer sheet.
struct ExerciseSheet {
  int family = 0;
  int variant = 0;
  ExerciseDraws draws;
  CircuitSolution solution;
  std::array<AnswerRow, kAnswerRows> rows;  // rows 1 to 12 at 0 to 11
  int basePoints = 0;
  int unknownResistor = 0;  // 1 to 3: shown as "?Ω"; 0: all known
  bool sourceKnown = true;
  // Circuit captions: resistors R1 to R4 ("470Ω", "?Ω", "" where the circuit has none), the
  // source ("14.945V" or "? Vs") and, in family 5, the second source.
  std::array<std::string, 4> resistorCaptions;
  std::string sourceCaption;
  std::string source2Caption;
  bool sourceReversed = false;   // family 5: the source's voltage came out negative
  bool source2Reversed = false;
  bool helpAvailable = true;     // false in family 5

  const AnswerRow& row(int number) const { return rows[static_cast<std::size_t>(number - 1)]; }
  // The text a given row shows (the first 6 characters of its value text); empty for rows not used.
  std::string givenText(int number) const;
  // The first row the student answers.
  int firstRowToAnswer() const;
};

// Solves the circuit of the draws and lays out the sheet.
ExerciseSheet setupExercise(int family, int variant, const ExerciseDraws& draws);

// What a single-row check found.
enum class CheckOutcome { Empty, NotANumber, Right, Wrong };

inline constexpr int kWrongCheckCost = 2;
inline constexpr int kHintCost = 3;

// The state of an answer sheet while the student works it and when it is graded.
class CircuitExercise {
 public:
  explicit CircuitExercise(ExerciseSheet sheet);

  const ExerciseSheet& sheet() const { return m_sheet; }
  int points(int row) const { return state(row).points; }
  // "8 pts" at the opening, "6pts" after a deduction, "0 Pts" for a row graded wrong; blank for a
  // given row.
  const std::string& pointsCaption(int row) const { return state(row).pointsCaption; }
  // "Right !", "Error", "Should be 4.6999" or blank.
  const std::string& status(int row) const { return state(row).status; }
  bool checkedRight(int row) const { return state(row).right; }
  // The student may still change the row's answer: not given, not checked right, not graded.
  bool editable(int row) const;
  // Grading has begun (the sheet is read-only); finished() once the final grade is known.
  bool graded() const { return m_graded; }
  bool finished() const { return m_finished; }

  // Sum of the row points plus the base points.
  int maximumScore() const;
  // "Maximum possible score = 96" while answering and grading, "Final Grade = 96" at the end.
  std::string scoreLine() const;

  // Checks one answer (its check button): empty does nothing, a text that is no number costs
  // nothing, a right answer locks the row, a wrong one costs 2 points (not below 0).
  CheckOutcome checkRow(int row, std::string_view text);
  // Blanks every status caption that reads "Error" (after every key).
  void clearErrorStatuses();

  // "Show Help" on `row`: 3 points off while the row is editable (not below 0), then every points
  // caption of a row not given reads the number followed by "pts".  True when points were taken.
  bool showHint(int row);

  // The rows grading goes through, in order: every row not given.
  std::vector<int> rowsToGrade() const;
  // Grades one row: right keeps its points and reads "Right !"; wrong or no number sets them to 0
  // with "Should be " and the expected value's text, and "0 Pts".  Returns whether it was right.
  bool gradeRow(int row, std::string_view text);
  // Ends grading (after every row): the final grade, the remaining points plus the base points.
  int finishGrading();

  // Test mode: the text of every row's expected value (first 6 characters); given rows keep their
  // given text.
  std::array<std::string, kAnswerRows> testModeAnswers() const;

 private:
  struct RowState {
    int points = 0;
    std::string pointsCaption;
    std::string status;
    bool right = false;
  };
  const RowState& state(int row) const { return m_rows[static_cast<std::size_t>(row - 1)]; }
  RowState& state(int row) { return m_rows[static_cast<std::size_t>(row - 1)]; }
  void deduct(int row, int cost);

  ExerciseSheet m_sheet;
  std::array<RowState, kAnswerRows> m_rows;
  bool m_graded = false;
  bool m_finished = false;
};

}  // namespace voltari
