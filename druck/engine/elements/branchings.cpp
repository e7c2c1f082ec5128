// Group 5, branchings of the current: tees with fixed resistance coefficients, the dividing and
// combining branch with the share of the branch flow, and Y-pipes by table.  All are calculated
// in the turbulent range only.
#include "engine/correlations.h"
#include "engine/element_rules.h"
#include "engine/elements/fields.h"

#include <array>

namespace druck {
namespace {

using namespace fields;

void branchChecks(ElementChecks& c) {
  c.positive({1, 2});
  c.notNegative(3);  // a sharp edge has radius 0
  c.positiveBelow(4, 180);
}

// The shape of a branching: q = Qb / Q the share of the branch flow, n = (D2 / D1)² the area
// ratio, r = R / D1 the relative radius of the branch's edge.
struct Branching {
  double q;
  double n;
  double r;
};

Branching branchingOf(const ElementCase& c) {
  const double ratio = c.v(2) / c.v(1);
  return {c.branchFlowM3h() / c.flowM3h(), ratio * ratio, c.v(3) / c.v(1)};
}

// ζ of the passage and ζb of the branch, both referred to w1; the branch's pressure drop in mbar.
void branch(ElementCase& c, double zeta, double zetaBranch) {
  CalcResult& r = c.result();
  r.zetaBranch = zetaBranch;
  r.dpBranchMbar = zetaBranch / 2 / 100000 * c.densityKgM3() * c.w1() * c.w1() * 1000;
  c.zeta(zeta);
}

constexpr FieldSpec kBranchD1{"Diameter D1:", "", true, UnitPair::Mm};
constexpr FieldSpec kBranchD2 = text("Diameter D2:", "50", UnitPair::Mm);
constexpr FieldSpec kBranchR = text("Radius R:", "0", UnitPair::Mm);
constexpr FieldSpec kBranchW = text("Angle w in degree:", "45", UnitPair::None);

constexpr std::array<ElementSpec, 8> kElements = {{
    {.kind = {5, 1},
     .name = "Tee, sharp edged",
     .picture = 2201,
     .fields = {kD},
     .check = PositiveDiameter,
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(1.3); }},
    {.kind = {5, 2},
     .name = "Tee, globular",
     .picture = 2202,
     .fields = {kD},
     .check = PositiveDiameter,
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(5.0); }},
    {.kind = {5, 3},
     .name = "Tee, rounded bottom plain",
     .picture = 2203,
     .fields = {kD},
     .check = PositiveDiameter,
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(0.7); }},
    {.kind = {5, 4},
     .name = "Tee, globular neck rounded",
     .picture = 2204,
     .fields = {kD},
     .check = PositiveDiameter,
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(0.9); }},
    {.kind = {5, 5},
     .name = "Branch flowing asunder",
     .picture = 2205,
     .fields = {kBranchD1, kBranchD2, kBranchR, kBranchW},
     .extra = ExtraWindow::BranchFlow,
     .check = branchChecks,
     .section = Section::Branch,
     .turbulent =
         [](ElementCase& c) {
           const Branching b = branchingOf(c);
           branch(c, DividingPassage(b.q), DividingBranch(c.v(4), b.r, b.n, b.q));
         }},
    {.kind = {5, 6},
     .name = "Branch flowing together",
     .picture = 2206,
     .fields = {kBranchD1, kBranchD2, kBranchR, kBranchW},
     .extra = ExtraWindow::BranchFlow,
     .check = branchChecks,
     .section = Section::Branch,
     .turbulent =
         [](ElementCase& c) {
           const Branching b = branchingOf(c);
           branch(c, CombiningPassage(c.v(4), b.r, b.n, b.q),
                  CombiningBranch(c.v(4), b.r, b.n, b.q));
         }},
    {.kind = {5, 7},
     .name = "Y-pipe straight",
     .picture = 2207,
     .fields = {kD, angle("45")},
     .check =
         [](ElementChecks& c) {
           c.positive({1, 2});
           if (c.v(2) > 90) c.incorrect("Angle max. value: 90 degree!", 2);
         },
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(YPipeStraight(c.v(2))); }},
    {.kind = {5, 8},
     .name = "Y-pipe bent",
     .picture = 2208,
     .fields = {kD, text("Radius R:", "100", UnitPair::Mm)},
     .check =
         [](ElementChecks& c) {
           c.positive({1, 2});
           if (c.v(1) > 0 && c.v(2) > 0 && !WithinClosedRange(c.v(2) / c.v(1), 0.5, 2)) {
             c.incorrect(
                 "The ratio radius R / diameter of pipe Dmust be in the following range:\n"
                 "Maximal value: 2.0\nMinimal value: 0.5",
                 2);
           }
         },
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(YPipeBent(c.v(2), c.v(1))); }},
}};

}  // namespace

const ElementGroup& Branchings() {
  static constexpr ElementGroup group{"Brandings of current", kElements};
  return group;
}

}  // namespace druck
