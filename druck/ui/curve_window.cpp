// The diagram window of the pressure-drop curve.
#include "ui/curve_window.h"

#include "files/safe_write.h"
#include "project/diagram_axis.h"
#include "ui/common_dialogs.h"
#include "ui/message_service.h"
#include "ui/text.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace druck {
namespace {

// A landscape A4 page with margins of 15 mm, as the diagram is printed.
QPageLayout landscapePage() {
  // The margins are in millimetres because of the last argument. The PDF writer and the printer
  // both take this one layout, so a saved PDF page and a printed page have the same geometry.
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

// Pixels of the paint device per pixel of a 96 dpi screen, for pens and gaps.
qreal deviceScale(const QPainter& painter) {
  // This factor scales the screen-sized pens and gaps to the device. A device reporting 300 dpi
  // gives 300 / 96 = 3.125, so the 6-pixel gap becomes about 19 device pixels. Without a device
  // the factor stays 1.
  return painter.device() != nullptr ? painter.device()->logicalDpiY() / 96.0 : 1.0;
}

// Starts from the application font so the family follows the program, and sets only the size and
// the weight. Point sizes already follow the device's resolution, which pixel gaps do not.
QFont pointFont(qreal points, bool bold = false) {
  QFont font = QApplication::font();
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Returns the message of SafeWriteFile as a QString. An empty string means the write succeeded,
// and reportWrite relies on that to stay silent.
QString writeBytes(const QString& fileName, const QByteArray& bytes) {
  const std::string error =
      SafeWriteFile(fileName.toStdString(), std::string_view(bytes.constData(), bytes.size()));
  return QString::fromStdString(error);
}

}  // namespace

// ---- the plot ---------------------------------------------------------------------------------

void PaintDiagram(QPainter& painter, const QRectF& area, const CurveData& data,
                  const DiagramUnits& units) {
  // Without points there is no flow range for the horizontal axis: front() and back() below need
  // at least one point. So nothing is painted, not even the frame.
  if (data.points.empty()) return;
  // Pen, brush, clip and render hints are all changed below; save/restore hands the caller's
  // painter back unchanged. Every early return after this line must call restore as well.
  painter.save();
  const qreal px = deviceScale(painter);
  // Metrics are measured on the painter's device, so text heights are in the same device pixels as
  // px and gap.
  const QFontMetricsF metrics(painter.font(), painter.device());
  const qreal line = metrics.height();
  const qreal gap = 6 * px;

  // The pressure range is converted into the display unit before the axis is divided, so ticks
  // fall on round values of that unit. The flow axis spans from the first point's flow to the last
  // point's.
  const AxisDivision y =
      DivideAxis(data.dpMin * units.factor, data.dpMax * units.factor, AxisKind::Vertical);
  const AxisDivision x =
      DivideAxis(data.points.front().flow, data.points.back().flow, AxisKind::Horizontal);
  // The widest label of each axis sets the margin reserved for it. Each axis has count + 1 labels,
  // one on each division boundary.
  qreal yLabelWidth = 0;
  for (int i = 0; i <= y.count; ++i) {
    yLabelWidth = std::max(yLabelWidth, metrics.horizontalAdvance(toQString(AxisLabel(y, i))));
  }
  qreal xLabelWidth = 0;
  for (int i = 0; i <= x.count; ++i) {
    xLabelWidth = std::max(xLabelWidth, metrics.horizontalAdvance(toQString(AxisLabel(x, i))));
  }
  // The left margin holds the rotated title line, two gaps and the widest pressure label. The top
  // margin is half a line so the top label is not cut off. The right margin is half the widest
  // flow label, because that label is centred on the last tick. The bottom margin holds the label
  // line, the title line and three gaps.
  const QRectF plot = area.adjusted(line + 2 * gap + yLabelWidth, line / 2 + gap,
                                    -(xLabelWidth / 2 + gap), -(2 * line + 3 * gap));
  // An area smaller than these margins leaves no plot. Painting stops here rather than mapping
  // values onto a zero or negative width.
  if (plot.width() <= 0 || plot.height() <= 0) {
    painter.restore();
    return;
  }
  // These are linear maps from a value to a device position. For x from 0 to 100 on a plot 400
  // wide whose left edge is at 50, the value 25 lands at 50 + 0.25 * 400 = 150. mapY measures from
  // the bottom because device y grows downward.
  const auto mapX = [&](double v) {
    return plot.left() + (v - x.start) / (x.end() - x.start) * plot.width();
  };
  const auto mapY = [&](double v) {
    return plot.bottom() - (v - y.start) / (y.end() - y.start) * plot.height();
  };

  // Grid and labels; labels that would run into each other are thinned out.
  const QPen grid(QColor(205, 205, 205), px, Qt::DashLine);
  const QPen text(Qt::black);
  // The stride is how many divisions one label needs. Labels 60 px wide plus a 6 px gap, on
  // divisions 30 px apart, give ceil(66 / 30) = 3, so only every third label is drawn. The stride
  // is never below 1.
  const int xStride =
      std::max(1, static_cast<int>(std::ceil((xLabelWidth + gap) / (plot.width() / x.count))));
  const int yStride =
      std::max(1, static_cast<int>(std::ceil((line + gap / 2) / (plot.height() / y.count))));
  for (int i = 0; i <= x.count; ++i) {
    const qreal at = mapX(x.value(i));
    painter.setPen(grid);
    // Only inner grid lines are drawn, because the first and last would lie under the frame drawn
    // afterwards.
    if (i > 0 && i < x.count) painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
    // Every division gets its grid line, but only multiples of the stride get a label, so the
    // label at the axis start is always kept.
    if (i % xStride != 0) continue;
    painter.setPen(text);
    // The box is twice the widest label wide and centred on the tick, so any label fits once
    // centred.
    painter.drawText(QRectF(at - xLabelWidth, plot.bottom() + gap, 2 * xLabelWidth, line),
                     Qt::AlignHCenter | Qt::AlignTop, toQString(AxisLabel(x, i)));
  }
  for (int i = 0; i <= y.count; ++i) {
    const qreal at = mapY(y.value(i));
    painter.setPen(grid);
    if (i > 0 && i < y.count) painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    if (i % yStride != 0) continue;
    painter.setPen(text);
    // The label is right-aligned one gap left of the plot and vertically centred on its grid line.
    painter.drawText(QRectF(plot.left() - gap - yLabelWidth, at - line / 2, yLabelWidth, line),
                     Qt::AlignRight | Qt::AlignVCenter, toQString(AxisLabel(y, i)));
  }
  // The frame comes after the grid so its heavier pen covers the ends of the grid lines.
  painter.setPen(QPen(Qt::black, 1.5 * px));
  painter.drawRect(plot);

  // Axis titles.
  painter.setPen(text);
  painter.drawText(QRectF(plot.left(), plot.bottom() + 2 * gap + line, plot.width(), line),
                   Qt::AlignHCenter | Qt::AlignTop, toQString(FlowAxisTitle(data)));
  painter.save();
  // The origin moves to the middle of the left title strip, and a rotation of -90 degrees makes
  // the text run from bottom to top. The rectangle is then centred on the new origin along the
  // plot's height.
  painter.translate(area.left() + line / 2 + gap / 2, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignCenter,
                   toQString(PressureAxisTitle(units)));
  painter.restore();

  // The curve: the points joined by lines, each point marked while there are few.
  painter.setClipRect(plot.adjusted(-px, -px, px, px));
  QPainterPath path;
  // The first point starts the path and each later point extends it, giving one open polyline.
  for (std::size_t i = 0; i < data.points.size(); ++i) {
    const QPointF point(mapX(data.points[i].flow), mapY(data.points[i].dp * units.factor));
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  // Antialiasing is switched on only now, so the grid and the frame have already been drawn
  // without it.
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor curve(0, 70, 160);
  painter.setPen(QPen(curve, 2 * px, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  // Point markers are drawn only for curves of at most 50 points; longer curves show just the
  // line.
  if (data.points.size() <= 50) {
    painter.setBrush(curve);
    for (const CurvePoint& point : data.points) {
      painter.drawEllipse(QPointF(mapX(point.flow), mapY(point.dp * units.factor)), 2.5 * px,
                          2.5 * px);
    }
  }
  // This restores the save made at the start, which also drops the clip and the antialiasing hint.
  painter.restore();
}

TDiagramView::TDiagramView(QWidget* parent) : QWidget(parent) {
  setObjectName("Diagramm");
  setMinimumSize(480, 300);
  // paintEvent fills the whole rectangle white itself, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The view keeps its own copies of the curve and the units, and update() schedules the repaint.
void TDiagramView::setCurve(const CurveData& data, const DiagramUnits& units) {
  m_data = data;
  m_units = units;
  update();
}

void TDiagramView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  PaintDiagram(painter, QRectF(rect()).adjusted(8, 8, -12, -8), m_data, m_units);
}

// ---- the window -------------------------------------------------------------------------------

TKurve::TKurve(MessageService& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), m_messages(messages) {
  setObjectName("Kurve");
  setWindowTitle(toQString(kDiagramTitle));
  auto* layout = new QVBoxLayout(this);

  auto* header = new QGridLayout;
  // Makes a label's font bold and returns the label, so creating and styling a label fit in one
  // expression.
  const auto bold = [](QLabel* label) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
  };
  m_medium = bold(new QLabel(this));
  m_medium->setObjectName("MediumLabel");
  m_condition = bold(new QLabel(this));
  m_condition->setObjectName("ZustandLabel");
  m_density = new QLabel(this);
  m_density->setObjectName("DichteLabel");
  m_viscosity = new QLabel(this);
  m_viscosity->setObjectName("ViskoLabel");
  header->addWidget(new QLabel(toQString(kMediumLabel), this), 0, 0);
  header->addWidget(m_medium, 0, 1);
  header->addWidget(m_density, 0, 2);
  header->addWidget(new QLabel("Condition:", this), 1, 0);
  header->addWidget(m_condition, 1, 1);
  header->addWidget(m_viscosity, 1, 2);
  // Columns 1 and 2 share any extra width in the ratio 1 : 2, while column 0 keeps the captions at
  // their natural width.
  header->setColumnStretch(1, 1);
  header->setColumnStretch(2, 2);
  layout->addLayout(header);

  m_view = new TDiagramView(this);
  layout->addWidget(m_view, 1);

  auto* buttons = new QHBoxLayout;
  // Creates a push button, connects its click to the given member function, adds it to the row,
  // and returns it.
  const auto button = [&](const char* text, const char* name, void (TKurve::*click)()) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, click);
    buttons->addWidget(b);
    return b;
  };
  button("&Print diagram", "DruckenBtn", &TKurve::PrintClick);
  button("&Copy data", "KopierenBtn", &TKurve::CopyDataClick);
  button("Save &diagram...", "SpeichernBtn", &TKurve::SaveDiagramClick);
  button("Save data as CS&V...", "CsvBtn", &TKurve::SaveCsvClick);
  buttons->addStretch();
  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("OKBtn");
  // OK is the default button, so Enter closes the window.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  resize(820, 600);
}

void TKurve::showCurve(const CurveData& data, const MediumPanel& medium,
                       const std::string& project) {
  m_data = data;
  // The units are chosen once per curve, from its data. The same units then serve the screen, the
  // page, the clipboard and the CSV file. They must be set before setCurve below, which copies
  // them.
  m_units = ChooseDiagramUnits(data);
  m_header = MakeDiagramHeader(medium);
  m_project = project;
  m_medium->setText(QString::fromStdString(m_header.medium));
  m_density->setText(QString::fromStdString(m_header.density));
  m_viscosity->setText(QString::fromStdString(m_header.viscosity));
  m_condition->setText(QString::fromStdString(m_header.condition));
  m_view->setCurve(m_data, m_units);
  setWindowTitle(toQString(kDiagramTitle) + " - " + QString::fromStdString(project));
}

QString TKurve::pageTitle() const {
  return "Strelo 5.0 for Windows - " + QString::fromStdString(m_project);
}

// Stacks the text lines from the top of the page, moving y down by each line's height. After a
// rule, the rest of the page below y goes to PaintDiagram.
void TKurve::renderPage(QPainter& painter, const QRectF& page) const {
  painter.save();
  const qreal px = deviceScale(painter);
  qreal y = page.top();
  // Sets the font, measures its height on the device, draws the text left-aligned at y, and moves
  // y down by that height.
  const auto line = [&](const QString& text, const QFont& font) {
    painter.setFont(font);
    const qreal height = QFontMetricsF(font, painter.device()).height();
    painter.drawText(QRectF(page.left(), y, page.width(), height), Qt::AlignLeft | Qt::AlignTop,
                     text);
    y += height;
  };
  painter.setPen(Qt::black);
  line(pageTitle(), pointFont(12, true));
  y += 4 * px;
  line(toQString(kDiagramTitle), pointFont(11, true));
  y += 4 * px;
  const QFont body = pointFont(10);
  line(toQString(kMediumLabel) + " " + QString::fromStdString(m_header.medium) +
           "      Condition: " + QString::fromStdString(m_header.condition),
       body);
  line(QString::fromStdString(m_header.density) + "      " +
           QString::fromStdString(m_header.viscosity),
       body);
  y += 8 * px;
  painter.setPen(QPen(Qt::black, px));
  painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
  y += 8 * px;
  // PaintDiagram measures its labels with the painter's current font, so the body font is set
  // before calling it.
  painter.setFont(body);
  PaintDiagram(painter, QRectF(page.left(), y, page.width(), page.bottom() - y), m_data, m_units);
  painter.restore();
}

// The whole page is first rendered into a memory buffer and then written in one call. A PNG that
// cannot be encoded therefore returns before any file is touched.
QString TKurve::writeDiagram(const QString& fileName) const {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // The format is chosen by extension alone: any other name, including one without an extension,
  // becomes a PNG.
  if (fileName.endsWith(".pdf", Qt::CaseInsensitive)) {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(landscapePage());
    // At 300 dpi, the 267 mm wide paint area of an A4 landscape page with 15 mm margins is about
    // 3154 px wide.
    writer.setResolution(300);
    writer.setTitle(pageTitle());
    writer.setCreator("druck");
    QPainter painter(&writer);
    const QRect paint = writer.pageLayout().paintRectPixels(writer.resolution());
    // The rectangle starts at 0,0 because the painter's origin is the corner of the paint area,
    // not of the paper.
    renderPage(painter, QRectF(QPointF(0, 0), QSizeF(paint.size())));
    painter.end();
  } else {
    // The picture has a fixed size of 1400 by 900 with a 24 px border on each side.
    QImage image(1400, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPage(painter, QRectF(24, 24, image.width() - 48, image.height() - 48));
    painter.end();
    if (!image.save(&buffer, "PNG")) return "The picture could not be made.";
  }
  return writeBytes(fileName, buffer.data());
}

void TKurve::reportWrite(const QString& error) {
  // An empty error means success, and nothing is shown. Otherwise the message service shows an
  // error box tied to no input field.
  if (error.isEmpty()) return;
  m_messages.inform(this, Message{error.toStdString(), MessageIcon::Error, Field::None});
}

void TKurve::PrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(landscapePage());
  printer.setDocName(pageTitle());
  // If the printer dialog is cancelled, nothing is printed.
  if (!commonDialogs().choosePrinter(printer, this)) return;
  // A print to a PDF file is written like every other file of the program.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    // writeDiagram chooses PDF only for names ending in ".pdf"; without the added extension it
    // would write a PNG under that name. This way the file goes through the program's own writer
    // at 300 dpi.
    QString name = printer.outputFileName();
    if (!name.endsWith(".pdf", Qt::CaseInsensitive)) name += ".pdf";
    reportWrite(writeDiagram(name));
    return;
  }
  QPainter painter;
  // If the printer cannot be started, the failure is reported through the same error path as a
  // failed file write.
  if (!painter.begin(&printer)) {
    reportWrite("The printer could not be started.");
    return;
  }
  // The page rectangle is measured in the printer's own resolution, which QPrinter::HighResolution
  // sets.
  const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
  renderPage(painter, QRectF(QPointF(0, 0), QSizeF(paint.size())));
  painter.end();
}

void TKurve::CopyDataClick() {
  // The text is formatted in the units currently shown by the diagram.
  QApplication::clipboard()->setText(QString::fromStdString(CurveClipboardText(m_data, m_units)));
}

void TKurve::SaveDiagramClick() {
  const QString name = commonDialogs().saveFileName(
      this, "Save diagram", "PNG picture (*.png);;PDF document (*.pdf)", "png", {});
  // An empty name means the dialog was cancelled.
  if (!name.isEmpty()) reportWrite(writeDiagram(name));
}

void TKurve::SaveCsvClick() {
  const QString name =
      commonDialogs().saveFileName(this, "Save data as CSV", "CSV file (*.csv)", "csv", {});
  if (name.isEmpty()) return;
  const std::string csv = CurveCsv(m_data, m_units);
  // The CSV text is written byte for byte through the same writer, with its length passed
  // explicitly.
  reportWrite(writeBytes(name, QByteArray(csv.data(), static_cast<qsizetype>(csv.size()))));
}

}  // namespace druck
