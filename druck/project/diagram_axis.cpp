// Axis divisions of the pressure-drop diagram.
#include "project/diagram_axis.h"

#include "engine/number_text.h"

#include <algorithm>
#include <cmath>

namespace druck {
namespace {

// Enough powers of ten for any finite double; the loops below never run longer.
constexpr int kMaxPowers = 400;

// The smallest value rounded down to one significant digit: 0.23 -> 0.2, 345 -> 300; values from
// 1 to 10 stay.
double oneSignificantDigit(double minimum) {
  if (minimum > 10) {
    double value = minimum;
    int k = 0;
    while (value >= 10 && k < kMaxPowers) {
      value /= 10;
      ++k;
    }
    return std::trunc(value) * std::pow(10.0, k);
  }
  if (minimum > 0 && minimum < 1) {
    double value = minimum;
    int k = 0;
    while (value <= 1 && k < kMaxPowers) {
      value *= 10;
      ++k;
    }
    return std::trunc(value) * std::pow(10.0, -k);
  }
  return minimum;
}

struct Step {
  double step = 1;
  double digit = 1;  // 1, 2, 2.5, 5 or 10
  int k = 0;         // the power of ten: step = digit / 10^k (small) or digit · 10^k (large)
  bool small = false;
  bool large = false;
};

// A tenth of the range, rounded to 1, 2, 2.5, 5 or 10 times a power of ten.
Step roundedStep(double s) {
  Step out;
  double scaled = s;
  double d = 0;
  if (s < 1) {
    out.small = true;
    while (!(scaled > 0.999) && out.k < kMaxPowers) {
      scaled *= 10;
      ++out.k;
    }
    d = std::nearbyint(scaled + 0.001);
  } else if (s >= 10) {
    out.large = true;
    while (scaled >= 10 && out.k < kMaxPowers) {
      scaled /= 10;
      ++out.k;
    }
    d = std::nearbyint(scaled);
  } else {
    d = std::nearbyint(s);
  }
  if (d == 3) {
    d = 2.5;
  } else if (d == 4 || d == 6 || d == 7) {
    d = 5;
  } else if (d == 8 || d == 9) {
    d = 10;
  }
  out.digit = d;
  out.step = out.small ? d * std::pow(10.0, -out.k) : out.large ? d * std::pow(10.0, out.k) : d;
  return out;
}

}  // namespace

AxisDivision DivideAxis(double minimum, double maximum, AxisKind kind) {
  AxisDivision axis;
  if (!std::isfinite(minimum) || !std::isfinite(maximum)) return axis;
  if (minimum > maximum) std::swap(minimum, maximum);
  double low = kind == AxisKind::Vertical ? oneSignificantDigit(minimum) : minimum;
  const bool negative = low < 0;
  if (!negative && 10 * low <= maximum) low = 0;
  double range = maximum - low;
  // A flat curve still gets an axis.
  if (!(range > 0)) range = maximum == 0 ? 1 : std::fabs(maximum);

  const Step step = roundedStep(range / 10);
  // Near the end of the doubles (ranges below 1e-300) the power of ten can vanish: one step then.
  if (!(step.step > 0) || !std::isfinite(step.step)) {
    axis.start = low;
    axis.step = range;
    axis.count = 1;
    axis.exponent = true;
    return axis;
  }
  axis.step = step.step;
  axis.start = negative ? std::floor(low / step.step) * step.step : low;
  // The axis reaches the largest value (1e-9 of a step spares a step for rounding noise).
  const double span = negative ? maximum - axis.start : range;
  axis.count = static_cast<int>(std::clamp(std::ceil(span / step.step - 1e-9), 1.0, 1000.0));
  // Where start + count · step falls short of the largest value by more than rounding, one step
  // more.
  while (axis.end() < maximum - 1e-9 * axis.step && axis.count < 1000) ++axis.count;

  // Label decimals by the step: below 1 as many as its power of ten (at most 3) and one more for
  // 2.5; from 1 to 10 one for 2.5 only; none from 10 on.  Steps below 0.001 and large steps
  // beyond 10³ (on the horizontal axis any step above 1000) are written in exponent notation.
  if (axis.step < 1) {
    axis.decimals = std::min(step.k, 3) + (step.digit == 2.5 ? 1 : 0);
    axis.exponent = axis.step < 0.001 * (1 - 1e-9);
  } else if (axis.step < 10) {
    axis.decimals = step.digit == 2.5 ? 1 : 0;
  } else {
    axis.decimals = 0;
    axis.exponent = step.k > 3 || (kind == AxisKind::Horizontal && axis.step > 1000);
  }
  return axis;
}

std::string AxisLabel(const AxisDivision& axis, int i) {
  double value = axis.value(i);
  // 0.1 · 3 - 0.3 is not 0: a division meant to be 0 is written so.
  if (std::fabs(value) < axis.step * 1e-9) value = 0;
  if (axis.exponent) {
    std::string text = FormatExponent(value);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
  }
  return FormatNumber(value, axis.decimals, false);
}

}  // namespace druck
