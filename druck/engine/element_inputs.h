// Reading the element panel into numbers in internal units, and the per-element checks that the
// numbers must pass before a calculation runs.  Failures come back as messages in order.
#pragma once

#include "engine/catalogue.h"
#include "engine/messages.h"

#include <array>

namespace druck {

// The message fields of V1..V4, in order.
inline constexpr std::array<Field, 4> kElementFields = {Field::V1, Field::V2, Field::V3, Field::V4};

// The element inputs in internal units: V1..V4 as the element's fields say (dimensions in mm,
// lengths in m, area in m², angles in degrees, counts, a resistance coefficient), and the
// quantity of elements.
struct ElementValues {
  std::array<double, 4> v{};
  double quantity = 1;
};

// Reads V1, V2, V3, V4 and the quantity in this order with ReadNumber and converts V1..V3 by
// their chosen units.  Fields the element does not show read as 0.  The first unreadable field
// stops the reading with the "Incorrect input in the input field" message naming its label.
bool ReadElementInputs(const ElementPanel& panel, ElementValues& values, Messages& messages);

// The checks of the element `kind` on values in internal units, then quantity > 0.  Every check
// runs even after one has failed, so one attempt can give several messages.  True when all pass.
bool CheckElementInputs(ElementKind kind, const ElementValues& values, Messages& messages);

// Closed-range test of a ratio computed in double precision: ratios of typed decimal numbers
// land a few units in the last place beside the bound ((80/100)² is 0.6400000000000001), so the
// bounds are widened by a relative 1e-12, far below any difference a typed digit can make.
bool WithinClosedRange(double x, double low, double high);

// One side of such a range: x lies above the upper bound `high`, or below the lower bound `low`,
// by more than the same relative 1e-12.
bool AboveBound(double x, double high);
bool BelowBound(double x, double low);

}  // namespace druck
