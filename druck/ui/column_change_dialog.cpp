// The column dialog of the calculation table.
#include "ui/column_change_dialog.h"

#include "databases/fitting_database.h"
#include "databases/roughness_table.h"
#include "engine/number_text.h"
#include "engine/units.h"
#include "ui/element_pictures.h"
#include "ui/fitting_database_dialog.h"
#include "ui/main_window.h"
#include "ui/medium_fields.h"
#include "ui/message_service.h"
#include "ui/pipe_info_dialog.h"
#include "ui/reference_databases.h"
#include "ui/roughness_database.h"
#include "ui/roughness_dialog.h"
#include "ui/table_document.h"
#include "ui/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace druck {
namespace {

// The width fits ten digits plus a small margin, and it is fixed so every value column lines up.
QLineEdit* numberEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("0000000000") + 8);
  return edit;
}

// Returns an empty list; the caller fills it.
QComboBox* unitList(const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  return list;
}

std::string text(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

TSpalteAendernDlg::TSpalteAendernDlg(TMyWindow& main, TableDocument& document)
    : QDialog(&main), m_main(main), m_document(document) {
  setObjectName("SpalteAendernDlg");
  setWindowTitle("Change table column and new calculation");
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* numberLabel = new QLabel("Calcul. number:", this);
  m_number = new QSpinBox(this);
  m_number->setObjectName("NummerSpin");
  numberLabel->setBuddy(m_number);
  top->addWidget(numberLabel);
  top->addWidget(m_number);
  top->addSpacing(24);
  auto* specificationLabel = new QLabel("Specification (user):", this);
  m_specification = new QLineEdit(this);
  m_specification->setObjectName("SpezifikationEdit");
  // Room for about 32 characters of specification.
  m_specification->setMinimumWidth(fontMetrics().horizontalAdvance(QString(32, 'x')));
  specificationLabel->setBuddy(m_specification);
  top->addWidget(specificationLabel);
  top->addWidget(m_specification, 1);
  layout->addLayout(top);

  auto* boxes = new QHBoxLayout;
  boxes->addWidget(createElementBox(), 0, Qt::AlignTop);
  boxes->addWidget(createMediumBox(), 0, Qt::AlignTop);
  layout->addLayout(boxes);

  auto* buttons = new QHBoxLayout;
  m_pipes = new QPushButton("Pipe informations", this);
  m_pipes->setObjectName("InfoRohrBtn");
  m_fittings = new QPushButton("Resistance coefficient database", this);
  m_fittings->setObjectName("ZetaDatenbankBtn");
  m_roughnessDatabase = new QPushButton("Roughness database", this);
  m_roughnessDatabase->setObjectName("RauDatenbankBtn");
  auto* calculate = new QPushButton("&New calculation of column", this);
  calculate->setObjectName("NeuberechnungBtn");
  // Enter triggers the column's recalculation; Close only rejects and keeps the table as it is.
  calculate->setDefault(true);
  QFont bold = calculate->font();
  bold.setBold(true);
  calculate->setFont(bold);
  auto* close = new QPushButton("&Close", this);
  close->setObjectName("CloseBtn");
  buttons->addWidget(m_pipes);
  buttons->addWidget(m_fittings);
  buttons->addWidget(m_roughnessDatabase);
  buttons->addStretch();
  buttons->addWidget(calculate);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  // Changing the number reloads that column at once, replacing every value typed here so far.
  connect(m_number, &QSpinBox::valueChanged, this, &TSpalteAendernDlg::load);
  connect(calculate, &QPushButton::clicked, this, &TSpalteAendernDlg::NewCalculationClick);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // Each database window is run with this dialog as its target.
  connect(m_pipes, &QPushButton::clicked, this, [this] { m_main.databases().pipes().run(*this); });
  connect(m_fittings, &QPushButton::clicked, this,
          [this] { m_main.databases().fittings().run(*this); });
  connect(m_roughnessDatabase, &QPushButton::clicked, this,
          [this] { m_main.databases().roughness().run(*this); });
}

QWidget* TSpalteAendernDlg::createElementBox() {
  auto* box = new QGroupBox("Element of pipe", this);
  auto* layout = new QVBoxLayout(box);
  m_elementName = new QLabel(box);
  m_elementName->setObjectName("ElementName");
  QFont titleFont = m_elementName->font();
  titleFont.setBold(true);
  m_elementName->setFont(titleFont);
  // The element's name is shown in bold dark red.
  QPalette red = m_elementName->palette();
  red.setColor(QPalette::WindowText, QColor(200, 0, 0));
  m_elementName->setPalette(red);
  layout->addWidget(m_elementName);
  m_picture = new QLabel(box);
  m_picture->setObjectName("ElementPicture");
  m_picture->setFrameShape(QFrame::StyledPanel);
  m_picture->setFrameShadow(QFrame::Sunken);
  // Four pixels wider and taller than the picture, leaving room for the sunken frame.
  m_picture->setFixedSize(kElementPictureSize + QSize(4, 4));
  m_picture->setAlignment(Qt::AlignCenter);
  layout->addWidget(m_picture, 0, Qt::AlignHCenter);

  auto* grid = new QGridLayout;
  grid->setColumnStretch(0, 1);
  // Value units are fixed per element, so each row has a plain label instead of a unit list. The
  // label texts are set later, from each field, in `showValues`.
  const auto addRow = [&](ValueRow& row, const QString& name, int line) {
    row.label = new QLabel(box);
    row.edit = numberEdit(qPrintable(name + "Edit"), box);
    row.unit = new QLabel(box);
    row.unit->setObjectName(name + "Einheit");
    row.label->setBuddy(row.edit);
    grid->addWidget(row.label, line, 0);
    grid->addWidget(row.edit, line, 1);
    grid->addWidget(row.unit, line, 2);
  };
  for (int i = 0; i < 4; ++i) {
    addRow(m_values[static_cast<std::size_t>(i)], "V" + QString::number(i + 1), i);
  }
  // The quantity below the values, as in the main window.
  auto* quantityLabel = new QLabel(toQString(kQuantityLabel), box);
  m_quantity = new QSpinBox(box);
  m_quantity->setObjectName("AnzahlSpin");
  // The quantity ranges from 1 to 999.
  m_quantity->setRange(1, 999);
  quantityLabel->setBuddy(m_quantity);
  grid->addWidget(quantityLabel, 4, 0);
  grid->addWidget(m_quantity, 4, 1);
  addRow(m_branch, "Zweigstrom", 5);
  m_branch.label->setText(toQString(kBranchFlowLabel));
  addRow(m_roughness, "Rauhigkeit", 6);
  m_roughness.label->setText(toQString(kColumnRoughnessLabel));
  layout->addLayout(grid);
  layout->addStretch();
  return box;
}

QWidget* TSpalteAendernDlg::createMediumBox() {
  auto* column = new QWidget(this);
  // Zero margins let the two group boxes line up with the element box beside them.
  auto* outer = new QVBoxLayout(column);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* box = new QGroupBox("Flow medium", column);
  auto* grid = new QGridLayout(box);
  grid->setColumnStretch(0, 1);

  // This dialog's list of kinematic units spells its last item so.
  m_mediumFields.kinematicUsUnit = "sq.ft./s";
  m_mediumFields.create(box, grid, kColumnDensityLabel, "", 10);
  auto* fromMain = new QPushButton("Flow medium-Use data from main window", box);
  fromMain->setObjectName("HauptfensterBtn");
  // The button sits on grid row 5 and spans all three columns.
  grid->addWidget(fromMain, 5, 0, 1, 3);
  outer->addWidget(box);

  m_gasBox = new QGroupBox("Specifications of gases (required):", column);
  m_gasBox->setObjectName("GasBox");
  auto* gas = new QGridLayout(m_gasBox);
  gas->setColumnStretch(0, 1);
  const auto gasRow = [&](int line, std::string_view label, const char* edit, const char* unit,
                          QLineEdit*& field, QComboBox*& units, Quantity quantity) {
    auto* caption = new QLabel(toQString(label), m_gasBox);
    field = numberEdit(edit, m_gasBox);
    caption->setBuddy(field);
    units = unitList(unit, m_gasBox);
    FillList(units, UnitLabels(quantity));
    gas->addWidget(caption, line, 0);
    gas->addWidget(field, line, 1);
    gas->addWidget(units, line, 2);
  };
  gasRow(0, kColumnPressureLabel, "DruckEdit", "DruckEinheit", m_pressure, m_pressureUnit,
         Quantity::Pressure);
  gasRow(1, kColumnTemperatureInLabel, "TempEinEdit", "TempEinEinheit", m_temperatureIn,
         m_temperatureInUnit, Quantity::Temperature);
  gasRow(2, kColumnTemperatureOutLabel, "TempAusEdit", "TempAusEinheit", m_temperatureOut,
         m_temperatureOutUnit, Quantity::Temperature);
  outer->addWidget(m_gasBox);
  outer->addStretch();

  // A change of flow kind refills the flow units; the unit label of the branch flow follows the
  // flow unit.
  connect(m_mediumFields.flowKind, &QComboBox::currentIndexChanged, this,
          &TSpalteAendernDlg::fillFlowUnits);
  connect(m_mediumFields.viscosityKind, &QComboBox::currentIndexChanged, this,
          [this](int kind) { m_mediumFields.fillViscosityUnits(kind); });
  connect(m_mediumFields.flowUnit, &QComboBox::currentTextChanged, this,
          [this](const QString& unit) { m_branch.unit->setText(unit); });
  connect(m_mediumFields.liquid, &QRadioButton::clicked, this, [this] { gasChanged(false); });
  connect(m_mediumFields.gas, &QRadioButton::clicked, this, [this] { gasChanged(true); });
  connect(fromMain, &QPushButton::clicked, this, &TSpalteAendernDlg::MainMediumClick);
  return column;
}

// The branch flow is entered in the medium's flow unit, so its label is copied after the refill.
void TSpalteAendernDlg::fillFlowUnits(int kind) {
  m_mediumFields.fillFlowUnits(kind);
  m_branch.unit->setText(m_mediumFields.flowUnit->currentText());
}

// The gas box is visible only for a gas. The quantity is re-enabled on either choice.
void TSpalteAendernDlg::gasChanged(bool isGas) {
  m_gasBox->setVisible(isGas);
  m_quantity->setEnabled(true);
  // The dialog is narrower without the gas panel.
  adjustSize();
}

int TSpalteAendernDlg::run(int column) {
  // The number's range is at least 1..1, even for a table without calculations. For example,
  // column 7 with 5 calculations opens at 5; with none, it opens at 1.
  const int count = m_document.table().calculationCount();
  {
    // Blocked so the new value does not trigger `load` by itself; the column is then loaded
    // exactly once below.
    const QSignalBlocker blocker(m_number);
    m_number->setRange(1, std::max(1, count));
    m_number->setValue(std::clamp(column, 1, std::max(1, count)));
  }
  load(m_number->value());
  m_mediumFields.name->setFocus();
  // Modal; returns the `exec()` result.
  return exec();
}

int TSpalteAendernDlg::column() const { return m_number->value(); }

void TSpalteAendernDlg::load(int column) {
  Messages messages;
  const std::optional<ColumnValues> values =
      LoadColumnValues(m_document.table(), column, m_main.inputs(), messages);
  // On failure the messages are shown, and the previously loaded values and fields stay as they
  // were.
  if (!values) {
    showMessages(messages);
    return;
  }
  m_loaded = *values;
  showValues(m_loaded);
}

void TSpalteAendernDlg::showValues(const ColumnValues& values) {
  const ElementPanel& element = values.element;
  m_elementName->setText(QString::fromStdString(element.title));
  // Without a matching element spec, the previous picture stays.
  if (const ElementSpec* spec = FindElement(element.kind)) {
    const qreal ratio = devicePixelRatioF();
    QPixmap picture = QPixmap::fromImage(ElementPicture(spec->picture, ratio));
    picture.setDevicePixelRatio(ratio);
    m_picture->setPixmap(picture);
  }
  const NumberRead quantity = ReadNumber(element.quantityText);
  // The quantity is rounded to a whole number, and unreadable text gives 1. For example, "2.6"
  // becomes 3.
  m_quantity->setValue(quantity.ok ? static_cast<int>(std::lround(quantity.value)) : 1);
  for (std::size_t i = 0; i < 4; ++i) {
    const PanelField& field = element.fields[i];
    ValueRow& row = m_values[i];
    row.label->setText(QString::fromStdString(field.label));
    row.edit->setText(QString::fromStdString(field.text));
    row.unit->setText(toQString(field.unitLabel()));
    for (QWidget* widget : {static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.edit),
                            static_cast<QWidget*>(row.unit)}) {
      // Rows for fields the element does not use are hidden entirely.
      widget->setVisible(field.visible);
    }
  }
  // The branch-flow row appears only for elements whose extra window is the branch flow.
  const bool branch = element.extraWindow == ExtraWindow::BranchFlow;
  m_branch.edit->setText(QString::fromStdString(element.branchFlowText));
  for (QWidget* widget :
       {static_cast<QWidget*>(m_branch.label), static_cast<QWidget*>(m_branch.edit),
        static_cast<QWidget*>(m_branch.unit)}) {
    widget->setVisible(branch);
  }
  const bool metric = m_document.table().output().metricUnits;
  m_roughness.edit->setText(QString::fromStdString(values.roughnessText));
  // Label 0 of the roughness units is used for metric output and label 1 otherwise.
  m_roughness.unit->setText(toQString(UnitLabels(Quantity::Roughness)[metric ? 0 : 1]));
  for (QWidget* widget :
       {static_cast<QWidget*>(m_roughness.label), static_cast<QWidget*>(m_roughness.edit),
        static_cast<QWidget*>(m_roughness.unit)}) {
    widget->setVisible(values.roughnessShown);
  }
  m_roughnessDatabase->setEnabled(values.roughnessShown);
  // A fitting's coefficient goes into the element given by its resistance coefficient.
  m_fittings->setEnabled(element.kind == ElementKind{10, 2});
  // Pipe information only applies when the first input is a diameter in the millimetre pair.
  m_pipes->setEnabled(element.fields[0].unit == UnitPair::Mm);
  m_specification->setText(QString::fromStdString(values.specification));
  showMedium(values.medium);
}

void TSpalteAendernDlg::showMedium(const MediumPanel& medium) {
  m_mediumFields.show(medium);
  // The branch unit is set after the medium fields, so it matches the flow unit they selected.
  m_branch.unit->setText(m_mediumFields.flowUnit->currentText());
  m_pressure->setText(QString::fromStdString(medium.pressureText));
  m_pressureUnit->setCurrentIndex(medium.pressureUnit);
  m_temperatureIn->setText(QString::fromStdString(medium.temperatureInText));
  m_temperatureInUnit->setCurrentIndex(medium.temperatureInUnit);
  m_temperatureOut->setText(QString::fromStdString(medium.temperatureOutText));
  m_temperatureOutUnit->setCurrentIndex(medium.temperatureOutUnit);
  // Last, so the gas box visibility and the dialog size fit the shown medium.
  gasChanged(medium.isGas);
}

MediumPanel TSpalteAendernDlg::readMedium() const {
  // Starts from a default panel, so anything the medium fields and the three gas rows do not set
  // keeps its default rather than the loaded column's.
  MediumPanel medium;
  m_mediumFields.readInto(medium);
  medium.pressureText = text(m_pressure);
  medium.pressureUnit = m_pressureUnit->currentIndex();
  medium.temperatureInText = text(m_temperatureIn);
  medium.temperatureInUnit = m_temperatureInUnit->currentIndex();
  medium.temperatureOutText = text(m_temperatureOut);
  medium.temperatureOutUnit = m_temperatureOutUnit->currentIndex();
  return medium;
}

ColumnValues TSpalteAendernDlg::values() const {
  // A copy of the loaded values, so kind, labels and units carry over. Only the texts, quantity,
  // medium, roughness, specification and number come from the widgets.
  ColumnValues values = m_loaded;
  values.column = column();
  for (std::size_t i = 0; i < 4; ++i) values.element.fields[i].text = text(m_values[i].edit);
  // The spin box's whole number is written back as text.
  values.element.quantityText = std::to_string(m_quantity->value());
  values.element.branchFlowText = text(m_branch.edit);
  values.medium = readMedium();
  values.roughnessText = text(m_roughness.edit);
  values.specification = text(m_specification);
  return values;
}

// Fills only the dialog's medium fields from the main window; the table changes only on "&New
// calculation".
void TSpalteAendernDlg::MainMediumClick() { showMedium(m_main.mediumPanel()); }

void TSpalteAendernDlg::NewCalculationClick() {
  // Taken before the recalculation, so the main window's inputs can be put back afterwards,
  // whether the recalculation returns or throws.
  const InputSnapshot snapshot = m_main.inputs();
  RoughnessQuestion question(*m_main.roughnessDialog());
  RecalcResult result;
  try {
    result = RecalculateColumn(m_document.edit(), values(), snapshot, question);
  } catch (const std::exception& error) {
    // An exception becomes an error message, so the restore and the message display below still
    // run.
    result.messages.push_back({error.what(), MessageIcon::Error, Field::None});
  }
  // The roughness question may have been answered; the main window gets back what it had.
  m_main.restoreInputs(snapshot);
  if (result.status == CalcStatus::Added) {
    m_document.notifyChanged();
    // Reloads the column so the dialog shows what the table stored.
    load(column());
  }
  // Brings the dialog back to the front after any question windows, before the messages appear.
  activateWindow();
  showMessages(result.messages);
}

void TSpalteAendernDlg::showMessages(const Messages& messages) {
  for (const Message& message : messages) {
    m_main.messageService().inform(this, message);
    // Each message moves the focus to its field when that field is visible. With several messages,
    // the last one with a visible field keeps the focus. Only line edits get their text selected.
    if (QWidget* field = fieldWidget(message.focus); field != nullptr && field->isVisible()) {
      field->setFocus();
      if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    }
  }
}

QWidget* TSpalteAendernDlg::fieldWidget(Field field) const {
  switch (field) {
    case Field::V1:
      return m_values[0].edit;
    case Field::V2:
      return m_values[1].edit;
    case Field::V3:
      return m_values[2].edit;
    case Field::V4:
      return m_values[3].edit;
    case Field::Quantity:
      return m_quantity;
    case Field::Flow:
      return m_mediumFields.flow;
    case Field::Density:
      return m_mediumFields.density;
    case Field::Viscosity:
      return m_mediumFields.viscosity;
    case Field::BranchFlow:
      return m_branch.edit;
    case Field::GasPressure:
      return m_pressure;
    case Field::GasTemperatureIn:
      return m_temperatureIn;
    case Field::GasTemperatureOut:
      return m_temperatureOut;
    case Field::Roughness:
      return m_roughness.edit;
    // `Field::None`, and any value not listed, gives nullptr, so such a message moves no focus.
    case Field::None:
      break;
  }
  return nullptr;
}

void TSpalteAendernDlg::takeRoughness(const std::string& valueMm) {
  // The value arrives in millimetres and is converted to the table's output units.
  m_roughness.edit->setText(
      QString::fromStdString(RoughnessForOutput(valueMm, m_document.table().output().metricUnits)));
}

void TSpalteAendernDlg::takeFitting(const FittingChoice& choice) {
  // Ignored unless the loaded element is the one given by its resistance coefficient. The
  // coefficient then goes into the second value field.
  if (m_loaded.element.kind != ElementKind{10, 2}) return;
  m_values[1].edit->setText(QString::fromStdString(choice.coefficient));
  // The specification text is replaced only when the choice carries a specification.
  if (choice.withSpecification) {
    m_specification->setText(
        QString::fromStdString(FittingSpecificationText(choice.maker, choice.specification)));
  }
}

void TSpalteAendernDlg::takeDiameter(const PipeResult& result, PipeStandard page) {
  const PanelField& first = m_loaded.element.fields[0];
  // Judged by the loaded element, not by the shown text: nothing changes unless its first input
  // uses the millimetre pair.
  if (first.unit != UnitPair::Mm) return;
  // The field has no unit list: the diameter comes in the unit its row is written in.
  const CopiedDiameter diameter =
      PickDiameter(result, page, DiameterUnitRule::OfOutput, first.unitIndex == 0);
  m_values[0].edit->setText(QString::fromStdString(diameter.text));
}

}  // namespace druck
