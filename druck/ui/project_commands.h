// The project commands of the File menu and of the table window's buttons: "&New project",
// "&Open project...", "&Save project", "Save project &as...", "Export table as &CSV..." and the
// save question at exit.  A project counts as saved only after a write that succeeded; New, Open
// and exit go on only when the project was saved or the user said No.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QWidget;

namespace druck {

class MessageService;
class TableDocument;
class TAusgabe_Fenster;

class ProjectCommands : public QObject {
  Q_OBJECT

 public:
  // `window` is the parent of the questions and dialogs; `commitEdits` ends an edit of a note
  // that is still open, so that what was typed is saved with the project.
  ProjectCommands(MessageService& messages, TableDocument& document, TAusgabe_Fenster& tableWindow,
                  QWidget& window, std::function<void()> commitEdits);

  QAction* newAction() const { return m_new; }
  QAction* openAction() const { return m_open; }
  QAction* saveAction() const { return m_save; }
  QAction* saveAsAction() const { return m_saveAs; }
  QAction* exportCsvAction() const { return m_exportCsv; }

  // "&New project": after the save question, an empty table.
  void NewProject();
  // "&Open project...": after the save question, the file dialog and the file.
  void OpenProject();
  // "&Save project": under the table's title, or through "Save project &as..." for a new one.
  // True when the project was written.
  bool SaveProject();
  bool SaveProjectAs();
  // "Export table as &CSV...".
  void ExportTableCsv();
  // Opens `fileName`; the current project stays when the file cannot be read.  True when opened.
  bool OpenProjectFile(const QString& fileName);
  // A recent project: after the save question, `fileName`.
  void OpenRecentProject(const QString& fileName);
  // The question at exit for a modified project: true when the program may close.
  bool MayClose();

 signals:
  // A project file was opened or written (its absolute name), for the list of recent projects.
  void projectFileUsed(const QString& fileName);

 private:
  // The save question before the table is replaced: true when the caller may go on.
  bool mayReplace(const QString& title, const QString& text);
  bool saveTo(const QString& fileName);
  void updateActions();

  MessageService& m_messages;
  TableDocument& m_document;
  TAusgabe_Fenster& m_tableWindow;
  QWidget& m_window;
  std::function<void()> m_commitEdits;
  QAction* m_new;
  QAction* m_open;
  QAction* m_save;
  QAction* m_saveAs;
  QAction* m_exportCsv;
};

// The project named on the command line: the arguments (without the program's name) joined with
// single blanks, so that "my plant.dru" typed without quotes is one name, and resolved against
// the folder the program was started in; "" without arguments.
QString ProjectFileFromArguments(const QStringList& arguments, const QString& startFolder);

}  // namespace druck
