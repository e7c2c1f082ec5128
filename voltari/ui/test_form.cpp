// The test mode window.  The typed digits are never shown (each field echoes a bullet) and are
// cleared as soon as the window closes.
#include "ui/test_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/message_boxes.h"
#include "ui/program_context.h"

namespace voltari {

TTest_Form::TTest_Form(ProgramContext& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
  setObjectName("Test_Form");
  setWindowTitle("Test Mode");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(
      "For instructors: type the three digits of the access code to run the exercises in test "
      "mode (answers filled in, fixed faults, the identity TEST MODE ONLY / 333).",
      this);
  text->setWordWrap(true);
  text->setFixedWidth(320);
  layout->addWidget(text);

  auto* digits = new QHBoxLayout;
  digits->addStretch();
  int index = 1;
  for (QLineEdit** field : {&Digit1, &Digit2, &Digit3}) {
    *field = new QLineEdit(this);
    (*field)->setObjectName(QString("Digit%1").arg(index));
    (*field)->setMaxLength(1);
    (*field)->setEchoMode(QLineEdit::Password);
    (*field)->setPlaceholderText("?");
    // Left-aligned with a margin that centres one character: a centred field hides its "?" while
    // it has the focus, so the first field would open blank beside two "?".
    (*field)->setFixedWidth(36);
    (*field)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int margin = (36 - (*field)->fontMetrics().horizontalAdvance('?')) / 2 - 4;
    (*field)->setTextMargins(std::max(0, margin), 0, 0, 0);
    (*field)->setAccessibleName(QString("Digit %1 of the access code").arg(index));
    digits->addWidget(*field);
    ++index;
  }
  digits->addStretch();
  layout->addLayout(digits);
  // Each digit moves on to the next field.
  connect(Digit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (!t.isEmpty()) Digit2->setFocus();
  });
  connect(Digit2, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (!t.isEmpty()) Digit3->setFocus();
  });

  MemoryLabel = new QLabel(this);
  MemoryLabel->setObjectName("MemoryLabel");
  MemoryLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(MemoryLabel);

  auto* buttons = new QHBoxLayout;
  ContinueButton = new QPushButton("Continue", this);
  ContinueButton->setObjectName("ContinueButton");
  QuitButton = new QPushButton("Quit", this);
  QuitButton->setObjectName("QuitButton");
  buttons->addStretch();
  buttons->addWidget(ContinueButton);
  buttons->addWidget(QuitButton);
  layout->addLayout(buttons);
  connect(ContinueButton, &QPushButton::clicked, this, &TTest_Form::ContinueButtonClick);
  connect(QuitButton, &QPushButton::clicked, this, &TTest_Form::QuitButtonClick);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TTest_Form::showEvent(QShowEvent* event) {
  clearDigits();
  MemoryLabel->setText(QString("Memory allocated: %1 bytes").arg(heapBytesInUse()));
  Digit1->setFocus();
  QDialog::showEvent(event);
}

void TTest_Form::ContinueButtonClick() {
  const std::string typed =
      (Digit1->text() + Digit2->text() + Digit3->text()).toStdString();
  m_context.settings.testMode = accessCodeMatches(typed, m_context.settings.testModeAccessCode);
  clearDigits();
  accept();
  // The exercises look the same in test mode until they open, so say which mode holds now.
  showInformation(parentWidget(),
                  m_context.settings.testMode
                      ? "Test mode is on: circuit exercises open with their answers filled in, "
                        "troubleshooting runs plant their faults in a fixed order, and grades "
                        "go to the name TEST MODE ONLY and the ID 333, until Quit in the Test "
                        "Mode window or a wrong code turns it off."
                      : "Test mode is off.");
}

void TTest_Form::QuitButtonClick() {
  m_context.settings.testMode = false;
  clearDigits();
  reject();
}

void TTest_Form::clearDigits() {
  Digit1->clear();
  Digit2->clear();
  Digit3->clear();
}

}  // namespace voltari
