// The main menu of voltari: the exercise buttons, the instructor utilities and the ohmmeter.
#pragma once

#include <QLabel>
#include <QWidget>

class QPushButton;

namespace voltari {

class ProgramContext;
class TScoreOptionForm;
class TSetupsForm;
class TTest_Form;
class TInformationForm;
class TUtilities;
class TCheckValidity;
class TCertificate;
class TGet_Information;
class TSeriesParallelCircuitsTwo;
class TVoltageSourcesForm;
class TIntroVoltageSources;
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

  // Shows or hides the instructor buttons as the settings say.
  void applySettings();

  LogoLabel* BraskoLogoImage = nullptr;
  QPushButton* OptionsButton = nullptr;          // "       Options"
  QPushButton* AnimationSpeedSetup = nullptr;    // "Animation Speed"
  QPushButton* ProgramInformationButton = nullptr;  // "   Information"
  QPushButton* Instructor_Utility = nullptr;     // "   Print Grade File"
  QPushButton* CheckCertificateValidity = nullptr;  // "    Check Validity"
  // The twelve circuit-analysis exercises, in menu order ("   Series One" ... "Basic Networks").
  QList<QPushButton*> circuitButtons;
  // The three troubleshooting exercises ("Troubleshooting Series Circuits" ...).
  QList<QPushButton*> troubleshootingButtons;

  // After an exercise has been graded (its captions are in the context): asks for the student's
  // identity when certificates or grade storage are on, then shows the certificate when
  // certificates are on, else the main menu.
  void finishGradedExercise();

  TScoreOptionForm* scoreOptionForm() const { return m_options; }
  TSetupsForm* setupsForm() const { return m_setups; }
  TTest_Form* testForm() const { return m_test; }
  TInformationForm* informationForm() const { return m_information; }
  TUtilities* utilities() const { return m_utilities; }
  TCheckValidity* checkValidity() const { return m_checkValidity; }
  TCertificate* certificate() const { return m_certificate; }
  TGet_Information* identityDialog() const { return m_identity; }
  TSeriesParallelCircuitsTwo* circuitExercise() const { return m_circuits; }
  TVoltageSourcesForm* troubleshootingExercise() const { return m_trouble; }
  TIntroVoltageSources* troubleshootingIntro() const { return m_troubleIntro; }

  // Opens a circuit-analysis exercise as its menu button does: the exercise state is set, the menu
  // hidden and the answer sheet opened with a fresh problem.
  void openCircuitExercise(const CircuitExerciseKind& kind);
  // Opens a troubleshooting exercise as its menu button does: the exercise state is set, the menu
  // hidden and the introductory page shown.
  void openTroubleshooting(const TroubleshootingKind& kind);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BitBtn13Click();
  void AnimationSpeedSetupClick();
  void BitBtnProgramInformationClick();
  void BraskoLogoImageDblClick();
  void Instructor_UtilityClick();
  void CheckCertificateValidityClick();

  ProgramContext& m_context;
  TScoreOptionForm* m_options = nullptr;
  TSetupsForm* m_setups = nullptr;
  TTest_Form* m_test = nullptr;
  TInformationForm* m_information = nullptr;
  TUtilities* m_utilities = nullptr;
  TCheckValidity* m_checkValidity = nullptr;
  TCertificate* m_certificate = nullptr;
  TGet_Information* m_identity = nullptr;
  TSeriesParallelCircuitsTwo* m_circuits = nullptr;
  TVoltageSourcesForm* m_trouble = nullptr;
  TIntroVoltageSources* m_troubleIntro = nullptr;
};

}  // namespace voltari
