// The ohmmeter of the main menu: six resistors a to f, each switched through 270, 560 and 1200
// ohms, a short and an open, in two groups of three in parallel with the groups in series.  The
// reading is 32-bit arithmetic, one stored step at a time, and the display shows the first 7
// characters of its value text, or the over- and under-range states.
#pragma once

#include <array>
#include <string>

namespace voltari {

inline constexpr int kOhmmeterResistors = 6;

// The five states of a resistor, in the order a click steps through them.
enum OhmmeterState {
  kOhms270 = 1,
  kOhms560 = 2,
  kOhms1200 = 3,
  kShorted = 4,
  kOpen = 5,
};

// The resistance of a state (ohms): 270, 560, 1200, 0.000001 for a short, 100000000 for an open.
float ohmmeterStateOhms(int state);

// The state after a click: 1 → 2 → 3 → 4 → 5 → 1.
int nextOhmmeterState(int state);

// The reading (ohms) of resistors a to f: 1 / (1/a + 1/b + 1/c) + 1 / (1/d + 1/e + 1/f), every
// quotient and sum stored as a 32-bit float before the next step uses it.
float ohmmeterReading(const std::array<float, kOhmmeterResistors>& ohms);

// What the meter face shows.
struct OhmmeterDisplay {
  std::string reading;  // "316.317", "9999999" over range, ".00001" under range
  std::string range;    // "", "Over Range", "Under Range"
};

// Above 1000000 ohms the meter is over range, below 1 ohm under range.
inline constexpr float kOhmmeterOverRangeOhms = 1000000.0F;
inline constexpr float kOhmmeterUnderRangeOhms = 1.0F;

OhmmeterDisplay ohmmeterDisplay(float readingOhms);

// The six switchable resistors and the meter's reading.
class Ohmmeter {
 public:
  // The states a program starts with: a 270, b 560, c 1200, d 560, e 1200, f 270 ohms.
  static constexpr std::array<int, kOhmmeterResistors> kStartStates = {1, 2, 3, 2, 3, 1};

  Ohmmeter() = default;
  // States 1 to 5 for a to f; throws std::invalid_argument for any other state.
  explicit Ohmmeter(const std::array<int, kOhmmeterResistors>& states);

  // Resistor 0 to 5 (a to f).
  int state(int resistor) const { return m_states.at(static_cast<std::size_t>(resistor)); }
  float ohms(int resistor) const { return ohmmeterStateOhms(state(resistor)); }
  // A click on the resistor's picture: its next state.
  void advance(int resistor);

  float reading() const;
  OhmmeterDisplay display() const { return ohmmeterDisplay(reading()); }

 private:
  std::array<int, kOhmmeterResistors> m_states = kStartStates;
};

// The name of a state for people and the command line: "270 ohms", "560 ohms", "1200 ohms",
// "shorted", "open".
std::string ohmmeterStateName(int state);

}  // namespace voltari
