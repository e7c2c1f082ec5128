// The CMOS gate oscillator worksheet window.
#include "ui/worksheets/gate_osc_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/diagram.h"

namespace kalvex {
namespace {

using P = TDiagramPainter;

// Both schematics share this height; only their widths differ, by gate count.
constexpr int kDiagramHeight = 205;
// Every diagram gets the same origin offsets, so the two schematics are placed alike within their
// widgets.
constexpr int kOriginLeft = 20;
constexpr int kOriginTop = 30;
// The scale passed to toImage when the schematics are drawn for the report.
constexpr qreal kPrintRatio = 4.0;

}  // namespace

// The constructor builds the inputs, the stability row and both schematics, then loads the default
// request and recalculates. It clears the modified flag last, so a fresh window does not count as
// edited.
TGateOscForm::TGateOscForm(TUserDialogs& dialogs) : TCalculatorForm(dialogs) {
  setObjectName("TGateOscForm");
  setWindowTitle("CMOS Gate Oscillators");

  auto* frequencyGrid = new QGridLayout;
  m_frequency = addField(frequencyGrid, "Frequency Hz", "FrequencyTEdit", {});
  m_frequency->setToolTip("A number, with a letter for its multiplier if wanted: 32k, 1M");
  QGroupBox* capacitorGroup =
      addOptionGroup("Capacitor", "CapacitorTRadiogroup", {"Auto C", "Manual C"}, "Capacitor",
                     m_capacitor, [this] { capacitorClicked(); });
  auto* capacitanceGrid = new QGridLayout;
  m_capacitance = addField(capacitanceGrid, "C Farads", "CapacitanceTEdit", {});
  m_capacitance->setToolTip("The timing capacitor, e.g. 10e-9 or 10n");
  // A change of family recalculates at once, except while applyRequest is setting the buttons.
  QGroupBox* familyGroup =
      addOptionGroup("Gate Family", "FamilyTRadioGroup", {"74C or 4000 series ", "74HC and faster"},
                     "Family", m_family, [this] {
                       if (!m_applying) recalculate();
                     });
  // Neither option group grows taller than it needs, so the layout keeps them compact.
  for (QGroupBox* group : {capacitorGroup, familyGroup}) {
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  }
  for (QLineEdit* field : {m_frequency, m_capacitance}) {
    recalculateOnLeaving(field, [this] { recalculate(); });
  }
  auto* stability = new QHBoxLayout;
  auto* caption = new QLabel("Stability");
  m_report = new QLabel;
  m_report->setObjectName("ReportTLabel");
  QFont bold = m_report->font();
  bold.setBold(true);
  caption->setFont(bold);
  m_report->setFont(bold);
  stability->addWidget(caption);
  stability->addWidget(m_report);
  stability->addStretch();

  auto* inputs = new QVBoxLayout;
  inputs->addLayout(frequencyGrid);
  inputs->addWidget(capacitorGroup);
  inputs->addLayout(capacitanceGrid);
  inputs->addWidget(familyGroup);
  inputs->addLayout(stability);
  inputs->addStretch();

  auto* schematics = new QVBoxLayout;
  // This table is indexed in step with m_diagrams, so it must hold as many rows as m_diagrams has
  // slots: 0 is the two-gate and 1 the three-gate schematic.
  const struct {
    const char* name;
    int gates, width;
  } shapes[] = {{"TwoGateDiagram", 2, 310}, {"ThreeGateDiagram", 3, 400}};
  for (std::size_t i = 0; i < m_diagrams.size(); ++i) {
    auto* diagram = new TDiagram;
    diagram->setObjectName(shapes[i].name);
    diagram->setFixedSize(shapes[i].width, kDiagramHeight);
    diagram->setOriginLeft(kOriginLeft);
    diagram->setOriginTop(kOriginTop);
    diagram->setColor(Qt::white);
    const int gates = shapes[i].gates;
    // The lambda keeps the gate count by value but reads m_result when it paints. The update()
    // calls in recalculate therefore redraw with the newest component values.
    diagram->setOnPaint(
        [this, gates](TDiagramPainter& painter) { paintOscillator(painter, gates, m_result); });
    schematics->addWidget(diagram);
    m_diagrams[i] = diagram;
  }

  auto* top = new QHBoxLayout;
  top->addLayout(inputs);
  top->addLayout(schematics);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(createButtonRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The order matters: the request sets the fields first, the recalculation fills the results, and
  // the modified flag is cleared last.
  applyRequest(GateOscRequest{});
  recalculateAfterLoad();
  clearModified();
}

void TGateOscForm::capacitorClicked() {
  // Returns while applyRequest is setting the buttons; applyRequest brings the field state up to
  // date itself.
  if (m_applying) return;
  // Choosing automatic mode clears the typed capacitance; manual mode opens the field for it.
  if (checkedIndex(m_capacitor) == static_cast<int>(GateCapacitor::Auto)) m_capacitance->clear();
  updateCapacitorField();
  // Focus moves only in manual mode, where the field has just been enabled for typing.
  if (m_capacitance->isEnabled()) m_capacitance->setFocus(Qt::OtherFocusReason);
  recalculate();
}

void TGateOscForm::updateCapacitorField() {
  const bool manual = checkedIndex(m_capacitor) == static_cast<int>(GateCapacitor::Manual);
  // A disabled field is drawn greyed by the style; the manual field is white.
  m_capacitance->setEnabled(manual);
}

GateOscRequest TGateOscForm::readRequest() const {
  GateOscRequest request;
  request.frequency = textOf(m_frequency);
  request.capacitance = textOf(m_capacitance);
  // When no button is checked, checkedIndex gives a negative value and the request's default
  // choice stays.
  if (const int capacitor = checkedIndex(m_capacitor); capacitor >= 0) {
    request.capacitor = static_cast<GateCapacitor>(capacitor);
  }
  if (const int family = checkedIndex(m_family); family >= 0) {
    request.family = static_cast<GateFamily>(family);
  }
  return request;
}

void TGateOscForm::applyRequest(const GateOscRequest& request) {
  // m_applying stops the option handlers from recalculating while the controls are set one by one.
  m_applying = true;
  m_frequency->setText(fromStd(request.frequency));
  m_capacitance->setText(fromStd(request.capacitance));
  // The enum values index the button vectors directly, so they must run 0, 1 in the order the
  // group captions were given.
  m_capacitor[static_cast<std::size_t>(request.capacitor)]->setChecked(true);
  m_family[static_cast<std::size_t>(request.family)]->setChecked(true);
  // Called here because capacitorClicked returns early while m_applying is set.
  updateCapacitorField();
  m_applying = false;
}

PageContent TGateOscForm::collectInputs() const { return gateOscPageContent(readRequest()); }

void TGateOscForm::applyInputs(const PageContent& content) {
  applyRequest(gateOscRequestFromPage(content));
}

void TGateOscForm::recalculate() {
  // Marked before calculating, so even a calculation that stops counts as an edit.
  markModified();
  m_result = calculateGateOsc(readRequest());
  m_report->setText(fromStd(m_result.stability));
  // Only this exact stability text turns the label red; any other text clears the style sheet.
  const bool poor = m_result.stability == ": Poor";
  m_report->setStyleSheet(poor ? "color: #b00000;" : "");
  for (TDiagram* diagram : m_diagrams) diagram->update();
  // A blank or unreadable field ends the recalculation without a word; a frequency or
  // capacitance that is not above zero is said by the general error display.
  if (m_result.stop.kind == CalcStop::Kind::Error) showStop(m_result.stop);
}

void TGateOscForm::showEvent(QShowEvent* event) {
  TCalculatorForm::showEvent(event);
  // Showing the window recalculates quietly; it counts as an edit only if one was made before.
  const bool modified = pageQueryModified();
  try {
    recalculateAfterLoad();
  } catch (const std::exception&) {
    // Results stay empty until the user acts.
  }
  if (!modified) clearModified();
}

WorksheetReport TGateOscForm::report() const { return gateOscReport(readRequest(), m_result); }

// One picture per schematic, in the same order as m_diagrams, each with an empty caption.
std::vector<TCalculatorForm::ReportPicture> TGateOscForm::reportPictures() const {
  // The schematics carry their names.
  return {{QString(), m_diagrams[0]->toImage(kPrintRatio)},
          {QString(), m_diagrams[1]->toImage(kPrintRatio)}};
}

// Coordinates are grid steps. G1 spans columns 2 to 4 and G2 columns 5 to 7. The output terminal
// sits at column 7 with two gates; with three gates a wire leads from 7 to G3 at 8, and the
// terminal moves to 10.
void TGateOscForm::paintOscillator(TDiagramPainter& p, int gates, const GateOscResult& r) {
  const QString r1 = QString::fromStdString(r.r1);
  const QString r2 = QString::fromStdString(r.r2);
  const QString c = QString::fromStdString(r.c);
  // The input node X at (0, 3): R1 into G1, R2 back from G1's output underneath, C back from
  // G2's output over the top.  A third gate buffers the output.
  p.resistorHorizontal(0, 3, r1, "R1");
  p.gate(2, 3, "G1", "", true);
  p.wireRight(4, 3, 1);
  p.gate(5, 3, "G2", "", true);
  int output = 7;
  if (gates == 3) {
    p.wireRight(7, 3, 1);
    p.gate(8, 3, "G3", "", true);
    output = 10;
  }
  p.terminal(output, 3, "Out", P::SideRight);
  // Column 0 runs from row 1 down to row 5, joining the capacitor line above, node X at row 3 and
  // the R2 line below.
  p.wireDown(0, 1, 4);
  p.junctionDot(0, 3);
  p.wireRight(0, 1, 3);
  p.capacitorHorizontal(3, 1, c, "C");
  p.wireRight(5, 1, 2);
  // Drops from the capacitor line at row 1 to G2's output at row 3, where the dot marks the joint.
  p.wireDown(7, 1, 2);
  p.junctionDot(7, 3);
  p.junctionDot(4, 3);
  // From G1's output at (4, 3) down to row 5, where R2 runs back to column 0.
  p.wireDown(4, 3, 2);
  p.resistorHorizontal(2, 5, r2, "R2");
  p.wireRight(0, 5, 2);
  // The caption moves one column right with three gates, where the drawing is wider.
  p.text(gates == 3 ? 6 : 5, 5, gates == 3 ? "Three Gate" : "Two Gate", P::SideDown);
}

}  // namespace kalvex
