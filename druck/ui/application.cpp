// Starting druck.
#include "ui/application.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "ui/main_window.h"
#include "ui/project_commands.h"
#include "ui/settings_store.h"
#include "ui/splash_screen.h"

namespace druck {

int runApplication(int argc, char** argv) {
  QString screenshot;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--screenshot") == 0) {
      screenshot = QString::fromLocal8Bit(argv[i + 1]);
    }
  }
  // A screenshot needs no screen: without a display the picture is rendered offscreen.
  if (!screenshot.isEmpty() && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("druck");
  // Relative names on the command line are taken from the folder the program was started in.
  const QString startFolder = QDir::currentPath();
  QStringList arguments = QApplication::arguments().mid(1);
  if (const qsizetype at = arguments.indexOf("--screenshot"); at >= 0) arguments.remove(at, 2);
  const QString project = ProjectFileFromArguments(arguments, startFolder);

  // The start-up window stands while the windows are made, and goes before the main window
  // appears.
  std::optional<TSplashScreen> splash;
  if (screenshot.isEmpty()) {
    splash.emplace();
    splash->show();
    QApplication::processEvents();
  }
  QtSettingsStore settings;
  TMyWindow window;
  // A screenshot shows the program as it starts for the first time, whatever a user stored.
  if (screenshot.isEmpty()) window.setSettingsStore(&settings);
  splash.reset();
  window.show();
  if (!screenshot.isEmpty()) {
    if (!project.isEmpty()) window.projectCommands().OpenProjectFile(project);
    QApplication::processEvents();
    return window.grab().save(screenshot, "PNG") ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  // The project opens once the windows are on the screen, so that a message has its place.
  if (!project.isEmpty()) {
    QTimer::singleShot(0, &window, [&window, project] {
      window.projectCommands().OpenProjectFile(project);
    });
  }
  return QApplication::exec();
}

}  // namespace druck
