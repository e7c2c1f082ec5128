// Axis ticks and graph numbers.
#include "graph/graph_axes.h"

#include <cmath>
#include <cstdio>

namespace mobrik {
namespace {

// The largest number of ticks an axis gets, whatever its range: a guard, never reached by the
// rule (at most about 100 majors of 5 divisions).
constexpr long kMaxTicks = 2000;

std::string fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// The power of ten P that brings a positive value into [1, 10).
int decade(double value) {
  int power = static_cast<int>(std::floor(std::log10(value)));
  // log10 may be off by one next to a power of ten.
  if (value / std::pow(10.0, power) >= 10.0) ++power;
  if (value / std::pow(10.0, power) < 1.0) --power;
  return power;
}

}  // namespace

std::string FormatGraphNumber(double value, int decimals) {
  if (std::isnan(value)) return "nan";
  std::string text = value < 0.0 ? "-" : "";
  double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) return text + "inf";
  if (magnitude <= 1e-25) return "0";
  int power = 0;
  while (magnitude >= 10.0) {
    magnitude /= 10.0;
    ++power;
  }
  while (magnitude <= 0.1) {
    magnitude *= 10.0;
    --power;
  }
  std::string digits = fixed(magnitude, decimals);
  if (digits.find('.') != std::string::npos) {
    while (digits.back() == '0' && digits[digits.size() - 2] != '.') digits.pop_back();
  }
  text += digits;
  if (power != 0) text += "e" + std::to_string(power);
  return text;
}

int TickMultiplier(double pixels, int divisions) {
  if (pixels >= 41) return 1;
  if (pixels >= 21) return 2;
  if (pixels >= 9) return 5;
  if (pixels >= 5) return 10;
  if (pixels >= 3) return 20;
  return divisions - 1;
}

AxisTicks ComputeAxisTicks(double min, double max, int pixels) {
  AxisTicks axis;
  if (pixels <= kTickedAxisPixels || !(min < max) || !std::isfinite(max - min)) return axis;
  const double larger = std::fmax(std::fabs(min), std::fabs(max));
  axis.exponent = static_cast<int>(std::trunc(std::log10(larger)));
  const double range = max - min;
  const int power = decade(range);
  const int divisions = static_cast<int>(10.0 * (range / std::pow(10.0, power)));
  const int multiplier = TickMultiplier(static_cast<double>(pixels) / divisions, divisions);
  axis.majorStep = std::pow(10.0, power) * multiplier * 0.1;
  if (axis.exponent != 0) axis.endLabel = "*10 " + std::to_string(axis.exponent);

  const double minor = axis.majorStep / 5.0;
  const double scale = std::pow(10.0, axis.exponent);
  // Tick k lies at k x minor; a little slack keeps the ends that rounding puts just outside.
  const double slack = 1e-9;
  const double first = std::ceil(min / minor - slack);
  const double last = std::floor(max / minor + slack);
  if (!(last - first < kMaxTicks)) return axis;
  for (double k = first; k <= last; k += 1.0) {
    AxisTick tick;
    tick.value = k == 0.0 ? 0.0 : k * minor;
    tick.major = std::fmod(k, 5.0) == 0.0;
    if (tick.major) tick.label = k == 0.0 ? "0" : FormatGraphNumber(tick.value / scale, 11);
    axis.ticks.push_back(tick);
  }
  return axis;
}

std::string MouseReadout(double x, double dx, double y, double dy) {
  return "( x=" + FormatGraphNumber(x, 8) + " \u00b1" + FormatGraphNumber(dx, 1) +
         "   |   y=" + FormatGraphNumber(y, 8) + " \u00b1" + FormatGraphNumber(dy, 1) + " )";
}

}  // namespace mobrik
