// "Set Time Interval": the interval of the animation timer, 400 to 4000 ms in steps of 100.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace voltari {

class ProgramContext;

class TSetupsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSetupsForm(ProgramContext& context, QWidget* parent = nullptr);

  QPushButton* SpeedUpButton = nullptr;
  QPushButton* SlowDownButton = nullptr;
  QLabel* IntervalLabel = nullptr;  // "2000 Ms"

 private:
  void showInterval();
  ProgramContext& m_context;
};

}  // namespace voltari
