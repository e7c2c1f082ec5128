// A force or torque given by a formula in t, x and v, with the remark the user gave it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "formula/formula.h"

namespace mobrik {

class ConstantTable;

// A formula as it is stored: a decimal comma (typed where the comma is the separator) becomes the
// point, so the stored formula reads the same whatever the separator of the reader.  Formulas
// have no other use for a comma.
std::string NormalizedFormula(std::string_view formula);

class TAnaliticElement {
 public:
  std::string remark = "Formula";
  std::string formula = "0";  // stored without blanks in task files

  // The formula's value for time t (s), argument x and its rate v.  A formula that fails gives
  // 0, as a run must go on; each failure is counted (see FailureCount).
  double ForceValue(double t, double x, double v, const ConstantTable* constants) const;

  // Evaluates the formula once with t = x = v = 1, as the editor does, and returns the error.
  FormulaError Check(const ConstantTable* constants) const;

  // Failed evaluations since the last reset; a run reports them once at its end.
  int FailureCount() const { return m_failures; }
  void ResetFailures() const { m_failures = 0; }

 private:
  mutable std::array<FormulaVariable, 3> m_variables{
      FormulaVariable{"t", 0.0}, FormulaVariable{"x", 0.0}, FormulaVariable{"v", 0.0}};
  mutable int m_failures = 0;
};

}  // namespace mobrik
