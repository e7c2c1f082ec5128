// The main window of mobrik ("Mechanical constructor"): the mechanism view under the menu and two
// rows of tool bars (the element commands in the second), menu hints in the status bar.
// Commands that later versions bring (adding elements, runs, graphs, options, lessons, help)
// stand disabled.
#pragma once

#include <QList>
#include <QMainWindow>

#include <filesystem>
#include <memory>
#include <optional>

#include "ui/task_document.h"
#include "ui/user_dialogs.h"

namespace mobrik {

class TAnimationWindow;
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

  // File > Exit and the window's close button ask "Do you really want to exit?".
  void Exit1Click() { close(); }
  void Open1Click();
  void ClearMechanism1Click();
  void DefaultView1Click();
  void NewAnimationWindow1Click();
  void About1Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createActions();
  void createToolBars();
  TAnimationWindow* addAnimationWindow(int index, bool placed);
  void closeAnimationWindows();
  void animationWindowClosed(TAnimationWindow* window);
  void drawingFailed();
  void stopHolding();

  TUserDialogs& m_dialogs;
  TTaskDocument m_document;
  TMechanismView* m_view;
  QList<TAnimationWindow*> m_animationWindows;
  QList<THoldButton*> m_holdButtons;
  std::unique_ptr<TRun> m_frameRun;
  bool m_drawMessagePending = false;  // the drawing message is queued or shown
};

}  // namespace mobrik
