// The options dialog ("Parameters") without its window: what its controls show for a task, what
// the task becomes when it closes, the hints of its sliders, and the checks of the four limit
// edits of its "Advanced" panel.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "formula/local_text.h"
#include "model/mechanism.h"

namespace mobrik {

// The accuracy slider: position p stands for fprecision = 10^-p.
inline constexpr int kAccuracyMinPosition = 2;
inline constexpr int kAccuracyMaxPosition = 7;
double PrecisionOfPosition(int position);
// The nearest position to an accuracy (1e-4 gives 4), kept within 2 ... 7.
int AccuracyPosition(double fprecision);

// The hints of the sliders: "Animation time=10sec", "Precision=1E-4", "25 frame per sec".
LocalText TimeHint(int seconds);
LocalText PrecisionHint(int position);
LocalText FrameHint(int frames);

// The slider limits: time from timeMin to timeMax s, frame rate from frameMin to frameMax per s.
struct OptionLimits {
  int timeMin = 0;
  int timeMax = 100;
  int frameMin = 10;
  int frameMax = 100;
  bool operator==(const OptionLimits&) const = default;
};

// The four limit edits in their order on the panel.
enum LimitEdit { kTimeMinEdit, kTimeMaxEdit, kFrameMinEdit, kFrameMaxEdit };
using LimitTexts = std::array<std::string, 4>;

// The check of one limit edit as the focus leaves it, the other edits as they stand: an integer
// ("Error! Incorrect symbol!"), time min not below 0 ("Parameter cannot be less zero!"), frames
// min not below 10 ("Parameter cannot be less 10!"), and each maximum above its minimum
// ("Maximum value cannot be less minimum value!", checked from either edit of the pair once both
// hold integers).
std::optional<LocalText> CheckLimitEdit(const LimitTexts& texts, LimitEdit edit);

// All four edits, as "Apply" takes them: the first problem and its edit, or the limits.
struct LimitsCheck {
  std::optional<LocalText> problem;
  LimitEdit edit = kTimeMinEdit;
  OptionLimits limits;
};
LimitsCheck CheckLimits(const LimitTexts& texts);

// The controls of the dialog.
struct OptionsForm {
  int timePosition = 10;  // s
  int accuracyPosition = 4;
  int framePosition = 25;  // per s
  OptionLimits limits;
  bool delayToRealTime = false;
  bool gravity = true;
  bool promptOnDeletion = true;
  bool autorun = false;
  bool operator==(const OptionsForm&) const = default;
};

// What the dialog shows for the task's options: each slider at the nearest whole position within
// its limits.
OptionsForm FormOfOptions(const TaskOptions& options);

// The options after the dialog closed on `closed`, having opened on `shown` for `before`.  A
// slider that was not moved leaves its value as it was, so a time of 2.5 s or an accuracy of
// 3e-5 is not rounded by merely opening the dialog; check boxes and limits are taken as they
// stand.
TaskOptions OptionsOfForm(const TaskOptions& before, const OptionsForm& shown,
                          const OptionsForm& closed);

}  // namespace mobrik
