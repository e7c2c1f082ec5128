// The point-graph editor's logic: the field mapping, what the mouse is over, and the edits with
// their refusals.  Pixel positions are worked out by hand from the mapping
// column = width/2 + x * x_pixls / x_real, row = height/2 - y * y_pixls / y_real.
#include "graph/point_graph_edit.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace mobrik {
namespace {

using Point = TGraphicElement::Point;

// These are the English texts exactly as the interface shows them, compared against
// LocalText::english.
const std::string kTooFew = "There is cannot less then four points!";
const std::string kIncorrect = "Incorrect coordinates of point!";

// The default graph: x = -10, -5, 0, 5, 10, all y = 0, one grid line 1 unit and 20 pixels.
TGraphicElement defaultGraph() { return TGraphicElement(); }

// The default graph has 20 pixels per unit on both axes, so a 400 x 300 field puts the origin at
// (200, 150). Then x = 2 maps to column 240 and y = -1 to row 170, and the marks lie at 200 + 20
// and 150 - 20.
TEST(PointGraphMapping, OriginInTheMiddleAndGridScales) {
  TGraphicElement graph;
  const PointGraphMapping mapping(graph, 400, 300);
  EXPECT_EQ(mapping.OriginColumn(), 200);
  EXPECT_EQ(mapping.OriginRow(), 150);
  EXPECT_DOUBLE_EQ(mapping.Column(2.0), 240.0);
  EXPECT_DOUBLE_EQ(mapping.Row(-1.0), 170.0);
  EXPECT_DOUBLE_EQ(mapping.X(240.0), 2.0);
  EXPECT_DOUBLE_EQ(mapping.Y(170.0), -1.0);
  EXPECT_EQ(mapping.AbscissaMarkColumn(), 220);
  EXPECT_EQ(mapping.OrdinateMarkRow(), 130);

  // 0.5 units per 25 pixels across, 10 units per 20 pixels up; an odd width rounds down.
  graph.x_real = 0.5;
  graph.x_pixls = 25;
  graph.y_real = 10.0;
  graph.y_pixls = 20;
  // A new mapping is built because the old one copied the scales. Across, the scale is 25 / 0.5 =
  // 50 pixels per unit, so x = 1 maps to column 250. Up, it is 20 / 10 = 2 pixels per unit, so y =
  // 30 maps to row 150 - 60 = 90. Then y = -76 maps to row 302, past the height of 301.
  const PointGraphMapping scaled(graph, 401, 301);
  EXPECT_DOUBLE_EQ(scaled.Column(1.0), 250.0);
  EXPECT_DOUBLE_EQ(scaled.Row(30.0), 90.0);
  EXPECT_TRUE(scaled.Inside(-4.0, 75.0));   // column 0, row 0: the corner
  EXPECT_FALSE(scaled.Inside(-4.02, 0.0));  // column -1
  EXPECT_FALSE(scaled.Inside(0.0, -76.0));  // row 302
}

// The points lie at (180, 150), (240, 170), (242, 170) and (300, 90). At (244, 170) only the third
// point is within 3 pixels. The ordinate mark is at (200, 130), and at (202, 133) the row is 3
// pixels off, which misses the reach of 2.
TEST(PointGraphHitTest, PointsWithinThreePixelsAndMarksWithinTwo) {
  TGraphicElement graph;
  ASSERT_TRUE(graph.SetPoints({{-1, 0}, {2, -1}, {2.1, -1}, {5, 3}}));
  const PointGraphMapping mapping(graph, 400, 300);
  // (2, -1) is at (240, 170), (2.1, -1) at (242, 170): the first in list order wins.
  const struct {
    int column, row, point;
    bool abscissaMark, ordinateMark;
  } cases[] = {
      {240, 170, 1, false, false}, {243, 173, 1, false, false},  {237, 167, 1, false, false},
      {244, 170, 2, false, false}, {246, 170, -1, false, false}, {240, 174, -1, false, false},
      {222, 152, -1, true, false}, {223, 150, -1, false, false}, {218, 148, -1, true, false},
      {200, 130, -1, false, true}, {202, 133, -1, false, false}, {180, 150, 0, false, false},
  };
  for (const auto& c : cases) {
    const PointGraphHit hit = HitTest(graph, mapping, c.column, c.row);
    EXPECT_EQ(hit.point, c.point) << c.column << "," << c.row;
    EXPECT_EQ(hit.abscissaMark, c.abscissaMark) << c.column << "," << c.row;
    EXPECT_EQ(hit.ordinateMark, c.ordinateMark) << c.column << "," << c.row;
  }
}

// The first delete removes -5 and leaves four points. The second delete is refused, and both
// language texts of the refusal are checked.
TEST(PointGraphEdit, DeletingStopsAtFourPoints) {
  TGraphicElement graph = defaultGraph();
  EXPECT_FALSE(DeletePoint(graph, 1));
  EXPECT_EQ(graph.Points(), (std::vector<Point>{{-10, 0}, {0, 0}, {5, 0}, {10, 0}}));
  const std::optional<LocalText> refused = DeletePoint(graph, 0);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->english, kTooFew);
  EXPECT_EQ(refused->russian, "Не может быть меньше четырех точек!");
  EXPECT_EQ(graph.Points().size(), 4u);
}

// After 2.5 is inserted, the values 2.5, 10 and -10 each repeat an existing x: the point just
// inserted, the last point and the first point. A NaN x is refused as well, so only the first
// insert adds a point and the size is 6.
TEST(PointGraphEdit, InsertingKeepsTheOrderAndRefusesAnyEqualAbscissa) {
  TGraphicElement graph = defaultGraph();
  EXPECT_FALSE(InsertPoint(graph, 2.5, 1.5));
  EXPECT_EQ(graph.Points()[3], (Point{2.5, 1.5}));  // between 0 and 5
  EXPECT_EQ(graph.Points()[4], (Point{5, 0}));
  // Equal to the point just before its place, and equal to one after it (the last point).
  for (const double x : {2.5, 10.0, -10.0}) {
    const std::optional<LocalText> refused = InsertPoint(graph, x, 7.0);
    ASSERT_TRUE(refused) << x;
    EXPECT_EQ(refused->english, kIncorrect);
  }
  EXPECT_TRUE(InsertPoint(graph, std::numeric_limits<double>::quiet_NaN(), 0.0));
  EXPECT_EQ(graph.Points().size(), 6u);
}

// With 254 points set directly, one insert reaches 255. The next insert has an unused x, so its
// refusal comes from the count alone.
TEST(PointGraphEdit, AtMost255Points) {
  TGraphicElement graph;
  std::vector<Point> points;
  for (int i = 0; i < 254; ++i) points.push_back({double(i), 0.0});
  ASSERT_TRUE(graph.SetPoints(points));
  EXPECT_FALSE(InsertPoint(graph, 1000.0, 0.0));
  const std::optional<LocalText> refused = InsertPoint(graph, 2000.0, 0.0);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->english, "A graph cannot hold more than 255 points!");
  EXPECT_EQ(graph.Points().size(), 255u);
}

// At 20 pixels per unit the field covers x -10 ... 10 and y -7.5 ... 7.5, so y = 8 maps to row
// -10. The point (-7.5, 7.5) lies on the top border, is accepted, and goes in between -10 and -5.
TEST(PointGraphEdit, TypedPointMustLieInTheField) {
  TGraphicElement graph = defaultGraph();
  const PointGraphMapping mapping(graph, 400, 300);  // x -10 ... 10, y -7.5 ... 7.5
  const std::optional<LocalText> outside = InsertPointInField(graph, mapping, 3.0, 8.0);
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->english, "Position of point is out of graph field!");
  EXPECT_EQ(outside->russian, "Точка находится за пределами поля графика! Действие отменяется!");
  const std::optional<LocalText> equal = InsertPointInField(graph, mapping, 5.0, 1.0);
  ASSERT_TRUE(equal);
  EXPECT_EQ(equal->english, kIncorrect);
  EXPECT_FALSE(InsertPointInField(graph, mapping, -7.5, 7.5));
  EXPECT_EQ(graph.Points()[1], (Point{-7.5, 7.5}));
}

// Row 110 is 40 pixels above origin row 150, so y = 40 / 20 = 2. Row -100 is clamped to row 0,
// giving y = 7.5.
TEST(PointGraphEdit, DraggingChangesOnlyTheOrdinateWithinTheField) {
  TGraphicElement graph = defaultGraph();
  const PointGraphMapping mapping(graph, 400, 300);
  DragPoint(graph, 3, mapping, 110.0);  // 40 pixels above the origin: y = 2
  EXPECT_EQ(graph.Points()[3], (Point{5, 2}));
  DragPoint(graph, 3, mapping, -100.0);  // above the field: its top row, y = 7.5
  EXPECT_EQ(graph.Points()[3], (Point{5, 7.5}));
  for (int i : {0, 1, 2, 4}) EXPECT_EQ(graph.Points()[i].y, 0.0);
}

// SetPoints accepts three points, so only applying enforces the minimum. InsertPoint does not, and
// one insert brings the graph to four points, which can then be applied.
TEST(PointGraphEdit, AGraphWithFewerThanFourPointsIsNotApplied) {
  TGraphicElement graph;
  ASSERT_TRUE(graph.SetPoints({{0, 0}, {1, 1}, {2, 0}}));
  ASSERT_TRUE(CheckGraphToApply(graph));
  EXPECT_EQ(CheckGraphToApply(graph)->english, kTooFew);
  EXPECT_FALSE(InsertPoint(graph, 3.0, 0.0));
  EXPECT_FALSE(CheckGraphToApply(graph));
}

// The rows show the ordinate unit ignoring `argument` and the abscissa unit ignoring `torque`, as
// in the T row with torque set.
TEST(PointGraphScale, UnitsByArgumentAndKind) {
  const struct {
    bool ordinate;
    GraphArgument argument;
    bool torque;
    const char* english;
    const char* russian;
  } cases[] = {
      {false, GraphArgument::X, false, "m per line.", "м на отрезок."},
      {false, GraphArgument::V, false, "m/s per line.", "м/с на отрезок."},
      {false, GraphArgument::T, true, "s per line.", "с на отрезок."},
      {true, GraphArgument::X, false, "N per line.", "Н на отрезок."},
      {true, GraphArgument::T, true, "N*m per line.", "Н*м на отрезок."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScaleUnit(c.ordinate, c.argument, c.torque), (LocalText{c.english, c.russian}));
  }
}

// 1e999 is not finite and "nan" does not parse, so both give the symbol error rather than the sign
// error.
TEST(PointGraphScale, TypedScaleMustBeANumberAboveZero) {
  EXPECT_EQ(ScaleText(0.1), "0.1");
  EXPECT_EQ(ScaleText(1.0 / 3.0), "0.3333333333");
  EXPECT_EQ(ScaleText(25.0), "25");
  EXPECT_EQ(CheckScale(" 0,25").value, 0.25);
  EXPECT_FALSE(CheckScale("1e3").problem);
  for (const char* text : {"0", "-1", "-0"}) {
    ASSERT_TRUE(CheckScale(text).problem) << text;
    EXPECT_EQ(CheckScale(text).problem->english, "Error! The scale must be above zero!");
  }
  for (const char* text : {"", "abc", "1e999", "nan"}) {
    ASSERT_TRUE(CheckScale(text).problem) << text;
    EXPECT_EQ(CheckScale(text).problem->english, "Error! Incorrect symbol!");
  }
}

// The point texts also take a decimal comma and an exponent. The position readout uses exponent
// form for 123456, giving 1.2346E+5, and plain 0 for zero.
TEST(PointGraphDialogs, PointTextsAndThePositionText) {
  PointCheck check = CheckPointTexts("1,5", "-2e-1");
  EXPECT_FALSE(check.problem);
  EXPECT_EQ(check.x, 1.5);
  EXPECT_EQ(check.y, -0.2);
  check = CheckPointTexts("x", "1");
  ASSERT_TRUE(check.problem);
  EXPECT_EQ(check.problem->english, "Error! Incorrect symbol!");
  EXPECT_EQ(check.field, 0);
  EXPECT_EQ(CheckPointTexts("1", "").field, 1);

  EXPECT_EQ(PositionText(1.23456, -0.5), "(1.2346):(-0.5)");
  EXPECT_EQ(PositionText(0.0, 123456.0), "(0):(1.2346E+5)");
}

}  // namespace
}  // namespace mobrik
