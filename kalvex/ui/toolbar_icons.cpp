// Tool-bar pictures drawn with QPainter on a 32 x 32 grid.
#include "ui/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace kalvex {
namespace {

const QColor kOutline(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kGreen(30, 150, 50);

// A sheet of paper with a folded corner.
void drawSheet(QPainter& p, const QRectF& r) {
  QPainterPath sheet;
  // The fold is 30 % of the sheet's width; for the New Project sheet (6, 4, 19, 25) that is 5.7,
  // so the corner is cut from (19.3, 4) to (25, 9.7).
  const qreal fold = r.width() * 0.3;
  sheet.moveTo(r.left(), r.top());
  sheet.lineTo(r.right() - fold, r.top());
  sheet.lineTo(r.right(), r.top() + fold);
  sheet.lineTo(r.right(), r.bottom());
  sheet.lineTo(r.left(), r.bottom());
  sheet.closeSubpath();
  p.setPen(QPen(kOutline, 1.5));
  p.setBrush(kPaper);
  p.drawPath(sheet);
  // These two lines draw the crease of the folded corner with the outline pen over the filled
  // path; without them the cut corner reads as a plain bevel.
  p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
  p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// A green plus in a round badge, for the "new" pictures.
void drawPlus(QPainter& p, const QPointF& centre) {
  // The badge has no outline. The plus uses flat caps so each arm ends exactly 4 units from the
  // centre, well inside the 7.5 radius.
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  p.drawEllipse(centre, 7.5, 7.5);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(centre + QPointF(-4, 0), centre + QPointF(4, 0));
  p.drawLine(centre + QPointF(0, -4), centre + QPointF(0, 4));
}

// Draws one picture in 32 x 32 grid units; toolbarIcon scales the painter to the pixmap size
// beforehand. Each case sets the pen and brush it needs before drawing.
void draw(QPainter& p, ToolbarPicture picture) {
  switch (picture) {
    case ToolbarPicture::NewProject: {
      // A blank sheet with a bright star: something new.
      drawSheet(p, QRectF(6, 4, 19, 25));
      QPainterPath star;
      const QPointF centre(10, 10);
      // Ten vertices alternate between an outer radius of 9 and an inner radius of 3.8, π/5 (36°)
      // apart, starting straight up at π/2. The sine is negated because Qt's y grows downward, so
      // i = 0 gives the top tip (10, 1) and i = 1 gives about (7.8, 6.9).
      for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? 9.0 : 3.8;
        const qreal angle = M_PI / 2 + i * M_PI / 5;
        const QPointF point = centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
        if (i == 0) {
          star.moveTo(point);
        } else {
          star.lineTo(point);
        }
      }
      star.closeSubpath();
      // The star is drawn after the sheet, so it covers the sheet's top-left corner.
      p.setPen(QPen(QColor(150, 100, 0), 1.2));
      p.setBrush(QColor(255, 200, 0));
      p.drawPath(star);
      break;
    }
    // The back of the folder, with its tab, is drawn first. The lighter front flap follows and
    // covers its lower part, reaching x = 31, past the back's 27, so the folder looks opened.
    case ToolbarPicture::OpenProject: {
      p.setPen(QPen(kOutline, 1.5));
      p.setBrush(QColor(225, 175, 40));
      QPainterPath back;
      back.moveTo(3, 8);
      back.lineTo(11, 8);
      back.lineTo(13, 11);
      back.lineTo(27, 11);
      back.lineTo(27, 27);
      back.lineTo(3, 27);
      back.closeSubpath();
      p.drawPath(back);
      p.setBrush(QColor(250, 210, 90));
      QPainterPath front;
      front.moveTo(3, 27);
      front.lineTo(8, 15);
      front.lineTo(31, 15);
      front.lineTo(27, 27);
      front.closeSubpath();
      p.drawPath(front);
      break;
    }
    case ToolbarPicture::SaveProject: {
      // The disk body has its top-right corner clipped from (24, 4) to (28, 8). On it sit a white
      // label at the bottom, a grey shutter at the top and a dark slot inside the shutter.
      p.setPen(QPen(kOutline, 1.5));
      p.setBrush(QColor(50, 100, 190));
      QPainterPath disk;
      disk.moveTo(4, 4);
      disk.lineTo(24, 4);
      disk.lineTo(28, 8);
      disk.lineTo(28, 28);
      disk.lineTo(4, 28);
      disk.closeSubpath();
      p.drawPath(disk);
      p.setBrush(kPaper);
      p.drawRect(QRectF(9, 17, 14, 11));
      p.setBrush(QColor(200, 205, 215));
      p.drawRect(QRectF(9, 4, 12, 8));
      p.setBrush(kOutline);
      p.drawRect(QRectF(17, 5.5, 2.5, 5));
      break;
    }
    case ToolbarPicture::NewWorksheet: {
      // A worksheet: a sheet with a table of cells, and a plus.
      drawSheet(p, QRectF(4, 3, 21, 25));
      // A thinner grey pen keeps the cells below the sheet's outline. The rows fall at y = 10, 14,
      // 18 and 22, with one column rule at x = 13.
      p.setPen(QPen(QColor(120, 120, 120), 1));
      for (int y = 10; y <= 22; y += 4) p.drawLine(7, y, 22, y);
      p.drawLine(13, 8, 13, 24);
      // The badge at (23, 23) overlaps the sheet's bottom-right corner; with its radius of 7.5 it
      // still ends at 30.5, inside the grid.
      drawPlus(p, QPointF(23, 23));
      break;
    }
    case ToolbarPicture::ProjectManager: {
      // A list of pages: three rows with a page mark each.
      p.setPen(QPen(kOutline, 1.5));
      p.setBrush(kPaper);
      p.drawRect(QRectF(3, 4, 26, 24));
      // The rows start at y = 8, 15 and 22; the last square ends at 27, inside the frame's bottom
      // at 28. The pen switches each row: no pen for the blue square, then a 2-wide pen for the
      // line through its middle.
      for (int row = 0; row < 3; ++row) {
        const qreal y = 8 + row * 7;
        p.setBrush(QColor(40, 90, 180));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(6, y, 5, 5));
        p.setPen(QPen(kOutline, 2));
        p.drawLine(QPointF(14, y + 2.5), QPointF(26, y + 2.5));
      }
      break;
    }
    case ToolbarPicture::Exit: {
      // An open door and an arrow leaving through it.
      p.setPen(QPen(kOutline, 1.5));
      p.setBrush(QColor(150, 95, 50));
      p.drawRect(QRectF(4, 3, 14, 26));
      p.setBrush(QColor(60, 40, 25));
      p.drawRect(QRectF(7, 5, 9, 22));
      // The red arrow's shaft runs from the door opening to x = 28; the two head strokes meet it
      // at (28, 16). Round caps and joins keep the 3.5-wide strokes tidy at the tip.
      p.setPen(QPen(QColor(200, 30, 30), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(QPointF(13, 16), QPointF(28, 16));
      p.drawLine(QPointF(23, 11), QPointF(28, 16));
      p.drawLine(QPointF(23, 21), QPointF(28, 16));
      break;
    }
  }
}

}  // namespace

QIcon toolbarIcon(ToolbarPicture picture) {
  QIcon icon;
  // The picture is drawn once for each of four sizes, so QIcon can pick the nearest for a tool
  // bar.
  for (const int size : {16, 24, 32, 48}) {
    QPixmap pixmap(size, size);
    // The fill makes everything outside the drawn shapes transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Antialiasing is needed because the scaled drawing lands on fractional pixels. At 16 the
    // scale is 0.5, so a 1.5-wide pen covers 0.75 pixel.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    draw(painter, picture);
    // The painter is ended so the pixmap is no longer being painted on when the icon takes it.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace kalvex
