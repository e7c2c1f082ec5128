// Formula forces and torques.
#include "model/analitic_element.h"

#include <algorithm>

namespace mobrik {

// Every comma is replaced, so "2,5*x" is stored as "2.5*x".
std::string NormalizedFormula(std::string_view formula) {
  std::string stored(formula);
  std::replace(stored.begin(), stored.end(), ',', '.');
  return stored;
}

double TAnaliticElement::ForceValue(double t, double x, double v,
                                    const ConstantTable* constants) const {
  // The values go into the mutable array in the t, x, v order its names were built with, so a
  // const element can be evaluated during a run.
  m_variables[0].value = t;
  m_variables[1].value = x;
  m_variables[2].value = v;
  FormulaError error;
  const double value = EvaluateFormula(formula, m_variables, constants, error);
  if (error.code != kFormulaOk) {
    ++m_failures;
    return 0.0;
  }
  return value;
}

// Check uses its own array, so it leaves m_variables and the failure count unchanged.
FormulaError TAnaliticElement::Check(const ConstantTable* constants) const {
  const std::array<FormulaVariable, 3> ones{FormulaVariable{"t", 1.0}, FormulaVariable{"x", 1.0},
                                            FormulaVariable{"v", 1.0}};
  FormulaError error;
  EvaluateFormula(formula, ones, constants, error);
  return error;
}

}  // namespace mobrik
