// Properties of the formula evaluator that hold for every input text.
#include "formula_fuzz_input.h"

#include <array>
#include <cmath>
#include <string_view>

#include "formula/constant_table.h"
#include "formula/formula.h"

namespace mobrik::fuzz {

// The function returns false as soon as any property fails, and the fuzz entry then aborts.
bool CheckFormulaInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ConstantTable constants;
  constants.Add("g", 9.81);
  // This name has exactly nine characters, the stored length, so longer identifiers that start
  // with it also resolve.
  constants.Add("abcdefghi", -1.0);
  const std::array<FormulaVariable, 3> variables{
      FormulaVariable{"t", 0.25}, FormulaVariable{"x", -2.0}, FormulaVariable{"v", 1e3}};

  FormulaError error;
  const double value = EvaluateFormula(text, variables, &constants, error);
  if (!std::isfinite(value)) return false;
  switch (error.code) {
    case kFormulaOk:
      break;
    case kFormulaUnknownSymbol:
    case kFormulaUnknownIdentifier:
    case kFormulaMissingParenthesis:
    case kFormulaSqrtOfNegative:
    case kFormulaDivisionByZero:
    case kFormulaNotPositive:
    case kFormulaNotFinite:
    case kFormulaBadNumber:
      // Every error forces the result to 0.
      if (value != 0.0) return false;
      // The position is 1-based and can reach size + 1 when the error is found at the end of the
      // text.
      if (error.position < 1 || static_cast<std::size_t>(error.position) > size + 1) return false;
      break;
    // Any code the header does not define is itself a failure.
    default:
      return false;
  }
  if (text.size() <= 80) {
    EvaluateSumOfProducts(text, constants);  // must neither crash nor hang
  }
  return true;
}

}  // namespace mobrik::fuzz
