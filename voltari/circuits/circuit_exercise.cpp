// The exercise table, the answer sheets of the five families and the grading of a sheet.
#include "circuits/circuit_exercise.h"

#include <algorithm>
#include <cmath>

#include "circuits/answer_check.h"
#include "circuits/value_text.h"

namespace voltari {

// Each family and variant pair occurs once: families 1 to 3 have variants 1 to 3, family 4 has 1
// and 2, and family 5 has only 1. findCircuitExercise relies on this, since it returns the first
// match.
const std::array<CircuitExerciseKind, 12> kCircuitExercises = {{
    {"   Series One", 1, 1, "SERIES CIRCUIT ONE   Resistor values and voltage source known",
     "DC Series One"},
    {"   Series Two", 1, 2, "SERIES CIRCUIT TWO   Resistor values known, source voltage unknown",
     "DC Series Two"},
    {"   Series Three", 1, 3, "SERIES CIRCUIT THREE   Resistor values unknown, source voltage known",
     "DC Series Three"},
    {"   Parallel One", 2, 1, "PARALLEL CIRCUITS ONE   Resistor values known, source voltage known",
     "DC Parallel One"},
    {"   Parallel Two", 2, 2,
     "PARALLEL CIRCUITS TWO   Resistor values known, source voltage unknown", "DC Parallel Two"},
    {"   Parallel Three", 2, 3, "PARALLEL CIRCUITS THREE   Resistor value unknown",
     "DC Parallel Circuits Three"},
    {" Series-Parallel I", 3, 1, "SERIES-PARALLEL ONE  Three known resistor values, source known",
     "DC Series-Parallel One"},
    {" Series-Parallel II", 3, 2, "SERIES-PARALLEL TWO  Three resistor circuit with unknown source",
     "DC Series-Parallel Two"},
    {" Series-Parallel III", 3, 3,
     "SERIES-PARALLEL THREE  Three resistor circuit with unknown resistor",
     "DC Series-Parallel Three"},
    {" Series-Parallel  IV", 4, 1,
     "SERIES-PARALLEL FOUR  Four resistor circuit with known resistors and source",
     "DC Series-Parallel Four"},
    {"Series-Parallel  V", 4, 2, "SERIES-PARALLEL FIVE  Four resistor circuit unknown source",
     "DC Series-Parallel Five"},
    {"Basic Networks", 5, 1, "TWO SOURCE NETWORK", "Two Source Network"},
}};

// This is a linear scan of the twelve entries. For example, family 4 variant 3 finds nothing and
// gives nullptr.
const CircuitExerciseKind* findCircuitExercise(int family, int variant) {
  for (const CircuitExerciseKind& kind : kCircuitExercises) {
    if (kind.family == family && kind.variant == variant) return &kind;
  }
  return nullptr;
}

namespace {

// Family 4 and any other unlisted family, including 5, take kCombinationFourK. Family 5 never
// reaches this from drawExercise, which returns earlier.
DrawRange kRangeOf(int family) {
  switch (family) {
    case kSeriesFamily: return kSeriesK;
    case kParallelFamily: return kParallelK;
    case kCombinationThreeFamily: return kCombinationThreeK;
    default: return kCombinationFourK;
  }
}

// How many values the choice of a family and variant has (0: none).
int choiceCount(int family, int variant) {
  // Families 1 and 2 with variant 2 or 3 choose among 3, and family 3 variant 2 chooses among 2.
  // Family 3 variant 3 has no choice because its unknown resistor is always R1, and family 4 has
  // no choice either.
  if ((family == kSeriesFamily || family == kParallelFamily) && variant >= 2) return 3;
  if (family == kCombinationThreeFamily && variant == 2) return 2;
  return 0;
}

template <std::size_t N>
bool listed(const std::array<int, N>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// The four resistors are drawn first even for family 5, which does not use them. Reordering these
// draws changes what the same random source produces for every exercise.
ExerciseDraws drawExercise(int family, int variant, RandomSource& random) {
  ExerciseDraws d;
  d.resistors = GetFourResistors(random);
  if (family == kNetworkFamily) {
    d.network = drawNetwork(random);
    return d;
  }
  const DrawRange k = kRangeOf(family);
  d.k = random.uniform(k.low, k.high);
  // When the variant has no choice, choice stays at its default of 0, which checkExerciseDraws
  // requires.
  if (const int choices = choiceCount(family, variant)) d.choice = random.uniform(1, choices);
  return d;
}

std::optional<std::string> checkExerciseDraws(int family, int variant, const ExerciseDraws& d) {
  if (findCircuitExercise(family, variant) == nullptr) {
    return "no exercise of family " + std::to_string(family) + " and variant " +
           std::to_string(variant);
  }
  // Family 5 checks only the network and ignores resistors, k and choice. The messages state their
  // ranges as fixed text, separately from the constants they are checked against.
  if (family == kNetworkFamily) {
    const NetworkDraw& n = d.network;
    const auto current = [](int i) {
      return i >= kNetworkCurrent.low && i <= kNetworkCurrent.high && i != 0;
    };
    // Each current must be in range and nonzero, and the two must not cancel. For example, i1 = 3
    // with i2 = -3 is rejected.
    if (!current(n.i1) || !current(n.i2) || n.i1 + n.i2 == 0) {
      return "the currents i1 and i2 must be -5 to 6, not 0, and not add up to 0";
    }
    for (int r : {n.r1, n.r2, n.r3}) {
      if (r < kNetworkResistor.low || r > kNetworkResistor.high) {
        return "the resistors of the network are 2 to 9 ohms";
      }
    }
    return std::nullopt;
  }
  const FourResistors& r = d.resistors;
  if (!listed(kR1Values, r.r1)) return "r1 is one of 470, 560, 680, 1000, 1500, 820, 390";
  if (!listed(kR2Values, r.r2)) return "r2 is one of 560, 680, 1000, 1500, 1200";
  if (!listed(kR3Values, r.r3)) return "r3 is one of 470, 560, 680, 1000";
  if (!listed(kR4Values, r.r4)) return "r4 is one of 470, 560, 680, 1000";
  const DrawRange k = kRangeOf(family);
  if (d.k < k.low || d.k > k.high) {
    return "k is " + std::to_string(k.low) + " to " + std::to_string(k.high) + " for this family";
  }
  const int choices = choiceCount(family, variant);
  // With no choices, the choice must be exactly 0; otherwise it must lie from 1 to the count. For
  // example, family 2 variant 1 with choice 2 gets "this exercise has no choice".
  if (choices == 0 ? d.choice != 0 : d.choice < 1 || d.choice > choices) {
    return choices == 0 ? std::string("this exercise has no choice")
                        : "the choice is 1 to " + std::to_string(choices) + " for this exercise";
  }
  return std::nullopt;
}

namespace {

float stored(double value) { return static_cast<float>(value); }

std::string ohms(int value) { return std::to_string(value) + "Ω"; }

// Only caption, unit and expected are written, while given and used keep their values. This lets a
// later call relabel a row, as row 9 is in variants 2 and 3.
void setRow(ExerciseSheet& s, int number, const char* caption, const char* unit, float value) {
  AnswerRow& row = s.rows[static_cast<std::size_t>(number - 1)];
  row.caption = caption;
  row.unit = unit;
  row.expected = value;
}

// Rows 1 to 12 of families 1 to 3: RT, IT, IR1-IR3, VR1-VR3, row 9, PR1-PR3 (currents in mA,
// powers in mW).
void threeResistorRows(ExerciseSheet& s, float it, float i1, float i2, float i3) {
  const CircuitSolution& c = s.solution;
  setRow(s, 1, "RT", "Ω", c.RT);
  setRow(s, 2, "IT", "mA", it);
  setRow(s, 3, "IR1", "mA", i1);
  setRow(s, 4, "IR2", "mA", i2);
  setRow(s, 5, "IR3", "mA", i3);
  setRow(s, 6, "VR1", "V", c.V1);
  setRow(s, 7, "VR2", "V", c.V2);
  setRow(s, 8, "VR3", "V", c.V3);
  setRow(s, 9, "PT", "mW", c.PT);
  setRow(s, 10, "PR1", "mW", c.P1);
  setRow(s, 11, "PR2", "mW", c.P2);
  setRow(s, 12, "PR3", "mW", c.P3);
}

void giveRow(ExerciseSheet& s, int number) { s.rows[static_cast<std::size_t>(number - 1)].given = true; }

// The row is reset, so its caption and unit become empty and it is marked as given and not used.
// givenText then shows nothing for it, and sharePoints gives it 0 points.
void coverRow(ExerciseSheet& s, int number, float placeholder) {
  AnswerRow& row = s.rows[static_cast<std::size_t>(number - 1)];
  row = AnswerRow{};
  row.expected = placeholder;
  row.given = true;
  row.used = false;
}

// Points of every row not given, and the base points that make the maximum 100.
void sharePoints(ExerciseSheet& s, int perRow, int base) {
  for (AnswerRow& row : s.rows) row.points = row.given ? 0 : perRow;
  s.basePoints = base;
}

// Any n other than 1 or 2 yields R3.
float resistorValue(const CircuitSolution& c, int n) { return n == 1 ? c.R1 : n == 2 ? c.R2 : c.R3; }

}  // namespace

ExerciseSheet setupExercise(int family, int variant, const ExerciseDraws& draws) {
  ExerciseSheet s;
  s.family = family;
  s.variant = variant;
  s.draws = draws;
  const FourResistors& r = draws.resistors;

  switch (family) {
    case kSeriesFamily:
    case kParallelFamily:
    case kCombinationThreeFamily: {
      if (family == kSeriesFamily) {
        s.solution = SeriesSetup1(r, draws.k);
        const CircuitSolution& c = s.solution;
        threeResistorRows(s, c.IT, c.I1, c.I2, c.I3);
      } else if (family == kParallelFamily) {
        s.solution = ParallelSetup1(r, draws.k);
        const CircuitSolution& c = s.solution;
        // The parallel circuit's currents are in amperes; the rows ask for mA and mW.
        threeResistorRows(s, stored(double{c.IT} * 1000), stored(double{c.I1} * 1000),
                          stored(double{c.I2} * 1000), stored(double{c.I3} * 1000));
      } else {
        s.solution = CombinationThreeSetup1(r, draws.k);
        const CircuitSolution& c = s.solution;
        threeResistorRows(s, c.IT, c.I1, c.I2, c.I3);
      }
      const CircuitSolution& c = s.solution;
      // In variant 2, row 9 asks for the source voltage instead of PT. For choice 1, families 1
      // and 2 give row 3 (IR1), while family 3 gives row 4 (IR2).
      if (variant == 2) {
        setRow(s, 9, "Vs", "V", c.VT);
        s.sourceKnown = false;
        // Families 1 and 2: one of rows 3 to 5; family 3: row 4 or row 5.
        giveRow(s, family == kCombinationThreeFamily ? 3 + draws.choice : 2 + draws.choice);
      } else if (variant == 3) {
        // In variant 3, row 9 asks for the unknown resistor's value instead of PT.
        s.unknownResistor = family == kCombinationThreeFamily ? 1 : draws.choice;
        const int n = s.unknownResistor;
        const std::string name = "R" + std::to_string(n);
        AnswerRow& row9 = s.rows[8];
        row9.caption = name;
        row9.unit = "Ω";
        row9.expected = resistorValue(c, n);
        giveRow(s, 2 + n);  // the unknown resistor's current
      }
      // sharePoints must come after giveRow, since it gives given rows 0 points.
      if (variant == 1) {
        sharePoints(s, 8, 4);
      } else {
        sharePoints(s, 9, 1);
      }
      break;
    }
    case kCombinationFourFamily: {
      s.solution = CombinationFourSetup1(r, draws.k);
      const CircuitSolution& c = s.solution;
      setRow(s, 1, "RT", "Ω", c.RT);
      setRow(s, 2, "IT", "mA", c.IT);
      setRow(s, 3, "IR1", "mA", c.I1);
      setRow(s, 4, "IR2", "mA", c.I2);
      setRow(s, 5, "IR3", "mA", c.I3);
      setRow(s, 6, "IR4", "mA", c.I4);
      setRow(s, 7, "VR1", "V", c.V1);
      setRow(s, 8, "VR2", "V", c.V2);
      setRow(s, 9, "VR3", "V", c.V3);
      setRow(s, 10, "VR4", "V", c.V4);
      // Family 4 asks nothing in rows 11 and 12, so both are covered.
      coverRow(s, 11, 3.33f);
      coverRow(s, 12, 3.33f);
      if (variant == 2) {
        // R1 is unknown and the source is shown; the current through R1 is given.
        s.unknownResistor = 1;
        giveRow(s, 3);
        sharePoints(s, 11, 1);
      } else {
        sharePoints(s, 10, 0);
      }
      break;
    }
    case kNetworkFamily: {
      s.solution = SuperPositionSetup1(draws.network);
      const CircuitSolution& c = s.solution;
      // The rows ask for magnitudes, and the signs of the two source voltages are shown through
      // sourceReversed and source2Reversed.
      setRow(s, 1, "V1", "V", std::fabs(c.VT));
      setRow(s, 2, "V2", "V", std::fabs(c.VT2));
      setRow(s, 3, "R1", "Ω", c.R1);
      setRow(s, 4, "R2", "Ω", c.R2);
      setRow(s, 5, "R3", "Ω", c.R3);
      // The two source voltages and the three resistors are shown, not asked.
      for (int n = 1; n <= 5; ++n) giveRow(s, n);
      coverRow(s, 6, 0);
      setRow(s, 7, "IR1", "A", std::fabs(c.I1));
      setRow(s, 8, "IR2", "A", std::fabs(c.I2));
      setRow(s, 9, "IR3", "A", std::fabs(c.I3));
      setRow(s, 10, "VR1", "V", std::fabs(c.V1));
      setRow(s, 11, "VR2", "V", std::fabs(c.V2));
      setRow(s, 12, "VR3", "V", std::fabs(c.V3));
      sharePoints(s, 16, 4);
      // A source of 0 V keeps the normal polarity.
      s.sourceReversed = c.VT < 0;
      s.source2Reversed = c.VT2 < 0;
      s.helpAvailable = false;
      s.resistorCaptions = {valueText(c.R1) + "Ω", valueText(c.R2) + "Ω", valueText(c.R3) + "Ω", ""};
      s.sourceCaption = answerText(std::fabs(c.VT)) + "V";
      s.source2Caption = answerText(std::fabs(c.VT2)) + "V";
      // This returns early so that the resistor and source captions below, built from the drawn
      // integer resistors, do not overwrite the network's captions.
      return s;
    }
    default:
      // An unknown family returns a sheet with default rows and no captions.
      return s;
  }

  // R4 has a caption only in family 4, and the other families leave it empty.
  s.resistorCaptions = {ohms(r.r1), ohms(r.r2), ohms(r.r3),
                        family == kCombinationFourFamily ? ohms(r.r4) : std::string()};
  if (s.unknownResistor != 0) {
    s.resistorCaptions[static_cast<std::size_t>(s.unknownResistor - 1)] = "?Ω";
  }
  // sourceKnown is cleared only in variant 2 of families 1 to 3, so family 4 variant 2 still shows
  // its source.
  s.sourceCaption = s.sourceKnown ? answerText(s.solution.VT) + "V" : "? Vs";
  return s;
}

std::string ExerciseSheet::givenText(int number) const {
  const AnswerRow& r = row(number);
  return r.used ? answerText(r.expected) : std::string();
}

// It returns row 1 when every row is given, which none of the five family layouts produce.
int ExerciseSheet::firstRowToAnswer() const {
  for (int n = 1; n <= kAnswerRows; ++n) {
    if (!row(n).given) return n;
  }
  return 1;
}

// Row points start from the sheet's points. The caption "N pts" is set only for rows that are not
// given, and given rows stay blank.
CircuitExercise::CircuitExercise(ExerciseSheet sheet) : m_sheet(std::move(sheet)) {
  for (int n = 1; n <= kAnswerRows; ++n) {
    RowState& r = state(n);
    r.points = m_sheet.row(n).points;
    r.pointsCaption = m_sheet.row(n).given ? "" : std::to_string(r.points) + " pts";
  }
}

// Once grading has begun, every row is locked regardless of its answer.
bool CircuitExercise::editable(int row) const {
  return !m_graded && !m_sheet.row(row).given && !state(row).right;
}

// The current row points are summed, so this figure falls with each deduction or row graded wrong.
int CircuitExercise::maximumScore() const {
  int sum = m_sheet.basePoints;
  for (const RowState& r : m_rows) sum += r.points;
  return sum;
}

std::string CircuitExercise::scoreLine() const {
  return (m_finished ? "Final Grade = " : "Maximum possible score = ") + std::to_string(maximumScore());
}

// The result is clamped at 0. For example, 1 point minus the 2 of a wrong check gives 0, not -1.
void CircuitExercise::deduct(int row, int cost) {
  RowState& r = state(row);
  r.points = std::max(r.points - cost, 0);
}

CheckOutcome CircuitExercise::checkRow(int row, std::string_view text) {
  // A locked row reports Empty before its text is read, so checking it is silent and costs
  // nothing.
  if (!editable(row)) return CheckOutcome::Empty;
  if (text.empty()) return CheckOutcome::Empty;
  const std::optional<double> answer = readAnswerNumber(text);
  if (!answer) return CheckOutcome::NotANumber;
  RowState& r = state(row);
  if (answerIsRight(*answer, m_sheet.row(row).expected)) {
    r.right = true;
    r.status = "Right !";
    return CheckOutcome::Right;
  }
  r.status = "Error";
  deduct(row, kWrongCheckCost);
  // The caption is rewritten only after a deduction, without the space of the opening caption.
  r.pointsCaption = std::to_string(r.points) + "pts";
  return CheckOutcome::Wrong;
}

// This matches only the exact text checkRow writes, so "Right !" and "Should be …" statuses stay.
void CircuitExercise::clearErrorStatuses() {
  for (RowState& r : m_rows) {
    if (r.status == "Error") r.status.clear();
  }
}

// Captions are refreshed even when nothing was charged, so "8 pts" becomes "8pts" on every row
// that is not given.
bool CircuitExercise::showHint(int row) {
  const bool charged = editable(row);
  if (charged) deduct(row, kHintCost);
  for (int n = 1; n <= kAnswerRows; ++n) {
    if (!m_sheet.row(n).given) state(n).pointsCaption = std::to_string(state(n).points) + "pts";
  }
  return charged;
}

std::vector<int> CircuitExercise::rowsToGrade() const {
  std::vector<int> rows;
  for (int n = 1; n <= kAnswerRows; ++n) {
    if (!m_sheet.row(n).given) rows.push_back(n);
  }
  return rows;
}

// m_graded is set first, which makes every row uneditable from the first graded row on. Given rows
// are not excluded here; callers take the rows from rowsToGrade.
bool CircuitExercise::gradeRow(int row, std::string_view text) {
  m_graded = true;
  RowState& r = state(row);
  const std::optional<double> answer = readAnswerNumber(text);
  const bool right = answer && answerIsRight(*answer, m_sheet.row(row).expected);
  if (right) {
    r.right = true;
    r.status = "Right !";
  } else {
    r.right = false;
    r.points = 0;
    r.status = "Should be " + answerText(m_sheet.row(row).expected);
    r.pointsCaption = "0 Pts";
  }
  return right;
}

// The result is the maximum score at this point, after gradeRow has zeroed the rows that were
// wrong.
int CircuitExercise::finishGrading() {
  m_graded = true;
  m_finished = true;
  return maximumScore();
}

// Each row's text comes from givenText, so covered rows stay empty.
std::array<std::string, kAnswerRows> CircuitExercise::testModeAnswers() const {
  std::array<std::string, kAnswerRows> answers;
  for (int n = 1; n <= kAnswerRows; ++n) answers[static_cast<std::size_t>(n - 1)] = m_sheet.givenText(n);
  return answers;
}

}  // namespace voltari
