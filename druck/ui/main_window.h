// The main window of druck: the element and medium panels under the main menu.
#pragma once

#include <QMainWindow>

namespace druck {

class TMyWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMyWindow(QWidget* parent = nullptr);

 private:
  void createMenus();
};

}  // namespace druck
