// The introductory page of the circuit-analysis exercises.
#include "ui/intro_series_parallel.h"

#include <QPainter>
#include <QPainterPath>

#include <tuple>

#include "circuits/circuit_exercise.h"
#include "menu/intro_texts.h"
#include "ui/circuit_diagram.h"
#include "ui/program_context.h"

namespace voltari {
namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// The drawing of the family's circuit, named but without values (they are drawn when the exercise
// opens); a source or resistor the exercise always leaves unknown shows its question mark.
ExerciseSheet circuitOutline(int family, int variant) {
  ExerciseSheet sheet;
  sheet.family = family;
  sheet.variant = variant;
  // Family numbers are compared as ordered values. For every family numbered up to
  // kCombinationThreeFamily, variant 2 shows a question mark at the source.
  const bool sourceUnknown = family <= kCombinationThreeFamily && variant == 2;
  // For example, kCombinationFourFamily with variant 2 marks R1 as unknown. The other resistor
  // captions keep the sheet's defaults.
  const bool r1Unknown = (family == kCombinationThreeFamily && variant == 3) ||
                         (family == kCombinationFourFamily && variant == 2);
  sheet.sourceCaption = sourceUnknown ? "? Vs" : "";
  if (r1Unknown) sheet.resistorCaptions[0] = "?Ω";
  return sheet;
}

constexpr const char* kHowTo =
    "Answers are typed in the units shown beside each answer field. The values are drawn anew "
    "each time the exercise opens, and the time on task starts when you press Begin.";

}  // namespace

// The kind is fixed at construction. paintEvent chooses the drawing from it on each repaint.
TIntroDecoration::TIntroDecoration(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) {}

void TIntroDecoration::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Both drawings are centred on the widget's horizontal midline.
  const int y = height() / 2;
  if (m_kind == Kind::Resistors) {
    // Three resistors on a wire: 470, 1000 and 1500 ohms by their colour bands.
    const QColor codes[3][3] = {
        {QColor(0xff, 0xe0, 0x00), QColor(0x8a, 0x2b, 0xe2), QColor(0x7b, 0x3f, 0x00)},
        {QColor(0x7b, 0x3f, 0x00), Qt::black, QColor(0xd0, 0, 0)},
        {QColor(0x7b, 0x3f, 0x00), QColor(0x00, 0x9a, 0x30), QColor(0xd0, 0, 0)}};
    p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 2));
    p.drawLine(0, y, width(), y);
    // Each resistor sits centred in its third of the width. At the page's width of 286, pitch is
    // 95, so the 52-pixel bodies start at x 21.5, 116.5 and 211.5.
    const int pitch = width() / 3;
    for (int i = 0; i < 3; ++i) {
      const QRectF body(i * pitch + pitch / 2.0 - 26, y - 9, 52, 18);
      p.setPen(QPen(QColor(0x8a, 0x70, 0x48), 1));
      p.setBrush(QColor(0xe8, 0xd0, 0xa0));
      p.drawRoundedRect(body, 7, 7);
      p.setPen(Qt::NoPen);
      // Three value bands 4 pixels wide start 9 pixels inside the body, at 8-pixel steps (offsets
      // 9, 17 and 25). One more band is drawn apart, 12 pixels from the right end.
      for (int b = 0; b < 3; ++b) {
        p.setBrush(codes[i][b]);
        p.drawRect(QRectF(body.left() + 9 + b * 8, body.top() + 1, 4, body.height() - 2));
      }
      p.setBrush(QColor(0xc8, 0xa0, 0x30));
      p.drawRect(QRectF(body.right() - 12, body.top() + 1, 4, body.height() - 2));
    }
  } else {
    // A battery and a panel meter joined by a red and a black lead.
    const QRectF cell(12, y - 13, 64, 26);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRoundedRect(cell, 4, 4);
    p.setPen(Qt::white);
    // The label's rectangle is narrowed by 8 pixels on the right, which leaves room for the + and
    // − marks drawn over the cell's right end.
    p.drawText(cell.adjusted(0, 0, -8, 0), Qt::AlignCenter, "9 V");
    const QRectF meter(width() - 92, y - 22, 80, 44);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xf4, 0xf4, 0xe8));
    p.drawRoundedRect(meter, 4, 4);
    // Qt measures arc angles in sixteenths of a degree. This scale therefore runs from 35° through
    // a 110° span, to 145°.
    p.drawArc(meter.adjusted(14, 10, -14, 30), 35 * 16, 110 * 16);
    p.setPen(QPen(QColor(0xc0, 0, 0), 2));
    p.drawLine(QPointF(meter.center().x(), meter.bottom() - 6),
               QPointF(meter.center().x() + 13, meter.top() + 11));
    // Terminals: + above − at the cell's right end and at the meter's left side.
    const QPointF cellPlus(cell.right(), y - 6);
    const QPointF cellMinus(cell.right(), y + 6);
    const QPointF meterPlus(meter.left(), y - 6);
    const QPointF meterMinus(meter.left(), y + 6);
    for (const auto& [from, to, colour] :
         {std::tuple{cellPlus, meterPlus, QColor(0xc0, 0x10, 0x10)},
          std::tuple{cellMinus, meterMinus, QColor(0x20, 0x20, 0x20)}}) {
      QPainterPath lead(from);
      // Both control points lie 40 pixels in from their end and 10 pixels below it (to − (40, −10)
      // adds 10 to y), so each lead sags downward between its terminals.
      lead.cubicTo(from + QPointF(40, 10), to - QPointF(40, -10), to);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(lead);
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(colour);
      // A dot in the lead's colour marks each end of the lead.
      p.drawEllipse(from, 3, 3);
      p.drawEllipse(to, 3, 3);
    }
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(cell.right() - 16, y - 13, 12, 13), Qt::AlignCenter, "+");
    p.drawText(QRectF(cell.right() - 16, y, 12, 13), Qt::AlignCenter, "−");
  }
}

// The page passes no hand-over callback because it never grades. Its handOver would only hide it.
TIntro_Series_Parallel_Form::TIntro_Series_Parallel_Form(ProgramContext& context,
                                                         TExerciseForm& exercise, QWidget* parent)
    : TExerciseForm(context, nullptr, parent), m_exercise(exercise) {
  setObjectName("Intro_Series_Parallel_Form");
  Label2->hide();  // an introductory page shows no time on task

  TitleLabel = new QLabel(this);
  TitleLabel->setObjectName("TitleLabel");
  TitleLabel->setAlignment(Qt::AlignCenter);
  QFont title = TitleLabel->font();
  title.setPointSize(title.pointSize() + 10);
  title.setBold(true);
  TitleLabel->setFont(title);
  TitleLabel->setStyleSheet("color: #1d5b2a;");
  TitleLabel->setGeometry(8, 6, 624, 40);

  HeadingLabel = new QLabel(this);
  HeadingLabel->setObjectName("HeadingLabel");
  QFont heading = HeadingLabel->font();
  heading.setBold(true);
  heading.setPointSize(heading.pointSize() + 2);
  HeadingLabel->setFont(heading);
  HeadingLabel->setGeometry(16, 52, 320, 22);

  FamilyText = new QLabel(this);
  FamilyText->setObjectName("FamilyText");
  FamilyText->setWordWrap(true);
  FamilyText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  FamilyText->setGeometry(16, 78, 318, 172);

  VariantText = new QLabel(this);
  VariantText->setObjectName("VariantText");
  VariantText->setWordWrap(true);
  VariantText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  VariantText->setFrameStyle(QFrame::StyledPanel);
  VariantText->setMargin(6);
  VariantText->setAutoFillBackground(true);
  QPalette paper = VariantText->palette();
  paper.setColor(QPalette::Window, QColor(255, 255, 225));
  VariantText->setPalette(paper);
  VariantText->setGeometry(16, 256, 318, 90);

  Diagram = new TCircuitDiagram(this);
  Diagram->setGeometry(346, 52, 286, 230);
  Decoration1 = new TIntroDecoration(TIntroDecoration::Kind::Resistors, this);
  Decoration1->setObjectName("Decoration1");
  Decoration1->setGeometry(346, 292, 286, 36);
  Decoration2 = new TIntroDecoration(TIntroDecoration::Kind::Battery, this);
  Decoration2->setObjectName("Decoration2");
  Decoration2->setGeometry(346, 334, 286, 52);

  auto* howTo = new QLabel(kHowTo, this);
  howTo->setObjectName("HowTo");
  howTo->setWordWrap(true);
  howTo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  howTo->setGeometry(16, 352, 318, 88);

  BeginButton = new QPushButton("&Begin", this);
  BeginButton->setObjectName("BeginButton");
  BeginButton->setToolTip("Start the exercise");
  BeginButton->setGeometry(436, 404, 86, 32);
  QuitButton = new QPushButton("&Quit", this);
  QuitButton->setObjectName("QuitButton");
  QuitButton->setToolTip("Return to the main menu");
  QuitButton->setGeometry(530, 404, 86, 32);
  // With auto-default, Return on whichever button has focus clicks it. FormShow focuses Begin.
  for (QPushButton* b : {BeginButton, QuitButton}) b->setAutoDefault(true);
  connect(BeginButton, &QPushButton::clicked, this, &TIntro_Series_Parallel_Form::BeginClick);
  connect(QuitButton, &QPushButton::clicked, this, &TIntro_Series_Parallel_Form::QuitClick);
}

void TIntro_Series_Parallel_Form::FormShow() {
  const ExerciseState& e = context().exercise;
  // All four texts depend on the pair of family and variant in the exercise state. They are read
  // again each time the page opens.
  const CircuitIntroTexts t = circuitIntroTexts(e.CircuitFamily, e.ExerciseVariant);
  TitleLabel->setText(text(t.title));
  HeadingLabel->setText(text(t.heading));
  FamilyText->setText(text(t.familyText));
  VariantText->setText(text(t.variantText));
  // The network has no lower text and one decoration fewer.
  const bool network = e.CircuitFamily == kNetworkFamily;
  VariantText->setVisible(!network);
  // Decoration2 is hidden for the network, and both widgets are shown again for any other family,
  // because the same page object serves every family.
  Decoration2->setVisible(!network);
  // Without the lower text the network's longer text takes its room.
  FamilyText->setGeometry(16, 78, 318, network ? 260 : 172);
  // The outline carries only the family, the variant and any question marks. The values appear
  // only in the exercise's own drawing.
  Diagram->showCircuit(circuitOutline(e.CircuitFamily, e.ExerciseVariant));
  BeginButton->setFocus();
}

void TIntro_Series_Parallel_Form::BeginClick() {
  // The page hides before the answer sheet opens. Only openExercise starts the time on task.
  hide();
  m_exercise.openExercise();
}

void TIntro_Series_Parallel_Form::QuitClick() {
  // No and Cancel keep the introductory page open.
  if (confirmQuit()) quitToMenu();
}

}  // namespace voltari
