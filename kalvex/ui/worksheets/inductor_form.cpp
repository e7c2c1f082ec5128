// The inductor worksheet window.
#include "ui/worksheets/inductor_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/user_dialogs.h"

namespace kalvex {
namespace {

// Warnings wrap within this many characters.
constexpr int kWarningChars = 46;

// Word wrap plus a minimum width of about kWarningChars average characters makes long warnings
// wrap near that width instead of widening the window.
QLabel* warningLabel(const QString& name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setStyleSheet("color: #b00000;");
  label->setMinimumWidth(label->fontMetrics().averageCharWidth() * kWarningChars);
  return label;
}

QFrame* separator() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

// Both option groups share optionClicked, which refreshes the unit and wire captions before
// recalculating.
TInductorForm::TInductorForm(TUserDialogs& dialogs) : TCalculatorForm(dialogs) {
  setObjectName("TInductorForm");
  setWindowTitle("Single Layer Solenoid Inductor");

  const auto clicked = [this] { optionClicked(); };
  QGroupBox* wireGroup =
      addOptionGroup("Wire Sizes", "WireSizesTRadioGroup",
                     {"SWG", "AWG", "Standard Millimetre Sizes", "Exact Millimetre"}, "WireSizes",
                     m_wireSizes, clicked);
  QGroupBox* unitsGroup = addOptionGroup("Units", "UnitsTRadioGroup", {"Inches", "millimetres"},
                                         "Units", m_units, clicked);

  m_notebook = new QTabWidget;
  m_notebook->setObjectName("TabbedNotebook1");
  m_notebook->addTab(createDesignTab(), "Design");
  m_notebook->addTab(createAnalyseTab(), "Analyse");
  // Switching tabs counts as an edit, because the tab index is saved in the request; the change is
  // ignored while a page is being applied.
  connect(m_notebook, &QTabWidget::currentChanged, this, [this] {
    if (!m_applying) markModified();
  });

  auto* groups = new QHBoxLayout;
  groups->addWidget(wireGroup);
  groups->addWidget(unitsGroup);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addWidget(m_notebook);
  layout->addWidget(createButtonRow());
  // A worksheet of fixed size: it fits its controls and the user does not resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  applyRequest(InductorRequest{});
  // A new page shows what its example values give; loading a stored page recalculates again.
  recalculateAfterLoad();
  clearModified();
}

// Each "rowCount() - 1" read just after addField is taken as the row that field went into. The
// spin buttons go beside the wire field in column 2, and the Set buttons in column 3.
QWidget* TInductorForm::createDesignTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  m_inductance = addField(grid, "Inductance (uH)", "InductanceTEdit", {});
  // The caption is left blank here and filled by updateCaptions with the current unit or wire
  // system.
  m_formDiamD = addField(grid, {}, "FormDiamTEditD", {}, &m_formCaptionD);
  m_wireDiamD = addField(grid, {}, "WireDiamTEditD", {}, &m_wireCaptionD);
  const int wireRow = grid->rowCount() - 1;
  m_lengthD = addField(grid, {}, "LengthTEditD", {}, &m_lengthCaptionD);
  const int lengthRow = grid->rowCount() - 1;
  m_qFrequD = addField(grid, "Q at Frequency (MHz)", "QFrequTEditD", {});

  auto* spins = new QVBoxLayout;
  spins->setSpacing(0);
  // design is true, so these buttons recalculate the design tab; updateInputState enables them
  // only when the wire is the input.
  m_wireUpD = spinButton("WireDiamUpD", true, m_wireDiamD, true);
  m_wireDownD = spinButton("WireDiamDownD", false, m_wireDiamD, true);
  spins->addWidget(m_wireUpD);
  spins->addWidget(m_wireDownD);
  grid->addLayout(spins, wireRow, 2);
  m_setWire = new QPushButton("Set");
  m_setWire->setObjectName("AutoLengthTButton");
  m_setWire->setToolTip("Give the wire: the length is computed");
  m_setLength = new QPushButton("Set");
  m_setLength->setObjectName("AutoDiamTButton");
  m_setLength->setToolTip("Give the length: a wire is picked");
  for (QPushButton* button : {m_setWire, m_setLength}) {
    // Without auto-default, neither button becomes the one that Enter presses while the user types
    // in a field.
    button->setAutoDefault(false);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance("Set") * 3);
  }
  grid->addWidget(m_setWire, wireRow, 3);
  grid->addWidget(m_setLength, lengthRow, 3);
  connect(m_setWire, &QPushButton::clicked, this,
          [this] { guarded(dialogs(), this, [this] { setWireIsInput(); }); });
  connect(m_setLength, &QPushButton::clicked, this,
          [this] { guarded(dialogs(), this, [this] { setLengthIsInput(); }); });

  grid->addWidget(separator(), grid->rowCount(), 0, 1, 4);
  m_lengthLabelD = addResult(grid, "Adjusted Length =", "LengthTLabelD");
  // The unit right after the number.
  m_lengthUnitD = new QLabel;
  m_lengthUnitD->setObjectName("LengthUnitTLabelD");
  // The result label leaves its grid cell and goes into a row with the unit label, so the unit
  // follows the number directly; the row spans columns 1 to 3.
  grid->removeWidget(m_lengthLabelD);
  auto* lengthBox = new QHBoxLayout;
  lengthBox->addWidget(m_lengthLabelD);
  lengthBox->addWidget(m_lengthUnitD);
  lengthBox->addStretch();
  grid->addLayout(lengthBox, grid->rowCount() - 1, 1, 1, 3);
  m_turnsLabelD = addResult(grid, "Turns =", "TurnsTLabelD");
  // The wire caption is kept so showDesign can hide the caption and its value together.
  m_wireLabelD = addResult(grid, "Wire Diameter =", "WireDiamTLabelD", &m_wireHeadD);
  m_wireHeadD->setObjectName("WireDaimHeadTLabelD");
  m_resonanceLabelD = addResult(grid, "Self Resonant Frequency =", "ResonanceTLabelD");
  m_qLabelD = addResult(grid, "Q Factor =", "QTLabelD");
  // The design's resonance and Q are those of the wanted inductance at the length before the
  // whole-turn adjustment; the note says so wherever they show.
  m_noteD = new QLabel("Resonance and Q: wanted inductance, length before whole turns");
  m_noteD->setObjectName("ResonanceNoteTLabelD");
  m_noteD->setStyleSheet("color: palette(dark);");
  grid->addWidget(m_noteD, grid->rowCount(), 0, 1, 4);
  m_warningD = warningLabel("WarningTLabelD");
  grid->addWidget(m_warningD, grid->rowCount(), 0, 1, 4);
  // The stretch row below the last control keeps the contents packed at the top of the tab.
  grid->setRowStretch(grid->rowCount(), 1);
  return page;
}

// Built like the design tab, but with turns as an input and three columns. Each analyse field
// recalculates only the analyse results when the user leaves it.
QWidget* TInductorForm::createAnalyseTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  m_formDiamA = addField(grid, {}, "FormDiamTEditA", {}, &m_formCaptionA);
  m_wireDiamA = addField(grid, {}, "WireDiamTEditA", {}, &m_wireCaptionA);
  const int wireRow = grid->rowCount() - 1;
  m_lengthA = addField(grid, {}, "LengthTEditA", {}, &m_lengthCaptionA);
  m_turnsA = addField(grid, "Turns", "TurnsTEditA", {});
  m_qFrequA = addField(grid, "Q at Frequency (MHz)", "QFrequTEditA", {});
  auto* spins = new QVBoxLayout;
  spins->setSpacing(0);
  spins->addWidget(spinButton("WireDiamUpA", true, m_wireDiamA, false));
  spins->addWidget(spinButton("WireDiamDownA", false, m_wireDiamA, false));
  grid->addLayout(spins, wireRow, 2);
  // Leaving any of these fields recalculates only the analyse tab.
  for (QLineEdit* field : {m_formDiamA, m_wireDiamA, m_lengthA, m_turnsA, m_qFrequA}) {
    recalculateOnLeaving(field, [this] { recalculateAnalyse(); });
  }

  grid->addWidget(separator(), grid->rowCount(), 0, 1, 3);
  m_inductanceLabelA = addResult(grid, "Inductance =", "InductanceTLabelA");
  m_resonanceLabelA = addResult(grid, "Self Resonant Frequency =", "ResonanceTLabelA");
  m_qLabelA = addResult(grid, "Q Factor =", "QTLabelA");
  m_warningA = warningLabel("WarningTLabelA");
  grid->addWidget(m_warningA, grid->rowCount(), 0, 1, 3);
  grid->setRowStretch(grid->rowCount(), 1);
  return page;
}

QToolButton* TInductorForm::spinButton(const QString& name, bool up, QLineEdit* field,
                                       bool design) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
  button->setToolTip(up ? "Gauge or size up" : "Gauge or size down");
  button->setFixedSize(18, 12);
  // The arrows take no focus, so a click leaves keyboard focus in whichever field had it.
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QToolButton::clicked, this, [this, field, up, design] {
    guarded(dialogs(), this, [&] { spin(field, up, design); });
  });
  return button;
}

void TInductorForm::spin(QLineEdit* field, bool up, bool design) {
  // The wire system comes from the checked "Wire Sizes" button, so a step moves within that
  // system's sizes.
  const WireSystem system = readRequest().wireSizes;
  const QString next = fromStd(spinWireText(system, textOf(field), up));
  // When stepping gives back the same text, the field is left alone and nothing is marked here.
  if (next != field->text()) {
    field->setText(next);
    markModified();
  }
  // The calculation always runs, even when the text did not change.
  if (design) {
    recalculateDesign();
  } else {
    recalculateAnalyse();
  }
}

void TInductorForm::optionClicked() {
  if (m_applying) return;
  updateCaptions();
  recalculate();
}

// The length becomes the input: the length field is enabled and the wire field and its arrows are
// disabled. The design is then recomputed from the length.
void TInductorForm::setLengthIsInput() {
  m_wireIsInput = false;
  updateInputState();
  markModified();
  recalculateDesign();
}

void TInductorForm::setWireIsInput() {
  m_wireIsInput = true;
  updateInputState();
  markModified();
  recalculateDesign();
}

// The two Set buttons always have opposite enabled states; only the one that would switch to the
// other mode can be pressed.
void TInductorForm::updateInputState() {
  m_wireDiamD->setEnabled(m_wireIsInput);
  m_wireUpD->setEnabled(m_wireIsInput);
  m_wireDownD->setEnabled(m_wireIsInput);
  m_lengthD->setEnabled(!m_wireIsInput);
  m_setWire->setEnabled(!m_wireIsInput);
  m_setLength->setEnabled(m_wireIsInput);
}

// The unit name goes into the diameter and length captions on both tabs; the wire caption follows
// the wire system.
void TInductorForm::updateCaptions() {
  const InductorRequest request = readRequest();
  const QString unit = fromStd(inductorUnitName(request.units));
  const QString wire = fromStd(inductorWireCaption(request.wireSizes));
  m_formCaptionD->setText("Form Diameter (" + unit + ")");
  m_formCaptionA->setText("Form Diameter (" + unit + ")");
  m_lengthCaptionD->setText("Length (" + unit + ")");
  m_lengthCaptionA->setText("Length (" + unit + ")");
  m_wireCaptionD->setText(wire);
  m_wireCaptionA->setText(wire);
}

InductorRequest TInductorForm::readRequest() const {
  InductorRequest request;
  // The tab index is saved with the page, and recalculate uses it to choose which calculation
  // runs.
  request.tab = m_notebook->currentIndex();
  request.wireIsInput = m_wireIsInput;
  if (const int wire = checkedIndex(m_wireSizes); wire >= 0) {
    request.wireSizes = static_cast<WireSystem>(wire);
  }
  if (const int units = checkedIndex(m_units); units >= 0) {
    request.units = static_cast<LengthUnit>(units);
  }
  request.inductance = textOf(m_inductance);
  request.formDiamD = textOf(m_formDiamD);
  request.wireDiamD = textOf(m_wireDiamD);
  request.lengthD = textOf(m_lengthD);
  request.qFrequD = textOf(m_qFrequD);
  request.formDiamA = textOf(m_formDiamA);
  request.wireDiamA = textOf(m_wireDiamA);
  request.lengthA = textOf(m_lengthA);
  request.turnsA = textOf(m_turnsA);
  request.qFrequA = textOf(m_qFrequA);
  return request;
}

void TInductorForm::applyRequest(const InductorRequest& request) {
  // While m_applying is set, the tab-change and option handlers do nothing; updateInputState and
  // updateCaptions at the end bring the window up to date instead.
  m_applying = true;
  m_wireSizes[static_cast<std::size_t>(request.wireSizes)]->setChecked(true);
  m_units[static_cast<std::size_t>(request.units)]->setChecked(true);
  m_notebook->setCurrentIndex(request.tab);
  m_wireIsInput = request.wireIsInput;
  m_inductance->setText(fromStd(request.inductance));
  m_formDiamD->setText(fromStd(request.formDiamD));
  m_wireDiamD->setText(fromStd(request.wireDiamD));
  m_lengthD->setText(fromStd(request.lengthD));
  m_qFrequD->setText(fromStd(request.qFrequD));
  m_formDiamA->setText(fromStd(request.formDiamA));
  m_wireDiamA->setText(fromStd(request.wireDiamA));
  m_lengthA->setText(fromStd(request.lengthA));
  m_turnsA->setText(fromStd(request.turnsA));
  m_qFrequA->setText(fromStd(request.qFrequA));
  updateInputState();
  updateCaptions();
  m_applying = false;
}

PageContent TInductorForm::collectInputs() const { return inductorPageContent(readRequest()); }

void TInductorForm::applyInputs(const PageContent& content) {
  applyRequest(inductorRequestFromPage(content));
}

void TInductorForm::recalculate() {
  // Index 0 is the design tab, added first in the constructor; every other index runs the analyse
  // calculation.
  if (m_notebook->currentIndex() == 0) {
    recalculateDesign();
  } else {
    recalculateAnalyse();
  }
}

// Computes both tabs, so the results on both tabs and in the report are current.
void TInductorForm::recalculateAll() {
  recalculateDesign();
  recalculateAnalyse();
}

void TInductorForm::recalculateDesign() {
  markModified();
  // The result is stored for report(), which combines it with the latest analyse result.
  m_design = calculateInductorDesign(readRequest());
  showDesign(m_design);
  showStop(m_design.stop);
}

void TInductorForm::recalculateAnalyse() {
  markModified();
  m_analyse = calculateInductorAnalyse(readRequest());
  showAnalyse(m_analyse);
  showStop(m_analyse.stop);
}

void TInductorForm::showDesign(const InductorDesignResult& result) {
  // The wire field is overwritten only when the result holds a text for it.
  if (result.wireFieldText) m_wireDiamD->setText(fromStd(*result.wireFieldText));
  m_lengthLabelD->setText(fromStd(result.adjustedLength));
  m_lengthUnitD->setText(
      result.adjustedLength.empty() ? QString() : fromStd(inductorUnitName(readRequest().units)));
  m_turnsLabelD->setText(fromStd(result.turns));
  m_wireHeadD->setVisible(result.wireDiameterShown);
  m_wireLabelD->setVisible(result.wireDiameterShown);
  m_wireLabelD->setText(fromStd(result.wireDiameter));
  m_resonanceLabelD->setText(fromStd(result.resonance));
  m_qLabelD->setText(fromStd(result.q));
  // The note appears only when a resonance value is shown.
  m_noteD->setVisible(!result.resonance.empty());
  m_warningD->setText(fromStd(result.warning));
}

void TInductorForm::showAnalyse(const InductorAnalyseResult& result) {
  // The analyse wire field is likewise overwritten only when the result holds a text for it.
  if (result.wireFieldText) m_wireDiamA->setText(fromStd(*result.wireFieldText));
  m_inductanceLabelA->setText(fromStd(result.inductance));
  m_resonanceLabelA->setText(fromStd(result.resonance));
  m_qLabelA->setText(fromStd(result.q));
  m_warningA->setText(fromStd(result.warning));
}

WorksheetReport TInductorForm::report() const {
  // Each stored result is the one from that tab's latest calculation, so the design and analyse
  // parts may come from different moments.
  return inductorReport(readRequest(), m_design, m_analyse);
}

}  // namespace kalvex
