// The curve-fit worksheet window.
#include "ui/worksheets/curve_fit_form.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QVBoxLayout>

#include "ui/chart.h"
#include "ui/user_dialogs.h"

namespace kalvex {
namespace {

// These indices follow the order of the addSeries calls in the constructor: Points first, Curve
// second.
enum Series { PointSeries = 0, CurveSeries = 1 };

std::vector<QPointF> toPoints(const std::vector<CurveFitPoint>& points) {
  std::vector<QPointF> out;
  out.reserve(points.size());
  for (const CurveFitPoint& p : points) out.emplace_back(p.x, p.y);
  return out;
}

// The caption wraps, and its buddy takes the focus through the caption's mnemonic.
QLabel* caption(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// Builds the point list, the order box, the read-only coefficient list and the chart with its two
// series. It then adds Clear beside Calculate in the shared button row. Last it loads the default
// request, fits quietly and clears the modified flag.
TCurveFitForm::TCurveFitForm(TUserDialogs& dialogs) : TCalculatorForm(dialogs) {
  setObjectName("TCurveFitForm");
  setWindowTitle("Least Squares Polynomial Curve Fit");
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  m_input = new QPlainTextEdit;
  m_input->setObjectName("InputTMemo");
  m_input->setFont(fixed);
  // Tab leaves the point list instead of inserting a tab character.
  m_input->setTabChangesFocus(true);
  m_input->setToolTip("Up to 100 points; empty lines are skipped");
  watchInput(m_input);
  m_order = new QSpinBox;
  m_order->setObjectName("DegreeTSpinEdit");
  m_order->setRange(1, kCurveFitMaxOrder);
  watchInput(m_order);
  m_output = new QPlainTextEdit;
  m_output->setObjectName("OutputTMemo");
  m_output->setFont(fixed);
  m_output->setReadOnly(true);
  m_output->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Room for "%14.10f x^%2d" and five lines.
  const QFontMetrics metrics(fixed);
  // Both lists are made at least 24 fixed-width characters wide.
  m_output->setMinimumWidth(metrics.horizontalAdvance(QString(24, '0')));
  m_input->setMinimumWidth(metrics.horizontalAdvance(QString(24, '0')));

  m_chart = new TChart;
  m_chart->setObjectName("Chart1");
  m_chart->setBackWallColor(Qt::white);
  m_chart->addSeries("Points", TChartSeries::Style::Points, QColor(0, 70, 200));
  m_chart->addSeries("Curve", TChartSeries::Style::Line, Qt::red);
  TChartAxis x = m_chart->axis(TChart::AxisId::Bottom);
  x.title = "x";
  m_chart->setAxis(TChart::AxisId::Bottom, x);
  TChartAxis y = m_chart->axis(TChart::AxisId::Left);
  y.title = "y";
  m_chart->setAxis(TChart::AxisId::Left, y);
  m_chart->setFileDialogs(dialogs);

  auto* orderRow = new QHBoxLayout;
  orderRow->addWidget(caption("Order", m_order));
  orderRow->addWidget(m_order);
  orderRow->addStretch();
  auto* left = new QVBoxLayout;
  left->addWidget(
      caption("A pair of numbers x,y per line, e.g. 4,3\n"
              "(one separator character: no space after it, no + sign)",
              m_input));
  left->addWidget(m_input, 2);
  left->addLayout(orderRow);
  left->addWidget(caption("Resultant Polynomial y = f(x)", m_output));
  left->addWidget(m_output, 1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addWidget(m_chart, 1);

  QWidget* buttons = createButtonRow();
  // The fit is the worksheet's "Calculate"; "Clear" goes beside it.
  if (auto* calculate = buttons->findChild<QPushButton*>("CalculateBtn")) {
    // The renamed button keeps the shared handler, which calls this form's recalculate, so
    // Calculate runs the fit.
    calculate->setObjectName("CalculateTButton");
    calculate->setToolTip("Fit the polynomial to the points");
  }
  auto* clearButton = new QPushButton("Clear");
  clearButton->setObjectName("ClearTButton");
  clearButton->setToolTip("Empty the point list and the chart");
  clearButton->setAutoDefault(false);
  connect(clearButton, &QPushButton::clicked, this, [this] { clear(); });
  // Inserting at index 1 puts Clear straight after Calculate and before Copy results.
  static_cast<QHBoxLayout*>(buttons->layout())->insertWidget(1, clearButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons);
  resize(760, 480);

  applyRequest(CurveFitRequest{});
  recalculateAfterLoad();
  clearModified();
}

// The split keeps empty lines, so an index into request.lines equals the editor's block number,
// which showBadLine relies on for m_result.badLine.
CurveFitRequest TCurveFitForm::readRequest() const {
  CurveFitRequest request;
  request.order = m_order->value();
  // The default request may hold lines of its own, so they are removed before the editor's lines
  // are added.
  request.lines.clear();
  for (const QString& line : m_input->toPlainText().split('\n')) {
    request.lines.push_back(line.toStdString());
  }
  return request;
}

// The order is set before the text; values outside 1 to kCurveFitMaxOrder are clamped by the spin
// box.
void TCurveFitForm::applyRequest(const CurveFitRequest& request) {
  m_order->setValue(request.order);
  QStringList lines;
  for (const std::string& line : request.lines) lines << fromStd(line);
  m_input->setPlainText(lines.join('\n'));
}

PageContent TCurveFitForm::collectInputs() const { return curveFitPageContent(readRequest()); }

void TCurveFitForm::applyInputs(const PageContent& content) {
  applyRequest(curveFitRequestFromPage(content));
}

// Marks the page modified and runs the fit on the current text. It then writes the coefficients
// and both chart series, and reports any stop and the first bad line.
void TCurveFitForm::recalculate() {
  markModified();
  m_result = calculateCurveFit(readRequest());
  // The order the fit used, where the points allowed no more (the box cannot show 0).
  if (m_result.orderLowered) m_order->setValue(std::max(m_result.order, 1));
  QStringList lines;
  for (const std::string& line : m_result.lines) lines << fromStd(line);
  m_output->setPlainText(lines.join('\n'));
  m_chart->setPoints(PointSeries, toPoints(m_result.points));
  m_chart->setPoints(CurveSeries, toPoints(m_result.curve));
  showStop(m_result.stop);
  // The bad line is not selected during a quiet load, so the focus stays where it was.
  if (m_result.badLine >= 0 && !isQuiet()) showBadLine(m_result.badLine);
}

// Selects the whole bad line from its start to its end and focuses the editor; a line number past
// the end does nothing.
void TCurveFitForm::showBadLine(int line) {
  const QTextBlock block = m_input->document()->findBlockByNumber(line);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  m_input->setTextCursor(cursor);
  m_input->setFocus(Qt::OtherFocusReason);
}

// The result is reset along with the texts, so the report no longer holds the last fit; the order
// is kept.
void TCurveFitForm::clear() {
  m_input->clear();
  m_output->clear();
  m_chart->clearAllSeries();
  m_result = CurveFitResult{};
  markModified();
}

// The base installs its key filter on every child, the two lists included; removing it here lets
// Enter insert a newline and the arrows move the cursor in both lists. Removing a filter that was
// never installed has no effect, so this runs on every show.
void TCurveFitForm::showEvent(QShowEvent* event) {
  TCalculatorForm::showEvent(event);
  // Typing in the point list needs Enter and the arrow keys; the coefficients are scrolled with
  // them.
  for (QPlainTextEdit* memo : {m_input, m_output}) {
    memo->removeEventFilter(this);
    memo->viewport()->removeEventFilter(this);
  }
}

bool TCurveFitForm::eventFilter(QObject* watched, QEvent* event) {
  // The order box steps with Up and Down as spin boxes do; Enter still fits.
  if (event->type() == QEvent::KeyPress && (watched == m_order || watched->parent() == m_order)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning false here, without calling the base filter, lets Up and Down reach the spin box
    // instead of moving the focus.
    if (key == Qt::Key_Up || key == Qt::Key_Down) return false;
  }
  return TCalculatorForm::eventFilter(watched, event);
}

WorksheetReport TCurveFitForm::report() const { return curveFitReport(readRequest(), m_result); }

std::vector<TCalculatorForm::ReportPicture> TCurveFitForm::reportPictures() const {
  // The chart carries its own titles, so the picture gets no caption; at 600 pixels wide it is
  // printed at its full size, which is the width limit.
  return {{{}, m_chart->toImage(QSize(600, 360))}};
}

}  // namespace kalvex
