// The quick pump design window.
#include "ui/pump_design_window.h"

#include "files/safe_write.h"
#include "tools/psa_file.h"
#include "tools/tool_units.h"
#include "ui/common_dialogs.h"
#include "ui/copy_targets.h"
#include "ui/fitting_database_dialog.h"
#include "ui/main_window.h"
#include "ui/message_service.h"
#include "ui/pipe_info_dialog.h"
#include "ui/pump_output_window.h"
#include "ui/reference_databases.h"
#include "ui/roughness_dialog.h"
#include "ui/table_document.h"
#include "ui/text.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace druck {
namespace {

// Builds the quick pump design window and its two side pages, and moves a PumpDesign between their
// widgets, the calculation, the output window and .psa files. PumpSidePage::side and setSide turn
// one page's fields into a PumpSide and back. TPSchnellAuslegung::design and setDesign do the same
// for the whole design, but keep the medium in m_medium rather than in any widget. Small target
// classes let the pipe and fitting databases write into one given page. CalculationClick re-reads
// the medium from the main window, runs CalculatePump and then acts on its status; only Done fills
// and shows the output window.
QLineEdit* numberEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  // Nine zeros plus 10 pixels of margin gives every number field the same width for the current
  // font, whatever text it holds.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("000000000") + 10);
  return edit;
}

// Items are added in the order of `labels`, so a combo index is an index into that label table;
// side() and setSide store exactly these indexes.
QComboBox* unitList(const char* name, std::span<const std::string_view> labels, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (std::string_view label : labels) list->addItem(toQString(label));
  return list;
}

// Counters run from 0 to kPumpCounterMax; QSpinBox::setValue pulls a value from a file that lies
// outside this range to the nearer bound.
QSpinBox* counterBox(const QString& name, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(0, kPumpCounterMax);
  return spin;
}

// An index outside the list falls back to the first unit instead of leaving the combo blank; for
// example -1, or 7 in a five-entry list, both select index 0.
void setIndex(QComboBox* list, int index) {
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
}

// QString::toStdString yields UTF-8, and setText reads it back with fromStdString, so texts
// survive the round trip through PumpSide.
std::string textOf(const QLineEdit* edit) { return edit->text().toStdString(); }

void setText(QLineEdit* edit, const std::string& text) {
  edit->setText(QString::fromStdString(text));
}

// The order of the fittings on a page, as the design lists them.
constexpr std::array<PumpFitting, kPumpFittingCount> kPageOrder = {
    PumpFitting::Bends, PumpFitting::Valves,     PumpFitting::CheckValves,
    PumpFitting::Cocks, PumpFitting::GateValves, PumpFitting::CheckValvesSwing};

}  // namespace

// ---- a side of the plant ------------------------------------------------------------------------

PumpSidePage::PumpSidePage(int side, QWidget* parent) : QWidget(parent) {
  // Side 0 is the suction page; any other value builds the discharge page.
  setObjectName(side == 0 ? "SuctionPage" : "DischargePage");
  auto* layout = new QVBoxLayout(this);

  auto* pipe = new QGridLayout;
  // Column 4 takes all spare width, so the label, field, unit and note columns stay compact on the
  // left.
  pipe->setColumnStretch(4, 1);
  // Each row is a label, a field and a unit list; the buddy lets the label's mnemonic move focus
  // into the field.
  const auto row = [&](int r, std::string_view label, QLineEdit* edit, QComboBox* units) {
    auto* heading = new QLabel(toQString(label), this);
    heading->setBuddy(edit);
    pipe->addWidget(heading, r, 0);
    pipe->addWidget(edit, r, 1);
    pipe->addWidget(units, r, 2);
  };
  m_pressure = numberEdit("PressureEdit", this);
  m_pressureUnit = unitList("PressureUnit", ToolPressureUnits(), this);
  row(0, kPumpPressureLabel, m_pressure, m_pressureUnit);
  m_height = numberEdit("HeightEdit", this);
  m_heightUnit = unitList("HeightUnit", LengthUnits(), this);
  // `side` indexes kPumpHeightLabels directly, so only 0 and 1 are valid here.
  row(1, kPumpHeightLabels[static_cast<std::size_t>(side)], m_height, m_heightUnit);
  pipe->addWidget(new QLabel(toQString(kPumpHeightNote), this), 1, 3);
  m_diameter = numberEdit("DiameterEdit", this);
  m_diameterUnit = unitList("DiameterUnit", DiameterUnits(), this);
  row(2, kPumpDiameterLabel, m_diameter, m_diameterUnit);
  m_pipeInformation = new QPushButton("Pipe informations", this);
  m_pipeInformation->setObjectName("PipeInformationBtn");
  // Without auto-default this button would take Enter while it has focus; turning it off leaves
  // Enter to the dialog's default button.
  m_pipeInformation->setAutoDefault(false);
  pipe->addWidget(m_pipeInformation, 2, 3, Qt::AlignLeft);
  m_length = numberEdit("LengthEdit", this);
  m_lengthUnit = unitList("LengthUnit", LengthUnits(), this);
  row(3, kPumpLengthLabel, m_length, m_lengthUnit);
  layout->addLayout(pipe);

  auto* fittings = new QGroupBox("Number of standard fittings", this);
  auto* fittingGrid = new QGridLayout(fittings);
  // Six fittings fill a 2×3 grid: row i/3, label column i%3*2, spin box one column to the right.
  // For example i=4 (GateValves) goes to row 1, columns 2 and 3.
  for (std::size_t i = 0; i < kPageOrder.size(); ++i) {
    const PumpFitting fitting = kPageOrder[i];
    QSpinBox* spin = counterBox(QString("Fitting%1").arg(static_cast<int>(fitting)), fittings);
    // The spin box is stored by the fitting's enum value, not by its page position i, so
    // m_fittings lines up with PumpSide::fittings whatever kPageOrder is.
    m_fittings[static_cast<std::size_t>(fitting)] = spin;
    auto* label = new QLabel(toQString(PumpFittingLabel(fitting)) + ":", fittings);
    label->setBuddy(spin);
    const int r = static_cast<int>(i) / 3;
    const int c = static_cast<int>(i) % 3 * 2;
    fittingGrid->addWidget(label, r, c);
    fittingGrid->addWidget(spin, r, c + 1);
    fittingGrid->setColumnStretch(c, 1);
  }
  layout->addWidget(fittings);

  auto* others = new QGroupBox("Other elements", this);
  auto* otherGrid = new QGridLayout(others);
  otherGrid->addWidget(new QLabel("Number", others), 0, 0);
  otherGrid->addWidget(new QLabel(toQString(kPumpOtherNameLabel), others), 0, 1);
  m_dropHeading = new QLabel(others);
  m_dropHeading->setObjectName("DropHeading");
  otherGrid->addWidget(m_dropHeading, 0, 2);
  otherGrid->addWidget(new QLabel(toQString(kPumpOtherZetaLabel), others), 0, 3);
  otherGrid->setColumnStretch(1, 1);
  // Row k sits at grid row k+1 under the headings, and its object names count from 1, e.g.
  // "OtherZeta1" for k=0.
  for (int k = 0; k < kPumpOtherCount; ++k) {
    OtherRow& other = m_others[static_cast<std::size_t>(k)];
    const QString number = QString::number(k + 1);
    other.count = counterBox("OtherCount" + number, others);
    other.name = new QLineEdit(others);
    other.name->setObjectName("OtherName" + number);
    other.drop = numberEdit(qPrintable("OtherDrop" + number), others);
    other.zeta = numberEdit(qPrintable("OtherZeta" + number), others);
    otherGrid->addWidget(other.count, k + 1, 0);
    otherGrid->addWidget(other.name, k + 1, 1);
    otherGrid->addWidget(other.drop, k + 1, 2);
    otherGrid->addWidget(other.zeta, k + 1, 3);
    // At most one of the two is filled: typing into one clears the other.
    connect(other.drop, &QLineEdit::textEdited, other.zeta, &QLineEdit::clear);
    // textEdited, unlike textChanged, fires only on user typing and not on setText, so setSide and
    // SideFittingTarget can fill both fields without one wiping the other.
    connect(other.zeta, &QLineEdit::textEdited, other.drop, &QLineEdit::clear);
  }
  m_fittingDatabase = new QPushButton("Resistance coefficient database", others);
  m_fittingDatabase->setObjectName("FittingDatabaseBtn");
  m_fittingDatabase->setAutoDefault(false);
  otherGrid->addWidget(m_fittingDatabase, kPumpOtherCount + 1, 1, Qt::AlignLeft);
  layout->addWidget(others);
  layout->addStretch();

  // The drop column's heading follows the reservoir's pressure unit, so a unit change retitles it
  // at once.
  connect(m_pressureUnit, &QComboBox::currentIndexChanged, this, &PumpSidePage::refreshHeading);
  // Fills every field from a default PumpSide and sets the drop heading, which is blank until
  // refreshHeading runs.
  setSide(PumpSide{});
}

// Texts are copied exactly as typed, without parsing; unit lists give their current indexes.
PumpSide PumpSidePage::side() const {
  PumpSide s;
  s.pressureText = textOf(m_pressure);
  s.pressureUnit = m_pressureUnit->currentIndex();
  s.heightText = textOf(m_height);
  s.heightUnit = m_heightUnit->currentIndex();
  s.diameterText = textOf(m_diameter);
  s.diameterUnit = m_diameterUnit->currentIndex();
  s.lengthText = textOf(m_length);
  s.lengthUnit = m_lengthUnit->currentIndex();
  for (std::size_t f = 0; f < m_fittings.size(); ++f) s.fittings[f] = m_fittings[f]->value();
  for (std::size_t k = 0; k < m_others.size(); ++k) {
    const OtherRow& row = m_others[k];
    s.others[k] = {row.count->value(), textOf(row.name), textOf(row.drop), textOf(row.zeta)};
  }
  return s;
}

// Mirrors side(): texts, unit indexes, counters and the three other rows, in the same index order.
void PumpSidePage::setSide(const PumpSide& s) {
  setText(m_pressure, s.pressureText);
  setIndex(m_pressureUnit, s.pressureUnit);
  setText(m_height, s.heightText);
  setIndex(m_heightUnit, s.heightUnit);
  setText(m_diameter, s.diameterText);
  setIndex(m_diameterUnit, s.diameterUnit);
  setText(m_length, s.lengthText);
  setIndex(m_lengthUnit, s.lengthUnit);
  for (std::size_t f = 0; f < m_fittings.size(); ++f) m_fittings[f]->setValue(s.fittings[f]);
  for (std::size_t k = 0; k < m_others.size(); ++k) {
    const OtherRow& row = m_others[k];
    row.count->setValue(s.others[k].count);
    setText(row.name, s.others[k].name);
    setText(row.drop, s.others[k].pressureDropText);
    setText(row.zeta, s.others[k].zetaText);
  }
  // setIndex emits currentIndexChanged only when the index actually changes, so the heading is
  // refreshed here explicitly in case the unit stayed the same.
  refreshHeading();
}

// `other` is clamped to 0..2, so an out-of-range row number picks the nearest row; it matters only
// for the two other-element fields.
QWidget* PumpSidePage::field(PumpField field, int other) const {
  const OtherRow& row = m_others[static_cast<std::size_t>(std::clamp(other, 0, 2))];
  switch (field) {
    case PumpField::Pressure:
      return m_pressure;
    case PumpField::Height:
      return m_height;
    case PumpField::Diameter:
      return m_diameter;
    case PumpField::Length:
      return m_length;
    case PumpField::OtherPressureDrop:
      return row.drop;
    case PumpField::OtherZeta:
      return row.zeta;
    // The vapour pressure field belongs to the design window, not to a page, so it and None give
    // nullptr here.
    case PumpField::None:
    case PumpField::VapourPressure:
      break;
  }
  return nullptr;
}

void PumpSidePage::refreshHeading() {
  // For example, with "bar" chosen the heading reads "in bar:".
  m_dropHeading->setText("in " + m_pressureUnit->currentText() + ":");
}

// ---- what the reference databases copy into a side --------------------------------------------

namespace {

// "Pipe Informations" copies the internal diameter into the side's diameter, in mm from the
// DIN/ISO page and in inches from the ANSI/ASTM page.
class SideDiameterTarget : public PipeDiameterTarget {
 public:
  explicit SideDiameterTarget(PumpSidePage& page) : m_page(page) {}
  // The unit list is set to index 1 for an inch result and to 0 otherwise, together with the
  // diameter text.
  void takeDiameter(const PipeResult& result, PipeStandard standard) override {
    const CopiedDiameter diameter = PickDiameter(result, standard, DiameterUnitRule::OfPage, true);
    m_page.diameterEdit()->setText(QString::fromStdString(diameter.text));
    m_page.diameterUnit()->setCurrentIndex(diameter.inches ? 1 : 0);
  }

 private:
  PumpSidePage& m_page;
};

// The fitting database copies a fitting's name and coefficient into the other elements whose
// numbers are checked; the coefficient replaces a pressure drop typed there.
class SideFittingTarget : public FittingTarget {
 public:
  SideFittingTarget(PumpSidePage& page, int side) : m_page(page), m_side(side) {}
  // The heading names the side this target writes into.
  QString pumpSectionHeading() const override {
    return m_side == 0 ? "Quick pump design Suction side:" : "Quick pump design Discharge side:";
  }
  // Only the other elements whose numbers are checked in the choice are overwritten. The drop is
  // cleared explicitly because setText does not trigger the textEdited link that clears it on
  // typing.
  void takeFitting(const FittingChoice& choice) override {
    for (int k = 0; k < kPumpOtherCount; ++k) {
      if (!choice.numbers[static_cast<std::size_t>(k)]) continue;
      m_page.otherName(k)->setText(QString::fromStdString(choice.specification));
      m_page.otherDrop(k)->clear();
      m_page.otherZeta(k)->setText(QString::fromStdString(choice.coefficient));
    }
  }

 private:
  PumpSidePage& m_page;
  int m_side;
};

}  // namespace

// ---- the design window --------------------------------------------------------------------------

TPSchnellAuslegung::TPSchnellAuslegung(TMyWindow& main, MessageService& messages, QWidget* parent)
    : QDialog(parent), m_main(main), m_messages(messages) {
  setObjectName("PSchnellAuslegung");
  setWindowTitle(toQString(kPumpTitle));
  auto* layout = new QVBoxLayout(this);

  auto* specification = new QHBoxLayout;
  auto* specificationLabel = new QLabel(toQString(kPumpSpecificationLabel), this);
  m_specification = new QLineEdit(this);
  m_specification->setObjectName("SpecificationEdit");
  specificationLabel->setBuddy(m_specification);
  specification->addWidget(specificationLabel);
  specification->addWidget(m_specification, 1);
  layout->addLayout(specification);
  // The medium box is placed between the specification line and the side tabs.
  layout->addWidget(createMedium());

  m_tabs = new QTabWidget(this);
  m_tabs->setObjectName("Pages");
  for (int side = 0; side < 2; ++side) {
    // Pages are added in side order, so a tab index equals its side number; CalculationClick
    // relies on this when it calls setCurrentIndex(side).
    m_pages[static_cast<std::size_t>(side)] = new PumpSidePage(side, m_tabs);
    m_tabs->addTab(page(side), toQString(kPumpSideNames[static_cast<std::size_t>(side)]));
  }
  layout->addWidget(m_tabs, 1);

  auto* buttons = new QHBoxLayout;
  // Each command is a button name, a text and a member function to call on click.
  const struct {
    const char* name;
    const char* text;
    void (TPSchnellAuslegung::*click)();
  } commands[] = {
      {"CalculationBtn", "&Calculation", &TPSchnellAuslegung::CalculationClick},
      {"DeleteBtn", "Delete data", &TPSchnellAuslegung::DeleteDataClick},
      {"OpenBtn", "Open file", &TPSchnellAuslegung::OpenFileClick},
      {"SaveBtn", "Save file", &TPSchnellAuslegung::SaveFileClick},
      {"SaveAsBtn", "Save file as", &TPSchnellAuslegung::SaveFileAsClick},
      {"InformationBtn", "Informations", &TPSchnellAuslegung::InformationsClick},
  };
  for (const auto& command : commands) {
    auto* button = new QPushButton(command.text, this);
    button->setObjectName(command.name);
    button->setAutoDefault(false);
    buttons->addWidget(button);
    // The member pointer is captured by value, so each lambda keeps its own command after the loop
    // has moved on.
    connect(button, &QPushButton::clicked, this, [this, click = command.click] {
      // No exception may leave a command: it is shown like any other message.
      try {
        (this->*click)();
      } catch (const std::exception& error) {
        m_messages.inform(this, Message{error.what(), MessageIcon::Error, Field::None});
      }
    });
    // Calculation is the default button, so Enter in any field runs the calculation.
    if (command.click == &TPSchnellAuslegung::CalculationClick) button->setDefault(true);
  }
  buttons->addStretch();
  auto* close = new QPushButton("&Close", this);
  close->setObjectName("CloseBtn");
  close->setAutoDefault(false);
  buttons->addWidget(close);
  // Close only rejects the dialog; the inputs stay in the widgets for the next Open.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  layout->addLayout(buttons);

  // The output window is created once and refilled on each calculation.
  m_output = new TPSchnellAusgabe(this);
  for (int side = 0; side < 2; ++side) {
    const auto i = static_cast<std::size_t>(side);
    // Each target holds a reference to its page; the pages are children of the tab widget, which
    // is a child of this dialog.
    m_diameterTargets[i] = std::make_unique<SideDiameterTarget>(*page(side));
    m_fittingTargets[i] = std::make_unique<SideFittingTarget>(*page(side), side);
    connect(page(side)->pipeInformationButton(), &QPushButton::clicked, this,
            [this, side] { PipeInformationClick(side); });
    connect(page(side)->fittingDatabaseButton(), &QPushButton::clicked, this,
            [this, side] { FittingDatabaseClick(side); });
  }

  // The suction pipe starts as wide as the element of the main window.
  const ElementPanel element = m_main.elementPanel();
  const PanelField& v1 = element.fields[0];
  PumpDesign start;
  start.sides[0].diameterText = v1.text;
  // The unit index is copied only when the element field uses the mm pair; any other pair starts
  // the suction diameter in unit 0.
  start.sides[0].diameterUnit = v1.unit == UnitPair::Mm ? v1.unitIndex : 0;
  start.medium = PumpMediumOf(m_main.mediumPanel());
  // setDesign shows the start design, including the medium taken from the main window.
  setDesign(start);
}

TPSchnellAuslegung::~TPSchnellAuslegung() = default;

void TPSchnellAuslegung::PipeInformationClick(int side) {
  // The database writes its result through the target of this side, i.e. into that page's
  // diameter.
  m_main.databases().pipes().run(*m_diameterTargets[static_cast<std::size_t>(side)]);
}

void TPSchnellAuslegung::FittingDatabaseClick(int side) {
  m_main.databases().fittings().run(*m_fittingTargets[static_cast<std::size_t>(side)]);
}

QWidget* TPSchnellAuslegung::createMedium() {
  auto* box = new QGroupBox("Flow medium", this);
  auto* grid = new QGridLayout(box);
  QFont bold = font();
  // The medium values come from the main window and are only displayed here, in bold.
  bold.setBold(true);
  const auto shown = [&](const char* name) {
    auto* label = new QLabel(box);
    label->setObjectName(name);
    label->setFont(bold);
    return label;
  };
  m_mediumName = shown("MediumLabel");
  m_flow = shown("FlowLabel");
  m_density = shown("DensityLabel");
  m_viscosity = shown("ViscosityLabel");
  m_flowKind = new QLabel(box);
  m_viscosityKind = new QLabel(box);
  grid->addWidget(new QLabel(toQString(kMediumLabel), box), 0, 0);
  grid->addWidget(m_mediumName, 0, 1);
  grid->addWidget(new QLabel("Density:", box), 1, 0);
  grid->addWidget(m_density, 1, 1);
  grid->addWidget(m_flowKind, 0, 2);
  grid->addWidget(m_flow, 0, 3);
  grid->addWidget(m_viscosityKind, 1, 2);
  grid->addWidget(m_viscosity, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);

  auto* temperatureLabel = new QLabel(toQString(kPumpTemperatureLabel), box);
  m_temperature = numberEdit("TemperatureEdit", box);
  temperatureLabel->setBuddy(m_temperature);
  auto* temperature = new QHBoxLayout;
  temperature->addWidget(m_temperature);
  temperature->addWidget(new QLabel("°C", box));
  temperature->addStretch();
  grid->addWidget(temperatureLabel, 2, 0);
  grid->addLayout(temperature, 2, 1);

  auto* vapourLabel = new QLabel(toQString(kPumpVapourPressureLabel), box);
  m_vapourPressure = numberEdit("VapourPressureEdit", box);
  vapourLabel->setBuddy(m_vapourPressure);
  m_vapourPressureUnit = unitList("VapourPressureUnit", ToolPressureUnits(), box);
  auto* database = new QPushButton("Vapor pressure database", box);
  database->setObjectName("VapourDatabaseBtn");
  database->setAutoDefault(false);
  auto* vapour = new QHBoxLayout;
  vapour->addWidget(m_vapourPressure);
  vapour->addWidget(m_vapourPressureUnit);
  vapour->addWidget(database);
  vapour->addStretch();
  grid->addWidget(vapourLabel, 3, 0);
  grid->addLayout(vapour, 3, 1, 1, 3);
  // The vapour pressure database gets the shown medium name and the temperature text; it answers
  // through setVapourPressure, because this window is a VapourPressureTarget.
  connect(database, &QPushButton::clicked, this, [this] {
    m_main.vapourPressureDialog()->OpenForPumpDesign(*this, m_mediumName->text(),
                                                     m_temperature->text());
  });
  return box;
}

void TPSchnellAuslegung::Open() {
  // The medium is re-read each time the window opens, so changes made in the main window since the
  // last opening are shown.
  m_medium = PumpMediumOf(m_main.mediumPanel());
  showMedium(m_medium);
  refreshHeadings();
  // exec() blocks until the window is closed or rejected.
  exec();
}

void TPSchnellAuslegung::showMedium(const PumpMedium& medium) {
  m_mediumName->setText(QString::fromStdString(medium.name));
  // A kind of 1 picks the second label; any other value, including unexpected ones, picks the
  // first.
  const std::string_view flowKind = FlowKindLabels()[medium.flowKind == 1 ? 1 : 0];
  const std::string_view viscosityKind = ViscosityKindLabels()[medium.viscosityKind == 1 ? 1 : 0];
  m_flowKind->setText(toQString(flowKind));
  // Value and unit are joined with one space, e.g. "12.5 m³/h".
  m_flow->setText(QString::fromStdString(medium.flowText + " " + medium.flowUnit));
  m_density->setText(QString::fromStdString(medium.densityText + " " + medium.densityUnit));
  m_viscosityKind->setText(toQString(viscosityKind));
  m_viscosity->setText(QString::fromStdString(medium.viscosityText + " " + medium.viscosityUnit));
}

void TPSchnellAuslegung::refreshHeadings() {
  for (PumpSidePage* p : m_pages) p->refreshHeading();
}

PumpDesign TPSchnellAuslegung::design() const {
  PumpDesign d;
  d.specification = textOf(m_specification);
  // The medium comes from m_medium, not from the labels, which only display it.
  d.medium = m_medium;
  d.temperatureText = textOf(m_temperature);
  d.vapourPressureText = textOf(m_vapourPressure);
  d.vapourPressureUnit = m_vapourPressureUnit->currentIndex();
  for (std::size_t s = 0; s < 2; ++s) d.sides[s] = m_pages[s]->side();
  return d;
}

void TPSchnellAuslegung::setDesign(const PumpDesign& d) {
  setText(m_specification, d.specification);
  m_medium = d.medium;
  showMedium(m_medium);
  setText(m_temperature, d.temperatureText);
  setText(m_vapourPressure, d.vapourPressureText);
  setIndex(m_vapourPressureUnit, d.vapourPressureUnit);
  for (std::size_t s = 0; s < 2; ++s) m_pages[s]->setSide(d.sides[s]);
}

void TPSchnellAuslegung::setFileName(const QString& fileName) {
  m_fileName = fileName;
  // Without a file name the title is just the window title; otherwise ": " and the name are
  // appended.
  setWindowTitle(fileName.isEmpty() ? toQString(kPumpTitle)
                                    : toQString(kPumpTitle) + ": " + fileName);
}

void TPSchnellAuslegung::showMessage(const Message& message) { m_messages.inform(this, message); }

namespace {

// The roughness question of the main window, asked on the page of the pipe that needs it, after
// the messages that came before it.
class PumpRoughnessQuestion : public RoughnessSource {
 public:
  PumpRoughnessQuestion(TRauDialog& dialog, std::function<void()> before)
      : m_dialog(dialog), m_before(std::move(before)) {}
  // The request is ignored; the pending messages and tab switch run first, then the dialog's
  // answer is returned unchanged.
  std::optional<double> roughnessMm(const CalcRequest&) override {
    m_before();
    return m_dialog.ask();
  }

 private:
  TRauDialog& m_dialog;
  std::function<void()> m_before;
};

}  // namespace

void TPSchnellAuslegung::CalculationClick() {
  // The medium is taken afresh from the main window, and that same MediumPanel is handed to
  // CalculatePump as well.
  const MediumPanel medium = m_main.mediumPanel();
  m_medium = PumpMediumOf(medium);
  showMedium(m_medium);
  const PumpDesign d = design();
  PumpOutcome outcome;
  // `shown` counts messages already displayed, so showPending never shows one twice, whether the
  // roughness question calls it or the code after CalculatePump does.
  std::size_t shown = 0;
  const auto showPending = [&] {
    while (shown < outcome.messages.size()) showMessage(outcome.messages[shown++]);
  };
  // Before the roughness is asked, the earlier messages are shown and the tab switches to
  // outcome.side, the side being calculated at that moment.
  PumpRoughnessQuestion question(*m_main.roughnessDialog(), [&] {
    showPending();
    m_tabs->setCurrentIndex(outcome.side);
  });
  CalculatePump(d, medium, question, outcome);

  switch (outcome.status) {
    case PumpStatus::MediumError: {
      // The medium is typed in the main window: this window goes (its inputs stay) and the
      // messages point at the main window's fields.
      reject();
      for (const Message& message : outcome.messages) {
        m_messages.inform(&m_main, message);
        if (QWidget* field = m_main.fieldWidget(message.focus)) {
          field->setFocus();
          if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
        }
      }
      return;
    }
    case PumpStatus::InputError: {
      showPending();
      const PumpFieldRef ref = outcome.field;
      // A vapour pressure error points at this window's own field; every other field is looked up
      // on the page of ref.side.
      QWidget* field = ref.field == PumpField::VapourPressure
                           ? m_vapourPressure
                           : page(ref.side)->field(ref.field, ref.other);
      // The tab switches only for page fields; for None, field() gives nullptr, so nothing gets
      // focus either.
      if (ref.field != PumpField::VapourPressure && ref.field != PumpField::None) {
        m_tabs->setCurrentIndex(ref.side);
      }
      if (field != nullptr) {
        field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
      }
      return;
    }
    // These statuses show their messages and stop without opening the output window.
    case PumpStatus::Gas:
    case PumpStatus::Cancelled:
    case PumpStatus::Overflow:
      showPending();
      return;
    case PumpStatus::Done:
      break;
  }
  showPending();
  // A roughness unit index of 1 is labelled "in." in the output; any other index is labelled "mm".
  const RoughnessInput roughness = m_main.roughnessDialog()->input();
  const PumpOutputTable table = PumpOutput(d, outcome.result, m_main.document().table().output(),
                                           roughness.text, roughness.unitIndex == 1 ? "in." : "mm");
  m_output->Fill(m_main.windowTitle(), d, table);
  m_output->exec();
}

void TPSchnellAuslegung::DeleteDataClick() {
  PumpDesign d = design();
  // DeletePumpData works on a copy of the design, which is then shown; the file name is cleared so
  // the next Save asks for a new name.
  DeletePumpData(d);
  setDesign(d);
  setFileName({});
}

void TPSchnellAuslegung::SaveFileClick() {
  // With no file name yet, Save behaves like Save as.
  if (m_fileName.isEmpty()) {
    SaveFileAsClick();
  } else {
    save(m_fileName);
  }
}

void TPSchnellAuslegung::SaveFileAsClick() {
  const QString name =
      commonDialogs().saveFileName(this, "Save file as", toQString(kPsaSaveFilter), "psa", {});
  // An empty name from the file dialog means nothing is saved.
  if (!name.isEmpty()) save(name);
}

bool TPSchnellAuslegung::save(const QString& fileName) {
  const std::string bytes = WritePsa(design(), m_main.roughnessDialog()->input(),
                                     m_main.document().table().output().metricUnits);
  // The name is converted with QFile::encodeName for the file system; a non-empty result is the
  // message that is shown.
  const std::string problem = SafeWriteFile(QFile::encodeName(fileName).toStdString(), bytes);
  if (!problem.empty()) {
    showMessage({problem, MessageIcon::Error, Field::None});
    return false;
  }
  // The file name and title change only after a successful write.
  setFileName(fileName);
  return true;
}

void TPSchnellAuslegung::OpenFileClick() {
  const QString name = commonDialogs().openFileName(this, "Open file", toQString(kPsaOpenFilter));
  if (!name.isEmpty()) LoadFile(name);
}

bool TPSchnellAuslegung::LoadFile(const QString& fileName) {
  QFile file(fileName);
  std::optional<PsaFile> read;
  // A file that cannot be opened leaves `read` empty and gets the same message as content that
  // cannot be parsed.
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    read = ReadPsa(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  }
  if (!read) {
    showMessage({std::string(kPsaUnreadable), MessageIcon::Error, Field::None});
    return false;
  }
  // Roughness and medium from the file go into the main window first; setDesign then sets m_medium
  // from the file as well.
  m_main.roughnessDialog()->setInput(read->roughness);
  MediumPanel medium = m_main.mediumPanel();
  ApplyPumpMedium(read->design.medium, medium);
  m_main.ShowMedium(medium);
  setDesign(read->design);
  setFileName(fileName);
  refreshHeadings();
  return true;
}

void TPSchnellAuslegung::InformationsClick() {
  showMessage({std::string(kPumpInformation), MessageIcon::Information, Field::None});
}

void TPSchnellAuslegung::setVapourPressure(const QString& bar, int celsius) {
  m_vapourPressure->setText(bar);
  // The value arrives in bar, so the unit list is set to the "bar" entry; the temperature is
  // written as a whole number of °C.
  m_vapourPressureUnit->setCurrentIndex(UnitIndexOf(ToolPressureUnits(), "bar"));
  m_temperature->setText(QString::number(celsius));
}

}  // namespace druck
