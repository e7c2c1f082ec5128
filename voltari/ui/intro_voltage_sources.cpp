// The introductory page of the troubleshooting exercises.
#include "ui/intro_voltage_sources.h"

#include <QPainter>
#include <QPainterPath>

#include "circuits/troubleshooting.h"
#include "ui/program_context.h"

namespace voltari {
namespace {

// The rich text is built from three paragraphs in a fixed order: this general paragraph, the
// board's own text, and then how to work.
constexpr const char* kOpensAndShorts =
    "<p>Opens and shorts are the faults met most often. An <b>open</b> is a break in the path of "
    "the current: it passes no current, and the whole voltage of its loop appears across it. A "
    "<b>short</b> is a path of almost no resistance: the voltage drop across it is about zero "
    "volts.</p>";

// Only the series and parallel boards have their own paragraph. Any other board number, including
// one without an entry, gets the series-parallel text.
const char* boardText(int board) {
  switch (board) {
    case kSeriesBoard:
      return "<p>A series circuit has one path for the current. An open anywhere stops the "
             "current everywhere: the resistors drop 0 V and the full supply voltage stands across "
             "the open. A shorted resistor drops about 0 V; the total resistance falls, the "
             "current rises and the other resistors drop more.</p>";
    case kParallelBoard:
      return "<p>In a parallel circuit every branch has the supply voltage across it. An open "
             "branch passes no current, so the total current falls while the voltages stay as "
             "they were: the supply current tells which branch is open. An open in a trace that "
             "feeds several branches cuts off all of them. A shorted branch would draw an "
             "unlimited current from the supply.</p>";
    default:
      return "<p>In a series-parallel circuit the series rules hold along the series path and "
             "the parallel rules across the branches. An open branch raises the resistance of "
             "its group: the group's voltage rises and the series resistor drops less. An open "
             "in the series path stops all current. A short removes the drop of what it "
             "bridges, and the current rises.</p>";
  }
}

// The figures agree with each other: ten items at 12 points each give the best score of 120.
constexpr const char* kHowToWork =
    "<p>The exercise has ten items. In each a fault, or none, is planted on the board; the panel "
    "meters show the supply voltage and current. Click a test point to move the voltmeter's probe "
    "there: the meter reads the voltage against the supply return. Each item is worth 12 points, "
    "less one for every move of the probe to another test point. Select the fault in the list "
    "and press Grade Item. The best possible score is 120 points.</p>";

// The step's look, value label and caption.
struct Step {
  TResistorAnimation::Look look;
  const char* value;
  const char* caption;
};
// The table's size is kAnimationSteps, the count that AnimationTick wraps at. A step's three parts
// always change together.
constexpr Step kSteps[TIntroVoltageSources::kAnimationSteps] = {
    {TResistorAnimation::Look::Normal, "270Ω", "Normal"},
    {TResistorAnimation::Look::Shorted, "0Ω", "Shorted!"},
    {TResistorAnimation::Look::Normal, "270Ω", "Normal"},
    {TResistorAnimation::Look::Open, "∞Ω", "Open!"},
    {TResistorAnimation::Look::Normal, "270Ω", ""},  // the pause before the cycle starts again
};

}  // namespace

TResistorAnimation::TResistorAnimation(QWidget* parent) : QWidget(parent) {
  setObjectName("ResistorAnimation");
}

// update() only schedules a repaint, so several changes before the next paint are drawn once.
void TResistorAnimation::setLook(Look look) {
  m_look = look;
  update();
}

void TResistorAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The lead line sits 10 pixels below the centre, which leaves room above for the shorting
  // jumper. In the 200 x 90 widget, y is 55 and the body spans x 60 to 140 and y 43 to 67.
  const int y = height() / 2 + 10;
  const QRectF body(width() / 2.0 - 40, y - 12, 80, 24);
  // Leads to two terminals.
  p.setPen(QPen(QColor(0x90, 0x90, 0x90), 3));
  p.drawLine(QPointF(12, y), QPointF(body.left(), y));
  p.drawLine(QPointF(body.right(), y), QPointF(width() - 12, y));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(0xd8, 0xa8, 0x50));
  p.drawEllipse(QPointF(12, y), 6, 6);
  p.drawEllipse(QPointF(width() - 12, y), 6, 6);

  // The body with the bands of 270 ohms: red, violet, brown, gold.
  const QColor bands[] = {QColor(0xd0, 0, 0), QColor(0x8a, 0x2b, 0xe2), QColor(0x7b, 0x3f, 0),
                          QColor(0xc8, 0xa0, 0x30)};
  // The body with its bands, clipped to `clip` and moved by `dx`.
  const auto drawBody = [&](const QPainterPath& clip, qreal dx) {
    // save and restore keep each call's shift and clip from leaking into the next call or into the
    // jumper.
    p.save();
    p.translate(dx, 0);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(0x8a, 0x70, 0x48), 1));
    p.setBrush(QColor(0xe8, 0xd0, 0xa0));
    p.drawRoundedRect(body, 10, 10);
    p.setPen(Qt::NoPen);
    // The first three bands are spaced 12 pixels apart. The fourth stands apart near the right
    // end.
    const qreal at[] = {14, 26, 38, 62};
    for (int i = 0; i < 4; ++i) {
      p.setBrush(bands[i]);
      p.drawRect(QRectF(body.left() + at[i], body.top() + 1, 6, body.height() - 2));
    }
    p.restore();
  };
  QPainterPath whole;
  // The clip is 2 pixels larger than the body on every side, so the outline's pen is not cut off.
  whole.addRect(body.adjusted(-2, -2, 2, 2));
  if (m_look == Look::Open) {
    // The body broken in two along a jagged crack, the halves drawn apart.
    const qreal x = body.left() + 50;
    QPainterPath left(QPointF(body.left() - 2, body.top() - 2));
    left.lineTo(x + 2, body.top() - 2);
    left.lineTo(x - 3, y - 5);
    left.lineTo(x + 3, y + 1);
    left.lineTo(x - 2, y + 6);
    left.lineTo(x + 1, body.bottom() + 2);
    left.lineTo(body.left() - 2, body.bottom() + 2);
    left.closeSubpath();
    // The left piece moves 5 pixels left and the rest moves 5 pixels right, which opens a gap of
    // 10 pixels at the crack.
    drawBody(left, -5);
    drawBody(whole.subtracted(left), 5);
  } else {
    drawBody(whole, 0);
  }
  if (m_look == Look::Shorted) {
    // A wire bridging the resistor from lead to lead.
    QPainterPath jumper(QPointF(body.left() - 14, y));
    // Both control points are 48 pixels above the lead. The midpoint of a cubic curve lies at
    // 0.375 + 0.375 of their height, so the arch peaks 36 pixels above the lead, at y 19 in the
    // 90-pixel widget.
    jumper.cubicTo(QPointF(body.left() - 14, y - 48), QPointF(body.right() + 14, y - 48),
                   QPointF(body.right() + 14, y));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xc0, 0x10, 0x10), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(jumper);
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QPointF(body.left() - 14, y), 4, 4);
    p.drawEllipse(QPointF(body.right() + 14, y), 4, 4);
  }
}

TIntroVoltageSources::TIntroVoltageSources(ProgramContext& context, TExerciseForm& exercise,
                                           QWidget* parent)
    : TExerciseForm(context, nullptr, parent), m_exercise(exercise) {
  setObjectName("IntroVoltageSources");
  Label2->hide();  // an introductory page shows no time on task

  TitleLabel = new QLabel(this);
  TitleLabel->setObjectName("TitleLabel");
  TitleLabel->setAlignment(Qt::AlignCenter);
  QFont title = TitleLabel->font();
  title.setPointSize(title.pointSize() + 7);
  title.setBold(true);
  TitleLabel->setFont(title);
  TitleLabel->setStyleSheet("color: #1d5b2a;");
  TitleLabel->setGeometry(8, 8, 624, 36);

  IntroText = new QLabel(this);
  IntroText->setObjectName("IntroText");
  IntroText->setWordWrap(true);
  IntroText->setTextFormat(Qt::RichText);
  IntroText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  IntroText->setGeometry(16, 52, 390, 390);

  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setGeometry(420, 60, 204, 230);
  frame->setAutoFillBackground(true);
  QPalette white = frame->palette();
  white.setColor(QPalette::Window, Qt::white);
  frame->setPalette(white);
  auto* frameTitle = new QLabel("Opens and shorts", frame);
  frameTitle->setAlignment(Qt::AlignCenter);
  QFont bold = frameTitle->font();
  bold.setBold(true);
  frameTitle->setFont(bold);
  frameTitle->setGeometry(0, 8, 204, 18);
  Resistor = new TResistorAnimation(frame);
  Resistor->setGeometry(2, 40, 200, 90);
  ValueLabel = new QLabel(frame);
  ValueLabel->setObjectName("ValueLabel");
  ValueLabel->setAlignment(Qt::AlignCenter);
  ValueLabel->setFont(bold);
  ValueLabel->setGeometry(0, 134, 204, 20);
  StepCaption = new QLabel(frame);
  StepCaption->setObjectName("StepCaption");
  StepCaption->setAlignment(Qt::AlignCenter);
  QFont big = bold;
  big.setPointSize(big.pointSize() + 6);
  StepCaption->setFont(big);
  StepCaption->setStyleSheet("color: #a00000;");
  StepCaption->setGeometry(0, 164, 204, 36);

  BeginButton = new QPushButton("&Begin", this);
  BeginButton->setObjectName("BeginButton");
  BeginButton->setToolTip("Start the exercise");
  BeginButton->setGeometry(436, 400, 86, 32);
  QuitButton = new QPushButton("&Quit", this);
  QuitButton->setObjectName("QuitButton");
  QuitButton->setToolTip("Return to main menu");
  QuitButton->setGeometry(530, 400, 86, 32);
  for (QPushButton* b : {BeginButton, QuitButton}) b->setAutoDefault(true);
  connect(BeginButton, &QPushButton::clicked, this, &TIntroVoltageSources::BeginClick);
  connect(QuitButton, &QPushButton::clicked, this, &TIntroVoltageSources::QuitClick);
}

void TIntroVoltageSources::FormShow() {
  const int board = context().exercise.TroubleshootingFamily;
  const TroubleshootingKind* kind = findTroubleshootingExercise(board);
  // A board with no entry gets an empty title. The texts still follow boardText's default.
  TitleLabel->setText(kind != nullptr ? kind->menuCaption : "");
  IntroText->setText(QString(kOpensAndShorts) + boardText(board) + kHowToWork);
  // Each opening restarts the cycle at its first step.
  m_step = 0;
  showStep();
  BeginButton->setFocus();
}

void TIntroVoltageSources::showStep() {
  // m_step stays within 0 to kAnimationSteps − 1, because it is only ever reset to 0 or advanced
  // modulo that count.
  const Step& step = kSteps[m_step];
  Resistor->setLook(step.look);
  ValueLabel->setText(step.value);
  StepCaption->setText(step.caption);
}

void TIntroVoltageSources::AnimationTick() {
  // With five steps, 4 wraps to 0, and the pause step leads back into "Normal".
  m_step = (m_step + 1) % kAnimationSteps;
  showStep();
}

// UniqueConnection keeps a second showEvent without a hide in between from adding a second
// connection, which would advance the cycle twice per tick.
void TIntroVoltageSources::showEvent(QShowEvent* event) {
  // The program-wide animation timer drives the cycle while the page is shown.
  connect(&context().animationTimer(), &QTimer::timeout, this,
          &TIntroVoltageSources::AnimationTick, Qt::UniqueConnection);
  TExerciseForm::showEvent(event);
}

// Only this page's slot is disconnected. The shared timer keeps running for any other receivers.
void TIntroVoltageSources::hideEvent(QHideEvent* event) {
  disconnect(&context().animationTimer(), &QTimer::timeout, this,
             &TIntroVoltageSources::AnimationTick);
  TExerciseForm::hideEvent(event);
}

void TIntroVoltageSources::BeginClick() {
  // Hiding the page runs hideEvent, which stops the animation before the exercise opens.
  hide();
  m_exercise.openExercise();
}

void TIntroVoltageSources::QuitClick() {
  // No and Cancel keep the page open, and the animation continues.
  if (confirmQuit()) quitToMenu();
}

}  // namespace voltari
