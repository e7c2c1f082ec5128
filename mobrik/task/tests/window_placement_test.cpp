// Window placements between the 800 x 600 reference screen of task files and the real screen.
#include "task/window_placement.h"

#include <gtest/gtest.h>

namespace mobrik {
namespace {

// Left and width scale by screen width / 800, top and height by screen height / 600, truncated
// towards zero: on 1280 x 800, 101 * 1.6 = 161.6 gives 161 and 75 * 4/3 = 100.
TEST(WindowPlacement, ScaledToTheScreenAndTruncated) {
  const WindowPlacement placement{75, 101, 500, 451, 0};  // top, left, width, height
  EXPECT_EQ(PlacementPixels(placement, 1280, 800), (PixelRect{161, 100, 800, 601}));
  EXPECT_EQ(PlacementPixels(placement, 800, 600), (PixelRect{101, 75, 500, 451}));
  EXPECT_EQ(PlacementPixels({-7, -3, 0, 0, 0}, 1280, 800), (PixelRect{-4, -9, 0, 0}));
  EXPECT_EQ(PlacementPixels(placement, 640, 480), (PixelRect{80, 60, 400, 360}));
}

// Stored again, every placement read on a screen of at least 800 x 600 comes back as it was.
TEST(WindowPlacement, StoredAgainAsItWasRead) {
  const int screens[][2] = {{800, 600}, {1280, 800}, {1920, 1080}, {1366, 768}, {3840, 2160}};
  for (const auto& screen : screens) {
    for (int value = -400; value <= 1000; ++value) {
      const WindowPlacement read{value, value, value, value, 2};
      const PixelRect pixels = PlacementPixels(read, screen[0], screen[1]);
      EXPECT_EQ(ReferencePlacement(pixels, screen[0], screen[1], 2), read)
          << value << " on " << screen[0] << "x" << screen[1];
    }
  }
  // A window moved by the user: 300 pixels on 1280 are 187.5 reference units, stored as 188.
  EXPECT_EQ(ReferencePlacement({300, 0, 0, 0}, 1280, 800, 0).left, 188);
  EXPECT_EQ(ReferencePlacement({10, 10, 10, 10}, 0, 0, 1), (WindowPlacement{0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace mobrik
