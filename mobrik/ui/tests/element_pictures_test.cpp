// Pictures of every element kind and of the two shipped examples, drawn with the shipped library
// and saved as PNG files for a reviewer (into $MOBRIK_PICTURE_DIR, else "pictures" in the working
// folder).  Each picture is also checked where its element must leave ink or fill: the points
// are worked out from the element's dimensions and the view (origin (150, 110), 150 pixels per
// metre), not read from the drawing.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <numbers>

#include "task/task_file.h"
#include "ui/main_window.h"
#include "ui/mechanism_view.h"
#include "ui/task_document.h"
#include "ui/tests/ui_test_support.h"

using namespace mobrik;

namespace {

constexpr double kPi = std::numbers::pi;
const ViewSettings kView{150, 110, 150, 150};
const QSize kArea(300, 220);

QString pictureFolder() {
  const QByteArray folder = qgetenv("MOBRIK_PICTURE_DIR");
  const QString path = folder.isEmpty() ? QDir::current().filePath("pictures") : QString(folder);
  QDir().mkpath(path);
  return path;
}

QPoint pixel(double y, double z) {
  return {int(std::floor(kView.centerx0 + y * kView.coefscale0 + 0.5)),
          int(std::floor(kView.centery0 - z * kView.coefscaley0 + 0.5))};
}

bool navyAt(const QImage& image, QPoint p) {
  const QColor c = image.pixelColor(p);
  return c.red() < 40 && c.green() < 40 && c.blue() > 100 && c.blue() < 160;
}

bool backgroundAt(const QImage& image, QPoint p) {
  return image.pixelColor(p) == QColor(0, 0, 255);
}

// A line of the element colour passes within `radius` pixels.
bool inkNear(const QImage& image, QPoint p, int radius = 2) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const QColor c = image.pixelColor(p + QPoint(dx, dy));
      if (c.red() > 120 && c.green() > 120) return true;
    }
  }
  return false;
}

template <typename T>
T& add(TMechanism& task) {
  auto element = std::make_unique<T>();
  T& ref = *element;
  task.AddElement(std::move(element));
  return ref;
}

template <typename T>
T& join(TMechanism& task, int bd1, double x1, double y1, int bd2, double x2, double y2) {
  T& c = add<T>(task);
  c.bd1 = bd1;
  c.rp1x = x1;
  c.rp1y = y1;
  c.bd2 = bd2;
  c.rp2x = x2;
  c.rp2y = y2;
  return c;
}

}  // namespace

class ElementPicturesTest : public QObject {
  Q_OBJECT

  TTaskDocument document;

  // Draws the document's task, saves it as NAME.png and returns the picture.
  QImage draw(const QString& name) {
    document.rebuildShapes();
    QImage image(kArea, QImage::Format_RGB32);
    {
      QPainter painter(&image);
      const bool drawn = DrawMechanism(painter, document, kView, kArea);
      if (!drawn) qWarning("%s could not be drawn", qPrintable(name));
    }
    const QString path = QDir(pictureFolder()).filePath(name + ".png");
    if (!image.save(path)) qWarning("cannot write %s", qPrintable(path));
    return image;
  }

  void fresh() { document.task.Clear(); }

 private slots:
  void initTestCase() {
    QVERIFY(!LoadConstants(shippedData(), document.task.Constants()));
    const ShapeLibraryResult library = LoadShapeLibrary(shippedData());
    QVERIFY2(!library.failure, library.detail.c_str());
    document.library = library.library;
    qInfo("pictures in %s", qPrintable(pictureFolder()));
  }

  void init() { fresh(); }

  // A brick of length 0.8 (along its own Y) and height 0.3, turned 30 degrees: filled inside,
  // background just beyond its end.
  void brick() {
    TBrick& brick = add<TBrick>(document.task);
    brick.a = 0.8;
    brick.b = 0.3;
    brick.ang = kPi / 6;
    // 0.3 m along its own Y axis turned 30 degrees: (-0.15, 0.26).
    const QImage image = draw("brick");
    QVERIFY(navyAt(image, pixel(-0.3 * 0.5, 0.3 * std::cos(kPi / 6))));
    QVERIFY(backgroundAt(image, pixel(-0.5 * 0.5, 0.5 * std::cos(kPi / 6))));
  }

  // A disk and a ring of semi-axes 0.4 (along its own Y) and 0.25: the disk is filled, the ring
  // an outline; both show their edge at 0.25 m across.
  void diskAndRing() {
    TWheel& disk = add<TWheel>(document.task);
    disk.a = 0.4;
    disk.b = 0.25;
    QImage image = draw("disk");
    QVERIFY(navyAt(image, pixel(0.12, 0.1)));
    QVERIFY(inkNear(image, pixel(-0.25, 0.0)));
    QVERIFY(inkNear(image, pixel(0.0, -0.4)));
    disk.wtype = TWheel::kRing;
    image = draw("ring");
    QVERIFY(backgroundAt(image, pixel(0.12, 0.1)));
    QVERIFY(inkNear(image, pixel(-0.25, 0.0)));
  }

  // A pendulum of length 0.6 turned -90 degrees, its centre of mass at (-0.3, -0.35) (clear of
  // the axes): the rod points along +X, the eye at (0.3, -0.35).
  void pendulum() {
    TPendulum& pendulum = add<TPendulum>(document.task);
    pendulum.l = 0.6;
    pendulum.rb = 0.15;
    pendulum.rs = 0.05;
    pendulum.r2 = -0.3;
    pendulum.r3 = -0.35;
    pendulum.ang = -kPi / 2;
    const QImage image = draw("pendulum");
    QVERIFY(navyAt(image, pixel(-0.3, -0.35)));
    QVERIFY(inkNear(image, pixel(0.0, -0.35)));         // the rod
    QVERIFY(inkNear(image, pixel(0.3 + 0.05, -0.35)));  // the eye's far edge
    QVERIFY(backgroundAt(image, pixel(0.3, -0.35)));    // inside the eye
  }

  // Rotational joints, their pins at (0, -0.35) clear of the axes: to the ground with a hatched
  // support under the pin (0.15 m down), between two bodies a pin alone; with a torque the arc
  // of 0.09 m passes over the pin.
  void rotationalJoints() {
    constexpr double z = -0.35;
    TBrick& bar = add<TBrick>(document.task);
    bar.a = 1.0;
    bar.b = 0.06;
    bar.r3 = z + 0.5;
    join<TRotateHinge>(document.task, 0, 0.0, z, 1, 0.0, -0.5);
    QImage image = draw("joint-ground");
    QVERIFY(inkNear(image, pixel(0.0, z - 0.15)));
    QVERIFY(inkNear(image, pixel(0.05, z)));
    QVERIFY(!inkNear(image, pixel(0.0, z + 0.09), 1));

    add<TAnaliticTorque>(document.task).torqueowner = 2;
    image = draw("joint-ground-torque");
    QVERIFY(inkNear(image, pixel(0.0, z - 0.15)));
    QVERIFY(inkNear(image, pixel(0.0, z + 0.09), 1));

    fresh();
    TBrick& first = add<TBrick>(document.task);
    first.a = 0.6;
    first.b = 0.06;
    first.r2 = -0.3;
    first.r3 = z;
    first.ang = -kPi / 2;
    TBrick& second = add<TBrick>(document.task);
    second.a = 0.6;
    second.b = 0.06;
    second.r2 = 0.3 * std::sqrt(0.5);
    second.r3 = z + 0.3 * std::sqrt(0.5);
    second.ang = -kPi / 4;  // from the pin up to the right
    join<TRotateHinge>(document.task, 1, 0.0, 0.3, 2, 0.0, -0.3);
    image = draw("joint");
    QVERIFY(inkNear(image, pixel(0.05, z)));
    QVERIFY(!inkNear(image, pixel(0.0, z - 0.15), 1));
    QVERIFY(!inkNear(image, pixel(0.09, z), 1));

    // The joint turns with its first body (-90 degrees): the arc over the pin, from -20 to 200
    // degrees of its own, now runs from -110 to 110 degrees: it passes 0.09 m to the right of the
    // pin, not to its left.
    add<TGraphicTorque>(document.task).torqueowner = 3;
    image = draw("joint-torque");
    QVERIFY(inkNear(image, pixel(0.09, z), 1));
    QVERIFY(!inkNear(image, pixel(-0.09, z), 1));
  }

  // The guide stays with the first body; the slider (0.4 long) sits at the second body's point
  // 0.3 m along the guide, which runs at 20 degrees.
  void translationalJoint() {
    TBrick& base = add<TBrick>(document.task);
    base.a = 0.1;
    base.b = 0.1;
    base.r2 = -0.6;
    TBrick& carriage = add<TBrick>(document.task);
    carriage.a = 0.1;
    carriage.b = 0.1;
    const double g = kPi / 9;
    carriage.r2 = -0.6 + 0.3 * std::cos(g);
    carriage.r3 = 0.3 * std::sin(g);
    TTranslationalHinge& joint = join<TTranslationalHinge>(document.task, 1, 0, 0, 2, 0, 0);
    joint.angle1 = g;
    joint.angle2 = g;
    joint.l1 = 1.4;
    joint.h1 = 0.2;
    joint.l2 = 0.4;
    joint.h2 = 0.2;
    const QImage image = draw("translational-joint");
    // The guide's far end: 0.7 m along the guide from the first point.
    QVERIFY(inkNear(image, pixel(-0.6 + 0.7 * std::cos(g), 0.7 * std::sin(g))));
    // The slider's leading edge: 0.2 m beyond the second point, 0.2 m short of the guide's end.
    QVERIFY(
        inkNear(image, pixel(carriage.r2 + 0.2 * std::cos(g), carriage.r3 + 0.2 * std::sin(g))));
  }

  // A spring from the ground at (-0.6, 0) to a body at (0.5, 0.3): stretched to their distance,
  // its zigzag 0.15 m (rspr) to either side of the line.
  void springAndForces() {
    TWheel& body = add<TWheel>(document.task);
    body.a = 0.12;
    body.b = 0.12;
    body.r2 = 0.5;
    body.r3 = 0.3;
    join<TSpring>(document.task, 0, -0.6, 0.0, 1, 0.0, 0.0);
    QImage image = draw("spring");
    const double dy = 1.1, dz = 0.3, length = std::hypot(dy, dz);
    const double uy = dy / length, uz = dz / length;  // along the spring
    // The first peak: 0.17 of the length along, 0.15 to the right looking from the first end to
    // the second; the left side there is clear.
    QVERIFY(inkNear(image, pixel(-0.6 + 0.17 * dy + 0.15 * uz, 0.17 * dz - 0.15 * uy)));
    QVERIFY(!inkNear(image, pixel(-0.6 + 0.17 * dy - 0.15 * uz, 0.17 * dz + 0.15 * uy), 1));
    QVERIFY(inkNear(image, pixel(-0.6 + 0.05 * dy, 0.05 * dz)));  // the straight end

    fresh();
    TWheel& other = add<TWheel>(document.task);
    other.a = 0.12;
    other.b = 0.12;
    other.r2 = 0.5;
    other.r3 = 0.3;
    join<TAnaliticForce>(document.task, 0, -0.6, 0.0, 1, 0.0, 0.0);
    image = draw("analytic-force");
    // The arrowheads point outwards: their barbs lie 0.12 of the length inside each end.
    QVERIFY(inkNear(image, pixel(0.5 - 0.12 * dy + 0.04 * uz, 0.3 - 0.12 * dz - 0.04 * uy)));
    QVERIFY(inkNear(image, pixel(-0.6 + 0.12 * dy + 0.04 * uz, 0.12 * dz - 0.04 * uy)));
    document.task.Clear();
    TWheel& third = add<TWheel>(document.task);
    third.r2 = 0.5;
    join<TGraphicForce>(document.task, 0, -0.6, 0.0, 1, 0.0, 0.0);
    image = draw("graphic-force");
    QVERIFY(inkNear(image, pixel(-0.3, 0.0)));
  }

  // The shipped examples in the main window, as a user opens them.
  void shippedExamples() {
    for (const char* name : {"fourbar", "pendulum"}) {
      TAnsweringDialogs dialogs;
      TSDIAppForm window(dialogs);
      QVERIFY(window.startUp(shippedData()));
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QVERIFY(window.openTask(example((std::string(name) + ".msf").c_str())));
      QVERIFY(dialogs.messages.empty());
      const QString path = QDir(pictureFolder()).filePath(QString("example-%1.png").arg(name));
      QVERIFY(window.grab().save(path));
    }
  }
};

QTEST_MAIN(ElementPicturesTest)
#include "element_pictures_test.moc"
