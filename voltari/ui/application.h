// Starting voltari: the application object, the program settings, the main window and the
// command-line options.
#pragma once

#include <QString>

#include "settings/program_settings.h"

namespace voltari {

// Runs the program.  "--screenshot FILE" renders the main window to a PNG file and exits
// (status 0 when the file was written); other arguments belong to the program itself.
int runApplication(int argc, char** argv);

// Reads the settings a run starts with: "options.ini" in `startFolder` (the folder current at
// start-up) and the test-mode access code from the instructor's configuration file `configFile`
// (section TestMode, key AccessCode; the default code when missing or not three digits).
void loadStartupSettings(ProgramSettings& settings, const QString& startFolder,
                         const QString& configFile);

// Numbers in "." notation and English day and month names whatever the system's locale: the C
// library's numeric and time conventions and Qt's default locale become those of the C locale.
void useProgramLocale();

// The instructor's configuration file: voltari.ini in the user's configuration folder.
QString instructorConfigFile();

}  // namespace voltari
