// Acting on a window once it shows, for modal dialogs opened deep inside a click.
#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `action` once `window` is shown.
inline void whenShown(QWidget* window, std::function<void()> action) {
  auto* timer = new QTimer(window);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, window, [timer, window, action] {
    if (!window->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start();
}
