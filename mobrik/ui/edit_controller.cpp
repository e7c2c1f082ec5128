// The main window's editing: events of the drawing area, dialogs, menus and the status text.
#include "ui/edit_controller.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>

#include "editing/edit_actions.h"
#include "editing/element_edits.h"
#include "task/run.h"
#include "ui/analitic_force_form.h"
#include "ui/graph_force_form.h"
#include "ui/mechanism_view.h"
#include "ui/parameter_forms.h"
#include "ui/task_document.h"
#include "ui/user_dialogs.h"

namespace mobrik {

// The controller is a child of the window, so Qt deletes it along with the window; the editor is
// built on the document's task and on this controller.
TEditController::TEditController(QMainWindow& window, TTaskDocument& document,
                                 TMechanismView& view, TUserDialogs& dialogs)
    : QObject(&window),
      m_window(window),
      m_document(document),
      m_view(view),
      m_dialogs(dialogs),
      m_editor(std::make_unique<TEditor>(document.task, *this)),
      m_modeLabel(new QLabel(&window)) {
  m_modeLabel->setObjectName("ModeStatus");
  m_view.setMouseTracking(true);
  m_view.installEventFilter(this);
  // The overlay highlights the active element, leaves out the element being placed unless the
  // editor draws it itself, and draws the line from the anchor to the mouse; the destructor clears
  // this source so that the view never calls a destroyed controller.
  m_view.setOverlaySource([this] {
    TEditOverlay overlay;
    overlay.highlight = m_editor->Active();
    if (!m_editor->DrawsPlacing()) overlay.skip = m_editor->Placing();
    overlay.lineFrom = m_editor->AnchorPoint();
    overlay.lineTo = m_editor->MousePoint();
    return overlay;
  });
  // While placing, the pointer is checked every 30 ms; the context delay fires once per right
  // press.
  m_confine.setInterval(30);
  connect(&m_confine, &QTimer::timeout, this, &TEditController::confinePointer);
  m_contextDelay.setSingleShot(true);
  connect(&m_contextDelay, &QTimer::timeout, this, &TEditController::showContextMenu);
}

TEditController::~TEditController() { m_view.setOverlaySource(nullptr); }

std::function<bool(int)> TEditController::lessonGate() const {
  // The closure captures this, so it may be used only while the controller lives; with no gate
  // set, every code passes.
  return [this](int code) { return !m_gate || m_gate(code); };
}

bool TEditController::LessonGate(int code) { return !m_gate || m_gate(code); }

void TEditController::ShowMessage(const LocalText& text, MessageIcon icon) {
  m_dialogs.message(&m_window, Text(text), icon);
}

bool TEditController::AskYesNo(const LocalText& text) {
  return m_dialogs.askYesNo(&m_window, Text(text));
}

Language TEditController::InterfaceLanguage() const { return mobrik::InterfaceLanguage(); }

// Analytic elements go to the formula editor, graphic ones to the graph editor and all others to a
// parameters form; a missing element, or one with no form, counts as cancelled.
EditResult TEditController::EditElement(int number, bool) {
  TMechanicObject* element = m_document.task.Element(number);
  if (element == nullptr) return EditResult::Cancelled;
  if (AnaliticElementOf(*element) != nullptr) {
    TAnaliticForceForm form(m_document.task, number, m_dialogs, lessonGate(), &m_window);
    form.exec();
    return form.result();
  }
  if (TGraphicElement* graph = GraphicElementOf(*element)) {
    const bool torque = dynamic_cast<TCustomTorque*>(element) != nullptr;
    switch (EditGraph(&m_window, *graph, torque, m_dialogs, lessonGate())) {
      case EditGraphResult::Applied: return EditResult::Applied;
      // A graph editor closed without a choice counts as cancelled, whereas Esc in the formula
      // editor reports Applied.
      case EditGraphResult::Delete: return EditResult::Delete;
      case EditGraphResult::Closed: return EditResult::Cancelled;
    }
  }
  std::unique_ptr<TParametersForm> form =
      CreateParametersForm(m_document.task, number, m_dialogs, lessonGate(), &m_window);
  if (form == nullptr) return EditResult::Cancelled;
  return form->exec() == QDialog::Accepted ? EditResult::Applied : EditResult::Cancelled;
}

std::unique_ptr<QMenu> TEditController::jointMenuFor(int joint) {
  auto menu = std::make_unique<QMenu>(&m_window);
  menu->setObjectName("JointMenu");
  // A disabled header, then the joint's own parameters, then one item for each torque whose
  // torqueowner is this joint, labelled with its remark; element numbers run from 1 to
  // ElementCount.
  QAction* header = menu->addAction(Text(InterfaceText(TextId::ContextEditRotationalJoint)));
  header->setEnabled(false);
  menu->addSeparator();
  QAction* parameters =
      menu->addAction(Text(InterfaceText(TextId::RotationalTitle)));
  parameters->setObjectName("JointParameters");
  connect(parameters, &QAction::triggered, this, [this, joint] { m_editor->EditElement(joint); });
  const TMechanism& task = m_document.task;
  for (int number = 1; number <= task.ElementCount(); ++number) {
    const auto* torque = task.ElementAs<TCustomTorque>(number);
    if (torque == nullptr || torque->torqueowner != joint) continue;
    const TAnaliticElement* law = AnaliticElementOf(*torque);
    const TGraphicElement* graph = GraphicElementOf(*torque);
    // Every torque found here is taken to be either analytic or graphic, and its remark is read
    // from whichever one it is.
    const std::string remark = law != nullptr ? law->remark : graph->remark;
    QAction* item = menu->addAction(QString::fromStdString(remark));
    item->setObjectName(QString("Torque%1").arg(number));
    connect(item, &QAction::triggered, this, [this, number] { m_editor->EditElement(number); });
  }
  return menu;
}

void TEditController::ShowJointMenu(int joint) {
  std::unique_ptr<QMenu> menu = jointMenuFor(joint);
  // The menu opens at the pointer when the pointer is over the view, else at the view's centre.
  const QPoint at = m_view.rect().contains(m_view.mapFromGlobal(QCursor::pos()))
                        ? QCursor::pos()
                        : m_view.mapToGlobal(m_view.rect().center());
  menu->exec(at);
}

std::unique_ptr<QMenu> TEditController::contextMenuFor(int element) {
  // Element 0 means a click beside every element; a number that names no element gives no menu.
  if (element == 0) return drawingAreaMenu();
  if (m_document.task.Element(element) == nullptr) return nullptr;
  auto menu = std::make_unique<QMenu>(&m_window);
  menu->setObjectName("ElementMenu");
  QAction* change = menu->addAction(Text(InterfaceText(TextId::ContextChangeParameters)));
  change->setObjectName("ChangeParameters");
  connect(change, &QAction::triggered, this, [this, element] { m_editor->EditCommand(element); });
  QAction* remove = menu->addAction(Text(InterfaceText(TextId::ContextDeleteElement)));
  remove->setObjectName("DeleteElement");
  connect(remove, &QAction::triggered, this, [this, element] { m_editor->DeleteElement(element); });
  // "Move body" is offered only when the element is a body.
  if (m_document.task.Body(element) != nullptr) {
    QAction* move = menu->addAction(Text(InterfaceText(TextId::ContextMoveBody)));
    move->setObjectName("MoveBody");
    connect(move, &QAction::triggered, this, [this, element] {
      if (m_editor->MoveBody(element)) m_view.setFocus();
    });
  }
  return menu;
}

// A click beside every element: the window's own commands that fit there, each passing its
// lesson gate as its menu item does.
std::unique_ptr<QMenu> TEditController::drawingAreaMenu() {
  auto menu = std::make_unique<QMenu>(&m_window);
  menu->setObjectName("DrawingAreaMenu");
  // The item looks up the main window's action by object name, copies its enabled state as it is
  // when the menu is built, and triggers that action, so the action's own lesson gate applies; an
  // action that is not found gives a disabled item.
  const auto addCommand = [&](TextId text, const char* objectName, const char* command) {
    QAction* item = menu->addAction(Text(InterfaceText(text)));
    item->setObjectName(objectName);
    QAction* target = m_window.findChild<QAction*>(command);
    item->setEnabled(target != nullptr && target->isEnabled());
    if (target != nullptr) connect(item, &QAction::triggered, target, &QAction::trigger);
  };
  addCommand(TextId::ContextNewGraphicWindow, "ContextNewGraphicWindow", "NewGraphicWindow1");
  addCommand(TextId::ContextSystemParameters, "ContextSystemParameters", "Parameters1");
  return menu;
}

void TEditController::showContextMenu() {
  // The element is looked up at the point stored when the right press was held back.
  const int element = m_editor->ContextElement(m_contextAt.x(), m_contextAt.y());
  std::unique_ptr<QMenu> menu = contextMenuFor(element);
  if (menu == nullptr) return;
  menu->exec(m_view.mapToGlobal(m_contextAt));
}

std::optional<PlanePoint> TEditController::AskPoint(const PlanePoint& start) {
  TPointCoordinatesForm form(start, m_dialogs, &m_window);
  if (form.exec() != QDialog::Accepted) return std::nullopt;
  return form.point();
}

void TEditController::AutoAssemble() {
  // Assembly runs only when auto assembly is on and the task has elements; on failure a message is
  // shown and positions and shapes stay as they were.
  if (!m_document.autoAssembly || m_document.task.ElementCount() == 0) return;
  const AssembleResult result = AssembleTask(m_document.task);
  if (result.failure) {
    m_dialogs.message(&m_window, Text(result.failure->text), result.failure->icon);
    return;
  }
  UpdatePositions(m_document.task);
  m_document.rebuildShapes();
}

void TEditController::ElementsChanged(bool modified) {
  // Positions and shapes are always recomputed; taskModified is emitted only for a real change,
  // but historyChanged always, so that the undo and redo state is refreshed.
  UpdatePositions(m_document.task);
  m_document.rebuildShapes();
  if (modified) emit taskModified();
  emit historyChanged();
}

void TEditController::EditStateChanged() {
  m_modeLabel->setText(Text(m_editor->StatusText()));
  const bool placing = m_editor->Mode() != EditMode::Idle;
  // The timer starts on entering any mode other than Idle and stops on Idle; the isActive test
  // keeps it from being restarted on every state change.
  if (placing && !m_confine.isActive()) {
    m_confine.start();
  } else if (!placing) {
    m_confine.stop();
  }
  m_view.redraw();
  emit historyChanged();
}

// While an element is placed the pointer stays in the drawing area, except while a message or
// dialog is up or another window is active.  Window systems that do not let programs move the
// pointer simply ignore this.
void TEditController::confinePointer() {
  if (m_editor->Mode() == EditMode::Idle || QApplication::activeModalWidget() != nullptr ||
      QApplication::activePopupWidget() != nullptr || !m_window.isActiveWindow()) {
    return;
  }
  const QPoint at = m_view.mapFromGlobal(QCursor::pos());
  const QRect area = m_view.rect();
  if (area.contains(at)) return;
  // QRect's right() and bottom() are the last pixels inside: in a view 400 pixels wide, a pointer
  // at x = 450 is moved to x = 399.
  const QPoint inside(std::clamp(at.x(), area.left(), area.right()),
                      std::clamp(at.y(), area.top(), area.bottom()));
  QCursor::setPos(m_view.mapToGlobal(inside));
}

void TEditController::addElement(int kindCode) {
  // While the task is running, adding elements, undo and redo are ignored.
  if (m_running) return;
  // The pointer goes into the drawing area (to its middle when it is outside), where the new
  // element follows it.
  QPoint at = m_view.mapFromGlobal(QCursor::pos());
  if (!m_view.rect().contains(at)) {
    at = m_view.rect().center();
    QCursor::setPos(m_view.mapToGlobal(at));
  }
  // The editor learns the pointer's place before AddElement, so the new element starts under the
  // pointer.
  m_editor->MouseMove(at.x(), at.y());
  if (m_editor->AddElement(kindCode)) m_view.setFocus();
}

void TEditController::undo() {
  if (m_running) return;
  m_editor->Undo();
}

void TEditController::redo() {
  if (m_running) return;
  m_editor->Redo();
}

void TEditController::zoomToFit() {
  const TMechanism& task = m_document.task;
  PlaneBox box;
  for (int number = 1; number <= task.ElementCount(); ++number) {
    box.Add(ElementPlanePoint(task, number));
    for (const TPlacedPrimitive& placed : m_document.shapes.Place(task, number)) {
      for (const ShapeVector& point : placed.primitive->points) {
        box.Add(PlaceInPlane(point, placed.placement));
      }
    }
  }
  // With no elements the box stays empty and the view is kept.
  if (box.empty) return;
  m_view.setView(FitView(box, m_view.width(), m_view.height(), m_view.view()));
}

void TEditController::taskReplaced() {
  // A pending context menu, any placing and the undo history all belong to the old task and are
  // dropped before the status is refreshed.
  m_contextDelay.stop();
  m_editor->CancelPlacing();
  m_editor->ResetHistory();
  EditStateChanged();
}

bool TEditController::eventFilter(QObject* watched, QEvent* event) {
  // Only the view's events are handled, and none while the task runs.
  if (watched != &m_view || m_running) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove: {
      const QPointF at = static_cast<QMouseEvent*>(event)->position();
      m_editor->MouseMove(at.x(), at.y());
      // Returning false lets the view also handle the move.
      return false;
    }
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPointF at = mouse->position();
      if (mouse->button() == Qt::LeftButton) {
        m_view.setFocus();
        m_editor->LeftPress(at.x(), at.y());
        return true;
      }
      if (mouse->button() == Qt::RightButton) {
        // When idle, a right press waits one double-click interval before showing the context
        // menu, so a right double click can cancel it; while placing, the press goes straight to
        // the editor.
        if (m_editor->Mode() == EditMode::Idle) {
          m_contextAt = at.toPoint();
          m_contextDelay.start(QApplication::doubleClickInterval());
        } else {
          m_editor->RightPress(at.x(), at.y());
        }
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPointF at = mouse->position();
      if (mouse->button() == Qt::LeftButton) {
        m_editor->LeftDoubleClick(at.x(), at.y());
        return true;
      }
      if (mouse->button() == Qt::RightButton) {
        m_contextDelay.stop();
        if (m_editor->Mode() == EditMode::Idle) {
          m_editor->RightDoubleClick(at.x(), at.y());
        } else {
          // While placing, a right double click acts as one more right press.
          m_editor->RightPress(at.x(), at.y());
        }
        return true;
      }
      return false;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      std::optional<EditKey> editKey;
      switch (key->key()) {
        case Qt::Key_Escape: editKey = EditKey::Escape; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: editKey = EditKey::Enter; break;
        case Qt::Key_Delete: editKey = EditKey::Delete; break;
        case Qt::Key_F4: editKey = EditKey::F4; break;
        default: break;
      }
      // Only these four keys are translated, and a key is consumed only when the editor reports
      // that it handled it; all other keys reach the view.
      return editKey && m_editor->KeyPress(*editKey);
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace mobrik
