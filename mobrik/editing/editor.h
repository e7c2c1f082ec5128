// The editing state machine of the main window: adding, placing and connecting elements with the
// mouse, cancelling, editing, deleting and moving them, and undo and redo of every editing step.
// It knows no window: the main window forwards its mouse and key events (positions in pixels of
// the drawing area) and the commands, and answers the requests of TEditorHost (dialogs,
// messages, the lesson gate, redrawing).  Tests drive it with synthetic events.
//
// Modes and what a left click does in each:
//
//   1  idle             the element under the mouse is active (highlighted); a double-click
//                       edits it, a right double-click deletes it
//   2  place body       the body follows the mouse; a click puts it down
//   4  first body       a click on a body chooses it, on empty space the ground      -> 6
//   6  first point      a click fixes the point on the first body (F4: typed)      -> 8 or 5
//   8  first guide      translational joints: a click sets the guide direction      -> 5
//   5  second body      as mode 4, but the first body again is refused              -> 7
//   7  second point     as mode 6 on the second body                     -> 9, or complete
//   9  second guide     the guide direction on the second body                     complete
//  10  torque joint     a click on a rotational joint attaches the new torque       complete
//
// A complete element opens its dialog (the host's EditElement) and the mechanism is assembled
// when the host does so automatically.  The right button or Esc in modes 4-10 removes the
// element being added; in mode 2 (also the right button) a new body goes, a moved one goes back.
// Every step reports its action code to the lesson gate first (edit_actions.h).
#pragma once

#include <optional>
#include <vector>

#include "formula/local_text.h"
#include "model/mechanism.h"
#include "shapes/element_shapes.h"
#include "task/run.h"

namespace mobrik {

enum class EditMode : int {
  Idle = 1,
  PlaceBody = 2,
  FirstBody = 4,
  SecondBody = 5,
  FirstPoint = 6,
  SecondPoint = 7,
  FirstDirection = 8,
  SecondDirection = 9,
  TorqueJoint = 10,
};

// What a parameter dialog or editor did with its element.
enum class EditResult { Applied, Cancelled, Delete };

// The keys the state machine handles.
enum class EditKey { Escape, Enter, Delete, F4 };

// What the editor asks of the window around it.
class TEditorHost {
 public:
  virtual ~TEditorHost() = default;
  // The lesson gate: true when the command may act (no lesson, or the lesson expects `code`);
  // false once the host has shown the false-operation message.
  virtual bool LessonGate(int code) = 0;
  // A message box captioned "Mobrik".
  virtual void ShowMessage(const LocalText& text, MessageIcon icon) = 0;
  // A Yes/No question; true for Yes.
  virtual bool AskYesNo(const LocalText& text) = 0;
  // Opens the parameter dialog or editor of element `number` (`added`: it was just placed) and
  // answers what it did.  The dialog stores accepted values in the element itself.
  virtual EditResult EditElement(int number, bool added) = 0;
  // Editing a rotational joint offers a menu of its parameters and its torques' editors
  // instead; the host calls TEditor::EditElement for the entry chosen.
  virtual void ShowJointMenu(int joint) = 0;
  // "Coordinates of point": a point in the frame of the body being connected, starting from
  // `start`; nullopt when cancelled.
  virtual std::optional<PlanePoint> AskPoint(const PlanePoint& start) = 0;
  // A body was put down or a connector completed: assemble when auto-assembly is on.
  virtual void AutoAssemble() = 0;
  // The element list or an element's values changed: shapes and views; `modified`: the task
  // differs from what a save would have written before (not so for an addition just begun or
  // cancelled).
  virtual void ElementsChanged(bool modified) = 0;
  // The mode, the active element or the body following the mouse changed: redraw, status text.
  virtual void EditStateChanged() = 0;
  // The language of new remarks and of the status texts.
  virtual Language InterfaceLanguage() const = 0;
};

// The status text of a mode ("Choose the first body", ...); empty for mode 1.  Modes 6 and 7
// offer F4 except for translational joints.
LocalText ModeStatusText(EditMode mode, bool translationalJoint);

LocalText AlreadyAssignedMessage();
LocalText JointNotChosenMessage();
LocalText DeleteQuestion();

class TEditor {
 public:
  TEditor(TMechanism& task, TEditorHost& host) : m_task(task), m_host(host) {}

  EditMode Mode() const { return m_mode; }
  LocalText StatusText() const;
  // The element under the mouse (drawn highlighted); 0 for none.
  int Active() const { return m_active; }
  // The element being added or moved; 0 for none.
  int Placing() const { return m_placing; }
  // Whether the element being placed is drawn: a body following the mouse is, a connector or
  // torque whose places are not all chosen is not.
  bool DrawsPlacing() const { return m_mode == EditMode::PlaceBody; }
  // The point an auxiliary line runs from to the mouse (the chosen attachment point while its
  // guide direction or the second body is chosen); none otherwise.
  std::optional<PlanePoint> AnchorPoint() const;
  // The mouse in the plane (snapped when snapping is on).
  PlanePoint MousePoint() const { return planeAt(m_mouseX, m_mouseY); }

  // Points placed with the mouse go to the nearest node of a grid (element_edits.h) and guide
  // directions to multiples of 15 degrees.
  void SetSnapToGrid(bool on) { m_snap = on; }
  bool SnapToGrid() const { return m_snap; }

  // Commands.  Adding works in mode 1 only; false when nothing was started.
  bool AddElement(int kindCode);
  // Puts a body under the mouse (mode 2); false for anything but a body or outside mode 1.
  bool MoveBody(int number);
  // Opens the dialog of the active element (for a rotational joint: its menu) as a double-click
  // or Enter does; EditCommand does so for any element (its context action "Change parameters").
  void EditActive() { EditCommand(m_active); }
  void EditCommand(int number);
  // Opens the dialog of element `number` and handles its answer: Applied becomes an undo step
  // when something changed, Delete removes the element after the confirmation.
  void EditElement(int number);
  // Deletes an element with everything attached to it, after "Do you really want to delete this
  // element?" when the task's `prompt` option is on.  `gate`: report action 101 first.
  void DeleteElement(int number, bool gate = true);
  // Ends any placing without a question (before Open, Clear, a run): a new element goes, a
  // moved body goes back.
  void CancelPlacing();

  // Events of the drawing area, in its pixels.
  void MouseMove(double x, double y);
  void LeftPress(double x, double y);
  void LeftDoubleClick(double x, double y);
  void RightPress(double x, double y);
  void RightDoubleClick(double x, double y);
  // True when the key was used.
  bool KeyPress(EditKey key);
  // The element a context menu at (x, y) is for (mode 1 only); 0 for none.
  int ContextElement(double x, double y) const;

  // Undo and redo of editing steps (adding, deleting, moving, changing parameters), mode 1 only.
  bool CanUndo() const { return m_mode == EditMode::Idle && !m_undo.empty(); }
  bool CanRedo() const { return m_mode == EditMode::Idle && !m_redo.empty(); }
  void Undo();
  void Redo();
  // Forgets every step (a task was opened or cleared).
  void ResetHistory();
  // Steps kept; the oldest go first.
  static constexpr std::size_t kMaxUndoSteps = 100;

 private:
  struct Snapshot {
    std::vector<std::unique_ptr<TMechanicObject>> elements;
    std::vector<GraphWindowData> graphWindows;
  };
  Snapshot snapshot() const;
  void restore(Snapshot& snapshot);
  void pushUndo(Snapshot before);

  PlanePoint planeAt(double x, double y) const;
  void setMode(EditMode mode);
  void setActive(int number);
  void placeBodyAt(double x, double y);
  void connectorClick(double x, double y);
  void setPointOnBody(const PlanePoint& local);
  void torqueClick(double x, double y);
  void complete();
  void cancelAdding(bool gate);
  TCustomMechanicObject* placingConnector() const;
  bool placingTranslational() const;

  TMechanism& m_task;
  TEditorHost& m_host;
  EditMode m_mode = EditMode::Idle;
  int m_active = 0;
  int m_placing = 0;
  bool m_moving = false;           // mode 2 moves an existing body
  PlanePoint m_movedFrom;          // where the moved body stood
  Snapshot m_before;               // the task before the addition or move in progress
  double m_mouseX = 0.0, m_mouseY = 0.0;
  bool m_snap = false;
  bool m_ignoreDoubleClick = false;  // the press before it finished a placing step
  std::vector<Snapshot> m_undo;
  std::vector<Snapshot> m_redo;
};

}  // namespace mobrik
