// Recursive-descent evaluation of formula texts in extended precision.
#include "formula/formula.h"

#include <clocale>
#include <cmath>
#include <optional>
#include <string>

#include "formula/constant_table.h"
#include "formula/real_text.h"
#include "language/interface_texts.h"

namespace mobrik {
namespace {

using Real = long double;

// The two built-in constants.  `e` is deliberately the double nearest 2.7182818285 (eleven
// digits), not the full value: stored formulas have always been computed with it.
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.7182818285;

// Token::Value stands for any number, pi, e, variable or table constant, with its value in
// m_value, so the parser only needs to know that a factor starts here.
enum class Token { End, Open, Close, Plus, Minus, Times, Divide, Power, Value, Function };
enum class Function { Sin, Cos, Sqrt, Abs, Sign, Exp, Ln };

// These tests cover the ASCII range only and ignore the locale. A capital therefore never starts
// or continues an identifier, so "Sin" is reported as an unnamed identifier at its 'S'.
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Names are matched exactly and in full, because scanIdentifier reads all lowercase letters and
// digits first. "sinx" is therefore one identifier, looked up among variables and constants, not
// sin applied to x.
std::optional<Function> builtinFunction(std::string_view name) {
  if (name == "sin") return Function::Sin;
  if (name == "cos") return Function::Cos;
  if (name == "sqrt") return Function::Sqrt;
  if (name == "abs") return Function::Abs;
  if (name == "sign") return Function::Sign;
  if (name == "exp") return Function::Exp;
  if (name == "ln") return Function::Ln;
  return std::nullopt;
}

class Evaluator {
 public:
  // m_text is the evaluator's own string, so the separator replacement below never touches the
  // caller's text. In the C locale the separator is '.', and the loop is skipped.
  Evaluator(std::string_view text, std::span<const FormulaVariable> variables,
            const ConstantTable* constants, FormulaError& error)
      : m_text(text), m_variables(variables), m_constants(constants), m_error(error) {
    // A formula typed where the decimal separator is a comma reads "0,5" as 0.5.
    const char separator = *std::localeconv()->decimal_point;
    if (separator != '.' && separator != '\0') {
      for (char& c : m_text) {
        if (c == separator) c = '.';
      }
    }
  }

  // next() must come first, because every parsing method expects m_token to already hold the
  // current token. Any error recorded by this evaluation turns the result into 0, even when
  // expression() produced a value.
  double Run() {
    next();
    Real value = expression();
    if (m_token != Token::End) fail(kFormulaUnknownSymbol);  // text after a complete formula
    const double result = static_cast<double>(value);
    // The check is made on the narrowed double. A result that only the extended type could hold,
    // such as 10^400, fails here too.
    if (!std::isfinite(result)) fail(kFormulaNotFinite);
    return m_failed ? 0.0 : result;
  }

 private:
  // Only the first error of the evaluation is written, with the 1-based position of the current
  // token's first character. Parsing goes on after a failure, so this can be reached several
  // times; m_failed is set each time.
  void fail(int code) {
    m_failed = true;
    if (m_error.code == kFormulaOk) {
      m_error.code = code;
      m_error.position = static_cast<int>(m_tokenStart) + 1;
    }
  }

  // The name is stored before fail() runs, while the code is still kFormulaOk. That order keeps
  // unknownName paired with the code that was recorded.
  void failName(std::string_view name) {
    if (m_error.code == kFormulaOk) m_error.unknownName = std::string(name);
    fail(kFormulaUnknownIdentifier);
  }

  void next() {
    // The start is taken before any scanning. At the end of the text it equals the text size, so
    // an error found there reports position size + 1.
    m_tokenStart = m_pos;
    if (m_pos >= m_text.size()) {
      m_token = Token::End;
      return;
    }
    const char c = m_text[m_pos];
    switch (c) {
      case '(': m_token = Token::Open; ++m_pos; return;
      case ')': m_token = Token::Close; ++m_pos; return;
      case '+': m_token = Token::Plus; ++m_pos; return;
      case '-': m_token = Token::Minus; ++m_pos; return;
      case '*': m_token = Token::Times; ++m_pos; return;
      case '/': m_token = Token::Divide; ++m_pos; return;
      case '^': m_token = Token::Power; ++m_pos; return;
      default: break;
    }
    // m_value is reset to 0 so that a failed scan leaves 0, not the previous token's value.
    m_token = Token::Value;
    m_value = 0;
    // Numbers must start with a digit: ".5" reports the '.' as an unnamed identifier.
    if (isDigit(c)) {
      scanNumber();
    } else if (isLower(c)) {
      scanIdentifier();
    } else {
      // A blank, a capital, a lone '.': an identifier without a name.
      ++m_pos;
      failName("");
    }
  }

  // Digits, '.', 'E', 'e', and one sign directly after an exponent letter.
  void scanNumber() {
    // next() has already checked that the first character is a digit. The scan is greedy, so
    // "1.2.3" or "2e" is taken whole and then rejected by ParseLongReal as kFormulaBadNumber
    // instead of being split.
    const std::size_t start = m_pos++;
    bool signTaken = false;
    while (m_pos < m_text.size()) {
      const char c = m_text[m_pos];
      if (isDigit(c) || c == '.' || c == 'e' || c == 'E') {
        ++m_pos;
      } else if ((c == '+' || c == '-') && !signTaken &&
                 (m_text[m_pos - 1] == 'e' || m_text[m_pos - 1] == 'E')) {
        // Only one sign is taken, and only directly after the exponent letter. "1e-3" is one
        // number, while in "1-3" the '-' ends the number and becomes a subtraction.
        signTaken = true;
        ++m_pos;
      } else {
        break;
      }
    }
    if (const auto value = ParseLongReal(std::string_view(m_text).substr(start, m_pos - start))) {
      m_value = *value;
    } else {
      fail(kFormulaBadNumber);
    }
  }

  // Lookup order is functions, then pi and e, then the caller's variables in order, then the
  // table. A variable named "e" or "sin" is therefore never reached.
  void scanIdentifier() {
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() && (isLower(m_text[m_pos]) || isDigit(m_text[m_pos]))) ++m_pos;
    const std::string_view name = std::string_view(m_text).substr(start, m_pos - start);
    if (const auto function = builtinFunction(name)) {
      m_token = Token::Function;
      m_function = *function;
      return;
    }
    if (name == "pi") {
      m_value = kPi;
      return;
    }
    if (name == "e") {
      m_value = kE;
      return;
    }
    for (const FormulaVariable& variable : m_variables) {
      if (variable.name == name) {
        m_value = variable.value;
        return;
      }
    }
    if (m_constants != nullptr) {
      // The table cuts the name to nine characters, so "lengthofanything" finds a constant stored
      // as "lengthofa".
      if (const auto value = m_constants->Lookup(name)) {
        m_value = *value;
        return;
      }
    }
    failName(name);
  }

  // The loop makes '+' and '-' left-associative: 2-3-4 is (2-3)-4 = -5.
  Real expression() {
    Real value = term();
    while (m_token == Token::Plus || m_token == Token::Minus) {
      const bool add = m_token == Token::Plus;
      next();
      const Real right = term();
      value = add ? value + right : value - right;
    }
    return value;
  }

  Real term() {
    Real value = power();
    while (m_token == Token::Times || m_token == Token::Divide) {
      const bool multiply = m_token == Token::Times;
      next();
      const Real right = power();
      if (multiply) {
        value *= right;
      } else if (right == 0) {
        // The left value is kept and parsing goes on. Because m_failed is now set, Run returns 0
        // anyway.
        fail(kFormulaDivisionByZero);
      } else {
        value /= right;
      }
    }
    return value;
  }

  // The power is computed as exp(y·ln x), which needs x > 0. So 0^2, like (-2)^2, fails with
  // kFormulaNotPositive, and so does a NaN base.
  Real power() {
    Real value = factor();
    while (m_token == Token::Power) {
      next();
      const Real exponent = factor();
      if (value > 0) {
        value = std::exp(exponent * std::log(value));
      } else {
        fail(kFormulaNotPositive);
      }
    }
    return value;
  }

  // Every '(', unary '-' and function call recurses through factor, so counting active factor
  // calls here bounds the recursion of the whole parser.
  Real factor() {
    if (m_depth >= kFormulaMaxDepth) {
      // Too deep: report it and skip the rest of the text, so unwinding does no more work.
      fail(kFormulaUnknownSymbol);
      m_pos = m_text.size();
      m_token = Token::End;
      return 0;
    }
    // Every case below breaks to the shared decrement, so the count returns to its previous value
    // on each path.
    ++m_depth;
    Real value = 0;
    switch (m_token) {
      case Token::Value:
        value = m_value;
        next();
        break;
      case Token::Minus:
        next();
        // The minus takes only the next factor, which is why -2^2 is (-2)^2.
        value = -factor();
        break;
      case Token::Open:
        next();
        value = expression();
        closeParenthesis();
        break;
      case Token::Function: {
        const Function function = m_function;
        next();
        // Whatever stands after a function name is taken as its '('; anything else is reported.
        if (m_token != Token::Open) fail(kFormulaUnknownSymbol);
        // The token in that place is consumed whatever it was. In "sin*2)" the '*' is reported and
        // dropped, and parsing goes on at 2.
        next();
        value = apply(function, expression());
        closeParenthesis();
        break;
      }
      case Token::End:  // "2+" is 2: the end of the text stands for 0
        break;
      default:
        fail(kFormulaUnknownSymbol);
        break;
    }
    --m_depth;
    return value;
  }

  void closeParenthesis() {
    if (m_token == Token::Close) {
      next();
    } else {
      fail(kFormulaMissingParenthesis);
    }
  }

  // A domain error returns 0 as the function's value. Evaluation continues, but Run then returns
  // 0.
  Real apply(Function function, Real argument) {
    switch (function) {
      case Function::Sin: return std::sin(argument);
      case Function::Cos: return std::cos(argument);
      case Function::Abs: return std::fabs(argument);
      case Function::Exp: return std::exp(argument);
      case Function::Sign: return argument > 0 ? 1 : -1;  // the sign of 0 is -1
      case Function::Sqrt:
        if (argument < 0) {
          fail(kFormulaSqrtOfNegative);
          return 0;
        }
        return std::sqrt(argument);
      case Function::Ln:
        if (!(argument > 0)) {  // not positive, NaN included
          fail(kFormulaNotPositive);
          return 0;
        }
        return std::log(argument);
    }
    // No enumerator reaches this line; it gives the function a return on every path.
    return 0;
  }

  std::string m_text;
  std::span<const FormulaVariable> m_variables;
  const ConstantTable* m_constants;
  // This points at the caller's object. The evaluator is a temporary inside EvaluateFormula, so
  // that object only has to outlive the call.
  FormulaError& m_error;
  // This tracks failures of this evaluation alone. A code the caller left in m_error neither
  // forces the result to 0 nor gets overwritten.
  bool m_failed = false;
  std::size_t m_pos = 0;
  std::size_t m_tokenStart = 0;
  Token m_token = Token::End;
  // Numbers are read with ParseLongReal in extended precision; variable and constant values are
  // widened doubles.
  Real m_value = 0;
  Function m_function = Function::Sin;
  int m_depth = 0;
};

}  // namespace

double EvaluateFormula(std::string_view text, std::span<const FormulaVariable> variables,
                       const ConstantTable* constants, FormulaError& error) {
  // The empty text returns before an evaluator is built, so error stays untouched.
  if (text.empty()) return 0.0;
  return Evaluator(text, variables, constants, error).Run();
}

// Codes 4 to 7 and any unknown code share the incorrect-function message. kFormulaOk gives an
// empty text in both languages.
LocalText FormulaErrorMessage(int code) {
  switch (code) {
    case kFormulaOk: return {};
    case kFormulaUnknownSymbol: return InterfaceText(TextId::FormulaUnknownSymbol);
    case kFormulaUnknownIdentifier: return InterfaceText(TextId::FormulaUnknownIdentifier);
    case kFormulaMissingParenthesis: return InterfaceText(TextId::FormulaMissingParenthesis);
    case kFormulaBadNumber: return InterfaceText(TextId::FormulaBadNumber);
    default: return InterfaceText(TextId::FormulaIncorrectFunction);
  }
}

LocalText CanNotFindConstantMessage(std::string_view name) {
  return ComposeText({TextId::CanNotFindConstant, std::string(name)});
}

}  // namespace mobrik
