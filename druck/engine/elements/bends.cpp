// Group 4, bends: circular and rectangular bends by angle and relative radius, bends of segments
// and cast-iron bends by table, miter bends by their correlation with the friction number.  All
// are calculated in the turbulent range only.
#include "engine/correlations.h"
#include "engine/element_rules.h"
#include "engine/elements/fields.h"

#include <array>

namespace druck {
namespace {

using namespace fields;

// The circular and the rectangular bend share this radius field, which defaults to 100 mm.
constexpr FieldSpec kRadius = text("Radius R:", "100", UnitPair::Mm);

constexpr std::array<ElementSpec, 6> kElements = {{
    {.kind = {4, 1},
     .name = "Circular bend",
     .picture = 2101,
     .fields = {kD, kRadius, angle("90")},
     .option = {"The surface of pipe is: ", {"smooth", "rough"}},
     .check =
         [](ElementChecks& c) {
           c.positive({1, 2, 3});
           // The angle limit is a separate test, so 0 gets the "positive" message from the check
           // above and 200 gets this one.
           if (c.v(3) > 180) c.incorrect("Angle max. value: 180 degree!", 3);
           // The guard avoids dividing by a diameter that has already failed its check. With D =
           // 100, R = 100 gives a ratio of 1 and is accepted; R = 1001 gives 10.01 and is refused.
           if (c.v(1) > 0 && c.v(2) > 0 && !WithinClosedRange(c.v(2) / c.v(1), 1, 10)) {
             c.incorrect(
                 "Ratio radius R / diameter of pipe D must be in the following range:\n"
                 "Maximal value: 10\nMinimal value:  1",
                 1);
           }
         },
     .section = Section::Circle,
     .zetaFromOption = true,
     .turbulent =
         [](ElementCase& c) { c.zeta(CircularBend(c.v(3), c.v(2), c.v(1), c.option() == 1)); }},
    {.kind = {4, 2},
     .name = "Bend of segments",
     .picture = 2102,
     .fields = {kD, angle("90")},
     .check =
         [](ElementChecks& c) {
           c.positive({1, 2});
           if (c.v(2) > 90) c.incorrect("Angle max. value: 90 degree!", 2);
         },
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(BendOfSegments(c.v(2))); }},
    {.kind = {4, 3},
     .name = "Cast iron bend",
     .picture = 2103,
     .fields = {FieldSpec{"Diameter of pipe:", "", true, UnitPair::Mm}},
     .check =
         [](ElementChecks& c) {
           c.positive(1);
           // The range is tested on V1 in mm. A diameter of 0 fails both checks and gives two
           // messages; 49 fails only this one.
           if (!WithinClosedRange(c.v(1), 50, 500)) {
             c.incorrect(
                 "The diameter of pipe must be in the following range:\n"
                 "Maximal value: 500 mm = 19 in.\nMinimal value:  50 mm = 1.9 in.",
                 1);
           }
         },
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(CastIronBend(c.v(1))); }},
    {.kind = {4, 4},
     .name = "Rectangular bend",
     .picture = 2104,
     .fields = {kWidthB, kHeightH, kRadius, text("Angle w:", "90", UnitPair::None)},
     .extra = ExtraWindow::Surface,
     .check =
         [](ElementChecks& c) {
           c.positive({1, 2, 3, 4});
           if (c.v(4) > 180) c.incorrect("Angle w max. value: 180 degree!", 4);
           const double b = c.v(1);
           const double h = c.v(2);
           const double r = c.v(3);
           if (b > 0 && h > 0) {
             // The radius relative to the hydraulic diameter, R / dh.
             const double ratio = (b + h) * r / (2 * b * h);
             if (BelowBound(ratio, 1)) {
               c.incorrect(
                   "A calculation with the specified data is not possible!\nPlease enlarge the "
                   "radius R or reduce the width of pipe B or reduce the height of pipe H.",
                   1);
             }
             // The ratio cannot be below 1 and above 10 at once, so at most one of these two
             // messages appears; both put the focus on V1.
             if (AboveBound(ratio, 10)) {
               c.incorrect(
                   "A calculation with the specified data is not possible!\nPlease reduce the "
                   "radius R or enlarge the width of pipe B or enlarge the height of pipe H.",
                   1);
             }
           }
         },
     .section = Section::Rectangle,
     .zetaFromOption = true,
     .turbulent =
         [](ElementCase& c) {
           // dh comes from the result, which is already filled for the rectangular section before
           // the rule runs; the arguments are angle V4, radius V3, height V2, width V1, and option
           // 1 for a rough surface.
           c.zeta(RectangularBend(c.dh(), c.v(4), c.v(3), c.v(2), c.v(1), c.option() == 1));
         }},
    {.kind = {4, 5},
     .name = "Miter bend, circular",
     .picture = 2105,
     .fields = {kD, angle("45")},
     .check =
         [](ElementChecks& c) {
           c.positive({1, 2});
           if (c.v(2) > 180) c.incorrect("Angle w max. value: 180 degree!", 2);
         },
     .section = Section::Circle,
     .friction = true,
     .turbulent =
         [](ElementCase& c) {
           // The call stores λ in the result for display; MiterBend is given Re1 and the roughness
           // and works its value out itself.
           c.friction(c.v(1));
           c.zeta(MiterBend(c.re1(), c.roughnessMm(), c.v(1), c.v(2)));
         }},
    {.kind = {4, 6},
     .name = "Miter bend, rectangular",
     .picture = 2106,
     .fields = {kWidthB, kHeightH, angle("45")},
     .check =
         [](ElementChecks& c) {
           c.positive({1, 2, 3});
           if (c.v(3) > 180) c.incorrect("Angle w max. value: 180 degree!", 3);
         },
     .section = Section::Rectangle,
     .friction = true,
     .turbulent =
         [](ElementCase& c) {
           // The rectangular miter bend uses the hydraulic diameter for both λ and MiterBend.
           c.friction(c.dh());
           c.zeta(MiterBend(c.re1(), c.roughnessMm(), c.dh(), c.v(3)));
         }},
}};

}  // namespace

const ElementGroup& Bends() {
  // The group is a constexpr static, so the returned reference stays valid for the whole program.
  static constexpr ElementGroup group{"Bends", kElements};
  return group;
}

}  // namespace druck
