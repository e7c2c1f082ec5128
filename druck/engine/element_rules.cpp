// The checks and the calculation helpers the element descriptions use.
#include "engine/element_rules.h"

#include <array>
#include <string>

namespace druck {
namespace {

// Maps the 1-based field number of the element descriptions to an array index: V1 → 0, V4 → 3.
std::size_t index(int i) { return static_cast<std::size_t>(i - 1); }

}  // namespace

ElementChecks::ElementChecks(const ElementSpec& element, const ElementValues& values,
                             Messages& messages)
    : m_element(element), m_values(values), m_messages(messages) {}

double ElementChecks::v(int i) const { return m_values.v[index(i)]; }

void ElementChecks::positive(int i) { range(i, false, 0, false); }

void ElementChecks::positive(std::initializer_list<int> fields) {
  for (int i : fields) positive(i);
}

void ElementChecks::notNegative(int i) { range(i, false, 0, true); }

// Both ends are strict, so positiveBelow(3, 90) refuses an angle of exactly 90 as well as 0.
void ElementChecks::positiveBelow(int i, double bound) { range(i, true, bound, false); }

void ElementChecks::incorrect(std::string_view text, int focus) {
  std::string full = "Incorrect input in the input field!\n";
  full += text;
  refuse(full, focus);
}

// `focus` is a field number 1..4 that picks V1..V4 for the message; m_passed is only ever set to
// false, so one failure marks the whole check as failed.
void ElementChecks::refuse(std::string_view text, int focus) {
  m_messages.push_back({std::string(text), MessageIcon::Error, kElementFields[index(focus)]});
  m_passed = false;
}

// CheckRange writes its own message using the element's label for Vi; this method only records the
// outcome in m_passed.
void ElementChecks::range(int i, bool checkHigh, double high, bool allowZero) {
  if (!CheckRange(v(i), m_element.fields[index(i)].label, kElementFields[index(i)], checkHigh, high,
                  allowZero, m_messages)) {
    m_passed = false;
  }
}

void PositiveDiameter(ElementChecks& checks) { checks.positive(1); }

ElementCase::ElementCase(const CalcRequest& request, CalcOutcome& outcome, double roughnessMm,
                         CalcMode mode)
    : m_request(request),
      m_outcome(outcome),
      m_result(outcome.result),
      m_roughnessMm(roughnessMm),
      m_mode(mode) {}

double ElementCase::v(int i) const { return m_request.v[index(i)]; }

double ElementCase::friction(double dMm) {
  // λ always uses Re1, even when the diameter passed is not V1 (the rectangular miter bend passes
  // dh).
  m_result.lambda = FrictionNumber(dMm, m_result.re1, m_roughnessMm);
  return m_result.lambda;
}

void ElementCase::zeta(double zeta) {
  m_result.zeta = zeta;
  // The result is ζ/2·ρ·w1² in Pa divided by 1e5 to give bar: ζ = 1, ρ = 1000, w1 = 2 gives 2000
  // Pa = 0.02 bar.
  m_result.dpBar = zeta / 2 / 100000 * m_request.densityKgM3 * m_result.w1 * m_result.w1;
}

void ElementCase::note(std::string_view text) {
  if (!m_mode.quiet) {
    m_outcome.messages.push_back({std::string(text), MessageIcon::Information, Field::None});
  }
}

void ElementCase::rejectLaminar() {
  // The laminar and rejected flags are set even in a quiet run; only the message is left out.
  m_result.laminar = true;
  m_result.rejected = true;
  if (!m_mode.quiet) {
    m_outcome.messages.push_back({std::string(kLaminarMessage), MessageIcon::Error, Field::None});
  }
}

}  // namespace druck
