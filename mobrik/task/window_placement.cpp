// Window placements between the reference screen and the real one.
#include "task/window_placement.h"

#include <cstdint>

namespace mobrik {
namespace {

// value * pixels / reference, truncated towards zero.
int toScreen(int value, int pixels, int reference) {
  return static_cast<int>(static_cast<std::int64_t>(value) * pixels / reference);
}

// pixels * reference / screen, rounded away from zero: the truncation above took at most one
// reference unit's worth of pixels off, which this puts back.
int toReference(int pixels, int screen, int reference) {
  if (screen <= 0) return 0;
  const std::int64_t magnitude = pixels < 0 ? -std::int64_t(pixels) : std::int64_t(pixels);
  const std::int64_t scaled = (magnitude * reference + screen - 1) / screen;
  return static_cast<int>(pixels < 0 ? -scaled : scaled);
}

}  // namespace

PixelRect PlacementPixels(const WindowPlacement& p, int screenWidth, int screenHeight) {
  return {toScreen(p.left, screenWidth, kReferenceScreenWidth),
          toScreen(p.top, screenHeight, kReferenceScreenHeight),
          toScreen(p.width, screenWidth, kReferenceScreenWidth),
          toScreen(p.height, screenHeight, kReferenceScreenHeight)};
}

WindowPlacement ReferencePlacement(const PixelRect& rect, int screenWidth, int screenHeight,
                                   int windowstate) {
  WindowPlacement p;
  p.left = toReference(rect.left, screenWidth, kReferenceScreenWidth);
  p.top = toReference(rect.top, screenHeight, kReferenceScreenHeight);
  p.width = toReference(rect.width, screenWidth, kReferenceScreenWidth);
  p.height = toReference(rect.height, screenHeight, kReferenceScreenHeight);
  p.windowstate = windowstate;
  return p;
}

}  // namespace mobrik
