// Message values and the range check shared by every input of the calculator.
#include "engine/messages.h"

#include "engine/number_text.h"

namespace druck {

std::string_view FieldName(Field field) {
  switch (field) {
    case Field::None:
      return "None";
    case Field::V1:
      return "V1";
    case Field::V2:
      return "V2";
    case Field::V3:
      return "V3";
    case Field::V4:
      return "V4";
    case Field::Quantity:
      return "Quantity";
    case Field::Flow:
      return "Flow";
    case Field::Density:
      return "Density";
    case Field::Viscosity:
      return "Viscosity";
    case Field::BranchFlow:
      return "BranchFlow";
    case Field::GasPressure:
      return "GasPressure";
    case Field::GasTemperatureIn:
      return "GasTemperatureIn";
    case Field::GasTemperatureOut:
      return "GasTemperatureOut";
    case Field::Roughness:
      return "Roughness";
  }
  // This line is reached only for a value outside the listed enumerators, such as one cast from an
  // integer.
  return "None";
}

// For example, the label Weight Density: gives the first line, then a line break, then "Weight
// Density:" in quotes followed by "!".
Message InputErrorMessage(std::string_view label, Field field) {
  std::string text = "Incorrect input in the input field\n\"";
  text += label;
  text += "\"!";
  return {std::move(text), MessageIcon::Error, field};
}

namespace {

Message biggerThanZero(std::string_view label, Field field) {
  std::string text = "The input in the input field \n>> ";
  text += label;
  text += " << \nmust be bigger than zero!";
  return {std::move(text), MessageIcon::Error, field};
}

}  // namespace

bool CheckRange(double value, std::string_view label, Field field, bool checkHigh, double high,
                bool allowZero, Messages& messages) {
  // The negative test runs first, so -5 with a high bound of 90 gets the bigger-than-zero message
  // rather than the upper-bound one.
  if (value < 0) {
    messages.push_back(biggerThanZero(label, field));
    return false;
  }
  // The bound itself fails, so with high = 90 a value of 90 is rejected.
  if (checkHigh && value >= high) {
    std::string text = "The input in the input field \n>> ";
    text += label;
    text += " << \nmust be smaller than\n>> ";
    // One decimal without the exponent form, so a bound of 90 is written as 90.0.
    text += FormatNumber(high, 1, false);
    text += " << \n! Please correct it!";
    messages.push_back({std::move(text), MessageIcon::Error, field});
    return false;
  }
  // Zero is tested last, so a zero with allowZero false gets the same bigger-than-zero text as a
  // negative value.
  if (value == 0 && !allowZero) {
    messages.push_back(biggerThanZero(label, field));
    return false;
  }
  return true;
}

}  // namespace druck
