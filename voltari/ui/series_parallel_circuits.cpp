// The answer sheet window of the circuit-analysis exercises.  The sheet's rules (points, checks,
// hints, grading) are the core's CircuitExercise; this window shows them and takes the input.
#include "ui/series_parallel_circuits.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "circuits/circuit_hints.h"
#include "ui/circuit_diagram.h"
#include "ui/message_boxes.h"
#include "ui/program_context.h"

namespace voltari {
namespace {

// Row geometry: the rows start below a heading line, one every 30 pixels.
constexpr int kFirstRowTop = 26;
// Row i (from 0) starts at 26 + 30·i; for example the third row starts at 86. A height of 24
// leaves a 6-pixel gap between rows.
constexpr int kRowPitch = 30;
constexpr int kRowHeight = 24;
// A field holds at most 7 characters. This limit covers typing and inserts, since the field
// enforces it itself.
constexpr int kMaxAnswerLength = 7;

// The names of the status and points labels are listed by row, at index row − 1.
const char* const kStatusNames[kAnswerRows] = {"Label9",  "Label10", "Label11",   "Label12",
                                               "Label13", "Label14", "Label15",   "Label16",
                                               "Label17", "Label18_L", "Label19_L", "Label20_L"};
const char* const kPointsNames[kAnswerRows] = {"Label18", "Label19", "Label20",   "Label21",
                                               "Label22", "Label23", "Label24",   "Label25",
                                               "Label26", "Label28_R", "Label29_R", "Label30_R"};

// The characters an answer field takes from the keyboard: only positive numbers can be typed.
bool acceptedCharacter(QChar c) {
  // A minus sign is not in the list, so no negative answer can be typed. The check applies only to
  // single printable keys without Ctrl or Alt.
  return c.isDigit() || QString(".Ee+'%").contains(c);
}

// "IR1" as I with the subscript R1, followed by the unit.
QString captionHtml(const AnswerRow& row) {
  // An empty caption marks an unused row. For example, caption "IR1" with unit "mA" gives
  // "<b>I<sub>R1</sub></b> (mA)": the first letter stays normal and the rest becomes the
  // subscript.
  if (row.caption.empty()) return QString();
  const QString caption = QString::fromStdString(row.caption);
  return QString("<b>%1<sub>%2</sub></b> (%3)")
      .arg(caption.left(1), caption.mid(1), QString::fromStdString(row.unit));
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// The name a screen reader gives an answer field: "Row 2: IT in milliamperes".
QString accessibleRowName(int number, const AnswerRow& row) {
  // For example, row 2 with caption "IT" and unit "mA" gives "Row 2: IT in milliamperes", and a
  // given row adds ", given". A unit that is not in the table is spoken as its symbol.
  if (row.caption.empty()) return QString("Row %1: not used").arg(number);
  static const std::pair<const char*, const char*> kUnits[] = {{"Ω", "ohms"},
                                                               {"mA", "milliamperes"},
                                                               {"A", "amperes"},
                                                               {"V", "volts"},
                                                               {"mW", "milliwatts"}};
  QString unit = text(row.unit);
  for (const auto& [symbol, name] : kUnits) {
    if (row.unit == symbol) unit = name;
  }
  return QString("Row %1: %2 in %3%4")
      .arg(number)
      .arg(text(row.caption), unit, row.given ? ", given" : "");
}

// Colours go through the palette: a style sheet would restyle the widget on every key and tick.
void setTextColour(QWidget* w, const QColor& colour) {
  // Labels draw with WindowText and fields draw with Text, so both are set and one call serves
  // either kind of widget.
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::Text, colour);
  w->setPalette(p);
}

// Text is the colour of the typed characters and Base is the fill of a line edit.
void setFieldColours(QLineEdit* edit, const QColor& text, const QColor& background) {
  QPalette p = edit->palette();
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Base, background);
  edit->setPalette(p);
}

constexpr const char* kInstructions =
    "Type each answer in the unit shown beside its field, with \".\" for decimals.  Enter and "
    "the arrow keys move between the rows.\n\n"
    "The check button of a row checks that answer alone; a wrong check costs 2 points.  "
    "Help shows formulas (3 points each).\n\n"
    "Grade marks every answer: within 5 % of the exact value is right.";

}  // namespace

// Everything has a fixed position. Each row has, from left to right, a caption, a field, a check
// button, a tick, a status and its points. On the right are the diagram and, under it, the
// instructions. The help panel covers the same area as the instructions and stays hidden until
// Help is clicked.
TSeriesParallelCircuitsTwo::TSeriesParallelCircuitsTwo(ProgramContext& context,
                                                       std::function<void()> handOver,
                                                       QWidget* parent)
    : TExerciseForm(context, std::move(handOver), parent) {
  setObjectName("SeriesParallelCircuitsTwo");

  auto* answerHeading = new QLabel("Answer", this);
  answerHeading->setGeometry(84, 4, 66, 18);
  auto* pointsHeading = new QLabel("Points", this);
  pointsHeading->setGeometry(306, 4, 40, 18);

  for (int i = 0; i < kAnswerRows; ++i) {
    const int top = kFirstRowTop + i * kRowPitch;
    const QString n = QString::number(i + 1);
    rowCaptions[i] = new QLabel(this);
    rowCaptions[i]->setObjectName("RowCaption" + n);
    rowCaptions[i]->setTextFormat(Qt::RichText);
    rowCaptions[i]->setGeometry(8, top, 74, kRowHeight);

    edits[i] = new QLineEdit(this);
    edits[i]->setObjectName("Edit" + n);
    edits[i]->setMaxLength(kMaxAnswerLength);
    edits[i]->setGeometry(84, top, 66, kRowHeight);
    // With the filter installed, eventFilter sees every key and focus event of a field before the
    // field does.
    edits[i]->installEventFilter(this);

    checks[i] = new QToolButton(this);
    checks[i]->setObjectName("SpeedButton" + n);
    checks[i]->setText("✓");
    checks[i]->setToolTip("Check your answer. Cost: 2 points.");
    checks[i]->setAccessibleName("Check row " + n);
    checks[i]->setGeometry(152, top, 24, kRowHeight);
    // Button i checks row i + 1, because the exercise numbers its rows from 1.
    connect(checks[i], &QToolButton::clicked, this, [this, i] { SpeedButtonClick(i + 1); });

    ticks[i] = new QLabel(this);
    ticks[i]->setObjectName("Tick" + n);
    ticks[i]->setGeometry(178, top, 16, kRowHeight);
    ticks[i]->setAlignment(Qt::AlignCenter);

    statuses[i] = new QLabel(this);
    statuses[i]->setObjectName(kStatusNames[i]);
    statuses[i]->setGeometry(196, top, 108, kRowHeight);

    pointLabels[i] = new QLabel(this);
    pointLabels[i]->setObjectName(kPointsNames[i]);
    pointLabels[i]->setGeometry(308, top, 40, kRowHeight);
  }

  Label27 = new QLabel(this);
  Label27->setObjectName("Label27");
  QFont bold = Label27->font();
  bold.setBold(true);
  Label27->setFont(bold);
  Label27->setGeometry(8, kFirstRowTop + kAnswerRows * kRowPitch + 6, 330, 20);

  Diagram = new TCircuitDiagram(this);
  Diagram->setGeometry(350, 6, 282, 230);

  Instructions = new QLabel(kInstructions, this);
  Instructions->setObjectName("Instructions");
  Instructions->setWordWrap(true);
  Instructions->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  Instructions->setGeometry(354, 246, 274, 180);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  Panel1->setAutoFillBackground(true);
  QPalette paper = Panel1->palette();
  paper.setColor(QPalette::Window, QColor(255, 255, 225));
  Panel1->setPalette(paper);
  Panel1->setGeometry(350, 236, 282, 198);
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(8, 6, 8, 6);
  panelLayout->setSpacing(4);
  // The text scrolls where a font wider than the usual one would not let it fit.
  auto* helpScroll = new QScrollArea(Panel1);
  helpScroll->setObjectName("HelpScroll");
  helpScroll->setFrameShape(QFrame::NoFrame);
  helpScroll->setWidgetResizable(true);
  helpScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  helpScroll->setFocusPolicy(Qt::NoFocus);
  helpScroll->viewport()->setAutoFillBackground(false);
  // HelpText is created without a parent; setWidget makes the scroll area its owner.
  HelpText = new QLabel;
  HelpText->setObjectName("HelpText");
  HelpText->setWordWrap(true);
  HelpText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  helpScroll->setWidget(HelpText);
  HelpText->setAutoFillBackground(false);
  panelLayout->addWidget(helpScroll, 1);
  auto* panelButtons = new QHBoxLayout;
  BitBtn5 = new QPushButton("Show Help", Panel1);
  BitBtn5->setObjectName("BitBtn5");
  BitBtn5->setToolTip("Help with calculations, cost : 3 points.  ");
  BitBtn4 = new QPushButton("&Exit Help", Panel1);
  BitBtn4->setObjectName("BitBtn4");
  panelButtons->addWidget(BitBtn5);
  panelButtons->addStretch();
  panelButtons->addWidget(BitBtn4);
  panelLayout->addLayout(panelButtons);
  Panel1->hide();

  BitBtn2 = new QPushButton("&Grade", this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setToolTip("Select to grade all items");
  BitBtn3 = new QPushButton("&Help", this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setToolTip("Formulas and other hints");
  BitBtn1 = new QPushButton("&Quit", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip("Quit the exercise without grading");
  // The three buttons sit at x = 440, 504 and 568, each 60 wide. With autoDefault off, Enter in a
  // field moves to the next row instead of pressing a button. TabFocus keeps a mouse click from
  // taking focus away from the yellow field.
  int left = 440;
  for (QPushButton* b : {BitBtn2, BitBtn3, BitBtn1}) {
    b->setGeometry(left, 440, 60, 30);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    left += 64;
  }
  connect(BitBtn1, &QPushButton::clicked, this, &TSeriesParallelCircuitsTwo::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TSeriesParallelCircuitsTwo::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TSeriesParallelCircuitsTwo::BitBtn3Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TSeriesParallelCircuitsTwo::BitBtn4Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TSeriesParallelCircuitsTwo::BitBtn5Click);
}

TSeriesParallelCircuitsTwo::~TSeriesParallelCircuitsTwo() = default;

// Each showing draws a new exercise from the context's family and variant, using the run's random
// source. All rows are then reset. Given rows are locked with their given values. The other rows
// are empty, or already hold the answers in test mode.
void TSeriesParallelCircuitsTwo::FormShow() {
  ProgramContext& c = context();
  const int family = c.exercise.CircuitFamily;
  const int variant = c.exercise.ExerciseVariant;
  const ExerciseDraws draws = drawExercise(family, variant, c.random());
  m_exercise = std::make_unique<CircuitExercise>(setupExercise(family, variant, draws));
  const ExerciseSheet& sheet = m_exercise->sheet();
  const auto answers = m_exercise->testModeAnswers();

  for (int i = 0; i < kAnswerRows; ++i) {
    const AnswerRow& row = sheet.rows[i];
    rowCaptions[i]->setText(captionHtml(row));
    edits[i]->setReadOnly(row.given);
    edits[i]->setText(row.given ? text(sheet.givenText(i + 1))
                                : c.settings.testMode ? text(answers[i]) : QString());
    edits[i]->setAccessibleName(accessibleRowName(i + 1, row));
    checks[i]->setVisible(!row.given);
    checks[i]->setEnabled(true);
    ticks[i]->clear();
    statuses[i]->clear();
    setTextColour(statuses[i], Qt::black);
    // A row not used is covered: nothing of it shows.
    for (QWidget* w : std::initializer_list<QWidget*>{rowCaptions[i], edits[i], ticks[i],
                                                      statuses[i], pointLabels[i]}) {
      // The visibility of the check button is settled after this loop: hidden for given rows, and
      // hidden for any unused row.
      w->setVisible(row.used);
    }
    if (!row.used) checks[i]->hide();
  }
  Diagram->showCircuit(sheet);
  Panel1->hide();
  Instructions->show();
  HelpText->setText(text(generalHelpText(sheet)));
  BitBtn5->setVisible(sheet.helpAvailable);
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5}) b->setEnabled(true);
  // Grading state is reset before focusRow so that focusRow paints the focused field yellow.
  m_grading = false;
  m_flashStep = -1;
  refreshCaptions();
  // Both the focused row and the help row start at the first row the student has to answer.
  m_focusedRow = m_helpRow = sheet.firstRowToAnswer();
  focusRow(m_focusedRow);
}

// Every caption, including the score line, is read from the exercise on each call, so the window
// keeps no scores of its own.
void TSeriesParallelCircuitsTwo::refreshCaptions() {
  for (int i = 0; i < kAnswerRows; ++i) {
    statuses[i]->setText(text(m_exercise->status(i + 1)));
    pointLabels[i]->setText(text(m_exercise->pointsCaption(i + 1)));
  }
  Label27->setText(text(m_exercise->scoreLine()));
}

void TSeriesParallelCircuitsTwo::focusRow(int row) {
  m_focusedRow = row;
  edits[row - 1]->setFocus();
  Paint_Focused_Edit();
}

void TSeriesParallelCircuitsTwo::Paint_Focused_Edit() {
  // Focus events can arrive before FormShow has created an exercise, so the method returns early
  // until one exists.
  if (!m_exercise) return;
  for (int i = 0; i < kAnswerRows; ++i) {
    // Given rows are purple on lavender. The focused row is yellow, except during grading. All
    // other rows are white.
    if (m_exercise->sheet().rows[i].given) {
      setFieldColours(edits[i], QColor(0x80, 0x00, 0x80), QColor(0xf6, 0xf0, 0xf8));
    } else if (i + 1 == m_focusedRow && !m_grading) {
      setFieldColours(edits[i], Qt::black, Qt::yellow);
    } else {
      setFieldColours(edits[i], Qt::black, Qt::white);
    }
  }
}

// After every handled key, one leading blank is removed from each field and the error statuses are
// cleared. The captions are then redrawn, so an error message disappears as soon as the student
// types.
void TSeriesParallelCircuitsTwo::afterKey() {
  for (QLineEdit* edit : edits) {
    if (edit->text().startsWith(' ')) edit->setText(edit->text().mid(1));
  }
  Paint_Focused_Edit();
  m_exercise->clearErrorStatuses();
  refreshCaptions();
}

// Only the answer fields are handled here, and only once an exercise exists. Other objects go to
// the base class.
bool TSeriesParallelCircuitsTwo::eventFilter(QObject* watched, QEvent* event) {
  const auto found = std::find(edits.begin(), edits.end(), watched);
  if (found == edits.end() || !m_exercise) return TExerciseForm::eventFilter(watched, event);
  QLineEdit* edit = *found;
  const int row = static_cast<int>(found - edits.begin()) + 1;

  if (event->type() == QEvent::FocusIn) {
    m_focusedRow = row;
    Paint_Focused_Edit();
    // Returning false lets the field still take the focus; only the row number and the colours are
    // updated.
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;

  auto* key = static_cast<QKeyEvent*>(event);
  const auto step = [&](int direction) {
    int next = row;
    do {
      // The next row wraps around the sheet. For example, with 12 rows, Down from row 12 gives (11
      // + 1 + 12) % 12 + 1 = 1, and Up from row 1 gives (0 − 1 + 12) % 12 + 1 = 12. Unused rows
      // are skipped, and the search stops back at the starting row if no other row is used.
      next = (next - 1 + direction + kAnswerRows) % kAnswerRows + 1;
    } while (!m_exercise->sheet().row(next).used && next != row);
    focusRow(next);
  };
  switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      step(+1);
      afterKey();
      return true;
    case Qt::Key_Up:
      step(-1);
      afterKey();
      return true;
    default:
      break;
  }
  if (key->matches(QKeySequence::Copy)) {
    // The whole field, not only a selection.
    QApplication::clipboard()->setText(edit->text());
    afterKey();
    return true;
  }
  const QString typed = key->text();
  if ((key->modifiers() & Qt::KeypadModifier) && typed == ",") {
    // The decimal key of a number pad types the locale's comma; answers take a point.
    if (!edit->isReadOnly()) edit->insert(".");
    afterKey();
    return true;
  }
  // Keys with Ctrl or Alt, and keys that are not printable (Backspace, Delete, Home), are passed
  // to the field unfiltered.
  const bool character = typed.size() == 1 && typed[0].isPrint() &&
                         !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (character && !acceptedCharacter(typed[0])) {
    afterKey();
    return true;  // discarded
  }
  // The field takes the key first, then the sheet is tidied.
  static_cast<QObject*>(edit)->event(event);
  afterKey();
  return true;
}

// Check buttons do nothing during grading. An empty field costs nothing and redraws nothing. A
// malformed number only shows a message. A right answer locks its row and hides its button. For a
// wrong answer the exercise records the cost, which shows in the redrawn captions.
void TSeriesParallelCircuitsTwo::SpeedButtonClick(int row) {
  if (m_grading) return;
  QLineEdit* edit = edits[row - 1];
  const CheckOutcome outcome = m_exercise->checkRow(row, edit->text().toStdString());
  switch (outcome) {
    case CheckOutcome::Empty:
      return;
    case CheckOutcome::NotANumber:
      showInformation(this, "Error in number format");
      focusRow(row);
      return;
    case CheckOutcome::Right:
      checks[row - 1]->hide();
      edit->setReadOnly(true);
      break;
    case CheckOutcome::Wrong:
      break;
  }
  refreshCaptions();
  focusRow(row);
}

void TSeriesParallelCircuitsTwo::BitBtn1Click() {
  if (confirmQuit()) quitToMenu();
}

void TSeriesParallelCircuitsTwo::BitBtn3Click() {
  // Help on the row last worked on (the yellow one), or the first row to be answered.
  m_helpRow = m_focusedRow;
  HelpText->setText(text(generalHelpText(m_exercise->sheet())));
  BitBtn5->setVisible(m_exercise->sheet().helpAvailable);
  Instructions->hide();
  Panel1->show();
  Panel1->raise();
  // The keyboard goes on in the panel: Space on Show Help, or Exit Help where there is no help.
  if (BitBtn5->isVisible()) {
    BitBtn5->setFocus();
  } else {
    BitBtn4->setFocus();
  }
}

void TSeriesParallelCircuitsTwo::BitBtn5Click() {
  const ExerciseSheet& sheet = m_exercise->sheet();
  if (!sheet.helpAvailable) return;
  // Show Help is hidden after one use, so each opening of the panel gives at most one hint. The
  // exercise records the hint through showHint, and its cost appears in the redrawn captions.
  BitBtn5->hide();
  const AnswerRow& row = sheet.row(m_helpRow);
  HelpText->setText(QString("Row %1: %2 (%3)\n\n%4")
                        .arg(m_helpRow)
                        .arg(text(row.caption), text(row.unit), text(hintText(sheet, m_helpRow))));
  m_exercise->showHint(m_helpRow);
  refreshCaptions();
  BitBtn4->setFocus();
}

// Closing the panel restores the general help text and the Show Help button for the next opening,
// then returns focus to the row being worked on.
void TSeriesParallelCircuitsTwo::BitBtn4Click() {
  Panel1->hide();
  Instructions->show();
  BitBtn5->setVisible(m_exercise->sheet().helpAvailable);
  HelpText->setText(text(generalHelpText(m_exercise->sheet())));
  focusRow(m_focusedRow);
}

void TSeriesParallelCircuitsTwo::BitBtn2Click() {
  // A second click on Grade while rows are still flashing is ignored.
  if (m_grading) return;
  // Nothing may start another action while the rows are shown one by one.
  m_grading = true;
  setBusy(true);
  context().stopTimeOnTask();
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5}) b->setEnabled(false);
  for (int i = 0; i < kAnswerRows; ++i) {
    edits[i]->setReadOnly(true);
    checks[i]->hide();
  }
  Paint_Focused_Edit();
  m_gradeRows = m_exercise->rowsToGrade();
  m_gradeIndex = 0;
  m_flashStep = -1;
  context().startGradingFlash();
  // gradingTick is driven by the program's shared animation timer, now running at the grading
  // flash interval. UniqueConnection prevents a second connection from doubling the tick rate.
  connect(&context().animationTimer(), &QTimer::timeout, this,
          &TSeriesParallelCircuitsTwo::gradingTick, Qt::UniqueConnection);
}

// Each row is graded on the tick where m_flashStep is −1. Its status then shows red, amber and
// blue on three ticks in a row. On the tick after blue, it takes its verdict colour and the next
// row begins on that same tick. So the rows come three ticks apart, and an empty list ends grading
// on the first tick.
void TSeriesParallelCircuitsTwo::gradingTick() {
  static const QColor kFlash[] = {Qt::red, QColor(0xc0, 0xa0, 0x00), Qt::blue};
  if (m_flashStep == 2) {
    // The flash is over: the caption keeps the colour of its verdict.
    const int shown = m_gradeRows[m_gradeIndex];
    setTextColour(statuses[shown - 1],
                  m_exercise->checkedRight(shown) ? QColor(0x00, 0x60, 0x00) : QColor(0xa0, 0, 0));
    ++m_gradeIndex;
    m_flashStep = -1;
  }
  if (m_flashStep == -1) {
    // Grading ends on the tick after the last row's blue step, or on the very first tick when no
    // row is listed.
    if (m_gradeIndex >= m_gradeRows.size()) {
      finishGrading();
      return;
    }
    const int row = m_gradeRows[m_gradeIndex];
    const bool right = m_exercise->gradeRow(row, edits[row - 1]->text().toStdString());
    ticks[row - 1]->setText(right ? "✔" : "✘");
    setTextColour(ticks[row - 1], right ? QColor(0x00, 0x80, 0x00) : QColor(0xc0, 0, 0));
    refreshCaptions();
  }
  ++m_flashStep;
  const int row = m_gradeRows[m_gradeIndex];
  setTextColour(statuses[row - 1], kFlash[m_flashStep]);
}

void TSeriesParallelCircuitsTwo::finishGrading() {
  // Disconnecting stops grading ticks, but the animation interval stays at the flash rate; it is
  // not restored here.
  disconnect(&context().animationTimer(), &QTimer::timeout, this,
             &TSeriesParallelCircuitsTwo::gradingTick);
  const int grade = m_exercise->finishGrading();
  refreshCaptions();
  setBusy(false);
  showInformation(this, "Exercise completed. Select OK to continue.");
  // The grade is handed over as text together with the " %" suffix.
  handOver(std::to_string(grade), " %");
}

}  // namespace voltari
