// The windows of the property sources that fill the medium panel: water, saturated steam and dry
// air from the built-in tables (air with its "Change pressure" window), and the diverse gases and
// liquids of the data files.  Each shows its values, and on "Copy to medium window" the main
// window asks it to fill the medium panel (copyInto).
#pragma once

#include "engine/medium_inputs.h"
#include "properties/fluid_files.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QComboBox;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace druck {

class MessageService;

// What the property windows share: a table of temperature rows, a line of the chosen values, the
// copy button (default) and the close button.  A double click on a row copies it.
class PropertyDialog : public QDialog {
  Q_OBJECT

 public:
  // Reads the window's data afresh (a data file may have changed) and shows the warning of a
  // missing or defect file through `messages`.  Called before the window is shown.
  virtual void Reload(MessageService& messages) { (void)messages; }
  // Fills the medium panel with the chosen row; false when no row is chosen.
  virtual bool copyInto(MediumPanel& panel) const = 0;

  QTableWidget* table() const { return m_table; }
  QPushButton* copyButton() const { return m_copy; }
  // Chooses the row of `celsius`; false when the table has none.
  bool selectTemperature(int celsius);

 protected:
  PropertyDialog(const QString& title, const QString& copyText, const QString& closeText,
                 QWidget* parent);
  // Fills the table with a header and rows of texts; the first column is the temperature in °C.
  void setRows(const QStringList& header, const QList<QStringList>& rows);
  // The chosen row, -1 for none.
  int chosenRow() const;
  // The line under the table: the chosen temperature with "(= n °F)" and the values.
  void setChosenText(const QString& text);
  // Called when another row is chosen.
  virtual void rowChosen() {}
  // Where a window puts its own fields (under the chosen values).
  QWidget* extraArea() const { return m_extra; }
  // The row of the window's columns; the gases and liquids put their list of names first.
  QHBoxLayout* body() const { return m_body; }

 private:
  QHBoxLayout* m_body;
  QTableWidget* m_table;
  QLabel* m_chosen;
  QWidget* m_extra;
  QPushButton* m_copy;
};

// "Properties of Water".
class TWasser_Dialog : public PropertyDialog {
  Q_OBJECT

 public:
  explicit TWasser_Dialog(QWidget* parent = nullptr);
  bool copyInto(MediumPanel& panel) const override;

 protected:
  void rowChosen() override;
};

// "Properties of saturated steam".
class TSattdampfDialog : public PropertyDialog {
  Q_OBJECT

 public:
  explicit TSattdampfDialog(QWidget* parent = nullptr);
  bool copyInto(MediumPanel& panel) const override;

 protected:
  void rowChosen() override;
};

// "Change pressure": a new absolute pressure in one of the gas pressure units, given back in
// whole mbar.  TLuftDialog2 serves the air window, TSonstige_Gase2_Dialog the gases window.
class ChangePressureDialog : public QDialog {
  Q_OBJECT

 public:
  QLineEdit* edit() const { return m_edit; }
  QComboBox* unitList() const { return m_unit; }
  // The new pressure after "&OK".
  QString pressureMbar() const { return m_result; }

 protected:
  ChangePressureDialog(MessageService& messages, const QString& defaultText, QWidget* parent);

 private:
  void OkClick();

  MessageService& m_messages;
  QLineEdit* m_edit;
  QComboBox* m_unit;
  QString m_result;
};

class TLuftDialog2 : public ChangePressureDialog {
  Q_OBJECT

 public:
  explicit TLuftDialog2(MessageService& messages, QWidget* parent = nullptr);
};

class TSonstige_Gase2_Dialog : public ChangePressureDialog {
  Q_OBJECT

 public:
  explicit TSonstige_Gase2_Dialog(MessageService& messages, QWidget* parent = nullptr);
};

// "Properties of dry air", with the density for the pressure of its pressure field.
class TLuftDialog : public PropertyDialog {
  Q_OBJECT

 public:
  explicit TLuftDialog(MessageService& messages, QWidget* parent = nullptr);
  bool copyInto(MediumPanel& panel) const override;

  QLineEdit* pressureEdit() const { return m_pressure; }
  QLabel* psiLabel() const { return m_psi; }
  TLuftDialog2* pressureDialog() const { return m_pressureDialog; }
  // "Change &pressure".
  void ChangePressureClick();

 protected:
  void rowChosen() override;

 private:
  void showPressure(const QString& mbar);

  QLineEdit* m_pressure;
  QLabel* m_psi;
  TLuftDialog2* m_pressureDialog;
};

// The gases and liquids windows: the names of the file on the left, the chosen substance's data
// and temperatures on the right.
class FluidFileDialog : public PropertyDialog {
  Q_OBJECT

 public:
  QListWidget* names() const { return m_names; }
  // Chooses a substance by name; false when the file has none of that name.
  bool selectName(const QString& name);

 protected:
  FluidFileDialog(const QString& title, const QString& closeText, QWidget* parent);
  // Shows the substance of list row `index` (-1: none).
  virtual void substanceChosen(int index) = 0;
  void setSubstanceText(const QString& text);

 private:
  QListWidget* m_names;
  QLabel* m_substance;
};

// "Properties of diverse gases" (GASE.STW), with the gas density for the pressure field.
class TStoffwerteGaseNeu : public FluidFileDialog {
  Q_OBJECT

 public:
  explicit TStoffwerteGaseNeu(MessageService& messages, QWidget* parent = nullptr);
  void Reload(MessageService& messages) override;
  bool copyInto(MediumPanel& panel) const override;

  QLineEdit* pressureEdit() const { return m_pressure; }
  TSonstige_Gase2_Dialog* pressureDialog() const { return m_pressureDialog; }
  void ChangePressureClick();

 protected:
  void substanceChosen(int index) override;
  void rowChosen() override;

 private:
  const GasEntry* chosenGas() const;
  void showRows();

  GasFile m_file;
  int m_gas = -1;
  QLineEdit* m_pressure;
  TSonstige_Gase2_Dialog* m_pressureDialog;
};

// "Database of diverse liquids" (MEDIEN.STW).
class TMedienDialog : public FluidFileDialog {
  Q_OBJECT

 public:
  explicit TMedienDialog(QWidget* parent = nullptr);
  void Reload(MessageService& messages) override;
  bool copyInto(MediumPanel& panel) const override;

 protected:
  void substanceChosen(int index) override;
  void rowChosen() override;

 private:
  const LiquidEntry* chosenLiquid() const;

  LiquidFile m_file;
  int m_liquid = -1;
};

}  // namespace druck
