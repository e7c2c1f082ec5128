// Helpers of the tool windows' tests: steps run inside a modal window once it is on the screen
// (also a window opened from inside another one), the menu items, and reading a printed PDF.
#pragma once

#include "ui/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace druck {

// Runs `steps` as soon as `window` is the modal window on the screen, then closes a dialog the
// steps left open (also when a check inside them failed); `done` tells afterwards whether they
// ran.  Polls, so a window opened from inside another modal window is found too.
struct WhenShown {
  std::shared_ptr<bool> done = std::make_shared<bool>(false);

  WhenShown(QWidget* window, std::function<void()> steps) {
    auto* timer = new QTimer(window);
    timer->setInterval(5);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, window,
                     [window, timer, waited, steps = std::move(steps), flag = done] {
                       if (++*waited > 2000) {
                         timer->deleteLater();
                         return;
                       }
                       if (!window->isVisible() || QApplication::activeModalWidget() != window) {
                         return;
                       }
                       timer->stop();
                       timer->deleteLater();
                       *flag = true;
                       steps();
                       if (auto* dialog = qobject_cast<QDialog*>(window)) {
                         if (dialog->isVisible()) dialog->reject();
                       }
                     });
    timer->start();
  }
};

inline QAction* calculateItem(TMyWindow& window, const QString& text) {
  for (QAction* top : window.menuBar()->actions()) {
    if (top->text() != "&Calculate") continue;
    for (QAction* action : top->menu()->actions()) {
      if (action->text() == text) return action;
    }
  }
  return nullptr;
}

// The output of a poppler tool run on a PDF ("pdfinfo", "pdftotext").
inline QString poppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(20000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace druck
