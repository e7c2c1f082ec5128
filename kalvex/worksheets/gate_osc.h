// The CMOS gate oscillator worksheet: the timing resistor R2, capacitor C and input (stopper)
// resistor R1 of the two-gate and three-gate RC oscillators for a wanted frequency (period about
// 2.2 R2 C), preferred values for C (E6, when chosen automatically) and R1 (E12), and a grade of
// the design's stability.  Frequency in hertz, capacitance in farads, resistance in ohms.
#pragma once

#include <string>
#include <vector>

#include "project/page_data.h"
#include "worksheets/calc_result.h"

namespace kalvex {

enum class GateCapacitor { Auto = 0, Manual = 1 };
enum class GateFamily { Cmos4000 = 0, HighSpeed = 1 };

struct GateOscRequest {
  std::string frequency = "1000";                 // FrequencyTEdit (engineering notation)
  std::string capacitance = "10e-9";              // CapacitanceTEdit, read in manual mode only
  GateCapacitor capacitor = GateCapacitor::Auto;  // CapacitorTRadiogroup
  GateFamily family = GateFamily::Cmos4000;       // FamilyTRadioGroup
};

// The design of a positive frequency (and, in manual mode, a positive capacitance).
struct GateOscValues {
  double c = 0, r2 = 0, r1 = 0;
};
GateOscValues gateOscValues(double frequencyHz, GateCapacitor capacitor, double manualFarads,
                            GateFamily family);

// ": Excellent", ": Good" or ": Poor".
std::string gateOscGrade(const GateOscValues& values, GateFamily family);

struct GateOscResult {
  bool computed = false;
  GateOscValues values;
  std::string c, r2, r1;  // engineering notation, 2 digits; C with unit "F"
  std::string stability;  // ReportTLabel after the caption "Stability"
  // A field that is no number or a blank capacitance stops without a word; a frequency or
  // capacitance not above 0 is an Error for the general error display.
  CalcStop stop;
};

GateOscResult calculateGateOsc(const GateOscRequest& request);

std::vector<ResultText> gateOscTexts(const GateOscResult& result);

WorksheetReport gateOscReport(const GateOscRequest& request, const GateOscResult& result);

// The page data of the worksheet (class TGateOscForm) and back; an option stored as "none" reads
// as the group's default.
PageContent gateOscPageContent(const GateOscRequest& request);
GateOscRequest gateOscRequestFromPage(const PageContent& content);

}  // namespace kalvex
