// The state of the exercise in hand, shared by the main menu, the exercise windows and the hand-over
// of a graded result to the grade file and the certificate.
#pragma once

#include <string>

namespace voltari {

struct ExerciseState {
  int CircuitFamily = 0;          // 1 to 5 for the circuit-analysis exercises, 0 otherwise
  int TroubleshootingFamily = 0;  // 1 series, 2 parallel, 3 series-parallel; 0 otherwise
  int ExerciseVariant = 0;
  std::string ExerciseCaption;  // caption of the exercise window
  std::string TopicTitle;       // title on the certificate and in the grade record
  bool running = false;         // from the opening of an exercise window to its grading
  int hours = 0;                // time-on-task counters
  int minutes = 0;
  int seconds = 0;
  std::string timeOnTaskText;  // "Time on task:  hh:mm:ss"
  std::string scoreText;       // the final grade as an integer text
};

// "Time on task:  hh:mm:ss" for the counters.  The clock digits always take characters 16 to 23,
// so a longer time is shown as 99:59:59 and negative counters as 0.
std::string timeOnTaskLine(int hours, int minutes, int seconds);

// One second of the program clock: the time-on-task counters advance (after 59 seconds the
// minutes, after 59 minutes the hours, which run on past 23), and while the exercise runs its
// text follows them.  Once stopped, the text keeps the time reached.
void advanceTimeOnTask(ExerciseState& state);

}  // namespace voltari
