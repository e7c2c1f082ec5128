// The troubleshooting boards against their node equations: each board is written down in the test
// as a net of resistors and copper traces, the fault named in its list entry is planted (a short
// joins the resistor's ends, an open becomes 10^12 ohms), the supply voltage the model gives is
// applied between UpperOne and the return, and the node equations are solved in double precision.
// Every test point and the supply current must agree.  Then the draws, the jitter and the scoring
// of a run against the exercise rules.
#include "circuits/troubleshooting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "scripted_random.h"

namespace {

using namespace voltari;

// One element of a board between two test points; `name` is what the fault list calls it.
struct Element {
  std::string name;  // "R1", "Trace 2", "" for copper that no fault names
  int a;
  int b;
  double ohms;  // 0 for copper
};

constexpr double kOpenOhms = 1e12;

std::vector<Element> boardNet(int board, const BoardResistors& r) {
  switch (board) {
    case kSeriesBoard:
      return {{"R1", UpperOne, LowerOne, r.R1},       {"Trace 1", LowerOne, LowerTwo, 0},
              {"R2", LowerTwo, UpperTwo, r.R2},       {"Trace 2", UpperTwo, UpperThree, 0},
              {"R3", UpperThree, LowerThree, r.R3},   {"Trace 3", LowerThree, LowerFour, 0},
              {"R4", LowerFour, UpperFour, r.R4}};
    case kParallelBoard:
      return {{"Trace 1", UpperOne, UpperTwo, 0},     {"Trace 2", UpperTwo, UpperThree, 0},
              {"R1", UpperOne, LowerOne, r.R1},       {"R2", UpperTwo, LowerTwo, r.R2},
              {"R3", UpperThree, LowerThree, r.R3},   {"Trace 3", LowerOne, LowerTwo, 0},
              {"Trace 4", LowerTwo, LowerThree, 0},   {"Trace 5", LowerThree, LowerFour, 0},
              {"Trace 6", LowerFour, UpperFour, 0}};
    default:
      return {{"Trace 1", UpperOne, UpperTwo, 0},     {"R1", UpperOne, LowerOne, r.R1},
              {"R2", UpperTwo, LowerTwo, r.R2},       {"Trace 3", LowerOne, LowerTwo, 0},
              {"Trace 4", LowerTwo, LowerThree, 0},   {"", LowerThree, LowerFour, 0},
              {"R3", LowerThree, UpperThree, r.R3},   {"Trace 2", UpperThree, UpperFour, 0}};
  }
}

// Plants the fault a list entry names: "R2 Open", "Trace 3 Open", "R3 Shorted", "No Faults";
// "R1 or R2 Shorted" shorts `either` (R1 or R2).
void plant(std::vector<Element>& net, const std::string& entry, const std::string& either = "R1") {
  if (entry == "No Faults") return;
  const bool shorted = entry.size() > 8 && entry.substr(entry.size() - 7) == "Shorted";
  std::string part = entry.substr(0, entry.rfind(' '));
  if (part == "R1 or R2") part = either;
  for (Element& e : net) {
    if (e.name == part) {
      e.ohms = shorted ? 0 : kOpenOhms;
      return;
    }
  }
  FAIL() << "no element " << part;
}

struct Solution {
  std::array<double, kTestPoints + 1> volts{};  // by tag
  double supplyCurrent = 0;                     // amperes out of the + terminal
};

// Node equations: copper and shorts join their test points into one node; the supply holds
// UpperOne at `supply` volts against UpperFour; Kirchhoff's current law at every other node.
Solution solve(const std::vector<Element>& net, double supply) {
  std::array<int, kTestPoints + 1> group{};
  std::iota(group.begin(), group.end(), 0);
  const auto find = [&](int n) {
    while (group[n] != n) n = group[n];
    return n;
  };
  for (const Element& e : net) {
    if (e.ohms == 0) group[find(e.a)] = find(e.b);
  }
  const int plus = find(UpperOne);
  const int ground = find(UpperFour);
  std::map<int, int> unknown;  // node -> row
  for (int tag = 1; tag <= kTestPoints; ++tag) {
    const int g = find(tag);
    if (g != plus && g != ground && !unknown.count(g)) {
      const int row = static_cast<int>(unknown.size());
      unknown[g] = row;
    }
  }
  const std::size_t n = unknown.size();
  std::vector<std::vector<double>> m(n, std::vector<double>(n + 1, 0.0));
  const auto known = [&](int g) { return g == plus ? supply : 0.0; };
  for (const Element& e : net) {
    const int a = find(e.a), b = find(e.b);
    if (e.ohms == 0 || a == b) continue;
    const double g = 1 / e.ohms;
    for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
      if (!unknown.count(self)) continue;
      const std::size_t row = static_cast<std::size_t>(unknown[self]);
      m[row][row] += g;
      if (unknown.count(other)) {
        m[row][static_cast<std::size_t>(unknown[other])] -= g;
      } else {
        m[row][n] += g * known(other);
      }
    }
  }
  // Gaussian elimination with partial pivoting.
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t row = col + 1; row < n; ++row) {
      if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) pivot = row;
    }
    std::swap(m[col], m[pivot]);
    for (std::size_t row = 0; row < n; ++row) {
      if (row == col) continue;
      const double f = m[row][col] / m[col][col];
      for (std::size_t k = col; k <= n; ++k) m[row][k] -= f * m[col][k];
    }
  }
  Solution s;
  const auto volts = [&](int g) {
    return unknown.count(g) ? m[unknown[g]][n] / m[unknown[g]][unknown[g]] : known(g);
  };
  for (int tag = 1; tag <= kTestPoints; ++tag) s.volts[tag] = volts(find(tag));
  for (const Element& e : net) {
    const int a = find(e.a), b = find(e.b);
    if (e.ohms == 0 || a == b) continue;
    if (a == plus) s.supplyCurrent += (supply - volts(b)) / e.ohms;
    if (b == plus) s.supplyCurrent += (supply - volts(a)) / e.ohms;
  }
  return s;
}

struct BoardCase {
  int board;
  int r1;
  int k;
};

std::string describe(const BoardCase& c, int fault) {
  return std::string(findTroubleshootingExercise(c.board)->name) + " R1=" + std::to_string(c.r1) +
         " k=" + std::to_string(c.k) + " fault " + std::to_string(fault) + " " +
         faultList(c.board)[static_cast<std::size_t>(fault - 1)];
}

TEST(TroubleshootingBoards, EveryReadingSatisfiesTheNodeEquations) {
  std::vector<BoardCase> cases;
  for (int r1 : {270, 220}) {
    for (int k : {3, 8, 14}) cases.push_back({kSeriesBoard, r1, k});
    for (int k : {80, 163, 249}) cases.push_back({kSeriesParallelBoard, r1, k});
    for (int k : {80, 249}) cases.push_back({kParallelBoard, r1, k});
  }
  for (const BoardCase& c : cases) {
    const BoardResistors r = boardResistors(c.r1);
    for (int fault = 1; fault <= 12; ++fault) {
      // The parallel board draws a larger current for its first two faults.
      const int k = c.board == kParallelBoard && fault <= 2 ? c.k * 2 : c.k;
      const BoardReadings model = boardReadings(c.board, fault, r, k);
      const std::string entry = faultList(c.board)[static_cast<std::size_t>(fault - 1)];
      for (const std::string either : {"R1", "R2"}) {
        std::vector<Element> net = boardNet(c.board, r);
        plant(net, entry, either);
        const double v = model.supplyVoltage;
        const Solution s = solve(net, v);
        for (int tag = 1; tag <= kTestPoints; ++tag) {
          EXPECT_NEAR(model.point(tag), s.volts[tag], 2e-6 * v + 1e-9)
              << describe(c, fault) << " at " << testPointName(tag);
        }
        EXPECT_NEAR(model.supplyCurrent, s.supplyCurrent, 2e-6 * s.supplyCurrent + 1e-9)
            << describe(c, fault) << " supply current";
        if (entry != "R1 or R2 Shorted") break;
      }
    }
  }
}

// The supply of each item is set by the drawn current: on the series and series-parallel boards
// it is the supply current whenever current flows, except that a shorted R3 keeps the normal
// supply voltage; an open leaves the supply voltage of the board without that fault (series) or of
// R1 + R3 (series-parallel).  On the parallel board it is the current of one branch: R1 for
// Trace 1 and 2 open, R2 for Trace 3 open, R3 otherwise.
TEST(TroubleshootingBoards, TheDrawnCurrentSetsTheSupply) {
  for (int r1 : {270, 220}) {
    const BoardResistors r = boardResistors(r1);
    for (int fault = 1; fault <= 12; ++fault) {
      const int k = 9;
      const BoardReadings s = boardReadings(kSeriesBoard, fault, r, k);
      if (s.supplyCurrent != 0) {
        EXPECT_NEAR(s.supplyCurrent, 0.009, 1e-9) << fault;
      } else {
        EXPECT_NEAR(s.supplyVoltage, 0.009 * (r1 + 560 + 1200 + 390), 1e-5) << fault;
      }

      const int kp = fault <= 2 ? 300 : 120;
      const double ip = kp / 10000.0;
      const double branch = fault <= 2 ? r1 : fault == 3 ? 560 : 1200;
      EXPECT_NEAR(boardReadings(kParallelBoard, fault, r, kp).supplyVoltage, ip * branch, 2e-5)
          << fault;

      const BoardReadings sp = boardReadings(kSeriesParallelBoard, fault, r, 120);
      const double normal = 0.012 * (1 / (1.0 / r1 + 1.0 / 560) + 1200);
      if (fault == 8) {
        EXPECT_NEAR(sp.supplyVoltage, normal, 2e-5);
        EXPECT_GT(sp.supplyCurrent, 0.012);  // the current rises
      } else if (sp.supplyCurrent != 0) {
        EXPECT_NEAR(sp.supplyCurrent, 0.012, 1e-8) << fault;
      } else {
        EXPECT_NEAR(sp.supplyVoltage, 0.012 * (r1 + 1200), 2e-5) << fault;
      }
    }
  }
}

TEST(TroubleshootingBoards, HandWorkedReadings) {
  // Series, no faults, 10 mA through 270 + 560 + 1200 + 390 = 2420 ohms: 24.2 V; after R1 21.5 V,
  // after R2 15.9 V, after R3 3.9 V.
  const BoardReadings s = boardReadings(kSeriesBoard, 12, boardResistors(270), 10);
  EXPECT_NEAR(s.supplyVoltage, 24.2, 1e-5);
  EXPECT_NEAR(s.point(LowerTwo), 21.5, 1e-5);
  EXPECT_NEAR(s.point(UpperThree), 15.9, 1e-5);
  EXPECT_NEAR(s.point(LowerFour), 3.9, 1e-6);
  EXPECT_NEAR(s.supplyCurrentMa(), 10, 1e-5);

  // Parallel, no faults, 10 mA in R3 = 1200 ohms: 12 V; 44.444 + 21.429 + 10 = 75.873 mA.
  const BoardReadings p = boardReadings(kParallelBoard, 10, boardResistors(270), 100);
  EXPECT_NEAR(p.supplyVoltage, 12, 1e-5);
  EXPECT_NEAR(p.supplyCurrentMa(), 12000.0 / 270 + 12000.0 / 560 + 10, 2e-4);

  // Series-parallel, no faults, 10 mA: 220 || 560 = 157.949 ohms, plus 1200: 13.579 V; R3 drops
  // 12 V, so the lower rail reads 12 V and R1 and R2 drop 1.579 V.
  const BoardReadings sp = boardReadings(kSeriesParallelBoard, 10, boardResistors(220), 100);
  EXPECT_NEAR(sp.supplyVoltage, 0.01 * (220.0 * 560 / 780 + 1200), 2e-5);
  EXPECT_NEAR(sp.point(LowerOne), 12, 2e-5);
  EXPECT_NEAR(sp.point(UpperTwo), sp.supplyVoltage, 0);
}

TEST(TroubleshootingBoards, FaultsThatLookAlike) {
  const BoardResistors r = boardResistors(270);
  // Parallel: R1, R2, R3 open and no faults give the same voltages; only the current differs.
  std::set<float> currents;
  for (int fault : {7, 8, 9, 10}) {
    const BoardReadings b = boardReadings(kParallelBoard, fault, r, 150);
    EXPECT_EQ(b.points, boardReadings(kParallelBoard, 10, r, 150).points) << fault;
    currents.insert(b.supplyCurrent);
  }
  EXPECT_EQ(currents.size(), 4u);
  // Series-parallel: Trace 2 open and R3 open differ at UpperThree only.
  const BoardReadings trace2 = boardReadings(kSeriesParallelBoard, 2, r, 150);
  const BoardReadings r3 = boardReadings(kSeriesParallelBoard, 7, r, 150);
  EXPECT_EQ(trace2.point(UpperThree), trace2.supplyVoltage);
  EXPECT_EQ(r3.point(UpperThree), 0.0f);
  // The hidden entries 11 and 12 read as "No Faults".
  for (int board : {kParallelBoard, kSeriesParallelBoard}) {
    const BoardReadings none = boardReadings(board, 10, r, 150);
    for (int fault : {11, 12}) {
      const BoardReadings b = boardReadings(board, fault, r, 150);
      EXPECT_EQ(b.points, none.points);
      EXPECT_EQ(b.supplyCurrent, none.supplyCurrent);
    }
  }
}

TEST(TroubleshootingDraws, RangesOfTheItemCurrent) {
  EXPECT_EQ(itemCurrentRange(kSeriesBoard, 1).low, 3);
  EXPECT_EQ(itemCurrentRange(kSeriesBoard, 12).high, 14);
  for (int fault : {1, 2}) {
    EXPECT_EQ(itemCurrentRange(kParallelBoard, fault).low, 160);
    EXPECT_EQ(itemCurrentRange(kParallelBoard, fault).high, 499);
  }
  for (int fault : {3, 10, 11, 12}) {
    EXPECT_EQ(itemCurrentRange(kParallelBoard, fault).low, 80);
    EXPECT_EQ(itemCurrentRange(kParallelBoard, fault).high, 249);
  }
  EXPECT_EQ(itemCurrentRange(kSeriesParallelBoard, 1).low, 80);
  EXPECT_EQ(itemCurrentRange(kSeriesParallelBoard, 1).high, 249);
  EXPECT_EQ(checkBoardDraws(kParallelBoard, 270, 1, 159),
            "k is 160 to 499 for this circuit and fault");
  EXPECT_EQ(checkBoardDraws(kSeriesBoard, 330, 1, 5), "r1 is 270 or 220");
  EXPECT_EQ(checkBoardDraws(kSeriesBoard, 220, 13, 5), "the fault is 1 to 12");
  EXPECT_EQ(checkBoardDraws(kSeriesParallelBoard, 220, 12, 249), std::nullopt);
}

TEST(TroubleshootingDraws, TheFaultSequenceIsAShuffleWithOneOverwrite) {
  // Parallel (10 faults): 3, then 3 again (drawn anew) and 7, 1, 1 again and 2, ...; then v = 7
  // written at position 3, so 7 occurs twice and 1 not at all.
  ScriptedRandom random{3, 3, 7, 1, 1, 2, 10, 4, 5, 6, 8, 9, 7, 3};
  const FaultSequence s = GetRightAnswerArray(kParallelBoard, random);
  EXPECT_EQ(s, (FaultSequence{3, 7, 7, 2, 10, 4, 5, 6, 8, 9, 0, 0}));
  for (const auto& [low, high] : random.ranges) {
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 10);
  }
  EXPECT_TRUE(random.answers.empty());

  // Series (12 faults): a real generator gives a permutation of 1..12 with one value overwritten.
  SeededRandomSource seeded(35);
  for (int run = 0; run < 50; ++run) {
    const FaultSequence f = GetRightAnswerArray(kSeriesBoard, seeded);
    const std::set<int> distinct(f.begin(), f.end());
    EXPECT_GE(distinct.size(), 11u);
    EXPECT_GE(*distinct.begin(), 1);
    EXPECT_LE(*distinct.rbegin(), 12);
  }
  EXPECT_EQ(testModeFaultSequence(), (FaultSequence{11, 12, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
}

TEST(TroubleshootingDraws, R1AndTheVoltmeterJitter) {
  ScriptedRandom random{1, 2, 3, 1, 4, 0};
  EXPECT_EQ(drawBoardR1(random), 270);
  EXPECT_EQ(drawBoardR1(random), 220);
  const VoltmeterJitter minus = drawVoltmeterJitter(random);
  EXPECT_EQ(minus.millivolts, 3);
  EXPECT_TRUE(minus.negative);
  const VoltmeterJitter plus = drawVoltmeterJitter(random);
  EXPECT_EQ(plus.millivolts, 4);
  EXPECT_FALSE(plus.negative);
  EXPECT_EQ((random.ranges[2]), (std::pair{1, 4}));
  EXPECT_EQ((random.ranges[3]), (std::pair{0, 1}));
  // A point at 0 V shows a few millivolts of either sign; the text is cut to 7 characters.
  EXPECT_EQ(voltmeterText(0, {3, true}), "-0.0030");
  EXPECT_EQ(voltmeterText(0, {1, false}), "0.00100");
  EXPECT_EQ(voltmeterText(12, {2, false}), "12.0019");  // 12.002 as a 32-bit value
  EXPECT_EQ(voltmeterText(12, {4, true}), "11.9960");
}

// A run with every item's fault known and a fixed draw.
struct RunFixture {
  int lastTag = 0;
  TroubleRun run{
      kSeriesBoard, boardResistors(270), {5, 12, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}, lastTag};
};

TEST(TroubleshootingScoring, ChargingPerNewTestPoint) {
  struct Case {
    const char* what;
    int lastTagBefore;
    std::vector<int> clicks;
    int remaining;
  };
  const Case cases[] = {
      {"no move at all", 0, {}, 12},
      {"one reading", 0, {UpperOne}, 11},
      {"the same point again is free", 0, {UpperOne, UpperOne, UpperOne}, 11},
      {"back and forth", 0, {UpperOne, LowerOne, UpperOne}, 9},
      {"twelve moves leave nothing", 0, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, 0},
      {"and it stays at 0", 0, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, 0},
      {"LowerFour first costs a point", UpperTwo, {LowerFour}, 11},
      {"unless the last click was there", LowerFour, {LowerFour}, 12},
  };
  for (const Case& c : cases) {
    RunFixture f;
    f.lastTag = c.lastTagBefore;
    f.run.startItem(5);
    EXPECT_EQ(f.run.probeAt(), LowerFour) << c.what;
    for (int tag : c.clicks) f.run.probe(tag);
    EXPECT_EQ(f.run.pointsRemaining(), c.remaining) << c.what;
    if (!c.clicks.empty()) {
      EXPECT_EQ(f.run.probeAt(), c.clicks.back()) << c.what;
      EXPECT_EQ(f.lastTag, c.clicks.back()) << c.what;
    }
  }
}

TEST(TroubleshootingScoring, GradingItems) {
  RunFixture f;
  f.run.startItem(5);  // R3 Shorted
  EXPECT_EQ(f.run.itemCaption(), "Item 1 of 10");
  EXPECT_EQ(f.run.pointsEarnedCaption(), "Points Earned = 0");
  EXPECT_EQ(f.run.remainingCaption(), "12 points remain for item 1.");
  EXPECT_EQ(f.run.gradeItem(0), ItemGrade::NoSelection);
  EXPECT_FALSE(f.run.itemGraded());
  f.run.probe(UpperOne);
  f.run.probe(LowerOne);
  f.run.probe(UpperTwo);
  EXPECT_EQ(f.run.gradeItem(5), ItemGrade::Right);
  EXPECT_EQ(f.run.pointsEarned(), 9);
  EXPECT_EQ(f.run.earnedCaption(), "You have earned 9 points.");
  EXPECT_EQ(f.run.itemResultCaption(), "You earned 9 points on this item.");
  EXPECT_EQ(f.run.totalCaption(), "Your total score so far is 9 points.");
  // Clicks after grading lower the remaining points shown, never the score.
  f.run.probe(UpperThree);
  EXPECT_EQ(f.run.pointsRemaining(), 8);
  EXPECT_EQ(f.run.pointsEarned(), 9);
  EXPECT_EQ(f.run.gradeItem(7), ItemGrade::Right);  // graded once only
  EXPECT_EQ(f.run.pointsEarned(), 9);

  f.run.startItem(3);  // No Faults
  EXPECT_EQ(f.run.remainingCaption(), "12 points remain for item 2.");
  EXPECT_EQ(f.run.gradeItem(11), ItemGrade::Wrong);
  EXPECT_EQ(f.run.pointsRemaining(), 0);
  EXPECT_EQ(f.run.pointsEarned(), 9);
  EXPECT_EQ(f.run.answerEntry(), 12);
  EXPECT_EQ(f.run.itemResultCaption(), "The red arrow points to the correct answer.");
  f.run.probe(LowerThree);
  EXPECT_EQ(f.run.pointsRemaining(), 0);
}

TEST(TroubleshootingScoring, SingularCaptions) {
  RunFixture f;
  f.run.startItem(5);
  for (int tag : {1, 2, 1, 2, 1, 2, 1, 2, 1, 2}) f.run.probe(tag);
  EXPECT_EQ(f.run.remainingCaption(), "2 points remain for item 1.");
  f.run.probe(1);
  EXPECT_EQ(f.run.remainingCaption(), "One point remains for item 1.");
  EXPECT_EQ(f.run.gradeItem(5), ItemGrade::Right);
  EXPECT_EQ(f.run.earnedCaption(), "You have earned one point.");
  EXPECT_EQ(f.run.itemResultCaption(), "You earned one point on this item.");
  EXPECT_EQ(f.run.totalCaption(), "Your total score so far is one point.");
  f.run.startItem(5);
  EXPECT_EQ(f.run.gradeItem(12), ItemGrade::Right);
  EXPECT_EQ(f.run.totalCaption(), "Your total score so far is 13 points.");
}

TEST(TroubleshootingScoring, ARunOfTenItems) {
  // Every item answered right without probing: the maximum of 120.
  RunFixture f;
  std::set<int> planted;
  for (int item = 1; item <= kItemsPerRun; ++item) {
    EXPECT_FALSE(f.run.lastItem());
    f.run.startItem(14);
    planted.insert(f.run.fault());
    EXPECT_EQ(f.run.gradeItem(f.run.fault()), ItemGrade::Right);
  }
  EXPECT_TRUE(f.run.lastItem());
  EXPECT_EQ(f.run.scoreText(), "120");
  EXPECT_THROW(f.run.startItem(14), std::logic_error);
  // The series run shows at most ten of its twelve faults: positions 11 and 12 are never used.
  EXPECT_EQ(planted, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12}));
}

TEST(TroubleshootingScoring, NoFaultsIsRightForTheHiddenEntriesOnly) {
  int lastTag = 0;
  for (int board : {kParallelBoard, kSeriesParallelBoard}) {
    TroubleRun run(board, boardResistors(270), testModeFaultSequence(), lastTag);
    for (int fault : {11, 12}) {
      run.startItem(100);
      EXPECT_EQ(run.fault(), fault);
      EXPECT_EQ(run.answerEntry(), 10);
      EXPECT_FALSE(run.isRightAnswer(fault == 11 ? 12 : 11));
      EXPECT_EQ(run.gradeItem(10), ItemGrade::Right);
    }
    run.startItem(100);  // fault 3: only its own entry
    EXPECT_FALSE(run.isRightAnswer(10));
    EXPECT_TRUE(run.isRightAnswer(3));
  }
  // On the series board 11 is "Trace 3 Open" and 12 "No Faults": each only itself.
  TroubleRun series(kSeriesBoard, boardResistors(270), testModeFaultSequence(), lastTag);
  series.startItem(3);
  EXPECT_FALSE(series.isRightAnswer(12));
  EXPECT_EQ(series.answerEntry(), 11);
  EXPECT_EQ(series.gradeItem(11), ItemGrade::Right);
  series.startItem(3);
  EXPECT_FALSE(series.isRightAnswer(10));
  EXPECT_EQ(series.gradeItem(12), ItemGrade::Right);
}

TEST(TroubleshootingScoring, ALastClickOutlivesTheRun) {
  int lastTag = 0;
  {
    TroubleRun first(kSeriesBoard, boardResistors(270), testModeFaultSequence(), lastTag);
    first.startItem(3);
    first.probe(LowerTwo);
  }
  TroubleRun second(kSeriesBoard, boardResistors(220), testModeFaultSequence(), lastTag);
  second.startItem(3);
  EXPECT_FALSE(second.probe(LowerTwo));
  EXPECT_EQ(second.pointsRemaining(), 12);
}

TEST(TroubleshootingLists, EntriesAndTitles) {
  EXPECT_EQ(faultList(kSeriesBoard).size(), 12u);
  EXPECT_EQ(faultList(kSeriesBoard)[8], "Trace 1 Open");
  EXPECT_EQ(faultList(kParallelBoard)[6], "R1 Open");
  EXPECT_EQ(faultList(kSeriesParallelBoard)[8], "R1 or R2 Shorted");
  for (int board : {kParallelBoard, kSeriesParallelBoard}) {
    EXPECT_EQ(visibleFaultCount(board), 10);
    for (std::size_t hidden : {9u, 10u, 11u}) EXPECT_EQ(faultList(board)[hidden], "No Faults");
  }
  EXPECT_STREQ(findTroubleshootingExercise(2)->topicTitle, "DC Troubleshooting 2");
  EXPECT_STREQ(findTroubleshootingExercise(3)->caption, "SERIES-PARALLEL CIRCUIT TROUBLESHOOTING");
  EXPECT_EQ(findTroubleshootingExercise(4), nullptr);
}

}  // namespace
