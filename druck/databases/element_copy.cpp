// Copies from the reference databases into the element panel.
#include "databases/element_copy.h"

#include <string>

namespace druck {

void TakeFittingIntoElement(ElementPanel& panel, std::string_view diameterMm,
                            std::string_view coefficient) {
  // Selecting the element rebuilds the panel, so the fields must be written after this call or
  // they would be lost.
  SelectElement(panel, kResistanceCoefficientElement);
  panel.fields[0].text = std::string(diameterMm);
  // Unit index 0 is millimetres.
  panel.fields[0].unitIndex = 0;
  panel.fields[1].text = std::string(coefficient);
}

bool TakeDiameterIntoElement(ElementPanel& panel, const CopiedDiameter& diameter) {
  PanelField& first = panel.fields[0];
  // Only a first field measured as a length in mm takes the diameter. For any other quantity the
  // panel is left unchanged.
  if (first.unit != UnitPair::Mm) return false;
  first.text = diameter.text;
  // Index 1 selects inches for a diameter copied in inches.
  first.unitIndex = diameter.inches ? 1 : 0;
  return true;
}

}  // namespace druck
