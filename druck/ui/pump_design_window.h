// "Quick Pump Design": the pump specification, the medium of the main window, the temperature and
// vapour pressure, and the pages "Suction Side" and "Discharge Side" with their reservoir, pipe,
// counted standard fittings and three other elements; "&Calculation" opens the output window.
// Designs are saved to and read from *.psa files.  The window is hidden, never deleted, so its
// inputs stay for the next opening.
#pragma once

#include "project/column_inputs.h"
#include "tools/pump_design.h"
#include "ui/vapour_pressure_dialog.h"

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace druck {

class FittingTarget;
class MessageService;
class PipeDiameterTarget;
class TMyWindow;
class TPSchnellAusgabe;

// One page of the design: a side of the plant.
class PumpSidePage : public QWidget {
  Q_OBJECT

 public:
  PumpSidePage(int side, QWidget* parent = nullptr);

  PumpSide side() const;
  void setSide(const PumpSide& side);
  // The field a message of the calculation points at; nullptr for none.
  QWidget* field(PumpField field, int other) const;
  // The heading of the pressure-drop column: "in " and the reservoir's pressure unit, ":".
  void refreshHeading();

  QLineEdit* pressureEdit() const { return m_pressure; }
  QComboBox* pressureUnit() const { return m_pressureUnit; }
  QLineEdit* heightEdit() const { return m_height; }
  QLineEdit* diameterEdit() const { return m_diameter; }
  QComboBox* diameterUnit() const { return m_diameterUnit; }
  QLineEdit* lengthEdit() const { return m_length; }
  QSpinBox* counter(PumpFitting fitting) const {
    return m_fittings[static_cast<std::size_t>(fitting)];
  }
  QSpinBox* otherCounter(int k) const { return m_others[static_cast<std::size_t>(k)].count; }
  QLineEdit* otherName(int k) const { return m_others[static_cast<std::size_t>(k)].name; }
  QLineEdit* otherDrop(int k) const { return m_others[static_cast<std::size_t>(k)].drop; }
  QLineEdit* otherZeta(int k) const { return m_others[static_cast<std::size_t>(k)].zeta; }
  QLabel* dropHeading() const { return m_dropHeading; }
  QPushButton* pipeInformationButton() const { return m_pipeInformation; }
  QPushButton* fittingDatabaseButton() const { return m_fittingDatabase; }

 private:
  struct OtherRow {
    QSpinBox* count = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* drop = nullptr;
    QLineEdit* zeta = nullptr;
  };

  QLineEdit* m_pressure;
  QComboBox* m_pressureUnit;
  QLineEdit* m_height;
  QComboBox* m_heightUnit;
  QLineEdit* m_diameter;
  QComboBox* m_diameterUnit;
  QLineEdit* m_length;
  QComboBox* m_lengthUnit;
  std::array<QSpinBox*, kPumpFittingCount> m_fittings{};
  std::array<OtherRow, kPumpOtherCount> m_others;
  QLabel* m_dropHeading;
  QPushButton* m_pipeInformation;
  QPushButton* m_fittingDatabase;
};

class TPSchnellAuslegung : public QDialog, public VapourPressureTarget {
  Q_OBJECT

 public:
  // The suction diameter starts as the main window's first element input.
  TPSchnellAuslegung(TMyWindow& main, MessageService& messages, QWidget* parent = nullptr);
  ~TPSchnellAuslegung() override;

  // Shows the window modally: the medium display is copied from the main window first.
  void Open();
  // "&Calculation": calculates and shows the output window, or the message that stopped it.
  void CalculationClick();
  // "Pipe informations" and "Resistance coefficient database" of a side: the internal diameter
  // goes into that side's diameter, a fitting into the other elements checked in the database.
  void PipeInformationClick(int side);
  void FittingDatabaseClick(int side);
  // "Delete data", "Save file", "Save file as", "Open file", "Informations".
  void DeleteDataClick();
  void SaveFileClick();
  void SaveFileAsClick();
  void OpenFileClick();
  void InformationsClick();
  // Reads a design file (what "Open file" does after the file dialog); false with the warning
  // "The selected file does not exist." when it cannot be read.
  bool LoadFile(const QString& fileName);

  PumpDesign design() const;
  void setDesign(const PumpDesign& design);
  QString fileName() const { return m_fileName; }

  PumpSidePage* page(int side) const { return m_pages[static_cast<std::size_t>(side)]; }
  QTabWidget* tabs() const { return m_tabs; }
  QLineEdit* specificationEdit() const { return m_specification; }
  QLineEdit* temperatureEdit() const { return m_temperature; }
  QLineEdit* vapourPressureEdit() const { return m_vapourPressure; }
  QComboBox* vapourPressureUnit() const { return m_vapourPressureUnit; }
  QLabel* mediumLabel() const { return m_mediumName; }
  QLabel* flowLabel() const { return m_flow; }
  TPSchnellAusgabe* outputWindow() const { return m_output; }

  // The vapour pressure database's "Copy &vapor pressure only": the vapour pressure in "bar"
  // and its temperature.
  void setVapourPressure(const QString& bar, int celsius) override;
  void setDensity(const QString&) override {}

 private:
  void showMedium(const PumpMedium& medium);
  void refreshHeadings();
  void setFileName(const QString& fileName);
  bool save(const QString& fileName);
  void showMessage(const Message& message);
  QWidget* createMedium();

  TMyWindow& m_main;
  MessageService& m_messages;
  PumpMedium m_medium;
  QString m_fileName;

  QLineEdit* m_specification;
  QLabel* m_mediumName = nullptr;
  QLabel* m_flowKind = nullptr;
  QLabel* m_flow = nullptr;
  QLabel* m_viscosityKind = nullptr;
  QLabel* m_density = nullptr;
  QLabel* m_viscosity = nullptr;
  QLineEdit* m_temperature = nullptr;
  QLineEdit* m_vapourPressure = nullptr;
  QComboBox* m_vapourPressureUnit = nullptr;
  QTabWidget* m_tabs;
  std::array<PumpSidePage*, 2> m_pages{};
  std::array<std::unique_ptr<PipeDiameterTarget>, 2> m_diameterTargets;
  std::array<std::unique_ptr<FittingTarget>, 2> m_fittingTargets;
  TPSchnellAusgabe* m_output;
};

}  // namespace druck
