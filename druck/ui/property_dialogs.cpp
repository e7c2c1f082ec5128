// The windows of water, saturated steam, dry air, diverse gases and diverse liquids.
#include "ui/property_dialogs.h"

#include "properties/builtin_tables.h"
#include "properties/data_text.h"
#include "properties/medium_copy.h"
#include "engine/data_location.h"
#include "ui/message_service.h"
#include "ui/text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace druck {
namespace {

// These headers are shared by the water, steam, air, gas and liquid tables.
const QString kViscosityHeader = QString::fromUtf8("η 10⁻⁶ Pa s");
const QString kDensityHeader = QString::fromUtf8("ρ kg/m³");
const QString kTemperatureHeader = QString::fromUtf8("°C");

QString q(std::string_view text) { return toQString(text); }

// "20 °C (= 68 °F)".
QString temperatureText(const QString& celsius) {
  return celsius + QString::fromUtf8(" °C ") + q(FahrenheitLabel(celsius.toDouble()));
}

// A number as a data file writes it, shown with a decimal point.
QString number(double value) { return QString::number(value, 'g', 6); }

}  // namespace

// ---- the common part -------------------------------------------------------------------------

PropertyDialog::PropertyDialog(const QString& title, const QString& copyText,
                               const QString& closeText, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  m_body = new QHBoxLayout;
  auto* column = new QVBoxLayout;
  m_table = new QTableWidget(this);
  m_table->setObjectName("Tabelle");
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->verticalHeader()->setVisible(false);
  m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Compact rows, sixteen of them in view, so a table reads like a printed one.
  const int rowHeight = fontMetrics().height() + 6;
  m_table->verticalHeader()->setMinimumSectionSize(rowHeight);
  m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
  m_table->setMinimumHeight(rowHeight * 18);
  // The minimum width is the advance of 64 'x' characters in the dialog's font.
  setMinimumWidth(fontMetrics().horizontalAdvance(QString(64, 'x')));
  column->addWidget(m_table, 1);
  m_chosen = new QLabel(this);
  m_chosen->setObjectName("Auswahl");
  m_chosen->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont bold = m_chosen->font();
  bold.setBold(true);
  m_chosen->setFont(bold);
  column->addWidget(m_chosen);
  // This empty widget below the chosen-row label is the place subclasses reach through extraArea:
  // air and gases put their pressure line in it, liquids hide it.
  m_extra = new QWidget(this);
  column->addWidget(m_extra);
  // FluidFileDialog later inserts its name list at index 0 of m_body, which makes this column item
  // 1; that position is what its constructor casts to.
  m_body->addLayout(column, 1);
  layout->addLayout(m_body, 1);

  auto* buttons = new QDialogButtonBox(this);
  // The button box's accepted signal is not connected to the dialog, so only the lambda below
  // accepts, and only with a row chosen.
  m_copy = buttons->addButton(copyText, QDialogButtonBox::AcceptRole);
  m_copy->setObjectName("CopyBtn");
  // As the default button, Copy is what Enter presses; Cancel is kept from becoming auto-default
  // so Enter never closes the dialog by mistake.
  m_copy->setDefault(true);
  QPushButton* close = buttons->addButton(closeText, QDialogButtonBox::RejectRole);
  close->setObjectName("CancelBtn");
  close->setAutoDefault(false);
  layout->addWidget(buttons);

  connect(m_copy, &QPushButton::clicked, this, [this] {
    if (chosenRow() >= 0) accept();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // A change of selection keeps Copy enabled only with a row chosen, then lets the subclass
  // refresh its chosen-row label.
  connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
    m_copy->setEnabled(chosenRow() >= 0);
    rowChosen();
  });
  // A double-click goes through the Copy button, so the same row check and accept apply.
  connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] { m_copy->click(); });
}

void PropertyDialog::setRows(const QStringList& header, const QList<QStringList>& rows) {
  // The selected row is read before clear, which removes the items and with them the selection.
  const int previous = chosenRow();
  m_table->clear();
  m_table->setColumnCount(static_cast<int>(header.size()));
  m_table->setHorizontalHeaderLabels(header);
  m_table->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < rows[r].size(); ++c) {
      auto* item = new QTableWidgetItem(rows[r][c]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      m_table->setItem(r, c, item);
    }
  }
  // A row number that still exists is selected again, and the selection signal updates Copy and
  // the label; otherwise that is done here by hand. Example: row 5 selected and the new table has
  // 3 rows gives no selection, Copy disabled, an empty label.
  if (previous >= 0 && previous < rows.size()) {
    m_table->selectRow(previous);
  } else {
    m_copy->setEnabled(false);
    rowChosen();
  }
}

int PropertyDialog::chosenRow() const {
  const QList<QTableWidgetItem*> items = m_table->selectedItems();
  // Rows are selected whole and only one at a time, so every selected item lies in the same row
  // and the first one gives it.
  return items.isEmpty() ? -1 : items.front()->row();
}

bool PropertyDialog::selectTemperature(int celsius) {
  // The first row whose first cell reads as this whole number is selected and scrolled into view;
  // with none, the selection stays as it was and false is returned.
  for (int r = 0; r < m_table->rowCount(); ++r) {
    if (m_table->item(r, 0)->text().toInt() == celsius) {
      m_table->selectRow(r);
      m_table->scrollToItem(m_table->item(r, 0));
      return true;
    }
  }
  return false;
}

void PropertyDialog::setChosenText(const QString& text) { m_chosen->setText(text); }

// ---- water and steam ---------------------------------------------------------------------------

TWasser_Dialog::TWasser_Dialog(QWidget* parent)
    : PropertyDialog("Properties of Water", "Copy to &Medium Window", "&Cancel", parent) {
  setObjectName("Wasser_Dialog");
  QList<QStringList> rows;
  // The rows keep the order of WaterTable(), so a table row number is also an index into
  // WaterTable(); rowChosen and copyInto rely on that.
  for (const WaterRow& row : WaterTable()) {
    rows.append({q(row.celsius), q(row.density), q(row.viscosity)});
  }
  setRows({kTemperatureHeader, kDensityHeader, kViscosityHeader}, rows);
  // Without a 20 °C row nothing is selected and Copy stays disabled.
  selectTemperature(20);
}

void TWasser_Dialog::rowChosen() {
  const int row = chosenRow();
  if (row < 0) return setChosenText({});
  const WaterRow& w = WaterTable()[static_cast<std::size_t>(row)];
  setChosenText(temperatureText(q(w.celsius)) + QString::fromUtf8(":   ρ = ") + q(w.density) +
                QString::fromUtf8(" kg/m³,   η = ") + q(w.viscosity) +
                QString::fromUtf8(" 10⁻⁶ Pa s"));
}

bool TWasser_Dialog::copyInto(MediumPanel& panel) const {
  const int row = chosenRow();
  if (row < 0) return false;
  CopyWater(WaterTable()[static_cast<std::size_t>(row)], panel);
  return true;
}

TSattdampfDialog::TSattdampfDialog(QWidget* parent)
    : PropertyDialog("Properties of saturated steam", "Copy to &medium window", "&Cancel",
                     parent) {
  setObjectName("SattdampfDialog");
  QList<QStringList> rows;
  for (const SteamRow& row : SteamTable()) {
    rows.append({q(row.celsius), q(row.pressureMbar), q(row.density), q(row.viscosity)});
  }
  setRows({kTemperatureHeader, "p mbar", kDensityHeader, kViscosityHeader}, rows);
  // Steam opens at 100 °C; the same row-order rule as for water holds for SteamTable().
  selectTemperature(100);
}

void TSattdampfDialog::rowChosen() {
  const int row = chosenRow();
  if (row < 0) return setChosenText({});
  const SteamRow& s = SteamTable()[static_cast<std::size_t>(row)];
  setChosenText(temperatureText(q(s.celsius)) + ":   p = " + q(s.pressureMbar) +
                QString::fromUtf8(" mbar,   ρ = ") + q(s.density) +
                QString::fromUtf8(" kg/m³,   η = ") + q(s.viscosity) +
                QString::fromUtf8(" 10⁻⁶ Pa s"));
}

bool TSattdampfDialog::copyInto(MediumPanel& panel) const {
  const int row = chosenRow();
  if (row < 0) return false;
  CopySteam(SteamTable()[static_cast<std::size_t>(row)], panel);
  return true;
}

// ---- change pressure ---------------------------------------------------------------------------

ChangePressureDialog::ChangePressureDialog(MessageService& messages, const QString& defaultText,
                                           QWidget* parent)
    : QDialog(parent), m_messages(messages) {
  setWindowTitle(q(kChangePressureTitle));
  auto* layout = new QGridLayout(this);
  auto* label = new QLabel(q(kChangePressureLabel), this);
  m_edit = new QLineEdit(defaultText, this);
  m_edit->setObjectName("Druck_Edit");
  label->setBuddy(m_edit);
  m_unit = new QComboBox(this);
  m_unit->setObjectName("Druck_Einheit");
  // ChangePressure receives the combo box's index, so the units stay in the order
  // ChangePressureUnits gives them.
  for (std::string_view unit : ChangePressureUnits()) m_unit->addItem(q(unit));
  layout->addWidget(label, 0, 0);
  layout->addWidget(m_edit, 0, 1);
  layout->addWidget(m_unit, 0, 2);
  layout->addWidget(new QLabel(q(kChangePressureNote), this), 1, 1, 1, 2);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  cancel->setObjectName("CancelBtn");
  layout->addWidget(buttons, 2, 0, 1, 3);
  // OK is connected to OkClick rather than accept, so the text is checked before the dialog
  // closes.
  connect(ok, &QPushButton::clicked, this, &ChangePressureDialog::OkClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ChangePressureDialog::OkClick() {
  const PressureChange change =
      ChangePressure(m_edit->text().toStdString(), m_unit->currentIndex());
  // On invalid input the dialog stays open, focus returns to the field and its text is selected,
  // so typing replaces it.
  if (!change.ok) {
    m_messages.inform(this, change.message);
    m_edit->setFocus();
    m_edit->selectAll();
    return;
  }
  // The converted mbar text is kept for the caller, which reads it after exec returned Accepted.
  m_result = QString::fromStdString(change.pressureMbarText);
  accept();
}

TLuftDialog2::TLuftDialog2(MessageService& messages, QWidget* parent)
    : ChangePressureDialog(messages, q(kAirDefaultPressureMbar), parent) {
  setObjectName("LuftDialog2");
}

TSonstige_Gase2_Dialog::TSonstige_Gase2_Dialog(MessageService& messages, QWidget* parent)
    : ChangePressureDialog(messages, q(kGasDefaultPressureMbar), parent) {
  setObjectName("Sonstige_Gase2_Dialog");
}

// ---- air ---------------------------------------------------------------------------------------

namespace {

// The pressure line of the air and gas windows: "Pressure (abs.):" [field] "mbar" [label]
// [Change pressure].
QLineEdit* pressureLine(QWidget* area, QLabel*& note, QPushButton*& change) {
  auto* layout = new QHBoxLayout(area);
  // Zero margins line the pressure line up with the table above it.
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel("Pressure (abs.):", area);
  auto* edit = new QLineEdit(area);
  edit->setObjectName("Druck_Edit");
  // The field is read-only; the pressure changes only through the Change pressure dialog.
  edit->setReadOnly(true);
  // The fixed width holds nine digits.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("000000000"));
  label->setBuddy(edit);
  note = new QLabel(area);
  note->setObjectName("Druck_Hinweis");
  change = new QPushButton("Change &pressure", area);
  change->setObjectName("DruckBtn");
  change->setAutoDefault(false);
  layout->addWidget(label);
  layout->addWidget(edit);
  layout->addWidget(new QLabel("mbar", area));
  layout->addWidget(note);
  layout->addStretch();
  layout->addWidget(change);
  return edit;
}

}  // namespace

TLuftDialog::TLuftDialog(MessageService& messages, QWidget* parent)
    : PropertyDialog("Properties of dry air", "Copy to &medium window", "&Cancel", parent),
      m_pressureDialog(new TLuftDialog2(messages, this)) {
  setObjectName("LuftDialog");
  QPushButton* change = nullptr;
  // The note label returned here becomes m_psi, which shows the pressure as PsiLabel gives it.
  m_pressure = pressureLine(extraArea(), m_psi, change);
  connect(change, &QPushButton::clicked, this, &TLuftDialog::ChangePressureClick);
  // The air table is filled here through showPressure, so the 20 °C row can only be selected
  // afterwards.
  showPressure(q(kAirDefaultPressureMbar));
  selectTemperature(20);
}

void TLuftDialog::showPressure(const QString& mbar) {
  m_pressure->setText(mbar);
  m_psi->setText(q(PsiLabel(mbar.toStdString())));
  const std::string pressure = mbar.toStdString();
  QList<QStringList> rows;
  for (const AirRow& row : AirTable()) {
    // Each row's density is computed again for the current pressure; temperature and viscosity
    // come unchanged from AirTable().
    rows.append({q(row.celsius), q(AirDensityText(row, pressure)), q(row.viscosity)});
  }
  // The density header names the pressure on a second line, for example "ρ kg/m³" above "at 1013
  // mbar".
  setRows({kTemperatureHeader, QString::fromUtf8("ρ kg/m³\nat ") + mbar + " mbar",
           kViscosityHeader},
          rows);
  // setRows may keep the same row selected, so rowChosen is called here to show the density at the
  // new pressure whether or not a selection signal came.
  rowChosen();
}

void TLuftDialog::ChangePressureClick() {
  if (m_pressureDialog->exec() == QDialog::Accepted) {
    // A cancelled pressure dialog leaves pressure and rows unchanged.
    showPressure(m_pressureDialog->pressureMbar());
  }
}

void TLuftDialog::rowChosen() {
  const int row = chosenRow();
  if (row < 0) return setChosenText({});
  const AirRow& a = AirTable()[static_cast<std::size_t>(row)];
  setChosenText(temperatureText(q(a.celsius)) + QString::fromUtf8(":   ρ = ") +
                q(AirDensityText(a, m_pressure->text().toStdString())) +
                QString::fromUtf8(" kg/m³,   η = ") + q(a.viscosity) +
                QString::fromUtf8(" 10⁻⁶ Pa s"));
}

bool TLuftDialog::copyInto(MediumPanel& panel) const {
  const int row = chosenRow();
  if (row < 0) return false;
  // The pressure field's text is handed over along with the row, so the density copied matches the
  // one shown.
  CopyAir(AirTable()[static_cast<std::size_t>(row)], m_pressure->text().toStdString(), panel);
  return true;
}

// ---- gases and liquids -------------------------------------------------------------------------

FluidFileDialog::FluidFileDialog(const QString& title, const QString& closeText,
                                 QWidget* parent)
    : PropertyDialog(title, "Copy to &medium window", closeText, parent) {
  auto* column = new QVBoxLayout;
  // The name list goes to the left of the table column, and picking a name fills the table.
  m_names = new QListWidget(this);
  m_names->setObjectName("Namen");
  // The list is as wide as a long substance name plus 40 pixels.
  m_names->setFixedWidth(fontMetrics().horizontalAdvance("Hydraulic oil VG 220") + 40);
  column->addWidget(m_names);
  body()->insertLayout(0, column);
  // The minimum width grows by the list's width, so the table keeps the room the base class gave
  // it.
  setMinimumWidth(minimumWidth() + m_names->width());
  m_substance = new QLabel(this);
  m_substance->setObjectName("Stoff");
  m_substance->setWordWrap(true);
  m_substance->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Item 1 of the body is the base class's table column, since the name list went in at index 0;
  // the substance label goes above the table.
  static_cast<QVBoxLayout*>(body()->itemAt(1)->layout())->insertWidget(0, m_substance);
  // currentRowChanged also gives -1 when the list has no current row, which substanceChosen treats
  // as nothing chosen.
  connect(m_names, &QListWidget::currentRowChanged, this,
          [this](int index) { substanceChosen(index); });
}

bool FluidFileDialog::selectName(const QString& name) {
  for (int i = 0; i < m_names->count(); ++i) {
    // Names match without regard to case, and the first match wins.
    if (m_names->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
      m_names->setCurrentRow(i);
      return true;
    }
  }
  return false;
}

void FluidFileDialog::setSubstanceText(const QString& text) { m_substance->setText(text); }

TStoffwerteGaseNeu::TStoffwerteGaseNeu(MessageService& messages, QWidget* parent)
    : FluidFileDialog("Properties of diverse gases", "&Close", parent),
      m_pressureDialog(new TSonstige_Gase2_Dialog(messages, this)) {
  setObjectName("StoffwerteGaseNeu");
  QLabel* note = nullptr;
  QPushButton* change = nullptr;
  m_pressure = pressureLine(extraArea(), note, change);
  m_pressure->setText(q(kGasDefaultPressureMbar));
  // The gas window hides the note label; only the air window shows the pressure in psi.
  note->hide();
  connect(change, &QPushButton::clicked, this, &TStoffwerteGaseNeu::ChangePressureClick);
}

void TStoffwerteGaseNeu::Reload(MessageService& messages) {
  // The chosen gas is remembered by name, not by row, because the reread file may order or hold
  // other entries.
  const QString chosen = names()->currentItem() != nullptr ? names()->currentItem()->text() : "";
  m_file = ReadGasFile(dataFile(kGasFileName));
  // A missing or unreadable file is reported, and the list is still rebuilt from whatever entries
  // came back, possibly none.
  if (!m_file.ok) messages.inform(this, GasFileMissingMessage());
  // The index is reset because it pointed into the file just replaced; chosenGas returns null
  // until a name is chosen again.
  m_gas = -1;
  {
    // Signals are blocked so clearing and refilling the list do not call substanceChosen for rows
    // in between.
    const QSignalBlocker blocker(names());
    names()->clear();
    for (const GasEntry& gas : m_file.entries) names()->addItem(q(gas.name));
  }
  // When the old name is gone, the first gas is chosen; the resulting currentRowChanged fills the
  // table.
  if (!selectName(chosen) && !m_file.entries.empty()) names()->setCurrentRow(0);
  // With no entries no selection signal comes, so the text and table are cleared here.
  if (m_file.entries.empty()) substanceChosen(-1);
}

const GasEntry* TStoffwerteGaseNeu::chosenGas() const {
  // Out-of-range indices, including -1, give null, which every caller checks.
  if (m_gas < 0 || static_cast<std::size_t>(m_gas) >= m_file.entries.size()) return nullptr;
  return &m_file.entries[static_cast<std::size_t>(m_gas)];
}

void TStoffwerteGaseNeu::substanceChosen(int index) {
  m_gas = index;
  const GasEntry* gas = chosenGas();
  if (gas == nullptr) {
    setSubstanceText({});
    setRows({}, {});
    return;
  }
  // Name and description are HTML-escaped because the label shows rich text with <b> and <br>;
  // number() writes up to six significant digits, for example 1/3 as "0.333333".
  setSubstanceText("<b>" + q(gas->name).toHtmlEscaped() + "</b><br>" +
                   q(gas->description).toHtmlEscaped() + "<br>Molar mass: " +
                   number(gas->molarMass) + " kg/kmol,&nbsp;&nbsp; melting point: " +
                   number(gas->meltingC) + QString::fromUtf8(" °C,&nbsp;&nbsp; boiling point: ") +
                   number(gas->boilingC) + QString::fromUtf8(" °C"));
  showRows();
  // Without a 20 °C point, the gas's first temperature is chosen.
  if (!selectTemperature(20)) selectTemperature(gas->points.front().celsius);
}

void TStoffwerteGaseNeu::showRows() {
  const GasEntry* gas = chosenGas();
  if (gas == nullptr) return;
  // The pressure field's text is the input for every density in the table and in the chosen-row
  // label.
  const std::string pressure = m_pressure->text().toStdString();
  QList<QStringList> rows;
  for (const FluidPoint& point : gas->points) {
    rows.append({QString::number(point.celsius), q(GasDensityText(*gas, point, pressure)),
                 q(point.viscosityText)});
  }
  setRows({kTemperatureHeader, QString::fromUtf8("ρ kg/m³\nat ") + m_pressure->text() + " mbar",
           kViscosityHeader},
          rows);
  // As for air, the label is refreshed directly so it shows the density at the current pressure.
  rowChosen();
}

void TStoffwerteGaseNeu::rowChosen() {
  const GasEntry* gas = chosenGas();
  const int row = chosenRow();
  if (gas == nullptr || row < 0 || static_cast<std::size_t>(row) >= gas->points.size()) {
    return setChosenText({});
  }
  const FluidPoint& point = gas->points[static_cast<std::size_t>(row)];
  setChosenText(temperatureText(QString::number(point.celsius)) + QString::fromUtf8(":   ρ = ") +
                q(GasDensityText(*gas, point, m_pressure->text().toStdString())) +
                QString::fromUtf8(" kg/m³,   η = ") + q(point.viscosityText) +
                QString::fromUtf8(" 10⁻⁶ Pa s"));
}

void TStoffwerteGaseNeu::ChangePressureClick() {
  if (m_pressureDialog->exec() == QDialog::Accepted) {
    m_pressure->setText(m_pressureDialog->pressureMbar());
    // Only the rows are rebuilt; the chosen gas stays, and setRows keeps the selected row number
    // when it still exists.
    showRows();
  }
}

bool TStoffwerteGaseNeu::copyInto(MediumPanel& panel) const {
  const GasEntry* gas = chosenGas();
  const int row = chosenRow();
  if (gas == nullptr || row < 0 || static_cast<std::size_t>(row) >= gas->points.size()) {
    return false;
  }
  CopyGas(*gas, gas->points[static_cast<std::size_t>(row)], m_pressure->text().toStdString(),
          panel);
  return true;
}

TMedienDialog::TMedienDialog(QWidget* parent)
    : FluidFileDialog("Database of diverse liquids", "&Cancel", parent) {
  setObjectName("MedienDialog");
  // Liquids need no pressure, so the base class's extra area is hidden.
  extraArea()->hide();
}

void TMedienDialog::Reload(MessageService& messages) {
  const QString chosen = names()->currentItem() != nullptr ? names()->currentItem()->text() : "";
  // Reloading follows the gas window: remember the name, reread, rebuild the list without signals,
  // reselect.
  m_file = ReadLiquidFile(dataFile(kLiquidFileName));
  if (!m_file.ok) messages.inform(this, LiquidFileMissingMessage());
  m_liquid = -1;
  {
    const QSignalBlocker blocker(names());
    names()->clear();
    for (const LiquidEntry& liquid : m_file.entries) names()->addItem(q(liquid.name));
  }
  if (!selectName(chosen) && !m_file.entries.empty()) names()->setCurrentRow(0);
  if (m_file.entries.empty()) substanceChosen(-1);
}

const LiquidEntry* TMedienDialog::chosenLiquid() const {
  if (m_liquid < 0 || static_cast<std::size_t>(m_liquid) >= m_file.entries.size()) return nullptr;
  return &m_file.entries[static_cast<std::size_t>(m_liquid)];
}

void TMedienDialog::substanceChosen(int index) {
  m_liquid = index;
  const LiquidEntry* liquid = chosenLiquid();
  if (liquid == nullptr) {
    setSubstanceText({});
    setRows({}, {});
    return;
  }
  setSubstanceText("<b>" + q(liquid->name).toHtmlEscaped() + "</b><br>" +
                   q(liquid->description).toHtmlEscaped() + "<br>Melting point: " +
                   number(liquid->meltingC) +
                   QString::fromUtf8(" °C,&nbsp;&nbsp; boiling point: ") +
                   number(liquid->boilingC) + QString::fromUtf8(" °C"));
  QList<QStringList> rows;
  for (const FluidPoint& point : liquid->points) {
    // Liquid densities come as written in the file and do not depend on a pressure.
    rows.append({QString::number(point.celsius), q(point.densityText), q(point.viscosityText)});
  }
  setRows({kTemperatureHeader, kDensityHeader, kViscosityHeader}, rows);
  if (!selectTemperature(20)) selectTemperature(liquid->points.front().celsius);
}

void TMedienDialog::rowChosen() {
  const LiquidEntry* liquid = chosenLiquid();
  const int row = chosenRow();
  // The row is checked against the entry's points, since the table may hold rows from a refill in
  // progress.
  if (liquid == nullptr || row < 0 || static_cast<std::size_t>(row) >= liquid->points.size()) {
    return setChosenText({});
  }
  const FluidPoint& point = liquid->points[static_cast<std::size_t>(row)];
  setChosenText(temperatureText(QString::number(point.celsius)) + QString::fromUtf8(":   ρ = ") +
                q(point.densityText) + QString::fromUtf8(" kg/m³,   η = ") +
                q(point.viscosityText) + QString::fromUtf8(" 10⁻⁶ Pa s"));
}

bool TMedienDialog::copyInto(MediumPanel& panel) const {
  const LiquidEntry* liquid = chosenLiquid();
  const int row = chosenRow();
  if (liquid == nullptr || row < 0 || static_cast<std::size_t>(row) >= liquid->points.size()) {
    return false;
  }
  CopyLiquid(*liquid, liquid->points[static_cast<std::size_t>(row)], panel);
  return true;
}

}  // namespace druck
