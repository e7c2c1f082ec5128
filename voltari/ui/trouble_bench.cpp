// The work bench drawing.  Test points sit on a grid of four columns and two rows (UpperOne to
// UpperFour above, LowerOne to LowerFour below); resistors stand between the two rows of a column,
// traces join neighbouring points.  The supply's + terminal feeds UpperOne and its return is
// UpperFour, where the voltmeter's common lead is clipped.
#include "ui/trouble_bench.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <string>
#include <vector>

#include "circuits/troubleshooting.h"

namespace voltari {
namespace {

constexpr int kColumns[4] = {72, 160, 248, 336};
// Pad centres lie on two rows, 148 px apart. Resistor bodies, value labels and vertical trace
// names are placed around their midpoint, y 246.
constexpr int kUpperRow = 172;
constexpr int kLowerRow = 320;
// The copper pad as drawn. The hit radius below is 4 px larger, so a click just beside a pad still
// counts. With columns 88 px apart, no two hit circles overlap.
constexpr int kPadRadius = 9;
constexpr int kHitRadius = 13;
// Panels along the top of the bench, in widget coordinates. The meter labels made in the
// constructor sit inside them: the supply readings at x 12 and 106, the voltmeter at x 248.
const QRect kSupplyBox(4, 4, 196, 88);
const QRect kVoltmeterBox(236, 4, 172, 88);
const QRect kBoard(4, 112, 404, 252);
// The + and return terminals sit at y 134 above the first and last columns, between the
// instruments and the upper row. Copper feeds join them to UpperOne and UpperFour.
const QPoint kPlusTerminal(kColumns[0], 134);
const QPoint kReturnTerminal(kColumns[3], 134);
// The jacks on the instrument panels, where drawLead starts each lead.
const QPoint kSupplyPlus(60, 80);
const QPoint kSupplyMinus(144, 80);
const QPoint kVoltmeterJack(290, 80);
const QPoint kCommonJack(362, 80);

const QColor kBoardGreen(0x1e, 0x6b, 0x3a);
const QColor kCopper(0xd8, 0xa8, 0x50);
const QColor kSilk(0xf4, 0xf4, 0xf0);

// One element of a board: a resistor (1 to 4), a named trace, or copper no fault names.
struct BoardPart {
  // kind decides how paintEvent draws a part: a Resistor as a banded body named R<number>, a Trace
  // as copper named Trace <number>, Copper as copper with no name (number 0).
  enum Kind { Resistor, Trace, Copper } kind;
  int number;  // resistor or trace number
  // For a resistor, paintEvent treats whichever of a and b has the smaller y as the top, whatever
  // their order here.
  int a;       // test point tags
  int b;
};

std::vector<BoardPart> boardParts(int board) {
  using P = BoardPart;
  // An unknown board, 0 among them before showBoard, yields no parts. Nothing is then drawn on the
  // board, and no resistor label is shown.
  switch (board) {
    case kSeriesBoard:
      // Series board: R1 down column 1, trace 1 across, R2 up column 2, trace 2 across, R3 down,
      // trace 3 across, R4 up to UpperFour. The four resistors thus form one path from the + feed
      // to the return.
      return {{P::Resistor, 1, UpperOne, LowerOne},  {P::Trace, 1, LowerOne, LowerTwo},
              {P::Resistor, 2, LowerTwo, UpperTwo},  {P::Trace, 2, UpperTwo, UpperThree},
              {P::Resistor, 3, UpperThree, LowerThree}, {P::Trace, 3, LowerThree, LowerFour},
              {P::Resistor, 4, LowerFour, UpperFour}};
    case kParallelBoard:
      // Parallel board: traces 1 and 2 join the upper pads of columns 1 to 3, R1 to R3 hang from
      // them to the lower row, and traces 3 to 6 carry the lower row back to UpperFour. There is
      // no R4, so its label stays hidden.
      return {{P::Trace, 1, UpperOne, UpperTwo},     {P::Trace, 2, UpperTwo, UpperThree},
              {P::Resistor, 1, UpperOne, LowerOne},  {P::Resistor, 2, UpperTwo, LowerTwo},
              {P::Resistor, 3, UpperThree, LowerThree}, {P::Trace, 3, LowerOne, LowerTwo},
              {P::Trace, 4, LowerTwo, LowerThree},   {P::Trace, 5, LowerThree, LowerFour},
              {P::Trace, 6, LowerFour, UpperFour}};
    case kSeriesParallelBoard:
      // Series-parallel board: traces 1 and 3 join R1 and R2 at both ends. Trace 4 leads on to R3,
      // which rises to UpperThree and reaches the return by trace 2. The unnamed copper only
      // extends the lower row to LowerFour.
      return {{P::Trace, 1, UpperOne, UpperTwo},     {P::Resistor, 1, UpperOne, LowerOne},
              {P::Resistor, 2, UpperTwo, LowerTwo},  {P::Trace, 3, LowerOne, LowerTwo},
              {P::Trace, 4, LowerTwo, LowerThree},   {P::Copper, 0, LowerThree, LowerFour},
              {P::Resistor, 3, LowerThree, UpperThree}, {P::Trace, 2, UpperThree, UpperFour}};
    default:
      return {};
  }
}

// Tags up to UpperFour are upper-row points. The column is the tag's offset from the first tag of
// its row, which relies on each row's tags being consecutive. Example: LowerThree gives column 2
// and the point (248, 320).
QPoint padCentre(int tag) {
  const bool upper = tag <= UpperFour;
  const int column = (upper ? tag - UpperOne : tag - LowerOne);
  return {kColumns[column], upper ? kUpperRow : kLowerRow};
}

// The colour code of a digit.
QColor bandColour(int digit) {
  // Indexed by a digit from 0 to 9, in the resistor colour code order from black to white.
  static const QColor kCode[10] = {Qt::black,        QColor(0x7b, 0x3f, 0x00), QColor(0xd0, 0, 0),
                                   QColor(0xff, 0x8c, 0x00), QColor(0xff, 0xe0, 0x00),
                                   QColor(0x00, 0x9a, 0x30), QColor(0x10, 0x40, 0xe0),
                                   QColor(0x8a, 0x2b, 0xe2), QColor(0x90, 0x90, 0x90), Qt::white};
  return kCode[digit];
}

// Two significant digits and the multiplier: 270 is red, violet, brown.
std::array<int, 3> bands(int ohms) {
  // The decimal digits give the bands: the first two digits, then the number of digits after those
  // two as the power of ten. Example: 1200 is "1200", giving bands 1, 2, 2 (brown, red, red); 560
  // gives 5, 6, 1.
  const std::string digits = std::to_string(ohms);
  return {digits[0] - '0', digits.size() > 1 ? digits[1] - '0' : 0,
          static_cast<int>(digits.size()) - 2};
}

// A resistor standing between two pads of one column, with silver leads and colour bands.
void drawResistor(QPainter& p, QPoint top, QPoint bottom, int ohms) {
  // Leads run from each pad to a 20 by 68 body centred between them. With rows at 172 and 320, the
  // body spans y 212 to 280.
  const int x = top.x();
  const int middle = (top.y() + bottom.y()) / 2;
  const QRectF body(x - 10, middle - 34, 20, 68);
  p.setPen(QPen(QColor(0xc8, 0xc8, 0xc8), 2));
  p.drawLine(top, QPoint(x, static_cast<int>(body.top())));
  p.drawLine(QPoint(x, static_cast<int>(body.bottom())), bottom);
  p.setPen(QPen(QColor(0x8a, 0x70, 0x48), 1));
  p.setBrush(QColor(0xe8, 0xd0, 0xa0));
  p.drawRoundedRect(body, 8, 8);
  p.setPen(Qt::NoPen);
  const auto code = bands(ohms);
  // The three code bands start 10 px below the body's top, 11 px apart and 6 px tall. The gold
  // band sits 16 px above the bottom, leaving a gap before it.
  for (int i = 0; i < 3; ++i) {
    p.setBrush(bandColour(code[static_cast<std::size_t>(i)]));
    p.drawRect(QRectF(body.left() + 1, body.top() + 10 + i * 11, body.width() - 2, 6));
  }
  p.setBrush(QColor(0xc8, 0xa0, 0x30));  // tolerance: gold
  p.drawRect(QRectF(body.left() + 1, body.bottom() - 16, body.width() - 2, 6));
}

// Leaves the painter's font changed, which is why paintEvent sets its own font again after the
// instrument boxes.
void drawInstrumentBox(QPainter& p, const QRect& box, const QString& title) {
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
  p.setBrush(QColor(0x4a, 0x50, 0x58));
  p.drawRoundedRect(box, 6, 6);
  QFont f = p.font();
  f.setPointSize(8);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(box.left(), box.top() + 3, box.width(), 14), Qt::AlignCenter, title);
}

// A coloured 6 px ring with a black 2 px centre, named in white at its right.
void drawJack(QPainter& p, QPoint at, const QColor& colour, const QString& name) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(colour);
  p.drawEllipse(at, 6, 6);
  p.setBrush(Qt::black);
  p.drawEllipse(at, 2, 2);
  QFont f = p.font();
  f.setPointSize(7);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(at.x() + 8, at.y() - 7, 30, 14), Qt::AlignLeft | Qt::AlignVCenter, name);
}

// A lead hanging from a jack to a point.
void drawLead(QPainter& p, QPoint from, QPoint to, const QColor& colour, int sag) {
  // The curve drops `sag` px below the jack before turning and arrives from `sag`/2 above the end,
  // so the lead hangs down from the panel. It is drawn twice: first a wider translucent black copy
  // shifted by (1, 2) as a shadow, then the coloured lead on top.
  QPainterPath path(from);
  path.cubicTo(QPointF(from.x(), from.y() + sag), QPointF(to.x(), to.y() - sag / 2.0), to);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 90), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path.translated(1, 2));
  p.setPen(QPen(colour, 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
}

// A panel readout: green text, right-aligned, on a dark sunken panel. The bold monospace font
// keeps changing digits in their place. The Window colour shows only because autoFillBackground is
// set.
QLabel* meterLabel(const char* name, QWidget* parent, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, QColor(0x10, 0x1c, 0x12));
  p.setColor(QPalette::WindowText, QColor(0x7c, 0xfc, 0x40));
  label->setPalette(p);
  QFont f("DejaVu Sans Mono");
  f.setStyleHint(QFont::Monospace);
  f.setPointSize(14);
  f.setBold(true);
  label->setFont(f);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setLineWidth(2);
  label->setContentsMargins(0, 0, 4, 0);
  return label;
}

}  // namespace

TTroubleBench::TTroubleBench(QWidget* parent) : QWidget(parent) {
  setObjectName("TroubleBench");
  // Fixed at sizeHint, 412 by 368, since every element is drawn at absolute coordinates.
  setFixedSize(sizeHint());
  // Mouse tracking delivers move events without a held button, so mouseMoveEvent can switch the
  // cursor over pads.
  setMouseTracking(true);
  // The keyboard reaches the test points too: arrows choose one, Space or Enter probes it.
  // Tab focus only, so that a mouse click does not draw the keyboard's ring.
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName("Circuit board");
  // Describes the initial keyboard point, UpperOne, before any board is shown.
  describeKeyPoint();
  SupplyVoltageMeter = meterLabel("SupplyVoltageMeter", this, QRect(12, 22, 90, 32));
  SupplyVoltageMeter->setAccessibleName("Supply voltage in volts");
  SupplyCurrentMeter = meterLabel("SupplyCurrentMeter", this, QRect(106, 22, 90, 32));
  SupplyCurrentMeter->setAccessibleName("Supply current in milliamperes");
  VoltmeterDisplay = meterLabel("VoltmeterDisplay", this, QRect(248, 22, 118, 32));
  VoltmeterDisplay->setAccessibleName("Voltmeter reading in volts");
  VoltmeterDisplay->setToolTip("The voltage at the probe against the supply return");
  static const char* const kNames[4] = {"ResistorOneLabel", "ResistorTwoLabel",
                                        "ResistorThreeLabel", "ResistorFourLabel"};
  // One hidden value label per resistor number. showBoard sets each one's text and place, and
  // shows only those its board uses.
  for (std::size_t i = 0; i < resistorLabels.size(); ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(kNames[i]);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kSilk);
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->hide();
    resistorLabels[i] = label;
  }
}

void TTroubleBench::showBoard(int board, int r1Ohms) {
  m_board = board;
  // R1 takes the drawn value; R2 to R4 take fixed values. The array is indexed by resistor number
  // minus one, as are the labels.
  m_ohms = {r1Ohms, 560, 1200, 390};
  // All labels are hidden first, so a label for a resistor the new board lacks does not stay on
  // screen (R4 after the series board, for example).
  for (QLabel* label : resistorLabels) label->hide();
  for (const BoardPart& part : boardParts(board)) {
    if (part.kind != BoardPart::Resistor) continue;
    QLabel* label = resistorLabels[static_cast<std::size_t>(part.number - 1)];
    const int x = padCentre(part.a).x();
    label->setText(QString::number(m_ohms[static_cast<std::size_t>(part.number - 1)]) + "Ω");
    // 14 px right of the resistor's column, just above the midpoint y 246, below the R<number>
    // name that paintEvent draws 20 px above that midpoint.
    label->setGeometry(x + 14, (kUpperRow + kLowerRow) / 2 - 2, 56, 18);
    label->show();
  }
  update();
}

void TTroubleBench::setProbe(int tag) {
  // Tag 0 takes the probe off the drawing but leaves the keyboard choice where it was. Any other
  // tag also moves the keyboard choice there, so the arrow keys continue from the probed point.
  m_probe = tag;
  if (tag != 0) m_keyPoint = tag;
  describeKeyPoint();
  update();
}

void TTroubleBench::describeKeyPoint() {
  setAccessibleDescription(QString("Test point %1 chosen; the arrow keys choose another, Space "
                                   "probes it")
                               .arg(testPointName(m_keyPoint)));
}

void TTroubleBench::keyPressEvent(QKeyEvent* event) {
  // The points form two rows of four: UpperOne ... UpperFour above LowerOne ... LowerFour.
  const bool upper = m_keyPoint <= UpperFour;
  // Column 0 to 3, as in padCentre. Left and Right step the tag by one within a row and stop at
  // its ends; Up and Down keep the column and change rows. Example: from LowerTwo (column 1), Up
  // gives UpperOne + 1, that is UpperTwo, and Down does nothing.
  const int column = upper ? m_keyPoint - UpperOne : m_keyPoint - LowerOne;
  int next = m_keyPoint;
  switch (event->key()) {
    case Qt::Key_Left:
      if (column > 0) next = m_keyPoint - 1;
      break;
    case Qt::Key_Right:
      if (column < 3) next = m_keyPoint + 1;
      break;
    case Qt::Key_Up:
      if (!upper) next = UpperOne + column;
      break;
    case Qt::Key_Down:
      if (upper) next = LowerOne + column;
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Probes as a click does, but only once a board is shown. The key is accepted either way.
      if (m_board != 0) emit testPointClicked(m_keyPoint);
      event->accept();
      return;
    default:
      // Other keys, Tab among them, go to QWidget, so focus can still move on.
      QWidget::keyPressEvent(event);
      return;
  }
  m_keyPoint = next;
  describeKeyPoint();
  update();
  event->accept();
}

// The dashed ring is drawn only while the widget has focus, so gaining or losing focus repaints.
void TTroubleBench::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void TTroubleBench::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

QPoint TTroubleBench::testPointCentre(int tag) const { return padCentre(tag); }

int TTroubleBench::testPointAt(QPoint position) const {
  // With no board there are no pads to hit. Otherwise each pad is tested by squared distance
  // against 13 squared, 169, with no square root. Example: a press at (80, 180) is (8, 8) from
  // UpperOne's centre (72, 172); 64 + 64 = 128 is within 169, so it hits UpperOne.
  if (m_board == 0) return 0;
  for (int tag = 1; tag <= kTestPoints; ++tag) {
    const QPoint d = position - padCentre(tag);
    if (d.x() * d.x() + d.y() * d.y() <= kHitRadius * kHitRadius) return tag;
  }
  return 0;
}

void TTroubleBench::mousePressEvent(QMouseEvent* event) {
  const int tag = testPointAt(event->position().toPoint());
  // Only a left press on a pad emits; any other press goes to QWidget.
  if (event->button() == Qt::LeftButton && tag != 0) {
    emit testPointClicked(tag);
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void TTroubleBench::mouseMoveEvent(QMouseEvent* event) {
  setCursor(testPointAt(event->position().toPoint()) != 0 ? Qt::PointingHandCursor
                                                          : Qt::ArrowCursor);
  QWidget::mouseMoveEvent(event);
}

void TTroubleBench::paintEvent(QPaintEvent*) {
  // Drawn back to front: board, copper, terminals, pads, resistors and names, instruments, then
  // leads, probe and focus ring on top. With m_board 0, only the empty board and the instruments
  // are drawn.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), QColor(0xd8, 0xd4, 0xcc));  // the bench top

  // The board.
  p.setPen(QPen(QColor(0x10, 0x40, 0x20), 2));
  p.setBrush(kBoardGreen);
  p.drawRoundedRect(kBoard, 8, 8);
  QFont small = font();
  small.setPointSize(7);
  QFont silkFont = font();
  silkFont.setPointSize(8);
  silkFont.setBold(true);

  // Copper: the terminals' feeds, then the traces and unnamed copper of the board.
  p.setPen(QPen(kCopper, 8, Qt::SolidLine, Qt::FlatCap));
  if (m_board != 0) {
    // 8 px flat-capped copper ending at pad and terminal centres; the pads and terminals drawn
    // afterwards cover the ends.
    p.drawLine(kPlusTerminal, padCentre(UpperOne));
    p.drawLine(kReturnTerminal, padCentre(UpperFour));
  }
  const std::vector<BoardPart> parts = boardParts(m_board);
  for (const BoardPart& part : parts) {
    if (part.kind == BoardPart::Resistor) continue;
    p.setPen(QPen(kCopper, 8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(padCentre(part.a), padCentre(part.b));
  }
  // Terminals.
  p.setPen(QPen(QColor(0x80, 0x60, 0x20), 1));
  p.setBrush(kCopper);
  for (const QPoint& t : {kPlusTerminal, kReturnTerminal}) {
    if (m_board != 0) p.drawRect(QRect(t.x() - 9, t.y() - 9, 18, 18));
  }
  // Pads with a silkscreen ring marking each test point.
  for (int tag = 1; m_board != 0 && tag <= kTestPoints; ++tag) {
    const QPoint c = padCentre(tag);
    p.setPen(QPen(kSilk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, kPadRadius + 4, kPadRadius + 4);
    p.setPen(QPen(QColor(0x80, 0x60, 0x20), 1));
    p.setBrush(kCopper);
    p.drawEllipse(c, kPadRadius, kPadRadius);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(c, 3, 3);
  }
  // Resistors and the silkscreen names.
  p.setFont(silkFont);
  for (const BoardPart& part : parts) {
    const QPoint a = padCentre(part.a);
    const QPoint b = padCentre(part.b);
    if (part.kind == BoardPart::Resistor) {
      // The body is drawn from whichever pad is higher, so a part listed from its lower pad, such
      // as R2 on the series board, comes out the same.
      const QPoint top = a.y() < b.y() ? a : b;
      const QPoint bottom = a.y() < b.y() ? b : a;
      drawResistor(p, top, bottom, m_ohms[static_cast<std::size_t>(part.number - 1)]);
      p.setPen(kSilk);
      p.drawText(QRect(top.x() + 14, (kUpperRow + kLowerRow) / 2 - 20, 40, 16),
                 Qt::AlignLeft | Qt::AlignVCenter, QString("R%1").arg(part.number));
    } else if (part.kind == BoardPart::Trace) {
      p.setPen(kSilk);
      const QString name = QString("Trace %1").arg(part.number);
      // A horizontal trace is named under its strip, centred between its pads. A vertical one,
      // such as Trace 6 on the parallel board, is named beside it at mid-height.
      if (a.y() == b.y()) {
        const int y = a.y() + 12;  // below the strip, clear of the wires above the board
        p.drawText(QRect(std::min(a.x(), b.x()), y, std::abs(b.x() - a.x()), 16), Qt::AlignCenter,
                   name);
      } else {
        p.drawText(QRect(a.x() + 12, (kUpperRow + kLowerRow) / 2 - 8, 60, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, name);
      }
    }
  }
  if (m_board != 0) {
    p.setPen(kSilk);
    p.drawText(QRect(kPlusTerminal.x() + 14, kPlusTerminal.y() - 8, 20, 16), Qt::AlignLeft, "+");
    p.drawText(QRect(kReturnTerminal.x() - 34, kReturnTerminal.y() - 8, 20, 16), Qt::AlignRight,
               "−");
  }

  // The instruments.
  drawInstrumentBox(p, kSupplyBox, "POWER SUPPLY");
  drawInstrumentBox(p, kVoltmeterBox, "VOLTMETER");
  // Set again because drawInstrumentBox left its own font on the painter. These are the unit names
  // under the supply meters and beside the voltmeter.
  p.setFont(silkFont);
  p.setPen(Qt::white);
  p.drawText(QRect(12, 56, 90, 14), Qt::AlignCenter, "V");
  p.drawText(QRect(106, 56, 90, 14), Qt::AlignCenter, "mA");
  p.drawText(QRect(368, 22, 36, 32), Qt::AlignCenter, "V DC");
  drawJack(p, kSupplyPlus, QColor(0xd0, 0x10, 0x10), "+");
  drawJack(p, kSupplyMinus, QColor(0x20, 0x20, 0x20), "−");
  drawJack(p, kVoltmeterJack, QColor(0xd0, 0x10, 0x10), "V");
  drawJack(p, kCommonJack, QColor(0x20, 0x20, 0x20), "COM");
  p.setFont(small);

  // With no board, the leads and probe have nothing to reach.
  if (m_board == 0) return;
  // Supply wires and the voltmeter's common lead to the terminals.
  drawLead(p, kSupplyPlus, kPlusTerminal + QPoint(-4, -6), QColor(0xc0, 0x10, 0x10), 30);
  drawLead(p, kSupplyMinus, kReturnTerminal + QPoint(-4, -6), QColor(0x18, 0x18, 0x18), 36);
  drawLead(p, kCommonJack, kReturnTerminal + QPoint(4, -6), QColor(0x30, 0x30, 0x30), 20);

  // The probe on its test point, held from the upper right, and its lead to the V jack.
  if (m_probe != 0) {
    const QPointF tip = padCentre(m_probe);
    // A unit vector pointing up and to the right. The metal shaft runs 12 px from the tip, the
    // handle from 14 to 44 px, and the red lead meets the handle's far end.
    const QPointF direction(0.6, -0.8);
    const QPointF shaftEnd = tip + direction * 12;
    const QPointF handleEnd = tip + direction * 44;
    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip, shaftEnd);
    // A dark 10 px line under a red 7 px line, which gives the handle an outline.
    p.setPen(QPen(QColor(0x60, 0x00, 0x00), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shaftEnd + direction * 2, handleEnd);
    p.setPen(QPen(QColor(0xe0, 0x20, 0x20), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shaftEnd + direction * 2, handleEnd);
    drawLead(p, kVoltmeterJack, handleEnd.toPoint(), QColor(0xd0, 0x18, 0x18), 40);
  }
  // The keyboard's choice: a ring around its pad while the board has the focus.
  if (hasFocus()) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xff, 0xf0, 0x40), 2, Qt::DashLine));
    // 3 px outside the hit radius, so the ring clears the silkscreen ring at radius 13.
    p.drawEllipse(padCentre(m_keyPoint), kHitRadius + 3, kHitRadius + 3);
  }
}

}  // namespace voltari
