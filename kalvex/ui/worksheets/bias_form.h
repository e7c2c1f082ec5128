// The bipolar bias worksheet window: the "Bias Circuit" and "Resistor Values" groups, the fields
// of the chosen circuit (the others hidden) with spin buttons that step resistors through the
// preferred values, and the circuit's schematic with the collector, emitter and base voltages and
// the collector current written at their nodes.  It only moves texts between its controls and the
// bias core (worksheets/bias.h).
#pragma once

#include <array>

#include "ui/worksheets/calculator_form.h"
#include "worksheets/bias.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace kalvex {

class TDiagram;
class TDiagramPainter;

class TBipolarBiasForm : public TCalculatorForm {
  Q_OBJECT

 public:
  explicit TBipolarBiasForm(TUserDialogs& dialogs);

  WorksheetReport report() const override;

  BiasRequest readRequest() const;
  void applyRequest(const BiasRequest& request);
  const BiasResult& result() const { return m_result; }
  TDiagram* diagram() const { return m_diagram; }

  static void paintCircuit(TDiagramPainter& painter, BiasCircuit circuit);

 protected:
  std::vector<ReportPicture> reportPictures() const override;
  PageContent collectInputs() const override;
  void applyInputs(const PageContent& content) override;
  void recalculate() override;

 private:
  static constexpr int kFieldCount = 8;
  QLineEdit* field(BiasField which) const { return m_fields[static_cast<std::size_t>(which)]; }
  QToolButton* spinButton(BiasField which, bool up);
  void spin(BiasField which, bool up);
  void circuitClicked();
  void updateVisibility();
  void placeNodeLabels();

  bool m_applying = false;
  std::vector<QRadioButton*> m_circuits;  // RadioGroup1
  std::vector<QRadioButton*> m_series;    // ResistorTRadioGroup
  std::array<QLineEdit*, kFieldCount> m_fields{};
  // Per field: the caption, and the spin buttons' box (null for Vbe and HFE).
  std::array<QLabel*, kFieldCount> m_captions{};
  std::array<QWidget*, kFieldCount> m_spins{};
  TDiagram* m_diagram = nullptr;
  QLabel *m_vc, *m_ic, *m_ve, *m_vb;
  BiasResult m_result;
};

}  // namespace kalvex
