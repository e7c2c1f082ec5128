// The options dialog's arithmetic and checks.
#include "task/options_form.h"

#include <algorithm>
#include <cmath>

#include "formula/real_text.h"
#include "language/interface_texts.h"

namespace mobrik {
namespace {

// The texts are looked up once, during static initialisation of this file.
const LocalText kIncorrectSymbol = InterfaceText(TextId::IncorrectSymbol);
const LocalText kBelowZero = InterfaceText(TextId::ParameterBelowZero);
const LocalText kBelowTen = InterfaceText(TextId::ParameterBelowTen);
const LocalText kMaximumBelowMinimum = InterfaceText(TextId::MaximumBelowMinimum);

// The nearest whole number to a value, kept within the limits.
int position(double value, int min, int max) {
  // NaN and infinities put the slider at its lowest position.
  if (!std::isfinite(value)) return min;
  // nearbyint follows the current rounding mode; by default a half goes to the even side, so 2.5
  // gives 2. Clamping is done in double before the cast, so a huge value cannot overflow the int.
  const double rounded = std::nearbyint(value);
  return static_cast<int>(std::clamp(rounded, double(min), double(max)));
}

}  // namespace

// Position 4 gives 10^-4 = 1e-4.
double PrecisionOfPosition(int position) { return std::pow(10.0, -position); }

int AccuracyPosition(double fprecision) {
  // Zero, negative and NaN accuracies all fail this test and give the finest position, 7.
  if (!(fprecision > 0.0)) return kAccuracyMaxPosition;
  // For example, 3e-5 gives -log10 = 4.52, which rounds to position 5.
  return position(-std::log10(fprecision), kAccuracyMinPosition, kAccuracyMaxPosition);
}

LocalText TimeHint(int seconds) {
  const std::string value = std::to_string(seconds);
  return ComposeText({TextId::HintTime, value, TextId::HintTimeUnit});
}

LocalText PrecisionHint(int position) {
  // The hint shows the position, not the task's fprecision, so an accuracy of 3e-5 shown at
  // position 5 reads 1E-5.
  const std::string value = "1E-" + std::to_string(position);
  return ComposeText({TextId::HintAccuracy, value});
}

LocalText FrameHint(int frames) {
  const std::string value = std::to_string(frames);
  return ComposeText({value, TextId::HintFrames});
}

std::optional<LocalText> CheckLimitEdit(const LimitTexts& texts, LimitEdit edit) {
  const std::optional<int> value = ParseTypedInteger(texts[edit]);
  if (!value) return kIncorrectSymbol;
  // Only the two minimum edits have a fixed lower bound; a maximum is bounded by its minimum
  // alone.
  if (edit == kTimeMinEdit && *value < 0) return kBelowZero;
  if (edit == kFrameMinEdit && *value < 10) return kBelowTen;
  // The pair of this edit: time min and max, or frames min and max.
  const int min = edit <= kTimeMaxEdit ? kTimeMinEdit : kFrameMinEdit;
  const std::optional<int> low = ParseTypedInteger(texts[min]);
  const std::optional<int> high = ParseTypedInteger(texts[min + 1]);
  // An equal maximum also fails. When either edit of the pair does not parse, this check is
  // skipped and that edit's own check reports it.
  if (low && high && *high <= *low) return kMaximumBelowMinimum;
  return std::nullopt;
}

LimitsCheck CheckLimits(const LimitTexts& texts) {
  LimitsCheck check;
  // The edits are checked in panel order, so the problem reported is the one nearest the top.
  for (const LimitEdit edit : {kTimeMinEdit, kTimeMaxEdit, kFrameMinEdit, kFrameMaxEdit}) {
    if (std::optional<LocalText> problem = CheckLimitEdit(texts, edit)) {
      check.problem = std::move(problem);
      check.edit = edit;
      return check;
    }
  }
  // Every edit passed CheckLimitEdit above, so each of these parses succeeds.
  check.limits = {*ParseTypedInteger(texts[kTimeMinEdit]), *ParseTypedInteger(texts[kTimeMaxEdit]),
                  *ParseTypedInteger(texts[kFrameMinEdit]),
                  *ParseTypedInteger(texts[kFrameMaxEdit])};
  return check;
}

OptionsForm FormOfOptions(const TaskOptions& o) {
  OptionsForm form;
  form.limits = {o.ftimemin, o.ftimemax, o.fframemin, o.fframemax};
  // Each slider is bounded by the task's own limits, the same ones the form shows.
  form.timePosition = position(o.ftime, o.ftimemin, o.ftimemax);
  form.accuracyPosition = AccuracyPosition(o.fprecision);
  form.framePosition = position(o.fframe, o.fframemin, o.fframemax);
  form.delayToRealTime = o.fdelay2real;
  form.gravity = o.grav;
  form.promptOnDeletion = o.prompt;
  form.autorun = o.fautorun;
  return form;
}

TaskOptions OptionsOfForm(const TaskOptions& before, const OptionsForm& shown,
                          const OptionsForm& closed) {
  TaskOptions o = before;
  // Comparing with `shown` rather than `before` keeps an unrounded value whenever its slider was
  // not moved.
  if (closed.timePosition != shown.timePosition) o.ftime = closed.timePosition;
  if (closed.accuracyPosition != shown.accuracyPosition)
    o.fprecision = PrecisionOfPosition(closed.accuracyPosition);
  if (closed.framePosition != shown.framePosition) o.fframe = closed.framePosition;
  o.ftimemin = closed.limits.timeMin;
  o.ftimemax = closed.limits.timeMax;
  o.fframemin = closed.limits.frameMin;
  o.fframemax = closed.limits.frameMax;
  // A value left alone may lie outside limits that were narrowed around it.
  o.ftime = std::clamp(o.ftime, double(o.ftimemin), double(o.ftimemax));
  o.fframe = std::clamp(o.fframe, double(o.fframemin), double(o.fframemax));
  o.fdelay2real = closed.delayToRealTime;
  o.grav = closed.gravity;
  o.prompt = closed.promptOnDeletion;
  o.fautorun = closed.autorun;
  return o;
}

}  // namespace mobrik
