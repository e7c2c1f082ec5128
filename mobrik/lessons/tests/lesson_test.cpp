// Lesson scripts as read, and the gate a running lesson puts on every command.
#include "lessons/lesson.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mobrik {
namespace {

TEST(LessonScript, LinesAreTaskFilesStepsOrPassedOver) {
  const LessonScript script = ParseLessonScript(
      "loadfile lesson1.msf\n"
      "2 1101\n"
      "5 0\n"              // context 0: not a step
      "0 1102\n"           // code 0: not a step
      "; a comment\n"
      "\n"
      "90 12\r\n"          // a line ended the Windows way
      "  11\t  1103  \n"   // blanks and tabs around and between
      "12abc 3\n"          // not an integer
      "7 8 9\n"            // the rest is not one integer
      "loadfile  my task.msf \n"
      "101 1104");         // no end of line at the end
  EXPECT_EQ(script.taskFiles, (std::vector<std::string>{"lesson1.msf", "my task.msf"}));
  EXPECT_EQ(script.steps, (std::vector<LessonStep>{{2, 1101}, {90, 12}, {11, 1103}, {101, 1104}}));
}

TEST(LessonScript, EmptyTextHasNoSteps) {
  const LessonScript script = ParseLessonScript("");
  EXPECT_TRUE(script.steps.empty());
  EXPECT_TRUE(script.taskFiles.empty());
}

TEST(LessonScript, MissingFileIsNoScript) {
  EXPECT_FALSE(ReadLessonScript("/no/such/folder/step1.olh").has_value());
  EXPECT_EQ(LessonScriptPath("/data/lessons", 2), std::filesystem::path("/data/lessons/step2.olh"));
  EXPECT_EQ(LessonTaskPath("/data/lessons", "a.msf"), std::filesystem::path("/data/lessons/a.msf"));
  EXPECT_EQ(LessonTaskPath("/data/lessons", "/tmp/b.msf"), std::filesystem::path("/tmp/b.msf"));
}

TEST(Lesson, WithoutALessonEveryCommandActs) {
  TLesson lesson;
  EXPECT_FALSE(lesson.Active());
  for (int code : {0, 1, 11, 90, 133}) EXPECT_TRUE(lesson.Allows(code)) << code;
  TLesson::Progress progress = TLesson::Progress::NextStep;
  EXPECT_TRUE(lesson.Pass(1, &progress));
  EXPECT_EQ(progress, TLesson::Progress::None);
  EXPECT_EQ(lesson.ExpectedCode(), 0);
}

TEST(Lesson, OnlyTheExpectedCommandActsAndMovesOn) {
  TLesson lesson;
  lesson.Start(1, {{2, 1101}, {11, 1102}, {90, 1103}});
  EXPECT_TRUE(lesson.Active());
  EXPECT_EQ(lesson.Number(), 1);
  EXPECT_EQ(lesson.HelpContext(), 1101);

  // A brick while the step expects the pendulum: refused, the lesson stays where it is.
  EXPECT_FALSE(lesson.Pass(1));
  EXPECT_EQ(lesson.StepIndex(), 0u);
  // The never-expected code of cancelling is refused too.
  EXPECT_FALSE(lesson.Allows(0));

  TLesson::Progress progress{};
  EXPECT_TRUE(lesson.Pass(2, &progress));
  EXPECT_EQ(progress, TLesson::Progress::NextStep);
  EXPECT_EQ(lesson.ExpectedCode(), 11);
  EXPECT_EQ(lesson.HelpContext(), 1102);

  EXPECT_TRUE(lesson.Pass(11, &progress));
  // The animation step: the expected command is let through, the step advances once it is done.
  EXPECT_TRUE(lesson.Allows(90));
  EXPECT_FALSE(lesson.Allows(1));
  EXPECT_EQ(lesson.Advance(), TLesson::Progress::Finished);
  EXPECT_FALSE(lesson.Active());
  EXPECT_TRUE(lesson.Allows(1));
  EXPECT_EQ(lesson.Advance(), TLesson::Progress::None);
}

TEST(Lesson, StopEndsWithoutFinishing) {
  TLesson lesson;
  lesson.Start(3, {{71, 1301}, {130, 1302}});
  lesson.Stop();
  EXPECT_FALSE(lesson.Active());
  EXPECT_EQ(lesson.Number(), 0);
  EXPECT_TRUE(lesson.Allows(90));
}

TEST(Lesson, RestartBeginsAtTheFirstStep) {
  TLesson lesson;
  lesson.Start(1, {{2, 1}, {11, 2}});
  EXPECT_TRUE(lesson.Pass(2));
  lesson.Start(2, {{10, 5}, {50, 6}});
  EXPECT_EQ(lesson.Number(), 2);
  EXPECT_EQ(lesson.StepIndex(), 0u);
  EXPECT_EQ(lesson.ExpectedCode(), 10);
}

TEST(Lesson, ALessonWithoutStepsCannotStart) {
  TLesson lesson;
  EXPECT_THROW(lesson.Start(1, {}), std::invalid_argument);
  EXPECT_FALSE(lesson.Active());
}

}  // namespace
}  // namespace mobrik
