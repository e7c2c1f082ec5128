// Group 10, diverse: a vertical difference (the static pressure of a column of the medium) and an
// element of known resistance coefficient.
#include "engine/element_rules.h"
#include "engine/elements/fields.h"

#include <array>

namespace druck {
namespace {

using namespace fields;

// The static pressure of a column of height V1 (m; negative for a drop in height), in bar.  The
// medium does not move through it, so it holds in either range.
void staticHead(ElementCase& c) { c.result().dpBar = c.v(1) * c.densityKgM3() * 9.81 / 100000; }

constexpr std::array<ElementSpec, 2> kElements = {{
    {.kind = {10, 1},
     .name = "Vertical difference",
     .picture = 2801,
     .fields = {text("Vertical difference H:", "10", UnitPair::M)},
     // A negative height difference is a drop in height and is accepted.
     .check = [](ElementChecks&) {},
     .section = Section::None,
     .laminar = staticHead,
     .turbulent = staticHead},
    {.kind = {10, 2},
     .name = "Resistance coefficient",
     .picture = 2802,
     .fields = {FieldSpec{"Diameter of element D:", "", true, UnitPair::Mm},
                text("Resistance coefficient:", "2", UnitPair::None)},
     // The diameter carries the velocity that the coefficient refers to.
     .check = PositiveDiameter,
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(c.v(2)); }},
}};

}  // namespace

const ElementGroup& Diverse() {
  static constexpr ElementGroup group{"Diverse", kElements};
  return group;
}

}  // namespace druck
