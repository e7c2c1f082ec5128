// The fields of a flow medium that the main window's medium panel and the column change dialog
// share: the name, the flow, density and viscosity with their kinds and units, and liquid or gas.
// Their owner adds what is its own: the gas data and what a changed kind or unit does.
#pragma once

#include "engine/medium_inputs.h"

#include <QString>

#include <span>
#include <string_view>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace druck {

// Fills `list` with `labels` without signalling a change.
void FillList(QComboBox* list, std::span<const std::string_view> labels);

struct MediumFields {
  QLineEdit* name = nullptr;
  QComboBox* flowKind = nullptr;
  QLineEdit* flow = nullptr;
  QComboBox* flowUnit = nullptr;
  QLineEdit* density = nullptr;
  QComboBox* densityUnit = nullptr;
  QComboBox* viscosityKind = nullptr;
  QLineEdit* viscosity = nullptr;
  QComboBox* viscosityUnit = nullptr;
  QRadioButton* liquid = nullptr;
  QRadioButton* gas = nullptr;
  // The last unit of the kinematic viscosity list as this window spells it ("" keeps the unit
  // table's spelling).
  QString kinematicUsUnit;

  // Makes the fields in rows 0 to 4 (columns 0 to 2) of `grid`, children of `box`.  Object names
  // join a name and a kind with `separator` ("Menge_Edit" or "MengeEdit"); number fields are
  // `digits` digits wide.
  void create(QWidget* box, QGridLayout* grid, std::string_view densityLabel,
              const QString& separator, int digits);
  // The unit lists of a flow kind and a viscosity kind, each at its first unit.
  void fillFlowUnits(int kind);
  void fillViscosityUnits(int kind);
  // Shows `medium` (its gas data aside) without signalling a changed kind.
  void show(const MediumPanel& medium);
  // The fields into `medium`; its gas data stays as it is.
  void readInto(MediumPanel& medium) const;
};

}  // namespace druck
