// The main menu of voltari.
#include "ui/main_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <QDir>

#include "circuits/circuit_exercise.h"
#include "circuits/troubleshooting.h"
#include "ui/certificate.h"
#include "ui/check_validity.h"
#include "ui/get_information.h"
#include "ui/information_form.h"
#include "ui/intro_voltage_sources.h"
#include "ui/utilities.h"
#include "ui/options_dialog.h"
#include "ui/program_context.h"
#include "ui/series_parallel_circuits.h"
#include "ui/setups_form.h"
#include "ui/test_form.h"
#include "ui/voltage_sources_form.h"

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

  // The circuit-analysis exercises, two columns in menu order.  Each button opens its exercise's
  // answer sheet directly.
  static const char* const kHandlerNames[12] = {
      "BitBtn8",  "BitBtn11", "BitBtn6",  "BitBtn9", "BitBtn12", "BitBtn4",
      "BitBtn10", "Series_Parallel_Two", "OhmsTwo", "BitBtn7", "ElectricPowerTwo",
      "VoltageSources"};
  auto* exercises = new QGroupBox("Circuit Analysis", this);
  exercises->setObjectName("CircuitAnalysis");
  auto* exerciseLayout = new QGridLayout(exercises);
  for (std::size_t i = 0; i < kCircuitExercises.size(); ++i) {
    const CircuitExerciseKind& kind = kCircuitExercises[i];
    QPushButton* button = menuButton(kind.menuCaption, kHandlerNames[i], exercises);
    button->setToolTip(kind.caption);
    exerciseLayout->addWidget(button, static_cast<int>(i % 6), static_cast<int>(i / 6));
    connect(button, &QPushButton::clicked, this, [this, &kind] { openCircuitExercise(kind); });
    circuitButtons.append(button);
  }
  layout->addWidget(exercises, 1, 0, Qt::AlignTop);

  // The troubleshooting exercises; each button opens its introductory page.
  static const char* const kTroubleHandlerNames[3] = {"BitBtn2", "BitBtn3", "BitBtn5"};
  auto* troubleshooting = new QGroupBox("Troubleshooting", this);
  troubleshooting->setObjectName("Troubleshooting");
  auto* troubleLayout = new QVBoxLayout(troubleshooting);
  for (std::size_t i = 0; i < kTroubleshootingExercises.size(); ++i) {
    const TroubleshootingKind& kind = kTroubleshootingExercises[i];
    QPushButton* button = menuButton(kind.menuCaption, kTroubleHandlerNames[i], troubleshooting);
    button->setToolTip(kind.caption);
    troubleLayout->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, &kind] { openTroubleshooting(kind); });
    troubleshootingButtons.append(button);
  }
  layout->addWidget(troubleshooting, 2, 0, Qt::AlignTop);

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
  layout->addWidget(utilities, 0, 1, 3, 1);
  layout->setRowStretch(2, 1);
  layout->setColumnStretch(0, 1);

  auto* quit = new QPushButton("&Quit", this);
  quit->setObjectName("QuitButton");
  connect(quit, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(quit, 3, 1, Qt::AlignRight);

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
  // A window of its own, kept for the run and refilled by every opening.
  m_circuits = new TSeriesParallelCircuitsTwo(m_context, [this] { finishGradedExercise(); });
  m_trouble = new TVoltageSourcesForm(m_context, [this] { finishGradedExercise(); });
  m_troubleIntro = new TIntroVoltageSources(m_context, *m_trouble);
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
TMain_Form::~TMain_Form() {
  delete m_troubleIntro;
  delete m_trouble;
  delete m_circuits;
  delete m_certificate;
}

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

void TMain_Form::openCircuitExercise(const CircuitExerciseKind& kind) {
  ExerciseState& e = m_context.exercise;
  e.CircuitFamily = kind.family;
  e.TroubleshootingFamily = 0;
  e.ExerciseVariant = kind.variant;
  e.ExerciseCaption = kind.caption;
  e.TopicTitle = kind.topicTitle;
  e.scoreText.clear();
  hide();
  m_circuits->openExercise();
}

void TMain_Form::openTroubleshooting(const TroubleshootingKind& kind) {
  ExerciseState& e = m_context.exercise;
  e.CircuitFamily = 0;
  e.TroubleshootingFamily = kind.board;
  e.ExerciseVariant = kind.board;
  e.ExerciseCaption = kind.caption;
  e.TopicTitle = kind.topicTitle;
  e.scoreText.clear();
  hide();
  m_troubleIntro->openPage();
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
