// The roughness question "Roughness of pipe", asked during a calculation when the flow is
// turbulent and the element needs the pipe friction number.
#pragma once

#include "engine/calculation.h"
#include "project/column_inputs.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace druck {

class MessageService;

class TRauDialog : public QDialog {
  Q_OBJECT

 public:
  TRauDialog(MessageService& messages, QWidget* parent = nullptr);

  // Shows the question; the roughness in mm after "&OK", nullopt after "&Cancel".
  std::optional<double> ask();

  RoughnessInput input() const;
  void setInput(const RoughnessInput& input);

  QLineEdit* roughnessEdit() const { return m_edit; }

 private:
  void OkClick();

  MessageService& m_messages;
  QLineEdit* m_edit;
  QComboBox* m_unit;
  QPushButton* m_database;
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
