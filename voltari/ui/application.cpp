// Starting voltari.
#include "ui/application.h"

#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QStringList>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

#include "settings/data_location.h"
#include "ui/error_display.h"
#include "ui/loading_form.h"
#include "ui/main_window.h"
#include "ui/program_context.h"
#include "ui/program_icon.h"
#include "ui/window_placement.h"

namespace voltari {

void loadStartupSettings(ProgramSettings& settings, const QString& startFolder,
                         const QString& configFile) {
  readOptionsFile(QDir(startFolder).filePath("options.ini").toStdString(), settings);
  const QSettings config(configFile, QSettings::IniFormat);
  const std::string code =
      config.value("TestMode/AccessCode", QString::fromLatin1(kDefaultTestModeAccessCode.data(), 3))
          .toString()
          .toStdString();
  // A code that is not three digits could never be typed into the three fields.
  settings.testModeAccessCode = isValidAccessCode(code) ? code : std::string(kDefaultTestModeAccessCode);
}

void useProgramLocale() {
  std::setlocale(LC_NUMERIC, "C");
  std::setlocale(LC_TIME, "C");
  QLocale::setDefault(QLocale::c());
}

QString instructorConfigFile() {
  try {
    return QString::fromStdString((userConfigDir() / "voltari.ini").string());
  } catch (const std::exception&) {
    return QString();  // no configuration folder: the defaults hold
  }
}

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

  VoltariApplication app(argc, argv);
  // The application object has taken the system's locale; the program keeps its own conventions.
  useProgramLocale();
  QApplication::setApplicationName("voltari");
  QApplication::setWindowIcon(programIcon());
  QApplication::setFont(QFont("Arial", 10));

  // The loading window stays up while every window of the program is created.
  std::unique_ptr<TLoadingForm> loading;
  if (screenshot.isEmpty()) {
    loading = std::make_unique<TLoadingForm>();
    loading->show();
    QApplication::processEvents();
  }
  ProgramContext context;
  loadStartupSettings(context.settings, QDir::currentPath(), instructorConfigFile());
  TMain_Form window(context);
  window.adjustSize();
  placeCentred(&window);
  if (screenshot.isEmpty()) {
    window.armStartUp(loading.get());
    if (context.settings.wallpaperShown) context.setWallpaperShown(true);
  }
  window.show();
  if (!screenshot.isEmpty()) {
    QApplication::processEvents();
    return window.grab().save(screenshot, "PNG") ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  return QApplication::exec();
}

}  // namespace voltari
