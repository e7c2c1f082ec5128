// Every message box of druck goes through a MessageService, so a test can answer the boxes
// instead of waiting on a modal window.
#pragma once

#include "engine/messages.h"

#include <QString>

class QWidget;

namespace druck {

enum class Answer { Yes, No, Cancel };

class MessageService {
 public:
  virtual ~MessageService() = default;
  // A message with its icon (error or information) and an OK button.
  virtual void inform(QWidget* parent, const Message& message) = 0;
  // A question with the buttons Yes, No and Cancel; `defaultAnswer` is the default button.
  virtual Answer ask(QWidget* parent, const QString& title, const QString& text,
                     Answer defaultAnswer) = 0;
};

// The message boxes on the screen.
MessageService& ScreenMessages();

// The text of a message as a window shows it (the engine's texts are UTF-8 with '\n' breaks).
QString MessageText(const Message& message);

}  // namespace druck
