// The main window of kalvex.
#include "ui/main_window.h"

#include <QMenuBar>

namespace kalvex {

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MainForm");
  setWindowTitle("Kalvex : ");
  createMenus();
  resize(800, menuBar()->sizeHint().height());
}

void TMainForm::createMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  file->addAction("E&xit", QKeySequence(), this, &QWidget::close);
  for (const char* title : {"&Project", "Work&sheet", "&Window", "&Options", "Help"}) {
    menuBar()->addMenu(title);
  }
}

}  // namespace kalvex
