// The CMOS gate oscillator worksheet window: the frequency, the capacitor chosen automatically or
// typed, the gate family, the stability grade, and the two-gate and three-gate schematics with
// their component values.  It only moves texts between its controls and the gate-oscillator core
// (worksheets/gate_osc.h).
#pragma once

#include <array>

#include "ui/worksheets/calculator_form.h"
#include "worksheets/gate_osc.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kalvex {

class TDiagram;
class TDiagramPainter;

class TGateOscForm : public TCalculatorForm {
  Q_OBJECT

 public:
  explicit TGateOscForm(TUserDialogs& dialogs);

  WorksheetReport report() const override;

  GateOscRequest readRequest() const;
  void applyRequest(const GateOscRequest& request);
  const GateOscResult& result() const { return m_result; }
  // 0 the two-gate, 1 the three-gate schematic.
  TDiagram* diagram(int index) const { return m_diagrams[static_cast<std::size_t>(index)]; }

  static void paintOscillator(TDiagramPainter& painter, int gates, const GateOscResult& result);

 protected:
  std::vector<ReportPicture> reportPictures() const override;
  PageContent collectInputs() const override;
  void applyInputs(const PageContent& content) override;
  void recalculate() override;
  void showEvent(QShowEvent* event) override;

 private:
  void capacitorClicked();
  void updateCapacitorField();

  bool m_applying = false;
  QLineEdit *m_frequency, *m_capacitance;
  std::vector<QRadioButton*> m_capacitor;  // CapacitorTRadiogroup
  std::vector<QRadioButton*> m_family;     // FamilyTRadioGroup
  QLabel* m_report;                        // ReportTLabel
  std::array<TDiagram*, 2> m_diagrams{};
  GateOscResult m_result;
};

}  // namespace kalvex
