// View arithmetic.  Rounding is to the nearest integer with halves to even, as the steps have
// always been rounded.
#include "shapes/view_geometry.h"

#include <algorithm>
#include <cmath>

namespace mobrik {
namespace {

// std::nearbyint follows the current rounding mode, by default to nearest with halves to even, so
// 2.5 gives 2 and 3.5 gives 4.
int rounded(double value) { return static_cast<int>(std::nearbyint(value)); }

// Scales are 16-bit unsigned in task files.
int scale(long value) { return static_cast<int>(std::clamp<long>(value, 1, 65535)); }

}  // namespace

PixelPoint ToPixels(const PlanePoint& point, const ViewSettings& view) {
  // At view (234, 140, 2000, 1000), y 0.5 m lands at column 234 + 1000 = 1234 and z 0.25 m at row
  // 140 - 250 = -110, since rows grow downward.
  return {view.centerx0 + point.y * view.coefscale0, view.centery0 - point.z * view.coefscaley0};
}

bool Drawable(const PixelPoint& point) {
  // Any comparison with NaN is false, so a NaN coordinate is never drawable.
  return std::fabs(point.column) <= kMaxPixelCoordinate &&
         std::fabs(point.row) <= kMaxPixelCoordinate;
}

ViewSettings DefaultViewFor(int width, int height) {
  ViewSettings view;
  view.centerx0 = width / 2;
  view.centery0 = height / 2;
  view.coefscale0 = std::max(1, static_cast<int>(0.4 * height));
  view.coefscaley0 = view.coefscale0;
  return view;
}

ViewSettings ZoomedIn(const ViewSettings& view) {
  ViewSettings next = view;
  next.coefscale0 = scale(view.coefscale0 + rounded(0.025 * view.coefscale0) + 1L);
  next.coefscaley0 = scale(view.coefscaley0 + rounded(0.025 * view.coefscaley0) + 1L);
  // Only the X scale is tested against the limit; the new Y scale is kept whatever it reaches.
  return next.coefscale0 > kMaxZoomScale ? view : next;
}

ViewSettings ZoomedOut(const ViewSettings& view) {
  ViewSettings next = view;
  next.coefscale0 = scale(view.coefscale0 - rounded(0.025 * view.coefscale0));
  next.coefscaley0 = scale(view.coefscaley0 - rounded(0.025 * view.coefscaley0));
  return next.coefscale0 < kMinZoomScale ? view : next;
}

ViewSettings Panned(const ViewSettings& view, const ViewSettings& defaultView, int dx, int dy) {
  ViewSettings next = view;
  // Steps come from the default view, not the current one, so a pan moves the same number of
  // pixels at any zoom.
  next.centerx0 += dx * rounded(0.025 * defaultView.centerx0);
  next.centery0 -= dy * rounded(0.025 * defaultView.centery0);
  return next;
}

}  // namespace mobrik
