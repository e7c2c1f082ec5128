// The main window's task files and options: Save and Save As with every window's place, the
// recent files in the File menu, "Save changes?" before a changed task is left, the title with
// the task's file, and the options dialog "Parameters".
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "editing/edit_actions.h"
#include "task/task_file.h"
#include "task/window_placement.h"
#include "ui/animation_window.h"
#include "ui/graph_window.h"
#include "ui/language.h"
#include "ui/lesson_controller.h"
#include "ui/main_window.h"
#include "ui/option_form.h"

namespace mobrik {
namespace {


// Turns a Qt path into a std::filesystem::path through the local 8-bit file-name encoding;
// fromLocal below reverses it for the recent-file strings, which are kept in that encoding.
std::filesystem::path localPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}
QString fromLocal(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

QSize screenSize(const QWidget& window) {
  // Uses the window's own screen, then the primary screen, and 800x600 only when no screen is
  // known at all.
  const QScreen* screen =
      window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry().size() : QSize(800, 600);
}

// Where a window stands now, in the reference screen of task files.
WindowPlacement placementOf(const QWidget& window, const QSize& screen) {
  // State codes: 1 minimized, 2 maximized, 0 normal. For the first two, the normal geometry is
  // stored so that reopening gets the unmaximized size back, and the state itself is restored
  // apart from it.
  const int state = window.isMinimized() ? 1 : window.isMaximized() ? 2 : 0;
  QRect rect = window.geometry();
  if (state != 0 && window.normalGeometry().isValid()) rect = window.normalGeometry();
  return ReferencePlacement({rect.x(), rect.y(), rect.width(), rect.height()}, screen.width(),
                            screen.height(), state);
}

}  // namespace

// Creates m_recentSeparator and m_recentActions, which showRecentFiles needs, so this must run
// before it. Takes the File menu to be the first action of the menu bar.
void TSDIAppForm::createFileCommands() {
  const auto action = [this](const char* name) { return findChild<QAction*>(name); };
  connect(action("Save1"), &QAction::triggered, this, [this] { Save1Click(); });
  connect(action("Saveas1"), &QAction::triggered, this, [this] { Saveas1Click(); });
  connect(action("Parameters1"), &QAction::triggered, this, &TSDIAppForm::Parameters1Click);
  connect(&m_document, &TTaskDocument::modifiedChanged, this, &TSDIAppForm::updateTitle);

  // The recent files stand before the separator above Exit, with a separator of their own.
  QAction* exit = action("Exit1");
  QMenu* file = menuBar()->actions().first()->menu();
  const QList<QAction*> items = file->actions();
  const qsizetype at = items.indexOf(exit);
  // Example: with "..., separator, Exit", the recent lines go before that separator, giving "new
  // separator, recent lines, old separator, Exit". When Exit is first or has no separator above
  // it, they go right before Exit.
  QAction* before = at > 0 && items[at - 1]->isSeparator() ? items[at - 1] : exit;
  m_recentSeparator = file->insertSeparator(before);
  for (int i = 0; i < kRecentFileCount; ++i) {
    auto* recent = new QAction(this);
    recent->setObjectName(QString("RecentFile%1").arg(i + 1));
    // Each line captures only its slot index, so the path is read from m_recentFiles at the moment
    // of the click.
    connect(recent, &QAction::triggered, this, [this, i] { openRecentFile(i); });
    file->insertAction(before, recent);
    m_recentActions << recent;
  }
  showRecentFiles();
}

void TSDIAppForm::useSettings(const SettingsFolders& folders) {
  m_settings = std::make_unique<TUserSettings>(folders);
  m_settings->LoadRecentFiles();
  m_recentFiles = m_settings->Files();
  // With no stored language, the current interface language becomes the choice.
  m_chosenLanguage = m_settings->LoadLanguage().value_or(InterfaceLanguage());
  showRecentFiles();
}

void TSDIAppForm::showRecentFiles() {
  // Lines left empty are hidden; the separator shows with the first line.
  m_recentSeparator->setVisible(!m_recentFiles[0].empty());
  for (int i = 0; i < kRecentFileCount; ++i) {
    const QString path = fromLocal(m_recentFiles[static_cast<std::size_t>(i)]);
    QAction* recent = m_recentActions[i];
    recent->setVisible(!path.isEmpty());
    // A '&' is doubled so Qt shows it and does not take it as a mnemonic: "A&B.msf" is shown as
    // "A&B.msf".
    recent->setText(Text(TextId::MenuRecentOpen) + QString(path).replace('&', "&&"));
    recent->setStatusTip(path);
  }
}

void TSDIAppForm::rememberRecentFile(const QString& path) {
  const std::string local = QFile::encodeName(path).toStdString();
  if (m_settings) {
    // When the list cannot be written it still changes for this session.
    m_settings->RememberRecentFile(local);
    // With settings, the list is read back from them; without, WithRecentFile builds the new list
    // in memory only.
    m_recentFiles = m_settings->Files();
  } else {
    m_recentFiles = WithRecentFile(m_recentFiles, local);
  }
  showRecentFiles();
}

void TSDIAppForm::openRecentFile(int index) {
  // Ignored during a run or for a slot out of range. The lesson gate comes before the path is
  // read, and an empty slot does nothing after passing the gate.
  if (index < 0 || index >= kRecentFileCount || running()) return;
  if (!LessonGate(action::kOpenTask)) return;
  const QString path = fromLocal(m_recentFiles[static_cast<std::size_t>(index)]);
  if (!path.isEmpty()) openTask(path);
}

void TSDIAppForm::updateTitle() {
  // During a lesson, the title shows the lesson number instead of the file. Otherwise it is the
  // title, then the file if there is one, then " *" while the task is modified.
  if (m_lessons != nullptr && m_lessons->active()) {
    setWindowTitle(Text(TextId::MainTitleLesson) + QString::number(m_lessons->lesson().Number()));
    return;
  }
  QString title = Text(TextId::MainTitle);
  if (!m_document.fileName.isEmpty()) title += " " + m_document.fileName;
  if (m_document.modified()) title += " *";
  setWindowTitle(title);
}

bool TSDIAppForm::maySaveChanges() {
  if (!m_document.modified()) return true;
  switch (m_dialogs.askYesNoCancel(this, Text(TextId::AskSaveChanges))) {
    case Answer::Yes:
      // Yes returns the result of Save1Click, which may open Save As; cancelling that dialog also
      // cancels leaving the task.
      return Save1Click();
    case Answer::No:
      return true;
    case Answer::Cancel:
      break;
  }
  return false;
}

bool TSDIAppForm::mayClearTask() {
  // A modified task asks only "Save changes?"; an unchanged task with elements or windows asks
  // "Clear current task?"; an empty task is cleared without a question.
  if (m_document.modified()) return maySaveChanges();
  const TMechanism& task = m_document.task;
  if (task.ElementCount() > 0 || !task.animWindows.empty() || !task.graphWindows.empty()) {
    return m_dialogs.askYesNo(this, Text(TextId::AskClearTask));
  }
  return true;
}

void TSDIAppForm::taskOpened(const QString& path, bool autorun) {
  if (m_openingLessonTask) {
    // A lesson's task is the program's own file: it is not offered for saving over, nor listed
    // among the user's recent files.
    m_document.fileName.clear();
    m_document.setModified(false);
    updateTitle();
    return;
  }
  m_document.fileName = path;
  m_document.setModified(false);
  updateTitle();
  rememberRecentFile(path);
  // The task starts running only when both the caller and the task's fautorun option allow it.
  if (autorun && m_document.task.options.fautorun) Animation1Click();
}

void TSDIAppForm::placeMainWindow(const WindowPlacement& placement) {
  // A task that does not place the main window leaves it where it is.
  if (placement.width <= 0 || placement.height <= 0) return;
  const QSize screen = screenSize(*this);
  const PixelRect rect = PlacementPixels(placement, screen.width(), screen.height());
  // The window is returned to normal first, so that the geometry applies to a normal window rather
  // than a maximized one. Maximizing comes after setGeometry, so the stored rectangle becomes the
  // normal geometry.
  if (isMaximized() && placement.windowstate != 2) showNormal();
  setGeometry(rect.left, rect.top, rect.width, rect.height);
  if (placement.windowstate == 2) setWindowState(windowState() | Qt::WindowMaximized);
}

void TSDIAppForm::placeNewWindow(QWidget& window) {
  const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const auto pixels = [](const QRect& r) { return PixelRect{r.x(), r.y(), r.width(), r.height()}; };
  // The new window has no frame yet: it will get one like the main window's.
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize size = window.size() + frame;
  // Every window already open counts, so each new one takes the next place.
  const int n = static_cast<int>(m_animationWindows.size() + m_graphWindows.size()) - 1;
  const PixelRect place = NewWindowPlace(pixels(frameGeometry()), pixels(screen->availableGeometry()),
                                         size.width(), size.height(), n);
  window.move(place.left, place.top);
}

void TSDIAppForm::storeWindowPlacements() {
  const QSize screen = screenSize(*this);
  TMechanism& task = m_document.task;
  task.mainWindow = placementOf(*this, screen);
  // Animation windows are paired by index with task.animWindows, and any window beyond that list
  // is skipped. Graph windows write their places into their own data().
  for (qsizetype i = 0; i < m_animationWindows.size(); ++i) {
    if (static_cast<std::size_t>(i) < task.animWindows.size())
      task.animWindows[static_cast<std::size_t>(i)].placement =
          placementOf(*m_animationWindows[i], screen);
  }
  for (TGraphWindow* window : m_graphWindows)
    window->data().placement = placementOf(*window, screen);
}

QString TSDIAppForm::taskFolder() const {
  return m_document.fileName.isEmpty() ? QString() : QFileInfo(m_document.fileName).absolutePath();
}

bool TSDIAppForm::Save1Click() {
  // Without a file name this becomes Save As, and it returns false when that dialog is cancelled.
  if (m_document.fileName.isEmpty()) return Saveas1Click();
  return saveTask(m_document.fileName);
}

bool TSDIAppForm::Saveas1Click() {
  // Starts at the task's current file, with "msf" as the default suffix.
  const QString path = m_dialogs.saveFileName(this, Text(TextId::SaveTaskAs), Text(TextId::TaskFileFilter),
                                              QStringLiteral("msf"), m_document.fileName);
  return !path.isEmpty() && saveTask(path);
}

bool TSDIAppForm::saveTask(const QString& path) {
  bool saved = false;
  guarded(m_dialogs, this, [&] {
    // During a run the bodies stand where the run has moved them: it ends first.
    if (m_run) StopAnimationClick();
    endFrame();
    storeWindowPlacements();
    if (const std::optional<LocalText> failure = WriteTask(localPath(path), m_document.task)) {
      m_dialogs.message(this, Text(*failure), MessageIcon::Warning);
      return;
    }
    // The file name, the modified flag and the recent list change only after a successful write;
    // after a failure they stay as they were.
    saved = true;
    m_document.fileName = path;
    m_document.setModified(false);
    updateTitle();
    rememberRecentFile(path);
  });
  return saved;
}

void TSDIAppForm::Parameters1Click() {
  // Only one options dialog at a time, and none during a run. open() returns at once; the result
  // arrives through finished in optionsClosed, and the dialog deletes itself when it closes.
  if (m_optionsDialog != nullptr || running()) return;
  m_optionsDialog = new TOptionForm(m_document.task.options, m_document.autoAssembly,
                                    m_chosenLanguage, m_dialogs, this);
  m_optionsDialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(m_optionsDialog, &QDialog::finished, this, &TSDIAppForm::optionsClosed);
  m_optionsDialog->open();
}

void TSDIAppForm::optionsClosed(int result) {
  TOptionForm* form = m_optionsDialog;
  // The member is cleared first so that Parameters can open a new dialog, whatever the result.
  m_optionsDialog = nullptr;
  if (form == nullptr || result != QDialog::Accepted) return;
  guarded(m_dialogs, this, [&] {
    TMechanism& task = m_document.task;
    const TaskOptions options = form->options();
    // The task is marked modified only when the options really changed.
    if (!(options == task.options)) {
      task.options = options;
      m_document.markModified();
    }
    const Language language = form->language();
    // The interface changes whenever it differs from the choice. The stored choice is compared on
    // its own, so the settings are written once per change; a failed write only warns, and the
    // language stays changed for the session.
    if (language != InterfaceLanguage()) SetLanguage(language);
    if (language != m_chosenLanguage) {
      m_chosenLanguage = language;
      if (m_settings) {
        if (const std::optional<FileWriteError> failure = m_settings->StoreLanguage(language)) {
          m_dialogs.message(this,
                            Text(TextId::CanNotSaveFile) +
                                QString::fromStdString(failure->file + ">: " + failure->reason),
                            MessageIcon::Warning);
        }
      }
    }
    m_document.autoAssembly = form->autoAssembly();
    // Turning auto-assembly on assembles the mechanism at once, except when the task has no
    // elements.
    if (m_document.autoAssembly && task.ElementCount() > 0) Assemble1Click();
  });
}

}  // namespace mobrik
