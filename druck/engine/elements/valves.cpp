// Group 7, valves: globe and angle valves with fixed resistance coefficients, the gate valve by
// its relative opening, the cock and the swing valve by their angle.  All are calculated in the
// turbulent range only.
#include "engine/correlations.h"
#include "engine/element_rules.h"
#include "engine/elements/fields.h"

#include <array>

namespace druck {
namespace {

using namespace fields;

// Each entry pairs a kind of {group, number} with its input fields, its check and its turbulent ζ.
// Entries with zetaFromOption pick ζ by the option index instead of by an input value.
constexpr std::array<ElementSpec, 6> kElements = {{
    {.kind = {7, 1},
     .name = "Globe valve",
     .picture = 2401,
     .fields = {kD},
     .option = {"The valve is: ", {"forged", "cast"}},
     .check = PositiveDiameter,
     .section = Section::Circle,
     .zetaFromOption = true,
     .turbulent = [](ElementCase& c) { c.zeta(c.option() == 0 ? 6.5 : 4.0); }},
    {.kind = {7, 2},
     .name = "Globe valve Y-pattern",
     .picture = 2402,
     .fields = {kD},
     .check = PositiveDiameter,
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(2.0); }},
    {.kind = {7, 3},
     .name = "Angle valve",
     .picture = 2403,
     .fields = {kD},
     .check = PositiveDiameter,
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(3.0); }},
    {.kind = {7, 4},
     .name = "Gate valve",
     .picture = 2404,
     .fields = {kD, text("Height H:", "50", UnitPair::Mm)},
     .check =
         [](ElementChecks& c) {
           // Both the diameter and the height must be above zero before the ratio between them
           // means anything.
           c.positive({1, 2});
           // The ratio is tested only when both values are positive, so the division never sees
           // zero; a failed positive check has already added its own message. For example, D = 100
           // and H = 50 gives 0.5, which passes, while H = 10 gives 0.1, which fails; 0.125 and 1
           // themselves pass.
           if (c.v(1) > 0 && c.v(2) > 0 && !WithinClosedRange(c.v(2) / c.v(1), 0.125, 1)) {
             // The message focuses V1, the diameter, even though the height takes part in the
             // ratio as well.
             c.incorrect(
                 "The ratio height H / diameter of pipe D must be in the following range:\n"
                 "Maximal value: 1.0\nMinimal value: 0.125",
                 1);
           }
         },
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(GateValve(c.v(2), c.v(1))); }},
    {.kind = {7, 5},
     .name = "Cock",
     .picture = 2405,
     .fields = {kD, angle("30")},
     .check =
         [](ElementChecks& c) {
           // Only the diameter must be strictly positive; the angle may be zero.
           c.positive(1);
           c.notNegative(2);  // an open cock stands at 0 degrees
           // Exactly 50 degrees passes. A negative angle can add a second message here, because
           // the notNegative check does not stop the checks that follow it.
           if (c.v(2) > 50) c.incorrect("Angle w max. value: 50 degree!", 2);
         },
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(Cock(c.v(2))); }},
    {.kind = {7, 6},
     .name = "Swing valve",
     .picture = 2406,
     .fields = {kD, angle("30")},
     .check =
         [](ElementChecks& c) {
           c.positive(1);
           // As with the cock, zero degrees is allowed here.
           c.notNegative(2);
           // This uses the same pattern as the cock but with a limit of 70 degrees; 70 itself
           // passes.
           if (c.v(2) > 70) c.incorrect("Angle w max. value: 70 degree!", 2);
         },
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(SwingValve(c.v(2))); }},
}};

}  // namespace

// The group is built once as a static constexpr, and the reference stays valid for the whole
// program.
const ElementGroup& Valves() {
  static constexpr ElementGroup group{"Valves", kElements};
  return group;
}

}  // namespace druck
