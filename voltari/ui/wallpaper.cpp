// The tiled wallpaper window.
#include "ui/wallpaper.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "settings/data_location.h"

namespace voltari {

TWallpaper::TWallpaper(const QString& picture)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                           Qt::WindowDoesNotAcceptFocus) {
  setObjectName("Wallpaper");
  setWindowTitle("Voltari");
  setAttribute(Qt::WA_ShowWithoutActivating);
  // The wallpaper cannot be closed by the user, so it must not keep the program running once the
  // main menu has closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  const QString file =
      picture.isEmpty() ? QString::fromStdString(dataFile("chips.bmp").string()) : picture;
  m_tile.load(file);  // a missing or broken picture leaves the tile empty: a blank wallpaper
}

void TWallpaper::showBehindEverything() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  show();
  lower();
}

void TWallpaper::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (m_tile.isNull()) {
    painter.fillRect(rect(), palette().window());
  } else {
    painter.drawTiledPixmap(rect(), m_tile, QPoint(0, 0));
  }
}

}  // namespace voltari
