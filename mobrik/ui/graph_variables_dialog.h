// The dialog "Choose graph variables" of a graph window: the four range edits, a tab per
// variable (body, type, angle interval, colour) and the abscissa tab.  OK checks the ranges
// (a message names the edit at fault and the dialog stays open); choosing a variable as abscissa
// that needs an unset variable shows why and goes back to time.
#pragma once

#include <QDialog>

#include "model/mechanism.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace mobrik {

class TUserDialogs;

// The 16 pen colours offered, as the numbers the task file stores.
extern const int kGraphPenColours[16];

class TGrVarForm : public QDialog {
  Q_OBJECT

 public:
  TGrVarForm(const GraphWindowData& window, int bodies, TUserDialogs& dialogs,
             QWidget* parent = nullptr);

  // The checked choices into the window's data: the ranges (the abscissa range also becomes
  // the default one), the variables and the abscissa.
  void applyTo(GraphWindowData& window) const;

  void accept() override;

 private:
  struct VariableControls {
    QSpinBox* body;
    QComboBox* type;
    QComboBox* interval;
    QComboBox* colour;
  };
  QWidget* variableTab(int which, const GraphVariableData& variable, int bodies);
  GraphVariableData variable(int which) const;
  void abscissaChosen(int abscissa);

  TUserDialogs& m_dialogs;
  QLineEdit* m_edits[4];
  VariableControls m_variables[2];
  QButtonGroup* m_abscissa;
  double m_ranges[4] = {0, 0, 0, 0};
};

}  // namespace mobrik
