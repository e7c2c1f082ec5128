// The boards of the troubleshooting exercises, their readings per fault, and the scoring of a run.
#include "circuits/troubleshooting.h"

#include <algorithm>
#include <stdexcept>

#include "circuits/value_text.h"

namespace voltari {

const std::array<TroubleshootingKind, 3> kTroubleshootingExercises = {{
    {"Troubleshooting Series Circuits", kSeriesBoard, "SERIES CIRCUIT TROUBLESHOOTING",
     "DC Troubleshooting 1", "series"},
    {"Troubleshooting Parallel Circuits", kParallelBoard, "PARALLEL CIRCUIT TROUBLESHOOTING",
     "DC Troubleshooting 2", "parallel"},
    {"Troubleshooting Series-Parallel Circuits", kSeriesParallelBoard,
     "SERIES-PARALLEL CIRCUIT TROUBLESHOOTING", "DC Troubleshooting 3", "series-parallel"},
}};

const TroubleshootingKind* findTroubleshootingExercise(int board) {
  for (const TroubleshootingKind& kind : kTroubleshootingExercises) {
    if (kind.board == board) return &kind;
  }
  return nullptr;
}

const char* testPointName(int tag) {
  static const char* const kNames[kTestPoints] = {"UpperOne", "UpperTwo",   "UpperThree",
                                                  "UpperFour", "LowerOne", "LowerTwo",
                                                  "LowerThree", "LowerFour"};
  return tag >= 1 && tag <= kTestPoints ? kNames[tag - 1] : "";
}

const std::vector<std::string>& faultList(int board) {
  static const std::vector<std::string> kSeries = {
      "R1 Shorted", "R1 Open",      "R2 Shorted",   "R2 Open",      "R3 Shorted", "R3 Open",
      "R4 Shorted", "R4 Open",      "Trace 1 Open", "Trace 2 Open", "Trace 3 Open", "No Faults"};
  static const std::vector<std::string> kParallel = {"Trace 1 Open", "Trace 2 Open", "Trace 3 Open",
                                                     "Trace 4 Open", "Trace 5 Open", "Trace 6 Open",
                                                     "R1 Open",      "R2 Open",      "R3 Open",
                                                     "No Faults",    "No Faults",    "No Faults"};
  static const std::vector<std::string> kSeriesParallel = {
      "Trace 1 Open", "Trace 2 Open", "Trace 3 Open",     "Trace 4 Open", "R1 Open",   "R2 Open",
      "R3 Open",      "R3 Shorted",   "R1 or R2 Shorted", "No Faults",    "No Faults", "No Faults"};
  switch (board) {
    case kSeriesBoard: return kSeries;
    case kParallelBoard: return kParallel;
    case kSeriesParallelBoard: return kSeriesParallel;
    default: throw std::invalid_argument("no troubleshooting board " + std::to_string(board));
  }
}

int visibleFaultCount(int board) { return board == kSeriesBoard ? 12 : 10; }

BoardResistors boardResistors(int r1Ohms) {
  BoardResistors r;
  r.R1 = static_cast<float>(r1Ohms);
  return r;
}

int drawBoardR1(RandomSource& random) {
  return random.uniform(1, 2) == 1 ? kR1Normal : kR1Alternative;
}

FaultSequence GetRightAnswerArray(int board, RandomSource& random) {
  const int n = visibleFaultCount(board);
  FaultSequence s{};
  for (int i = 0; i < n; ++i) {
    const auto begin = s.begin();
    int v = 0;
    do {
      v = random.uniform(1, n);
    } while (std::find(begin, begin + i, v) != begin + i);
    s[static_cast<std::size_t>(i)] = v;
  }
  const int v = random.uniform(1, n);
  const int at = random.uniform(1, n);
  s[static_cast<std::size_t>(at - 1)] = v;
  return s;
}

FaultSequence testModeFaultSequence() { return {11, 12, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}; }

DrawRange itemCurrentRange(int board, int fault) {
  switch (board) {
    case kSeriesBoard: return {3, 14};
    // The two faults that leave only R1 (and R2) fed draw a larger branch current.
    case kParallelBoard: return fault == 1 || fault == 2 ? DrawRange{160, 499} : DrawRange{80, 249};
    default: return {80, 249};
  }
}

float BoardReadings::supplyCurrentMa() const {
  return static_cast<float>(static_cast<double>(supplyCurrent) * 1000);
}

namespace {

// Every formula step is computed in double from stored 32-bit values and stored as 32-bit.
float stored(double value) { return static_cast<float>(value); }
float times(float a, float b) { return stored(static_cast<double>(a) * b); }
float sum(float a, float b) { return stored(static_cast<double>(a) + b); }
float parallel(float a, float b) {
  return stored(1 / (1 / static_cast<double>(a) + 1 / static_cast<double>(b)));
}
float parallel(float a, float b, float c) {
  return stored(
      1 / (1 / static_cast<double>(a) + 1 / static_cast<double>(b) + 1 / static_cast<double>(c)));
}

// Sets the points in the order the tables give them.
void setPoints(BoardReadings& out, std::initializer_list<int> tags,
               std::initializer_list<float> values) {
  auto value = values.begin();
  for (int tag : tags) out.points[static_cast<std::size_t>(tag - 1)] = *value++;
}

// The loop + terminal, UpperOne, R1, LowerOne, Trace 1, LowerTwo, R2, UpperTwo, Trace 2,
// UpperThree, R3, LowerThree, Trace 3, LowerFour, R4, UpperFour (the return), fed with the drawn
// current I = k mA.  An open leaves the supply voltage at I times all four resistors and stops the
// current: points before the break read the supply, points after it 0.
BoardReadings seriesReadings(int fault, const BoardResistors& r, int k) {
  const float i = stored(k / 1000.0);
  const float a = times(i, r.R4);
  const float b = times(i, sum(r.R3, r.R4));
  const float c = times(i, sum(sum(r.R2, r.R3), r.R4));
  const float all = sum(sum(sum(r.R1, r.R2), r.R3), r.R4);
  float rs = all;
  switch (fault) {
    case 1: rs = sum(sum(r.R2, r.R3), r.R4); break;  // R1 shorted
    case 3: rs = sum(sum(r.R1, r.R3), r.R4); break;  // R2 shorted
    case 5: rs = sum(sum(r.R1, r.R2), r.R4); break;  // R3 shorted
    case 7: rs = sum(sum(r.R1, r.R2), r.R3); break;  // R4 shorted
    default: break;
  }
  BoardReadings out;
  const float v = times(i, rs);
  out.supplyVoltage = v;
  const bool open = fault == 2 || fault == 4 || fault == 6 || fault == 8 || fault == 9 ||
                    fault == 10 || fault == 11;
  out.supplyCurrent = open ? 0.0f : i;
  const auto tags = {+LowerOne, +LowerTwo, +UpperTwo, +UpperThree, +LowerThree, +LowerFour};
  switch (fault) {
    case 1: setPoints(out, tags, {v, v, b, b, a, a}); break;
    case 2: setPoints(out, tags, {0, 0, 0, 0, 0, 0}); break;
    case 3: setPoints(out, tags, {b, b, b, b, a, a}); break;
    case 4: setPoints(out, tags, {v, v, 0, 0, 0, 0}); break;
    case 5: {
      const float r2r4 = times(i, sum(r.R2, r.R4));
      setPoints(out, tags, {r2r4, r2r4, a, a, a, a});
      break;
    }
    case 6: setPoints(out, tags, {v, v, v, v, 0, 0}); break;
    case 7: {
      const float r2r3 = times(i, sum(r.R2, r.R3));
      const float r3 = times(i, r.R3);
      setPoints(out, tags, {r2r3, r2r3, r3, r3, 0, 0});
      break;
    }
    case 8: setPoints(out, tags, {v, v, v, v, v, v}); break;
    case 9: setPoints(out, tags, {v, 0, 0, 0, 0, 0}); break;
    case 10: setPoints(out, tags, {v, v, v, 0, 0, 0}); break;
    case 11: setPoints(out, tags, {v, v, v, v, v, 0}); break;
    default: setPoints(out, tags, {c, c, b, b, a, a}); break;  // 12, no faults
  }
  out.points[UpperOne - 1] = v;
  out.points[UpperFour - 1] = 0;
  return out;
}

// The upper rail UpperOne - Trace 1 - UpperTwo - Trace 2 - UpperThree, R1 to R3 down to
// LowerOne to LowerThree, the lower rail LowerOne - Trace 3 - LowerTwo - Trace 4 - LowerThree -
// Trace 5 - LowerFour - Trace 6 - UpperFour (the return).  The supply is the drawn branch current
// I = k / 10 mA times one resistor.
BoardReadings parallelReadings(int fault, const BoardResistors& r, int k) {
  const float i = stored(k / 10000.0);
  float v = 0;
  float rp = 0;
  bool flows = true;
  BoardReadings out;
  const auto tags = {+UpperTwo, +UpperThree, +LowerOne, +LowerTwo, +LowerThree, +LowerFour};
  if (fault == 1) {
    v = times(i, r.R1);
    rp = r.R1;
    setPoints(out, tags, {0, 0, 0, 0, 0, 0});
  } else if (fault == 2) {
    v = times(i, r.R1);
    rp = parallel(r.R1, r.R2);
    setPoints(out, tags, {v, 0, 0, 0, 0, 0});
  } else if (fault == 3) {
    v = times(i, r.R2);
    rp = parallel(r.R2, r.R3);
    setPoints(out, tags, {v, v, v, 0, 0, 0});
  } else {
    v = times(i, r.R3);
    switch (fault) {
      case 4: rp = r.R3; setPoints(out, tags, {v, v, v, v, 0, 0}); break;
      case 5: rp = r.R3; flows = false; setPoints(out, tags, {v, v, v, v, v, 0}); break;
      case 6: rp = r.R3; flows = false; setPoints(out, tags, {v, v, v, v, v, v}); break;
      case 7: rp = parallel(r.R2, r.R3); break;
      case 8: rp = parallel(r.R1, r.R3); break;
      case 9: rp = parallel(r.R1, r.R2); break;
      default: rp = parallel(r.R1, r.R2, r.R3); break;  // 10 to 12, no faults
    }
    if (fault >= 7) setPoints(out, tags, {v, v, 0, 0, 0, 0});
  }
  out.supplyVoltage = v;
  out.supplyCurrent = flows ? stored(static_cast<double>(v) / rp) : 0.0f;
  out.points[UpperOne - 1] = v;
  out.points[UpperFour - 1] = 0;
  return out;
}

// UpperOne - Trace 1 - UpperTwo; R1 from UpperOne to LowerOne and R2 from UpperTwo to LowerTwo;
// the lower rail LowerOne - Trace 3 - LowerTwo - Trace 4 - LowerThree - LowerFour; R3 up from
// LowerThree to UpperThree, which Trace 2 joins to UpperFour (the return).  I = k / 10 mA through
// the effective resistance Re; d is the drop across R3.
BoardReadings seriesParallelReadings(int fault, const BoardResistors& r, int k) {
  const float i = stored(k / 10000.0);
  const float r12 = parallel(r.R1, r.R2);
  const float normal = sum(r12, r.R3);
  float re = normal;
  switch (fault) {
    case 1: case 2: case 4: case 6: case 7: re = sum(r.R1, r.R3); break;
    case 3: case 5: re = sum(r.R2, r.R3); break;
    case 8: re = r12; break;
    case 9: re = r.R3; break;
    default: break;  // 10 to 12, no faults
  }
  // With R3 shorted the supply stays at its normal voltage and the current rises.
  const float v = fault == 8 ? times(i, normal) : times(i, re);
  const bool flows = !(fault == 2 || fault == 4 || fault == 7);
  const float c = flows ? stored(static_cast<double>(v) / re) : 0.0f;
  const float d = times(c, r.R3);
  BoardReadings out;
  out.supplyVoltage = v;
  out.supplyCurrent = c;
  const auto tags = {+UpperTwo, +LowerOne, +LowerTwo, +LowerThree, +LowerFour};
  switch (fault) {
    case 1: setPoints(out, tags, {d, d, d, d, d}); break;
    case 2: setPoints(out, tags, {v, v, v, v, v}); break;
    case 3: setPoints(out, tags, {v, v, d, d, d}); break;
    case 4: setPoints(out, tags, {v, v, v, 0, 0}); break;
    case 5: case 6: setPoints(out, tags, {v, d, d, d, d}); break;
    case 7: setPoints(out, tags, {v, v, v, v, v}); break;
    case 8: setPoints(out, tags, {v, 0, 0, 0, 0}); break;
    case 9: setPoints(out, tags, {v, v, v, v, v}); break;
    default: setPoints(out, tags, {v, d, d, d, d}); break;  // 10 to 12, no faults
  }
  out.points[UpperOne - 1] = v;
  // Trace 2 ties UpperThree to the return; with it open, UpperThree hangs on R3, which carries no
  // current, and reads the supply (so "Trace 2 Open" and "R3 Open" can be told apart).
  out.points[UpperThree - 1] = fault == 2 ? v : 0.0f;
  out.points[UpperFour - 1] = 0;
  return out;
}

}  // namespace

BoardReadings boardReadings(int board, int fault, const BoardResistors& r, int k) {
  if (fault < 1 || fault > 12) throw std::invalid_argument("no fault " + std::to_string(fault));
  switch (board) {
    case kSeriesBoard: return seriesReadings(fault, r, k);
    case kParallelBoard: return parallelReadings(fault, r, k);
    case kSeriesParallelBoard: return seriesParallelReadings(fault, r, k);
    default: throw std::invalid_argument("no troubleshooting board " + std::to_string(board));
  }
}

std::optional<std::string> checkBoardDraws(int board, int r1Ohms, int fault, int k) {
  if (findTroubleshootingExercise(board) == nullptr) {
    return "the circuit is series, parallel or series-parallel";
  }
  if (r1Ohms != kR1Normal && r1Ohms != kR1Alternative) return "r1 is 270 or 220";
  if (fault < 1 || fault > 12) return "the fault is 1 to 12";
  const DrawRange range = itemCurrentRange(board, fault);
  if (k < range.low || k > range.high) {
    return "k is " + std::to_string(range.low) + " to " + std::to_string(range.high) +
           " for this circuit and fault";
  }
  return std::nullopt;
}

VoltmeterJitter drawVoltmeterJitter(RandomSource& random) {
  VoltmeterJitter j;
  j.millivolts = random.uniform(1, 4);
  j.negative = random.uniform(0, 1) == 1;
  return j;
}

std::string voltmeterText(float reading, VoltmeterJitter jitter) {
  const float j = stored((jitter.negative ? -jitter.millivolts : jitter.millivolts) / 1000.0);
  return meterText(sum(reading, j));
}

TroubleRun::TroubleRun(int board, const BoardResistors& resistors, const FaultSequence& faults,
                       int& lastClickedTag)
    : m_board(board), m_resistors(resistors), m_faults(faults), m_lastTag(lastClickedTag) {
  if (findTroubleshootingExercise(board) == nullptr) {
    throw std::invalid_argument("no troubleshooting board " + std::to_string(board));
  }
}

DrawRange TroubleRun::nextItemCurrentRange() const {
  const int next = m_item < kItemsPerRun ? m_faults[static_cast<std::size_t>(m_item)] : 0;
  return itemCurrentRange(m_board, next);
}

void TroubleRun::startItem(int k) {
  if (m_item >= kItemsPerRun) throw std::logic_error("a run has ten items");
  const DrawRange range = nextItemCurrentRange();
  if (k < range.low || k > range.high) throw std::invalid_argument("k outside its range");
  m_fault = m_faults[static_cast<std::size_t>(m_item)];
  ++m_item;
  m_readings = boardReadings(m_board, m_fault, m_resistors, k);
  m_remaining = kPointsPerItem;
  m_itemEarned = 0;
  m_probe = LowerFour;
  m_itemGraded = false;
  m_itemRight = false;
}

bool TroubleRun::probe(int tag) {
  if (tag < 1 || tag > kTestPoints)
    throw std::invalid_argument("no test point " + std::to_string(tag));
  m_probe = tag;
  const bool charged = tag != m_lastTag;
  if (charged) m_remaining = std::max(0, m_remaining - 1);
  m_lastTag = tag;
  return charged;
}

bool TroubleRun::isRightAnswer(int selected) const {
  if (selected == m_fault) return true;
  // The hidden entries 11 and 12 read as "No Faults" on these boards.
  return m_board != kSeriesBoard && selected == kShownNoFaults && m_fault > kShownNoFaults;
}

int TroubleRun::answerEntry() const {
  return m_board != kSeriesBoard && m_fault > kShownNoFaults ? kShownNoFaults : m_fault;
}

ItemGrade TroubleRun::gradeItem(int selected) {
  if (m_itemGraded) return m_itemRight ? ItemGrade::Right : ItemGrade::Wrong;
  if (selected < 1) return ItemGrade::NoSelection;
  m_itemGraded = true;
  m_itemRight = isRightAnswer(selected);
  if (m_itemRight) {
    m_itemEarned = m_remaining;
    m_earned += m_remaining;
  } else {
    m_remaining = 0;
  }
  return m_itemRight ? ItemGrade::Right : ItemGrade::Wrong;
}

namespace {

// "24 points" or "one point".
std::string points(int n) {
  return n == 1 ? std::string("one point") : std::to_string(n) + " points";
}

}  // namespace

std::string TroubleRun::itemCaption() const {
  return "Item " + std::to_string(m_item) + " of " + std::to_string(kItemsPerRun);
}

std::string TroubleRun::pointsEarnedCaption() const {
  return "Points Earned = " + std::to_string(m_earned);
}

std::string TroubleRun::remainingCaption() const {
  const std::string item = std::to_string(m_item) + ".";
  if (m_remaining == 1) return "One point remains for item " + item;
  return std::to_string(m_remaining) + " points remain for item " + item;
}

std::string TroubleRun::earnedCaption() const {
  return "You have earned " + points(m_earned) + ".";
}

std::string TroubleRun::itemResultCaption() const {
  if (!m_itemGraded) return std::string();
  if (!m_itemRight) return "The red arrow points to the correct answer.";
  return "You earned " + points(m_itemEarned) + " on this item.";
}

std::string TroubleRun::totalCaption() const {
  return "Your total score so far is " + points(m_earned) + ".";
}

}  // namespace voltari
