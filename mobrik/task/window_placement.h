// Window placements in task files are kept in a reference screen of 800 x 600 pixels, so that a
// task lays out its windows alike on any screen.
#pragma once

#include "model/mechanism.h"

namespace mobrik {

inline constexpr int kReferenceScreenWidth = 800;
inline constexpr int kReferenceScreenHeight = 600;

// A window's rectangle in pixels of the screen.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The placement on a screen of `screenWidth` x `screenHeight` pixels: left and width scaled by
// screenWidth / 800, top and height by screenHeight / 600, truncated.
PixelRect PlacementPixels(const WindowPlacement& placement, int screenWidth, int screenHeight);

// The placement to store for a window at `rect` (the window state is kept as given).  Each value
// is scaled back and rounded away from zero, so that on a screen of at least 800 x 600 pixels a
// placement read from a file and stored again is the one read.
WindowPlacement ReferencePlacement(const PixelRect& rect, int screenWidth, int screenHeight,
                                   int windowstate);

// Where the n-th window (from 0) without a place of its own goes, `width` x `height` pixels with
// its frame: in columns and rows right of the main window, then in rows below it, each place
// `kWindowGap` pixels from the next, then cascading from the first place; always within `area`
// (the screen without its panels).  Rectangles include the window frames.
inline constexpr int kWindowGap = 8;
inline constexpr int kCascadeStep = 24;
PixelRect NewWindowPlace(const PixelRect& main, const PixelRect& area, int width, int height,
                         int n);

}  // namespace mobrik
