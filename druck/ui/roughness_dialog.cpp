// The roughness question.
#include "ui/roughness_dialog.h"

#include "ui/message_service.h"
#include "ui/roughness_database.h"
#include "ui/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace druck {

// The Database button stays disabled until setRoughnessDatabase supplies a table.
TRauDialog::TRauDialog(MessageService& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages) {
  setObjectName("RauDialog");
  setWindowTitle(toQString(kRoughnessTitle));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("The flow is turbulent.", this));
  layout->addWidget(new QLabel("Please tell me the roughness of the pipe:", this));

  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(toQString(kRoughnessLabel), this));
  m_edit = new QLineEdit(toQString(kRoughnessDefault), this);
  m_edit->setObjectName("Rauhigkeit_Edit");
  // The edit box is as wide as ten zeros.
  m_edit->setFixedWidth(fontMetrics().horizontalAdvance("0000000000"));
  row->addWidget(m_edit);
  m_unit = new QComboBox(this);
  m_unit->setObjectName("Rauh_Einheit");
  // Items follow UnitLabels' order; takeRoughness and setInput rely on index 0 being the unit of
  // values given in mm.
  for (std::string_view unit : UnitLabels(Quantity::Roughness)) {
    m_unit->addItem(toQString(unit));
  }
  row->addWidget(m_unit);
  row->addStretch();
  layout->addLayout(row);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelBtn");
  m_database = new QPushButton("&Database", this);
  m_database->setObjectName("DatabaseBtn");
  m_database->setEnabled(false);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(m_database);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &TRauDialog::OkClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Opens the roughness table modally with this dialog as its target, so a copied value lands in
  // the edit box through takeRoughness. Focus then returns to the edit box.
  connect(m_database, &QPushButton::clicked, this, [this] {
    if (m_roughnessDatabase != nullptr) m_roughnessDatabase->run(*this);
    m_edit->setFocus();
  });
  setFixedSize(sizeHint());
}

void TRauDialog::OkClick() {
  Messages problems;
  // The text is read in the chosen unit. On failure there is no value, and the reasons are
  // collected in problems.
  const std::optional<double> value =
      ReadRoughness(m_edit->text().toStdString(), m_unit->currentIndex(), problems);
  if (!value) {
    // Each problem is shown, the dialog stays open, and the text is selected so it can be typed
    // over.
    for (const Message& message : problems) m_messages.inform(this, message);
    m_edit->setFocus();
    m_edit->selectAll();
    return;
  }
  m_valueMm = *value;
  accept();
}

std::optional<double> TRauDialog::ask() {
  m_edit->setFocus();
  m_edit->selectAll();
  // Cancel or closing returns nothing, even if an earlier OK stored a value.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return m_valueMm;
}

void TRauDialog::setRoughnessDatabase(TRauDatenbank* database) {
  m_roughnessDatabase = database;
  m_database->setEnabled(database != nullptr);
}

void TRauDialog::takeRoughness(const std::string& valueMm) {
  m_edit->setText(QString::fromStdString(valueMm));
  // Index 0 because the database supplies its values in mm.
  m_unit->setCurrentIndex(0);
}

RoughnessInput TRauDialog::input() const {
  return {m_edit->text().toStdString(), m_unit->currentIndex()};
}

void TRauDialog::setInput(const RoughnessInput& input) {
  m_edit->setText(QString::fromStdString(input.text));
  // Unit index 1 is kept; any other value, including one out of range, becomes 0.
  m_unit->setCurrentIndex(input.unitIndex == 1 ? 1 : 0);
}

}  // namespace druck
