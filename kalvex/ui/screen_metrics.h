// The screen facts the project model needs, from Qt: caption and menu-bar heights and the
// available area of the screen nearest a point.
#pragma once

#include <QPointer>
#include <QWidget>

#include "project/project.h"

namespace kalvex {

class TQtScreenMetrics : public TScreenMetrics {
 public:
  TQtScreenMetrics();
  int captionHeight() const override { return m_captionHeight; }
  int menuBarHeight() const override { return m_menuBarHeight; }
  // Just below `m_topBar`'s frame while it is shown (its tool bar and the window manager's real
  // caption included), else the caption and menu bar heights.
  int newWindowTop() const override;
  WindowRect availableScreenNear(int x, int y) const override;

  // The main window: new worksheets open below it rather than over its menu and tool bar.
  void placeBelow(const QWidget* topBar) { m_topBar = topBar; }

 private:
  int m_captionHeight;
  int m_menuBarHeight;
  QPointer<const QWidget> m_topBar;
};

}  // namespace kalvex
