// The matching-networks worksheet window: R1, R2, Q and the frequency, a warning label, and a tab
// set choosing which of the eight networks the schematic shows with its component values.  It only
// moves texts between its controls and the matching core (worksheets/match.h).
#pragma once

#include "ui/worksheets/calculator_form.h"
#include "worksheets/match.h"

class QLabel;
class QLineEdit;
class QTabBar;

namespace kalvex {

class TDiagram;
class TDiagramPainter;

class TMatchForm : public TCalculatorForm {
  Q_OBJECT

 public:
  explicit TMatchForm(TUserDialogs& dialogs);

  WorksheetReport report() const override;

  MatchRequest readRequest() const;
  void applyRequest(const MatchRequest& request);
  const MatchResult& result() const { return m_result; }
  TDiagram* diagram() const { return m_diagram; }

  // Draws a network with the result's values (public for the tests' pictures).
  static void paintNetwork(TDiagramPainter& painter, MatchNetwork network,
                           const MatchNetworkResult& result);

 protected:
  std::vector<ReportPicture> reportPictures() const override;
  PageContent collectInputs() const override;
  void applyInputs(const PageContent& content) override;
  void recalculate() override;

 private:
  bool m_applying = false;
  QLineEdit *m_r1, *m_r2, *m_q, *m_frequency;
  QLabel* m_warning;
  QTabBar* m_networks;
  TDiagram* m_diagram;
  MatchResult m_result;
};

}  // namespace kalvex
