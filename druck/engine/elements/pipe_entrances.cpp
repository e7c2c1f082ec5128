// Group 2, pipe entrances: fixed resistance coefficients, or one by the angle of the entrance.
// All are calculated in the turbulent range only.
#include "engine/element_rules.h"
#include "engine/elements/fields.h"

#include <array>
#include <cmath>
#include <numbers>

namespace druck {
namespace {

using namespace fields;

// Converts the angle field, which is entered in degrees, to the radians that std::cos expects; for
// example, 45 degrees becomes about 0.785.
constexpr double kDegree = std::numbers::pi / 180;  // radians

// Shared by the sharp-edged and the inward projecting entrance. The chosen index, 0 or 1, is what
// their turbulent functions branch on to pick one of two fixed ζ values.
constexpr OptionSpec kEntranceOption{"The pipe entrance is: ", {"sharpe-edged", "crushed"}};

constexpr std::array<ElementSpec, 4> kElements = {{
    {.kind = {2, 1},
     .name = "Sharpe edged entrance",
     .picture = 1701,
     .fields = {kD},
     .option = kEntranceOption,
     .check = PositiveDiameter,
     .section = Section::Circle,
     .zetaFromOption = true,
     .turbulent = [](ElementCase& c) { c.zeta(c.option() == 0 ? 0.5 : 0.25); }},
    {.kind = {2, 2},
     .name = "Rounded entrance",
     .picture = 1702,
     .fields = {kD},
     .check = PositiveDiameter,
     .section = Section::Circle,
     .turbulent = [](ElementCase& c) { c.zeta(0.05); }},
    {.kind = {2, 3},
     .name = "Sharpe edged entrance with angle",
     .picture = 1703,
     .fields = {kD, angle("45")},
     .check =
         [](ElementChecks& c) {
           c.positive(1);
           c.positiveBelow(2, 90);
         },
     .section = Section::Circle,
     .turbulent =
         [](ElementCase& c) {
           // The angle field V2 is converted to radians before the cosine is taken.
           const double cosine = std::cos(c.v(2) * kDegree);
           // A worked case: at 90 degrees the cosine is 0 and ζ = 0.5. At 45 degrees the cosine is
           // about 0.707 and ζ ≈ 0.5 + 0.212 + 0.1 = 0.812. At 0 degrees ζ = 1.0.
           c.zeta(0.5 + 0.3 * cosine + 0.2 * cosine * cosine);
         }},
    {.kind = {2, 4},
     .name = "Inward projecting pipe entrance",
     .picture = 1704,
     .fields = {kD},
     .option = kEntranceOption,
     .check = PositiveDiameter,
     .section = Section::Circle,
     .zetaFromOption = true,
     .turbulent = [](ElementCase& c) { c.zeta(c.option() == 0 ? 3.0 : 1.0); }},
}};

}  // namespace

// The group is built once as a static constexpr, so the returned reference stays valid for the
// whole run of the program.
const ElementGroup& PipeEntrances() {
  static constexpr ElementGroup group{"Pipe entrance", kElements};
  return group;
}

}  // namespace druck
