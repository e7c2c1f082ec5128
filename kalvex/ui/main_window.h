// The main window of kalvex: a thin bar with the menu, the tool bar and the project's caption.
#pragma once

#include <QMainWindow>

namespace kalvex {

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);

 private:
  void createMenus();
};

}  // namespace kalvex
