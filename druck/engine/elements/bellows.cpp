// Group 6, bellows: the corrugated compensator by its number of ridges, the lyra bend by its
// kind, the U-bend by its relative length.  All are calculated in the turbulent range only.
#include "engine/correlations.h"
#include "engine/element_rules.h"
#include "engine/elements/fields.h"

#include <array>

namespace druck {
namespace {

using namespace fields;

constexpr std::array<ElementSpec, 3> kElements = {{
    {.kind = {6, 1},
     .name = "Compensator corrugated tube",
     .picture = 2301,
     .fields = {kD, text("Quantity of ridges:", "3", UnitPair::Pieces)},
     .check =
         [](ElementChecks& c) {
           c.positive({1, 2});
         },
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(0.2 * c.v(2)); }},
    {.kind = {6, 2},
     .name = "Lyra-bend",
     .picture = 2302,
     .fields = {kD},
     .option = {"Kind of bend: ", {"smooth", "corrugated"}},
     .check = PositiveDiameter,
     .section = Section::Circle,
     .zetaFromOption = true,
     .turbulent = [](ElementCase& c) { c.zeta(c.option() == 0 ? 0.7 : 1.4); }},
    {.kind = {6, 3},
     .name = "U-bend",
     .picture = 2303,
     .fields = {kD, text("Length of pipe L:", "200", UnitPair::Mm)},
     .check =
         [](ElementChecks& c) {
           c.positive(1);
           c.notNegative(2);
           if (c.v(1) > 0 && AboveBound(c.v(2) / c.v(1), 10)) {
             c.incorrect("The ratio lenght of pipe L / diameter of pipe D must be smaller than 10!",
                         1);
           }
         },
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(UBend(c.v(2), c.v(1))); }},
}};

}  // namespace

const ElementGroup& Bellows() {
  static constexpr ElementGroup group{"Bellows", kElements};
  return group;
}

}  // namespace druck
