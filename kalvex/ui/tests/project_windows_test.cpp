// Worksheet windows and the dialogs around pages: an edited input is stored when its window
// closes, a page of another data version or with damaged data opens with defaults and a message,
// the queued second load step is dropped when its window has gone, the New, Copy and Open
// Worksheet dialogs, and the project manager's grid, status bar and buttons.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "project/project.h"
#include "project/worksheet_kinds.h"
#include "scripted_dialogs.h"
#include "ui/page_dialogs.h"
#include "ui/project_form.h"
#include "ui/screen_metrics.h"
#include "ui/worksheet_form.h"
#include "ui/worksheets/register_worksheets.h"

namespace {

// An attenuator worksheet reduced to its two stored inputs, which counts its second load steps.
class TestAttenuator : public kalvex::TWorksheetForm {
 public:
  // The two edits start at "10" and "50". Their object names match the keys collectInputs stores.
  // watchInput makes typing in them count as a modification, as
  // aTypedInputIsStoredWhenTheWindowCloses checks.
  explicit TestAttenuator(kalvex::TUserDialogs& dialogs) : TWorksheetForm(dialogs) {
    atten->setObjectName("AttenTEdit");
    r0->setObjectName("R0TEdit");
    atten->setText("10");
    r0->setText("50");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(atten);
    layout->addWidget(r0);
    watchInput(atten);
    watchInput(r0);
  }
  // Each run of the second load step adds one, so a test can see whether a queued step ran.
  void pageLoadStages() override { ++stageLoads; }

  QLineEdit* atten = new QLineEdit;
  QLineEdit* r0 = new QLineEdit;
  int stageLoads = 0;
  // queueStages is static because windows are made by the factory registered in init. Tests set it
  // before opening a page, and init resets it to false.
  static inline bool queueStages = false;

 protected:
  // Inputs are stored under the edits' object names, so applyInputs reads back the same keys.
  kalvex::PageContent collectInputs() const override {
    kalvex::PageContent content;
    content.values = {{"AttenTEdit", atten->text().toStdString()},
                      {"R0TEdit", r0->text().toStdString()}};
    return content;
  }
  void applyInputs(const kalvex::PageContent& content) override {
    atten->setText(QString::fromStdString(content.text("AttenTEdit")));
    r0->setText(QString::fromStdString(content.text("R0TEdit")));
    // When the flag is set, the second load step is queued, not run. It runs only once events are
    // processed.
    if (queueStages) queuePageLoadStages();
  }
};

void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace

// init builds fresh dialogs, screen metrics and project for each test. It registers the real
// worksheets, then replaces the attenuator kind with TestAttenuator, and marks the project open.
// cleanup deletes them and checks that no unscripted dialog appeared.
class ProjectWindowsTest : public QObject {
  Q_OBJECT

 private:
  // These are owned by the test and deleted in cleanup. The project goes before the screen metrics
  // it was built with and the dialogs its windows use.
  ScriptedDialogs* m_dialogs = nullptr;
  kalvex::TQtScreenMetrics* m_screen = nullptr;
  kalvex::TProject* m_project = nullptr;

  // Returns null when the page has no window or its window is not a TestAttenuator.
  TestAttenuator* attenuatorOf(const kalvex::TProjectPage& page) {
    return dynamic_cast<TestAttenuator*>(page.window());
  }

 private slots:
  void init() {
    m_dialogs = new ScriptedDialogs;
    m_screen = new kalvex::TQtScreenMetrics;
    m_project = new kalvex::TProject(*m_screen);
    kalvex::registerWorksheets(*m_project, *m_dialogs);
    // The factory captures this, so each new window uses the current test's m_dialogs.
    m_project->registerWorksheet("TAttenuatorForm", [this]() -> kalvex::TWorksheetWindow* {
      return new TestAttenuator(*m_dialogs);
    });
    m_project->setOpen(true);
    TestAttenuator::queueStages = false;
  }
  void cleanup() {
    delete m_project;
    delete m_screen;
    // The check runs before the dialogs are deleted, and the joined list shows which dialogs were
    // unscripted.
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(", ")));
    delete m_dialogs;
    // settle flushes the deferred deletes of windows closed while the project was destroyed.
    settle();
  }

  void aTypedInputIsStoredWhenTheWindowCloses() {
    kalvex::TProjectPage& page = m_project->addPage("TAttenuatorForm", "pad");
    page.openWindow();
    TestAttenuator* window = attenuatorOf(page);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QString("Attenuator : pad"));
    QVERIFY(!window->pageQueryModified());
    window->atten->selectAll();
    // selectAll then "6" replaces "10" with "6", which marks the page modified.
    QTest::keyClicks(window->atten, "6");
    QVERIFY(window->pageQueryModified());
    QVERIFY(window->close());
    settle();
    QVERIFY(page.window() == nullptr);
    QVERIFY(m_project->isModified());
    // Storing on close gives the page data version 1 and marks the project modified.
    QCOMPARE(page.dataVersion(), 1);

    page.openWindow();
    // Reopening shows the stored "6" and the unchanged "50", and a freshly loaded window counts as
    // unmodified.
    QCOMPARE(attenuatorOf(page)->atten->text(), QString("6"));
    QCOMPARE(attenuatorOf(page)->r0->text(), QString("50"));
    QVERIFY(!attenuatorOf(page)->pageQueryModified());
  }

  void openingAnOpenWorksheetFromTheManagerKeepsTheTyping() {
    kalvex::TNewPageForm newPage(*m_project, *m_dialogs);
    kalvex::TProjectForm manager(*m_project, *m_dialogs, newPage);
    kalvex::TProjectPage& page = m_project->addPage("TAttenuatorForm", "pad");
    page.openWindow();
    // Opening then closing stores the defaults, so the page holds "10" before the typing below.
    page.closeWindow();  // stored: attenuation "10"
    settle();
    page.openWindow();
    TestAttenuator* window = attenuatorOf(page);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->atten->selectAll();
    QTest::keyClicks(window->atten, "20");
    manager.show();
    manager.refresh();
    manager.selectPage(0);
    QTest::mouseClick(manager.findChild<QPushButton*>("OpenBtn"), Qt::LeftButton);
    // Open on a page whose window is already open keeps the same window. The typed "20" is not
    // overwritten by the stored "10".
    QCOMPARE(attenuatorOf(page), window);
    QCOMPARE(window->atten->text(), QString("20"));
    QVERIFY(window->pageQueryModified());
  }

  void anotherDataVersionOpensWithDefaults() {
    kalvex::ProjectFileContent content;
    kalvex::PageRecord record;
    record.className = "TAttenuatorForm";
    record.title = "future";
    // Page 0 claims data version 2, which the attenuator does not accept.
    record.dataVersion = 2;
    record.data = {1, 0, 0, 0, 0};
    content.pages = {record};
    record.title = "damaged";
    record.dataVersion = 1;
    record.data = {200, 0, 0, 0, 'x'};  // a text length past the end
    content.pages.push_back(record);
    const QString path = QDir::temp().filePath("kalvex-versions.kvp");
    kalvex::writeProjectFile(path.toStdString(), content);
    m_project->loadFromFile(path.toStdString());
    m_project->page(0).openWindow();
    QCOMPARE(m_dialogs->errors,
             QStringList{"Attenuator : future. Incompatible version not loaded."});
    QCOMPARE(attenuatorOf(m_project->page(0))->atten->text(), QString("10"));
    m_project->page(1).openWindow();
    QCOMPARE(m_dialogs->errors.size(), 2);
    QCOMPARE(m_dialogs->errors.last(), QString("Read beyond end of page data"));
    QCOMPARE(attenuatorOf(m_project->page(1))->atten->text(), QString("10"));
    QFile::remove(path);
  }

  void aPlaceholderWorksheetKeepsThePageDataItHas() {
    // The placeholder stands in for a kind whose window is not built; LCR plays that kind here.
    m_project->registerWorksheet("TLCRForm", [this]() -> kalvex::TWorksheetWindow* {
      // The placeholder is given the L C R kind, so its label must name that kind.
      return new kalvex::TPlaceholderForm(kalvex::worksheetKindOf("TLCRForm"), *m_dialogs);
    });
    kalvex::ProjectFileContent content;
    kalvex::PageRecord record;
    record.className = "TLCRForm";
    record.title = "tank";
    record.dataVersion = 1;
    record.data = {5, 0, 0, 0, '1', 'M', 'H', 'z', 0};
    content.pages = {record};
    const QString path = QDir::temp().filePath("kalvex-placeholder.kvp");
    kalvex::writeProjectFile(path.toStdString(), content);
    m_project->loadFromFile(path.toStdString());
    kalvex::TProjectPage& page = m_project->page(0);
    page.openWindow();
    auto* window = dynamic_cast<QWidget*>(page.window());
    QCOMPARE(window->findChild<QLabel*>("KindLabel")->text(), QString("L C R Calculator"));
    window->close();
    settle();
    QVERIFY(page.window() == nullptr);
    // Closing the placeholder writes back the exact bytes and version it was loaded with.
    QCOMPARE(page.data(), record.data);
    QCOMPARE(page.dataVersion(), 1);
    QFile::remove(path);
  }

  void theSecondLoadStepIsDroppedWhenItsWindowHasGone() {
    kalvex::TProjectPage& kept = m_project->addPage("TAttenuatorForm", "kept");
    kalvex::TProjectPage& gone = m_project->addPage("TAttenuatorForm", "gone");
    for (kalvex::TProjectPage* page : {&kept, &gone}) {
      page->openWindow();
      page->closeWindow();
    }
    settle();
    // The flag is set only after the first open and close, so those opens queued no steps.
    TestAttenuator::queueStages = true;
    kept.openWindow();
    gone.openWindow();
    QPointer<TestAttenuator> keptWindow = attenuatorOf(kept);
    QPointer<TestAttenuator> goneWindow = attenuatorOf(gone);
    QCOMPARE(keptWindow->stageLoads, 0);  // queued, not yet run
    // The gone page is deleted while its step is still queued. Processing events then runs only
    // the kept window's step, so stageLoads becomes 1. QPointer confirms the gone window was
    // destroyed.
    m_project->deletePage(&gone);          // released before the queue runs
    QCoreApplication::processEvents();
    QCOMPARE(keptWindow->stageLoads, 1);
    settle();
    QVERIFY(goneWindow.isNull());
  }

  void newWorksheetDialogChecksTheTitle() {
    kalvex::TNewPageForm dialog(*m_project, *m_dialogs);
    dialog.show();
    auto* kinds = dialog.findChild<QListWidget*>("KindListBox");
    // The list holds 14 kinds, with the first selected on open.
    QCOMPARE(kinds->count(), 14);
    QCOMPARE(kinds->currentRow(), 0);
    QCOMPARE(dialog.findChild<QLabel*>("DescriptionLabel")->text(),
             QString("Butterworth & Chebychev OpAmp Pass Filters"));
    kinds->setCurrentRow(12);
    QCOMPARE(dialog.findChild<QLabel*>("KeywordsLabel")->text(),
             QString("Series, Parallel, Resistor, Capacitor"));
    auto* title = dialog.findChild<QLineEdit*>("TitleEdit");
    auto* ok = dialog.findChild<QPushButton*>("OKBtn");
    // A title of spaces counts as empty. The dialog shows a message, stays open, and adds no page.
    QTest::keyClicks(title, "   ");
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(m_dialogs->informations, QStringList{"You must enter a Title"});
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_project->pageCount(), 0);

    QTest::keyClicks(title, "  Divider ");
    // Since keyClicks appends, the field holds only "  Divider ", which shows it was emptied after
    // the blank title was refused.
    QCOMPARE(title->text(), QString("  Divider "));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(m_project->pageCount(), 1);
    // The stored title is trimmed. Kind row 12 creates a TNonStandardForm page and opens its
    // window.
    QCOMPARE(QString::fromStdString(m_project->page(0).title()), QString("Divider"));
    QCOMPARE(QString::fromStdString(m_project->page(0).className()),
             QString("TNonStandardForm"));
    QVERIFY(m_project->page(0).window() != nullptr);
    QCOMPARE(title->text(), QString("Divider"));  // kept for the next use

    kinds->clearSelection();
    // With no row current, OK is refused with the "select a type" message and no page is added.
    kinds->setCurrentRow(-1);
    dialog.show();
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(m_dialogs->informations.last(), QString("You must select a Worksheet Type"));
    QCOMPARE(m_project->pageCount(), 1);
  }

  void copyAndOpenWorksheetDialogs() {
    kalvex::TProjectPage& source = m_project->addPage("TAttenuatorForm", "pad");
    source.openWindow();
    attenuatorOf(source)->atten->setText("3");
    source.closeWindow();
    source.openWindow();
    // "0" is appended to "3", giving "30". It stays unstored while the window remains open.
    QTest::keyClicks(attenuatorOf(source)->atten, "0");  // "30", not stored yet
    {
      kalvex::TCopyPageForm copy(*m_project, source, *m_dialogs);
      copy.show();
      auto* title = copy.findChild<QLineEdit*>("NewTitleEdit");
      QCOMPARE(title->text(), QString("pad"));
      title->setText("pad 2");
      QTest::mouseClick(copy.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    }
    QCOMPARE(m_project->pageCount(), 2);
    kalvex::TProjectPage& copy = m_project->page(1);
    // The copy is added without a window.
    QVERIFY(copy.window() == nullptr);

    kalvex::TOpenPageForm open(*m_project, *m_dialogs);
    open.show();
    auto* list = open.findChild<QListWidget*>("PageListBox");
    QCOMPARE(list->item(1)->text(), QString("Attenuator - pad 2"));
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(copy.window() != nullptr);
    // The copy carries the stored "3", not the "30" still typed in the source's open window.
    QCOMPARE(attenuatorOf(copy)->atten->text(), QString("3"));
  }

  void projectManagerShowsPagesAndRunsItsButtons() {
    kalvex::TNewPageForm newPage(*m_project, *m_dialogs);
    kalvex::TProjectForm manager(*m_project, *m_dialogs, newPage);
    m_project->setTitle("Bench");
    m_project->addPage("TAttenuatorForm", "first");
    m_project->addPage("TLCRForm", "second").openWindow();
    manager.show();
    QVERIFY(QTest::qWaitForWindowExposed(&manager));
    manager.refresh();
    auto* grid = manager.findChild<QTableWidget*>("StringGrid1");
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("Title"));
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("WorkSheet"));
    // The grid has one row per page plus a blank row: 3 rows for 2 pages. Only "second", whose
    // window is open, is bold.
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->item(1, 1)->text(), QString("L C R Calculator"));
    QVERIFY(grid->item(1, 0)->font().bold());
    QVERIFY(!grid->item(0, 0)->font().bold());
    QCOMPARE(manager.findChild<QLabel*>("ProjectTitleLabel")->text(), QString("Bench"));
    QVERIFY(grid->columnWidth(0) > grid->columnWidth(1));

    auto* created = manager.findChild<QLabel*>("CreatedPanel");
    auto* del = manager.findChild<QPushButton*>("DeleteBtn");
    QVERIFY(created->text().isEmpty());
    // The status panels stay empty and Delete stays disabled until a page is selected.
    QVERIFY(!del->isEnabled());
    manager.selectPage(0);
    QVERIFY(created->text().startsWith("Created : "));
    QVERIFY(manager.findChild<QLabel*>("AlteredPanel")->text().startsWith("Altered : "));
    QVERIFY(del->isEnabled());

    // Up on the first page changes nothing.
    QTest::mouseClick(manager.findChild<QToolButton*>("UpBtn"), Qt::LeftButton);  // first: nothing
    QCOMPARE(QString::fromStdString(m_project->page(0).title()), QString("first"));

    m_dialogs->inputs.push_back(QString("renamed"));
    QTest::mouseClick(manager.findChild<QPushButton*>("TitleBtn"), Qt::LeftButton);
    QCOMPARE(m_dialogs->inputBoxes.last(), QString("Change Title|WorkSheet : Attenuator|first"));
    QCOMPARE(grid->item(0, 0)->text(), QString("renamed"));

    manager.selectPage(1);
    m_dialogs->confirmAnswers.push_back(true);
    QTest::mouseClick(del, Qt::LeftButton);
    // The confirmation puts the title on its own line after "\r". Deleting removes one page and
    // one grid row.
    QCOMPARE(m_dialogs->confirmations.last(),
             QString("Sure you want to delete worksheet : \rsecond ?"));
    QCOMPARE(m_project->pageCount(), 1);
    QCOMPARE(grid->rowCount(), 2);

    m_project->setOpen(false);
    manager.refresh();
    // Once the project is closed, refresh disables the page buttons.
    QVERIFY(!manager.findChild<QPushButton*>("NewBtn")->isEnabled());
    QVERIFY(!manager.findChild<QToolButton*>("DownBtn")->isEnabled());
  }

  void aWindowThatFailsToOpenIsReportedNotThrown() {
    m_project->registerWorksheet("TPathLossForm", []() -> kalvex::TWorksheetWindow* {
      throw std::runtime_error("no window for this kind");
    });
    kalvex::TNewPageForm newPage(*m_project, *m_dialogs);
    kalvex::TProjectForm manager(*m_project, *m_dialogs, newPage);
    m_project->addPage("TPathLossForm", "link");
    manager.show();
    manager.refresh();
    manager.selectPage(0);
    QTest::mouseClick(manager.findChild<QPushButton*>("OpenBtn"), Qt::LeftButton);
    // An exception from a window factory becomes an error message with the exception's text, and
    // the page is left without a window.
    QCOMPARE(m_dialogs->errors, QStringList{"no window for this kind"});
    QVERIFY(m_project->page(0).window() == nullptr);
  }
};

QTEST_MAIN(ProjectWindowsTest)
#include "project_windows_test.moc"
