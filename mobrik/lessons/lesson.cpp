// Lesson scripts and the state of the lesson in progress.
#include "lessons/lesson.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mobrik {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A carriage return is trimmed along with blanks, so a "\r\n" line end leaves no "\r" on the last
// word.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (isBlank(text.front()) || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (isBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The whole text as a decimal integer (a leading sign allowed), else 0.
int integerOf(std::string_view text) {
  // std::from_chars accepts a leading "-" but not a "+", so a "+" is dropped here first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A parse that fails or stops early yields 0. For example, "12abc" stops after "12", and "8 9"
  // stops at the blank, so the line is not taken as a step.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace

LessonScript ParseLessonScript(std::string_view text) {
  LessonScript script;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    // When no "\n" remains, substr(0, npos) takes the whole rest as the last line and the text is
    // emptied, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    std::size_t blank = 0;
    while (blank < line.size() && !isBlank(line[blank])) ++blank;
    const std::string_view word = line.substr(0, blank);
    const std::string_view rest = trimmed(line.substr(blank));
    if (word == "loadfile") {
      // The rest is trimmed only at its ends, so "loadfile  my task.msf " names "my task.msf".
      if (!rest.empty()) script.taskFiles.emplace_back(rest);
      continue;
    }
    const LessonStep step{integerOf(word), integerOf(rest)};
    // Code 0 or context 0 means not a step, which also drops comment lines and blank lines, where
    // integerOf gives 0.
    if (step.code != 0 && step.context != 0) script.steps.push_back(step);
  }
  return script;
}

std::optional<LessonScript> ReadLessonScript(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return ParseLessonScript(text.str());
}

std::filesystem::path LessonScriptPath(const std::filesystem::path& lessonsFolder, int number) {
  return lessonsFolder / ("step" + std::to_string(number) + ".olh");
}

std::filesystem::path LessonTaskPath(const std::filesystem::path& lessonsFolder,
                                     const std::string& name) {
  const std::filesystem::path path(name);
  return path.is_absolute() ? path : lessonsFolder / path;
}

void TLesson::Start(int number, std::vector<LessonStep> steps) {
  // m_number of 0 is how Active() tells that no lesson runs, so a lesson number must be positive.
  if (number <= 0) throw std::invalid_argument("a lesson is numbered from 1");
  // ExpectedCode, HelpContext and Allows read m_steps[m_step] whenever Active() is true, so an
  // empty list would let them read past its end.
  if (steps.empty()) throw std::invalid_argument("a lesson needs at least one step");
  m_number = number;
  m_steps = std::move(steps);
  m_step = 0;
}

void TLesson::Stop() {
  m_number = 0;
  m_steps.clear();
  m_step = 0;
}

int TLesson::ExpectedCode() const { return Active() ? m_steps[m_step].code : 0; }

int TLesson::HelpContext() const { return Active() ? m_steps[m_step].context : 0; }

bool TLesson::Allows(int code) const { return !Active() || m_steps[m_step].code == code; }

TLesson::Progress TLesson::Advance() {
  if (!Active()) return Progress::None;
  // The index is increased before the test. With 3 steps and m_step at 2, it becomes 3, which is
  // not below 3, so the lesson stops and reports Finished.
  if (++m_step < m_steps.size()) return Progress::NextStep;
  Stop();
  return Progress::Finished;
}

// With no lesson running, Allows is true and Advance returns None, so Pass returns true and
// reports None.
bool TLesson::Pass(int code, Progress* progress) {
  if (!Allows(code)) return false;
  const Progress result = Advance();
  if (progress != nullptr) *progress = result;
  return true;
}

}  // namespace mobrik
