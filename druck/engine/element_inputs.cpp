// Reading the element panel and checking the element inputs.
#include "engine/element_inputs.h"

#include "engine/element_rules.h"
#include "engine/number_text.h"

namespace druck {
namespace {

// The widening is relative to each bound, so with an upper bound of 10, AboveBound is true only
// for x above 10.00000000001, and a bound of 0 gets no widening at all.
constexpr double kRatioTolerance = 1e-12;

}  // namespace

bool WithinClosedRange(double x, double low, double high) {
  return x >= low * (1 - kRatioTolerance) && x <= high * (1 + kRatioTolerance);
}

bool AboveBound(double x, double high) { return x > high * (1 + kRatioTolerance); }

bool BelowBound(double x, double low) { return x < low * (1 - kRatioTolerance); }

bool ReadElementInputs(const ElementPanel& panel, ElementValues& values, Messages& messages) {
  // Clearing first makes fields the element hides read as 0 instead of keeping numbers from an
  // earlier call.
  values = ElementValues{};
  for (std::size_t i = 0; i < 4; ++i) {
    const PanelField& field = panel.fields[i];
    if (!field.visible) continue;
    const NumberRead read = ReadNumber(field.text);
    if (!read.ok) {
      messages.push_back(InputErrorMessage(field.label, kElementFields[i]));
      // The early return leaves the V values read so far in `values`, and the quantity keeps its
      // default 1.
      return false;
    }
    values.v[i] = read.value;
  }
  const NumberRead quantity = ReadNumber(panel.quantityText);
  if (!quantity.ok) {
    messages.push_back(InputErrorMessage(kQuantityLabel, Field::Quantity));
    return false;
  }
  values.quantity = quantity.value;
  // Only V1..V3 are converted by unit, and only once all five reads have succeeded; V4 keeps its
  // typed number.
  for (std::size_t i = 0; i < 3; ++i) {
    const PanelField& field = panel.fields[i];
    values.v[i] = DimensionToInternal(field.unit, field.unitIndex, values.v[i]);
  }
  return true;
}

bool CheckElementInputs(ElementKind kind, const ElementValues& values, Messages& messages) {
  const ElementSpec* spec = FindElement(kind);
  // An unknown kind fails without adding any message.
  if (spec == nullptr) return false;
  ElementChecks checks(*spec, values, messages);
  spec->check(checks);
  bool ok = checks.passed();
  // The quantity check runs even when the element's checks failed, so its message comes after
  // theirs; no upper bound and zero refused give quantity > 0.
  if (!CheckRange(values.quantity, kQuantityLabel, Field::Quantity, false, 0, false, messages)) {
    ok = false;
  }
  return ok;
}

}  // namespace druck
