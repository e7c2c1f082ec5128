// The outcome of one pressure-drop calculation as a value: whether the result goes into the
// calculation table and, when not, why.  The window, the re-calculation of table columns and
// druck-calc decide from it what to do next.
#pragma once

namespace druck {

enum class CalcStatus {
  Added,        // the result goes into the table as a new column
  InputError,   // a value could not be read
  FailedCheck,  // a value was read but failed its check
  Overflow,     // the numbers overflowed: "The volume flow is to much to calculate ..."
  // Rejections: computed as far as possible, but not for the table.
  Laminar,    // laminar flow where the element is calculated in the turbulent range only
  GasLimit,   // the gas pressure drop exceeds half the inlet pressure
  Cancelled,  // the roughness question was cancelled
};

// A result that was computed but must not go into the table (laminar, gas limit, cancelled).
constexpr bool IsRejection(CalcStatus status) {
  return status == CalcStatus::Laminar || status == CalcStatus::GasLimit ||
         status == CalcStatus::Cancelled;
}

}  // namespace druck
