// Task files in the main window: the windows a file opens and where, Save and Save As (a saved
// task reopened and saved again gives the same file), the recent files with their settings,
// "Save changes?" before a changed task is left, autorun, and the options dialog from the menu
// with the stored language.
#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <sstream>

#include "task/task_file.h"
#include "ui/animation_window.h"
#include "ui/application.h"
#include "ui/graph_window.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/option_form.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

QAction* action(QWidget& window, const char* name) {
  auto* found = window.findChild<QAction*>(name);
  if (found == nullptr) qFatal("no action %s", name);
  return found;
}

std::string fileText(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const QString& path, const std::string& text) {
  std::ofstream(path.toStdString(), std::ios::binary) << text;
}

// The captions of the visible recent-file items of the File menu, in menu order.
QStringList recentItems(QWidget& window) {
  QStringList captions;
  for (int i = 1; i <= kRecentFileCount; ++i) {
    QAction* item = action(window, qPrintable(QString("RecentFile%1").arg(i)));
    if (item->isVisible()) captions << item->text();
  }
  return captions;
}

}  // namespace

class TaskFilesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAnsweringDialogs> dialogs;
  std::unique_ptr<TSDIAppForm> window;
  std::unique_ptr<QTemporaryDir> folder;

  void startWindow(const std::optional<SettingsFolders>& settings = std::nullopt) {
    window = std::make_unique<TSDIAppForm>(*dialogs);
    QVERIFY(window->startUp(shippedData()));
    if (settings) window->useSettings(*settings);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  QString path(const char* name) const { return folder->filePath(name); }
  QSize screen() const { return window->screen()->availableGeometry().size(); }

 private slots:
  void init() {
    dialogs = std::make_unique<TAnsweringDialogs>();
    folder = std::make_unique<QTemporaryDir>();
    startWindow();
  }
  void cleanup() {
    window.reset();
    dialogs.reset();
    folder.reset();
    SetLanguage(Language::English);
  }

  // The pendulum example opens its two graph windows with their variables: angle and w of the
  // pendulum, then vx and vy.
  void anExampleOpensItsGraphWindows() {
    QVERIFY(window->openTask(example("pendulum.msf")));
    QCOMPARE(window->graphWindows().size(), 2);
    const GraphWindowData& first = window->graphWindows()[0]->data();
    QCOMPARE(first.variable1, (GraphVariableData{1, 8, 1, 255}));
    QCOMPARE(first.variable2, (GraphVariableData{1, 9, 1, 65280}));
    QCOMPARE(first.miny, -2.0);
    const GraphWindowData& second = window->graphWindows()[1]->data();
    QCOMPARE(second.variable1.typ_o, 2);
    QCOMPARE(second.variable2.typ_o, 3);
    QVERIFY(window->graphWindows()[1]->isVisible());
    QCOMPARE(window->windowTitle(), "Mechanical constructor " + example("pendulum.msf"));
  }

  // Windows are placed from the 800 x 600 reference to the screen: left and width by
  // width / 800, top and height by height / 600, truncated.  A placed main window follows too.
  void windowsPlacedFromTheFile() {
    writeFile(path("placed.msf"),
              "Mobrik for Windows\nwith main\nleft=40\ntop=30\nwidth=500\nheight=400\n"
              "with body\nobjtype=1\nwith animwindow\nleft=100\ntop=50\nwidth=300\nheight=200\n"
              "with graphwindow\nleft=410\ntop=310\nwidth=380\nheight=250\nwith end\n");
    QVERIFY(window->openTask(path("placed.msf")));
    const int w = screen().width(), h = screen().height();
    const auto expected = [&](int left, int top, int width, int height) {
      return QRect(left * w / 800, top * h / 600, width * w / 800, height * h / 600);
    };
    QCOMPARE(window->geometry(), expected(40, 30, 500, 400));
    QCOMPARE(window->animationWindows()[0]->geometry(), expected(100, 50, 300, 200));
    QCOMPARE(window->graphWindows()[0]->geometry(), expected(410, 310, 380, 250));
  }

  // Saved, reopened and saved again: the same file, windows and their places included.
  void saveAndReopenGiveEqualFiles() {
    QVERIFY(window->openTask(example("pendulum.msf")));
    window->graphWindows()[1]->move(window->graphWindows()[1]->pos() + QPoint(16, 8));
    dialogs->fileToSave = path("first.msf");
    QVERIFY(window->Saveas1Click());
    QCOMPARE(dialogs->saveCaptions, QStringList{"Save task as..."});
    QCOMPARE(window->windowTitle(), "Mechanical constructor " + path("first.msf"));
    const std::string first = fileText(path("first.msf"));
    QVERIFY(first.rfind("Mobrik for Windows\n", 0) == 0);

    dialogs->answerYes = true;
    action(*window, "Open1")->trigger();  // the dialog starts in the task's folder
    QCOMPARE(dialogs->openFolders, QStringList{folder->path()});
    QVERIFY(window->openTask(path("first.msf")));
    QCOMPARE(window->graphWindows().size(), 2);
    dialogs->fileToSave = path("second.msf");
    QVERIFY(window->Saveas1Click());
    // The save dialog offers the task's own name.
    QCOMPARE(dialogs->suggestedNames, (QStringList{example("pendulum.msf"), path("first.msf")}));
    QCOMPARE(fileText(path("second.msf")), first);
    // The file holds what was read: the task read back from it gives the same text.
    TMechanism back;
    QVERIFY(!ReadTask(path("second.msf").toStdString(), back).failure);
    QCOMPARE(WriteTaskText(back), first);
  }

  // Save writes to the task's own file without asking; a new task asks for a name; a file that
  // cannot be written is named with the reason and the task stays changed.
  void saveToTheTasksFile() {
    dialogs->fileToSave = path("new.msf");
    QVERIFY(window->Save1Click());
    QCOMPARE(dialogs->saveCaptions.size(), 1);
    QVERIFY(fileText(path("new.msf")).find("with end") != std::string::npos);

    QVERIFY(window->openTask(example("fourbar.msf")));
    dialogs->fileToSave = path("four.msf");
    QVERIFY(window->Saveas1Click());
    window->document().task.options.grav = false;
    window->document().markModified();
    QCOMPARE(window->windowTitle(), "Mechanical constructor " + path("four.msf") + " *");
    action(*window, "Save1")->trigger();
    QCOMPARE(dialogs->saveCaptions.size(), 2);  // no question this time
    QVERIFY(fileText(path("four.msf")).find("grav=false") != std::string::npos);
    QVERIFY(!window->document().modified());
    QCOMPARE(window->windowTitle(), "Mechanical constructor " + path("four.msf"));

    window->document().markModified();
    QVERIFY(!window->saveTask(path("missing/four.msf")));
    QCOMPARE(dialogs->messages.size(), std::size_t(1));
    QVERIFY2(dialogs->messages[0].text.startsWith("Can not save file! <" +
                                                  path("missing/four.msf") + ">: "),
             qPrintable(dialogs->messages[0].text));
    QVERIFY(window->document().modified());
  }

  // Open, Clear and Exit ask "Save changes?" about a changed task: Cancel stays, No goes on
  // without saving, Yes saves first.  An unchanged task keeps the questions it had.
  void changedTaskAsksToSave() {
    QVERIFY(window->openTask(example("fourbar.msf")));
    dialogs->fileToSave = path("four.msf");
    QVERIFY(window->Saveas1Click());
    action(*window, "Assemble1")->trigger();
    QVERIFY(window->document().modified());

    dialogs->answer = Answer::Cancel;
    QVERIFY(!window->openTask(example("pendulum.msf")));
    action(*window, "Clearmechanism1")->trigger();
    window->close();
    QCOMPARE(dialogs->questions, QStringList(3, "Save changes?"));
    QVERIFY(window->isVisible());
    QCOMPARE(window->document().task.ElementCount(), 7);

    dialogs->answer = Answer::Yes;
    const std::string before = fileText(path("four.msf"));
    action(*window, "Clearmechanism1")->trigger();
    QCOMPARE(window->document().task.ElementCount(), 0);
    QVERIFY(fileText(path("four.msf")) != before);  // the assembled positions were saved
    QCOMPARE(window->windowTitle(), QString("Mechanical constructor"));

    // Unchanged: Open asks "Clear current task?", Exit "Do you really want to exit?".
    dialogs->questions.clear();
    QVERIFY(window->openTask(path("four.msf")));
    QVERIFY(!window->openTask(example("pendulum.msf")));
    window->close();
    QCOMPARE(dialogs->questions,
             (QStringList{"Clear current task?", "Do you really want to exit?"}));

    window->document().markModified();
    const std::string saved = fileText(path("four.msf"));
    dialogs->answer = Answer::No;
    window->close();
    QVERIFY(!window->isVisible());
    QCOMPARE(fileText(path("four.msf")), saved);
  }

  // The five most recent files in the File menu, "Open " and the path, most recent first; a file
  // opened again keeps its place; the list and the language outlive the window.
  void recentFilesAndSettingsSurviveARestart() {
    const SettingsFolders settings{folder->filePath("program").toStdString(),
                                   folder->filePath("config/mobrik").toStdString(), false};
    startWindow(settings);
    QVERIFY(recentItems(*window).isEmpty());
    QVERIFY(!action(*window, "RecentFile1")->isVisible());
    dialogs->answerYes = true;
    QStringList names;
    for (const char* name : {"a.msf", "b&c.msf", "d.msf"}) {
      writeFile(path(name), "Mobrik for Windows\nwith body\nobjtype=1\nwith end\n");
      QVERIFY(window->openTask(path(name)));
      names.prepend(path(name));
    }
    QVERIFY(window->openTask(path("a.msf")));  // already listed: no move
    QCOMPARE(recentItems(*window), (QStringList{"Open " + path("d.msf"), "Open " + path("b&&c.msf"),
                                                "Open " + path("a.msf")}));
    QCOMPARE(fileText(folder->filePath("config/mobrik/mobrik.cfg")),
             (names.join('\n') + "\n\n\n").toStdString());

    // Choosing an item opens that file.
    action(*window, "RecentFile2")->trigger();
    QCOMPARE(window->document().fileName, path("b&c.msf"));

    // The language chosen in the options is stored.
    action(*window, "Parameters1")->trigger();
    TOptionForm* options = window->optionsDialog();
    QVERIFY(options != nullptr);
    options->findChild<QRadioButton*>("RussianRadio")->click();
    options->accept();
    QVERIFY(window->optionsDialog() == nullptr);
    // The windows change at once, and the next start begins in Russian.
    QCOMPARE(InterfaceLanguage(), Language::Russian);
    QCOMPARE(window->menuBar()->actions().first()->text(), QString("&Файл"));

    window.reset();
    SetLanguage(Language::English);
    ApplyStoredLanguage(settings);
    QCOMPARE(InterfaceLanguage(), Language::Russian);
    startWindow(settings);
    QCOMPARE(window->menuBar()->actions().first()->text(), QString("&Файл"));
    QCOMPARE(recentItems(*window),
             (QStringList{"Открыть " + path("d.msf"), "Открыть " + path("b&&c.msf"),
                          "Открыть " + path("a.msf")}));
  }

  // A task that says so starts its animation once opened.
  void autorunStartsTheAnimation() {
    std::string text = fileText(example("pendulum.msf"));
    text.replace(text.find("fautorun=false"), 14, "fautorun=true");
    writeFile(path("auto.msf"), text);
    QVERIFY(window->openTask(path("auto.msf")));
    QVERIFY(window->running());
    action(*window, "Animation1")->trigger();
    QVERIFY(!window->running());
    QVERIFY(!window->document().modified());
    dialogs->answerYes = true;
    QVERIFY(window->openTask(path("auto.msf"), false));
    QVERIFY(!window->running());
  }

  // Options › Parameters changes the task's options (a change to be saved); Cancel changes
  // nothing; with auto-assembly the mechanism is assembled at once.
  void parametersFromTheMenu() {
    QVERIFY(window->openTask(example("fourbar.msf")));
    const TaskOptions before = window->document().task.options;
    action(*window, "Parameters1")->trigger();
    TOptionForm* options = window->optionsDialog();
    QVERIFY(options != nullptr);
    QVERIFY(options->isVisible());
    options->reject();
    QVERIFY(!window->document().modified());
    QCOMPARE(window->document().task.options, before);

    action(*window, "Parameters1")->trigger();
    options = window->optionsDialog();
    options->findChild<QSlider*>("AccuracySlider")->setValue(7);
    options->findChild<QCheckBox*>("GravityCheck")->setChecked(false);
    options->findChild<QCheckBox*>("AutoAssemblyCheck")->setChecked(true);
    options->accept();
    QCOMPARE(window->document().task.options.fprecision, 1e-7);
    QVERIFY(!window->document().task.options.grav);
    QCOMPARE(window->document().task.options.ftime, before.ftime);
    QVERIFY(window->document().autoAssembly);
    QVERIFY(window->document().modified());
    QVERIFY(dialogs->messages.empty());
    // The coupler, placed to the nearest millimetre in the file, moved to close the loop.
    QVERIFY(window->document().task.Body(2)->r2 != 1.066);
  }
};

QTEST_MAIN(TaskFilesTest)
#include "task_files_test.moc"
