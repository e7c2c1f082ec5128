// The small calculators' windows.
#include "ui/calculator_dialogs.h"

#include "engine/number_text.h"
#include "engine/units.h"
#include "tools/tool_units.h"
#include "ui/message_service.h"
#include "ui/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace druck {
namespace {

// Replaces the list's items with `labels`; the blocker keeps `clear()` and `addItem()` from
// emitting index-change signals, so filling a list never reaches a connected slot.
void fillList(QComboBox* list, std::span<const std::string_view> labels) {
  const QSignalBlocker blocker(list);
  list->clear();
  for (std::string_view label : labels) list->addItem(toQString(label));
}

// The diameter of the element's first input and its unit ("mm" or "in." when that input has the
// millimetre list, else the first unit).
std::pair<std::string, int> elementDiameter(const ElementPanel& element) {
  // Only the first input is read. Its unit index is kept only when that input uses the millimetre
  // pair; any other pair gives index 0. For example, a field with `UnitPair::Mm` and index 1 gives
  // {text, 1}.
  const PanelField& v1 = element.fields[0];
  return {v1.text, v1.unit == UnitPair::Mm ? v1.unitIndex : 0};
}

}  // namespace

// ---- what every calculator has --------------------------------------------------------------

CalculatorDialog::CalculatorDialog(MessageService& messages, std::string_view title,
                                   QWidget* parent)
    : QDialog(parent), m_messages(messages) {
  // Layout from top to bottom: the grid of field rows, a stretch, then the button row. Subclasses
  // insert their extra buttons at position 1 of that row, directly after "&Calculate".
  setWindowTitle(toQString(title));
  auto* layout = new QVBoxLayout(this);
  m_grid = new QGridLayout;
  // Column 1 holds the text fields, so any extra width goes to them and not to the labels or unit
  // lists.
  m_grid->setColumnStretch(1, 1);
  layout->addLayout(m_grid);
  layout->addStretch();
  m_buttons = new QHBoxLayout;
  m_calculate = new QPushButton("&Calculate", this);
  m_calculate->setObjectName("CalculateBtn");
  // Enter in any field presses "&Calculate". The other buttons turn off auto-default, so having
  // the focus on them does not take Enter away.
  m_calculate->setDefault(true);
  m_buttons->addWidget(m_calculate);
  m_buttons->addStretch();
  auto* close = new QPushButton("&Close", this);
  close->setObjectName("CloseBtn");
  close->setAutoDefault(false);
  m_buttons->addWidget(close);
  layout->addLayout(m_buttons);
  connect(m_calculate, &QPushButton::clicked, this, &CalculatorDialog::Calculate);
  // Close rejects. The copy buttons of the subclasses connect to `accept()`, so the `exec()`
  // result tells the opener whether a copy was chosen.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

int CalculatorDialog::addField(const char* name, std::string_view label,
                               std::span<const std::string_view> units) {
  // Each call appends a row under the existing grid rows. The returned index counts fields only,
  // not grid rows, and `m_fields` and `m_units` stay parallel: the unit entry is nullptr for a
  // field without a list.
  const int row = m_grid->rowCount();
  auto* heading = new QLabel(toQString(label), this);
  // Only labels longer than 40 characters wrap.
  heading->setWordWrap(label.size() > 40);
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString(name) + "Edit");
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("0000000000"));
  heading->setBuddy(edit);
  m_grid->addWidget(heading, row, 0);
  m_grid->addWidget(edit, row, 1);
  // This also fires for text set by code through `setField`, so filling a field always clears a
  // shown result.
  connect(edit, &QLineEdit::textChanged, this, &CalculatorDialog::clearResults);
  QComboBox* list = nullptr;
  if (!units.empty()) {
    list = new QComboBox(this);
    list->setObjectName(QString(name) + "Unit");
    fillList(list, units);
    m_grid->addWidget(list, row, 2);
    connect(list, &QComboBox::currentIndexChanged, this, &CalculatorDialog::clearResults);
  }
  // Every field gets an entry in both vectors, so `field(i)` and `unitList(i)` refer to the same
  // row.
  m_fields.push_back(edit);
  m_units.push_back(list);
  return static_cast<int>(m_fields.size()) - 1;
}

void CalculatorDialog::addResultRow(std::string_view label, std::string_view secondLabel) {
  // Must come after the fields: until it runs, `m_result` and `m_second` are nullptr and
  // `clearResults()` does nothing. Without a `secondLabel`, the second text sits unbolded beside
  // the result in the same row. With one, it gets its own bold row.
  int row = m_grid->rowCount();
  QFont bold = font();
  bold.setBold(true);
  m_grid->addWidget(new QLabel(toQString(label), this), row, 0);
  m_result = new QLabel(this);
  m_result->setObjectName("ResultLabel");
  m_result->setFont(bold);
  m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_second = new QLabel(this);
  m_second->setObjectName("Result2Label");
  m_second->setTextInteractionFlags(Qt::TextSelectableByMouse);
  if (secondLabel.empty()) {
    auto* both = new QHBoxLayout;
    both->addWidget(m_result);
    both->addWidget(m_second);
    both->addStretch();
    m_grid->addLayout(both, row, 1, 1, 2);
  } else {
    m_grid->addWidget(m_result, row, 1, 1, 2);
    ++row;
    m_grid->addWidget(new QLabel(toQString(secondLabel), this), row, 0);
    m_second->setFont(bold);
    m_grid->addWidget(m_second, row, 1, 1, 2);
  }
  // Room for the longest result, so the window does not change its size.
  m_result->setMinimumWidth(fontMetrics().horizontalAdvance("0000000.000 m³/min") + 10);
}

QPushButton* CalculatorDialog::addCopyButton(const char* name, const QString& text) {
  // Starts disabled. Only `showResult()` with a shown result enables it, and every input change
  // disables it again.
  m_copy = new QPushButton(text, this);
  m_copy->setObjectName(name);
  m_copy->setAutoDefault(false);
  m_copy->setEnabled(false);
  m_buttons->insertWidget(1, m_copy);
  return m_copy;
}

// `compute()` is the subclass's calculator, run on the fields as they currently stand.
void CalculatorDialog::Calculate() { showResult(compute()); }

void CalculatorDialog::showResult(const CalculatorResult& result) {
  // A result that is not shown empties both labels, so a failed calculation never leaves an older
  // result visible.
  m_result->setText(result.shown ? toQString(result.first) : QString());
  m_second->setText(result.shown ? toQString(result.second) : QString());
  if (m_copy != nullptr) m_copy->setEnabled(result.shown);
  // All messages are shown, in order, before the focus moves.
  for (const Message& message : result.messages) m_messages.inform(this, message);
  // The bounds check means an `errorField` of -1, or one past the last field, leaves the focus
  // where it is.
  if (result.errorField >= 0 && static_cast<std::size_t>(result.errorField) < m_fields.size()) {
    QLineEdit* edit = field(result.errorField);
    edit->setFocus();
    edit->selectAll();
  }
}

void CalculatorDialog::clearResults() {
  // Constructors call `setField` before `addResultRow()` (the NPSH, normal-flow and valve
  // defaults), and the resulting `textChanged` arrives here while both labels are still nullptr.
  if (m_result == nullptr) return;
  m_result->clear();
  m_second->clear();
  if (m_copy != nullptr) m_copy->setEnabled(false);
}

// `field()` uses `vector::at`, so an index outside the added fields throws `std::out_of_range`.
std::string CalculatorDialog::text(int index) const { return field(index)->text().toStdString(); }

int CalculatorDialog::unit(int index) const {
  const QComboBox* list = unitList(index);
  // A field without a list reads as unit 0. A list with no current item (index -1) is also read as
  // 0.
  return list == nullptr ? 0 : std::max(0, list->currentIndex());
}

void CalculatorDialog::setField(int index, const std::string& text, int unitIndex) {
  field(index)->setText(QString::fromStdString(text));
  // The default `unitIndex` of -1 leaves the list as it is. A field without a list ignores the
  // index.
  if (unitIndex >= 0 && unitList(index) != nullptr) unitList(index)->setCurrentIndex(unitIndex);
}

// ---- Calculate head ---------------------------------------------------------------------------

TFoerderhoehe_Dlg::TFoerderhoehe_Dlg(MessageService& messages, QWidget* parent)
    : CalculatorDialog(messages, kHeadTitle, parent) {
  setObjectName("Foerderhoehe_Dlg");
  // The order of these calls fixes the field indices: pressure is 0 and density is 1, the
  // positions `kHeadPressure` and `kHeadDensity` address.
  addField("Pressure", kHeadPressureLabel, ToolPressureUnits());
  addField("Density", kHeadDensityLabel, UnitLabels(Quantity::Density));
  addResultRow(kHeadResultLabel);
}

void TFoerderhoehe_Dlg::Prepare(const CalcTable& table, const MediumPanel& medium) {
  const PressureText total = TotalPressureText(table);
  setField(kHeadPressure, total.text, total.unit);
  setField(kHeadDensity, medium.densityText, medium.densityUnit);
  // Clears any result left from an earlier opening before the optional recompute.
  clearResults();
  // Runs only when the density text reads as a number, so opening with an unreadable density shows
  // empty results instead of running the calculator.
  if (ReadNumber(medium.densityText).ok) Calculate();
}

CalculatorResult TFoerderhoehe_Dlg::compute() const {
  return CalculateHead(
      {text(kHeadPressure), unit(kHeadPressure), text(kHeadDensity), unit(kHeadDensity)});
}

// ---- Calculation of NPSH ----------------------------------------------------------------------

TNPSHDialog::TNPSHDialog(MessageService& messages, TDaDruDialog& database, QWidget* parent)
    : CalculatorDialog(messages, kNpshTitle, parent), m_database(database) {
  setObjectName("NPSHDialog");
  addField("Suction", kNpshSuctionLabel, ToolPressureUnits());
  addField("Vapour", kNpshVapourLabel, ToolPressureUnits());
  addField("Density", kNpshDensityLabel, UnitLabels(Quantity::Density));
  // Both pressures start from the same default. `Prepare` sets only their units, so later openings
  // keep whatever the user typed.
  setField(kNpshSuction, std::string(kNpshDefaultPressure));
  setField(kNpshVapour, std::string(kNpshDefaultPressure));
  addResultRow(kNpshResultLabel);
  auto* databaseButton = new QPushButton("&Database", this);
  databaseButton->setObjectName("DatabaseBtn");
  databaseButton->setAutoDefault(false);
  buttonRow()->insertWidget(1, databaseButton);
  // The database window receives this dialog as its target and fills it back through
  // `setVapourPressure` and `setDensity`. `m_database` must outlive this dialog.
  connect(databaseButton, &QPushButton::clicked, this, [this] { m_database.OpenForNpsh(*this); });
}

void TNPSHDialog::Prepare(const MediumPanel& medium) {
  setField(kNpshDensity, medium.densityText, medium.densityUnit);
  // The medium's pressure unit index is applied unchanged to both lists, and the suction and
  // vapour texts keep what they held.
  unitList(kNpshSuction)->setCurrentIndex(medium.pressureUnit);
  unitList(kNpshVapour)->setCurrentIndex(medium.pressureUnit);
  clearResults();
}

void TNPSHDialog::setVapourPressure(const QString& bar, int) {
  // The temperature argument is ignored. The value arrives in bar, so the list is switched to
  // bar's position in the tool pressure units.
  setField(kNpshVapour, bar.toStdString(), UnitIndexOf(ToolPressureUnits(), "bar"));
}

void TNPSHDialog::setDensity(const QString& kgM3) {
  // The density arrives in kg/m³, so the unit list is switched to that label's position.
  setField(kNpshDensity, kgM3.toStdString(), UnitIndexOf(UnitLabels(Quantity::Density), "kg/m³"));
}

CalculatorResult TNPSHDialog::compute() const {
  NpshInput input;
  input.suctionText = text(kNpshSuction);
  input.suctionUnit = unit(kNpshSuction);
  input.vapourText = text(kNpshVapour);
  input.vapourUnit = unit(kNpshVapour);
  input.densityText = text(kNpshDensity);
  input.densityUnit = unit(kNpshDensity);
  return CalculateNpsh(input);
}

// ---- Velocity to rate of flow -----------------------------------------------------------------

Tgeschw_v::Tgeschw_v(MessageService& messages, QWidget* parent)
    : CalculatorDialog(messages, kFlowFromVelocityTitle, parent) {
  setObjectName("geschw_v");
  addField("Velocity", kVelocityLabel, VelocityUnits());
  addField("Diameter", kPipeDiameterLabel, DiameterUnits());
  addResultRow(kFlowResultLabel);
  QPushButton* copy = addCopyButton("CopyBtn", "Copy to &medium window");
  connect(copy, &QPushButton::clicked, this, &QDialog::accept);
}

void Tgeschw_v::Prepare(const CalcTable& table, const ElementPanel& element) {
  const auto [diameter, diameterUnit] = elementDiameter(element);
  // Index 0 is used for metric output and index 1 otherwise.
  unitList(kFlowFromVelocityVelocity)->setCurrentIndex(table.output().metricUnits ? 0 : 1);
  setField(kFlowFromVelocityDiameter, diameter, diameterUnit);
  const std::string velocity = LastVelocityText(table);
  setField(kFlowFromVelocityVelocity, velocity);
  clearResults();
  // With no earlier velocity, the field stays empty and nothing is calculated, so the results stay
  // cleared.
  if (!velocity.empty()) Calculate();
}

// Called after the dialog was accepted. It reads the fields again rather than the shown labels.
QString Tgeschw_v::copiedFlow() const {
  return QString::fromStdString(
      CopiedFlowText({text(kFlowFromVelocityVelocity), unit(kFlowFromVelocityVelocity),
                      text(kFlowFromVelocityDiameter), unit(kFlowFromVelocityDiameter)}));
}

CalculatorResult Tgeschw_v::compute() const {
  return CalculateFlowFromVelocity(
      {text(kFlowFromVelocityVelocity), unit(kFlowFromVelocityVelocity),
       text(kFlowFromVelocityDiameter), unit(kFlowFromVelocityDiameter)});
}

// ---- Rate of flow to velocity -----------------------------------------------------------------

Tv_geschw::Tv_geschw(MessageService& messages, QWidget* parent)
    : CalculatorDialog(messages, kVelocityFromFlowTitle, parent) {
  setObjectName("v_geschw");
  addField("Flow", kRateOfFlowLabel, UnitLabels(Quantity::VolumeFlow));
  addField("Diameter", kPipeDiameterLabel, DiameterUnits());
  addResultRow(kVelocityResultLabel);
}

void Tv_geschw::Prepare(const MediumPanel& medium, const ElementPanel& element) {
  // The flow text is copied unchanged. The unit index is kept only for flow kind 0; any other kind
  // gets index 0. For example, text "500" with kind 1 arrives as "500" in the first unit.
  setField(kVelocityFromFlowFlow, medium.flowText, medium.flowKind == 0 ? medium.flowUnit : 0);
  const auto [diameter, diameterUnit] = elementDiameter(element);
  setField(kVelocityFromFlowDiameter, diameter, diameterUnit);
  // No `clearResults()` is needed here, because `Calculate` always overwrites both labels.
  Calculate();
}

CalculatorResult Tv_geschw::compute() const {
  return CalculateVelocityFromFlow({text(kVelocityFromFlowFlow), unit(kVelocityFromFlowFlow),
                                    text(kVelocityFromFlowDiameter),
                                    unit(kVelocityFromFlowDiameter)});
}

// ---- Normal-m³ to Working-m³ ------------------------------------------------------------------

TNorm_in_Betrieb_Dlg::TNorm_in_Betrieb_Dlg(MessageService& messages, QWidget* parent)
    : CalculatorDialog(messages, kNormalTitle, parent) {
  setObjectName("Norm_in_Betrieb_Dlg");
  // The defaults come from a default-built `NormalFlowInput`. `Prepare` never touches the flow
  // field, so the flow keeps its last value between openings.
  const NormalFlowInput defaults;
  addField("Normal", kNormalFlowLabel, NormalFlowUnits());
  addField("Temperature", kNormalTemperatureLabel, UnitLabels(Quantity::Temperature));
  addField("Pressure", kNormalPressureLabel, ToolPressureUnits());
  setField(kNormalFlow, defaults.flowText, defaults.flowUnit);
  setField(kNormalTemperature, defaults.temperatureText, defaults.temperatureUnit);
  setField(kNormalPressure, defaults.pressureText, defaults.pressureUnit);
  addResultRow(kNormalResultLabel);
  QPushButton* copy = addCopyButton("CopyBtn", "Copy to Medium window");
  connect(copy, &QPushButton::clicked, this, &QDialog::accept);
}

void TNorm_in_Betrieb_Dlg::Prepare(const MediumPanel& medium, int decimals) {
  // The table's decimals go into every `input()`, for both the shown result and the copied flow.
  m_decimals = decimals;
  setField(kNormalTemperature, medium.temperatureInText, medium.temperatureInUnit);
  setField(kNormalPressure, medium.pressureText, medium.pressureUnit);
  clearResults();
}

NormalFlowInput TNorm_in_Betrieb_Dlg::input() const {
  NormalFlowInput in;
  in.flowText = text(kNormalFlow);
  in.flowUnit = unit(kNormalFlow);
  in.temperatureText = text(kNormalTemperature);
  in.temperatureUnit = unit(kNormalTemperature);
  in.pressureText = text(kNormalPressure);
  in.pressureUnit = unit(kNormalPressure);
  in.decimals = m_decimals;
  return in;
}

void TNorm_in_Betrieb_Dlg::CopyInto(MediumPanel& medium) const {
  // Recomputed from the current fields, not taken from the labels.
  const CopiedFlow flow = CopiedWorkingFlow(input());
  medium.isGas = true;
  medium.temperatureInText = text(kNormalTemperature);
  medium.temperatureInUnit = unit(kNormalTemperature);
  medium.pressureText = text(kNormalPressure);
  medium.pressureUnit = unit(kNormalPressure);
  // The flow text and unit are written after `SetFlowKind`, so they are the values the panel ends
  // with.
  SetFlowKind(medium, 0);
  medium.flowText = flow.text;
  medium.flowUnit = flow.unit;
}

CalculatorResult TNorm_in_Betrieb_Dlg::compute() const { return CalculateNormalToWorking(input()); }

// ---- kv and Cv value to resistance coefficient ------------------------------------------------

ValveZetaDialog::ValveZetaDialog(MessageService& messages, bool cv, QWidget* parent)
    : CalculatorDialog(messages, cv ? kCvTitle : kKvTitle, parent), m_cv(cv) {
  // One class serves both converters: `m_cv` picks the title, object name and value label, and is
  // passed to the calculator through `input()`. The value field has no unit list.
  setObjectName(cv ? "Cv_in_ZetaDlg" : "kv_in_Zeta_Dlg");
  addField("Value", cv ? kCvLabel : kKvLabel);
  addField("Diameter", kValveDiameterLabel, DiameterUnits());
  field(kValveDiameter)->setMaxLength(6);
  // Set before the result row exists; `clearResults()` tolerates that.
  setField(kValveDiameter, ValveInput{}.diameterText);
  addResultRow(kZetaResultLabel);
  QPushButton* copy = addCopyButton("CopyBtn", "Copy to &Element window");
  connect(copy, &QPushButton::clicked, this, &QDialog::accept);
}

void ValveZetaDialog::Prepare(const ElementPanel& element, int decimals) {
  m_decimals = decimals;
  const auto [diameter, diameterUnit] = elementDiameter(element);
  setField(kValveDiameter, diameter, diameterUnit);
  clearResults();
}

ValveInput ValveZetaDialog::input() const {
  ValveInput in;
  in.cv = m_cv;
  in.valueText = text(kValveValue);
  in.diameterText = text(kValveDiameter);
  in.diameterUnit = unit(kValveDiameter);
  in.decimals = m_decimals;
  return in;
}

void ValveZetaDialog::CopyInto(ElementPanel& element) const {
  // Nothing is copied when the current fields give no result, so the element panel stays
  // unchanged.
  const CalculatorResult zeta = CalculateValveZeta(input());
  if (!zeta.shown) return;
  // The element is switched first, then its first field gets the diameter and its second gets the
  // coefficient, so the switch cannot overwrite these values.
  SelectElement(element, {10, 2});
  element.fields[0].text = text(kValveDiameter);
  element.fields[0].unitIndex = unit(kValveDiameter);
  element.fields[1].text = zeta.first;
}

CalculatorResult ValveZetaDialog::compute() const { return CalculateValveZeta(input()); }

// ---- Volume of pipe and filling time ----------------------------------------------------------

TInhaltDlg::TInhaltDlg(MessageService& messages, QWidget* parent)
    : CalculatorDialog(messages, kPipeVolumeTitle, parent) {
  setObjectName("InhaltDlg");
  // The range row is put straight into the grid and is not a field. The flow added below is
  // therefore field 0, which is why `text(0)`, `unit(0)` and `unitList(0)` refer to it.
  const int row = grid()->rowCount();
  auto* range = new QHBoxLayout;
  m_from = new QSpinBox(this);
  m_from->setObjectName("FromCounter");
  m_to = new QSpinBox(this);
  m_to->setObjectName("ToCounter");
  auto* fromLabel = new QLabel(toQString(kPipeVolumeFromLabel), this);
  fromLabel->setBuddy(m_from);
  range->addWidget(m_from);
  range->addWidget(new QLabel(toQString(kPipeVolumeToLabel), this));
  range->addWidget(m_to);
  range->addStretch();
  grid()->addWidget(fromLabel, row, 0);
  grid()->addLayout(range, row, 1, 1, 2);
  addField("Flow", kPipeVolumeFlowLabel, UnitLabels(Quantity::VolumeFlow));
  addResultRow(kPipeVolumeResultLabel, kFillingTimeLabel);
  auto* note = new QLabel(toQString(kStraightPipesOnly), this);
  note->setObjectName("NoteLabel");
  grid()->addWidget(note, grid()->rowCount(), 0, 1, 3);
  // The button is renamed "&New calculation"; it still runs `Calculate`.
  calculateButton()->setText("&New calculation");
  // A counter or the unit recomputes at once; typing a flow clears the results.
  for (QSpinBox* counter : {m_from, m_to}) {
    connect(counter, &QSpinBox::valueChanged, this, &CalculatorDialog::Calculate);
  }
  // The unit list already clears results through `addField`. This later connection then
  // recalculates, so a unit change ends with a fresh result.
  connect(unitList(0), &QComboBox::currentIndexChanged, this, &CalculatorDialog::Calculate);
}

void TInhaltDlg::Prepare(const CalcTable& table) {
  // Only a pointer is kept: the table must stay alive as long as this dialog can calculate.
  m_table = &table;
  const PipeVolumeInput start = PipeVolumeStart(table);
  {
    // Blocked so that setting the range and the two values does not run one calculation per change
    // on half-set bounds. Both counters span 1 to the table's last column.
    const QSignalBlocker fromBlocker(m_from);
    const QSignalBlocker toBlocker(m_to);
    for (QSpinBox* counter : {m_from, m_to}) counter->setRange(1, start.to);
    m_from->setValue(start.from);
    m_to->setValue(start.to);
  }
  {
    // Only the unit list is blocked. The text change still clears the results, and the single
    // `Calculate` below follows.
    const QSignalBlocker blocker(unitList(0));
    setField(0, start.flowText, start.flowUnit);
  }
  Calculate();
}

CalculatorResult TInhaltDlg::compute() const {
  CalculatorResult result;
  // Before the first `Prepare`, there is no table, and a default-built result is returned.
  if (m_table == nullptr) return result;
  const PipeVolumeResult volume =
      CalculatePipeVolume(*m_table, {m_from->value(), m_to->value(), text(0), unit(0)});
  // The result counts as shown even when messages came back. Any message puts the focus in the
  // flow field.
  result.shown = true;
  result.first = volume.volume;
  result.second = volume.fillingTime;
  result.messages = volume.messages;
  if (!volume.messages.empty()) result.errorField = 0;
  return result;
}

}  // namespace druck
