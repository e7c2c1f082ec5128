// The About box: the program's name, icon and three lines of program information, and
// "&Continue".  It opens once as a splash screen when the program has started and again from the
// main menu; closing it in any way counts as "&Continue".
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace voltari {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QLabel* ProgramName = nullptr;
  QLabel* Information = nullptr;          // the three lines of program information
  QPushButton* ContinueButton = nullptr;  // "&Continue"
};

}  // namespace voltari
