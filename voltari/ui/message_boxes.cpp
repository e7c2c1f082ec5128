// Real message boxes, and the switch that lets tests answer them instead.
#include "ui/message_boxes.h"

namespace voltari {
namespace {

// The default boxes: a modal QMessageBox built on the stack for each question.
class RealMessageBoxes : public MessageBoxes {
 public:
  QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                  const QString& text,
                                  QMessageBox::StandardButtons buttons) override {
    QMessageBox box(icon, title, text, buttons, parent);
    // For standard buttons, exec() returns the chosen button's value as an int, so the cast gives
    // it back as a StandardButton.
    return static_cast<QMessageBox::StandardButton>(box.exec());
  }
};

// The test-installed boxes, not owned; null means the real ones are used.
MessageBoxes* installed = nullptr;

}  // namespace

MessageBoxes& messageBoxes() {
  // Created on the first call and kept until the program ends.
  static RealMessageBoxes real;
  return installed != nullptr ? *installed : real;
}

void setMessageBoxes(MessageBoxes* boxes) { installed = boxes; }

void showInformation(QWidget* parent, const QString& text) {
  // Offers OK alone, so the answer is not needed.
  messageBoxes().ask(parent, QMessageBox::Information, "Information", text, QMessageBox::Ok);
}

QMessageBox::StandardButton askWarning(QWidget* parent, const QString& text,
                                       QMessageBox::StandardButtons buttons) {
  return messageBoxes().ask(parent, QMessageBox::Warning, "Warning", text, buttons);
}

QMessageBox::StandardButton askConfirmation(QWidget* parent, const QString& text,
                                            QMessageBox::StandardButtons buttons) {
  // Titled "Confirm"; the caller chooses which buttons are offered.
  return messageBoxes().ask(parent, QMessageBox::Question, "Confirm", text, buttons);
}

}  // namespace voltari
