// The point-graph editor without its window: where a graph's points and grid marks lie in the
// editor's field, what the mouse is over, and the edits with their refusals (the messages come
// back as values; the window shows them).
//
// The field is `width` x `height` pixels with the graph's origin in its middle; one grid line is
// `x_pixls` pixels and `x_real` units along the abscissa (`y_pixls`, `y_real` along the
// ordinate, upwards):
//
//   column = width / 2 + x * x_pixls / x_real        row = height / 2 - y * y_pixls / y_real
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formula/local_text.h"
#include "model/graphic_element.h"

namespace mobrik {

class PointGraphMapping {
 public:
  PointGraphMapping(const TGraphicElement& graph, int fieldWidth, int fieldHeight);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  int OriginColumn() const { return m_originColumn; }
  int OriginRow() const { return m_originRow; }
  // The marks one grid line right of and above the origin.
  int AbscissaMarkColumn() const { return m_originColumn + m_xPixels; }
  int OrdinateMarkRow() const { return m_originRow - m_yPixels; }

  double Column(double x) const;
  double Row(double y) const;
  double X(double column) const;
  double Y(double row) const;
  // Whether a point of the graph lies in the field (its border included).
  bool Inside(double x, double y) const;

 private:
  int m_width, m_height, m_originColumn, m_originRow, m_xPixels, m_yPixels;
  double m_xReal, m_yReal;
};

// What the mouse at a pixel is over.
struct PointGraphHit {
  int point = -1;  // the first point in list order within 3 pixels in both directions; -1 none
  bool abscissaMark = false;  // within 2 pixels of the abscissa mark in both directions
  bool ordinateMark = false;  // likewise of the ordinate mark
};
PointGraphHit HitTest(const TGraphicElement& graph, const PointGraphMapping& mapping, int column,
                      int row);

// A new point at its place in x order (double-click).  Refused with "Incorrect coordinates of
// point!" when a point with that x exists (the spline would divide by zero) or a value is not
// finite, and when the graph already holds TGraphicElement::kMaxPoints points.
std::optional<LocalText> InsertPoint(TGraphicElement& graph, double x, double y);
// A new point typed in the point dialog: as InsertPoint, and first refused with "Position of
// point is out of graph field!" when it lies outside the field.
std::optional<LocalText> InsertPointInField(TGraphicElement& graph,
                                            const PointGraphMapping& mapping, double x, double y);
// Removes a point; refused with "There is cannot less then four points!" when the graph has four
// points or fewer.
std::optional<LocalText> DeletePoint(TGraphicElement& graph, int index);
// The point follows the mouse at `row` up and down (kept within the field); its x stays.
void DragPoint(TGraphicElement& graph, int index, const PointGraphMapping& mapping, double row);
// Whether the graph may be applied: a graph read with fewer than four points must get them
// first ("There is cannot less then four points!").
std::optional<LocalText> CheckGraphToApply(const TGraphicElement& graph);

// The scale dialog: its unit text ("m per line.", ... "N*m per line."), the value as it shows it
// (10 significant digits), and the typed value, which must be a number above 0.
LocalText ScaleUnit(bool ordinate, GraphArgument argument, bool torque);
std::string ScaleText(double value);
struct ScaleCheck {
  std::optional<LocalText> problem;
  double value = 0.0;
};
ScaleCheck CheckScale(std::string_view text);

// The point dialog's two edits: each must hold a number ("Error! Incorrect symbol!").
struct PointCheck {
  std::optional<LocalText> problem;
  int field = 0;  // the edit at fault: 0 x, 1 y
  double x = 0.0;
  double y = 0.0;
};
PointCheck CheckPointTexts(std::string_view x, std::string_view y);

// The mouse position in the status bar: "(" x "):(" y ")", 5 significant digits each.
std::string PositionText(double x, double y);

}  // namespace mobrik
