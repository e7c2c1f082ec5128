// Graph windows.
#include "ui/graph_window.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

#include "editing/edit_actions.h"
#include "graph/graph_axes.h"
#include "task/safe_write.h"
#include "ui/graph_variables_dialog.h"
#include "ui/help_window.h"
#include "ui/hold_button.h"
#include "ui/language.h"
#include "ui/task_document.h"
#include "ui/tool_icons.h"
#include "ui/user_dialogs.h"

namespace mobrik {
namespace {

// Converts a QString file name through QFile::encodeName, the local 8-bit file-name encoding, into
// the std::filesystem path that SafeWriteFile takes.
std::filesystem::path localPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Grid, tick marks and labels of both axes.
void drawAxes(QPainter& p, const PlotFrame& plot) {
  // The frame of the plot in widget pixels. Grid lines run inside it, while tick marks and labels
  // sit outside its bottom and left edges.
  const QRectF area(plot.left, plot.top, plot.width, plot.height);
  const QFontMetricsF metrics(p.font());
  const QColor grid(225, 225, 225), text(0, 0, 0);

  const AxisTicks x = ComputeAxisTicks(plot.minx, plot.maxx, plot.width);
  // This is the right edge of the last x label drawn. It starts far to the left, so the first
  // major label is always drawn. Example: labels 30 pixels wide at px 100 and 120 start at 85 and
  // 105. The first sets lastRight to 115, and the second is skipped because 105 < 115 + 4.
  double lastRight = -1e9;
  for (const AxisTick& tick : x.ticks) {
    const double px = plot.PixelX(tick.value);
    if (tick.major) {
      p.setPen(QPen(grid, 1));
      p.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
    }
    p.setPen(QPen(text, 1));
    // Major ticks reach 6 pixels below the frame and minor ticks 3. Only major ticks get a grid
    // line and a label.
    p.drawLine(QPointF(px, area.bottom()), QPointF(px, area.bottom() + (tick.major ? 6 : 3)));
    if (!tick.major) continue;
    const QString label = QString::fromStdString(tick.label);
    const double width = metrics.horizontalAdvance(label);
    const double left = px - width / 2;
    if (left < lastRight + 4) continue;  // it would overlap the label before
    p.drawText(QPointF(left, area.bottom() + 8 + metrics.ascent()), label);
    lastRight = left + width;
  }
  // The end label goes at the right end of the axis, one text line below the tick labels, so the
  // two cannot collide.
  if (!x.endLabel.empty()) {
    const QString label = QString::fromStdString(x.endLabel);
    p.drawText(QPointF(area.right() - metrics.horizontalAdvance(label),
                       area.bottom() + 10 + metrics.height() + metrics.ascent()),
               label);
  }

  const AxisTicks y = ComputeAxisTicks(plot.miny, plot.maxy, plot.height);
  // This is the top of the last y label drawn. It starts far below, so the first label is always
  // drawn. A later label is skipped unless its baseline is at least 2 pixels above that top.
  double lastTop = 1e9;
  for (const AxisTick& tick : y.ticks) {
    const double py = plot.PixelY(tick.value);
    if (tick.major) {
      p.setPen(QPen(grid, 1));
      p.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
    }
    p.setPen(QPen(text, 1));
    p.drawLine(QPointF(area.left() - (tick.major ? 6 : 3), py), QPointF(area.left(), py));
    if (!tick.major) continue;
    const QString label = QString::fromStdString(tick.label);
    // The baseline is placed so that the label's ascent is centred on the tick line.
    const double baseline = py + metrics.ascent() / 2 - 1;
    if (baseline > lastTop - 2) continue;
    p.drawText(QPointF(area.left() - 8 - metrics.horizontalAdvance(label), baseline), label);
    lastTop = baseline - metrics.ascent();
  }
  if (!y.endLabel.empty()) {
    // The end label of the y axis goes above the frame's top-left corner, kept at least 2 pixels
    // from the widget's left edge.
    p.drawText(QPointF(std::max(2.0, area.left() - 30), area.top() - 8),
               QString::fromStdString(y.endLabel));
  }
  // The frame is drawn last, with no brush, so it lies over the ends of the grid lines.
  p.setPen(QPen(text, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(area);
}

void drawCurve(QPainter& p, const PlotFrame& plot, const std::vector<float>& xs,
               const std::vector<float>& ys, const QColor& colour) {
  // Only as many points as the shorter series has are drawn, so mismatched lengths never index
  // past either vector. Two empty series draw nothing.
  const std::size_t count = std::min(xs.size(), ys.size());
  if (count == 0) return;
  QPolygonF line;
  line.reserve(static_cast<int>(count));
  for (std::size_t i = 0; i < count; ++i) {
    // Each pixel position is taken relative to the plot's top-left corner, passed through
    // ClampToPlot, then shifted back.
    line << QPointF(plot.left + ClampToPlot(plot.PixelX(xs[i]) - plot.left),
                    plot.top + ClampToPlot(plot.PixelY(ys[i]) - plot.top));
  }
  p.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // A single sample is drawn as a point rather than as a polyline.
  if (count == 1) {
    p.drawPoint(line.front());
  } else {
    p.drawPolyline(line);
  }
}

}  // namespace

// The lowest byte is red, the next green, the third blue, and any higher bits are dropped.
// Example: 0x804020 gives red 32, green 64, blue 128.
QColor GraphColour(int colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void DrawGraph(QPainter& p, const GraphWindowData& window, const GraphSamples& samples,
               const PlotMargins& margins, const QSize& size) {
  p.fillRect(QRect(QPoint(0, 0), size), QColor(255, 255, 255));
  const PlotFrame plot = PlotFrame::Of(window, margins, size.width(), size.height());
  // Axes and grid are drawn without antialiasing. Only the curves, drawn inside the save/restore
  // below, use it.
  p.setRenderHint(QPainter::Antialiasing, false);
  drawAxes(p, plot);
  p.save();
  // The clip is one pixel larger than the plot on every side, so points clamped to the border
  // still show on the frame line. The restore ends both the clip and the antialiasing.
  p.setClipRect(QRectF(plot.left, plot.top, plot.width, plot.height).adjusted(-1, -1, 1, 1));
  p.setRenderHint(QPainter::Antialiasing, true);
  // A variable with nr > 0 is set. When both are set, variable 1 or 2 as abscissa plots the other
  // variable against it, in that other variable's colour. In every other case, each set variable
  // is plotted against time.
  const bool first = window.variable1.nr > 0, second = window.variable2.nr > 0;
  if (window.variable == 1 && first && second) {
    drawCurve(p, plot, samples.value1, samples.value2, GraphColour(window.variable2.color));
  } else if (window.variable == 2 && first && second) {
    drawCurve(p, plot, samples.value2, samples.value1, GraphColour(window.variable1.color));
  } else {
    if (first)
      drawCurve(p, plot, samples.time, samples.value1, GraphColour(window.variable1.color));
    if (second)
      drawCurve(p, plot, samples.time, samples.value2, GraphColour(window.variable2.color));
  }
  p.restore();
}

// Mouse tracking delivers moves without a pressed button, for the readout. The plot paints every
// pixel through DrawGraph's white fill, hence the opaque paint attribute. It takes the focus so
// that keys it does not handle go on to the window's keyPressEvent.
TGraphPlot::TGraphPlot(TGraphWindow& window) : QWidget(&window), m_window(window) {
  setObjectName("GraphPlot");
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void TGraphPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawGraph(painter, m_window.data(), m_window.samples(), m_window.margins(), size());
}

void TGraphPlot::mouseMoveEvent(QMouseEvent* event) {
  m_window.pointerAt(event->position());
  QWidget::mouseMoveEvent(event);
}

TGraphWindow::TGraphWindow(TTaskDocument& document, TUserDialogs& dialogs, int index,
                           QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_document(document),
      m_dialogs(dialogs),
      m_index(index),
      m_plot(new TGraphPlot(*this)),
      m_panel1(new QLabel(this)),
      m_panel2(new QLabel(this)) {
  setObjectName("GraphWindow");
  Caption(this, "windowTitle", TextId::GraphTitle);
  SetHelpContext(this, help::kGraphWindow);
  setAttribute(Qt::WA_DeleteOnClose);

  auto* toolBar = new QToolBar(this);
  toolBar->setIconSize(QSize(24, 24));
  // Each hold button's step signal calls one range method with its direction. The button is also
  // kept in m_holdButtons so that stopHolding can stop it.
  const auto holdButton = [&](const char* name, ToolIcon icon, TextId hint,
                              void (TGraphWindow::*act)(int)) {
    auto* button = new THoldButton(toolBar);
    button->setObjectName(name);
    button->setIcon(ToolIconPicture(icon));
    Caption(button, "toolTip", hint);
    connect(button, &THoldButton::step, this, act);
    toolBar->addWidget(button);
    m_holdButtons << button;
  };
  holdButton("OrdinateScaleButton", ToolIcon::OrdinateScale,
TextId::HintOrdinateScale, &TGraphWindow::scaleOrdinate);
  holdButton("AbscissaScaleButton", ToolIcon::AbscissaScale,
TextId::HintAbscissaScale, &TGraphWindow::scaleAbscissa);
  holdButton("LeftRightButton", ToolIcon::RightLeft,
             TextId::HintGraphLeftRight, &TGraphWindow::shiftAbscissa);
  holdButton("UpDownButton", ToolIcon::UpDown, TextId::HintGraphUpDown,
             &TGraphWindow::shiftOrdinate);
  holdButton("ZoomButton", ToolIcon::Zoom, TextId::HintGraphZoom, &TGraphWindow::zoom);
  holdButton("LeftBorderButton", ToolIcon::LeftBorder,
             TextId::HintLeftBorder, &TGraphWindow::shiftLeftBorder);
  toolBar->addSeparator();
  const auto command = [&](const char* name, ToolIcon icon, TextId hint,
                           void (TGraphWindow::*act)()) {
    // The action is returned so that the variables action can be kept and disabled during a run.
    QAction* action = toolBar->addAction(ToolIconPicture(icon), QString(), this, act);
    action->setObjectName(name);
    Caption(action, "text", hint);
    return action;
  };
  m_variablesAction =
      command("SetVariables", ToolIcon::GraphVariables, TextId::HintGraphVariables,
              &TGraphWindow::SetVariables);
  command("CopyGraph", ToolIcon::Copy, TextId::HintCopyGraph, &TGraphWindow::CopyToClipboard);
  command("ExportSamples", ToolIcon::ExportCsv, TextId::HintExportSamples,
          &TGraphWindow::ExportSamples);
  command("SavePicture", ToolIcon::SavePicture, TextId::HintSavePicture,
          &TGraphWindow::SavePicture);

  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  m_panel1->setObjectName("StatusPanel1");
  m_panel2->setObjectName("StatusPanel2");
  // The first panel gets a fixed minimum width, and the second takes the remaining stretch.
  m_panel1->setMinimumWidth(150);
  status->addWidget(m_panel1);
  status->addWidget(m_panel2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolBar);
  layout->addWidget(m_plot, 1);
  layout->addWidget(status);
  m_plot->setFocus();
}

// The entry is looked up by m_index on every call, because setIndex can change the index and the
// vector can change. at() throws std::out_of_range for a stale index.
GraphWindowData& TGraphWindow::data() {
  return m_document.task.graphWindows.at(static_cast<std::size_t>(m_index));
}

const GraphWindowData& TGraphWindow::data() const {
  return m_document.task.graphWindows.at(static_cast<std::size_t>(m_index));
}

QString TGraphWindow::statusText(int panel) const {
  return panel == 1 ? m_panel1->text() : m_panel2->text();
}

// Rejecting an open variables dialog applies none of its choices. Only the time series reserves
// capacity.
void TGraphWindow::startRun(int capacity) {
  if (m_dialog != nullptr) m_dialog->reject();
  m_samples = GraphSamples{};
  m_samples.capacity = capacity;
  m_samples.time.reserve(static_cast<std::size_t>(capacity));
  m_running = true;
  m_variablesAction->setEnabled(false);
  changed();
}

// The three series grow together, so index i means the same frame in each. Every sample asks for a
// repaint, and update() coalesces these.
void TGraphWindow::addSample(float time, float value1, float value2) {
  m_samples.time.push_back(time);
  m_samples.value1.push_back(value1);
  m_samples.value2.push_back(value2);
  changed();
}

void TGraphWindow::endRun() {
  m_running = false;
  m_variablesAction->setEnabled(true);
  changed();
}

void TGraphWindow::changed() { m_plot->update(); }

// The image is rendered at the device pixel ratio, so the copy matches the screen's sharpness. It
// uses the same DrawGraph inputs as paintEvent.
QImage TGraphWindow::picture() const {
  const qreal ratio = m_plot->devicePixelRatioF();
  QImage image(m_plot->size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  DrawGraph(painter, data(), m_samples, m_margins, m_plot->size());
  painter.end();
  return image;
}

// Positions outside the frame, edges included, leave the reference point and both panels
// unchanged.
void TGraphWindow::pointerAt(const QPointF& position) {
  const PlotFrame plot = PlotFrame::Of(data(), m_margins, m_plot->width(), m_plot->height());
  if (position.x() < plot.left || position.x() > plot.left + plot.width ||
      position.y() < plot.top || position.y() > plot.top + plot.height) {
    return;
  }
  const double x = plot.ValueX(position.x()), y = plot.ValueY(position.y());
  m_reference = QPointF(x, y);
  Caption(m_panel1, "text", TextId::ChooseReferencePoint);
  m_panel2->setText(
      QString::fromStdString(MouseReadout(x, plot.ResolutionX(), y, plot.ResolutionY())));
}

namespace {
// Without a reference point no centre is passed, and ScaleRange decides the centre.
std::optional<double> centreOf(const std::optional<QPointF>& reference, bool abscissa) {
  if (!reference) return std::nullopt;
  return abscissa ? reference->x() : reference->y();
}
// With kZoomFactor f, direction +1 passes 1/f and -1 passes f, so one step each way multiplies to
// 1.
double zoomFactor(int direction) { return direction > 0 ? 1.0 / kZoomFactor : kZoomFactor; }
}  // namespace

void TGraphWindow::scaleOrdinate(int direction) {
  GraphWindowData& d = data();
  ScaleRange(d.miny, d.maxy, zoomFactor(direction), centreOf(m_reference, false));
  changed();
}

void TGraphWindow::scaleAbscissa(int direction) {
  GraphWindowData& d = data();
  ScaleRange(d.minx, d.maxx, zoomFactor(direction), centreOf(m_reference, true));
  changed();
}

// Both ranges are scaled by the same factor about the same reference point.
void TGraphWindow::zoom(int direction) {
  GraphWindowData& d = data();
  ScaleRange(d.minx, d.maxx, zoomFactor(direction), centreOf(m_reference, true));
  ScaleRange(d.miny, d.maxy, zoomFactor(direction), centreOf(m_reference, false));
  changed();
}

void TGraphWindow::shiftAbscissa(int direction) {
  GraphWindowData& d = data();
  ShiftRange(d.minx, d.maxx, direction * kShiftFraction);
  changed();
}

void TGraphWindow::shiftOrdinate(int direction) {
  GraphWindowData& d = data();
  ShiftRange(d.miny, d.maxy, direction * kShiftFraction);
  changed();
}

// Only the window's margins change. The data ranges stay as they are.
void TGraphWindow::shiftLeftBorder(int direction) {
  m_margins.left = ShiftedLeftMargin(m_margins.left, direction, m_plot->width());
  changed();
}

// The dialog does not open during a run or while one is already open. A set lesson gate can also
// refuse it. open() shows it window-modal without blocking.
void TGraphWindow::SetVariables() {
  if (m_running || m_dialog != nullptr) return;
  if (m_lessonGate && !m_lessonGate(action::kGraphVariables)) return;
  m_dialog = new TGrVarForm(data(), m_document.task.BodyCount(), m_dialogs, this);
  connect(m_dialog, &QDialog::accepted, this, &TGraphWindow::applyVariables);
  // deleteLater rather than delete, because finished is emitted from inside the dialog's own
  // done(). Clearing the pointer lets SetVariables open a new dialog.
  connect(m_dialog, &QDialog::finished, this, [this] {
    m_dialog->deleteLater();
    m_dialog = nullptr;
  });
  m_dialog->open();
}

void TGraphWindow::applyVariables() {
  // Choices are not applied during a run, nor once the dialog pointer has been cleared.
  if (m_dialog == nullptr || m_running) return;
  m_dialog->applyTo(data());
  changed();
}

void TGraphWindow::CopyToClipboard() { QApplication::clipboard()->setImage(picture()); }

void TGraphWindow::ExportSamples() {
  guarded(m_dialogs, this, [&] {
    const QString name = m_dialogs.saveFileName(
        this, Text(TextId::ExportSamplesCaption),
        Text(TextId::CsvFilter), QStringLiteral("csv"));
    // An empty name means the save dialog was cancelled.
    if (name.isEmpty()) return;
    const std::string csv = GraphSamplesCsv(data(), m_samples);
    if (const std::optional<FileWriteError> failure = SafeWriteFile(localPath(name), csv)) {
      m_dialogs.message(this,
                        Text(TextId::CanNotSaveFile) + name +
                            ">: " + QString::fromStdString(failure->reason),
                        MessageIcon::Warning);
    }
  });
}

void TGraphWindow::SavePicture() {
  guarded(m_dialogs, this, [&] {
    const QString name = m_dialogs.saveFileName(
        this, Text(TextId::SavePictureCaption),
        Text(TextId::PngFilter), QStringLiteral("png"));
    if (name.isEmpty()) return;
    // The PNG is encoded into memory first, so that it is written through the same SafeWriteFile
    // path as the CSV export.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture().save(&buffer, "PNG");
    if (const std::optional<FileWriteError> failure =
            SafeWriteFile(localPath(name), std::string(bytes.constData(), bytes.size()))) {
      m_dialogs.message(this,
                        Text(TextId::CanNotSaveFile) + name +
                            ">: " + QString::fromStdString(failure->reason),
                        MessageIcon::Warning);
    }
  });
}

// Stops every press-and-hold button, so that no further steps arrive.
void TGraphWindow::stopHolding() {
  for (THoldButton* button : m_holdButtons) button->stop();
}

// Arrow keys follow the buttons' convention: Right and Up are +1. Plus and minus zoom only from
// the keypad. Any other key, including the main keyboard's plus and minus, goes to the base
// handler.
void TGraphWindow::keyPressEvent(QKeyEvent* event) {
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  switch (event->key()) {
    case Qt::Key_Left:
      shiftAbscissa(-1);
      break;
    case Qt::Key_Right:
      shiftAbscissa(1);
      break;
    case Qt::Key_Up:
      shiftOrdinate(1);
      break;
    case Qt::Key_Down:
      shiftOrdinate(-1);
      break;
    case Qt::Key_Plus:
      if (!keypad) return QWidget::keyPressEvent(event);
      zoom(1);
      break;
    case Qt::Key_Minus:
      if (!keypad) return QWidget::keyPressEvent(event);
      zoom(-1);
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  event->accept();
}

// Hold buttons are stopped and the dialog is rejected before closed is emitted. With
// WA_DeleteOnClose the window is then deleted.
void TGraphWindow::closeEvent(QCloseEvent* event) {
  stopHolding();
  if (m_dialog != nullptr) m_dialog->reject();
  emit closed(this);
  QWidget::closeEvent(event);
}

}  // namespace mobrik
