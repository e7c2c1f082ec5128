// The time-on-task text of the exercise state.
#include "settings/exercise_state.h"

#include <algorithm>

namespace voltari {
namespace {

void appendTwoDigits(std::string& text, int value) {
  text += static_cast<char>('0' + value / 10);
  text += static_cast<char>('0' + value % 10);
}

}  // namespace

std::string timeOnTaskLine(int hours, int minutes, int seconds) {
  hours = std::max(hours, 0);
  minutes = std::clamp(minutes, 0, 59);
  seconds = std::clamp(seconds, 0, 59);
  if (hours > 99) {
    hours = 99;
    minutes = 59;
    seconds = 59;
  }
  std::string line = "Time on task:  ";
  appendTwoDigits(line, hours);
  line += ':';
  appendTwoDigits(line, minutes);
  line += ':';
  appendTwoDigits(line, seconds);
  return line;
}

void advanceTimeOnTask(ExerciseState& e) {
  if (++e.seconds > 59) {
    e.seconds = 0;
    if (++e.minutes > 59) {
      e.minutes = 0;
      // A program left running for years must not overflow the counter.
      if (e.hours < 1000000) ++e.hours;
    }
  }
  if (e.running) e.timeOnTaskText = timeOnTaskLine(e.hours, e.minutes, e.seconds);
}

}  // namespace voltari
