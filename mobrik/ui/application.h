// Starting mobrik: the application object, the main window and the command-line options.
#pragma once

namespace mobrik {

// Runs the program.  "--screenshot FILE" renders the main window to a PNG file and exits
// (status 0 when the file was written); other arguments belong to the program itself.
int runApplication(int argc, char** argv);

}  // namespace mobrik
