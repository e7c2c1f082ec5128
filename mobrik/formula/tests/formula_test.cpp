// The formula language: values and error codes of hand-worked formulas, a differential check
// against an independent tree evaluator, and formulas nested beyond any sensible depth.
#include "formula/formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "formula/constant_table.h"

namespace mobrik {
namespace {

// Shared by every test below; the values t = 2, x = 0.5 and v = -3 are what the hand-worked
// expectations assume (x*t-v = 0.5*2 + 3 = 4), and the tree evaluator's eval hard-codes the same
// three numbers.
const std::vector<FormulaVariable> kVariables{{"t", 2.0}, {"x", 0.5}, {"v", -3.0}};

// g is read by the random trees; the nine-letter name lets the "abcdefghijk" case check that a
// longer name finds the constant by its first nine letters.
ConstantTable sampleConstants() {
  ConstantTable constants;
  constants.Add("g", 9.81);
  constants.Add("abcdefghi", 7.0);  // a name of the full nine characters
  return constants;
}

struct ValueCase {
  const char* text;
  double value;
};

// Values worked out by hand from the grammar: powers left to right, unary minus on the factor,
// the end of the text reading as 0, the eleven-digit e.
TEST(EvaluateFormula, ValuesOfWellFormedFormulas) {
  // The tolerance at the check scales with the value: 19.62 allows 1.962e-11, while any value
  // below 1 allows an absolute 1e-12.
  const ConstantTable constants = sampleConstants();
  const ValueCase cases[] = {
      {"", 0.0},
      {"2*3+4*5^2", 106.0},  // exact in extended precision
      {"sign(0)", -1.0},
      {"sign(2)", 1.0},
      {"sign(-0.5)", -1.0},
      {"e", 2.7182818285},
      {"pi", 3.141592653589793},
      {"2^-1", 0.5},
      {"2^3^2", 64.0},
      {"2^(3^2)", 512.0},
      {"2+", 2.0},
      {"1e+3", 1000.0},
      {"1e+3+1", 1001.0},
      {"2.5E-1", 0.25},
      {"10-4-3", 3.0},
      {"8/4/2", 1.0},
      {"2*3^2", 18.0},
      {"--2", 2.0},
      {"-3*2", -6.0},
      {"(1+2)*3", 9.0},
      {"1/0.5", 2.0},
      {"sqrt(16)+abs(-2.5)", 6.5},
      {"exp(0)+cos(0)+sin(0)", 2.0},
      {"ln(1)", 0.0},
      {"x*t-v", 4.0},  // 0.5*2 - (-3)
      {"t^x", std::sqrt(2.0)},
      {"g*2", 19.62},
      {"abcdefghijk", 7.0},  // a longer name finds the constant stored with its first nine letters
      {"exp(1000)/exp(999)", 2.718281828459045},  // overflows no intermediate in extended range
  };
  for (const ValueCase& c : cases) {
    // A fresh error for each case matters because an error already set by the caller is kept, so
    // one failing case would otherwise mask every later one.
    FormulaError error;
    const double value = EvaluateFormula(c.text, kVariables, &constants, error);
    EXPECT_EQ(error.code, kFormulaOk) << c.text;
    EXPECT_NEAR(value, c.value, 1e-12 * std::fmax(1.0, std::fabs(c.value))) << c.text;
  }
}

// These use EXPECT_EQ with no tolerance, so any rounding in the parser's arithmetic or constants
// would fail here.
TEST(EvaluateFormula, ExactValuesOfTheQuirks) {
  FormulaError error;
  // No variables and a null constant table are allowed when the formula names none.
  EXPECT_EQ(EvaluateFormula("2*3+4*5^2", {}, nullptr, error), 106.0);
  EXPECT_EQ(EvaluateFormula("e", {}, nullptr, error), 2.7182818285);
  EXPECT_EQ(EvaluateFormula("pi", {}, nullptr, error), 3.141592653589793);
  const double minus = EvaluateFormula("-", {}, nullptr, error);  // a lone minus is -0
  EXPECT_EQ(minus, 0.0);
  // EXPECT_EQ above also passes for +0, so only signbit tells -0 apart.
  EXPECT_TRUE(std::signbit(minus));
  EXPECT_EQ(error.code, kFormulaOk);
}

struct ErrorCase {
  const char* text;
  int code;
};

// Every case also expects the value 0, whichever error it raises.
TEST(EvaluateFormula, ErrorCodes) {
  const ConstantTable constants = sampleConstants();
  const ErrorCase cases[] = {
      {"-2^2", kFormulaNotPositive},  // (-2)^2: a negative base
      {"0^2", kFormulaNotPositive},
      {"1/0", kFormulaDivisionByZero},
      {"1/(x-0.5)", kFormulaDivisionByZero},
      {"sqrt(-1)", kFormulaSqrtOfNegative},
      {"ln(0)", kFormulaNotPositive},
      {"ln(-1)", kFormulaNotPositive},
      {"()", kFormulaUnknownSymbol},
      {"*2", kFormulaUnknownSymbol},
      {"2+*3", kFormulaUnknownSymbol},
      {"(2", kFormulaMissingParenthesis},
      {"sin(2", kFormulaMissingParenthesis},
      {"1.2.3", kFormulaBadNumber},
      {"1e", kFormulaBadNumber},
      {"2e+", kFormulaBadNumber},
      {"X", kFormulaUnknownIdentifier},
      {"x ", kFormulaUnknownIdentifier},
      {"2 +3", kFormulaUnknownIdentifier},
      {".5", kFormulaUnknownIdentifier},
      {"sin2", kFormulaUnknownIdentifier},
      {"2$", kFormulaUnknownIdentifier},  // '$' inside a formula is no end marker
      {"2)", kFormulaUnknownSymbol},      // text after a complete formula
      {"2x", kFormulaUnknownSymbol},
      {"(2)3", kFormulaUnknownSymbol},
      {"sin-1)", kFormulaUnknownSymbol},  // a function name not followed by '('
      {"exp(1000)", kFormulaNotFinite},
      {"1/1e-320", kFormulaNotFinite},
      {"10^400", kFormulaNotFinite},
      {"1/0+sqrt(-1)", kFormulaDivisionByZero},  // the first error wins
      {"sqrt(-1)+1/0", kFormulaSqrtOfNegative},
  };
  for (const ErrorCase& c : cases) {
    FormulaError error;
    const double value = EvaluateFormula(c.text, kVariables, &constants, error);
    EXPECT_EQ(error.code, c.code) << c.text;
    EXPECT_EQ(value, 0.0) << c.text;
  }
}

TEST(EvaluateFormula, UnknownIdentifierComesBackWithItsNameAndPosition) {
  const ConstantTable constants = sampleConstants();
  FormulaError error;
  EvaluateFormula("2+speed*3", kVariables, &constants, error);
  EXPECT_EQ(error.code, kFormulaUnknownIdentifier);
  EXPECT_EQ(error.unknownName, "speed");
  // 3 is where "speed" starts when the characters are counted from 1.
  EXPECT_EQ(error.position, 3);
  EXPECT_EQ(CanNotFindConstantMessage(error.unknownName).english, "Can not find constant: speed");

  // An upper-case name gives the unknown-identifier code with an empty name, and the message is
  // still built from it.
  FormulaError capital;
  EvaluateFormula("X", kVariables, &constants, capital);
  EXPECT_EQ(capital.unknownName, "");
  EXPECT_EQ(CanNotFindConstantMessage(capital.unknownName).english, "Can not find constant: ");
}

// The preset division-by-zero survives the sqrt(-1) error, as with two errors inside one formula.
TEST(EvaluateFormula, AnErrorSetByTheCallerIsKept) {
  FormulaError error{kFormulaDivisionByZero, 4, ""};
  EvaluateFormula("sqrt(-1)", {}, nullptr, error);
  EXPECT_EQ(error.code, kFormulaDivisionByZero);
}

// x takes the first variable, 1, not the second or the constant 100; pi and e take the built-in
// values over the constant 3 and the variable 5.
TEST(EvaluateFormula, VariablesComeBeforeConstantsAndBuiltinsBeforeBoth) {
  ConstantTable constants;
  constants.Add("x", 100.0);
  constants.Add("pi", 3.0);
  const std::vector<FormulaVariable> variables{{"x", 1.0}, {"x", 2.0}, {"e", 5.0}};
  FormulaError error;
  EXPECT_EQ(EvaluateFormula("x", variables, &constants, error), 1.0);
  EXPECT_EQ(EvaluateFormula("pi", variables, &constants, error), 3.141592653589793);
  EXPECT_EQ(EvaluateFormula("e", variables, &constants, error), 2.7182818285);
  // Checked once after all three calls: since a set error is kept, an error in any of them would
  // still show here.
  EXPECT_EQ(error.code, kFormulaOk);
}

TEST(EvaluateFormula, MessagesOfTheEditor) {
  EXPECT_EQ(FormulaErrorMessage(kFormulaUnknownSymbol).english, "Unknown symbol!");
  EXPECT_EQ(FormulaErrorMessage(kFormulaUnknownIdentifier).russian, "Неизвестный идентификатор!");
  EXPECT_EQ(FormulaErrorMessage(kFormulaMissingParenthesis).english, "Missing ')'!");
  EXPECT_EQ(FormulaErrorMessage(kFormulaBadNumber).english, "Incorrect number value!");
  for (int code : {kFormulaSqrtOfNegative, kFormulaDivisionByZero, kFormulaNotPositive,
                   kFormulaNotFinite}) {
    EXPECT_EQ(FormulaErrorMessage(code).english, "Incorrect function!");
  }
}

// All three refusals report kFormulaUnknownSymbol and the value 0; no separate depth code is
// expected.
TEST(EvaluateFormula, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  const std::string depth = std::to_string(kFormulaMaxDepth);
  // One text for each kind of nesting that recurses: parentheses, unary minus and function calls.
  for (const std::string& text :
       {std::string(100000, '(') + "1" + std::string(100000, ')'), std::string(100000, '-') + "1",
        [] {
          std::string s;
          for (int i = 0; i < 100000; ++i) s += "sin(";
          return s + "1";
        }()}) {
    FormulaError error;
    EXPECT_EQ(EvaluateFormula(text, {}, nullptr, error), 0.0);
    EXPECT_EQ(error.code, kFormulaUnknownSymbol);
  }
  // Nesting well inside the bound still works.
  const int n = kFormulaMaxDepth - 10;
  // Ten levels below kFormulaMaxDepth must still evaluate to 3 with no error.
  FormulaError error;
  EXPECT_EQ(EvaluateFormula(std::string(n, '(') + "3" + std::string(n, ')'), {}, nullptr, error),
            3.0);
  EXPECT_EQ(error.code, kFormulaOk);
}

// ---- Differential check: random expression trees, printed with the fewest parentheses the
// grammar allows, against a direct evaluation of the tree.

struct Node {
  enum Kind { Number, Variable, Neg, Add, Sub, Mul, Div, Pow, Func } kind;
  std::string text;  // number text, variable name or function name
  // Indexes into m_nodes, -1 when absent; Neg and Func use only left.
  int left = -1;
  int right = -1;
};

// grow adds the children before their parent, so every child index is lower than its parent's and
// the root is the last node added.
class TreeFormula {
 public:
  explicit TreeFormula(unsigned seed) : m_random(seed) { m_root = grow(0); }

  // Binding strength: 1 sum, 2 product, 3 power, 4 factor.
  std::string Text() const { return print(m_root); }

  // Value and first error of the tree, evaluated left to right like the parser computes.
  long double Value(int& code) const { return eval(m_root, code); }

 private:
  int add(Node node) {
    m_nodes.push_back(std::move(node));
    return static_cast<int>(m_nodes.size()) - 1;
  }

  // Below depth 5 any of ten choices; from depth 6 on only a number or a variable, which ends the
  // tree. Choices 3 to 8 give binary nodes, (choice - 3) % 5 mapping 8 back to Add, so sums come
  // twice as often.
  int grow(int depth) {
    std::uniform_int_distribution<int> pick(0, depth > 5 ? 1 : 9);
    const int choice = pick(m_random);
    // The counts 9, 4 and 7 used with % below must match these arrays; "1e1" and "4E-1" exercise
    // both exponent letters.
    static const char* numbers[] = {"0", "1", "2", "3", "0.5", "2.25", "10", "1e1", "4E-1"};
    // g is not in kVariables; it comes from the constant table the differential test fills.
    static const char* variables[] = {"t", "x", "v", "g"};
    static const char* functions[] = {"sin", "cos", "sqrt", "abs", "sign", "exp", "ln"};
    switch (choice) {
      case 0: return add({Node::Number, numbers[m_random() % 9]});
      case 1: return add({Node::Variable, variables[m_random() % 4]});
      case 2: {
        const int child = grow(depth + 1);
        return add({Node::Neg, "", child});
      }
      case 9: {
        const int child = grow(depth + 1);
        return add({Node::Func, functions[m_random() % 7], child});
      }
      default: {
        const int left = grow(depth + 1);
        const int right = grow(depth + 1);
        return add({static_cast<Node::Kind>(Node::Add + (choice - 3) % 5), "", left, right});
      }
    }
  }

  static int strength(Node::Kind kind) {
    switch (kind) {
      case Node::Add:
      case Node::Sub: return 1;
      case Node::Mul:
      case Node::Div: return 2;
      case Node::Pow: return 3;
      default: return 4;
    }
  }

  // Parentheses are added only when the child binds more weakly than its place needs.
  std::string wrapped(int index, int needed) const {
    const std::string text = print(index);
    return strength(m_nodes[static_cast<std::size_t>(index)].kind) >= needed ? text
                                                                             : "(" + text + ")";
  }

  std::string print(int index) const {
    const Node& n = m_nodes[static_cast<std::size_t>(index)];
    switch (n.kind) {
      case Node::Number:
      case Node::Variable: return n.text;
      // The operand must be a factor: a minus over a power prints "-(2^2)", while a power with a
      // negated base prints "-2^2", which the parser reads as (-2)^2.
      case Node::Neg: return "-" + wrapped(n.left, 4);
      case Node::Func: return n.text + "(" + print(n.left) + ")";
      default: break;
    }
    static const char ops[] = "+-*/^";
    const int s = strength(n.kind);
    // Left associative: the right operand needs a stronger binding; an exponent is a factor.
    const int rightNeeds = n.kind == Node::Pow ? 4 : s + 1;
    return wrapped(n.left, s) + ops[n.kind - Node::Add] + wrapped(n.right, rightNeeds);
  }

  // Code 0 means no error; only the first failure is recorded. The raw 4, 5 and 6 are compared
  // directly with error.code, so they must equal the sqrt-of-negative, division-by-zero and
  // not-positive codes.
  static void fail(int& code, int value) {
    if (code == 0) code = value;
  }

  long double eval(int index, int& code) const {
    const Node& n = m_nodes[static_cast<std::size_t>(index)];
    switch (n.kind) {
      case Node::Number: return std::stold(n.text);
      case Node::Variable:
        return n.text == "t" ? 2.0L : n.text == "x" ? 0.5L : n.text == "v" ? -3.0L : static_cast<long double>(9.81);  // g is stored as a double
      case Node::Neg: return -eval(n.left, code);
      case Node::Func: {
        const long double a = eval(n.left, code);
        if (n.text == "sin") return std::sin(a);
        if (n.text == "cos") return std::cos(a);
        if (n.text == "abs") return std::fabs(a);
        if (n.text == "exp") return std::exp(a);
        // Zero gives -1, as in the "sign(0)" case.
        if (n.text == "sign") return a > 0 ? 1.0L : -1.0L;
        if (n.text == "sqrt") {
          // !(a < 0) lets 0 through to sqrt as well as positive values.
          if (!(a < 0)) return std::sqrt(a);
          fail(code, 4);
          return 0;
        }
        if (a > 0) return std::log(a);
        fail(code, 6);
        return 0;
      }
      default: break;
    }
    // Both operands are evaluated, left first, before any check, so an error on the left is
    // recorded first.
    const long double a = eval(n.left, code);
    const long double b = eval(n.right, code);
    switch (n.kind) {
      case Node::Add: return a + b;
      case Node::Sub: return a - b;
      case Node::Mul: return a * b;
      case Node::Div:
        if (b != 0) return a / b;
        fail(code, 5);
        // The value returned after an error is never compared; only the code is.
        return a;
      default:
        // Power as exp(b * ln a) is defined only for a > 0, so 0^2 and (-2)^2 are errors.
        if (a > 0) return std::exp(b * std::log(a));
        fail(code, 6);
        return a;
    }
  }

  std::mt19937 m_random;
  std::vector<Node> m_nodes;
  int m_root = 0;
};

TEST(EvaluateFormula, AgreesWithATreeEvaluatorOnRandomFormulas) {
  ConstantTable constants;
  constants.Add("g", 9.81);
  int withErrors = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    const TreeFormula tree(seed);
    const std::string text = tree.Text();
    int expectedCode = 0;
    const long double reference = tree.Value(expectedCode);
    // Narrowing a finite long double can overflow to infinity; that case must come back as
    // kFormulaNotFinite.
    const double expected = static_cast<double>(reference);
    if (expectedCode == 0 && !std::isfinite(expected)) expectedCode = kFormulaNotFinite;

    FormulaError error;
    const double value = EvaluateFormula(text, kVariables, &constants, error);
    ASSERT_EQ(error.code, expectedCode) << text;
    if (expectedCode == 0) {
      // ASSERT_DOUBLE_EQ allows four units in the last place between the parser and the long
      // double reference.
      ASSERT_DOUBLE_EQ(value, expected) << text;
    } else {
      ++withErrors;
    }
  }
  // Both outcomes must be exercised for the comparison to mean something.
  EXPECT_GT(withErrors, 100);
  EXPECT_LT(withErrors, 2900);
}

// Unlike EvaluateFormula, blanks are allowed here, and the result is a plain number with no error
// code.
TEST(EvaluateSumOfProducts, DimensionTexts) {
  ConstantTable constants;
  constants.Add("a", 1.5);
  // 2*3 - 0.01 = 5.99.
  EXPECT_DOUBLE_EQ(EvaluateSumOfProducts("2*3-1e-2", constants), 5.99);
  EXPECT_DOUBLE_EQ(EvaluateSumOfProducts("-a*2", constants), -3.0);
  EXPECT_DOUBLE_EQ(EvaluateSumOfProducts(" 1 + 2 * a ", constants), 4.0);
  EXPECT_DOUBLE_EQ(EvaluateSumOfProducts("1E+2-a", constants), 98.5);
  EXPECT_EQ(EvaluateSumOfProducts("", constants), 0.0);
  EXPECT_EQ(EvaluateSumOfProducts("   ", constants), 0.0);
}

TEST(EvaluateSumOfProducts, AnAbsentNameIsAddedAndCountsAsItsLeadingDigits) {
  ConstantTable constants;
  // width is unknown, so it is added with value 0 and counts as its leading digits, none: 1 + 0*2
  // = 1.
  EXPECT_EQ(EvaluateSumOfProducts("1+width*2", constants), 1.0);
  EXPECT_EQ(constants.Lookup("width"), 0.0);
  EXPECT_EQ(EvaluateSumOfProducts("2q", constants), 2.0);  // "2q" is added, counts as 2
  EXPECT_EQ(constants.Lookup("2q"), 0.0);
  // Once width has a value the same text uses it: 1 + 0.25*2 = 1.5.
  constants.SetValue("width", 0.25);
  EXPECT_EQ(EvaluateSumOfProducts("1+width*2", constants), 1.5);
  // A dangling operator neither crashes nor adds an empty name.
  EXPECT_EQ(EvaluateSumOfProducts("3*", constants), 0.0);
  EXPECT_EQ(EvaluateSumOfProducts("3-", constants), 3.0);
  EXPECT_FALSE(constants.Lookup("").has_value());
}

}  // namespace
}  // namespace mobrik
