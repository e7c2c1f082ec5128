// What the rules of an element (engine/elements/*.cpp) work on: ElementChecks for its checks of
// the typed values, ElementCase for its resistance coefficient and pressure drop.  Both speak of
// V1..V4 by their number, as the element's description does.
#pragma once

#include "engine/calculation.h"
#include "engine/catalogue.h"
#include "engine/element_inputs.h"
#include "engine/messages.h"

#include <initializer_list>
#include <string_view>

namespace druck {

// The checks of one element on its values in internal units, with the element's labels at hand.
// Each failed check appends its message (error icon, focus on the field named) and marks the
// inputs invalid; later checks still run.
class ElementChecks {
 public:
  ElementChecks(const ElementSpec& element, const ElementValues& values, Messages& messages);

  // Vi in internal units, i = 1..4.
  double v(int i) const;

  // The range checks with the field's label: Vi > 0; Vi >= 0; 0 < Vi < bound.
  void positive(int i);
  void positive(std::initializer_list<int> fields);  // each in turn
  void notNegative(int i);
  void positiveBelow(int i, double bound);

  // A failed check whose message is "Incorrect input in the input field!", a line break and
  // `text`; the focus goes to V`focus`.
  void incorrect(std::string_view text, int focus);
  // A failed check whose message is `text` as it stands.
  void refuse(std::string_view text, int focus);

  bool passed() const { return m_passed; }

 private:
  void range(int i, bool checkHigh, double high, bool allowZero);

  const ElementSpec& m_element;
  const ElementValues& m_values;
  Messages& m_messages;
  bool m_passed = true;
};

// The check of an element whose one dimension is its diameter V1: V1 > 0.
void PositiveDiameter(ElementChecks& checks);

// One element being calculated: its request, the velocities already found, the roughness, and
// the result its rule fills (λ, ζ, the pressure drop of one element in bar, the branch values).
class ElementCase {
 public:
  ElementCase(const CalcRequest& request, CalcOutcome& outcome, double roughnessMm, CalcMode mode);

  // Vi in internal units, i = 1..4.
  double v(int i) const;
  // The element's option: 0 or 1 (for the rectangular bend its surface).
  int option() const { return m_request.option; }
  double densityKgM3() const { return m_request.densityKgM3; }
  double flowM3h() const { return m_request.flowM3h; }
  double branchFlowM3h() const { return m_request.branchFlowM3h; }
  // Velocities in m/s, hydraulic diameter in mm, Reynolds numbers.
  double w1() const { return m_result.w1; }
  double w2() const { return m_result.w2; }
  double dh() const { return m_result.dh; }
  double re1() const { return m_result.re1; }
  double re2() const { return m_result.re2; }
  // The roughness k in mm (for elements that need the friction number).
  double roughnessMm() const { return m_roughnessMm; }

  // The result being filled.
  CalcResult& result() { return m_result; }

  // λ of the turbulent friction equation for a diameter `dMm` at Re1 and the roughness; kept as
  // the result's λ.
  double friction(double dMm);
  // ζ referred to w1: dp = ζ / 2 · ρ · w1² (in bar).
  void zeta(double zeta);
  // An information message; the calculation goes on.  Quiet runs say nothing.
  void note(std::string_view text);
  // Laminar flow where the element is calculated in the turbulent range only: the laminar
  // message (not in a quiet run), and the result is not added to the table.
  void rejectLaminar();

 private:
  const CalcRequest& m_request;
  CalcOutcome& m_outcome;
  CalcResult& m_result;
  double m_roughnessMm;
  CalcMode m_mode;
};

// The groups of the catalogue, each described in its own file under engine/elements.
const ElementGroup& StraightPipes();
const ElementGroup& PipeEntrances();
const ElementGroup& ChangesOfSection();
const ElementGroup& Bends();
const ElementGroup& Branchings();
const ElementGroup& Bellows();
const ElementGroup& Valves();
const ElementGroup& CheckValves();
const ElementGroup& NozzlesAndOrifices();
const ElementGroup& Diverse();

}  // namespace druck
