// The bipolar bias worksheet window.
#include "ui/worksheets/bias_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/diagram.h"
#include "ui/user_dialogs.h"

namespace kalvex {
namespace {

// The schematic: the transistor's base at grid (4, 4), Rc from the Vcc terminal at (5, 1) to the
// collector at (5, 3), the emitter at (5, 5), the common line on row 7 and the base drive in
// column 2.
constexpr int kDiagramWidth = 300;
constexpr int kDiagramHeight = 330;
constexpr int kOriginLeft = 50;
constexpr int kOriginTop = 60;
// Each schematic pixel becomes four image pixels when the schematic is printed, so the 300 by 330
// diagram becomes a 1200 by 1320 image.
constexpr qreal kPrintRatio = 4.0;

using P = TDiagramPainter;

// The pixel of grid position (i, j) on the schematic (its scale is 1000).
QPoint nodePixel(int i, int j) {
  // Each grid step is one P::kGridPitch, and the origin offsets are added after scaling, so (0, 0)
  // lands at pixel (50, 60) and (5, 3) at (5 * pitch + 50, 3 * pitch + 60).
  return {i * P::kGridPitch + kOriginLeft, j * P::kGridPitch + kOriginTop};
}

// The fields from top to bottom.
constexpr BiasField kFieldOrder[] = {BiasField::Vcc, BiasField::Vbb, BiasField::Rb1,
                                     BiasField::Rb2, BiasField::Rc,  BiasField::Re,
                                     BiasField::Vbe, BiasField::Hfe};

// Hfe breaks out of the switch to the final return, so every path returns a caption.
const char* fieldCaption(BiasField field) {
  switch (field) {
    case BiasField::Vcc:
      return "Vcc (V)";
    case BiasField::Vbb:
      return "Vbb (V)";
    case BiasField::Rb1:
      return "Rb1 (ohm)";
    case BiasField::Rb2:
      return "Rb2 (ohm)";
    case BiasField::Rc:
      return "Rc (ohm)";
    case BiasField::Re:
      return "Re (ohm)";
    case BiasField::Vbe:
      return "Vbe";
    case BiasField::Hfe:
      break;
  }
  return "HFE";
}

// Vbe and HFE get no spin buttons; the six supply and resistor fields do.
bool hasSpin(BiasField field) { return field != BiasField::Vbe && field != BiasField::Hfe; }

}  // namespace

// Builds both option groups, the eight fields with their spin boxes and the schematic. It then
// loads the default request and recalculates quietly. Last it clears the modified flag, which
// recalculate sets, so that a new window does not count as edited.
TBipolarBiasForm::TBipolarBiasForm(TUserDialogs& dialogs) : TCalculatorForm(dialogs) {
  setObjectName("TBipolarBiasForm");
  setWindowTitle("Bipolar Transistor Bias");

  QStringList circuits;
  // The checked index of these buttons is later cast straight to BiasCircuit, so the order of the
  // captions must follow the enum.
  for (const std::string& caption : biasCircuitCaptions()) circuits << fromStd(caption);
  QGroupBox* circuitGroup = addOptionGroup("Bias Circuit", "RadioGroup1", circuits, "BiasCircuit",
                                           m_circuits, [this] { circuitClicked(); });
  // A series click needs no action of its own, because spin and readRequest read the checked
  // series when they run.
  QGroupBox* seriesGroup = addOptionGroup("Resistor Values", "ResistorTRadioGroup",
                                          {"E6", "E12", "E24"}, "Series", m_series, [] {});
  seriesGroup->setToolTip("The series the spin buttons of Rb1, Rb2, Rc and Re step through");
  auto* groups = new QVBoxLayout;
  groups->addWidget(circuitGroup);
  groups->addWidget(seriesGroup);
  groups->addStretch();

  auto* grid = new QGridLayout;
  // Each field's widgets are stored at the index of its enum value, so kFieldCount (8) must cover
  // every entry of kFieldOrder.
  for (const BiasField which : kFieldOrder) {
    const auto index = static_cast<std::size_t>(which);
    m_fields[index] =
        addField(grid, fieldCaption(which), biasFieldName(which), {}, &m_captions[index]);
    if (!hasSpin(which)) continue;
    auto* box = new QWidget;
    auto* spins = new QVBoxLayout(box);
    spins->setContentsMargins(0, 0, 0, 0);
    spins->setSpacing(0);
    spins->addWidget(spinButton(which, true));
    spins->addWidget(spinButton(which, false));
    // addField appends at rowCount(), so rowCount() - 1 is the row it just filled; the spin box
    // goes in column 2 beside that field.
    grid->addWidget(box, grid->rowCount() - 1, 2);
    // Vbe and HFE skip this step through the continue, which leaves their m_spins entries null.
    m_spins[index] = box;
  }
  auto* fields = new QVBoxLayout;
  fields->addLayout(grid);
  fields->addStretch();

  m_diagram = new TDiagram;
  m_diagram->setObjectName("Diagram1");
  m_diagram->setFixedSize(kDiagramWidth, kDiagramHeight);
  m_diagram->setOriginLeft(kOriginLeft);
  m_diagram->setOriginTop(kOriginTop);
  m_diagram->setColor(Qt::white);
  m_diagram->setOnPaint([this](TDiagramPainter& painter) {
    // With no circuit checked (-1), the schematic falls back to circuit 0.
    paintCircuit(painter, static_cast<BiasCircuit>(std::max(0, checkedIndex(m_circuits))));
  });
  // The labels are children of the diagram, so they sit over the schematic and are drawn with it
  // in reportPictures.
  const auto nodeLabel = [this](const char* name, const char* tip) {
    auto* label = new QLabel(m_diagram);
    label->setObjectName(name);
    label->setToolTip(tip);
    label->setStyleSheet("color: #0000a0; background: transparent;");
    return label;
  };
  m_vc = nodeLabel("VcTLabel", "Collector voltage");
  m_ic = nodeLabel("IcTLabel", "Collector current");
  m_ve = nodeLabel("VeTLabel", "Emitter voltage");
  m_vb = nodeLabel("VbTLabel", "Base voltage");

  auto* top = new QHBoxLayout;
  top->addLayout(groups);
  top->addLayout(fields);
  top->addWidget(m_diagram, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(createButtonRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);

  applyRequest(BiasRequest{});
  recalculateAfterLoad();
  clearModified();
}

QToolButton* TBipolarBiasForm::spinButton(BiasField which, bool up) {
  auto* button = new QToolButton;
  // The button's name is taken from the field's object name with "TEdit" replaced, so a field
  // named XTEdit gets the buttons XUp and XDown.
  button->setObjectName(QString(biasFieldName(which)).replace("TEdit", up ? "Up" : "Down"));
  button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
  // Vcc and Vbb are voltages and step by a volt; every other field with spin buttons is a resistor
  // and steps through the chosen series.
  const bool resistor = which != BiasField::Vcc && which != BiasField::Vbb;
  button->setToolTip(resistor ? (up ? "Next preferred value up" : "Next preferred value down")
                              : (up ? "One volt more" : "One volt less"));
  button->setFixedSize(18, 12);
  // Because the button never takes the focus, a click leaves the focus in the field being edited.
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QToolButton::clicked, this,
          [this, which, up] { guarded(dialogs(), this, [&] { spin(which, up); }); });
  return button;
}

void TBipolarBiasForm::spin(BiasField which, bool up) {
  QLineEdit* edit = field(which);
  // When no series is checked (-1), the step uses series 0, the first group entry (E6).
  const int series = std::max(0, checkedIndex(m_series));
  const QString next = fromStd(spinBiasText(which, textOf(edit), up, series));
  // The text is only replaced when the step changes it, for example not at the end of the series,
  // but the form recalculates either way.
  if (next != edit->text()) {
    edit->setText(next);
    markModified();
  }
  recalculate();
}

void TBipolarBiasForm::circuitClicked() {
  // While applyRequest is setting the buttons, this handler does nothing; applyRequest updates the
  // visibility and the diagram itself once it is done.
  if (m_applying) return;
  updateVisibility();
  m_diagram->update();
  recalculate();
}

void TBipolarBiasForm::updateVisibility() {
  const auto circuit = static_cast<BiasCircuit>(std::max(0, checkedIndex(m_circuits)));
  for (const BiasField which : kFieldOrder) {
    const auto index = static_cast<std::size_t>(which);
    const bool visible = biasFieldVisible(circuit, which);
    m_captions[index]->setVisible(visible);
    m_fields[index]->setVisible(visible);
    // The null check covers Vbe and HFE, which have no spin box.
    if (m_spins[index] != nullptr) m_spins[index]->setVisible(visible);
  }
}

BiasRequest TBipolarBiasForm::readRequest() const {
  BiasRequest request;
  // All eight texts are read, including those hidden for the current circuit.
  for (const BiasField which : kFieldOrder) request.text(which) = textOf(field(which));
  // When no button is checked, the request keeps its default circuit or series.
  if (const int circuit = checkedIndex(m_circuits); circuit >= 0) request.circuit = circuit;
  if (const int series = checkedIndex(m_series); series >= 0) request.series = series;
  return request;
}

// request.circuit must index m_circuits and request.series must index the three series buttons,
// because both are used as vector indices without a range check.
void TBipolarBiasForm::applyRequest(const BiasRequest& request) {
  m_applying = true;
  for (const BiasField which : kFieldOrder) field(which)->setText(fromStd(request.text(which)));
  m_circuits[static_cast<std::size_t>(request.circuit)]->setChecked(true);
  m_series[static_cast<std::size_t>(request.series)]->setChecked(true);
  updateVisibility();
  m_applying = false;
  // The repaint comes after m_applying is cleared, so it draws the circuit that was just applied.
  m_diagram->update();
}

PageContent TBipolarBiasForm::collectInputs() const { return biasPageContent(readRequest()); }

void TBipolarBiasForm::applyInputs(const PageContent& content) {
  applyRequest(biasRequestFromPage(content));
}

// Marks the page modified, then runs the core on the current texts and writes the four node
// values. Vc turns bold red when the result is saturated or in cutoff. The labels are then placed
// again, because their widths follow their new texts.
void TBipolarBiasForm::recalculate() {
  markModified();
  m_result = calculateBias(readRequest());
  m_vc->setText(fromStd(m_result.vc));
  m_ic->setText(fromStd(m_result.ic));
  m_ve->setText(fromStd(m_result.ve));
  m_vb->setText(fromStd(m_result.vb));
  const bool warning = m_result.saturated || m_result.cutoff;
  m_vc->setStyleSheet(warning ? "color: #b00000; background: transparent; font-weight: bold;"
                              : "color: #0000a0; background: transparent;");
  placeNodeLabels();
  // A field that is no number ends the recalculation without a word; values the circuit cannot
  // take are said by the general error display.
  if (m_result.stop.kind == CalcStop::Kind::Error) showStop(m_result.stop);
}

// Sizes each label to its text first, because the positions below depend on each label's width and
// height.
void TBipolarBiasForm::placeNodeLabels() {
  for (QLabel* label : {m_vc, m_ic, m_ve, m_vb}) label->adjustSize();
  const auto leftMiddle = [](QLabel* label, QPoint at) {
    // Puts the label's left edge at the point and centres it vertically there; for example, a
    // 16-pixel-high label at y = 200 gets its top at 192.
    label->move(at.x(), at.y() - label->height() / 2);
  };
  // Collector and emitter voltages right of their nodes, the current beside Rc under its name,
  // the base voltage left of the base node.
  leftMiddle(m_vc, nodePixel(5, 3) + QPoint(8, 0));
  leftMiddle(m_ve, nodePixel(5, 5) + QPoint(8, 0));
  // The current label's top-left corner sits just right of the middle of Rc, at grid row 2.
  m_ic->move(nodePixel(5, 2) + QPoint(9, 1));
  const QPoint base = nodePixel(2, 4);
  // The label's right edge sits 6 pixels left of node (2, 4) and its bottom on that node's row, so
  // it ends just above and to the left of the base wire.
  m_vb->move(base.x() - 6 - m_vb->width(), base.y() - m_vb->height());
}

WorksheetReport TBipolarBiasForm::report() const { return biasReport(readRequest(), m_result); }

std::vector<TCalculatorForm::ReportPicture> TBipolarBiasForm::reportPictures() const {
  // The schematic with its node labels (child widgets, which the diagram's own picture lacks).
  QImage image(m_diagram->size() * kPrintRatio, QImage::Format_ARGB32_Premultiplied);
  // With the ratio set, the painter works in widget coordinates, so the 1200 by 1320 image counts
  // as 300 by 330 and the schematic fills it at four times the detail.
  image.setDevicePixelRatio(kPrintRatio);
  image.fill(Qt::white);
  QPainter painter(&image);
  m_diagram->QWidget::render(&painter);
  // The caption uses circuit 0 when none is checked, as the painting does.
  const int circuit = std::max(0, checkedIndex(m_circuits));
  return {
      {"Bias circuit: " + m_circuits[static_cast<std::size_t>(circuit)]->text().trimmed(), image}};
}

// Draws the transistor, Vcc, Rc, and Re or a plain wire. Feedback circuits then take Rb1 from the
// collector, Standard takes it from the Vcc line, and the rest take it from a separate Vbb
// terminal. Rb2 is added from the base node to the common line when the circuit shows it.
void TBipolarBiasForm::paintCircuit(TDiagramPainter& p, BiasCircuit circuit) {
  const bool feedback = circuit == BiasCircuit::CB || circuit == BiasCircuit::CBDiv ||
                        circuit == BiasCircuit::CBE || circuit == BiasCircuit::CBEDiv;
  p.transistor(4, 4, "", "", false, false, 1);
  p.terminal(5, 1, "Vcc", P::SideUp);
  p.resistorVertical(5, 1, "", "Rc");
  if (biasFieldVisible(circuit, BiasField::Re)) {
    p.resistorVertical(5, 5, "", "Re");
  } else {
    // With no Re, the emitter at row 5 is wired two rows down to the common line at row 7.
    p.wireDown(5, 5, 2);
  }
  p.terminal(5, 7, "0 V", P::SideDown);

  if (feedback) {
    // Rb1 from the collector back to the base.
    p.junctionDot(5, 3);
    // The wire runs from column 4 to the collector column 5 on row 3, then Rb1 spans columns 2 to
    // 4 and the wire drops to the base row 4.
    p.wireRight(4, 3, 1);
    p.resistorHorizontal(2, 3, "", "Rb1");
    p.wireDown(2, 3, 1);
  } else {
    if (circuit == BiasCircuit::Standard) {
      // In Standard, the wire runs from the top of Rb1 across three columns to the Vcc node at (5,
      // 1), where a dot marks the join.
      p.wireRight(2, 1, 3);
      p.junctionDot(5, 1);
    } else {
      p.terminal(2, 1, "Vbb", P::SideUp);
    }
    p.resistorVertical(2, 1, "", "Rb1");
    p.wireDown(2, 3, 1);
  }
  // This wire links the base drive in column 2 to the transistor's base at column 4 on row 4, in
  // every circuit.
  p.wireRight(2, 4, 2);
  if (biasFieldVisible(circuit, BiasField::Rb2)) {
    p.junctionDot(2, 4);
    p.resistorVertical(2, 4, "", "Rb2");
    p.wireDown(2, 6, 1);
    // The wire along row 7 joins Rb2's foot to the common line at the emitter column, where the
    // dot marks the join.
    p.wireRight(2, 7, 3);
    p.junctionDot(5, 7);
  }
}

}  // namespace kalvex
