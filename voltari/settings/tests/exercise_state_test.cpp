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
