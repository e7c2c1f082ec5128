// The vapour pressure and density window.
#include "ui/vapour_pressure_dialog.h"

#include "engine/data_location.h"
#include "properties/data_text.h"
#include "ui/message_service.h"
#include "ui/text.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace druck {
namespace {

// A held button repeats this often; its step grows every TemperatureStepper::kGrowIntervalMs.
constexpr int kRepeatMs = 100;

// Six significant digits, e.g. 18.01528 becomes "18.0153" and 0.0001 stays "0.0001".
QString number(double value) { return QString::number(value, 'g', 6); }

}  // namespace

TDaDruDialog::TDaDruDialog(MessageService& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages) {
  setObjectName("DaDruDialog");
  setWindowTitle(toQString(kVapourWindowTitle));
  auto* layout = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  m_names = new QListWidget(this);
  m_names->setObjectName("Namen");
  // The list is as wide as a long sample name plus 60 pixels.
  m_names->setFixedWidth(fontMetrics().horizontalAdvance("Ethylene glycol") + 60);
  body->addWidget(m_names);

  auto* right = new QVBoxLayout;
  m_about = new QLabel(this);
  m_about->setObjectName("Stoff");
  m_about->setWordWrap(true);
  m_about->setTextInteractionFlags(Qt::TextSelectableByMouse);
  right->addWidget(m_about);

  auto* grid = new QGridLayout;
  auto* temperatureLabel = new QLabel("Temperature:", this);
  m_temperature = new QLineEdit(this);
  m_temperature->setObjectName("Temperatur_Edit");
  // Wide enough for a sign and five digits plus 12 pixels of frame.
  m_temperature->setFixedWidth(m_temperature->fontMetrics().horizontalAdvance("-00000") + 12);
  m_temperature->setAlignment(Qt::AlignRight);
  temperatureLabel->setBuddy(m_temperature);
  m_up = new QToolButton(this);
  m_up->setObjectName("UpBtn");
  m_up->setArrowType(Qt::UpArrow);
  m_down = new QToolButton(this);
  m_down->setObjectName("DownBtn");
  m_down->setArrowType(Qt::DownArrow);
  auto* arrows = new QHBoxLayout;
  arrows->setSpacing(2);
  arrows->addWidget(m_temperature);
  arrows->addWidget(m_up);
  arrows->addWidget(m_down);
  arrows->addWidget(new QLabel(QString::fromUtf8(" °C  "), this));
  m_fahrenheit = new QLabel(this);
  m_fahrenheit->setObjectName("Fahrenheit_Label");
  // A minimum width stops the row from shifting as the Fahrenheit text grows or shrinks.
  m_fahrenheit->setMinimumWidth(fontMetrics().horizontalAdvance(QString::fromUtf8("(= -0000 °F)")));
  arrows->addWidget(m_fahrenheit);
  arrows->addStretch();
  grid->addWidget(temperatureLabel, 0, 0);
  grid->addLayout(arrows, 0, 1);
  m_range = new QLabel(this);
  m_range->setObjectName("Bereich_Label");
  grid->addWidget(m_range, 1, 1);

  QFont bold = font();
  bold.setBold(true);
  grid->addWidget(new QLabel("Vapor pressure:", this), 2, 0);
  m_pressure = new QLabel(this);
  m_pressure->setObjectName("Dampfdruck_Label");
  m_pressure->setFont(bold);
  grid->addWidget(m_pressure, 2, 1);
  grid->addWidget(new QLabel("Density:", this), 3, 0);
  m_density = new QLabel(this);
  m_density->setObjectName("Dichte_Label");
  m_density->setFont(bold);
  grid->addWidget(m_density, 3, 1);
  grid->setColumnStretch(1, 1);
  right->addLayout(grid);
  right->addStretch();
  body->addLayout(right, 1);
  layout->addLayout(body, 1);

  auto* buttons = new QHBoxLayout;
  const struct {
    const char* name;
    const char* text;
    bool pressure, density;
  } copies[] = {{"CopyBothBtn", "&Copy vapor pressure + density", true, true},
                {"CopyDensityBtn", "Copy &density only", false, true},
                {"CopyPressureBtn", "Copy &vapor pressure only", true, false}};
  // Each button passes which of the two values, pressure and density, go to the target.
  for (const auto& c : copies) {
    auto* button = new QPushButton(c.text, this);
    button->setObjectName(c.name);
    button->setAutoDefault(false);
    buttons->addWidget(button);
    connect(button, &QPushButton::clicked, this,
            [this, p = c.pressure, d = c.density] { copy(p, d); });
  }
  buttons->addStretch();
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelBtn");
  cancel->setAutoDefault(false);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  setMinimumWidth(fontMetrics().horizontalAdvance(QString(96, 'x')));
  m_repeat.setInterval(kRepeatMs);
  connect(&m_repeat, &QTimer::timeout, this, &TDaDruDialog::repeat);
  // `pressed` makes one step and starts the repeat timer; `released` stops it. Both arrows share
  // the same timer and stepper.
  connect(m_up, &QToolButton::pressed, this, [this] { pressed(+1); });
  connect(m_down, &QToolButton::pressed, this, [this] { pressed(-1); });
  connect(m_up, &QToolButton::released, this, &TDaDruDialog::released);
  connect(m_down, &QToolButton::released, this, &TDaDruDialog::released);
  // Text that is not an integer restores the last temperature; a typed value is clamped by
  // `setTemperature`.
  connect(m_temperature, &QLineEdit::editingFinished, this, [this] {
    bool ok = false;
    const int typed = m_temperature->text().toInt(&ok);
    setTemperature(ok ? typed : m_celsius);
  });
  connect(m_names, &QListWidget::currentRowChanged, this, &TDaDruDialog::substanceChosen);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* TDaDruDialog::button(const char* name) const { return findChild<QPushButton*>(name); }

// Keeps the chosen substance by its name across the reload. If that name is gone, the first row is
// used; with no substances, -1.
void TDaDruDialog::Reload() {
  const QString chosen = m_names->currentItem() != nullptr ? m_names->currentItem()->text() : "";
  m_file = ReadVapourFile(dataFile(kVapourFileName));
  if (!m_file.ok) m_messages.inform(this, VapourFileMissingMessage());
  // Cleared because the old index refers to the previous file; `substanceChosen` sets it again
  // below.
  m_substance = -1;
  {
    const QSignalBlocker blocker(m_names);
    m_names->clear();
    for (const VapourSubstance& s : m_file.substances) m_names->addItem(toQString(s.name));
  }
  int row = m_file.substances.empty() ? -1 : 0;
  // With duplicate names the last match wins.
  for (int i = 0; i < m_names->count(); ++i) {
    if (m_names->item(i)->text() == chosen) row = i;
  }
  m_names->setCurrentRow(row);
  // Called directly because after the blocked `clear()` a row of -1 emits no change.
  substanceChosen(row);
}

// The target is set before `Reload` so that `showValues` keeps the copy buttons usable. All three
// buttons are enabled again because `showValues` only ever disables them. Clearing the target
// after `exec` makes `copy` do nothing once the window is closed.
void TDaDruDialog::OpenForNpsh(VapourPressureTarget& target) {
  m_target = &target;
  Reload();
  for (const char* name : {"CopyBothBtn", "CopyDensityBtn", "CopyPressureBtn"}) {
    button(name)->setEnabled(true);
  }
  exec();
  m_target = nullptr;
}

void TDaDruDialog::OpenForPumpDesign(VapourPressureTarget& target, const QString& medium,
                                     const QString& temperatureText) {
  m_target = &target;
  Reload();
  button("CopyBothBtn")->setEnabled(false);
  button("CopyDensityBtn")->setEnabled(false);
  button("CopyPressureBtn")->setEnabled(true);
  // The selection is not blocked here, so `setCurrentRow` calls `substanceChosen` through the
  // signal. The row is the substance's position in the vector.
  if (const VapourSubstance* s = FindSubstance(m_file.substances, medium.toStdString())) {
    m_names->setCurrentRow(static_cast<int>(s - m_file.substances.data()));
  }
  bool whole = false;
  // Only a whole number is taken: " 20 " gives 20, while "20.5" or "" keep the last temperature.
  const int celsius = temperatureText.trimmed().toInt(&whole);
  if (whole) setTemperature(celsius);
  exec();
  m_target = nullptr;
}

// Null while no row is chosen or the index lies outside the loaded substances.
const VapourSubstance* TDaDruDialog::substance() const {
  if (m_substance < 0 || static_cast<std::size_t>(m_substance) >= m_file.substances.size()) {
    return nullptr;
  }
  return &m_file.substances[static_cast<std::size_t>(m_substance)];
}

void TDaDruDialog::substanceChosen(int index) {
  m_substance = index;
  const VapourSubstance* s = substance();
  m_temperature->setEnabled(s != nullptr);
  m_up->setEnabled(s != nullptr);
  m_down->setEnabled(s != nullptr);
  if (s == nullptr) {
    m_about->clear();
    m_range->clear();
    showValues();
    return;
  }
  // Indexed by `s->equation`; index 0 gives an empty name.
  static const char* kEquations[] = {"", "Wagner", "Frost-Kalkwarf", "Antoine"};
  // Name and description are HTML-escaped because the label reads the "<b>" markup as rich text.
  m_about->setText("<b>" + toQString(s->name).toHtmlEscaped() + "</b><br>" +
                   toQString(s->description).toHtmlEscaped() + "<br>Molecular weight: " +
                   number(s->molarMass) + " kg/kmol,&nbsp;&nbsp; melting point: " +
                   number(s->meltingC) + QString::fromUtf8(" °C,&nbsp;&nbsp; boiling point: ") +
                   number(s->boilingC) + QString::fromUtf8(" °C<br>Vapor pressure equation: ") +
                   kEquations[s->equation] + ",&nbsp;&nbsp; critical point: " +
                   number(s->criticalK) + " K, " + number(s->criticalBar) + " bar");
  const TemperatureRange range = VapourTemperatureRange(*s);
  m_range->setText(QString::fromUtf8("(%1 to %2 °C)").arg(range.lowestC).arg(range.highestC));
  // Limits typing to integers of this substance's range.
  m_temperature->setValidator(new QIntValidator(range.lowestC, range.highestC, m_temperature));
  // Reapplies the last temperature within the new range, e.g. 150 with a highest value of 100
  // becomes 100.
  setTemperature(m_celsius);
}

// Clamps only when a substance is chosen; without one the value is kept as given.
void TDaDruDialog::setTemperature(int celsius) {
  if (const VapourSubstance* s = substance()) {
    const TemperatureRange range = VapourTemperatureRange(*s);
    celsius = std::clamp(celsius, range.lowestC, range.highestC);
  }
  m_celsius = celsius;
  m_temperature->setText(QString::number(celsius));
  m_fahrenheit->setText(toQString(FahrenheitLabel(celsius)));
  showValues();
}

void TDaDruDialog::StepTemperature(int step) { setTemperature(m_celsius + step); }

// Empty value texts leave the labels empty, without a unit. This only disables the copy buttons,
// when there is no substance or no target; enabling them is up to `OpenForNpsh` and
// `OpenForPumpDesign`.
void TDaDruDialog::showValues() {
  const VapourSubstance* s = substance();
  QString pressure;
  QString density;
  if (s != nullptr) {
    pressure = toQString(VapourPressureText(VapourPressureBar(*s, m_celsius)));
    density = toQString(LiquidDensityText(LiquidDensityKgM3(*s, m_celsius)));
  }
  m_pressure->setText(pressure.isEmpty() ? QString() : pressure + " bar");
  m_density->setText(density.isEmpty() ? QString() : density + QString::fromUtf8(" kg/m³"));
  const bool usable = s != nullptr && m_target != nullptr;
  for (const char* name : {"CopyBothBtn", "CopyDensityBtn", "CopyPressureBtn"}) {
    if (QPushButton* b = button(name); b != nullptr && !usable) b->setEnabled(false);
  }
}

// The first step happens at once; further steps come from the timer while the button is held.
void TDaDruDialog::pressed(int direction) {
  m_direction = direction;
  m_stepper.Reset();
  m_heldMs = 0;
  StepTemperature(direction * m_stepper.step());
  m_repeat.start();
}

// For example, with a growth interval of 500 ms the ticks at 100 to 400 ms do nothing. At 500 ms
// the step grows and is applied, ticks at 600 to 900 ms repeat that step, and at 1000 ms it grows
// again.
void TDaDruDialog::repeat() {
  m_heldMs += kRepeatMs;
  // The first repetition waits as long as one growth interval; then the step grows every interval.
  if (m_heldMs < TemperatureStepper::kGrowIntervalMs) return;
  if (m_heldMs % TemperatureStepper::kGrowIntervalMs == 0) m_stepper.Grow();
  StepTemperature(m_direction * m_stepper.step());
}

// Resets the stepper so that the next press starts again with the smallest step.
void TDaDruDialog::released() {
  m_repeat.stop();
  m_stepper.Reset();
  m_direction = 0;
}

// Computes the same texts as `showValues` for the current temperature. The pressure also passes
// the temperature in °C, and the window then closes as accepted.
void TDaDruDialog::copy(bool pressure, bool density) {
  const VapourSubstance* s = substance();
  if (s == nullptr || m_target == nullptr) return;
  if (pressure) {
    m_target->setVapourPressure(toQString(VapourPressureText(VapourPressureBar(*s, m_celsius))),
                                m_celsius);
  }
  if (density) {
    m_target->setDensity(toQString(LiquidDensityText(LiquidDensityKgM3(*s, m_celsius))));
  }
  accept();
}

}  // namespace druck
