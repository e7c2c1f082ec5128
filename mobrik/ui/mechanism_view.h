// A view of the mechanism: the drawing area of the main window and of every animation window.
// It draws into an off-screen picture (at the screen's pixel density, anti-aliased) whenever the
// task or the view changes, and paints that picture.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

#include "model/elements.h"
#include "shapes/element_shapes.h"

class QPainter;

namespace mobrik {

class TTaskDocument;

// The 16 colours of filled primitives by palette index (0 black ... 15 white).
QColor PaletteColour(int index);

// What editing adds to the main view: the element under the mouse drawn in the highlight
// colour, the element being added left out until its places are chosen, and a dotted auxiliary
// line from a chosen point to the mouse.
struct TEditOverlay {
  int highlight = 0;
  int skip = 0;
  std::optional<PlanePoint> lineFrom;
  PlanePoint lineTo;
};

// Draws the task as seen through `view` on an area of `size` logical pixels: the background,
// the axes (when no run is active) and every element in list order.  Stops at the first element
// that leaves the drawable pixel range and returns false.
bool DrawMechanism(QPainter& painter, const TTaskDocument& document, const ViewSettings& view,
                   const QSize& size, const TEditOverlay& overlay = {});

class TMechanismView : public QWidget {
  Q_OBJECT

 public:
  explicit TMechanismView(TTaskDocument& document, QWidget* parent = nullptr);

  const ViewSettings& view() const { return m_view; }
  void setView(const ViewSettings& view);

  // The default view of the drawing area as it is now: origin in the middle, 0.4 x its height
  // pixels per metre.
  ViewSettings defaultView() const;
  void setDefaultView() { setView(defaultView()); }

  // Press-and-hold steps (direction +1 or -1): pan by 2.5 % of the default origin, zoom by
  // 2.5 %.  Zooming does nothing on an empty task when `zoomNeedsElements` is set (main view).
  void pan(int dx, int dy);
  void zoom(int direction);
  void setZoomNeedsElements(bool needs) { m_zoomNeedsElements = needs; }
  // The main view draws what editing shows (asked at every drawing).
  void setOverlaySource(std::function<TEditOverlay()> source) { m_overlay = std::move(source); }

  // Draws the picture again; false when the drawing was refused (drawingFailed is emitted).
  bool redraw();
  // The picture as drawn, at the screen's pixel density.
  const QImage& picture() const { return m_picture; }

  QSize sizeHint() const override { return {469, 280}; }

 signals:
  void viewChanged(const mobrik::ViewSettings& view);
  // The mechanism lies too far outside the view to be drawn.
  void drawingFailed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TTaskDocument& m_document;
  ViewSettings m_view;
  QImage m_picture;
  bool m_zoomNeedsElements = false;
  std::function<TEditOverlay()> m_overlay;
};

}  // namespace mobrik
