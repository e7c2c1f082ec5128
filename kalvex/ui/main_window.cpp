// The main window of kalvex.
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include "project/worksheet_kinds.h"
#include "ui/options_form.h"
#include "ui/page_dialogs.h"
#include "ui/project_form.h"
#include "ui/toolbar_icons.h"
#include "ui/user_dialogs.h"
#include "ui/worksheets/register_worksheets.h"

namespace kalvex {
namespace {

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Members are built in declaration order, so m_screen must precede m_project and m_newPage must
// precede m_projectForm. The actions and menus must exist before setNoProjectState and
// applyToolbarSetting use them.
TMainForm::TMainForm(TUserDialogs& dialogs, TKalvexSettings settings,
                     std::filesystem::path programDir, QWidget* parent)
    : QMainWindow(parent),
      m_dialogs(dialogs),
      m_settings(std::move(settings)),
      m_programDir(std::move(programDir)),
      m_project(m_screen),
      m_newPage(new TNewPageForm(m_project, dialogs, this)),
      m_projectForm(new TProjectForm(m_project, dialogs, *m_newPage, this)) {
  setObjectName("MainForm");
  m_screen.placeBelow(this);
  // A zero-height central widget leaves the window as just menu bar plus tool bar, whose height
  // applyToolbarSetting then fixes.
  auto* nothing = new QWidget;
  nothing->setFixedHeight(0);
  setCentralWidget(nothing);
  createActions();
  createMenus();
  connect(m_projectForm, &TProjectForm::projectChanged, this, [this] { updateCaption(); });
  setNoProjectState();
  applyToolbarSetting();
}

TMainForm::~TMainForm() { m_project.setOpen(false); }

void TMainForm::createActions() {
  struct Entry {
    const char* name;
    const char* text;
    void (TMainForm::*command)();
  };
  // createMenus and the tool bar look these actions up with findChild by these exact object names.
  const Entry entries[] = {
      {"NewProject1", "&New Project...", &TMainForm::newProject},
      {"OpenProject1", "&Open Project...", &TMainForm::openProject},
      {"CloseProject1", "&Close Project", &TMainForm::closeProject},
      {"SaveProject1", "&Save Project", &TMainForm::saveProject},
      {"SaveProjectAs1", "Save Project &As...", &TMainForm::saveProjectAs},
      {"Manager1", "&Manager...", &TMainForm::showProjectManager},
      {"Title1", "&Title...", &TMainForm::retitleProject},
      {"OpenWorksheet1", "&Open...", &TMainForm::openWorksheet},
      {"CloseWorksheet1", "&Close", &TMainForm::closeWorksheet},
      {"AddWorksheet1", "&Add...", &TMainForm::addWorksheet},
      {"DeleteWorksheet1", "&Delete", &TMainForm::deleteWorksheet},
      {"TitleWorksheet1", "&Title...", &TMainForm::retitleWorksheet},
      {"Options1", "Options...", &TMainForm::showOptions},
      {"About1", "About...", &TMainForm::showAbout},
      {"ReadManual1", "Read Manual (PDF Viewer)", &TMainForm::readManual},
  };
  for (const Entry& entry : entries) {
    auto* action = new QAction(entry.text, this);
    action->setObjectName(entry.name);
    const auto command = entry.command;
    // Each of these commands goes through runCommand, so it runs under guarded and is followed by
    // a caption update and a project form refresh.
    connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
  }
  auto* exit = new QAction("E&xit", this);
  exit->setObjectName("Exit1");
  // Exit closes the window instead, so it passes through closeEvent and its save question.
  connect(exit, &QAction::triggered, this, &QWidget::close);
  for (const char* hidden : {"CloseWorksheet1", "DeleteWorksheet1", "TitleWorksheet1"}) {
    findChild<QAction*>(hidden)->setVisible(false);
  }
}

void TMainForm::createMenus() {
  const auto action = [this](const char* name) { return findChild<QAction*>(name); };
  QMenu* file = menuBar()->addMenu("&File");
  for (const char* name : {"NewProject1", "OpenProject1", "CloseProject1"}) file->addAction(action(name));
  file->addSeparator();
  file->addAction(action("SaveProject1"));
  file->addAction(action("SaveProjectAs1"));
  file->addSeparator();
  file->addAction(action("Exit1"));
  QMenu* projectMenu = menuBar()->addMenu("&Project");
  projectMenu->addAction(action("Manager1"));
  projectMenu->addAction(action("Title1"));
  QMenu* worksheet = menuBar()->addMenu("Work&sheet");
  for (const char* name : {"OpenWorksheet1", "CloseWorksheet1", "AddWorksheet1",
                           "DeleteWorksheet1", "TitleWorksheet1"}) {
    worksheet->addAction(action(name));
  }
  m_windowMenu = menuBar()->addMenu("&Window");
  m_windowMenu->setObjectName("Window1");
  // Entry i opens the i-th page that has a window, counted in project order the same way
  // rebuildWindowMenu counts when it sets the texts.
  for (std::size_t i = 0; i < m_windowEntries.size(); ++i) {
    QAction* entry = m_windowMenu->addAction(QString());
    entry->setObjectName(QStringLiteral("WindowEntry%1").arg(i));
    entry->setVisible(false);
    connect(entry, &QAction::triggered, this, [this, i] {
      int seen = 0;
      for (int p = 0; p < m_project.pageCount(); ++p) {
        TProjectPage& page = m_project.page(p);
        if (page.window() == nullptr) continue;
        if (seen++ == static_cast<int>(i)) {
          page.window()->showWindow();
          m_project.noteActivated(&page);
          return;
        }
      }
    });
    m_windowEntries[i] = entry;
  }
  m_moreWindows = m_windowMenu->addAction("&More Windows");
  m_moreWindows->setObjectName("MoreWindows1");
  connect(m_moreWindows, &QAction::triggered, this,
          [this] { runCommand(&TMainForm::showProjectManager); });
  // The entries are rebuilt just before the menu opens, so they follow windows opened or closed
  // since the last time.
  connect(m_windowMenu, &QMenu::aboutToShow, this, &TMainForm::rebuildWindowMenu);
  QMenu* options = menuBar()->addMenu("&Options");
  options->addAction(action("Options1"));
  QMenu* help = menuBar()->addMenu("Help");
  help->addAction(action("About1"));
  help->addAction(action("ReadManual1"));

  m_toolbar = addToolBar("Panel1");
  m_toolbar->setObjectName("Panel1");
  m_toolbar->setMovable(false);
  m_toolbar->setFloatable(false);
  // With the toggle action hidden and no context menu, the Options dialog is the only way to show
  // or hide the tool bar.
  m_toolbar->toggleViewAction()->setVisible(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  struct Button {
    const char* action;
    const char* hint;
    ToolbarPicture icon;
  };
  const Button buttons[] = {
      {"NewProject1", "New Project", ToolbarPicture::NewProject},
      {"OpenProject1", "Open Project", ToolbarPicture::OpenProject},
      {"SaveProject1", "Save Project", ToolbarPicture::SaveProject},
      {"AddWorksheet1", "New Worksheet", ToolbarPicture::NewWorksheet},
      {"Manager1", "Project Manager", ToolbarPicture::ProjectManager},
      {"Exit1", "Exit", ToolbarPicture::Exit},
  };
  for (const Button& b : buttons) {
    auto* tool = new QAction(toolbarIcon(b.icon), b.hint, this);
    // For example, "NewProject1" becomes "NewProjectBtn".
    tool->setObjectName(QString(b.action).replace("1", "Btn"));
    tool->setToolTip(b.hint);
    tool->setStatusTip(b.hint);
    // Each button triggers the menu action of the same name, so both take the same runCommand
    // path.
    connect(tool, &QAction::triggered, action(b.action), &QAction::trigger);
    m_toolbar->addAction(tool);
    // The Save and New Worksheet buttons are disabled with no project. The New Worksheet menu item
    // is not listed here, but it sits in the Worksheet menu, which is disabled as a whole.
    if (QString(b.action) == "SaveProject1" || QString(b.action) == "AddWorksheet1") {
      m_projectActions.push_back(tool);
    }
  }
  for (const char* name : {"CloseProject1", "SaveProject1", "SaveProjectAs1"}) {
    m_projectActions.push_back(action(name));
  }
  m_projectMenus = {projectMenu, worksheet, m_windowMenu};
}

void TMainForm::startUp() {
  registerWorksheets(m_project, m_dialogs);
  placeAtTop();
  setNoProjectState();
  applyToolbarSetting();
  // The error_code overload of is_regular_file does not throw, so a missing last project just
  // skips loading. If loading fails, loadProject resets to no project before the exception reaches
  // guarded.
  guarded(m_dialogs, this, [this] {
    const std::string last = m_settings.lastProject();
    std::error_code error;
    if (!last.empty() && std::filesystem::is_regular_file(last, error)) loadProject(last);
  });
  updateCaption();
  m_projectForm->refresh();
}

void TMainForm::placeAtTop() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // The frame (the window manager's caption) is placed at the top; its size is known once shown.
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  // Before the window is shown its frame size is not known, so no frame width is taken off. The
  // window then spans the available width from the top-left corner.
  const int frameWidth = isVisible() ? frame.width() - inner.width() : 0;
  resize(area.width() - frameWidth, height());
  move(area.topLeft());
}

void TMainForm::runCommand(void (TMainForm::*command)()) {
  // Caption and project form are refreshed after each command, because a command may change the
  // open state, the title or the pages.
  guarded(m_dialogs, this, [this, command] { (this->*command)(); });
  updateCaption();
  m_projectForm->refresh();
}

void TMainForm::updateCaption() {
  setWindowTitle(m_project.isOpen() ? "Kalvex : " + QStringLiteral(" : ") + fromStd(m_project.title())
                                    : QStringLiteral("Kalvex : "));
}

void TMainForm::setNoProjectState() {
  m_project.setOpen(false);
  // Closing also disables every project-only action and menu collected in createMenus.
  for (QAction* action : m_projectActions) action->setEnabled(false);
  for (QMenu* menu : m_projectMenus) menu->setEnabled(false);
  updateCaption();
  m_projectForm->refresh();
}

void TMainForm::setProjectOpenState() {
  for (QAction* action : m_projectActions) action->setEnabled(true);
  for (QMenu* menu : m_projectMenus) menu->setEnabled(true);
  updateCaption();
  m_projectForm->refresh();
}

void TMainForm::applyToolbarSetting() {
  const bool show = m_settings.showToolbar();
  m_toolbar->setVisible(show);
  // The client area is the tool bar or nothing: the window is its menu bar plus the tool bar.
  setFixedHeight(menuBar()->sizeHint().height() + (show ? m_toolbar->sizeHint().height() : 0));
}

void TMainForm::storeWindowState() {
  // This is recorded just before each save, so the file holds whether the main window was
  // minimised, maximised or normal. applyWindowState restores it after a load.
  m_project.setWindowState(isMinimized()   ? kWindowMinimised
                           : isMaximized() ? kWindowMaximised
                                           : kWindowNormal);
}

void TMainForm::applyWindowState() {
  switch (m_project.windowState()) {
    case kWindowMinimised: setWindowState(Qt::WindowMinimized); break;
    case kWindowMaximised: setWindowState(Qt::WindowMaximized); break;
    default: setWindowState(Qt::WindowNoState); break;
  }
}

bool TMainForm::saveQuestion() {
  // Returning true lets the caller go on to drop or replace the project. False means the user
  // cancelled, either at the question or by giving an empty name in the file dialog. Answering No
  // closes the project without saving.
  if (!m_project.isOpen() || !m_project.isModified()) return true;
  switch (m_dialogs.askYesNoCancel(this, "Save File " + fromStd(m_project.fileName()) + " ?")) {
    case TUserDialogs::Answer::Cancel: return false;
    case TUserDialogs::Answer::No: setNoProjectState(); return true;
    case TUserDialogs::Answer::Yes: break;
  }
  if (!m_project.fileName().empty()) {
    saveTo(m_project.fileName());
    setNoProjectState();
    return true;
  }
  // When the project has no file name, one is asked for, and it is recorded only after saveTo
  // returns.
  const QString name = m_dialogs.saveProjectName(this);
  if (name.isEmpty()) return false;
  saveTo(name.toStdString());
  m_project.setFileName(name.toStdString());
  return true;
}

void TMainForm::saveTo(const std::string& fileName) {
  // The window state is stored first so that it goes into the file.
  storeWindowState();
  m_project.saveToFile(fileName);
}

void TMainForm::loadProject(const std::string& fileName) {
  try {
    m_project.loadFromFile(fileName);
  } catch (...) {
    setNoProjectState();
    throw;
  }
  m_project.setFileName(fileName);
  m_project.setOpen(true);
  applyWindowState();
  setProjectOpenState();
  // Each message returned by reopenWindows is shown as an error, and the project stays open.
  for (const std::string& failure : m_project.reopenWindows()) {
    m_dialogs.error(this, fromStd(failure));
  }
  m_projectForm->refresh();
}

void TMainForm::newProject() {
  if (!saveQuestion()) return;
  // The old project is closed before the title is asked for, so cancelling the title leaves no
  // project open.
  setNoProjectState();
  const std::optional<QString> title = m_dialogs.inputText(
      this, "New Project", "Enter descriptive title for new project", "Untitled");
  if (!title) return;
  m_project.setOpen(true);
  m_project.setTitle(title->toStdString());
  setProjectOpenState();
}

void TMainForm::openProject() {
  if (!saveQuestion()) return;
  setNoProjectState();
  const QString name = m_dialogs.openProjectName(this);
  // An empty name means the file dialog was cancelled, and no project is left open.
  if (!name.isEmpty()) loadProject(name.toStdString());
}

void TMainForm::closeProject() {
  if (saveQuestion()) setNoProjectState();
}

void TMainForm::saveProject() {
  // A project that was never saved has no file name, so Save falls back to Save As.
  if (m_project.fileName().empty()) {
    saveProjectAs();
  } else {
    saveTo(m_project.fileName());
  }
}

void TMainForm::saveProjectAs() {
  if (!m_project.isOpen()) return;
  const QString name = m_dialogs.saveProjectName(this);
  // An empty name means the dialog was cancelled. The file name changes only after saveTo returns.
  if (name.isEmpty()) return;
  saveTo(name.toStdString());
  m_project.setFileName(name.toStdString());
}

void TMainForm::retitleProject() {
  const std::optional<QString> title = m_dialogs.inputText(
      this, "Project", "Enter descriptive title for new project", fromStd(m_project.title()));
  // A nullopt result means the input was cancelled, and the title stays as it was.
  if (title) m_project.setTitle(title->toStdString());
}

void TMainForm::showProjectManager() {
  // The manager is refreshed before it is shown so it lists the current pages. It is modeless and
  // is raised if it is already open.
  m_projectForm->refresh();
  m_projectForm->show();
  m_projectForm->raise();
  m_projectForm->activateWindow();
}

void TMainForm::openWorksheet() {
  // This modal dialog is built for each use, unlike the new-page form, which lives as long as the
  // window.
  TOpenPageForm dialog(m_project, m_dialogs, this);
  m_dialogs.execDialog(dialog);
}

void TMainForm::addWorksheet() { m_dialogs.execDialog(*m_newPage); }

void TMainForm::closeWorksheet() {
  // This acts on the active page and does nothing when there is none.
  if (TProjectPage* page = m_project.activePage()) page->closeWindow();
}

void TMainForm::deleteWorksheet() {
  TProjectPage* page = m_project.activePage();
  if (page != nullptr &&
      m_dialogs.confirm(this, "Delete Worksheet : \"" + fromStd(page->title()) + "\" from Project ?")) {
    m_project.deletePage(page);
  }
}

void TMainForm::retitleWorksheet() {
  TProjectPage* page = m_project.activePage();
  if (page == nullptr) return;
  const std::optional<QString> title =
      m_dialogs.inputText(this, "Change Title", fromStd("WorkSheet : " + page->kindName()),
                          fromStd(page->title()));
  if (title) page->setTitle(title->toStdString());
}

void TMainForm::rebuildWindowMenu() {
  // Every entry is hidden first, then refilled in order for pages with a window. The third such
  // window gets "&2 " plus its caption, so key 2 picks it. When every entry is used and another
  // page still has a window, More Windows appears; it opens the project manager.
  for (QAction* entry : m_windowEntries) entry->setVisible(false);
  m_moreWindows->setVisible(false);
  std::size_t shown = 0;
  for (int p = 0; p < m_project.pageCount(); ++p) {
    const TProjectPage& page = m_project.page(p);
    if (page.window() == nullptr) continue;
    if (shown == m_windowEntries.size()) {
      m_moreWindows->setVisible(true);
      break;
    }
    // A "&" of the caption is doubled so that it shows instead of marking a shortcut.
    const QString caption = fromStd(page.caption()).replace('&', QStringLiteral("&&"));
    m_windowEntries[shown]->setText(QStringLiteral("&%1 ").arg(shown) + caption);
    m_windowEntries[shown]->setVisible(true);
    ++shown;
  }
}

void TMainForm::showOptions() {
  TOptionsForm dialog(m_settings.showToolbar(), this);
  if (m_dialogs.execDialog(dialog) == QDialog::Accepted) {
    m_settings.setShowToolbar(dialog.showToolbar());
  }
  // The setting is applied even when the dialog is cancelled. With the setting unchanged, this
  // just sets the same tool bar and height again.
  applyToolbarSetting();
}

void TMainForm::showAbout() { m_dialogs.information(this, "Kalvex\rVersion 1.02"); }

void TMainForm::readManual() {
  const std::filesystem::path manual = m_programDir / "KALVMAN.PDF";
  const QString name = QString::fromStdString(manual.string());
  std::error_code error;
  if (!std::filesystem::is_regular_file(manual, error)) {
    m_dialogs.error(this, "Can't find manual file : " + name + ".");
    return;
  }
  // openDocument returns false when the file could not be displayed.
  if (!m_dialogs.openDocument(name)) {
    m_dialogs.information(
        this, "Unable to display " + name + "\rYou may need to install the Adobe Acrobat Reader.");
  }
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Exit: the save question; the file name recorded is the one the project has after it, so a
  // project first saved through the question is reopened next time.
  const std::string before = m_project.fileName();
  bool goAhead = false;
  guarded(m_dialogs, this, [&] { goAhead = saveQuestion(); });
  // goAhead stays false both when the user cancelled and when the question threw inside guarded,
  // and in either case the window stays open.
  if (!goAhead) {
    event->ignore();
    updateCaption();
    return;
  }
  const std::string recorded = m_project.fileName().empty() ? before : m_project.fileName();
  guarded(m_dialogs, this, [&] { m_settings.setLastProject(recorded); });
  // The project is closed, and the modeless project manager with it, before the close is accepted.
  m_project.setOpen(false);
  m_projectForm->close();
  event->accept();
}

}  // namespace kalvex
