// The main window of mobrik ("Mechanical constructor"): the mechanism view under the menu and two
// rows of tool bars (the element commands in the second), menu hints in the status bar.
// Every command works.
//
// The File menu's task files (Open, Save, Save As, the recent files, "Save changes?") and the
// options dialog live in main_window_files.cpp; editing with the mouse in edit_controller.h; the
// lessons, the help and the change of language in main_window_lessons.cpp.
//
// A run (Animate) is driven by a timer, one slice of computing per tick: a frame is computed in
// slices of at most kRunSliceMs, and the events between slices (Stop, closing windows, moving
// views) are handled at once.  After each frame every view redraws and every graph window gets
// its sample; with "delay to real time" the next frame waits on the timer.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "task/user_settings.h"
#include "ui/task_document.h"
#include "ui/user_dialogs.h"

class QLabel;

namespace mobrik {

class TAnimationWindow;
class TEditController;
class THelpKey;
class THelpWindow;
class TLessonController;
class TGraphWindow;
class TMechanismView;
class THoldButton;
class TOptionForm;
class TRun;

class TSDIAppForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSDIAppForm(TUserDialogs& dialogs = ScreenDialogs(), QWidget* parent = nullptr);
  ~TSDIAppForm() override;

  // Reads the named constants and the library of graphic objects from the data folder.  False,
  // after the message, when either is missing or damaged: the program cannot go on.
  bool startUp(const std::filesystem::path& dataFolder);

  // Opens a task file as File > Open does once a name is chosen: asks "Save changes?" when the
  // task was changed, else "Clear current task?" when a task is there; reads the file, draws it,
  // opens its animation and graph windows where the file places them, puts the file into the
  // recent list and, when the task says so (and `autorun`), starts the animation.  False when
  // nothing was read.
  bool openTask(const QString& path, bool autorun = true);

  // Moves the bodies to the frame at (or just past) simulated time `seconds` through a run
  // without windows, and draws it as the animation shows it; endFrame() puts them back.  The
  // message when the run could not start.
  std::optional<QString> showFrame(double seconds);
  void endFrame();

  TTaskDocument& document() { return m_document; }
  // Editing with the mouse, the menus and the dialogs.
  TEditController& editing() const { return *m_edit; }
  TMechanismView* view() const { return m_view; }
  const QList<TAnimationWindow*>& animationWindows() const { return m_animationWindows; }
  const QList<TGraphWindow*>& graphWindows() const { return m_graphWindows; }

  // Computing time of one slice of a frame before the events get their turn, ms.
  static constexpr int kRunSliceMs = 50;
  // For tests: a shorter slice (0: one integrator step per slice).
  void setRunSlice(std::chrono::nanoseconds slice) { m_runSlice = slice; }
  // The run in progress, or none.
  const TRun* run() const { return m_run.get(); }
  bool running() const { return m_run != nullptr; }
  // The text of the run's status panel ("t=1.2" during a run).
  QString runStatus() const;

  // File > Exit and the window's close button ask "Do you really want to exit?".
  void Exit1Click() { close(); }
  void Open1Click();
  void ClearMechanism1Click();
  void DefaultView1Click();
  void NewAnimationWindow1Click();
  void NewGraphicWindow1Click();
  // Starts a run when none is going on; stops it otherwise.
  void Animation1Click();
  void StopAnimationClick();
  void Assemble1Click();
  void About1Click();

  // ---- Lessons, help and the language (main_window_lessons.cpp)

  // The lesson gate: every command a lesson can expect reports its action code
  // (editing/edit_actions.h) here before it acts.  True when it may act (no lesson runs, or the lesson expects this code, which moves the
  // lesson on); false after the false-operation message, and the command does nothing.
  bool LessonGate(int code);
  void StartLesson(int number);
  void StopLesson1Click();
  TLessonController* lessons() const { return m_lessons; }
  THelpWindow* helpWindow() const { return m_help; }
  void HelpTopics1Click();
  void SimpleGuide1Click();

  // ---- Task files, recent files and options (main_window_files.cpp)

  // Keeps the recent-files list (and the language chosen in the options) in these settings from
  // now on, and shows the list in the File menu.  Without it they last for this session only.
  void useSettings(const SettingsFolders& folders);
  const RecentFiles& recentFiles() const { return m_recentFiles; }
  // Saves to the task's file, or asks for a name when it has none; false when not saved.
  bool Save1Click();
  // Asks for a name ("Save task as...") and saves; false when cancelled or not saved.
  bool Saveas1Click();
  // Writes the task with every window's current place to `path`; false after the message when
  // that fails.
  bool saveTask(const QString& path);
  void openRecentFile(int index);
  // The options dialog "Parameters" (window-modal); its result is taken when it closes.
  void Parameters1Click();
  TOptionForm* optionsDialog() const { return m_optionsDialog; }
  // Before the task is left (Open, Clear, a lesson, Exit): when it was changed, asks "Save
  // changes?" and saves on Yes.  False when the user cancelled or the save did not happen.
  bool maySaveChanges();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void createActions();
  void createToolBars();
  void createEditing();
  void updateEditActions();
  TAnimationWindow* addAnimationWindow(int index, bool placed);
  void closeAnimationWindows();
  void animationWindowClosed(TAnimationWindow* window);
  TGraphWindow* addGraphWindow(int index, bool placed);
  void closeGraphWindows();
  void graphWindowClosed(TGraphWindow* window);
  void startRun();
  void runTick();
  void endRun();
  void setRunning(bool running);
  void drawingFailed();
  void stopHolding();

  // main_window_lessons.cpp
  void createLessons(const std::filesystem::path& dataFolder);
  void lessonChanged(int lesson);
  void clearTask();

  // main_window_files.cpp
  void createFileCommands();
  bool mayClearTask();
  void taskOpened(const QString& path, bool autorun);
  void rememberRecentFile(const QString& path);
  void showRecentFiles();
  void updateTitle();
  // The folder of the task's file ("" for a task never saved), where file dialogs start.
  QString taskFolder() const;
  void placeMainWindow(const WindowPlacement& placement);
  // A new animation or graph window without a place of its own: beside the main window, then
  // below it, then cascading, always on the screen.
  void placeNewWindow(QWidget& window);
  void storeWindowPlacements();
  void optionsClosed(int result);

  TUserDialogs& m_dialogs;
  TTaskDocument m_document;
  TMechanismView* m_view;
  TEditController* m_edit = nullptr;
  QList<TAnimationWindow*> m_animationWindows;
  QList<THoldButton*> m_holdButtons;
  QList<TGraphWindow*> m_graphWindows;
  std::unique_ptr<TRun> m_frameRun;
  std::unique_ptr<TRun> m_run;
  QTimer m_runTimer;
  QElapsedTimer m_frameClock;  // wall time since the current frame began
  std::chrono::nanoseconds m_runSlice = std::chrono::milliseconds(kRunSliceMs);
  double m_lastStatusTime = 0.0;
  QLabel* m_runStatus = nullptr;
  bool m_drawMessagePending = false;  // the drawing message is queued or shown

  // main_window_lessons.cpp
  THelpWindow* m_help = nullptr;
  TLessonController* m_lessons = nullptr;
  THelpKey* m_helpKey = nullptr;
  bool m_openingLessonTask = false;

  // main_window_files.cpp
  std::unique_ptr<TUserSettings> m_settings;
  RecentFiles m_recentFiles;
  QAction* m_recentSeparator = nullptr;
  QList<QAction*> m_recentActions;
  TOptionForm* m_optionsDialog = nullptr;
  Language m_chosenLanguage = Language::English;  // as stored; the interface changes at start
};

}  // namespace mobrik
