// The attenuator worksheet window: the attenuation and the characteristic resistance, and the
// schematics of the Pi, Tee, bridged-T and ladder attenuators with their resistor values.  It only
// moves texts between its controls and the attenuator core (worksheets/attenuator.h).
#pragma once

#include <array>

#include "ui/worksheets/calculator_form.h"
#include "worksheets/attenuator.h"

class QLabel;
class QLineEdit;

namespace kalvex {

class TDiagram;
class TDiagramPainter;

class TAttenuatorForm : public TCalculatorForm {
  Q_OBJECT

 public:
  explicit TAttenuatorForm(TUserDialogs& dialogs);

  WorksheetReport report() const override;

  AttenuatorRequest readRequest() const;
  void applyRequest(const AttenuatorRequest& request);
  const AttenuatorResult& result() const { return m_result; }
  // The schematics: 0 Pi, 1 Tee, 2 Bridged-T, 3 Ladder.
  TDiagram* diagram(int index) const { return m_diagrams[static_cast<std::size_t>(index)]; }

  static void paintPi(TDiagramPainter& painter, const AttenuatorResult& result);
  static void paintTee(TDiagramPainter& painter, const AttenuatorResult& result);
  static void paintBridgedT(TDiagramPainter& painter, const AttenuatorResult& result);
  static void paintLadder(TDiagramPainter& painter, const AttenuatorResult& result);

 protected:
  std::vector<ReportPicture> reportPictures() const override;
  PageContent collectInputs() const override;
  void applyInputs(const PageContent& content) override;
  void recalculate() override;

 private:
  QLineEdit *m_attenuation, *m_r0;
  QLabel* m_k;
  QWidget* m_schematics = nullptr;  // holds the four diagrams
  std::array<TDiagram*, 4> m_diagrams{};
  AttenuatorResult m_result;
};

}  // namespace kalvex
