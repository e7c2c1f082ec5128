// Press-and-hold buttons of the views.
#include "ui/hold_button.h"

#include <QMouseEvent>

namespace mobrik {

// The timeout handler checks the direction because stop() sets it to 0; a timeout that arrives
// after stop() then emits nothing.
THoldButton::THoldButton(QWidget* parent) : QToolButton(parent) {
  m_timer.setInterval(kRepeatMs);
  connect(&m_timer, &QTimer::timeout, this, [this] {
    if (m_direction != 0) emit step(m_direction);
  });
}

void THoldButton::stop() {
  m_timer.stop();
  m_direction = 0;
  setDown(false);
}

void THoldButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
    event->ignore();
    return;
  }
  event->accept();
  // Left gives +1 and right gives -1. This direction is also what mouseReleaseEvent uses to tell
  // which button started the repeat.
  m_direction = event->button() == Qt::LeftButton ? 1 : -1;
  setDown(true);
  m_timer.start();
  // The first step comes at the press itself. The timer's first step follows 30 ms later.
  emit step(m_direction);
}

void THoldButton::mouseReleaseEvent(QMouseEvent* event) {
  // Only releasing the button that started the repeat ends it; releasing the other mouse button
  // meanwhile lets the repeat go on.
  if ((event->button() == Qt::LeftButton && m_direction > 0) ||
      (event->button() == Qt::RightButton && m_direction < 0)) {
    stop();
  }
  event->accept();
}

// Hiding or disabling the button ends the repeat, because the release may then never reach this
// button.
void THoldButton::hideEvent(QHideEvent* event) {
  stop();
  QToolButton::hideEvent(event);
}

void THoldButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange && !isEnabled()) stop();
  QToolButton::changeEvent(event);
}

}  // namespace mobrik
