// Group 3, changes of section: enlargements and contractions between the diameters D1 (inlet,
// V1) and D2 (outlet, V2).  Both sections must be turbulent; the gradual ones add the friction
// along their cone.
#include "engine/correlations.h"
#include "engine/element_rules.h"
#include "engine/elements/fields.h"

#include <array>

namespace druck {
namespace {

using namespace fields;

void enlargementChecks(ElementChecks& c) {
  c.positive({1, 2});
  if (c.v(1) >= c.v(2)) {
    c.incorrect("The diameter of pipe D1 must be smaller than the diameter of pipe D2!", 1);
  }
}

void contractionChecks(ElementChecks& c) {
  c.positive({1, 2});
  if (c.v(1) <= c.v(2)) {
    c.incorrect("The diameter of pipe D1 must be bigger than the diameter of pipe D2!", 1);
  }
}

// The loss of a change of section: ζ referred to the velocity `referenceMs` plus the change of
// dynamic pressure between the sections, in bar.  A laminar outlet (Re2 < 2320) is rejected,
// but the result is still computed.
void changeOfSection(ElementCase& c, double zeta, double referenceMs) {
  if (c.re2() < kLaminarLimit) c.rejectLaminar();
  CalcResult& r = c.result();
  const double rho = c.densityKgM3();
  r.zeta = zeta;
  r.dpBar = zeta / 2 / 100000 * rho * referenceMs * referenceMs +
            rho / 2 * (c.w2() * c.w2() - c.w1() * c.w1()) / 100000;
}

constexpr std::array<ElementSpec, 4> kElements = {{
    {.kind = {3, 1},
     .name = "Sudden enlargement",
     .picture = 1801,
     .fields = {kD1, d2("100")},
     .check = enlargementChecks,
     .section = Section::TwoCircles,
     .turbulent =
         [](ElementCase& c) {
           // Borda-Carnot: ζ = (A2/A1 − 1)², referred to w2.
           const double areaRatio = c.v(2) * c.v(2) / (c.v(1) * c.v(1));
           changeOfSection(c, (areaRatio - 1) * (areaRatio - 1), c.w2());
         }},
    {.kind = {3, 2},
     .name = "Gradual enlargement",
     .picture = 1802,
     .fields = {kD1, d2("100"), angle("10")},
     .check =
         [](ElementChecks& c) {
           enlargementChecks(c);
           c.positiveBelow(3, 90);
         },
     .section = Section::TwoCircles,
     .friction = true,
     .turbulent =
         [](ElementCase& c) {
           const double lambda = c.friction(c.v(1));
           changeOfSection(c, Diffuser(lambda, c.v(3), c.v(2), c.v(1)), c.w1());
         }},
    {.kind = {3, 3},
     .name = "Sudden contraction",
     .picture = 1803,
     .fields = {kD1, d2("50")},
     .check = contractionChecks,
     .section = Section::TwoCircles,
     .turbulent =
         [](ElementCase& c) { changeOfSection(c, SuddenContraction(c.v(2), c.v(1)), c.w2()); }},
    {.kind = {3, 4},
     .name = "Gradual contraction",
     .picture = 1804,
     .fields = {kD1, d2("50"), angle("10")},
     .check =
         [](ElementChecks& c) {
           contractionChecks(c);
           // A cone angle strictly between 0 and 90 degrees, as for the gradual enlargement.
           c.positiveBelow(3, 90);
         },
     .section = Section::TwoCircles,
     .friction = true,
     .turbulent =
         [](ElementCase& c) {
           const double lambda = c.friction(c.v(1));
           changeOfSection(c, Confuser(lambda, c.v(3), c.v(2), c.v(1)), c.w2());
         }},
}};

}  // namespace

const ElementGroup& ChangesOfSection() {
  static constexpr ElementGroup group{"Changes of section", kElements};
  return group;
}

}  // namespace druck
