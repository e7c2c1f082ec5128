// "Program Information": how the program works, for students and instructors.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace voltari {

class TInformationForm : public QDialog {
  Q_OBJECT

 public:
  explicit TInformationForm(QWidget* parent = nullptr);

  QTextBrowser* Text = nullptr;
};

}  // namespace voltari
