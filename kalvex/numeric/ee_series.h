// Preferred component values of the E6, E12 and E24 series: the nearest value and the next value
// above or below a given one.
#pragma once

#include <stdexcept>

namespace kalvex {

// Series codes as the worksheets' option groups offer them.
enum SeriesCode : int { kSeriesE6 = 0, kSeriesE12 = 1, kSeriesE24 = 2 };

// A series code outside 0..2: "Internal error - component series ss?? missing from program".
class SeriesError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The preferred value nearest to x > 0 (a mantissa exactly on a switching threshold rounds down);
// 0 is returned unchanged.  A negative or non-finite x throws NumericError.
double nearestPreferred(int series, double x);

// The next preferred value above x (a value already in the series moves one step up).
double nextPreferredAbove(int series, double x);

// The next preferred value below x (a value already in the series moves one step down).
double nextPreferredBelow(int series, double x);

}  // namespace kalvex
