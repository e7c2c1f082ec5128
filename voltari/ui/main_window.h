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

  // Shows or hides the instructor buttons as the settings say.
  void applySettings();

  LogoLabel* BraskoLogoImage = nullptr;
  QPushButton* OptionsButton = nullptr;          // "       Options"
  QPushButton* AnimationSpeedSetup = nullptr;    // "Animation Speed"
  QPushButton* ProgramInformationButton = nullptr;  // "   Information"

  TScoreOptionForm* scoreOptionForm() const { return m_options; }
  TSetupsForm* setupsForm() const { return m_setups; }
  TTest_Form* testForm() const { return m_test; }
  TInformationForm* informationForm() const { return m_information; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BitBtn13Click();
  void AnimationSpeedSetupClick();
  void BitBtnProgramInformationClick();
  void BraskoLogoImageDblClick();

  ProgramContext& m_context;
  TScoreOptionForm* m_options = nullptr;
  TSetupsForm* m_setups = nullptr;
  TTest_Form* m_test = nullptr;
  TInformationForm* m_information = nullptr;
};

}  // namespace voltari
