// The ohmmeter's resistors, reading and display.
#include "menu/ohmmeter.h"

#include <stdexcept>

#include "circuits/value_text.h"

namespace voltari {
namespace {

// Every public function checks first, so a state outside 1 to 5 throws instead of falling into the
// open default.
void checkState(int state) {
  if (state < kOhms270 || state > kOpen) {
    throw std::invalid_argument("no ohmmeter state " + std::to_string(state));
  }
}

// One group of three resistors in parallel; each step is kept as a 32-bit float.
float parallelGroup(float a, float b, float c) {
  // Each conductance and sum sits in its own float, adding a and b before c; the frozen test
  // readings depend on this order.
  const float ga = 1.0F / a;
  const float gb = 1.0F / b;
  const float gc = 1.0F / c;
  const float gab = ga + gb;
  const float g = gab + gc;
  return 1.0F / g;
}

}  // namespace

float ohmmeterStateOhms(int state) {
  checkState(state);
  switch (state) {
    case kOhms270:
      return 270.0F;
    case kOhms560:
      return 560.0F;
    case kOhms1200:
      return 1200.0F;
    case kShorted:
      // A short is a tiny resistance rather than zero, so 1/a stays finite: its conductance of
      // 1000000 swamps the group, leaving about 0.000001 ohms.
      return 0.000001F;
    default:
      return 100000000.0F;
  }
}

int nextOhmmeterState(int state) {
  checkState(state);
  // An open resistor wraps back to 270 ohms.
  return state == kOpen ? kOhms270 : state + 1;
}

float ohmmeterReading(const std::array<float, kOhmmeterResistors>& r) {
  const float first = parallelGroup(r[0], r[1], r[2]);
  const float second = parallelGroup(r[3], r[4], r[5]);
  return first + second;
}

OhmmeterDisplay ohmmeterDisplay(float readingOhms) {
  // Both limits are exclusive: exactly 1000000 ohms shows "1000000" with no range text.
  if (readingOhms > kOhmmeterOverRangeOhms) return {"9999999", "Over Range"};
  if (readingOhms < kOhmmeterUnderRangeOhms) return {".00001", "Under Range"};
  return {meterText(readingOhms), ""};
}

Ohmmeter::Ohmmeter(const std::array<int, kOhmmeterResistors>& states) : m_states(states) {
  for (int s : states) checkState(s);
}

void Ohmmeter::advance(int resistor) {
  // at() throws std::out_of_range for a resistor outside 0 to 5.
  int& s = m_states.at(static_cast<std::size_t>(resistor));
  s = nextOhmmeterState(s);
}

float Ohmmeter::reading() const {
  std::array<float, kOhmmeterResistors> ohms{};
  // this-> is needed because the local array named ohms hides the member function.
  for (int i = 0; i < kOhmmeterResistors; ++i) ohms[static_cast<std::size_t>(i)] = this->ohms(i);
  return ohmmeterReading(ohms);
}

std::string ohmmeterStateName(int state) {
  checkState(state);
  switch (state) {
    case kOhms270:
      return "270 ohms";
    case kOhms560:
      return "560 ohms";
    case kOhms1200:
      return "1200 ohms";
    case kShorted:
      return "shorted";
    default:
      return "open";
  }
}

}  // namespace voltari
