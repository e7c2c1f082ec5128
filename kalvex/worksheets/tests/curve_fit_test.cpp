// The curve-fit worksheet: reading the point lines, the fit against least-squares solutions
// computed independently with numpy.polyfit (numpy 1.24, run once and frozen here), x near 1000
// where normal equations fail, 100 points and the refusal of 101, the order lowered for few
// points, the points no polynomial fits, the coefficient lines and the page data.
#include "worksheets/curve_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/formats.h"

namespace {

using kalvex::CurveFitLine;
using kalvex::CurveFitPoint;
using kalvex::CurveFitRequest;

double sumOfSquares(const std::vector<CurveFitPoint>& points, const std::vector<double>& c) {
  double sum = 0;
  for (const CurveFitPoint& p : points) {
    double y = 0;
    for (auto k = c.size(); k-- > 0;) y = y * p.x + c[k];
    sum += (p.y - y) * (p.y - y);
  }
  return sum;
}

TEST(CurveFitLines, OneSeparatorCharacterBetweenTwoNumbers) {
  const struct {
    const char* line;
    CurveFitLine::State state;
    double x, y;
  } cases[] = {
      {"4,3", CurveFitLine::State::Point, 4, 3},
      {"3;4", CurveFitLine::State::Point, 3, 4},
      {"  -0.45,1  ", CurveFitLine::State::Point, -0.45, 1},
      {"1e3 2.5E-1", CurveFitLine::State::Point, 1000, 0.25},
      {"4,3,7", CurveFitLine::State::Point, 4, 3},  // the rest of the line is not read
      {"", CurveFitLine::State::Empty, 0, 0},
      {"   ", CurveFitLine::State::Empty, 0, 0},
      {"4, 3", CurveFitLine::State::NotANumber, 0, 0},
      {"+4,3", CurveFitLine::State::NotANumber, 0, 0},
      {"4,+3", CurveFitLine::State::NotANumber, 0, 0},
      {"4", CurveFitLine::State::NotANumber, 0, 0},
      {"x,y", CurveFitLine::State::NotANumber, 0, 0},
      {"4..5,1", CurveFitLine::State::NotANumber, 0, 0},
  };
  for (const auto& c : cases) {
    const CurveFitLine line = kalvex::readCurveFitLine(c.line);
    EXPECT_EQ(line.state, c.state) << c.line;
    if (c.state == CurveFitLine::State::Point) {
      EXPECT_DOUBLE_EQ(line.point.x, c.x) << c.line;
      EXPECT_DOUBLE_EQ(line.point.y, c.y) << c.line;
    }
  }
}

TEST(CurveFit, TheDefaultPointsAtOrderFour) {
  // numpy.polyfit(x, y, 4) for the seven default points gives, from x^4 down:
  // 0.02453011180595536, 0.7150852495342764, -1.0168388380055773, -1.2539021142848645,
  // 0.7053259615357725.
  const auto result = kalvex::calculateCurveFit(CurveFitRequest{});
  ASSERT_FALSE(result.stop.stopped()) << result.stop.message;
  EXPECT_EQ(result.order, 4);
  EXPECT_FALSE(result.orderLowered);
  const double numpy[] = {0.7053259615357725, -1.2539021142848645, -1.0168388380055773,
                          0.7150852495342764, 0.02453011180595536};
  ASSERT_EQ(result.coefficients.size(), 5u);
  for (int k = 0; k <= 4; ++k) EXPECT_NEAR(result.coefficients[k], numpy[k], 1e-12) << k;
  EXPECT_EQ(result.lines, (std::vector<std::string>{"  0.0245301118 x^ 4", "  0.7150852495 x^ 3",
                                                    " -1.0168388380 x^ 2", " -1.2539021143 x^ 1",
                                                    "  0.7053259615"}));
  // 201 points from the smallest to the largest x, on the polynomial.
  ASSERT_EQ(result.curve.size(), 201u);
  EXPECT_DOUBLE_EQ(result.curve.front().x, -0.45);
  EXPECT_NEAR(result.curve.back().x, 1.35, 1e-12);
  EXPECT_NEAR(result.curve[100].x, 0.45, 1e-12);
  for (const CurveFitPoint& p : result.curve) {
    double y = 0;
    for (int k = 4; k >= 0; --k) y = y * p.x + numpy[k];
    EXPECT_NEAR(p.y, y, 1e-12) << p.x;
  }
  EXPECT_EQ(result.points.size(), 7u);
}

TEST(CurveFit, XNearAThousandKeepsItsDigits) {
  // y = sqrt(x) at x = 1000..1010, order 3.  numpy.polyfit(x, y, 3) (scaled least squares):
  // 1.9519595791488296e-09, -9.8085734157585352e-06, 2.9572656090637115e-02,
  // 9.9067343477438872, with a residual sum of squares of 6.07e-20.  Normal equations of the
  // same points, solved even with pivoting, leave 6.3e-13: seven orders of magnitude worse.
  std::vector<CurveFitPoint> points;
  for (int i = 0; i <= 10; ++i) points.push_back({1000.0 + i, std::sqrt(1000.0 + i)});
  const auto c = kalvex::leastSquaresPolynomial(points, 3);
  ASSERT_TRUE(c.has_value());
  const double numpy[] = {9.9067343477438872, 2.9572656090637115e-02, -9.8085734157585352e-06,
                          1.9519595791488296e-09};
  for (int k = 0; k <= 3; ++k) EXPECT_NEAR((*c)[k] / numpy[k], 1.0, 1e-6) << k;
  EXPECT_LT(sumOfSquares(points, *c), 1e-18);
}

TEST(CurveFit, AHundredPointsFitAndOneMoreIsRefused) {
  // x = 0.1 i, y = sin(0.1 i) + 0.01 ((37 i mod 11) - 5), i = 0..99; numpy.polyfit(x, y, 5):
  const double numpy[] = {-4.8507334165360871e-01, 3.0818082566364438e+00,  -1.8578690002466207e+00,
                          3.7329251834724120e-01,  -2.8935448459850514e-02, 7.0416874239083969e-04};
  CurveFitRequest request;
  request.order = 5;
  request.lines.clear();
  for (int i = 0; i < 100; ++i) {
    const double y = std::sin(0.1 * i) + 0.01 * ((37 * i) % 11 - 5);
    request.lines.push_back(kalvex::formatGeneral(0.1 * i) + "," + kalvex::formatGeneral(y));
  }
  const auto result = kalvex::calculateCurveFit(request);
  ASSERT_FALSE(result.stop.stopped()) << result.stop.message;
  ASSERT_EQ(result.points.size(), 100u);
  for (int k = 0; k <= 5; ++k) EXPECT_NEAR(result.coefficients[k] / numpy[k], 1.0, 1e-9) << k;

  request.lines.insert(request.lines.begin() + 50, "");  // empty lines do not count
  EXPECT_FALSE(kalvex::calculateCurveFit(request).stop.stopped());
  request.lines.push_back("10,0");
  const auto refused = kalvex::calculateCurveFit(request);
  EXPECT_EQ(refused.stop.kind, kalvex::CalcStop::Kind::Error);
  EXPECT_EQ(refused.stop.message, "At most 100 points can be fitted.");
  EXPECT_TRUE(refused.lines.empty());
}

TEST(CurveFit, FewPointsLowerTheOrder) {
  // Two points and order 4: the straight line through them.
  const auto line = kalvex::calculateCurveFit({4, {"1,2", "3,8"}});
  EXPECT_EQ(line.order, 1);
  EXPECT_TRUE(line.orderLowered);
  EXPECT_EQ(line.lines, (std::vector<std::string>{"  3.0000000000 x^ 1", " -1.0000000000"}));
  // One point: the constant through it.
  const auto constant = kalvex::calculateCurveFit({1, {"", "2.5,-7"}});
  EXPECT_EQ(constant.order, 0);
  EXPECT_EQ(constant.lines, (std::vector<std::string>{" -7.0000000000"}));
  // No points at all: nothing, and no message.
  const auto none = kalvex::calculateCurveFit({4, {"", "  "}});
  EXPECT_FALSE(none.stop.stopped());
  EXPECT_TRUE(none.lines.empty());
  EXPECT_TRUE(none.curve.empty());
}

TEST(CurveFit, PointsNoPolynomialFits) {
  const struct {
    int order;
    std::vector<std::string> lines;
  } cases[] = {
      // All x equal: no slope, whatever the order.
      {1, {"2,1", "2,3", "2,5"}},
      {4, {"2,1", "2,3", "2,5"}},
      // Five points at three places cannot settle order 4.
      {4, {"0,1", "1,2", "1,3", "2,1", "2,0"}},
      // Two x one unit in the last place apart cannot settle a parabola.
      {2, {"0,0", "1,1", "1.0000000000000009,2"}},
  };
  for (const auto& c : cases) {
    const auto result = kalvex::calculateCurveFit({c.order, c.lines});
    EXPECT_EQ(result.stop.kind, kalvex::CalcStop::Kind::Error) << c.lines.back();
    EXPECT_EQ(result.stop.message, "No polynomial fits these points.");
    EXPECT_TRUE(result.lines.empty());
    EXPECT_TRUE(result.curve.empty());
    EXPECT_EQ(result.points.size(), c.lines.size());  // the points are still drawn
  }
}

TEST(CurveFit, ALineThatIsNoNumberStopsTheFit) {
  const auto result = kalvex::calculateCurveFit({2, {"1,1", "", "2, 4", "3,9"}});
  EXPECT_EQ(result.stop.kind, kalvex::CalcStop::Kind::BadNumber);
  EXPECT_EQ(result.stop.message, "NumberNeeded !");
  EXPECT_EQ(result.stop.field, "InputTMemo");
  EXPECT_EQ(result.badLine, 2);
  EXPECT_TRUE(result.lines.empty());
}

TEST(CurveFit, SeriesTextsAndPageData) {
  const auto result = kalvex::calculateCurveFit({1, {"0,1", "2,5"}});
  const std::string csv = kalvex::curveFitSeriesCsv(result);
  EXPECT_EQ(csv.substr(0, csv.find("curve")), "series,x,y\npoint,0,1\npoint,2,5\n");
  EXPECT_NE(csv.find("\ncurve,1,3\n"), std::string::npos);  // the middle of 201 points
  const auto texts = kalvex::curveFitTexts(result);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].key, "points");
  EXPECT_EQ(texts[1].text, "1");
  EXPECT_EQ(texts[2].key, "x^1");
  EXPECT_EQ(texts[2].text, "  2.0000000000 x^ 1");
  EXPECT_EQ(texts[3].key, "x^0");

  const CurveFitRequest request{2, {"1,2", "3,4"}};
  const auto bytes = kalvex::writePageData(kalvex::pageLayout("TCurveFitForm"),
                                           kalvex::curveFitPageContent(request));
  const std::vector<std::uint8_t> expected = {2,   0,   0,   0, 2, 0, 0, 0, 4,   0,   0,   0,
                                              '1', ',', '2', 0, 4, 0, 0, 0, '3', ',', '4', 0};
  EXPECT_EQ(bytes, expected);
  const auto back = kalvex::curveFitRequestFromPage(
      kalvex::parsePageData(kalvex::pageLayout("TCurveFitForm"), bytes));
  EXPECT_EQ(back.order, 2);
  EXPECT_EQ(back.lines, request.lines);
}

}  // namespace
