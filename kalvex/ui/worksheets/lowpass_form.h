// The active low-pass filter worksheet window: a tab control with the Bode chart (magnitude and
// phase over a logarithmic sweep, automatic or manual limits), the pole table in three display
// modes and one stage tab per pole; below it the filter's type, order, corner frequency, ripple
// and frequency unit.  It only moves texts between its controls and the low-pass core
// (worksheets/lowpass.h).  A stored page loads in two steps: the inputs and a recalculation that
// creates the stage tabs, then, queued, the stage tabs' own inputs and the active tab.
#pragma once

#include <memory>
#include <optional>

#include "ui/worksheets/calculator_form.h"
#include "ui/worksheets/lowpass_stage_form.h"
#include "worksheets/lowpass.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace kalvex {

class TChart;

class TLowPassForm : public TCalculatorForm {
  Q_OBJECT

 public:
  explicit TLowPassForm(TUserDialogs& dialogs);
  ~TLowPassForm() override;

  WorksheetReport report() const override;

  // The worksheet's inputs (stage tabs and active tab included) and the window set from them.
  LowPassRequest readRequest() const;
  void applyRequest(const LowPassRequest& request);

  // Recalculates poles, table, chart and stage tabs.
  void recalculateFilter();
  // The second load step: the stored stage inputs into the existing stage tabs, the active tab.
  void pageLoadStages() override;

  // Writes the response as a CSV file, asking for its name.
  void saveResponseCsv();

  const LowPassResult& result() const { return m_result; }
  const TlpfOpAmpStages& stages() const { return *m_stages; }
  TChart* chart() const { return m_chart; }

 protected:
  std::vector<ReportPicture> reportPictures() const override;
  PageContent collectInputs() const override;
  void applyInputs(const PageContent& content) override;
  // Enter: in a stage tab its shown design, elsewhere the whole worksheet.
  void recalculate() override;
  void recalculateAll() override;

 private:
  QWidget* createBodeTab();
  QWidget* createPolesTab();
  QWidget* createInputPanel();
  void inputChanged();
  void updateInputState();
  void showResult();
  void fitGridColumns();
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Set while inputs are applied: the controls' change reactions are off.
  bool m_applying = false;
  // Stored stage inputs and active tab waiting for the second load step.
  std::optional<std::vector<StageInputs>> m_pendingStages;
  int m_pendingActiveTab = 0;

  QTabWidget* m_pages = nullptr;
  TChart* m_chart = nullptr;
  QCheckBox* m_autoScale = nullptr;
  QLabel *m_lowerCaption = nullptr, *m_upperCaption = nullptr;
  QLineEdit *m_lower = nullptr, *m_upper = nullptr;
  QComboBox* m_displayMode = nullptr;
  QTableWidget* m_grid = nullptr;
  QComboBox* m_type = nullptr;
  QSpinBox* m_order = nullptr;
  QLabel* m_frequencyCaption = nullptr;
  QLineEdit* m_frequency = nullptr;
  QLabel* m_rippleCaption = nullptr;
  QLineEdit* m_ripple = nullptr;
  QComboBox* m_units = nullptr;
  std::unique_ptr<TlpfOpAmpStages> m_stages;

  LowPassResult m_result;
  LowPassRequest m_shown;  // the request of the results shown
};

}  // namespace kalvex
