// The hint texts.  "∥" is the parallel combination 1 / (1/a + 1/b).
#include "circuits/circuit_hints.h"

namespace voltari {
namespace {

// Turns a resistor index, or a number worked out from a row, into text for the formula strings.
std::string n(int number) { return std::to_string(number); }

// Callers pass row − 9, so rows 10, 11 and 12 name resistors 1, 2 and 3. For example, row 11 gives
// "PR2 = VR2 × IR2 = IR2² × R2 = VR2² / R2", which is the same power written three ways.
std::string powerHint(int r) {
  const std::string i = "IR" + n(r), v = "VR" + n(r), res = "R" + n(r);
  return "PR" + n(r) + " = " + v + " × " + i + " = " + i + "² × " + res + " = " + v + "² / " + res;
}

// Row 9 of the series, parallel and three-resistor hints falls back to this text when the variant
// is neither 2 nor 3.
constexpr const char* kTotalPower = "PT = Vs × IT = IT² × RT = Vs² / RT";

// The variant decides what each row can be found from. In variant 1 the current follows from Vs
// and RT. In the other variants a current row is given, so the hint points to the common current
// instead.
std::string seriesHint(const ExerciseSheet& s, int row) {
  switch (row) {
    case 1: return "RT = R1 + R2 + R3";
    case 2:
      return s.variant == 1 ? "IT = Vs / RT"
                            : "The same current flows in every part of a series circuit: "
                              "IT = IR1 = IR2 = IR3";
    // Rows 3 to 5 share one text because a series circuit has a single current.
    case 3: case 4: case 5: return "IR1 = IR2 = IR3 = IT";
    case 6: return "VR1 = IR1 × R1   or   VR1 = Vs − VR2 − VR3";
    case 7: return "VR2 = IR2 × R2   or   VR2 = Vs − VR1 − VR3";
    case 8: return "VR3 = IR3 × R3   or   VR3 = Vs − VR1 − VR2";
    case 9:
      // Row 9 asks for a different quantity in each variant: the source in variant 2, and in
      // variant 3 the resistor named by unknownResistor (choice 2 gives "R2 = VR2 / IR2").
      if (s.variant == 2) return "Vs = IT × RT = VR1 + VR2 + VR3";
      if (s.variant == 3) {
        const std::string u = n(s.unknownResistor);
        return "R" + u + " = VR" + u + " / IR" + u;
      }
      return kTotalPower;
    // Rows 10 to 12 are power rows; row 10 maps to PR1.
    default: return powerHint(row - 9);
  }
}

std::string parallelHint(const ExerciseSheet& s, int row) {
  switch (row) {
    case 1: return "RT = 1 / (1/R1 + 1/R2 + 1/R3)";
    case 2: return "IT = Vs / RT";
    case 3: case 4: case 5:
      // row − 2 maps rows 3, 4 and 5 to R1, R2 and R3.
      return "IR" + n(row - 2) + " = Vs / R" + n(row - 2);
    case 6: case 7: case 8: {
      std::string text = "Vs = VR1 = VR2 = VR3";
      // With the current of this row's resistor given, Ohm's law gives the source.
      const int r = row - 5;
      // Only in variant 2, and only on the row whose resistor matches draws.choice, is the extra
      // line added. With choice 3, row 8 gets "VR3 = IR3 × R3" while row 6 shows only the
      // equality.
      if (s.variant == 2 && s.draws.choice == r) {
        text += "\nVR" + n(r) + " = IR" + n(r) + " × R" + n(r);
      }
      return text;
    }
    case 9:
      if (s.variant == 2) return "Vs = VR1 = VR2 = VR3";
      if (s.variant == 3) {
        const std::string u = n(s.unknownResistor);
        // In parallel, the unknown resistor's voltage is the source itself, so only Vs and its own
        // current are needed.
        return "R" + u + " = Vs / IR" + u;
      }
      return kTotalPower;
    default: return powerHint(row - 9);
  }
}

// The variant is read once because almost every row branches on it. Variant 2 lets the total
// current come from either side of the junction, and variant 3 starts from IT = IR1.
std::string combinationThreeHint(const ExerciseSheet& s, int row) {
  const int v = s.variant;
  switch (row) {
    case 1: {
      std::string text = "Req = R2 ∥ R3\nRT = Req + R1";
      // Variant 3 also offers RT from the source and the total current.
      if (v == 3) text += "\nor RT = Vs / IT";
      return text;
    }
    case 2:
      if (v == 2) return "IT = Vs / RT\nIT = IR1   or   IT = IR2 + IR3";
      if (v == 3) return "IT = IR1";
      return "IT = Vs / RT";
    case 3: return v == 2 ? "IR1 = IR2 + IR3" : "IR1 = IT";
    case 4:
    case 5: {
      // Rows 4 and 5 map to R2 and R3. In variant 1 the hint chains through VR1, because the pair
      // R2 and R3 share the voltage left after R1.
      const std::string r = n(row - 2);
      if (v != 1) return "IR" + r + " = VR" + r + " / R" + r;
      return "VR1 = IR1 × R1, then VR" + r + " = Vs − VR1, then IR" + r + " = VR" + r + " / R" + r;
    }
    case 6: return v == 3 ? "VR1 = IR1 × R1   or   Vs − VR2,  Vs − VR3" : "VR1 = IR1 × R1";
    case 7:
    case 8: {
      // In variant 3 both parallel voltages come from IT times the equivalent of R2 ∥ R3. The ∥ in
      // this text makes hintText append its definition.
      if (v == 3) return "VR2 = VR3 = IT × (R2 ∥ R3)";
      const std::string r = n(row - 5);
      return "VR" + r + " = IR" + r + " × R" + r + "   or   Vs − VR1";
    }
    case 9:
      if (v == 2) return "Vs = IT × RT\nVs = VR1 + VR2   or   VR1 + VR3";
      if (v == 3) return "R1 = VR1 / IR1";
      return kTotalPower;
    default: return powerHint(row - 9);
  }
}

// The rows follow this circuit's own layout: rows 7 to 10 are the four voltages. Variant 2 works
// back from Vs and IT instead of building RT from the resistors.
std::string combinationFourHint(const ExerciseSheet& s, int row) {
  const bool v2 = s.variant == 2;
  switch (row) {
    case 1: return v2 ? "RT = Vs / IT" : "Req1 = R2 + R4\nReq2 = R3 ∥ Req1\nRT = R1 + Req2";
    case 2: return v2 ? "IT = IR1" : "IT = Vs / RT";
    case 3: return "IR1 = IT";
    // Rows 4 and 6 give the same text, because R2 and R4 are in series and carry one current.
    case 4: case 6: return "IR2 = IR4 = VR3 / (R2 + R4)";
    case 5: return "VR1 = IR1 × R1, then VR3 = Vs − VR1, then IR3 = VR3 / R3";
    case 7: return "VR1 = IR1 × R1";
    case 8: return "VR2 = IR2 × R2";
    case 9: return "VR3 = IR3 × R3";
    case 10: return "VR4 = IR4 × R4";
    // Rows outside 1 to 10 land here. hintText returns this same text earlier for any row the
    // sheet marks unused.
    default: return "This row is not used in this exercise.";
  }
}

// Shown for sheets whose helpAvailable is false, both as the general text and for every row.
constexpr const char* kNetworkHelp =
    "Networks with more than one source are solved by methods such as superposition, "
    "Thevenin's and Norton's theorems and mesh equations.\n\n"
    "No specific help is given for this exercise.";

}  // namespace

std::string generalHelpText(const ExerciseSheet& s) {
  // Without help, the network's own text replaces the instructions.
  if (!s.helpAvailable) return kNetworkHelp;
  return "Click into an answer field, then press Show Help for the formula of that row: it costs "
         "three points of the item.\n\n"
         "Some quantities must be found in a particular order; the hint names them.\n\n"
         "Exit Help costs nothing.";
}

// The order of checks matters. A sheet without help returns kNetworkHelp for every row before the
// row's used flag is read. Any family value other than 1, 2 or 3 goes to the four-resistor hints.
std::string hintText(const ExerciseSheet& s, int row) {
  if (!s.helpAvailable) return kNetworkHelp;
  if (!s.row(row).used) return "This row is not used in this exercise.";
  std::string hint;
  switch (s.family) {
    case kSeriesFamily: hint = seriesHint(s, row); break;
    case kParallelFamily: hint = parallelHint(s, row); break;
    case kCombinationThreeFamily: hint = combinationThreeHint(s, row); break;
    default: hint = combinationFourHint(s, row); break;
  }
  // The search is on the UTF-8 bytes of "∥". It appends the definition to, for example, row 1 of
  // the three-resistor circuit.
  if (hint.find("∥") != std::string::npos) hint += "\n\na ∥ b = 1 / (1/a + 1/b)";
  return hint;
}

}  // namespace voltari
