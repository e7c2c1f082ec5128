// The options dialog's arithmetic and checks: the accuracy slider, the hints, the limit edits,
// and the options a closed dialog gives.
#include "task/options_form.h"

#include <gtest/gtest.h>

namespace mobrik {
namespace {

// The position is -log10 of the precision rounded to the nearest whole number and held within 2 to
// 7. So 3e-5 (4.52) gives 5, 1e-9 gives 7, 0.5 (0.30) gives 2, and 0.0 gives 7.
TEST(OptionsForm, AccuracySliderIsMinusTheExponent) {
  EXPECT_EQ(PrecisionOfPosition(7), 1e-7);
  EXPECT_EQ(PrecisionOfPosition(2), 1e-2);
  const struct {
    double precision;
    int position;
  } cases[] = {{1e-4, 4}, {1e-7, 7}, {1e-2, 2}, {3e-5, 5},  // -log10(3e-5) = 4.52
               {5e-4, 3},                                   // 3.30
               {1e-9, 7}, {0.5, 2},  {0.0, 7}};
  for (const auto& c : cases) EXPECT_EQ(AccuracyPosition(c.precision), c.position) << c.precision;
}

TEST(OptionsForm, SliderHints) {
  EXPECT_EQ(TimeHint(10), (LocalText{"Animation time=10sec", "Время интегрирования=10с"}));
  EXPECT_EQ(PrecisionHint(4), (LocalText{"Precision=1E-4", "Точность=1E-4"}));
  EXPECT_EQ(FrameHint(25), (LocalText{"25 frame per sec", "25 кадров в секунду"}));
}

// Each edit is checked only against its own pair. A time minimum below 0 and a frame minimum below
// 10 are refused. A maximum equal to its minimum is refused from either edit of the pair. A
// fraction, letters or an overlong number count as a wrong symbol. Blanks around a number are
// accepted.
TEST(OptionsForm, LimitEditChecks) {
  const std::string symbol = "Error! Incorrect symbol!";
  const std::string belowZero = "Parameter cannot be less zero!";
  const std::string belowTen = "Parameter cannot be less 10!";
  const std::string maxBelowMin = "Maximum value cannot be less minimum value!";
  const struct {
    LimitTexts texts;
    LimitEdit edit;
    std::string problem;  // empty: accepted
  } cases[] = {
      {{"0", "100", "10", "100"}, kTimeMinEdit, ""},
      {{"0", "100", "10", "100"}, kFrameMaxEdit, ""},
      {{"1.5", "100", "10", "100"}, kTimeMinEdit, symbol},
      {{"0", "abc", "10", "100"}, kTimeMaxEdit, symbol},
      {{"0", "100", "10", "99999999999"}, kFrameMaxEdit, symbol},
      {{"-1", "100", "10", "100"}, kTimeMinEdit, belowZero},
      {{"5", "5", "10", "100"}, kTimeMaxEdit, maxBelowMin},
      {{"5", "5", "10", "100"}, kTimeMinEdit, maxBelowMin},
      {{"0", "100", "5", "100"}, kFrameMinEdit, belowTen},
      {{"0", "100", "50", "20"}, kFrameMaxEdit, maxBelowMin},
      {{"0", "100", "50", "20"}, kTimeMaxEdit, ""},  // the other pair is not this edit's
      {{"0", "x", "10", "100"}, kTimeMinEdit, ""},   // its partner is checked when left
      {{" 20 ", "30", "10", "100"}, kTimeMinEdit, ""},
  };
  for (const auto& c : cases) {
    const std::optional<LocalText> problem = CheckLimitEdit(c.texts, c.edit);
    // The problem text is empty when the edit is accepted.
    EXPECT_EQ(problem ? problem->english : "", c.problem) << c.texts[c.edit];
  }
  EXPECT_EQ(CheckLimitEdit({"0", "100", "5", "100"}, kFrameMinEdit)->russian,
            "Данный параметр не может быть меньше 10!");

  // CheckLimits parses all four edits into OptionLimits when every check passes.
  const LimitsCheck all = CheckLimits({"2", "60", "15", "30"});
  EXPECT_FALSE(all.problem);
  EXPECT_EQ(all.limits, (OptionLimits{2, 60, 15, 30}));
  const LimitsCheck wrong = CheckLimits({"2", "60", "15", "15"});
  ASSERT_TRUE(wrong.problem);
  EXPECT_EQ(wrong.problem->english, maxBelowMin);
  // Both frame edits fail when the frame limits are equal, and the frame minimum is reported
  // because it is checked first.
  EXPECT_EQ(wrong.edit, kFrameMinEdit);  // the first edit whose check fails
}

TEST(OptionsForm, ShowsTheOptionsAtWholePositions) {
  TaskOptions options;
  options.ftime = 12.6;
  options.fprecision = 1e-6;
  options.fframe = 50;
  options.grav = false;
  options.fautorun = true;
  const OptionsForm form = FormOfOptions(options);
  // 12.6 s is shown at the nearest whole position, 13.
  EXPECT_EQ(form.timePosition, 13);
  EXPECT_EQ(form.accuracyPosition, 6);
  EXPECT_EQ(form.framePosition, 50);
  // Limits, prompt on deletion and delay to real time come from the options' own values in a
  // default TaskOptions.
  EXPECT_EQ(form.limits, (OptionLimits{0, 100, 10, 100}));
  EXPECT_FALSE(form.gravity);
  EXPECT_TRUE(form.autorun);
  EXPECT_TRUE(form.promptOnDeletion);
  EXPECT_FALSE(form.delayToRealTime);
}

// Opening and closing the dialog changes nothing; moved sliders set whole values; limits and
// check boxes are taken; a value outside narrowed limits comes within them.
TEST(OptionsForm, ClosedDialogGivesTheOptions) {
  TaskOptions before;
  before.ftime = 2.5;
  before.fprecision = 3e-5;
  before.fframe = 12.5;
  const OptionsForm shown = FormOfOptions(before);
  // The positions are unchanged between shown and closed, so values off the whole positions, such
  // as 2.5 s and 12.5 frames, come back as they were.
  EXPECT_EQ(OptionsOfForm(before, shown, shown), before);

  OptionsForm closed = shown;
  closed.accuracyPosition = 7;
  closed.gravity = false;
  closed.delayToRealTime = true;
  // Only the accuracy slider moved, so only fprecision takes a slider value; time and frames keep
  // their fractional values.
  TaskOptions after = OptionsOfForm(before, shown, closed);
  EXPECT_EQ(after.fprecision, 1e-7);
  EXPECT_EQ(after.ftime, 2.5);
  EXPECT_EQ(after.fframe, 12.5);
  EXPECT_FALSE(after.grav);
  EXPECT_TRUE(after.fdelay2real);

  closed = shown;
  closed.timePosition = 30;
  closed.limits = {1, 40, 20, 60};
  after = OptionsOfForm(before, shown, closed);
  EXPECT_EQ(after.ftime, 30.0);
  // The frame rate did not move, but the new frame minimum of 20 lifts 12.5 up to 20.
  EXPECT_EQ(after.fframe, 20.0);  // 12.5 lies below the new frame minimum
  EXPECT_EQ(after.ftimemin, 1);
  EXPECT_EQ(after.ftimemax, 40);
  EXPECT_EQ(after.fframemin, 20);
  EXPECT_EQ(after.fframemax, 60);
}

}  // namespace
}  // namespace mobrik
