// A graph window without its window: the plot's pixel mapping, the steps of its buttons and
// keys, the choices and checks of the variables dialog, and the samples of a run as CSV.
#pragma once

#include <optional>
#include <string>

#include "formula/local_text.h"
#include "model/mechanism.h"
#include "task/run.h"

namespace mobrik {

// Margins of the plot inside the window's drawing area, in pixels.
struct PlotMargins {
  int top = 45;
  int bottom = 45;
  int left = 40;  // adjustable from 5 to half the area's width
  int right = 20;
};

// The plot of a graph window: its ranges over its pixel rectangle.
struct PlotFrame {
  double minx = 0.0, maxx = 11.0, miny = -1.0, maxy = 1.0;
  int left = 0, top = 0, width = 1, height = 1;  // the plot rectangle, pixels

  // The plot rectangle of a drawing area of `areaWidth` x `areaHeight` with its margins.
  static PlotFrame Of(const GraphWindowData& window, const PlotMargins& margins, int areaWidth,
                      int areaHeight);

  double PixelX(double x) const { return left + (x - minx) / (maxx - minx) * width; }
  double PixelY(double y) const { return top + height - (y - miny) / (maxy - miny) * height; }
  double ValueX(double px) const { return minx + (px - left) / width * (maxx - minx); }
  double ValueY(double py) const { return miny + (top + height - py) / height * (maxy - miny); }
  // Half the range per pixel: how exactly a pixel tells a value.
  double ResolutionX() const { return (maxx - minx) / width / 2.0; }
  double ResolutionY() const { return (maxy - miny) / height / 2.0; }
};

// Points further than this from the plot's corner are drawn at this distance.
constexpr double kPlotClampPixels = 2000.0;
double ClampToPlot(double pixels);

// The range scaled by `factor` about `centre` (the range's middle when none).  False, the range
// unchanged, when the result would be narrower than 1e-12 of its larger end or no longer valid:
// repeated zooming stops there instead of reaching a zero width.
bool ScaleRange(double& min, double& max, double factor, std::optional<double> centre);
// The range moved by `fraction` of its width.
bool ShiftRange(double& min, double& max, double fraction);

// Zoom factors and shift of the buttons and keys: left mouse button (or +1) and right (-1).
constexpr double kZoomFactor = 1.05;
constexpr double kShiftFraction = 0.01;
constexpr int kMarginStep = 2;
// The left margin after one step of "Shift left graph border": +1 (left button) narrower,
// -1 (right button) wider, kept between 5 pixels and half the area's width.
int ShiftedLeftMargin(int margin, int direction, int areaWidth);

// The graph window a task gets from "New graphic window": abscissa 0 ... ftime rounded + 1,
// ordinate -1 ... 1, no variables, time as abscissa.
GraphWindowData NewGraphWindow(const TaskOptions& options);

// The variable types in the order of the dialog's list, their units, and the angle intervals.
constexpr int kGraphVariableTypes = 11;
const char* GraphVariableName(int type);      // "x", "y", "vx", ... "e"
const char* GraphVariableUnit(int type);      // "m", "m/s", "m/s^2", "rad", "rad/s", "rad/s^2"
const char* AngleIntervalName(int interval);  // 0 "[0...2*pi]", 1 "[-pi...pi]"

// The message when `abscissa` (0 time, 1 variable 1, 2 variable 2) cannot be chosen because a
// variable it needs has no body; the dialog then goes back to time.
std::optional<LocalText> AbscissaChoiceProblem(int abscissa, const GraphVariableData& variable1,
                                               const GraphVariableData& variable2);

// The four range edits of the variables dialog, read and checked together when it closes.
struct GraphRangeTexts {
  std::string minx, maxx, miny, maxy;
};
struct GraphRangeCheck {
  std::optional<LocalText> problem;  // the ranges stay as they were
  int field = 0;                     // the edit at fault: 0 minx, 1 maxx, 2 miny, 3 maxy
  double minx = 0, maxx = 0, miny = 0, maxy = 0;
};
GraphRangeCheck CheckGraphRanges(const GraphRangeTexts& texts);

// The samples of a run as CSV: a header naming the columns with their units, then one line per
// frame: the time and every variable that has a body, as recorded (single precision, written
// shortest, "." as decimal point).
std::string GraphSamplesCsv(const GraphWindowData& window, const GraphSamples& samples);

}  // namespace mobrik
