// The guided lessons: a script of steps, each naming the one command the user is to give next
// (its action code) and the help page that explains it (a help context).  While a lesson runs,
// every command of the main window asks the lesson first: the expected command acts and the
// lesson moves to its next step; any other command is refused and does nothing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mobrik {

// The lessons of the "First lessons" menu: 1 simple pendulum, 2 spring, 3 graph.
inline constexpr int kLessonCount = 3;

struct LessonStep {
  int code = 0;     // the action code the step expects
  int context = 0;  // the help context shown while the step waits
  bool operator==(const LessonStep&) const = default;
};

// A lesson script as read: the task files its "loadfile" lines open, in their order, and the
// steps.  Each line is split at its first blank into a word and the rest: "loadfile NAME" names
// a task; otherwise the word and the rest are an action code and a help context, and the line is
// a step only when both are integers other than 0 (so "5 0" and comment lines are passed over).
struct LessonScript {
  std::vector<std::string> taskFiles;
  std::vector<LessonStep> steps;
};
LessonScript ParseLessonScript(std::string_view text);

// Reads the script file; nullopt when it cannot be opened.
std::optional<LessonScript> ReadLessonScript(const std::filesystem::path& path);

// "stepN.olh" in the lessons folder.
std::filesystem::path LessonScriptPath(const std::filesystem::path& lessonsFolder, int number);

// A task a script names: relative names are taken in the lessons folder.
std::filesystem::path LessonTaskPath(const std::filesystem::path& lessonsFolder,
                                     const std::string& name);

// The state of the lesson in progress.
class TLesson {
 public:
  enum class Progress {
    NextStep,  // a step remains: show HelpContext()
    Finished,  // that was the last step: the lesson has ended
    None,      // no lesson is running
  };

  // Starts lesson `number` at its first step.  A lesson needs at least one step.
  void Start(int number, std::vector<LessonStep> steps);
  // Ends the lesson without finishing it.
  void Stop();

  bool Active() const { return m_number != 0; }
  int Number() const { return m_number; }
  std::size_t StepIndex() const { return m_step; }
  const std::vector<LessonStep>& Steps() const { return m_steps; }
  // The current step's code and help context; 0 when no lesson runs.
  int ExpectedCode() const;
  int HelpContext() const;

  // True when the command with this code may act: no lesson runs, or the current step expects
  // exactly this command.
  bool Allows(int code) const;

  // The expected command has acted: moves to the next step, or ends the lesson after the last.
  Progress Advance();

  // Allows(code), and when a lesson runs, Advance().  False (and nothing changes) when refused.
  bool Pass(int code, Progress* progress = nullptr);

 private:
  int m_number = 0;
  std::vector<LessonStep> m_steps;
  std::size_t m_step = 0;
};

}  // namespace mobrik
