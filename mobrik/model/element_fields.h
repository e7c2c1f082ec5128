// One table of fields per element kind: the task-file key, the member it sets, the range the
// element's dialog accepts, and the default of a new element.  The task-file reader and writer
// go through these tables, and a parameter dialog can take its checks from them, so a new field
// of an element is added once, here.
//
//   for (const TElementField& field : ElementFields(element.KindCode())) {
//     if (field.type == FieldType::Real) ... field.access.get(element) ...
//   }
//
// Values are kept in SI units (angles in rad); `unit` says how a dialog shows them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/elements.h"

namespace mobrik {

// What a field holds and how a task file writes it.
enum class FieldType {
  Real,       // a real number
  Integer,    // an integer
  Reference,  // an element number (0 = none, the ground), checked once the whole task is known
  Flag,       // on or off; written 1 or 0, and only 1 reads as on
  Remark,     // a text whose blanks are written as '_'
  Formula,    // a formula, written without blanks
  Choice,     // one of the words in `choices`; the value is the word's index
  Points,     // the point list of a graph: npt=N, then N lines "x y"
};

// The section of an element in a task file: `with bd_data` or `with force`.
enum class FieldSection { Data, Force };

// How a dialog shows a stored value.
enum class FieldUnit {
  Plain,        // as stored
  Degrees,      // stored in rad, shown in degrees
  JointRadius,  // a rotational joint's drawing coefficient, shown as the radius it gives in m
};

// What the file reader does with a value the dialog would refuse.
enum class FieldCheck {
  None,                // every value is taken
  Clamp,               // taken into the range
  Wrap,                // a direction: taken modulo a full turn into [0, 2 pi]
  Positive,            // must be above 0; otherwise the value stays as it was
  PositiveOrComputed,  // must be above 0; otherwise the element computes it (moment of inertia)
  Keep,                // an integer outside the range leaves the value as it was
};

// Access to the member a field sets.  Numbers, flags and choices go through get and set as
// doubles (exact for every int); remarks and formulas through getText and setText.
struct TFieldAccess {
  double (*get)(const TMechanicObject&) = nullptr;
  void (*set)(TMechanicObject&, double) = nullptr;
  std::string (*getText)(const TMechanicObject&) = nullptr;
  void (*setText)(TMechanicObject&, const std::string&) = nullptr;
};

struct TElementField {
  std::string_view key;
  FieldType type = FieldType::Real;
  FieldSection section = FieldSection::Data;
  TFieldAccess access;
  FieldCheck check = FieldCheck::None;
  // The values the element's dialog accepts, in the unit it shows them in (for a field without
  // a dialog: those a task file may hold).  Meaningful when `check` is not None.
  ValueRange range{0.0, 0.0};
  FieldUnit unit = FieldUnit::Plain;
  // The value of a new element; none for texts (they depend on the language) and for values an
  // element computes (the moment of inertia).
  std::optional<double> defaultValue;
  // Choice: the words by value; a word not among them reads as `otherChoice`, or is refused
  // when that is -1.
  std::span<const std::string_view> choices;
  int otherChoice = -1;
};

// The fields of an element kind in the order a task file lists them: every element's own, then
// those of bodies or connectors, then the kind's.  An unknown kind has the common fields only.
std::span<const TElementField> ElementFields(int kindCode);
// The field of a kind with a task-file key; nullptr when the kind has none.
const TElementField* FindElementField(int kindCode, std::string_view key);

// The range of stored values a field's dialog range allows, and the conversions between stored
// and shown values.
ValueRange StoredRange(const TElementField& field);
double ShownValue(const TElementField& field, double stored);
double StoredValue(const TElementField& field, double shown);

}  // namespace mobrik
