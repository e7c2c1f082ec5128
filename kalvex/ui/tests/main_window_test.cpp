// The main window as a user drives it: menus and tool bar without a project, a whole session
// (new project, three worksheets, a move, the save question, Save As, reopening), Exit and
// Kalvex.ini byte for byte, the Window menu, the options, the manual, a damaged last project.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <fstream>
#include <iterator>
#include <memory>

#include "project/project_file.h"
#include "scripted_dialogs.h"
#include "ui/main_window.h"
#include "ui/page_dialogs.h"
#include "ui/project_form.h"

namespace {

QByteArray fileBytes(const QString& path) {
  std::ifstream file(path.toStdString(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return QByteArray::fromStdString(bytes);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary) << bytes.toStdString();
}

// A New Worksheet dialog answer: picks the kind row, types the title and clicks OK.
std::function<void(QDialog&)> newWorksheet(int kindRow, const QString& title) {
  // The lambda captures by value because it runs later, when the main window opens its New
  // Worksheet dialog. A failing QVERIFY inside it returns from this lambda only, not from the test
  // slot, but the failure is still recorded.
  return [kindRow, title](QDialog& dialog) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* kinds = dialog.findChild<QListWidget*>("KindListBox");
    // The row picks the worksheet kind by its place in the dialog's list. The edit is cleared
    // first because it may still hold the title typed on an earlier use of the same dialog.
    kinds->setCurrentRow(kindRow);
    auto* edit = dialog.findChild<QLineEdit*>("TitleEdit");
    edit->clear();
    QTest::keyClicks(edit, title);
    QTest::mouseClick(dialog.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  };
}

}  // namespace

// QtTest runs each private slot as one test, calling init before each. All tests share one
// temporary folder, and init wipes it between them. Every dialog a window raises goes through a
// ScriptedDialogs that answers from queued values and records what was asked.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // The temporary folder lives for the whole test object. init empties its program and user
  // subfolders, so each test starts with no Kalvex.ini unless it writes one.
  QTemporaryDir m_dir;
  QString programDir() const { return m_dir.filePath("program"); }
  QString userDir() const { return m_dir.filePath("user"); }
  // Kalvex.ini lives in the program folder, which is why init recreates only that folder.
  QString ini() const { return programDir() + "/Kalvex.ini"; }

  // startUp runs after show, so whatever it does on start (reopening the last project named in
  // Kalvex.ini, or reporting it) acts on a visible window. Tests that write Kalvex.ini must
  // therefore do it before calling this.
  std::unique_ptr<kalvex::TMainForm> makeWindow(ScriptedDialogs& dialogs) {
    kalvex::SettingsLocation location;
    location.programDir = programDir().toStdString();
    location.userDir = userDir().toStdString();
    auto window = std::make_unique<kalvex::TMainForm>(
        dialogs, kalvex::TKalvexSettings(location), location.programDir);
    window->show();
    window->startUp();
    return window;
  }

  static QAction* action(kalvex::TMainForm& window, const char* name) {
    return window.findChild<QAction*>(name);
  }
  // This clicks the widget the tool bar made for the action, so the command goes through a real
  // mouse click on a visible button rather than QAction::trigger.
  static void clickToolButton(kalvex::TMainForm& window, const char* name) {
    QTest::mouseClick(window.toolBar()->widgetForAction(window.findChild<QAction*>(name)),
                      Qt::LeftButton);
  }
  // Titles are listed in project order, so a comparison also checks the page order after moves and
  // deletions.
  static QStringList pageTitles(kalvex::TProject& project) {
    QStringList titles;
    for (int i = 0; i < project.pageCount(); ++i) {
      titles << QString::fromStdString(project.page(i).title());
    }
    return titles;
  }
  // Deferred deletes go first, so windows closed with deleteLater are really destroyed before a
  // test checks that a page has no window left.
  static void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

 private slots:
  // Only the program folder is recreated. The user folder stays absent until the code under test
  // makes it.
  void init() {
    QDir(programDir()).removeRecursively();
    QDir(userDir()).removeRecursively();
    QDir().mkpath(programDir());
  }

  // The frame must start at the top-left of the screen's available area and span its full width.
  void sitsAcrossTheTopWithClearToolbarPictures() {
    ScriptedDialogs dialogs;
    auto window = makeWindow(dialogs);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(window->frameGeometry().topLeft(), area.topLeft());
    QCOMPARE(window->frameGeometry().width(), area.width());
    // Every picture has plenty of ink (not near-white, not transparent), and no two are alike.
    QList<QImage> pictures;
    for (QAction* button : window->toolBar()->actions()) {
      const QImage image = button->icon().pixmap(24, 24).toImage();
      int ink = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QColor colour = image.pixelColor(x, y);
          // A pixel counts as ink when it is more than half opaque and darker than lightness 200.
          // The bar below is one eighth of a 24×24 picture: 576 / 8 = 72 pixels.
          if (colour.alpha() > 128 && colour.lightness() < 200) ++ink;
        }
      }
      QVERIFY2(ink > 24 * 24 / 8, qPrintable(button->toolTip()));
      // QImage equality compares pixels, so two buttons drawn alike fail even when their tool tips
      // differ.
      QVERIFY2(!pictures.contains(image), qPrintable(button->toolTip()));
      pictures << image;
    }
  }

  void showsCaptionMenusAndToolbarWithoutAProject() {
    ScriptedDialogs dialogs;
    auto window = makeWindow(dialogs);
    // With no project open, the caption ends right after "Kalvex : ".
    QCOMPARE(window->windowTitle(), QString("Kalvex : "));
    QStringList titles;
    for (QAction* menu : window->menuBar()->actions()) titles << menu->text();
    QCOMPARE(titles, (QStringList{"&File", "&Project", "Work&sheet", "&Window", "&Options", "Help"}));
    for (QAction* menu : window->menuBar()->actions()) {
      // Only the Project, Worksheet and Window menus need a project. Every other top menu must be
      // enabled.
      const bool projectMenu = menu->text() == "&Project" || menu->text() == "Work&sheet" ||
                               menu->text() == "&Window";
      QCOMPARE(menu->isEnabled(), !projectMenu);
    }
    for (const char* name : {"CloseProject1", "SaveProject1", "SaveProjectAs1", "SaveProjectBtn",
                             "AddWorksheetBtn"}) {
      QVERIFY2(!action(*window, name)->isEnabled(), name);
    }
    QStringList hints;
    for (QAction* button : window->toolBar()->actions()) hints << button->toolTip();
    QCOMPARE(hints, (QStringList{"New Project", "Open Project", "Save Project", "New Worksheet",
                                 "Project Manager", "Exit"}));
    // Close and Delete Worksheet stay hidden, yet they can still be triggered by name (see
    // hiddenWorksheetCommandsActOnTheLastActivatedWindow).
    QVERIFY(!action(*window, "CloseWorksheet1")->isVisible());
    QVERIFY(!action(*window, "DeleteWorksheet1")->isVisible());
    // Any dialog raised without a scripted answer lands in unexpected. An empty list means the
    // window asked nothing beyond what the test queued.
    QVERIFY(dialogs.unexpected.isEmpty());
  }

  void aWholeSessionSavesAndReopensTheProject() {
    ScriptedDialogs dialogs;
    auto window = makeWindow(dialogs);
    kalvex::TProject& project = window->project();

    // The queued text answers the next input box. inputBoxes records each box as
    // "caption|prompt|default".
    dialogs.inputs.push_back(QString("Bench supply"));
    clickToolButton(*window, "NewProjectBtn");
    QCOMPARE(dialogs.inputBoxes.last(),
             QString("New Project|Enter descriptive title for new project|Untitled"));
    // An open project adds " : " and its title, so the caption shows two spaces between the
    // colons.
    QCOMPARE(window->windowTitle(), QString("Kalvex :  : Bench supply"));
    QVERIFY(action(*window, "SaveProjectBtn")->isEnabled());

    // Each click on Add Worksheet consumes the next script in order, giving kind rows 1, 7 and 13.
    dialogs.dialogScripts = {newWorksheet(1, "pad"), newWorksheet(7, "tank"),
                             newWorksheet(13, "rc")};
    for (int i = 0; i < 3; ++i) clickToolButton(*window, "AddWorksheetBtn");
    QCOMPARE(pageTitles(project), (QStringList{"pad", "tank", "rc"}));
    for (int i = 0; i < 3; ++i) QVERIFY(project.page(i).window() != nullptr);

    // In the project manager: move "rc" up, then close the window of "tank".
    clickToolButton(*window, "ManagerBtn");
    kalvex::TProjectForm& manager = window->projectForm();
    QVERIFY(manager.isVisible());
    manager.selectPage(2);
    QTest::mouseClick(manager.findChild<QToolButton*>("UpBtn"), Qt::LeftButton);
    // Up moves "rc" from index 2 to 1, and the manager's selection follows the moved page.
    QCOMPARE(pageTitles(project), (QStringList{"pad", "rc", "tank"}));
    QCOMPARE(manager.selectedPage(), &project.page(1));
    manager.selectPage(2);
    QTest::mouseClick(manager.findChild<QPushButton*>("CloseBtn"), Qt::LeftButton);
    // settle lets the closed worksheet window be deleted, so its page reports no window.
    settle();
    QVERIFY(project.page(2).window() == nullptr);
    auto* grid = manager.findChild<QTableWidget*>("StringGrid1");
    // Bold marks a page whose window is open. Row 0 ("pad") is open and row 2 ("tank") was just
    // closed. Kind row 13 shows as "Series Parallel" in the second column.
    QCOMPARE(grid->rowCount(), 4);  // three pages and the blank row
    QVERIFY(grid->item(0, 0)->font().bold());
    QVERIFY(!grid->item(2, 0)->font().bold());
    QCOMPARE(grid->item(1, 1)->text(), QString("Series Parallel"));

    // New: the question answered Yes, then the save dialog cancelled: the project stays.
    dialogs.answers.push_back(kalvex::TUserDialogs::Answer::Yes);
    dialogs.saveNames.push_back(QString());
    action(*window, "NewProject1")->trigger();
    QCOMPARE(dialogs.questions.last(), QString("Save File  ?"));
    QVERIFY(project.isOpen());
    QCOMPARE(pageTitles(project), (QStringList{"pad", "rc", "tank"}));
    QCOMPARE(window->windowTitle(), QString("Kalvex :  : Bench supply"));

    // Save As writes the file, takes its name as the project's file name, and clears the modified
    // flag.
    const QString saved = m_dir.filePath("bench.kvp");
    dialogs.saveNames.push_back(saved);
    action(*window, "SaveProjectAs1")->trigger();
    QVERIFY(QFile::exists(saved));
    QCOMPARE(QString::fromStdString(project.fileName()), saved);
    QVERIFY(!project.isModified());

    action(*window, "CloseProject1")->trigger();  // unmodified: no question
    settle();
    QVERIFY(!project.isOpen());
    QCOMPARE(window->windowTitle(), QString("Kalvex : "));

    // Reopening restores the window state saved with each page: "pad" and "rc" come back open,
    // "tank" stays closed.
    dialogs.openNames.push_back(saved);
    clickToolButton(*window, "OpenProjectBtn");
    QCOMPARE(window->windowTitle(), QString("Kalvex :  : Bench supply"));
    QCOMPARE(pageTitles(project), (QStringList{"pad", "rc", "tank"}));
    QCOMPARE(QString::fromStdString(project.page(1).kindName()), QString("Series Parallel"));
    QVERIFY(project.page(0).window() != nullptr);
    QVERIFY(project.page(1).window() != nullptr);
    QVERIFY(project.page(2).window() == nullptr);
    QVERIFY(!project.isModified());
    // Across the whole session only the one question from New was asked. Closing an unmodified
    // project asks nothing.
    QCOMPARE(dialogs.questions.size(), 1);
    QVERIFY(dialogs.errors.isEmpty());
    QVERIFY(dialogs.unexpected.isEmpty());
  }

  void aNewWorksheetOpensBelowTheMainWindowNotOverItsToolbar() {
    ScriptedDialogs dialogs;
    auto window = makeWindow(dialogs);
    dialogs.inputs.push_back(QString("Bar"));
    clickToolButton(*window, "NewProjectBtn");
    // The first pass keeps the tool bar. The second turns it off through Options before adding
    // another worksheet.
    for (const bool toolbar : {true, false}) {
      if (!toolbar) {
        dialogs.dialogScripts.push_back([](QDialog& dialog) {
          dialog.show();
          // The click lands at (8, 8), on the check box's indicator rather than its stretched text
          // area.
          QTest::mouseClick(dialog.findChild<QCheckBox*>("ToolbarCheckBox"), Qt::LeftButton, {},
                            QPoint(8, 8));
          QTest::mouseClick(dialog.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
        });
        action(*window, "Options1")->trigger();
        QVERIFY(!window->toolBar()->isVisible());
      }
      dialogs.dialogScripts.push_back(newWorksheet(9, toolbar ? "with bar" : "without bar"));
      action(*window, "AddWorksheet1")->trigger();
      // addPage appends, so the last page is the one the dialog just created.
      kalvex::TProjectPage& page = window->project().page(window->project().pageCount() - 1);
      auto* sheet = dynamic_cast<QWidget*>(page.window());
      QVERIFY(sheet != nullptr);
      // Below the main window's frame: the menu bar and the tool bar stay uncovered.  The first
      // new window sits right below it, the next one a step further down the cascade.
      if (toolbar) {
        // QRect::bottom is inclusive, so the first free row is bottom() + 1. For example, a frame
        // ending at row 120 puts the worksheet's top at 121.
        QCOMPARE(int(page.geometry().top), window->frameGeometry().bottom() + 1);
      } else {
        // The second worksheet cascades a step below the first, so its top lies strictly lower.
        QVERIFY(int(page.geometry().top) > window->frameGeometry().bottom() + 1);
      }
      QVERIFY(!sheet->frameGeometry().intersects(window->frameGeometry()));
    }
    QVERIFY(dialogs.unexpected.isEmpty());
  }

  void exitRecordsTheNameOfAProjectSavedThroughTheQuestion() {
    const QString saved = m_dir.filePath("first.kvp");
    {
      ScriptedDialogs dialogs;
      auto window = makeWindow(dialogs);
      dialogs.inputs.push_back(QString("Receiver"));
      action(*window, "NewProject1")->trigger();
      dialogs.dialogScripts = {newWorksheet(6, "coil")};
      action(*window, "AddWorksheet1")->trigger();
      dialogs.answers.push_back(kalvex::TUserDialogs::Answer::Yes);
      dialogs.saveNames.push_back(saved);
      // The project is modified, so close asks the save question. Yes plus a file name saves it,
      // and close succeeds.
      QVERIFY(window->close());
      QVERIFY(dialogs.unexpected.isEmpty());
    }
    settle();
    // The whole file is compared byte for byte: CRLF line ends and only the START section with the
    // saved path.
    QCOMPARE(fileBytes(ini()), QByteArray("[START]\r\nPROJECT=" + saved.toUtf8() + "\r\n"));
    // The next start reopens it, with the worksheet window that was open.
    ScriptedDialogs dialogs;
    auto window = makeWindow(dialogs);
    QCOMPARE(window->windowTitle(), QString("Kalvex :  : Receiver"));
    QCOMPARE(pageTitles(window->project()), QStringList{"coil"});
    QVERIFY(window->project().page(0).window() != nullptr);
  }

  // A cancelled save dialog refuses the close and writes no Kalvex.ini. Cancel on the question
  // also refuses. No closes without saving.
  void exitCancelledInTheSaveDialogKeepsTheProgramOpen() {
    ScriptedDialogs dialogs;
    auto window = makeWindow(dialogs);
    dialogs.inputs.push_back(QString("Unsaved"));
    action(*window, "NewProject1")->trigger();
    dialogs.answers.push_back(kalvex::TUserDialogs::Answer::Yes);
    dialogs.saveNames.push_back(QString());
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QVERIFY(window->project().isOpen());
    QCOMPARE(window->windowTitle(), QString("Kalvex :  : Unsaved"));
    QVERIFY(!QFile::exists(ini()));
    dialogs.answers.push_back(kalvex::TUserDialogs::Answer::Cancel);
    QVERIFY(!window->close());
    dialogs.answers.push_back(kalvex::TUserDialogs::Answer::No);
    QVERIFY(window->close());
  }

  void kalvexIniKeepsItsBytesAndTheToolbarOption() {
    // The last project named here does not exist, the tool bar is off, and an extra section
    // follows that the program must keep as it is.
    writeBytes(ini(), "[START]\r\nPROJECT=C:\\Projekte\\alt.kvp\r\n\r\n[OPTIONS]\r\nTOOLBAR=0\r\n"
                      "\r\n[Fenster]\r\nX=3\r\n");
    ScriptedDialogs dialogs;
    auto window = makeWindow(dialogs);
    QVERIFY(!window->project().isOpen());  // the missing last project is skipped silently
    QVERIFY(dialogs.errors.isEmpty());
    QVERIFY(!window->toolBar()->isVisible());
    // With the tool bar hidden, the main window is only as tall as its menu bar.
    QCOMPARE(window->height(), window->menuBar()->sizeHint().height());

    dialogs.dialogScripts.push_back([](QDialog& dialog) {
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      auto* box = dialog.findChild<QCheckBox*>("ToolbarCheckBox");
      QCOMPARE(box->text(), QString("Show Toolbar"));
      QVERIFY(!box->isChecked());
      // On the indicator: a check box stretched across the dialog takes clicks only there.
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
      QVERIFY(box->isChecked());
      QTest::mouseClick(dialog.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    });
    action(*window, "Options1")->trigger();
    QVERIFY(window->toolBar()->isVisible());
    QVERIFY(window->height() > window->menuBar()->sizeHint().height());
    QVERIFY(window->close());
    // After closing with no project, PROJECT is written empty and TOOLBAR becomes 1. The blank
    // lines and the unknown section survive unchanged.
    QCOMPARE(fileBytes(ini()), QByteArray("[START]\r\nPROJECT=\r\n\r\n[OPTIONS]\r\nTOOLBAR=1\r\n"
                                          "\r\n[Fenster]\r\nX=3\r\n"));
  }

  void windowMenuListsTenWindowsAndMore() {
    ScriptedDialogs dialogs;
    auto window = makeWindow(dialogs);
    dialogs.inputs.push_back(QString("Many"));
    action(*window, "NewProject1")->trigger();
    for (int i = 0; i < 12; ++i) {
      // Twelve pages, all with open windows: the first is a Power & Noise sheet, the rest L C R
      // sheets, titled w0 to w11.
      window->project().addPage(i == 0 ? "TNoisePwrForm" : "TLCRForm", "w" + std::to_string(i));
      window->project().page(i).openWindow();
    }
    window->rebuildWindowMenu();
    QStringList entries;
    for (int i = 0; i < 10; ++i) {
      // Entries are named WindowEntry0 to WindowEntry9 and carry the accelerators &0 to &9. "&&"
      // shows a literal "&" in "Power & Noise".
      QAction* entry = window->findChild<QAction*>(QString("WindowEntry%1").arg(i));
      QVERIFY(entry->isVisible());
      entries << entry->text();
    }
    QCOMPARE(entries.first(), QString("&0 Power && Noise : w0"));
    QCOMPARE(entries.last(), QString("&9 L C R Calculator : w9"));
    // With more open windows than the ten entries, More Windows appears, and it opens the project
    // manager.
    QVERIFY(action(*window, "MoreWindows1")->isVisible());
    action(*window, "MoreWindows1")->trigger();
    QVERIFY(window->projectForm().isVisible());

    // With two windows closed, exactly ten remain open, and More Windows hides again.
    window->project().page(11).closeWindow();
    window->project().page(10).closeWindow();
    window->rebuildWindowMenu();
    QVERIFY(!action(*window, "MoreWindows1")->isVisible());
  }

  void hiddenWorksheetCommandsActOnTheLastActivatedWindow() {
    ScriptedDialogs dialogs;
    auto window = makeWindow(dialogs);
    dialogs.inputs.push_back(QString("Two"));
    action(*window, "NewProject1")->trigger();
    kalvex::TProject& project = window->project();
    project.addPage("TMatchForm", "first").openWindow();
    project.addPage("TMatchForm", "second").openWindow();
    // Page 0 is marked as activated even though page 1 was opened last, so the commands below must
    // act on "first".
    project.noteActivated(&project.page(0));
    dialogs.inputs.push_back(QString("renamed"));
    action(*window, "TitleWorksheet1")->trigger();
    // The input box offers the page's kind and its current title as the default.
    QCOMPARE(dialogs.inputBoxes.last(), QString("Change Title|WorkSheet : Match|first"));
    QCOMPARE(QString::fromStdString(project.page(0).title()), QString("renamed"));
    dialogs.confirmAnswers.push_back(true);
    action(*window, "DeleteWorksheet1")->trigger();
    // After the activated page is deleted, Close Worksheet still reaches the remaining "second"
    // window.
    QCOMPARE(dialogs.confirmations.last(), QString("Delete Worksheet : \"renamed\" from Project ?"));
    QCOMPARE(pageTitles(project), QStringList{"second"});
    action(*window, "CloseWorksheet1")->trigger();
    QVERIFY(project.page(0).window() == nullptr);
  }

  void aDamagedLastProjectIsReportedAndTheProgramStartsWithout() {
    const QString damaged = m_dir.filePath("damaged.kvp");
    // 600 bytes of 'x' make a file that is not a project file, and Kalvex.ini names it as the last
    // project.
    writeBytes(damaged, QByteArray(600, 'x'));
    writeBytes(ini(), "[START]\r\nPROJECT=" + damaged.toUtf8() + "\r\n");
    ScriptedDialogs dialogs;
    auto window = makeWindow(dialogs);
    // Start-up reports the bad signature once and continues with no project open.
    QCOMPARE(dialogs.errors,
             QStringList{"File " + damaged +
                         " signature error : file corrupt or not a project file"});
    QVERIFY(!window->project().isOpen());
    QCOMPARE(window->windowTitle(), QString("Kalvex : "));
  }

  void aProjectSavedMaximisedOpensMaximised() {
    kalvex::ProjectFileContent content;
    content.title = "Wide";
    content.windowState = kalvex::kWindowMaximised;
    const QString path = m_dir.filePath("wide.kvp");
    // The file is written directly with windowState set to maximised, so opening it must maximise
    // the main window.
    kalvex::writeProjectFile(path.toStdString(), content);
    ScriptedDialogs dialogs;
    auto window = makeWindow(dialogs);
    dialogs.openNames.push_back(path);
    action(*window, "OpenProject1")->trigger();
    QVERIFY(window->windowState() & Qt::WindowMaximized);
  }

  void theManualCommandSaysWhatIsMissing() {
    ScriptedDialogs dialogs;
    auto window = makeWindow(dialogs);
    action(*window, "ReadManual1")->trigger();
    // Without the manual, the error names the full path and ends with a full stop.
    QCOMPARE(dialogs.errors, QStringList{"Can't find manual file : " + programDir() +
                                         "/KALVMAN.PDF."});
    writeBytes(programDir() + "/KALVMAN.PDF", "%PDF-1.4\n");
    // The scripted desktop call now fails, so the manual is handed over once and the information
    // message follows, with "\r" as its line break.
    dialogs.openDocumentWorks = false;
    action(*window, "ReadManual1")->trigger();
    QCOMPARE(dialogs.documents, QStringList{programDir() + "/KALVMAN.PDF"});
    QCOMPARE(dialogs.informations,
             QStringList{"Unable to display " + programDir() +
                         "/KALVMAN.PDF\rYou may need to install the Adobe Acrobat Reader."});
  }

  // The manual the build writes beside the program is the one "Read Manual" hands to the desktop.
  void theManualCommandOpensTheBuiltManual() {
    // KALVEX_PROGRAM_DIR comes from the build. The manual there must begin with "%PDF-" and be
    // larger than 10000 bytes.
    const std::string folder = KALVEX_PROGRAM_DIR;
    const QString manual = QString::fromStdString(folder) + "/KALVMAN.PDF";
    QFile file(manual);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(manual));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 10000);
    ScriptedDialogs dialogs;
    kalvex::SettingsLocation location;
    location.programDir = folder;
    location.userDir = userDir().toStdString();
    // This window is shown but never started up, so no Kalvex.ini is read before the manual
    // command runs.
    kalvex::TMainForm window(dialogs, kalvex::TKalvexSettings(location), location.programDir);
    window.show();
    action(window, "ReadManual1")->trigger();
    QCOMPARE(dialogs.documents, QStringList{manual});
    QVERIFY(dialogs.errors.isEmpty());
    QVERIFY(dialogs.informations.isEmpty());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
