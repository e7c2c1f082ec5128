// Input fields that several element groups share: the diameter fields, the sides of a rectangle,
// the length of a straight pipe, angles.
#pragma once

#include "engine/catalogue.h"

#include <string_view>

namespace druck::fields {

inline constexpr FieldSpec kNone{};
// V1 of most elements: it keeps the diameter typed for the element before.
inline constexpr FieldSpec kD{"Diameter of pipe D:", "", true, UnitPair::Mm};
inline constexpr FieldSpec kD1{"Diameter of pipe D1:", "", true, UnitPair::Mm};
inline constexpr FieldSpec kWidthB{"Width of pipe B:", "", true, UnitPair::Mm};
inline constexpr FieldSpec kHeightH{"Height of pipe H:", "", true, UnitPair::Mm};
inline constexpr FieldSpec kLength1{"Length of pipe L:", "1.0", false, UnitPair::M};

// A field with its own label and default text.
constexpr FieldSpec text(std::string_view label, std::string_view defaultText, UnitPair unit) {
  return {label, defaultText, false, unit};
}
// "Angle w:" in degrees.
constexpr FieldSpec angle(std::string_view defaultText) {
  return {"Angle w:", defaultText, false, UnitPair::Degree};
}
// "Diameter of pipe D2:" in mm.
constexpr FieldSpec d2(std::string_view defaultText) {
  return {"Diameter of pipe D2:", defaultText, false, UnitPair::Mm};
}

}  // namespace druck::fields
