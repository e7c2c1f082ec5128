// The small input windows beside the main window: the gas data window and the two "Additional
// Data" windows of "Rectangular bend" (surface) and of the branchings (branch flow).
#pragma once

#include "engine/medium_inputs.h"
#include "engine/messages.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace druck {

// "Specifications of gases (required)": incoming pressure and the two temperatures.
class TGasdaten : public QWidget {
  Q_OBJECT

 public:
  explicit TGasdaten(QWidget* parent = nullptr);

  void showMedium(const MediumPanel& medium);
  void readInto(MediumPanel& medium) const;
  // The field a message points at; nullptr for fields of other windows.
  QLineEdit* field(Field field) const;

 private:
  QLineEdit* m_pressure;
  QComboBox* m_pressureUnit;
  QLineEdit* m_temperatureIn;
  QComboBox* m_temperatureInUnit;
  QLineEdit* m_temperatureOut;
  QComboBox* m_temperatureOutUnit;
};

// The surface of a rectangular bend: "smooth" or "rough".
class TZusatzElementfenster : public QWidget {
  Q_OBJECT

 public:
  explicit TZusatzElementfenster(QWidget* parent = nullptr);

  int surfaceIndex() const;
  void setSurfaceIndex(int index);

 private:
  QRadioButton* m_smooth;
  QRadioButton* m_rough;
};

// The branch flow of "Branch flowing asunder" and "Branch flowing together", in the unit chosen
// for the main flow.
class TZusatzVolumenstromfenster : public QWidget {
  Q_OBJECT

 public:
  explicit TZusatzVolumenstromfenster(QWidget* parent = nullptr);

  QLineEdit* edit() const { return m_edit; }
  void setUnitLabel(const QString& unit);
  QString unitLabel() const;

 private:
  QLineEdit* m_edit;
  QLabel* m_unit;
};

}  // namespace druck
