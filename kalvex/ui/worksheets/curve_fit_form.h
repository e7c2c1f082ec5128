// The curve-fit worksheet window: the point list, the order, the coefficients of the fitted
// polynomial and a chart of the points with the curve.  "Calculate" fits; "Clear" empties the list
// and the chart.  The point list keeps Enter and the arrow keys for typing.
#pragma once

#include "ui/worksheets/calculator_form.h"
#include "worksheets/curve_fit.h"

class QPlainTextEdit;
class QSpinBox;

namespace kalvex {

class TChart;

class TCurveFitForm : public TCalculatorForm {
  Q_OBJECT

 public:
  explicit TCurveFitForm(TUserDialogs& dialogs);

  WorksheetReport report() const override;

  CurveFitRequest readRequest() const;
  void applyRequest(const CurveFitRequest& request);
  const CurveFitResult& result() const { return m_result; }
  TChart* chart() const { return m_chart; }

  // "Clear": the point list, the coefficients and both chart series emptied.
  void clear();

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  PageContent collectInputs() const override;
  void applyInputs(const PageContent& content) override;
  void recalculate() override;
  std::vector<ReportPicture> reportPictures() const override;
  void showEvent(QShowEvent* event) override;

 private:
  void showBadLine(int line);

  QPlainTextEdit* m_input = nullptr;   // InputTMemo
  QSpinBox* m_order = nullptr;         // DegreeTSpinEdit
  QPlainTextEdit* m_output = nullptr;  // OutputTMemo
  TChart* m_chart = nullptr;           // Chart1
  CurveFitResult m_result;
};

}  // namespace kalvex
