// The animation speed window.
#include "ui/setups_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/program_context.h"

namespace voltari {

// The buttons never set the label directly: each click sends the new value to the context, and the
// label is refreshed from the context's change signal.
TSetupsForm::TSetupsForm(ProgramContext& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
  setObjectName("SetupsForm");
  setWindowTitle("Set Time Interval");
  auto* layout = new QGridLayout(this);

  auto* text = new QLabel(
      "The animation interval is the time between two steps of an animation sequence, such as "
      "the introduction to the troubleshooting exercises.\n\n"
      "\"Speed Up\" shortens the interval by 100 Ms, so animation sequences run faster.  "
      "\"Slow Down\" lengthens it by 100 Ms, so they run slower.  The interval stays between "
      "400 Ms and 4000 Ms and applies at once.",
      this);
  text->setWordWrap(true);
  // A fixed width gives the wrapped text a set line length, so the dialog's fixed size follows
  // from it.
  text->setFixedWidth(360);
  layout->addWidget(text, 0, 0, 1, 3);

  layout->addWidget(new QLabel("Current Interval ", this), 1, 0);
  IntervalLabel = new QLabel(this);
  IntervalLabel->setObjectName("IntervalLabel");
  QFont bold = IntervalLabel->font();
  bold.setBold(true);
  IntervalLabel->setFont(bold);
  layout->addWidget(IntervalLabel, 1, 1, 1, 2);

  SpeedUpButton = new QPushButton("Speed Up", this);
  SpeedUpButton->setObjectName("SpeedUpButton");
  SlowDownButton = new QPushButton("Slow Down", this);
  SlowDownButton->setObjectName("SlowDownButton");
  auto* closeButton = new QPushButton("&Close", this);
  closeButton->setObjectName("CloseButton");
  layout->addWidget(SpeedUpButton, 2, 0);
  layout->addWidget(SlowDownButton, 2, 1);
  layout->addWidget(closeButton, 2, 2);

  connect(SpeedUpButton, &QPushButton::clicked, this, [this] {
    // speedUp gets the current interval from the shared settings and returns the new one;
    // setAnimationInterval stores it.
    m_context.setAnimationInterval(speedUp(m_context.settings.animationIntervalMs));
  });
  connect(SlowDownButton, &QPushButton::clicked, this, [this] {
    m_context.setAnimationInterval(slowDown(m_context.settings.animationIntervalMs));
  });
  connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
  // The label is refreshed on every animationIntervalChanged from the context, including interval
  // changes made outside this dialog.
  connect(&m_context, &ProgramContext::animationIntervalChanged, this, &TSetupsForm::showInterval);
  // The first value is filled in here because the signal fires only when the interval changes.
  showInterval();
  // The dialog takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSetupsForm::showInterval() {
  // For example, 2000 is shown as "2000 Ms".
  IntervalLabel->setText(QString::number(m_context.settings.animationIntervalMs) + " Ms");
}

}  // namespace voltari
