// The main window of mobrik: the mechanism view under the menu and the tool bar.
#pragma once

#include <QMainWindow>

namespace mobrik {

class TSDIAppForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSDIAppForm(QWidget* parent = nullptr);

 private:
  void createMenus();
};

}  // namespace mobrik
