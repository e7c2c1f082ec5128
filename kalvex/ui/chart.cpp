// The chart: axis scaling and ticks, layout, painting and export.
#include "ui/chart.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QMenu>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "project/safe_write.h"
#include "ui/user_dialogs.h"

namespace kalvex {
namespace {

constexpr double kMargin = 8;      // around the chart, pixels
constexpr double kTickLength = 4;  // tick marks outside the plot area
constexpr double kLabelGap = 3;    // between a tick mark and its label
// Tick spacing aimed at when the step is chosen: labels of a value axis are about 40 pixels
// apart, those of the bottom axis (wider texts) about 90.
constexpr double kValueTickPixels = 40;
constexpr double kBottomTickPixels = 90;
// More ticks than this on one axis only blacken it; the step is widened instead.
constexpr double kMostTicks = 400;

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// The step of a linear axis: the given increment, or 1, 2 or 5 times a power of ten giving nearest
// `pixels / spacing` intervals.
double chooseStep(double increment, double low, double high, double pixels, double spacing) {
  const double span = high - low;
  // An empty, reversed, NaN or infinite span yields step 1, so callers always get a positive
  // finite step.
  if (!(span > 0) || !std::isfinite(span)) return 1.0;
  // A given increment is kept only while it makes at most kMostTicks intervals. An increment of
  // 0.001 over a span of 10 would make 10000 and falls through to the automatic choice.
  if (increment > 0 && span / increment <= kMostTicks) return increment;
  // At least two intervals, even on a plot only a few pixels long.
  const double intervals = std::max(2.0, pixels / spacing);
  const double raw = span / intervals;
  // The largest power of ten not above raw, so normal lies in [1, 10).
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double normal = raw / magnitude;
  // The nice step nearest the raw one on a logarithmic scale.
  double best = 1;
  // 10 is a candidate so that a normal of 8 rounds up to the next decade rather than down to 5.
  for (double nice : {2.0, 5.0, 10.0}) {
    if (std::fabs(std::log(nice / normal)) < std::fabs(std::log(best / normal))) best = nice;
  }
  return best * magnitude;
}

// Up to 10 significant digits; 'g' switches to exponent notation for very large or small values.
QString plainNumber(double value) { return QString::number(value, 'g', 10); }

// Ticks at every whole multiple of step from low to high inclusive; empty when step is not
// positive (including NaN).
std::vector<TChartTick> linearTicks(const TChartAxis& axis, double low, double high, double step) {
  std::vector<TChartTick> ticks;
  if (!(step > 0)) return ticks;
  // The small tolerance keeps a low that is a multiple of step, but whose quotient comes out a
  // hair above the whole number, from losing its first tick.
  const double first = std::ceil(low / step - 1e-9);
  for (double k = first;; k += 1) {
    // Each value is k times step rather than a running sum, so rounding errors do not build up
    // along the axis.
    double value = k * step;
    // The relative tolerance lets a high that is a multiple of step, up to rounding, still get its
    // tick.
    if (value > high + 1e-9 * step) break;
    if (std::fabs(value) < 1e-9 * step) value = 0.0;  // no "-0" or 1e-17 at zero
    ticks.push_back({value, axis.labelText ? axis.labelText(value) : plainNumber(value)});
  }
  return ticks;
}

// Ticks at 1, 2, ..., 9 times each power of ten in the range; without a label function only the
// whole decades are labelled.
std::vector<TChartTick> logTicks(const TChartAxis& axis, double low, double high) {
  std::vector<TChartTick> ticks;
  // A non-positive low, or a high below low (or NaN), gives no ticks, since the logarithms below
  // would be undefined.
  if (!(low > 0) || !(high >= low)) return ticks;
  // Example: low 3, high 250 spans decades 0 to 2. The ticks are 3..9, 10..90, 100 and 200, and
  // without labelText only 10 and 100 are labelled.
  const int firstDecade = static_cast<int>(std::floor(std::log10(low)));
  const int lastDecade = static_cast<int>(std::floor(std::log10(high)));
  for (int decade = firstDecade; decade <= lastDecade; ++decade) {
    const double power = std::pow(10.0, decade);
    for (int m = 1; m <= 9; ++m) {
      const double value = m * power;
      // Relative tolerance, so a range end that is a decade value up to rounding still gets its
      // tick.
      if (value < low * (1 - 1e-9) || value > high * (1 + 1e-9)) continue;
      QString label;
      if (axis.labelText) {
        label = axis.labelText(value);
      } else if (m == 1) {
        label = plainNumber(value);
      }
      ticks.push_back({value, label});
    }
  }
  return ticks;
}

// The series as drawn: a data value mapped into the plot rectangle.
struct Scale {
  double low, high;
  bool logarithmic;
  double start, length;  // pixels: position of `low` and the signed length to `high`

  // Linear example: low 0, high 10, start 300, length -200; value 2.5 gives t 0.25 and pixel 250.
  // Logarithmic example: low 1, high 1000; value 10 gives t 1/3.
  double map(double value) const {
    const double t =
        logarithmic ? (std::log10(value) - std::log10(low)) / (std::log10(high) - std::log10(low))
                    : (value - low) / (high - low);
    // Far outside values stay finite and moderate for the painter; the plot clips them.
    return start + std::clamp(t, -100.0, 101.0) * length;
  }
  // On a logarithmic axis zero and negatives have no position (log10 would be -inf or NaN), so
  // they are treated like non-finite values.
  bool shows(double value) const { return std::isfinite(value) && (!logarithmic || value > 0); }
};

// A copy of `font` sized in pixels, not points, with at least 1 pixel.
QFont pixelFont(const QFont& font, int pixels, bool bold = false, bool italic = false) {
  QFont result = font;
  result.setPixelSize(std::max(1, pixels));
  result.setBold(bold);
  result.setItalic(italic);
  return result;
}

}  // namespace

// The layout computed for one target rectangle. Ranges are (low, high) pairs; the right range and
// ticks are filled only when showRight is set.
struct TChart::Frame {
  QRectF plot;
  std::pair<double, double> bottom, left, right;
  std::vector<TChartTick> bottomTicks, leftTicks, rightTicks;
  bool showRight = false;
  QFont font, titleFont, footFont;
};

TChart::TChart(QWidget* parent) : QWidget(parent) {
  setFont(QFont(QStringLiteral("Arial"), 9));
  // render fills the whole target white, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Right clicks reach contextMenuEvent below.
  setContextMenuPolicy(Qt::DefaultContextMenu);
}

void TChart::setTitle(const QString& title) {
  m_title = title;
  update();
}

void TChart::setFoot(const QString& foot) {
  m_foot = foot;
  update();
}

void TChart::setFootStyle(const QColor& color, bool italic) {
  m_footColor = color;
  m_footItalic = italic;
  update();
}

void TChart::setBackWallColor(const QColor& color) {
  m_backWall = color;
  update();
}

void TChart::setLegendVisible(bool visible) {
  m_legendVisible = visible;
  update();
}

int TChart::addSeries(const QString& title, TChartSeries::Style style, const QColor& color,
                      TChartSeries::Axis axis, bool inLegend) {
  TChartSeries series;
  series.title = title;
  series.style = style;
  series.color = color;
  series.axis = axis;
  series.inLegend = inLegend;
  m_series.push_back(std::move(series));
  update();
  // The new series is last, so its index is the new count minus one.
  return seriesCount() - 1;
}

void TChart::addPoint(int series, double x, double y) {
  // at() throws std::out_of_range for an index not returned by addSeries.
  m_series.at(series).points.emplace_back(x, y);
  update();
}

void TChart::setPoints(int series, std::vector<QPointF> points) {
  m_series.at(series).points = std::move(points);
  update();
}

void TChart::setWrapRange(int series, double range) {
  m_series.at(series).wrapRange = range;
  update();
}

void TChart::clearSeries(int series) {
  m_series.at(series).points.clear();
  update();
}

void TChart::clearAllSeries() {
  for (TChartSeries& series : m_series) series.points.clear();
  update();
}

const TChartAxis& TChart::axis(AxisId id) const {
  switch (id) {
    case AxisId::Bottom:
      return m_bottom;
    case AxisId::Left:
      return m_left;
    case AxisId::Right:
      return m_right;
  }
  // Reached only for an AxisId outside the enumerators.
  return m_left;
}

// Casting away const is sound here: the call comes through a non-const this, and the referenced
// axis is a member.
TChartAxis& TChart::axisRef(AxisId id) { return const_cast<TChartAxis&>(axis(id)); }

void TChart::setAxis(AxisId id, const TChartAxis& settings) {
  axisRef(id) = settings;
  // Only the bottom axis may be logarithmic, because render always builds the value axes' scales
  // as linear.
  if (id != AxisId::Bottom) axisRef(id).logarithmic = false;  // value axes are linear
  update();
}

bool TChart::hasSeriesOn(TChartSeries::Axis side) const {
  return std::any_of(m_series.begin(), m_series.end(),
                     [side](const TChartSeries& s) { return s.axis == side; });
}

// The bottom axis takes x of every series; a value axis takes y of only the series assigned to it.
// Non-finite points, and non-positive values on a logarithmic axis, are skipped.
std::pair<double, double> TChart::dataRange(AxisId id) const {
  const TChartAxis& settings = axis(id);
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (const TChartSeries& series : m_series) {
    if (id == AxisId::Left && series.axis != TChartSeries::Axis::Left) continue;
    if (id == AxisId::Right && series.axis != TChartSeries::Axis::Right) continue;
    for (const QPointF& point : series.points) {
      if (!finite(point)) continue;
      const double value = id == AxisId::Bottom ? point.x() : point.y();
      if (settings.logarithmic && value <= 0) continue;
      low = std::min(low, value);
      high = std::max(high, value);
    }
  }
  if (settings.logarithmic) {
    // No usable data: one default decade on a logarithmic axis.
    if (!(low <= high)) return {1.0, 10.0};
    if (low == high) {
      // A single value such as 42 gives its enclosing decade, 10 to 100.
      const double decade = std::pow(10.0, std::floor(std::log10(low)));
      return {decade, decade * 10};
    }
    return {low, high};
  }
  // No data on a linear axis gives 0 to 1; a single value v gives v-1 to v+1, so the range is
  // never empty.
  if (!(low <= high)) return {0.0, 1.0};
  if (low == high) return {low - 1, high + 1};
  return {low, high};
}

// The order of steps matters. The vertical space comes first because the value axes' steps need
// the plot height, their label widths then set the plot width, and the bottom axis's step needs
// that width.
TChart::Frame TChart::frameFor(const QRectF& target) const {
  Frame frame;
  // The font's size in pixels; all derived fonts are pixel-sized, so a PDF at 72 dpi gets the same
  // text sizes as the screen.
  const int pixels = QFontInfo(font()).pixelSize();
  frame.font = pixelFont(font(), pixels);
  frame.titleFont = pixelFont(font(), pixels + 1, true);
  frame.footFont = pixelFont(font(), pixels, false, m_footItalic);
  const QFontMetricsF metrics(frame.font);
  const double lineHeight = metrics.height();

  // Heights first: title, foot, bottom labels and title fix the plot's top and bottom.
  double top = target.top() + kMargin;
  if (!m_title.isEmpty()) top += QFontMetricsF(frame.titleFont).height() + 4;
  double bottom = target.bottom() - kMargin;
  if (!m_foot.isEmpty()) bottom -= QFontMetricsF(frame.footFont).height() + 2;
  if (!m_bottom.title.isEmpty()) bottom -= lineHeight + 2;
  if (m_bottom.labels) bottom -= lineHeight;
  bottom -= kTickLength + kLabelGap;
  // The top value label is centred on the plot's top edge, so at least half a line must lie above
  // it.
  top = std::max(top, target.top() + lineHeight / 2);
  const double plotHeight = std::max(10.0, bottom - top);

  // The value axes' ranges and ticks, which set the width of their labels.
  const auto valueAxis = [&](AxisId id, std::pair<double, double>& range,
                             std::vector<TChartTick>& ticks) {
    const TChartAxis& settings = axis(id);
    if (settings.automatic) {
      const auto data = dataRange(id);
      const double step =
          chooseStep(settings.increment, data.first, data.second, plotHeight, kValueTickPixels);
      // An automatic value axis is rounded out to whole steps. Data 0.3 to 7.3 with step 2 gives
      // floor(0.15)·2 = 0 and ceil(3.65)·2 = 8, so the axis shows 0 to 8.
      range = {std::floor(data.first / step + 1e-9) * step,
               std::ceil(data.second / step - 1e-9) * step};
      // Guard keeping the range non-empty if rounding makes both ends meet.
      if (range.first == range.second) range.second += step;
      ticks = linearTicks(settings, range.first, range.second, step);
    } else {
      range = {settings.minimum, settings.maximum};
      // A fixed range whose maximum is not above its minimum becomes minimum to minimum + 1. Its
      // ends are not rounded, so ticks start at the first multiple of the step inside it.
      if (!(range.second > range.first)) range.second = range.first + 1;
      const double step =
          chooseStep(settings.increment, range.first, range.second, plotHeight, kValueTickPixels);
      ticks = linearTicks(settings, range.first, range.second, step);
    }
  };
  valueAxis(AxisId::Left, frame.left, frame.leftTicks);
  // The right axis exists only while at least one series is assigned to it.
  frame.showRight = hasSeriesOn(TChartSeries::Axis::Right);
  if (frame.showRight) valueAxis(AxisId::Right, frame.right, frame.rightTicks);

  // Horizontal room for a value axis: its widest tick label, a line for the rotated title if any,
  // and the tick mark with its gap.
  const auto labelWidth = [&](const TChartAxis& settings, const std::vector<TChartTick>& ticks) {
    double width = 0;
    if (settings.labels) {
      for (const TChartTick& tick : ticks)
        width = std::max(width, metrics.horizontalAdvance(tick.label));
    }
    if (!settings.title.isEmpty()) width += lineHeight + 2;
    return width + kTickLength + kLabelGap;
  };
  double left = target.left() + kMargin + labelWidth(m_left, frame.leftTicks);
  double right = target.right() - kMargin;
  right -= frame.showRight ? labelWidth(m_right, frame.rightTicks)
                           : metrics.horizontalAdvance(QStringLiteral("000")) / 2;
  const double plotWidth = std::max(10.0, right - left);
  frame.plot = QRectF(left, top, plotWidth, plotHeight);

  // The bottom axis last, with the plot's width known.
  const TChartAxis& base = m_bottom;
  // Unlike the value axes, an automatic bottom axis shows the plain data range without rounding
  // out to ticks.
  frame.bottom = base.automatic ? dataRange(AxisId::Bottom)
                                : std::pair<double, double>(base.minimum, base.maximum);
  if (base.logarithmic) {
    // A logarithmic range falls back to low 1 and a high one decade above low when the ends cannot
    // be shown.
    if (!(frame.bottom.first > 0)) frame.bottom.first = 1;
    if (!(frame.bottom.second > frame.bottom.first)) frame.bottom.second = frame.bottom.first * 10;
    frame.bottomTicks = logTicks(base, frame.bottom.first, frame.bottom.second);
  } else {
    if (!(frame.bottom.second > frame.bottom.first)) frame.bottom.second = frame.bottom.first + 1;
    const double step = chooseStep(base.increment, frame.bottom.first, frame.bottom.second,
                                   plotWidth, kBottomTickPixels);
    frame.bottomTicks = linearTicks(base, frame.bottom.first, frame.bottom.second, step);
  }
  return frame;
}

// Computed from the widget's current size and font, so it can differ from the axes of a picture
// rendered at another size by toImage or exportPng.
std::pair<double, double> TChart::range(AxisId id) const {
  const Frame frame = frameFor(QRectF(QPointF(0, 0), QSizeF(size())));
  switch (id) {
    case AxisId::Bottom:
      return frame.bottom;
    case AxisId::Left:
      return frame.left;
    case AxisId::Right:
      return frame.right;
  }
  return frame.left;
}

std::vector<TChartTick> TChart::ticks(AxisId id) const {
  const Frame frame = frameFor(QRectF(QPointF(0, 0), QSizeF(size())));
  switch (id) {
    case AxisId::Bottom:
      return frame.bottomTicks;
    case AxisId::Left:
      return frame.leftTicks;
    case AxisId::Right:
      return frame.rightTicks;
  }
  return {};
}

void TChart::render(QPainter& painter, const QRectF& target) const {
  const Frame frame = frameFor(target);
  const QRectF& plot = frame.plot;
  painter.save();
  // Everything is drawn inside the target; save and the final restore leave the painter's clip,
  // pen and hints as the caller had them.
  painter.setClipRect(target);
  painter.fillRect(target, Qt::white);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const QFontMetricsF metrics(frame.font);

  if (!m_title.isEmpty()) {
    painter.setFont(frame.titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(target.left(), target.top() + kMargin, target.width(),
                            QFontMetricsF(frame.titleFont).height()),
                     Qt::AlignHCenter | Qt::AlignTop, m_title);
  }
  if (!m_foot.isEmpty()) {
    painter.setFont(frame.footFont);
    painter.setPen(m_footColor);
    const double height = QFontMetricsF(frame.footFont).height();
    painter.drawText(
        QRectF(target.left(), target.bottom() - kMargin - height, target.width(), height),
        Qt::AlignHCenter | Qt::AlignBottom, m_foot);
  }

  painter.fillRect(plot, m_backWall);
  const Scale xScale{frame.bottom.first, frame.bottom.second, m_bottom.logarithmic, plot.left(),
                     plot.width()};
  // Value axes start at the plot's bottom with a negative length, so larger values are drawn
  // higher.
  const Scale leftScale{frame.left.first, frame.left.second, false, plot.bottom(), -plot.height()};
  const Scale rightScale{frame.right.first, frame.right.second, false, plot.bottom(),
                         -plot.height()};

  // Grid lines of the bottom and left axes, then the frame.
  painter.setFont(frame.font);
  // Pen width 0 is Qt's cosmetic one-pixel pen at any scale. Only the bottom and left axes get
  // grid lines.
  painter.setPen(QPen(QColor(200, 200, 200), 0, Qt::DotLine));
  for (const TChartTick& tick : frame.bottomTicks) {
    const double x = xScale.map(tick.value);
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
  }
  for (const TChartTick& tick : frame.leftTicks) {
    const double y = leftScale.map(tick.value);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
  }
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(plot);

  // Tick marks and labels; a label that would overlap the previous one is left out.
  const double lineHeight = metrics.height();
  QRectF previous;
  for (const TChartTick& tick : frame.bottomTicks) {
    const double x = xScale.map(tick.value);
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
    if (!m_bottom.labels || tick.label.isEmpty()) continue;
    const double width = metrics.horizontalAdvance(tick.label);
    const QRectF box(x - width / 2, plot.bottom() + kTickLength + kLabelGap, width, lineHeight);
    // Compared only with the last label drawn. With 50-pixel labels 40 pixels apart, the next box
    // starts 15 pixels past the previous one's centre, inside its right half plus the 4-pixel gap,
    // so every other label is left out.
    if (!previous.isNull() && box.left() < previous.right() + 4) continue;
    painter.drawText(box, Qt::AlignCenter, tick.label);
    previous = box;
  }
  const auto valueLabels = [&](const std::vector<TChartTick>& ticks, const Scale& scale,
                               const TChartAxis& settings, bool onRight) {
    QRectF last;
    double widest = 0;
    const double side = onRight ? plot.right() : plot.left();
    // Tick marks point away from the plot: leftwards on the left axis, rightwards on the right.
    const double out = onRight ? 1 : -1;
    for (const TChartTick& tick : ticks) {
      const double y = scale.map(tick.value);
      painter.drawLine(QPointF(side, y), QPointF(side + out * kTickLength, y));
      if (!settings.labels || tick.label.isEmpty()) continue;
      const double width = metrics.horizontalAdvance(tick.label);
      widest = std::max(widest, width);
      const double x =
          onRight ? side + kTickLength + kLabelGap : side - kTickLength - kLabelGap - width;
      const QRectF box(x, y - lineHeight / 2, width, lineHeight);
      // Skipped when the box comes within a pixel of the last label drawn vertically.
      if (!last.isNull() && box.bottom() > last.top() - 1 && box.top() < last.bottom() + 1) {
        continue;
      }
      painter.drawText(box, (onRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                       tick.label);
      last = box;
    }
    if (!settings.title.isEmpty()) {
      const double distance = kTickLength + kLabelGap + widest + 2;
      painter.save();
      // The title sits just beyond the widest label; the left one is rotated to read upwards, the
      // right one downwards.
      painter.translate(side + out * (distance + lineHeight / 2), plot.center().y());
      painter.rotate(onRight ? 90 : -90);
      painter.drawText(QRectF(-plot.height() / 2, -lineHeight / 2, plot.height(), lineHeight),
                       Qt::AlignCenter, settings.title);
      painter.restore();
    }
  };
  valueLabels(frame.leftTicks, leftScale, m_left, false);
  if (frame.showRight) valueLabels(frame.rightTicks, rightScale, m_right, true);
  if (!m_bottom.title.isEmpty()) {
    // Below the bottom labels, or directly below the tick marks when labels are off.
    const double y = plot.bottom() + kTickLength + kLabelGap + (m_bottom.labels ? lineHeight : 0);
    painter.drawText(QRectF(plot.left(), y + 2, plot.width(), lineHeight), Qt::AlignCenter,
                     m_bottom.title);
  }

  // The series, clipped to the plot area; a value the axis cannot show breaks a line.
  painter.save();
  // One pixel beyond the plot so lines on its edge stay whole; intersected with the target clip
  // set above.
  painter.setClipRect(plot.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
  for (const TChartSeries& series : m_series) {
    const Scale& yScale = series.axis == TChartSeries::Axis::Right ? rightScale : leftScale;
    const auto shows = [&](QPointF p) { return xScale.shows(p.x()) && yScale.shows(p.y()); };
    const auto mapped = [&](QPointF p) { return QPointF(xScale.map(p.x()), yScale.map(p.y())); };
    if (series.style == TChartSeries::Style::Line) {
      painter.setPen(QPen(series.color, 1.0));
      painter.setBrush(Qt::NoBrush);
      QPolygonF run;
      const auto flush = [&]() {
        if (run.size() > 1) painter.drawPolyline(run);
        run.clear();
      };
      // Tracks the previous point even when it could not be shown, so the wrap check always
      // compares neighbours in the stored order.
      const QPointF* last = nullptr;
      for (const QPointF& point : series.points) {
        if (!shows(point)) {
          flush();
        } else {
          if (last != nullptr && series.wrapRange > 0 &&
              std::fabs(point.y() - last->y()) > series.wrapRange / 2) {
            flush();
          }
          run << mapped(point);
        }
        last = &point;
      }
      flush();
    } else {
      // Point series are 6-pixel squares with a darker outline; unshowable points are simply
      // skipped.
      painter.setPen(QPen(series.color.darker(150), 1.0));
      painter.setBrush(series.color);
      for (const QPointF& point : series.points) {
        if (shows(point)) painter.drawRect(QRectF(mapped(point) - QPointF(3, 3), QSizeF(6, 6)));
      }
    }
  }
  painter.restore();

  // The legend: a box in the plot's upper right corner.
  std::vector<const TChartSeries*> entries;
  if (m_legendVisible) {
    for (const TChartSeries& series : m_series) {
      if (series.inLegend) entries.push_back(&series);
    }
  }
  if (!entries.empty()) {
    double width = 0;
    for (const TChartSeries* series : entries) {
      width = std::max(width, metrics.horizontalAdvance(series->title));
    }
    const double swatch = 16;
    // The box's right edge lies 6 pixels inside the plot: its left is at width + swatch + 18 from
    // the right and its width is width + swatch + 12.
    const QRectF box(plot.right() - width - swatch - 18, plot.top() + 6, width + swatch + 12,
                     entries.size() * lineHeight + 6);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    double y = box.top() + 3;
    for (const TChartSeries* series : entries) {
      const double middle = y + lineHeight / 2;
      painter.setPen(QPen(series->color, series->style == TChartSeries::Style::Line ? 2 : 1));
      if (series->style == TChartSeries::Style::Line) {
        painter.drawLine(QPointF(box.left() + 4, middle), QPointF(box.left() + 4 + swatch, middle));
      } else {
        painter.setBrush(series->color);
        painter.drawRect(QRectF(box.left() + 4 + swatch / 2 - 3, middle - 3, 6, 6));
      }
      painter.setPen(Qt::black);
      painter.drawText(QRectF(box.left() + 8 + swatch, y, width, lineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, series->title);
      y += lineHeight;
    }
  }
  painter.restore();
}

QImage TChart::toImage(QSize size) const {
  if (size.isEmpty()) size = this->size();
  // Filled white first, so a picture rendered with the premultiplied alpha format has no
  // transparent pixels.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

namespace {

// Writes a picture or document made in memory with the safe-write helper: a failed save leaves the
// file that was there as it was.
void writeExport(const QString& path, const QByteArray& bytes) {
  safeWriteFile(QFile::encodeName(path).toStdString(),
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

// Encoded in memory first, so an encoder failure throws before the file on disk is touched.
void TChart::exportPng(const QString& path, QSize size) const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(toImage(size))) {
    throw std::runtime_error(
        QStringLiteral("Cannot write %1: %2").arg(path, writer.errorString()).toStdString());
  }
  writeExport(path, bytes);
}

void TChart::exportPdf(const QString& path) const {
  // One page the chart's size: a pixel becomes a point, and the fonts keep their pixel sizes, so
  // the page looks like the chart on the screen.
  const QSize pixels = size().isEmpty() ? sizeHint() : size();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    // At 72 dpi one pixel is one point, so the page size in points equals the chart size in
    // pixels.
    writer.setResolution(72);
    writer.setPageSize(
        QPageSize(QSizeF(pixels), QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("Kalvex"));
    writer.setTitle(m_title);
    QPainter painter;
    if (!painter.begin(&writer)) {
      throw std::runtime_error(QStringLiteral("Cannot write %1").arg(path).toStdString());
    }
    render(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
  }
  writeExport(path, bytes);
}

// Each series ends with a blank line, so series stay separated when the text is pasted elsewhere.
QString TChart::seriesText() const {
  QString text;
  for (const TChartSeries& series : m_series) {
    text += series.title + QStringLiteral("\nX\tY\n");
    for (const QPointF& point : series.points) {
      text +=
          plainNumber(point.x()) + QLatin1Char('\t') + plainNumber(point.y()) + QLatin1Char('\n');
    }
    text += QLatin1Char('\n');
  }
  return text;
}

void TChart::copyToClipboard() const {
  // Ownership of the mime data passes to the clipboard with setMimeData; the picture is made at
  // the widget's current size.
  auto* data = new QMimeData;
  data->setImageData(toImage());
  data->setText(seriesText());
  QApplication::clipboard()->setMimeData(data);
}

void TChart::setFileDialogs(SaveNameFunction saveName, ErrorFunction showError) {
  m_saveName = std::move(saveName);
  m_showError = std::move(showError);
}

// The lambdas hold `dialogs` by reference, so the dialogs object must outlive the chart.
void TChart::setFileDialogs(TUserDialogs& dialogs) {
  setFileDialogs(
      [this, &dialogs](const QString&, const QString& filter) {
        const QString path = dialogs.saveFileName(window(), filter, QString());
        // The program's save dialog leaves the question of overwriting to its caller.
        if (!path.isEmpty() && QFileInfo::exists(path) &&
            dialogs.askYesNoCancel(window(), QStringLiteral("OK to overwrite %1").arg(path)) !=
                TUserDialogs::Answer::Yes) {
          // A No or Cancel answer returns an empty name, which the context menu treats as a
          // cancelled save.
          return QString();
        }
        return path;
      },
      [this, &dialogs](const QString& message) { dialogs.error(window(), message); });
}

void TChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  render(painter, QRectF(rect()));
}

void TChart::contextMenuEvent(QContextMenuEvent* event) {
  // A new menu is built on each right click, so commands follow the current file dialog setup.
  QMenu menu(this);
  fillContextMenu(menu);
  menu.exec(event->globalPos());
}

void TChart::fillContextMenu(QMenu& menu) {
  menu.addAction(tr("&Copy"), this, [this] { copyToClipboard(); });
  // The save commands appear only after setFileDialogs has supplied a name function.
  if (m_saveName) {
    const auto save = [this](const QString& caption, const QString& filter, bool pdf) {
      const QString path = m_saveName(caption, filter);
      if (path.isEmpty()) return;
      try {
        // An export failure is caught here and shown through showError when one is set; nothing
        // escapes into Qt's event loop.
        pdf ? exportPdf(path) : exportPng(path);
      } catch (const std::exception& failure) {
        if (m_showError) m_showError(QString::fromUtf8(failure.what()));
      }
    };
    menu.addAction(tr("Save as &PNG..."), this,
                   [save] { save(tr("Save Chart as PNG"), tr("PNG pictures (*.png)"), false); });
    menu.addAction(tr("Save as P&DF..."), this,
                   [save] { save(tr("Save Chart as PDF"), tr("PDF documents (*.pdf)"), true); });
  }
}

}  // namespace kalvex
