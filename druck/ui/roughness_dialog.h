// The roughness question "Roughness of pipe", asked during a calculation when the flow is
// turbulent and the element needs the pipe friction number.
#pragma once

#include "engine/calculation.h"
#include "project/column_inputs.h"
#include "ui/copy_targets.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace druck {

class MessageService;
class TRauDatenbank;

// "&Database" opens the roughness table with this question as its target.
class TRauDialog : public QDialog, public RoughnessTarget {
  Q_OBJECT

 public:
  TRauDialog(MessageService& messages, QWidget* parent = nullptr);

  // Shows the question; the roughness in mm after "&OK", nullopt after "&Cancel".
  std::optional<double> ask();

  RoughnessInput input() const;
  void setInput(const RoughnessInput& input);

  QLineEdit* roughnessEdit() const { return m_edit; }
  QComboBox* unitList() const { return m_unit; }

  // The roughness table "&Database" opens; the button is disabled without one.
  void setRoughnessDatabase(TRauDatenbank* database);
  // The chosen value in mm goes into the field, with the unit "mm".
  void takeRoughness(const std::string& valueMm) override;

 private:
  void OkClick();

  MessageService& m_messages;
  QLineEdit* m_edit;
  QComboBox* m_unit;
  QPushButton* m_database;
  TRauDatenbank* m_roughnessDatabase = nullptr;
  double m_valueMm = 0;
};

// The roughness source of a normal calculation: asks the question.
class RoughnessQuestion : public RoughnessSource {
 public:
  explicit RoughnessQuestion(TRauDialog& dialog) : m_dialog(dialog) {}
  std::optional<double> roughnessMm(const CalcRequest&) override { return m_dialog.ask(); }

 private:
  TRauDialog& m_dialog;
};

}  // namespace druck
