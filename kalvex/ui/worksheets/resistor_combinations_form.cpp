// The resistor combinations worksheet window.
#include "ui/worksheets/resistor_combinations_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/diagram.h"
#include "ui/user_dialogs.h"

namespace kalvex {
namespace {

constexpr QSize kDiagramSize(220, 300);

// Creates a white diagram of the shared fixed size with no parent; it gets one only when the
// framed lambda puts it into a group box's layout.
TDiagram* makeDiagram(const char* name) {
  auto* diagram = new TDiagram;
  diagram->setObjectName(name);
  diagram->setColor(Qt::white);
  diagram->setFixedSize(kDiagramSize);
  return diagram;
}

// Strips leading and trailing blanks from a result text before it is drawn, so padding in the
// calculated figures does not shift the labels.
QString text(const std::string& value) { return QString::fromStdString(value).trimmed(); }

// "Value : " and "Error : " under a combination, clear of its lower terminal.
void drawFigures(TDiagramPainter& d, const CombinationTexts& texts) {
  // Both diagrams put their figures on rows 7 and 8, so the value and error lines of the series
  // and parallel drawings line up with each other.
  d.text(0, 7, text(texts.value), TDiagramPainter::SideRight);
  d.text(0, 8, text(texts.error), TDiagramPainter::SideRight);
}

}  // namespace

TNonStandardForm::TNonStandardForm(TUserDialogs& dialogs) : TCalculatorForm(dialogs) {
  setObjectName("TNonStandardForm");
  setWindowTitle("Resistor Combinations");

  auto* targetGrid = new QGridLayout;
  m_target = addField(targetGrid, "Target Value", "TargetTEdit", {});
  // The field is sized to about 14 average characters, so a number such as 4.7e-9 fits without the
  // window growing.
  m_target->setFixedWidth(m_target->fontMetrics().averageCharWidth() * 14);
  m_target->setToolTip("A plain number, e.g. 1234 or 4.7e-9");
  QGroupBox* series = addOptionGroup("Standard Values", "SeriesTRadioGroup", {"E6", "E12", "E24"},
                                     "Series", m_seriesChoices, [this] {
                                       // m_applying is true only inside applyRequest, so checking
                                       // a button from code does not recalculate or mark the page
                                       // modified; a user's click runs recalculate through guarded
                                       // with the form's dialogs.
                                       if (!m_applying)
                                         guarded(this->dialogs(), this, [this] { recalculate(); });
                                     });
  m_warning = new QLabel;
  m_warning->setObjectName("WarningTLabel");
  m_warning->setStyleSheet("color: #b00000;");

  m_series = makeDiagram("SeriesTDiagram");
  m_series->setOnPaint([this](TDiagramPainter& d) { drawSeries(d); });
  m_parallel = makeDiagram("ParallelTDiagram");
  m_parallel->setOnPaint([this](TDiagramPainter& d) { drawParallel(d); });
  const auto framed = [](const QString& title, TDiagram* diagram) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(diagram);
    return box;
  };

  auto* left = new QVBoxLayout;
  left->addLayout(targetGrid);
  left->addWidget(series);
  left->addWidget(m_warning);
  left->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addWidget(framed("Series", m_series));
  columns->addWidget(framed("Parallel", m_parallel));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(createButtonRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Setting the default request before the first calculation gives the fields something to read,
  // and clearModified afterwards keeps a freshly opened page from counting as changed.
  applyRequest(CombinationsRequest{});
  recalculateAfterLoad();
  clearModified();
}

CombinationsRequest TNonStandardForm::readRequest() const {
  CombinationsRequest request;
  request.target = textOf(m_target);
  // checkedIndex is negative when no button is checked, and then request.series keeps its default
  // value.
  if (const int series = checkedIndex(m_seriesChoices); series >= 0) request.series = series;
  return request;
}

void TNonStandardForm::applyRequest(const CombinationsRequest& request) {
  m_applying = true;
  m_target->setText(fromStd(request.target));
  // Any stored index outside the three buttons falls back to 1, the middle button: a stored 5 or
  // -1 selects E12. This keeps the vector index below valid.
  const int series = request.series >= 0 && request.series <= 2 ? request.series : 1;
  m_seriesChoices[static_cast<std::size_t>(series)]->setChecked(true);
  m_applying = false;
}

PageContent TNonStandardForm::collectInputs() const {
  return combinationsPageContent(readRequest());
}

void TNonStandardForm::applyInputs(const PageContent& content) {
  applyRequest(combinationsRequestFromPage(content));
}

void TNonStandardForm::recalculate() {
  // The page is marked modified before the calculation, so it counts as changed even when the
  // calculation fails.
  markModified();
  m_result = calculateCombinations(readRequest());
  m_warning->setText(fromStd(m_result.warning));
  // update only schedules a repaint; the paint callbacks read m_result afterwards, so the result
  // has to be stored before these calls.
  m_series->update();
  m_parallel->update();
  showStop(m_result.stop);
}

void TNonStandardForm::drawSeries(TDiagramPainter& d) const {
  const CombinationTexts& texts = m_result.seriesTexts;
  // An empty value text means there is no combination, and the diagram stays blank.
  if (texts.value.empty()) return;
  d.terminal(1, 1, {}, TDiagramPainter::SideUp);
  d.resistorVertical(1, 1, text(texts.first), "R1");
  // A single resistor that matches on its own is drawn as R1 with a two-pitch wire in place of R2,
  // so the lower terminal stays at row 5 in both cases.
  if (m_result.series.single()) {
    d.wireDown(1, 3, 2);
  } else {
    d.resistorVertical(1, 3, text(texts.second), "R2");
  }
  d.terminal(1, 5, {}, TDiagramPainter::SideDown);
  drawFigures(d, texts);
}

void TNonStandardForm::drawParallel(TDiagramPainter& d) const {
  const CombinationTexts& texts = m_result.parallelTexts;
  if (texts.value.empty()) return;
  d.terminal(1, 1, {}, TDiagramPainter::SideUp);
  d.resistorVertical(1, 1, text(texts.first), "R1");
  // R2 stands three pitches to the right of R1 and is joined to it by wires at its top (row 1) and
  // bottom (row 3), with dots where the wires meet R1's leads.
  if (!m_result.parallel.single()) {
    d.wireRight(1, 1, 3);
    d.wireRight(1, 3, 3);
    d.resistorVertical(4, 1, text(texts.second), "R2");
    d.junctionDot(1, 1);
    d.junctionDot(1, 3);
  }
  d.terminal(1, 3, {}, TDiagramPainter::SideDown);
  drawFigures(d, texts);
}

WorksheetReport TNonStandardForm::report() const {
  return combinationsReport(readRequest(), m_result);
}

std::vector<TCalculatorForm::ReportPicture> TNonStandardForm::reportPictures() const {
  // The pictures come from what the diagrams currently show, so they match the last recalculation.
  return {{"Series", m_series->toImage()}, {"Parallel", m_parallel->toImage()}};
}

}  // namespace kalvex
