// The circuit drawings.  Each family is drawn in the 286 x 230 area from wires, resistors (zigzags
// between two points) and batteries (the long plate is the positive terminal); the value captions
// are labels, the component names are painted above them.
#include "ui/circuit_diagram.h"

#include <QPainter>
#include <QPainterPath>

namespace voltari {
namespace {

// Value captions are 52 px wide and centred on their anchor's x; component names are drawn in a 14
// px band at the anchor, and the caption sits just below that band.
constexpr int kCaptionWidth = 52;
constexpr int kNameHeight = 14;

void wire(QPainter& p, QPoint a, QPoint b) { p.drawLine(a, b); }

// A resistor between a and b (one axis): leads, then a zigzag of six peaks over the middle 36 px.
void resistor(QPainter& p, QPoint a, QPoint b) {
  // The two points must share an x or a y; equal y means horizontal. The length is signed, so a
  // resistor can also run right to left or bottom to top.
  const bool horizontal = a.y() == b.y();
  const int length = horizontal ? b.x() - a.x() : b.y() - a.y();
  const int sign = length < 0 ? -1 : 1;
  const int span = 36 * sign;
  // Example: (120,30) to (180,30) gives length 60, span 36 and lead 12, so the zigzag covers x 132
  // to 168. From (180,200) to (120,200) every value is negated and the same shape is drawn
  // mirrored.
  const int lead = (length - span) / 2;
  const auto at = [&](int along, int across) {
    return horizontal ? QPoint(a.x() + along, a.y() + across) : QPoint(a.x() + across, a.y() + along);
  };
  QPainterPath path(at(0, 0));
  path.lineTo(at(lead, 0));
  for (int i = 0; i < 6; ++i) {
    // Peak i sits at lead + span(2i+1)/12; for a span of 36 that is 3, 9, 15, 21, 27 and 33 px
    // past the lead, alternating 6 px to the negative side (first) and the positive side of the
    // wire.
    path.lineTo(at(lead + span * (2 * i + 1) / 12, i % 2 == 0 ? -6 : 6));
  }
  path.lineTo(at(lead + span, 0));
  path.lineTo(at(length, 0));
  p.drawPath(path);
}

// A battery from top to bottom (vertical), its plates in the middle; `reversed` puts the positive
// plate below.
void battery(QPainter& p, QPoint top, QPoint bottom, bool reversed) {
  const int x = top.x();
  // The plates sit 5 px either side of the midpoint; for (40,30) to (40,200) the middle is 115 and
  // the plates are at y 110 and 120. The long plate has a half-width of 14 and the short one 7.
  const int middle = (top.y() + bottom.y()) / 2;
  const int upper = middle - 5;
  const int lower = middle + 5;
  wire(p, top, QPoint(x, upper));
  wire(p, QPoint(x, lower), bottom);
  const int upperHalf = reversed ? 7 : 14;
  const int lowerHalf = reversed ? 14 : 7;
  // Only the plates use the 3 px pen; save and restore put back the thin pen before the "+" is
  // drawn.
  QPen thick = p.pen();
  thick.setWidth(3);
  p.save();
  p.setPen(thick);
  p.drawLine(x - upperHalf, upper, x + upperHalf, upper);
  p.drawLine(x - lowerHalf, lower, x + lowerHalf, lower);
  p.restore();
  // The "+" goes in a 12 x 16 box from x-28 to x-16, left of the wire, beside whichever plate is
  // the long one: above the upper plate, or below the lower plate when reversed.
  p.drawText(QRect(x - 28, reversed ? lower - 2 : upper - 16, 12, 16), Qt::AlignCenter, "+");
}

// A filled dot of radius 3 in the pen's colour marks where wires join; save and restore keep the
// brush from filling the shapes drawn later.
void junction(QPainter& p, QPoint at) {
  p.save();
  p.setBrush(p.pen().color());
  p.drawEllipse(at, 3, 3);
  p.restore();
}

QLabel* captionLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setStyleSheet("color: #00306e;");
  return label;
}

}  // namespace

TCircuitDiagram::TCircuitDiagram(QWidget* parent) : QWidget(parent) {
  setObjectName("CircuitDiagram");
  setAutoFillBackground(true);
  QPalette paper = palette();
  paper.setColor(QPalette::Window, Qt::white);
  setPalette(paper);
  ResistorOneLabel = captionLabel("ResistorOneLabel", this);
  ResistorTwoLabel = captionLabel("ResistorTwoLabel", this);
  ResistorThreeLabel = captionLabel("ResistorThreeLabel", this);
  ResistorFourLabel = captionLabel("ResistorFourLabel", this);
  VoltageOneLabel = captionLabel("VoltageOneLabel", this);
  VoltageTwoLabel = captionLabel("VoltageTwoLabel", this);
}

// The name is stored as a property of the label so paintEvent can draw it above the label. Series
// R1 at (150,38): the name fills y 38 to 52, and the label spans x 124 to 176 and y 52 to 68.
void TCircuitDiagram::place(QLabel* label, const QString& text, QPoint at, const QString& name) {
  label->setText(text);
  label->setProperty("componentName", name);
  label->setGeometry(at.x() - kCaptionWidth / 2, at.y() + kNameHeight, kCaptionWidth, 16);
  label->show();
}

// The family and reversal flags are kept for paintEvent.
void TCircuitDiagram::showCircuit(const ExerciseSheet& s) {
  m_family = s.family;
  m_sourceReversed = s.sourceReversed;
  m_source2Reversed = s.source2Reversed;
  // Every label is hidden and cleared first, so a caption from an earlier family, such as V2 after
  // a network, does not remain; for an unknown family all six stay hidden.
  for (QLabel* label : {ResistorOneLabel, ResistorTwoLabel, ResistorThreeLabel, ResistorFourLabel,
                        VoltageOneLabel, VoltageTwoLabel}) {
    label->hide();
    label->clear();
  }
  // caption(n) reads resistorCaptions[n-1], so the sheet must hold one caption for each resistor
  // its family places: three, or four for the four-resistor combination.
  const auto caption = [&](int n) { return QString::fromStdString(s.resistorCaptions[n - 1]); };
  const QString source = QString::fromStdString(s.sourceCaption);
  switch (s.family) {
    case kSeriesFamily:
      place(VoltageOneLabel, source, {82, 100}, "Vs");
      place(ResistorOneLabel, caption(1), {150, 38}, "R1");
      place(ResistorTwoLabel, caption(2), {205, 100}, "R2");
      place(ResistorThreeLabel, caption(3), {150, 162}, "R3");
      break;
    case kParallelFamily:
      place(VoltageOneLabel, source, {72, 100}, "Vs");
      // Each anchor is 36 px above its branch wire at y 45, 115 or 185; for R1 the name fills y 9
      // to 23 and the caption y 23 to 39, just clear of the zigzag peaks at y 39.
      place(ResistorOneLabel, caption(1), {185, 45 - 36}, "R1");
      place(ResistorTwoLabel, caption(2), {185, 115 - 36}, "R2");
      place(ResistorThreeLabel, caption(3), {185, 185 - 36}, "R3");
      break;
    case kCombinationThreeFamily:
      place(VoltageOneLabel, source, {76, 110}, "Vs");
      place(ResistorOneLabel, caption(1), {90, 28}, "R1");
      place(ResistorTwoLabel, caption(2), {210, 90 - 36}, "R2");
      place(ResistorThreeLabel, caption(3), {210, 170 - 36}, "R3");
      break;
    case kCombinationFourFamily:
      place(VoltageOneLabel, source, {76, 110}, "Vs");
      place(ResistorOneLabel, caption(1), {90, 28}, "R1");
      // In the four-resistor combination R3 is the upper branch, and R2 and R4 share the lower
      // branch in series, matching the drawing in paintEvent.
      place(ResistorThreeLabel, caption(3), {210, 90 - 36}, "R3");
      place(ResistorTwoLabel, caption(2), {182, 170 - 36}, "R2");
      place(ResistorFourLabel, caption(4), {237, 170 - 36}, "R4");
      break;
    case kNetworkFamily:
      place(VoltageOneLabel, source, {72, 150}, "V1");
      place(VoltageTwoLabel, QString::fromStdString(s.source2Caption), {218, 150}, "V2");
      place(ResistorOneLabel, caption(1), {85, 28}, "R1");
      place(ResistorTwoLabel, caption(2), {205, 28}, "R2");
      place(ResistorThreeLabel, caption(3), {108, 98}, "R3");
      break;
    default:
      break;
  }
  // The labels move at once; update only schedules the repaint that draws the wires and names to
  // match them.
  update();
}

void TCircuitDiagram::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(20, 20, 20));
  pen.setWidthF(1.6);
  p.setPen(pen);

  // All coordinates are fixed pixels for the 286 x 230 sizeHint; the drawing does not scale with
  // the widget.
  switch (m_family) {
    case kSeriesFamily:
      battery(p, {40, 30}, {40, 200}, false);
      wire(p, {40, 30}, {120, 30});
      resistor(p, {120, 30}, {180, 30});
      wire(p, {180, 30}, {250, 30});
      wire(p, {250, 30}, {250, 85});
      resistor(p, {250, 85}, {250, 145});
      wire(p, {250, 145}, {250, 200});
      wire(p, {250, 200}, {180, 200});
      resistor(p, {180, 200}, {120, 200});
      wire(p, {120, 200}, {40, 200});
      break;
    case kParallelFamily:
      battery(p, {30, 20}, {30, 215}, false);
      wire(p, {30, 20}, {108, 20});
      wire(p, {108, 20}, {108, 185});
      wire(p, {260, 45}, {260, 215});
      wire(p, {260, 215}, {30, 215});
      // Junction dots appear only where a branch meets a rail in the middle of its run. The left
      // rail runs from y 20 to 185, so y 185 is its corner; the right rail starts at y 45, so y 45
      // is its corner.
      for (int y : {45, 115, 185}) {
        wire(p, {108, y}, {155, y});
        resistor(p, {155, y}, {215, y});
        wire(p, {215, y}, {260, y});
        if (y != 185) junction(p, {108, y});
        if (y != 45) junction(p, {260, y});
      }
      break;
    case kCombinationThreeFamily:
    case kCombinationFourFamily:
      battery(p, {30, 20}, {30, 215}, false);
      wire(p, {30, 20}, {60, 20});
      resistor(p, {60, 20}, {120, 20});
      wire(p, {120, 20}, {150, 20});
      wire(p, {150, 20}, {150, 170});
      // The right rail starts at y 90, so the upper branch meets it at a corner. The left rail
      // ends at y 170, so only (150,90) and (265,170) need dots.
      wire(p, {265, 90}, {265, 215});
      wire(p, {265, 215}, {30, 215});
      // Upper branch: R2 (three resistors) or R3 (four); lower branch: R3, or R2 and R4 in series.
      wire(p, {150, 90}, {180, 90});
      resistor(p, {180, 90}, {240, 90});
      wire(p, {240, 90}, {265, 90});
      if (m_family == kCombinationThreeFamily) {
        wire(p, {150, 170}, {180, 170});
        resistor(p, {180, 170}, {240, 170});
        wire(p, {240, 170}, {265, 170});
      } else {
        // R2 and R4 are each 45 px long, so their leads are (45 - 36) / 2 = 4 px.
        wire(p, {150, 170}, {160, 170});
        resistor(p, {160, 170}, {205, 170});
        wire(p, {205, 170}, {215, 170});
        resistor(p, {215, 170}, {260, 170});
        wire(p, {260, 170}, {265, 170});
      }
      junction(p, {150, 90});
      junction(p, {265, 170});
      break;
    case kNetworkFamily:
      // Only the network family uses the two reversal flags; every other family draws its source
      // with the positive plate up.
      battery(p, {30, 20}, {30, 215}, m_sourceReversed);
      battery(p, {260, 20}, {260, 215}, m_source2Reversed);
      wire(p, {30, 20}, {55, 20});
      resistor(p, {55, 20}, {115, 20});
      wire(p, {115, 20}, {175, 20});
      resistor(p, {175, 20}, {235, 20});
      wire(p, {235, 20}, {260, 20});
      wire(p, {145, 20}, {145, 90});
      resistor(p, {145, 90}, {145, 150});
      wire(p, {145, 150}, {145, 215});
      wire(p, {30, 215}, {260, 215});
      junction(p, {145, 20});
      junction(p, {145, 215});
      break;
    // With an unknown family this returns before the name loop, leaving only the white background.
    default:
      return;
  }

  // The component names above their value captions.
  QFont bold = font();
  bold.setBold(true);
  p.setFont(bold);
  p.setPen(QColor(20, 20, 20));
  for (const QLabel* label : {ResistorOneLabel, ResistorTwoLabel, ResistorThreeLabel,
                              ResistorFourLabel, VoltageOneLabel, VoltageTwoLabel}) {
    // Hidden labels are skipped, so names appear only for the components the current family
    // placed.
    if (label->isHidden()) continue;
    const QRect r = label->geometry();
    p.drawText(QRect(r.x(), r.y() - kNameHeight, r.width(), kNameHeight), Qt::AlignCenter,
               label->property("componentName").toString());
  }
}

}  // namespace voltari
