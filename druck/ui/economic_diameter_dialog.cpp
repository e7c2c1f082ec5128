// The economic pipe diameter windows.
#include "ui/economic_diameter_dialog.h"

#include "engine/number_text.h"
#include "engine/units.h"
#include "ui/message_service.h"
#include "ui/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace druck {

// One class serves both dialogs. The medium chooses the object name and the title, and it is
// passed on with every calculation.
EconomicDiameterDialog::EconomicDiameterDialog(MessageService& messages, EconomicMedium medium,
                                               QWidget* parent)
    : QDialog(parent), m_messages(messages), m_medium(medium) {
  const bool liquid = medium == EconomicMedium::Liquid;
  setObjectName(liquid ? "Nennw_Fl_Dlg" : "Nennw_Ga_Dlg");
  setWindowTitle(toQString(liquid ? kEconomicLiquidTitle : kEconomicGasTitle));
  auto* layout = new QVBoxLayout(this);

  auto* input = new QHBoxLayout;
  auto* label = new QLabel("Rate of flow:", this);
  m_flow = new QLineEdit(this);
  m_flow->setObjectName("FlowEdit");
  // The field is made as wide as twelve zeros.
  m_flow->setFixedWidth(m_flow->fontMetrics().horizontalAdvance("000000000000"));
  label->setBuddy(m_flow);
  m_unit = new QComboBox(this);
  m_unit->setObjectName("FlowUnit");
  // The position in this list is the unit index passed to the calculation and taken from
  // medium.flowUnit in Prepare.
  for (std::string_view unit : UnitLabels(Quantity::VolumeFlow)) m_unit->addItem(toQString(unit));
  m_metric = new QCheckBox(toQString(kOutputMetricLabel), this);
  m_metric->setObjectName("MetricBox");
  m_metric->setChecked(true);
  input->addWidget(label);
  input->addWidget(m_flow);
  input->addWidget(m_unit);
  input->addSpacing(20);
  input->addWidget(m_metric);
  input->addStretch();
  layout->addLayout(input);

  m_report = new QPlainTextEdit(this);
  m_report->setObjectName("ReportMemo");
  m_report->setReadOnly(true);
  m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The report has fourteen lines, the longest about 55 characters.
  const QFontMetrics metrics(m_report->font());
  // Room for 58 characters across and 15 lines plus 12 px of padding, a little more than the
  // report needs.
  m_report->setMinimumSize(metrics.horizontalAdvance(QString(58, 'x')),
                           metrics.lineSpacing() * 15 + 12);
  layout->addWidget(m_report, 1);

  auto* buttons = new QHBoxLayout;
  auto* calculate = new QPushButton("C&alculate", this);
  calculate->setObjectName("CalculateBtn");
  calculate->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelBtn");
  // Cancel must not take Enter, so that Enter triggers Calculate.
  cancel->setAutoDefault(false);
  buttons->addWidget(calculate);
  buttons->addStretch();
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(calculate, &QPushButton::clicked, this, &EconomicDiameterDialog::Calculate);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Ticking or unticking the box recalculates at once.
  connect(m_metric, &QCheckBox::clicked, this, &EconomicDiameterDialog::Calculate);
}

void EconomicDiameterDialog::Prepare(const MediumPanel& medium) {
  m_report->clear();
  // Only a flowKind of 0 takes over the panel's flow. Any other kind resets the unit to the first
  // entry and empties the field.
  if (medium.flowKind == 0) {
    m_unit->setCurrentIndex(medium.flowUnit);
    m_flow->setText(QString::fromStdString(medium.flowText));
    // The calculation runs at once only for text that reads as a number, so opening the dialog
    // does not raise an error box.
    if (!medium.flowText.empty() && ReadNumber(medium.flowText).ok) Calculate();
  } else {
    m_unit->setCurrentIndex(0);
    m_flow->clear();
  }
  m_flow->setFocus();
}

void EconomicDiameterDialog::Calculate() {
  const EconomicReport report = CalculateEconomicDiameter(
      {m_medium, m_flow->text().toStdString(), m_unit->currentIndex(), m_metric->isChecked()});
  // Each message of the result is shown through the service before its outcome is checked.
  for (const Message& message : report.messages) m_messages.inform(this, message);
  // On failure the old report is removed, and the flow text is selected so it can be typed over.
  if (!report.ok) {
    m_report->clear();
    m_flow->setFocus();
    m_flow->selectAll();
    return;
  }
  // The result may return the flow text in another form. It is written back only when it differs,
  // which leaves the field alone otherwise.
  if (m_flow->text().toStdString() != report.flowText) {
    m_flow->setText(QString::fromStdString(report.flowText));
  }
  QStringList lines;
  for (const std::string& line : report.lines) lines << QString::fromStdString(line);
  m_report->setPlainText(lines.join('\n'));
  m_flow->setFocus();
}

}  // namespace druck
