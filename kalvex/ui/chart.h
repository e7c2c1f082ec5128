// The chart of every kalvex worksheet: line and point series against a linear or logarithmic
// bottom axis and a left and an optional right value axis, with a title, a foot text and a legend.
// It draws itself with QPainter, so the same picture goes to the screen, an image, a PDF page (as
// vectors and text) and the clipboard; tests read the series and the axes' ticks back.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QMenu;
class QPainter;

namespace kalvex {

class TUserDialogs;

// One data series.
struct TChartSeries {
  enum class Style { Line, Points };
  enum class Axis { Left, Right };

  QString title;
  Style style = Style::Line;
  QColor color = Qt::red;
  Axis axis = Axis::Left;
  bool inLegend = true;
  std::vector<QPointF> points;
  // For a line of values that wrap around (a phase in -180..180: 360): a step between neighbours
  // of more than half of this is a wrap, and no line is drawn across it.  0: every step drawn.
  double wrapRange = 0;
};

// One axis.  An automatic axis takes its range from the data of its series (a value axis rounded
// out to whole ticks); a fixed one shows minimum to maximum.
struct TChartAxis {
  QString title;
  bool logarithmic = false;  // bottom axis only
  bool automatic = true;
  double minimum = 0;
  double maximum = 1;
  // Tick step of a linear axis; 0 chooses 1, 2 or 5 times a power of ten for the axis's length.
  double increment = 0;
  bool labels = true;
  // The text of the tick at a value; an empty text leaves the tick unlabelled.  Without it a
  // linear axis writes plain numbers and a logarithmic one labels whole decades only.
  std::function<QString(double)> labelText;
};

// A tick of an axis and its label (empty when unlabelled).
struct TChartTick {
  double value;
  QString label;
};

class TChart : public QWidget {
  Q_OBJECT

 public:
  enum class AxisId { Bottom, Left, Right };

  explicit TChart(QWidget* parent = nullptr);

  QString title() const { return m_title; }
  void setTitle(const QString& title);
  QString foot() const { return m_foot; }
  void setFoot(const QString& foot);
  // The foot text's colour and whether it is italic (default black, upright).
  void setFootStyle(const QColor& color, bool italic);
  // The plot area's background (default white).
  void setBackWallColor(const QColor& color);
  void setLegendVisible(bool visible);

  // Adds a series and returns its index.
  int addSeries(const QString& title, TChartSeries::Style style, const QColor& color,
                TChartSeries::Axis axis = TChartSeries::Axis::Left, bool inLegend = true);
  int seriesCount() const { return static_cast<int>(m_series.size()); }
  const TChartSeries& series(int index) const { return m_series.at(index); }
  void addPoint(int series, double x, double y);
  void setPoints(int series, std::vector<QPointF> points);
  // Sets the series' wrap range (see TChartSeries::wrapRange).
  void setWrapRange(int series, double range);
  void clearSeries(int series);
  void clearAllSeries();

  // An axis's settings; the chart repaints after a change made through setAxis.
  const TChartAxis& axis(AxisId id) const;
  void setAxis(AxisId id, const TChartAxis& axis);

  // The range an axis shows for the current data, and its ticks in order.
  std::pair<double, double> range(AxisId id) const;
  std::vector<TChartTick> ticks(AxisId id) const;

  // Draws the chart into `target` (pixels of `painter`'s device).
  void render(QPainter& painter, const QRectF& target) const;
  // The chart as a picture of `size` pixels (the widget's size when empty).
  QImage toImage(QSize size = {}) const;
  // Writes a PNG picture, or a one-page PDF the size of the chart with lines and text as vectors.
  // The file is made in memory and saved with the safe-write helper, so a failed export leaves
  // the file that was there intact.  Both throw std::runtime_error naming the file and the reason
  // when the file cannot be written.
  void exportPng(const QString& path, QSize size = {}) const;
  void exportPdf(const QString& path) const;
  // Puts the picture and the series as tab-separated text on the clipboard.
  void copyToClipboard() const;
  // The series as text: per series its title, a header line and one "x<TAB>y" line per point.
  QString seriesText() const;

  // Offers "Save as PNG..." and "Save as PDF..." in the context menu: `saveName` asks for a file
  // name (empty when cancelled) and `showError` shows a failure.
  using SaveNameFunction = std::function<QString(const QString& caption, const QString& filter)>;
  using ErrorFunction = std::function<void(const QString& message)>;
  void setFileDialogs(SaveNameFunction saveName, ErrorFunction showError);
  // The same through the program's dialogs: its save dialog (with the question "OK to overwrite"
  // for an existing file) and its general error display, both with the chart's window as parent.
  void setFileDialogs(TUserDialogs& dialogs);
  // Adds the chart's commands to a menu (the context menu shows them).
  void fillContextMenu(QMenu& menu);

  QSize sizeHint() const override { return {480, 300}; }
  QSize minimumSizeHint() const override { return {160, 120}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  struct Frame;
  // Where everything goes in a target rectangle: plot area, axis ranges and ticks, fonts.
  Frame frameFor(const QRectF& target) const;
  TChartAxis& axisRef(AxisId id);
  bool hasSeriesOn(TChartSeries::Axis axis) const;
  std::pair<double, double> dataRange(AxisId id) const;

  QString m_title;
  QString m_foot;
  QColor m_footColor = Qt::black;
  bool m_footItalic = false;
  QColor m_backWall = Qt::white;
  bool m_legendVisible = true;
  std::vector<TChartSeries> m_series;
  TChartAxis m_bottom;
  TChartAxis m_left;
  TChartAxis m_right;
  SaveNameFunction m_saveName;
  ErrorFunction m_showError;
};

}  // namespace kalvex
