// What the parameter dialogs show and check, without windows: the fields of each element kind in
// dialog order with their labels and units, the check of a typed number against its range with
// the dialogs' two messages, storing the values only when every field passes, and the formula
// editor's checks.
//
//   const auto fields = DialogFields(kBrickKind);
//   std::vector<std::string> texts = ...;           // one per field, from FieldText at first
//   if (auto problem = ApplyDialogFields(brick, fields, texts)) focus(problem->index) ...
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/local_text.h"
#include "model/element_fields.h"
#include "model/mechanism.h"

namespace mobrik {

// How a dialog field is edited.
enum class DialogFieldKind {
  Number,    // a typed number, checked against its range
  Shown,     // a number shown only (the moment of inertia the dialog computes)
  Check,     // a check box (the generalized coordinate)
  Choice,    // a list (disk or ring)
};

struct TDialogField {
  std::string_view key;  // the task-file key of the value
  DialogFieldKind kind = DialogFieldKind::Number;
  LocalText label;
  LocalText unit;
  std::vector<LocalText> choices;  // Choice: the items by value
};

// The fields of an element kind's parameter dialog in their order; empty for kinds edited
// elsewhere (forces and torques have their editors).
std::vector<TDialogField> DialogFields(int kindCode);

// The dialog's title: "Brick parameters (body N)", "Spring parameters", ...; N counts bodies
// only, in list order.
LocalText DialogTitle(const TMechanism& task, int number);

// The range a field accepts, in the unit the dialog shows.
ValueRange DialogRange(int kindCode, const TDialogField& field);

// A number in the dialogs' general format: at most 15 significant digits, no trailing zeros,
// exponent form ("1E-5", "1.5E20") below 1E-4 and from 1E15 on.
std::string GeneralNumberText(double value);

LocalText IncorrectSymbolMessage();
// "Error! Possible range is [MIN,MAX]!"
LocalText RangeMessage(const ValueRange& range);

// The number in a typed text (blanks around it ignored, a decimal comma taken as the point), or
// the message that refuses it: not a number, or outside the range.
struct NumberCheck {
  double value = 0.0;
  std::optional<LocalText> problem;
};
NumberCheck CheckNumberText(std::string_view text, const ValueRange& range);

// The text a field shows for the element's current value (numbers in their shown unit, a
// choice or check as "0"/"1").
std::string FieldText(const TMechanicObject& element, const TDialogField& field);

// The first field whose text is refused, with the message.
struct FieldProblem {
  int index = 0;
  LocalText message;
};
// Checks every text (one per field, in order); when all pass, stores them all in the element
// and recomputes a brick's or disk's moment of inertia.  Otherwise nothing is stored.
std::optional<FieldProblem> ApplyDialogFields(TMechanicObject& element,
                                              const std::vector<TDialogField>& fields,
                                              const std::vector<std::string>& texts);

// A body whose centre cannot be shown in a view (its pixel position overflows the drawing)
// goes back to the origin; the message then says so.
LocalText ImpossiblePositionMessage();
std::optional<LocalText> ResetImpossiblePosition(TBody& body, const ViewSettings& view);

// The formula editor's checks on "&Yes": the formula (a decimal comma read as the point, as it
// will be stored) must evaluate with t = x = v = 1 (the message of its error code; for an
// unknown name "Can not find constant: NAME" comes first),
// and an analytic torque's remark must differ from the other analytic torques of its joint.
struct FormulaProblem {
  std::vector<LocalText> messages;  // shown one after the other
  bool inRemark = false;            // the remark field takes the focus, else the formula field
};
std::optional<FormulaProblem> CheckFormulaEdit(const TMechanism& task,
                                               const TMechanicObject& element,
                                               const std::string& remark,
                                               const std::string& formula);

}  // namespace mobrik
