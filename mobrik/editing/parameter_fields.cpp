// Dialog fields, number checks and the formula editor's checks.
#include "editing/parameter_fields.h"

#include <charconv>
#include <cmath>
#include <string>

#include "formula/formula.h"
#include "formula/real_text.h"
#include "language/interface_texts.h"
#include "model/analitic_element.h"
#include "shapes/view_geometry.h"

namespace mobrik {

namespace {

using K = DialogFieldKind;

// The metre and degree units are built once here and shared by every field that uses them.
const LocalText kMetre = InterfaceText(TextId::UnitMetre);
const LocalText kDegree = InterfaceText(TextId::UnitDegree);

// Builds a typed-number field with no choice items; body, joint and spring fields are mostly made
// this way.
TDialogField number(std::string_view key, LocalText label, LocalText unit) {
  return {key, K::Number, std::move(label), std::move(unit), {}};
}

// These are the seven fields that brick, wheel and pendulum dialogs share, in dialog order. When
// inertiaTyped is true, the moment of inertia "ix" becomes a checked Number; otherwise it is only
// Shown. Only the pendulum passes true.
std::vector<TDialogField> BodyFields(bool inertiaTyped) {
  return {
      number("mass", InterfaceText(TextId::FieldMass), InterfaceText(TextId::UnitKilogram)),
      {"ix", inertiaTyped ? K::Number : K::Shown, InterfaceText(TextId::FieldInertia),
       InterfaceText(TextId::UnitInertia), {}},
      number("r2", InterfaceText(TextId::FieldPositionX), kMetre),
      number("r3", InterfaceText(TextId::FieldPositionY), kMetre),
      number("ang", InterfaceText(TextId::FieldAngle), kDegree),
      number("v0", InterfaceText(TextId::FieldInitialVelocity), InterfaceText(TextId::UnitVelocity)),
      number("angv", InterfaceText(TextId::FieldVelocityDirection), kDegree),
  };
}

// Appends b's fields after a's by moving them, so the shared body fields always come first.
std::vector<TDialogField> Join(std::vector<TDialogField> a, std::vector<TDialogField> b) {
  a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
  return a;
}

// The generalized-coordinate check box, shared by the rotational and translational joint dialogs.
const TDialogField kGeneral{"general", K::Check,
                            InterfaceText(TextId::FieldGeneralized), {}, {}};

}  // namespace

std::vector<TDialogField> DialogFields(int kindCode) {
  // Rotational joints are matched through IsRotateHingeCode before the switch, because they are
  // not among its cases.
  if (IsRotateHingeCode(kindCode)) {
    return {number("v0_", InterfaceText(TextId::FieldInitialAngularVelocity),
                   InterfaceText(TextId::UnitAngularVelocity)),
            kGeneral, number("visualkoef", InterfaceText(TextId::FieldRadius), kMetre)};
  }
  switch (kindCode) {
    case kBrickKind:
      return Join(BodyFields(false), {number("a", InterfaceText(TextId::FieldLength), kMetre),
                                      number("b", InterfaceText(TextId::FieldHeight), kMetre)});
    case kWheelKind:
      return Join(BodyFields(false),
                  {number("a", InterfaceText(TextId::FieldSemiAxisA), kMetre),
                   number("b", InterfaceText(TextId::FieldSemiAxisB), kMetre),
                   {"wtype", K::Choice, InterfaceText(TextId::FieldType), {}, {InterfaceText(TextId::ChoiceDisk), InterfaceText(TextId::ChoiceRing)}}});
    case kPendulumKind:
      return Join(BodyFields(true), {number("l", InterfaceText(TextId::FieldLength), kMetre),
                                     number("rb", InterfaceText(TextId::FieldBigRadius), kMetre),
                                     number("rs", InterfaceText(TextId::FieldSmallRadius), kMetre)});
    case kTranslationalHingeKind:
      return {number("v0_", InterfaceText(TextId::FieldInitialVelocity), InterfaceText(TextId::UnitVelocity)),
              kGeneral,
              number("l1", InterfaceText(TextId::FieldGuideLength), kMetre),
              number("h1", InterfaceText(TextId::FieldGuideHeight), kMetre),
              number("l2", InterfaceText(TextId::FieldSliderLength), kMetre),
              number("h2", InterfaceText(TextId::FieldSliderHeight), kMetre)};
    case kSpringKind:
      return {number("cz", InterfaceText(TextId::FieldStiffness), InterfaceText(TextId::UnitStiffness)),
              number("l0", InterfaceText(TextId::FieldFreeLength), kMetre),
              number("rspr", InterfaceText(TextId::FieldRadius), kMetre)};
    // Forces, torques and unknown codes get no fields.
    default:
      return {};
  }
}

LocalText DialogTitle(const TMechanism& task, int number) {
  // A number that names no element gives an empty title.
  const TMechanicObject* element = task.Element(number);
  if (element == nullptr) return {};
  LocalText title;
  // Body kinds break out of the switch so the body number can be appended below. Joints and
  // springs return their plain title at once.
  switch (element->KindCode()) {
    case kBrickKind: title = InterfaceText(TextId::BrickTitle); break;
    case kWheelKind: title = InterfaceText(TextId::DiskTitle); break;
    case kPendulumKind: title = InterfaceText(TextId::PendulumTitle); break;
    case kTranslationalHingeKind:
      return InterfaceText(TextId::TranslationalTitle);
    case kSpringKind: return InterfaceText(TextId::SpringTitle);
    default:
      if (IsRotateHingeCode(element->KindCode())) {
        return InterfaceText(TextId::RotationalTitle);
      }
      return {};
  }
  const std::string body = std::to_string(task.BodyNumber(number));
  // The title is joined with the body-number text and the number plus ")". For the third body in
  // list order the title ends in "3)".
  title = ComposeText({title, TextId::TitleBodyNumber, body + ")"});
  return title;
}

ValueRange DialogRange(int kindCode, const TDialogField& field) {
  // The moment of inertia of a pendulum is typed; it takes what a mass may be.
  if (field.key == "ix") return TBody::kMassRange;
  if (field.key == "r2" || field.key == "r3") return TMechanicObject::kPositionRange;
  const TElementField* stored = FindElementField(kindCode, field.key);
  // Any other key takes the range stored for that kind's field. A key with no stored field gets
  // the range {0, 0}.
  return stored != nullptr ? stored->range : ValueRange{0.0, 0.0};
}

std::string GeneralNumberText(double value) {
  // Non-finite values are written by name before to_chars is tried.
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
  // Zero, including -0.0, gives "0" with no sign.
  if (value == 0.0) return "0";
  char buffer[64];
  // Scientific format with 14 digits after the point gives the 15 significant digits. Example:
  // 1.5e20 comes out as "1.50000000000000e+20".
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::scientific, 14);
  if (error != std::errc()) return "0";
  const std::string scientific(buffer, end);
  const std::size_t e = scientific.find('e');
  std::string mantissa = scientific.substr(0, e);
  // stoi accepts the sign, so "+20" reads as 20.
  const int exponent = std::stoi(scientific.substr(e + 1));
  const bool negative = mantissa.front() == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits.push_back(c);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string text;
  // Exponent form is used outside the range 1E-4 up to below 1E15. The example gives "1.5E20". For
  // 0.00012 the exponent is -4, so it stays fixed: "0." + "000" + "12".
  if (exponent < -4 || exponent >= 15) {
    text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += "E" + std::to_string(exponent);
  } else if (exponent < 0) {
    text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    // whole is the count of digits before the point. For 123.4 the digits are "1234" and whole is
    // 3, giving "123.4". For 1000 the digit is "1" and whole is 4, so it is padded to "1000".
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    text = digits.size() <= whole ? digits + std::string(whole - digits.size(), '0')
                                  : digits.substr(0, whole) + "." + digits.substr(whole);
  }
  return negative ? "-" + text : text;
}

LocalText IncorrectSymbolMessage() {
  return InterfaceText(TextId::IncorrectSymbol);
}

LocalText RangeMessage(const ValueRange& range) {
  const std::string min = GeneralNumberText(range.min), max = GeneralNumberText(range.max);
  // Both bounds use the general number format, in the English and Russian texts.
  return {"Error! Possible range is [" + min + "," + max + "]!",
          "Ошибка! Значение должно лежать в диапазоне от [" + min + "] до [" + max + "]!"};
}

NumberCheck CheckNumberText(std::string_view text, const ValueRange& range) {
  const std::optional<double> value = ParseTypedReal(text);
  // Unreadable text reports a value of 0 with the incorrect-symbol message.
  if (!value) return {0.0, IncorrectSymbolMessage()};
  // Out-of-range text keeps the parsed value alongside the range message.
  if (!range.Contains(*value)) return {*value, RangeMessage(range)};
  return {*value, std::nullopt};
}

std::string FieldText(const TMechanicObject& element, const TDialogField& field) {
  // "ix" is read from the body itself. For an element that is not a body the text is empty.
  if (field.key == "ix") {
    const auto* body = dynamic_cast<const TBody*>(&element);
    return body != nullptr ? GeneralNumberText(body->ix) : std::string();
  }
  const TElementField* stored = FindElementField(element.KindCode(), field.key);
  if (stored == nullptr || stored->access.get == nullptr) return {};
  const double value = stored->access.get(element);
  // Check and choice values are shown as the integer part of the stored value.
  if (field.kind != DialogFieldKind::Number) return std::to_string(static_cast<int>(value));
  // Numbers are converted to the dialog's unit before formatting.
  return GeneralNumberText(ShownValue(*stored, value));
}

std::optional<FieldProblem> ApplyDialogFields(TMechanicObject& element,
                                              const std::vector<TDialogField>& fields,
                                              const std::vector<std::string>& texts) {
  // The first pass only checks and collects. It returns on the first refused text before anything
  // is written, so a refusal leaves the element unchanged.
  std::vector<double> values(fields.size(), 0.0);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // A field with no text of its own is checked as an empty string.
    const std::string& text = i < texts.size() ? texts[i] : std::string();
    switch (fields[i].kind) {
      case DialogFieldKind::Shown: continue;
      case DialogFieldKind::Number: {
        const NumberCheck check = CheckNumberText(text, DialogRange(element.KindCode(), fields[i]));
        if (check.problem) return FieldProblem{static_cast<int>(i), *check.problem};
        values[i] = check.value;
        break;
      }
      case DialogFieldKind::Check:
      case DialogFieldKind::Choice:
        // Only the exact text "1" counts as set or as the second item; anything else is 0.
        values[i] = text == "1" ? 1.0 : 0.0;
        break;
    }
  }
  // The second pass writes every collected value. Shown fields and fields with no setter are
  // skipped.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].kind == DialogFieldKind::Shown) continue;
    if (fields[i].key == "ix") {
      if (auto* body = dynamic_cast<TBody*>(&element)) body->ix = values[i];
      continue;
    }
    const TElementField* stored = FindElementField(element.KindCode(), fields[i].key);
    if (stored == nullptr || stored->access.set == nullptr) continue;
    // Typed numbers go back to the stored unit; check and choice values are stored as they are.
    stored->access.set(element, fields[i].kind == DialogFieldKind::Number
                                    ? StoredValue(*stored, values[i])
                                    : values[i]);
  }
  // Called for any body after all values are stored, so it sees the new values.
  if (auto* body = dynamic_cast<TBody*>(&element)) body->RecomputeInertia();
  return std::nullopt;
}

LocalText ImpossiblePositionMessage() {
  return InterfaceText(TextId::ImpossibleMassCentre);
}

std::optional<LocalText> ResetImpossiblePosition(TBody& body, const ViewSettings& view) {
  // A centre whose pixel position can be drawn is left alone, and no message is returned.
  if (Drawable(ToPixels({body.r2, body.r3}, view))) return std::nullopt;
  body.r2 = 0.0;
  body.r3 = 0.0;
  // The screen position is refreshed so it matches the reset centre in this view.
  body.UpdateScreenPosition(view);
  return ImpossiblePositionMessage();
}

std::optional<FormulaProblem> CheckFormulaEdit(const TMechanism& task,
                                               const TMechanicObject& element,
                                               const std::string& remark,
                                               const std::string& formula) {
  // The formula only has to evaluate once, with each of t, x and v set to 1, using the task's
  // constants.
  const FormulaVariable variables[] = {{"t", 1.0}, {"x", 1.0}, {"v", 1.0}};
  FormulaError error;
  EvaluateFormula(NormalizedFormula(formula), variables, &task.Constants(), error);
  if (error.code != kFormulaOk) {
    FormulaProblem problem;
    // For an unknown name, the constant's own message is put before the error-code message.
    if (error.code == kFormulaUnknownIdentifier) {
      problem.messages.push_back(CanNotFindConstantMessage(error.unknownName));
    }
    problem.messages.push_back(FormulaErrorMessage(error.code));
    return problem;
  }
  // The remark check runs only for analytic torques, and only after the formula passed. So a
  // formula error is reported first, with the focus on the formula.
  if (const auto* torque = dynamic_cast<const TAnaliticTorque*>(&element)) {
    if (std::optional<LocalText> refused = task.CheckTorqueRemark(*torque, remark)) {
      return FormulaProblem{{*refused}, true};
    }
  }
  return std::nullopt;
}

}  // namespace mobrik
