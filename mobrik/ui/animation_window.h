// An animation window: one more view of the mechanism with its own origin and scale, a tool bar
// to move and zoom it (hold a button; the right mouse button goes the other way) and to copy the
// picture to the clipboard.  Arrow keys pan and the keypad's + and - zoom.
#pragma once

#include <QWidget>

#include "model/mechanism.h"

namespace mobrik {

class TTaskDocument;
class TMechanismView;
class THoldButton;

class TAnimationWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TAnimationWindow(TTaskDocument& document, QWidget* parent = nullptr);

  TMechanismView* view() const { return m_view; }
  // Copies the drawing area (without the tool bar) to the clipboard as a picture.
  void CopyToClipboard();
  // Ends the repeat of a held button.
  void stopHolding();

 signals:
  void closed(mobrik::TAnimationWindow* window);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TMechanismView* m_view;
  QList<THoldButton*> m_holdButtons;
};

// The pixel geometry of a window placed in the reference screen of 800 x 600 pixels on a screen
// of `screen` size: left and width scaled by screen width / 800, top and height by
// height / 600, truncated.
QRect PlacementOnScreen(const WindowPlacement& placement, const QSize& screen);

}  // namespace mobrik
