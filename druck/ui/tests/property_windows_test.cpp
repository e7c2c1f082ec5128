// The property windows driven like a user does: each source opened from its button or menu item
// fills the medium panel; the air and gas pressures; the missing-file warnings; the user database
// with its editor; the vapour pressure window with its copy targets.
#include "ui/input_windows.h"
#include "ui/main_window.h"
#include "ui/property_dialogs.h"
#include "ui/tests/ui_test_support.h"
#include "ui/user_database_dialogs.h"
#include "ui/vapour_pressure_dialog.h"

#include "engine/data_location.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace druck;

namespace {

// One record of the user database laid out as the file holds it (see the core's tests).
QByteArray record(const QByteArray& name, bool liquid, const QByteArray& t, const QByteArray& p,
                  const QByteArray& rho, const QByteArray& eta) {
  // The record is 1537 bytes, all zero at first. Each text goes at its offset as one length byte
  // followed by the text, so a text must fit in 255 bytes. Byte 256 holds the liquid flag (1 for
  // liquid, 0 for gas), and the last 256 bytes stay zero.
  QByteArray bytes(1537, '\0');
  const auto put = [&](int offset, const QByteArray& text) {
    // The length byte comes before the text, so "Biogas" at offset 0 sets byte 0 to 6 and bytes 1
    // to 6 to the name.
    bytes[offset] = static_cast<char>(text.size());
    // replace() over a length equal to the text's size overwrites the zero padding in place, so
    // the record keeps its 1537 bytes.
    bytes.replace(offset + 1, text.size(), text);
  };
  put(0, name);
  // Biogas is written with false here, which is why the editor shows it with the gas button
  // checked.
  bytes[256] = liquid ? 1 : 0;
  put(257, t);
  put(513, p);
  put(769, rho);
  put(1025, eta);
  return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // If the open fails, QVERIFY records the failure and returns from this helper only, so the
  // calling test goes on without the file.
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as an empty array, so comparing two such files would
  // succeed.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a line edit of the main window by object name; `unit` below does the same for a combo
// box's shown text.
QString text(TMyWindow& window, const char* name) {
  return window.findChild<QLineEdit*>(name)->text();
}

QString unit(QWidget& window, const char* name) {
  return window.findChild<QComboBox*>(name)->currentText();
}

// Runs `steps` inside the next modal dialog, then returns when the dialog has closed.
void whileOpen(QObject* context, std::function<void()> steps) {
  // The function returns at once. With a zero delay the steps run the next time the event loop
  // processes events, which in these tests is the modal loop started by the click or trigger that
  // follows. If `context` is destroyed first, the call is dropped. A call made inside the steps
  // waits in turn for the next nested dialog.
  QTimer::singleShot(0, context, std::move(steps));
}

// Matches menu and item texts exactly, including the ampersand of the mnemonic. It returns nullptr
// when either is absent, which the first test checks before using the action.
QAction* menuItem(TMyWindow& window, const QString& menu, const QString& item) {
  for (QAction* top : window.menuBar()->actions()) {
    if (top->text() != menu) continue;
    for (QAction* action : top->menu()->actions()) {
      if (action->text() == item) return action;
    }
  }
  return nullptr;
}

// Where the vapour pressure window's copy buttons put their values.
struct RecordingTarget : VapourPressureTarget {
  // The NPSH copy fills this and the density. The pump-design copy fills only this, so a density
  // left empty shows that setDensity was never called.
  void setVapourPressure(const QString& bar, int celsius) override {
    pressure = bar;
    temperature = celsius;
  }
  void setDensity(const QString& kgM3) override { density = kgM3; }
  QString pressure;
  QString density;
  // -999 marks that no copy has set a temperature yet.
  int temperature = -999;
};

}  // namespace

// Each private slot is one test. Qt Test calls init() before each one, so every test starts from
// freshly written data files and with no user copy of USER.DAT.
class PropertyWindowsTest : public QObject {
  Q_OBJECT

 private:
  // The directory is created once with the test object and holds the data files that init()
  // rewrites.
  QTemporaryDir m_data;

  // Builds paths to the shipped data files inside the temporary directory.
  QString dataPath(const char* name) const { return m_data.filePath(name); }
  QString userCopy() const {
    // This is the user's own copy, kept apart from the data directory. The editor tests read this
    // file to see what a save wrote and compare it with the shipped USER.DAT.
    return QString::fromStdString((userDataDir() / "USER.DAT").string());
  }

 private slots:
  void init() {
    // The directory can fail to be created; without it, every write below would go nowhere.
    QVERIFY(m_data.isValid());
    // Two gas rows, so the gases dialog lists 2 names.
    writeFile(dataPath("GASE.STW"),
              "Nitrogen\tN2\t28.02\t-210\t-195.8\t0\t16.6\t20\t17.6\r\n"
              "Hydrogen\tH2\t2.016\t-259.2\t-252.9\t20\t8.9\t100\t10.4\r\n");
    // The \xFC byte is a Latin-1 ü, which the liquids test expects to see shown as "flü.".
    writeFile(dataPath("MEDIEN.STW"),
              "Ethanol\tC2H5OH, fl\xFC.\t-114.1\t78.3\t0\t806.3\t1786\t20\t789.4\t1200\r\n");
    // A single row, so the vapour pressure window lists 1 name.
    writeFile(dataPath("DADRU.DAD"),
              "Water\tH2O\t18.015\t0\t100\t1\t-7.76451\t1.45838\t-2.7758\t-1.23303\t275\t647"
              "\t647.3\t221.2\t0.9982\t293.15\t0.356\r\n");
    // Three records of 1537 bytes each: a liquid, a gas and a liquid. The editor and the US-unit
    // tests count on this order.
    writeFile(dataPath("USER.DAT"),
              record("Glycol 40%", true, "20", "", "1056", "3500") +
                  record("Biogas", false, "35", "1100", "1.15", "13.5") +
                  record("Brine", true, "-10", "", "1180", "5200"));
    // Set before any window is built in a test, so every test sees the temporary directory's path.
    qputenv("DRUCK_DATA_DIR", m_data.path().toUtf8());
    // Removing the user copy makes each test start as if the user had never saved; the editor test
    // then checks that its first save creates the file.
    QFile::remove(userCopy());
  }

  void everyPropertySourceIsEnabledInTheMenuAndThePanel() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    // The texts carry the mnemonic ampersands because menuItem compares them exactly.
    for (const char* item :
         {"Properties of &water...", "Properties of other &fluids...", "Properties of &air...",
          "Properties of &saturated steam...", "Properties of other &gases...",
          "User defined &database...", "User defined database &edit..."}) {
      QAction* action = menuItem(window, "&Flow Medium", item);
      QVERIFY2(action != nullptr && action->isEnabled(), item);
    }
    for (const char* button :
         {"Wasser_Btn", "Medien_Btn", "Luft_Btn", "Sattdampf_Btn", "Gase_Btn", "Ben_Daba_Btn"}) {
      QVERIFY2(window.findChild<QPushButton*>(button)->isEnabled(), button);
    }
  }

  // Water at 20 °C copies 998.2 and 1002 with "Liquid", as absolute viscosity in its first unit.
  void waterAt20DegreesFillsTheMediumPanel() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    // These combos are moved, and a medium name is typed, before the copy, so the later checks see
    // what the copy itself sets.
    window.findChild<QComboBox*>("Viskoart_Combo")->setCurrentIndex(1);
    window.findChild<QComboBox*>("Dichte_Einheit")->setCurrentIndex(1);
    typeInto(window, "Medium_Edit", "Oil");
    TWasser_Dialog* dialog = window.waterDialog();
    whileOpen(dialog, [dialog] {
      QVERIFY(dialog->selectTemperature(20));
      QCOMPARE(dialog->findChild<QLabel*>("Auswahl")->text(),
               QString::fromUtf8("20 °C (= 68 °F):   ρ = 998.2 kg/m³,   η = 1002 10⁻⁶ Pa s"));
      QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
    });
    // The click opens the modal dialog, and the steps queued above run inside it.
    QTest::mouseClick(window.findChild<QPushButton*>("Wasser_Btn"), Qt::LeftButton);
    QCOMPARE(text(window, "Medium_Edit"), QString("Water"));
    QCOMPARE(text(window, "Dichte_Edit"), QString("998.2"));
    QCOMPARE(text(window, "Visko_Edit"), QString("1002"));
    QCOMPARE(unit(window, "Dichte_Einheit"), QString::fromUtf8("kg/m³"));
    QCOMPARE(unit(window, "Viskoart_Combo"), QString("Abs.viscos."));
    QCOMPARE(unit(window, "Visko_Einheit"), QString("10-6 kg/ms"));
    QVERIFY(window.findChild<QRadioButton*>("Fluessig_Radio")->isChecked());
    // Copying a liquid leaves the gas data window hidden.
    QVERIFY(!window.gasWindow()->isVisible());
    QVERIFY(messages.shown.empty());
  }

  // A saturated-steam row makes the medium a gas with p1, T1 and T2 from the row.
  void saturatedSteamRowFillsTheGasData() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    TSattdampfDialog* dialog = window.steamDialog();
    whileOpen(dialog, [dialog] {
      QVERIFY(dialog->selectTemperature(150));
      QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
    });
    menuItem(window, "&Flow Medium", "Properties of &saturated steam...")->trigger();
    QCOMPARE(text(window, "Medium_Edit"), QString("Saturated steam"));
    // The steam copy carries density and viscosity with more digits than the dialog's row.
    QCOMPARE(text(window, "Dichte_Edit"), QString("2.547"));
    QCOMPARE(text(window, "Visko_Edit"), QString("13.90"));
    QVERIFY(window.findChild<QRadioButton*>("Gas_Radio")->isChecked());
    TGasdaten* gas = window.gasWindow();
    QVERIFY(gas->isVisible());
    // 4759.7 mbar is about 4.76 bar, the saturation pressure of water at 150 °C. Both temperatures
    // take the row's 150 °C, since the steam neither heats nor cools along the pipe.
    QCOMPARE(gas->findChild<QLineEdit*>("E_Druck_Edit")->text(), QString("4759.7"));
    QCOMPARE(unit(*gas, "E_Druck_Einheit"), QString("mbar"));
    QCOMPARE(gas->findChild<QLineEdit*>("E_Temp_Edit")->text(), QString("150"));
    QCOMPARE(gas->findChild<QLineEdit*>("A_Temp_Edit")->text(), QString("150"));
    QCOMPARE(unit(*gas, "E_Temp_Einheit"), QString::fromUtf8("°C"));
    QCOMPARE(unit(*gas, "A_Temp_Einheit"), QString::fromUtf8("°C"));
    // A gas is one element.
    QVERIFY(!window.findChild<QLineEdit*>("Anzahl_Edit")->isEnabled());
  }

  // Air at 20 °C and 2000 mbar shows 2.38 (1.1881 · 2000/1000) and "(= 29 psi)".
  void airAtAnotherPressure() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    TLuftDialog* dialog = window.airDialog();
    QCOMPARE(dialog->pressureEdit()->text(), QString("1000"));
    // 1000 mbar is 14.5 psi, shown rounded to a whole number as 15.
    QCOMPARE(dialog->psiLabel()->text(), QString("(= 15 psi)"));
    whileOpen(dialog, [dialog, &messages] {
      TLuftDialog2* pressure = dialog->pressureDialog();
      // A text that is no pressure is refused and the window stays open.
      whileOpen(pressure, [pressure, &messages] {
        pressure->edit()->setText("abc");
        QTest::mouseClick(pressure->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
        // Only this message has been shown so far, so a refused input adds exactly one text.
        QCOMPARE(messages.texts(), QStringList{"Incorrect input!"});
        QVERIFY(pressure->isVisible());
        pressure->edit()->setText("2");
        // 2 bar becomes 2000 mbar in the air dialog, and 2000 mbar is 29.0 psi, shown as "(= 29
        // psi)".
        pressure->unitList()->setCurrentText("bar");
        QTest::mouseClick(pressure->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
      });
      QTest::mouseClick(dialog->findChild<QPushButton*>("DruckBtn"), Qt::LeftButton);
      QCOMPARE(dialog->pressureEdit()->text(), QString("2000"));
      QCOMPARE(dialog->psiLabel()->text(), QString("(= 29 psi)"));
      QVERIFY(dialog->selectTemperature(20));
      // The table cell shows two decimals (2.38), while the copy below carries 2.376.
      QCOMPARE(dialog->table()->item(10, 1)->text(), QString("2.38"));
      QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
    });
    QTest::mouseClick(window.findChild<QPushButton*>("Luft_Btn"), Qt::LeftButton);
    QCOMPARE(text(window, "Medium_Edit"), QString("air"));
    // 2.376 is about 1.1881 · 2000/1000 = 2.3762, rounded to three decimals.
    QCOMPARE(text(window, "Dichte_Edit"), QString("2.376"));
    QCOMPARE(text(window, "Visko_Edit"), QString("17.98"));
    QCOMPARE(window.gasWindow()->findChild<QLineEdit*>("E_Druck_Edit")->text(), QString("2000"));
    QCOMPARE(unit(*window.gasWindow(), "E_Druck_Einheit"), QString("mbar"));
    QCOMPARE(window.gasWindow()->findChild<QLineEdit*>("E_Temp_Edit")->text(), QString("20"));
  }

  // A gas of molar mass 28.02 at 0 °C and 1013 mbar shows "1,25".
  void diverseGasDensityFromTheFile() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    TStoffwerteGaseNeu* dialog = window.gasesDialog();
    whileOpen(dialog, [dialog] {
      // The two counted names are the two rows written to GASE.STW in init().
      QCOMPARE(dialog->names()->count(), 2);
      // The lower-case name still finds the row "Nitrogen", and the copy gives the file's
      // spelling.
      QVERIFY(dialog->selectName("nitrogen"));
      QVERIFY(dialog->selectTemperature(0));
      // This cell uses a decimal comma, but the medium panel receives "1.25". The value agrees
      // with the ideal-gas law: 101300 Pa · 0.02802 kg/mol / (8.314 · 273.15 K) ≈ 1.250 kg/m³.
      QCOMPARE(dialog->table()->item(0, 1)->text(), QString("1,25"));
      QCOMPARE(dialog->table()->item(0, 2)->text(), QString("16.6"));
      QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
    });
    QTest::mouseClick(window.findChild<QPushButton*>("Gase_Btn"), Qt::LeftButton);
    QCOMPARE(text(window, "Medium_Edit"), QString("Nitrogen"));
    QCOMPARE(text(window, "Dichte_Edit"), QString("1.25"));
    QCOMPARE(text(window, "Visko_Edit"), QString("16.6"));
    QVERIFY(window.findChild<QRadioButton*>("Gas_Radio")->isChecked());
    // With no pressure chosen in this dialog, the copy sets the gas pressure to 1013 mbar and T1
    // to the selected 0 °C.
    QCOMPARE(window.gasWindow()->findChild<QLineEdit*>("E_Druck_Edit")->text(), QString("1013"));
    QCOMPARE(window.gasWindow()->findChild<QLineEdit*>("E_Temp_Edit")->text(), QString("0"));
  }

  void diverseLiquidFromTheFile() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    // The window is put into gas mode first, so the checks below show that copying a liquid
    // switches it back.
    window.SetGas(true);
    TMedienDialog* dialog = window.liquidsDialog();
    whileOpen(dialog, [dialog] {
      // The Latin-1 byte written in init() appears here as ü.
      QVERIFY(dialog->findChild<QLabel*>("Stoff")->text().contains(QString::fromUtf8("flü.")));
      QVERIFY(dialog->selectTemperature(20));
      QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
    });
    menuItem(window, "&Flow Medium", "Properties of other &fluids...")->trigger();
    QCOMPARE(text(window, "Medium_Edit"), QString("Ethanol"));
    QCOMPARE(text(window, "Dichte_Edit"), QString("789.4"));
    QCOMPARE(text(window, "Visko_Edit"), QString("1200"));
    QVERIFY(window.findChild<QRadioButton*>("Fluessig_Radio")->isChecked());
    QVERIFY(!window.gasWindow()->isVisible());
    // A liquid re-enables the element count that a gas disables.
    QVERIFY(window.findChild<QLineEdit*>("Anzahl_Edit")->isEnabled());
  }

  void missingFilesGiveTheirWarningAndAnEmptyWindow() {
    // init() writes both files again before the next test, so removing and rewriting them affects
    // this test only.
    QFile::remove(dataPath("GASE.STW"));
    writeFile(dataPath("MEDIEN.STW"), "Oil\t\t-20\t300\t20\n");  // an incomplete triple
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    TStoffwerteGaseNeu* gases = window.gasesDialog();
    whileOpen(gases, [gases] {
      QCOMPARE(gases->names()->count(), 0);
      QVERIFY(!gases->copyButton()->isEnabled());
      // With no names the copy button is disabled, so the dialog is closed by rejecting it.
      gases->reject();
    });
    QTest::mouseClick(window.findChild<QPushButton*>("Gase_Btn"), Qt::LeftButton);
    TMedienDialog* liquids = window.liquidsDialog();
    whileOpen(liquids, [liquids] { liquids->reject(); });
    QTest::mouseClick(window.findChild<QPushButton*>("Medien_Btn"), Qt::LeftButton);
    // Each dialog shows its own warning once, in the order the buttons were clicked.
    QCOMPARE(messages.texts(),
             (QStringList{"The file \"GASE.STW\" was not found or is defect.\n"
                          "It is not possible to show the database.",
                          "The file \"MEDIEN.STW\" was not found or is defect.\n"
                          "It is not possible to show the database of liquids."}));
    // Rejecting both dialogs leaves the medium name the window starts with.
    QCOMPARE(text(window, "Medium_Edit"), QString("Water"));
  }

  // A USER.DAT of three records shows "Data record 1 of 3" and keeps its size after "Exit and
  // save"; the shipped copy is not written.
  void userDatabaseEditorSavesTheUsersCopy() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    TBen_Daba_Dlg* editor = window.userDatabaseEditor();
    whileOpen(editor, [editor] {
      QCOMPARE(editor->caption()->text(), QString("Data record 1 of 3"));
      QCOMPARE(editor->fields()->nameEdit()->text(), QString("Glycol 40%"));
      // Moving forward five from record 1 stops at the last record: 1 + 5 is past 3, so the
      // caption shows 3 of 3.
      QTest::mouseClick(editor->button("Forward5Btn"), Qt::LeftButton);
      QCOMPARE(editor->caption()->text(), QString("Data record 3 of 3"));
      QTest::mouseClick(editor->button("Back1Btn"), Qt::LeftButton);
      QCOMPARE(editor->fields()->nameEdit()->text(), QString("Biogas"));
      // Biogas was written with the liquid flag 0, so the gas button is checked.
      QVERIFY(editor->fields()->gasButton()->isChecked());
      QTest::mouseClick(editor->button("SaveBtn"), Qt::LeftButton);
    });
    menuItem(window, "&Flow Medium", "User defined database &edit...")->trigger();
    QVERIFY(messages.shown.empty());
    // Saving without changes writes all three records unchanged into the user copy, byte for byte
    // the same as the shipped file.
    QCOMPARE(QFileInfo(userCopy()).size(), qint64(3 * 1537));
    QCOMPARE(readFile(userCopy()), readFile(dataPath("USER.DAT")));

    // A new record edited and saved; "&Cancel" after further changes keeps the file.
    whileOpen(editor, [editor] {
      QTest::mouseClick(editor->button("NewBtn"), Qt::LeftButton);
      QCOMPARE(editor->caption()->text(), QString("Data record 4 of 4"));
      QTest::keyClicks(editor->fields()->nameEdit(), "Thermal oil");
      // valueEdit(1) shows a record's pressure in the US-unit test, so the fields follow the
      // record's order, and index 2 is the field after pressure.
      editor->fields()->valueEdit(2)->setText("870");
      QTest::mouseClick(editor->button("SaveBtn"), Qt::LeftButton);
    });
    menuItem(window, "&Flow Medium", "User defined database &edit...")->trigger();
    // The new record adds exactly one 1537-byte record to the file.
    QCOMPARE(QFileInfo(userCopy()).size(), qint64(4 * 1537));
    const QByteArray saved = readFile(userCopy());
    whileOpen(editor, [editor] {
      QTest::mouseClick(editor->button("DeleteBtn"), Qt::LeftButton);
      // After deleting record 1 of 4, the editor shows the first of the three records that remain.
      QCOMPARE(editor->caption()->text(), QString("Data record 1 of 3"));
      QTest::mouseClick(editor->button("CancelBtn"), Qt::LeftButton);
    });
    menuItem(window, "&Flow Medium", "User defined database &edit...")->trigger();
    // Cancel writes nothing: the file is byte for byte what the last save left.
    QCOMPARE(readFile(userCopy()), saved);
    // The caption is read after the dialog has closed. It shows four records again, so Cancel also
    // discards the deletion inside the editor.
    QCOMPARE(editor->caption()->text(), QString("Data record 1 of 4"));
    // Saves go only to the user copy; the shipped file keeps its three records.
    QCOMPARE(QFileInfo(dataPath("USER.DAT")).size(), qint64(3 * 1537));
  }

  // An unreadable USER.DAT is reported and never overwritten.
  void anUnreadableUserDatabaseIsNotOverwritten() {
    // 1000 bytes is not a whole number of 1537-byte records.
    const QByteArray damaged(1000, 'x');
    writeFile(userCopy(), damaged);
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    TBen_Daba_Dlg* editor = window.userDatabaseEditor();
    whileOpen(editor, [editor, &messages] {
      QCOMPARE(editor->caption()->text(), QString("Data record 0 of 0"));
      // With no records loaded, the record fields are disabled.
      QVERIFY(!editor->fields()->isEnabled());
      QTest::mouseClick(editor->button("DeleteBtn"), Qt::LeftButton);
      QTest::mouseClick(editor->button("SaveBtn"), Qt::LeftButton);
      QVERIFY(editor->isVisible());
      // The two texts are the read failure shown on opening and the refused save. The delete with
      // no records adds no message, as the full list below confirms.
      QCOMPARE(messages.texts().size(), 2);
      QTest::mouseClick(editor->button("CancelBtn"), Qt::LeftButton);
    });
    menuItem(window, "&Flow Medium", "User defined database &edit...")->trigger();
    QCOMPARE(messages.texts(),
             (QStringList{"The file \"USER.DAT\" could not be read.\n"
                          "The database shows no data records and cannot be saved.",
                          "The file \"USER.DAT\" could not be read.\n"
                          "It is not saved, so that the data records in it are kept."}));
    // The damaged bytes are still in the user copy after the refused save and the cancel.
    QCOMPARE(readFile(userCopy()), damaged);
  }

  // A gas record of a US database copies with the US units.
  void userDatabaseRecordInUsUnits() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    // Set before the dialog is built, so its labels and the copied units switch to psi, cP,
    // lb./cu.ft. and degF.
    window.setUserDatabaseUnits(true);
    TBen_Daba_Dlg2* dialog = window.userDatabaseDialog();
    whileOpen(dialog, [dialog] {
      QCOMPARE(dialog->names()->count(), 3);
      QCOMPARE(dialog->findChild<QLabel*>("Druck_Label")->text(), QString("Pressure [psi]:"));
      QCOMPARE(dialog->findChild<QLabel*>("Visko_Label")->text(),
               QString("Dyn. viscosity [cP]:"));
      // Row 1 is the second record, Biogas, the only gas among the three.
      dialog->names()->setCurrentRow(1);
      QCOMPARE(dialog->fields()->valueEdit(1)->text(), QString("1100"));
      // In this viewer the values are read-only, unlike in the editor.
      QVERIFY(dialog->fields()->valueEdit(1)->isReadOnly());
      QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
    });
    QTest::mouseClick(window.findChild<QPushButton*>("Ben_Daba_Btn"), Qt::LeftButton);
    QCOMPARE(text(window, "Medium_Edit"), QString("Biogas"));
    QCOMPARE(text(window, "Dichte_Edit"), QString("1.15"));
    // The values are copied as stored, with no conversion; only the unit names change.
    QCOMPARE(unit(window, "Dichte_Einheit"), QString("lb./cu.ft."));
    QCOMPARE(unit(window, "Visko_Einheit"), QString("cP"));
    TGasdaten* gas = window.gasWindow();
    QCOMPARE(gas->findChild<QLineEdit*>("E_Druck_Edit")->text(), QString("1100"));
    QCOMPARE(unit(*gas, "E_Druck_Einheit"), QString("psi"));
    QCOMPARE(gas->findChild<QLineEdit*>("E_Temp_Edit")->text(), QString("35"));
    QCOMPARE(unit(*gas, "E_Temp_Einheit"), QString("degF"));
    QCOMPARE(unit(*gas, "A_Temp_Einheit"), QString("degF"));
  }

  // The vapour pressure window: water at 100 °C, the copies to the NPSH calculator, and the pump
  // design's mode with only the vapour pressure to copy.
  void vapourPressureWindowCopiesToItsTarget() {
    AnsweringMessages messages;
    // The window is built on its own, without a main window, and shows its messages through the
    // object passed in.
    TDaDruDialog dialog(messages);
    RecordingTarget npsh;
    whileOpen(&dialog, [&dialog] {
      QCOMPARE(dialog.names()->count(), 1);
      dialog.temperatureEdit()->setText("100");
      // setText does not emit editingFinished, so the signal is invoked by hand to make the window
      // recompute for 100 °C.
      QMetaObject::invokeMethod(dialog.temperatureEdit(), "editingFinished");
      // Wagner: 1.01378 bar (IAPWS-95: 1.01418); Rackett: 938.8 kg/m³.
      QCOMPARE(dialog.pressureLabel()->text(), QString("1.014 bar"));
      QCOMPARE(dialog.densityLabel()->text(), QString::fromUtf8("939 kg/m³"));
      QCOMPARE(dialog.findChild<QLabel*>("Fahrenheit_Label")->text(),
               QString::fromUtf8("(= 212 °F)"));
      QTest::mouseClick(dialog.button("CopyBothBtn"), Qt::LeftButton);
    });
    // Blocks while the window is open and returns after CopyBothBtn has filled both values of the
    // target.
    dialog.OpenForNpsh(npsh);
    // The target receives the numbers without their units.
    QCOMPARE(npsh.pressure, QString("1.014"));
    QCOMPARE(npsh.density, QString("939"));

    RecordingTarget pump;
    whileOpen(&dialog, [&dialog] {
      // In pump-design mode only the vapour pressure can be copied, so the two other copy buttons
      // are disabled.
      QVERIFY(!dialog.button("CopyBothBtn")->isEnabled());
      QVERIFY(!dialog.button("CopyDensityBtn")->isEnabled());
      // The starting temperature comes from the "50" passed to OpenForPumpDesign.
      QCOMPARE(dialog.temperature(), 50);
      QTest::mouseClick(dialog.upButton(), Qt::LeftButton);
      QCOMPARE(dialog.temperature(), 51);
      QTest::mouseClick(dialog.downButton(), Qt::LeftButton);
      QTest::mouseClick(dialog.downButton(), Qt::LeftButton);
      // Up once, then down twice: 50 + 1 − 2 = 49. Both the stored temperature and the edit text
      // follow the buttons.
      QCOMPARE(dialog.temperatureEdit()->text(), QString("49"));
      QTest::mouseClick(dialog.button("CopyPressureBtn"), Qt::LeftButton);
    });
    dialog.OpenForPumpDesign(pump, "WATER", "50");
    // Water at 49 °C: 0.1175 bar by IAPWS-95.
    QCOMPARE(pump.pressure, QString("0.118"));
    QCOMPARE(pump.temperature, 49);
    // The pump-design copy calls only setVapourPressure, so the density stays empty.
    QVERIFY(pump.density.isEmpty());
  }

  void vapourPressureTemperatureStaysInItsRange() {
    AnsweringMessages messages;
    TDaDruDialog dialog(messages);
    // Reload loads the data without opening the window; StepTemperature can then be called
    // directly.
    dialog.Reload();
    dialog.StepTemperature(-1000);
    // A step far below the range clamps to the lowest temperature, 2; the next line's step clamps
    // to the highest, 370.
    QCOMPARE(dialog.temperature(), 2);
    dialog.StepTemperature(1000);
    QCOMPARE(dialog.temperature(), 370);
    // init() writes this file again for the next test.
    QFile::remove(dataPath("DADRU.DAD"));
    dialog.Reload();
    QCOMPARE(messages.texts(),
             QStringList{"The file \"DADRU.DAD\" was not found or is damaged.\n"
                         "It is not possible to show the database."});
    QCOMPARE(dialog.names()->count(), 0);
    // After a failed reload, the name list and the pressure are cleared rather than keeping the
    // earlier data.
    QVERIFY(dialog.pressureLabel()->text().isEmpty());
  }
};

// QTEST_MAIN creates the application and runs every private slot. Because the class is declared in
// this .cpp, its moc output has to be included at the end of the file.
QTEST_MAIN(PropertyWindowsTest)
#include "property_windows_test.moc"
