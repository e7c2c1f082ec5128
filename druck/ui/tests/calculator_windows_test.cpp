// The economic diameter windows and the small calculators driven like a user does: opened from
// the "&Calculate" menu with what they take from the main window, calculated (values of the
// tools' own tests), cleared by every input or unit change, and their copy buttons filling the
// main window.
#include "ui/calculate_tools.h"
#include "ui/calculator_dialogs.h"
#include "ui/economic_diameter_dialog.h"
#include "ui/main_window.h"
#include "ui/table_document.h"
#include "ui/tests/tool_test_support.h"
#include "ui/tests/ui_test_support.h"
#include "ui/vapour_pressure_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace druck;

namespace {

// Selecting all first makes the keystrokes replace the field's old text instead of appending to
// it; the comparison then fails the test if the field dropped any typed character.
void type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QCOMPARE(edit->text(), text);
}

// Buttons are looked up by object name, such as "CalculateBtn" or "CopyBtn", and clicked like a
// user would click them.
void press(QDialog* dialog, const char* button) {
  QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
}

// Calculates the main window's current inputs into a table column (roughness 0.1 mm).
void calculateColumn(TMyWindow& window) {
  // The answer object stays alive until this function returns, so it covers the whole calculation
  // started by the click on the next line.
  RoughnessAnswer roughness(window, true, "0.1");
  window.BerechnungsschalterClick();
}

// Opens a tool from the menu, runs `steps` inside it and checks that they ran.
void open(TMyWindow& window, const QString& item, QDialog* dialog, std::function<void()> steps) {
  // The test fails with the item's text as its message if the menu entry is missing or disabled.
  QAction* action = calculateItem(window, item);
  QVERIFY2(action != nullptr && action->isEnabled(), qPrintable(item));
  // The watcher is built before the action is triggered so that it is already waiting when the
  // dialog opens; after `trigger` returns, `done` tells whether the steps actually ran.
  WhenShown shown(dialog, std::move(steps));
  action->trigger();
  QVERIFY2(*shown.done, qPrintable(item));
}

}  // namespace

// QtTest runs each private slot as one test, and each test builds its own main window, so no test
// sees another test's inputs or table columns.
class CalculatorWindowsTest : public QObject {
  Q_OBJECT

 private:
  // The directory lives as long as the test object, so the data file written in `init` stays in
  // place for every test; QTemporaryDir deletes it when the object is destroyed.
  QTemporaryDir m_dir;

 private slots:
  // QtTest calls `init` before every test function, so each test gets a fresh one-record database
  // file, with tab-separated fields and a CRLF line end.
  void init() {
    QVERIFY(m_dir.isValid());
    QFile file(m_dir.filePath("DADRU.DAD"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "Water\tH2O\t18.015\t0\t100\t1\t-7.76451\t1.45838\t-2.7758\t-1.23303\t275\t647"
        "\t647.3\t221.2\t0.9982\t293.15\t0.356\r\n");
    file.close();
    // This must run before any window is created, because the tests expect the program to read its
    // data directory from this variable.
    qputenv("DRUCK_DATA_DIR", m_dir.path().toUtf8());
  }

  void economicDiameterOfALiquid() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    // Typing a flow into the main window first shows that the tool picks it up when it opens and
    // calculates at once.
    typeInto(window, "Menge_Edit", "10");
    TNennw_Fl_Dlg* dialog = window.calculateTools()->economicLiquid();
    open(window, "Economic diameter of pipe &liquid...", dialog, [&] {
      QCOMPARE(dialog->windowTitle(), QString("Economic diameter of pipe - Liquid"));
      // The main window's volume flow, calculated at once.
      QCOMPARE(dialog->flowEdit()->text(), QString("10"));
      const QStringList lines = dialog->report()->toPlainText().split('\n');
      QCOMPARE(lines.size(), 12);
      QCOMPARE(lines[1], QString::fromUtf8("of 10 m³/h:"));
      QCOMPARE(lines[4], QString("Optiaml pipe diameter about: 43 mm"));
      QCOMPARE(lines[11], QString("Possible diameter: DN 65 ==> Velocity 0.84 m/s"));
      // "Output metric" off: the same flow in inches at once.
      QTest::mouseClick(dialog->metricBox(), Qt::LeftButton);
      QVERIFY(dialog->report()->toPlainText().contains("Small viscosity (10^-5 sq.ft./s)"));
      // An empty flow is taken as 1.0.
      dialog->flowEdit()->clear();
      press(dialog, "CalculateBtn");
      QCOMPARE(dialog->flowEdit()->text(), QString("1.0"));
      QVERIFY(dialog->report()->toPlainText().contains(QString::fromUtf8("of 1.0 m³/h:")));
      // An unreadable flow: the window's message and no report.
      type(dialog->flowEdit(), "1,2,3");
      press(dialog, "CalculateBtn");
      QCOMPARE(messages.texts(),
               QStringList{"Incorrect or no input in the input field!\nPlease adjust it!"});
      QVERIFY(dialog->report()->toPlainText().isEmpty());
      press(dialog, "CancelBtn");
    });
  }

  void economicDiameterOfAGasWithAMassFlowInTheMainWindow() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    // Index 1 of the main window's flow kind is the mass flow case; the gas tool then opens with
    // an empty flow in m³/h and no report.
    window.findChild<QComboBox*>("Stromart_Combo")->setCurrentIndex(1);
    TNennw_Ga_Dlg* dialog = window.calculateTools()->economicGas();
    open(window, "Economic diameter of pipe &gas...", dialog, [&] {
      QCOMPARE(dialog->windowTitle(), QString("Economic diameter of pipe - Gas"));
      QVERIFY(dialog->flowEdit()->text().isEmpty());
      QCOMPARE(dialog->flowUnit()->currentText(), QString::fromUtf8("m³/h"));
      QVERIFY(dialog->report()->toPlainText().isEmpty());
      type(dialog->flowEdit(), "0,8");
      press(dialog, "CalculateBtn");
      const QStringList lines = dialog->report()->toPlainText().split('\n');
      QCOMPARE(lines[0], QString("Economic diameter of pipe for a rate of flow"));
      QCOMPARE(lines[5], QString("Possible diameter: DN 10 ==> Velocity 2.83 m/s"));
      press(dialog, "CancelBtn");
    });
  }

  // With no table columns the pressure field starts at "0,00" and the result is already
  // calculated, so the tool works on an empty table too.
  void headFromTheTablesTotal() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    TFoerderhoehe_Dlg* dialog = window.calculateTools()->head();
    open(window, "&Head...", dialog, [&] {
      // An empty table: 0 bar, computed at once with the medium's density.
      QCOMPARE(dialog->windowTitle(), QString("Calculate head"));
      QCOMPARE(dialog->field(kHeadPressure)->text(), QString("0,00"));
      QCOMPARE(dialog->field(kHeadDensity)->text(), QString("998.2"));
      QCOMPARE(dialog->result()->text(), QString(" 0.0 m"));
      type(dialog->field(kHeadPressure), "1");
      // Any edit clears the shown result, so a stale head never sits next to changed inputs.
      QVERIFY(dialog->result()->text().isEmpty());
      press(dialog, "CalculateBtn");
      // 1 bar with 998.2 kg/m³ gives 100000 / (998.2 · 9.81) ≈ 10.2 m, which is 33.5 ft.
      QCOMPARE(dialog->result()->text(), QString("10.2 m"));
      QCOMPARE(dialog->secondResult()->text(), QString("(= 33.5 ft.)"));
      // Another unit clears the result.
      dialog->unitList(kHeadPressure)->setCurrentText("mbar");
      QVERIFY(dialog->result()->text().isEmpty());
      QVERIFY(dialog->secondResult()->text().isEmpty());
      type(dialog->field(kHeadDensity), "dense");
      press(dialog, "CalculateBtn");
      // A density that cannot be read names its field in the message, and focus goes back to that
      // field so the user can correct it.
      QCOMPARE(messages.texts(),
               QStringList{"Incorrect input in the input field\n\"Weight density:\"!"});
      QCOMPARE(dialog->focusWidget(), dialog->field(kHeadDensity));
      press(dialog, "CloseBtn");
    });
  }

  void npshWithTheVapourPressureDatabase() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    TNPSHDialog* dialog = window.calculateTools()->npsh();
    TDaDruDialog* database = window.vapourPressureDialog();
    // The database dialog opens only from inside the NPSH tool, so its watcher is set up before
    // the tool opens; calling `editingFinished` directly makes the dialog take the temperature
    // without moving the focus.
    WhenShown databaseShown(database, [database] {
      database->temperatureEdit()->setText("100");
      QMetaObject::invokeMethod(database->temperatureEdit(), "editingFinished");
      QTest::mouseClick(database->button("CopyBothBtn"), Qt::LeftButton);
    });
    open(window, "&NPSH...", dialog, [&] {
      QCOMPARE(dialog->field(kNpshSuction)->text(), QString("1,000"));
      QCOMPARE(dialog->field(kNpshDensity)->text(), QString("998.2"));
      type(dialog->field(kNpshVapour), "2");
      press(dialog, "CalculateBtn");
      QCOMPARE(dialog->result()->text(), QString("0.0 m"));
      // Water at 100 °C from the database: 1.014 bar and 939 kg/m³.
      dialog->unitList(kNpshVapour)->setCurrentText("psi");
      press(dialog, "DatabaseBtn");
      QCOMPARE(dialog->field(kNpshVapour)->text(), QString("1.014"));
      QCOMPARE(dialog->unitList(kNpshVapour)->currentText(), QString("bar"));
      QCOMPARE(dialog->field(kNpshDensity)->text(), QString("939"));
      // Copying values from the database counts as an input change, so the old result is cleared.
      QVERIFY(dialog->result()->text().isEmpty());
      // (1.5 − 1.014) bar · 10.2/939 · 1000 = 5.28 m.
      type(dialog->field(kNpshSuction), "1.5");
      press(dialog, "CalculateBtn");
      QCOMPARE(dialog->result()->text(), QString("5.3 m"));
      press(dialog, "CloseBtn");
    });
    // This confirms that the nested database steps really ran, and did not silently pass by never
    // being shown.
    QVERIFY(*databaseShown.done);
  }

  void velocityToRateOfFlowCopiesIntoTheMediumWindow() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    typeInto(window, "Menge_Edit", "10");
    typeInto(window, "Va1_Edit", "50");
    // The velocity tool takes its start values from the table's last calculation, so one column is
    // calculated first.
    calculateColumn(window);
    QCOMPARE(window.document().table().calculationCount(), 1);
    Tgeschw_v* dialog = window.calculateTools()->flowFromVelocity();
    open(window, "&Velocity to rate of flow...", dialog, [&] {
      // The velocity of the last calculation, 10 m³/h in 50 mm: 1.41 m/s, and its flow.
      QCOMPARE(dialog->field(kFlowFromVelocityVelocity)->text(), QString("1.41"));
      QCOMPARE(dialog->field(kFlowFromVelocityDiameter)->text(), QString("50"));
      // The displayed 1.41 m/s is what gets reused: 1.41 · π/4 · 0.05² · 3600 = 9.97 m³/h, not the
      // original 10.
      QCOMPARE(dialog->result()->text(), QString::fromUtf8("9.97 m³/h"));
      type(dialog->field(kFlowFromVelocityVelocity), "1");
      // Changing an input disables copying until a new result exists, so a stale flow cannot be
      // copied.
      QVERIFY(!dialog->findChild<QPushButton*>("CopyBtn")->isEnabled());
      type(dialog->field(kFlowFromVelocityDiameter), "100");
      press(dialog, "CalculateBtn");
      // 1 m/s in 100 mm: π/4 · 0.1² · 3600 = 28.27 m³/h, or 124.49 US gal/min.
      QCOMPARE(dialog->result()->text(), QString::fromUtf8("28.27 m³/h"));
      QCOMPARE(dialog->secondResult()->text(), QString("(= 124.49 gal/min)"));
      press(dialog, "CopyBtn");
    });
    // Copying writes the flow back into the main window's medium panel as a volume flow (kind 0)
    // in m³/h.
    const MediumPanel medium = window.mediumPanel();
    QCOMPARE(medium.flowText, std::string("28.27"));
    QCOMPARE(medium.flowKind, 0);
    QCOMPARE(FlowUnitLabel(medium), std::string_view("m³/h"));
  }

  void rateOfFlowToVelocity() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    typeInto(window, "Menge_Edit", "10");
    window.findChild<QComboBox*>("Menge_Einheit")->setCurrentText("l/s");
    Tv_geschw* dialog = window.calculateTools()->velocityFromFlow();
    open(window, "&Rate of flow to velocity...", dialog, [&] {
      // 10 l/s = 36 m³/h in the element's 100 mm: 1.27 m/s, computed at once.
      QCOMPARE(dialog->unitList(kVelocityFromFlowFlow)->currentText(), QString("l/s"));
      QCOMPARE(dialog->result()->text(), QString("1.27 m/s"));
      QCOMPARE(dialog->secondResult()->text(), QString("( = 4.18 ft./s)"));
      // A zero diameter leaves no result but also shows no message, unlike the other tools'
      // invalid inputs.
      type(dialog->field(kVelocityFromFlowDiameter), "0");
      press(dialog, "CalculateBtn");
      QVERIFY(dialog->result()->text().isEmpty());
      QVERIFY(messages.shown.empty());
      press(dialog, "CloseBtn");
    });
  }

  void normalToWorkingVolumeSwitchesTheMediumToGas() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    TNorm_in_Betrieb_Dlg* dialog = window.calculateTools()->normalToWorking();
    open(window, "Normal-m³ to Working-m³...", dialog, [&] {
      // The gas data's start values: 300 °C and 1 bar.
      QCOMPARE(dialog->unitList(kNormalFlow)->currentText(), QString::fromUtf8("Nm³/h"));
      QCOMPARE(dialog->field(kNormalTemperature)->text(), QString("300"));
      QCOMPARE(dialog->field(kNormalPressure)->text(), QString("1"));
      type(dialog->field(kNormalTemperature), "20");
      type(dialog->field(kNormalPressure), "1.01325");
      type(dialog->field(kNormalFlow), "100");
      press(dialog, "CalculateBtn");
      // At normal pressure only the temperature scales the flow: 100 · 293.15 / 273.15 = 107.322
      // m³/h.
      QCOMPARE(dialog->result()->text(), QString::fromUtf8("107.322 m³/h"));
      QCOMPARE(dialog->secondResult()->text(), QString("(= 472.525 gal/min)"));
      type(dialog->field(kNormalPressure), "0");
      // As soon as the pressure is 0 the copy button is disabled; pressing Calculate then reports
      // that the pressure must be above zero.
      QVERIFY(!dialog->findChild<QPushButton*>("CopyBtn")->isEnabled());
      press(dialog, "CalculateBtn");
      QCOMPARE(messages.texts(),
               QStringList{"The input in the input field \n>> Pressure (abs.): << \nmust be "
                           "bigger than zero!"});
      type(dialog->field(kNormalPressure), "2");
      dialog->unitList(kNormalFlow)->setCurrentText(QString::fromUtf8("Nm³/min"));
      press(dialog, "CalculateBtn");
      // 100 Nm³/min at 20 °C and 2 bar: 100 · 293.15/273.15 · 1.01325/2 = 54.372 m³/min.
      QCOMPARE(dialog->result()->text(), QString::fromUtf8("54.372 m³/min"));
      press(dialog, "CopyBtn");
    });
    // Copying switches the medium to gas and carries over the flow, its time unit, the temperature
    // and the pressure; the element quantity becomes 1.
    const MediumPanel medium = window.mediumPanel();
    QVERIFY(medium.isGas);
    QCOMPARE(medium.flowText, std::string("54.372"));
    QCOMPARE(FlowUnitLabel(medium), std::string_view("m³/min"));
    QCOMPARE(medium.temperatureInText, std::string("20"));
    QCOMPARE(medium.pressureText, std::string("2"));
    QCOMPARE(window.elementPanel().quantityText, std::string("1"));
  }

  void kvAndCvCopyIntoTheElementWindow() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    typeInto(window, "Va1_Edit", "50");
    Tkv_in_Zeta_Dlg* kv = window.calculateTools()->kv();
    open(window, "kv value to resistance coefficient...", kv, [&] {
      QCOMPARE(kv->field(kValveDiameter)->text(), QString("50"));
      // The diameter comes from the main window's 50 mm, and the field takes at most six
      // characters.
      QCOMPARE(kv->field(kValveDiameter)->maxLength(), 6);
      type(kv->field(kValveValue), "10");
      press(kv, "CalculateBtn");
      // kv 10 in 5 cm: 16 · 5⁴ / 10² = 100.000.
      QCOMPARE(kv->result()->text(), QString("100.000"));
      press(kv, "CopyBtn");
    });
    ElementPanel element = window.elementPanel();
    // Copying makes the element the resistance coefficient element {10, 2} and fills its diameter
    // and coefficient fields.
    QCOMPARE(element.kind, (ElementKind{10, 2}));
    QCOMPARE(element.title, std::string("Diverse - Resistance coefficient"));
    QCOMPARE(element.fields[0].text, std::string("50"));
    QCOMPARE(element.fields[1].text, std::string("100.000"));

    TCv_in_ZetaDlg* cv = window.calculateTools()->cv();
    open(window, "Cv value to resistance coefficient...", cv, [&] {
      QCOMPARE(cv->windowTitle(), QString("Conversion Cv value to resistance coefficient"));
      type(cv->field(kValveValue), "0");
      press(cv, "CalculateBtn");
      // A Cv of 0 produces exactly one message, and no result is computed.
      QCOMPARE(messages.texts().size(), 1);
      type(cv->field(kValveValue), "10");
      cv->unitList(kValveDiameter)->setCurrentText("in.");
      type(cv->field(kValveDiameter), "2");
      press(cv, "CalculateBtn");
      // Cv 10 = kv 8.6 in 5.08 cm: 16·5.08⁴/8.6² = 144.0715.
      QCOMPARE(cv->result()->text(), QString("144.071"));
      press(cv, "CopyBtn");
    });
    element = window.elementPanel();
    QCOMPARE(element.fields[0].text, std::string("2"));
    // The inch unit is copied as unit index 1 of the element's diameter field, together with the
    // typed "2".
    QCOMPARE(element.fields[0].unitIndex, 1);
    QCOMPARE(element.fields[1].text, std::string("144.071"));
  }

  void volumeOfPipeOverTheTablesColumns() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    QAction* item = calculateItem(window, "V&olume of pipe/Filling time...");
    // The tool needs calculated columns, so its menu item stays disabled on an empty table.
    QVERIFY(!item->isEnabled());
    // Two pipes of 100 mm × 10 m and a bend between them.
    typeInto(window, "Menge_Edit", "10");
    typeInto(window, "Va2_Edit", "10");
    calculateColumn(window);
    chooseElement(window, {4, 1});
    calculateColumn(window);
    chooseElement(window, {1, 1});
    // The pipe length is typed again for the third column, so both pipes are 10 m long.
    typeInto(window, "Va2_Edit", "10");
    calculateColumn(window);
    QCOMPARE(window.document().table().calculationCount(), 3);
    QVERIFY(item->isEnabled());
    TInhaltDlg* dialog = window.calculateTools()->pipeVolume();
    open(window, "V&olume of pipe/Filling time...", dialog, [&] {
      QCOMPARE(dialog->fromCounter()->value(), 1);
      QCOMPARE(dialog->toCounter()->value(), 3);
      // The counters span the table's columns, and the upper limit equals the calculation count of
      // 3.
      QCOMPARE(dialog->toCounter()->maximum(), 3);
      QCOMPARE(dialog->field(0)->text(), QString("10.000"));
      // 2 · π/4 · 0.1² · 10 = 0.157 m³; at 10 m³/h 56.55 s.
      QCOMPARE(dialog->result()->text(), QString::fromUtf8("0.16 m³"));
      QCOMPARE(dialog->secondResult()->text(), QString("56.55 s"));
      QVERIFY(dialog->findChild<QLabel*>("NoteLabel")->text().contains("straight pipes only"));
      // A counter recomputes at once: the first pipe alone.
      dialog->toCounter()->setValue(1);
      // One pipe alone holds π/4 · 0.1² · 10 = 0.0785 m³, shown in litres as 78.54 l.
      QCOMPARE(dialog->result()->text(), QString("78.54 l"));
      // The bend alone holds nothing.
      dialog->fromCounter()->setValue(2);
      dialog->toCounter()->setValue(2);
      QCOMPARE(dialog->result()->text(), QString("0.00 l"));
      // Typing a flow clears; "&New calculation" computes: 0.157 m³ at 1 m³/h, 9.42 min.
      dialog->toCounter()->setValue(3);
      dialog->fromCounter()->setValue(1);
      type(dialog->field(0), "1");
      QVERIFY(dialog->result()->text().isEmpty());
      // After the flow is typed the result is cleared and the button reads "&New calculation"
      // until it is pressed.
      QCOMPARE(dialog->calculateButton()->text(), QString("&New calculation"));
      press(dialog, "CalculateBtn");
      QCOMPARE(dialog->secondResult()->text(), QString("9.42 min"));
      // Another unit recomputes: 1 l/s = 3.6 m³/h, 2.62 min.
      dialog->unitList(0)->setCurrentText("l/s");
      // Changing the unit recomputes without a click: 1 l/s is 3.6 m³/h, and 0.157 / 3.6 h is 2.62
      // min.
      QCOMPARE(dialog->secondResult()->text(), QString("2.62 min"));
      press(dialog, "CloseBtn");
    });
  }
};

// QTEST_MAIN creates the application and runs every test slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CalculatorWindowsTest)
#include "calculator_windows_test.moc"
