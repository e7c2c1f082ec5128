// The range dialog of the pressure-drop curve.
#include "ui/curve_dialog.h"

#include "engine/units.h"
#include "ui/message_service.h"
#include "ui/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace druck {

TAnlagenkennlinie_Dlg::TAnlagenkennlinie_Dlg(MessageService& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages) {
  setObjectName("Anlagenkennlinie_Dlg");
  setWindowTitle("Pressure drop = f (rate of flow)");
  // Default texts fill the fields only here in the constructor. run does not reset them, which is
  // why typed values survive from one opening to the next.
  const CurveDialogTexts defaults;
  auto* layout = new QVBoxLayout(this);

  auto* flow = new QGroupBox("Rate of flow", this);
  auto* grid = new QGridLayout(flow);
  // The width of ten zeros plus an 8-pixel margin is shared by the from, to and points fields, so
  // all three line up at one size.
  const int width = fontMetrics().horizontalAdvance("0000000000") + 8;
  m_from = new QLineEdit(QString::fromStdString(defaults.from), flow);
  m_from->setObjectName("VonEdit");
  m_from->setFixedWidth(width);
  m_to = new QLineEdit(QString::fromStdString(defaults.to), flow);
  m_to->setObjectName("BisEdit");
  m_to->setFixedWidth(width);
  m_unit = new QComboBox(flow);
  m_unit->setObjectName("EinheitCombo");
  // The combo lists the volume-flow unit labels in UnitLabels order. Both defaults.flowUnit and
  // the currentIndex handed to ReadCurveRange are positions in that order.
  for (std::string_view unit : UnitLabels(Quantity::VolumeFlow)) m_unit->addItem(toQString(unit));
  m_unit->setCurrentIndex(defaults.flowUnit);
  auto* fromLabel = new QLabel(toQString(kCurveFromLabel), flow);
  fromLabel->setBuddy(m_from);
  auto* toLabel = new QLabel(toQString(kCurveToLabel), flow);
  toLabel->setBuddy(m_to);
  grid->addWidget(fromLabel, 0, 0);
  grid->addWidget(m_from, 0, 1);
  grid->addWidget(toLabel, 0, 2);
  grid->addWidget(m_to, 0, 3);
  grid->addWidget(m_unit, 0, 4);
  layout->addWidget(flow);

  auto* points = new QHBoxLayout;
  auto* pointsLabel = new QLabel(toQString(kCurvePointsLabel), this);
  m_points = new QLineEdit(QString::fromStdString(defaults.points), this);
  m_points->setObjectName("PunkteEdit");
  m_points->setFixedWidth(width);
  pointsLabel->setBuddy(m_points);
  points->addWidget(pointsLabel);
  points->addWidget(m_points);
  points->addStretch();
  layout->addLayout(points);

  auto* buttons = new QHBoxLayout;
  auto* calculate = new QPushButton("C&alculate", this);
  calculate->setObjectName("BerechnenBtn");
  calculate->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelBtn");
  buttons->addStretch();
  buttons->addWidget(calculate);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(calculate, &QPushButton::clicked, this, &TAnlagenkennlinie_Dlg::CalculateClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The dialog is fixed at the layout's preferred size, so the user cannot resize it.
  setFixedSize(sizeHint());
}

int TAnlagenkennlinie_Dlg::run(Compute compute) {
  m_compute = std::move(compute);
  m_from->setFocus();
  m_from->selectAll();
  const int result = exec();
  // Clearing m_compute after exec drops the callback and whatever it captured, so a CalculateClick
  // outside run still checks the fields but neither computes nor closes.
  m_compute = nullptr;
  return result;
}

void TAnlagenkennlinie_Dlg::CalculateClick() {
  const CurveDialogTexts texts{m_from->text().toStdString(), m_to->text().toStdString(),
                               m_unit->currentIndex(), m_points->text().toStdString()};
  Messages messages;
  CurveField focus = CurveField::None;
  // On failure ReadCurveRange fills `messages` and names the field to fix in `focus`; on success
  // it returns the range.
  const std::optional<CurveRange> range = ReadCurveRange(texts, messages, &focus);
  if (!range) {
    // Every message is shown, one after another. Focus then goes to the named To or Points field;
    // From is used both for From and for CurveField::None.
    for (const Message& message : messages) m_messages.inform(this, message);
    QLineEdit* field = focus == CurveField::To       ? m_to
                       : focus == CurveField::Points ? m_points
                                                     : m_from;
    field->setFocus();
    field->selectAll();
    return;
  }
  // The rounded number of points is what was computed.
  m_points->setText(QString::number(range->points));
  // The dialog closes only when a Compute is set and returns true. A false result keeps it open
  // with the corrected point count visible.
  if (m_compute && m_compute(*range)) accept();
}

}  // namespace druck
