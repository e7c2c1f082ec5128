// The main window of mobrik.
#include "ui/main_window.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>

namespace mobrik {

TSDIAppForm::TSDIAppForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("SDIAppForm");
  setWindowTitle("Mechanical constructor");
  createMenus();
  auto* view = new QWidget(this);
  view->setAutoFillBackground(true);
  QPalette palette = view->palette();
  palette.setColor(QPalette::Window, Qt::white);
  view->setPalette(palette);
  setCentralWidget(view);
  statusBar();
  resize(800, 600);
}

void TSDIAppForm::createMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  file->addAction("&Exit", QKeySequence("Alt+X"), this, &QWidget::close);
  for (const char* title :
       {"&Bodies", "&Joints", "&Torques", "&Forces", "&Options", "First lessons", "&Help"}) {
    menuBar()->addMenu(title);
  }
}

}  // namespace mobrik
