// The resistor combinations worksheet window: a target value and a series of preferred values;
// the closest pair in series and the closest pair in parallel are drawn with their values, the
// value they give and its error.  Enter and a click on a series recalculate.
#pragma once

#include <vector>

#include "ui/worksheets/calculator_form.h"
#include "worksheets/resistor_combinations.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kalvex {

class TDiagram;
class TDiagramPainter;

class TNonStandardForm : public TCalculatorForm {
  Q_OBJECT

 public:
  explicit TNonStandardForm(TUserDialogs& dialogs);

  WorksheetReport report() const override;

  CombinationsRequest readRequest() const;
  void applyRequest(const CombinationsRequest& request);
  const CombinationsResult& result() const { return m_result; }
  TDiagram* seriesDiagram() const { return m_series; }
  TDiagram* parallelDiagram() const { return m_parallel; }

 protected:
  PageContent collectInputs() const override;
  void applyInputs(const PageContent& content) override;
  void recalculate() override;
  std::vector<ReportPicture> reportPictures() const override;

 private:
  void drawSeries(TDiagramPainter& d) const;
  void drawParallel(TDiagramPainter& d) const;

  bool m_applying = false;
  QLineEdit* m_target = nullptr;               // TargetTEdit
  std::vector<QRadioButton*> m_seriesChoices;  // SeriesTRadioGroup
  TDiagram* m_series = nullptr;
  TDiagram* m_parallel = nullptr;
  QLabel* m_warning = nullptr;
  CombinationsResult m_result;
};

}  // namespace kalvex
