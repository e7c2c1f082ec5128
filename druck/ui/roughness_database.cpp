// The roughness table window.
#include "ui/roughness_database.h"

#include "databases/roughness_table.h"
#include "ui/copy_targets.h"
#include "ui/tab_list_box.h"
#include "ui/text.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace druck {

// The list is filled once from RoughnessRows in order, so a list row's index is its index in
// RoughnessRows, which CopyClick relies on.
TRauDatenbank::TRauDatenbank(MessageService& messages, QWidget* parent) : QDialog(parent) {
  setObjectName("RauDatenbank");
  setWindowTitle("Roughness of pipes");
  auto* layout = new QVBoxLayout(this);
  m_list = new TTabListBox(messages, this);
  m_list->setObjectName("RauhListe");
  for (const RoughnessRow& row : RoughnessRows()) m_list->addItem(toQString(RoughnessLine(row)));
  m_list->setTabvalues(toQString(kRoughnessTabValues));
  m_list->fitTabStopsToItems();
  // The first row starts selected, so copying works without a click.
  m_list->setCurrentRow(0);
  layout->addWidget(m_list);

  auto* buttons = new QHBoxLayout;
  m_copy = new QPushButton("C&opy to calculation", this);
  m_copy->setObjectName("CopyBtn");
  m_copy->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelBtn");
  buttons->addStretch();
  buttons->addWidget(m_copy);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(m_copy, &QPushButton::clicked, this, &TRauDatenbank::CopyClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // A double click copies, just like the button.
  connect(m_list, &QListWidget::itemDoubleClicked, this, &TRauDatenbank::CopyClick);

  // Wide enough for every line at its tab stops, high enough for about 16 rows.
  const int width = m_list->itemsWidth() + m_list->verticalScrollBar()->sizeHint().width() + 24;
  // The minimum height is 16 times the first row's height.
  m_list->setMinimumSize(width, m_list->sizeHintForRow(0) * 16);
}

// The target is set only while the dialog runs and is cleared afterwards, so a copy outside run
// does nothing.
int TRauDatenbank::run(RoughnessTarget& target) {
  m_target = &target;
  m_list->setFocus();
  const int result = exec();
  m_target = nullptr;
  return result;
}

void TRauDatenbank::CopyClick() {
  const int row = m_list->currentRow();
  const auto rows = RoughnessRows();
  // Returns when there is no target, no current row (-1) or a row beyond the table.
  if (m_target == nullptr || row < 0 || row >= static_cast<int>(rows.size())) return;
  // The value is handed on as text in mm, and the window closes with accept only after that.
  m_target->takeRoughness(std::string(rows[static_cast<std::size_t>(row)].valueMm));
  accept();
}

}  // namespace druck
