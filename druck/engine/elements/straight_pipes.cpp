// Group 1, straight pipes: the loss of a length of pipe by the friction number, λ · L / d.
// Circular, rectangular and ring pipes also have a laminar friction number; "Other form" is
// calculated in the turbulent range only.
#include "engine/correlations.h"
#include "engine/element_rules.h"
#include "engine/elements/fields.h"

#include <array>

namespace druck {
namespace {

using namespace fields;

// λ and the Darcy-Weisbach pressure drop of a pipe of `lengthM` with the (hydraulic) diameter
// `dMm`: dp = λ · L / d · ρ w1² / 2, in bar.  ζ stays as it is.
void pipeLoss(ElementCase& c, double lambda, double lengthM, double dMm) {
  CalcResult& r = c.result();
  r.lambda = lambda;
  r.dpBar = 0.01 * lambda * lengthM * c.densityKgM3() * c.w1() * c.w1() / (2 * dMm);
}

// As pipeLoss, with the pipe's resistance coefficient ζ = λ · L / d.
void pipe(ElementCase& c, double lambda, double lengthM, double dMm) {
  c.result().zeta = lambda * lengthM / dMm * 1000;
  pipeLoss(c, lambda, lengthM, dMm);
}

void positiveSides(ElementChecks& c) { c.positive({1, 2, 3}); }

// The laminar friction number of a rectangle V1 × V2 over the length V3; a non-circular pipe
// shows no ζ in the laminar range.
void laminarRectangle(ElementCase& c) {
  pipeLoss(c, LaminarRectangle(c.v(2), c.v(1), c.re1()), c.v(3), c.dh());
}

// The turbulent friction number of the hydraulic diameter over the length V3.
void turbulentNonCircular(ElementCase& c) { pipe(c, c.friction(c.dh()), c.v(3), c.dh()); }

constexpr std::array<ElementSpec, 5> kElements = {{
    {.kind = {1, 1},
     .name = "circular",
     .picture = 1601,
     .fields = {kD, kLength1},
     .check =
         [](ElementChecks& c) {
           c.positive({1, 2});
         },
     .section = Section::Circle,
     .friction = true,
     .laminar = [](ElementCase& c) { pipe(c, 64 / c.re1(), c.v(2), c.v(1)); },
     .turbulent = [](ElementCase& c) { pipe(c, c.friction(c.v(1)), c.v(2), c.v(1)); }},
    {.kind = {1, 2},
     .name = "rectangular",
     .picture = 1602,
     .fields = {kWidthB, kHeightH, kLength1},
     .check = positiveSides,
     .section = Section::Rectangle,
     .friction = true,
     .laminar = laminarRectangle,
     .turbulent = turbulentNonCircular},
    {.kind = {1, 3},
     .name = "Circular ring",
     .picture = 1603,
     .fields = {kD, text("Internal diameter of pipe Di:", "50", UnitPair::Mm),
                text("Lenght of pipe L:", "1.0", UnitPair::M)},
     .check =
         [](ElementChecks& c) {
           c.positive({1, 2, 3});
           const double d = c.v(1);
           const double di = c.v(2);
           if (d <= di) {
             c.incorrect(
                 "The diameter D of pipe must be bigger than the diameter of pipe inside Di!", 1);
           }
           if (di > 0 && d > 0 && AboveBound(d / di, 100)) {
             c.incorrect("Diameter of pipe/diameter of pipe inside max. value: 100!", 1);
           }
         },
     .section = Section::Ring,
     .friction = true,
     .laminar =
         [](ElementCase& c) { pipeLoss(c, LaminarRing(c.v(2), c.v(1), c.re1()), c.v(3), c.dh()); },
     .turbulent = turbulentNonCircular},
    {.kind = {1, 4},
     .name = "Channel",
     .picture = 1604,
     .fields = {text("Width of channel B:", "1000", UnitPair::Mm),
                text("Height of fluid H:", "1000", UnitPair::Mm),
                text("Lenght of channel L:", "1.0", UnitPair::M)},
     .check = positiveSides,
     .section = Section::Rectangle,
     .friction = true,
     .laminar = laminarRectangle,
     .turbulent = turbulentNonCircular},
    {.kind = {1, 5},
     .name = "Other form",
     .picture = 1605,
     .fields = {text("Cross section A:", "0.01", UnitPair::M2),
                text("Wetted circumference:", "0.4", UnitPair::M), kLength1},
     .check = positiveSides,
     .section = Section::OtherForm,
     .friction = true,
     .turbulent = turbulentNonCircular},
}};

}  // namespace

const ElementGroup& StraightPipes() {
  static constexpr ElementGroup group{"Straight pipes", kElements};
  return group;
}

}  // namespace druck
