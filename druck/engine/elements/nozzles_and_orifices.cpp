// Group 9, nozzles and orifices in a pipe of diameter D1 (V1) with the bore D2 (V2): the
// standard and the sharp- and thick-edged orifice by their correlations, nozzle and venturi tube
// by table.  All are calculated in the turbulent range only; outside the range where an orifice
// correlation is exact, an information message says so and the calculation goes on.
#include "engine/correlations.h"
#include "engine/element_rules.h"
#include "engine/elements/fields.h"

#include <array>

namespace druck {
namespace {

using namespace fields;

// V1 and V2 above zero, and a bore smaller than the pipe.
void orificeChecks(ElementChecks& c) {
  c.positive({1, 2});
  if (c.v(1) <= c.v(2)) c.incorrect("D2 must be smaller than D1!", 1);
}

// V1, V2 above zero and the area ratio (D2/D1)² within [0.1, `maximum`], whose message is given.
void areaRatioChecks(ElementChecks& c, double maximum, std::string_view message) {
  c.positive({1, 2});
  const double ratio = c.v(2) / c.v(1);
  if (c.v(1) > 0 && c.v(2) > 0 && !WithinClosedRange(ratio * ratio, 0.1, maximum)) {
    c.incorrect(message, 1);
  }
}

constexpr std::array<ElementSpec, 5> kElements = {{
    {.kind = {9, 1},
     .name = "Orifice DIN 1952",
     .picture = 2601,
     .fields = {kD1, d2("50")},
     .check =
         [](ElementChecks& c) {
           orificeChecks(c);
           const double ratio = c.v(2) / c.v(1);
           if (!(WithinClosedRange(c.v(1), 50, 1000) &&
                 WithinClosedRange(ratio * ratio, 0.05, 0.64))) {
             c.refuse(
                 "A calculation of the orific is only possible in the following range:\n"
                 "D1 minimum 50 mm, maximum 1000 mm\n(D2/D1)^2 minimum 0,05, maximum 0,64!",
                 1);
           }
         },
     .section = Section::Orifice,
     .turbulent =
         [](ElementCase& c) {
           c.zeta(StandardOrifice(c.re1(), c.v(2), c.v(1)));
           if (c.re1() < 5000 || c.re1() > 1e7) {
             c.note("An exact calculation is only possible in the range 5000=< Re =<10^7!");
           }
         }},
    {.kind = {9, 2},
     .name = "Orifice sharp-edged",
     .picture = 2602,
     .fields = {kD1, d2("50")},
     .check = orificeChecks,
     .section = Section::Orifice,
     .turbulent =
         [](ElementCase& c) {
           c.zeta(SharpOrifice(c.v(2), c.v(1)));
           if (c.re1() < 1e5) c.note("An exact calculation is only possible at Re > 10^5!");
         }},
    {.kind = {9, 3},
     .name = "Orifice thick-edged",
     .picture = 2603,
     .fields = {kD1, d2("50"), text("Length L:", "10", UnitPair::Mm)},
     .check =
         [](ElementChecks& c) {
           c.positive({1, 2, 3});
           if (c.v(1) <= c.v(2)) c.incorrect("D2 must be smaller than D1!", 1);
         },
     .section = Section::Orifice,
     .turbulent =
         [](ElementCase& c) {
           c.zeta(ThickOrifice(c.re2(), c.v(3), c.v(2), c.v(1)));
           if (c.re2() < 4000) c.note("An exact calculation is only possible atRe >4000 !");
         }},
    {.kind = {9, 4},
     .name = "Nozzle",
     .picture = 2604,
     .fields = {kD1, d2("50")},
     .check =
         [](ElementChecks& c) {
           areaRatioChecks(c, 0.7,
                           "(D2/D1)^2 must be in the following range:\nMaximal value: 0.7\n"
                           "Minimal value: 0.1");
         },
     .section = Section::Orifice,
     .turbulent = [](ElementCase& c) { c.zeta(Nozzle(c.v(2), c.v(1))); }},
    {.kind = {9, 5},
     .name = "Venturi tube",
     .picture = 2605,
     .fields = {kD1, d2("50")},
     .option = {"Angle of opening: ", {"15 degree", "30 degree"}},
     .check =
         [](ElementChecks& c) {
           areaRatioChecks(c, 0.6,
                           "(D2/D1)^2 must be in the following range:\nMaximal value: 0.6\n"
                           "Minimal value: 0.1");
         },
     .section = Section::Orifice,
     .zetaFromOption = true,
     .turbulent = [](ElementCase& c) { c.zeta(Venturi(c.v(2), c.v(1), c.option())); }},
}};

}  // namespace

const ElementGroup& NozzlesAndOrifices() {
  static constexpr ElementGroup group{"Nozzles and orifices", kElements};
  return group;
}

}  // namespace druck
