// Placing windows in the free area of their screen.
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "settings/program_settings.h"

namespace voltari {
namespace {

// The free area of the window's screen, or of the primary screen for a window not yet shown.
bool freeArea(const QWidget* window, ScreenArea& area) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  const QRect r = screen->availableGeometry();
  area = {r.x(), r.y(), r.width(), r.height()};
  return true;
}

}  // namespace

void placeCentred(QWidget* window) {
  ScreenArea area;
  if (!freeArea(window, area)) return;
  const QSize frame = window->frameGeometry().size();
  const ScreenPoint p = centredInArea(area, frame.width(), frame.height());
  // move() places the frame of a window; skipping a move to the same place keeps the window
  // system quiet on every housekeeping tick.
  if (window->pos() != QPoint(p.left, p.top)) window->move(p.left, p.top);
}

void placeAtLowerRight(QWidget* window) {
  ScreenArea area;
  if (!freeArea(window, area)) return;
  const QSize frame = window->frameGeometry().size();
  const ScreenPoint p = lowerRightInArea(area, frame.width(), frame.height(), 30, 20);
  window->move(p.left, p.top);
}

}  // namespace voltari
