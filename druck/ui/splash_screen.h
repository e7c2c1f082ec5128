// The small start-up window "Info", shown while the program's windows are created.
#pragma once

#include <QWidget>

namespace druck {

class TSplashScreen : public QWidget {
  Q_OBJECT

 public:
  explicit TSplashScreen(QWidget* parent = nullptr);
};

}  // namespace druck
