// Preferred component values of the E6, E12 and E24 series.
#include "numeric/ee_series.h"

#include <array>
#include <cmath>
#include <span>

#include "numeric/formats.h"

namespace kalvex {
namespace {

// Mantissas of each series and, after entry i, the threshold between entry i and entry i + 1 (the
// geometric mean of the two, the last one towards 10), stored as the values the worksheets use.
constexpr std::array<double, 6> kE6 = {1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
constexpr std::array<double, 6> kE6Thresholds = {1.22474487, 1.81659021, 2.69443872,
                                                 3.93827373, 5.65331761, 8.24621125};
constexpr std::array<double, 12> kE12 = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
constexpr std::array<double, 12> kE12Thresholds = {
    1.09544512, 1.34164079, 1.64316767, 1.98997487, 2.43721152, 2.98496231,
    3.58747822, 4.28135493, 5.13030214, 6.17089945, 7.46726188, 9.05538514};
constexpr std::array<double, 24> kE24 = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0,
                                         2.2, 2.4, 2.7, 3.0, 3.3, 3.6, 3.9, 4.3,
                                         4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
constexpr std::array<double, 24> kE24Thresholds = {
    1.04880885, 1.14891253, 1.2489996,  1.396424,   1.54919334, 1.69705628,
    1.8973666,  2.0976177,  2.29782506, 2.54558441, 2.84604989, 3.14642655,
    3.44673759, 3.7469988,  4.09511905, 4.49555336, 4.89591667, 5.34415569,
    5.89236795, 6.49307323, 7.14142843, 7.84219357, 8.63828687, 9.53939201};

// How close a mantissa must be to a series entry to count as that entry.
constexpr double kSameValue = 0.0001;

struct Series {
  std::span<const double> entries;
  std::span<const double> thresholds;
};

Series seriesOf(int code) {
  switch (code) {
    case kSeriesE6: return {kE6, kE6Thresholds};
    case kSeriesE12: return {kE12, kE12Thresholds};
    case kSeriesE24: return {kE24, kE24Thresholds};
    default: throw SeriesError("Internal error - component series ss?? missing from program");
  }
}

// entry * 10^exponent, dividing for negative exponents so that 8.2e-1 is the double nearest 0.82.
double scaled(double entry, int exponent) {
  return exponent >= 0 ? entry * std::pow(10.0, exponent) : entry / std::pow(10.0, -exponent);
}

}  // namespace

double nearestPreferred(int code, double x) {
  const Series series = seriesOf(code);
  if (x == 0.0) return x;
  const Decomposition parts = Decompose(x);
  const int n = static_cast<int>(series.entries.size());
  int i = n - 1;
  while (i >= 0 && !(parts.mantissa > series.thresholds[static_cast<std::size_t>(i)])) --i;
  if (i == n - 1) return scaled(series.entries[0], parts.exponent + 1);
  return scaled(series.entries[static_cast<std::size_t>(i + 1)], parts.exponent);
}

double nextPreferredAbove(int code, double x) {
  const Series series = seriesOf(code);
  if (x == 0.0) return x;
  const Decomposition parts = Decompose(x);
  for (double entry : series.entries) {
    if (entry - kSameValue > parts.mantissa) return scaled(entry, parts.exponent);
  }
  return scaled(series.entries[0], parts.exponent + 1);
}

double nextPreferredBelow(int code, double x) {
  const Series series = seriesOf(code);
  if (x == 0.0) return x;
  const Decomposition parts = Decompose(x);
  const std::size_t n = series.entries.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (series.entries[i] + kSameValue >= parts.mantissa) {
      return i > 0 ? scaled(series.entries[i - 1], parts.exponent)
                   : scaled(series.entries[n - 1], parts.exponent - 1);
    }
  }
  return scaled(series.entries[n - 1], parts.exponent);
}

}  // namespace kalvex
