// The main menu of voltari.
#include "ui/main_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace voltari {

TMain_Form::TMain_Form(QWidget* parent) : QWidget(parent) {
  setObjectName("Main_Form");
  setWindowTitle("Voltari");
  // The working area of the program is 640 x 480 pixels.
  setFixedSize(640, 480);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("Voltari", this);
  QFont font = title->font();
  font.setPointSize(18);
  font.setBold(true);
  title->setFont(font);
  layout->addWidget(title, 0, Qt::AlignHCenter);
  layout->addStretch();
  auto* quit = new QPushButton("&Quit", this);
  quit->setObjectName("QuitButton");
  connect(quit, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(quit, 0, Qt::AlignRight);
}

}  // namespace voltari
