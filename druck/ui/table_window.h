// The calculation table window "NONAME.DRU": the table's cells, two toolbars and the total in the
// status line.  Columns can be dragged to another place; only the "Specification (user):" row is
// editable.
#pragma once

#include <QFont>
#include <QMainWindow>

class QAction;
class QLabel;
class QTableView;
class QToolBar;

namespace druck {

class CalcTableModel;
class TableDocument;

class TAusgabe_Fenster : public QMainWindow {
  Q_OBJECT

 public:
  explicit TAusgabe_Fenster(TableDocument& document, QWidget* parent = nullptr);
  ~TAusgabe_Fenster() override;

  // The table column (1 .. n + 1) of the current cell, or 0 when no cell is current.
  int selectedColumn() const;
  void selectColumn(int column);
  void scrollToEnd();

  // Puts the project commands "Open project" and "Save project" at the front of the upper toolbar.
  void setProjectActions(QAction* open, QAction* save);
  // Puts "Print table" into the upper toolbar, before "Copy table to clipboard".
  void setPrintAction(QAction* print);

  // The width of the title column and the width every other column has unless the project
  // gives it its own (the column width dialog and the settings).  Setting them drops the
  // project's own widths, so every column shows the new width.
  void setStandardWidths(int titleWidth, int columnWidth);
  int titleWidth() const { return m_titleWidth; }
  int standardColumnWidth() const { return m_columnWidth; }

  // The table's font: the font dialog's choice, and one point larger or smaller with the row
  // height scaled alike; both are kept with the project.
  void ChangeFont(const QFont& font);
  void Zoom(int points);
  // The font the table is shown in.
  QFont tableFont() const;
  // The widths the window shows become the project's (before it is saved).
  void storeColumnWidths();
  // The height that shows every row of the table, and the width that shows the labels, one
  // calculation and every toolbar button.
  int fullHeight() const;
  int leastWidth() const;

  QTableView* grid() const { return m_grid; }
  QAction* deleteColumnAction() const { return m_delete; }
  QAction* saveAction() const { return m_save; }
  QAction* copyTableAction() const { return m_copy; }
  QAction* copyToInputsAction() const { return m_copyToInputs; }
  QLabel* totalLabel() const { return m_total; }

  // Deletes the selected calculation column.
  void DeleteColumnClick();
  // Puts the whole table on the clipboard.
  void CopyTableClick();
  // Ends an edit of the user's note row (row 6) that is still open, handing its text to the table (a
  // command started by its key, such as F3, would otherwise replace the cells under the editor).
  void commitEdit();
  // "Change table column" as a tool button of the selected column and, with "Change table...", in
  // the popup menu.
  void addRecalculationActions(QAction* changeColumn, QAction* changeTable);

 signals:
  void copyToInputsRequested(int column);
  void visibilityChanged(bool visible);
  // The current cell moved to another column, or the columns changed.
  void currentColumnChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void refresh();
  void applyFormat();
  void updateActions();
  void columnResized(int logical, int oldSize, int newSize);
  void columnDragged(int logical, int oldVisual, int newVisual);
  void placeCornerLabel();

  TableDocument& m_document;
  CalcTableModel* m_model;
  QTableView* m_grid;
  QLabel* m_corner;
  QToolBar* m_tools;        // the project and the whole table
  QToolBar* m_columnTools;  // the selected column
  QFont m_standardFont;
  QAction* m_delete;
  QAction* m_save = nullptr;
  int m_titleWidth;
  int m_columnWidth;
  bool m_fitting = false;  // the window itself sets the widths
  QAction* m_copy;
  QAction* m_copyToInputs;
  QLabel* m_totalCaption;
  QLabel* m_total;
};

}  // namespace druck
