// View arithmetic: the default view of the main window's first drawing area (469 x 280 pixels:
// origin (234, 140), 112 pixels per metre), zoom and pan steps worked out by hand, the zoom
// limits, and the pixel range beyond which a drawing is refused.
#include "shapes/view_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mobrik {
namespace {

ViewSettings view(int x, int y, int sx, int sy) { return {x, y, sx, sy}; }

TEST(ViewGeometry, DefaultViewOfADrawingArea) {
  EXPECT_EQ(DefaultViewFor(469, 280), view(234, 140, 112, 112));
  EXPECT_EQ(DefaultViewFor(400, 301), view(200, 150, 120, 120));
  EXPECT_EQ(DefaultViewFor(0, 0), view(0, 0, 1, 1));  // a scale is never 0
}

TEST(ViewGeometry, OneZoomStep) {
  // In: 112 + round(2.8) + 1 = 116; 40 + round(1.0) + 1 = 42.  Out: 112 - 3 = 109; 40 - 1 = 39.
  EXPECT_EQ(ZoomedIn(view(10, 20, 112, 40)), view(10, 20, 116, 42));
  EXPECT_EQ(ZoomedOut(view(10, 20, 112, 40)), view(10, 20, 109, 39));
  // Halves round to even: 0.025 * 100 = 2.5 -> 2, 0.025 * 140 = 3.5 -> 4.
  EXPECT_EQ(ZoomedIn(view(0, 0, 100, 140)), view(0, 0, 103, 145));
}

TEST(ViewGeometry, ZoomStopsWithinItsLimits) {
  ViewSettings v = view(234, 140, 112, 112);
  for (int i = 0; i < 500; ++i) v = ZoomedIn(v);
  EXPECT_LE(v.coefscale0, kMaxZoomScale);
  // The step that would pass 2000 is not made.
  EXPECT_GT(v.coefscale0 + static_cast<int>(std::nearbyint(0.025 * v.coefscale0)) + 1,
            kMaxZoomScale);
  EXPECT_EQ(ZoomedIn(v), v);

  for (int i = 0; i < 500; ++i) v = ZoomedOut(v);
  EXPECT_GE(v.coefscale0, kMinZoomScale);
  EXPECT_EQ(ZoomedOut(v), v);
  // A step that would fall below 10 is undone (a scale of 10 from a file stays 10 when
  // shrinking by a rounded 2.5 % cannot move it; 9 from a file cannot zoom out at all).
  EXPECT_EQ(ZoomedOut(view(0, 0, 9, 9)), view(0, 0, 9, 9));
  EXPECT_EQ(ZoomedIn(view(0, 0, 2500, 2500)), view(0, 0, 2500, 2500));
}

TEST(ViewGeometry, PanByAFortiethOfTheDefaultOrigin) {
  const ViewSettings home = view(234, 140, 112, 112);
  // 0.025 * 234 = 5.85 -> 6; 0.025 * 140 = 3.5 -> 4; up means a smaller row.
  EXPECT_EQ(Panned(home, home, 1, 0), view(240, 140, 112, 112));
  EXPECT_EQ(Panned(home, home, -1, 0), view(228, 140, 112, 112));
  EXPECT_EQ(Panned(home, home, 0, 1), view(234, 136, 112, 112));
  EXPECT_EQ(Panned(view(0, 0, 5, 5), home, 0, -1), view(0, 4, 5, 5));
}

TEST(ViewGeometry, ProjectionAndThePixelRangeOfADrawing) {
  const ViewSettings v = view(234, 140, 2000, 1000);
  const PixelPoint p = ToPixels({0.5, 0.25}, v);
  EXPECT_DOUBLE_EQ(p.column, 1234.0);
  EXPECT_DOUBLE_EQ(p.row, -110.0);
  // A body 10 km from the origin: refused at 2000 pixels per metre, drawn at 112.
  EXPECT_FALSE(Drawable(ToPixels({10000.0, 0.0}, v)));
  EXPECT_FALSE(Drawable(ToPixels({0.0, -10000.0}, view(234, 140, 2000, 2000))));
  EXPECT_TRUE(Drawable(ToPixels({10000.0, 0.0}, view(234, 140, 112, 112))));
  EXPECT_FALSE(Drawable({std::nan(""), 0.0}));
}

}  // namespace
}  // namespace mobrik
