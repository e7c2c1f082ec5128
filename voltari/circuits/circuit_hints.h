// The help of the answer sheet: the general text shown before any hint, and the formula hint of
// each row (Ohm's law and Kirchhoff's laws, in the order the quantities can be found).
#pragma once

#include <string>

#include "circuits/circuit_exercise.h"

namespace voltari {

// The panel's text before "Show Help" (family 5: the network's own help, since it has no hints).
std::string generalHelpText(const ExerciseSheet& sheet);

// The formula hint of a row (1 to 12) of the sheet (UTF-8).
std::string hintText(const ExerciseSheet& sheet, int row);

}  // namespace voltari
