// The medium fields shared by the main window and the column change dialog.
#include "ui/medium_fields.h"

#include "engine/units.h"
#include "ui/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace druck {

// The blocker keeps clear() and addItem() from emitting index changes, so a refill does not run
// the owner's kind or unit handlers. Callers pick the current index themselves afterwards, as
// fillFlowUnits does.
void FillList(QComboBox* list, std::span<const std::string_view> labels) {
  const QSignalBlocker blocker(list);
  list->clear();
  for (std::string_view label : labels) list->addItem(toQString(label));
}

// Builds five rows: the name spanning columns 1 to 2, the flow kind with value and unit, density,
// viscosity kind with value and unit, and the liquid/gas radios. The flow and viscosity unit lists
// stay empty until fillFlowUnits, fillViscosityUnits or show.
void MediumFields::create(QWidget* box, QGridLayout* grid, std::string_view densityLabel,
                          const QString& separator, int digits) {
  // For example, base "Menge", separator "_" and kind "Edit" give "Menge_Edit".
  const auto named = [&separator](QWidget* widget, const char* base, const char* kind) {
    widget->setObjectName(base + separator + kind);
  };
  const auto numberEdit = [&](const char* base) {
    auto* edit = new QLineEdit(box);
    named(edit, base, "Edit");
    // The edit is wide enough for `digits` zeros in its own font plus 8 pixels. With digits 6,
    // that is the advance of "000000" plus 8.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(digits, '0')) + 8);
    return edit;
  };
  const auto list = [&](const char* base, const char* kind) {
    auto* combo = new QComboBox(box);
    named(combo, base, kind);
    return combo;
  };

  auto* nameLabel = new QLabel(toQString(kMediumLabel), box);
  name = new QLineEdit(box);
  named(name, "Medium", "Edit");
  name->setMaxLength(static_cast<int>(kMediumNameMaxLength));
  nameLabel->setBuddy(name);
  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(name, 0, 1, 1, 2);

  flowKind = list("Stromart", "Combo");
  FillList(flowKind, FlowKindLabels());
  flow = numberEdit("Menge");
  flowUnit = list("Menge", "Einheit");
  grid->addWidget(flowKind, 1, 0);
  grid->addWidget(flow, 1, 1);
  grid->addWidget(flowUnit, 1, 2);

  auto* densityCaption = new QLabel(toQString(densityLabel), box);
  density = numberEdit("Dichte");
  densityCaption->setBuddy(density);
  densityUnit = list("Dichte", "Einheit");
  FillList(densityUnit, UnitLabels(Quantity::Density));
  grid->addWidget(densityCaption, 2, 0);
  grid->addWidget(density, 2, 1);
  grid->addWidget(densityUnit, 2, 2);

  viscosityKind = list("Viskoart", "Combo");
  FillList(viscosityKind, ViscosityKindLabels());
  viscosity = numberEdit("Visko");
  viscosityUnit = list("Visko", "Einheit");
  grid->addWidget(viscosityKind, 3, 0);
  grid->addWidget(viscosity, 3, 1);
  grid->addWidget(viscosityUnit, 3, 2);

  grid->addWidget(new QLabel("Condition:", box), 4, 0);
  auto* condition = new QHBoxLayout;
  // Both radios share the parent box, so Qt's auto-exclusive radio buttons let at most one of them
  // be checked.
  liquid = new QRadioButton(toQString(kConditionItems[0]), box);
  named(liquid, "Fluessig", "Radio");
  gas = new QRadioButton(toQString(kConditionItems[1]), box);
  named(gas, "Gas", "Radio");
  condition->addWidget(liquid);
  condition->addWidget(gas);
  condition->addStretch();
  grid->addLayout(condition, 4, 1, 1, 2);
}

// Selecting the first unit keeps a new kind from inheriting an index from the old unit list.
void MediumFields::fillFlowUnits(int kind) {
  FillList(flowUnit, UnitLabels(FlowQuantity(kind)));
  flowUnit->setCurrentIndex(0);
}

// For kind 1 a non-empty kinematicUsUnit replaces only the text of the last entry. The order stays
// as UnitLabels gives it, so unit indices mean the same either way.
void MediumFields::fillViscosityUnits(int kind) {
  FillList(viscosityUnit, UnitLabels(ViscosityQuantity(kind)));
  if (kind == 1 && !kinematicUsUnit.isEmpty()) {
    viscosityUnit->setItemText(viscosityUnit->count() - 1, kinematicUsUnit);
  }
  viscosityUnit->setCurrentIndex(0);
}

// Kinds are set with signals blocked, then the unit lists are refilled for them, and only then are
// the saved unit indices chosen. Choosing a unit before the refill would be lost, because the fill
// methods reset the index to 0.
void MediumFields::show(const MediumPanel& medium) {
  name->setText(QString::fromStdString(medium.name));
  {
    const QSignalBlocker flowBlocker(flowKind);
    const QSignalBlocker viscosityBlocker(viscosityKind);
    flowKind->setCurrentIndex(medium.flowKind);
    viscosityKind->setCurrentIndex(medium.viscosityKind);
  }
  fillFlowUnits(medium.flowKind);
  fillViscosityUnits(medium.viscosityKind);
  flowUnit->setCurrentIndex(medium.flowUnit);
  flow->setText(QString::fromStdString(medium.flowText));
  density->setText(QString::fromStdString(medium.densityText));
  densityUnit->setCurrentIndex(medium.densityUnit);
  viscosity->setText(QString::fromStdString(medium.viscosityText));
  viscosityUnit->setCurrentIndex(medium.viscosityUnit);
  (medium.isGas ? gas : liquid)->setChecked(true);
}

void MediumFields::readInto(MediumPanel& medium) const {
  medium.name = name->text().toStdString();
  medium.isGas = gas->isChecked();
  // These are plain combo indices; Qt gives -1 for a list that is empty.
  medium.flowKind = flowKind->currentIndex();
  medium.flowText = flow->text().toStdString();
  medium.flowUnit = flowUnit->currentIndex();
  medium.densityText = density->text().toStdString();
  medium.densityUnit = densityUnit->currentIndex();
  medium.viscosityKind = viscosityKind->currentIndex();
  medium.viscosityText = viscosity->text().toStdString();
  medium.viscosityUnit = viscosityUnit->currentIndex();
}

}  // namespace druck
