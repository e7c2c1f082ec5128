// Editing in the main window: the mouse and keys of the drawing area go to the editing state
// machine (editing/editor.h), whose requests this controller answers with the parameter
// dialogs, the formula and point-graph editors, message boxes and the lesson gate.  It also
// keeps the mode's status text, the context menus of elements and the rotational joint's menu,
// keeps the mouse in the drawing area while an element is being placed (as far as the window
// system lets a program move the pointer), and offers undo, redo, snapping and zoom to fit.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <memory>

#include "editing/editor.h"

class QLabel;
class QMainWindow;
class QMenu;

namespace mobrik {

class TMechanismView;
class TTaskDocument;
class TUserDialogs;

class TEditController : public QObject, public TEditorHost {
  Q_OBJECT

 public:
  TEditController(QMainWindow& window, TTaskDocument& document, TMechanismView& view,
                  TUserDialogs& dialogs);
  ~TEditController() override;

  TEditor& editor() { return *m_editor; }
  // The mode's status text, shown in the status bar while no hint covers it.
  QLabel* modeLabel() const { return m_modeLabel; }

  // The lesson gate (true: the command may act).  Without one every command acts.
  void setLessonGate(std::function<bool(int)> gate) { m_gate = std::move(gate); }
  std::function<bool(int)> lessonGate() const;
  // Whether a run is going on: no editing then.
  void setRunning(bool running) { m_running = running; }

  // The menu and tool-bar commands.
  void addElement(int kindCode);
  void undo();
  void redo();
  void zoomToFit();
  void setSnapToGrid(bool on) { m_editor->SetSnapToGrid(on); }
  // Ends a placing in progress without a question, and forgets the undo history (a task was
  // opened or cleared).
  void taskReplaced();

  // The context menu of an element ("Change parameters", "Delete element", for bodies "Move
  // body"; for 0, beside every element: "New graphic window", "System parameters") and the menu
  // of a rotational joint ("Edit rotational joint": its parameters and the
  // editors of its torques).  The caller owns the menu.
  std::unique_ptr<QMenu> contextMenuFor(int element);
  std::unique_ptr<QMenu> jointMenuFor(int joint);

  // TEditorHost.
  bool LessonGate(int code) override;
  void ShowMessage(const LocalText& text, MessageIcon icon) override;
  bool AskYesNo(const LocalText& text) override;
  EditResult EditElement(int number, bool added) override;
  void ShowJointMenu(int joint) override;
  std::optional<PlanePoint> AskPoint(const PlanePoint& start) override;
  void AutoAssemble() override;
  void ElementsChanged(bool modified) override;
  void EditStateChanged() override;
  Language InterfaceLanguage() const override;

 signals:
  // The task was changed by editing (the window marks it modified).
  void taskModified();
  // Undo or redo became possible or impossible.
  void historyChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void confinePointer();
  void showContextMenu();

  std::unique_ptr<QMenu> drawingAreaMenu();

  QMainWindow& m_window;
  TTaskDocument& m_document;
  TMechanismView& m_view;
  TUserDialogs& m_dialogs;
  std::unique_ptr<TEditor> m_editor;
  std::function<bool(int)> m_gate;
  bool m_running = false;
  QLabel* m_modeLabel;
  QTimer m_confine;        // keeps the pointer in the drawing area while placing
  QTimer m_contextDelay;   // a right click waits to see whether a double-click follows
  QPoint m_contextAt;
};

}  // namespace mobrik
