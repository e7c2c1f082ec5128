// Placing the instructor windows.
#include "ui/window_placement.h"

#include <QScreen>
#include <QWidget>

namespace voltari {

void placeAtLowerRight(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const QSize frame = window->frameGeometry().size();
  window->move(area.right() + 1 - 30 - frame.width(), area.bottom() + 1 - 20 - frame.height());
}

}  // namespace voltari
