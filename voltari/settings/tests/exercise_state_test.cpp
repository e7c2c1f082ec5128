// The time-on-task text keeps its clock digits at characters 16 to 23.
#include "settings/exercise_state.h"

#include <gtest/gtest.h>

TEST(TimeOnTask, IsFormattedAndCapped) {
  struct Case {
    int h, m, s;
    const char* line;
  };
  const Case cases[] = {
      {0, 0, 0, "Time on task:  00:00:00"},   {1, 2, 3, "Time on task:  01:02:03"},
      {99, 59, 59, "Time on task:  99:59:59"}, {100, 0, 0, "Time on task:  99:59:59"},
      {250, 7, 1, "Time on task:  99:59:59"},  {-1, 0, 5, "Time on task:  00:00:05"},
  };
  for (const Case& c : cases) {
    const std::string line = voltari::timeOnTaskLine(c.h, c.m, c.s);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(line.size(), 23u);
  }
}

// The counters carry seconds into minutes and minutes into hours, past a day; the text follows
// while the exercise runs and keeps its value once it stops.
TEST(TimeOnTask, AdvancesOneSecondAtATime) {
  voltari::ExerciseState e;
  e.running = true;
  e.hours = 23;
  e.minutes = 59;
  e.seconds = 58;
  voltari::advanceTimeOnTask(e);
  EXPECT_EQ(e.timeOnTaskText, "Time on task:  23:59:59");
  voltari::advanceTimeOnTask(e);
  EXPECT_EQ(e.hours, 24);
  EXPECT_EQ(e.minutes, 0);
  EXPECT_EQ(e.seconds, 0);
  EXPECT_EQ(e.timeOnTaskText, "Time on task:  24:00:00");

  e.hours = 99;
  e.minutes = 59;
  e.seconds = 59;
  voltari::advanceTimeOnTask(e);
  EXPECT_EQ(e.hours, 100);
  EXPECT_EQ(e.timeOnTaskText, "Time on task:  99:59:59");

  e.running = false;
  e.hours = e.minutes = e.seconds = 0;
  e.timeOnTaskText = "Time on task:  00:12:34";
  for (int i = 0; i < 61; ++i) voltari::advanceTimeOnTask(e);
  EXPECT_EQ(e.minutes, 1);
  EXPECT_EQ(e.seconds, 1);
  EXPECT_EQ(e.timeOnTaskText, "Time on task:  00:12:34");
}
