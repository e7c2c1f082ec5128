// The rectifier worksheet window: a notebook with the circuit's schematic (four circuits on tabs),
// the input values, the current and output-voltage charts, and the report of the simulation.  The
// simulation runs when the window opens, when a stored page has loaded, on Enter or "Calculate",
// and when the user turns to the charts or the report after changing an input.  The window only
// moves texts between its controls and the rectifier core (worksheets/rectifier.h).
#pragma once

#include <vector>

#include "ui/worksheets/calculator_form.h"
#include "worksheets/rectifier.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabBar;
class QTabWidget;

namespace kalvex {

class TChart;
class TDiagram;
class TDiagramPainter;

class TRectifierForm : public TCalculatorForm {
  Q_OBJECT

 public:
  // The notebook's pages.
  enum Page { SchematicPage = 0, ValuesPage = 1, ResultsPage = 2, ReportPage = 3 };

  explicit TRectifierForm(TUserDialogs& dialogs);

  WorksheetReport report() const override;

  // The request the controls make, and the controls set from a request.
  RectifierRequest readRequest() const;
  void applyRequest(const RectifierRequest& request);

  // Reads the inputs, simulates and shows the report and charts, or why it stopped.
  void calculate();
  // Writes the waveforms of the inputs shown as a CSV file the user names.
  void saveWaveforms();

  // The last calculation, as the report and charts show it.
  const RectifierResult& result() const { return m_result; }
  // Whether an input changed since the last calculation.
  bool inputsChanged() const { return m_inputsChanged; }

 protected:
  PageContent collectInputs() const override;
  void applyInputs(const PageContent& content) override;
  void recalculate() override { calculate(); }
  std::vector<ReportPicture> reportPictures() const override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* createSchematicPage();
  QWidget* createValuesPage();
  QWidget* createResultsPage();
  QWidget* createReportPage();
  void inputChanged();
  void notebookChanged(int index);
  void showResult();
  void drawSchematic(TDiagramPainter& d) const;

  // Set while a request is applied: the controls' change reactions are off.
  bool m_applying = false;
  // Set by any change of an input text, of the diode or of the circuit; cleared when a
  // calculation starts.
  bool m_inputsChanged = true;

  QTabWidget* m_notebook = nullptr;  // Notebook
  TDiagram* m_diagram = nullptr;
  QTabBar* m_circuits = nullptr;  // SchematicTTabSet
  QLineEdit *m_primaryVolts, *m_primaryOhms, *m_secondaryVolts, *m_secondaryOhms, *m_leakage;
  QLineEdit *m_microfarads, *m_esr, *m_loadAmps, *m_seriesOhms, *m_frequency;
  QComboBox* m_diode = nullptr;        // DiodeTComboBox
  TChart* m_currentChart = nullptr;    // ITChart
  TChart* m_voltageChart = nullptr;    // VTChart
  QPlainTextEdit* m_report = nullptr;  // ResultsTMemo

  RectifierResult m_result;
};

}  // namespace kalvex
