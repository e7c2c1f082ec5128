// From the options of druck-calc to the engine: the element and medium panels filled as a user
// fills the windows (texts typed as in the program, units chosen from their lists), the
// roughness typed for the roughness question, and the calculation run on them.
#pragma once

#include "cli/options.h"
#include "engine/calculation.h"
#include "engine/catalogue.h"
#include "engine/medium_inputs.h"

#include <span>
#include <string>
#include <string_view>

namespace druck {

// An element as it is named on the command line, "G.E" (group and element number).
std::string ElementText(ElementKind kind);
// The element named "G.E"; a UsageError when the catalogue has none.
ElementKind ParseElement(const std::string& text);

// Everything one calculation of druck-calc reads.
struct CalcInput {
  ElementPanel element;
  MediumPanel medium;
  std::string roughnessText;  // the answer to the roughness question, read when it is asked
  int roughnessUnit = 0;      // 0 "mm", 1 "in."
};

// The position of the unit `given` in its list `labels`, by its shown spelling or a plain one
// that any keyboard can type (m3/h for m³/h, C for °C); a UsageError naming `option` and the list
// when the list has no such unit.
int UnitIndexFromOption(std::span<const std::string_view> labels, const std::string& given,
                        std::string_view option);

// Fills the panels from the options, starting from the program's defaults (water, 1.0 m³/h, the
// circular pipe).  An option that does not fit the element or the medium is a UsageError.
CalcInput InputFromOptions(const Options& options);

// Runs the command "Calculate pressure drop" on the input.  The roughness text is read only when
// the calculation asks for it; when it cannot be read or fails its check, its message ends the
// outcome's messages and the outcome's status says which.
CalcOutcome CalculateInput(const CalcInput& input);

}  // namespace druck
