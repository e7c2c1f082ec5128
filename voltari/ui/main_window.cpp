// The main menu of voltari.
#include "ui/main_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <QDir>

#include "ui/certificate.h"
#include "ui/check_validity.h"
#include "ui/get_information.h"
#include "ui/information_form.h"
#include "ui/utilities.h"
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
  Instructor_Utility = menuButton("   Print Grade File", "Instructor_Utility", utilities);
  CheckCertificateValidity =
      menuButton("    Check Validity", "CheckCertificateValidity", utilities);
  for (QPushButton* b : {Instructor_Utility, CheckCertificateValidity, OptionsButton,
                         AnimationSpeedSetup, ProgramInformationButton}) {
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
  // The grade report opens on the grade folder when it is a folder of this system.
  const QString gradeFolder = QString::fromLocal8Bit(m_context.settings.gradeFolder.c_str());
  m_utilities = new TUtilities(
      m_context, gradeFolder.startsWith('/') ? gradeFolder : QDir::currentPath(), this);
  m_checkValidity = new TCheckValidity(this);
  m_certificate = new TCertificate(m_context);
  m_identity = new TGet_Information(m_context, probeFreeSpace, this);
  m_context.setMainMenu(this);
  connect(Instructor_Utility, &QPushButton::clicked, this, &TMain_Form::Instructor_UtilityClick);
  connect(CheckCertificateValidity, &QPushButton::clicked, this,
          &TMain_Form::CheckCertificateValidityClick);
  connect(OptionsButton, &QPushButton::clicked, this, &TMain_Form::BitBtn13Click);
  connect(AnimationSpeedSetup, &QPushButton::clicked, this, &TMain_Form::AnimationSpeedSetupClick);
  connect(ProgramInformationButton, &QPushButton::clicked, this,
          &TMain_Form::BitBtnProgramInformationClick);
  connect(BraskoLogoImage, &LogoLabel::doubleClicked, this, &TMain_Form::BraskoLogoImageDblClick);
  applySettings();
}

// The certificate is a window of its own (it stays up while the menu is hidden), so the menu
// deletes it explicitly.
TMain_Form::~TMain_Form() { delete m_certificate; }

void TMain_Form::applySettings() {
  const bool shown = m_context.settings.instructorButtonsShown;
  OptionsButton->setVisible(shown);
  ProgramInformationButton->setVisible(shown);
  Instructor_Utility->setVisible(shown);
  CheckCertificateValidity->setVisible(shown);
}

void TMain_Form::finishGradedExercise() {
  const ProgramSettings& s = m_context.settings;
  if (s.certificatesOn || s.gradeStorageOn) m_identity->exec();
  if (s.certificatesOn) {
    m_certificate->showCertificate();
    hide();
  } else {
    m_context.showMainMenu();
  }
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

void TMain_Form::Instructor_UtilityClick() { m_utilities->exec(); }

void TMain_Form::CheckCertificateValidityClick() { m_checkValidity->exec(); }

}  // namespace voltari
