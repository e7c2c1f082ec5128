// The settings dialog.
#include "ui/settings_dialog.h"

#include "ui/message_service.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace druck {
namespace {

// Decimal places change only with the arrows (buttons or keys): the field cannot be typed into.
class ArrowOnlySpinBox : public QSpinBox {
 public:
  // Only the line edit is read-only; the arrow buttons and keys still step the value within the
  // spin box's range.
  explicit ArrowOnlySpinBox(QWidget* parent) : QSpinBox(parent) { lineEdit()->setReadOnly(true); }
};

// A group of two choices; the group itself is what the label names.
QGroupBox* choiceGroup(const QString& title, QRadioButton*& first, const QString& firstText,
                       QRadioButton*& second, const QString& secondText, QWidget* parent) {
  // The two radio buttons are handed back through the reference parameters, so the caller can keep
  // them as members. The button group makes them exclusive within this box.
  auto* box = new QGroupBox(title, parent);
  auto* layout = new QHBoxLayout(box);
  first = new QRadioButton(firstText, box);
  second = new QRadioButton(secondText, box);
  layout->addWidget(first);
  layout->addWidget(second);
  layout->addStretch();
  auto* group = new QButtonGroup(box);
  group->addButton(first);
  group->addButton(second);
  return box;
}

}  // namespace

TEinstellungenDlg::TEinstellungenDlg(MessageService& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages) {
  setObjectName("EinstellungenDlg");
  setWindowTitle("Settings");
  auto* layout = new QVBoxLayout(this);
  // choiceGroup assigns m_metric and m_us, so they can be named only after this call returns.
  layout->addWidget(choiceGroup("Output of values:", m_metric, "metric", m_us, "US", this));
  m_metric->setObjectName("Metrisch_Radio");
  m_us->setObjectName("US_Radio");

  auto* decimalsRow = new QHBoxLayout;
  auto* decimalsLabel = new QLabel("Number of &decimal places:", this);
  m_decimals = new ArrowOnlySpinBox(this);
  m_decimals->setObjectName("Nachkomma_Spin");
  // Between 0 and 6 decimal places can be chosen.
  m_decimals->setRange(0, 6);
  decimalsLabel->setBuddy(m_decimals);
  decimalsRow->addWidget(decimalsLabel);
  decimalsRow->addWidget(m_decimals);
  decimalsRow->addStretch();
  layout->addLayout(decimalsRow);

  layout->addWidget(
      choiceGroup("Saving of settings at end of program:", m_saveYes, "yes", m_saveNo, "no", this));
  m_saveYes->setObjectName("Speichern_Ja");
  m_saveNo->setObjectName("Speichern_Nein");
  layout->addWidget(choiceGroup("Units of the user defined database:", m_databaseMetric, "metric",
                                m_databaseUs, "US", this));
  m_databaseMetric->setObjectName("Daba_Metrisch");
  m_databaseUs->setObjectName("Daba_US");
  // Switching between the two database radios emits toggled(false) on one and toggled(true) on the
  // other. Filtering on checked gives one warning per switch, and m_setting silences changes made
  // by setValues.
  auto warn = [this](bool checked) {
    if (checked && !m_setting) {
      m_messages.inform(this, Message{"The data records in the database will not convert to the "
                                      "new units!",
                                      MessageIcon::Warning, Field::None});
    }
  };
  connect(m_databaseMetric, &QRadioButton::toggled, this, warn);
  connect(m_databaseUs, &QRadioButton::toggled, this, warn);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  buttons->addButton("&Cancel", QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Showing the defaults (metric, 3 decimals, saving yes, database metric) through setValues keeps
  // construction from raising the database warning.
  setValues(Values{});
}

void TEinstellungenDlg::setValues(const Values& values) {
  // While m_setting is true, the radio toggles caused below reach the warn lambda but are ignored.
  // It must be reset at the end, or later user switches would not warn either.
  m_setting = true;
  (values.metricUnits ? m_metric : m_us)->setChecked(true);
  m_decimals->setValue(values.decimalPlaces);
  (values.saveAtExit ? m_saveYes : m_saveNo)->setChecked(true);
  (values.userDatabaseUs ? m_databaseUs : m_databaseMetric)->setChecked(true);
  m_setting = false;
}

TEinstellungenDlg::Values TEinstellungenDlg::values() const {
  // Only one button of each pair is read. Because each pair is exclusive, the other button's state
  // follows from it. The fields are listed in the order Values declares them.
  return Values{m_metric->isChecked(), m_decimals->value(), m_saveYes->isChecked(),
                m_databaseUs->isChecked()};
}

}  // namespace druck
