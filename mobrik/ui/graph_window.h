// A graph window ("Show graphs"): up to two variables of the bodies plotted during a run, against
// time or against each other, one sample per frame.  Its tool bar scales and moves the ranges
// (hold a button; the right mouse button goes the other way), moves the left border, opens the
// variables dialog, and copies, exports (CSV) or saves (PNG) the graph.  Moving the mouse over
// the plot shows the values under it and makes that point the centre of scaling.
#pragma once

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

#include "graph/graph_window.h"
#include "model/mechanism.h"
#include "task/run.h"

class QLabel;
class QPainter;

namespace mobrik {

class TTaskDocument;
class TUserDialogs;
class THoldButton;
class TGraphPlot;
class TGrVarForm;

// The pen colour of a graph variable: its number holds red, green and blue in its lowest, second
// and third byte (255 is red, 65280 green).
QColor GraphColour(int colour);

// Draws a graph: white plot with a grid at the major ticks, tick marks and labels, the axis
// exponents, and the samples as lines in their variables' colours.
void DrawGraph(QPainter& painter, const GraphWindowData& window, const GraphSamples& samples,
               const PlotMargins& margins, const QSize& size);

class TGraphWindow : public QWidget {
  Q_OBJECT

 public:
  TGraphWindow(TTaskDocument& document, TUserDialogs& dialogs, int index,
               QWidget* parent = nullptr);

  // The window's place in the task's list of graph windows (it changes when one before it
  // closes).
  int index() const { return m_index; }
  void setIndex(int index) { m_index = index; }
  GraphWindowData& data();
  const GraphWindowData& data() const;

  const GraphSamples& samples() const { return m_samples; }
  const PlotMargins& margins() const { return m_margins; }
  std::optional<QPointF> referencePoint() const { return m_reference; }
  TGraphPlot* plot() const { return m_plot; }
  // The texts of the two status panels.
  QString statusText(int panel) const;

  // A run starts: the samples of the last one go; the variables dialog cannot be used until the
  // run ends (it would change what the samples mean).
  void startRun(int capacity);
  void addSample(float time, float value1, float value2);
  void endRun();

  // The plot as shown (the window without tool bar and status bar).
  QImage picture() const;

  // The lesson gate the variables dialog passes first (action 130); none: always open.
  void setLessonGate(std::function<bool(int)> gate) { m_lessonGate = std::move(gate); }

  void SetVariables();
  void CopyToClipboard();
  void ExportSamples();
  void SavePicture();
  void stopHolding();

  // One step of the press-and-hold buttons and keys, direction +1 (left button) or -1.
  void scaleOrdinate(int direction);
  void scaleAbscissa(int direction);
  void zoom(int direction);
  void shiftAbscissa(int direction);
  void shiftOrdinate(int direction);
  void shiftLeftBorder(int direction);

 signals:
  void closed(mobrik::TGraphWindow* window);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class TGraphPlot;
  void pointerAt(const QPointF& position);
  void applyVariables();
  void changed();

  TTaskDocument& m_document;
  TUserDialogs& m_dialogs;
  int m_index;
  TGraphPlot* m_plot;
  QLabel* m_panel1;
  QLabel* m_panel2;
  QAction* m_variablesAction = nullptr;
  QList<THoldButton*> m_holdButtons;
  TGrVarForm* m_dialog = nullptr;
  PlotMargins m_margins;
  GraphSamples m_samples;
  std::optional<QPointF> m_reference;  // plot values (x, y) of the last mouse position
  bool m_running = false;
  std::function<bool(int)> m_lessonGate;
};

// The drawing area of a graph window.
class TGraphPlot : public QWidget {
  Q_OBJECT

 public:
  explicit TGraphPlot(TGraphWindow& window);
  QSize sizeHint() const override { return {460, 350}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TGraphWindow& m_window;
};

}  // namespace mobrik
