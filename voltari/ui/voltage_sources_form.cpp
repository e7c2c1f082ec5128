// The troubleshooting window.  The run's rules (faults, readings, charging, grading) are the core's
// TroubleRun; this window draws, takes the clicks and shows the captions.
#include "ui/voltage_sources_form.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "circuits/value_text.h"
#include "ui/message_boxes.h"
#include "ui/program_context.h"
#include "ui/trouble_bench.h"

namespace voltari {
namespace {

// The interval at which the voltmeter's last digits wander (ms).
constexpr int kVoltmeterIntervalMs = 2000;

// Converts core strings for Qt labels; fromStdString reads them as UTF-8.
QString text(const std::string& s) { return QString::fromStdString(s); }

// A red arrow pointing right, at the left of a list entry.
QPixmap redArrow() {
  // 22 by 16, the size of AnswerArrow. The polygon is a 6 px shaft from x 0 to 12 and a head from
  // x 12 to its point at (22, 8).
  QPixmap pixmap(22, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe0, 0x00, 0x00));
  p.drawPolygon(QPolygonF({QPointF(0, 5), QPointF(12, 5), QPointF(12, 0), QPointF(22, 8),
                           QPointF(12, 16), QPointF(12, 11), QPointF(0, 11)}));
  return pixmap;
}

// Shown under the bench. It is hidden while the result panel, placed at the same y 378, is shown
// instead.
constexpr const char* kInstructions =
    "Click a test point to move the probe there: the voltmeter reads its voltage against the "
    "supply return.  Each move to another point costs one of the item's 12 points.  When you know "
    "the fault, select it in the list and press Grade Item.";

}  // namespace

TVoltageSourcesForm::TVoltageSourcesForm(ProgramContext& context, std::function<void()> handOver,
                                         QWidget* parent)
    : TExerciseForm(context, std::move(handOver), parent) {
  setObjectName("VoltageSourcesForm");

  // The bench starts at (8, 4) and is 412 px wide, so it ends at x 420.
  Bench = new TTroubleBench(this);
  Bench->move(8, 4);
  // Both a click and Space or Enter on a test point arrive here.
  connect(Bench, &TTroubleBench::testPointClicked, this, &TVoltageSourcesForm::TestPointClick);

  // The right-hand column starts at 430 and is 640 − 8 − 430 = 202 px wide.
  const int right = 430;
  const int width = 640 - 8 - right;
  ItemLabel = new QLabel(this);
  ItemLabel->setObjectName("ItemLabel");
  QFont heading = ItemLabel->font();
  heading.setBold(true);
  heading.setPointSize(heading.pointSize() + 3);
  ItemLabel->setFont(heading);
  ItemLabel->setGeometry(right, 6, width, 24);
  PointsEarnedLabel = new QLabel(this);
  PointsEarnedLabel->setObjectName("PointsEarnedLabel");
  PointsEarnedLabel->setGeometry(right, 32, width, 18);
  RemainingLabel = new QLabel(this);
  RemainingLabel->setObjectName("RemainingLabel");
  RemainingLabel->setGeometry(right, 52, width, 18);

  auto* listHeading = new QLabel("Select the fault you find:", this);
  listHeading->setGeometry(right + 20, 80, width - 20, 18);
  FaultList = new QListWidget(this);
  FaultList->setObjectName("FaultList");
  FaultList->setAccessibleName("Select the fault you find");
  FaultList->setSelectionMode(QAbstractItemView::SingleSelection);
  FaultList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FaultList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Twelve rows of 19 px plus 6, 234 px in all, so up to twelve entries fit with the scroll bars
  // turned off.
  FaultList->setGeometry(right + 22, 100, width - 22, 12 * 19 + 6);
  AnswerArrow = new QLabel(this);
  AnswerArrow->setObjectName("AnswerArrow");
  AnswerArrow->setPixmap(redArrow());
  // Left of the list. showResult moves it only vertically, to the right answer's row.
  AnswerArrow->setGeometry(right - 2, 100, 22, 16);
  AnswerArrow->hide();

  BitBtn2 = new QPushButton("Grade Item", this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setToolTip("Grade the fault you selected");
  BitBtn2->setGeometry(right + 22, 342, width - 22, 30);
  BitBtn1 = new QPushButton("&Quit", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip("Quit the exercise without grading");
  BitBtn1->setGeometry(640 - 8 - 70, 444, 70, 28);

  Instructions = new QLabel(kInstructions, this);
  Instructions->setObjectName("Instructions");
  Instructions->setWordWrap(true);
  Instructions->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  Instructions->setGeometry(10, 378, 410, 70);

  ResultPanel = new QFrame(this);
  ResultPanel->setObjectName("ResultPanel");
  ResultPanel->setFrameShape(QFrame::Panel);
  ResultPanel->setFrameShadow(QFrame::Raised);
  ResultPanel->setAutoFillBackground(true);
  QPalette paper = ResultPanel->palette();
  paper.setColor(QPalette::Window, QColor(255, 255, 225));
  ResultPanel->setPalette(paper);
  ResultPanel->setGeometry(8, 378, 624, 62);
  auto* panelLayout = new QHBoxLayout(ResultPanel);
  panelLayout->setContentsMargins(8, 3, 12, 3);
  ResultPicture = new QLabel(ResultPanel);
  ResultPicture->setObjectName("ResultPicture");
  ResultPicture->setTextFormat(Qt::RichText);
  ResultPicture->setAlignment(Qt::AlignCenter);
  ResultPicture->setFixedWidth(64);
  panelLayout->addWidget(ResultPicture);
  auto* lines = new QVBoxLayout;
  lines->setSpacing(1);
  EarnedLabel = new QLabel(ResultPanel);
  EarnedLabel->setObjectName("EarnedLabel");
  ItemResultLabel = new QLabel(ResultPanel);
  ItemResultLabel->setObjectName("ItemResultLabel");
  TotalLabel = new QLabel(ResultPanel);
  TotalLabel->setObjectName("TotalLabel");
  for (QLabel* l : {EarnedLabel, ItemResultLabel, TotalLabel}) lines->addWidget(l);
  panelLayout->addLayout(lines, 1);
  BitBtn3 = new QPushButton("Continue", ResultPanel);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setToolTip("Go on to the next item");
  BitBtn3->setMinimumSize(110, 30);
  panelLayout->addWidget(BitBtn3);
  ResultPanel->hide();

  // Enter presses the button that has the focus (Grade Item, then Continue), as Space does.
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) b->setAutoDefault(true);

  // Each timeout shows the voltmeter reading again with a new jitter draw.
  VoltmeterTimer = new QTimer(this);
  VoltmeterTimer->setInterval(kVoltmeterIntervalMs);
  connect(VoltmeterTimer, &QTimer::timeout, this, &TVoltageSourcesForm::VoltmeterUpdate);
  connect(BitBtn1, &QPushButton::clicked, this, &TVoltageSourcesForm::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TVoltageSourcesForm::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TVoltageSourcesForm::BitBtn3Click);
}

TVoltageSourcesForm::~TVoltageSourcesForm() = default;

void TVoltageSourcesForm::FormShow() {
  // Runs at the start of each run and undoes what the previous run's end left behind: the result
  // panel, the disabled Continue and the fault list.
  ProgramContext& c = context();
  const int board = c.exercise.TroubleshootingFamily;
  BitBtn2->show();
  BitBtn3->setEnabled(true);
  AnswerArrow->hide();
  ResultPanel->hide();
  Instructions->show();

  FaultList->clear();
  const std::vector<std::string>& faults = faultList(board);
  for (std::size_t i = 0; i < faults.size(); ++i) {
    FaultList->addItem(text(faults[i]));
    // The two entries beyond the shown list exist for the test-mode sequence only.
    FaultList->setRowHidden(static_cast<int>(i), static_cast<int>(i) >= visibleFaultCount(board));
  }
  FaultList->setEnabled(true);
  // No row is current or selected, so grading without a choice is caught.
  FaultList->setCurrentRow(-1);
  FaultList->clearSelection();

  // R1 and the fault sequence draw from the same generator c.random(), R1 first. Swapping the two
  // calls changes which values each one gets. Test mode takes a fixed sequence instead.
  const int r1 = drawBoardR1(c.random());
  const FaultSequence sequence =
      c.settings.testMode ? testModeFaultSequence() : GetRightAnswerArray(board, c.random());
  // The run must exist before showBoard and GetANewItem, which read it.
  m_run = std::make_unique<TroubleRun>(board, boardResistors(r1), sequence,
                                       c.lastClickedTestPoint);
  Bench->showBoard(board, r1);
  GetANewItem();
  VoltmeterTimer->start();
}

void TVoltageSourcesForm::hideEvent(QHideEvent* event) {
  // Stopped so the voltmeter is not updated while the window is hidden; FormShow starts it again.
  VoltmeterTimer->stop();
  TExerciseForm::hideEvent(event);
}

void TVoltageSourcesForm::GetANewItem() {
  // The item's supply current is drawn uniformly from the range the run gives, and the item starts
  // with it.
  const DrawRange range = m_run->nextItemCurrentRange();
  m_run->startItem(context().random().uniform(range.low, range.high));
  Bench->setProbe(m_run->probeAt());
  // The list takes the focus only when the student goes to it, so no entry looks chosen.
  BitBtn2->setFocus();
  const BoardReadings& r = m_run->readings();
  // The supply meters are set once per item. Only the voltmeter changes with the timer and with
  // probing.
  Bench->SupplyVoltageMeter->setText(text(meterText(r.supplyVoltage)));
  Bench->SupplyCurrentMeter->setText(text(meterText(r.supplyCurrentMa())));
  refreshCaptions();
  // Called at once, so the new item's reading shows without waiting for the timer.
  VoltmeterUpdate();
}

void TVoltageSourcesForm::refreshCaptions() {
  ItemLabel->setText(text(m_run->itemCaption()));
  PointsEarnedLabel->setText(text(m_run->pointsEarnedCaption()));
  RemainingLabel->setText(text(m_run->remainingCaption()));
  EarnedLabel->setText(text(m_run->earnedCaption()));
}

void TVoltageSourcesForm::VoltmeterUpdate() {
  // Nothing to show before a run exists.
  if (!m_run) return;
  const float reading = m_run->readings().point(m_run->probeAt());
  Bench->VoltmeterDisplay->setText(
      text(voltmeterText(reading, drawVoltmeterJitter(context().random()))));
}

void TVoltageSourcesForm::TestPointClick(int tag) {
  // The run records the move, and charges it if it goes to another point. The captions are
  // refreshed after it, so the charge shows at once.
  m_run->probe(tag);
  Bench->setProbe(tag);
  VoltmeterUpdate();
  refreshCaptions();
}

void TVoltageSourcesForm::BitBtn2Click() {
  // Entries are numbered from 1, with 0 for no selection. selectedItems is checked because
  // currentRow can name a row that isn't selected.
  const int selected = FaultList->selectedItems().isEmpty() ? 0 : FaultList->currentRow() + 1;
  const ItemGrade grade = m_run->gradeItem(selected);
  // With no selection, the message is shown and the item stays open.
  if (grade == ItemGrade::NoSelection) {
    showInformation(this, "You did not select a fault. Select OK to continue.");
    return;
  }
  showResult(grade == ItemGrade::Right);
}

void TVoltageSourcesForm::showResult(bool right) {
  FaultList->setEnabled(false);
  BitBtn2->hide();
  Instructions->hide();
  ResultPicture->setText(
      right ? "<span style='color:#008000; font-size:22pt'>✔</span><br><b>RIGHT</b>"
            : "<span style='color:#c00000; font-size:22pt'>✘</span><br><b>WRONG</b>");
  refreshCaptions();
  ItemResultLabel->setText(text(m_run->itemResultCaption()));
  TotalLabel->setText(text(m_run->totalCaption()));
  ResultPanel->show();
  if (!right) {
    // answerEntry counts from 1. Its row's rectangle, in list viewport coordinates, is mapped to
    // the form, and only the arrow's y changes, to centre it on that row.
    QListWidgetItem* entry = FaultList->item(m_run->answerEntry() - 1);
    const QRect at = FaultList->visualItemRect(entry);
    const QPoint centre = FaultList->viewport()->mapTo(this, at.center());
    AnswerArrow->move(AnswerArrow->x(), centre.y() - AnswerArrow->height() / 2);
    AnswerArrow->show();
  }
  // Focus goes to Continue, so Enter or Space moves on.
  BitBtn3->setFocus();
}

void TVoltageSourcesForm::BitBtn3Click() {
  // Before the last item, the window goes back to its asking state and the next item starts.
  if (!m_run->lastItem()) {
    AnswerArrow->hide();
    ResultPanel->hide();
    Instructions->show();
    BitBtn2->show();
    FaultList->setEnabled(true);
    FaultList->setCurrentRow(-1);
    FaultList->clearSelection();
    GetANewItem();
    return;
  }
  // The run is over: the time on task stops before the closing box, and the last result stays in
  // view behind it (the next opening resets the window).
  BitBtn3->setEnabled(false);
  context().stopTimeOnTask();
  VoltmeterTimer->stop();
  showInformation(this, "Exercise completed. Select OK to continue.");
  // The run's score text goes to handOver with " points" as its unit.
  handOver(m_run->scoreText(), " points");
}

void TVoltageSourcesForm::BitBtn1Click() {
  if (confirmQuit()) quitToMenu();
}

}  // namespace voltari
