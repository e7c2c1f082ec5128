// Group 8, check valves: fixed resistance coefficients of the globe-lift valves, the swing check
// valve by its diameter.  All are calculated in the turbulent range only.
#include "engine/correlations.h"
#include "engine/element_rules.h"
#include "engine/elements/fields.h"

#include <array>

namespace druck {
namespace {

using namespace fields;

constexpr std::array<ElementSpec, 3> kElements = {{
    {.kind = {8, 1},
     .name = "Check valve globe lift",
     .picture = 2501,
     .fields = {kD},
     .check = PositiveDiameter,
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(5.5); }},
    {.kind = {8, 2},
     .name = "Check valve, Y-pattern globe lift",
     .picture = 2502,
     .fields = {kD},
     .check = PositiveDiameter,
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(2.5); }},
    {.kind = {8, 3},
     .name = "Check valve swing",
     .picture = 2503,
     .fields = {kD},
     .check = PositiveDiameter,
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(SwingCheckValve(c.v(1))); }},
}};

}  // namespace

const ElementGroup& CheckValves() {
  static constexpr ElementGroup group{"Check valves", kElements};
  return group;
}

}  // namespace druck
