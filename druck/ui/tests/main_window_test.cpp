// The main window driven like a user does: choosing elements, typing, calculating with the
// roughness question, the messages with their focus, gas and liquid, the extra windows and
// "&New project" with its save question.
#include "ui/input_windows.h"
#include "ui/main_window.h"
#include "ui/project_commands.h"
#include "ui/short_display.h"
#include "ui/table_document.h"
#include "ui/table_window.h"
#include "ui/tests/ui_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace druck;

namespace {

// Builds the object name from the field number, so v = 2 reads "Va2_Edit"; findChild returns null
// for a name the window does not have, so callers pass only field numbers the window creates.
QString fieldText(TMyWindow& window, int v) {
  return window.findChild<QLineEdit*>(QString("Va%1_Edit").arg(v))->text();
}

// Reads the caption beside the same field through its "Va%1_Label" name; the tests compare it with
// the caption the chosen element gives that field.
QString fieldLabel(TMyWindow& window, int v) {
  return window.findChild<QLabel*>(QString("Va%1_Label").arg(v))->text();
}

// isVisible is true only when the edit and every parent are shown, so the answer is meaningful
// only after window.show(); a field an element does not use reads false.
bool fieldShown(TMyWindow& window, int v) {
  return window.findChild<QLineEdit*>(QString("Va%1_Edit").arg(v))->isVisible();
}

// The text of table row `row` in table column `column` as the table window shows it.
QString tableCell(TMyWindow& window, int column, int row) {
  // The grid's model is read rather than the painted cells, so the result is the model's display
  // text for that index.
  const QAbstractItemModel* model = window.tableWindow()->grid()->model();
  // The tests count rows and columns from 1 and the model counts from 0, so tableCell(window, 1,
  // 13) reads model index (12, 0).
  return model->data(model->index(row - 1, column - 1)).toString();
}

}  // namespace

// Each slot builds its own TMyWindow, so no element, table, message or focus state carries over
// from one test to the next.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsCaptionMenusAndTheStartElement() {
    // This slot never calculates, so the window gets no message recorder.
    TMyWindow window;
    window.show();
    // qWaitForWindowExposed waits until the window is really mapped, so the visibility and sizes
    // checked below are those of a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QString("Strelo 5.0"));
    QStringList titles;
    // Titles are collected in menu bar order with their & mnemonics, so the comparison checks the
    // order and the accelerator letters as well as the names.
    for (QAction* action : window.menuBar()->actions()) titles << action->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Table", "&Flow Medium", "&Pipe",
                                  "&Calculate", "&Extras", "&Help"}));
    QCOMPARE(window.findChild<QLabel*>("ElementTitle")->text(), QString("Straight pipes - circular"));
    QCOMPARE(fieldLabel(window, 1), QString("Diameter of pipe D:"));
    QCOMPARE(fieldText(window, 1), QString("100"));
    QCOMPARE(fieldText(window, 2), QString("1.0"));
    // The circular straight pipe uses two fields, so the third is hidden.
    QVERIFY(!fieldShown(window, 3));
    // A null pixmap would mean the start element's picture failed to load.
    QVERIFY(!window.findChild<QLabel*>("ElementPicture")->pixmap().isNull());
    QCOMPARE(window.findChild<QLineEdit*>("Medium_Edit")->text(), QString("Water"));
    QCOMPARE(window.findChild<QComboBox*>("Menge_Einheit")->currentText(), QString("m³/h"));
    // The table window appears with the main window, empty and titled like a new project.
    QVERIFY(window.tableWindow()->isVisible());
    // "[*]" is the placeholder Qt shows as the modified mark only while isWindowModified is true;
    // the raw title keeps it either way.
    QCOMPARE(window.tableWindow()->windowTitle(), QString("NONAME.DRU[*]"));
    QVERIFY(!window.tableWindow()->isWindowModified());
    // The empty total is written with a decimal comma.
    QCOMPARE(window.tableWindow()->totalLabel()->text(), QString("0,00 bar"));
  }

  // Channel sets V1 and V2 to 1000; circular afterwards keeps V1 and sets V2 to 1.0.
  void choosingChannelThenCircularGivesTheirFieldTexts() {
    TMyWindow window;
    window.show();
    // The element is given as the same {group, subgroup} pair that the settings store as Gruppe
    // and UGruppe.
    chooseElement(window, {1, 4});
    QCOMPARE(window.findChild<QLabel*>("ElementTitle")->text(), QString("Straight pipes - Channel"));
    QCOMPARE(fieldLabel(window, 1), QString("Width of channel B:"));
    QCOMPARE(fieldText(window, 1), QString("1000"));
    QCOMPARE(fieldText(window, 2), QString("1000"));
    QCOMPARE(fieldLabel(window, 3), QString("Lenght of channel L:"));
    QCOMPARE(fieldText(window, 3), QString("1.0"));
    QVERIFY(fieldShown(window, 3));
    // The third field of the channel has its own unit list, preset to metres.
    QCOMPARE(window.findChild<QComboBox*>("Va3_Einheit")->currentText(), QString("m"));

    chooseElement(window, {1, 1});
    // V1 is not reset to the 100 the circular pipe shows at startup; only V2 gets the circular
    // pipe's text.
    QCOMPARE(fieldText(window, 1), QString("1000"));
    QCOMPARE(fieldText(window, 2), QString("1.0"));
    QVERIFY(!fieldShown(window, 3));
  }

  // The window has one fixed size for every element: no element squeezes the panel below what
  // its title, picture, fields and option group need, so nothing is cut or drawn over the picture.
  void everyElementFitsTheFixedWindow() {
    TMyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* panel = window.findChild<QGroupBox*>("ElementPanel");
    auto* picture = window.findChild<QLabel*>("ElementPicture");
    auto* firstLabel = window.findChild<QLabel*>("Va1_Label");
    // Every catalogue entry is selected in turn in the same window, so each element's layout is
    // checked right after the previous one's.
    for (const ElementSpec& spec : Catalogue()) {
      window.SelectElement(spec.kind);
      // Lets the layout work posted by SelectElement run before any size is read.
      QApplication::processEvents();
      const QString name = QString::fromStdString(ElementTitle(spec.kind));
      // minimumSizeHint is what the panel's layout needs; it must not exceed the fixed panel size
      // in either direction.
      const QSize needed = panel->minimumSizeHint();
      QVERIFY2(needed.width() <= panel->width() && needed.height() <= panel->height(),
               qPrintable(name));
      // QRect::bottom() is top + height - 1, so a strict less-than means the picture and the first
      // label share no pixel row.
      QVERIFY2(picture->geometry().bottom() < firstLabel->geometry().top(), qPrintable(name));
    }
  }

  // The windows around the main window are placed where the user can reach them: each lies
  // wholly on the screen, also on a small one (the offscreen screen is 800 × 600).
  void sideWindowsStayOnTheScreen() {
    TMyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // availableGeometry leaves out task bars and docks, so the windows must fit the usable part of
    // the screen.
    const QRect screen = window.screen()->availableGeometry();
    const QList<QWidget*> sideWindows{window.tableWindow(), window.shortDisplay(),
                                      window.gasWindow(), window.surfaceWindow(),
                                      window.branchWindow()};
    for (QWidget* side : sideWindows) {
      // contains(QRect) holds only if the whole frame, title bar included, lies inside; the object
      // name tells which window failed.
      QVERIFY2(screen.contains(side->frameGeometry()), qPrintable(side->objectName()));
    }
  }

  void selectionDialogPressesTheCurrentElementAndDoubleClickSelects() {
    TMyWindow window;
    window.show();
    // A current element other than the start one is chosen first, so the pressed button proves
    // that the dialog follows the window.
    chooseElement(window, {7, 4});
    TBtnBottomDlg* dialog = window.selectDialog();
    // The dialog runs its own event loop while the button click below is handled; a zero-delay
    // single shot with the dialog as context runs inside that loop, once the dialog is up.
    QTimer::singleShot(0, dialog, [dialog] {
      // Opening shows the current element pressed, and only that one.
      QVERIFY(dialog->button({7, 4})->isChecked());
      // All the dialog's buttons are counted, OK and Cancel included; only checkable ones that are
      // checked count, so exactly one element button may be pressed.
      const QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
      QCOMPARE(std::count_if(buttons.begin(), buttons.end(),
                             [](QAbstractButton* b) { return b->isCheckable() && b->isChecked(); }),
               1);
      // A double click on {4,1} both chooses that element and closes the dialog, which is why the
      // click on "Elementwahl" returns and the checks below see a circular bend.
      QTest::mouseDClick(dialog->button({4, 1}), Qt::LeftButton);
    });
    QTest::mouseClick(window.findChild<QPushButton*>("Elementwahl"), Qt::LeftButton);
    QCOMPARE(window.findChild<QLabel*>("ElementTitle")->text(), QString("Bends - Circular bend"));
    // The circular bend brings an option group about the pipe surface and a fixed "degree" label
    // for its third field in place of a unit list.
    QCOMPARE(window.findChild<QGroupBox*>("Option_Group")->title(),
             QString("The surface of pipe is: "));
    QVERIFY(window.findChild<QGroupBox*>("Option_Group")->isVisible());
    QCOMPARE(window.findChild<QLabel*>("Va3_FixEinheit")->text(), QString("degree"));

    // Cancel leaves the element as it is.
    QTimer::singleShot(0, dialog, [dialog] {
      // {10,2} is pressed before Escape, so a pressed but not confirmed button must not become the
      // element.
      QTest::mouseClick(dialog->button({10, 2}), Qt::LeftButton);
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(window.findChild<QPushButton*>("Elementwahl"), Qt::LeftButton);
    QCOMPARE(window.findChild<QLabel*>("ElementTitle")->text(), QString("Bends - Circular bend"));
  }

  // The typical road: w = 1·4·10⁴/(100²·π·36) = 0.0354 m/s and Re = 100·w·998.2·1000/1002 = 3523.
  void calculatingTheDefaultsAsksTheRoughnessAndAppendsAColumn() {
    // AnsweringMessages records each message and question instead of showing a box; the window is
    // given it so every message of the calculation lands in messages.shown.
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    // true answers the roughness question with OK; the answer object sets asked once the question
    // is posed.
    RoughnessAnswer answer(window, true);
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
    // The column below exists only because the calculation stopped at the roughness question and
    // went on after OK.
    QVERIFY(*answer.asked);
    QVERIFY2(messages.shown.empty(), qPrintable(messages.texts().join("; ")));
    QCOMPARE(window.document().table().calculationCount(), 1);
    // Column 1 is the first calculation: row 13 is the speed 0.0354 rounded to 0.035, row 14 the
    // Reynolds number, row 17 the flow type and row 18 the roughness from the answered question.
    QCOMPARE(tableCell(window, 1, 1), QString("Water/liq."));
    QCOMPARE(tableCell(window, 1, 13), QString("0.035"));
    QCOMPARE(tableCell(window, 1, 14), QString("3523"));
    QCOMPARE(tableCell(window, 1, 17), QString("turbulent"));
    QCOMPARE(tableCell(window, 1, 18), QString("0.100"));
    // The first grid column's header is the calculation number.
    QCOMPARE(window.tableWindow()->grid()->model()->headerData(0, Qt::Horizontal).toString(),
             QString("1"));
    // The label must show exactly the table's own total text, so the window does no formatting of
    // its own.
    QCOMPARE(window.tableWindow()->totalLabel()->text(),
             QString::fromStdString(window.document().table().totalText()));
    QVERIFY(window.tableWindow()->totalLabel()->text().endsWith(" bar"));
    // The short display gets one line per calculation.
    QCOMPARE(window.shortDisplay()->list()->rowCount(), 1);
  }

  void cancelledRoughnessAddsNoColumn() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    // Shortcuts such as F3 fire only in the active window, so activation is awaited before the key
    // is sent.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // false answers the roughness question with Cancel.
    RoughnessAnswer answer(window, false);
    // F3 starts the same calculation as the button, so it must also pose the question and, when
    // cancelled, add nothing.
    QTest::keyClick(&window, Qt::Key_F3);
    QVERIFY(*answer.asked);
    QVERIFY(window.document().table().isEmpty());
  }

  void unreadableRoughnessKeepsTheQuestionOpen() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    TRauDialog* dialog = window.roughnessDialog();
    // messages is captured by reference; that is sound because the lambda runs during the
    // calculate click below, while messages still exists.
    QTimer::singleShot(0, dialog, [dialog, &messages] {
      dialog->roughnessEdit()->setText("x");
      QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
      // An unreadable roughness keeps the question open instead of ending the calculation.
      QVERIFY(dialog->isVisible());
      QCOMPARE(messages.texts(),
               QStringList{"Incorrect input in the input field\n\"Roughness:\"!"});
      QCOMPARE(dialog->roughnessEdit()->selectedText(), QString("x"));
      // A decimal comma is accepted: "0,2" shows as 0.200 in row 18.
      dialog->roughnessEdit()->setText("0,2");
      QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    // This click returns only after the second OK closes the question.
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
    QCOMPARE(window.document().table().calculationCount(), 1);
    QCOMPARE(tableCell(window, 1, 18), QString("0.200"));
  }

  // A rounded entrance of 500 mm: Re = 3523/5 = 705, laminar, which only turbulent flow allows.
  void laminarFittingAddsNoColumn() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    chooseElement(window, {2, 2});
    // At a fixed flow w falls with D², so Re = D·w falls with D: going from 100 mm to 500 mm
    // divides Re by 5.
    typeInto(window, "Va1_Edit", "500");
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QVERIFY(messages.texts()[0].startsWith("The specified data result a laminar flow."));
    // The laminar case is shown with the error icon, and the total stays at the empty value.
    QCOMPARE(messages.shown[0].icon, MessageIcon::Error);
    QVERIFY(window.document().table().isEmpty());
    QCOMPARE(window.tableWindow()->totalLabel()->text(), QString("0,00 bar"));
  }

  void unreadableFieldNamesItsLabelAndTakesTheFocus() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    typeInto(window, "Va2_Edit", "abc");
    // Focus is moved away first, so the check below proves that the calculation moves it back to
    // the bad field.
    window.findChild<QLineEdit*>("Medium_Edit")->setFocus();
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
    // The message quotes the field's caption, "Length of pipe L:", not its object name.
    QCOMPARE(messages.texts(),
             QStringList{"Incorrect input in the input field\n\"Length of pipe L:\"!"});
    QCOMPARE(QApplication::focusWidget(), window.findChild<QLineEdit*>("Va2_Edit"));
    // The wrong text is selected, so typing replaces it.
    QCOMPARE(window.findChild<QLineEdit*>("Va2_Edit")->selectedText(), QString("abc"));
    QVERIFY(window.document().table().isEmpty());
  }

  // A circular bend of R/D = 0.5 and 200 degrees fails two checks in one attempt; the focus ends
  // in the field of the last message.
  void severalMessagesInOneAttempt() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    chooseElement(window, {4, 1});
    // With V1 still at the start value 100, V2 = 50 gives R/D = 50/100 = 0.5.
    typeInto(window, "Va2_Edit", "50");
    typeInto(window, "Va3_Edit", "200");
    // Both checks run in one attempt and their messages come in order: the angle first, then the
    // ratio.
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
    QCOMPARE(messages.shown.size(), std::size_t(2));
    QCOMPARE(messages.texts()[0],
             QString("Incorrect input in the input field!\nAngle max. value: 180 degree!"));
    QVERIFY(messages.texts()[1].contains("Ratio radius R / diameter of pipe D"));
    // QTRY_COMPARE polls because the focus change goes through the event loop; the last message is
    // about the ratio, whose field is V1.
    QTRY_COMPARE(QApplication::focusWidget(), window.findChild<QLineEdit*>("Va1_Edit"));
    QVERIFY(window.document().table().isEmpty());
  }

  void gasShowsTheGasWindowAndFixesTheQuantity() {
    TMyWindow window;
    window.show();
    // The quantity is set to 3 first, so the gas choice is seen resetting it to 1.
    typeInto(window, "Anzahl_Edit", "3");
    QTest::mouseClick(window.findChild<QRadioButton*>("Gas_Radio"), Qt::LeftButton);
    QVERIFY(window.gasWindow()->isVisible());
    QCOMPARE(window.gasWindow()->windowTitle(), QString("Specifications of gases (required)"));
    auto* quantity = window.findChild<QLineEdit*>("Anzahl_Edit");
    QCOMPARE(quantity->text(), QString("1"));
    QVERIFY(!quantity->isEnabled());
    // The gas window starts with 300 in its temperature field.
    QCOMPARE(window.gasWindow()->findChild<QLineEdit*>("E_Temp_Edit")->text(), QString("300"));
    QCOMPARE(window.gasWindow()->findChild<QComboBox*>("E_Temp_Einheit")->currentText(),
             QString("°C"));
    // Choosing another element keeps the quantity fixed.
    chooseElement(window, {7, 1});
    QVERIFY(!quantity->isEnabled());

    // Liquid hides the gas window and unlocks the quantity; the 1 set by the gas choice is not
    // checked here.
    QTest::mouseClick(window.findChild<QRadioButton*>("Fluessig_Radio"), Qt::LeftButton);
    QVERIFY(!window.gasWindow()->isVisible());
    QVERIFY(quantity->isEnabled());
  }

  void gasCalculationKeepsTheGasDataInItsColumn() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    chooseElement(window, {10, 1});
    typeInto(window, "Medium_Edit", "Air");
    typeInto(window, "Dichte_Edit", "1.2");
    typeInto(window, "Visko_Edit", "18");
    QTest::mouseClick(window.findChild<QRadioButton*>("Gas_Radio"), Qt::LeftButton);
    auto* pressure = window.gasWindow()->findChild<QLineEdit*>("E_Druck_Edit");
    // selectAll makes the typed "2" replace the pressure text instead of adding to it.
    pressure->selectAll();
    QTest::keyClicks(pressure, "2");
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
    QVERIFY2(messages.shown.empty(), qPrintable(messages.texts().join("; ")));
    QCOMPARE(tableCell(window, 1, 1), QString("Air/gas."));
    QVERIFY(window.document().table().gasRecord(1).has_value());
    // gasRecord(1) belongs to calculation column 1; its six texts are the typed pressure, the 300
    // from the temperature field, a third value and then three unit texts.
    QCOMPARE(window.document().table().gasRecord(1)->texts,
             (std::array<std::string, 6>{"2", "300", "250", "bar", "°C", "°C"}));
  }

  void extraWindowsFollowTheirElements() {
    TMyWindow window;
    window.show();
    // The surface window is hidden as long as the element does not need it.
    QVERIFY(!window.surfaceWindow()->isVisible());
    chooseElement(window, {4, 4});
    QVERIFY(window.surfaceWindow()->isVisible());
    QCOMPARE(window.surfaceWindow()->windowTitle(), QString("Additional Data"));
    // The stays-on-top flag keeps the extra window above the main window.
    QVERIFY(window.surfaceWindow()->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!window.branchWindow()->isVisible());

    chooseElement(window, {5, 5});
    QVERIFY(!window.surfaceWindow()->isVisible());
    QVERIFY(window.branchWindow()->isVisible());
    QCOMPARE(window.branchWindow()->unitLabel(), QString("m³/h"));
    // The branch window's unit follows the main window's flow unit.
    window.findChild<QComboBox*>("Menge_Einheit")->setCurrentText("l/s");
    QCOMPARE(window.branchWindow()->unitLabel(), QString("l/s"));
    // Down in the flow kind list changes the kind, which switches the flow unit to kg/h, and the
    // branch label follows again.
    QTest::keyClick(window.findChild<QComboBox*>("Stromart_Combo"), Qt::Key_Down);
    QCOMPARE(window.findChild<QComboBox*>("Menge_Einheit")->currentText(), QString("kg/h"));
    QCOMPARE(window.branchWindow()->unitLabel(), QString("kg/h"));

    chooseElement(window, {1, 1});
    QVERIFY(!window.branchWindow()->isVisible());
  }

  // Main flow 10 and branch flow 10 in the same unit: the branch message, no column.
  void branchFlowMustBeSmallerThanTheMainFlow() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    chooseElement(window, {5, 5});
    typeInto(window, "Menge_Edit", "10");
    // The branch flow is typed into the branch window's own edit.
    QLineEdit* branch = window.branchWindow()->edit();
    // keyClicks adds to what the edit holds, so the branch flow is "10" only if the edit starts
    // empty.
    QTest::keyClicks(branch, "10");
    // Equal flows fail the "smaller than" rule, so nothing is calculated.
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
    QCOMPARE(messages.texts(),
             QStringList{
                 "The flow of the branching pipe must be smaller than the flow of the main pipe!"});
    QVERIFY(window.document().table().isEmpty());
  }

  void newProjectAsksBeforeDiscardingTheTable() {
    AnsweringMessages messages;
    // ScriptedDialogs answers the file dialogs from its names list; with no name queued it answers
    // as if cancelled and counts the question in asked.
    ScriptedDialogs files;
    TMyWindow window(&messages);
    window.show();
    // The vertical difference calculates without the roughness question, so no answer is prepared
    // for it.
    chooseElement(window, {10, 1});
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
    QCOMPARE(window.document().table().calculationCount(), 1);
    // The first item of the first menu, &File.
    QAction* newProject = window.menuBar()->actions()[0]->menu()->actions()[0];
    QCOMPARE(newProject->text(), QString("&New project"));

    // Cancel on the save question keeps the project and its column.
    messages.answer = Answer::Cancel;
    newProject->trigger();
    QCOMPARE(messages.questions.size(), std::size_t(1));
    QCOMPARE(messages.questions[0].title, QString("Attention!"));
    QCOMPARE(messages.questions[0].text, QString("Save the existing project?"));
    // No is the default button of the question.
    QCOMPARE(messages.questions[0].defaultAnswer, Answer::No);
    QCOMPARE(window.document().table().calculationCount(), 1);

    // "Yes" saves first: a cancelled file dialog saves nothing, so the project stays.
    messages.answer = Answer::Yes;
    newProject->trigger();
    QCOMPARE(files.asked, 1);
    QCOMPARE(window.document().table().calculationCount(), 1);
    // Nothing was written, so the project is still marked modified.
    QVERIFY(window.document().table().modified());

    // With a file name the project is saved and then replaced.
    QTemporaryDir folder;
    // The next file dialog returns this path.
    files.names = {folder.filePath("kept.dru")};
    newProject->trigger();
    // The file exists before the table is replaced, so saving came first.
    QVERIFY(QFile::exists(folder.filePath("kept.dru")));
    QVERIFY(window.document().table().isEmpty());
    QCOMPARE(window.tableWindow()->totalLabel()->text(), QString("0,00 bar"));
    QCOMPARE(window.shortDisplay()->list()->rowCount(), 0);

    // An empty table is replaced without a question.
    newProject->trigger();
    // Three questions in all: one for Cancel, one for Yes with the cancelled dialog, one for Yes
    // with a name; the empty table added none.
    QCOMPARE(messages.questions.size(), std::size_t(3));
    // No message was shown either.
    QVERIFY(messages.shown.empty());
  }

  void copyToEditWindowsTakesAColumnBackIntoThePanels() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    window.show();
    chooseElement(window, {10, 1});
    // V1 = 25 is the value that has to come back.
    typeInto(window, "Va1_Edit", "25");
    QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
    chooseElement(window, {1, 4});
    // Element and medium are changed after the calculation, so copying back must overwrite both.
    typeInto(window, "Medium_Edit", "Brine");

    TAusgabe_Fenster* table = window.tableWindow();
    // Column 2 is the empty column after the one calculation; the action stays disabled on it.
    table->selectColumn(2);  // the empty last column
    QVERIFY(!table->copyToInputsAction()->isEnabled());
    table->selectColumn(1);
    QVERIFY(table->copyToInputsAction()->isEnabled());
    table->copyToInputsAction()->trigger();
    QCOMPARE(window.findChild<QLabel*>("ElementTitle")->text(),
             QString("Diverse - Vertical difference"));
    // The value comes back in the table's three-decimal form.
    QCOMPARE(fieldText(window, 1), QString("25.000"));
    QCOMPARE(window.findChild<QLineEdit*>("Medium_Edit")->text(), QString("Water"));
    // The selection dialog's chosen element follows the copied column too.
    QCOMPARE(window.selectDialog()->chosen(), (ElementKind{10, 1}));
  }

  // Closing the table window or the short display only hides it and unchecks its View item.
  void viewMenuShowsAndHidesTheTableWindows() {
    TMyWindow window;
    window.show();
    // The third menu, &View.
    const QList<QAction*> view = window.menuBar()->actions()[2]->menu()->actions();
    QCOMPARE(view[0]->text(), QString("Calculation &table"));
    QVERIFY(view[0]->isChecked());
    // The short display is off at start.
    QVERIFY(!view[1]->isChecked());
    // close() only hides the table window, so the pointer stays valid and its View item unchecks.
    window.tableWindow()->close();
    QVERIFY(!view[0]->isChecked());
    view[0]->trigger();
    QVERIFY(window.tableWindow()->isVisible());
    view[1]->trigger();
    QVERIFY(window.shortDisplay()->isVisible());
    QCOMPARE(window.shortDisplay()->windowTitle(), QString("Calculation short display"));
    window.shortDisplay()->close();
    QVERIFY(!view[1]->isChecked());
  }

  void editMenuFollowsTheFocusedField() {
    TMyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The second menu, &Edit.
    QMenu* edit = window.menuBar()->actions()[1]->menu();
    auto* flow = window.findChild<QLineEdit*>("Menge_Edit");
    flow->setFocus();
    flow->selectAll();
    // The menu sets its items when it is about to show; emitting the signal by hand runs that
    // update without opening the menu.
    emit edit->aboutToShow();
    QVERIFY(edit->actions()[0]->isEnabled());  // &Copy
    QVERIFY(edit->actions()[2]->isEnabled());  // &Delete
    // Copy takes the selected flow text "1.0".
    edit->actions()[0]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("1.0"));
    // Delete removes the selection, leaving the field empty.
    edit->actions()[2]->trigger();
    QCOMPARE(flow->text(), QString(""));
    // With "1.0" on the clipboard, paste is enabled.
    emit edit->aboutToShow();
    QVERIFY(edit->actions()[1]->isEnabled());
    edit->actions()[1]->trigger();  // &Paste
    QCOMPARE(flow->text(), QString("1.0"));

    // A unit list with the focus disables every Edit item.
    window.findChild<QComboBox*>("Menge_Einheit")->setFocus();
    emit edit->aboutToShow();
    for (QAction* action : edit->actions()) QVERIFY(!action->isEnabled());
  }
};

// QTEST_MAIN creates the application and runs every private slot in turn.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
