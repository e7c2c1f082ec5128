// The fourteen worksheet kinds.  The texts are shown to users exactly as they stand.
#include "project/worksheet_kinds.h"

namespace kalvex {

const std::array<WorksheetKind, kWorksheetKindCount>& worksheetKinds() {
  // A function-local static constexpr table is built at compile time, so every caller, even one
  // running during another file's static initialisation, gets the same ready table. The row order
  // must not change, because a page's kind is its row number.
  static constexpr std::array<WorksheetKind, kWorksheetKindCount> kKinds = {{
      {"TLowPassForm", "Active Low Pass Filters", "Butterworth & Chebychev OpAmp Pass Filters",
       "Butterworth, Chebychev, Mutiple Feedback, State Variable, LowPass"},
      {"TAttenuatorForm", "Attenuator", "Tee, Pi, Bridged Tee & Ladder attenuators", "Attenuator"},
      {"TBipolarBiasForm", "Bipolar Bias", "Biplor Transistor Biasing", "Bias, Quiescent, Vbe, Ic"},
      {"TCurveFitForm", "Curve Fit", "Least Squares Polynomaial Curve Fit",
       "Polynomial, Graph, Fit"},
      {"TGateOscForm", "CMOS Gate Oscillators", "Stable oscillators from CMOS gates",
       "Oscillator, Gate, Stable, Period, Frequency, Time Constant"},
      {"TRichEditForm", "Editor", "Text Editor with formatting, print, file import export",
       "Wordprocessor, Rich Text Format"},
      {"TInductorForm", "Inductor", "Design and reverse-engineer single-layer coils",
       "Coil, Inductor, Q, Self-Resonant Frequency"},
      {"TLCRForm", "L C R Calculator", "Tuned Circuit L,C,R,Q, Series & Parallel R",
       "Resonant, Tuned, Impedance, Reactance"},
      {"TMatchForm", "Match", "Impedance Matching Networks",
       "Pi, Tee, L, Transformer, Tuned Circuit"},
      {"TPathLossForm", "Path Loss", "Line of sight radio link path loss", "Attenuation, Link"},
      {"TNoisePwrForm", "Power & Noise", "dbm <> volts <> watts <> temperature <> bandwidth",
       "Power, Noise, dbm, Volts, Watts, Temperature, Bandwidth, Degrees"},
      {"TRectifierForm", "Rectifier", "Rectifier with Capacitor Input Filter",
       "Rectifier, Power Supply, Ripple Current, Transformer"},
      {"TNonStandardForm", "Resistor Combinations",
       "Series / Parallel R's or C's give non-standard values",
       "Series, Parallel, Resistor, Capacitor"},
      {"TSerParForm", "Series Parallel", "RC and RL Series <> Parallel Conversions",
       "Impedance, Series, Parallel"},
  }};
  return kKinds;
}

int findWorksheetKind(std::string_view className) {
  const auto& kinds = worksheetKinds();
  for (int i = 0; i < kWorksheetKindCount; ++i) {
    // Compares string_views, so a match is exact and case-sensitive, and the first matching row
    // wins; for example "TInductorForm" gives 6 and "tinductorform" gives -1.
    if (kinds[static_cast<std::size_t>(i)].className == className) return i;
  }
  return -1;
}

int worksheetKindOf(std::string_view className) {
  // For callers that treat an unknown name as an error; the thrown message reads "Unknown
  // ClassName : " followed by the name.
  const int kind = findWorksheetKind(className);
  if (kind < 0) throw UnknownClassNameError(className);
  return kind;
}

}  // namespace kalvex
