// The bipolar transistor bias worksheet: the DC operating point of one NPN stage in seven bias
// circuits, with the transistor modelled linearly (a constant Vbe, Ic = HFE x Ib).  Resistances in
// ohms, voltages in volts, currents in amperes.
//
// Circuits (Rc from Vcc to the collector in all of them; Re, where used, from the emitter to
// ground):
//   0 Standard   divider Rb1 from Vcc, Rb2 to ground, at the base
//   1 C-B        Rb1 from the collector to the base
//   2 C-B-Div    Rb1 from the collector to the base, Rb2 from the base to ground
//   3 C-B-E      as 1, with Re
//   4 C-B-E Div  as 2, with Re
//   5 Vbb        Rb1 from a second supply Vbb to the base
//   6 Vbb Div    divider Rb1 from Vbb, Rb2 to ground, at the base
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/page_data.h"
#include "worksheets/calc_result.h"

namespace kalvex {

enum class BiasCircuit { Standard = 0, CB, CBDiv, CBE, CBEDiv, Vbb, VbbDiv };
inline constexpr int kBiasCircuitCount = 7;

// The items of the "Bias Circuit" group, as they stand.
const std::vector<std::string>& biasCircuitCaptions();

// The input fields; Vcc, Rb1, Rc, Vbe and HFE show in every circuit, Vbb, Rb2 and Re only where
// the circuit has them.  Only fields that show are read.
enum class BiasField { Rc, Rb2, Re, Vbe, Vbb, Vcc, Hfe, Rb1 };
bool biasFieldVisible(BiasCircuit circuit, BiasField field);
// The control name of a field: "RcTEdit", ..., "HFETEdit", "Rb1TEdit".
const char* biasFieldName(BiasField field);

struct BiasRequest {
  std::string rc = "1000";   // RcTEdit
  std::string rb2 = "4700";  // Rb2TEdit
  std::string re = "470";    // ReTEdit
  std::string vbe = "0.7";   // VbeTEdit
  std::string vbb = "4";     // VbbTEdit
  std::string vcc = "10";    // VccTEdit
  std::string hfe = "100";   // HFETEdit
  std::string rb1 = "8200";  // Rb1TEdit
  int circuit = 0;           // RadioGroup1
  int series = 1;            // ResistorTRadioGroup: 0 E6, 1 E12, 2 E24

  std::string& text(BiasField field);
  const std::string& text(BiasField field) const;
};

// The numbers of a circuit, every field read (unused ones are ignored by the circuit).
struct BiasValues {
  double vcc = 0, vbb = 0, rb1 = 0, rb2 = 0, rc = 0, re = 0, vbe = 0, hfe = 0;
};

// The operating point of the linear model.
struct BiasPoint {
  double ic = 0, vc = 0, ve = 0, vb = 0;
};

// Solves the circuit.  The values must have passed the worksheet's checks (HFE > 0, resistances
// not negative, Rb2 > 0 where used); the result may still be infinite when nothing limits the
// base current.
BiasPoint solveBias(BiasCircuit circuit, const BiasValues& values);

struct BiasResult {
  // The labels beside the schematic: VcTLabel (the collector voltage, "Saturated !" or
  // "Cutoff !"), IcTLabel ("Ic = 5.83 mA"), VeTLabel, VbTLabel; "" when not shown.
  std::string vc, ic, ve, vb;
  bool saturated = false;
  bool cutoff = false;
  BiasPoint point;  // valid when the calculation did not stop
  // A field that is no number stops as BadNumber (the window says nothing, as it should); values
  // the model cannot take are an Error for the general error display.
  CalcStop stop;
};

BiasResult calculateBias(const BiasRequest& request);

// The label texts with their captions and kalvex-calc keys.
std::vector<ResultText> biasTexts(const BiasResult& result);

// The text of a field after its spin button: resistors to the next preferred value of `series`
// above or below their number (general number format), Vcc and Vbb one volt up or down but not
// below 0.  A text that is no number, or a resistor not above 0, stays as it is.
std::string spinBiasText(BiasField field, std::string_view text, bool up, int series);

WorksheetReport biasReport(const BiasRequest& request, const BiasResult& result);

// The page data of the worksheet (class TBipolarBiasForm) and back; an option stored as "none"
// reads as the group's default.
PageContent biasPageContent(const BiasRequest& request);
BiasRequest biasRequestFromPage(const PageContent& content);

}  // namespace kalvex
