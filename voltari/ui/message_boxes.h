// Every message box of voltari goes through MessageBoxes, so that tests can answer them with a
// script instead of waiting on a modal window.
#pragma once

#include <QMessageBox>
#include <QString>

namespace voltari {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows a modal box and returns the button chosen (the escape button when it is closed).
  virtual QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon,
                                          const QString& title, const QString& text,
                                          QMessageBox::StandardButtons buttons) = 0;
};

// The boxes in use: real message boxes unless a test installed its own.
MessageBoxes& messageBoxes();

// Installs `boxes` (not owned) for every later box; nullptr brings back the real ones.
void setMessageBoxes(MessageBoxes* boxes);

// The kinds of box the program uses, titled as such boxes are on this system.
void showInformation(QWidget* parent, const QString& text);
QMessageBox::StandardButton askWarning(QWidget* parent, const QString& text,
                                       QMessageBox::StandardButtons buttons);
QMessageBox::StandardButton askConfirmation(QWidget* parent, const QString& text,
                                            QMessageBox::StandardButtons buttons);

}  // namespace voltari
