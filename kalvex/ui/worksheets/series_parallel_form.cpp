// The series-parallel worksheet window.
#include "ui/worksheets/series_parallel_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/diagram.h"
#include "worksheets/series_parallel.h"

namespace kalvex {

TSerParForm::TSerParForm(TUserDialogs& dialogs)
    : TKnownCalculatedForm(seriesParallelSheet(), dialogs) {
  setObjectName("TSerParForm");
  // The frequency box has no title and stands above the series and parallel boxes.
  QWidget* frequency = quantityBox({}, {SerParF});
  QWidget* series = quantityBox("Series", {SerParRs, SerParCs, SerParLs, SerParXs});
  QWidget* parallel = quantityBox("Parallel", {SerParRp, SerParCp, SerParLp, SerParXp});
  auto* note = new QLabel("R, X in Ohms, C in Farads, L in Henries");
  note->setObjectName("UnitsTLabel");

  m_schematic = new TDiagram;
  m_schematic->setObjectName("SchematicTDiagram");
  m_schematic->setColor(Qt::white);
  m_schematic->setFixedSize(480, 180);
  // Painting always calls drawSchematic, which reads the current result at paint time.
  m_schematic->setOnPaint([this](TDiagramPainter& d) { drawSchematic(d); });

  auto* pairs = new QHBoxLayout;
  pairs->addWidget(series);
  pairs->addWidget(parallel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frequency);
  layout->addLayout(pairs);
  layout->addWidget(note);
  layout->addWidget(warningLabel());
  layout->addWidget(m_schematic, 0, Qt::AlignHCenter);
  layout->addWidget(createButtonRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // finishSetUp is called last, after every box and the schematic exist.
  finishSetUp();
}

// After a result is shown the schematic is repainted, so its values and symbols follow the rule
// that applied.
void TSerParForm::resultShown() { m_schematic->update(); }

bool TSerParForm::ruleHas(int quantity) const {
  const int rule = result().rule;
  // The rule index is negative when no rule applied. Otherwise the quantity's bit in the rule's
  // mask is tested: a mask of 5 (binary 101) with quantity 2 gives (5 >> 2) & 1 = 1.
  return rule >= 0 && (sheet().rules[static_cast<std::size_t>(rule)] >> quantity & 1U) != 0;
}

void TSerParForm::drawSchematic(TDiagramPainter& d) const {
  // The reactance is drawn as the capacitor or inductor the rule was given, else as a plain
  // impedance (a box) named by its reactance.
  const bool capacitor = ruleHas(SerParCs) || ruleHas(SerParCp);
  // When a rule has inputs of both kinds the capacitor wins, since it is tested first below.
  const bool inductor = ruleHas(SerParLs) || ruleHas(SerParLp);
  // The parallel pair stands three pitches apart, so that the value beside Rp clears Cp.

  d.text(0, 0, "Series", TDiagramPainter::SideRight);
  // The series pair lies in row 2: a terminal at column 1, Rs from column 1, the reactance from
  // column 3, and a terminal at column 5.
  d.terminal(1, 2, {}, TDiagramPainter::SideLeft);
  d.resistorHorizontal(1, 2, valueText(SerParRs, "Ohm"), "Rs");
  if (capacitor) {
    d.capacitorHorizontal(3, 2, valueText(SerParCs, "F"), "Cs");
  } else if (inductor) {
    d.inductorHorizontal(3, 2, valueText(SerParLs, "H"), "Ls");
  } else {
    d.resistorHorizontal(3, 2, valueText(SerParXs, "Ohm"), "Xs");
  }
  d.terminal(5, 2, {}, TDiagramPainter::SideRight);

  d.text(7, 0, "Parallel", TDiagramPainter::SideRight);
  // The parallel pair hangs between two rails at rows 1 and 3 that run four pitches right from
  // column 8, with Rp at column 9 and the reactance at column 12.
  d.terminal(8, 1, {}, TDiagramPainter::SideLeft);
  d.terminal(8, 3, {}, TDiagramPainter::SideLeft);
  d.wireRight(8, 1, 4);
  d.wireRight(8, 3, 4);
  d.resistorVertical(9, 1, valueText(SerParRp, "Ohm"), "Rp");
  if (capacitor) {
    d.capacitorVertical(12, 1, valueText(SerParCp, "F"), "Cp");
  } else if (inductor) {
    d.inductorVertical(12, 1, valueText(SerParLp, "H"), "Lp");
  } else {
    d.resistorVertical(12, 1, valueText(SerParXp, "Ohm"), "Xp");
  }
  d.junctionDot(9, 1);
  d.junctionDot(9, 3);
  const QString frequency = valueText(SerParF, "Hz");
  // The "at" line appears only when the frequency has a value to show.
  if (!frequency.isEmpty()) d.text(0, 4, "at " + frequency, TDiagramPainter::SideRight);
}

std::vector<TCalculatorForm::ReportPicture> TSerParForm::reportPictures() const {
  return {{"Schematic", m_schematic->toImage()}};
}

}  // namespace kalvex
