// The axes of a graph window: where the ticks go, how their numbers are written, and the
// read-out of the mouse position.
//
// Ticks: the range is brought into [1, 10) by a power of ten P; with N = the integer part of ten
// times that and D = the axis length in pixels / N, the step multiplier is 1, 2, 5, 10 or 20 as D
// falls below 41, 21, 9, 5 and 3 pixels (N - 1 below 3); the major step is 10^P x multiplier x
// 0.1, with five minor divisions.  Labels show the value divided by 10^E, E the integer part of
// log10 of the larger end, and the axis end shows "*10 E" when E is not 0.
#pragma once

#include <string>
#include <vector>

namespace mobrik {

// Axes shorter than this carry no ticks.
constexpr int kTickedAxisPixels = 60;

// A number as graph labels and the status bar write it: "-" for negative values, "0" at or
// below 1e-25, else the magnitude brought into (0.1, 10) by powers of ten, written with
// `decimals` decimals, trailing zeros dropped while one decimal is left, and "e" with the power
// when it is not 0.  1234 -> "1.234e3", 0.00012 -> "0.12e-3", 2 -> "2.0".
std::string FormatGraphNumber(double value, int decimals);

// The step multiplier for `pixels` per tenth of the normalized range, `divisions` = N.
int TickMultiplier(double pixels, int divisions);

struct AxisTick {
  double value = 0.0;
  bool major = false;
  std::string label;  // majors only: value / 10^E by the number rule (11 decimals), "0" at 0
};

struct AxisTicks {
  int exponent = 0;             // E
  double majorStep = 0.0;       // 10^P x multiplier x 0.1
  std::string endLabel;         // "*10 E", empty when E is 0
  std::vector<AxisTick> ticks;  // ascending, within [min, max]
};

// The ticks of an axis from min to max (min < max, both finite) drawn over `pixels`; none when
// the axis is not longer than kTickedAxisPixels.
AxisTicks ComputeAxisTicks(double min, double max, int pixels);

// "( x=X ±DX   |   y=Y ±DY )" with 8 decimals for the values and 1 for the resolutions.
std::string MouseReadout(double x, double dx, double y, double dy);

}  // namespace mobrik
