// The calculation table window.
#include "ui/table_window.h"

#include "ui/table_document.h"
#include "ui/text.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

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

// The view of the table.  Scrolled sideways to its end, a table view aligns its last column (here
// the empty place of the next calculation) with its right edge, and so shows a slice of a column
// beside the label column.  This one ends with the last calculation instead: as many whole
// columns as fit, the last calculation among them, and the empty column cut at the right edge.
class CalcTableView : public QTableView {
 public:
  using QTableView::QTableView;

 protected:
  void scrollContentsBy(int dx, int dy) override {
    QTableView::scrollContentsBy(dx, dy);
    endAtTheLastCalculation();
  }
  void updateGeometries() override {
    QTableView::updateGeometries();
    endAtTheLastCalculation();
  }

 private:
  void endAtTheLastCalculation() {
    const QScrollBar* bar = horizontalScrollBar();
    QHeaderView* header = horizontalHeader();
    const int last = header->count() - 2;  // the last calculation; the empty column follows
    if (bar->maximum() == 0 || bar->value() != bar->maximum() || last < 0) return;
    const auto width = [header](int visual) {
      return header->sectionSize(header->logicalIndex(visual));
    };
    int first = last;
    int used = width(last);
    while (first > 0 && used + width(first - 1) <= viewport()->width()) used += width(--first);
    const int position = header->sectionPosition(header->logicalIndex(first));
    if (header->offset() == position) return;
    header->setOffset(position);
    viewport()->update();
  }
};

namespace {

// Widths and row heights a project may ask for, in pixels, and font sizes in points: a damaged or
// foreign file cannot make the table unusable.
constexpr int kMaxColumnWidth = 2000;
constexpr int kMaxRowHeight = 200;
constexpr int kMinFontSize = 4;
constexpr int kMaxFontSize = 72;
// The name of the classic dialog font that project files carry; it stands for the program's own
// standard font, at that font's size for its standard 8 points.
constexpr std::string_view kStandardFontName = "MS Sans Serif";
constexpr int kStandardFontSize = 8;

// The widest row label of both unit systems in `metrics`, so that no label is ever cut.
int widestLabel(const QFontMetrics& metrics) {
  int widest = 0;
  for (const bool metric : {true, false}) {
    const CalcTable labels(OutputSettings{metric, 3});
    for (int row = 0; row < kTableRows; ++row) {
      widest = std::max(widest, metrics.horizontalAdvance(toQString(labels.text(0, row))));
    }
  }
  return widest;
}

}  // namespace

TAusgabe_Fenster::TAusgabe_Fenster(TableDocument& document, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      m_document(document),
      m_titleWidth(kDefaultTitleColumnWidth),
      m_columnWidth(kDefaultColumnWidth) {
  setObjectName("Ausgabe_Fenster");
  m_model = new CalcTableModel(document, this);
  m_grid = new CalcTableView(this);
  m_grid->setObjectName("Tabelle");
  m_grid->setModel(m_model);
  m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
  m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  m_grid->setWordWrap(false);
  // Sideways the view moves by whole columns, so that no slice of a column shows beside the
  // label column.
  m_grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  QHeaderView* columns = m_grid->horizontalHeader();
  columns->setSectionsMovable(true);
  columns->setDefaultSectionSize(kDefaultColumnWidth);
  columns->setHighlightSections(true);
  QHeaderView* rows = m_grid->verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  m_standardFont = m_grid->font();
  setCentralWidget(m_grid);

  // The first row of the table, the calculation numbers, is the column header; its label sits in
  // the corner above the row labels.
  m_corner = new QLabel(QString::fromStdString(document.table().text(0, 0)), m_grid);
  m_corner->setObjectName("CornerLabel");
  m_corner->setIndent(4);
  m_corner->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(columns, &QHeaderView::geometriesChanged, this, &TAusgabe_Fenster::placeCornerLabel);
  connect(rows, &QHeaderView::geometriesChanged, this, &TAusgabe_Fenster::placeCornerLabel);

  // The buttons stand in two rows, so that every one shows even where the window is only as wide
  // as the labels and one calculation: the project and the whole table above, the selected
  // column below.
  const auto toolBar = [this](const QString& title, const QString& name) {
    QToolBar* tools = addToolBar(title);
    tools->setObjectName(name);
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return tools;
  };
  m_tools = toolBar("Table", "TableToolBar");
  addToolBarBreak();
  m_columnTools = toolBar("Column", "ColumnToolBar");
  m_copy = m_tools->addAction("Copy table to clipboard", this, &TAusgabe_Fenster::CopyTableClick);
  m_copy->setObjectName("CopyTableBtn");
  m_delete =
      m_columnTools->addAction("Delete select column", this, &TAusgabe_Fenster::DeleteColumnClick);
  m_delete->setObjectName("DeleteColumnBtn");
  m_copyToInputs = m_columnTools->addAction(
      "Copy to edit-windows", this, [this] { emit copyToInputsRequested(selectedColumn()); });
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
  connect(columns, &QHeaderView::sectionResized, this, &TAusgabe_Fenster::columnResized);
  connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TAusgabe_Fenster::updateActions);
  connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TAusgabe_Fenster::updateActions, Qt::UniqueConnection);
  });
  refresh();
  resize(rows->width() + 4 * kDefaultColumnWidth + 24, fullHeight());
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

void TAusgabe_Fenster::setProjectActions(QAction* open, QAction* save) {
  m_tools->insertAction(m_copy, open);
  m_tools->insertAction(m_copy, save);
  m_save = save;
}

void TAusgabe_Fenster::setPrintAction(QAction* print) { m_tools->insertAction(m_copy, print); }

void TAusgabe_Fenster::setStandardWidths(int titleWidth, int columnWidth) {
  m_titleWidth = std::clamp(titleWidth, 1, kMaxColumnWidth);
  m_columnWidth = std::clamp(columnWidth, 1, kMaxColumnWidth);
  m_grid->horizontalHeader()->setDefaultSectionSize(m_columnWidth);
  CalcTable& table = m_document.edit();
  for (int column = 0; column < table.columnCount(); ++column) table.setColumnWidth(column, 0);
  refresh();
}

QFont TAusgabe_Fenster::tableFont() const { return m_grid->font(); }

void TAusgabe_Fenster::ChangeFont(const QFont& font) {
  TableFormat format = m_document.table().format();
  const int oldSize = format.font.sizePt;
  format.font.name = font.family().toStdString();
  format.font.sizePt =
      std::clamp(font.pointSize() > 0 ? font.pointSize() : oldSize, kMinFontSize, kMaxFontSize);
  format.font.bold = font.bold();
  format.font.italic = font.italic();
  format.font.underline = font.underline();
  format.font.strikeOut = font.strikeOut();
  if (oldSize > 0) {
    format.rowHeight = static_cast<int>(
        std::lround(static_cast<double>(format.rowHeight) * format.font.sizePt / oldSize));
  }
  m_document.edit().setFormat(format);
  m_document.edit().setModified(true);
  m_document.notifyChanged();
}

void TAusgabe_Fenster::Zoom(int points) {
  TableFormat format = m_document.table().format();
  const int oldSize = format.font.sizePt > 0 ? format.font.sizePt : kStandardFontSize;
  const int newSize = std::clamp(oldSize + points, kMinFontSize, kMaxFontSize);
  if (newSize == oldSize) return;
  format.font.sizePt = newSize;
  format.rowHeight =
      static_cast<int>(std::lround(static_cast<double>(format.rowHeight) * newSize / oldSize));
  m_document.edit().setFormat(format);
  m_document.edit().setModified(true);
  m_document.notifyChanged();
}

int TAusgabe_Fenster::fullHeight() const {
  const int frame = 2 * m_grid->frameWidth();
  return m_tools->sizeHint().height() + m_columnTools->sizeHint().height() +
         m_grid->horizontalHeader()->sizeHint().height() +
         (kTableRows - 1) * m_grid->verticalHeader()->defaultSectionSize() +
         m_grid->horizontalScrollBar()->sizeHint().height() + frame +
         statusBar()->sizeHint().height();
}

int TAusgabe_Fenster::leastWidth() const {
  const int table = m_grid->verticalHeader()->width() + m_columnWidth +
                    m_grid->verticalScrollBar()->sizeHint().width() + 2 * m_grid->frameWidth();
  return std::max({table, m_tools->sizeHint().width(), m_columnTools->sizeHint().width()});
}

void TAusgabe_Fenster::storeColumnWidths() {
  CalcTable& table = m_document.edit();
  table.setColumnWidth(0, m_grid->verticalHeader()->width());
  for (int column = 1; column < table.columnCount() - 1; ++column) {
    table.setColumnWidth(column, m_grid->columnWidth(column - 1));
  }
}

void TAusgabe_Fenster::applyFormat() {
  const TableFormat& format = m_document.table().format();
  QFont font = m_standardFont;
  const TableFont& stored = format.font;
  if (stored.name == kStandardFontName) {
    if (stored.sizePt > 0) {
      font.setPointSizeF(m_standardFont.pointSizeF() * stored.sizePt / kStandardFontSize);
    }
  } else {
    if (!stored.name.empty()) font.setFamily(toQString(stored.name));
    if (stored.sizePt > 0) font.setPointSize(std::clamp(stored.sizePt, kMinFontSize, kMaxFontSize));
  }
  font.setBold(stored.bold);
  font.setItalic(stored.italic);
  font.setUnderline(stored.underline);
  font.setStrikeOut(stored.strikeOut);
  m_grid->setFont(font);
  QPalette palette = m_grid->palette();
  const std::optional<Rgb> colour = ColourRgb(stored.colour);
  palette.setColor(QPalette::Text, colour ? QColor(colour->red, colour->green, colour->blue)
                                          : QApplication::palette().color(QPalette::Text));
  m_grid->setPalette(palette);

  const QFontMetrics metrics(font);
  QHeaderView* rows = m_grid->verticalHeader();
  rows->setDefaultSectionSize(
      std::max(std::clamp(format.rowHeight, 0, kMaxRowHeight), metrics.height() + 4));
  // The title column is as wide as the project asks, and never narrower than its longest label.
  const int title = m_document.table().columnWidth(0);
  rows->setFixedWidth(std::max(title > 0 ? std::min(title, kMaxColumnWidth) : m_titleWidth,
                               widestLabel(metrics) + 16));
}

void TAusgabe_Fenster::addRecalculationActions(QAction* changeColumn, QAction* changeTable) {
  m_columnTools->addAction(changeColumn);
  m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  m_grid->addAction(changeColumn);
  m_grid->addAction(changeTable);
}

void TAusgabe_Fenster::refresh() {
  const CalcTable& table = m_document.table();
  setWindowTitle(QString::fromStdString(table.projectName()) + "[*]");
  setWindowModified(table.modified());
  applyFormat();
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
  // A column is as wide as the project asks (the default width when it asks for none) and wide
  // enough for its longest text.
  m_fitting = true;
  for (int column = 0; column < m_model->columnCount(); ++column) {
    const int stored = table.columnWidth(column + 1);
    m_grid->resizeColumnToContents(column);
    const int least = stored > 0 ? std::min(stored, kMaxColumnWidth) : m_columnWidth;
    if (m_grid->columnWidth(column) < least) m_grid->setColumnWidth(column, least);
  }
  m_fitting = false;
  placeCornerLabel();
  updateActions();
}

void TAusgabe_Fenster::columnResized(int logical, int, int newSize) {
  // A width the user drags is kept with the column (and saved with the project).
  if (!m_fitting && m_document.table().isCalculationColumn(logical + 1)) {
    m_document.edit().setColumnWidth(logical + 1, newSize);
  }
}

void TAusgabe_Fenster::updateActions() {
  const CalcTable& table = m_document.table();
  const bool any = !table.isEmpty();
  m_delete->setEnabled(any);
  m_copy->setEnabled(any);
  m_copyToInputs->setEnabled(table.isCalculationColumn(selectedColumn()));
  emit currentColumnChanged();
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

void TAusgabe_Fenster::keyPressEvent(QKeyEvent* event) {
  // Escape that no cell editor took closes the window (View > Calculation table brings it back).
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TAusgabe_Fenster::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  emit visibilityChanged(false);
}

}  // namespace druck
