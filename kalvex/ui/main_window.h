// The main window of kalvex: a thin bar across the top of the screen with the menu, the optional
// tool bar and the project's title in its caption; worksheet windows float below it.  It owns the
// project, the project manager and the new-worksheet dialog, asks the save question before New,
// Open, Close and Exit, and keeps Kalvex.ini.
#pragma once

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <memory>

#include "project/project.h"
#include "project/settings.h"
#include "ui/screen_metrics.h"

class QAction;
class QMenu;
class QToolBar;

namespace kalvex {

class TNewPageForm;
class TProjectForm;
class TUserDialogs;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // `programDir` holds Kalvex.ini's first copy and the manual.
  TMainForm(TUserDialogs& dialogs, TKalvexSettings settings, std::filesystem::path programDir,
            QWidget* parent = nullptr);
  ~TMainForm() override;

  // What happens when the window is first shown: the worksheet table, the place at the top of the
  // screen, the menus without a project, the tool bar setting, and the last project reopened.
  void startUp();
  // The main window across the top of the available area of the screen, at its full width.  Done
  // before the window is first shown as well: a window manager places a window where the program
  // asked only for the first showing, and would otherwise centre it.
  void placeAtTop();

  TProject& project() { return m_project; }
  TProjectForm& projectForm() { return *m_projectForm; }
  TNewPageForm& newPageForm() { return *m_newPage; }
  QToolBar* toolBar() const { return m_toolbar; }
  // Fills the Window menu from the open worksheet windows (done each time it opens).
  void rebuildWindowMenu();

  // Commands of the menus and the tool bar.
  void newProject();
  void openProject();
  void closeProject();
  void saveProject();
  void saveProjectAs();
  void retitleProject();
  void showProjectManager();
  void openWorksheet();
  void addWorksheet();
  void closeWorksheet();
  void deleteWorksheet();
  void retitleWorksheet();
  void showOptions();
  void showAbout();
  void readManual();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createActions();
  void createMenus();
  // Runs a command with every exception shown by the general error display; afterwards the
  // caption and the project manager are renewed.
  void runCommand(void (TMainForm::*command)());
  // Asks "Save File %s ?" for a modified project; false when the user cancelled.
  bool saveQuestion();
  void saveTo(const std::string& fileName);
  void loadProject(const std::string& fileName);
  void setNoProjectState();
  void setProjectOpenState();
  void updateCaption();
  void applyToolbarSetting();
  void storeWindowState();
  void applyWindowState();

  TUserDialogs& m_dialogs;
  TKalvexSettings m_settings;
  std::filesystem::path m_programDir;
  TQtScreenMetrics m_screen;
  TProject m_project;
  TNewPageForm* m_newPage;
  TProjectForm* m_projectForm;
  QToolBar* m_toolbar = nullptr;
  QMenu* m_windowMenu = nullptr;
  std::array<QAction*, 10> m_windowEntries{};
  QAction* m_moreWindows = nullptr;
  // Enabled only while a project is open.
  std::vector<QAction*> m_projectActions;
  std::vector<QMenu*> m_projectMenus;
};

}  // namespace kalvex
