// Starting kalvex.
#include "ui/application.h"

#include <QApplication>
#include <QStringList>

#include <cstdlib>
#include <cstring>

#include "project/data_location.h"
#include "project/settings.h"
#include "ui/main_window.h"
#include "ui/user_dialogs.h"

namespace kalvex {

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
  QApplication::setApplicationName("kalvex");
  TStandardDialogs dialogs;
  // Kalvex.ini is read from the program's folder first; the user's configuration folder takes
  // over when the program's folder cannot be written.
  SettingsLocation location;
  location.programDir = executableDir();
  try {
    location.userDir = userConfigDir();
  } catch (const std::exception&) {
    location.userDir = location.programDir;
  }
  TMainForm window(dialogs, TKalvexSettings(location), location.programDir);
  window.placeAtTop();
  window.show();
  window.startUp();
  if (!screenshot.isEmpty()) {
    QApplication::processEvents();
    return window.grab().save(screenshot, "PNG") ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  return QApplication::exec();
}

}  // namespace kalvex
