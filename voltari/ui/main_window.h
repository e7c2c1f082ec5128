// The main menu of voltari: the fifteen exercise buttons, the instructor utilities, the clock, the
// ohmmeter and the start-up steps that follow its first showing (the loading window closes, the
// About box opens on the first housekeeping tick).
#pragma once

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QWidget>

class QPushButton;

namespace voltari {

class ProgramContext;
class TAboutBox;
class TScoreOptionForm;
class TSetupsForm;
class TTest_Form;
class TInformationForm;
class TUtilities;
class TCheckValidity;
class TCertificate;
class TGet_Information;
class TSeriesParallelCircuitsTwo;
class TIntro_Series_Parallel_Form;
class TVoltageSourcesForm;
class TIntroVoltageSources;
class TOhmmeterPanel;
struct CircuitExerciseKind;
struct TroubleshootingKind;

// The program logo; a double-click on it opens the test mode window.
class LogoLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LogoLabel(QWidget* parent = nullptr);

 signals:
  void doubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class TMain_Form : public QWidget {
  Q_OBJECT

 public:
  explicit TMain_Form(ProgramContext& context, QWidget* parent = nullptr);
  ~TMain_Form() override;

  // The start-up of a program run: when the menu first shows, `loadingWindow` (if any) closes, and
  // at the first tick of the housekeeping timer after that the About box opens as a splash
  // screen, the menu disabled until its "&Continue".
  void armStartUp(QWidget* loadingWindow);

  // Shows or hides the instructor buttons as the settings say.
  void applySettings();

  LogoLabel* BraskoLogoImage = nullptr;
  QLabel* ClockLabel = nullptr;                     // the clock, "Sun.  13-Dec-2026    03:11:55"
  QLabel* TestModeLabel = nullptr;                  // shown while test mode is on
  QPushButton* OptionsButton = nullptr;             // "       Options"
  QPushButton* AnimationSpeedSetup = nullptr;       // "Animation Speed"
  QPushButton* ProgramInformationButton = nullptr;  // "   Information"
  QPushButton* Instructor_Utility = nullptr;        // "   Print Grade File"
  QPushButton* CheckCertificateValidity = nullptr;  // "    Check Validity"
  QPushButton* AboutVoltari = nullptr;              // "       About"
  QPushButton* QuitButton = nullptr;                // "&Quit"
  // The twelve circuit-analysis exercises in menu order ("   Series One" ... "Basic Networks").
  // Each button's "caption" property holds the caption as written, its text the caption without
  // its leading blanks.
  QList<QPushButton*> circuitButtons;
  // The three troubleshooting exercises ("Troubleshooting Series Circuits" ...).
  QList<QPushButton*> troubleshootingButtons;
  TOhmmeterPanel* OhmmeterPanel = nullptr;

  // After an exercise has been graded (its captions are in the context): asks for the student's
  // identity when certificates or grade storage are on, then shows the certificate when
  // certificates are on, else the main menu.
  void finishGradedExercise();

  TAboutBox* aboutBox() const { return m_about; }
  TScoreOptionForm* scoreOptionForm() const { return m_options; }
  TSetupsForm* setupsForm() const { return m_setups; }
  TTest_Form* testForm() const { return m_test; }
  TInformationForm* informationForm() const { return m_information; }
  TUtilities* utilities() const { return m_utilities; }
  TCheckValidity* checkValidity() const { return m_checkValidity; }
  TCertificate* certificate() const { return m_certificate; }
  TGet_Information* identityDialog() const { return m_identity; }
  TSeriesParallelCircuitsTwo* circuitExercise() const { return m_circuits; }
  TIntro_Series_Parallel_Form* circuitIntro() const { return m_circuitIntro; }
  TVoltageSourcesForm* troubleshootingExercise() const { return m_trouble; }
  TIntroVoltageSources* troubleshootingIntro() const { return m_troubleIntro; }

  // True while the menu's controls take input (false while the About box is up).
  bool menuEnabled() const;

  // Opens a circuit-analysis exercise as its menu button does: the exercise state is set, the menu
  // hidden and the exercise's introductory page shown.
  void openCircuitExercise(const CircuitExerciseKind& kind);
  // Opens a troubleshooting exercise as its menu button does: the exercise state is set, the menu
  // hidden and the introductory page shown.
  void openTroubleshooting(const TroubleshootingKind& kind);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void AboutVoltariClick();
  void BitBtn13Click();
  void AnimationSpeedSetupClick();
  void BitBtnProgramInformationClick();
  void BraskoLogoImageDblClick();
  void Instructor_UtilityClick();
  void CheckCertificateValidityClick();
  void firstHousekeepingTick();
  void updateClock();
  void showTestMode();

  ProgramContext& m_context;
  QWidget* m_body = nullptr;  // every control of the menu, disabled while the About box is up
  QPointer<QWidget> m_loadingWindow;
  QPointer<QWidget> m_focusBeforeAbout;
  bool m_startUpArmed = false;
  bool m_shownBefore = false;
  TAboutBox* m_about = nullptr;
  TScoreOptionForm* m_options = nullptr;
  TSetupsForm* m_setups = nullptr;
  TTest_Form* m_test = nullptr;
  TInformationForm* m_information = nullptr;
  TUtilities* m_utilities = nullptr;
  TCheckValidity* m_checkValidity = nullptr;
  TCertificate* m_certificate = nullptr;
  TGet_Information* m_identity = nullptr;
  TSeriesParallelCircuitsTwo* m_circuits = nullptr;
  TIntro_Series_Parallel_Form* m_circuitIntro = nullptr;
  TVoltageSourcesForm* m_trouble = nullptr;
  TIntroVoltageSources* m_troubleIntro = nullptr;
};

}  // namespace voltari
