// Answers voltari's message boxes from a script and records every box asked, so that a test never
// waits on a modal window.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QStringList>

#include "ui/message_boxes.h"

class ScriptedMessageBoxes : public voltari::MessageBoxes {
 public:
  ScriptedMessageBoxes() { voltari::setMessageBoxes(this); }
  ~ScriptedMessageBoxes() override { voltari::setMessageBoxes(nullptr); }

  // Answers for the next boxes, in order; a box beyond the script is answered with OK (or, without
  // an OK button, with the escape answer NoButton).
  QList<QMessageBox::StandardButton> answers;
  QStringList asked;
  QList<QMessageBox::Icon> icons;

  QMessageBox::StandardButton ask(QWidget*, QMessageBox::Icon icon, const QString&,
                                  const QString& text,
                                  QMessageBox::StandardButtons buttons) override {
    asked << text;
    icons << icon;
    if (!answers.isEmpty()) return answers.takeFirst();
    return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
  }
};
