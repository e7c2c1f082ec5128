// A tool button that acts while a mouse button is held on it: once at the press, then every
// 30 ms until the release.  The left and the right mouse button step in opposite directions;
// other buttons do nothing.
#pragma once

#include <QTimer>
#include <QToolButton>

namespace mobrik {

class THoldButton : public QToolButton {
  Q_OBJECT

 public:
  static constexpr int kRepeatMs = 30;

  explicit THoldButton(QWidget* parent = nullptr);

  // Ends a repeat in progress (a message box may take the mouse release away).
  void stop();

 signals:
  void step(int direction);  // +1 for the left mouse button, -1 for the right one

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QTimer m_timer;
  int m_direction = 0;
};

}  // namespace mobrik
