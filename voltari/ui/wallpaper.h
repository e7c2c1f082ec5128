// The wallpaper: a borderless window behind every other one, covering the screen and tiled with
// the picture "chips.bmp".  Without a readable picture it stays blank and says nothing.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace voltari {

class TWallpaper : public QWidget {
  Q_OBJECT

 public:
  // `picture` is the file to tile; by default chips.bmp from the shipped data folder.
  explicit TWallpaper(const QString& picture = QString());

  // Covers the primary screen and shows the window below all others.
  void showBehindEverything();
  bool hasPicture() const { return !m_tile.isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_tile;
};

}  // namespace voltari
