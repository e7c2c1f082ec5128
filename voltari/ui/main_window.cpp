// The main menu of voltari.
#include "ui/main_window.h"

#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "circuits/circuit_exercise.h"
#include "circuits/troubleshooting.h"
#include "ui/about_box.h"
#include "ui/certificate.h"
#include "ui/check_validity.h"
#include "ui/get_information.h"
#include "ui/information_form.h"
#include "ui/intro_series_parallel.h"
#include "ui/intro_voltage_sources.h"
#include "ui/ohmmeter_panel.h"
#include "ui/options_dialog.h"
#include "ui/program_context.h"
#include "ui/series_parallel_circuits.h"
#include "ui/setups_form.h"
#include "ui/test_form.h"
#include "ui/utilities.h"
#include "ui/voltage_sources_form.h"
#include "ui/window_placement.h"

namespace voltari {

LogoLabel::LogoLabel(QWidget* parent) : QLabel(parent) {}

// Turns a double-click on the logo into doubleClicked, and accepts the event so the parent widget
// does not also receive it.
void LogoLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  emit doubleClicked();
  event->accept();
}

namespace {

// A group of menu buttons stacked in a column.
QGroupBox* buttonColumn(const QString& title, const char* name, const QRect& at, QWidget* parent) {
  // The group sits at fixed coordinates in the 640 x 480 body; its vertical layout is where
  // menuButton puts the buttons, in the order they are made.
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(name);
  group->setGeometry(at);
  auto* layout = new QVBoxLayout(group);
  layout->setSpacing(3);
  layout->setContentsMargins(8, 6, 8, 8);
  return group;
}

// A menu button.  The captions carry leading blanks that indented them beside a picture; the
// button shows the words alone, centred, and keeps the caption as written in its "caption"
// property.
QPushButton* menuButton(const char* caption, const char* name, QGroupBox* group) {
  // simplified() trims the blanks at both ends and collapses inner runs, so "   Print Grade File"
  // shows as "Print Grade File".
  auto* button = new QPushButton(QString(caption).simplified(), group);
  button->setObjectName(name);
  button->setProperty("caption", QString(caption));
  button->setMinimumHeight(25);
  // Enter presses the button that has the focus, as Space does.
  button->setAutoDefault(true);
  // The group must already have a layout, as every group made by buttonColumn has; on a group
  // without one, layout() is null.
  group->layout()->addWidget(button);
  return button;
}

}  // namespace

// Builds every control at a fixed place in m_body, makes the dialogs and exercise windows once for
// the whole run, wires the buttons, and starts with the first circuit button focused.
TMain_Form::TMain_Form(ProgramContext& context, QWidget* parent)
    : QWidget(parent), m_context(context) {
  setObjectName("Main_Form");
  setWindowTitle("Voltari");
  // The working area of the program is 640 x 480 pixels.
  setFixedSize(640, 480);
  // Every control goes into m_body rather than into the menu itself, so disabling m_body alone
  // shuts off the menu while the About box, a child of the menu, stays usable.
  m_body = new QWidget(this);
  m_body->setObjectName("MenuBody");
  m_body->setGeometry(0, 0, 640, 480);

  BraskoLogoImage = new LogoLabel(m_body);
  BraskoLogoImage->setObjectName("BraskoLogoImage");
  BraskoLogoImage->setText("Voltari");
  BraskoLogoImage->setAlignment(Qt::AlignCenter);
  BraskoLogoImage->setGeometry(8, 8, 200, 56);
  BraskoLogoImage->setStyleSheet(
      "QLabel { color: #f8e060; background: #1d5b2a; border: 3px ridge #c0a040;"
      " font: bold 24pt; }");
  BraskoLogoImage->setToolTip("DC circuit drills");
  auto* subtitle = new QLabel("Direct-current circuits\ndrill and practice", m_body);
  subtitle->setObjectName("Subtitle");
  QFont subtitleFont = subtitle->font();
  subtitleFont.setPointSize(subtitleFont.pointSize() + 3);
  subtitleFont.setBold(true);
  subtitle->setFont(subtitleFont);
  subtitle->setStyleSheet("color: #1d5b2a;");
  subtitle->setGeometry(222, 8, 280, 56);
  // Starts hidden; showTestMode shows it from the settings at the end of this constructor and on
  // every showing.
  TestModeLabel = new QLabel("TEST MODE", m_body);
  TestModeLabel->setObjectName("TestModeLabel");
  TestModeLabel->setAlignment(Qt::AlignCenter);
  TestModeLabel->setStyleSheet(
      "QLabel { color: white; background: #c00000; font: bold; border-radius: 4px; }");
  TestModeLabel->setToolTip(
      "Circuit exercises open with their answers filled in; troubleshooting faults come in a "
      "fixed order; grades go to TEST MODE ONLY, ID 333");
  TestModeLabel->setGeometry(532, 20, 100, 24);
  TestModeLabel->hide();

  // The exercises, in three columns beside the utilities; a button opens its exercise's
  // introductory page.
  static const char* const kHandlerNames[12] = {
      "BitBtn8",  "BitBtn11", "BitBtn6",          "BitBtn9",
      "BitBtn12", "BitBtn4",  "BitBtn10",         "Series_Parallel_Two",
      "OhmsTwo",  "BitBtn7",  "ElectricPowerTwo", "VoltageSources"};
  // Buttons 0 to 5 go into the first column and 6 to 11 into the second: button 7 goes to column 7
  // / 6 = 1. With only two columns and twelve handler names, the table can have at most twelve
  // entries.
  QGroupBox* columns[2] = {
      buttonColumn("Series and Parallel", "SeriesAndParallel", {8, 70, 200, 198}, m_body),
      buttonColumn("Series-Parallel and Networks", "SeriesParallelAndNetworks", {216, 70, 200, 198},
                   m_body)};
  for (std::size_t i = 0; i < kCircuitExercises.size(); ++i) {
    const CircuitExerciseKind& kind = kCircuitExercises[i];
    QPushButton* button = menuButton(kind.menuCaption, kHandlerNames[i], columns[i / 6]);
    button->setToolTip(kind.caption);
    // The lambda keeps a reference to the table entry, so the entry must live as long as the menu.
    connect(button, &QPushButton::clicked, this, [this, &kind] { openCircuitExercise(kind); });
    circuitButtons.append(button);
  }

  // Indexed like kHandlerNames, so there must be at least as many names as troubleshooting kinds.
  static const char* const kTroubleHandlerNames[3] = {"BitBtn2", "BitBtn3", "BitBtn5"};
  QGroupBox* troubleshooting =
      buttonColumn("Troubleshooting", "Troubleshooting", {8, 274, 408, 122}, m_body);
  for (std::size_t i = 0; i < kTroubleshootingExercises.size(); ++i) {
    const TroubleshootingKind& kind = kTroubleshootingExercises[i];
    QPushButton* button = menuButton(kind.menuCaption, kTroubleHandlerNames[i], troubleshooting);
    button->setToolTip(kind.caption);
    connect(button, &QPushButton::clicked, this, [this, &kind] { openTroubleshooting(kind); });
    troubleshootingButtons.append(button);
  }

  // A third column to the right of the exercises, with the ohmmeter below it.
  QGroupBox* utilities = buttonColumn("Utilities", "Utilities", {424, 70, 208, 198}, m_body);
  Instructor_Utility = menuButton("   Print Grade File", "Instructor_Utility", utilities);
  CheckCertificateValidity =
      menuButton("    Check Validity", "CheckCertificateValidity", utilities);
  OptionsButton = menuButton("       Options", "OptionsButton", utilities);
  AnimationSpeedSetup = menuButton("Animation Speed", "AnimationSpeedSetup", utilities);
  ProgramInformationButton = menuButton("   Information", "BitBtnProgramInformation", utilities);
  AboutVoltari = menuButton("       About", "AboutVoltari", utilities);
  // The stretch keeps the buttons packed at the top, so hiding the instructor buttons in
  // applySettings leaves empty space at the bottom instead of spreading the rest apart.
  static_cast<QVBoxLayout*>(utilities->layout())->addStretch();

  OhmmeterPanel = new TOhmmeterPanel(m_body);
  OhmmeterPanel->move(424, 274);

  auto* hint = new QLabel(
      "Choose an exercise: each one opens with a page that explains it.  Click the resistors of "
      "the ohmmeter to see how the reading changes.",
      m_body);
  hint->setObjectName("MenuHint");
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  hint->setGeometry(12, 402, 404, 38);

  // Blank until updateClock fills it at the end of the constructor.
  ClockLabel = new QLabel(m_body);
  ClockLabel->setObjectName("ClockLabel");
  ClockLabel->setAccessibleName("Date and time");
  ClockLabel->setGeometry(8, 452, 260, 20);
  QuitButton = new QPushButton("&Quit", m_body);
  QuitButton->setObjectName("QuitButton");
  QuitButton->setToolTip("End the program");
  QuitButton->setAutoDefault(true);
  QuitButton->setGeometry(346, 446, 70, 28);
  // Closing the menu is how the program ends from here.
  connect(QuitButton, &QPushButton::clicked, this, &QWidget::close);

  // The arrow keys move between the menu's buttons by their places on the screen.
  auto* navigation = new QButtonGroup(this);
  // Not exclusive, so grouping the buttons puts no one-checked-at-a-time rule on them.
  navigation->setExclusive(false);
  // findChildren searches all descendants, so without this test the ohmmeter's own on and off
  // buttons would join the group.
  for (QPushButton* b : m_body->findChildren<QPushButton*>()) {
    if (b->parentWidget() != OhmmeterPanel) navigation->addButton(b);
  }

  // These dialogs are children of the menu and are deleted with it.
  m_about = new TAboutBox(this);
  m_options = new TScoreOptionForm(m_context, this);
  m_setups = new TSetupsForm(m_context, this);
  m_test = new TTest_Form(m_context, this);
  m_information = new TInformationForm(this);
  // The grade report opens on the grade folder when it is a folder of this system.
  const QString gradeFolder = QString::fromLocal8Bit(m_context.settings.gradeFolder.c_str());
  m_utilities = new TUtilities(
      m_context, gradeFolder.startsWith('/') ? gradeFolder : QDir::currentPath(), this);
  m_checkValidity = new TCheckValidity(this);
  // No parent is given, so the destructor must delete the certificate.
  m_certificate = new TCertificate(m_context);
  m_identity = new TGet_Information(m_context, probeFreeSpace, this);
  // Windows of their own, kept for the run and refilled by every opening.
  m_circuits = new TSeriesParallelCircuitsTwo(m_context, [this] { finishGradedExercise(); });
  m_circuitIntro = new TIntro_Series_Parallel_Form(m_context, *m_circuits);
  m_trouble = new TVoltageSourcesForm(m_context, [this] { finishGradedExercise(); });
  // The introductory page keeps a reference to the exercise window that it opens.
  m_troubleIntro = new TIntroVoltageSources(m_context, *m_trouble);
  m_context.setMainMenu(this);
  connect(Instructor_Utility, &QPushButton::clicked, this, &TMain_Form::Instructor_UtilityClick);
  connect(CheckCertificateValidity, &QPushButton::clicked, this,
          &TMain_Form::CheckCertificateValidityClick);
  connect(OptionsButton, &QPushButton::clicked, this, &TMain_Form::BitBtn13Click);
  connect(AnimationSpeedSetup, &QPushButton::clicked, this, &TMain_Form::AnimationSpeedSetupClick);
  connect(ProgramInformationButton, &QPushButton::clicked, this,
          &TMain_Form::BitBtnProgramInformationClick);
  connect(AboutVoltari, &QPushButton::clicked, this, &TMain_Form::AboutVoltariClick);
  connect(BraskoLogoImage, &LogoLabel::doubleClicked, this, &TMain_Form::BraskoLogoImageDblClick);
  // Closing the About box in any way, by "&Continue", Escape or its frame, enables the menu.
  connect(m_about, &QDialog::finished, this, [this] {
    m_body->setEnabled(true);
    // A QPointer reads null if the widget that had the focus has been deleted or if nothing had
    // the focus; the first circuit button takes the focus then.
    QWidget* focus =
        m_focusBeforeAbout.isNull() ? circuitButtons.first() : m_focusBeforeAbout.data();
    focus->setFocus();
  });
  // The clock is rewritten on each tick of the context's clock; the call right after fills it at
  // once so it is not blank until the first tick.
  connect(&m_context, &ProgramContext::clockTicked, this, &TMain_Form::updateClock);
  updateClock();
  applySettings();
  circuitButtons.first()->setFocus();
}

// The exercise windows and the certificate are windows of their own (they stay up while the menu
// is hidden), so the menu deletes them explicitly.
TMain_Form::~TMain_Form() {
  // Each introductory page is deleted before the exercise window it refers to, so it never holds a
  // reference to a deleted window.
  delete m_troubleIntro;
  delete m_trouble;
  delete m_circuitIntro;
  delete m_circuits;
  delete m_certificate;
}

// This must be called before the menu is first shown: showEvent marks the first showing as done
// either way, and the start-up steps never run after that.
void TMain_Form::armStartUp(QWidget* loadingWindow) {
  m_loadingWindow = loadingWindow;
  m_startUpArmed = true;
}

void TMain_Form::applySettings() {
  // One setting governs four buttons; Animation Speed and About always stay visible.
  const bool shown = m_context.settings.instructorButtonsShown;
  OptionsButton->setVisible(shown);
  ProgramInformationButton->setVisible(shown);
  Instructor_Utility->setVisible(shown);
  CheckCertificateValidity->setVisible(shown);
  showTestMode();
}

bool TMain_Form::menuEnabled() const { return m_body->isEnabled(); }

// The identity dialog is modal, so it is finished before the next step. With both certificates and
// grade storage off, control goes straight back to the main menu; with certificates on, the menu
// stays hidden behind the certificate.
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

// Setting CircuitFamily and zeroing TroubleshootingFamily leaves exactly one family set, and
// clearing scoreText keeps an earlier score from carrying over. The menu hides before the page
// opens.
void TMain_Form::openCircuitExercise(const CircuitExerciseKind& kind) {
  ExerciseState& e = m_context.exercise;
  e.CircuitFamily = kind.family;
  e.TroubleshootingFamily = 0;
  e.ExerciseVariant = kind.variant;
  e.ExerciseCaption = kind.caption;
  e.TopicTitle = kind.topicTitle;
  e.scoreText.clear();
  hide();
  m_circuitIntro->openPage();
}

// The board number serves as both the family and the variant, and CircuitFamily is zeroed.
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

// Every showing restores the animation interval and refreshes the test-mode label; the start-up
// steps below run only on the first showing, and only when armStartUp came first.
void TMain_Form::showEvent(QShowEvent* event) {
  m_context.restoreAnimationInterval();
  showTestMode();
  QWidget::showEvent(event);
  if (m_shownBefore) return;
  m_shownBefore = true;
  if (!m_startUpArmed) return;
  // The QPointer is null if the loading window is already gone, which skips the close.
  if (!m_loadingWindow.isNull()) m_loadingWindow->close();
  // The single-shot connection is dropped after its first call, so later housekeeping ticks do not
  // open the About box again.
  connect(&m_context, &ProgramContext::housekeepingTicked, this, &TMain_Form::firstHousekeepingTick,
          Qt::SingleShotConnection);
}

void TMain_Form::firstHousekeepingTick() { AboutVoltariClick(); }

void TMain_Form::updateClock() {
  ClockLabel->setText(QString::fromStdString(ProgramContext::clockText()));
}

void TMain_Form::showTestMode() { TestModeLabel->setVisible(m_context.settings.testMode); }

void TMain_Form::AboutVoltariClick() {
  // The menu takes no input until the box is closed; the box itself is a child window of the
  // menu and not of its controls, so it stays enabled.
  m_focusBeforeAbout = focusWidget();
  // The focus is recorded first, because disabling the body moves the focus away from any control
  // inside it.
  m_body->setEnabled(false);
  m_about->show();
  placeCentred(m_about);
  m_about->raise();
  m_about->activateWindow();
  // Focus goes to "&Continue", so Enter or Space closes the box at once.
  m_about->ContinueButton->setFocus();
}

// Modal: the menu waits here until the options dialog closes.
void TMain_Form::BitBtn13Click() { m_options->exec(); }

void TMain_Form::AnimationSpeedSetupClick() {
  // Not modal; raise and activate bring it to the front if it is already open.
  m_setups->show();
  m_setups->raise();
  m_setups->activateWindow();
}

void TMain_Form::BitBtnProgramInformationClick() { m_information->exec(); }

void TMain_Form::BraskoLogoImageDblClick() {
  // Modal; the label is refreshed afterwards so any change to test mode made in the window shows
  // on the menu.
  m_test->exec();
  showTestMode();
}

void TMain_Form::Instructor_UtilityClick() { m_utilities->exec(); }

void TMain_Form::CheckCertificateValidityClick() { m_checkValidity->exec(); }

}  // namespace voltari
