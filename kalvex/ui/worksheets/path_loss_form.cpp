// The path loss worksheet window and its picture of the link.
#include "ui/worksheets/path_loss_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "worksheets/path_loss.h"

namespace kalvex {
namespace {

// Two antennas on masts, the waves leaving the left one, the path length between them and the
// quantities at either end.
class TPathPicture : public QWidget {
 public:
  // The picture has a fixed size of 560 by 130, and every coordinate below is in those pixels.
  TPathPicture() {
    setObjectName("PathTImage");
    setFixedSize(560, 130);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QPen ink(Qt::black, 1.5);
    p.setPen(ink);
    // The mast tops are at y 30 and the ground line at y 112. The masts stand 70 pixels in from
    // each side, at x 70 and x 490 for the 560-pixel width.
    const int ground = 112, top = 30;
    const int left = 70, right = width() - 70;
    // Masts with a dipole at the top and an equipment box at the foot.
    for (const int x : {left, right}) {
      p.drawLine(x, ground - 16, x, top);
      p.drawLine(x - 14, top, x + 14, top);
      p.drawRect(x - 18, ground - 16, 36, 16);
    }
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    p.setFont(small);
    p.drawText(QRect(left - 18, ground - 16, 36, 16), Qt::AlignCenter, "Tx");
    p.drawText(QRect(right - 18, ground - 16, 36, 16), Qt::AlignCenter, "Rx");
    // Waves spreading from the transmit antenna.
    p.setPen(QPen(QColor(0, 90, 170), 1.2));
    // Radii 14, 26, 38 and 50 give four arcs centred on the transmit dipole. QPainter angles are
    // in sixteenths of a degree, so each arc starts at -45 degrees and spans 90 degrees, facing
    // right toward the receiver.
    for (int r = 14; r <= 50; r += 12) {
      p.drawArc(QRect(left - r, top - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    p.setPen(ink);
    // The path length with arrowheads at both masts.
    const int y = 70;
    p.drawLine(left + 20, y, right - 20, y);
    // dx sets the direction of each head. Its tip is on the line end at the mast, and its
    // 8-pixel-deep, 8-pixel-wide base points inward: rightward at the left mast, leftward at the
    // right one.
    for (const auto& [x, dx] : {std::pair{left + 20, 1}, std::pair{right - 20, -1}}) {
      QPainterPath head;
      head.moveTo(x, y);
      head.lineTo(x + 8 * dx, y - 4);
      head.lineTo(x + 8 * dx, y + 4);
      head.closeSubpath();
      p.fillPath(head, Qt::black);
    }
    p.drawText(QRect(left, y - 22, right - left, 18), Qt::AlignCenter,
               "path length D,  frequency f");
    p.drawText(QRect(0, 2, 2 * left, 20), Qt::AlignCenter, "Pt, Gt");
    // This rectangle is 40 pixels wider than the transmit one and shifted left by the same amount,
    // giving the longer receive label more room.
    p.drawText(QRect(right - left - 40, 2, 2 * left + 40, 20), Qt::AlignCenter, "E, S, Gr, Ae, Pr");
    p.drawLine(0, ground, width(), ground);
  }
};

// Creates a word-wrapped note in the palette's dark colour, with the object name given.
QLabel* note(const QString& text, const char* name) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setStyleSheet("color: palette(dark);");
  return label;
}

}  // namespace

// Three quantity boxes: transmit and path stacked on the left, receive on the right. The link
// picture sits above them and the constants note below.
TPathLossForm::TPathLossForm(TUserDialogs& dialogs)
    : TKnownCalculatedForm(pathLossSheet(), dialogs) {
  setObjectName("TPathLossForm");
  QGroupBox* transmit = quantityBox("At Transmit Antenna", {PathPt, PathPtDbm, PathGt});
  transmit->setObjectName("TransmitTGroupBox");
  QGroupBox* path = quantityBox("Path", {PathD, PathF});
  path->setObjectName("PathTGroupBox");
  QGroupBox* receive =
      quantityBox("At Receive Antenna", {PathE, PathS, PathGr, PathAe, PathPr, PathPrDbm});
  receive->setObjectName("ReceiveTGroupBox");

  auto* left = new QVBoxLayout;
  left->addWidget(transmit);
  left->addWidget(path);
  left->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  // The receive box is top-aligned so it stays level with the transmit box when the left column is
  // taller or shorter.
  columns->addWidget(receive, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new TPathPicture, 0, Qt::AlignHCenter);
  layout->addLayout(columns);
  layout->addWidget(warningLabel());
  layout->addWidget(
      note("Free space, line of sight. Gains in dBi, dbm referred to 1 mW. The worksheet keeps the "
           "constants of its earlier versions so that stored pages give the same results: speed of "
           "light 3e8 m/s, free-space impedance 376.9911 Ohm (120 pi).",
           "ConstantsTLabel"));
  layout->addWidget(createButtonRow());
  // SetFixedSize fixes the window at its layout's size hint.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  finishSetUp();
}

}  // namespace kalvex
