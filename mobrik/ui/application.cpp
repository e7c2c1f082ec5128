// Starting mobrik.
#include "ui/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formula/real_text.h"
#include "task/data_location.h"
#include "task/user_settings.h"
#include "ui/language.h"
#include "ui/main_window.h"

namespace mobrik {

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine line;
  QStringList words;
  // Index 0, the program name, is skipped; the word after an option is taken as its value even
  // when it begins with "--", and the first error ends the parse.
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--screenshot" || argument == "--frame") {
      if (i + 1 >= arguments.size()) {
        line.error = argument + " needs a value";
        return line;
      }
      const QString value = arguments[++i];
      if (argument == "--screenshot") {
        line.screenshot = value;
      } else {
        line.frame = ParseReal(value.toStdString());
        // The time must parse as a real and not be negative, so "--frame -1" is refused.
        if (!line.frame || *line.frame < 0.0) {
          line.error = "--frame needs a time in seconds, not \"" + value + "\"";
          return line;
        }
      }
    } else {
      words << argument;
    }
  }
  // Checked after the loop, so the two options may come in either order.
  if (line.frame && line.screenshot.isEmpty()) line.error = "--frame goes with --screenshot";
  // Words are joined with single blanks, e.g. "my" and "task.mbr" give "my task.mbr", then made
  // absolute against the current folder.
  if (!words.isEmpty()) line.task = QFileInfo(words.join(' ')).absoluteFilePath();
  return line;
}

void ApplyStoredLanguage(const SettingsFolders& folders) {
  // A missing or unreadable language file gives English.
  SetLanguage(TUserSettings(folders).LoadLanguage().value_or(Language::English));
}

int runApplication(int argc, char** argv) {
  // argv is scanned before QApplication exists because the platform has to be set before it is
  // built; the full parse follows on Qt's own argument list.
  bool screenshotWanted = false;
  for (int i = 1; i < argc; ++i)
    screenshotWanted = screenshotWanted || std::strcmp(argv[i], "--screenshot") == 0;
  // A screenshot needs no screen: without a display the picture is rendered offscreen.
  if (screenshotWanted && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("mobrik");
  const CommandLine line = ParseCommandLine(QApplication::arguments());
  if (!line.error.isEmpty()) {
    std::fprintf(stderr, "mobrik: %s\n", line.error.toLocal8Bit().constData());
    // Status 2 marks a malformed command line, apart from EXIT_FAILURE.
    return 2;
  }
  // Without a user to answer them, messages go to the standard error.
  TConsoleDialogs console;
  // `console` is declared beside the reference, so it lives as long as `dialogs` may point to it.
  TUserDialogs& dialogs = line.screenshot.isEmpty() ? ScreenDialogs() : console;

  // A user's session starts in the stored language and keeps the recent files; a screenshot
  // neither reads nor writes any setting.
  std::optional<SettingsFolders> settings;
  if (line.screenshot.isEmpty()) {
    settings = DefaultSettingsFolders();
    ApplyStoredLanguage(*settings);
  }
  TSDIAppForm window(dialogs);
  if (!window.startUp(dataDir())) return EXIT_FAILURE;
  if (settings) window.useSettings(*settings);
  // At the top left, so that the windows a task opens find room beside it.
  if (line.screenshot.isEmpty() && QGuiApplication::primaryScreen() != nullptr)
    window.move(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
  window.show();
  bool opened = true;
  // The second argument is true only in a user's session, never for a screenshot.
  if (!line.task.isEmpty()) opened = window.openTask(line.task, line.screenshot.isEmpty());
  // A user's session ends in the event loop; everything below runs only for a screenshot.
  if (line.screenshot.isEmpty()) return QApplication::exec();

  bool ok = opened;
  if (opened && line.frame) {
    if (const std::optional<QString> problem = window.showFrame(*line.frame)) {
      std::fprintf(stderr, "%s\n", problem->toLocal8Bit().constData());
      ok = false;
      // When the frame fails and the task is not running, no picture is written; otherwise the
      // picture is still saved but the status is a failure.
      if (!window.document().running) return EXIT_FAILURE;
    }
  }
  // Pending events are handled first so that the window is laid out and drawn before grab.
  QApplication::processEvents();
  const bool saved = window.grab().save(line.screenshot, "PNG");
  window.endFrame();
  return saved && ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace mobrik
