// The project commands driven through the real menu and buttons: saving, starting anew and opening
// again; the save question of New, Open and exit with its three answers; failed writes and damaged
// files, which never cost the user the project; the file's font and widths in the table window;
// the CSV export; the project named on the command line.
#include "ui/project_commands.h"
#include "project/project_file.h"
#include "ui/main_window.h"
#include "ui/short_display.h"
#include "ui/table_document.h"
#include "ui/table_window.h"
#include "ui/tests/ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <sys/resource.h>

#include <csignal>
#include <optional>

using namespace druck;

namespace {

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString fixture(const char* name) {
  return QString::fromLocal8Bit(qgetenv("SUITE_SOURCE_DIR")) + "/druck/project/tests/data/" + name;
}

// The main window with recorded messages and chosen files, and what a test does with it.
struct Program {
  AnsweringMessages messages;
  ScriptedDialogs files;
  TMyWindow window{&messages};

  Program() { window.show(); }

  const CalcTable& table() { return window.document().table(); }

  // A height difference of `height` m, calculated with the button (no roughness is asked).
  void calculateHeight(const char* height) {
    if (window.elementPanel().kind != ElementKind{10, 1}) window.SelectElement({10, 1});
    typeInto(window, "Va1_Edit", height);
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
  }

  QAction* fileItem(const QString& text) {
    for (QAction* action : window.menuBar()->actions()[0]->menu()->actions()) {
      if (action->text() == text) return action;
    }
    qWarning("no File menu item %s", qPrintable(text));
    return nullptr;
  }

  QString title() { return window.tableWindow()->windowTitle(); }
  QString total() { return window.tableWindow()->totalLabel()->text(); }
};

}  // namespace

class ProjectCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Every test writes into a folder of its own.
  void init() {
    m_folder.emplace();
    QVERIFY(m_folder->isValid());
  }

  // The user calculates, saves, starts a new project and opens the file again: the same table,
  // total and title; saving it again writes the same bytes.
  void saveStartAnewAndOpenAgainThroughTheMenu() {
    Program p;
    QCOMPARE(p.title(), QString("NONAME.DRU[*]"));
    QVERIFY(!p.window.tableWindow()->isWindowModified());
    p.calculateHeight("10");
    p.calculateHeight("2,5");
    p.window.document().edit().SetSpecification(2, "riser to tank");
    p.window.document().notifyChanged();
    QVERIFY(p.window.tableWindow()->isWindowModified());
    // 10 m and 2.5 m of water: (10 + 2.5)·998.2·9.81/10⁵ bar = 979.234 + 244.809 mbar.
    QCOMPARE(p.total(), QString("1224.043 mbar or 1.224 bar"));

    const QString path = m_folder->filePath("my plant.dru");
    p.files.names = {path};
    p.fileItem("&Save project")->trigger();
    QCOMPARE(p.files.filters, QStringList{"Projektdateien (*.dru)"});
    QCOMPARE(p.files.suffixes, QStringList{"DRU"});
    QVERIFY(QFile::exists(path));
    QCOMPARE(p.title(), path + "[*]");
    QVERIFY(!p.table().modified());
    QVERIFY(!p.window.tableWindow()->isWindowModified());
    const QByteArray saved = readFile(path);

    p.messages.answer = Answer::No;
    p.fileItem("&New project")->trigger();
    QVERIFY(p.table().isEmpty());
    QCOMPARE(p.title(), QString("NONAME.DRU[*]"));

    p.files.names = {path};
    p.fileItem("&Open project...")->trigger();
    QCOMPARE(p.table().calculationCount(), 2);
    QCOMPARE(QString::fromStdString(p.table().text(2, 6)), QString("riser to tank"));
    QCOMPARE(QString::fromStdString(p.table().text(1, 7)), QString("Vertical difference/1"));
    QCOMPARE(p.total(), QString("1224.043 mbar or 1.224 bar"));
    QCOMPARE(p.title(), path + "[*]");
    QCOMPARE(p.window.shortDisplay()->list()->rowCount(), 2);
    QVERIFY(p.messages.shown.empty());

    // "Save project" now writes under the title without asking for a name.
    const int asked = p.files.asked;
    p.window.tableWindow()->saveAction()->trigger();
    QCOMPARE(p.files.asked, asked);
    QCOMPARE(readFile(path), saved);
  }

  // "Save project" is one command wherever it is offered, enabled by one rule.
  void theSaveButtonIsTheMenuCommand() {
    Program p;
    QAction* save = p.fileItem("&Save project");
    QCOMPARE(p.window.tableWindow()->saveAction(), save);
    QVERIFY(p.window.tableWindow()->findChild<QToolBar*>()->actions().contains(
        p.fileItem("&Open project...")));
    for (const char* item : {"&Save project", "Save project &as...", "Export table as &CSV..."}) {
      QVERIFY2(!p.fileItem(item)->isEnabled(), item);
    }
    p.calculateHeight("10");
    for (const char* item : {"&Save project", "Save project &as...", "Export table as &CSV..."}) {
      QVERIFY2(p.fileItem(item)->isEnabled(), item);
    }
    QVERIFY(p.fileItem("&Open project...")->isEnabled());
  }

  // A cancelled "Save project as..." saves nothing: the project stays modified, and the exit
  // question that leads to it keeps the program open.
  void aCancelledSaveKeepsTheProjectModified() {
    Program p;
    p.calculateHeight("10");
    p.fileItem("Save project &as...")->trigger();
    QCOMPARE(p.files.asked, 1);
    QVERIFY(p.table().modified());
    QCOMPARE(p.title(), QString("NONAME.DRU[*]"));

    // "Yes" to New, then a cancelled dialog: the table stays.
    p.messages.answer = Answer::Yes;
    p.fileItem("&New project")->trigger();
    QCOMPARE(p.table().calculationCount(), 1);

    // The exit question has Yes, No and Cancel; Yes with a cancelled dialog and Cancel keep the
    // program open.
    for (const Answer answer : {Answer::Yes, Answer::Cancel}) {
      p.messages.answer = answer;
      QVERIFY(!p.window.close());
      QVERIFY(p.window.isVisible());
    }
    QCOMPARE(p.messages.questions.back().title, QString("Attention!"));
    QCOMPARE(p.messages.questions.back().text, QString("Save the existing project?"));
    QCOMPARE(p.messages.questions.back().defaultAnswer, Answer::Yes);

    // Yes with a name saves and closes.
    p.messages.answer = Answer::Yes;
    const QString path = m_folder->filePath("exit.dru");
    p.files.names = {path};
    QVERIFY(p.window.close());
    QVERIFY(QFile::exists(path));
  }

  // A project saved and unchanged closes without a question; No closes without saving.
  void exitAsksOnlyForAModifiedProject() {
    {
      Program p;
      p.calculateHeight("10");
      p.files.names = {m_folder->filePath("kept.dru")};
      p.fileItem("&Save project")->trigger();
      const std::size_t questions = p.messages.questions.size();
      QVERIFY(p.window.close());
      QCOMPARE(p.messages.questions.size(), questions);
    }
    Program p;
    p.calculateHeight("10");
    p.messages.answer = Answer::No;
    QVERIFY(p.window.close());
    QCOMPARE(p.files.asked, 0);
  }

  // Open asks first about a table that is not empty: Cancel keeps it without a dialog, Yes saves.
  void openAsksAboutTheExistingProject() {
    Program p;
    p.calculateHeight("10");
    p.messages.answer = Answer::Cancel;
    p.fileItem("&Open project...")->trigger();
    QCOMPARE(p.messages.questions.back().title, QString("attention!"));
    QCOMPARE(p.messages.questions.back().text, QString("Save existing project?"));
    QCOMPARE(p.messages.questions.back().defaultAnswer, Answer::No);
    QCOMPARE(p.files.asked, 0);

    p.messages.answer = Answer::Yes;
    const QString path = m_folder->filePath("first.dru");
    p.files.names = {path, fixture("v4_three_columns.dru")};
    p.fileItem("&Open project...")->trigger();
    QVERIFY(QFile::exists(path));
    QCOMPARE(p.table().calculationCount(), 3);
    QCOMPARE(p.total(), QString("0.226 mbar or 0.000 bar"));
  }

  // A write that fails (here at a file size limit, which holds for root too, unlike a read-only
  // folder) is reported with the file and the reason; the old file stays and the project stays
  // modified.
  void aFailedWriteIsReportedAndKeepsTheOldFile() {
    Program p;
    p.calculateHeight("10");
    const QString path = m_folder->filePath("plant.dru");
    p.files.names = {path};
    p.fileItem("&Save project")->trigger();
    const QByteArray old = readFile(path);
    p.calculateHeight("20");
    p.calculateHeight("30");

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = static_cast<rlim_t>(old.size());
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    p.fileItem("&Save project")->trigger();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(p.messages.texts().back(), QString("Cannot write \"%1\": File too large").arg(path));
    QCOMPARE(p.messages.shown.back().icon, MessageIcon::Error);
    QCOMPARE(readFile(path), old);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"plant.dru"});
    QVERIFY(p.table().modified());
  }

  // A damaged or missing file gives its message and changes nothing: not the cells, the title,
  // the total or the modified flag.
  void damagedFilesLeaveTheProjectUnchanged() {
    const QByteArray good = readFile(fixture("v4_three_columns.dru"));
    const QList<QByteArray> lines = good.split('\n');
    const auto write = [&](const char* name, const QByteArray& bytes) {
      QFile file(m_folder->filePath(name));
      if (file.open(QIODevice::WriteOnly)) file.write(bytes);
      return file.fileName();
    };
    QByteArray truncated = good;
    truncated.chop(good.size() - good.lastIndexOf("\r\n", good.size() - 3) - 2);
    QByteArray hugeCount = good;
    hugeCount.replace("\r\n3\r\n", "\r\n2000000000\r\n");
    QByteArray notANumber = good;
    notANumber.replace("\r\n3\r\n", "\r\nthree\r\n");
    const struct {
      QString file;
      QString message;
    } cases[] = {
        {write("truncated.dru", truncated),
         "it has 86 lines, where a project of 3 calculations has 87."},
        {write("long.dru", good + "extra\r\n"), "it has 88 lines"},
        {write("word.dru", notANumber), "line 3 is not a whole number."},
        {write("huge.dru", hugeCount), "a project of 2000000000 calculations"},
        {m_folder->filePath("missing.dru"), "The file is not availaible."},
    };
    QCOMPARE(lines.size(), 88);  // 87 lines and the empty text after the last line end

    Program p;
    p.calculateHeight("10");
    const CalcTable before = p.table();
    const QString total = p.total();
    for (const auto& c : cases) {
      p.messages.shown.clear();
      p.messages.answer = Answer::No;
      p.files.names = {c.file};
      p.fileItem("&Open project...")->trigger();
      QCOMPARE(p.messages.shown.size(), std::size_t(1));
      QVERIFY2(p.messages.texts()[0].contains(c.message), qPrintable(p.messages.texts()[0]));
      QCOMPARE(p.table().calculationCount(), 1);
      QCOMPARE(p.table().text(1, 23), before.text(1, 23));
      QCOMPARE(p.title(), QString("NONAME.DRU[*]"));
      QCOMPARE(p.total(), total);
      QVERIFY(p.table().modified());
    }
    QCOMPARE(p.messages.shown[0].icon, MessageIcon::Warning);  // the missing file
  }

  // The fixture asks for Arial 10 pt, bold and struck out, in red (0x000000FF), rows of 18 pixels
  // and a third column of 180 pixels.
  void theFilesFontAndWidthsAreShown() {
    Program p;
    QVERIFY(p.window.projectCommands().OpenProjectFile(fixture("v4_three_columns.dru")));
    QTableView* grid = p.window.tableWindow()->grid();
    QCOMPARE(grid->font().family(), QString("Arial"));
    QCOMPARE(grid->font().pointSize(), 10);
    QVERIFY(grid->font().bold());
    QVERIFY(grid->font().strikeOut());
    QVERIFY(!grid->font().italic());
    QCOMPARE(grid->palette().color(QPalette::Text), QColor(255, 0, 0));
    QVERIFY(grid->verticalHeader()->defaultSectionSize() >= 18);
    QVERIFY(grid->columnWidth(1) >= 180);
    QVERIFY(grid->verticalHeader()->width() >= 150);

    // A new project has the program's own font again, in the palette's text colour.
    p.messages.answer = Answer::No;
    p.fileItem("&New project")->trigger();
    QCOMPARE(grid->font().family(), QApplication::font().family());
    QCOMPARE(grid->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
  }

  // The label column stays as wide as its header cell, and what scrolls sideways stays right of it.
  void theLabelColumnStaysAlignedWithItsHeader() {
    Program p;
    for (const char* height : {"1", "2", "3", "4", "5", "6", "7", "8"}) p.calculateHeight(height);
    TAusgabe_Fenster* table = p.window.tableWindow();
    table->resize(600, table->height());
    QTest::qWait(10);
    table->scrollToEnd();
    QTest::qWait(10);
    auto* corner = table->findChild<QLabel*>("CornerLabel");
    QTableView* grid = table->grid();
    QCOMPARE(corner->width(), grid->verticalHeader()->width());
    QCOMPARE(corner->x() + corner->width(), grid->viewport()->x());
    QCOMPARE(grid->horizontalHeader()->x(), grid->viewport()->x());
    // Scrolled to the end, the view begins at a whole column and shows the last calculation whole.
    QCOMPARE(grid->columnViewportPosition(grid->columnAt(0)), 0);
    const int last = p.table().calculationCount() - 1;
    QVERIFY(grid->columnViewportPosition(last) >= 0);
    QVERIFY(grid->columnViewportPosition(last) + grid->columnWidth(last) <=
            grid->viewport()->width());
    // So it does at every width of the window.
    for (int width = 420; width <= 1000; width += 37) {
      table->resize(width, table->height());
      QTest::qWait(1);
      QCOMPARE(grid->columnViewportPosition(grid->columnAt(0)), 0);
    }
  }

  // The table window's full height shows every row and fits a screen of 768 pixels.  (At the
  // first start it gets that height where the screen leaves room for it beside or below the
  // main window; where it goes on a smaller screen is tested with the other windows' places.)
  void theTableWindowShowsEveryRow() {
    Program p;
    TAusgabe_Fenster* table = p.window.tableWindow();
    QTableView* grid = table->grid();
    QVERIFY(table->fullHeight() <= 768 - 40);
    table->resize(table->width(), table->fullHeight());
    QApplication::sendPostedEvents();
    QTest::qWait(1);
    const int lastRow = kTableRows - 2;  // row 24 of the table is the view's row 23
    QVERIFY(grid->rowViewportPosition(lastRow) + grid->rowHeight(lastRow) <=
            grid->viewport()->height());
  }

  void theCsvExportWritesTheTable() {
    Program p;
    p.calculateHeight("10");
    const QString path = m_folder->filePath("table.csv");
    p.files.names = {path};
    p.fileItem("Export table as &CSV...")->trigger();
    QCOMPARE(p.files.suffixes, QStringList{"csv"});
    const QByteArray csv = readFile(path);
    QVERIFY(
        csv.startsWith("\xEF\xBB\xBF"
                       "Calculating number:,1\r\n"));
    QVERIFY(csv.contains("\r\nPressure drop in mbar:,979.234\r\n"));
    QCOMPARE(csv.count("\r\n"), 26);
    QVERIFY(p.table().modified());  // an export is no save

    // A new project proposes no name; a saved one proposes its own name with ".csv".
    QCOMPARE(p.files.proposals, QStringList{QString()});
    p.files.names = {m_folder->filePath("pump line.dru"), QString()};
    p.fileItem("Save project &as...")->trigger();
    p.fileItem("Export table as &CSV...")->trigger();
    QCOMPARE(p.files.proposals.last(), m_folder->filePath("pump line.csv"));
  }

  // A column whose element this program does not know loads as stored; copying it back says so
  // and leaves the inputs as they are.
  void anUnknownElementIsShownButNotCopied() {
    QByteArray bytes = readFile(fixture("v4_three_columns.dru"));
    bytes.replace(
        "circular/1\r\nDiameter of pipe D in mm: 100.000\r\nLength of pipe L in m: 1.000",
        "Kreisrohr/1\r\nDiameter of pipe D in mm: 100.000\r\nLength of pipe L in m: 1.000");
    QFile file(m_folder->filePath("foreign.dru"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    Program p;
    QVERIFY(p.window.projectCommands().OpenProjectFile(file.fileName()));
    QCOMPARE(QString::fromStdString(p.table().text(1, 7)), QString("Kreisrohr/1"));
    const QString title = p.window.findChild<QLabel*>("ElementTitle")->text();
    p.window.CopyToEditWindows(1);
    QCOMPARE(p.messages.texts(),
             QStringList{"The element of column 1, \"Kreisrohr\", is not known to this "
                         "program.\nThe input windows stay as they are."});
    QCOMPARE(p.window.findChild<QLabel*>("ElementTitle")->text(), title);
  }

  // The command line: arguments joined with blanks, relative to the folder the program started in.
  void theCommandLineNamesOneFile() {
    QCOMPARE(ProjectFileFromArguments({"my", "plant.dru"}, "/home/me/work"),
             QString("/home/me/work/my plant.dru"));
    QCOMPARE(ProjectFileFromArguments({"/data/a b.dru"}, "/home/me"), QString("/data/a b.dru"));
    QCOMPARE(ProjectFileFromArguments({"../x.dru"}, "/home/me/work"), QString("/home/me/x.dru"));
    QCOMPARE(ProjectFileFromArguments({}, "/home/me"), QString());
  }

 private:
  std::optional<QTemporaryDir> m_folder;
};

QTEST_MAIN(ProjectCommandsTest)
#include "project_commands_test.moc"
