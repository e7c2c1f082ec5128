// The polynomial curve-fit worksheet.
#include "worksheets/curve_fit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "numeric/formats.h"

namespace kalvex {
namespace {

// A pivot of the triangular factor below this share of the matrix's Frobenius norm means the
// points cannot tell the polynomial's terms apart: the coefficients would carry no digit of
// meaning (a double's 2e-16 over this share leaves about 5 significant digits at worst).
constexpr double kPivotShare = 1e-11;

// Only an upper-case 'E' is accepted here, because readCurveFitLine upper-cases the whole line
// first, so "1e3" arrives as "1E3"; "+" is not in the set, so "+4,3" gives an empty run.
bool isNumberChar(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == 'E';
}

// The number at the start of `text` by the list's rule, and how many characters it took.
std::optional<double> leadingNumber(std::string_view text, std::size_t& taken) {
  // taken ends as the length of the longest run of number characters from the start, and the
  // caller uses it to skip exactly one separator; "4,3" gives taken 1 and a parse of "4".
  taken = 0;
  while (taken < text.size() && isNumberChar(text[taken])) ++taken;
  const ParsedNumber number = parsePlainNumber(text.substr(0, taken));
  if (!number.ok) return std::nullopt;
  return number.value;
}

// The polynomial in u = (x - centre) / scale: y = sum a_k u^k.
struct CentredPolynomial {
  // With centre the mean and scale the largest distance from it, every point's u lies in -1 .. 1,
  // which keeps the columns of the matrix of similar size.
  double centre = 0.0;
  double scale = 1.0;
  std::vector<double> a;

  double operator()(double x) const {
    const double u = (x - centre) / scale;
    double y = 0.0;
    // Horner's scheme from the top coefficient down; an empty a gives 0.
    for (auto k = a.size(); k-- > 0;) y = y * u + a[k];
    return y;
  }
};

std::optional<CentredPolynomial> fitCentred(std::span<const CurveFitPoint> points, int order) {
  const std::size_t n = points.size();
  const auto columns = static_cast<std::size_t>(order) + 1;
  std::set<double> distinct;
  for (const CurveFitPoint& p : points) distinct.insert(p.x);
  // Fewer distinct x than coefficients leaves the matrix without full rank, so five points all at
  // x = 1 fail at order 4 even though n > order.
  if (n == 0 || distinct.size() < columns) return std::nullopt;

  CentredPolynomial poly;
  double sum = 0.0;
  for (const CurveFitPoint& p : points) sum += p.x;
  poly.centre = sum / static_cast<double>(n);
  double halfWidth = 0.0;
  for (const CurveFitPoint& p : points)
    halfWidth = std::max(halfWidth, std::fabs(p.x - poly.centre));
  // A single point (order 0) has half-width 0; scale 1 keeps the division defined.
  poly.scale = halfWidth > 0 ? halfWidth : 1.0;

  // The Vandermonde matrix in u (n rows, order + 1 columns) and the right-hand side.
  std::vector<std::vector<double>> a(n, std::vector<double>(columns));
  std::vector<double> b(n);
  double frobenius = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double u = (points[i].x - poly.centre) / poly.scale;
    double power = 1.0;
    for (std::size_t k = 0; k < columns; ++k) {
      a[i][k] = power;
      // The squares of all entries are summed; the root scales the pivot test below, so that it
      // does not depend on the number of points.
      frobenius += power * power;
      power *= u;
    }
    b[i] = points[i].y;
  }
  frobenius = std::sqrt(frobenius);
  // A power that overflows (a large u at a high order) makes the norm infinite.
  if (!std::isfinite(frobenius)) return std::nullopt;

  // Householder QR: column k's part from row k down is reflected onto its first entry.
  for (std::size_t k = 0; k < columns; ++k) {
    double norm = 0.0;
    for (std::size_t i = k; i < n; ++i) norm += a[i][k] * a[i][k];
    norm = std::sqrt(norm);
    // The negated comparison rejects a NaN norm as well as a small pivot.
    if (!(norm > kPivotShare * frobenius)) return std::nullopt;
    // alpha takes the sign opposite to the diagonal entry, so v[0] = a[k][k] - alpha adds
    // magnitudes instead of cancelling; then |v[0]| >= norm > 0 and vv is never zero.
    const double alpha = a[k][k] > 0 ? -norm : norm;
    std::vector<double> v(n - k);
    for (std::size_t i = k; i < n; ++i) v[i - k] = a[i][k];
    v[0] -= alpha;
    double vv = 0.0;
    for (const double e : v) vv += e * e;
    const auto reflect = [&](auto&& entry) {
      double dot = 0.0;
      for (std::size_t i = k; i < n; ++i) dot += v[i - k] * entry(i);
      // Applies I - 2 v v^T / (v^T v) to rows k .. n-1 of the column that entry selects.
      const double f = 2 * dot / vv;
      for (std::size_t i = k; i < n; ++i) entry(i) -= f * v[i - k];
    };
    for (std::size_t j = k + 1; j < columns; ++j) {
      // Column k itself is not reflected: only its diagonal is replaced by alpha below, and its
      // lower entries are never read again.
      reflect([&](std::size_t i) -> double& { return a[i][j]; });
    }
    reflect([&](std::size_t i) -> double& { return b[i]; });
    // After the reflection column k is (alpha, 0, ..., 0) from row k down, so alpha is the
    // diagonal of R.
    a[k][k] = alpha;
  }
  poly.a.assign(columns, 0.0);
  // Back substitution on the upper triangle R in rows 0 .. order; the rows of b beyond order hold
  // only the residual and are not used.
  for (std::size_t k = columns; k-- > 0;) {
    double s = b[k];
    for (std::size_t j = k + 1; j < columns; ++j) s -= a[k][j] * poly.a[j];
    poly.a[k] = s / a[k][k];
  }
  return poly;
}

// The coefficients of powers of x: Horner's scheme with (x - centre) / scale as the variable,
// expanding each step's polynomial in x.
std::vector<double> monomialCoefficients(const CentredPolynomial& poly) {
  std::vector<double> c{poly.a.back()};
  for (auto k = poly.a.size() - 1; k-- > 0;) {
    std::vector<double> next(c.size() + 1, 0.0);
    for (std::size_t j = 0; j < c.size(); ++j) {
      // Multiplying by u = (x - centre) / scale moves each c[j] up one power divided by scale and
      // subtracts c[j] x centre / scale at its own power; a = {a0, a1}, centre 2, scale 1 gives
      // {-2 a1, a1}, then {a0 - 2 a1, a1}.
      next[j + 1] += c[j] / poly.scale;
      next[j] -= c[j] * poly.centre / poly.scale;
    }
    next[0] += poly.a[k];
    c = std::move(next);
  }
  return c;
}

bool allFinite(const std::vector<double>& values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

std::string powerText(int power) {
  std::string text = std::to_string(power);
  // Pads a one-digit power to two columns, as "%2d" does: 4 gives " 4", 12 stays "12".
  return text.size() < 2 ? " " + text : text;
}

}  // namespace

CurveFitLine readCurveFitLine(std::string_view line) {
  std::string text = trimSpaces(line);
  // A blank or all-space line is State::Empty, which calculateCurveFit skips.
  if (text.empty()) return {};
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  std::size_t taken = 0;
  const std::optional<double> x = leadingNumber(text, taken);
  if (!x) return {CurveFitLine::State::NotANumber, {}};
  // Exactly one separator character.
  const std::string_view rest = std::string_view(text).substr(std::min(taken + 1, text.size()));
  const std::optional<double> y = leadingNumber(rest, taken);
  if (!y) return {CurveFitLine::State::NotANumber, {}};
  return {CurveFitLine::State::Point, {*x, *y}};
}

std::optional<std::vector<double>> leastSquaresPolynomial(std::span<const CurveFitPoint> points,
                                                          int order) {
  const std::optional<CentredPolynomial> poly = fitCentred(points, order);
  if (!poly) return std::nullopt;
  std::vector<double> c = monomialCoefficients(*poly);
  // The centred fit can succeed while its conversion to powers of x overflows, for example with a
  // large centre at a high order.
  if (!allFinite(c)) return std::nullopt;
  return c;
}

CurveFitResult calculateCurveFit(const CurveFitRequest& request) {
  CurveFitResult result;
  for (std::size_t i = 0; i < request.lines.size(); ++i) {
    // badLine counts positions in request.lines, blank lines included; lines after a bad one are
    // not read.
    const CurveFitLine line = readCurveFitLine(request.lines[i]);
    if (line.state == CurveFitLine::State::Empty) continue;
    if (line.state == CurveFitLine::State::NotANumber) {
      result.badLine = static_cast<int>(i);
      result.stop = {CalcStop::Kind::BadNumber, "InputTMemo", "NumberNeeded !"};
      return result;
    }
    // The limit is met on the 101st point, not the 101st line: blank lines do not count, and a bad
    // line before it is reported first.
    if (result.points.size() == static_cast<std::size_t>(kCurveFitMaxPoints)) {
      result.stop = {CalcStop::Kind::Error, "InputTMemo",
                     "At most " + std::to_string(kCurveFitMaxPoints) + " points can be fitted."};
      return result;
    }
    result.points.push_back(line.point);
  }
  const int n = static_cast<int>(result.points.size());
  // With no points result.order stays 0 and there is no stop; curveFitTexts then shows an empty
  // order.
  if (n == 0) return result;

  // The order is clamped to 1 .. 20 first and then lowered to n - 1: three points at order 4 give
  // order 2 with orderLowered, and one point gives order 0, a constant.
  result.order = std::clamp(request.order, 1, kCurveFitMaxOrder);
  if (result.order >= n) {
    result.order = n - 1;
    result.orderLowered = true;
  }
  const std::optional<CentredPolynomial> poly = fitCentred(result.points, result.order);
  if (!poly) {
    result.stop = {CalcStop::Kind::Error, {}, "No polynomial fits these points."};
    return result;
  }
  std::vector<double> coefficients = monomialCoefficients(*poly);

  const auto [low, high] =
      std::minmax_element(result.points.begin(), result.points.end(),
                          [](const CurveFitPoint& p, const CurveFitPoint& q) { return p.x < q.x; });
  const double xmin = low->x;
  // With 201 points and a step of 0.005 of the range, point 200 lands at xmin + 1.0 x range, the
  // largest x; when all x are equal the step is 0 and every curve point repeats that x.
  const double step = (high->x - xmin) * 0.005;
  std::vector<CurveFitPoint> curve;
  for (int i = 0; i < kCurveFitCurvePoints; ++i) {
    const double x = xmin + i * step;
    // The curve is the same polynomial evaluated in its centred form, which keeps its digits where
    // the powers of a large x would cancel.
    curve.push_back({x, (*poly)(x)});
  }
  const bool curveFinite = std::all_of(curve.begin(), curve.end(), [](const CurveFitPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
  });
  // After this stop the result keeps its points but has no lines, coefficients or curve.
  if (!allFinite(coefficients) || !curveFinite) {
    result.stop = {CalcStop::Kind::Error, {}, "Coefficients out of range for these points."};
    return result;
  }
  // Lines run from the top power down to x^1, then the constant without a power, so there are
  // order + 1 lines.
  for (int k = result.order; k >= 1; --k) {
    result.lines.push_back(formatFixedWidth(coefficients[static_cast<std::size_t>(k)], 14, 10) +
                           " x^" + powerText(k));
  }
  result.lines.push_back(formatFixedWidth(coefficients[0], 14, 10));
  result.coefficients = std::move(coefficients);
  result.curve = std::move(curve);
  return result;
}

std::string curveFitSeriesCsv(const CurveFitResult& result) {
  std::string csv = "series,x,y\n";
  const auto add = [&](const char* series, const CurveFitPoint& p) {
    csv += std::string(series) + "," + formatGeneral(p.x) + "," + formatGeneral(p.y) + "\n";
  };
  // Rows of the points come first, then the rows of the curve.
  for (const CurveFitPoint& p : result.points) add("point", p);
  for (const CurveFitPoint& p : result.curve) add("curve", p);
  return csv;
}

std::vector<ResultText> curveFitTexts(const CurveFitResult& result) {
  std::vector<ResultText> texts = {
      {"points", "Points", std::to_string(result.points.size())},
      {"order", "Order", result.points.empty() ? std::string() : std::to_string(result.order)}};
  for (std::size_t i = 0; i < result.lines.size(); ++i) {
    // Line i has power order - i, so the last key is "x^0"; only the first line carries the
    // caption "y =".
    const int power = result.order - static_cast<int>(i);
    texts.push_back({"x^" + std::to_string(power), i == 0 ? "y =" : "", result.lines[i]});
  }
  return texts;
}

WorksheetReport curveFitReport(const CurveFitRequest& request, const CurveFitResult& result) {
  std::string points;
  for (const std::string& line : request.lines) {
    // Blank lines are left out and the others joined trimmed, one point per line.
    if (trimSpaces(line).empty()) continue;
    points += (points.empty() ? "" : "\n") + trimSpaces(line);
  }
  ReportSection inputs{"Points",
                       {{"order", "Order", std::to_string(request.order)}, {"", "x,y", points}}};
  ReportSection output{"Resultant Polynomial y = f(x)", {}};
  std::string polynomial;
  for (const std::string& line : result.lines)
    polynomial += (polynomial.empty() ? "" : "\n") + line;
  if (result.orderLowered) {
    output.lines.push_back({"order", "Order", std::to_string(result.order)});
  }
  output.lines.push_back({"", "y =", polynomial});
  // The message is empty for no stop or a blank field, and reportText leaves an entry without text
  // out.
  output.lines.push_back({"", "Message:", std::string(stopMessage(result.stop))});
  return {"Least Squares Polynomial Curve Fit", {inputs, output}};
}

PageContent curveFitPageContent(const CurveFitRequest& request) {
  PageContent content;
  // The order and the lines are stored under the names of the form's controls, which
  // curveFitRequestFromPage reads back.
  content.values = {{"DegreeTSpinEdit", request.order}, {"InputTMemo", request.lines}};
  return content;
}

CurveFitRequest curveFitRequestFromPage(const PageContent& content) {
  CurveFitRequest request;
  request.order = content.integer("DegreeTSpinEdit");
  request.lines = content.lines("InputTMemo");
  return request;
}

}  // namespace kalvex
