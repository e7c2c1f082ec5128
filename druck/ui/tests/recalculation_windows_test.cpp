// Re-calculation and the pressure-drop curve driven like a user does: the column dialog from the
// table window, the table change with its roughness dialog and report, the curve dialog and the
// diagram window with its print, copies and files; and the main window's inputs the same after
// every run.
#include "ui/column_change_dialog.h"
#include "ui/common_dialogs.h"
#include "ui/curve_dialog.h"
#include "ui/curve_window.h"
#include "ui/main_window.h"
#include "ui/recalculation_commands.h"
#include "ui/reference_databases.h"
#include "ui/roughness_database.h"
#include "ui/tab_list_box.h"
#include "ui/table_change_dialog.h"
#include "ui/table_document.h"
#include "ui/table_window.h"
#include "ui/tests/ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

using namespace druck;

namespace {

// Runs `steps` inside the modal `dialog` once it is open; a dialog the steps leave open is
// closed, so a failure never waits on it.
void whenOpen(QDialog* dialog, std::function<void()> steps) {
  QTimer::singleShot(0, dialog, [dialog, steps] {
    QVERIFY(dialog->isVisible());
    steps();
    if (dialog->isVisible()) dialog->reject();
  });
}

template <typename T>
T* child(QObject* parent, const char* name) {
  T* found = parent->findChild<T*>(name);
  if (found == nullptr) qFatal("no child %s", name);
  return found;
}

void setText(QObject* parent, const char* name, const QString& text) {
  auto* edit = child<QLineEdit>(parent, name);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QCOMPARE(edit->text(), text);
}

void click(QObject* parent, const char* name) {
  QTest::mouseClick(child<QPushButton>(parent, name), Qt::LeftButton);
}

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(20000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// pdfinfo's page size of an A4 page turned sideways: 842 x 595 points.
bool landscapeA4(const QString& info) {
  const QRegularExpressionMatch size =
      QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(info);
  return size.hasMatch() && std::abs(size.captured(1).toDouble() - 841.9) < 1 &&
         std::abs(size.captured(2).toDouble() - 595.3) < 1;
}

// The main window with its calculations made through its own panels.
struct Session {
  AnsweringMessages messages;
  TMyWindow window{&messages};

  Session() { window.show(); }

  // Calculates `kind` with the fields and flow typed in; a roughness question is answered "OK".
  void calculate(ElementKind kind, const QStringList& fields, const QString& flow = "1.0") {
    window.SelectElement(kind);
    for (int i = 0; i < fields.size(); ++i) {
      typeInto(window, qPrintable(QString("Va%1_Edit").arg(i + 1)), fields[i]);
    }
    typeInto(window, "Menge_Edit", flow);
    RoughnessAnswer answer(window, true);
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
  }

  RecalculationCommands& commands() { return window.recalculation(); }
  const CalcTable& table() { return window.document().table(); }
  QString cell(int column, int row) { return QString::fromStdString(table().text(column, row)); }
  bool shown(const QString& text) { return messages.texts().contains(text); }
};

}  // namespace

class RecalculationWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("DRUCK_DATA_DIR", qgetenv("SUITE_SOURCE_DIR") + "/druck/data"); }

  void commandsAreEnabledByTheTable() {
    Session s;
    QMenu* tableMenu = nullptr;
    for (QAction* menu : s.window.menuBar()->actions()) {
      if (menu->text() == "&Table") tableMenu = menu->menu();
    }
    QVERIFY(tableMenu != nullptr);
    QVERIFY(tableMenu->actions().contains(s.commands().changeColumnAction()));
    QVERIFY(tableMenu->actions().contains(s.commands().changeTableAction()));
    QVERIFY(!s.commands().changeColumnAction()->isEnabled());
    QVERIFY(!s.commands().changeTableAction()->isEnabled());
    QVERIFY(s.commands().curveAction()->isEnabled());

    s.calculate({10, 1}, {"5"});
    QVERIFY(s.commands().changeColumnAction()->isEnabled());
    QVERIFY(s.commands().changeTableAction()->isEnabled());
    // The table window's button follows its current column.
    TAusgabe_Fenster* table = s.window.tableWindow();
    QAction* button = s.commands().tableWindowChangeColumnAction();
    QVERIFY(table->grid()->actions().contains(button));
    QVERIFY(table->grid()->actions().contains(s.commands().changeTableAction()));
    table->selectColumn(1);
    QVERIFY(button->isEnabled());
    table->selectColumn(2);  // the empty column
    QVERIFY(!button->isEnabled());
  }

  // Column 2 of 3 with the flow doubled is replaced in place from the table window's button; the
  // main window's inputs are the same afterwards.
  void columnDialogRecalculatesTheColumnInPlace() {
    Session s;
    for (const char* length : {"1", "2", "3"}) s.calculate({1, 1}, {"100", length});
    QCOMPARE(s.table().calculationCount(), 3);
    s.window.tableWindow()->selectColumn(2);
    const InputSnapshot before = s.window.inputs();
    const QString first = s.cell(1, TableRow::DpSmall);
    const QString third = s.cell(3, TableRow::DpSmall);
    TSpalteAendernDlg* dialog = s.commands().columnDialog();
    whenOpen(dialog, [&] {
      QCOMPARE(child<QSpinBox>(dialog, "NummerSpin")->value(), 2);
      QCOMPARE(child<QLabel>(dialog, "ElementName")->text(), QString("Straight pipes - circular"));
      QCOMPARE(child<QLineEdit>(dialog, "V2Edit")->text(), QString("2.000"));
      QCOMPARE(child<QLabel>(dialog, "V2Einheit")->text(), QString("m"));
      QCOMPARE(child<QLineEdit>(dialog, "RauhigkeitEdit")->text(), QString("0.100"));
      QVERIFY(!child<QWidget>(dialog, "GasBox")->isVisible());
      setText(dialog, "MengeEdit", "2");
      setText(dialog, "SpezifikationEdit", "doubled");
      click(dialog, "NeuberechnungBtn");
      // The dialog shows the column as it is now.
      QCOMPARE(child<QLineEdit>(dialog, "MengeEdit")->text(), QString("2.000"));
    });
    s.commands().tableWindowChangeColumnAction()->trigger();

    QVERIFY(s.shown("The column 2 is new calculated."));
    QCOMPARE(s.table().calculationCount(), 3);
    QCOMPARE(s.cell(2, TableRow::Flow), QString("2.000"));
    QCOMPARE(s.cell(2, TableRow::Specification), QString("doubled"));
    QCOMPARE(s.cell(2, TableRow::Number), QString("2"));
    QCOMPARE(s.cell(1, TableRow::DpSmall), first);
    QCOMPARE(s.cell(3, TableRow::DpSmall), third);
    QVERIFY(s.window.inputs() == before);
  }

  // A column without a roughness (it was laminar) asks the roughness question; what the user
  // types there does not stay in the main window's question.
  void roughnessQuestionOfARecalculationLeavesTheInputsAsTheyWere() {
    Session s;
    s.calculate({1, 1}, {"100", "1"}, "0.5");
    QCOMPARE(s.cell(1, TableRow::Roughness), QString());
    const InputSnapshot before = s.window.inputs();
    TSpalteAendernDlg* dialog = s.commands().columnDialog();
    RoughnessAnswer* answer = nullptr;
    whenOpen(dialog, [&] {
      QCOMPARE(child<QLineEdit>(dialog, "RauhigkeitEdit")->text(), QString());
      setText(dialog, "MengeEdit", "5");
      answer = new RoughnessAnswer(s.window, true, "0.7");
      click(dialog, "NeuberechnungBtn");
    });
    s.commands().changeColumnAction()->trigger();
    QVERIFY(answer != nullptr && *answer->asked);
    delete answer;
    QCOMPARE(s.cell(1, TableRow::Roughness), QString("0.700"));
    QVERIFY(s.window.inputs() == before);
    QCOMPARE(s.window.roughnessDialog()->roughnessEdit()->text(), QString("0.1"));
  }

  // A check that fails leaves the table as it was and points at the dialog's field.
  void columnDialogRefusesWhatTheElementCannotTake() {
    Session s;
    s.calculate({4, 1}, {"100", "150", "90"}, "10");
    const std::string before = s.table().ClipboardText();
    TSpalteAendernDlg* dialog = s.commands().columnDialog();
    whenOpen(dialog, [&] {
      setText(dialog, "V2Edit", "50");  // R / D = 0.5 is below 1
      click(dialog, "NeuberechnungBtn");
      QCOMPARE(dialog->focusWidget(), child<QWidget>(dialog, "V1Edit"));
    });
    s.commands().changeColumnAction()->trigger();
    QVERIFY(s.messages.texts().last().contains("Ratio radius R / diameter of pipe D"));
    QCOMPARE(s.table().ClipboardText(), before);
  }

  // The roughness table writes into the column dialog in the table's units: 0.10 mm in US
  // output is 0.0039 in.
  void roughnessTableCopiesIntoTheColumnDialog() {
    Session s;
    s.calculate({1, 1}, {"100", "1"});
    s.window.document().edit().ConvertTableUnits(false);
    s.window.document().notifyChanged();
    TSpalteAendernDlg* dialog = s.commands().columnDialog();
    TRauDatenbank& database = s.window.databases().roughness();
    whenOpen(dialog, [&] {
      QCOMPARE(child<QLabel>(dialog, "RauhigkeitEinheit")->text(), QString("in."));
      whenOpen(&database, [&] {
        database.findChild<TTabListBox*>()->setCurrentRow(35);
        click(&database, "CopyBtn");
      });
      click(dialog, "RauDatenbankBtn");
      QCOMPARE(child<QLineEdit>(dialog, "RauhigkeitEdit")->text(), QString("0.0039"));
    });
    s.commands().changeColumnAction()->trigger();
  }

  void tableChangeLeavesTheOrificeAndReportsIt() {
    Session s;
    s.calculate({1, 1}, {"100", "1"}, "10");
    s.calculate({9, 1}, {"100", "60"}, "10");
    const QString orifice = s.cell(2, TableRow::DpSmall);
    const InputSnapshot before = s.window.inputs();
    TTabelleAendern* dialog = s.commands().tableDialog();
    TTabelleAendernEndeDlg* report = dialog->endDialog();
    QStringList listed;
    whenOpen(dialog, [&] {
      QVERIFY(child<QCheckBox>(dialog, "DurchmesserCheck")->isChecked());
      QVERIFY(child<QCheckBox>(dialog, "MediumCheck")->isChecked());
      QCOMPARE(child<QLabel>(dialog, "MediumLabel")->text(), QString("Water"));
      QVERIFY(child<QRadioButton>(dialog, "GanzeRadio")->isChecked());
      QTest::mouseClick(child<QCheckBox>(dialog, "MediumCheck"), Qt::LeftButton);
      setText(dialog, "DurchmesserEdit", "200");
      whenOpen(report, [&] {
        QVERIFY(child<QLabel>(report, "NichtGeaendertLabel")->isVisible());
        for (int row = 0; row < report->list()->count(); ++row) {
          listed << report->list()->item(row)->text();
        }
        click(report, "OKBtn");
      });
      click(dialog, "NeuberechnungBtn");
      QVERIFY(!dialog->isVisible());
    });
    s.commands().changeTableAction()->trigger();
    QCOMPARE(listed, QStringList{"Column 2: Nozzles and orifices/Orifice DIN 1952"});
    QCOMPARE(s.cell(1, TableRow::V1), QString("Diameter of pipe D in mm: 200.000"));
    QCOMPARE(s.cell(2, TableRow::DpSmall), orifice);
    QVERIFY(s.window.inputs() == before);
  }

  // Columns without a roughness ask "Rauhigkeitswerte" for each column unless the value is to
  // serve them all.
  void tableRunAsksTheRoughnessPerColumnOrOnce() {
    Session s;
    s.calculate({1, 1}, {"100", "1"}, "0.5");
    s.calculate({1, 1}, {"100", "2"}, "0.5");
    typeInto(s.window, "Menge_Edit", "20");
    TTabelleAendern* dialog = s.commands().tableDialog();
    TRauDialog2* roughness = dialog->roughnessDialog();
    QStringList columns;
    // Each answer arms the next window: the second column's question, then the report.
    std::function<void()> answer = [&] {
      columns << child<QLabel>(roughness, "SpalteLabel")->text();
      QCOMPARE(child<QLabel>(roughness, "ElementLabel")->text(), QString("circular/1"));
      roughness->forAllBox()->setChecked(false);
      setText(roughness, "RauhigkeitEdit", "0,2");
      if (columns.size() == 1) {
        whenOpen(roughness, answer);
      } else {
        whenOpen(dialog->endDialog(), [&] { click(dialog->endDialog(), "OKBtn"); });
      }
      click(roughness, "OKBtn");
    };
    whenOpen(dialog, [&] {
      QTest::mouseClick(child<QCheckBox>(dialog, "DurchmesserCheck"), Qt::LeftButton);
      whenOpen(roughness, answer);
      click(dialog, "NeuberechnungBtn");
    });
    s.commands().changeTableAction()->trigger();
    QCOMPARE(columns, (QStringList{"Tabellenspalte 1", "Tabellenspalte 2"}));
    QCOMPARE(s.cell(1, TableRow::Roughness), QString("0.200"));
    QCOMPARE(s.cell(2, TableRow::Flow), QString("20.000"));
  }

  void curveIsForLiquidsAndATableWithValues() {
    Session s;
    s.commands().curveAction()->trigger();
    QCOMPARE(s.messages.texts().last(),
             QString("In the table are no values. So i can not calculate the diagram!\nLook "
                     "Help!!"));
    s.calculate({10, 1}, {"5"});
    s.window.SetGas(true);
    s.commands().curveAction()->trigger();
    QCOMPARE(s.messages.texts().last(), QString("This function is available for liquids only!"));
    QVERIFY(!s.commands().diagram()->isVisible());
  }

  // 1 .. 10 m³/h in 20 points through 10 m of 100 mm pipe; the diagram prints on one landscape
  // page and its data goes to the clipboard, a CSV file, a PNG picture and a PDF file.
  void curveIsDrawnPrintedAndCopied() {
    Session s;
    s.calculate({1, 1}, {"100", "10"});
    TAnlagenkennlinie_Dlg* dialog = s.commands().curveDialog();
    whenOpen(dialog, [&] {
      QCOMPARE(dialog->fromEdit()->text(), QString("1"));
      QCOMPARE(dialog->toEdit()->text(), QString("10"));
      QCOMPARE(dialog->unitList()->currentText(), QString("m³/h"));
      QCOMPARE(dialog->pointsEdit()->text(), QString("20"));
      click(dialog, "BerechnenBtn");
      QVERIFY(!dialog->isVisible());
    });
    s.commands().curveAction()->trigger();
    TKurve* diagram = s.commands().diagram();
    QVERIFY(diagram->isVisible());
    QCOMPARE(diagram->data().points.size(), std::size_t(20));
    QCOMPARE(diagram->units().pressure, std::string("mbar"));
    QCOMPARE(child<QLabel>(diagram, "MediumLabel")->text(), QString("Water"));
    QCOMPARE(child<QLabel>(diagram, "DichteLabel")->text(), QString("Density in kg/m³: 998.2"));
    QCOMPARE(child<QLabel>(diagram, "ZustandLabel")->text(), QString("liquid"));
    // The plot has ink: the curve is drawn in blue.
    const QImage plot = diagram->view()->grab().toImage();
    bool blue = false;
    for (int y = 0; y < plot.height() && !blue; y += 2) {
      for (int x = 0; x < plot.width() && !blue; x += 2) {
        const QColor c = plot.pixelColor(x, y);
        blue = c.blue() > 120 && c.red() < 60;
      }
    }
    QVERIFY(blue);

    click(diagram, "KopierenBtn");
    const QStringList lines = QApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 21);
    QCOMPARE(lines[0], QString("Rate of flow in m³/h\tPressure drop in mbar"));
    QCOMPARE(lines[1], QString("1.000\t0.026"));  // 2.64666e-5 bar
    QVERIFY(lines[2].startsWith("1.474\t"));
    QCOMPARE(lines[20], QString("10.000\t1.579"));

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    dialogs.pdf = folder.filePath("printed.pdf");
    click(diagram, "DruckenBtn");
    const QString info = run("pdfinfo", {dialogs.pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\n")), qPrintable(info));
    QVERIFY2(landscapeA4(info), qPrintable(info));
    // The ligatures of the font ("ﬂ") are read as their letters.
    const QString text = run("pdftotext", {dialogs.pdf, "-"})
                             .replace(QChar(0xFB01), "fi")
                             .replace(QChar(0xFB02), "fl");
    for (const QString& expected :
         {QString("Strelo 5.0 for Windows - NONAME.DRU"), QString("Flow medium: Water"),
          QString("Density in kg/m³: 998.2"), QString("Rate of flow (m³/h)"),
          QString("Pressure drop (mbar)")}) {
      QVERIFY2(text.contains(expected), qPrintable(expected + " not in:\n" + text));
    }

    const QString csvName = folder.filePath("curve.csv");
    dialogs.names = {csvName};
    click(diagram, "CsvBtn");
    QFile csv(csvName);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 21);
    QCOMPARE(rows[20].section(',', 0, 0), QString("10"));

    const QString pngName = folder.filePath("curve.png");
    dialogs.names = {pngName};
    click(diagram, "SpeichernBtn");
    const QImage picture(pngName);
    QCOMPARE(picture.size(), QSize(1400, 900));
    const QString pdfName = folder.filePath("curve.pdf");
    dialogs.names = {pdfName};
    click(diagram, "SpeichernBtn");
    QVERIFY(landscapeA4(run("pdfinfo", {pdfName})));

    // A file that cannot be written is reported.
    dialogs.names = {folder.filePath("no such folder/curve.png")};
    click(diagram, "SpeichernBtn");
    QVERIFY(s.messages.texts().last().contains("curve.png"));
    diagram->close();
  }

  // The dialog refuses numbers it cannot use and stays open when the curve cannot be drawn.
  void curveDialogStaysOpenForAnotherRange() {
    Session s;
    s.calculate({9, 2}, {"100", "50"}, "50");
    TAnlagenkennlinie_Dlg* dialog = s.commands().curveDialog();
    whenOpen(dialog, [&] {
      setText(dialog, "PunkteEdit", "1");
      click(dialog, "BerechnenBtn");
      QVERIFY(s.messages.texts().last().contains("Minimal value: 2"));
      QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(dialog->pointsEdit()));
      setText(dialog, "PunkteEdit", "10");
      setText(dialog, "VonEdit", "0.1");
      setText(dialog, "BisEdit", "1");
      click(dialog, "BerechnenBtn");  // the orifice is laminar at these flows
      QVERIFY(
          s.messages.texts().last().startsWith("Calculating of the element \"Orifice "
                                               "sharp-edged:\""));
      QVERIFY(dialog->isVisible());
      setText(dialog, "VonEdit", "40");
      setText(dialog, "BisEdit", "60");
      click(dialog, "BerechnenBtn");
      QVERIFY(!dialog->isVisible());
    });
    s.commands().curveAction()->trigger();
    QVERIFY(s.commands().diagram()->isVisible());
    s.commands().diagram()->close();
  }

  // A table of only a height difference gives a flat curve, which is drawn at once.
  void flatCurveIsDrawn() {
    Session s;
    s.calculate({10, 1}, {"10"});
    TAnlagenkennlinie_Dlg* dialog = s.commands().curveDialog();
    whenOpen(dialog, [&] { click(dialog, "BerechnenBtn"); });
    s.commands().curveAction()->trigger();
    TKurve* diagram = s.commands().diagram();
    QVERIFY(diagram->isVisible());
    QCOMPARE(diagram->units().pressure, std::string("mbar"));
    QVERIFY(!diagram->view()->grab().isNull());
    diagram->close();
  }
};

QTEST_MAIN(RecalculationWindowsTest)
#include "recalculation_windows_test.moc"
