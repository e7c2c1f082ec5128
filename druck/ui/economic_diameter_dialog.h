// "Economic diameter of pipe - Liquid" and "- Gas": a volume flow with its unit, "C&alculate",
// "Output metric" and the report of the two sizing tables in a read-only memo.
#pragma once

#include "engine/medium_inputs.h"
#include "tools/economic_diameter.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace druck {

class MessageService;

class EconomicDiameterDialog : public QDialog {
  Q_OBJECT

 public:
  // On show: the report is cleared; a volume flow of the medium panel is taken with its unit and,
  // when it reads as a number, calculated at once; a mass flow leaves the field empty in "m³/h".
  void Prepare(const MediumPanel& medium);
  // "C&alculate": the report, or the error box of an unreadable flow.
  void Calculate();

  QLineEdit* flowEdit() const { return m_flow; }
  QComboBox* flowUnit() const { return m_unit; }
  QCheckBox* metricBox() const { return m_metric; }
  QPlainTextEdit* report() const { return m_report; }

 protected:
  EconomicDiameterDialog(MessageService& messages, EconomicMedium medium, QWidget* parent);

 private:
  MessageService& m_messages;
  EconomicMedium m_medium;
  QLineEdit* m_flow;
  QComboBox* m_unit;
  QCheckBox* m_metric;
  QPlainTextEdit* m_report;
};

class TNennw_Fl_Dlg : public EconomicDiameterDialog {
  Q_OBJECT

 public:
  explicit TNennw_Fl_Dlg(MessageService& messages, QWidget* parent = nullptr)
      : EconomicDiameterDialog(messages, EconomicMedium::Liquid, parent) {}
};

class TNennw_Ga_Dlg : public EconomicDiameterDialog {
  Q_OBJECT

 public:
  explicit TNennw_Ga_Dlg(MessageService& messages, QWidget* parent = nullptr)
      : EconomicDiameterDialog(messages, EconomicMedium::Gas, parent) {}
};

}  // namespace druck
