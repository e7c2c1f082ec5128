// The main window of mobrik.
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <cmath>
#include <utility>
#include <vector>

#include "editing/edit_actions.h"
#include "formula/constant_table.h"
#include "graph/graph_window.h"
#include "shapes/shape_geometry.h"
#include "task/run.h"
#include "task/task_file.h"
#include "editing/element_edits.h"
#include "ui/animation_window.h"
#include "ui/edit_controller.h"
#include "ui/graph_window.h"
#include "ui/help_window.h"
#include "ui/hold_button.h"
#include "ui/language.h"
#include "ui/lesson_controller.h"
#include "ui/mechanism_view.h"
#include "ui/tool_icons.h"

namespace mobrik {
namespace {

// The main menu: object name, caption, shortcut, hint (tool tip and status bar), and whether the
// command works in this version.
struct MenuItem {
  // A null name marks a separator, and createActions() reads no other field of that entry.
  const char* name;  // nullptr: a separator
  TextId caption;
  const char* shortcut;
  TextId hint;
  bool works;
};
struct Menu {
  TextId title;
  std::vector<MenuItem> items;
};
// Only the null name of this entry is read. createActions() adds a separator for it.
const MenuItem kSeparator{nullptr, TextId::MainTitle, nullptr, TextId::MainTitle, false};

// clang-format off
const Menu kMenus[] = {
  {TextId::MenuFile, {
    {"Open1", TextId::MenuOpen, "F3", TextId::HintOpen, true},
    {"Save1", TextId::MenuSave, "Ctrl+S", TextId::HintSave, true},
    {"Saveas1", TextId::MenuSaveAs, "F2", TextId::HintSaveAs, true},
    kSeparator,
    {"Clearmechanism1", TextId::MenuClearMechanism, "Alt+C", TextId::HintClearMechanism, true},
    {"Defaultview1", TextId::MenuDefaultView, "Alt+D", TextId::HintDefaultView, true},
    kSeparator,
    {"Exit1", TextId::MenuExit, "Alt+X", TextId::HintExit, true}}},
  {TextId::MenuBodies, {
    {"Brick1", TextId::MenuBrick, nullptr, TextId::HintBrick, true},
    {"Disk1", TextId::MenuDisk, nullptr, TextId::HintDisk, true},
    {"Pendulum1", TextId::MenuPendulum, nullptr, TextId::HintPendulum, true}}},
  {TextId::MenuJoints, {
    {"Rotational1", TextId::MenuRotational, nullptr, TextId::HintRotational, true},
    {"Translational1", TextId::MenuTranslational, nullptr, TextId::HintTranslational, true}}},
  {TextId::MenuTorques, {
    {"AnaliticTorque1", TextId::MenuAnaliticTorque, nullptr, TextId::HintAnaliticTorque, true},
    {"GraphicTorque1", TextId::MenuGraphicTorque, nullptr, TextId::HintGraphicTorque, true}}},
  {TextId::MenuForces, {
    {"Spring1", TextId::MenuSpring, nullptr, TextId::HintSpring, true},
    {"AnaliticForce1", TextId::MenuAnaliticForce, nullptr, TextId::HintAnaliticForce, true},
    {"GraphicForce1", TextId::MenuGraphicForce, nullptr, TextId::HintGraphicForce, true}}},
  {TextId::MenuOptions, {
    {"NewGraphicWindow1", TextId::MenuNewGraphicWindow, "F12", TextId::HintNewGraphicWindow, true},
    {"Animation1", TextId::MenuAnimate, "F9", TextId::HintAnimate, true},
    {"Assemble1", TextId::MenuAssemble, "Alt+A", TextId::HintAssemble, true},
    {"Parameters1", TextId::MenuParameters, "Alt+O", TextId::HintParameters, true},
    kSeparator,
    {"NewAnimationWindow1", TextId::MenuNewAnimationWindow, "F11", TextId::HintNewAnimationWindow,
     true},
    kSeparator,
    {"Undo1", TextId::MenuUndo, "Ctrl+Z", TextId::HintUndo, true},
    {"Redo1", TextId::MenuRedo, "Ctrl+Y", TextId::HintRedo, true},
    kSeparator,
    {"SnapToGrid1", TextId::MenuSnapToGrid, "Ctrl+G", TextId::HintSnapToGrid, true},
    {"ZoomToFit1", TextId::MenuZoomToFit, "Ctrl+F", TextId::HintZoomToFit, true}}},
  // The lessons and the help work once their data is read (startUp).
  {TextId::MenuFirstLessons, {
    {"Lesson11", TextId::MenuLesson1, nullptr, TextId::MenuLesson1, false},
    {"Lesson21", TextId::MenuLesson2, nullptr, TextId::MenuLesson2, false},
    {"Lesson31", TextId::MenuLesson3, nullptr, TextId::MenuLesson3, false},
    kSeparator,
    {"StopLesson1", TextId::MenuStopLesson, "F5", TextId::MenuStopLesson, false}}},
  {TextId::MenuHelp, {
    {"About1", TextId::MenuAbout, nullptr, TextId::HintAbout, true},
    {"HelpTopics1", TextId::MenuHelpTopics, nullptr, TextId::HintHelpTopics, false},
    {"SimpleGuide1", TextId::MenuSimpleGuide, nullptr, TextId::MenuSimpleGuide, false}}},
};
// clang-format on

// A window of a task file shown minimized (1) or maximized (2) as the file says.
void showInState(QWidget& window, int windowstate) {
  // Any other state value leaves the window as it was shown.
  if (windowstate == 1) window.showMinimized();
  if (windowstate == 2) window.showMaximized();
}

// Encodes with Qt's local file-name encoding, the reverse of the decoding used for messages about
// lesson files.
std::filesystem::path localPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

TSDIAppForm::TSDIAppForm(TUserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_view(new TMechanismView(m_document, this)) {
  setObjectName("SDIAppForm");
  setCentralWidget(m_view);
  m_view->setZoomNeedsElements(true);
  // Every view change is kept in the task's main view, and each element's screen position is
  // recomputed, so both follow the view.
  connect(m_view, &TMechanismView::viewChanged, this, [this](const ViewSettings& view) {
    m_document.task.mainView = view;
    for (const auto& element : m_document.task.Elements()) element->UpdateScreenPosition(view);
  });
  connect(m_view, &TMechanismView::drawingFailed, this, &TSDIAppForm::drawingFailed);
  // The actions come first: createFileCommands, createToolBars and createEditing find them by
  // object name with findChild, which would return null before they exist.
  createActions();
  createFileCommands();
  createToolBars();
  createEditing();
  updateTitle();
  m_runStatus = new QLabel(this);
  m_runStatus->setObjectName("RunStatus");
  m_runStatus->setMinimumWidth(80);
  statusBar()->addPermanentWidget(m_runStatus);
  // A single-shot precise timer, because runTick() restarts it each time with a wait it computes
  // itself.
  m_runTimer.setSingleShot(true);
  m_runTimer.setTimerType(Qt::PreciseTimer);
  connect(&m_runTimer, &QTimer::timeout, this, &TSDIAppForm::runTick);
  // Space in the drawing area starts the animation.
  auto* space = new QAction(this);
  space->setShortcut(Qt::Key_Space);
  // Space acts only while the drawing area has focus. During a run it does nothing, so it never
  // stops the animation.
  space->setShortcutContext(Qt::WidgetShortcut);
  connect(space, &QAction::triggered, this, [this] {
    if (!running()) Animation1Click();
  });
  m_view->addAction(space);
  // The drawing area starts at 469 x 280 pixels, for which the task files' default view
  // (origin (234, 140), 112 pixels per metre) is the middle of the area.
  adjustSize();
  m_view->setView(m_document.task.mainView);
}

TSDIAppForm::~TSDIAppForm() {
  // The timer stops first so that no runTick() arrives during teardown. The runs are then released
  // before the windows that show the document.
  m_runTimer.stop();
  m_run.reset();
  m_frameRun.reset();
  qDeleteAll(m_graphWindows);
  m_graphWindows.clear();
  // The views refer to the document, which goes before the child widgets would.
  qDeleteAll(m_animationWindows);
  m_animationWindows.clear();
  delete m_view;
}

void TSDIAppForm::createActions() {
  for (const Menu& entry : kMenus) {
    // Menus are made with empty titles. Caption() then sets the text in the current language and
    // remembers both languages.
    QMenu* menu = menuBar()->addMenu(QString());
    Caption(menu, "title", entry.title);
    for (const MenuItem& item : entry.items) {
      if (item.name == nullptr) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QString());
      Caption(action, "text", item.caption);
      action->setObjectName(item.name);
      if (item.shortcut != nullptr) action->setShortcut(QKeySequence(item.shortcut));
      // The same hint serves as status tip and tool tip, and both follow a change of language.
      Caption(action, "statusTip", item.hint);
      Caption(action, "toolTip", item.hint);
      // Commands that later versions bring stand disabled until then.
      action->setEnabled(item.works);
    }
  }

  // Connects a table action, found by its object name, to a slot. The name must be one given in
  // kMenus.
  const auto on = [this](const char* name, void (TSDIAppForm::*slot)()) {
    connect(findChild<QAction*>(name), &QAction::triggered, this, slot);
  };
  on("Open1", &TSDIAppForm::Open1Click);
  on("Clearmechanism1", &TSDIAppForm::ClearMechanism1Click);
  on("Defaultview1", &TSDIAppForm::DefaultView1Click);
  on("Exit1", &TSDIAppForm::Exit1Click);
  on("NewAnimationWindow1", &TSDIAppForm::NewAnimationWindow1Click);
  on("NewGraphicWindow1", &TSDIAppForm::NewGraphicWindow1Click);
  on("Animation1", &TSDIAppForm::Animation1Click);
  on("Assemble1", &TSDIAppForm::Assemble1Click);
  on("About1", &TSDIAppForm::About1Click);
}

void TSDIAppForm::createEditing() {
  m_edit = new TEditController(*this, m_document, *m_view, m_dialogs);
  statusBar()->addWidget(m_edit->modeLabel(), 1);
  const auto action = [this](const char* name) { return findChild<QAction*>(name); };
  const std::pair<const char*, int> adders[] = {
      {"Brick1", kBrickKind},
      {"Disk1", kWheelKind},
      {"Pendulum1", kPendulumKind},
      {"Rotational1", kRotateHingeKind},
      {"Translational1", kTranslationalHingeKind},
      {"AnaliticTorque1", kAnaliticTorqueKind},
      {"GraphicTorque1", kGraphicTorqueKind},
      {"Spring1", kSpringKind},
      {"AnaliticForce1", kAnaliticForceKind},
      {"GraphicForce1", kGraphicForceKind},
  };
  for (const auto& [name, kind] : adders) {
    // kind = kind copies the structured binding into the lambda, which cannot capture a structured
    // binding directly in C++17.
    connect(action(name), &QAction::triggered, this, [this, kind = kind] {
      guarded(m_dialogs, this, [&] { m_edit->addElement(kind); });
    });
  }
  connect(action("Undo1"), &QAction::triggered, this,
          [this] { guarded(m_dialogs, this, [&] { m_edit->undo(); }); });
  connect(action("Redo1"), &QAction::triggered, this,
          [this] { guarded(m_dialogs, this, [&] { m_edit->redo(); }); });
  // Redo gets a second shortcut. This replaces the single shortcut set from the table.
  action("Redo1")->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
  action("SnapToGrid1")->setCheckable(true);
  connect(action("SnapToGrid1"), &QAction::toggled, this,
          [this](bool on) { m_edit->setSnapToGrid(on); });
  connect(action("ZoomToFit1"), &QAction::triggered, this, [this] { m_edit->zoomToFit(); });
  // Undo and Redo are re-enabled or disabled after every change to the edit history.
  connect(m_edit, &TEditController::historyChanged, this, &TSDIAppForm::updateEditActions);
  connect(m_edit, &TEditController::taskModified, &m_document, &TTaskDocument::markModified);
  updateEditActions();
}

void TSDIAppForm::updateEditActions() {
  const auto action = [this](const char* name) { return findChild<QAction*>(name); };
  // During a run both stay disabled, whatever the history holds.
  action("Undo1")->setEnabled(!running() && m_edit->editor().CanUndo());
  action("Redo1")->setEnabled(!running() && m_edit->editor().CanRedo());
}

void TSDIAppForm::createToolBars() {
  const auto action = [this](const char* name) { return findChild<QAction*>(name); };
  QToolBar* top = addToolBar(QString());
  Caption(top, "windowTitle", TextId::CommandBar);
  top->setObjectName("CommandBar");
  top->setMovable(false);
  top->setIconSize(QSize(24, 24));
  action("Open1")->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  action("Save1")->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  action("NewGraphicWindow1")->setIcon(ToolIconPicture(ToolIcon::NewGraph));
  top->addAction(action("Open1"));
  top->addAction(action("Save1"));
  top->addSeparator();
  top->addAction(action("NewGraphicWindow1"));
  // The stop action starts disabled. setRunning() enables it while a run is going.
  QAction* stop = top->addAction(style()->standardIcon(QStyle::SP_MediaStop),
                                 QString());
  Caption(stop, "text", TextId::HintStopAnimation);
  stop->setObjectName("StopAnimation1");
  Caption(stop, "statusTip", TextId::HintStopAnimation);
  stop->setEnabled(false);
  connect(stop, &QAction::triggered, this, &TSDIAppForm::StopAnimationClick);
  // The tool bar's animate button starts only; the menu item also stops.
  QAction* animate =
      top->addAction(style()->standardIcon(QStyle::SP_MediaPlay), QString());
  Caption(animate, "text", TextId::HintAnimate);
  animate->setObjectName("AnimateButton");
  Caption(animate, "statusTip", TextId::HintAnimate);
  connect(animate, &QAction::triggered, this, [this] {
    if (!running()) Animation1Click();
  });
  // The animate action was added after stop and is moved before it here, so play comes before stop
  // on the tool bar.
  top->insertAction(stop, animate);
  top->addSeparator();
  // Each hold button forwards its ±1 step to the view. The buttons are also kept in m_holdButtons
  // so stopHolding() can end their repeats.
  const auto holdButton = [&](const char* name, ToolIcon icon, TextId hint, auto&& act) {
    auto* button = new THoldButton(top);
    button->setObjectName(name);
    button->setIcon(ToolIconPicture(icon));
    Caption(button, "toolTip", hint);
    Caption(button, "statusTip", hint);
    connect(button, &THoldButton::step, this, act);
    top->addWidget(button);
    m_holdButtons << button;
  };
  holdButton("RightLeftButton", ToolIcon::RightLeft, TextId::HintRightLeft,
             [this](int direction) { m_view->pan(direction, 0); });
  holdButton("UpDownButton", ToolIcon::UpDown, TextId::HintUpDown,
             [this](int direction) { m_view->pan(0, direction); });
  holdButton("ZoomButton", ToolIcon::Zoom, TextId::HintZoom,
             [this](int direction) { m_view->zoom(direction); });

  // The element commands in a second row, so that the drawing area keeps its first size.
  addToolBarBreak();
  QToolBar* elements = addToolBar(QString());
  Caption(elements, "windowTitle", TextId::ElementBar);
  elements->setObjectName("ElementBar");
  elements->setMovable(false);
  elements->setIconSize(QSize(24, 24));
  const std::pair<const char*, ToolIcon> adders[] = {
      {"Brick1", ToolIcon::Brick},
      {"Disk1", ToolIcon::Disk},
      {"Pendulum1", ToolIcon::Pendulum},
      {"Rotational1", ToolIcon::RotationalJoint},
      {"Translational1", ToolIcon::TranslationalJoint},
      {"AnaliticTorque1", ToolIcon::AnalyticTorque},
      {"GraphicTorque1", ToolIcon::GraphicTorque},
      {"Spring1", ToolIcon::Spring},
      {"AnaliticForce1", ToolIcon::AnalyticForce},
      {"GraphicForce1", ToolIcon::GraphicForce},
  };
  for (const auto& [name, icon] : adders) {
    // These are the same action objects as the menu items, so enabling or disabling one affects
    // both places.
    action(name)->setIcon(ToolIconPicture(icon));
    elements->addAction(action(name));
  }
}

bool TSDIAppForm::startUp(const std::filesystem::path& dataFolder) {
  // LoadConstants gives a failure text, or nothing when the constants were read.
  if (const std::optional<LocalText> failure =
          LoadConstants(dataFolder, m_document.task.Constants())) {
    m_dialogs.message(this, Text(*failure), MessageIcon::Error);
    return false;
  }
  ShapeLibraryResult library = LoadShapeLibrary(dataFolder);
  if (library.failure) {
    QString text = Text(*library.failure);
    if (!library.detail.empty()) {
      // A library failure with details adds the library file's path and the detail below the
      // message.
      text += "\n\n" + QString::fromStdString((dataFolder / kShapeLibraryFileName).string() + ": " +
                                              library.detail);
    }
    m_dialogs.message(this, text, MessageIcon::Error);
    return false;
  }
  // Every object once with the constants as read: a surface formula of the library that cannot
  // be evaluated is a fault of the program's own data.
  for (int number = 1; number <= static_cast<int>(library.library.objects.size()); ++number) {
    // Each object gets a fresh copy of the constants, so no probe can change the task's own table.
    ConstantTable probe = m_document.task.Constants();
    TShape shape = CopyShape(library.library, number);
    std::string why;
    if (!RebuildShape(shape, probe, &why)) {
      m_dialogs.message(this,
                        Text(TextId::InternalError) + "\n\n" +
                            QString::fromStdString("object " + std::to_string(number) + ": " + why),
                        MessageIcon::Error);
      return false;
    }
  }
  // The library goes into the document only after every object has passed. Any failure above
  // returns false and leaves the document without it.
  m_document.library = std::move(library.library);
  m_document.rebuildShapes();
  // The lessons are created last, once the constants and the shape library have been read.
  createLessons(dataFolder);
  return true;
}

void TSDIAppForm::Open1Click() {
  // The lesson gate comes before the file dialog, so a refused command shows no dialog.
  if (!LessonGate(action::kOpenTask)) return;
  const QString path = m_dialogs.openTaskName(this, taskFolder());
  // A cancelled dialog gives an empty path, and nothing is opened.
  if (!path.isEmpty()) openTask(path);
}

bool TSDIAppForm::openTask(const QString& path, bool autorun) {
  bool read = false;
  guarded(m_dialogs, this, [&] {
    TMechanism& task = m_document.task;
    // Element placing in progress is cancelled before the question about clearing the task.
    m_edit->editor().CancelPlacing();
    // If clearing is declined, the task is kept as it is and read stays false.
    if (!mayClearTask()) return;
    // Clearing happens only when there are elements or windows. An empty task goes straight to
    // reading.
    if (task.ElementCount() > 0 || !task.animWindows.empty() || !task.graphWindows.empty()) {
      endFrame();
      closeAnimationWindows();
      closeGraphWindows();
      task.Clear();
      m_document.fileName.clear();
      m_document.setModified(false);
      updateTitle();
      m_document.rebuildShapes();
    }
    const TaskFileReport report = ReadTask(localPath(path), task);
    // An unreadable file gives a warning, and the function returns false.
    if (report.failure) {
      m_dialogs.message(this, Text(*report.failure), MessageIcon::Warning);
      return;
    }
    read = true;
    // The main window is placed before the views and windows are set up from the file.
    placeMainWindow(task.mainWindow);
    m_edit->taskReplaced();
    UpdatePositions(task);
    m_view->setView(task.mainView);
    m_document.rebuildShapes();
    // Incorrect data is reported, but the task remains open.
    if (report.incorrectData)
      m_dialogs.message(this, Text(IncorrectDataMessage()), MessageIcon::Warning);
    // Windows described in the file are made with placed = true, so they take the file's placement
    // and view.
    for (int index = 0; index < static_cast<int>(task.animWindows.size()); ++index) {
      addAnimationWindow(index, true);
    }
    for (int index = 0; index < static_cast<int>(task.graphWindows.size()); ++index) {
      addGraphWindow(index, true);
    }
    taskOpened(path, autorun);
  });
  // True once ReadTask has succeeded. False when clearing was declined or the file could not be
  // read.
  return read;
}

void TSDIAppForm::ClearMechanism1Click() {
  guarded(m_dialogs, this, [&] {
    // Only the element count is checked: a mechanism with no elements shows the message, and its
    // windows stay open.
    if (m_document.task.ElementCount() == 0) {
      m_dialogs.message(this, Text(MechanismIsEmptyMessage()), MessageIcon::Warning);
      return;
    }
    // If maySaveChanges() says no, the task is kept.
    if (!maySaveChanges()) return;
    clearTask();
  });
}

void TSDIAppForm::clearTask() {
  // The shown frame and the editor are dealt with before the windows close and the task is
  // cleared.
  endFrame();
  m_edit->taskReplaced();
  closeAnimationWindows();
  closeGraphWindows();
  m_document.task.Clear();
  m_view->setDefaultView();
  m_document.fileName.clear();
  m_document.setModified(false);
  updateTitle();
  m_document.rebuildShapes();
}

void TSDIAppForm::DefaultView1Click() { m_view->setDefaultView(); }

void TSDIAppForm::NewAnimationWindow1Click() {
  if (!LessonGate(action::kNewAnimationWindow)) return;
  guarded(m_dialogs, this, [&] {
    // The new window's data is appended first, and its index is the last position in the list.
    m_document.task.animWindows.push_back({});
    addAnimationWindow(static_cast<int>(m_document.task.animWindows.size()) - 1, false);
  });
}

void TSDIAppForm::NewGraphicWindow1Click() {
  // During a run the command is ignored before the lesson gate, so it brings no false-operation
  // warning.
  if (running()) return;
  if (!LessonGate(action::kNewGraphWindow)) return;
  guarded(m_dialogs, this, [&] {
    m_document.task.graphWindows.push_back(NewGraphWindow(m_document.task.options));
    addGraphWindow(static_cast<int>(m_document.task.graphWindows.size()) - 1, false);
  });
}

void TSDIAppForm::Animation1Click() {
  // The menu command toggles: it stops a run that is going and starts one otherwise.
  if (running()) {
    StopAnimationClick();
  } else {
    // During a lesson the animation's step is done when the run ends.
    if (m_lessons != nullptr && !m_lessons->LessonAllows(action::kAnimate)) return;
    guarded(m_dialogs, this, [&] { startRun(); });
  }
}

void TSDIAppForm::StopAnimationClick() {
  // Without a run there is nothing to stop.
  if (!m_run) return;
  // A frame in progress is left where it is: the run ends now, not after the frame.
  m_run->Stop();
  endRun();
}

void TSDIAppForm::Assemble1Click() {
  if (running()) return;
  guarded(m_dialogs, this, [&] {
    // A frame shown by showFrame() is ended before assembling.
    endFrame();
    if (m_document.task.ElementCount() == 0) {
      m_dialogs.message(this, Text(MechanismIsEmptyMessage()), MessageIcon::Warning);
      return;
    }
    m_edit->editor().CancelPlacing();
    // A failed assembly shows its message with its own icon. Only success marks the task modified
    // and updates the positions.
    const AssembleResult result = AssembleTask(m_document.task);
    if (result.failure) {
      m_dialogs.message(this, Text(result.failure->text), result.failure->icon);
      return;
    }
    m_document.markModified();
    UpdatePositions(m_document.task);
    m_document.rebuildShapes();
  });
}

QString TSDIAppForm::runStatus() const { return m_runStatus->text(); }

void TSDIAppForm::startRun() {
  endFrame();
  m_edit->editor().CancelPlacing();
  // A new run is made on the current task.
  m_run = std::make_unique<TRun>(m_document.task);
  const RunStart start = m_run->Start();
  if (start.failure) {
    // On failure the run is discarded before the message, so running() stays false.
    m_run.reset();
    m_dialogs.message(this, Text(start.failure->text), start.failure->icon);
    return;
  }
  setRunning(true);
  // Each graph window is prepared with the run's sample capacity.
  for (TGraphWindow* window : m_graphWindows) window->startRun(m_run->Capacity());
  // The status time starts at 0, so the next update of the status text comes once model time
  // exceeds 0.1 s.
  m_lastStatusTime = 0.0;
  m_runStatus->setText("t=0.0");
  m_document.notifyChanged();
  // Formulas naming unknown constants and the like: said once, then the run goes on.
  for (const RunMessage& warning : start.warnings) {
    m_dialogs.message(this, Text(warning.text), warning.icon);
    if (!m_run) return;  // stopped while the message was shown
  }
  // A zero interval makes the first slice run on the next event-loop turn.
  m_runTimer.start(0);
}

void TSDIAppForm::runTick() {
  // A tick that arrives after endRun() finds no run and does nothing.
  if (!m_run) return;
  if (m_run->StopRequested()) {
    endRun();
    return;
  }
  // The frame clock starts at a frame's first slice, so its elapsed time covers every slice of
  // that frame.
  if (!m_run->FramePending()) m_frameClock.start();
  // Each call computes at most one slice, limited by m_runSlice. Pending means more slices are
  // needed, and the zero-interval timer lets the event loop run between them.
  const FrameStatus status = m_run->ContinueFrame(TComputeBudget(m_runSlice));
  if (status == FrameStatus::Pending) {
    m_runTimer.start(0);
    return;
  }
  // Any status other than Done or Pending ends the run. endRun() then reports what Finish()
  // returns.
  if (status != FrameStatus::Done) {
    endRun();
    return;
  }
  const std::vector<GraphSamples>& samples = m_run->Samples();
  for (TGraphWindow* window : m_graphWindows) {
    // Only the latest sample of each window's series is added. A window whose index is out of
    // range, or whose series is empty, is skipped.
    const auto at = static_cast<std::size_t>(window->index());
    if (at >= samples.size() || samples[at].time.empty()) continue;
    window->addSample(samples[at].time.back(), samples[at].value1.back(),
                      samples[at].value2.back());
  }
  const double t = m_run->Time();
  // E.g. with the last shown time 0.0, t = 0.12 shows "t=0.1", and the next update comes when t
  // exceeds 0.22.
  if (t - m_lastStatusTime > 0.1) {
    m_runStatus->setText("t=" + QString::number(t, 'f', 1));
    m_lastStatusTime = t;
  }
  m_document.notifyChanged();
  if (!m_run->Running() || m_run->StopRequested()) {
    endRun();
    return;
  }
  // In real time the next frame starts when this one's interval has passed, on the timer.
  int wait = 0;
  if (m_document.task.options.fdelay2real) {
    // The wait is the frame interval in ms minus the time already spent. E.g. a 0.04 s interval
    // with 27 ms spent waits 13 ms. A frame that took longer waits 0, and ceil keeps the next
    // frame from starting early.
    const double due =
        m_run->FrameInterval() * 1000.0 - static_cast<double>(m_frameClock.elapsed());
    wait = due > 0.0 ? static_cast<int>(std::ceil(due)) : 0;
  }
  m_runTimer.start(wait);
}

void TSDIAppForm::endRun() {
  if (!m_run) return;
  m_runTimer.stop();
  // The result is taken before the run is released. Its messages come only after the running state
  // is cleared and the graph windows are told.
  const RunResult result = m_run->Finish();
  m_run.reset();
  setRunning(false);
  m_runStatus->clear();
  for (TGraphWindow* window : m_graphWindows) window->endRun();
  m_document.notifyChanged();
  if (result.error) m_dialogs.message(this, Text(result.error->text), result.error->icon);
  if (result.warning) m_dialogs.message(this, Text(result.warning->text), result.warning->icon);
  // A run that failed has not shown the lesson's mechanism moving.
  if (m_lessons != nullptr && !result.error) m_lessons->LessonDone(action::kAnimate);
}

void TSDIAppForm::setRunning(bool running) {
  // The document's flag, the editor and the actions are switched together.
  m_document.running = running;
  m_edit->setRunning(running);
  const auto action = [this](const char* name) { return findChild<QAction*>(name); };
  // Nothing that changes the task while it runs.
  // A save would write the bodies where the run has moved them.
  for (const char* name : {"Open1", "Save1", "Saveas1", "Clearmechanism1", "NewGraphicWindow1",
                           "Assemble1", "Parameters1", "Brick1", "Disk1", "Pendulum1",
                           "Rotational1", "Translational1", "AnaliticTorque1", "GraphicTorque1",
                           "Spring1", "AnaliticForce1", "GraphicForce1"}) {
    action(name)->setEnabled(!running);
  }
  // The recent-file actions follow the same rule as Open.
  for (QAction* recent : m_recentActions) recent->setEnabled(!running);
  updateEditActions();
  // Caption() remembers the swapped caption, so a change of language keeps showing the right one.
  Caption(action("Animation1"), "text", running ? TextId::MenuStopAnimation : TextId::MenuAnimate);
  action("AnimateButton")->setEnabled(!running);
  action("StopAnimation1")->setEnabled(running);
}

void TSDIAppForm::About1Click() {
  m_dialogs.about(this, Text(TextId::AboutTitle), Text(TextId::AboutText));
}

TAnimationWindow* TSDIAppForm::addAnimationWindow(int index, bool placed) {
  auto* window = new TAnimationWindow(m_document, this);
  connect(window->view(), &TMechanismView::viewChanged, this,
          [this, window](const ViewSettings& view) {
            // The position is looked up when the signal arrives, because closing other windows
            // shifts positions. It is the same position the window's data has in the task's list.
            const auto at = static_cast<std::size_t>(m_animationWindows.indexOf(window));
            if (at < m_document.task.animWindows.size())
              m_document.task.animWindows[at].view = view;
          });
  connect(window->view(), &TMechanismView::drawingFailed, this, &TSDIAppForm::drawingFailed);
  connect(window, &TAnimationWindow::closed, this, &TSDIAppForm::animationWindowClosed);
  m_animationWindows << window;
  // A copy of the window's data is taken.
  const AnimWindowData data = m_document.task.animWindows[static_cast<std::size_t>(index)];
  // When this window has no screen, the primary screen is used.
  const QScreen* screen =
      this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  // The stored placement is used only for windows from a file that have a positive size and a
  // known screen. Others get 420 x 340 and placeNewWindow().
  if (placed && data.placement.width > 0 && data.placement.height > 0 && screen != nullptr) {
    window->setGeometry(PlacementOnScreen(data.placement, screen->availableGeometry().size()));
  } else {
    window->resize(420, 340);
    placeNewWindow(*window);
  }
  window->show();
  // The state from the file, minimized or maximized, is applied after the window is shown.
  if (placed) showInState(*window, data.placement.windowstate);
  if (placed) {
    // A window from a file gets its stored view, and a new one the default view.
    window->view()->setView(data.view);
  } else {
    window->view()->setDefaultView();
  }
  return window;
}

void TSDIAppForm::animationWindowClosed(TAnimationWindow* window) {
  const int at = m_animationWindows.indexOf(window);
  // A window that is not in the list, for example one already removed, is ignored.
  if (at < 0) return;
  m_animationWindows.removeAt(at);
  auto& list = m_document.task.animWindows;
  // The task's list is kept parallel with m_animationWindows, so the same position is erased
  // there.
  if (static_cast<std::size_t>(at) < list.size()) list.erase(list.begin() + at);
}

TGraphWindow* TSDIAppForm::addGraphWindow(int index, bool placed) {
  auto* window = new TGraphWindow(m_document, m_dialogs, index, this);
  // Commands of the graph window pass through the main window's lesson gate.
  window->setLessonGate([this](int code) { return LessonGate(code); });
  connect(window, &TGraphWindow::closed, this, &TSDIAppForm::graphWindowClosed);
  m_graphWindows << window;
  const WindowPlacement placement =
      m_document.task.graphWindows[static_cast<std::size_t>(index)].placement;
  const QScreen* screen =
      this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  if (placed && placement.width > 0 && placement.height > 0 && screen != nullptr) {
    window->setGeometry(PlacementOnScreen(placement, screen->availableGeometry().size()));
  } else {
    window->resize(window->sizeHint());
    placeNewWindow(*window);
  }
  window->show();
  if (placed) showInState(*window, placement.windowstate);
  return window;
}

void TSDIAppForm::graphWindowClosed(TGraphWindow* window) {
  const int at = m_graphWindows.indexOf(window);
  if (at < 0) return;
  m_graphWindows.removeAt(at);
  auto& list = m_document.task.graphWindows;
  if (static_cast<std::size_t>(at) < list.size()) list.erase(list.begin() + at);
  // Nothing of the run is on the stack between its slices: its samples of this window go now.
  if (m_run) m_run->GraphWindowRemoved(static_cast<std::size_t>(at));
  // Indices are renumbered to match positions. E.g. after closing window 1 of windows 0, 1 and 2,
  // the former window 2 becomes 1.
  for (int i = 0; i < m_graphWindows.size(); ++i) m_graphWindows[i]->setIndex(i);
}

void TSDIAppForm::closeGraphWindows() {
  // Iterates over a copy, since closing a window may remove it from m_graphWindows through its
  // closed signal.
  for (TGraphWindow* window : QList<TGraphWindow*>(m_graphWindows)) window->close();
}

void TSDIAppForm::closeAnimationWindows() {
  // A copy is used for the same reason as with the graph windows.
  for (TAnimationWindow* window : QList<TAnimationWindow*>(m_animationWindows)) window->close();
}

void TSDIAppForm::stopHolding() {
  // Every hold button in this window, the animation windows and the graph windows ends its repeat.
  for (THoldButton* button : m_holdButtons) button->stop();
  for (TAnimationWindow* window : m_animationWindows) window->stopHolding();
  for (TGraphWindow* window : m_graphWindows) window->stopHolding();
}

void TSDIAppForm::drawingFailed() {
  // A held button would go on stepping behind the message box, and a run would go on drawing
  // what cannot be drawn.
  stopHolding();
  if (m_run) {
    // Ended on the run's next turn, not inside the drawing that failed.
    m_run->Stop();
    // The zero-interval timer makes runTick() see the stop request and call endRun().
    m_runTimer.start(0);
  }
  // One message at a time: failures while it is queued or shown are not repeated.
  if (m_drawMessagePending) return;
  m_drawMessagePending = true;
  QTimer::singleShot(0, this, [this] {
    m_dialogs.message(this, Text(TextId::CanNotDraw), MessageIcon::Warning);
    // The flag is cleared only after the message has been closed, so a failure while it is shown
    // queues no second one.
    m_drawMessagePending = false;
  });
}

std::optional<QString> TSDIAppForm::showFrame(double seconds) {
  // A live run is stopped and any earlier frame ended before the frame run starts.
  if (m_run) StopAnimationClick();
  endFrame();
  m_frameRun = std::make_unique<TRun>(m_document.task);
  const RunStart start = m_frameRun->Start();
  if (start.failure) {
    m_frameRun.reset();
    return Text(start.failure->text);
  }
  std::optional<QString> problem;
  // Frame k shows the configuration at k / fframe seconds.
  const double frames = seconds * m_document.task.options.fframe;
  // The tolerance absorbs rounding. E.g. 2.0 s at 25 frames per second gives 50, even when the
  // product comes out slightly above 50. 2.01 s gives 50.25, so target 51.
  const int target = frames > 0.0 ? static_cast<int>(std::ceil(frames - 1e-9)) : 0;
  // At target 0 no frame is computed, so the simulation's starting state is applied to the
  // elements directly.
  if (target == 0) m_frameRun->Simulation()->ApplyToElements(m_document.task);
  while (m_frameRun->Running() && m_frameRun->Frame() < target) {
    // A failing step keeps the message to return. The loop still ends on Running() or on the
    // target.
    if (!m_frameRun->NextFrame()) problem = Text(CanNotContinueMessage());
  }
  // The running flag stays set while the frame is shown, and endFrame() clears it.
  m_document.running = true;
  // The frame's time is shown as a status-bar message, not in the run-status label.
  statusBar()->showMessage("t=" + QString::number(m_frameRun->Time(), 'f', 1));
  m_document.notifyChanged();
  return problem;
}

void TSDIAppForm::endFrame() {
  if (!m_frameRun) return;
  // Finish()'s result is not reported for a shown frame.
  m_frameRun->Finish();
  m_frameRun.reset();
  m_document.running = false;
  statusBar()->clearMessage();
  m_document.notifyChanged();
}

void TSDIAppForm::closeEvent(QCloseEvent* event) {
  // A changed task asks "Save changes?" (Cancel stays); otherwise the exit is confirmed.
  const bool leave =
      m_document.modified()
          ? maySaveChanges()
          : m_dialogs.askYesNo(
                this, Text(TextId::AskExit));
  if (!leave) {
    event->ignore();
    return;
  }
  // After the user confirms, a run is stopped and the task's windows are closed before the window
  // accepts the close.
  if (m_run) StopAnimationClick();
  m_edit->editor().CancelPlacing();
  closeAnimationWindows();
  closeGraphWindows();
  event->accept();
}

}  // namespace mobrik
