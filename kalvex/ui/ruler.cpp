// The ruler with the paragraph indent markers.
#include "ui/ruler.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kalvex {
namespace {

// Used only for tick spacing: 96 / 8 gives a tick every 12 pixels.
constexpr int kPixelsPerInch = 96;
// Dragged markers snap to sixteenths of an inch.
constexpr int kSnapTwips = 90;
constexpr int kMarkerHalfWidth = 5;
constexpr int kMarkerHeight = 6;

// Pixels become twips and then the nearest multiple of 90, which is 6 pixels: 20 pixels are 300
// twips, 3.33 steps, so 3 steps or 270 twips.
int snappedTwips(int pixels) {
  const double twips = pixels * kTwipsPerPixel;
  return static_cast<int>(std::lround(twips / kSnapTwips)) * kSnapTwips;
}

}  // namespace

TRuler::TRuler(QWidget* parent) : QWidget(parent) {
  setObjectName("Ruler");
  // Without tracking, move events come only while a button is held, which is when a drag can be
  // under way.
  setMouseTracking(false);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TRuler::sizeHint() const { return {400, 24}; }

void TRuler::setTextArea(int leftPixel, int widthPixels) {
  m_textLeft = leftPixel;
  // A negative width is taken as zero, so no ticks are drawn and the right marker sits on the left
  // edge.
  m_textWidth = std::max(widthPixels, 0);
  update();
}

void TRuler::setIndents(const ParagraphIndents& indents) {
  if (m_dragging) return;  // the user's drag wins until it is let go
  m_indents = indents;
  update();
}

// The first-line marker is measured from the left indent, the right marker from the text area's
// right edge: with the text at 10, a left indent of 720 and a first line of -360, the left marker
// is at 58 and the first-line marker at 34.
int TRuler::markerX(Marker marker) const {
  const auto pixels = [](int twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
  };
  switch (marker) {
    case Marker::FirstLine:
      return m_textLeft + pixels(m_indents.leftTwips + m_indents.firstTwips);
    case Marker::Left:
      return m_textLeft + pixels(m_indents.leftTwips);
    case Marker::Right:
      return m_textLeft + m_textWidth - pixels(m_indents.rightTwips);
  }
  // Reached only for a value outside the three markers.
  return m_textLeft;
}

QPoint TRuler::markerPosition(Marker marker) const {
  // The first-line marker's centre is in the top strip, the other two in the bottom strip.
  const int y = marker == Marker::FirstLine ? kMarkerHeight / 2 : height() - 1 - kMarkerHeight / 2;
  return {markerX(marker), y};
}

void TRuler::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.window());
  // The white band lies between the two strips the markers take.
  const int bandTop = kMarkerHeight, bandBottom = height() - kMarkerHeight - 1;
  painter.fillRect(QRect(m_textLeft, bandTop, m_textWidth, bandBottom - bandTop), colours.base());
  painter.setPen(colours.color(QPalette::Mid));
  painter.drawRect(QRect(m_textLeft, bandTop, m_textWidth, bandBottom - bandTop));

  // Ticks every eighth of an inch, longer at the half inch, the number at each inch.
  QFont small = font();
  // Labels use three quarters of the widget's font, but never below 6 points.
  small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.75));
  painter.setFont(small);
  painter.setPen(colours.color(QPalette::Text));
  const int middle = (bandTop + bandBottom) / 2;
  // Counting starts at one, so no tick falls on the text's left edge; each eighth inch gets a
  // number, each half inch a taller tick, the rest a short tick.
  for (int eighth = 1; eighth * kPixelsPerInch / 8 < m_textWidth; ++eighth) {
    const int x = m_textLeft + eighth * kPixelsPerInch / 8;
    if (eighth % 8 == 0) {
      const QString number = QString::number(eighth / 8);
      painter.drawText(QRect(x - 10, bandTop, 20, bandBottom - bandTop), Qt::AlignCenter, number);
    } else {
      const int half = eighth % 4 == 0 ? 3 : 1;
      painter.drawLine(x, middle - half, x, middle + half);
    }
  }

  // The markers: the first-line indent points down from the top, the others up from the bottom.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(colours.color(QPalette::Shadow));
  painter.setBrush(colours.color(QPalette::Button));
  const auto triangle = [&](int x, bool down) {
    QPainterPath path;
    // The half-pixel offsets put the edges on pixel centres, so the antialiased triangles stay
    // sharp.
    const double top = down ? 0.5 : height() - kMarkerHeight - 0.5;
    const double bottom = down ? kMarkerHeight + 0.5 : height() - 0.5;
    if (down) {
      path.moveTo(x - kMarkerHalfWidth, top);
      path.lineTo(x + kMarkerHalfWidth, top);
      path.lineTo(x, bottom);
    } else {
      path.moveTo(x - kMarkerHalfWidth, bottom);
      path.lineTo(x + kMarkerHalfWidth, bottom);
      path.lineTo(x, top);
    }
    path.closeSubpath();
    painter.drawPath(path);
  };
  triangle(markerX(Marker::FirstLine), true);
  triangle(markerX(Marker::Left), false);
  triangle(markerX(Marker::Right), false);
}

void TRuler::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  // The upper half holds the first-line marker, the lower half the other two.
  std::optional<Marker> nearest;
  // A marker is hit within 7 pixels; with the test using less-or-equal, a later marker at the same
  // distance wins, so Right is taken over Left where the two meet.
  int best = kMarkerHalfWidth + 2;
  for (Marker marker : {Marker::FirstLine, Marker::Left, Marker::Right}) {
    const bool upper = marker == Marker::FirstLine;
    if (upper != (at.y() < height() / 2)) continue;
    const int distance = std::abs(at.x() - markerX(marker));
    if (distance <= best) {
      best = distance;
      nearest = marker;
    }
  }
  if (!nearest) return;
  m_dragging = nearest;
  // Each move is worked out from this snapshot, not from the last move, so errors from snapping do
  // not add up.
  m_dragStart = m_indents;
}

ParagraphIndents TRuler::dragged(int x) const {
  ParagraphIndents indents = m_dragStart;
  const int widthTwips = static_cast<int>(std::lround(m_textWidth * kTwipsPerPixel));
  // The pointer's place is snapped and then held inside the text area, from 0 to its width in
  // twips.
  const int position = std::clamp(snappedTwips(x - m_textLeft), 0, std::max(widthTwips, 0));
  switch (*m_dragging) {
    case Marker::FirstLine:
      // The first-line marker sets an absolute place, stored relative to the left indent.
      indents.firstTwips = position - indents.leftTwips;
      break;
    case Marker::Left:
      // The first line keeps its place while the other lines move.
      indents.firstTwips = m_dragStart.leftTwips + m_dragStart.firstTwips - position;
      indents.leftTwips = position;
      break;
    case Marker::Right:
      indents.rightTwips =
          std::clamp(snappedTwips(m_textLeft + m_textWidth - x), 0, std::max(widthTwips, 0));
      break;
  }
  // The first line can go negative, so it alone is clamped to the model's limit here.
  const int limit = RichParagraph::kMaxIndentTwips;
  indents.firstTwips = std::clamp(indents.firstTwips, -limit, limit);
  return indents;
}

void TRuler::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragging) return;
  // The drag is shown at once, but nothing is emitted until the button is let go.
  m_indents = dragged(event->position().toPoint().x());
  update();
}

void TRuler::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing any button but the left one leaves the drag running.
  if (!m_dragging || event->button() != Qt::LeftButton) return;
  m_indents = dragged(event->position().toPoint().x());
  const Marker marker = *m_dragging;
  // The drag ends before the signal, so a setIndents call made in answer to it is no longer
  // ignored.
  m_dragging.reset();
  update();
  // A click without moving a marker leaves the indents as they were and emits nothing.
  if (!(m_indents == m_dragStart)) emit indentsChosen(marker, m_indents);
}

}  // namespace kalvex
