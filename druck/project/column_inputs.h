// Taking a column of the calculation table back into the input panels ("Copy to edit-windows"):
// the element with its dimensions, unit choices and option, the medium, the roughness and, for a
// gas, the gas data.
#pragma once

#include "engine/catalogue.h"
#include "engine/medium_inputs.h"
#include "engine/messages.h"
#include "project/calc_table.h"

#include <optional>
#include <string>

namespace druck {

// The field of the roughness question and its unit (0 "mm", 1 "in.").
struct RoughnessInput {
  std::string text = "0.1";
  int unitIndex = 0;

  bool operator==(const RoughnessInput&) const = default;
};

// Fills the panels from calculation column `column` of `table`.  Rows 1 and 7 are split at their
// last "/", so a medium name that holds a "/" itself comes back whole.  False, with nothing
// changed, when `column` is not a calculation column or names no element of the catalogue.
bool CopyColumnToInputs(const CalcTable& table, int column, ElementPanel& element,
                        MediumPanel& medium, RoughnessInput& roughness);

// The message for a calculation column whose element the catalogue does not know (a project of
// another version or language): it names the column and the element, and the inputs stay as they
// are.  nullopt for a known element or a column that is no calculation.
std::optional<Message> UnknownElementMessage(const CalcTable& table, int column);

}  // namespace druck
