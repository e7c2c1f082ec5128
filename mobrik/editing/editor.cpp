// The placing state machine, editing commands and the undo history.
#include "editing/editor.h"

#include <cmath>
#include <string>

#include "editing/edit_actions.h"
#include "editing/element_edits.h"
#include "language/interface_texts.h"

namespace mobrik {

namespace action {

// Maps an element kind to the lesson action code of adding it. Any other kind gives 0, and
// AddElement then returns false without starting anything.
int AddCodeOf(int kindCode) {
  switch (kindCode) {
    case kBrickKind: return kAddBrick;
    case kPendulumKind: return kAddPendulum;
    case kWheelKind: return kAddDisk;
    case kRotateHingeKind: return kAddRotationalJoint;
    case kTranslationalHingeKind: return kAddTranslationalJoint;
    case kAnaliticTorqueKind: return kAddAnaliticTorque;
    case kGraphicTorqueKind: return kAddGraphicTorque;
    case kAnaliticForceKind: return kAddAnaliticForce;
    case kGraphicForceKind: return kAddGraphicForce;
    case kSpringKind: return kAddSpring;
    default: return 0;
  }
}

// The action code that mode 7 reports to the lesson gate when it fixes the second point; it
// depends on the connector's kind, and kinds without their own code fall back to kNeverExpected.
int SecondPointCodeOf(int kindCode) {
  switch (kindCode) {
    case kRotateHingeKind: return kRotationalJointSecondPoint;
    case kTranslationalHingeKind: return kTranslationalJointSecondPoint;
    case kSpringKind: return kSpringSecondPoint;
    case kAnaliticForceKind: return kAnaliticForceSecondPoint;
    case kGraphicForceKind: return kGraphicForceSecondPoint;
    default: return kNeverExpected;
  }
}

}  // namespace action

// Modes 6 and 7 share one text, chosen by the joint type: translational joints get StatusBodyPoint
// and every other connector gets StatusBodyPointExactly. The final return covers a value outside
// the listed enumerators.
LocalText ModeStatusText(EditMode mode, bool translationalJoint) {
  switch (mode) {
    case EditMode::Idle: return {};
    case EditMode::PlaceBody:
      return InterfaceText(TextId::StatusPlaceBody);
    case EditMode::FirstBody: return InterfaceText(TextId::StatusFirstBody);
    case EditMode::SecondBody: return InterfaceText(TextId::StatusSecondBody);
    case EditMode::FirstPoint:
    case EditMode::SecondPoint:
      if (translationalJoint) {
        return InterfaceText(TextId::StatusBodyPoint);
      }
      return InterfaceText(TextId::StatusBodyPointExactly);
    case EditMode::FirstDirection:
    case EditMode::SecondDirection:
      return InterfaceText(TextId::StatusDirection);
    case EditMode::TorqueJoint:
      return InterfaceText(TextId::StatusRotationalHinge);
  }
  return {};
}

LocalText AlreadyAssignedMessage() {
  return InterfaceText(TextId::SameBodyChosen);
}

LocalText JointNotChosenMessage() {
  return InterfaceText(TextId::TorqueNotAdded);
}

LocalText DeleteQuestion() {
  return InterfaceText(TextId::AskDeleteElement);
}

namespace {

// The angle of the body an attachment belongs to (0 for the ground).
double BodyAngle(const TMechanism& task, int body) {
  // Any number that Body does not resolve, such as the ground's 0, yields angle 0, so guide angles
  // on the ground stay absolute.
  const TBody* element = task.Body(body);
  return element != nullptr ? element->ang : 0.0;
}

// A global point in the frame of a body (unchanged for the ground).
PlanePoint ToBodyFrame(const TMechanism& task, int body, const PlanePoint& global) {
  const TBody* element = task.Body(body);
  if (element == nullptr) return global;
  // Shifts by the body's origin (r2, r3), then rotates by minus its angle. Example: ang = 90°,
  // origin (1, 0), global (1, 2) gives dy = 0, dz = 2, so the result is (0·0 + 1·2, −1·0 + 0·2) =
  // (2, 0).
  const double c = std::cos(element->ang), s = std::sin(element->ang);
  const double dy = global.y - element->r2, dz = global.z - element->r3;
  return {c * dy + s * dz, -s * dy + c * dz};
}

}  // namespace

LocalText TEditor::StatusText() const { return ModeStatusText(m_mode, placingTranslational()); }

// Null when nothing is being placed, or when the placed element is a body or a torque rather than
// a two-body connector.
TCustomMechanicObject* TEditor::placingConnector() const {
  return m_task.ElementAs<TCustomMechanicObject>(m_placing);
}

bool TEditor::placingTranslational() const {
  return m_task.ElementAs<TTranslationalHinge>(m_placing) != nullptr;
}

// Modes 8, 5 and 7 draw from the first attachment point and mode 9 from the second.
// AttachmentPoint turns the stored body-frame offsets back into plane coordinates, so the line
// follows a body that has moved.
std::optional<PlanePoint> TEditor::AnchorPoint() const {
  const TCustomMechanicObject* connector = placingConnector();
  if (connector == nullptr) return std::nullopt;
  switch (m_mode) {
    case EditMode::FirstDirection:
    case EditMode::SecondBody:
    case EditMode::SecondPoint:
      return AttachmentPoint(m_task, connector->bd1, connector->rp1x, connector->rp1y);
    case EditMode::SecondDirection:
      return AttachmentPoint(m_task, connector->bd2, connector->rp2x, connector->rp2y);
    default:
      return std::nullopt;
  }
}

PlanePoint TEditor::planeAt(double x, double y) const {
  const PlanePoint point = FromPixels(x, y, m_task.mainView);
  return m_snap ? SnappedToGrid(point, GridSpacing(m_task.mainView)) : point;
}

// Unlike setActive, this notifies the host even when the mode does not change. Paths that change
// several fields set m_mode directly and notify once at the end.
void TEditor::setMode(EditMode mode) {
  m_mode = mode;
  m_host.EditStateChanged();
}

void TEditor::setActive(int number) {
  // Skipping an unchanged number keeps MouseMove from asking for a redraw on every pixel of motion
  // over the same element.
  if (number == m_active) return;
  m_active = number;
  m_host.EditStateChanged();
}

TEditor::Snapshot TEditor::snapshot() const {
  return {m_task.CloneElements(), m_task.graphWindows};
}

// The snapshot's element list is moved out, so the snapshot is spent afterwards; Undo and Redo pop
// it right away. The active number is reset because the restored list may give that number to
// another element, or to none.
void TEditor::restore(Snapshot& snapshot) {
  m_task.SetElements(std::move(snapshot.elements));
  // The graph windows stay as they are (they may have been opened or closed since); only the
  // bodies they plot come back, when the same windows are there.
  if (snapshot.graphWindows.size() == m_task.graphWindows.size()) {
    for (std::size_t i = 0; i < snapshot.graphWindows.size(); ++i) {
      m_task.graphWindows[i].variable1.nr = snapshot.graphWindows[i].variable1.nr;
      m_task.graphWindows[i].variable2.nr = snapshot.graphWindows[i].variable2.nr;
    }
  }
  m_active = 0;
  UpdatePositions(m_task);
}

// The history holds at most kMaxUndoSteps entries, so the 101st push erases the oldest. Any new
// step clears redo, because the redo entries no longer follow from the current task.
void TEditor::pushUndo(Snapshot before) {
  m_undo.push_back(std::move(before));
  if (m_undo.size() > kMaxUndoSteps) m_undo.erase(m_undo.begin());
  m_redo.clear();
}

void TEditor::Undo() {
  if (!CanUndo()) return;
  // The present state is captured before restoring, so the step can be redone. Redo below mirrors
  // this with the two stacks swapped.
  Snapshot now = snapshot();
  restore(m_undo.back());
  m_undo.pop_back();
  m_redo.push_back(std::move(now));
  m_host.ElementsChanged(true);
  m_host.EditStateChanged();
}

void TEditor::Redo() {
  if (!CanRedo()) return;
  Snapshot now = snapshot();
  restore(m_redo.back());
  m_redo.pop_back();
  m_undo.push_back(std::move(now));
  m_host.ElementsChanged(true);
  m_host.EditStateChanged();
}

void TEditor::ResetHistory() {
  m_undo.clear();
  m_redo.clear();
  m_active = 0;
}

// The snapshot is taken before the element is appended. A cancel then leaves no trace, and
// completing pushes this pre-addition state as the undo step.
bool TEditor::AddElement(int kindCode) {
  if (m_mode != EditMode::Idle) return false;
  const int code = action::AddCodeOf(kindCode);
  if (code == 0) return false;
  if (!m_host.LessonGate(code)) return false;
  std::unique_ptr<TMechanicObject> element = CreateElement(kindCode, m_host.InterfaceLanguage());
  if (element == nullptr) return false;
  element->xcl = m_task.mainView.centerx0;
  element->ycl = m_task.mainView.centery0;
  element->xml = m_task.mainView.coefscale0;
  m_before = snapshot();
  m_placing = m_task.AddElement(std::move(element));
  m_moving = false;
  m_active = 0;
  // A new body starts at the mouse so it shows there before the first MouseMove.
  // ElementsChanged(false) is used because an addition just begun does not count as a
  // modification.
  TMechanicObject& added = *m_task.Element(m_placing);
  if (dynamic_cast<TBody*>(&added) != nullptr) {
    const PlanePoint at = MousePoint();
    added.r2 = at.y;
    added.r3 = at.z;
    added.UpdateScreenPosition(m_task.mainView);
  }
  m_host.ElementsChanged(false);
  // Bodies go to mode 2, torques to mode 10, and every other kind, the connectors, to mode 4.
  if (dynamic_cast<TBody*>(&added) != nullptr) {
    setMode(EditMode::PlaceBody);
  } else if (dynamic_cast<TCustomTorque*>(&added) != nullptr) {
    setMode(EditMode::TorqueJoint);
  } else {
    setMode(EditMode::FirstBody);
  }
  return true;
}

// The old position is kept for cancelAdding, and m_before becomes the undo step when the body is
// put down. placeBodyAt runs at once so the body jumps under the mouse.
bool TEditor::MoveBody(int number) {
  TBody* body = m_task.Body(number);
  if (m_mode != EditMode::Idle || body == nullptr) return false;
  m_before = snapshot();
  m_placing = number;
  m_moving = true;
  m_movedFrom = {body->r2, body->r3};
  m_active = 0;
  setMode(EditMode::PlaceBody);
  placeBodyAt(m_mouseX, m_mouseY);
  return true;
}

void TEditor::placeBodyAt(double x, double y) {
  TMechanicObject* body = m_task.Element(m_placing);
  // With m_placing at 0, Element finds nothing and the call does nothing.
  if (body == nullptr) return;
  const PlanePoint at = planeAt(x, y);
  body->r2 = at.y;
  body->r3 = at.z;
  // All positions are recomputed, not only the body's, because connectors attached to the moved
  // body take their plane points from it.
  UpdatePositions(m_task);
  m_host.EditStateChanged();
}

void TEditor::CancelPlacing() {
  if (m_mode == EditMode::Idle) return;
  cancelAdding(false);
}

// gate is true for user cancels (the right button, Esc), which report kNeverExpected to the lesson
// first. It is false for CancelPlacing and for internal cancels that have already consulted the
// gate.
void TEditor::cancelAdding(bool gate) {
  if (gate && !m_host.LessonGate(action::kNeverExpected)) return;
  if (m_moving) {
    if (TMechanicObject* body = m_task.Element(m_placing)) {
      body->r2 = m_movedFrom.y;
      body->r3 = m_movedFrom.z;
    }
    UpdatePositions(m_task);
  } else {
    // RemoveElements renumbers whatever follows the removed element and clears references to it.
    RemoveElements(m_task, {m_placing});
  }
  m_placing = 0;
  m_moving = false;
  m_before = {};
  m_active = 0;
  m_mode = EditMode::Idle;
  m_host.ElementsChanged(false);
  m_host.EditStateChanged();
}

void TEditor::MouseMove(double x, double y) {
  m_mouseX = x;
  m_mouseY = y;
  // Idle highlights any element except torques. Modes 4 and 5 highlight bodies, and mode 10
  // highlights rotational joints, skipping the element being placed. Modes 6 to 9 highlight
  // nothing.
  switch (m_mode) {
    case EditMode::Idle: setActive(HitTest(m_task, x, y, HitKinds::AllButTorques)); break;
    case EditMode::PlaceBody: placeBodyAt(x, y); break;
    case EditMode::FirstBody:
    case EditMode::SecondBody:
      setActive(HitTest(m_task, x, y, HitKinds::Bodies, m_placing));
      break;
    case EditMode::TorqueJoint:
      setActive(HitTest(m_task, x, y, HitKinds::RotationalJoints, m_placing));
      break;
    default:
      break;
  }
  // The auxiliary line follows the mouse.
  if (AnchorPoint()) m_host.EditStateChanged();
}

void TEditor::LeftPress(double x, double y) {
  m_mouseX = x;
  m_mouseY = y;
  // Each press clears the flag; only a press that finishes a placing step sets it again, so that a
  // following double-click does not open the dialog of the element under the mouse.
  m_ignoreDoubleClick = false;
  switch (m_mode) {
    case EditMode::Idle: setActive(HitTest(m_task, x, y, HitKinds::AllButTorques)); return;
    case EditMode::PlaceBody: {
      // When the gate refuses, the body keeps following the mouse and mode 2 continues.
      if (!m_host.LessonGate(action::kBodyPlaced)) return;
      placeBodyAt(x, y);
      m_placing = 0;
      m_moving = false;
      m_mode = EditMode::Idle;
      m_ignoreDoubleClick = true;
      pushUndo(std::move(m_before));
      m_before = {};
      m_host.ElementsChanged(true);
      m_host.EditStateChanged();
      m_host.AutoAssemble();
      return;
    }
    case EditMode::TorqueJoint: torqueClick(x, y); return;
    default: connectorClick(x, y); return;
  }
}

void TEditor::connectorClick(double x, double y) {
  TCustomMechanicObject* connector = placingConnector();
  if (connector == nullptr) return;
  const PlanePoint at = planeAt(x, y);
  switch (m_mode) {
    // HitTest gives 0 on empty space, so the ground is chosen there. The gate is consulted only
    // after the hit test.
    case EditMode::FirstBody: {
      const int body = HitTest(m_task, x, y, HitKinds::Bodies, m_placing);
      if (!m_host.LessonGate(action::kFirstBodyChosen)) return;
      connector->bd1 = body;
      m_active = body;
      setMode(EditMode::FirstPoint);
      return;
    }
    case EditMode::FirstPoint: {
      if (!m_host.LessonGate(action::kFirstPointChosen)) return;
      setPointOnBody(ToBodyFrame(m_task, connector->bd1, at));
      return;
    }
    // The direction runs from the fixed attachment point to the raw mouse point. FromPixels is
    // used instead of planeAt so that grid snapping does not bend it; angle snapping applies
    // instead.
    case EditMode::FirstDirection:
    case EditMode::SecondDirection: {
      if (!m_host.LessonGate(action::kGuideDirectionChosen)) return;
      // Modes 8 and 9 are entered from setPointOnBody only for translational joints, so the
      // connector here is one.
      auto* joint = static_cast<TTranslationalHinge*>(connector);
      const PlanePoint from = *AnchorPoint();
      const PlanePoint mouse = FromPixels(x, y, m_task.mainView);
      const double dy = mouse.y - from.y, dz = mouse.z - from.z;
      // A click exactly on the anchor has no direction, and atan2 is skipped in favour of 0.
      double direction = dy == 0.0 && dz == 0.0 ? 0.0 : std::atan2(dz, dy);
      if (m_snap) direction = SnappedAngle(direction);
      if (m_mode == EditMode::FirstDirection) {
        // The angle is stored relative to the body. Example: a guide drawn at 90° on a body turned
        // by 30° stores 60°; on the ground it stays 90°.
        joint->angle1 = direction - BodyAngle(m_task, joint->bd1);
        m_active = 0;
        setMode(EditMode::SecondBody);
      } else {
        joint->angle2 = direction - BodyAngle(m_task, joint->bd2);
        complete();
      }
      return;
    }
    case EditMode::SecondBody: {
      const int body = HitTest(m_task, x, y, HitKinds::Bodies, m_placing);
      // The body is compared before the gate, so the warning comes first. Two clicks on empty
      // space both give 0, which also refuses joining the ground to itself.
      if (body == connector->bd1) {
        m_host.ShowMessage(AlreadyAssignedMessage(), MessageIcon::Warning);
        return;
      }
      if (!m_host.LessonGate(action::kSecondBodyChosen)) return;
      connector->bd2 = body;
      m_active = body;
      setMode(EditMode::SecondPoint);
      return;
    }
    case EditMode::SecondPoint: {
      if (!m_host.LessonGate(action::SecondPointCodeOf(connector->KindCode()))) return;
      setPointOnBody(ToBodyFrame(m_task, connector->bd2, at));
      return;
    }
    default: return;
  }
}

// The point of mode 6 or 7 is chosen (clicked or typed), in the frame of its body.
void TEditor::setPointOnBody(const PlanePoint& local) {
  // Called from a click in modes 6 and 7 or from F4 with a typed point. Mode 6 leads to 8 for
  // translational joints and to 5 otherwise; mode 7 leads to 9 or completes.
  TCustomMechanicObject* connector = placingConnector();
  const bool translational = placingTranslational();
  if (m_mode == EditMode::FirstPoint) {
    connector->rp1x = local.y;
    connector->rp1y = local.z;
    m_active = 0;
    setMode(translational ? EditMode::FirstDirection : EditMode::SecondBody);
  } else {
    connector->rp2x = local.y;
    connector->rp2y = local.z;
    if (translational) {
      setMode(EditMode::SecondDirection);
    } else {
      complete();
    }
  }
}

void TEditor::torqueClick(double x, double y) {
  auto* torque = m_task.ElementAs<TCustomTorque>(m_placing);
  if (torque == nullptr) return;
  const int joint = HitTest(m_task, x, y, HitKinds::RotationalJoints, m_placing);
  // A click away from every rotational joint ends the addition with a warning instead of staying
  // in mode 10.
  if (joint == 0) {
    if (!m_host.LessonGate(action::kNeverExpected)) return;
    m_host.ShowMessage(JointNotChosenMessage(), MessageIcon::Warning);
    cancelAdding(false);
    return;
  }
  if (!m_host.LessonGate(action::kTorqueJointChosen)) return;
  torque->torqueowner = joint;
  // The count is taken after torqueowner points at the joint. The remark is the localized prefix
  // followed by that number and is written into whichever of the analytic or graphic parts the
  // torque has.
  const int count = m_task.TorqueCount(joint);
  const bool analytic = dynamic_cast<TAnaliticTorque*>(torque) != nullptr;
  const LocalText prefix = analytic ? InterfaceText(TextId::AnaliticTorqueRemark)
                                    : InterfaceText(TextId::GraphicTorqueRemark);
  const std::string remark = prefix.In(m_host.InterfaceLanguage()) + std::to_string(count);
  if (TAnaliticElement* law = AnaliticElementOf(*torque)) law->remark = remark;
  if (TGraphicElement* graph = GraphicElementOf(*torque)) graph->remark = remark;
  complete();
}

// The last choice of an addition is made: the element stands complete, its dialog opens.
void TEditor::complete() {
  // The editor is back in mode 1 before the dialog opens. The pre-addition snapshot is held
  // locally because m_before is cleared here.
  const int number = m_placing;
  m_placing = 0;
  m_moving = false;
  m_active = 0;
  m_mode = EditMode::Idle;
  m_ignoreDoubleClick = true;
  UpdatePositions(m_task);
  Snapshot before = std::move(m_before);
  m_before = {};
  m_host.ElementsChanged(true);
  m_host.EditStateChanged();
  const EditResult result = m_host.EditElement(number, true);
  // A Delete answer removes the element only when no prompt is configured or the user confirms.
  // Restoring then leaves no undo step. If the user declines, the element stays and is recorded
  // like an accepted one.
  if (result == EditResult::Delete &&
      (!m_task.options.prompt || m_host.AskYesNo(DeleteQuestion()))) {
    // Deleted in its own dialog: as if it had never been added.
    restore(before);
    m_host.ElementsChanged(true);
    m_host.EditStateChanged();
    return;
  }
  pushUndo(std::move(before));
  // Positions are recomputed again because the dialog may have changed the element's attachment
  // values.
  UpdatePositions(m_task);
  m_host.ElementsChanged(true);
  m_host.AutoAssemble();
}

void TEditor::LeftDoubleClick(double x, double y) {
  m_mouseX = x;
  m_mouseY = y;
  if (m_mode != EditMode::Idle) return;
  // The flag is consumed once, so only the double-click right after a finished placing step is
  // ignored.
  if (m_ignoreDoubleClick) {
    m_ignoreDoubleClick = false;
    return;
  }
  setActive(HitTest(m_task, x, y, HitKinds::AllButTorques));
  EditActive();
}

void TEditor::RightPress(double x, double y) {
  m_mouseX = x;
  m_mouseY = y;
  m_ignoreDoubleClick = false;
  // A right press is ignored in mode 1 and cancels the addition or move in any other mode.
  if (m_mode == EditMode::Idle) return;
  cancelAdding(true);
}

void TEditor::RightDoubleClick(double x, double y) {
  m_mouseX = x;
  m_mouseY = y;
  if (m_mode != EditMode::Idle) return;
  const int number = HitTest(m_task, x, y, HitKinds::AllButTorques);
  setActive(number);
  // Deletion passes through DeleteElement, which applies the lesson gate and the delete prompt.
  if (number != 0) DeleteElement(number);
}

int TEditor::ContextElement(double x, double y) const {
  if (m_mode != EditMode::Idle) return 0;
  return HitTest(m_task, x, y, HitKinds::AllButTorques);
}

bool TEditor::KeyPress(EditKey key) {
  switch (key) {
    case EditKey::Escape:
      if (m_mode == EditMode::Idle) return false;
      cancelAdding(true);
      return true;
    case EditKey::Enter:
      if (m_mode != EditMode::Idle || m_active == 0) return false;
      EditActive();
      return true;
    case EditKey::Delete:
      if (m_mode != EditMode::Idle || m_active == 0) return false;
      DeleteElement(m_active);
      return true;
    case EditKey::F4: {
      if ((m_mode != EditMode::FirstPoint && m_mode != EditMode::SecondPoint) ||
          placingTranslational()) {
        return false;
      }
      // A refusal from the gate still counts as having used the key, so true is returned.
      if (!m_host.LessonGate(action::kPointTyped)) return true;
      const TCustomMechanicObject* connector = placingConnector();
      const int body = m_mode == EditMode::FirstPoint ? connector->bd1 : connector->bd2;
      // The dialog starts from the current mouse point, expressed in the frame of the body whose
      // point is being chosen.
      const std::optional<PlanePoint> typed =
          m_host.AskPoint(ToBodyFrame(m_task, body, MousePoint()));
      if (!typed) {
        // Cancelling the coordinate dialog abandons the whole addition, not just this point.
        cancelAdding(false);
        return true;
      }
      setPointOnBody(*typed);
      return true;
    }
  }
  return false;
}

void TEditor::EditCommand(int number) {
  if (m_mode != EditMode::Idle || m_task.Element(number) == nullptr) return;
  // Rotational joints get the host's menu instead of a dialog. Pendulums pass a lesson gate, and
  // every other kind goes straight to EditElement without one.
  if (m_task.ElementAs<TRotateHinge>(number) != nullptr) {
    if (!m_host.LessonGate(action::kEditRotationalJoint)) return;
    m_host.ShowJointMenu(number);
    return;
  }
  if (m_task.ElementAs<TPendulum>(number) != nullptr &&
      !m_host.LessonGate(action::kEditPendulum)) {
    return;
  }
  EditElement(number);
}

void TEditor::EditElement(int number) {
  if (m_mode != EditMode::Idle || m_task.Element(number) == nullptr) return;
  // The snapshot precedes the dialog because the dialog writes accepted values straight into the
  // element.
  Snapshot before = snapshot();
  const EditResult result = m_host.EditElement(number, false);
  if (result == EditResult::Delete) {
    // The gate is skipped here, but the delete prompt still applies.
    DeleteElement(number, false);
    return;
  }
  if (result != EditResult::Applied) return;
  const TMechanicObject* now = m_task.Element(number);
  // Element numbers are 1-based, so number − 1 indexes the copy in the snapshot. An Applied answer
  // that left every field equal, as judged by SameElement, records no undo step.
  const TMechanicObject* was = before.elements[static_cast<std::size_t>(number - 1)].get();
  if (now != nullptr && SameElement(*now, *was)) return;
  pushUndo(std::move(before));
  UpdatePositions(m_task);
  m_host.ElementsChanged(true);
}

void TEditor::DeleteElement(int number, bool gate) {
  if (m_mode != EditMode::Idle || m_task.Element(number) == nullptr) return;
  if (gate && !m_host.LessonGate(action::kDeleteElement)) return;
  if (m_task.options.prompt && !m_host.AskYesNo(DeleteQuestion())) return;
  Snapshot before = snapshot();
  // Everything that hangs on the element goes with it: connectors on a deleted body, and torques
  // on a deleted joint.
  RemoveElements(m_task, ElementsDeletedWith(m_task, number));
  pushUndo(std::move(before));
  m_active = 0;
  UpdatePositions(m_task);
  m_host.ElementsChanged(true);
  m_host.EditStateChanged();
}

}  // namespace mobrik
