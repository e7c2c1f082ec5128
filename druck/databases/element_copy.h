// What the reference databases write into the element panel of the main window.
#pragma once

#include "databases/pipe_tables.h"
#include "engine/catalogue.h"

#include <string_view>

namespace druck {

// The element given by its resistance coefficient.
inline constexpr ElementKind kResistanceCoefficientElement{10, 2};

// A fitting taken as element: "Resistance coefficient" becomes the current element (the panel is
// rebuilt), its diameter gets `diameterMm` with the unit "mm" and its coefficient `coefficient`.
void TakeFittingIntoElement(ElementPanel& panel, std::string_view diameterMm,
                            std::string_view coefficient);

// A pipe's internal diameter into the first input with the unit "mm" or "in.".  False, and the
// panel unchanged, when the current element's first input is no length in mm (a cross-section
// area, a height difference), where a diameter would be read as a wrong quantity.
bool TakeDiameterIntoElement(ElementPanel& panel, const CopiedDiameter& diameter);

}  // namespace druck
