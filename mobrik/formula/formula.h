// The formula language of mobrik: small arithmetic formulas in the variables t, x, v (forces and
// torques) or p1, p2 (shapes), evaluated straight from the text by recursive descent.
//
//   expression := term {('+' | '-') term}
//   term       := power {('*' | '/') power}
//   power      := factor {'^' factor}                 left to right: 2^3^2 = 64
//   factor     := number | '-' factor | '(' expression ')' | function '(' expression ')'
//               | 'pi' | 'e' | variable | named constant | end of text (= 0)
//
// There is no skipping of blanks and no unary '+'; a unary '-' binds tighter than '^', so -2^2
// is (-2)^2, whose negative base is an error.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "formula/local_text.h"

namespace mobrik {

class ConstantTable;

// A variable the caller offers to a formula: a lowercase name and its current value.
struct FormulaVariable {
  std::string name;
  double value = 0.0;
};

// Error codes of a formula evaluation.
enum FormulaErrorCode : int {
  kFormulaOk = 0,
  kFormulaUnknownSymbol = 1,      // a token that cannot start a factor, or nesting too deep
  kFormulaUnknownIdentifier = 2,  // neither built-in, variable nor named constant
  kFormulaMissingParenthesis = 3,
  kFormulaSqrtOfNegative = 4,
  kFormulaDivisionByZero = 5,
  kFormulaNotPositive = 6,  // ln of a value <= 0, or '^' with a base <= 0
  kFormulaNotFinite = 7,    // the value overflows a double (exp(1000), 10^400)
  kFormulaBadNumber = 10,
};

// The first error met while evaluating; later errors of the same evaluation leave it unchanged.
struct FormulaError {
  int code = kFormulaOk;
  int position = 0;         // 1-based position in the text where it was detected
  std::string unknownName;  // the identifier behind error 2 ("" for a stray character)
};

// Deepest nesting of parentheses, unary minus and function calls a formula may use.  Formulas of
// the program are short; the bound keeps a hostile task file from exhausting the stack.
inline constexpr int kFormulaMaxDepth = 256;

// Evaluates `text` with the given variables (searched first, first equal name wins) and named
// constants (may be null).  An empty text is 0.  On an error the result is 0 and `error` holds
// the first error (an error already set by the caller is kept).
double EvaluateFormula(std::string_view text, std::span<const FormulaVariable> variables,
                       const ConstantTable* constants, FormulaError& error);

// The message the formula editor shows for an error code.
LocalText FormulaErrorMessage(int code);

// The start of the message for an unresolved name; the name follows it.
LocalText CanNotFindConstantMessage(std::string_view name);

// Reads a shape dimension such as "2*a-1e-2": a sum of signed products of numbers and named
// constants.  A name absent from the table is added to it with the value 0.
double EvaluateSumOfProducts(std::string_view text, ConstantTable& constants);

}  // namespace mobrik
