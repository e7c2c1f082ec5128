// The guided lessons in the main window.
#include "ui/lesson_controller.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/user_dialogs.h"

namespace mobrik {
namespace {

// The path is decoded with Qt's local file-name encoding, so the name in a message matches the
// name on the file system.
QString localName(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

}  // namespace

// The window is the parent, so the controller is deleted with the main window.
TLessonController::TLessonController(TUserDialogs& dialogs, QWidget* window, THelpWindow* help,
                                     std::filesystem::path lessonsFolder, Hooks hooks)
    : QObject(window),
      m_dialogs(dialogs),
      m_window(window),
      m_help(help),
      m_lessonsFolder(std::move(lessonsFolder)),
      m_hooks(std::move(hooks)) {}

bool TLessonController::StartLesson(int number) {
  // A running lesson ends, and its help window closes, even when the new lesson then fails to
  // start.
  StopLesson();
  // A task that is there is cleared first, as opening a task does.
  if (m_hooks.taskPresent() && !m_hooks.askAndClearTask()) return false;

  const std::filesystem::path scriptPath = LessonScriptPath(m_lessonsFolder, number);
  const std::optional<LessonScript> script = ReadLessonScript(scriptPath);
  // A missing or unreadable script gives a warning that names its path.
  if (!script) {
    m_dialogs.message(m_window, Text(TextId::DataFileNotFound) + " (" + localName(scriptPath) + ")",
                      MessageIcon::Warning);
    return false;
  }
  if (script->steps.empty()) {
    m_dialogs.message(m_window,
                      Text(TextId::LessonWithoutSteps) + " (" + localName(scriptPath) + ")",
                      MessageIcon::Warning);
    return false;
  }
  for (const std::string& name : script->taskFiles) {
    const std::filesystem::path task = LessonTaskPath(m_lessonsFolder, name);
    // Opening stops at the first task file that fails. Files opened before it stay open, and no
    // lesson is started.
    if (!m_hooks.openTask(localName(task))) return false;
  }

  // The lesson starts only after the script and all task files have been read, so a failure above
  // leaves no lesson active.
  m_lesson.Start(number, script->steps);
  m_hooks.prepareView();
  m_hooks.lessonChanged(number);
  // m_help is a QPointer, so it is null once the help window has been deleted.
  if (m_help) {
    m_help->setLesson(number);
    m_help->showContext(m_lesson.HelpContext());
  }
  // Showing the help page may activate the help window, so the main window is brought back to the
  // front.
  m_window->activateWindow();
  return true;
}

void TLessonController::StopLesson() {
  // Does nothing without an active lesson, so lessonChanged(0) and the closing of the help window
  // do not run twice.
  if (!m_lesson.Active()) return;
  m_lesson.Stop();
  closeLesson();
}

bool TLessonController::LessonAllows(int code) {
  // Outside a lesson every code passes. A refused code shows the false-operation warning before
  // false is returned.
  if (m_lesson.Allows(code)) return true;
  refuse();
  return false;
}

bool TLessonController::LessonGate(int code) {
  if (!LessonAllows(code)) return false;
  // The step moves on only during a lesson and only after the gate has allowed the command.
  if (m_lesson.Active()) advance();
  return true;
}

void TLessonController::LessonDone(int code) {
  // A completion whose code is not the one the current step expects is ignored.
  if (m_lesson.Active() && m_lesson.ExpectedCode() == code) advance();
}

void TLessonController::refuse() {
  // The warning goes over the active window, for example a graph window whose command was refused,
  // and over the main window when none is active.
  m_dialogs.message(QApplication::activeWindow() != nullptr ? QApplication::activeWindow()
                                                            : m_window,
                    Text(TextId::LessonFalseOperation), MessageIcon::Warning);
}

void TLessonController::advance() {
  // The lesson number is captured before Advance(), so the deferred page can check that the same
  // lesson is still running.
  const int number = m_lesson.Number();
  if (m_lesson.Advance() == TLesson::Progress::NextStep) {
    // The page of the next step, once the command that moved the lesson on has done its part.
    const int context = m_lesson.HelpContext();
    // Runs on the next event-loop turn. If the lesson was stopped or restarted, or has moved to
    // another step by then, the page is not shown.
    QTimer::singleShot(0, this, [this, number, context] {
      if (!m_lesson.Active() || m_lesson.Number() != number || m_lesson.HelpContext() != context)
        return;
      if (m_help) m_help->showContext(context);
      m_window->activateWindow();
    });
    return;
  }
  // That was the last step: the lesson is over at once, the congratulation follows the command.
  closeLesson();
  // The congratulation is deferred until the command that finished the lesson has returned.
  QTimer::singleShot(0, this, [this] {
    m_dialogs.message(m_window, Text(TextId::LessonCongratulation), MessageIcon::Warning);
  });
}

void TLessonController::closeLesson() {
  // lessonChanged(0) tells the main window to restore its menus and title for work without a
  // lesson.
  m_hooks.lessonChanged(0);
  if (m_help) {
    m_help->setLesson(0);
    m_help->close();
  }
}

}  // namespace mobrik
