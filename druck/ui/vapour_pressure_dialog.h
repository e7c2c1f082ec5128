// "Vapor pressure/density database": the vapour pressure and liquid density of a substance at a
// temperature chosen with up/down buttons whose step grows while held.  It is opened by the NPSH
// calculator and the quick pump design, which receive its values through VapourPressureTarget.
#pragma once

#include "properties/vapour_pressure.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace druck {

class MessageService;

// Where the copy buttons put their values.
class VapourPressureTarget {
 public:
  virtual ~VapourPressureTarget() = default;
  // The vapour pressure in "bar" as shown, with the temperature it belongs to (°C).
  virtual void setVapourPressure(const QString& bar, int celsius) = 0;
  // The liquid density in "kg/m³" as shown.
  virtual void setDensity(const QString& kgM3) = 0;
};

class TDaDruDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TDaDruDialog(MessageService& messages, QWidget* parent = nullptr);

  // Opened from the NPSH calculator: all three copy buttons go to `target`.
  void OpenForNpsh(VapourPressureTarget& target);
  // Opened from the quick pump design: only "Copy &vapor pressure only" is enabled; the substance
  // named `medium` is chosen when the file has it, and `temperatureText` (when a whole number)
  // sets the temperature.  The dialog is shown modally.
  void OpenForPumpDesign(VapourPressureTarget& target, const QString& medium,
                         const QString& temperatureText);

  // Reads the file afresh; a missing or defect file gives its warning and an empty window.
  void Reload();
  QListWidget* names() const { return m_names; }
  QLineEdit* temperatureEdit() const { return m_temperature; }
  QToolButton* upButton() const { return m_up; }
  QToolButton* downButton() const { return m_down; }
  QLabel* pressureLabel() const { return m_pressure; }
  QLabel* densityLabel() const { return m_density; }
  QPushButton* button(const char* name) const;
  int temperature() const { return m_celsius; }
  // Moves the temperature by `step` degrees within the substance's range.
  void StepTemperature(int step);

 private:
  void substanceChosen(int index);
  void showValues();
  void setTemperature(int celsius);
  void pressed(int direction);
  void released();
  void repeat();
  void copy(bool pressure, bool density);
  const VapourSubstance* substance() const;

  MessageService& m_messages;
  VapourFile m_file;
  int m_substance = -1;
  int m_celsius = 20;
  VapourPressureTarget* m_target = nullptr;

  QListWidget* m_names;
  QLabel* m_about;
  QLineEdit* m_temperature;
  QLabel* m_fahrenheit;
  QLabel* m_range;
  QToolButton* m_up;
  QToolButton* m_down;
  QLabel* m_pressure;
  QLabel* m_density;

  // Holding an up/down button repeats its step, and the step grows every 300 ms.
  QTimer m_repeat;
  TemperatureStepper m_stepper;
  int m_direction = 0;
  int m_heldMs = 0;
};

}  // namespace druck
