// The main window opens with its caption and the menus of its menu bar.
#include <QMenuBar>
#include <QTest>

#include "ui/main_window.h"

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsCaptionAndMenus() {
    druck::TMyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QString("Strelo 5.0"));
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) titles << action->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Table", "&Flow Medium", "&Pipe",
                                  "&Calculate", "&Extras", "&Help"}));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
