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

}  // namespace voltari
