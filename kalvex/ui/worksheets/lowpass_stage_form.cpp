// The stage tabs of the low-pass worksheet and their schematics.
#include "ui/worksheets/lowpass_stage_form.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "ui/diagram.h"

namespace kalvex {
namespace {

enum Topology { kMfb = 0, kStateVariable = 1, kRlc = 2 };

// The space each schematic takes in diagram units, labels and terminal texts included, measured
// from grid point (0, 0): left, top, right, bottom.
struct Extent {
  int left, top, right, bottom;
};
constexpr Extent kExtents[] = {
    {-40, -45, 430, 240},   // MFB: columns 1..12, rows 0..6
    {-60, -45, 1030, 335},  // state variable: columns 0..32, rows 0..10
    {-40, -20, 470, 215},   // RLC: columns 1..13, rows 0..5
};
// The schematics are drawn at no less and no more than these scales (per mille), so that labels
// stay readable and a large window does not blow the symbols up.
constexpr int kSmallestScale = 600;
constexpr int kLargestScale = 1300;
// Label text height at scale 1000, in pixels.
constexpr int kLabelPixels = 12;

QString valueOf(const StageDesignTexts& texts, const char* name) {
  for (const ComponentText& component : texts.components) {
    if (component.name == name) return QString::fromStdString(component.value);
  }
  return {};
}

// "-" and "+" inside an op-amp drawn with its inputs at (i, j) (inverting) and (i, j + 2).
void inputSigns(TDiagramPainter& d, int i, int j, bool invertingOnTop = true) {
  QPainter& p = d.painter();
  const QFontMetricsF metrics(p.font());
  const auto sign = [&](int row, const QString& text) {
    const QPoint point = d.gridPoint(i, row);
    const double x = d.toPixels(point.x() + 34.0);
    const double y = d.toPixels(static_cast<double>(point.y()));
    p.drawText(QPointF(x, y + metrics.ascent() / 2 - 1), text);
  };
  sign(j, invertingOnTop ? QStringLiteral("\u2212") : QStringLiteral("+"));
  sign(j + 2, invertingOnTop ? QStringLiteral("+") : QStringLiteral("\u2212"));
}

// Fits a schematic into its control: the scale that shows the whole extent, the origin that puts
// it in the middle, the label font scaled with the symbols.
void fitSchematic(TDiagram* diagram, const Extent& extent) {
  const int width = extent.right - extent.left;
  const int height = extent.bottom - extent.top;
  const double scale =
      std::min(diagram->width() * 1000.0 / width, diagram->height() * 1000.0 / height);
  const int perMille =
      std::clamp(static_cast<int>(std::floor(scale)), kSmallestScale, kLargestScale);
  diagram->setSymbolScale(perMille);
  // Centred: the free space in diagram units split on both sides.
  const int freeX = std::max(0, diagram->width() * 1000 / perMille - width);
  const int freeY = std::max(0, diagram->height() * 1000 / perMille - height);
  diagram->setOriginLeft(-extent.left + freeX / 2);
  diagram->setOriginTop(-extent.top + freeY / 2);
  QFont font = diagram->font();
  font.setPixelSize(std::max(8, kLabelPixels * perMille / 1000));
  diagram->setFont(font);
}

// Keeps a schematic fitted to its control as the control is resized.
class TSchematicFitter : public QObject {
 public:
  TSchematicFitter(TDiagram* diagram, Extent extent) : QObject(diagram), m_extent(extent) {
    diagram->installEventFilter(this);
    fitSchematic(diagram, m_extent);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) fitSchematic(static_cast<TDiagram*>(watched), m_extent);
    return false;
  }

 private:
  Extent m_extent;
};

// The printed schematics are drawn at three times their pixel size, so lines and text stay sharp.
constexpr qreal kPrintRatio = 3.0;

}  // namespace

TlpfPolesOpAmpForm::TlpfPolesOpAmpForm(QWidget* parent) : QWidget(parent) {
  setObjectName("TlpfPolesOpAmpForm");
  m_tabs = new QTabWidget;
  m_tabs->setObjectName("TopologyTabs");
  m_tabs->setTabPosition(QTabWidget::South);
  std::vector<QLineEdit*> fields;
  m_tabs->addTab(createSubTab(kMfb, {"C2", "C5", "Gain Ho"},
                              {"MFB_C2TEdit", "MFB_C5TEdit", "MFB_HoTEdit"}, fields),
                 "MFB");
  m_mfbC2 = fields[0], m_mfbC5 = fields[1], m_mfbHo = fields[2];
  fields.clear();
  m_tabs->addTab(createSubTab(kStateVariable, {"C", "R"},
                              {"StateVariable_CTEdit", "StateVariable_RTEdit"}, fields),
                 "State Variable");
  m_svC = fields[0], m_svR = fields[1];
  fields.clear();
  m_tabs->addTab(createSubTab(kRlc, {"C1"}, {"RLC_CTEdit"}, fields), "RLC");
  m_rlcC = fields[0];
  connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
    if (m_applying) return;
    if (isPair(m_pole)) m_topology = index;
    emit edited();
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_tabs);
  setInputs(StageInputs{});
}

QWidget* TlpfPolesOpAmpForm::createSubTab(int topology, const QStringList& captions,
                                          const QStringList& names,
                                          std::vector<QLineEdit*>& fields) {
  SubTab& sub = m_sub[topology];
  auto* page = new QWidget;
  auto* top = new QHBoxLayout;
  auto* description = new QVBoxLayout;
  for (int line = 0; line < 2; ++line) {
    sub.description[line] = new QLabel;
    sub.description[line]->setObjectName(
        QStringLiteral("Description%1_%2").arg(topology).arg(line));
    sub.description[line]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    description->addWidget(sub.description[line]);
  }
  QFont bold = sub.description[0]->font();
  bold.setBold(true);
  sub.description[0]->setFont(bold);
  sub.description[1]->setFont(bold);
  top->addLayout(description);
  top->addSpacing(24);
  // The inputs, each caption beside its field, left after the pole's description.
  for (int i = 0; i < captions.size(); ++i) {
    auto* label = new QLabel(captions[i]);
    auto* field = new QLineEdit;
    field->setObjectName(names[i]);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 11);
    label->setBuddy(field);
    top->addSpacing(i == 0 ? 0 : 12);
    top->addWidget(label);
    top->addWidget(field);
    connect(field, &QLineEdit::textEdited, this, [this] { emit edited(); });
    fields.push_back(field);
  }
  top->addStretch();

  sub.diagram = new TDiagram;
  sub.diagram->setObjectName(QStringLiteral("Schematic%1").arg(topology));
  sub.diagram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  sub.diagram->setMinimumSize(240, 150);
  new TSchematicFitter(sub.diagram, kExtents[topology]);
  sub.diagram->setOnPaint(
      [this, topology](TDiagramPainter& painter) { drawDesign(painter, topology); });
  sub.gain = new QLabel;
  sub.gain->setObjectName(QStringLiteral("Gain%1").arg(topology));
  sub.check = new QLabel;
  sub.check->setObjectName(QStringLiteral("Check%1").arg(topology));
  sub.check->setTextInteractionFlags(Qt::TextSelectableByMouse);
  sub.check->setStyleSheet(QStringLiteral("color: palette(dark);"));
  sub.warning = new QLabel;
  sub.warning->setObjectName(QStringLiteral("Warning%1").arg(topology));
  sub.warning->setWordWrap(true);
  sub.warning->setStyleSheet(QStringLiteral("color: #b00000;"));

  auto* layout = new QVBoxLayout(page);
  layout->addLayout(top);
  layout->addWidget(sub.diagram, 1);
  layout->addWidget(sub.gain);
  layout->addWidget(sub.check);
  layout->addWidget(sub.warning);
  return page;
}

void TlpfPolesOpAmpForm::setPole(const TCustomFeature& pole, PoleDisplay display) {
  m_pole = pole;
  m_display = display;
  updateTabVisibility();
}

StageInputs TlpfPolesOpAmpForm::inputs() const {
  StageInputs in;
  in.topology = m_tabs->currentIndex();
  in.mfbC2 = m_mfbC2->text().toStdString();
  in.mfbC5 = m_mfbC5->text().toStdString();
  in.mfbHo = m_mfbHo->text().toStdString();
  in.svC = m_svC->text().toStdString();
  in.svR = m_svR->text().toStdString();
  in.rlcC = m_rlcC->text().toStdString();
  return in;
}

void TlpfPolesOpAmpForm::setInputs(const StageInputs& in) {
  m_applying = true;
  m_mfbC2->setText(QString::fromStdString(in.mfbC2));
  m_mfbC5->setText(QString::fromStdString(in.mfbC5));
  m_mfbHo->setText(QString::fromStdString(in.mfbHo));
  m_svC->setText(QString::fromStdString(in.svC));
  m_svR->setText(QString::fromStdString(in.svR));
  m_rlcC->setText(QString::fromStdString(in.rlcC));
  m_topology = std::clamp(in.topology, 0, 2);
  updateTabVisibility();
  m_applying = false;
}

void TlpfPolesOpAmpForm::updateTabVisibility() {
  // A real pole has only the RLC design: the two op-amp sub-tabs are hidden.  A pair shows the
  // design chosen for the stage, also when the stage held a real pole before.
  const bool pair = isPair(m_pole) || m_pole.kind == FeatureKind::None;
  const bool applying = m_applying;
  m_applying = true;
  m_tabs->setTabVisible(kMfb, pair);
  m_tabs->setTabVisible(kStateVariable, pair);
  m_tabs->setCurrentIndex(pair ? m_topology : kRlc);
  m_applying = applying;
}

void TlpfPolesOpAmpForm::recalculateAll() { recalculate(std::nullopt); }

void TlpfPolesOpAmpForm::recalculateShown() { recalculate(m_tabs->currentIndex()); }

void TlpfPolesOpAmpForm::recalculate(std::optional<int> topology) {
  const StageDesign previous = m_design;
  m_design = designStage(m_pole, m_display, inputs(), topology);
  // A sub-tab not designed now keeps what it showed.
  if (topology) {
    if (*topology != kMfb) {
      m_design.mfb = previous.mfb;
      m_design.mfbTexts = previous.mfbTexts;
    }
    if (*topology != kStateVariable) {
      m_design.stateVariable = previous.stateVariable;
      m_design.stateVariableTexts = previous.stateVariableTexts;
    }
    if (*topology != kRlc) {
      m_design.rlc = previous.rlc;
      m_design.rlcTexts = previous.rlcTexts;
    }
  }
  showDesign();
}

void TlpfPolesOpAmpForm::showDesign() {
  // The lenient reading and the E12 step of C2 rewrite fields; the user did not edit them.
  m_applying = true;
  const auto rewrite = [](QLineEdit* field, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (field->text() != value) field->setText(value);
  };
  rewrite(m_mfbC2, m_design.fields.mfbC2);
  rewrite(m_mfbC5, m_design.fields.mfbC5);
  rewrite(m_mfbHo, m_design.fields.mfbHo);
  rewrite(m_svC, m_design.fields.svC);
  rewrite(m_svR, m_design.fields.svR);
  rewrite(m_rlcC, m_design.fields.rlcC);
  m_applying = false;
  const StageDesignTexts* texts[] = {&m_design.mfbTexts, &m_design.stateVariableTexts,
                                     &m_design.rlcTexts};
  for (int t = 0; t < 3; ++t) {
    m_sub[t].description[0]->setText(QString::fromStdString(m_design.description[0]));
    m_sub[t].description[1]->setText(QString::fromStdString(m_design.description[1]));
    m_sub[t].gain->setText(QString::fromStdString(texts[t]->gain));
    m_sub[t].check->setText(QString::fromStdString(texts[t]->check));
    m_sub[t].warning->setText(QString::fromStdString(texts[t]->warning));
    m_sub[t].warning->setVisible(!texts[t]->warning.empty());
    m_sub[t].diagram->update();
  }
}

void TlpfPolesOpAmpForm::drawDesign(TDiagramPainter& painter, int topology) const {
  switch (topology) {
    case kMfb:
      drawMfb(painter, m_design.mfbTexts);
      break;
    case kStateVariable:
      drawStateVariable(painter, m_design.stateVariableTexts);
      break;
    default:
      drawRlc(painter, m_design.rlcTexts, !m_design.pair);
      break;
  }
}

QImage TlpfPolesOpAmpForm::schematicImage(int topology) const {
  // A diagram of its own, the whole schematic at full scale: the sub-tab's control may never have
  // been shown (and so never laid out), and the page should not depend on the window's size.  The
  // printed page scales a picture wider than its text down, labels with it.
  topology = std::clamp(topology, 0, 2);
  const Extent& extent = kExtents[topology];
  TDiagram diagram;
  diagram.setFont(font());
  diagram.setColor(Qt::white);
  diagram.resize(extent.right - extent.left, extent.bottom - extent.top);
  diagram.setSymbolScale(1000);
  diagram.setOriginLeft(-extent.left);
  diagram.setOriginTop(-extent.top);
  QFont labels = diagram.font();
  labels.setPixelSize(kLabelPixels);
  diagram.setFont(labels);
  diagram.setOnPaint([this, topology](TDiagramPainter& painter) { drawDesign(painter, topology); });
  return diagram.toImage(kPrintRatio);
}

void TlpfPolesOpAmpForm::drawMfb(TDiagramPainter& d, const StageDesignTexts& texts) {
  // Input, R1 to node A (3,4); C2 from A to ground; R3 from A to node B (6,4) at the inverting
  // input; R4 from A over the top (row 0) to the output; C5 from B over row 2 to the output.
  d.terminal(1, 4, QStringLiteral("IN"), TDiagramPainter::SideLeft);
  d.resistorHorizontal(1, 4, valueOf(texts, "R1"), QStringLiteral("R1"));
  d.resistorHorizontal(4, 4, valueOf(texts, "R3"), QStringLiteral("R3"));
  d.wireRight(3, 4, 1);
  d.junctionDot(3, 4);
  d.capacitorVertical(3, 4, valueOf(texts, "C2"), QStringLiteral("C2"));
  d.wireRight(3, 6, 4);
  d.terminal(5, 6, QStringLiteral("GND"), TDiagramPainter::SideDown);
  d.junctionDot(5, 6);
  d.wireDown(3, 0, 4);
  d.resistorHorizontal(3, 0, valueOf(texts, "R4"), QStringLiteral("R4"));
  d.wireRight(5, 0, 7);
  d.wireDown(6, 2, 2);
  d.junctionDot(6, 4);
  d.wireRight(6, 4, 1);
  d.capacitorHorizontal(6, 2, valueOf(texts, "C5"), QStringLiteral("C5"));
  d.wireRight(8, 2, 4);
  d.wireDown(12, 0, 5);
  d.junctionDot(12, 2);
  d.opAmp(7, 4, {}, {});
  inputSigns(d, 7, 4);
  d.wireRight(11, 5, 1);
  d.junctionDot(12, 5);
  d.terminal(12, 5, QStringLiteral("OUT"), TDiagramPainter::SideRight);
}

void TlpfPolesOpAmpForm::drawStateVariable(TDiagramPainter& d, const StageDesignTexts& texts) {
  const QString r7 = valueOf(texts, "R7");
  const bool divider = !r7.isEmpty() || texts.components.empty();
  // Summing amplifier A1 (inputs at column 6): the input through R3 (and R7 to ground) and the
  // band-pass output through R4 (row 10) on its non-inverting input (row 6); its own output
  // through R6 (row 2) and the low-pass output through R5 (row 0) on its inverting input.
  d.terminal(0, 6, QStringLiteral("IN"), TDiagramPainter::SideLeft);
  d.resistorHorizontal(0, 6, valueOf(texts, "R3"), QStringLiteral("R3"));
  d.wireRight(2, 6, 4);
  if (divider) {
    d.junctionDot(2, 6);
    d.resistorVertical(2, 6, r7, QStringLiteral("R7"));
    d.terminal(2, 8, QStringLiteral("GND"), TDiagramPainter::SideDown);
  }
  d.junctionDot(5, 6);
  d.wireDown(5, 6, 4);
  d.wireRight(5, 10, 1);
  d.resistorHorizontal(6, 10, valueOf(texts, "R4"), QStringLiteral("R4"));
  d.wireRight(8, 10, 13);
  d.opAmp(6, 4, {}, QStringLiteral("A1"));
  inputSigns(d, 6, 4);
  d.wireDown(5, 0, 4);
  d.wireRight(5, 4, 1);
  d.junctionDot(5, 2);
  d.wireRight(5, 2, 1);
  d.resistorHorizontal(6, 2, valueOf(texts, "R6"), QStringLiteral("R6"));
  d.wireRight(8, 2, 3);
  d.wireRight(5, 0, 1);
  d.resistorHorizontal(6, 0, valueOf(texts, "R5"), QStringLiteral("R5"));
  d.wireRight(8, 0, 24);
  // A1's output (high pass) at (10, 5), joined to R6 at column 11; R1 into integrator A2.
  d.wireRight(10, 5, 1);
  d.wireDown(11, 2, 3);
  d.junctionDot(11, 4);
  d.wireRight(11, 4, 1);
  d.resistorHorizontal(12, 4, valueOf(texts, "R1"), QStringLiteral("R1"));
  d.wireRight(14, 4, 2);
  d.junctionDot(15, 4);
  d.wireDown(15, 2, 2);
  d.capacitorHorizontal(15, 2, valueOf(texts, "C1"), QStringLiteral("C1"));
  d.wireRight(17, 2, 4);
  d.opAmp(16, 4, {}, QStringLiteral("A2"));
  inputSigns(d, 16, 4);
  d.terminal(16, 6, QStringLiteral("GND"), TDiagramPainter::SideDown);
  // A2's output (band pass) at (20, 5), on to R2 and integrator A3, and down to R4.
  d.wireRight(20, 5, 1);
  d.wireDown(21, 2, 8);
  d.junctionDot(21, 4);
  d.junctionDot(21, 5);
  d.wireRight(21, 4, 1);
  d.resistorHorizontal(22, 4, valueOf(texts, "R2"), QStringLiteral("R2"));
  d.wireRight(24, 4, 2);
  d.junctionDot(25, 4);
  d.wireDown(25, 2, 2);
  d.capacitorHorizontal(25, 2, valueOf(texts, "C2"), QStringLiteral("C2"));
  d.wireRight(27, 2, 4);
  d.opAmp(26, 4, {}, QStringLiteral("A3"));
  inputSigns(d, 26, 4);
  d.terminal(26, 6, QStringLiteral("GND"), TDiagramPainter::SideDown);
  // A3's output (low pass) is the stage's output and goes back through R5.
  d.wireRight(30, 5, 2);
  d.wireDown(31, 2, 3);
  d.junctionDot(31, 5);
  d.wireDown(32, 0, 5);
  d.junctionDot(32, 5);
  d.terminal(32, 5, QStringLiteral("OUT"), TDiagramPainter::SideRight);
}

void TlpfPolesOpAmpForm::drawRlc(TDiagramPainter& d, const StageDesignTexts& texts, bool realPole) {
  // The input through R1 (real pole) or L1 to node (3, 3), C1 to ground (and R1 across it for a
  // pair), then a voltage follower.
  d.terminal(1, 3, QStringLiteral("IN"), TDiagramPainter::SideLeft);
  if (realPole) {
    d.resistorHorizontal(1, 3, valueOf(texts, "R1"), QStringLiteral("R1"));
  } else {
    d.inductorHorizontal(1, 3, valueOf(texts, "L1"), QStringLiteral("L1"));
  }
  d.junctionDot(3, 3);
  d.capacitorVertical(3, 3, valueOf(texts, "C1"), QStringLiteral("C1"));
  d.wireRight(3, 3, 5);
  if (realPole) {
    d.terminal(3, 5, QStringLiteral("GND"), TDiagramPainter::SideDown);
  } else {
    d.junctionDot(6, 3);
    d.resistorVertical(6, 3, valueOf(texts, "R1"), QStringLiteral("R1"));
    d.wireRight(3, 5, 3);
    d.junctionDot(4, 5);
    d.terminal(4, 5, QStringLiteral("GND"), TDiagramPainter::SideDown);
  }
  // Follower: the signal on the non-inverting input (8, 3), the output back to (8, 1).
  d.opAmp(8, 1, {}, {});
  inputSigns(d, 8, 1);
  d.wireDown(7, 0, 1);
  d.wireRight(7, 1, 1);
  d.wireRight(7, 0, 6);
  d.wireDown(13, 0, 2);
  d.wireRight(12, 2, 1);
  d.junctionDot(13, 2);
  d.terminal(13, 2, QStringLiteral("OUT"), TDiagramPainter::SideRight);
}

void TlpfOpAmpStages::update(const std::vector<TCustomFeature>& features, PoleDisplay display) {
  const std::size_t wanted = features.size();
  while (m_stages.size() < wanted) {
    auto* stage = new TlpfPolesOpAmpForm;
    m_stages.push_back(stage);
    m_pages->addTab(stage, QStringLiteral("Stage %1").arg(m_stages.size()));
    if (m_created) m_created(stage);
  }
  while (m_stages.size() > wanted) {
    TlpfPolesOpAmpForm* stage = m_stages.back();
    m_stages.pop_back();
    m_pages->removeTab(m_pages->indexOf(stage));
    delete stage;
  }
  for (std::size_t i = 0; i < wanted; ++i) {
    m_pages->setTabText(m_fixedTabs + static_cast<int>(i), QStringLiteral("Stage %1").arg(i + 1));
    m_stages[i]->setPole(features[i], display);
    m_stages[i]->recalculateAll();
  }
}

}  // namespace kalvex
