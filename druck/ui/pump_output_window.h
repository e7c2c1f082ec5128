// "Quick Pump Design - Output": the pressures of both sides and the results of a quick pump
// design, with the plant sketch; "&Copy data" puts them on the clipboard as text, "&Print" prints
// them with the inputs on one portrait page.
#pragma once

#include "tools/pump_design.h"

#include <QDialog>

class QPrinter;
class QTableWidget;

namespace druck {

class PlantSketchWidget;

class TPSchnellAusgabe : public QDialog {
  Q_OBJECT

 public:
  explicit TPSchnellAusgabe(QWidget* parent = nullptr);

  // Fills the window with a calculated design; `mainTitle` is the main window's title.
  void Fill(const QString& mainTitle, const PumpDesign& design, const PumpOutputTable& table);
  // "&Copy data".
  void CopyDataClick();
  // "&Print": the printer dialog, then the page.
  void PrintClick();
  // The page on `printer`; false when the printer cannot be opened.
  bool PrintTo(QPrinter& printer) const;

  QTableWidget* grid() const { return m_grid; }
  QTableWidget* results() const { return m_results; }
  PlantSketchWidget* sketch() const { return m_sketch; }

 protected:
  // The grids' columns keep their shares of the width whenever a grid changes its size.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fitColumns();

  QString m_mainTitle;
  PumpDesign m_design;
  PumpOutputTable m_table;
  QTableWidget* m_grid;
  QTableWidget* m_results;
  PlantSketchWidget* m_sketch;
};

// The sketch's data of a design: where each reservoir lies and its vertical difference with unit.
struct PlantSketch;
PlantSketch SketchOf(const PumpDesign& design);

}  // namespace druck
