// The main menu opens with its caption in the 640 x 480 working area, and Quit closes it.
#include <QPushButton>
#include <QTest>

#include "ui/main_window.h"

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsCaptionAndQuits() {
    voltari::TMain_Form window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QString("Voltari"));
    QCOMPARE(window.size(), QSize(640, 480));
    auto* quit = window.findChild<QPushButton*>("QuitButton");
    QVERIFY(quit != nullptr);
    QTest::mouseClick(quit, Qt::LeftButton);
    QVERIFY(!window.isVisible());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
