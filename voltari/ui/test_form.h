// "Test Mode": three one-character fields for the digits of the access code.  The right code turns
// test mode on (answers filled in, fixed faults, a fixed identity); anything else turns it off.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace voltari {

class ProgramContext;

class TTest_Form : public QDialog {
  Q_OBJECT

 public:
  explicit TTest_Form(ProgramContext& context, QWidget* parent = nullptr);

  QLineEdit* Digit1 = nullptr;
  QLineEdit* Digit2 = nullptr;
  QLineEdit* Digit3 = nullptr;
  QLabel* MemoryLabel = nullptr;
  QPushButton* ContinueButton = nullptr;
  QPushButton* QuitButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ContinueButtonClick();
  void QuitButtonClick();
  void clearDigits();

  ProgramContext& m_context;
};

}  // namespace voltari
