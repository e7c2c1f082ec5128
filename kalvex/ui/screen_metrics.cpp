// Screen facts from Qt.
#include "ui/screen_metrics.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include <limits>

namespace kalvex {

// Supplies the screen measurements the project model asks for, from Qt's style, a menu bar and the
// screen list. The heights are measured once here; the window top and the screen area are worked
// out on each call.
TQtScreenMetrics::TQtScreenMetrics()
    : m_captionHeight(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight)) {
  // A throwaway menu bar with one menu gives the menu-bar height; it is destroyed when the
  // constructor ends.
  QMenuBar bar;
  bar.addMenu(QStringLiteral("&File"));
  m_menuBarHeight = bar.sizeHint().height();
}

int TQtScreenMetrics::newWindowTop() const {
  // bottom() is the frame's last row, so adding 1 gives the first row below it.
  if (m_topBar != nullptr && m_topBar->isVisible()) return m_topBar->frameGeometry().bottom() + 1;
  return TScreenMetrics::newWindowTop();
}

WindowRect TQtScreenMetrics::availableScreenNear(int x, int y) const {
  const QPoint point(x, y);
  QScreen* nearest = QGuiApplication::screenAt(point);
  // Off every screen, take the screen nearest by squared distance; dx is 0 inside left..right, so
  // x = -50 against left 0 gives dx = 50.
  if (nearest == nullptr) {
    long long best = std::numeric_limits<long long>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
      const QRect area = screen->geometry();
      const long long dx = std::max({area.left() - x, 0, x - area.right()});
      const long long dy = std::max({area.top() - y, 0, y - area.bottom()});
      if (dx * dx + dy * dy < best) {
        best = dx * dx + dy * dy;
        nearest = screen;
      }
    }
  }
  if (nearest == nullptr) nearest = QGuiApplication::primaryScreen();
  // With no screen at all, a fixed 1024 by 768 area is returned.
  const QRect area = nearest != nullptr ? nearest->availableGeometry() : QRect(0, 0, 1024, 768);
  return {area.x(), area.y(), area.width(), area.height()};
}

}  // namespace kalvex
