// The reference databases driven like a user does: the roughness table from the roughness
// question, the fitting database and the pipe information copying into the main window, and the
// copy reaching exactly the target that opened the window.
#include "ui/copy_targets.h"
#include "ui/fitting_database_dialog.h"
#include "ui/main_window.h"
#include "ui/pipe_info_dialog.h"
#include "ui/reference_databases.h"
#include "ui/roughness_database.h"
#include "ui/tab_list_box.h"
#include "ui/table_window.h"
#include "ui/tests/ui_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace druck;

namespace {

QString shippedData() { return qEnvironmentVariable("SUITE_SOURCE_DIR") + "/druck/data"; }

// The data folder the next main window reads its reference files from.
void useDataFolder(const QString& folder) { qputenv("DRUCK_DATA_DIR", folder.toUtf8()); }

QString tableCell(TMyWindow& window, int column, int row) {
  const QAbstractItemModel* model = window.tableWindow()->grid()->model();
  return model->data(model->index(row - 1, column - 1)).toString();
}

QString field(TMyWindow& window, const char* name) {
  return window.findChild<QLineEdit*>(name)->text();
}

QString unit(TMyWindow& window, const char* name) {
  return window.findChild<QComboBox*>(name)->currentText();
}

QStringList items(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

// Runs `steps` inside the modal `dialog` once it is open; a dialog the steps leave open (a
// failed check returns early) is closed, so a failure never waits on it.
void whenOpen(QDialog* dialog, std::function<void()> steps) {
  QTimer::singleShot(0, dialog, [dialog, steps] {
    QVERIFY(dialog->isVisible());
    steps();
    if (dialog->isVisible()) dialog->reject();
  });
}

void choose(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  QVERIFY2(!found.isEmpty(), qPrintable(text));
  list->setCurrentItem(found.front());
}

struct RecordingRoughness : RoughnessTarget {
  void takeRoughness(const std::string& valueMm) override { values.push_back(valueMm); }
  std::vector<std::string> values;
};

struct RecordingFitting : FittingTarget {
  QString heading;
  std::vector<FittingChoice> choices;
  QString pumpSectionHeading() const override { return heading; }
  void takeFitting(const FittingChoice& choice) override { choices.push_back(choice); }
};

}  // namespace

class ReferenceDatabasesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { useDataFolder(shippedData()); }

  // Row 35 copied from the question's "&Database" during a calculation: the question gets
  // "0.10" in mm, and the column shows the roughness 0.100 mm.
  void roughnessRowGoesIntoTheQuestionOfTheCalculation() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    TRauDialog* question = window.roughnessDialog();
    question->unitList()->setCurrentIndex(1);  // "in." before; the copy sets "mm"
    TRauDatenbank* table = &window.databases().roughness();
    QCOMPARE(table->windowTitle(), QString("Roughness of pipes"));
    QCOMPARE(table->list()->count(), 42);
    // Every field of every row begins at its own tab stop: no text runs into the next column.
    const double unit = table->list()->dialogUnit();
    const std::vector<int> stops = {0, qRound(90 * unit), qRound(190 * unit), qRound(260 * unit),
                                    qRound(275 * unit)};
    for (int row = 0; row < 42; ++row) {
      QCOMPARE(table->list()->fieldPositions(table->list()->item(row)->text()), stops);
    }
    QCOMPARE(table->list()->currentRow(), 0);
    QCOMPARE(table->list()->item(35)->text(),
             QString("Steel, weldless\tnew, neatly galvanized\t0.07 - 0.10 mm\tor\t"
                     "0.003 - 0.004 in."));
    bool copied = false;
    whenOpen(question, [&] {
      whenOpen(table, [&] {
        table->list()->setCurrentRow(35);
        QTest::mouseClick(table->copyButton(), Qt::LeftButton);
      });
      QTest::mouseClick(question->findChild<QPushButton*>("DatabaseBtn"), Qt::LeftButton);
      copied = question->roughnessEdit()->text() == "0.10" &&
               question->unitList()->currentText() == "mm";
      QTest::mouseClick(question->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
    QVERIFY(copied);
    QCOMPARE(tableCell(window, 1, 18), QString("0.100"));
  }

  // The table gives its value to the target that opened it and to no other.
  void roughnessGoesOnlyToTheTargetThatOpenedTheTable() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    TRauDatenbank* table = &window.databases().roughness();
    RecordingRoughness target;
    whenOpen(table, [&] {
      table->list()->setCurrentRow(6);
      QTest::mouseClick(table->copyButton(), Qt::LeftButton);
    });
    QCOMPARE(table->run(target), int(QDialog::Accepted));
    QCOMPARE(target.values, (std::vector<std::string>{"3.0"}));
    QCOMPARE(window.roughnessDialog()->roughnessEdit()->text(), QString("0.1"));
    // Cancel copies nothing.
    whenOpen(table, [&] { QTest::mouseClick(table->findChild<QPushButton*>("CancelBtn"),
                                            Qt::LeftButton); });
    table->run(target);
    QCOMPARE(target.values.size(), std::size_t{1});
  }

  void tabStopsPlaceEachFieldAtItsStop() {
    AnsweringMessages messages;
    TTabListBox box(messages);
    box.setTabvalues("90,190");
    const double unit = box.dialogUnit();
    QVERIFY(unit > 0);
    QCOMPARE(box.tabPosition(0), qRound(90 * unit));
    QCOMPARE(box.tabPosition(qRound(90 * unit)), qRound(190 * unit));  // past a stop: the next
    QCOMPARE(box.tabPosition(qRound(190 * unit)), qRound(192 * unit));  // then every 32 units
    box.setTabvalues("90,x");
    QCOMPARE(messages.texts(), QStringList{"Fehler in TabValues\nEingabebeispiel: 1,34,40,60"});
    QVERIFY(box.tabStops().empty());
  }

  // "Copy to element window" with the main window as target: element 10.2 becomes current with
  // the fitting's diameter in mm and its coefficient, and the next column carries the name.
  void fittingBecomesElementResistanceCoefficient() {
    QTemporaryDir folder;
    QFile file(folder.filePath("Test valves.ZTA"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Gate\t50\t0,15\t80\t0,14\r\nEmpty\r\nStop\t25\t1.5\t\t40\t2.0\r\n");
    file.close();
    useDataFolder(folder.path());
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    window.findChild<QComboBox*>("Va1_Einheit")->setCurrentIndex(1);  // in.
    TZetaDatenbank* dialog = &window.databases().fittings();
    whenOpen(dialog, [&] {
      QCOMPARE(dialog->windowTitle(), QString("Database resistance coefficients of fittings"));
      QCOMPARE(items(dialog->makerList()), QStringList{"Test valves"});
      QCOMPARE(items(dialog->fittingList()), (QStringList{"Gate", "Empty", "Stop"}));
      QCOMPARE(items(dialog->diameterList()), (QStringList{"50", "80"}));
      QCOMPARE(dialog->coefficientEdit()->text(), QString("0.15"));
      QVERIFY(!dialog->pumpSection()->isVisible());
      QVERIFY(dialog->specificationBox()->isChecked());
      choose(dialog->fittingList(), "Stop");  // the empty field ends its pairs
      QCOMPARE(items(dialog->diameterList()), QStringList{"25"});
      choose(dialog->fittingList(), "Empty");
      QVERIFY(items(dialog->diameterList()).isEmpty());
      QVERIFY(!dialog->copyButton()->isEnabled());
      choose(dialog->fittingList(), "Gate");
      choose(dialog->diameterList(), "80");
      QCOMPARE(dialog->coefficientEdit()->text(), QString("0.14"));
      QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
    });
    QTest::mouseClick(window.findChild<QPushButton*>("ZetaDatenbankBtn"), Qt::LeftButton);
    QVERIFY(messages.shown.empty());
    QCOMPARE(window.findChild<QLabel*>("ElementTitle")->text(),
             QString("Diverse - Resistance coefficient"));
    QCOMPARE(field(window, "Va1_Edit"), QString("80"));
    QCOMPARE(unit(window, "Va1_Einheit"), QString("mm"));
    QCOMPARE(field(window, "Va2_Edit"), QString("0.14"));
    QCOMPARE(tableCell(window, 1, 6), QString("Test valves Gate"));
    // 1 m³/h of water in 80 mm is turbulent (Re 4400); element 10.2 asks for no roughness.
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
    QCOMPARE(tableCell(window, 1, 6), QString("Test valves Gate"));
    QCOMPARE(tableCell(window, 1, 8), QString("Diameter of element D in mm: 80.000"));
    QCOMPARE(tableCell(window, 1, 20), QString("0.140"));
    QCOMPARE(tableCell(window, 2, 6), QString());

    // Without the check box the table's text stays as it is; the state of the lists stays too.
    whenOpen(dialog, [&] {
      QCOMPARE(dialog->diameterList()->currentItem()->text(), QString("80"));
      dialog->specificationBox()->setChecked(false);
      choose(dialog->diameterList(), "50");
      QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
    });
    window.databases().FittingsForElementPanel();
    QCOMPARE(field(window, "Va1_Edit"), QString("50"));
    QCOMPARE(tableCell(window, 2, 6), QString());
  }

  // For the quick pump design the window shows the pump section and hands over the numbers.
  void fittingForThePumpDesignShowsThePumpSection() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    TZetaDatenbank* dialog = &window.databases().fittings();
    RecordingFitting pump;
    pump.heading = "Quick pump design Suction side:";
    whenOpen(dialog, [&] {
      QVERIFY(dialog->pumpSection()->isVisible());
      QVERIFY(!dialog->specificationBox()->isVisible());
      QCOMPARE(dialog->pumpSection()->findChild<QLabel*>()->text(), pump.heading);
      dialog->numberBox(1)->setChecked(true);
      dialog->numberBox(3)->setChecked(true);
      choose(dialog->makerList(), "Generic valves");
      choose(dialog->fittingList(), "Globe valve, straight pattern");
      QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
    });
    dialog->run(pump);
    QCOMPARE(pump.choices.size(), std::size_t{1});
    const FittingChoice& choice = pump.choices.front();
    QCOMPARE(QString::fromStdString(choice.maker), QString("Generic valves"));
    QCOMPARE(QString::fromStdString(choice.specification), QString("Globe valve, straight pattern"));
    QCOMPARE(QString::fromStdString(choice.diameter), QString("15"));
    QVERIFY((choice.numbers == std::array<bool, 3>{true, false, true}));
    // The element panel was no target.
    QCOMPARE(window.findChild<QLabel*>("ElementTitle")->text(), QString("Straight pipes - circular"));
  }

  void noFittingFileGivesTheWarning() {
    QTemporaryDir folder;
    useDataFolder(folder.path());
    AnsweringMessages messages;
    TMyWindow window(&messages);
    TZetaDatenbank* dialog = &window.databases().fittings();
    whenOpen(dialog, [&] {
      QVERIFY(!dialog->copyButton()->isEnabled());
      dialog->reject();
    });
    window.databases().FittingsForElementPanel();
    QCOMPARE(messages.shown.size(), std::size_t{1});
    QCOMPARE(messages.shown[0].text,
             std::string("Es wurde keine Datenbank Zeta-Werte gefunden oder sie ist defekt.\n"
                         "Die Zeta-Werte können nicht angezeigt werden."));
  }

  // A pipe chosen on each page: the results the tables imply and the copy into the element's
  // diameter with the page's unit.
  void pipeOnEachPageGivesItsInternalDiameter() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    TInfoRohr* dialog = &window.databases().pipes();
    const TInfoRohr::Page& din = dialog->page(PipeStandard::Din);
    const TInfoRohr::Page& ansi = dialog->page(PipeStandard::Ansi);
    const auto values = [](const TInfoRohr::Page& page) {
      QStringList texts;
      for (QLabel* label : page.values) texts << label->text();
      return texts;
    };
    whenOpen(dialog, [&] {
      QCOMPARE(dialog->windowTitle(), QString("Pipe Informations"));
      QCOMPARE(din.group->currentText(), QString("Steel"));
      QCOMPARE(din.typeList->count(), 6);
      // First type, first size, first class.
      QCOMPARE(din.sizeList->item(0)->text(), QString("6"));
      QCOMPARE(items(din.classList).front(), QString("PN 16"));
      QVERIFY(din.classList->isVisible());
      choose(din.typeList, "Steel threaded pipes medium heavy DIN 2440");
      QVERIFY(!din.classList->isVisible());  // a single-thickness type
      choose(din.sizeList, "50");
      // 60.3 - 2 x 3.6 = 53.1 mm = 2.09 in.
      QCOMPARE(values(din), (QStringList{"60.3", "3.6", "53.1", "2.1"}));
      QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
    });
    QTest::mouseClick(window.findChild<QPushButton*>("InfoRohrBtn"), Qt::LeftButton);
    QCOMPARE(field(window, "Va1_Edit"), QString("53.1"));
    QCOMPARE(unit(window, "Va1_Einheit"), QString("mm"));

    whenOpen(dialog, [&] {
      QCOMPARE(values(din), (QStringList{"60.3", "3.6", "53.1", "2.1"}));  // kept
      dialog->pages()->setCurrentIndex(1);
      choose(ansi.typeList, "Steel pipes ANSI B 36.10 (Schedule-Number)");
      choose(ansi.sizeList, "2");
      choose(ansi.classList, "Sch 80");
      // NPS 2 schedule 80: 2.375 - 2 x 0.218 = 1.939 in. = 49.25 mm.
      QCOMPARE(values(ansi), (QStringList{"2.375", "0.218", "1.939", "49.3"}));
      choose(ansi.sizeList, "1/8");  // another size starts at the first class again
      QCOMPARE(ansi.classList->currentItem()->text(), QString("Sch 10"));
      choose(ansi.classList, "Sch 20");  // no 1/8 in. pipe in schedule 20
      QCOMPARE(values(ansi), (QStringList{"0.405", "n.d.", "n.d.", "n.d."}));
      QVERIFY(!dialog->copyButton()->isEnabled());
      choose(ansi.sizeList, "2");
      choose(ansi.classList, "Sch 40");
      QCOMPARE(values(ansi), (QStringList{"2.375", "0.154", "2.067", "52.5"}));
      QVERIFY(dialog->copyButton()->isEnabled());
      QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
    });
    window.databases().PipesForElementPanel();
    QCOMPARE(field(window, "Va1_Edit"), QString("2.067"));
    QCOMPARE(unit(window, "Va1_Einheit"), QString("in."));

    // An element whose first input is no diameter takes nothing.
    window.SelectElement({10, 1});
    whenOpen(dialog, [&] { QTest::mouseClick(dialog->copyButton(), Qt::LeftButton); });
    window.databases().PipesForElementPanel();
    QCOMPARE(field(window, "Va1_Edit"), QString("10"));
    QCOMPARE(messages.texts(),
             QStringList{"The element \"Vertical difference\" has no diameter input.\n"
                         "The internal diameter was not copied."});
  }

  void missingPipeFilesGiveAMessageAndNoData() {
    QTemporaryDir folder;
    useDataFolder(folder.path());
    AnsweringMessages messages;
    TMyWindow window(&messages);
    TInfoRohr* dialog = &window.databases().pipes();
    whenOpen(dialog, [&] {
      for (PipeStandard standard : {PipeStandard::Din, PipeStandard::Ansi}) {
        const TInfoRohr::Page& page = dialog->page(standard);
        QCOMPARE(page.sizeList->count(), 0);
        QCOMPARE(page.classList->count(), 0);
        QCOMPARE(page.values[2]->text(), QString());
        QVERIFY(page.typeList->count() > 0);  // the types are the program's own
        page.typeList->setCurrentRow(1);      // choosing in an empty page is harmless
      }
      QVERIFY(!dialog->copyButton()->isEnabled());
      dialog->pages()->setCurrentIndex(1);
      QVERIFY(!dialog->copyButton()->isEnabled());
      dialog->reject();
    });
    window.databases().PipesForElementPanel();
    QCOMPARE(messages.shown.size(), std::size_t{2});
    QVERIFY(messages.texts()[0].startsWith("The pipe dimension file ROHRE.NFO could not be read:"));
    QVERIFY(messages.texts()[1].startsWith("The pipe dimension file ROHREA.NFO could not be read:"));
    QCOMPARE(field(window, "Va1_Edit"), QString("100"));
  }

  // The menu items of the pipe menu open the windows.
  void pipeMenuOpensBothDatabases() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    QMenu* pipe = nullptr;
    for (QAction* action : window.menuBar()->actions()) {
      if (action->text() == "&Pipe") pipe = action->menu();
    }
    QVERIFY(pipe != nullptr);
    for (QAction* action : pipe->actions()) QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    bool fittings = false;
    whenOpen(&window.databases().fittings(), [&] {
      fittings = true;
      window.databases().fittings().reject();
    });
    pipe->actions()[2]->trigger();
    QVERIFY(fittings);
    bool pipes = false;
    whenOpen(&window.databases().pipes(), [&] {
      pipes = true;
      window.databases().pipes().reject();
    });
    pipe->actions()[1]->trigger();
    QVERIFY(pipes);
  }
};

QTEST_MAIN(ReferenceDatabasesTest)
#include "reference_databases_test.moc"
