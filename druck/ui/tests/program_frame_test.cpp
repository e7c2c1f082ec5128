// The program around the panels, driven like a user does: settings that survive a restart (in a
// settings file of the test's own), the default rule, the settings dialog whose unit switch
// converts the table, the column width dialog, the menu enabling rules, printing the table and
// the short display to PDF, the table's font and zoom, the help with F1, the recent projects and
// the places of the windows on the screen.
#include "project/table_print_layout.h"
#include "ui/column_width_dialog.h"
#include "ui/help_window.h"
#include "ui/input_windows.h"
#include "ui/main_window.h"
#include "ui/project_commands.h"
#include "ui/settings_dialog.h"
#include "ui/settings_store.h"
#include "ui/short_display.h"
#include "ui/table_document.h"
#include "ui/table_print.h"
#include "ui/table_window.h"
#include "ui/tests/tool_test_support.h"
#include "ui/tests/ui_test_support.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

#include <memory>

using namespace druck;

namespace {

// Matches both texts exactly, & markers and a "\tF1" shortcut part included; returns null when the
// menu or item is not found.
QAction* menuItem(TMyWindow& window, const QString& menu, const QString& text) {
  for (QAction* top : window.menuBar()->actions()) {
    if (top->text() != menu) continue;
    for (QAction* action : top->menu()->actions()) {
      if (action->text() == text) return action;
    }
  }
  return nullptr;
}

// Same exact match on the top-level title only; null when no menu has that title.
QMenu* topMenu(TMyWindow& window, const QString& menu) {
  for (QAction* top : window.menuBar()->actions()) {
    if (top->text() == menu) return top->menu();
  }
  return nullptr;
}

// findChild by object name; null for a name the window does not have.
QLineEdit* edit(QWidget& window, const char* name) { return window.findChild<QLineEdit*>(name); }

// Adds `count` calculation columns as a project file would hold them; column c has the
// specification `specification` + c.
void addColumns(TMyWindow& window, int count, const QString& specification) {
  // The columns are written straight into the document's table, not calculated, so no roughness
  // question or message appears.
  CalcTable& table = window.document().edit();
  for (int c = 1; c <= count; ++c) {
    // Value-initialised, so every row not set below stays an empty string.
    std::array<std::string, kTableRows> cells{};
    // Numbers go on from the columns present: with one column there, the next is 2 and its
    // specification ends in "2".
    const int number = table.calculationCount() + 1;
    cells[TableRow::Number] = std::to_string(number);
    cells[TableRow::Medium] = "Water/liq.";
    cells[TableRow::Flow] = "1.000";
    cells[TableRow::Specification] = (specification + QString::number(number)).toStdString();
    cells[TableRow::Element] = "circular/1";
    cells[TableRow::V1] = "D: 100";
    cells[TableRow::DpSmall] = "2.500";
    cells[TableRow::DpLarge] = "0.003";
    table.AppendStoredColumn(cells, std::nullopt, 0);
  }
  // The total is computed once after all the columns are in; notifyChanged comes last, so whatever
  // reacts to it sees the full table and total.
  table.UpdateTotal();
  window.document().notifyChanged();
}

// A calculation of the start inputs through the real button, with roughness 0.1 mm.
void calculateOnce(TMyWindow& window) {
  // The answer object lives only during this call and answers the question with OK and "0.1".
  RoughnessAnswer answer(window, true, "0.1");
  QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
}

// A settings store that reads nothing and cannot keep what is written (a full disk, a folder
// without rights).
class UnwritableStore : public SettingsStore {
 public:
  // Every read finds nothing, so a window using this store falls back to its defaults.
  std::optional<std::string> read(std::string_view, std::string_view) const override { return {}; }
  void write(std::string_view, std::string_view, std::string_view) override {}
  // flush reports failure every time, which is what triggers the settings messages.
  bool flush() override { return false; }
};

// Records whether a window appeared before the main window did.
class ShowOrder : public QObject {
 public:
  // Keeps a reference to the main window, so the main window must outlive the filter.
  explicit ShowOrder(QWidget& main) : m_main(main) {}
  bool eventFilter(QObject*, QEvent* event) override {
    // Set on any Show of the watched window while the main window is still hidden; once set it
    // stays true.
    if (event->type() == QEvent::Show && !m_main.isVisible()) before = true;
    // false lets the event go on to the watched window.
    return false;
  }
  bool before = false;

 private:
  QWidget& m_main;
};

int pdfPages(const QString& pdf) {
  // poppler is given the pdfinfo tool name and the file; its printed report holds a "Pages:" line.
  const QString info = poppler("pdfinfo", {pdf});
  const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
  // -1 when no page count is found, so a failed run never equals an expected count.
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

}  // namespace

class ProgramFrameTest : public QObject {
  Q_OBJECT

 private slots:
  // initTestCase runs once before every slot; test mode moves QStandardPaths to test folders, so
  // the user's own configuration is not read or written.
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // The data folder is taken from the source tree named by SUITE_SOURCE_DIR.
    qputenv("DRUCK_DATA_DIR", (qEnvironmentVariable("SUITE_SOURCE_DIR") + "/druck/data").toUtf8());
  }

  // The settings file lies in the configuration folder, which the tests redirect.
  void theSettingsFileIsTheUsersConfiguration() {
    // The file is named druck.ini in a druck folder of the redirected configuration location.
    QVERIFY(SettingsFileName().endsWith("/druck/druck.ini"));
    QVERIFY(SettingsFileName().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
  }

  void aChangedSettingSurvivesARestart() {
    QTemporaryDir dir;
    const QString file = dir.filePath("druck.ini");
    // The store points into a temporary folder, so the file can be read back with QSettings after
    // the window is gone.
    QtSettingsStore store(file);
    {
      AnsweringMessages messages;
      TMyWindow window(&messages);
      window.setSettingsStore(&store);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      // The file does not exist yet, so the first start uses the defaults.
      QCOMPARE(window.settingsLoad(), SettingsLoad::Defaults);
      chooseElement(window, {4, 1});
      typeInto(window, "Va1_Edit", "80");
      typeInto(window, "Medium_Edit", "Brine");
      typeInto(window, "Dichte_Edit", "1180");
      // A decimal comma, quotes and a semicolon come back as typed.
      typeInto(window, "Visko_Edit", "1,5");
      typeInto(window, "Menge_Edit", "\"2\";3");
      // Index 4 of the flow units must come back as the same index.
      window.findChild<QComboBox*>("Menge_Einheit")->setCurrentIndex(4);
      window.tableWindow()->resize(300, 200);
      window.tableWindow()->move(150, 320);
      // Closing writes the settings; the inner scope then destroys the window before the file is
      // read.
      window.close();
      QVERIFY(messages.shown.empty());
    }
    QSettings ini(file, QSettings::IniFormat);
    // Values are read back raw through QSettings in INI form as section/key.
    QCOMPARE(ini.value("Allgemein/metrisch").toString(), QString("M"));
    QCOMPARE(ini.value("Allgemein/espeichern").toString(), QString("0"));
    QCOMPARE(ini.value("Medium/Art").toString(), QString("Brine"));
    QCOMPARE(ini.value("Rohr/Gruppe").toString(), QString("4"));
    QCOMPARE(ini.value("Rohr/UGruppe").toString(), QString("1"));
    QCOMPARE(ini.value("Rohr/Va1").toString(), QString("80"));
    QCOMPARE(ini.value("Fenster/AF_Left").toString(), QString("150"));
    // A value edited by hand with an unquoted decimal comma is still one text.
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QByteArray bytes = raw.readAll();
    raw.close();
    bytes.replace("Dichte=1180", "Dichte=1180,5");
    QVERIFY(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
    raw.write(bytes);
    raw.close();
    // QSettings in INI form reads an unquoted comma as a list separator; the store must still
    // return the single text "1180,5".
    QCOMPARE(QtSettingsStore(file).read("Medium", "Dichte"), std::optional<std::string>("1180,5"));

    // A fresh store reads the edited file for the second start.
    QtSettingsStore reread(file);
    TMyWindow again;
    again.setSettingsStore(&reread);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // A complete file gives Read instead of Defaults.
    QCOMPARE(again.settingsLoad(), SettingsLoad::Read);
    QCOMPARE(edit(again, "Medium_Edit")->text(), QString("Brine"));
    QCOMPARE(edit(again, "Dichte_Edit")->text(), QString("1180,5"));
    QCOMPARE(edit(again, "Visko_Edit")->text(), QString("1,5"));
    QCOMPARE(edit(again, "Menge_Edit")->text(), QString("\"2\";3"));
    QCOMPARE(again.findChild<QComboBox*>("Menge_Einheit")->currentIndex(), 4);
    QCOMPARE(again.findChild<QLabel*>("ElementTitle")->text(), QString("Bends - Circular bend"));
    QCOMPARE(edit(again, "Va1_Edit")->text(), QString("80"));
    // The table window comes back at exactly the stored place.
    QCOMPARE(again.tableWindow()->pos(), QPoint(150, 320));
  }

  // A stored gas and an element with an extra window come back with their windows.
  void aStoredGasComesBackWithItsWindows() {
    QTemporaryDir dir;
    QtSettingsStore store(dir.filePath("druck.ini"));
    ProgramSettings stored;
    stored.medium.name = "Air";
    stored.medium.isGas = true;
    stored.medium.pressureText = "2.5";
    stored.element = ElementKind{4, 4};
    stored.dimensionTexts = std::array<std::string, 3>{"200", "100", "300"};
    stored.mainWindow = WindowPlace{0, 0, 0, 0};
    stored.tableWindow = WindowPlace{0, 300, 400, 200};
    stored.shortDisplay = WindowPlace{420, 300, 300, 200};
    // The whole structure is written at once; true means the store accepted it.
    QVERIFY(SaveSettings(store, stored));
    TMyWindow window;
    window.setSettingsStore(&store);
    // The gas data window appears with the main window, not before it (a window manager would
    // place the main window around it).
    ShowOrder order(window);
    // The filter is installed before show, so the gas window's first Show event is seen.
    window.gasWindow()->installEventFilter(&order);
    window.show();
    // Checked right after show, before any waiting.
    QVERIFY(!order.before);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.gasWindow()->isVisible());
    QVERIFY(window.surfaceWindow()->isVisible());
    QVERIFY(window.findChild<QRadioButton*>("Gas_Radio")->isChecked());
    // A stored gas fixes the quantity to 1 as the radio button does.
    QCOMPARE(edit(window, "Anzahl_Edit")->text(), QString("1"));
    QVERIFY(!edit(window, "Anzahl_Edit")->isEnabled());
    QCOMPARE(window.findChild<QLabel*>("ElementTitle")->text(),
             QString("Bends - Rectangular bend"));
    QCOMPARE(edit(window, "Va3_Edit")->text(), QString("300"));
    // WA_Moved is set when a position is given explicitly, so the main window was placed from the
    // stored place.
    QVERIFY(window.testAttribute(Qt::WA_Moved));
  }

  // One value missing: every default, metric output and "yes" for saving.
  void oneMissingValueGivesEveryDefault() {
    QTemporaryDir dir;
    const QString file = dir.filePath("druck.ini");
    QtSettingsStore store(file);
    ProgramSettings stored;
    // Non-default values, so a fallback to the defaults is visible.
    stored.metricUnits = false;
    stored.decimalPlaces = 5;
    stored.medium.name = "Oil";
    stored.medium.densityText = "870";
    QVERIFY(SaveSettings(store, stored));
    {
      QSettings ini(file, QSettings::IniFormat);
      // The QSettings scope ends before the store reads the file, since QSettings writes its
      // changes when it is destroyed.
      ini.remove("Gasdaten/A_Temp_Einheit");
    }
    QtSettingsStore damaged(file);
    TMyWindow window;
    window.setSettingsStore(&damaged);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // One missing key is enough to ignore every stored value.
    QCOMPARE(window.settingsLoad(), SettingsLoad::Defaults);
    QCOMPARE(edit(window, "Medium_Edit")->text(), QString("Water"));
    QCOMPARE(edit(window, "Menge_Edit")->text(), QString("1.0"));
    QCOMPARE(edit(window, "Dichte_Edit")->text(), QString("998.2"));
    QCOMPARE(edit(window, "Visko_Edit")->text(), QString("1002"));
    // Metric output and 3 decimals replace the stored US units and 5.
    QVERIFY(window.document().table().output().metricUnits);
    QCOMPARE(window.document().table().output().decimalPlaces, 3);
    QVERIFY(window.settingsDialog()->metricButton()->isChecked());
    QVERIFY(window.settingsDialog()->saveYesButton()->isChecked());
  }

  // "no" in the settings dialog: the next start shows the defaults and "no" is still chosen.
  void noForSavingGivesTheDefaultsNextTime() {
    QTemporaryDir dir;
    QtSettingsStore store(dir.filePath("druck.ini"));
    {
      TMyWindow window;
      window.setSettingsStore(&store);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      typeInto(window, "Medium_Edit", "Brine");
      typeInto(window, "Menge_Edit", "7.5");
      TEinstellungenDlg* dialog = window.settingsDialog();
      // WhenShown runs the lambda once the dialog is shown and sets done afterwards.
      WhenShown answer(dialog, [dialog] {
        QTest::mouseClick(dialog->saveNoButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
      });
      // Opens the settings dialog; the lambda answers it.
      window.EinstellungenClick();
      QVERIFY(*answer.done);
      window.close();
    }
    TMyWindow again;
    again.setSettingsStore(&store);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // Declined tells a refused load apart from a damaged or missing file.
    QCOMPARE(again.settingsLoad(), SettingsLoad::Declined);
    QCOMPARE(edit(again, "Medium_Edit")->text(), QString("Water"));
    QCOMPARE(edit(again, "Menge_Edit")->text(), QString("1.0"));
    QCOMPARE(edit(again, "Dichte_Edit")->text(), QString("998.2"));
    QCOMPARE(edit(again, "Visko_Edit")->text(), QString("1002"));
    // The "no" choice itself is still read and shown.
    QVERIFY(again.settingsDialog()->saveNoButton()->isChecked());
  }

  // "US" and 2 decimals in the dialog convert the whole table: 1 m³/h = 4.403 gal/min.
  void theUnitSwitchConvertsTheTable() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    calculateOnce(window);
    // Row Flow of column 1 holds 1 m³/h with three decimals.
    QCOMPARE(window.document().table().text(1, TableRow::Flow), std::string("1.000"));
    TEinstellungenDlg* dialog = window.settingsDialog();
    WhenShown answer(dialog, [dialog] {
      QTest::mouseClick(dialog->usButton(), Qt::LeftButton);
      // The decimals change with the arrow keys only.
      dialog->decimals()->setFocus();
      // Down lowers the decimals from 3 to 2; the typed "5" is ignored.
      QTest::keyClick(dialog->decimals(), Qt::Key_Down);
      QTest::keyClicks(dialog->decimals(), "5");
      QCOMPARE(dialog->decimals()->value(), 2);
      QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    window.EinstellungenClick();
    QVERIFY(*answer.done);
    const CalcTable& table = window.document().table();
    QVERIFY(!table.output().metricUnits);
    // 1 m³/h = 4.403 gal/min, shown with 2 decimals as "4.40".
    QCOMPARE(table.text(1, TableRow::Flow), std::string("4.40"));
    // Column 0 holds the row titles, which name the unit.
    QCOMPARE(table.text(0, TableRow::Flow), std::string("Rate of flow in gal/min:"));
    // The total is converted too and ends in psi.
    QVERIFY(QString::fromStdString(table.totalText()).endsWith("psi"));
  }

  void theUserDatabaseUnitsWarnWhenChanged() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    // The window is not shown; the dialog works from the window alone.
    TEinstellungenDlg* dialog = window.settingsDialog();
    WhenShown answer(dialog, [dialog] {
      QTest::mouseClick(dialog->databaseUsButton(), Qt::LeftButton);
      QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    window.EinstellungenClick();
    QVERIFY(*answer.done);
    // The warning comes after OK.
    QCOMPARE(messages.texts(),
             QStringList{"The data records in the database will not convert to the new units!"});
    // The new choice is kept in spite of the warning.
    QVERIFY(window.currentSettings().userDatabaseUs);
  }

  void theColumnWidthDialogAppliesAndStoresAtOnce() {
    QTemporaryDir dir;
    const QString file = dir.filePath("druck.ini");
    QtSettingsStore store(file);
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.setSettingsStore(&store);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    calculateOnce(window);
    TZellbreiteDlg* dialog = window.columnWidthDialog();

    // An unreadable field names its label and keeps the dialog open.
    WhenShown wrong(dialog, [dialog] {
      // The title width field starts at 145 and has the focus.
      QCOMPARE(dialog->titleEdit()->text(), QString("145"));
      QCOMPARE(dialog->focusWidget(), dialog->titleEdit());
      dialog->columnEdit()->setText("wide");
      // An unreadable column width keeps the dialog open.
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
      QVERIFY(dialog->isVisible());
    });
    window.ZellbreiteClick();
    QVERIFY(*wrong.done);
    // The message quotes the caption of the bad field.
    QCOMPARE(messages.texts(),
             QStringList{"Incorrect input in the input field\n\"Width of other columns:\"!"});

    WhenShown ok(dialog, [dialog] {
      dialog->titleEdit()->setText("230");
      dialog->columnEdit()->setText("210");
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    window.ZellbreiteClick();
    QVERIFY(*ok.done);
    // The empty last column shows the width; a column with longer texts is wider.
    QCOMPARE(window.tableWindow()->grid()->columnWidth(1), 210);
    QCOMPARE(window.tableWindow()->standardColumnWidth(), 210);
    // The vertical header holds the row titles, so its width is the title width.
    QCOMPARE(window.tableWindow()->grid()->verticalHeader()->width(), 230);
    {
      QSettings ini(file, QSettings::IniFormat);
      // Both widths are in the file right after OK, before the window closes.
      QCOMPARE(ini.value("Allgemein/RNormspaltenbreite0").toString(), QString("230"));
      QCOMPARE(ini.value("Allgemein/RNormspaltenbreite1").toString(), QString("210"));
    }

    // Standard restores 145 and 150 and stores 150 at once.
    WhenShown standard(dialog,
                       [dialog] { QTest::mouseClick(dialog->standardButton(), Qt::LeftButton); });
    window.ZellbreiteClick();
    QVERIFY(*standard.done);
    QCOMPARE(window.tableWindow()->titleWidth(), 145);
    QCOMPARE(window.tableWindow()->standardColumnWidth(), 150);
    QSettings ini(file, QSettings::IniFormat);
    QCOMPARE(ini.value("Allgemein/RNormspaltenbreite1").toString(), QString("150"));
  }

  // Which items need a calculation in the table, and which are always there.
  void menuItemsFollowTheTable() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Each rule names a menu, an item and whether the item needs at least one calculation.
    const struct {
      const char* menu;
      const char* item;
      bool needsCalculation;
    } rules[] = {
        {"&File", "&New project", false},
        {"&File", "&Open project...", false},
        {"&File", "&Save project", true},
        {"&File", "Save project &as...", true},
        {"&Table", "&Print table...", true},
        {"&Table", "Print pre&view...", true},
        {"&Table", "Change &font...", false},
        {"&Table", "Zoom  &in", false},
        {"&Table", "Zoom &out", false},
        {"&Table", "&Delete select column", true},
        {"&Table", "&Copy to clipboard", true},
        {"&Table", "Change column &width...", false},
        {"&Table", "Print Calculation Short Displa&y...", true},
        {"&Calculate", "V&olume of pipe/Filling time...", true},
        {"&Extras", "&Settings...", false},
        {"&Help", "&Index\tF1", false},
    };
    for (const auto& rule : rules) {
      QAction* action = menuItem(window, rule.menu, rule.item);
      QVERIFY2(action != nullptr, rule.item);
      // Before any calculation an item is enabled exactly when it does not need one.
      QCOMPARE(action->isEnabled(), !rule.needsCalculation);
    }
    // After one calculation every listed item is enabled.
    calculateOnce(window);
    for (const auto& rule : rules) {
      QVERIFY2(menuItem(window, rule.menu, rule.item)->isEnabled(), rule.item);
    }
    // "Copy to edit-windows" needs a calculation column selected, not the empty last one.
    QAction* copyBack = menuItem(window, "&Table", "Copy to &edit-windows");
    window.tableWindow()->selectColumn(1);
    QVERIFY(copyBack->isEnabled());
    window.tableWindow()->selectColumn(2);
    // The Table menu's update runs before the check, so it sees the empty column selected.
    emit topMenu(window, "&Table")->aboutToShow();
    QVERIFY(!copyBack->isEnabled());
  }

  // The Edit menu acts on the focused field: copy and delete need a selection, paste text on the
  // clipboard; a unit list with the focus disables all three.
  void theEditMenuActsOnTheFocusedField() {
    TMyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Activating the window lets the edit take the focus.
    window.activateWindow();
    QLineEdit* medium = edit(window, "Medium_Edit");
    medium->setFocus();
    // Selects "Wat" of "Water".
    medium->setSelection(0, 3);
    QMenu* editMenu = nullptr;
    for (QAction* top : window.menuBar()->actions()) {
      if (top->text() == "&Edit") editMenu = top->menu();
    }
    QVERIFY(editMenu != nullptr);
    const QList<QAction*> items = editMenu->actions();
    emit editMenu->aboutToShow();
    QVERIFY(items[0]->isEnabled());
    QVERIFY(items[2]->isEnabled());
    items[0]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("Wat"));
    items[2]->trigger();
    // Delete removes "Wat" and leaves "er".
    QCOMPARE(medium->text(), QString("er"));
    // Moving the cursor clears the selection, so copy turns off while paste stays on with "Wat" on
    // the clipboard.
    medium->setCursorPosition(0);
    emit editMenu->aboutToShow();
    QVERIFY(!items[0]->isEnabled());
    QVERIFY(items[1]->isEnabled());
    // Paste inserts at position 0: "Wat" + "er" gives "Water".
    items[1]->trigger();
    QCOMPARE(medium->text(), QString("Water"));
    window.findChild<QComboBox*>("Menge_Einheit")->setFocus();
    emit editMenu->aboutToShow();
    for (QAction* item : items) QVERIFY(!item->isEnabled());
  }

  // 8 columns at 4 per page print on 2 pages, 9 on 3; the texts are found in the PDF.
  void theTablePrintsKColumnsPerPage() {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A specification wide enough that exactly 4 columns fit beside the labels.
    QString specification = "Pump line ";
    addColumns(window, 1, specification);
    for (int guard = 0; guard < 400; ++guard) {
      // A probe printer used only to plan; PDF output needs no real printer.
      QPrinter probe(QPrinter::HighResolution);
      probe.setOutputFormat(QPrinter::PdfFormat);
      probe.setPageOrientation(QPageLayout::Landscape);
      probe.setPageMargins(QMarginsF(40, 20, 20, 20), QPageLayout::Millimeter);
      const TablePrintPlan plan =
          PlanTablePrint(probe, window.document().table(), window.tableWindow()->tableFont());
      // The loop stops at the first width with 4 or fewer columns per page, after at most 400
      // tries.
      if (plan.columns.perPage <= 4) break;
      specification += "x";
      window.document().edit().SetSpecification(1, (specification + "1").toStdString());
    }
    {
      // A second plan must give exactly 4, so a width that jumped to 3 or never got down to 4
      // fails here.
      QPrinter probe(QPrinter::HighResolution);
      probe.setOutputFormat(QPrinter::PdfFormat);
      probe.setPageOrientation(QPageLayout::Landscape);
      probe.setPageMargins(QMarginsF(40, 20, 20, 20), QPageLayout::Millimeter);
      QCOMPARE(PlanTablePrint(probe, window.document().table(), window.tableWindow()->tableFont())
                   .columns.perPage,
               4);
    }
    // The probe column goes; since numbers follow calculationCount, the eight new columns are
    // numbered 1 to 8.
    window.document().edit().DeleteColumn(1);
    addColumns(window, 8, specification);

    // The printer dialog answers with this file.
    dialogs.pdf = dir.filePath("eight.pdf");
    menuItem(window, "&Table", "&Print table...")->trigger();
    // 8 columns at 4 per page make 2 pages.
    QCOMPARE(pdfPages(dialogs.pdf), 2);
    const QString info = poppler("pdfinfo", {dialogs.pdf});
    // Either tool output confirms landscape A4: 842 × 595 points.
    QVERIFY2(info.contains("landscape") || info.contains("842 x 595"), qPrintable(info));
    QVERIFY2(info.contains("Strelo NONAME.DRU"), qPrintable(info));
    const QString text = poppler("pdftotext", {"-layout", dialogs.pdf, "-"});
    QVERIFY(text.contains("Strelo 5.0 for Windows - NONAME.DRU"));
    QVERIFY(text.contains("Total pressure drop (Page 1 to 2) ="));
    QVERIFY(text.contains("Page 1 of 2"));
    QVERIFY(text.contains("Page 2 of 2"));
    QVERIFY(text.contains(specification + "1"));
    QVERIFY(text.contains(specification + "8"));
    QVERIFY(text.contains("Rate of flow in m³/h"));
    // The date is printed in the locale's short format.
    QVERIFY(text.contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
    // The separator row 5 is not printed; the first page holds columns 1..4 only.
    const QString firstPage = text.section('\f', 0, 0);
    QVERIFY(firstPage.contains(specification + "4"));
    QVERIFY(!firstPage.contains(specification + "5"));

    // A ninth column gives ceil(9/4) = 3 pages.
    addColumns(window, 1, specification);
    dialogs.pdf = dir.filePath("nine.pdf");
    // The toolbar button for the same action must print the same way.
    QTest::mouseClick(window.tableWindow()
                          ->findChild<QToolBar*>("TableToolBar")
                          ->widgetForAction(menuItem(window, "&Table", "&Print table...")),
                      Qt::LeftButton);
    QCOMPARE(pdfPages(dialogs.pdf), 3);
    QVERIFY(poppler("pdftotext", {dialogs.pdf, "-"}).contains("Page 3 of 3"));

    // The preview prints the same pages.
    dialogs.pdf = dir.filePath("preview.pdf");
    menuItem(window, "&Table", "Print pre&view...")->trigger();
    // The preview is counted once and writes the same 3 pages.
    QCOMPARE(dialogs.previews, 1);
    QCOMPARE(pdfPages(dialogs.pdf), 3);

    // A cancelled printer dialog prints nothing.
    dialogs.pdf.clear();
    menuItem(window, "&Table", "&Print table...")->trigger();
    QVERIFY(messages.shown.empty());
  }

  void theShortDisplayPrintsItsLines() {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    TMyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // 60 columns named "Run 1" to "Run 60".
    addColumns(window, 60, "Run ");
    dialogs.pdf = dir.filePath("short.pdf");
    menuItem(window, "&Table", "Print Calculation Short Displa&y...")->trigger();
    // A4 portrait is 2970 - 400 = 2570 high: lines at 200, 250, .. 2520 (47 of them) fit on the
    // first page; the other 13 and the total follow.
    QCOMPARE(pdfPages(dialogs.pdf), 2);
    QVERIFY(poppler("pdfinfo", {dialogs.pdf}).contains("portrait") ||
            poppler("pdfinfo", {dialogs.pdf}).contains("595 x 842"));
    const QString text = poppler("pdftotext", {"-layout", dialogs.pdf, "-"});
    QVERIFY(text.contains("Strelo 5.0 for Windows - NONAME.DRU"));
    QVERIFY(text.contains("Calculation short display"));
    QVERIFY(text.contains("Element/quant."));
    QVERIFY(text.contains("Run 60"));
    // Page 1 holds Run 1 to Run 47 and not Run 48.
    QVERIFY(text.section('\f', 0, 0).contains("Run 47"));
    QVERIFY(!text.section('\f', 0, 0).contains("Run 48"));
    const QString second = text.section('\f', 1, 1);
    // The second page repeats the column titles and ends with the total.
    QVERIFY(second.contains("Element/quant."));
    QVERIFY(second.contains("dp/bar"));
    QVERIFY(second.contains("Total pressure drop:"));
  }

  // Zoom: one point larger with the row height scaled alike; the font dialog's font; both are
  // the project's.
  void zoomAndFontChangeTheTable() {
    ScriptedDialogs dialogs;
    TMyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The table starts at 8 pt with rows 16 high.
    const TableFormat before = window.document().table().format();
    QCOMPARE(before.font.sizePt, 8);
    QCOMPARE(before.rowHeight, 16);
    const int shownBefore = window.tableWindow()->grid()->verticalHeader()->defaultSectionSize();
    menuItem(window, "&Table", "Zoom  &in")->trigger();
    QCOMPARE(window.document().table().format().font.sizePt, 9);
    QCOMPARE(window.document().table().format().rowHeight, 18);  // 16 * 9 / 8
    QVERIFY(window.tableWindow()->grid()->verticalHeader()->defaultSectionSize() > shownBefore);
    // Two steps out from 9 pt give 8 and then 7.
    menuItem(window, "&Table", "Zoom &out")->trigger();
    menuItem(window, "&Table", "Zoom &out")->trigger();
    QCOMPARE(window.document().table().format().font.sizePt, 7);
    QCOMPARE(window.document().table().format().rowHeight, 14);  // 16 * 7 / 8

    QFont chosen("DejaVu Serif", 12);
    chosen.setBold(true);
    // The font dialog answers with this font.
    dialogs.font = chosen;
    menuItem(window, "&Table", "Change &font...")->trigger();
    const TableFont& font = window.document().table().format().font;
    QCOMPARE(QString::fromStdString(font.name), QString("DejaVu Serif"));
    QCOMPARE(font.sizePt, 12);
    QVERIFY(font.bold);
    // The table window uses the chosen family.
    QCOMPARE(window.tableWindow()->tableFont().family(), QString("DejaVu Serif"));
  }

  // F1 opens the page of the window it is pressed in; Help > Index the contents.
  void f1OpensThePageOfTheWindow() {
    TMyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    THelpWindow* help = window.helpWindow();
    menuItem(window, "&Help", "&Index\tF1")->trigger();
    QVERIFY(help->isVisible());
    // Help > Index opens the contents page.
    QVERIFY(help->browser()->source().toString().endsWith("index.html"));
    QVERIFY(help->browser()->toPlainText().contains("Contents"));
    help->close();

    // The table window is made active, so F1 is handled as pressed in it.
    window.tableWindow()->activateWindow();
    QApplication::setActiveWindow(window.tableWindow());
    QTest::keyClick(window.tableWindow()->grid(), Qt::Key_F1);
    QVERIFY(help->isVisible());
    // The page belongs to the window where F1 was pressed.
    QVERIFY(help->browser()->source().fileName() == "table.html");
    // Escape in the help browser closes the help.
    QTest::keyClick(help->browser(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());

    // Inside a modal dialog too, above it.
    TEinstellungenDlg* dialog = window.settingsDialog();
    WhenShown f1(dialog, [dialog, help] {
      QTest::keyClick(dialog->decimals(), Qt::Key_F1);
      QVERIFY(help->isVisible());
      QCOMPARE(help->browser()->source().fileName(), QString("settings.html"));
      // Above a modal dialog the help is application-modal too, so it can take input.
      QCOMPARE(help->windowModality(), Qt::ApplicationModal);
      help->close();
    });
    window.EinstellungenClick();
    QVERIFY(*f1.done);
  }

  // Escape closes the table window and the short display; Ctrl+T and Ctrl+K bring them back.
  void theKeyboardClosesAndBringsBackTheWindows() {
    TMyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.tableWindow()->isVisible());
    QTest::keyClick(window.tableWindow()->grid(), Qt::Key_Escape);
    QVERIFY(!window.tableWindow()->isVisible());
    // Shortcuts fire only in the active window, so it is activated before each key.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(window.tableWindow()->isVisible());
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(window.shortDisplay()->isVisible());
    QTest::keyClick(window.shortDisplay()->list(), Qt::Key_Escape);
    QVERIFY(!window.shortDisplay()->isVisible());
  }

  // Tab goes through the main window's fields in the order they are shown: the element panel
  // top to bottom with its buttons, then the medium panel.
  void tabFollowsTheVisualOrder() {
    TMyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList chain;
    QWidget* widget = edit(window, "Va1_Edit");
    // Walks nextInFocusChain, which is a ring, collecting visible widgets that take Tab until 23
    // names are in.
    while (chain.size() < 23) {
      // The bit test accepts both TabFocus and StrongFocus.
      if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible()) {
        chain << widget->objectName();
      }
      widget = widget->nextInFocusChain();
    }
    QCOMPARE(
        chain,
        (QStringList{"Va1_Edit",      "Va1_Einheit",         "Va2_Edit",       "Va2_Einheit",
                     "Anzahl_Edit",   "Berechnungsschalter", "Elementwahl",    "ZetaDatenbankBtn",
                     "InfoRohrBtn",   "Medium_Edit",         "Stromart_Combo", "Menge_Edit",
                     "Menge_Einheit", "Dichte_Edit",         "Dichte_Einheit", "Viskoart_Combo",
                     "Visko_Edit",    "Visko_Einheit",       "Fluessig_Radio", "Gas_Radio",
                     "Wasser_Btn",    "Medien_Btn",          "Luft_Btn"}));
  }

  // Every page exists, every link of a page leads to a page, and every window has a page.
  void theHelpPagesHoldTogether() {
    TMyWindow window;
    // The help window's folder holds the pages.
    const QDir folder(window.helpWindow()->folder());
    QVERIFY2(folder.exists("index.html"), qPrintable(folder.path()));
    // Captures an href up to a quote or '#': "page.html#part" checks "page.html", and an href that
    // starts with '#' gives no match.
    const QRegularExpression link("href=\"([^\"#]+)");
    int pages = 0;
    for (const QString& name : folder.entryList({"*.html"})) {
      ++pages;
      QFile file(folder.filePath(name));
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(file.readAll());
      for (auto match = link.globalMatch(html); match.hasNext();) {
        const QString target = match.next().captured(1);
        QVERIFY2(folder.exists(target), qPrintable(name + " -> " + target));
      }
    }
    // At least 10 pages must be there.
    QVERIFY(pages >= 10);
    // Every top-level child window needs a page.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      if (!widget->isWindow()) continue;
      // The anchor is stripped before the file is checked.
      const QString page = HelpPageFor(widget).section('#', 0, 0);
      QVERIFY2(folder.exists(page), qPrintable(widget->objectName() + " -> " + page));
    }
    QCOMPARE(HelpPageFor(window.tableWindow()), QString("table.html"));
    QCOMPARE(HelpPageFor(window.settingsDialog()), QString("settings.html"));
    QCOMPARE(HelpPageFor(&window), QString("main.html"));
  }

  // Saved and opened projects are listed newest first, kept over a restart, and open again.
  void recentProjectsAreListedKeptAndOpened() {
    QTemporaryDir dir;
    QtSettingsStore store(dir.filePath("druck.ini"));
    ScriptedDialogs files;
    // A name with a space must survive storing and reopening.
    const QString project = dir.filePath("my plant.dru");
    {
      AnsweringMessages messages;
      TMyWindow window(&messages);
      window.setSettingsStore(&store);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      // The recent menu is disabled while the list is empty.
      QVERIFY(!window.recentMenu()->isEnabled());
      calculateOnce(window);
      files.names.push_back(project);
      // Save as takes the queued name.
      QVERIFY(window.projectCommands().SaveProjectAs());
      QCOMPARE(window.recentProjects(), QStringList{project});
      QVERIFY(window.recentMenu()->isEnabled());
      window.close();
    }
    // A new window on the same store stands for the restart.
    TMyWindow again;
    again.setSettingsStore(&store);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.recentProjects(), QStringList{project});
    const QList<QAction*> items = again.recentMenu()->actions();
    QCOMPARE(items.size(), 1);
    QVERIFY(items[0]->text().endsWith("my plant.dru"));
    // Triggering the item opens the project with its one calculation and its full path as the
    // name.
    items[0]->trigger();
    QCOMPARE(again.document().table().calculationCount(), 1);
    QCOMPARE(QString::fromStdString(again.document().table().projectName()), project);
  }

  // Exit with an unsaved calculation asks first; Cancel keeps the program, and the window
  // places are stored when it ends.
  void exitAsksAndStoresTheWindowPlaces() {
    QTemporaryDir dir;
    const QString file = dir.filePath("druck.ini");
    QtSettingsStore store(file);
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.setSettingsStore(&store);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    calculateOnce(window);
    messages.answer = Answer::Cancel;
    // close returns false on Cancel and asks once.
    QVERIFY(!window.close());
    QCOMPARE(messages.questions.size(), std::size_t{1});
    // No settings file yet, since ending was cancelled.
    QVERIFY(!QFile::exists(file));
    // No ends without saving the project.
    messages.answer = Answer::No;
    window.shortDisplay()->show();
    window.shortDisplay()->move(400, 90);
    window.shortDisplay()->resize(500, 260);
    QVERIFY(window.close());
    QSettings ini(file, QSettings::IniFormat);
    // The KA values match the short display's place and size, HF the main window's and AF the
    // table window's.
    QCOMPARE(ini.value("Fenster/KA_Left").toInt(), 400);
    QCOMPARE(ini.value("Fenster/KA_Top").toInt(), 90);
    QCOMPARE(ini.value("Fenster/KA_Width").toInt(), 500);
    QCOMPARE(ini.value("Fenster/HF_Left").toInt(), window.x());
    QCOMPARE(ini.value("Fenster/AF_Height").toInt(), window.tableWindow()->height());
  }

  // Settings that cannot be written are reported, and the program goes on (and ends).
  void unwritableSettingsAreReported() {
    UnwritableStore store;
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.setSettingsStore(&store);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TZellbreiteDlg* dialog = window.columnWidthDialog();
    // Standard stores the widths, the store fails and the first message follows.
    WhenShown standard(dialog,
                       [dialog] { QTest::mouseClick(dialog->standardButton(), Qt::LeftButton); });
    window.ZellbreiteClick();
    QVERIFY(*standard.done);
    QCOMPARE(messages.texts(), QStringList{"It was not possible to save the settings!"});
    // Closing still succeeds, adding the second message.
    QVERIFY(window.close());
    QCOMPARE(messages.texts(), (QStringList{"It was not possible to save the settings!",
                                            "It was not possible to save the actual settings!"}));
  }

  // Stored places beyond today's screen are brought back into the free screen area.
  void storedPlacesAreKeptInsideTheScreen() {
    QTemporaryDir dir;
    QtSettingsStore store(dir.filePath("druck.ini"));
    ProgramSettings far;
    // Every place lies far outside the 800 × 600 offscreen screen.
    far.mainWindow = WindowPlace{5000, 4000, 0, 0};
    far.tableWindow = WindowPlace{-900, 3000, 4000, 3000};
    far.shortDisplay = WindowPlace{2000, -50, 400, 200};
    far.shortDisplayColumns = std::array<int, 4>{30, 200, 100, 90};
    QVERIFY(SaveSettings(store, far));
    TMyWindow window;
    window.setSettingsStore(&store);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    for (QWidget* shown :
         {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.tableWindow()),
          static_cast<QWidget*>(window.shortDisplay())}) {
      // geometry() without the frame must lie wholly inside the free area.
      QVERIFY2(area.contains(shown->geometry()), qPrintable(shown->objectName()));
    }
    // Column widths are kept while the places are moved.
    QCOMPARE(window.shortDisplay()->list()->columnWidth(1), 200);
  }

  // Without stored places: the main window at the top left of the free area, the table window
  // where the main window does not cover its title bar, all inside the free area.
  void theFirstStartPlacesTheWindowsOnTheScreen() {
    TMyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    // The main window's frame starts at the free area's top left corner.
    QCOMPARE(window.frameGeometry().topLeft(), area.topLeft());
    const QRect table = window.tableWindow()->frameGeometry();
    QVERIFY(area.contains(window.tableWindow()->geometry()));
    // A 24-pixel title bar is assumed, with the window buttons in its right 80 pixels.
    const QRect titleBar(table.left(), table.top(), table.width(), 24);
    const QRect buttons(titleBar.right() - 80, titleBar.top(), 80, titleBar.height());
    // Passes when the main window misses those buttons or the table window lies wholly below it.
    QVERIFY2(
        !window.frameGeometry().intersects(buttons) ||
            table.top() >= window.frameGeometry().bottom(),
        qPrintable(QString("main %1 table %2 area %3 %4")
                       .arg(QString::number(window.frameGeometry().width()) + "x" +
                            QString::number(window.frameGeometry().height()))
                       .arg(QString::number(table.width()) + "x" + QString::number(table.height()) +
                            "@" + QString::number(table.top()))
                       .arg(area.width())
                       .arg(area.height())));
  }
};

QTEST_MAIN(ProgramFrameTest)
#include "program_frame_test.moc"
