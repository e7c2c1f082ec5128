// The main window's lessons, help and change of language: the "First lessons" menu with the
// gate every command passes, the Help menu and F1, and the re-captioning of the texts the window
// composes itself.
#include <QAction>
#include <QEvent>
#include <QFile>
#include <QMenu>

#include "lessons/help_contexts.h"
#include "ui/edit_controller.h"
#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/lesson_controller.h"
#include "ui/main_window.h"
#include "ui/mechanism_view.h"

namespace mobrik {

void TSDIAppForm::createLessons(const std::filesystem::path& dataFolder) {
  if (m_lessons != nullptr) return;
  SetHelpContext(this, help::kMainWindow);
  m_help = new THelpWindow(dataFolder / "help", this);
  m_helpKey = new THelpKey(m_help, this);
  TLessonController::Hooks hooks;
  hooks.taskPresent = [this] {
    const TMechanism& task = m_document.task;
    return task.ElementCount() > 0 || !task.animWindows.empty() || !task.graphWindows.empty() ||
           m_document.modified();
  };
  // "Save changes?" for a changed task, else "Clear current task?", as opening a task asks.
  hooks.askAndClearTask = [this] {
    bool cleared = false;
    guarded(m_dialogs, this, [&] {
      if (running()) StopAnimationClick();
      if (!mayClearTask()) return;
      clearTask();
      cleared = true;
    });
    return cleared;
  };
  hooks.openTask = [this](const QString& path) {
    m_openingLessonTask = true;
    const bool opened = openTask(path, false);
    m_openingLessonTask = false;
    return opened;
  };
  hooks.prepareView = [this] {
    m_view->setDefaultView();
    m_document.task.options.fdelay2real = true;
  };
  hooks.lessonChanged = [this](int lesson) { lessonChanged(lesson); };
  m_lessons = new TLessonController(m_dialogs, this, m_help, dataFolder / "lessons", hooks);
  // The editing steps of the mouse and the element dialogs report to the same gate.
  m_edit->setLessonGate([this](int code) { return LessonGate(code); });

  const auto action = [this](const char* name) { return findChild<QAction*>(name); };
  for (int number = 1; number <= kLessonCount; ++number) {
    QAction* lesson = action(("Lesson" + std::to_string(number) + "1").c_str());
    lesson->setEnabled(true);
    connect(lesson, &QAction::triggered, this, [this, number] { StartLesson(number); });
  }
  connect(action("StopLesson1"), &QAction::triggered, this, &TSDIAppForm::StopLesson1Click);
  action("HelpTopics1")->setEnabled(true);
  action("SimpleGuide1")->setEnabled(true);
  connect(action("HelpTopics1"), &QAction::triggered, this, &TSDIAppForm::HelpTopics1Click);
  connect(action("SimpleGuide1"), &QAction::triggered, this, &TSDIAppForm::SimpleGuide1Click);
}

bool TSDIAppForm::LessonGate(int code) { return m_lessons == nullptr || m_lessons->LessonGate(code); }

void TSDIAppForm::StartLesson(int number) {
  if (m_lessons == nullptr || running()) return;
  guarded(m_dialogs, this, [&] { m_lessons->StartLesson(number); });
}

void TSDIAppForm::StopLesson1Click() {
  if (m_lessons != nullptr) m_lessons->StopLesson();
}

void TSDIAppForm::HelpTopics1Click() {
  if (m_help != nullptr) m_help->showContext(help::kContents);
}

void TSDIAppForm::SimpleGuide1Click() {
  if (m_help != nullptr) m_help->showContext(help::kUserGuide);
}

void TSDIAppForm::lessonChanged(int lesson) {
  const auto action = [this](const char* name) { return findChild<QAction*>(name); };
  // During a lesson its help window shows the steps: the Help menu and F1 wait till it ends.
  for (const char* name : {"Lesson11", "Lesson21", "Lesson31", "HelpTopics1", "SimpleGuide1"}) {
    action(name)->setEnabled(lesson == 0);
  }
  action("StopLesson1")->setEnabled(lesson != 0);
  m_helpKey->setEnabled(lesson == 0);
  updateTitle();
}

void TSDIAppForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    // The texts composed with a file name or a number.
    updateTitle();
    showRecentFiles();
  }
  QMainWindow::changeEvent(event);
}

}  // namespace mobrik
