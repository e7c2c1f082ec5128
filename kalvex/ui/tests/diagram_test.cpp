// The schematic control: the scale and origin mapping, symbols at negative positions, empty
// labels, text placement, the transistor's mirroring and turns, and a gallery of every symbol
// written as diagram_gallery.png beside the test binary for a reviewer to look at.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QSet>
#include <QTest>

#include <climits>
#include <functional>

#include "ui/diagram.h"

using kalvex::TDiagram;
using kalvex::TDiagramPainter;

namespace {

// The bounding box of the dark pixels of an image (null when there are none).
QRect inkBounds(const QImage& image, QRect within = {}) {
  if (within.isNull()) within = image.rect();
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  }
  return left == INT_MAX ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage draw(QSize size, int scale, int originLeft, int originTop,
            const std::function<void(TDiagramPainter&)>& paint, bool grid = false) {
  TDiagram diagram;
  diagram.resize(size);
  diagram.setColor(Qt::white);
  diagram.setSymbolScale(scale);
  diagram.setOriginLeft(originLeft);
  diagram.setOriginTop(originTop);
  diagram.setShowGrid(grid);
  diagram.setOnPaint(paint);
  return diagram.toImage();
}

// The dark pixels of an image as a set of (column, row) pairs.
QSet<QPair<int, int>> ink(const QImage& image) {
  QSet<QPair<int, int>> points;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) points.insert({x, y});
    }
  }
  return points;
}

// How many dark pixels of `moved`, mapped by `map`, miss a dark pixel of `target` (one pixel of
// slack, since anti-aliased diagonals need not round the same way after a turn).
int misses(const QSet<QPair<int, int>>& moved, const QSet<QPair<int, int>>& target,
           const std::function<QPair<int, int>(QPair<int, int>)>& map) {
  int count = 0;
  for (const auto& point : moved) {
    const auto p = map(point);
    bool found = false;
    for (int dx = -1; dx <= 1 && !found; ++dx) {
      for (int dy = -1; dy <= 1 && !found; ++dy) {
        found = target.contains({p.first + dx, p.second + dy});
      }
    }
    if (!found) ++count;
  }
  return count;
}

}  // namespace

class DiagramTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultsOfTheControl() {
    TDiagram diagram;
    QCOMPARE(diagram.symbolScale(), 1000);
    QCOMPARE(diagram.originLeft(), 30);
    QCOMPARE(diagram.originTop(), 30);
    QCOMPARE(diagram.showGrid(), false);
    QCOMPARE(diagram.size(), QSize(105, 105));
    QCOMPARE(diagram.font().family(), QStringLiteral("Arial"));
    QCOMPARE(diagram.font().pointSize(), 10);
  }

  void scaleAndOriginMapGridToPixels() {
    // Scale 900, origin (30, 30): the resistor at grid (0, 0) runs from diagram y 30 to 90,
    // pixels 27 to 81; its box, 10 units wide about x = 30, covers pixels 23 to 32 (22.5 and 31.5
    // rounded away from zero).
    const QImage image =
        draw({105, 105}, 900, 30, 30, [](TDiagramPainter& d) { d.resistorVertical(0, 0, "", ""); });
    const QRect bounds = inkBounds(image);
    QCOMPARE(bounds.top(), 27);
    QCOMPARE(bounds.bottom(), 81);
    QCOMPARE(bounds.left(), 23);
    QCOMPARE(bounds.right(), 32);

    // At full scale grid (1, 2) is the point (60, 90); a wire right of two pitches ends at 120.
    const QImage wire = draw({200, 200}, 1000, 30, 30, [](TDiagramPainter& d) {
      QCOMPARE(d.gridPoint(1, 2), QPoint(60, 90));
      QCOMPARE(d.gridPoint(-2, -1), QPoint(-30, 0));
      d.wireRight(1, 2, 2);
    });
    QCOMPARE(inkBounds(wire), QRect(QPoint(60, 90), QPoint(120, 90)));
  }

  void negativePositionsDrawAboveAndLeftOfTheOrigin() {
    // Grid (-1, -1) is the diagram point (0, 0): the resistor's lead runs down the first column
    // and its box is cut by the control's left edge.  Far outside, nothing is drawn.
    const QImage image = draw({105, 105}, 1000, 30, 30, [](TDiagramPainter& d) {
      d.resistorVertical(-1, -1, "", "");
      d.capacitorHorizontal(-20, -20, "1u", "C9");
    });
    const QRect bounds = inkBounds(image);
    QCOMPARE(bounds.left(), 0);
    QCOMPARE(bounds.top(), 0);
    QCOMPARE(bounds.right(), 5);
    QCOMPARE(bounds.bottom(), 60);
  }

  void emptyLabelsDrawNothing() {
    // A vertical resistor's name ends at its middle line (y = 60) and its value starts there.
    const auto resistor = [](const QString& value, const QString& name) {
      return draw({200, 150}, 1000, 30, 30,
                  [=](TDiagramPainter& d) { d.resistorVertical(0, 0, value, name); });
    };
    const QRect besides(QPoint(40, 0), QPoint(199, 149));  // right of the box
    QVERIFY(inkBounds(resistor("", ""), besides).isNull());
    const QRect nameOnly = inkBounds(resistor("", "R1"), besides);
    QVERIFY(!nameOnly.isNull());
    QVERIFY(nameOnly.bottom() <= 60);
    const QRect valueOnly = inkBounds(resistor("4k7", ""), besides);
    QVERIFY(!valueOnly.isNull());
    QVERIFY(valueOnly.top() >= 60);
  }

  void textsSitOnTheirSide() {
    // A text beside grid (2, 2) = (90, 90): left ends 4 units before it, right starts 4 after,
    // up has its bottom 2 above, down its top 2 below; left and right are centred vertically.
    for (int side = 0; side < 4; ++side) {
      const QImage image =
          draw({180, 180}, 1000, 30, 30, [side](TDiagramPainter& d) { d.text(2, 2, "HIH", side); });
      const QRect text = inkBounds(image);
      QVERIFY2(!text.isNull(), qPrintable(QString::number(side)));
      const QPointF centre = QRectF(text).center();
      switch (side) {
        case TDiagramPainter::SideLeft:
          QVERIFY(text.right() <= 86 && text.right() >= 82);
          QVERIFY(qAbs(centre.y() - 90) <= 2);
          break;
        case TDiagramPainter::SideRight:
          QVERIFY(text.left() >= 94 && text.left() <= 98);
          QVERIFY(qAbs(centre.y() - 90) <= 2);
          break;
        case TDiagramPainter::SideUp:
          QVERIFY(text.bottom() <= 88 && text.bottom() >= 80);
          QVERIFY(qAbs(centre.x() - 90) <= 2);
          break;
        default:
          QVERIFY(text.top() >= 92 && text.top() <= 100);
          QVERIFY(qAbs(centre.x() - 90) <= 2);
          break;
      }
    }
  }

  void terminalLeadsEndInACircleThirtyUnitsOut() {
    // A terminal to the right of (60, 60): lead and circle (radius 5 about x = 90) reach x = 95.
    const QImage image = draw({180, 120}, 1000, 30, 30, [](TDiagramPainter& d) {
      d.terminal(1, 1, "", TDiagramPainter::SideRight);
    });
    const QRect bounds = inkBounds(image);
    QCOMPARE(bounds.left(), 60);
    QVERIFY(qAbs(bounds.right() - 95) <= 1);
    QVERIFY(qAbs(bounds.top() - 55) <= 1 && qAbs(bounds.bottom() - 65) <= 1);
    // The circle is open: its centre keeps the background.
    QCOMPARE(image.pixelColor(90, 60), QColor(Qt::white));
  }

  void transistorTransformFollowsTheFormulas() {
    // About the base point (100, 50), the collector end as drawn (130, 20):
    const QPointF base(100, 50), collector(130, 20);
    const struct {
      bool mirrored;
      int orientation;
      QPointF expected;
    } cases[] = {
        {false, 1, {130, 20}},  // as drawn
        {false, 0, {70, 80}},   // half a turn: x' = 2px - x, y' = 2py - y
        {false, 2, {70, 20}},   // x' = y + px - py, y' = py + px - x
        {false, 3, {130, 80}},  // x' = px + py - y, y' = py + x - px
        {true, 1, {70, 20}},    // mirrored: x = 2px - x first
        {true, 2, {70, 80}},
    };
    for (const auto& c : cases) {
      QCOMPARE(
          TDiagramPainter::transformTransistorPoint(collector, base, c.mirrored, c.orientation),
          c.expected);
    }
  }

  void transistorTurnsAndMirrorsAsAWhole() {
    // Each variant's picture is the as-drawn picture mirrored or turned about the base point
    // (120, 120), arrowhead included.
    const auto transistor = [](bool pnp, bool mirrored, int orientation) {
      return ink(draw({240, 240}, 1000, 0, 0, [=](TDiagramPainter& d) {
        d.transistor(4, 4, "", "", pnp, mirrored, orientation);
      }));
    };
    const int p = 120;
    using Point = QPair<int, int>;
    for (bool pnp : {false, true}) {
      const auto drawn = transistor(pnp, false, 1);
      QVERIFY(drawn.size() > 100);
      const struct {
        bool mirrored;
        int orientation;
        std::function<Point(Point)> map;
      } cases[] = {
          {true, 1, [p](Point a) { return Point(2 * p - a.first, a.second); }},
          {false, 0, [p](Point a) { return Point(2 * p - a.first, 2 * p - a.second); }},
          {false, 2, [p](Point a) { return Point(p + a.second - p, p - a.first + p); }},
          {false, 3, [p](Point a) { return Point(p - a.second + p, p + a.first - p); }},
      };
      for (const auto& c : cases) {
        const auto turned = transistor(pnp, c.mirrored, c.orientation);
        const int missing = misses(drawn, turned, c.map);
        QVERIFY2(missing <= drawn.size() / 50,
                 qPrintable(QString("pnp %1 mirrored %2 orientation %3: %4 of %5 pixels missing")
                                .arg(pnp)
                                .arg(c.mirrored)
                                .arg(c.orientation)
                                .arg(missing)
                                .arg(drawn.size())));
      }
    }
    // The arrows differ: npn at the emitter's outer end, pnp at the bar.
    QVERIFY(transistor(false, false, 1) != transistor(true, false, 1));
  }

  void gallery() {
    // Every symbol with names and values on the dotted grid, and a small circuit showing that
    // leads, wires, dots and terminals meet on the grid.  Each symbol's area is noted to check
    // that it drew there (scale 1000: diagram units are pixels).
    const QString sideNames[] = {"left", "right", "up", "down"};
    QList<QRect> areas;
    const QImage image = draw(
        {1020, 720}, 1000, 30, 30,
        [&](TDiagramPainter& d) {
          const auto area = [&](int i, int j, int dx1, int dy1, int dx2, int dy2) {
            const QPoint p = d.gridPoint(i, j);
            areas << QRect(p + QPoint(dx1, dy1), p + QPoint(dx2, dy2));
          };
          // Row 1: the vertical two-terminal symbols and the diodes pointing down and up.
          d.resistorVertical(0, 0, "4k7", "R1");
          d.capacitorVertical(4, 0, "100n", "C1");
          d.inductorVertical(8, 0, "10uH", "L1");
          d.acSource(12, 0, "230 V", "V1");
          d.diode(16, 0, TDiagramPainter::PointDown);
          d.text(16, 2, "down", TDiagramPainter::SideDown);
          d.diode(19, 0, TDiagramPainter::PointUp);
          d.text(19, 2, "up", TDiagramPainter::SideDown);
          for (int i : {0, 4, 8, 12, 16, 19}) area(i, 0, -10, 1, 10, 59);
          // Row 2: the horizontal ones and the diodes pointing right and left.
          d.resistorHorizontal(0, 5, "220", "R2");
          d.capacitorHorizontal(4, 5, "22p", "C2");
          d.inductorHorizontal(8, 5, "1mH", "L2");
          d.diode(12, 5, TDiagramPainter::PointRight);
          d.text(14, 5, "right", TDiagramPainter::SideRight);
          d.diode(17, 5, TDiagramPainter::PointLeft);
          d.text(19, 5, "left", TDiagramPainter::SideRight);
          for (int i : {0, 4, 8, 12, 17}) area(i, 5, 1, -10, 59, 10);
          // Row 3: op-amp, gates with and without bubble, terminals and texts on every side.
          d.opAmp(0, 8, "TL071", "U1");
          area(0, 8, 1, -15, 119, 75);
          d.gate(6, 9, "G1", "4069", true);
          d.gate(9, 9, "G2", "4050", false);
          area(6, 9, 1, -15, 59, 15);
          area(9, 9, 1, -15, 59, 15);
          for (int side = 0; side < 4; ++side) {
            const int i = 14 + 3 * (side % 2), j = 8 + 3 * (side / 2);
            d.terminal(i, j, sideNames[side], side);
            d.junctionDot(i, j);
            area(i, j, -40, -40, 40, 40);
          }
          for (int side = 0; side < 4; ++side) {
            d.text(22, 8 + 2 * side, sideNames[side], side);
            area(22, 8 + 2 * side, -40, -20, 40, 20);
          }
          // Rows 4 and 5: the transistor in its eight placements, npn and pnp alternately.
          for (int k = 0; k < 8; ++k) {
            const int orientation = k % 4;
            const bool mirrored = k >= 4;
            const int i = 2 + 6 * orientation;
            const int j = mirrored ? 20 : 15;
            d.transistor(i, j, QString("o%1%2").arg(orientation).arg(mirrored ? " m" : ""),
                         k % 2 ? "pnp" : "npn", k % 2 == 1, mirrored, orientation);
            area(i, j, -30, -30, 30, 30);
          }
          // A small circuit at the right: source, series resistor, capacitor across the output.
          d.acSource(26, 1, "", "Vs");
          d.wireRight(26, 1, 1);
          d.resistorHorizontal(27, 1, "10", "Rs");
          d.wireRight(29, 1, 1);
          d.junctionDot(30, 1);
          d.capacitorVertical(30, 1, "1m", "C");
          d.wireRight(30, 1, 1);
          d.terminal(31, 1, "out", TDiagramPainter::SideRight);
          d.wireRight(26, 3, 5);
          d.junctionDot(30, 3);
          d.terminal(31, 3, "0 V", TDiagramPainter::SideRight);
          area(26, 1, -10, 0, 150, 60);
        },
        true);
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("diagram_gallery.png"));
    QVERIFY(image.save(path));
    QVERIFY(!areas.isEmpty());  // the handler ran
    for (const QRect& area : areas) {
      QVERIFY2(!inkBounds(image, area).isNull(),
               qPrintable(QString("nothing drawn at %1,%2").arg(area.x()).arg(area.y())));
    }
  }
};

QTEST_MAIN(DiagramTest)
#include "diagram_test.moc"
