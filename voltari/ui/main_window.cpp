// The main menu of voltari.
#include "ui/main_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/information_form.h"
#include "ui/options_dialog.h"
#include "ui/program_context.h"
#include "ui/setups_form.h"
#include "ui/test_form.h"

namespace voltari {

LogoLabel::LogoLabel(QWidget* parent) : QLabel(parent) {}

void LogoLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  emit doubleClicked();
  event->accept();
}

namespace {

QPushButton* menuButton(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setMinimumHeight(30);
  // The captions are indented with blanks, as on buttons with a picture at their left.
  button->setStyleSheet("text-align: left; padding-left: 8px");
  return button;
}

}  // namespace

TMain_Form::TMain_Form(ProgramContext& context, QWidget* parent)
    : QWidget(parent), m_context(context) {
  setObjectName("Main_Form");
  setWindowTitle("Voltari");
  // The working area of the program is 640 x 480 pixels.
  setFixedSize(640, 480);
  auto* layout = new QGridLayout(this);

  BraskoLogoImage = new LogoLabel(this);
  BraskoLogoImage->setObjectName("BraskoLogoImage");
  BraskoLogoImage->setText("Voltari");
  BraskoLogoImage->setAlignment(Qt::AlignCenter);
  BraskoLogoImage->setFixedSize(200, 56);
  BraskoLogoImage->setStyleSheet(
      "QLabel { color: #f8e060; background: #1d5b2a; border: 3px ridge #c0a040;"
      " font: bold 24pt; }");
  BraskoLogoImage->setToolTip("DC circuit drills");
  layout->addWidget(BraskoLogoImage, 0, 0, Qt::AlignLeft | Qt::AlignTop);

  auto* utilities = new QGroupBox("Utilities", this);
  auto* utilityLayout = new QVBoxLayout(utilities);
  OptionsButton = menuButton("       Options", "OptionsButton", utilities);
  AnimationSpeedSetup = menuButton("Animation Speed", "AnimationSpeedSetup", utilities);
  ProgramInformationButton =
      menuButton("   Information", "BitBtnProgramInformation", utilities);
  for (QPushButton* b : {OptionsButton, AnimationSpeedSetup, ProgramInformationButton}) {
    utilityLayout->addWidget(b);
  }
  utilityLayout->addStretch();
  utilities->setFixedWidth(190);
  layout->addWidget(utilities, 0, 1, 2, 1);
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(0, 1);

  auto* quit = new QPushButton("&Quit", this);
  quit->setObjectName("QuitButton");
  connect(quit, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(quit, 2, 1, Qt::AlignRight);

  m_options = new TScoreOptionForm(m_context, this);
  m_setups = new TSetupsForm(m_context, this);
  m_test = new TTest_Form(m_context, this);
  m_information = new TInformationForm(this);
  connect(OptionsButton, &QPushButton::clicked, this, &TMain_Form::BitBtn13Click);
  connect(AnimationSpeedSetup, &QPushButton::clicked, this, &TMain_Form::AnimationSpeedSetupClick);
  connect(ProgramInformationButton, &QPushButton::clicked, this,
          &TMain_Form::BitBtnProgramInformationClick);
  connect(BraskoLogoImage, &LogoLabel::doubleClicked, this, &TMain_Form::BraskoLogoImageDblClick);
  applySettings();
}

void TMain_Form::applySettings() {
  const bool shown = m_context.settings.instructorButtonsShown;
  OptionsButton->setVisible(shown);
  ProgramInformationButton->setVisible(shown);
}

void TMain_Form::showEvent(QShowEvent* event) {
  m_context.restoreAnimationInterval();
  QWidget::showEvent(event);
}

void TMain_Form::BitBtn13Click() { m_options->exec(); }

void TMain_Form::AnimationSpeedSetupClick() {
  m_setups->show();
  m_setups->raise();
  m_setups->activateWindow();
}

void TMain_Form::BitBtnProgramInformationClick() { m_information->exec(); }

void TMain_Form::BraskoLogoImageDblClick() { m_test->exec(); }

}  // namespace voltari
