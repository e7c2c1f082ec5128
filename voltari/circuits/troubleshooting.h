// The three troubleshooting exercises: a series, a parallel and a series-parallel board with eight
// test points, one planted fault per item (or none), the readings each fault gives, the jitter of
// the voltmeter, and the scoring of a run of ten items (twelve points per item, one point off for
// every move of the probe to another test point).  The window only shows this model.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "circuits/circuit_setups.h"
#include "circuits/random_source.h"

namespace voltari {

// The boards, as the main menu numbers them.
inline constexpr int kSeriesBoard = 1;
inline constexpr int kParallelBoard = 2;
inline constexpr int kSeriesParallelBoard = 3;

// One entry of the exercise menu.
struct TroubleshootingKind {
  const char* menuCaption;  // the main-menu button
  int board;
  const char* caption;     // the window caption
  const char* topicTitle;  // the certificate's and the grade record's title
  const char* name;        // "series", "parallel", "series-parallel" (the command-line name)
};
extern const std::array<TroubleshootingKind, 3> kTroubleshootingExercises;
// The exercise of a board; nullptr when there is none.
const TroubleshootingKind* findTroubleshootingExercise(int board);

// The test points with their tags.  The voltmeter's common lead sits on the supply return, which
// is UpperFour itself.
enum TestPoint : int {
  UpperOne = 1,
  UpperTwo = 2,
  UpperThree = 3,
  UpperFour = 4,
  LowerOne = 5,
  LowerTwo = 6,
  LowerThree = 7,
  LowerFour = 8,
};
inline constexpr int kTestPoints = 8;
// "UpperOne" ... "LowerFour".
const char* testPointName(int tag);

// The fault list of a board in list order; the fault number is the 1-based position.  The
// parallel and series-parallel lists end with two further "No Faults" entries (11 and 12) that are
// never shown: they exist only for the fixed test-mode sequence.
const std::vector<std::string>& faultList(int board);
// How many entries the list shows and how many faults a run draws from: 12 or 10.
int visibleFaultCount(int board);

inline constexpr int kShownNoFaults = 10;   // the parallel and series-parallel boards' "No Faults"
inline constexpr int kItemsPerRun = 10;
inline constexpr int kPointsPerItem = 12;

// The resistors of the boards (ohms).  R1 is 270 or 220 for the run; R4 is on the series board
// only.
struct BoardResistors {
  float R1 = 270;
  float R2 = 560;
  float R3 = 1200;
  float R4 = 390;
};
inline constexpr int kR1Normal = 270;
inline constexpr int kR1Alternative = 220;
// The resistors with R1 of 270 or 220 ohms.
BoardResistors boardResistors(int r1Ohms);
// Draws R1 for a run: uniform 1..2, 1 for 270 and 2 for 220 ohms.
int drawBoardR1(RandomSource& random);

// A run's faults, one per position; items 1 to 10 use positions 1 to 10.
using FaultSequence = std::array<int, 12>;
// GetRightAnswerArray: a random order of the faults 1..N (N = 12 for the series board, 10 for the
// others; every position after the first draws again until its value is new), then one more draw
// v from 1..N written into a uniformly drawn position 1..N, so that one fault may occur twice and
// another not at all.  Positions beyond N stay 0.
FaultSequence GetRightAnswerArray(int board, RandomSource& random);
// The fixed sequence of test mode: 11, 12, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2.
FaultSequence testModeFaultSequence();

// The range of the integer k an item draws for the current that sets its supply (inclusive):
// the series board draws I = k mA (3..14); the parallel board I = k / 10 mA of one branch
// (160..499 for its faults 1 and 2, 80..249 for the others); the series-parallel board
// I = k / 10 mA (80..249).
DrawRange itemCurrentRange(int board, int fault);

// What the instruments show for one fault: the supply voltage (V), the supply current (A) and
// the voltage of each test point against the return (V, index tag - 1).  All 32-bit, each formula
// step stored as a 32-bit value.
struct BoardReadings {
  float supplyVoltage = 0;
  float supplyCurrent = 0;
  std::array<float, kTestPoints> points{};

  float point(int tag) const { return points[static_cast<std::size_t>(tag - 1)]; }
  // The supply current in mA, as the panel meter shows it.
  float supplyCurrentMa() const;
};
// The readings of `fault` on `board` with the item's drawn k (in itemCurrentRange).  Faults 11
// and 12 of the parallel and series-parallel boards read as "No Faults".
BoardReadings boardReadings(int board, int fault, const BoardResistors& r, int k);

// Checks values given from outside (the command-line tool): a message saying what is wrong, or
// nullopt when the program could have drawn them.
std::optional<std::string> checkBoardDraws(int board, int r1Ohms, int fault, int k);

// The voltmeter's reading plus its jitter j = millivolts / 1000 V (1..4) with its sign, cut to 7
// characters: a point at 0 V shows a few millivolts of either sign.
struct VoltmeterJitter {
  int millivolts = 1;
  bool negative = false;
};
// Draws the jitter: millivolts uniform 1..4, then the sign uniform 0..1 (1 negative).
VoltmeterJitter drawVoltmeterJitter(RandomSource& random);
std::string voltmeterText(float reading, VoltmeterJitter jitter);

// The outcome of "Grade Item".
enum class ItemGrade { NoSelection, Right, Wrong };

// One run of ten items.  The tag of the last clicked test point belongs to the program: it is
// not cleared between items or runs, so the run holds a reference to it.
class TroubleRun {
 public:
  TroubleRun(int board, const BoardResistors& resistors, const FaultSequence& faults,
             int& lastClickedTag);

  int board() const { return m_board; }
  const BoardResistors& resistors() const { return m_resistors; }
  const FaultSequence& faults() const { return m_faults; }
  int item() const { return m_item; }  // 1 to 10 once the first item has started
  int fault() const { return m_fault; }
  const BoardReadings& readings() const { return m_readings; }
  int pointsRemaining() const { return m_remaining; }
  int pointsEarned() const { return m_earned; }
  int probeAt() const { return m_probe; }  // the test point the probe touches
  bool itemGraded() const { return m_itemGraded; }
  bool lastItem() const { return m_item >= kItemsPerRun; }

  // The range of k the next item draws from (the fault of the next position).
  DrawRange nextItemCurrentRange() const;
  // GetANewItem: the next item with its drawn k: the probe at LowerFour (not a click), 12 points.
  void startItem(int k);

  // A click on a test point: the probe moves there, and a point other than the last clicked one
  // costs one point of the item (never below 0).  Returns true when a point was charged.
  bool probe(int tag);

  // "Grade Item" with the list entry chosen (1-based, 0 for none).  Right adds the item's
  // remaining points to the run; wrong sets them to 0.  Clicks after grading still lower the
  // remaining points but never change the score.
  ItemGrade gradeItem(int selected);
  // The list entry that is right for the item: its fault, or the shown "No Faults" for the hidden
  // entries 11 and 12 (the red arrow's place).
  int answerEntry() const;
  // The chosen entry is right: the item's fault, or "No Faults" where the item's fault reads as
  // "No Faults" on the board.
  bool isRightAnswer(int selected) const;

  // "Item 3 of 10", "Points Earned = 24".
  std::string itemCaption() const;
  std::string pointsEarnedCaption() const;
  // "11 points remain for item 3." / "One point remains for item 3."
  std::string remainingCaption() const;
  // "You have earned 24 points." / "You have earned one point."
  std::string earnedCaption() const;
  // After grading: "You earned 11 points on this item." (right) or "The red arrow points to the
  // correct answer." (wrong).
  std::string itemResultCaption() const;
  // "Your total score so far is 24 points." / "... is one point."
  std::string totalCaption() const;
  // The run's score as an integer text, 0 to 120.
  std::string scoreText() const { return std::to_string(m_earned); }

 private:
  int m_board;
  BoardResistors m_resistors;
  FaultSequence m_faults;
  int& m_lastTag;
  int m_item = 0;
  int m_fault = 0;
  BoardReadings m_readings;
  int m_remaining = 0;
  int m_earned = 0;
  int m_itemEarned = 0;
  int m_probe = LowerFour;
  bool m_itemGraded = false;
  bool m_itemRight = false;
};

}  // namespace voltari
