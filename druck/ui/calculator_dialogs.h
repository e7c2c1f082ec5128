// The small calculators of the "&Calculate" menu: head, NPSH, velocity to rate of flow, rate of
// flow to velocity, normal to working volume, kv and Cv value to resistance coefficient, and
// volume of pipe with filling time.  Each reads its fields into the request of its calculator in
// druck/tools, shows the result in one or two labels, and clears them whenever an input or a unit
// changes.  The windows know nothing of the main window: the opener prepares them from the
// panels and the table, and takes what a copy button chose once the dialog closes with it.
#pragma once

#include "engine/catalogue.h"
#include "engine/medium_inputs.h"
#include "project/calc_table.h"
#include "tools/calculators.h"
#include "tools/pipe_volume.h"
#include "ui/vapour_pressure_dialog.h"

#include <QDialog>

#include <span>
#include <string_view>
#include <vector>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace druck {

class MessageService;

// What the calculators share: rows of label, field and unit list, the result labels, and the
// buttons "&Calculate" (the default button), perhaps a copy button, and "&Close".
class CalculatorDialog : public QDialog {
  Q_OBJECT

 public:
  QLineEdit* field(int index) const { return m_fields.at(static_cast<std::size_t>(index)); }
  QComboBox* unitList(int index) const { return m_units.at(static_cast<std::size_t>(index)); }
  QLabel* result() const { return m_result; }
  QLabel* secondResult() const { return m_second; }
  QPushButton* calculateButton() const { return m_calculate; }
  // "&Calculate": reads the fields and shows the result, or the message of the field that
  // stopped it (with the focus in that field).
  void Calculate();

 protected:
  CalculatorDialog(MessageService& messages, std::string_view title, QWidget* parent);

  // A row of `label`, a text field and, when `units` is not empty, a list of them.  Typing or
  // another unit clears the results.  Returns the field's index.
  int addField(const char* name, std::string_view label,
               std::span<const std::string_view> units = {});
  // The result under the fields, headed by `label`: the result and its second text in one row,
  // or, with a `secondLabel`, the second text in a row of its own.
  void addResultRow(std::string_view label, std::string_view secondLabel = {});
  // A button beside "&Calculate"; it is enabled only while a result is shown.
  QPushButton* addCopyButton(const char* name, const QString& text);
  QGridLayout* grid() const { return m_grid; }
  QHBoxLayout* buttonRow() const { return m_buttons; }

  // The calculator on the fields as they are.
  virtual CalculatorResult compute() const = 0;
  void showResult(const CalculatorResult& result);
  void clearResults();

  std::string text(int index) const;
  int unit(int index) const;
  void setField(int index, const std::string& text, int unit = -1);

  MessageService& m_messages;

 private:
  QGridLayout* m_grid;
  QHBoxLayout* m_buttons;
  std::vector<QLineEdit*> m_fields;
  std::vector<QComboBox*> m_units;
  QLabel* m_result = nullptr;
  QLabel* m_second = nullptr;
  QPushButton* m_calculate;
  QPushButton* m_copy = nullptr;
};

// "Calculate head".
class TFoerderhoehe_Dlg : public CalculatorDialog {
  Q_OBJECT

 public:
  TFoerderhoehe_Dlg(MessageService& messages, QWidget* parent = nullptr);
  // On show: the table's total pressure drop, the medium's density; computed at once when that
  // density can be read.
  void Prepare(const CalcTable& table, const MediumPanel& medium);

 protected:
  CalculatorResult compute() const override;
};

// "Calculation of NPSH"; "&Database" opens the vapour pressure database, whose copy buttons fill
// the vapour pressure and the density.
class TNPSHDialog : public CalculatorDialog, public VapourPressureTarget {
  Q_OBJECT

 public:
  TNPSHDialog(MessageService& messages, TDaDruDialog& database, QWidget* parent = nullptr);
  // On show: the medium's density; both pressure units as the gas data's; results cleared.
  void Prepare(const MediumPanel& medium);
  void setVapourPressure(const QString& bar, int celsius) override;
  void setDensity(const QString& kgM3) override;

 protected:
  CalculatorResult compute() const override;

 private:
  TDaDruDialog& m_database;
};

// "Calculating of velocity to rate of flow".
class Tgeschw_v : public CalculatorDialog {
  Q_OBJECT

 public:
  explicit Tgeschw_v(MessageService& messages, QWidget* parent = nullptr);
  // On show: the velocity of the last calculation (computed at once when there is one), the
  // diameter of the element's first input, units as the table's.
  void Prepare(const CalcTable& table, const ElementPanel& element);
  // After "Copy to &medium window": the flow in m³/h as the medium panel gets it.
  QString copiedFlow() const;

 protected:
  CalculatorResult compute() const override;
};

// "Rate of flow to velocity".
class Tv_geschw : public CalculatorDialog {
  Q_OBJECT

 public:
  explicit Tv_geschw(MessageService& messages, QWidget* parent = nullptr);
  // On show: the medium's flow (in m³/h for a mass flow), the element's diameter; computed at
  // once.
  void Prepare(const MediumPanel& medium, const ElementPanel& element);

 protected:
  CalculatorResult compute() const override;
};

// "Conversion Normal-m³ to Working-m³".
class TNorm_in_Betrieb_Dlg : public CalculatorDialog {
  Q_OBJECT

 public:
  explicit TNorm_in_Betrieb_Dlg(MessageService& messages, QWidget* parent = nullptr);
  // On show: the gas data's incoming temperature and pressure; the decimals of the table.
  void Prepare(const MediumPanel& medium, int decimals);
  // After "Copy to Medium window": the medium panel switched to this gas state and flow.
  void CopyInto(MediumPanel& medium) const;

 protected:
  CalculatorResult compute() const override;

 private:
  NormalFlowInput input() const;
  int m_decimals = 3;
};

// "Conversion kv value to resistance coefficient" and, with `cv`, "... Cv value ...".
class ValveZetaDialog : public CalculatorDialog {
  Q_OBJECT

 public:
  // On show: the diameter of the element's first input; the decimals of the table.
  void Prepare(const ElementPanel& element, int decimals);
  // After "Copy to &Element window": the element panel switched to "Resistance coefficient" with
  // this diameter and the result.
  void CopyInto(ElementPanel& element) const;

 protected:
  ValveZetaDialog(MessageService& messages, bool cv, QWidget* parent);
  CalculatorResult compute() const override;

 private:
  ValveInput input() const;
  bool m_cv;
  int m_decimals = 3;
};

class Tkv_in_Zeta_Dlg : public ValveZetaDialog {
  Q_OBJECT

 public:
  explicit Tkv_in_Zeta_Dlg(MessageService& messages, QWidget* parent = nullptr)
      : ValveZetaDialog(messages, false, parent) {}
};

class TCv_in_ZetaDlg : public ValveZetaDialog {
  Q_OBJECT

 public:
  explicit TCv_in_ZetaDlg(MessageService& messages, QWidget* parent = nullptr)
      : ValveZetaDialog(messages, true, parent) {}
};

// "Calculation volume of pipe/Filling time": the straight pipes of a range of table columns.
class TInhaltDlg : public CalculatorDialog {
  Q_OBJECT

 public:
  TInhaltDlg(MessageService& messages, QWidget* parent = nullptr);
  // On show: the whole table, the first column's flow in the table's units; computed at once.
  void Prepare(const CalcTable& table);
  QSpinBox* fromCounter() const { return m_from; }
  QSpinBox* toCounter() const { return m_to; }

 protected:
  CalculatorResult compute() const override;

 private:
  const CalcTable* m_table = nullptr;
  QSpinBox* m_from;
  QSpinBox* m_to;
};

}  // namespace druck
