// Drawing the mechanism.  The colours are those of the program's views: blue background, yellow
// elements, white axes; filled primitives in the 16-colour palette.
#include "ui/mechanism_view.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>

#include "shapes/view_geometry.h"
#include "ui/task_document.h"

namespace mobrik {
namespace {

// Renders a task into an off-screen image and shows it in a widget. DrawMechanism paints the
// background, the axes while no run is active, and each element's placed primitives, projected
// through the view onto pixel centres. It then adds an optional dotted auxiliary line, and it
// returns false at the first point outside the drawable range. TMechanismView owns the QImage and
// redraws it through DrawMechanism when the document emits changed, when the view is set, and on
// resize; paintEvent only copies that image. The overlay callback, when set, is asked for fresh
// editing state on each redraw.
const QColor kBackground(0, 0, 255);
const QColor kElement(250, 250, 35);
const QColor kAxes(255, 255, 255);
const QColor kHighlight(255, 0, 0);
const QColor kAuxiliary(250, 80, 80);

// Coordinates name pixel cells; their centres are half a pixel further, where a line of one
// pixel is drawn sharp.
QPointF centreOf(const PixelPoint& p) { return {p.column + 0.5, p.row + 0.5}; }

// The axes start at the view's origin pixel (centerx0, centery0) and run 80 px right and 80 px up.
// The arrowheads reach 6 px back and 3 px to each side. The labels sit 90 px right of the origin
// and 100 px above it, centred on the font height.
void drawAxes(QPainter& painter, const ViewSettings& view) {
  const QPointF origin = centreOf({double(view.centerx0), double(view.centery0)});
  painter.setPen(QPen(kAxes, 1.0));
  painter.setBrush(Qt::NoBrush);
  const QPointF xEnd = origin + QPointF(80, 0);
  // Screen rows grow downward, so "up" subtracts.
  const QPointF yEnd = origin - QPointF(0, 80);
  painter.drawLine(origin, xEnd);
  painter.drawLine(origin, yEnd);
  painter.drawPolyline(QPolygonF{xEnd + QPointF(-6, -3), xEnd, xEnd + QPointF(-6, 3)});
  painter.drawPolyline(QPolygonF{yEnd + QPointF(-3, 6), yEnd, yEnd + QPointF(3, 6)});
  const QFontMetricsF metrics(painter.font());
  painter.drawText(QRectF(origin.x() + 90, origin.y() - metrics.height() / 2, 40, metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("X "));
  painter.drawText(
      QRectF(origin.x() - 20, origin.y() - 100 - metrics.height() / 2, 40, metrics.height()),
      Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Y "));
}

}  // namespace

QColor PaletteColour(int index) {
  static const QColor kPalette[16] = {
      {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
      {0, 128, 128}, {128, 128, 128}, {192, 192, 192}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
      {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
  // The mask keeps any index within the 16 entries; for example, 17 gives entry 1.
  return kPalette[index & 15];
}

bool DrawMechanism(QPainter& painter, const TTaskDocument& document, const ViewSettings& view,
                   const QSize& size, const TEditOverlay& overlay) {
  // The whole area is cleared on every drawing, so nothing from an earlier picture remains.
  painter.fillRect(QRect(QPoint(0, 0), size), kBackground);
  painter.setRenderHint(QPainter::Antialiasing, true);
  if (!document.running) drawAxes(painter, view);

  const TMechanism& task = document.task;
  const QPen pen(kElement, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const QPen highlight(kHighlight, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // Elements are numbered from 1, so a skip or highlight of 0 matches none.
  for (int number = 1; number <= task.ElementCount(); ++number) {
    if (number == overlay.skip) continue;
    const std::vector<TPlacedPrimitive> placed = document.shapes.Place(task, number);
    if (placed.empty()) continue;
    // The whole element is projected first: one that cannot be drawn ends the drawing.
    std::vector<QPolygonF> projected;
    for (const TPlacedPrimitive& primitive : placed) {
      QPolygonF points;
      for (const ShapeVector& point : primitive.primitive->points) {
        const PixelPoint pixel = ToPixels(PlaceInPlane(point, primitive.placement), view);
        // Returning here leaves the background, the axes and the earlier elements already painted
        // on the picture.
        if (!Drawable(pixel)) return false;
        points << centreOf(pixel);
      }
      projected.push_back(std::move(points));
    }
    // A primitive is filled only when both it and its element ask for filling; otherwise only its
    // outline is stroked.
    const bool filled = DrawnFilled(*task.Element(number));
    painter.setPen(number == overlay.highlight ? highlight : pen);
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const TComputedPrimitive& primitive = *placed[i].primitive;
      const QPolygonF& points = projected[i];
      if (primitive.fill && filled) {
        painter.setBrush(PaletteColour(primitive.colour));
        painter.drawPolygon(points);
        continue;
      }
      painter.setBrush(Qt::NoBrush);
      int start = 0;
      // strokes splits the points into consecutive runs. For example, {3, 1, 2} draws points 0–2
      // as a polyline, point 3 alone, and points 4–5 as a polyline. A count of 0 draws nothing.
      for (int count : primitive.strokes) {
        if (count == 1) {
          painter.drawPoint(points[start]);
        } else if (count > 1) {
          painter.drawPolyline(points.constData() + start, count);
        }
        start += count;
      }
    }
  }
  if (overlay.lineFrom) {
    const PixelPoint from = ToPixels(*overlay.lineFrom, view);
    const PixelPoint to = ToPixels(overlay.lineTo, view);
    // An undrawable end only leaves the line out; unlike an element, it does not make the drawing
    // fail.
    if (Drawable(from) && Drawable(to)) {
      painter.setPen(QPen(kAuxiliary, 1.0, Qt::DotLine));
      painter.drawLine(centreOf(from), centreOf(to));
    }
  }
  return true;
}

TMechanismView::TMechanismView(TTaskDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document) {
  setObjectName("MechanismView");
  // The picture always covers the whole widget, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::StrongFocus);
  connect(&m_document, &TTaskDocument::changed, this, [this] { redraw(); });
}

void TMechanismView::setView(const ViewSettings& view) {
  m_view = view;
  redraw();
  // The signal follows the redraw and carries the stored view.
  emit viewChanged(m_view);
}

ViewSettings TMechanismView::defaultView() const { return DefaultViewFor(width(), height()); }

// The default view for the current size is passed as the reference for the step.
void TMechanismView::pan(int dx, int dy) { setView(Panned(m_view, defaultView(), dx, dy)); }

void TMechanismView::zoom(int direction) {
  if (m_zoomNeedsElements && m_document.task.ElementCount() == 0) return;
  const ViewSettings next = direction > 0 ? ZoomedIn(m_view) : ZoomedOut(m_view);
  // At a zoom limit the view is unchanged, so there is no redraw and no signal.
  if (next != m_view) setView(next);
}

bool TMechanismView::redraw() {
  const qreal ratio = devicePixelRatioF();
  // This is the size in device pixels: 469×280 at ratio 1.5 gives 704×420, since 703.5 rounds up.
  // The image is reallocated only when this size or the ratio changes.
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
    // A widget of zero size still gets a 1×1 image rather than a null one.
    m_picture = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
  }
  bool drawn = true;
  {
    QPainter painter(&m_picture);
    // The logical size is passed; the image's pixel ratio scales the painter. The painter's scope
    // ends before update(), so painting on the image is finished when the widget copies it.
    drawn = DrawMechanism(painter, m_document, m_view, size(),
                          m_overlay ? m_overlay() : TEditOverlay{});
  }
  update();
  if (!drawn) emit drawingFailed();
  return drawn;
}

void TMechanismView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The image's device pixel ratio makes it fill the widget at logical origin 0,0.
  painter.drawImage(QPoint(0, 0), m_picture);
}

void TMechanismView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  redraw();
}

}  // namespace mobrik
