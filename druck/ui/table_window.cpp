// The calculation table window.
#include "ui/table_window.h"

#include "ui/table_document.h"
#include "ui/text.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

namespace druck {

// The table's cells for a QTableView: the row labels (column 0) are the vertical header, the
// numbers of the columns (row 0) the horizontal header, and rows 1..24 of columns 1..n+1 the cells.
class CalcTableModel : public QAbstractTableModel {
 public:
  explicit CalcTableModel(TableDocument& document, QObject* parent)
      : QAbstractTableModel(parent), m_document(document) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : kTableRows - 1;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : m_document.table().columnCount() - 1;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() ||
        (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)) {
      return {};
    }
    return QString::fromStdString(m_document.table().text(index.column() + 1, index.row() + 1));
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    const CalcTable& table = m_document.table();
    return QString::fromStdString(orientation == Qt::Horizontal ? table.text(section + 1, 0)
                                                                : table.text(0, section + 1));
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only the user's specification can be typed into.
    if (index.row() + 1 == TableRow::Specification &&
        m_document.table().isCalculationColumn(index.column() + 1)) {
      flags |= Qt::ItemIsEditable;
    }
    return flags;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    m_document.edit().SetSpecification(index.column() + 1, value.toString().toStdString());
    m_document.notifyChanged();
    return true;
  }

  // Shows the document again: a reset when columns came or went, else a redraw.
  void refresh() {
    const int columns = columnCount();
    if (columns != m_shownColumns) {
      beginResetModel();
      m_shownColumns = columns;
      endResetModel();
    } else {
      emit dataChanged(index(0, 0), index(rowCount() - 1, columns - 1));
      emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
      emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
  }

 private:
  TableDocument& m_document;
  int m_shownColumns = -1;
};

namespace {

// Default widths of the title column and of the other columns, and the row height, in pixels.
constexpr int kTitleColumnWidth = 145;
constexpr int kColumnWidth = 150;
constexpr int kRowHeight = 16;

}  // namespace

TAusgabe_Fenster::TAusgabe_Fenster(TableDocument& document, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_document(document) {
  setObjectName("Ausgabe_Fenster");
  m_model = new CalcTableModel(document, this);
  m_grid = new QTableView(this);
  m_grid->setObjectName("Tabelle");
  m_grid->setModel(m_model);
  m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
  m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  m_grid->setWordWrap(false);
  QHeaderView* columns = m_grid->horizontalHeader();
  columns->setSectionsMovable(true);
  columns->setDefaultSectionSize(kColumnWidth);
  columns->setHighlightSections(true);
  QHeaderView* rows = m_grid->verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(std::max(kRowHeight, fontMetrics().height() + 4));
  rows->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The labels are never cut: the title column is at least as wide as its longest label.
  int widest = 0;
  for (const bool metric : {true, false}) {
    const CalcTable labels(OutputSettings{metric, 3});
    for (int row = 0; row < kTableRows; ++row) {
      widest = std::max(widest,
                        fontMetrics().horizontalAdvance(QString::fromStdString(labels.text(0, row))));
    }
  }
  rows->setFixedWidth(std::max(kTitleColumnWidth, widest + 16));
  setCentralWidget(m_grid);

  // The first row of the table, the calculation numbers, is the column header; its label sits in
  // the corner above the row labels.
  m_corner = new QLabel(QString::fromStdString(document.table().text(0, 0)), m_grid);
  m_corner->setObjectName("CornerLabel");
  m_corner->setIndent(4);
  m_corner->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(columns, &QHeaderView::geometriesChanged, this, &TAusgabe_Fenster::placeCornerLabel);
  connect(rows, &QHeaderView::geometriesChanged, this, &TAusgabe_Fenster::placeCornerLabel);

  auto* tools = addToolBar("Table");
  tools->setObjectName("TableToolBar");
  tools->setMovable(false);
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  m_delete = tools->addAction("Delete select column", this, &TAusgabe_Fenster::DeleteColumnClick);
  m_delete->setObjectName("DeleteColumnBtn");
  m_save = tools->addAction("Save project", this, &TAusgabe_Fenster::saveRequested);
  m_save->setObjectName("SaveBtn");
  m_copy = tools->addAction("Copy table to clipboard", this, &TAusgabe_Fenster::CopyTableClick);
  m_copy->setObjectName("CopyTableBtn");
  m_copyToInputs = tools->addAction("Copy to edit-windows", this,
                                    [this] { emit copyToInputsRequested(selectedColumn()); });
  m_copyToInputs->setObjectName("CopyToInputsBtn");

  m_totalCaption = new QLabel(toQString(kTotalCaption), this);
  m_total = new QLabel(this);
  m_total->setObjectName("TotalLabel");
  m_total->setMinimumWidth(fontMetrics().horizontalAdvance(" 1.00E+0005 mbar or  1.00E+0002 bar"));
  statusBar()->addWidget(m_totalCaption);
  statusBar()->addWidget(m_total, 1);
  statusBar()->setSizeGripEnabled(true);

  connect(&document, &TableDocument::changed, this, &TAusgabe_Fenster::refresh);
  connect(columns, &QHeaderView::sectionMoved, this, &TAusgabe_Fenster::columnDragged);
  connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TAusgabe_Fenster::updateActions);
  connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TAusgabe_Fenster::updateActions, Qt::UniqueConnection);
  });
  resize(rows->width() + 4 * kColumnWidth + 24, 24 * rows->defaultSectionSize() + 110);
  refresh();
}

TAusgabe_Fenster::~TAusgabe_Fenster() {
  // Closing the view while it is destroyed moves its current cell; nothing may react any more.
  disconnect(m_grid->selectionModel(), nullptr, this, nullptr);
  disconnect(&m_document, nullptr, this, nullptr);
}

int TAusgabe_Fenster::selectedColumn() const {
  const QModelIndex current = m_grid->currentIndex();
  return current.isValid() ? current.column() + 1 : 0;
}

void TAusgabe_Fenster::selectColumn(int column) {
  if (column >= 1 && column < m_document.table().columnCount()) {
    m_grid->setCurrentIndex(m_model->index(0, column - 1));
  }
  updateActions();
}

void TAusgabe_Fenster::scrollToEnd() {
  m_grid->scrollTo(m_model->index(0, m_model->columnCount() - 1));
  m_grid->horizontalScrollBar()->setValue(m_grid->horizontalScrollBar()->maximum());
}

void TAusgabe_Fenster::DeleteColumnClick() {
  const int column = selectedColumn();
  if (m_document.edit().DeleteColumn(column)) {
    m_document.notifyChanged();
    selectColumn(std::min(column, m_document.table().columnCount() - 1));
  }
}

void TAusgabe_Fenster::CopyTableClick() {
  QApplication::clipboard()->setText(QString::fromStdString(m_document.table().ClipboardText()));
}

void TAusgabe_Fenster::commitEdit() {
  // A cell's editor sits on the grid's viewport; giving the grid the focus ends the edit as
  // Enter does.
  QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && focus->parentWidget() == m_grid->viewport()) m_grid->setFocus();
}

void TAusgabe_Fenster::refresh() {
  const CalcTable& table = m_document.table();
  setWindowTitle(QString::fromStdString(table.projectName()));
  m_corner->setText(QString::fromStdString(table.text(0, 0)));
  m_total->setText(QString::fromStdString(table.totalText()));
  // A new or removed column resets the view; the current cell stays where it was when it still
  // exists.
  const QModelIndex current = m_grid->currentIndex();
  const int currentRow = current.row();
  const int currentColumn = current.column();
  m_model->refresh();
  if (current.isValid() && !m_grid->currentIndex().isValid() &&
      currentColumn < m_model->columnCount()) {
    m_grid->setCurrentIndex(m_model->index(currentRow, currentColumn));
  }
  // A column is never narrower than the default width, and wide enough for its longest text.
  for (int column = 0; column < m_model->columnCount(); ++column) {
    m_grid->resizeColumnToContents(column);
    if (m_grid->columnWidth(column) < kColumnWidth) m_grid->setColumnWidth(column, kColumnWidth);
  }
  updateActions();
}

void TAusgabe_Fenster::updateActions() {
  const CalcTable& table = m_document.table();
  const bool any = !table.isEmpty();
  m_delete->setEnabled(any);
  m_save->setEnabled(any);
  m_copy->setEnabled(any);
  m_copyToInputs->setEnabled(table.isCalculationColumn(selectedColumn()));
}

void TAusgabe_Fenster::columnDragged(int, int oldVisual, int newVisual) {
  // The header only changed its visual order: put that back, then move the data instead.
  QHeaderView* header = m_grid->horizontalHeader();
  {
    const QSignalBlocker blocker(header);
    header->moveSection(newVisual, oldVisual);
  }
  if (m_document.edit().MoveColumn(oldVisual + 1, newVisual + 1)) m_document.notifyChanged();
  selectColumn(std::min(newVisual + 1, m_document.table().columnCount() - 2));
}

void TAusgabe_Fenster::placeCornerLabel() {
  const int frame = m_grid->frameWidth();
  m_corner->setGeometry(frame, frame, m_grid->verticalHeader()->width(),
                        m_grid->horizontalHeader()->height());
  m_corner->raise();
}

void TAusgabe_Fenster::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  placeCornerLabel();
  emit visibilityChanged(true);
}

void TAusgabe_Fenster::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  emit visibilityChanged(false);
}

}  // namespace druck
