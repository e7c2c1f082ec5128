// The main window of mobrik ("Mechanical constructor"): the mechanism view under the menu and two
// rows of tool bars (the element commands in the second), menu hints in the status bar.
// Commands that later versions bring (adding elements, options, lessons, help) stand disabled.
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

#include "ui/task_document.h"
#include "ui/user_dialogs.h"

class QLabel;

namespace mobrik {

class TAnimationWindow;
class TGraphWindow;
class TMechanismView;
class THoldButton;
class TRun;

class TSDIAppForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSDIAppForm(TUserDialogs& dialogs = ScreenDialogs(), QWidget* parent = nullptr);
  ~TSDIAppForm() override;

  // Reads the named constants and the library of graphic objects from the data folder.  False,
  // after the message, when either is missing or damaged: the program cannot go on.
  bool startUp(const std::filesystem::path& dataFolder);

  // Opens a task file as File > Open does once a name is chosen: asks "Clear current task?"
  // when a task is there, reads the file, draws it and opens its animation windows.  False when
  // nothing was read.
  bool openTask(const QString& path);

  // Moves the bodies to the frame at (or just past) simulated time `seconds` through a run
  // without windows, and draws it as the animation shows it; endFrame() puts them back.  The
  // message when the run could not start.
  std::optional<QString> showFrame(double seconds);
  void endFrame();

  TTaskDocument& document() { return m_document; }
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

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createActions();
  void createToolBars();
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

  TUserDialogs& m_dialogs;
  TTaskDocument m_document;
  TMechanismView* m_view;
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
};

}  // namespace mobrik
