// The point-graph editor's mapping, hit test and edits.
#include "graph/point_graph_edit.h"

#include <algorithm>
#include <cmath>

#include "formula/real_text.h"
#include "language/interface_texts.h"

namespace mobrik {
namespace {

// The refusal messages are built once, when the program starts, from the interface texts. Each
// edit below returns one of them in a std::optional, and std::nullopt means the edit went through.
const LocalText kTooFewPoints = InterfaceText(TextId::TooFewPoints);
const LocalText kOutOfField = InterfaceText(TextId::PointOutOfField);
const LocalText kIncorrectCoordinates = InterfaceText(TextId::IncorrectPoint);
const LocalText kGraphFull = InterfaceText(TextId::GraphFull);
const LocalText kIncorrectSymbol = InterfaceText(TextId::IncorrectSymbol);
const LocalText kScaleNotAboveZero = InterfaceText(TextId::ScaleNotAboveZero);

// Within `reach` pixels in both directions, positions rounded to whole pixels.
bool near(double column, double row, int mouseColumn, int mouseRow, int reach) {
  // std::lround rounds halves away from zero, so a point at column 242.5 counts as pixel 243. The
  // test is a square of side 2 * reach + 1 pixels, not a circle. With reach 3 around mouse column
  // 240, columns 237 to 243 are accepted.
  return std::abs(std::lround(column) - mouseColumn) <= reach &&
         std::abs(std::lround(row) - mouseRow) <= reach;
}

}  // namespace

// Sizes below 1 are raised to 1. The origin uses integer division, so width 401 puts the origin
// column at 200. The grid scales are copied from the graph here, so a mapping must be built again
// after the graph's scale fields change.
PointGraphMapping::PointGraphMapping(const TGraphicElement& graph, int fieldWidth, int fieldHeight)
    : m_width(std::max(fieldWidth, 1)),
      m_height(std::max(fieldHeight, 1)),
      m_originColumn(m_width / 2),
      m_originRow(m_height / 2),
      m_xPixels(graph.x_pixls),
      m_yPixels(graph.y_pixls),
      m_xReal(graph.x_real),
      m_yReal(graph.y_real) {}

// Pixels per unit are x_pixls / x_real. At 20 pixels per 1 unit with the origin at column 200, x =
// 2 gives 200 + 2 * 20 / 1 = 240.
double PointGraphMapping::Column(double x) const {
  return m_originColumn + x * m_xPixels / m_xReal;
}
// Rows grow downwards, so y is subtracted. With y = -1, origin row 150 and 20 pixels per unit, the
// row is 150 + 20 = 170.
double PointGraphMapping::Row(double y) const { return m_originRow - y * m_yPixels / m_yReal; }
// X and Y invert Column and Row up to rounding. Column 240 gives (240 - 200) * 1 / 20 = 2.
double PointGraphMapping::X(double column) const {
  return (column - m_originColumn) * m_xReal / m_xPixels;
}
double PointGraphMapping::Y(double row) const { return (m_originRow - row) * m_yReal / m_yPixels; }

bool PointGraphMapping::Inside(double x, double y) const {
  const double column = Column(x);
  const double row = Row(y);
  return column >= 0.0 && column <= m_width && row >= 0.0 && row <= m_height;
}

// Points are tried in list order and the loop stops at the first match, so an earlier point wins
// even when a later one is nearer. The two marks are tested on their own with reach 2, so one hit
// can report a point and a mark together.
PointGraphHit HitTest(const TGraphicElement& graph, const PointGraphMapping& mapping, int column,
                      int row) {
  PointGraphHit hit;
  const auto& points = graph.Points();
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (near(mapping.Column(points[i].x), mapping.Row(points[i].y), column, row, 3)) {
      hit.point = static_cast<int>(i);
      break;
    }
  }
  // The marks sit on the axes, one grid line from the origin. Their positions are whole pixels, so
  // the rounding in `near` leaves them unchanged.
  hit.abscissaMark = near(mapping.AbscissaMarkColumn(), mapping.OriginRow(), column, row, 2);
  hit.ordinateMark = near(mapping.OriginColumn(), mapping.OrdinateMarkRow(), column, row, 2);
  return hit;
}

// The count is checked first, so a full graph reports kGraphFull even when the x is also a
// duplicate. Any false from AddPoint is reported as incorrect coordinates.
std::optional<LocalText> InsertPoint(TGraphicElement& graph, double x, double y) {
  const auto& points = graph.Points();
  if (points.size() >= static_cast<std::size_t>(TGraphicElement::kMaxPoints)) return kGraphFull;
  if (!graph.AddPoint(x, y)) return kIncorrectCoordinates;  // an equal x, or not finite
  return std::nullopt;
}

// The field test runs before InsertPoint's checks, so a point that is both outside the field and a
// duplicate reports "out of field".
std::optional<LocalText> InsertPointInField(TGraphicElement& graph,
                                            const PointGraphMapping& mapping, double x, double y) {
  if (!mapping.Inside(x, y)) return kOutOfField;
  return InsertPoint(graph, x, y);
}

// The guard is `<=`, so going from five points to four is allowed, but removing from four is
// refused and the graph is left unchanged.
std::optional<LocalText> DeletePoint(TGraphicElement& graph, int index) {
  if (static_cast<int>(graph.Points().size()) <= TGraphicElement::kMinPoints) return kTooFewPoints;
  graph.RemovePoint(index);
  return std::nullopt;
}

// The row is clamped to 0 ... height before it is converted. With height 300, origin row 150 and
// 20 pixels per unit, row -100 becomes 0 and y = 7.5. The x value is never touched, so the x order
// is kept.
void DragPoint(TGraphicElement& graph, int index, const PointGraphMapping& mapping, double row) {
  graph.SetPointY(index, mapping.Y(std::clamp(row, 0.0, double(mapping.Height()))));
}

// The guard is `<`, so exactly kMinPoints may be applied. Because DeletePoint stops at kMinPoints,
// a graph only fails here if it held fewer points before editing began.
std::optional<LocalText> CheckGraphToApply(const TGraphicElement& graph) {
  if (static_cast<int>(graph.Points().size()) < TGraphicElement::kMinPoints) return kTooFewPoints;
  return std::nullopt;
}

// The ordinate unit depends only on `torque` and ignores `argument`. The abscissa unit depends
// only on `argument` and ignores `torque`.
LocalText ScaleUnit(bool ordinate, GraphArgument argument, bool torque) {
  if (ordinate) {
    return torque ? InterfaceText(TextId::UnitTorquePerLine)
                  : InterfaceText(TextId::UnitForcePerLine);
  }
  switch (argument) {
    case GraphArgument::X:
      return InterfaceText(TextId::UnitMetrePerLine);
    case GraphArgument::V:
      return InterfaceText(TextId::UnitVelocityPerLine);
    case GraphArgument::T:
      return InterfaceText(TextId::UnitSecondPerLine);
  }
  // An argument outside the three enumerators leaves the switch and gets a default-constructed
  // LocalText.
  return {};
}

// With 10 significant digits, 1/3 shows as 0.3333333333, 0.1 as 0.1 and 25 as 25.
std::string ScaleText(double value) { return FormatGeneral(value, 10); }

// Text that does not parse reports the symbol problem before any sign check. The negated
// comparison refuses NaN as well as 0, -0 and negatives. `value` stays 0.0 whenever `problem` is
// set.
ScaleCheck CheckScale(std::string_view text) {
  ScaleCheck check;
  const std::optional<double> value = ParseTypedReal(text);
  if (!value) {
    check.problem = kIncorrectSymbol;
  } else if (!(*value > 0.0)) {
    check.problem = kScaleNotAboveZero;
  } else {
    check.value = *value;
  }
  return check;
}

// Both texts are parsed before either is checked. `field` is 0 when x failed, even if y failed
// too, and 1 only when x parsed and y did not. On failure, x and y stay 0.0.
PointCheck CheckPointTexts(std::string_view x, std::string_view y) {
  PointCheck check;
  const std::optional<double> xValue = ParseTypedReal(x);
  const std::optional<double> yValue = ParseTypedReal(y);
  if (!xValue || !yValue) {
    check.problem = kIncorrectSymbol;
    check.field = xValue ? 1 : 0;
    return check;
  }
  check.x = *xValue;
  check.y = *yValue;
  return check;
}

// Each coordinate has 5 significant digits, so 1.23456 shows as 1.2346.
std::string PositionText(double x, double y) {
  return "(" + FormatGeneral(x, 5) + "):(" + FormatGeneral(y, 5) + ")";
}

}  // namespace mobrik
