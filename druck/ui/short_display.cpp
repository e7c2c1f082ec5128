// The short display of the calculation table.
#include "ui/short_display.h"

#include "ui/table_document.h"
#include "ui/text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace druck {
namespace {

// The specification is the only editable column. specificationEdited ignores edits in any other
// column.
constexpr int kSpecificationColumn = 2;

QTableWidgetItem* cell(const std::string& text, bool editable) {
  auto* item = new QTableWidgetItem(QString::fromStdString(text));
  // Clearing ItemIsEditable keeps the number, element and pressure cells from opening an editor.
  if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

}  // namespace

TKurzAnzeige::TKurzAnzeige(TableDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(document) {
  setObjectName("KurzAnzeige");
  setWindowTitle("Calculation short display");
  auto* layout = new QVBoxLayout(this);
  m_list = new QTableWidget(0, 4, this);
  m_list->setObjectName("KurzListe");
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->verticalHeader()->hide();
  m_list->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  m_list->horizontalHeader()->setStretchLastSection(false);
  m_list->horizontalHeader()->setSectionResizeMode(kSpecificationColumn, QHeaderView::Stretch);
  // The fixed columns are sized from sample texts: a four-digit number, a long element name and an
  // exponent-form pressure. The stretched specification column takes the rest.
  m_list->setColumnWidth(0, fontMetrics().horizontalAdvance("No.0000"));
  m_list->setColumnWidth(1, fontMetrics().horizontalAdvance("Check valve, Y-pattern globe lift/1"));
  m_list->setColumnWidth(3, fontMetrics().horizontalAdvance(" 1.00E+0005 "));
  // AnyKeyPressed lets typing start an edit directly, but only in specification cells, since the
  // other cells are not editable.
  m_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  layout->addWidget(m_list);

  m_total = new QLabel(this);
  m_total->setObjectName("KurzSumme");
  layout->addWidget(m_total);

  auto* buttons = new QHBoxLayout;
  m_up = new QPushButton("Row &up", this);
  m_down = new QPushButton("Row &down", this);
  m_delete = new QPushButton("D&elete calculation", this);
  m_up->setObjectName("RowUpBtn");
  m_down->setObjectName("RowDownBtn");
  m_delete->setObjectName("DeleteCalcBtn");
  buttons->addWidget(m_up);
  buttons->addWidget(m_down);
  buttons->addStretch();
  buttons->addWidget(m_delete);
  layout->addLayout(buttons);

  connect(m_up, &QPushButton::clicked, this, &TKurzAnzeige::RowUpClick);
  connect(m_down, &QPushButton::clicked, this, &TKurzAnzeige::RowDownClick);
  connect(m_delete, &QPushButton::clicked, this, &TKurzAnzeige::DeleteClick);
  connect(m_list, &QTableWidget::itemChanged, this, &TKurzAnzeige::specificationEdited);
  connect(m_list, &QTableWidget::currentCellChanged, this, &TKurzAnzeige::updateButtons);
  // Any change to the document, including one this window makes through notifyChanged, rebuilds
  // the lines.
  connect(&document, &TableDocument::changed, this, &TKurzAnzeige::RefreshShortDisplay);
  resize(620, 300);
  RefreshShortDisplay();
}

// Cutting the connections first keeps signals the list or the document emits during the rest of
// the teardown from reaching this half-destroyed window.
TKurzAnzeige::~TKurzAnzeige() {
  disconnect(m_list, nullptr, this, nullptr);
  disconnect(&m_document, nullptr, this, nullptr);
}

void TKurzAnzeige::RefreshShortDisplay() {
  const CalcTable& table = m_document.table();
  const int current = currentColumn();
  // The blocker suppresses itemChanged while cells are replaced, and m_filling guards
  // specificationEdited as well. Without them, filling the table would write every specification
  // back to it.
  m_filling = true;
  {
    const QSignalBlocker blocker(m_list);
    m_list->setHorizontalHeaderLabels(
        {"No.", "Element/quant.", "Specification",
         toQString(table.ShortDisplayPressureHeading())});
    const std::vector<ShortDisplayLine> lines = table.ShortDisplayLines();
    m_list->setRowCount(static_cast<int>(lines.size()));
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
      const ShortDisplayLine& line = lines[static_cast<std::size_t>(row)];
      m_list->setItem(row, 0, cell(line.number, false));
      m_list->setItem(row, 1, cell(line.element, false));
      m_list->setItem(row, kSpecificationColumn, cell(line.specification, true));
      m_list->setItem(row, 3, cell(line.pressureDrop, false));
    }
  }
  m_filling = false;
  m_total->setText(QString::fromStdString(table.ShortDisplayTotal()));
  // This call runs outside the blocker, and setCurrentColumn updates the buttons itself, so the
  // buttons also follow a changed count when the current cell stays the same.
  setCurrentColumn(std::min(current, table.calculationCount()));
}

void TKurzAnzeige::commitEdit() {
  // A cell's editor sits on the list's viewport; giving the list the focus ends the edit as
  // Enter does.
  QWidget* focus = QApplication::focusWidget();
  // Only a widget whose parent is the viewport counts as an open cell editor. Focus elsewhere is
  // left alone.
  if (focus != nullptr && focus->parentWidget() == m_list->viewport()) m_list->setFocus();
}

int TKurzAnzeige::currentColumn() const {
  const int row = m_list->currentRow();
  // Row 0 shows table column 1. Having no current row, or a row out of range, gives 0.
  return row >= 0 && row < m_list->rowCount() ? row + 1 : 0;
}

void TKurzAnzeige::setCurrentColumn(int column) {
  if (column >= 1 && column <= m_list->rowCount()) {
    // The line changes, but the cell column the user was in is kept, or column 0 is used when
    // there was none.
    m_list->setCurrentCell(column - 1, m_list->currentColumn() >= 0 ? m_list->currentColumn() : 0);
  } else {
    // Any column outside 1 to rowCount, such as 0, leaves no line current.
    m_list->setCurrentCell(-1, -1);
  }
  updateButtons();
}

void TKurzAnzeige::specificationEdited(QTableWidgetItem* item) {
  if (m_filling || item == nullptr || item->column() != kSpecificationColumn) return;
  // Row r edits calculation r + 1. The document is notified only when the table accepts the text.
  if (m_document.edit().SetSpecification(item->row() + 1, item->text().toStdString())) {
    m_document.notifyChanged();
  }
}

void TKurzAnzeige::moveCalculation(int step) {
  const int column = currentColumn();
  // A step of -1 moves a line up and +1 moves it down. Moving column 1 up gives target 0, and
  // moving the last column down gives count + 1. Both return before anything is moved.
  const int target = column + step;
  if (column < 1 || target < 1 || target > m_document.table().calculationCount()) return;
  if (m_document.edit().MoveColumn(column, target)) {
    m_document.notifyChanged();
    // Choosing the target after notifying lets the current line follow the moved calculation to
    // its new place.
    setCurrentColumn(target);
  }
}

void TKurzAnzeige::RowUpClick() { moveCalculation(-1); }

void TKurzAnzeige::RowDownClick() { moveCalculation(1); }

void TKurzAnzeige::DeleteClick() {
  const int column = currentColumn();
  if (m_document.edit().DeleteColumn(column)) {
    m_document.notifyChanged();
    setCurrentColumn(std::min(column, m_document.table().calculationCount()));
  }
}

void TKurzAnzeige::updateButtons() {
  const int column = currentColumn();
  const int count = m_document.table().calculationCount();
  // Up needs a line above, down needs a line below, and delete needs any current line.
  m_up->setEnabled(column > 1);
  m_down->setEnabled(column >= 1 && column < count);
  m_delete->setEnabled(column >= 1);
}

void TKurzAnzeige::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The signal reports every show and hide, including a close by Escape.
  emit visibilityChanged(true);
}

void TKurzAnzeige::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit visibilityChanged(false);
}

void TKurzAnzeige::keyPressEvent(QKeyEvent* event) {
  // Escape that no editor took closes the window (View > Calculation short display brings it
  // back).
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace druck
