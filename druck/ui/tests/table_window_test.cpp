// The table window and the short display: toolbar buttons and their enabling, deleting, the
// clipboard text, dragging columns, the user's note row (row 6) mirrored both ways and moving lines.
#include "ui/main_window.h"
#include "ui/short_display.h"
#include "ui/table_document.h"
#include "ui/table_window.h"
#include "ui/tests/ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace druck;

namespace {

// A main window with one calculation per height difference (no roughness is asked for these).
struct Calculated {
  // Declared before the window, which takes its address, so by member order it is built first and
  // outlives the window.
  AnsweringMessages messages;
  TMyWindow window{&messages};

  // Each height is typed into the first input and calculated in turn, so {"10", "5"} gives column
  // 1 with H 10 m and column 2 with H 5 m.
  explicit Calculated(std::initializer_list<const char*> heights) {
    window.show();
    window.SelectElement({10, 1});
    for (const char* height : heights) {
      typeInto(window, "Va1_Edit", height);
      QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
    }
  }

  // Both windows belong to the main window; these return references and never own them.
  TAusgabe_Fenster& table() { return *window.tableWindow(); }
  TKurzAnzeige& shortDisplay() { return *window.shortDisplay(); }
  // Takes 1-based column and row as the program counts them: cell(1, 6) reads model index (5, 0).
  QString cell(int column, int row) {
    const QAbstractItemModel* model = table().grid()->model();
    return model->data(model->index(row - 1, column - 1)).toString();
  }
  QString header(int column) {
    return table().grid()->model()->headerData(column - 1, Qt::Horizontal).toString();
  }
};

}  // namespace

// Every slot builds its own main window, so no test sees columns or selections left by another.
class TableWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // One column makes every table action available; deleting it empties the document, which
  // disables all four actions, zeroes the total and clears the short display.
  void buttonsNeedACalculationAndDeletingTheOnlyOneDisablesThem() {
    Calculated run({"10"});
    TAusgabe_Fenster& table = run.table();
    QCOMPARE(run.cell(1, 7), QString("Vertical difference/1"));
    // 10 m of water: 10·998.2·9.81/10⁵ bar = 979.234 mbar.
    QCOMPARE(table.totalLabel()->text(), QString("979.234 mbar or 0.979 bar"));
    for (QAction* action : {table.deleteColumnAction(), table.saveAction(),
                            table.copyTableAction()}) {
      QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    }
    // Copying to the inputs needs a chosen column as well as data, so it is checked only after
    // selectColumn.
    table.selectColumn(1);
    QVERIFY(table.copyToInputsAction()->isEnabled());

    table.deleteColumnAction()->trigger();
    QVERIFY(run.window.document().table().isEmpty());
    for (QAction* action : {table.deleteColumnAction(), table.saveAction(),
                            table.copyTableAction(), table.copyToInputsAction()}) {
      QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    }
    QCOMPARE(table.totalLabel()->text(), QString("0.000 mbar or 0.000 bar"));
    QCOMPARE(run.shortDisplay().list()->rowCount(), 0);
  }

  // Every tool button shows, none hidden in the toolbar's "»" menu: at the window's first size
  // and at the narrowest size it is placed with (beside the main window).
  void everyToolButtonShowsAtTheFirstAndTheNarrowestSize() {
    AnsweringMessages messages;
    TMyWindow window(&messages);
    TAusgabe_Fenster& table = *window.tableWindow();
    // Read before show(), so it is the width the window is created with.
    const int firstWidth = table.width();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QStringList buttons;
    for (const int width : {firstWidth, table.leastWidth()}) {
      table.resize(width, table.fullHeight());
      // Posted events and a short wait let the toolbars lay themselves out at the new size before
      // their buttons are checked.
      QApplication::sendPostedEvents();
      QTest::qWait(1);
      buttons.clear();
      for (QToolBar* tools : table.findChildren<QToolBar*>()) {
        // The toolbar's overflow button, found by this object name; absent or hidden means no
        // action was pushed into it.
        const auto* more = tools->findChild<QToolButton*>("qt_toolbar_ext_button");
        QVERIFY2(more == nullptr || !more->isVisible(), qPrintable(tools->objectName()));
        for (QAction* action : tools->actions()) {
          const QWidget* button = tools->widgetForAction(action);
          const QString where = action->iconText() + " at " + QString::number(width);
          QVERIFY2(button != nullptr && button->isVisible(), qPrintable(where));
          // A visible button can still be clipped, so its geometry must lie wholly inside the
          // toolbar.
          QVERIFY2(tools->rect().contains(button->geometry()), qPrintable(where));
          buttons << action->iconText();
        }
      }
    }
    // The list is cleared per width, so it holds the narrowest size's buttons; sorting makes the
    // check ignore toolbar order.
    buttons.sort();
    QCOMPARE(buttons,
             QStringList({"Change table column", "Copy table to clipboard", "Copy to edit-windows",
                          "Delete select column", "Open project", "Print table", "Save project"}));
  }

  // F3 is the key of "&Pressure drop" wherever the user works in the program: in the table
  // window and the short display too, but not inside the roughness question it opens itself.
  void f3CalculatesFromTheTableWindows() {
    Calculated run({"10"});
    run.table().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &run.table());
    QTest::keyClick(run.table().grid(), Qt::Key_F3);
    // One calculation from the constructor plus one from F3.
    QCOMPARE(run.window.document().table().calculationCount(), 2);

    run.shortDisplay().show();
    run.shortDisplay().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &run.shortDisplay());
    QTest::keyClick(run.shortDisplay().list(), Qt::Key_F3);
    QCOMPARE(run.window.document().table().calculationCount(), 3);

    // Element 1.1 asks for roughness, so the next F3 opens the roughness question modally; a
    // warning matching "Recursive" fails the test.
    run.window.SelectElement({1, 1});
    QTest::failOnWarning(QRegularExpression("Recursive"));
    TRauDialog* dialog = run.window.roughnessDialog();
    int questions = 0;
    // The timer fires inside the question's modal loop: F3 there must add nothing and Escape
    // closes it, so the count stays at 3 and the question opened once.
    QTimer::singleShot(0, dialog, [dialog, &questions] {
      ++questions;
      QTest::keyClick(dialog->roughnessEdit(), Qt::Key_F3);
      QTest::keyClick(dialog->roughnessEdit(), Qt::Key_Escape);
    });
    QTest::keyClick(run.shortDisplay().list(), Qt::Key_F3);
    QCOMPARE(questions, 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(run.window.document().table().calculationCount(), 3);
  }

  // F3 pressed while the note of row 6 is still being typed keeps the typed text: the edit
  // ends before the new column arrives.
  void f3DuringASpecificationEditKeepsTheText() {
    Calculated run({"10"});
    QTableView* grid = run.table().grid();
    run.table().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &run.table());
    // Row 6 of column 1; the click selects the cell and the double click opens its editor, which
    // then holds the focus.
    const QPoint rowSix = grid->visualRect(grid->model()->index(5, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowSix);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rowSix);
    QTest::keyClicks(QApplication::focusWidget(), "riser");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    // Two calculations and the typed text in row 6 show the edit was committed before the new
    // column was added.
    QCOMPARE(run.window.document().table().calculationCount(), 2);
    QCOMPARE(run.cell(1, 6), QString("riser"));

    // The same in the short display's specification column.
    QTableWidget* list = run.shortDisplay().list();
    run.shortDisplay().show();
    run.shortDisplay().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &run.shortDisplay());
    // Row 2 of the short display is the second calculation; its column 2 (0-based) is the
    // specification.
    const QPoint specification = list->visualItemRect(list->item(1, 2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, specification);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, specification);
    QTest::keyClicks(QApplication::focusWidget(), "pump");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(run.window.document().table().calculationCount(), 3);
    // The mirrored text may arrive after the key, so the check retries.
    QTRY_COMPARE(run.cell(2, 6), QString("pump"));
  }

  // A new column keeps the cell the user chose, so "Copy to edit-windows" stays at hand.
  void calculatingKeepsTheCurrentColumn() {
    // Selecting column 1 of two, then adding a third, must leave column 1 selected.
    Calculated run({"10", "5"});
    run.table().selectColumn(1);
    typeInto(run.window, "Va1_Edit", "2");
    QTest::mouseClick(run.window.calculateButton(), Qt::LeftButton);
    QCOMPARE(run.window.document().table().calculationCount(), 3);
    QCOMPARE(run.table().selectedColumn(), 1);
    QVERIFY(run.table().copyToInputsAction()->isEnabled());
  }

  void clipboardOfTwoCalculationsHas25LinesOfThreeCells() {
    Calculated run({"10", "5"});
    run.table().copyTableAction()->trigger();
    const QString clip = QApplication::clipboard()->text();
    const QStringList lines = clip.split("\r\n");
    // 25 table rows plus the total line give 26 pieces when split at line ends.
    QCOMPARE(lines.size(), 26);
    for (int row = 0; row < 25; ++row) {
      // Each row holds its label and one cell per calculation: 1 + 2 = 3 fields.
      QCOMPARE(lines[row].split('\t').size(), 3);
    }
    QCOMPARE(lines[0], QString("Calculating number:\t1\t2"));
    // Half the height halves the drop: 5 m gives 0.490 bar against 0.979 for 10 m.
    QCOMPARE(lines[24], QString("Pressure drop in bar:\t0.979\t0.490"));
    // The total line has no tab, which is why the field loop stops before it.
    QCOMPARE(lines[25], "Total pressure drop:" + run.table().totalLabel()->text());
  }

  // Dragging a header moves the data, not only the picture of the column.
  void draggedColumnsMoveTheirData() {
    Calculated run({"10", "5"});
    QHeaderView* header = run.table().grid()->horizontalHeader();
    // Dragging column 2 in front of column 1 leaves the view's order as it was and reorders the
    // data instead, so the columns swap H values while headers stay 1 and 2.
    header->moveSection(1, 0);
    QCOMPARE(header->visualIndex(0), 0);
    QCOMPARE(header->visualIndex(1), 1);
    QCOMPARE(run.cell(1, 8), QString("Vertical difference H in m: 5.000"));
    QCOMPARE(run.cell(2, 8), QString("Vertical difference H in m: 10.000"));
    QCOMPARE(run.header(1), QString("1"));
    QCOMPARE(run.header(2), QString("2"));
    // The short display follows: its first row now carries the 5 m column's 0.490 bar.
    QCOMPARE(run.shortDisplay().list()->item(0, 3)->text(), QString("0.490"));

    // The empty last column dropped between the two is put back at the end.
    header->moveSection(2, 1);
    QCOMPARE(run.cell(1, 8), QString("Vertical difference H in m: 5.000"));
    QCOMPARE(run.cell(2, 8), QString("Vertical difference H in m: 10.000"));
    QCOMPARE(run.cell(3, 7), QString(""));
    QCOMPARE(run.header(3), QString(""));
    // Even though the empty column returns to its place, the earlier drag marks the document as
    // changed.
    QVERIFY(run.window.document().table().modified());
  }

  void onlyTheSpecificationRowCanBeEditedAndItIsMirrored() {
    Calculated run({"10"});
    QTableView* grid = run.table().grid();
    const QAbstractItemModel* model = grid->model();
    // Row 7 holds no editable text; only row 6 of a calculated column accepts edits.
    QVERIFY(!(model->flags(model->index(6, 0)) & Qt::ItemIsEditable));  // row 7
    // With one calculation, column 2 is the empty last column, whose row 6 is not editable.
    QVERIFY(!(model->flags(model->index(5, 1)) & Qt::ItemIsEditable));  // empty last column
    run.table().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &run.table());
    // A double click on row 6 of column 1 opens its editor.
    const QPoint rowSix = grid->visualRect(model->index(5, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowSix);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rowSix);
    QTest::keyClicks(QApplication::focusWidget(), "riser");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(run.cell(1, 6), QString("riser"));
    QTableWidget* list = run.shortDisplay().list();
    QCOMPARE(list->item(0, 2)->text(), QString("riser"));

    // And back: the short display's specification goes into row 6.
    run.shortDisplay().show();
    run.shortDisplay().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &run.shortDisplay());
    const QPoint specification = list->visualItemRect(list->item(0, 2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, specification);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, specification);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    editor->selectAll();
    // A tab would split the cell in the clipboard text, so none may reach row 6.
    editor->insert("pump\tline");  // pasted text may hold a tab
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(run.cell(1, 6), list->item(0, 2)->text());
    QVERIFY(!run.cell(1, 6).contains('\t'));
  }

  // Heights 10, 5 and 2 m give columns [10, 5, 2]; the moves below swap the current column with
  // its neighbour.
  void shortDisplayMovesAndDeletesCalculations() {
    Calculated run({"10", "5", "2"});
    TKurzAnzeige& display = run.shortDisplay();
    display.show();
    QTableWidget* list = display.list();
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->horizontalHeaderItem(3)->text(), QString("dp/bar"));
    QCOMPARE(display.totalLabel()->text(),
             "Total pressure drop: " + run.table().totalLabel()->text());

    auto* up = display.findChild<QPushButton*>("RowUpBtn");
    auto* down = display.findChild<QPushButton*>("RowDownBtn");
    display.setCurrentColumn(1);
    // The first column has nothing above it.
    QVERIFY(!up->isEnabled());
    // Moving column 1 down gives [5, 10, 2]; the current column follows it to 2, and the short
    // display numbers its rows by position, so row 2 reads "2" with 0.979 bar.
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(run.cell(2, 8), QString("Vertical difference H in m: 10.000"));
    QCOMPARE(display.currentColumn(), 2);
    QCOMPARE(list->item(1, 0)->text(), QString("2"));
    QCOMPARE(list->item(1, 3)->text(), QString("0.979"));

    display.setCurrentColumn(3);
    // The last column has nothing below it.
    QVERIFY(!down->isEnabled());
    // Moving column 3 up gives [5, 2, 10], and column 2 is now the 2 m one.
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(run.cell(2, 8), QString("Vertical difference H in m: 2.000"));

    // Deleting removes the current column (the 2 m one), leaving [5, 10] with 10 m in column 2.
    QTest::mouseClick(display.findChild<QPushButton*>("DeleteCalcBtn"), Qt::LeftButton);
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(run.window.document().table().calculationCount(), 2);
    QCOMPARE(run.cell(2, 0 + 8), QString("Vertical difference H in m: 10.000"));
  }
};

QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
