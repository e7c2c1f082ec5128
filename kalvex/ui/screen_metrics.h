// The screen facts the project model needs, from Qt: caption and menu-bar heights and the
// available area of the screen nearest a point.
#pragma once

#include "project/project.h"

namespace kalvex {

class TQtScreenMetrics : public TScreenMetrics {
 public:
  TQtScreenMetrics();
  int captionHeight() const override { return m_captionHeight; }
  int menuBarHeight() const override { return m_menuBarHeight; }
  WindowRect availableScreenNear(int x, int y) const override;

 private:
  int m_captionHeight;
  int m_menuBarHeight;
};

}  // namespace kalvex
