// The LCR worksheet window.
#include "ui/worksheets/lcr_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/diagram.h"
#include "worksheets/lcr.h"

namespace kalvex {

// The seven quantities go into one untitled box, so each quantity is placed exactly once; the
// schematic is built before finishSetUp, because showing the first result calls resultShown, which
// repaints m_schematic.
TLCRForm::TLCRForm(TUserDialogs& dialogs) : TKnownCalculatedForm(lcrSheet(), dialogs) {
  setObjectName("TLCRForm");
  QWidget* quantities = quantityBox({}, {LcrF, LcrC, LcrL, LcrX, LcrRp, LcrRs, LcrQ});

  m_schematic = new TDiagram;
  m_schematic->setObjectName("SchematicTDiagram");
  m_schematic->setColor(Qt::white);
  m_schematic->setFixedSize(360, 300);
  // Painting reads valueText on every repaint, so the schematic always shows the values of the
  // last recalculation.
  m_schematic->setOnPaint([this](TDiagramPainter& d) { drawSchematic(d); });

  auto* left = new QVBoxLayout;
  left->addWidget(quantities);
  left->addWidget(warningLabel());
  left->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addWidget(m_schematic, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(createButtonRow());
  // With SetFixedSize the window takes the layout's size hint and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  finishSetUp();
}

// Runs after every recalculation; a repaint is all that is needed because drawSchematic reads the
// values afresh.
void TLCRForm::resultShown() { m_schematic->update(); }

void TLCRForm::drawSchematic(TDiagramPainter& d) const {
  // The parallel circuit: L, C and Rp between two rails.
  d.text(0, 0, "Parallel", TDiagramPainter::SideRight);
  d.terminal(1, 1, {}, TDiagramPainter::SideLeft);
  d.terminal(1, 3, {}, TDiagramPainter::SideLeft);
  d.wireRight(1, 1, 7);
  d.wireRight(1, 3, 7);
  d.inductorVertical(2, 1, valueText(LcrL, "H"), "L");
  d.capacitorVertical(5, 1, valueText(LcrC, "F"), "C");
  d.resistorVertical(8, 1, valueText(LcrRp, "Ohm"), "Rp");
  // Dots mark where L (column 2) and C (column 5) meet the rails on rows 1 and 3; Rp at column 8
  // sits at the wires' ends (1 + 7), so it needs none.
  for (const auto& [i, j] : {std::pair{2, 1}, std::pair{5, 1}, std::pair{2, 3}, std::pair{5, 3}}) {
    d.junctionDot(i, j);
  }
  // The series circuit: L, C and Rs in a line.
  d.text(0, 4, "Series", TDiagramPainter::SideRight);
  d.terminal(1, 6, {}, TDiagramPainter::SideLeft);
  d.inductorHorizontal(1, 6, valueText(LcrL, "H"), "L");
  d.wireRight(3, 6, 1);
  d.capacitorHorizontal(4, 6, valueText(LcrC, "F"), "C");
  d.wireRight(6, 6, 1);
  d.resistorHorizontal(7, 6, valueText(LcrRs, "Ohm"), "Rs");
  d.terminal(9, 6, {}, TDiagramPainter::SideRight);
  // What both circuits share.
  QStringList shared;
  // Only quantities with a value are listed; with only F known the line reads just "F = " and its
  // value, and with none known it is empty.
  for (const auto& [q, name, unit] :
       {std::tuple{LcrF, "F", "Hz"}, std::tuple{LcrX, "X", "Ohm"}, std::tuple{LcrQ, "Q", ""}}) {
    const QString value = valueText(q, unit);
    if (!value.isEmpty()) shared << QString(name) + " = " + value;
  }
  d.text(0, 8, shared.join("    "), TDiagramPainter::SideRight);
}

// The image is taken from the on-screen diagram, so it shows the values of the last recalculation.
std::vector<TCalculatorForm::ReportPicture> TLCRForm::reportPictures() const {
  return {{"Schematic", m_schematic->toImage()}};
}

}  // namespace kalvex
