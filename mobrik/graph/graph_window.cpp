// Graph windows without their windows.
#include "graph/graph_window.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "formula/real_text.h"
#include "language/interface_texts.h"

namespace mobrik {

// Width and height are at least 1, so the Pixel and Value mappings never divide by zero: an area
// 50 wide with margins 40 and 20 gets a plot 1 pixel wide.
PlotFrame PlotFrame::Of(const GraphWindowData& window, const PlotMargins& margins, int areaWidth,
                        int areaHeight) {
  PlotFrame frame;
  frame.minx = window.minx;
  frame.maxx = window.maxx;
  frame.miny = window.miny;
  frame.maxy = window.maxy;
  frame.left = margins.left;
  frame.top = margins.top;
  frame.width = std::max(1, areaWidth - margins.left - margins.right);
  frame.height = std::max(1, areaHeight - margins.top - margins.bottom);
  return frame;
}

double ClampToPlot(double pixels) {
  // std::clamp would pass NaN through, because every comparison with it is false, so NaN is mapped
  // to 0 first.
  if (std::isnan(pixels)) return 0.0;
  return std::clamp(pixels, -kPlotClampPixels, kPlotClampPixels);
}

namespace {

// min and max are written only on success. The width must exceed 1e-12 of the larger end: a range
// near 1e6 must be wider than 1e-6.
bool acceptRange(double& min, double& max, double newMin, double newMax) {
  if (!ValidGraphRange(newMin, newMax)) return false;
  if (newMax - newMin < 1e-12 * std::fmax(std::fabs(newMin), std::fabs(newMax))) return false;
  min = newMin;
  max = newMax;
  return true;
}

}  // namespace

bool ScaleRange(double& min, double& max, double factor, std::optional<double> centre) {
  // 0 to 10 scaled by 1.05 about its middle 5 becomes -0.25 to 10.25.
  const double c = centre ? *centre : min + (max - min) / 2.0;
  return acceptRange(min, max, c + (min - c) * factor, c + (max - c) * factor);
}

bool ShiftRange(double& min, double& max, double fraction) {
  // 0 to 10 shifted by 0.01 becomes 0.1 to 10.1.
  const double shift = (max - min) * fraction;
  return acceptRange(min, max, min + shift, max + shift);
}

int ShiftedLeftMargin(int margin, int direction, int areaWidth) {
  const int wanted = margin - direction * kMarginStep;
  // The upper bound is at least 5, so the bounds stay ordered as std::clamp requires even when the
  // area is narrower than 10 pixels: margin 40, direction +1 gives 38.
  return std::clamp(wanted, 5, std::max(5, areaWidth / 2));
}

GraphWindowData NewGraphWindow(const TaskOptions& options) {
  GraphWindowData window;
  window.minx = window.defaultMinx = 0.0;
  // Both the current and the default range are set: ftime 9.6 rounds to 10, giving a maximum of
  // 11.
  window.maxx = window.defaultMaxx = std::round(options.ftime) + 1.0;
  window.miny = -1.0;
  window.maxy = 1.0;
  return window;
}

const char* GraphVariableName(int type) {
  // The order must match the units array below and the type numbers stored in the variables.
  static const char* const names[kGraphVariableTypes] = {"x",  "y", "vx",    "vy", "v", "ax",
                                                         "ay", "a", "angle", "w",  "e"};
  return type >= 0 && type < kGraphVariableTypes ? names[type] : "?";
}

const char* GraphVariableUnit(int type) {
  static const char* const units[kGraphVariableTypes] = {
      "m", "m", "m/s", "m/s", "m/s", "m/s^2", "m/s^2", "m/s^2", "rad", "rad/s", "rad/s^2"};
  return type >= 0 && type < kGraphVariableTypes ? units[type] : "";
}

const char* AngleIntervalName(int interval) { return interval == 1 ? "[-pi...pi]" : "[0...2*pi]"; }

std::optional<LocalText> AbscissaChoiceProblem(int abscissa, const GraphVariableData& variable1,
                                               const GraphVariableData& variable2) {
  const LocalText first = InterfaceText(TextId::Variable1NotSet);
  const LocalText second = InterfaceText(TextId::Variable2NotSet);
  const LocalText firstOfTwo = InterfaceText(TextId::Variable1NotSetOfTwo);
  // For abscissa 2, variable 2 is checked first and a missing variable 1 gets its own text; any
  // other abscissa needs nothing.
  if (abscissa == 1) {
    if (variable1.nr == 0) return first;
    if (variable2.nr == 0) return second;
  } else if (abscissa == 2) {
    if (variable2.nr == 0) return second;
    if (variable1.nr == 0) return firstOfTwo;
  }
  return std::nullopt;
}

GraphRangeCheck CheckGraphRanges(const GraphRangeTexts& texts) {
  GraphRangeCheck check;
  // Pairing each edit with its output lets one loop read all four; i is the field number reported
  // on failure.
  const std::string* fields[4] = {&texts.minx, &texts.maxx, &texts.miny, &texts.maxy};
  double* values[4] = {&check.minx, &check.maxx, &check.miny, &check.maxy};
  for (int i = 0; i < 4; ++i) {
    std::string text = *fields[i];
    // Blanks around the number do not matter; a decimal comma is taken as the point.
    text.erase(0, text.find_first_not_of(" \t"));
    // On an all-blank edit the first erase leaves it empty and this one erases from 0, so
    // ParseReal sees "" and refuses it.
    text.erase(text.find_last_not_of(" \t") + 1);
    // A text with two commas becomes "1.5.0" and is refused.
    std::replace(text.begin(), text.end(), ',', '.');
    const std::optional<double> value = ParseReal(text);
    if (!value) {
      check.problem = InterfaceText(TextId::IncorrectSymbol);
      check.field = i;
      // The first bad edit stops the check; later edits are not read.
      return check;
    }
    *values[i] = *value;
  }
  const LocalText notBelow = InterfaceText(TextId::RangeMinimumNotBelow);
  // x is checked before y, and the maximum's edit is the one reported.
  if (!ValidGraphRange(check.minx, check.maxx)) {
    check.problem = notBelow;
    check.field = 1;
  } else if (!ValidGraphRange(check.miny, check.maxy)) {
    check.problem = notBelow;
    check.field = 3;
  }
  return check;
}

namespace {

std::string shortest(float value) {
  char buffer[32];
  // std::to_chars writes the shortest text that reads back as the same float, with "." whatever
  // the locale.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string columnName(const GraphVariableData& variable) {
  return "body " + std::to_string(variable.nr) + " " + GraphVariableName(variable.typ_o) + " (" +
         GraphVariableUnit(variable.typ_o) + ")";
}

}  // namespace

std::string GraphSamplesCsv(const GraphWindowData& window, const GraphSamples& samples) {
  // A variable with nr 0 has no body and gets no column.
  const bool first = window.variable1.nr > 0;
  const bool second = window.variable2.nr > 0;
  std::string csv = "t (s)";
  if (first) csv += "," + columnName(window.variable1);
  if (second) csv += "," + columnName(window.variable2);
  csv += "\n";
  for (std::size_t i = 0; i < samples.time.size(); ++i) {
    csv += shortest(samples.time[i]);
    // The size checks give a shorter line, not an out-of-range read, when a value list has fewer
    // samples than the times.
    if (first && i < samples.value1.size()) csv += "," + shortest(samples.value1[i]);
    if (second && i < samples.value2.size()) csv += "," + shortest(samples.value2[i]);
    csv += "\n";
  }
  return csv;
}

}  // namespace mobrik
