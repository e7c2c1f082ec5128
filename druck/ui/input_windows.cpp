// The gas data window and the "Additional Data" windows.
#include "ui/input_windows.h"

#include "engine/catalogue.h"
#include "engine/units.h"
#include "ui/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace druck {
namespace {

// These are tool windows with only a title and a close button, with no minimize or maximize.
constexpr Qt::WindowFlags kToolWindow = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The items are added in the order UnitLabels gives them, so a combo index is the unit index that
// showMedium and readInto pass to and from MediumPanel.
QComboBox* unitList(Quantity quantity, const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (std::string_view unit : UnitLabels(quantity)) list->addItem(toQString(unit));
  return list;
}

QLineEdit* numberField(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  // The field is as wide as eleven zeros in its own font, whatever the text in it.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("00000000000"));
  return edit;
}

}  // namespace

TGasdaten::TGasdaten(QWidget* parent) : QWidget(parent, kToolWindow) {
  setObjectName("Gasdaten");
  setWindowTitle(toQString(kGasWindowTitle));
  auto* grid = new QGridLayout(this);
  m_pressure = numberField("E_Druck_Edit", this);
  m_pressureUnit = unitList(Quantity::Pressure, "E_Druck_Einheit", this);
  m_temperatureIn = numberField("E_Temp_Edit", this);
  m_temperatureInUnit = unitList(Quantity::Temperature, "E_Temp_Einheit", this);
  m_temperatureOut = numberField("A_Temp_Edit", this);
  m_temperatureOutUnit = unitList(Quantity::Temperature, "A_Temp_Einheit", this);
  // Each row puts a label, a field and a unit list into grid columns 0, 1 and 2 of row r, in the
  // order given here.
  const struct {
    std::string_view label;
    QLineEdit* edit;
    QComboBox* unit;
  } rows[] = {{kGasPressureLabel, m_pressure, m_pressureUnit},
              {kGasTemperatureInLabel, m_temperatureIn, m_temperatureInUnit},
              {kGasTemperatureOutLabel, m_temperatureOut, m_temperatureOutUnit}};
  int r = 0;
  for (const auto& row : rows) {
    auto* label = new QLabel(toQString(row.label), this);
    // With the edit as its buddy, the label's mnemonic moves the focus to the field.
    label->setBuddy(row.edit);
    grid->addWidget(label, r, 0);
    grid->addWidget(row.edit, r, 1);
    grid->addWidget(row.unit, r, 2);
    ++r;
  }
  // The fixed size comes from the laid-out rows, so the window cannot be resized.
  setFixedSize(sizeHint());
}

void TGasdaten::showMedium(const MediumPanel& medium) {
  m_pressure->setText(QString::fromStdString(medium.pressureText));
  m_pressureUnit->setCurrentIndex(medium.pressureUnit);
  m_temperatureIn->setText(QString::fromStdString(medium.temperatureInText));
  m_temperatureInUnit->setCurrentIndex(medium.temperatureInUnit);
  m_temperatureOut->setText(QString::fromStdString(medium.temperatureOutText));
  m_temperatureOutUnit->setCurrentIndex(medium.temperatureOutUnit);
}

// This is the mirror of showMedium. It writes only the six gas members and leaves the rest of
// `medium` as the caller filled it; the main window fills the rest from its medium panel first.
void TGasdaten::readInto(MediumPanel& medium) const {
  medium.pressureText = m_pressure->text().toStdString();
  medium.pressureUnit = m_pressureUnit->currentIndex();
  medium.temperatureInText = m_temperatureIn->text().toStdString();
  medium.temperatureInUnit = m_temperatureInUnit->currentIndex();
  medium.temperatureOutText = m_temperatureOut->text().toStdString();
  medium.temperatureOutUnit = m_temperatureOutUnit->currentIndex();
}

// The main window routes only the three gas fields here. Any other field gives nullptr.
QLineEdit* TGasdaten::field(Field field) const {
  switch (field) {
    case Field::GasPressure: return m_pressure;
    case Field::GasTemperatureIn: return m_temperatureIn;
    case Field::GasTemperatureOut: return m_temperatureOut;
    default: return nullptr;
  }
}

// The window stays on top so it is not lost behind the main window while the user edits there.
TZusatzElementfenster::TZusatzElementfenster(QWidget* parent)
    : QWidget(parent, kToolWindow | Qt::WindowStaysOnTopHint) {
  setObjectName("ZusatzElementfenster");
  setWindowTitle(toQString(kExtraWindowTitle));
  auto* layout = new QHBoxLayout(this);
  auto* group = new QGroupBox(toQString(kSurfaceOption.caption), this);
  auto* choices = new QHBoxLayout(group);
  // items[0] is index 0 and items[1] is index 1, which matches what surfaceIndex returns.
  m_smooth = new QRadioButton(toQString(kSurfaceOption.items[0]), group);
  m_smooth->setObjectName("Surface0");
  m_rough = new QRadioButton(toQString(kSurfaceOption.items[1]), group);
  m_rough->setObjectName("Surface1");
  // Both buttons share the group as parent, so they are exclusive. Smooth is the state before any
  // element sets one.
  m_smooth->setChecked(true);
  choices->addWidget(m_smooth);
  choices->addWidget(m_rough);
  layout->addWidget(group);
  setFixedSize(sizeHint());
}

// The result is 1 only while "rough" is checked, and 0 otherwise.
int TZusatzElementfenster::surfaceIndex() const { return m_rough->isChecked() ? 1 : 0; }

// Only 1 selects rough. Any other value, for example 2 or -1, selects smooth.
void TZusatzElementfenster::setSurfaceIndex(int index) {
  (index == 1 ? m_rough : m_smooth)->setChecked(true);
}

TZusatzVolumenstromfenster::TZusatzVolumenstromfenster(QWidget* parent)
    : QWidget(parent, kToolWindow | Qt::WindowStaysOnTopHint) {
  setObjectName("ZusatzVolumenstromfenster");
  setWindowTitle(toQString(kExtraWindowTitle));
  auto* layout = new QGridLayout(this);
  // The caption spans both grid columns of row 0, above the field and its unit.
  layout->addWidget(new QLabel(toQString(kBranchFlowLabel), this), 0, 0, 1, 2);
  m_edit = numberField("Zweigstrom_Edit", this);
  layout->addWidget(m_edit, 1, 0);
  m_unit = new QLabel(this);
  m_unit->setObjectName("Zweigstrom_Einheit");
  // The unit label keeps room for a long unit text, because the window's size is fixed from the
  // hint below and would not grow later.
  m_unit->setMinimumWidth(fontMetrics().horizontalAdvance("petr.bl./day"));
  layout->addWidget(m_unit, 1, 1);
  setFixedSize(sizeHint());
}

// The main window calls this whenever the flow unit list changes, so the branch flow is always
// read in the main flow's unit.
void TZusatzVolumenstromfenster::setUnitLabel(const QString& unit) { m_unit->setText(unit); }

QString TZusatzVolumenstromfenster::unitLabel() const { return m_unit->text(); }

}  // namespace druck
