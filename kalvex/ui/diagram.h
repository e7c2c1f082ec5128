// The schematic control of the worksheets: a background, an optional dotted grid and a fixed set
// of circuit symbols placed at grid positions.  TDiagramPainter draws the symbols on any QPainter
// (a widget, a QImage in tests, a printer); TDiagram is the widget, which paints its background
// and grid and then hands a painter to its owner's OnPaint handler.
//
// Geometry is in diagram units: grid position (i, j) is the point (30*i + OriginLeft,
// 30*j + OriginTop), and a point (x, y) is the pixel (x*SymbolScale/1000, y*SymbolScale/1000),
// rounded.  Pixels are Qt's logical pixels, so the scale is never multiplied by a screen's device
// pixel ratio.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include <functional>

class QPainter;

namespace kalvex {

class TDiagramPainter {
 public:
  // Grid pitch in diagram units.
  static constexpr int kGridPitch = 30;

  // Sides of terminals and texts.
  enum Side { SideLeft = 0, SideRight = 1, SideUp = 2, SideDown = 3 };
  // Diode directions: the way the triangle points.
  enum Direction { PointRight = 0, PointLeft = 1, PointDown = 2, PointUp = 3 };

  // Draws on `painter` with the given scale (per mille), origin (diagram units) and font; the
  // pen is solid black, one pixel wide.
  TDiagramPainter(QPainter& painter, int symbolScale, int originLeft, int originTop,
                  const QFont& font);

  QPainter& painter() const { return m_painter; }

  // The pixel of a length or coordinate in diagram units: value * SymbolScale / 1000, halves
  // rounded away from zero.
  int toPixels(int diagramUnits) const;
  double toPixels(double diagramUnits) const;
  // The diagram point of grid position (i, j).
  QPoint gridPoint(int i, int j) const;

  // Connections.  Wires run n grid pitches down or right from grid position (i, j).
  void wireDown(int i, int j, int n);
  void wireRight(int i, int j, int n);
  void junctionDot(int i, int j);
  // A 30-unit lead towards `side` ending in an open circle, with the text beyond the circle.
  void terminal(int i, int j, const QString& text, int side);
  // A text beside grid position (i, j): left of it, right of it, above or below.
  void text(int i, int j, const QString& text, int side);

  // Two-terminal symbols, 60 units (two pitches) long from grid position (i, j), with a name and
  // a value beside them (either may be empty).
  void resistorVertical(int i, int j, const QString& value, const QString& name);
  void resistorHorizontal(int i, int j, const QString& value, const QString& name);
  void capacitorVertical(int i, int j, const QString& value, const QString& name);
  void capacitorHorizontal(int i, int j, const QString& value, const QString& name);
  // Also the winding of a transformer.
  void inductorVertical(int i, int j, const QString& value, const QString& name);
  void inductorHorizontal(int i, int j, const QString& value, const QString& name);
  void diode(int i, int j, int direction);
  // An a.c. voltage source; only the vertical form (direction 3) exists.
  void acSource(int i, int j, const QString& value, const QString& name, int direction = 3);

  // An operational amplifier with its inputs at (i, j) and (i, j + 2) and its output at
  // (i + 4, j + 1).
  void opAmp(int i, int j, const QString& value, const QString& name);
  // A logic gate (buffer or, with a bubble, inverter) from (i, j) to (i + 2, j).
  void gate(int i, int j, const QString& name, const QString& value, bool bubble);
  // A bipolar transistor with its base at (i, j); as drawn (orientation 1) the collector ends
  // at (i + 1, j - 1) and the emitter at (i + 1, j + 1).  `mirrored` flips it left-right about the
  // base point, then `orientation` turns it about that point: 0 half a turn, 2 and 3 the two
  // quarter turns.
  void transistor(int i, int j, const QString& value, const QString& name, bool pnp, bool mirrored,
                  int orientation);

  // The transistor's transform of a diagram point about the base point `base`.
  static QPointF transformTransistorPoint(QPointF point, QPointF base, bool mirrored,
                                          int orientation);

 private:
  QPointF pixel(double x, double y) const;
  void line(double x1, double y1, double x2, double y2);
  void circle(double cx, double cy, double radius, const QBrush& brush);
  // One text with its left, right or horizontal centre at `x` and its top, bottom or vertical
  // centre at `y` (diagram units); nothing for an empty text.
  enum class Align { Left, Right, Centre };
  enum class Vertical { Top, Bottom, Middle };
  void textAt(double x, double y, const QString& text, Align align, Vertical vertical);
  // A name ending at the middle line and a value starting there, left-aligned at x (or
  // right-aligned when `rightAligned`).
  void sideLabels(double x, double middle, const QString& name, const QString& value,
                  bool rightAligned = false);
  // A name above a value, both centred on x, the value's bottom at `bottom`.
  void labelsAbove(double x, double bottom, const QString& name, const QString& value);
  // A name above a value, both centred on x, the name's top at `top`.
  void labelsBelow(double x, double top, const QString& name, const QString& value);

  QPainter& m_painter;
  int m_scale;
  int m_originLeft;
  int m_originTop;
};

class TDiagram : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int SymbolScale READ symbolScale WRITE setSymbolScale)
  Q_PROPERTY(int OriginLeft READ originLeft WRITE setOriginLeft)
  Q_PROPERTY(int OriginTop READ originTop WRITE setOriginTop)
  Q_PROPERTY(bool ShowGrid READ showGrid WRITE setShowGrid)
  Q_PROPERTY(QColor Color READ color WRITE setColor)

 public:
  // Called at the end of painting, after background and grid, to draw the schematic.
  using PaintHandler = std::function<void(TDiagramPainter&)>;

  explicit TDiagram(QWidget* parent = nullptr);

  int symbolScale() const { return m_symbolScale; }
  void setSymbolScale(int perMille);
  int originLeft() const { return m_originLeft; }
  void setOriginLeft(int diagramUnits);
  int originTop() const { return m_originTop; }
  void setOriginTop(int diagramUnits);
  bool showGrid() const { return m_showGrid; }
  void setShowGrid(bool show);
  // The background colour; by default the window colour.
  QColor color() const { return m_color; }
  void setColor(const QColor& color);
  void setOnPaint(PaintHandler handler);

  // Paints background, grid and schematic into `size` pixels of `painter` (a widget, an image or
  // a printer page).
  void render(QPainter& painter, QSize size) const;
  // The control's picture at its current size.
  QImage toImage() const;
  // The same picture drawn with `devicePixelRatio` image pixels per pixel (for print).
  QImage toImage(qreal devicePixelRatio) const;

  QSize sizeHint() const override { return {105, 105}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_symbolScale = 1000;
  int m_originLeft = 30;
  int m_originTop = 30;
  bool m_showGrid = false;
  QColor m_color;
  PaintHandler m_onPaint;
};

}  // namespace kalvex
