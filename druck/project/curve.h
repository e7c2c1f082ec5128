// The pressure-drop curve dp = f(rate of flow) of the whole pipe run: every element of the
// calculation table is calculated again, quietly, at a series of flows with the main window's
// medium, and the pressure drops are summed point by point.  Also what the diagram shows and
// copies of it: its units, header texts, the data as text and as CSV.
#pragma once

#include "engine/medium_inputs.h"
#include "engine/messages.h"
#include "project/calc_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace druck {

// The points a curve may have: two are a line, ten thousand more than any screen shows.
inline constexpr int kMinCurvePoints = 2;
inline constexpr int kMaxCurvePoints = 10000;

inline constexpr std::string_view kCurveFromLabel = "from";
inline constexpr std::string_view kCurveToLabel = "to";
inline constexpr std::string_view kCurvePointsLabel = "Quantity of calculating points:";

// The curve dialog as typed: "from", "to", the unit (index in the volume-flow list) and the
// number of points.
struct CurveDialogTexts {
  std::string from = "1";
  std::string to = "10";
  int flowUnit = 0;  // "m³/h"
  std::string points = "20";
};

// The range of a curve: flows in the unit `flowUnit` of the volume-flow list.
struct CurveRange {
  double from = 1;
  double to = 10;
  int flowUnit = 0;
  int points = 20;
};

// The dialog's field a message is about.
enum class CurveField { None, From, To, Points };

// Reads the dialog: three readable numbers, from >= 0, to > from, and a number of points that,
// rounded, lies within 2 .. 10000.  nullopt with the message otherwise, and in `focus` the field
// it is about.
std::optional<CurveRange> ReadCurveRange(const CurveDialogTexts& texts, Messages& messages,
                                         CurveField* focus = nullptr);

// Whether the curve can be computed at all for this table and medium: the message for a gas
// medium or an empty table, nullopt when it can.
std::optional<Message> CurveUnavailable(const CalcTable& table, const MediumPanel& medium);

struct CurvePoint {
  double flow = 0;  // in the range's unit
  double dp = 0;    // summed pressure drop, bar (metric output) or psi (US output)
};

struct CurveData {
  std::vector<CurvePoint> points;
  bool metric = true;    // dp in bar, else psi
  std::string flowUnit;  // the range's unit label
  double reMin = 0;      // smallest and largest Reynolds number of the elements with a flow
  double reMax = 0;      // velocity, over every point with a flow (0 and 0 when there is none)
  double dpMin = 0;
  double dpMax = 0;
};

enum class CurveStatus {
  Drawn,      // the diagram opens (after the messages, which are information)
  Abandoned,  // the medium could not be read, or an element could not be calculated
  TooSmall,   // the largest pressure drop is below 1e-7 bar (psi): nothing to draw
};

struct CurveOutcome {
  CurveStatus status = CurveStatus::Abandoned;
  CurveData data;
  Messages messages;  // in the order to show them
};

// The curve of every calculation column of `table` over `range`, with the density and viscosity
// of `medium`.  Per column: the element by the name in row 7 and the quantity after its "/"; V1
// .. V4 after ": " in rows 8 .. 11, converted from the unit the row names; ζ of row 20 for the
// elements whose ζ comes from their option; the roughness of row 18; for branchings the ratio of
// main to branch flow from rows 13, 15 and the diameters.  A point with no flow contributes
// nothing, except a vertical difference.  A column whose element is unknown is left out with a
// message; laminar flow where the element cannot be calculated, the gas limit and an arithmetic
// failure abandon the curve with their message.
CurveOutcome ComputeCurve(const CalcTable& table, const MediumPanel& medium,
                          const CurveRange& range);

// The pressure unit of the diagram: psi for US output; bar when the largest pressure drop is at
// least 1 bar, else mbar.  `factor` turns the curve's dp into that unit.
struct DiagramUnits {
  std::string pressure;
  double factor = 1;
};
DiagramUnits ChooseDiagramUnits(const CurveData& data);

// The header of the diagram: the medium's name, density and viscosity as the panel shows them,
// and its condition.
struct DiagramHeader {
  std::string medium;     // "Water"
  std::string density;    // "Density in kg/m³: 998.2"
  std::string viscosity;  // "Abs.viscos. in 10-6 kg/ms: 1002"
  std::string condition;  // "liquid" or "gas"
};
DiagramHeader MakeDiagramHeader(const MediumPanel& medium);

inline constexpr std::string_view kDiagramTitle = "Pressure drop = f (Rate of flow)";
// "Pressure drop (mbar)" and "Rate of flow (m³/h)".
std::string PressureAxisTitle(const DiagramUnits& units);
std::string FlowAxisTitle(const CurveData& data);

// "Copy data": a heading line and one line per point, x and y separated by TAB, every line ended
// by CR LF.  x with 3 decimals (exponent form above 9999), y in the diagram's unit with 3
// decimals (exponent form above 9999 or below 0.01).
std::string CurveClipboardText(const CurveData& data, const DiagramUnits& units);

// The same points as CSV for a spreadsheet: a heading line, then flow and pressure drop in the
// diagram's units with full precision and "." as decimal point, lines ended by LF.
std::string CurveCsv(const CurveData& data, const DiagramUnits& units);

}  // namespace druck
