// Every element of the catalogue has its own picture, and it is a drawing, not a blank.
#include "engine/catalogue.h"
#include "ui/element_pictures.h"

#include <QSet>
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

  void picturesScaleAndUnknownNumbersGiveNone() {
    const QImage doubled = druck::ElementPicture(1601, 2.0);
    QCOMPARE(doubled.size(), druck::kElementPictureSize * 2);
    QCOMPARE(doubled.deviceIndependentSize().toSize(), druck::kElementPictureSize);
    QVERIFY(druck::ElementPicture(1606).isNull());
    QVERIFY(druck::ElementPicture(0).isNull());
  }
};

QTEST_MAIN(ElementPicturesTest)
#include "element_pictures_test.moc"
