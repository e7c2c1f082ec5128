// The polynomial curve-fit worksheet: points typed as "x,y" lines, the least-squares polynomial of
// a chosen order through them, its coefficients as text and the curve over the points' x range.
//
// The fit is solved in a centred and scaled variable u = (x - mean) / half-width by Householder
// QR of the Vandermonde matrix, not by normal equations, which lose every digit for x near 1000 at
// order 4; the coefficients are then converted back to powers of x.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "project/page_data.h"
#include "worksheets/calc_result.h"

namespace kalvex {

inline constexpr int kCurveFitMaxOrder = 20;
inline constexpr int kCurveFitMaxPoints = 100;
inline constexpr int kCurveFitCurvePoints = 201;

// The order and the lines of the point list; the defaults are a new page's.
struct CurveFitRequest {
  int order = 4;  // DegreeTSpinEdit
  std::vector<std::string> lines = {"-0.45,1",   "-0.15,0.86602540", "0.15,0.5", "0.45,0",
                                    "0.75,-0.5", "0.9,-0.70710675",  "1.35,-1"};  // InputTMemo
};

struct CurveFitPoint {
  double x = 0.0;
  double y = 0.0;
};

// One line of the point list: spaces around it are ignored; x is the longest start of digits,
// "-", "." and "E" (either case); exactly one character after it is skipped as the separator; y
// is read by the same rule.  So "4,3" and "3;4" are points, "4, 3" and "+4,3" are not.
struct CurveFitLine {
  enum class State { Empty, Point, NotANumber };
  State state = State::Empty;
  CurveFitPoint point;
};
CurveFitLine readCurveFitLine(std::string_view line);

// The least-squares polynomial of `order` through the points as coefficients c0..c_order of
// y = sum c_k x^k; none when fewer distinct x than order + 1, when the points are too close to
// tell apart at this order (a pivot below 1e-11 of the matrix's size), or when a coefficient is
// beyond the double range.
std::optional<std::vector<double>> leastSquaresPolynomial(std::span<const CurveFitPoint> points,
                                                          int order);

struct CurveFitResult {
  std::vector<CurveFitPoint> points;  // the points read, also when the fit stopped
  int order = 0;                      // the order fitted
  bool orderLowered = false;          // below the spin value: fewer points than it needs
  std::vector<double> coefficients;   // c0..c_order
  std::vector<std::string> lines;     // OutputTMemo: "%14.10f x^%2d" from the top power
  std::vector<CurveFitPoint> curve;   // 201 points from the smallest to the largest x
  int badLine = -1;                   // the input line that held no number
  CalcStop stop;
};

// Reads the lines, lowers the order to the number of points less one, fits and draws the curve.
// Stops: "NumberNeeded !" (an information box, field InputTMemo), "No polynomial fits these
// points.", more than 100 points, coefficients beyond the double range (errors).  No points at all
// give an empty result without a stop.
CurveFitResult calculateCurveFit(const CurveFitRequest& request);

// The chart data as CSV, "series,x,y" with series "point" or "curve"; the texts under their
// kalvex-calc keys (order, points, one "x^K" per output line); the report for copy and print.
std::string curveFitSeriesCsv(const CurveFitResult& result);
std::vector<ResultText> curveFitTexts(const CurveFitResult& result);
WorksheetReport curveFitReport(const CurveFitRequest& request, const CurveFitResult& result);

// The page data (class TCurveFitForm): the order, then the lines of the point list.
PageContent curveFitPageContent(const CurveFitRequest& request);
CurveFitRequest curveFitRequestFromPage(const PageContent& content);

}  // namespace kalvex
