// Runs the guided lessons for the main window: starts a lesson from its script (clearing the task
// first, after "Clear current task?"), puts the gate on every command, moves the lesson on and
// shows each step's help page, and ends it with the congratulation or by Stop.
//
// The main window asks the gate before a command acts: LessonGate(code) refuses any command but
// the one the current step expects, with the false-operation message, and lets that one through,
// moving to the next step at once.  A command whose step is done only when it completes (the
// animation, when the run ends) asks LessonAllows(code) first and calls LessonDone(code) at the
// end.  Outside a lesson every command acts.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>

#include "lessons/lesson.h"

class QWidget;

namespace mobrik {

class THelpWindow;
class TUserDialogs;

class TLessonController : public QObject {
  Q_OBJECT

 public:
  // What the main window does for a lesson.
  struct Hooks {
    // Whether there is a task to clear, and clearing it after asking (false: the user said No).
    std::function<bool()> taskPresent;
    std::function<bool()> askAndClearTask;
    // Opens a task file (it is there to be read; the task is empty); false when nothing was read.
    std::function<bool(const QString& path)> openTask;
    // The main view back to its default origin and scale, and real-time animation on.
    std::function<void()> prepareView;
    // The lesson began (number) or ended (0): menus, title.
    std::function<void(int lesson)> lessonChanged;
  };

  TLessonController(TUserDialogs& dialogs, QWidget* window, THelpWindow* help,
                    std::filesystem::path lessonsFolder, Hooks hooks);

  // The "First lessons" menu: lesson 1, 2 or 3.  False when it did not start.
  bool StartLesson(int number);
  // "Stop the lesson" (F5).
  void StopLesson();

  // The gate of a command (see above); true when the command may act.
  bool LessonGate(int code);
  bool LessonAllows(int code);
  void LessonDone(int code);

  const TLesson& lesson() const { return m_lesson; }
  bool active() const { return m_lesson.Active(); }

 private:
  void refuse();
  void advance();
  void closeLesson();

  TUserDialogs& m_dialogs;
  QWidget* m_window;
  QPointer<THelpWindow> m_help;
  std::filesystem::path m_lessonsFolder;
  Hooks m_hooks;
  TLesson m_lesson;
};

}  // namespace mobrik
