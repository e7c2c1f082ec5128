// Painting the program's icon.
#include "ui/program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace voltari {

QPixmap programIconPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  p.setPen(QPen(QColor(0xc0, 0xa0, 0x40), 3));
  p.setBrush(QColor(0x1d, 0x5b, 0x2a));
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  // A resistor across the upper half: leads and a zigzag of six peaks.
  QPainterPath zigzag(QPointF(8, 22));
  zigzag.lineTo(16, 22);
  for (int i = 0; i < 6; ++i) zigzag.lineTo(18 + i * 5.5, i % 2 == 0 ? 14 : 30);
  zigzag.lineTo(48, 22);
  zigzag.lineTo(56, 22);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xf8, 0xe0, 0x60), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(zigzag);
  // The V below it.
  QPainterPath v(QPointF(20, 36));
  v.lineTo(32, 56);
  v.lineTo(44, 36);
  p.setPen(QPen(QColor(0xf8, 0xe0, 0x60), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(v);
  return pixmap;
}

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(programIconPixmap(size));
  return icon;
}

}  // namespace voltari
