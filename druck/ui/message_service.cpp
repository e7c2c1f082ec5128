// Message boxes on the screen.
#include "ui/message_service.h"

#include <QMessageBox>

namespace druck {
namespace {

class ScreenMessageService : public MessageService {
 public:
  // The static QMessageBox calls block until the box is closed. An icon that is neither Error nor
  // Warning shows as information.
  void inform(QWidget* parent, const Message& message) override {
    if (message.icon == MessageIcon::Error) {
      QMessageBox::critical(parent, "Error", MessageText(message));
    } else if (message.icon == MessageIcon::Warning) {
      QMessageBox::warning(parent, "Warning", MessageText(message));
    } else {
      QMessageBox::information(parent, "Information", MessageText(message));
    }
  }

  Answer ask(QWidget* parent, const QString& title, const QString& text,
             Answer defaultAnswer) override {
    // Any default other than Yes or No becomes the Cancel button.
    const auto button = [](Answer answer) {
      switch (answer) {
        case Answer::Yes: return QMessageBox::Yes;
        case Answer::No: return QMessageBox::No;
        default: return QMessageBox::Cancel;
      }
    };
    const QMessageBox::StandardButton chosen =
        QMessageBox::question(parent, title, text,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                              button(defaultAnswer));
    // Any result but Yes or No counts as Cancel.
    if (chosen == QMessageBox::Yes) return Answer::Yes;
    if (chosen == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
  }
};

}  // namespace

// A function-local static: one service for the whole program, built on first call.
MessageService& ScreenMessages() {
  static ScreenMessageService service;
  return service;
}

QString MessageText(const Message& message) { return QString::fromStdString(message.text); }

}  // namespace druck
