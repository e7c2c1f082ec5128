// Every element of the catalogue has its own picture, and it is a drawing, not a blank.
#include "engine/catalogue.h"
#include "ui/element_pictures.h"

#include <QSet>
#include <QLineF>
#include <QTest>

class ElementPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCatalogueEntryHasAPictureThatLoads() {
    QSet<QByteArray> seen;
    for (const druck::ElementSpec& spec : druck::Catalogue()) {
      const QString name = QString::fromUtf8(spec.name.data(), qsizetype(spec.name.size()));
      const QImage picture = druck::ElementPicture(spec.picture);
      QVERIFY2(!picture.isNull(), qPrintable(name));
      QCOMPARE(picture.size(), druck::kElementPictureSize);
      // Dark wall lines and the light fluid are both present.
      int dark = 0;
      int coloured = 0;
      for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
          const QColor c = picture.pixelColor(x, y);
          dark += c.lightness() < 100 ? 1 : 0;
          coloured += c.blue() > c.red() + 20 ? 1 : 0;
        }
      }
      QVERIFY2(dark > 200, qPrintable(name));
      QVERIFY2(coloured > 500, qPrintable(name));
      // No two elements share a drawing.
      const QByteArray pixels(reinterpret_cast<const char*>(picture.constBits()),
                              picture.sizeInBytes());
      QVERIFY2(!seen.contains(pixels), qPrintable(name));
      seen.insert(pixels);
    }
    QCOMPARE(seen.size(), 46);
  }

  // A picture drawn at half size is the whole drawing made smaller, not a part of it: its dark
  // lines lie where those of the full picture, scaled down, lie.
  void picturesScaleAndUnknownNumbersGiveNone() {
    const QImage half = druck::ElementPicture(2101, 0.5);
    QCOMPARE(half.size(), druck::kElementPictureSize / 2);
    const QImage reference = druck::ElementPicture(2101).scaled(
        half.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPointF drawn = darkCentre(half);
    const QPointF expected = darkCentre(reference);
    QVERIFY2(QLineF(drawn, expected).length() < 3,
             qPrintable(QString("%1,%2 instead of %3,%4")
                            .arg(drawn.x()).arg(drawn.y()).arg(expected.x()).arg(expected.y())));
    QVERIFY(druck::ElementPicture(1606).isNull());
    QVERIFY(druck::ElementPicture(0).isNull());
  }

 private:
  static QPointF darkCentre(const QImage& image) {
    QPointF sum;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y).lightness() < 120) {
          sum += QPointF(x, y);
          ++count;
        }
      }
    }
    return count > 0 ? sum / count : QPointF(-100, -100);
  }
};

QTEST_MAIN(ElementPicturesTest)
#include "element_pictures_test.moc"
