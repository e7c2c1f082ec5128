// The quick pump design driven like a user does: opened from the menu with the main window's
// medium, a plant calculated into the output window (values of the tools' own tests), copied and
// printed to one portrait PDF page; saved, deleted and opened again; the refusals and where they
// put the focus; the vapour pressure database's copy.
#include "ui/pump_design_window.h"
#include "ui/calculate_tools.h"
#include "ui/fitting_database_dialog.h"
#include "ui/main_window.h"
#include "ui/pipe_info_dialog.h"
#include "ui/pump_output_window.h"
#include "ui/reference_databases.h"
#include "ui/tests/tool_test_support.h"
#include "ui/tests/ui_test_support.h"
#include "ui/vapour_pressure_dialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace druck;

namespace {

// Shorthand for the bends counter, used on both side pages and in the check that a deleted design
// has zeroed its counters.
constexpr PumpFitting kBends = PumpFitting::Bends;

// Selects the whole field first so the keys replace the old text rather than append to it; the
// final QCOMPARE proves that every key was accepted, so a character rejected by the field fails
// here rather than in a later calculation.
void type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  if (text.isEmpty()) {
    // An empty text sends no key through keyClicks, so a Delete on the full selection is what
    // actually empties the field.
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
  QCOMPARE(edit->text(), text);
}

// The water plant of the tools' tests, typed into the window: 12 m³/h of water, the suction
// 65 mm × 4 m 2 m below the reservoir's level with two bends, a gate valve, a swing check valve
// and a filter of ζ 2.5; the discharge 50 mm × 30 m up 15 m with four bends, a valve, a check
// valve and a heat exchanger of 0.3 bar.
void typeWaterPlant(TPSchnellAuslegung& pump) {
  type(pump.specificationEdit(), "P1");
  type(pump.vapourPressureEdit(), "0.0234");
  // Page 0 is the suction side and page 1 the discharge side; heights, diameters and lengths
  // follow the plant described above.
  PumpSidePage* s = pump.page(0);
  type(s->heightEdit(), "2");
  type(s->diameterEdit(), "65");
  type(s->lengthEdit(), "4");
  s->counter(kBends)->setValue(2);
  s->counter(PumpFitting::GateValves)->setValue(1);
  // A counter moves with its arrows.
  QTest::keyClick(s->counter(PumpFitting::CheckValvesSwing), Qt::Key_Up);
  QCOMPARE(s->counter(PumpFitting::CheckValvesSwing)->value(), 1);
  // Other element 0 counts once; the suction side gives it a resistance coefficient, while the
  // discharge side gives it a pressure drop instead, because a row takes only one of the two.
  s->otherCounter(0)->setValue(1);
  type(s->otherName(0), "Filter");
  type(s->otherZeta(0), "2.5");
  PumpSidePage* p = pump.page(1);
  type(p->heightEdit(), "15");
  type(p->diameterEdit(), "50");
  type(p->lengthEdit(), "30");
  p->counter(kBends)->setValue(4);
  p->counter(PumpFitting::Valves)->setValue(1);
  p->counter(PumpFitting::CheckValves)->setValue(1);
  p->otherCounter(0)->setValue(1);
  type(p->otherName(0), "Heat exchanger");
  type(p->otherDrop(0), "0.3");
}

// A cell without an item yields an empty string instead of a null dereference, so checking a
// missing cell fails its comparison.
QString cell(QTableWidget* table, int row, int column) {
  QTableWidgetItem* item = table->item(row, column);
  return item == nullptr ? QString() : item->text();
}

// Truncate matters because the temporary directory is kept between test functions, so an older,
// longer file would otherwise leave its tail behind.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Latin-1 keeps a single byte such as the 0xB3 of "m³/h" as one character, and CRLF is the line
// end of the saved design. The empty piece after the final CRLF is dropped so that the count holds
// real lines only. An unreadable file gives an empty list, which then fails the size check.
QStringList fileLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

// Qt Test runs every private slot as one test function and calls init before each of them.
class PumpDesignWindowTest : public QObject {
  Q_OBJECT

 private:
  // A single directory serves all test functions of this object and is removed with it, so files
  // written by one test function are still there for the next.
  QTemporaryDir m_dir;

 private slots:
  void init() {
    QVERIFY(m_dir.isValid());
    // A one-record vapour pressure database, tab separated and ending in CRLF; its only name is
    // Water, which the last test expects to find current in the database dialog.
    writeFile(m_dir.filePath("DADRU.DAD"),
              "Water\tH2O\t18.015\t0\t100\t1\t-7.76451\t1.45838\t-2.7758\t-1.23303\t275\t647"
              "\t647.3\t221.2\t0.9982\t293.15\t0.356\r\n");
    // The shipped pipe tables and a fitting file, for the links to the reference databases.
    const QString shipped = qEnvironmentVariable("SUITE_SOURCE_DIR") + "/druck/data/";
    for (const char* name : {"ROHRE.NFO", "ROHREA.NFO", "Generic valves.ZTA"}) {
      // QFile::copy does not overwrite an existing file, and the directory persists across test
      // functions, so the old copy is removed first.
      QFile::remove(m_dir.filePath(name));
      // The file name is the failure message, so a missing shipped file is named.
      QVERIFY2(QFile::copy(shipped + name, m_dir.filePath(name)), name);
    }
    // Set in init, so it is in place before any test function builds its main window.
    qputenv("DRUCK_DATA_DIR", m_dir.path().toUtf8());
  }

  void opensFromTheMenuWithTheMainWindowsMedium() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    // The medium and flow are typed into the main window by the fields' object names and reappear
    // on the design window's labels below.
    typeInto(window, "Medium_Edit", "Brine");
    typeInto(window, "Menge_Edit", "12");
    QAction* item = calculateItem(window, "&Quick pump design...");
    QVERIFY(item != nullptr && item->isEnabled());
    TPSchnellAuslegung* pump = window.calculateTools()->pumpDesign();
    // The checks run once the design window shows; reject closes it so that trigger returns.
    WhenShown shown(pump, [pump] {
      QCOMPARE(pump->windowTitle(), QString("Quick Pump Design"));
      QCOMPARE(pump->mediumLabel()->text(), QString("Brine"));
      QCOMPARE(pump->flowLabel()->text(), QString::fromUtf8("12 m³/h"));
      // The suction pipe starts as the main window's element; the discharge pipe at 25 mm.
      QCOMPARE(pump->page(0)->diameterEdit()->text(), QString("100"));
      QCOMPARE(pump->page(1)->diameterEdit()->text(), QString("25"));
      QCOMPARE(pump->page(0)->pressureEdit()->text(), QString("1.013"));
      QCOMPARE(pump->vapourPressureEdit()->text(), QString("0"));
      // The pressure-drop column is headed by the side's reservoir pressure unit.
      QCOMPARE(pump->page(1)->dropHeading()->text(), QString("in bar:"));
      // Changing the discharge side's reservoir unit retitles only that side's drop column; the
      // suction side stays in bar.
      pump->page(1)->pressureUnit()->setCurrentText("psi");
      QCOMPARE(pump->page(1)->dropHeading()->text(), QString("in psi:"));
      QCOMPARE(pump->page(0)->dropHeading()->text(), QString("in bar:"));
      pump->reject();
    });
    item->trigger();
    // done proves that the lambda ran at all, since otherwise none of its checks would have been
    // made.
    QVERIFY(*shown.done);
  }

  void calculatesCopiesAndPrintsAPlant() {
    AnsweringMessages messages;
    ScriptedDialogs dialogs;
    // The print goes to this PDF path, which pdfinfo and pdftotext read afterwards.
    dialogs.pdf = m_dir.filePath("pump.pdf");
    TMyWindow window(&messages);
    typeInto(window, "Menge_Edit", "12");
    TPSchnellAuslegung* pump = window.calculateTools()->pumpDesign();
    // The output window is fetched before anything opens so that its WhenShown can be armed in
    // advance.
    TPSchnellAusgabe* output = pump->outputWindow();
    QString clip;
    // The windows nest: the design window shows, the plant is typed, Calculation asks the
    // roughness question and then opens this output window; closing it returns to the design
    // lambda, which rejects. clip is captured by reference because the clipboard text is checked
    // after trigger returns.
    WhenShown outputShown(output, [output, &clip] {
      QCOMPARE(output->windowTitle(), QString("Quick Pump Design - Output"));
      QTableWidget* grid = output->grid();
      // The values of the tools' test of the same plant, three decimals.
      QCOMPARE(cell(grid, 0, 1), QString("Suction Side"));
      QCOMPARE(cell(grid, 3, 1), QString("-0.196"));
      QCOMPARE(cell(grid, 4, 0), QString("Suction-/Discharge pipe (k= 0.05 mm):"));
      // "2/4" pairs the suction side's count with the discharge side's count.
      QCOMPARE(cell(grid, 5, 0), QString::fromUtf8("90° Bends (2/4):"));
      QCOMPARE(cell(grid, 10, 1), QString("0.009"));
      QCOMPARE(cell(grid, 11, 0), QString("Filter (1)/Heat exchanger (1):"));
      QCOMPARE(cell(grid, 14, 1), QString("1.175"));
      QCOMPARE(cell(grid, 14, 2), QString("3.172"));
      QCOMPARE(cell(output->results(), 0, 1), QString("1.997"));
      QCOMPARE(cell(output->results(), 1, 1), QString("20.4"));
      QCOMPARE(cell(output->results(), 2, 1), QString("11.8"));
      QCOMPARE(cell(output->results(), 3, 1), QString("0.7"));
      // The grid's columns share its width 55 : 22 : 22.
      const double width = grid->viewport()->width();
      // Column 0 is allowed to be 55 % of the viewport with a tolerance of two points.
      QVERIFY(std::abs(grid->columnWidth(0) / width - 0.55) < 0.02);
      QTest::mouseClick(output->findChild<QPushButton*>("CopyBtn"), Qt::LeftButton);
      clip = QApplication::clipboard()->text();
      QTest::mouseClick(output->findChild<QPushButton*>("PrintBtn"), Qt::LeftButton);
      QTest::mouseClick(output->findChild<QPushButton*>("CloseBtn"), Qt::LeftButton);
    });
    WhenShown designShown(pump, [pump] {
      typeWaterPlant(*pump);
      QTest::mouseClick(pump->findChild<QPushButton*>("CalculationBtn"), Qt::LeftButton);
      pump->reject();
    });
    // The roughness question opens from inside the design window: answer it when it shows.
    WhenShown asked(window.roughnessDialog(), [&window] {
      // The roughness typed here appears in the output as the "k= 0.05 mm" of the pipe row.
      window.roughnessDialog()->roughnessEdit()->setText("0.05");
      QTest::mouseClick(window.roughnessDialog()->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    calculateItem(window, "&Quick pump design...")->trigger();
    QVERIFY(*designShown.done);
    QVERIFY(*asked.done);
    QVERIFY(*outputShown.done);
    // No message may have been shown; on failure their texts are listed, joined by '|'.
    QVERIFY2(messages.shown.empty(), qPrintable(messages.texts().join('|')));

    // The copy is CRLF separated with tabs between a label and its values; the diameter row
    // carries the suction value, then the discharge value.
    QVERIFY(clip.startsWith("Strelo 5.0\r\nQuick Pump Design\r\n\r\nPump specification:\tP1\r\n"));
    QVERIFY(clip.contains("Vapor pressure in bar:\t0.0234\r\n"));
    QVERIFY(clip.contains("Pipe diameter inside in mm:\t65\t50\r\n"));
    QVERIFY(clip.contains("Differential pressure in bar:\t1.997\r\n"));

    const QString info = poppler("pdfinfo", {dialogs.pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    const QRegularExpressionMatch size =
        QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(info);
    QVERIFY(size.hasMatch());
    // A page that is narrower than it is tall is portrait.
    QVERIFY2(size.captured(1).toDouble() < size.captured(2).toDouble(), "portrait");
    // With -layout each table row stays on one line of text, so labels and values can be found
    // together.
    const QString text = poppler("pdftotext", {"-layout", dialogs.pdf, "-"});
    for (const char* expected :
         {"Strelo 5.0: Quick Pump Design", "Design of the system", "Calculation",
          "Pump specification:", "Heat exchanger",
          "Pressure at pump flange in bar (abs):", "Differential pressure in bar:", "1.997",
          "Delivery head in m:", "20.4", "Pump", "Hs = 2 m", "Hp = 15 m"}) {
      QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }
  }

  void savesDeletesAndOpensADesign() {
    AnsweringMessages messages;
    ScriptedDialogs dialogs;
    const QString path = m_dir.filePath("plant.psa");
    // The name for "Save file as", then for "Open file".
    dialogs.names = {path, path};
    TMyWindow window(&messages);
    typeInto(window, "Menge_Edit", "12");
    TPSchnellAuslegung* pump = window.calculateTools()->pumpDesign();
    WhenShown shown(pump, [&] {
      typeWaterPlant(*pump);
      pump->page(1)->pressureUnit()->setCurrentText("mbar");
      type(pump->page(1)->pressureEdit(), "1013");
      QTest::mouseClick(pump->findChild<QPushButton*>("SaveAsBtn"), Qt::LeftButton);
      QCOMPARE(pump->windowTitle(), "Quick Pump Design: " + path);
      QCOMPARE(dialogs.filters.last(), QString("Pumpen-Schnellauslegung-Datei (*.psa)"));
      QCOMPARE(dialogs.suffixes.last(), QString("psa"));

      // Delete clears every input and drops the file name from the title; the checks sample the
      // fields, counters and other elements of both pages.
      QTest::mouseClick(pump->findChild<QPushButton*>("DeleteBtn"), Qt::LeftButton);
      QCOMPARE(pump->windowTitle(), QString("Quick Pump Design"));
      QVERIFY(pump->specificationEdit()->text().isEmpty());
      QVERIFY(pump->vapourPressureEdit()->text().isEmpty());
      QVERIFY(pump->page(0)->diameterEdit()->text().isEmpty());
      QCOMPARE(pump->page(1)->counter(kBends)->value(), 0);
      QVERIFY(pump->page(0)->otherName(0)->text().isEmpty());
      // The main window's medium changes meanwhile; opening the design brings its medium back.
      pump->reject();
    });
    calculateItem(window, "&Quick pump design...")->trigger();
    QVERIFY(*shown.done);
    const QStringList lines = fileLines(path);
    // The saved design has 70 lines; the checks pick the header, the specification, the flow with
    // its Latin-1 "³", the discharge pressure and unit, and the heat exchanger's name.
    QCOMPARE(lines.size(), 70);
    QCOMPARE(lines[0], QString("PSA 5.0"));
    QCOMPARE(lines[1], QString("M"));
    QCOMPARE(lines[2], QString("P1"));
    QCOMPARE(lines[7], QString::fromLatin1("12 m\xB3/h"));
    QCOMPARE(lines[44], QString("1013"));
    QCOMPARE(lines[45], QString("mbar"));
    QCOMPARE(lines[59], QString("Heat exchanger"));

    // Flow 3 and gas are set in the main window; after Open the design shows 12 m³/h again, and
    // the checks after the window closes find the main window back at 12 and liquid.
    typeInto(window, "Menge_Edit", "3");
    window.findChild<QRadioButton*>("Gas_Radio")->click();
    WhenShown again(pump, [&] {
      QTest::mouseClick(pump->findChild<QPushButton*>("OpenBtn"), Qt::LeftButton);
      QCOMPARE(pump->windowTitle(), "Quick Pump Design: " + path);
      QCOMPARE(pump->specificationEdit()->text(), QString("P1"));
      QCOMPARE(pump->page(0)->diameterEdit()->text(), QString("65"));
      QCOMPARE(pump->page(0)->counter(PumpFitting::CheckValvesSwing)->value(), 1);
      QCOMPARE(pump->page(1)->pressureUnit()->currentText(), QString("mbar"));
      // The restored unit retitles the discharge drop column as well.
      QCOMPARE(pump->page(1)->dropHeading()->text(), QString("in mbar:"));
      QCOMPARE(pump->page(1)->otherDrop(0)->text(), QString("0.3"));
      QCOMPARE(pump->flowLabel()->text(), QString::fromUtf8("12 m³/h"));
      pump->reject();
    });
    calculateItem(window, "&Quick pump design...")->trigger();
    QVERIFY(*again.done);
    QCOMPARE(window.mediumPanel().flowText, std::string("12"));
    QVERIFY(!window.mediumPanel().isGas);
    QVERIFY(messages.shown.empty());
  }

  void aFileThatCannotBeReadChangesNothing() {
    AnsweringMessages messages;
    ScriptedDialogs dialogs;
    const QString path = m_dir.filePath("short.psa");
    dialogs.names = {path};
    // Only three lines, far short of a full design; Open must reject the file and change nothing.
    writeFile(path, "PSA 5.0\r\nM\r\nshort\r\n");
    TMyWindow window(&messages);
    TPSchnellAuslegung* pump = window.calculateTools()->pumpDesign();
    WhenShown shown(pump, [&] {
      type(pump->specificationEdit(), "Mine");
      QTest::mouseClick(pump->findChild<QPushButton*>("OpenBtn"), Qt::LeftButton);
      // The refusal for this short file is the "does not exist" message, and the specification
      // typed before Open survives it.
      QCOMPARE(messages.texts(), QStringList{"The selected file does not exist."});
      QCOMPARE(pump->specificationEdit()->text(), QString("Mine"));
      QCOMPARE(pump->windowTitle(), QString("Quick Pump Design"));
      // Open's filter text differs from the one that Save as used.
      QCOMPARE(dialogs.filters.last(), QString("Pumpen-Schnellauslegung (*.psa)"));
      pump->reject();
    });
    calculateItem(window, "&Quick pump design...")->trigger();
    QVERIFY(*shown.done);
  }

  void aMediumThatCannotBeReadClosesTheWindowAndKeepsItsInputs() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    // The main window is shown so that it can hold the focus checked at the end.
    window.show();
    // "x" is an unreadable flow, which the design window's calculation refuses.
    typeInto(window, "Menge_Edit", "x");
    TPSchnellAuslegung* pump = window.calculateTools()->pumpDesign();
    WhenShown shown(pump, [&] {
      type(pump->specificationEdit(), "Keep me");
      // The lambda does not reject: the refused medium itself hides the design window, which is
      // checked after trigger returns.
      QTest::mouseClick(pump->findChild<QPushButton*>("CalculationBtn"), Qt::LeftButton);
    });
    calculateItem(window, "&Quick pump design...")->trigger();
    QVERIFY(*shown.done);
    QVERIFY(!pump->isVisible());
    QCOMPARE(messages.texts(),
             QStringList{"Incorrect input in the input field\n\"Volume flow:\"!"});
    // The focus goes back to the main window's flow field.
    QCOMPARE(window.focusWidget(), window.findChild<QLineEdit*>("Menge_Edit"));
    // Reopening shows that the text typed before the refusal was kept.
    WhenShown again(pump, [pump] {
      QCOMPARE(pump->specificationEdit()->text(), QString("Keep me"));
      pump->reject();
    });
    calculateItem(window, "&Quick pump design...")->trigger();
    QVERIFY(*again.done);
  }

  void aWrongInputPointsAtItsFieldOnItsPage() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    TPSchnellAuslegung* pump = window.calculateTools()->pumpDesign();
    WhenShown shown(pump, [&] {
      type(pump->page(0)->lengthEdit(), "5");
      // The discharge length -1 is the refused value; the suction length 5 passes.
      type(pump->page(1)->lengthEdit(), "-1");
      // Starting on the suction tab shows that the refusal switches to the discharge page.
      pump->tabs()->setCurrentIndex(0);
      // 1 m³/h in the 100 mm suction pipe is turbulent: the roughness question comes first.
      RoughnessAnswer roughness(window, true);
      QTest::mouseClick(pump->findChild<QPushButton*>("CalculationBtn"), Qt::LeftButton);
      QVERIFY(*roughness.asked);
      QCOMPARE(messages.texts(),
               QStringList{"The input in the input field \n>> Length of the pipe: << \nmust be "
                           "bigger than zero!"});
      QCOMPARE(pump->tabs()->currentIndex(), 1);
      QCOMPARE(pump->focusWidget(), pump->page(1)->lengthEdit());
      QVERIFY(pump->isVisible());
      // Cleared so that the next comparison sees only the second run's message.
      messages.shown.clear();
      // An unreadable coefficient of an other element that counts.
      type(pump->page(1)->lengthEdit(), "5");
      // Other element 3 counts once and gets the unreadable "1,5,"; the message numbers it from 1,
      // not from 0.
      pump->page(0)->otherCounter(2)->setValue(1);
      type(pump->page(0)->otherZeta(2), "1,5,");
      // A fresh answer for the second run's roughness question.
      RoughnessAnswer again(window, true);
      QTest::mouseClick(pump->findChild<QPushButton*>("CalculationBtn"), Qt::LeftButton);
      QCOMPARE(messages.texts(),
               QStringList{"Wrong input in the field \"Resistance coefficient 3\"!"});
      QCOMPARE(pump->tabs()->currentIndex(), 0);
      QCOMPARE(pump->focusWidget(), pump->page(0)->otherZeta(2));
      pump->reject();
    });
    calculateItem(window, "&Quick pump design...")->trigger();
    QVERIFY(*shown.done);
  }

  void aGasIsRefusedAndTheWindowStays() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.findChild<QRadioButton*>("Gas_Radio")->click();
    TPSchnellAuslegung* pump = window.calculateTools()->pumpDesign();
    WhenShown shown(pump, [&] {
      // A gas medium is refused before any roughness question, and the window stays open.
      QTest::mouseClick(pump->findChild<QPushButton*>("CalculationBtn"), Qt::LeftButton);
      QCOMPARE(messages.texts(), QStringList{"This function is available for liquids only!"});
      QVERIFY(pump->isVisible());
      pump->reject();
    });
    calculateItem(window, "&Quick pump design...")->trigger();
    QVERIFY(*shown.done);
  }

  void theReferenceDatabasesCopyIntoTheSideWhosePageShows() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    TPSchnellAuslegung* pump = window.calculateTools()->pumpDesign();
    TInfoRohr& pipes = window.databases().pipes();
    TZetaDatenbank& fittings = window.databases().fittings();
    // Captured inside the pipe dialog to be compared with the discharge diameter afterwards.
    QString inches;
    WhenShown pipeShown(&pipes, [&] {
      // A size of the ANSI/ASTM page that has a wall in its first schedule.
      pipes.pages()->setCurrentIndex(1);
      const TInfoRohr::Page& page = pipes.page(PipeStandard::Ansi);
      // Rows are tried in turn until one has a defined result, and the loop stops at the first
      // such row; if no row has one, the next check fails.
      for (int row = 0; row < page.sizeList->count() && !page.result.defined; ++row) {
        page.sizeList->setCurrentRow(row);
      }
      QVERIFY(page.result.defined);
      inches = QString::fromStdString(page.result.innerInch);
      QTest::mouseClick(pipes.copyButton(), Qt::LeftButton);
    });
    WhenShown fittingShown(&fittings, [&] {
      // Opened from the pump design, the fitting database shows its pump section and hides the
      // specification box.
      QVERIFY(fittings.pumpSection()->isVisible());
      QVERIFY(!fittings.specificationBox()->isVisible());
      QStringList labels;
      for (const QLabel* label : fittings.pumpSection()->findChildren<QLabel*>()) {
        labels << label->text();
      }
      // The label names the discharge side because page 1 is current when the button is clicked.
      QVERIFY2(labels.contains("Quick pump design Discharge side:"), qPrintable(labels.join('|')));
      fittings.fittingList()->setCurrentRow(1);
      fittings.diameterList()->setCurrentRow(5);
      QCOMPARE(fittings.coefficientEdit()->text(), QString("6.48"));
      // Number boxes 1 and 3 fill other elements 1 and 3, which are indices 0 and 2; element 2
      // stays empty.
      fittings.numberBox(1)->setChecked(true);
      fittings.numberBox(3)->setChecked(true);
      QTest::mouseClick(fittings.copyButton(), Qt::LeftButton);
    });
    WhenShown shown(pump, [&] {
      pump->tabs()->setCurrentIndex(1);
      PumpSidePage* discharge = pump->page(1);
      // The drop typed first is emptied by the copied coefficient, since a row holds either a drop
      // or a coefficient.
      type(discharge->otherDrop(0), "0.5");
      QTest::mouseClick(discharge->pipeInformationButton(), Qt::LeftButton);
      QCOMPARE(discharge->diameterEdit()->text(), inches);
      // The pipe's inner diameter arrives in inches, and the unit switches with it.
      QCOMPARE(discharge->diameterUnit()->currentText(), QString("in."));
      QTest::mouseClick(discharge->fittingDatabaseButton(), Qt::LeftButton);
      // The globe valve of 50 mm (ζ 6.48 in the shipped file) as other elements 1 and 3.
      QCOMPARE(discharge->otherName(0)->text(), QString("Globe valve, straight pattern"));
      QCOMPARE(discharge->otherZeta(0)->text(), QString("6.48"));
      QVERIFY(discharge->otherDrop(0)->text().isEmpty());
      QVERIFY(discharge->otherName(1)->text().isEmpty());
      QCOMPARE(discharge->otherZeta(2)->text(), QString("6.48"));
      // The suction side keeps its own.
      QCOMPARE(pump->page(0)->diameterEdit()->text(), QString("100"));
      QVERIFY(pump->page(0)->otherName(0)->text().isEmpty());
      pump->reject();
    });
    calculateItem(window, "&Quick pump design...")->trigger();
    QVERIFY(*shown.done);
    QVERIFY(*pipeShown.done);
    QVERIFY(*fittingShown.done);
    QVERIFY2(messages.shown.empty(), qPrintable(messages.texts().join('|')));
  }

  void pressureDropAndCoefficientExcludeEachOther() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    TPSchnellAuslegung* pump = window.calculateTools()->pumpDesign();
    PumpSidePage* page = pump->page(1);
    // The page is shown on its own, without the design window, so that the typed keys reach its
    // fields.
    page->show();
    QTest::keyClicks(page->otherZeta(1), "3");
    // Typing a drop into row 1 clears its coefficient; typing a coefficient then clears the drop.
    QTest::keyClicks(page->otherDrop(1), "0.2");
    QVERIFY(page->otherZeta(1)->text().isEmpty());
    QTest::keyClicks(page->otherZeta(1), "4");
    QVERIFY(page->otherDrop(1)->text().isEmpty());
    QCOMPARE(page->otherZeta(1)->text(), QString("4"));
  }

  void informationsAndTheVapourPressureDatabase() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    TPSchnellAuslegung* pump = window.calculateTools()->pumpDesign();
    TDaDruDialog* database = window.vapourPressureDialog();
    WhenShown databaseShown(database, [database] {
      // Water is the only record written in init; the temperature 20 comes from the design's field
      // typed below.
      QCOMPARE(database->names()->currentItem()->text(), QString("Water"));
      QCOMPARE(database->temperature(), 20);
      // Only the pressure can be copied here, so the button that copies both stays disabled.
      QVERIFY(!database->button("CopyBothBtn")->isEnabled());
      QTest::mouseClick(database->button("CopyPressureBtn"), Qt::LeftButton);
    });
    WhenShown shown(pump, [&] {
      QTest::mouseClick(pump->findChild<QPushButton*>("InformationBtn"), Qt::LeftButton);
      QVERIFY(messages.texts().last().startsWith("Notes to the calculation:\nIf you have"));
      QVERIFY(messages.texts().last().contains("Cocks: Constant resistance coefficient= 0.1\n"));
      type(pump->temperatureEdit(), "20");
      // Set to psi beforehand to show that the copy switches the unit back to bar.
      pump->vapourPressureUnit()->setCurrentText("psi");
      QTest::mouseClick(pump->findChild<QPushButton*>("VapourDatabaseBtn"), Qt::LeftButton);
      // Water at 20 °C: 0.02339 bar by IAPWS-95.
      QCOMPARE(pump->vapourPressureEdit()->text(), QString("0.023"));
      QCOMPARE(pump->vapourPressureUnit()->currentText(), QString("bar"));
      QCOMPARE(pump->temperatureEdit()->text(), QString("20"));
      pump->reject();
    });
    calculateItem(window, "&Quick pump design...")->trigger();
    QVERIFY(*shown.done);
    QVERIFY(*databaseShown.done);
  }
};

// QTEST_MAIN supplies main with an application object; the moc include that follows is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(PumpDesignWindowTest)
#include "pump_design_window_test.moc"
