// The arithmetic of a view of the plane: projection to pixels, the default view of a drawing
// area, and the steps of panning and zooming.
//
//   column = centerx0 + y * coefscale0        row = centery0 - z * coefscaley0
//
// Pixels are logical pixels of the drawing area; scales are pixels per metre.
#pragma once

#include "model/elements.h"
#include "shapes/element_shapes.h"

namespace mobrik {

struct PixelPoint {
  double column = 0.0;
  double row = 0.0;
};

PixelPoint ToPixels(const PlanePoint& point, const ViewSettings& view);

// The largest pixel coordinate a drawing may reach.  Shapes were once projected in 32-bit fixed
// point with nine fraction bits, which overflowed beyond 2^22 pixels (a body 10 km away at 2000
// pixels per metre); the drawing is refused there, as it was, which also keeps every coordinate
// well inside what the painter rasterizes exactly.
inline constexpr double kMaxPixelCoordinate = 4194304.0;

// Whether a pixel point can be drawn (finite and within kMaxPixelCoordinate).
bool Drawable(const PixelPoint& point);

// The default view of a drawing area of `width` x `height` pixels: the origin at its middle
// (truncated) and 0.4 height pixels per metre (truncated, at least 1).
ViewSettings DefaultViewFor(int width, int height);

// Zoom limits: zooming in stops before the X scale would pass kMaxZoomScale, zooming out before
// it would fall below kMinZoomScale.
inline constexpr int kMaxZoomScale = 2000;
inline constexpr int kMinZoomScale = 10;

// One step of zooming in: each scale grows by 2.5 % (rounded) plus 1.  The view is unchanged when
// the X scale would pass 2000.
ViewSettings ZoomedIn(const ViewSettings& view);

// One step of zooming out: each scale shrinks by 2.5 % (rounded).  The view is unchanged when the
// X scale would fall below 10.
ViewSettings ZoomedOut(const ViewSettings& view);

// One step of panning: the origin moves by 2.5 % of the default origin's coordinates (rounded)
// times `dx` and `dy` (-1, 0 or 1); a positive dy moves it up.
ViewSettings Panned(const ViewSettings& view, const ViewSettings& defaultView, int dx, int dy);

}  // namespace mobrik
