// The matching-networks worksheet window.
#include "ui/worksheets/match_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabBar>
#include <QVBoxLayout>

#include "ui/diagram.h"

namespace kalvex {
namespace {

// The schematic: columns 0..8 between the R1 and R2 terminals, the title above row 0 and a
// network's message above row 6.
constexpr int kDiagramWidth = 540;
constexpr int kDiagramHeight = 226;
constexpr int kOriginLeft = 150;  // column 4 in the middle
constexpr int kOriginTop = 30;
// Printed schematics are drawn with this many image pixels per screen pixel.
constexpr qreal kPrintRatio = 4.0;

using P = TDiagramPainter;

}  // namespace

// Lays out the fields and warning on the left, the schematic above the network tab bar on the
// right, and the button row below, then loads the default request.
TMatchForm::TMatchForm(TUserDialogs& dialogs) : TCalculatorForm(dialogs) {
  setObjectName("TMatchForm");
  setWindowTitle("Matching Networks");

  auto* fields = new QGridLayout;
  m_r1 = addField(fields, "R1 (ohm)", "R1TEdit", {});
  m_r2 = addField(fields, "R2 (ohm)", "R2TEdit", {});
  m_q = addField(fields, "Q", "QTEdit", {});
  m_frequency = addField(fields, "Frequency (Hz)", "FreqTEdit", {});
  // Every one of the four inputs gets the same tooltip, because each is parsed as a number with an
  // optional multiplier letter.
  for (QLineEdit* field : {m_r1, m_r2, m_q, m_frequency}) {
    field->setToolTip("A number, with a letter for its multiplier if wanted: 4k7, 1M, 100n");
  }
  m_warning = new QLabel;
  m_warning->setObjectName("WarningTLabel");
  m_warning->setWordWrap(true);
  m_warning->setStyleSheet("color: #b00000;");
  auto* hint = new QLabel("R1 is the higher resistance.\nEnter recalculates every network.");
  hint->setStyleSheet("color: palette(dark);");
  auto* left = new QVBoxLayout;
  left->addLayout(fields);
  left->addWidget(m_warning);
  left->addStretch();
  left->addWidget(hint);

  // Tab indices are cast straight to MatchNetwork in several places, so the captions from
  // matchTabCaptions must come in the enumeration's order.
  m_networks = new QTabBar;
  m_networks->setObjectName("NetworkTTabSet");
  m_networks->setShape(QTabBar::RoundedSouth);
  m_networks->setExpanding(false);
  m_networks->setDrawBase(false);
  // NoFocus keeps the keyboard focus in the input fields when a tab is clicked.
  m_networks->setFocusPolicy(Qt::NoFocus);
  for (const char* caption : matchTabCaptions()) m_networks->addTab(caption);
  // Choosing a network only repaints; every network is already in m_result, so no recalculation is
  // needed. While applyRequest sets the index, m_applying stops the switch from marking the page
  // modified.
  connect(m_networks, &QTabBar::currentChanged, this, [this] {
    if (m_applying) return;
    markModified();
    m_diagram->update();
  });

  m_diagram = new TDiagram;
  m_diagram->setObjectName("Diagram1");
  m_diagram->setFixedSize(kDiagramWidth, kDiagramHeight);
  m_diagram->setOriginLeft(kOriginLeft);
  m_diagram->setOriginTop(kOriginTop);
  m_diagram->setColor(Qt::white);
  // The paint callback reads the current tab at paint time and indexes m_result by that network,
  // so an update() call is enough to show another network's values.
  m_diagram->setOnPaint([this](TDiagramPainter& painter) {
    const auto network = static_cast<MatchNetwork>(m_networks->currentIndex());
    paintNetwork(painter, network, m_result[network]);
  });
  auto* right = new QVBoxLayout;
  right->setSpacing(0);
  right->addWidget(m_diagram);
  right->addWidget(m_networks);

  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addSpacing(8);
  top->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(createButtonRow());
  // SetFixedSize fixes the window at its layout's size hint, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The default request fills the fields before the first calculation. clearModified comes last,
  // so a newly opened window starts unmodified whatever the earlier steps marked.
  applyRequest(MatchRequest{});
  recalculateAfterLoad();
  clearModified();
}

// Everything in the request is a field text except the network, which is the tab bar's index.
MatchRequest TMatchForm::readRequest() const {
  MatchRequest request;
  request.network = m_networks->currentIndex();
  request.r1 = textOf(m_r1);
  request.r2 = textOf(m_r2);
  request.q = textOf(m_q);
  request.frequency = textOf(m_frequency);
  return request;
}

// The flag covers only setCurrentIndex's currentChanged signal. Setting the texts emits no edit
// signals, and the final update repaints with the new tab.
void TMatchForm::applyRequest(const MatchRequest& request) {
  m_applying = true;
  m_networks->setCurrentIndex(request.network);
  m_r1->setText(fromStd(request.r1));
  m_r2->setText(fromStd(request.r2));
  m_q->setText(fromStd(request.q));
  m_frequency->setText(fromStd(request.frequency));
  m_applying = false;
  m_diagram->update();
}

PageContent TMatchForm::collectInputs() const { return matchPageContent(readRequest()); }

void TMatchForm::applyInputs(const PageContent& content) {
  applyRequest(matchRequestFromPage(content));
}

// Marks the page modified, runs the matching core on the current texts, then shows the warning and
// repaints. The focus and error dialog below are skipped when the form is quiet.
void TMatchForm::recalculate() {
  markModified();
  m_result = calculateMatch(readRequest());
  m_warning->setText(fromStd(m_result.warning));
  m_diagram->update();
  // Input warnings stay in the label (the focus goes to the field concerned); a frequency that
  // is not above zero is also said by the general error display.
  if (isQuiet()) return;
  // focusField is an object name such as "QTEdit", matching the names given in addField. The field
  // is found by that name, focused and fully selected so the value can be retyped. An empty name
  // or an unknown one moves no focus.
  if (!m_result.focusField.empty()) {
    if (auto* field = findChild<QLineEdit*>(fromStd(m_result.focusField))) {
      field->setFocus(Qt::OtherFocusReason);
      field->selectAll();
    }
  }
  if (m_result.stop.kind == CalcStop::Kind::Error) showStop(m_result.stop);
}

WorksheetReport TMatchForm::report() const { return matchReport(readRequest(), m_result); }

// Returns one picture with an empty caption, because the title is drawn inside the schematic. It
// is rendered at kPrintRatio, four image pixels per screen pixel.
std::vector<TCalculatorForm::ReportPicture> TMatchForm::reportPictures() const {
  // The schematic carries the network's title.
  return {{QString(), m_diagram->toImage(kPrintRatio)}};
}

// Coordinates are grid cells, columns 0 to 8 and rows 0 to 6. wireRight(i, j, n) runs n columns
// from column i; horizontal parts span two columns and vertical ones two rows. In the Pi network,
// for example, the wire covers columns 0 to 3, L covers 3 to 5, and the second wire covers 5 to 8.
void TMatchForm::paintNetwork(TDiagramPainter& p, MatchNetwork network,
                              const MatchNetworkResult& result) {
  // The value of a component by name; empty when the network is not computed.
  const auto value = [&](const char* name) {
    // The first component with the name wins. A name not in the result gives an empty value, so
    // the part is still drawn with only its label.
    for (const MatchComponent& component : result.components) {
      if (component.name == name) return QString::fromStdString(component.text);
    }
    return QString();
  };
  p.text(4, 0, matchNetworkTitle(network), P::SideUp);
  p.text(4, 6, QString::fromStdString(result.message), P::SideUp);

  // The tank sits between rows 1 and 5. L at column 1 covers rows 1 to 3, and its wire drops from
  // row 3 to the common line. C1 (rows 1 to 3) and C2 (rows 3 to 5) are stacked at column 4, and
  // the tap at row 3 runs four columns out to R2.
  if (network == MatchNetwork::TappedC) {
    // A tank between the R1 terminals, R2 at the tap of its capacitive divider.
    p.terminal(0, 1, "R1", P::SideLeft);
    p.terminal(0, 5, "", P::SideLeft);
    p.wireRight(0, 1, 4);
    p.wireRight(0, 5, 8);
    p.inductorVertical(1, 1, value("L"), "L");
    p.wireDown(1, 3, 2);
    p.capacitorVertical(4, 1, value("C1"), "C1");
    p.capacitorVertical(4, 3, value("C2"), "C2");
    p.wireRight(4, 3, 4);
    p.terminal(8, 3, "R2", P::SideRight);
    p.terminal(8, 5, "", P::SideRight);
    // Dots mark where three or more conductors meet: the top and bottom of L and the tap and foot
    // of the divider.
    for (const auto& [i, j] : {std::pair{1, 1}, {1, 5}, {4, 3}, {4, 5}}) p.junctionDot(i, j);
    return;
  }

  // The other networks run along row 2 with the common line on row 4.
  p.terminal(0, 2, "R1", P::SideLeft);
  p.terminal(0, 4, "", P::SideLeft);
  p.terminal(8, 2, "R2", P::SideRight);
  p.terminal(8, 4, "", P::SideRight);
  // The common line runs the full width, from column 0 to column 8.
  p.wireRight(0, 4, 8);
  // A shunt element from row 2 to row 4 at column i, with its two junctions.
  const auto shunt = [&](int i, auto draw) {
    draw(i);
    p.junctionDot(i, 2);
    p.junctionDot(i, 4);
  };
  switch (network) {
    case MatchNetwork::Transformer: {
      p.wireRight(0, 2, 4);
      shunt(1, [&](int i) { p.capacitorVertical(i, 2, value("C"), "C"); });
      p.inductorVertical(4, 2, "", "");
      p.inductorVertical(5, 2, "", "");
      p.wireRight(5, 2, 3);
      // The core between the windings.
      QPainter& painter = p.painter();
      // The two core lines are offset 11 and 15 units right of grid point (4, 2) and run from 12
      // to 48 units below it, between the two winding columns. The half pixel centres each line on
      // a pixel column.
      const QPoint top = p.gridPoint(4, 2);
      for (const int dx : {11, 15}) {
        painter.drawLine(QPointF(p.toPixels(top.x() + dx) + 0.5, p.toPixels(top.y() + 12)),
                         QPointF(p.toPixels(top.x() + dx) + 0.5, p.toPixels(top.y() + 48)));
      }
      p.text(4, 1, "Primary L = " + value("Primary L"), P::SideUp);
      p.text(4, 4, QString::fromStdString(result.extra), P::SideDown);
      break;
    }
    case MatchNetwork::Pi:
      p.wireRight(0, 2, 3);
      p.inductorHorizontal(3, 2, value("L"), "L");
      p.wireRight(5, 2, 3);
      shunt(1, [&](int i) { p.capacitorVertical(i, 2, value("C1"), "C1"); });
      shunt(6, [&](int i) { p.capacitorVertical(i, 2, value("C2"), "C2"); });
      break;
    case MatchNetwork::LNetwork:
      p.wireRight(0, 2, 3);
      p.inductorHorizontal(3, 2, value("L"), "L");
      p.wireRight(5, 2, 3);
      shunt(1, [&](int i) { p.capacitorVertical(i, 2, value("C"), "C"); });
      p.text(4, 4, QString::fromStdString(result.extra), P::SideDown);
      break;
    case MatchNetwork::Lcc1:
      p.wireRight(0, 2, 1);
      p.capacitorHorizontal(1, 2, value("C2"), "C2");
      p.wireRight(3, 2, 2);
      shunt(4, [&](int i) { p.capacitorVertical(i, 2, value("C1"), "C1"); });
      p.inductorHorizontal(5, 2, value("L"), "L");
      p.wireRight(7, 2, 1);
      break;
    case MatchNetwork::Lcc2:
      p.wireRight(0, 2, 2);
      shunt(1, [&](int i) { p.capacitorVertical(i, 2, value("C2"), "C2"); });
      p.capacitorHorizontal(2, 2, value("C1"), "C1");
      p.wireRight(4, 2, 1);
      p.inductorHorizontal(5, 2, value("L"), "L");
      p.wireRight(7, 2, 1);
      break;
    case MatchNetwork::Tee:
      p.wireRight(0, 2, 1);
      p.inductorHorizontal(1, 2, value("L1"), "L1");
      p.wireRight(3, 2, 2);
      shunt(4, [&](int i) { p.capacitorVertical(i, 2, value("C"), "C"); });
      p.inductorHorizontal(5, 2, value("L2"), "L2");
      p.wireRight(7, 2, 1);
      break;
    case MatchNetwork::TopC:
      p.wireRight(0, 2, 6);
      shunt(1, [&](int i) { p.inductorVertical(i, 2, value("L"), "L"); });
      shunt(4, [&](int i) { p.capacitorVertical(i, 2, value("C1"), "C1"); });
      p.capacitorHorizontal(6, 2, value("C2"), "C2");
      break;
    // TappedC has already returned above, so this case draws nothing.
    case MatchNetwork::TappedC:
      break;
  }
}

}  // namespace kalvex
