// Starting mobrik: the application object, the main window and the command line.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace mobrik {

// The command line: a task file (every argument that is not an option, joined with blanks, as
// a name with blanks may arrive in pieces), "--screenshot FILE" and "--frame T".
struct CommandLine {
  QString task;
  QString screenshot;
  std::optional<double> frame;  // simulated time in s
  QString error;                // a malformed option
};
CommandLine ParseCommandLine(const QStringList& arguments);

// The program starts in the language stored in these settings (English when none is stored).
void ApplyStoredLanguage(const struct SettingsFolders& folders);

// Runs the program: the stored language, the main window with the recent files, the task named on
// the command line (started at once when the task says so).  "--screenshot FILE" renders the
// main window (with the task drawn, and with "--frame T" at simulated time T) to a PNG file and
// exits: status 0 when the file was written; no setting is read or written then.
int runApplication(int argc, char** argv);

}  // namespace mobrik
