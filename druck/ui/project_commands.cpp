// The project commands: questions, dialogs, reading and writing through the project core.
#include "ui/project_commands.h"

#include "files/safe_write.h"
#include "project/project_file.h"
#include "project/table_csv.h"
#include "ui/common_dialogs.h"
#include "ui/message_service.h"
#include "ui/table_document.h"
#include "ui/table_window.h"
#include "ui/text.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>

#include <filesystem>
#include <utility>

namespace druck {
namespace {

// SaveProject and SaveProjectAs show this for an empty table, while ExportTableCsv returns without
// a word.
constexpr std::string_view kNothingToSave =
    "In the project are no values, saving is not necessary!";
const QString kCsvFilter = "CSV files (*.csv)";

// A file name as the system spells it, for the Qt-free file functions.
std::filesystem::path systemPath(const QString& fileName) {
  // QFile::encodeName turns the name into the file system's local 8-bit encoding, so LoadProject,
  // SaveProject and SafeWriteFile open the same file that Qt would.
  return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

// A relative name is resolved against the current working directory; the absolute form becomes the
// project name and is what projectFileUsed reports.
QString absolute(const QString& fileName) { return QFileInfo(fileName).absoluteFilePath(); }

}  // namespace

ProjectCommands::ProjectCommands(MessageService& messages, TableDocument& document,
                                 TAusgabe_Fenster& tableWindow, QWidget& window,
                                 std::function<void()> commitEdits)
    : QObject(&window),
      m_messages(messages),
      m_document(document),
      m_tableWindow(tableWindow),
      m_window(window),
      m_commitEdits(std::move(commitEdits)) {
  // Each command also catches what could go wrong inside it, as every command of the program.
  const auto command = [this](const QString& text, auto run) {
    // The action is a child of this object, so Qt deletes it together with the commands.
    auto* action = new QAction(text, this);
    // An exception from a command ends in an error message parented to the window rather than
    // leaving the slot.
    connect(action, &QAction::triggered, this, [this, run] {
      try {
        run();
      } catch (const std::exception& error) {
        m_messages.inform(&m_window, Message{error.what(), MessageIcon::Error, Field::None});
      }
    });
    return action;
  };
  m_new = command("&New project", [this] { NewProject(); });
  m_new->setShortcut(QKeySequence::New);
  m_open = command("&Open project...", [this] { OpenProject(); });
  m_open->setShortcut(QKeySequence::Open);
  m_save = command("&Save project", [this] { SaveProject(); });
  m_save->setShortcut(QKeySequence::Save);
  m_saveAs = command("Save project &as...", [this] { SaveProjectAs(); });
  m_exportCsv = command("Export table as &CSV...", [this] { ExportTableCsv(); });
  // Every change of the document re-runs updateActions; the direct call below sets the state
  // before the first change.
  connect(&m_document, &TableDocument::changed, this, &ProjectCommands::updateActions);
  updateActions();
}

void ProjectCommands::updateActions() {
  // Saving and exporting need at least one calculation, wherever the command is offered.
  const bool any = !m_document.table().isEmpty();
  for (QAction* action : {m_save, m_saveAs, m_exportCsv}) action->setEnabled(any);
}

bool ProjectCommands::mayReplace(const QString& title, const QString& text) {
  // No is the default answer here, Yes only on request; Yes yields SaveProject's result, so a
  // cancelled or failed save stops the caller, and Cancel falls through to false.
  switch (m_messages.ask(&m_window, title, text, Answer::No)) {
    case Answer::Yes:
      return SaveProject();
    case Answer::No:
      return true;
    case Answer::Cancel:
      break;
  }
  return false;
}

void ProjectCommands::NewProject() {
  // Committing first makes the emptiness check and a possible save include text still being typed
  // into a note.
  m_commitEdits();
  if (!m_document.table().isEmpty() && !mayReplace("Attention!", "Save the existing project?")) {
    return;
  }
  m_document.edit().ResetTable();
  // The change signal re-runs updateActions, so Save, Save as and Export become disabled for the
  // empty table.
  m_document.notifyChanged();
  m_tableWindow.show();
}

void ProjectCommands::OpenProject() {
  m_commitEdits();
  if (!m_document.table().isEmpty() && !mayReplace("attention!", "Save existing project?")) {
    return;
  }
  const QString fileName =
      commonDialogs().openFileName(&m_window, "Open project", toQString(kProjectFileFilter));
  // An empty name is a cancelled dialog: nothing is opened, although the save question may already
  // have saved the old project.
  if (!fileName.isEmpty()) OpenProjectFile(fileName);
}

void ProjectCommands::OpenRecentProject(const QString& fileName) {
  m_commitEdits();
  if (!m_document.table().isEmpty() && !mayReplace("attention!", "Save existing project?")) {
    return;
  }
  OpenProjectFile(fileName);
}

bool ProjectCommands::OpenProjectFile(const QString& fileName) {
  const QString path = absolute(fileName);
  ProjectRead read = LoadProject(systemPath(path), m_document.table().output().decimalPlaces);
  // When reading fails, the current table is left as it was; on success the loader's messages are
  // shown only after the new table is in place.
  if (!read.table) {
    for (const Message& message : read.messages) m_messages.inform(&m_window, message);
    return false;
  }
  // With the absolute path as its name, a later Save writes back to this file without a dialog.
  read.table->setProjectName(path.toStdString());
  m_document.edit() = std::move(*read.table);
  m_document.notifyChanged();
  for (const Message& message : read.messages) m_messages.inform(&m_window, message);
  emit projectFileUsed(path);
  return true;
}

bool ProjectCommands::SaveProject() {
  m_commitEdits();
  const CalcTable& table = m_document.table();
  if (table.isEmpty()) {
    m_messages.inform(&m_window,
                      Message{std::string(kNothingToSave), MessageIcon::Information, Field::None});
    return false;
  }
  // A table still named kNewProjectName has never been written, so it takes the Save as dialog.
  if (table.projectName() != kNewProjectName) {
    return saveTo(QString::fromStdString(table.projectName()));
  }
  return SaveProjectAs();
}

bool ProjectCommands::SaveProjectAs() {
  m_commitEdits();
  const CalcTable& table = m_document.table();
  if (table.isEmpty()) {
    m_messages.inform(&m_window,
                      Message{std::string(kNothingToSave), MessageIcon::Information, Field::None});
    return false;
  }
  const QString proposal =
      table.projectName() != kNewProjectName ? QString::fromStdString(table.projectName()) : "";
  const QString fileName =
      commonDialogs().saveFileName(&m_window, "Save project as", toQString(kProjectFileFilter),
                                   toQString(kProjectDefaultExtension), proposal);
  // A cancelled dialog saves nothing, so the project stays modified.
  if (fileName.isEmpty()) return false;
  return saveTo(fileName);
}

bool ProjectCommands::saveTo(const QString& fileName) {
  const QString path = absolute(fileName);
  // The widths the window shows are the project's.
  m_tableWindow.storeColumnWidths();
  // On a failed write neither the name nor the modified flag changes and false is returned, so
  // New, Open and exit stop.
  if (const std::string error = druck::SaveProject(systemPath(path), m_document.table());
      !error.empty()) {
    m_messages.inform(&m_window, Message{error, MessageIcon::Error, Field::None});
    return false;
  }
  CalcTable& table = m_document.edit();
  table.setProjectName(path.toStdString());
  // The modified flag is cleared only after the write succeeded.
  table.setModified(false);
  m_document.notifyChanged();
  emit projectFileUsed(path);
  return true;
}

void ProjectCommands::ExportTableCsv() {
  m_commitEdits();
  const CalcTable& table = m_document.table();
  if (table.isEmpty()) return;
  QString proposal;
  if (table.projectName() != kNewProjectName) {
    const QFileInfo project(QString::fromStdString(table.projectName()));
    // Example: project "/work/pump 1.dru" proposes "/work/pump 1.csv"; completeBaseName keeps all
    // before the last dot, so "a.b.dru" gives "a.b.csv".
    proposal = project.dir().filePath(project.completeBaseName() + ".csv");
  }
  const QString fileName =
      commonDialogs().saveFileName(&m_window, "Export table as CSV", kCsvFilter, "csv", proposal);
  if (fileName.isEmpty()) return;
  // Exporting changes neither the project name nor the modified flag and emits no projectFileUsed.
  if (const std::string error = SafeWriteFile(systemPath(absolute(fileName)), TableCsv(table));
      !error.empty()) {
    m_messages.inform(&m_window, Message{error, MessageIcon::Error, Field::None});
  }
}

bool ProjectCommands::MayClose() {
  m_commitEdits();
  const CalcTable& table = m_document.table();
  // An unmodified or empty project closes without a question.
  if (!table.modified() || table.isEmpty()) return true;
  // Saving is the default answer: a key pressed by habit keeps the work.
  switch (m_messages.ask(&m_window, "Attention!", "Save the existing project?", Answer::Yes)) {
    case Answer::Yes:
      return SaveProject();
    case Answer::No:
      return true;
    case Answer::Cancel:
      break;
  }
  return false;
}

QString ProjectFileFromArguments(const QStringList& arguments, const QString& startFolder) {
  // Example: {"my", "plant.dru"} with start folder "/work" gives "/work/my plant.dru"; an absolute
  // argument stays as given, and cleanPath removes "." and ".." parts and doubled separators.
  const QString joined = arguments.join(' ');
  if (joined.isEmpty()) return {};
  return QDir::cleanPath(QDir(startFolder).absoluteFilePath(joined));
}

}  // namespace druck
