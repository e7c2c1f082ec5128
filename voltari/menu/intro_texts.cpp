// The introductory texts of the circuit-analysis exercises.
#include "menu/intro_texts.h"

#include <stdexcept>

#include "circuits/circuit_exercise.h"

namespace voltari {
namespace {

// The family text for every series variant; circuitIntroTexts pairs it with the variant's own text
// on what is given and asked.
constexpr const char* kSeriesText =
    "A series circuit has only one path for the current: the same current flows through the "
    "source and through every resistor. The total resistance is the sum of the resistances. "
    "The voltage drop across each resistor is proportional to its resistance (V = I × R), and "
    "the drops add up to the source voltage (Kirchhoff's voltage law).";

constexpr const char* kParallelText =
    "In a parallel circuit every resistor is connected directly across the source, so each one "
    "has the same voltage across it. The current divides among the branches: each branch "
    "current is inversely proportional to the branch's resistance (I = V / R), and the branch "
    "currents add up to the total current (Kirchhoff's current law). The total resistance is "
    "smaller than the smallest resistor.";

constexpr const char* kSeriesParallelText =
    "A series-parallel circuit joins both kinds of connection. It is solved with Kirchhoff's "
    "laws: the currents flowing into a junction add up to the currents flowing out of it "
    "(current law), and the voltage drops around any closed loop add up to the source voltage "
    "(voltage law). Replace each parallel group by its equivalent resistance, add the series "
    "resistors, find the total current, then work back to every drop and branch current.";

// The only family text shown without a variant text: the default branch of circuitIntroTexts
// passes an empty string beside it.
constexpr const char* kNetworkText =
    "Networks with more than one source cannot be reduced to one series or parallel equivalent. "
    "They are solved with methods such as superposition, Thevenin's and Norton's theorems, mesh "
    "analysis and nodal analysis. Work carefully: a small error in an early answer spoils every "
    "answer computed from it. The help option does not work in this exercise. The resistor "
    "values, the source voltages and the polarities of the sources change each time the exercise "
    "is used.";

// The combination-four family has its own two texts, chosen by variant 1 against any other
// variant; every other family that reaches this shares the three texts below.
const char* variantText(int family, int variant) {
  if (family == kCombinationFourFamily) {
    return variant == 1
               ? "A more complex circuit: R1 in series with R3, which is in parallel with R2 and "
                 "R4 in series. All resistor values and the source voltage are known."
               : "The four-resistor circuit with R1 unknown. The source voltage and the current "
                 "through R1 are given: find R1 and every other current and drop.";
  }
  // Variant 3, and any variant above it, falls to the default text about an unknown resistor.
  switch (variant) {
    case 1:
      return "All resistor values and the source voltage are given. Find the total resistance, "
             "the currents, the voltage drops and the powers.";
    case 2:
      return "All resistor values are given, but the source voltage is unknown. One current is "
             "given instead: use it to find the source voltage and every other quantity.";
    default:
      return "One resistor value is unknown. The source voltage and one current are given, "
             "which is enough to find the total resistance and from it the unknown resistor.";
  }
}

}  // namespace

CircuitIntroTexts circuitIntroTexts(int family, int variant) {
  // The lookup comes first, so an unknown family and variant pair throws before any text is built;
  // the title is taken from the caption it returns.
  const CircuitExerciseKind* kind = findCircuitExercise(family, variant);
  if (kind == nullptr) {
    throw std::invalid_argument("no exercise of family " + std::to_string(family) +
                                " and variant " + std::to_string(variant));
  }
  // The menu's caption without its indent and its doubled blanks.
  std::string title;
  // A blank is dropped when nothing has been kept yet (the indent) or when the last kept character
  // is a blank (a doubled blank), so "  Series  One" becomes "Series One"; one trailing blank
  // would be kept.
  for (const char* c = kind->menuCaption; *c != '\0'; ++c) {
    if (*c == ' ' && (title.empty() || title.back() == ' ')) continue;
    title += *c;
  }
  // Families 3 and 4 share heading and family text and differ only in the variant text; the
  // default covers the network and any other family the lookup accepts.
  switch (family) {
    case kSeriesFamily:
      return {title, "Series Circuits", kSeriesText, variantText(family, variant)};
    case kParallelFamily:
      return {title, "Parallel Circuits", kParallelText, variantText(family, variant)};
    case kCombinationThreeFamily:
    case kCombinationFourFamily:
      return {title, "Series-Parallel Circuits", kSeriesParallelText, variantText(family, variant)};
    default:
      return {title, "Networks with Two Sources", kNetworkText, ""};
  }
}

}  // namespace voltari
