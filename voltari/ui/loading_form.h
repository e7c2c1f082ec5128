// The small "Loading program" window shown with the program's icon while the program creates its
// windows; the main menu closes it when it first appears.
#pragma once

#include <QFrame>

class QLabel;

namespace voltari {

class TLoadingForm : public QFrame {
  Q_OBJECT

 public:
  explicit TLoadingForm(QWidget* parent = nullptr);

  QLabel* Icon = nullptr;
  QLabel* Message = nullptr;  // "Loading program"
};

}  // namespace voltari
