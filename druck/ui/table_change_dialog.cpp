// The table change dialog, its roughness dialog and its report.
#include "ui/table_change_dialog.h"

#include "engine/number_text.h"
#include "engine/units.h"
#include "ui/main_window.h"
#include "ui/message_service.h"
#include "ui/pipe_info_dialog.h"
#include "ui/reference_databases.h"
#include "ui/roughness_database.h"
#include "ui/table_document.h"
#include "ui/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <exception>

namespace druck {
namespace {

// This text is both the label beside the edit field and the name that ReadNumber and CheckRange
// errors give, so a message names the field the user sees.
constexpr std::string_view kTableRoughnessLabel = "Rauhigkeitswert:";

// One entry per label that UnitLabels gives for a roughness, in that order; takeRoughness selects
// index 0 for a value it passes in mm, so it relies on the first entry being that unit.
QComboBox* roughnessUnits(QWidget* parent) {
  auto* list = new QComboBox(parent);
  for (std::string_view unit : UnitLabels(Quantity::Roughness)) list->addItem(toQString(unit));
  return list;
}

// The user of a table run: messages in boxes over the dialog, the roughness in its dialog.
class RunDialogs : public TableRunDialogs {
 public:
  // Only references are held, so the message service, the parent widget and the roughness dialog
  // must outlive this object; NewCalculationClick keeps it on its stack for one run.
  RunDialogs(MessageService& messages, QWidget& parent, TRauDialog2& roughness)
      : m_messages(messages), m_parent(parent), m_roughness(roughness) {}

  // Each message gets its own box over the parent, one after another, in the order given.
  void show(const Messages& messages) override {
    for (const Message& message : messages) m_messages.inform(&m_parent, message);
  }
  // nullopt when the user cancels the roughness dialog; the run decides what that means.
  std::optional<TableRoughnessAnswer> askRoughness(const TableRoughnessPrompt& prompt) override {
    return m_roughness.ask(prompt);
  }

 private:
  MessageService& m_messages;
  QWidget& m_parent;
  TRauDialog2& m_roughness;
};

}  // namespace

// ---- "Rauhigkeitswerte" -----------------------------------------------------------------------

TRauDialog2::TRauDialog2(MessageService& messages, TRauDatenbank& database, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_database(database) {
  setObjectName("RauDialog2");
  setWindowTitle("Rauhigkeitswerte");
  auto* layout = new QVBoxLayout(this);
  m_column = new QLabel(this);
  m_column->setObjectName("SpalteLabel");
  QFont bold = m_column->font();
  bold.setBold(true);
  m_column->setFont(bold);
  m_specification = new QLabel(this);
  m_specification->setObjectName("SpezifikationLabel");
  m_element = new QLabel(this);
  m_element->setObjectName("ElementLabel");
  layout->addWidget(m_column);
  layout->addWidget(m_specification);
  layout->addWidget(m_element);

  auto* row = new QHBoxLayout;
  auto* label = new QLabel(toQString(kTableRoughnessLabel), this);
  m_edit = new QLineEdit("0,1", this);
  m_edit->setObjectName("RauhigkeitEdit");
  // Ten zero digits wide in the dialog's font, so the field's width follows the font rather than a
  // pixel count.
  m_edit->setFixedWidth(fontMetrics().horizontalAdvance("0000000000"));
  label->setBuddy(m_edit);
  m_unit = roughnessUnits(this);
  m_unit->setObjectName("RauhEinheit");
  row->addWidget(label);
  row->addWidget(m_edit);
  row->addWidget(m_unit);
  row->addStretch();
  layout->addLayout(row);
  m_forAll = new QCheckBox("Wert bei allen Elementen der Tabelle verwenden.", this);
  m_forAll->setObjectName("AlleCheck");
  // Checked only here: the dialog is created once per table change dialog and reused, so the
  // user's last choice, text and unit carry over to the next column asked.
  m_forAll->setChecked(true);
  layout->addWidget(m_forAll);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Abbrechen", this);
  cancel->setObjectName("CancelBtn");
  auto* databaseButton = new QPushButton("&Datenbank", this);
  databaseButton->setObjectName("DatabaseBtn");
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(databaseButton);
  layout->addLayout(buttons);

  // OK goes through OkClick, which checks the input before accepting; Cancel rejects directly, so
  // ask returns nullopt.
  connect(ok, &QPushButton::clicked, this, &TRauDialog2::OkClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The database runs with this dialog as its target; its copy button fills the edit field through
  // takeRoughness, and the focus then returns to the field.
  connect(databaseButton, &QPushButton::clicked, this, [this] {
    m_database.run(*this);
    m_edit->setFocus();
  });
}

std::optional<TableRoughnessAnswer> TRauDialog2::ask(const TableRoughnessPrompt& prompt) {
  m_column->setText("Tabellenspalte " + QString::number(prompt.column));
  m_specification->setText(QString::fromStdString(prompt.specification));
  // The specification line is hidden when the column has none, so no empty line shows.
  m_specification->setVisible(!prompt.specification.empty());
  m_element->setText(QString::fromStdString(prompt.element));
  m_edit->setFocus();
  // Selecting the old text lets the user type over it at once.
  m_edit->selectAll();
  // Accepted only comes from OkClick after it has stored m_valueMm, so the returned value always
  // belongs to this ask.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return TableRoughnessAnswer{m_valueMm, m_forAll->isChecked()};
}

void TRauDialog2::OkClick() {
  Messages problems;
  const NumberRead read = ReadNumber(m_edit->text().toStdString());
  if (!read.ok) {
    // Unreadable text gives one input error, and the range check is skipped because there is no
    // number to check.
    problems.push_back(InputErrorMessage(kTableRoughnessLabel, Field::Roughness));
  } else {
    CheckRange(read.value, kTableRoughnessLabel, Field::Roughness, false, 0, true, problems);
  }
  // On any problem every message is shown, the text is selected again, and the dialog stays open
  // for another try.
  if (!problems.empty()) {
    for (const Message& message : problems) m_messages.inform(this, message);
    m_edit->setFocus();
    m_edit->selectAll();
    return;
  }
  // The number read is converted from the unit chosen in the list to the internal roughness unit
  // before the dialog closes.
  m_valueMm = ToInternal(Quantity::Roughness, m_unit->currentText().toStdString(), read.value);
  accept();
}

void TRauDialog2::takeRoughness(const std::string& valueMm) {
  m_edit->setText(QString::fromStdString(valueMm));
  // The value arrives in mm, so the unit list goes back to its first entry whatever the user had
  // chosen.
  m_unit->setCurrentIndex(0);
}

// ---- "New calculation of table" ---------------------------------------------------------------

TTabelleAendernEndeDlg::TTabelleAendernEndeDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("TabelleAendernEndeDlg");
  setWindowTitle("New calculation of table");
  auto* layout = new QVBoxLayout(this);
  auto* done = new QLabel(toQString(kTableRunDoneMessage), this);
  done->setObjectName("FertigLabel");
  QFont bold = done->font();
  bold.setBold(true);
  done->setFont(bold);
  layout->addWidget(done);
  m_heading = new QLabel(toQString(kLeftAloneHeading), this);
  m_heading->setObjectName("NichtGeaendertLabel");
  m_hint = new QLabel(toQString(kLeftAloneHint), this);
  m_list = new QListWidget(this);
  m_list->setObjectName("NichtGeaendertListe");
  layout->addWidget(m_heading);
  layout->addWidget(m_hint);
  layout->addWidget(m_list);
  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TTabelleAendernEndeDlg::setResult(const TableRunResult& result) {
  // The report is reused between runs, so the previous run's lines are cleared first.
  m_list->clear();
  for (const std::string& line : result.leftAlone) m_list->addItem(QString::fromStdString(line));
  // When no column was left alone, the heading, hint and list are all hidden and only the done
  // message remains.
  const bool any = !result.leftAlone.empty();
  m_heading->setVisible(any);
  m_hint->setVisible(any);
  m_list->setVisible(any);
  if (any) {
    // As high as the list (up to ten lines, then it scrolls) and as wide as its longest line.
    m_list->setMinimumWidth(m_list->sizeHintForColumn(0) + 32);
    // Example: rows 18 pixels high and 15 lines give 18 × 10 + 2 × frame + 4; with 3 lines it is
    // 18 × 3 + 2 × frame + 4, so short lists take no empty space.
    m_list->setFixedHeight(m_list->sizeHintForRow(0) * std::min(10, m_list->count()) +
                           2 * m_list->frameWidth() + 4);
  }
  // After widgets were shown or hidden the dialog takes its new natural size.
  adjustSize();
}

// ---- "Table change and new calculation" -------------------------------------------------------

TTabelleAendern::TTabelleAendern(TMyWindow& main, TableDocument& document)
    : QDialog(&main), m_main(main), m_document(document) {
  setObjectName("TabelleAendern");
  setWindowTitle("Table change and new calculation");
  auto* layout = new QVBoxLayout(this);

  auto* range = new QGroupBox("Change and new calculate", this);
  auto* rangeLayout = new QGridLayout(range);
  m_whole = new QRadioButton("whole table", range);
  m_whole->setObjectName("GanzeRadio");
  m_part = new QRadioButton("part of table", range);
  m_part->setObjectName("TeilRadio");
  m_from = new QSpinBox(range);
  m_from->setObjectName("VonSpin");
  m_to = new QSpinBox(range);
  m_to->setObjectName("BisSpin");
  auto* fromLabel = new QLabel("Part from", range);
  fromLabel->setBuddy(m_from);
  auto* toLabel = new QLabel("to", range);
  toLabel->setBuddy(m_to);
  rangeLayout->addWidget(m_whole, 0, 0);
  rangeLayout->addWidget(m_part, 1, 0);
  rangeLayout->addWidget(fromLabel, 1, 1);
  rangeLayout->addWidget(m_from, 1, 2);
  rangeLayout->addWidget(toLabel, 1, 3);
  rangeLayout->addWidget(m_to, 1, 4);
  rangeLayout->setColumnStretch(5, 1);
  layout->addWidget(range);

  auto* diameterBox = new QGroupBox(this);
  auto* diameter = new QGridLayout(diameterBox);
  m_changeDiameter = new QCheckBox(toQString(kTableDiameterLabel), diameterBox);
  m_changeDiameter->setObjectName("DurchmesserCheck");
  m_diameter = new QLineEdit(diameterBox);
  m_diameter->setObjectName("DurchmesserEdit");
  m_diameter->setFixedWidth(fontMetrics().horizontalAdvance("0000000000"));
  m_diameterUnit = new QComboBox(diameterBox);
  m_diameterUnit->setObjectName("DurchmesserEinheit");
  // Index 0 is the metric label and index 1 the US one; run and takeDiameter select by these
  // indices.
  const UnitPairLabels mm = LabelsOf(UnitPair::Mm);
  m_diameterUnit->addItems({toQString(mm.metric), toQString(mm.us)});
  auto* pipes = new QPushButton("Pipe informations", diameterBox);
  pipes->setObjectName("InfoRohrBtn");
  diameter->addWidget(m_changeDiameter, 0, 0);
  diameter->addWidget(m_diameter, 0, 1);
  diameter->addWidget(m_diameterUnit, 0, 2);
  diameter->addWidget(new QLabel("(not at all elements allow the change)", diameterBox), 1, 0);
  diameter->addWidget(pipes, 1, 1, 1, 2);
  layout->addWidget(diameterBox);

  auto* mediumBox = new QGroupBox(this);
  auto* medium = new QGridLayout(mediumBox);
  m_changeMedium = new QCheckBox("Change the flow medium to:", mediumBox);
  m_changeMedium->setObjectName("MediumCheck");
  m_medium = new QLabel(mediumBox);
  m_medium->setObjectName("MediumLabel");
  QFont bold = m_medium->font();
  bold.setBold(true);
  m_medium->setFont(bold);
  m_flow = new QLabel(mediumBox);
  m_flow->setObjectName("MengeLabel");
  m_density = new QLabel(mediumBox);
  m_density->setObjectName("DichteLabel");
  m_viscosity = new QLabel(mediumBox);
  m_viscosity->setObjectName("ViskoLabel");
  medium->addWidget(m_changeMedium, 0, 0);
  medium->addWidget(m_medium, 0, 1);
  medium->addWidget(m_flow, 1, 1);
  medium->addWidget(m_density, 2, 1);
  medium->addWidget(m_viscosity, 3, 1);
  medium->addWidget(new QLabel("These are the data of the window \"Flow medium\".", mediumBox), 4,
                    0, 1, 2);
  medium->addWidget(new QLabel("You can change the flow medium of liquids only.", mediumBox), 5, 0,
                    1, 2);
  medium->setColumnStretch(1, 1);
  layout->addWidget(mediumBox);

  auto* buttons = new QHBoxLayout;
  auto* calculate = new QPushButton("&New calculation of table", this);
  calculate->setObjectName("NeuberechnungBtn");
  calculate->setDefault(true);
  QFont boldButton = calculate->font();
  boldButton.setBold(true);
  calculate->setFont(boldButton);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelBtn");
  buttons->addStretch();
  buttons->addWidget(calculate);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // Both dialogs are children created once and reused for every run of this dialog.
  m_roughness = new TRauDialog2(m_main.messageService(), m_main.databases().roughness(), this);
  m_end = new TTabelleAendernEndeDlg(this);

  const auto partChosen = [this] {
    m_from->setEnabled(m_part->isChecked());
    m_to->setEnabled(m_part->isChecked());
  };
  // The two radio buttons share one group box and are exclusive, so m_whole's toggle fires
  // whenever either is chosen.
  connect(m_whole, &QRadioButton::toggled, this, partChosen);
  // "to" never lies before "from".
  connect(m_from, &QSpinBox::valueChanged, this, [this](int from) { m_to->setMinimum(from); });
  // The diameter field and its unit are usable only while the diameter change is checked.
  connect(m_changeDiameter, &QCheckBox::toggled, m_diameter, &QWidget::setEnabled);
  connect(m_changeDiameter, &QCheckBox::toggled, m_diameterUnit, &QWidget::setEnabled);
  // The pipe information runs with this dialog as target, and its copy button reaches
  // takeDiameter.
  connect(pipes, &QPushButton::clicked, this, [this] { m_main.databases().pipes().run(*this); });
  connect(calculate, &QPushButton::clicked, this, &TTabelleAendern::NewCalculationClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TTabelleAendern::run() {
  // At least 1, so the spin box ranges stay valid for an empty table: no calculations give 1..1.
  const int count = std::max(1, m_document.table().calculationCount());
  m_from->setRange(1, count);
  m_to->setRange(1, count);
  // "from" is set first, which also lowers "to"'s minimum to 1 before "to" takes the last column.
  m_from->setValue(1);
  m_to->setValue(count);
  m_whole->setChecked(true);
  // Set directly as well, since checking m_whole does not emit toggled when it was already
  // checked.
  m_from->setEnabled(false);
  m_to->setEnabled(false);

  // The new diameter starts as the main window's first input.
  const ElementPanel element = m_main.elementPanel();
  const PanelField& first = element.fields[0];
  m_diameter->setText(QString::fromStdString(first.text));
  // The unit index is taken only when the first field uses the mm pair; any other unit falls back
  // to index 0.
  m_diameterUnit->setCurrentIndex(first.unit == UnitPair::Mm ? first.unitIndex : 0);
  m_changeDiameter->setChecked(true);

  const MediumPanel medium = m_main.mediumPanel();
  m_medium->setText(QString::fromStdString(medium.name));
  // A flow kind of 1 picks the second label, every other value the first; the viscosity line below
  // does the same.
  m_flow->setText(toQString(FlowKindLabels()[medium.flowKind == 1 ? 1 : 0]) + " " +
                  QString::fromStdString(medium.flowText) + " " + toQString(FlowUnitLabel(medium)));
  m_density->setText(toQString(kDensityLabel) + " " + QString::fromStdString(medium.densityText) +
                     " " + toQString(DensityUnitLabel(medium)));
  m_viscosity->setText(toQString(ViscosityKindLabels()[medium.viscosityKind == 1 ? 1 : 0]) + " " +
                       QString::fromStdString(medium.viscosityText) + " " +
                       toQString(ViscosityUnitLabel(medium)));
  // A gas medium cannot be changed, so the box is disabled and unchecked; NewCalculationClick also
  // tests isEnabled.
  m_changeMedium->setEnabled(!medium.isGas);
  m_changeMedium->setChecked(!medium.isGas);
  m_diameter->setFocus();
  // Accepted after a finished run, Rejected after Cancel or an unreadable medium.
  return exec();
}

void TTabelleAendern::NewCalculationClick() {
  TableChange change;
  change.first = m_whole->isChecked() ? 1 : m_from->value();
  // The whole table takes its current calculation count, not the spin box values.
  change.last = m_whole->isChecked() ? m_document.table().calculationCount() : m_to->value();
  change.changeDiameter = m_changeDiameter->isChecked();
  change.diameterText = m_diameter->text().toStdString();
  change.diameterUnit = m_diameterUnit->currentIndex();
  change.changeMedium = m_changeMedium->isEnabled() && m_changeMedium->isChecked();

  // The run gets this snapshot, and the main window's inputs are restored from it afterwards in
  // every case, including after an exception.
  const InputSnapshot snapshot = m_main.inputs();
  RunDialogs dialogs(m_main.messageService(), *this, *m_roughness);
  TableRunResult result;
  try {
    result = RecalculateTable(m_document.edit(), change, snapshot, dialogs);
  } catch (const std::exception& error) {
    // The result then keeps its default value.
    m_main.messageService().inform(this, {error.what(), MessageIcon::Error, Field::None});
  }
  m_main.restoreInputs(snapshot);
  // Other windows redraw only when at least one column was actually updated.
  if (!result.updated.empty()) m_document.notifyChanged();

  // NothingChecked and OldGasColumns leave the dialog open; an unreadable diameter puts the user
  // back into its field; an unreadable medium closes the dialog; only a full run shows the report
  // and accepts.
  switch (result.stop) {
    case TableRunStop::NothingChecked:
    case TableRunStop::OldGasColumns:
      return;
    case TableRunStop::DiameterUnreadable:
      m_diameter->setFocus();
      m_diameter->selectAll();
      return;
    case TableRunStop::MediumUnreadable:
      reject();
      return;
    case TableRunStop::None:
      break;
  }
  m_end->setResult(result);
  m_end->exec();
  accept();
}

void TTabelleAendern::takeDiameter(const PipeResult& result, PipeStandard page) {
  // The diameter comes in the unit of the table's output, following its metric flag; inches select
  // index 1 of the unit list.
  const CopiedDiameter diameter = PickDiameter(result, page, DiameterUnitRule::OfOutput,
                                               m_document.table().output().metricUnits);
  m_diameter->setText(QString::fromStdString(diameter.text));
  m_diameterUnit->setCurrentIndex(diameter.inches ? 1 : 0);
  m_changeDiameter->setChecked(true);
}

}  // namespace druck
