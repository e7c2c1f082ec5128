// Messages that the engine hands to the caller instead of opening windows: each is a text, an icon
// and the input field that should get the focus.  A calculation collects them in the order they
// arise; a window shows them one after the other, a script prints them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace druck {

// Warning: something the user should know that does not stop the work (a data file missing).
enum class MessageIcon { Error, Information, Warning };

// The input fields a message can point at.  The element panel's V1..V4 and quantity, the medium
// panel's three values, the branch-flow window, the gas data window and the roughness question.
enum class Field {
  None,
  V1,
  V2,
  V3,
  V4,
  Quantity,
  Flow,
  Density,
  Viscosity,
  BranchFlow,
  GasPressure,
  GasTemperatureIn,
  GasTemperatureOut,
  Roughness,
};

// One message.  Line breaks inside `text` are '\n'.
struct Message {
  std::string text;
  MessageIcon icon = MessageIcon::Error;
  Field focus = Field::None;

  bool operator==(const Message&) const = default;
};

using Messages = std::vector<Message>;

// A short stable name of a field for scripts and logs ("V1", "Quantity", "GasPressure", ...).
std::string_view FieldName(Field field);

// "Incorrect input in the input field", a line break, the label in double quotes and "!": the
// message for a text that cannot be read as a number.
Message InputErrorMessage(std::string_view label, Field field);

// Range check of one value (in whatever unit the caller compares in).  In this order: a negative
// value fails with "must be bigger than zero"; with `checkHigh`, a value >= `high` fails with
// "must be smaller than" (the bound written like '90.0'); a zero fails unless `allowZero`.  On
// failure appends one error message focusing `field` and returns false.
bool CheckRange(double value, std::string_view label, Field field, bool checkHigh, double high,
                bool allowZero, Messages& messages);

}  // namespace druck
