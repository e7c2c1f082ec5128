// The attenuator worksheet window.
#include "ui/worksheets/attenuator_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/diagram.h"

namespace kalvex {
namespace {

using P = TDiagramPainter;

// The schematics are drawn at 90 % with the grid hidden.
constexpr int kSymbolScale = 900;
// Report pictures render at four times the window's size, so a 250 x 172 diagram becomes 1000 x
// 688 pixels.
constexpr qreal kPrintRatio = 4.0;

struct DiagramShape {
  const char* name;
  int width, height;          // pixels
  int originLeft, originTop;  // diagram units
};
// The order matches the painters array and m_diagrams: 0 Pi, 1 Tee, 2 Bridged-T, 3 Ladder.
constexpr DiagramShape kShapes[] = {
    {"PiDiagram", 250, 172, 45, 45},
    {"TeeDiagram", 250, 172, 45, 45},
    {"BridgedTDiagram", 250, 172, 45, 45},
    {"LadderDiagram", 390, 158, 20, 62},
};

QString text(const std::string& value) { return QString::fromStdString(value); }

// The two terminals at each end of a two-port from column 0 to column `right`, on rows `line` and
// `common`, with the common line drawn.
void twoPortFrame(P& p, int right, int line, int common) {
  p.terminal(0, line, "", P::SideLeft);
  p.terminal(0, common, "", P::SideLeft);
  p.terminal(right, line, "", P::SideRight);
  p.terminal(right, common, "", P::SideRight);
  p.wireRight(0, common, right);
}

}  // namespace

TAttenuatorForm::TAttenuatorForm(TUserDialogs& dialogs) : TCalculatorForm(dialogs) {
  setObjectName("TAttenuatorForm");
  setWindowTitle("Attenuator");

  auto* grid = new QGridLayout;
  m_attenuation = addField(grid, "Attenuation db", "AttenTEdit", {});
  m_r0 = addField(grid, "Resistance ohm", "R0TEdit", {});
  m_k = addResult(grid, "Voltage ratio K =", "KTLabel");
  recalculateOnLeaving(m_r0, [this] { recalculate(); });
  auto* note = new QLabel(
      "Every section attenuates by the given dB and is matched to the resistance.\n"
      "The ladder's taps each have a source resistance equal to it.");
  note->setStyleSheet("color: palette(dark);");
  auto* inputs = new QHBoxLayout;
  inputs->addLayout(grid);
  inputs->addSpacing(16);
  inputs->addWidget(note);
  inputs->addStretch();

  m_schematics = new QWidget;
  auto* schematics = new QGridLayout(m_schematics);
  schematics->setContentsMargins(0, 0, 0, 0);
  using Painter = void (*)(TDiagramPainter&, const AttenuatorResult&);
  const Painter painters[] = {&paintPi, &paintTee, &paintBridgedT, &paintLadder};
  // All three tables (m_diagrams, kShapes and painters) hold four entries, indexed alike.
  for (std::size_t i = 0; i < m_diagrams.size(); ++i) {
    auto* diagram = new TDiagram;
    const DiagramShape& shape = kShapes[i];
    diagram->setObjectName(shape.name);
    diagram->setFixedSize(shape.width, shape.height);
    diagram->setSymbolScale(kSymbolScale);
    diagram->setShowGrid(false);
    diagram->setOriginLeft(shape.originLeft);
    diagram->setOriginTop(shape.originTop);
    diagram->setColor(Qt::white);
    const Painter paint = painters[i];
    // The callback reads m_result when it paints, so every repaint shows the latest result.
    diagram->setOnPaint([this, paint](TDiagramPainter& painter) { paint(painter, m_result); });
    // Pi, Tee and bridged T in a row with their lines level, the wider ladder centred under
    // them.
    if (i < 3) {
      schematics->addWidget(diagram, 0, static_cast<int>(i), Qt::AlignTop);
    } else {
      schematics->addWidget(diagram, 1, 0, 1, 3, Qt::AlignHCenter);
    }
    m_diagrams[i] = diagram;
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(inputs);
  layout->addWidget(m_schematics);
  layout->addWidget(createButtonRow());
  // The window's size is fixed to its layout's size hint, which makes isResizable return false.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The defaults are shown with their results. The modified flag is cleared last because
  // recalculate marks it.
  applyRequest(AttenuatorRequest{});
  recalculateAfterLoad();
  clearModified();
}

AttenuatorRequest TAttenuatorForm::readRequest() const {
  return {textOf(m_attenuation), textOf(m_r0)};
}

void TAttenuatorForm::applyRequest(const AttenuatorRequest& request) {
  m_attenuation->setText(fromStd(request.attenuation));
  m_r0->setText(fromStd(request.r0));
}

PageContent TAttenuatorForm::collectInputs() const { return attenuatorPageContent(readRequest()); }

void TAttenuatorForm::applyInputs(const PageContent& content) {
  applyRequest(attenuatorRequestFromPage(content));
}

void TAttenuatorForm::recalculate() {
  // Every recalculation marks the worksheet modified; pageLoad and the constructor clear this
  // afterwards.
  markModified();
  // The result is stored before the diagrams are updated, because their paint callbacks read
  // m_result.
  m_result = calculateAttenuator(readRequest());
  m_k->setText(fromStd(m_result.k));
  for (TDiagram* diagram : m_diagrams) diagram->update();
  showStop(m_result.stop);
}

WorksheetReport TAttenuatorForm::report() const {
  return attenuatorReport(readRequest(), m_result);
}

std::vector<TCalculatorForm::ReportPicture> TAttenuatorForm::reportPictures() const {
  // The four schematics as the window arranges them, in one picture (they carry their names).
  QImage image(m_schematics->size() * kPrintRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(kPrintRatio);
  image.fill(Qt::white);
  QPainter painter(&image);
  m_schematics->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  // One picture with an empty caption, since the schematics carry their own names.
  return {{QString(), image}};
}

void TAttenuatorForm::paintPi(TDiagramPainter& p, const AttenuatorResult& r) {
  twoPortFrame(p, 6, 2, 4);
  // Wires and resistors take a start column and a length, and a resistor spans two columns. Here
  // the line runs 0 to 2, Rs from 2 to 4, then 4 to 6, with an Rp shunt down to the common row at
  // columns 1 and 5.
  p.wireRight(0, 2, 2);
  p.resistorHorizontal(2, 2, text(r.piRs), "Rs");
  p.wireRight(4, 2, 2);
  for (const int i : {1, 5}) {
    p.resistorVertical(i, 2, text(r.piRp), "Rp");
    p.junctionDot(i, 2);
    p.junctionDot(i, 4);
  }
  p.text(3, 4, "Pi", P::SideDown);
}

void TAttenuatorForm::paintTee(TDiagramPainter& p, const AttenuatorResult& r) {
  twoPortFrame(p, 6, 2, 4);
  // Two Rt arms span columns 1 to 3 and 3 to 5, and Rm drops from their joint at column 3 to the
  // common row.
  p.wireRight(0, 2, 1);
  p.resistorHorizontal(1, 2, text(r.teeRt), "Rt");
  p.resistorHorizontal(3, 2, text(r.teeRt), "Rt");
  p.wireRight(5, 2, 1);
  p.resistorVertical(3, 2, text(r.teeRm), "Rm");
  p.junctionDot(3, 2);
  p.junctionDot(3, 4);
  p.text(3, 4, "Tee", P::SideDown);
}

void TAttenuatorForm::paintBridgedT(TDiagramPainter& p, const AttenuatorResult& r) {
  twoPortFrame(p, 6, 2, 4);
  p.wireRight(0, 2, 1);
  p.resistorHorizontal(1, 2, text(r.bridgedArm), "R0");
  p.resistorHorizontal(3, 2, text(r.bridgedArm), "R0");
  p.wireRight(5, 2, 1);
  // The bridge across both arms.
  p.wireDown(1, 0, 2);
  p.wireDown(5, 0, 2);
  p.wireRight(1, 0, 1);
  p.resistorHorizontal(2, 0, text(r.bridgedRb), "Rb");
  p.wireRight(4, 0, 1);
  p.resistorVertical(3, 2, text(r.bridgedRsh), "Rsh");
  // Dots mark where the bridge and the shunt meet the line, and where the shunt meets the common
  // row.
  for (const auto& [i, j] : {std::pair{1, 2}, {5, 2}, {3, 2}, {3, 4}}) p.junctionDot(i, j);
  p.text(3, 4, "Bridged-T", P::SideDown);
}

void TAttenuatorForm::paintLadder(TDiagramPainter& p, const AttenuatorResult& r) {
  // The source with its resistor, then the taps at columns 2, 5, 8 and 11, each raised on a lead
  // so that its label clears the values of the series resistors.
  p.acSource(0, 1, "", "Vs");
  p.resistorHorizontal(0, 1, text(r.ladderRe), "Re");
  for (int tap = 0; tap < 4; ++tap) {
    // The taps fall at columns 2, 5, 8 and 11. Each later tap is reached by a one-column wire and
    // an Rl spanning the two columns before it. Only taps 1 and 2 get an Rh shunt.
    const int i = 2 + 3 * tap;
    p.wireDown(i, 0, 1);
    p.terminal(i, 0, text(r.taps[static_cast<std::size_t>(tap)]), P::SideUp);
    if (tap == 0) continue;
    p.wireRight(i - 3, 1, 1);
    p.resistorHorizontal(i - 2, 1, text(r.ladderRl), "Rl");
    if (tap < 3) {
      p.resistorVertical(i, 1, text(r.ladderRh), "Rh");
      p.junctionDot(i, 1);
      p.junctionDot(i, 3);
    }
  }
  // The last tap, at column 11, is terminated by Re instead of Rh.
  p.resistorVertical(11, 1, text(r.ladderRe), "Re");
  // The common row 3 runs from column 0 eleven columns along, to the last tap.
  p.wireRight(0, 3, 11);
  p.text(6, 3, "Ladder", P::SideDown);
}

}  // namespace kalvex
