// The main window opens with its caption and the menus of its menu bar.
#include <QMenuBar>
#include <QTest>

#include "ui/main_window.h"

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsCaptionAndMenus() {
    kalvex::TMainForm window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QString("Kalvex : "));
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) titles << action->text();
    QCOMPARE(titles, (QStringList{"&File", "&Project", "Work&sheet", "&Window", "&Options", "Help"}));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
