// The diagram window "Pressure drop = f (Rate of flow)": the medium the curve was computed with,
// the curve over its divided axes, and the ways to take it elsewhere: printed on a landscape
// page, its data on the clipboard or in a CSV file, the diagram as a PNG picture or a PDF file.
// The file and printer dialogs are the program's common ones, which a test answers.
#pragma once

#include "engine/medium_inputs.h"
#include "project/curve.h"

#include <QString>
#include <QWidget>

#include <string>

class QLabel;
class QPainter;
class QPushButton;

namespace druck {

class MessageService;

// The plot: axes with their divisions and titles, a grid, and the curve joining its points.
class TDiagramView : public QWidget {
  Q_OBJECT

 public:
  explicit TDiagramView(QWidget* parent = nullptr);
  void setCurve(const CurveData& data, const DiagramUnits& units);
  QSize sizeHint() const override { return {720, 440}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CurveData m_data;
  DiagramUnits m_units;
};

// Draws the plot of `data` into `area` of any paint device (screen, picture, printer); pens and
// gaps follow the device's resolution.
void PaintDiagram(QPainter& painter, const QRectF& area, const CurveData& data,
                  const DiagramUnits& units);

class TKurve : public QWidget {
  Q_OBJECT

 public:
  explicit TKurve(MessageService& messages, QWidget* parent = nullptr);

  // Shows a computed curve, the medium it was computed with, and the project it belongs to.
  void showCurve(const CurveData& data, const MediumPanel& medium, const std::string& project);

  // "&Print diagram": a landscape page titled with the program and the project.
  void PrintClick();
  // "&Copy data": the points as text on the clipboard.
  void CopyDataClick();
  // "Save &diagram...": a PNG picture or (by the name's extension) a PDF file.
  void SaveDiagramClick();
  // "Save data as CS&V...".
  void SaveCsvClick();

  // The whole page: title, medium and plot.
  void renderPage(QPainter& painter, const QRectF& page) const;
  // Writes the diagram to `fileName` as PNG, or PDF for a name ending in ".pdf"; "" on success,
  // else the reason.
  QString writeDiagram(const QString& fileName) const;

  const CurveData& data() const { return m_data; }
  const DiagramUnits& units() const { return m_units; }
  TDiagramView* view() const { return m_view; }

 private:
  QString pageTitle() const;
  void reportWrite(const QString& error);

  MessageService& m_messages;
  CurveData m_data;
  DiagramUnits m_units;
  DiagramHeader m_header;
  std::string m_project;
  QLabel* m_medium;
  QLabel* m_density;
  QLabel* m_viscosity;
  QLabel* m_condition;
  TDiagramView* m_view;
};

}  // namespace druck
