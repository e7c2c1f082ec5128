// Window placements between the reference screen and the real one.
#include "task/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

PixelRect NewWindowPlace(const PixelRect& main, const PixelRect& area, int width, int height,
                         int n) {
  const int stepX = width + kWindowGap, stepY = height + kWindowGap;
  const int areaRight = area.left + area.width, areaBottom = area.top + area.height;
  std::vector<PixelRect> places;
  const auto fill = [&](int left, int top, int right, int bottom) {
    const int columns = std::max(0, (right - left + kWindowGap) / stepX);
    const int rows = std::max(0, (bottom - top + kWindowGap) / stepY);
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column)
        places.push_back({left + column * stepX, top + row * stepY, width, height});
  };
  const int besideLeft = main.left + main.width + kWindowGap;
  fill(besideLeft, area.top, areaRight, areaBottom);
  fill(area.left, main.top + main.height + kWindowGap, areaRight, areaBottom);

  PixelRect place;
  if (n >= 0 && n < static_cast<int>(places.size())) {
    place = places[static_cast<std::size_t>(n)];
  } else {
    const PixelRect first = places.empty() ? PixelRect{besideLeft, area.top, width, height}
                                           : places.front();
    const int k = std::max(1, n - static_cast<int>(places.size()) + 1);
    place = {first.left + k * kCascadeStep, first.top + k * kCascadeStep, width, height};
  }
  // Within the area: the left and top edges win when the window is larger than the area.
  place.left = std::max(area.left, std::min(place.left, areaRight - width));
  place.top = std::max(area.top, std::min(place.top, areaBottom - height));
  return place;
}

}  // namespace mobrik
