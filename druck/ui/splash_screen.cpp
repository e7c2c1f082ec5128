// The start-up window.
#include "ui/splash_screen.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace druck {

TSplashScreen::TSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  // WindowStaysOnTopHint keeps this window above the windows created while the program loads.
  setObjectName("SplashScreen");
  setWindowTitle("Info");
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  auto* inner = new QVBoxLayout(frame);
  auto* name = new QLabel("Strelo 5.0", frame);
  name->setObjectName("ProgramName");
  QFont big = name->font();
  // The program name is shown at twice the default point size, in bold.
  big.setPointSizeF(big.pointSizeF() * 2);
  big.setBold(true);
  name->setFont(big);
  name->setAlignment(Qt::AlignCenter);
  auto* what = new QLabel("Pressure drop in pipe runs\nfor liquids and gases", frame);
  what->setAlignment(Qt::AlignCenter);
  auto* loading = new QLabel("Loading ...", frame);
  loading->setObjectName("LoadingLabel");
  loading->setAlignment(Qt::AlignCenter);
  inner->addWidget(name);
  inner->addWidget(what);
  inner->addSpacing(8);
  inner->addWidget(loading);
  layout->addWidget(frame);
  // The size is fixed at the layout's hint but is at least 300 pixels wide.
  setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
  // Centring uses the primary screen's available area. Without a primary screen the window keeps
  // its default place.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

}  // namespace druck
