// The program-wide error display and the application object that routes exceptions to it.
#include "ui/error_display.h"

#include <QPointer>

#include <cstdio>
#include <exception>
#include <vector>

#include "ui/message_boxes.h"

namespace voltari {
namespace {

// The QPointer becomes null when its owner is destroyed, which is how an action's lifetime follows
// its owner.
struct ErrorAction {
  QPointer<QObject> owner;
  std::function<void()> action;
};

// A function-local static is created on first use, so registering from any constructor finds the
// list ready.
std::vector<ErrorAction>& errorActions() {
  static std::vector<ErrorAction> actions;
  return actions;
}

}  // namespace

void showProgramError(QWidget* parent) {
  askWarning(parent, kProgramErrorText, QMessageBox::Ok);
  auto& actions = errorActions();
  // Actions of destroyed owners are dropped before running. A copy is run so an action that
  // registers another does not disturb the loop, and owners are checked again because an earlier
  // action may destroy one.
  std::erase_if(actions, [](const ErrorAction& a) { return a.owner.isNull(); });
  const std::vector<ErrorAction> current = actions;
  for (const ErrorAction& a : current) {
    if (!a.owner.isNull()) a.action();
  }
}

void onProgramError(QObject* owner, std::function<void()> action) {
  errorActions().push_back({owner, std::move(action)});
}

VoltariApplication::VoltariApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VoltariApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "voltari: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "voltari: unknown failure\n");
  }
  // This runs only after an exception was caught; false reports the event as not handled.
  try {
    showProgramError(QApplication::activeWindow());
  } catch (...) {
    // Showing the message failed as well; nothing more can be told.
  }
  return false;
}

}  // namespace voltari
