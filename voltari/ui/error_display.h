// The program-wide error display: every failure that no command handles itself ends here, as one
// warning, and the command that raised it stops.
#pragma once

#include <functional>

#include <QApplication>

namespace voltari {

// The text of the program-wide error message.
inline constexpr const char* kProgramErrorText =
    "There is a problem with the selected drive,(full,no disk,etc.).";

// Shows the program-wide error message, then runs the actions registered with onProgramError.
void showProgramError(QWidget* parent = nullptr);

// Registers an action to run after every program-wide error message (e.g. a window resetting the
// state it showed).  The action lives as long as `owner`.
void onProgramError(QObject* owner, std::function<void()> action);

// The application object: an exception escaping an event handler is shown as the program-wide error
// instead of crossing the event loop.
class VoltariApplication : public QApplication {
 public:
  VoltariApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace voltari
