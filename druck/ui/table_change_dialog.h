// "Table change and new calculation": many columns of the calculation table calculated again at
// once with a new inner diameter and/or the main window's liquid medium; the roughness dialog of
// such a run ("Rauhigkeitswerte") and its closing report ("New calculation of table").
#pragma once

#include "project/recalculation.h"
#include "ui/copy_targets.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;

namespace druck {

class MessageService;
class TableDocument;
class TMyWindow;
class TRauDatenbank;

// "Rauhigkeitswerte": asked during a table run for a column that needs a roughness and has none.
class TRauDialog2 : public QDialog, public RoughnessTarget {
  Q_OBJECT

 public:
  TRauDialog2(MessageService& messages, TRauDatenbank& database, QWidget* parent);

  // Shows the column's number, specification and element; the roughness in mm and whether it
  // serves every later column, or nullopt after "&Abbrechen".
  std::optional<TableRoughnessAnswer> ask(const TableRoughnessPrompt& prompt);

  QLineEdit* roughnessEdit() const { return m_edit; }
  QComboBox* unitList() const { return m_unit; }
  QCheckBox* forAllBox() const { return m_forAll; }
  // "C&opy to calculation" of the roughness table: the value with the unit "mm".
  void takeRoughness(const std::string& valueMm) override;

 private:
  void OkClick();

  MessageService& m_messages;
  TRauDatenbank& m_database;
  QLabel* m_column;
  QLabel* m_specification;
  QLabel* m_element;
  QLineEdit* m_edit;
  QComboBox* m_unit;
  QCheckBox* m_forAll;
  double m_valueMm = 0;
};

// "New calculation of table": the run is done, and which columns were left alone.
class TTabelleAendernEndeDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TTabelleAendernEndeDlg(QWidget* parent);

  // Fills the report from a finished run (the caller shows it).
  void setResult(const TableRunResult& result);
  QListWidget* list() const { return m_list; }
  QLabel* leftAloneHeading() const { return m_heading; }

 private:
  QLabel* m_heading;
  QLabel* m_hint;
  QListWidget* m_list;
};

class TTabelleAendern : public QDialog, public PipeDiameterTarget {
  Q_OBJECT

 public:
  TTabelleAendern(TMyWindow& main, TableDocument& document);

  // Takes the main window's diameter and medium and runs the dialog.
  int run();
  // "&New calculation of table".
  void NewCalculationClick();
  // "Copy to &Element Window" of the pipe information: the internal diameter in the unit of the
  // table's output, with that unit.
  void takeDiameter(const PipeResult& result, PipeStandard page) override;

  TRauDialog2* roughnessDialog() const { return m_roughness; }
  TTabelleAendernEndeDlg* endDialog() const { return m_end; }

 private:
  TMyWindow& m_main;
  TableDocument& m_document;
  QRadioButton* m_whole;
  QRadioButton* m_part;
  QSpinBox* m_from;
  QSpinBox* m_to;
  QCheckBox* m_changeDiameter;
  QLineEdit* m_diameter;
  QComboBox* m_diameterUnit;
  QCheckBox* m_changeMedium;
  QLabel* m_medium;
  QLabel* m_flow;
  QLabel* m_density;
  QLabel* m_viscosity;
  TRauDialog2* m_roughness;
  TTabelleAendernEndeDlg* m_end;
};

}  // namespace druck
