// The noise and power worksheet window.
#include "ui/worksheets/noise_power_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/user_dialogs.h"
#include "worksheets/noise_power.h"

namespace kalvex {

// Builds one box with the six quantities, puts "Room Temp" on the temperature's row, and adds the
// notes, warning and buttons.
TNoisePwrForm::TNoisePwrForm(TUserDialogs& dialogs)
    : TKnownCalculatedForm(noisePowerSheet(), dialogs) {
  setObjectName("TNoisePwrForm");
  QGroupBox* quantities = quantityBox({}, {NoiseW, NoiseDbm, NoiseV, NoiseR, NoiseB, NoiseT});
  // "Room Temp" at the end of the temperature's row.
  auto* room = new QPushButton("Room Temp");
  room->setObjectName("RoomTempTButton");
  room->setToolTip("Temperature 298 K");
  room->setAutoDefault(false);
  // The click runs roomTemperature through guarded with the window's dialogs rather than calling
  // it directly.
  connect(room, &QPushButton::clicked, this,
          [this] { guarded(this->dialogs(), this, [this] { roomTemperature(); }); });
  // The cast assumes quantityBox gives its box a QGridLayout.
  auto* grid = static_cast<QGridLayout*>(quantities->layout());
  int row = 0, column = 0, rows = 0, columns = 0;
  // Only the row is used. The button goes to column 3 of whatever grid row holds the temperature
  // field, so it follows the field if the order of quantities changes.
  grid->getItemPosition(grid->indexOf(field(NoiseT)), &row, &column, &rows, &columns);
  grid->addWidget(room, row, 3);

  auto* matched = new QLabel("Voltage is value delivered by resistance into matched load. ");
  matched->setObjectName("VoltageNoteTLabel");
  auto* constants = new QLabel(
      "Noise power k T B. The worksheet keeps the Boltzmann constant of its earlier versions, "
      "1.380622e-23 J/K, so that stored pages give the same results.");
  constants->setObjectName("ConstantsTLabel");
  constants->setWordWrap(true);
  constants->setStyleSheet("color: palette(dark);");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(quantities);
  layout->addWidget(matched);
  layout->addWidget(warningLabel());
  layout->addWidget(constants);
  layout->addWidget(createButtonRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);
  finishSetUp();
  // The note wraps within the width the rows take.
  constants->setMaximumWidth(quantities->sizeHint().width());
}

// Sets the temperature text and marks the page modified before recalculating, so the change counts
// as an edit even if recalculation fails.
void TNoisePwrForm::roomTemperature() {
  field(NoiseT)->setText(kRoomTemperatureText);
  markModified();
  recalculate();
}

}  // namespace kalvex
