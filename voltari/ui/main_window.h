// The main menu of voltari: the exercise buttons, the instructor utilities and the ohmmeter.
#pragma once

#include <QWidget>

namespace voltari {

class TMain_Form : public QWidget {
  Q_OBJECT

 public:
  explicit TMain_Form(QWidget* parent = nullptr);
};

}  // namespace voltari
