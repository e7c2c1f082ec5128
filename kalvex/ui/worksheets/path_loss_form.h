// The path loss worksheet window: the transmitter's power and antenna gain, the path length and
// frequency, and at the receive antenna the field strength, power density, gain, effective area
// and received power, each known or calculated; a picture of the link names them.
#pragma once

#include "ui/worksheets/known_calculated_form.h"

namespace kalvex {

class TPathLossForm : public TKnownCalculatedForm {
  Q_OBJECT

 public:
  explicit TPathLossForm(TUserDialogs& dialogs);
};

}  // namespace kalvex
