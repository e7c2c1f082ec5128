// The ohmmeter of the main menu.  The reading and its display are the core's Ohmmeter; this panel
// draws the resistors and the wiring and shows the meter face.
#include "ui/ohmmeter_panel.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace voltari {
namespace {

// The pictures sit in two columns (the groups), three rows each (the resistors in parallel).
constexpr int kImageWidth = 76;
constexpr int kImageHeight = 20;
constexpr int kGroupLeft[2] = {18, 114};
constexpr int kFirstRowTop = 76;
constexpr int kRowPitch = 24;

QRect imageRect(int resistor) {
  const int group = resistor / 3;
  const int row = resistor % 3;
  return {kGroupLeft[group], kFirstRowTop + row * kRowPitch, kImageWidth, kImageHeight};
}

QColor bandColour(int digit) {
  static const QColor kCode[10] = {Qt::black,
                                   QColor(0x7b, 0x3f, 0x00),
                                   QColor(0xd0, 0, 0),
                                   QColor(0xff, 0x8c, 0x00),
                                   QColor(0xff, 0xe0, 0x00),
                                   QColor(0x00, 0x9a, 0x30),
                                   QColor(0x10, 0x40, 0xe0),
                                   QColor(0x8a, 0x2b, 0xe2),
                                   QColor(0x90, 0x90, 0x90),
                                   Qt::white};
  return kCode[digit];
}

// The colour code of a state's value: two digits and the multiplier.
std::array<int, 3> bands(int state) {
  switch (state) {
    case kOhms270:
      return {2, 7, 1};
    case kOhms560:
      return {5, 6, 1};
    default:
      return {1, 2, 2};
  }
}

const char* const kResistorLetters = "abcdef";

}  // namespace

TResistorImage::TResistorImage(QWidget* parent) : QAbstractButton(parent) {
  // Tab reaches the pictures (Space clicks them); a mouse click leaves no focus frame behind.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
}

void TResistorImage::setState(int state) {
  m_state = state;
  update();
}

void TResistorImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int y = height() / 2;
  // The short and the open are copper wire, apart from the grey wiring of the meter.
  const QColor wire(0xb8, 0x64, 0x20);
  if (m_state == kShorted) {
    // A plain wire: nothing between the two ends.
    p.setPen(QPen(wire, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(4, y, width() - 4, y);
  } else if (m_state == kOpen) {
    // A broken wire: the two ends bent apart.
    p.setPen(QPen(wire, 3, Qt::SolidLine, Qt::RoundCap));
    const int gap = width() / 2;
    p.drawLine(4, y, gap - 8, y);
    p.drawLine(gap - 8, y, gap - 3, y - 6);
    p.drawLine(gap + 8, y, width() - 4, y);
    p.drawLine(gap + 8, y, gap + 3, y + 6);
  } else {
    p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 2));
    p.drawLine(0, y, 16, y);
    p.drawLine(width() - 16, y, width(), y);
    const QRectF body(16, y - 7, width() - 32, 14);
    p.setPen(QPen(QColor(0x8a, 0x70, 0x48), 1));
    p.setBrush(QColor(0xe8, 0xd0, 0xa0));
    p.drawRoundedRect(body, 5, 5);
    p.setPen(Qt::NoPen);
    const auto code = bands(m_state);
    for (int i = 0; i < 3; ++i) {
      p.setBrush(bandColour(code[static_cast<std::size_t>(i)]));
      p.drawRect(QRectF(body.left() + 6 + i * 8, body.top() + 1, 4, body.height() - 2));
    }
    p.setBrush(QColor(0xc8, 0xa0, 0x30));  // tolerance: gold
    p.drawRect(QRectF(body.right() - 10, body.top() + 1, 4, body.height() - 2));
  }
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

TOhmmeterPanel::TOhmmeterPanel(QWidget* parent) : QGroupBox("Ohmmeter", parent) {
  setObjectName("Ohmmeter");

  MeterFace = new QFrame(this);
  MeterFace->setObjectName("MeterFace");
  MeterFace->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  MeterFace->setLineWidth(2);
  MeterFace->setAutoFillBackground(true);
  MeterFace->setGeometry(10, 22, 188, 46);
  OhmmeterReading = new QLabel(MeterFace);
  OhmmeterReading->setObjectName("OhmmeterReading");
  OhmmeterReading->setAccessibleName("Ohmmeter reading in ohms");
  QFont digits("DejaVu Sans Mono");
  digits.setStyleHint(QFont::Monospace);
  digits.setPointSize(17);
  digits.setBold(true);
  OhmmeterReading->setFont(digits);
  OhmmeterReading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  OhmmeterReading->setGeometry(4, 2, 124, 30);
  auto* unit = new QLabel("Ω", MeterFace);
  unit->setObjectName("OhmmeterUnit");
  QFont unitFont = unit->font();
  unitFont.setPointSize(14);
  unitFont.setBold(true);
  unit->setFont(unitFont);
  unit->setGeometry(132, 6, 20, 22);
  RangeLabel = new QLabel(MeterFace);
  RangeLabel->setObjectName("RangeLabel");
  RangeLabel->setAccessibleName("Ohmmeter range");
  QFont small = RangeLabel->font();
  small.setPointSize(7);
  small.setBold(true);
  RangeLabel->setFont(small);
  RangeLabel->setAlignment(Qt::AlignCenter);
  RangeLabel->setGeometry(4, 30, 176, 13);
  RangeLabel->setStyleSheet("color: #a00000;");

  for (int i = 0; i < kOhmmeterResistors; ++i) {
    auto* image = new TResistorImage(this);
    image->setObjectName(QString("ImageR%1").arg(i + 1));
    image->setGeometry(imageRect(i));
    connect(image, &TResistorImage::clicked, this, [this, i] { ImageClick(i); });
    images[static_cast<std::size_t>(i)] = image;
  }

  OhmmeterOnButton = new QPushButton("on", this);
  OhmmeterOnButton->setObjectName("OhmmeterOnButton");
  OhmmeterOnButton->setAccessibleName("Ohmmeter on");
  OhmmeterOnButton->setGeometry(38, 154, 62, 24);
  OhmmeterOffButton = new QPushButton("off", this);
  OhmmeterOffButton->setObjectName("OhmmeterOffButton");
  OhmmeterOffButton->setAccessibleName("Ohmmeter off");
  OhmmeterOffButton->setGeometry(108, 154, 62, 24);
  for (QPushButton* b : {OhmmeterOnButton, OhmmeterOffButton}) b->setAutoDefault(true);
  connect(OhmmeterOnButton, &QPushButton::clicked, this, &TOhmmeterPanel::OhmmeterOnButtonClick);
  connect(OhmmeterOffButton, &QPushButton::clicked, this, &TOhmmeterPanel::OhmmeterOffButtonClick);
  setFixedSize(208, 184);
  showMeter();
}

void TOhmmeterPanel::showMeter() {
  for (int i = 0; i < kOhmmeterResistors; ++i) {
    TResistorImage* image = images[static_cast<std::size_t>(i)];
    image->setState(m_meter.state(i));
    const QString name = QString("Resistor %1, %2")
                             .arg(QChar(kResistorLetters[i]))
                             .arg(QString::fromStdString(ohmmeterStateName(m_meter.state(i))));
    image->setAccessibleName(name);
    image->setToolTip(name + ": click to change it");
  }
  const OhmmeterDisplay shown = m_meter.display();
  OhmmeterReading->setText(QString::fromStdString(shown.reading));
  RangeLabel->setText(QString::fromStdString(shown.range));
  paintFace();
}

void TOhmmeterPanel::paintFace() {
  // On: the captions show on an aqua face; off: a grey face without them.
  QPalette face = MeterFace->palette();
  face.setColor(QPalette::Window, m_on ? QColor(0x00, 0xff, 0xff) : QColor(0xa8, 0xa8, 0xa8));
  MeterFace->setPalette(face);
  for (QWidget* w : MeterFace->findChildren<QWidget*>()) w->setVisible(m_on);
}

void TOhmmeterPanel::ImageClick(int resistor) {
  m_meter.advance(resistor);
  showMeter();
}

void TOhmmeterPanel::OhmmeterOnButtonClick() {
  m_on = true;
  paintFace();
}

void TOhmmeterPanel::OhmmeterOffButtonClick() {
  m_on = false;
  paintFace();
}

void TOhmmeterPanel::paintEvent(QPaintEvent* event) {
  QGroupBox::paintEvent(event);
  // The wiring: each group's three resistors between two rails, the groups joined in series, and
  // the meter's leads to the two ends.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
  const int top = kFirstRowTop + kImageHeight / 2;
  const int bottom = top + 2 * kRowPitch;
  for (int group = 0; group < 2; ++group) {
    const int left = kGroupLeft[group] - 6;
    const int right = kGroupLeft[group] + kImageWidth + 6;
    p.drawLine(left, top, left, bottom);
    p.drawLine(right, top, right, bottom);
    for (int row = 0; row < 3; ++row) {
      const int y = top + row * kRowPitch;
      // Into the picture's ends, where a short or an open starts its wire a little inside.
      p.drawLine(left, y, left + 10, y);
      p.drawLine(right - 10, y, right, y);
    }
  }
  const int middle = top + kRowPitch;
  p.drawLine(kGroupLeft[0] + kImageWidth + 6, middle, kGroupLeft[1] - 6, middle);
  // Leads from the meter face down to the outer rails.
  p.setPen(QPen(QColor(0xc0, 0x10, 0x10), 2));
  p.drawLine(kGroupLeft[0] - 6, top, kGroupLeft[0] - 6, 70);
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(kGroupLeft[1] + kImageWidth + 6, top, kGroupLeft[1] + kImageWidth + 6, 70);
}

}  // namespace voltari
