// The noise and power worksheet window: power in watts and dBm, volts, resistance, noise bandwidth
// and temperature, each known or calculated, and "Room Temp" for 298 K.
#pragma once

#include "ui/worksheets/known_calculated_form.h"

namespace kalvex {

class TNoisePwrForm : public TKnownCalculatedForm {
  Q_OBJECT

 public:
  explicit TNoisePwrForm(TUserDialogs& dialogs);

  // "Room Temp": the temperature field set to 298 and the worksheet recalculated.
  void roomTemperature();
};

}  // namespace kalvex
