// "Change table column and new calculation": one column of the calculation table with its
// medium, gas data, specification, element values and roughness, which the user changes and
// calculates again.  The new result takes the column's place; the main window's inputs are the
// same afterwards.  The reference databases copy into this dialog while it is open.
#pragma once

#include "engine/messages.h"
#include "project/recalculation.h"
#include "ui/copy_targets.h"
#include "ui/medium_fields.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace druck {

class TableDocument;
class TMyWindow;

class TSpalteAendernDlg : public QDialog,
                          public RoughnessTarget,
                          public FittingTarget,
                          public PipeDiameterTarget {
  Q_OBJECT

 public:
  TSpalteAendernDlg(TMyWindow& main, TableDocument& document);

  // Shows calculation `column` (1 .. n) and runs the dialog.
  int run(int column);

  // The column shown and the values as the fields hold them.
  int column() const;
  ColumnValues values() const;
  // The widget of a message's field; nullptr for none.
  QWidget* fieldWidget(Field field) const;

  // "&New calculation of column".
  void NewCalculationClick();
  // "Flow medium-Use data from main window".
  void MainMediumClick();

  void takeRoughness(const std::string& valueMm) override;
  void takeFitting(const FittingChoice& choice) override;
  void takeDiameter(const PipeResult& result, PipeStandard page) override;

 private:
  struct ValueRow {
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    QLabel* unit = nullptr;
  };

  QWidget* createMediumBox();
  QWidget* createElementBox();
  void load(int column);
  void showValues(const ColumnValues& values);
  void showMedium(const MediumPanel& medium);
  MediumPanel readMedium() const;
  void fillFlowUnits(int kind);
  void gasChanged(bool isGas);
  void showMessages(const Messages& messages);

  TMyWindow& m_main;
  TableDocument& m_document;
  ColumnValues m_loaded;

  QSpinBox* m_number;
  MediumFields m_mediumFields;
  QGroupBox* m_gasBox = nullptr;
  QLineEdit* m_pressure = nullptr;
  QComboBox* m_pressureUnit = nullptr;
  QLineEdit* m_temperatureIn = nullptr;
  QComboBox* m_temperatureInUnit = nullptr;
  QLineEdit* m_temperatureOut = nullptr;
  QComboBox* m_temperatureOutUnit = nullptr;
  QLineEdit* m_specification = nullptr;
  QLabel* m_picture = nullptr;
  QLabel* m_elementName = nullptr;
  QSpinBox* m_quantity = nullptr;
  std::array<ValueRow, 4> m_values;
  ValueRow m_branch;
  ValueRow m_roughness;
  QPushButton* m_fittings = nullptr;
  QPushButton* m_pipes = nullptr;
  QPushButton* m_roughnessDatabase = nullptr;
};

}  // namespace druck
