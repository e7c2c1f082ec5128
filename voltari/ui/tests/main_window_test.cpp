// The main menu opens with its caption in the 640 x 480 working area, opens the settings windows,
// hides the instructor buttons when the options say so, and Quit closes it.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/information_form.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/program_context.h"
#include "ui/setups_form.h"
#include "ui/test_form.h"
#include "ui/wallpaper.h"

using namespace voltari;

namespace {

// Runs `check` on the modal window the next click opens, then closes that window.
template <typename Window, typename Check>
void whenOpened(Window* window, Check check) {
  QTimer::singleShot(0, window, [window, check] {
    check();
    window->close();
  });
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsCaptionAndQuits() {
    ProgramContext context;
    TMain_Form window(context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QString("Voltari"));
    QCOMPARE(window.size(), QSize(640, 480));
    auto* quit = window.findChild<QPushButton*>("QuitButton");
    QVERIFY(quit != nullptr);
    QTest::mouseClick(quit, Qt::LeftButton);
    QVERIFY(!window.isVisible());
  }

  // The wallpaper is a window of its own that covers the screen and cannot be closed; "&Quit" must
  // still end the program instead of leaving it running behind the wallpaper.
  void quitEndsTheProgramWhileTheWallpaperIsUp() {
    ProgramContext context;
    context.setWallpaperShown(true);
    TMain_Form window(context);
    window.show();
    QVERIFY(context.wallpaper()->isVisible());
    QTimer::singleShot(0, &window, [&window] {
      QTest::mouseClick(window.findChild<QPushButton*>("QuitButton"), Qt::LeftButton);
    });
    // A guard only: the event loop ends at once when Quit ends the program.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
  }

  void opensTheSettingsWindows() {
    ProgramContext context;
    TMain_Form window(context);
    window.show();
    bool seen = false;
    whenOpened(window.scoreOptionForm(), [&] { seen = window.scoreOptionForm()->isVisible(); });
    QTest::mouseClick(window.OptionsButton, Qt::LeftButton);
    QVERIFY(seen);

    seen = false;
    whenOpened(window.informationForm(), [&] { seen = window.informationForm()->isVisible(); });
    QTest::mouseClick(window.ProgramInformationButton, Qt::LeftButton);
    QVERIFY(seen);

    QTest::mouseClick(window.AnimationSpeedSetup, Qt::LeftButton);
    QVERIFY(window.setupsForm()->isVisible());
    window.setupsForm()->close();

    seen = false;
    whenOpened(window.testForm(), [&] { seen = window.testForm()->isVisible(); });
    QTest::mouseDClick(window.BraskoLogoImage, Qt::LeftButton);
    QVERIFY(seen);
  }

  void showingTheMenuBringsBackTheAnimationInterval() {
    ProgramContext context;
    TMain_Form window(context);
    context.startGradingFlash();
    window.show();
    QCOMPARE(context.animationTimer().interval(), 2000);
  }

  void utilityButtonsOffHidesTheInstructorButtons() {
    ProgramContext context;
    context.settings.instructorButtonsShown = false;
    TMain_Form window(context);
    window.show();
    QVERIFY(!window.OptionsButton->isVisible());
    QVERIFY(!window.ProgramInformationButton->isVisible());
    QVERIFY(window.AnimationSpeedSetup->isVisible());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
