// The divisions of a diagram axis: where it starts, a rounded step (1, 2, 2.5, 5 or 10 times a
// power of ten), how many steps it has and how its labels are written.  The vertical axis of the
// pressure-drop curve starts from its smallest value rounded down to one significant digit, or
// from 0 when that is at most a tenth of the largest value; the horizontal axis from the first
// flow, or from 0 likewise.
#pragma once

#include <string>

namespace druck {

enum class AxisKind { Vertical, Horizontal };

struct AxisDivision {
  double start = 0;
  double step = 1;
  int count = 1;     // steps: the axis has count + 1 divisions and ends at start + count · step
  int decimals = 0;  // of the labels
  bool exponent = false;  // labels in exponent notation

  double value(int i) const { return start + i * step; }
  double end() const { return value(count); }
};

// The division of an axis over [minimum, maximum].  A range of zero (a flat curve) takes |maximum|
// as its range (1 when that is 0 too); a negative minimum is rounded down to a multiple of the
// step instead of starting the axis at 0.  The axis always reaches `maximum`.  Every loop is
// bounded, whatever the numbers.
AxisDivision DivideAxis(double minimum, double maximum, AxisKind kind);

// The label of division `i`: `decimals` decimals, or the exponent form ("2.50E+0004").
std::string AxisLabel(const AxisDivision& axis, int i);

}  // namespace druck
