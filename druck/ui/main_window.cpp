// The main window of druck.
#include "ui/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>

namespace druck {

TMyWindow::TMyWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MyWindow");
  setWindowTitle("Strelo 5.0");
  createMenus();
  auto* placeholder = new QLabel("Element of pipe", this);
  placeholder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placeholder->setMargin(12);
  setCentralWidget(placeholder);
  resize(760, 520);
}

void TMyWindow::createMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  file->addAction("E&xit", QKeySequence(), this, &QWidget::close);
  for (const char* title :
       {"&Edit", "&View", "&Table", "&Flow Medium", "&Pipe", "&Calculate", "&Extras", "&Help"}) {
    menuBar()->addMenu(title);
  }
}

}  // namespace druck
