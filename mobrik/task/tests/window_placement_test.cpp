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

// New windows of 460 x 430 pixels beside a main window of 480 x 420 at the top left of a screen
// area of 1920 x 1040: three columns right of it (at 488, 956, 1424) in two rows (0 and 438),
// then one row of four below it at 428 (a second row at 866 would end at 1296, beyond 1040),
// then cascading by 24 pixels from the first place.
TEST(WindowPlacement, NewWindowsBesideTheMainWindow) {
  const PixelRect main{0, 0, 480, 420};
  const PixelRect area{0, 0, 1920, 1040};
  const struct {
    int n;
    PixelRect place;
  } cases[] = {
      {0, {488, 0, 460, 430}},    {1, {956, 0, 460, 430}},   {2, {1424, 0, 460, 430}},
      {3, {488, 438, 460, 430}},  {5, {1424, 438, 460, 430}}, {6, {0, 428, 460, 430}},
      {9, {1404, 428, 460, 430}}, {10, {512, 24, 460, 430}}, {11, {536, 48, 460, 430}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NewWindowPlace(main, area, 460, 430, c.n), c.place) << c.n;
  }
}

// On a small screen the windows stay inside it: 1280 x 800 has one place right of the main
// window and none below it; cascaded windows stop at the right and bottom edges.
TEST(WindowPlacement, NewWindowsStayOnASmallScreen) {
  const PixelRect main{0, 0, 480, 420};
  const PixelRect area{0, 30, 1280, 770};
  EXPECT_EQ(NewWindowPlace(main, area, 460, 430, 0), (PixelRect{488, 30, 460, 430}));
  EXPECT_EQ(NewWindowPlace(main, area, 460, 430, 1), (PixelRect{512, 54, 460, 430}));
  EXPECT_EQ(NewWindowPlace(main, area, 460, 430, 20), (PixelRect{820, 370, 460, 430}));
  // A window larger than the area keeps its top left corner in it.
  EXPECT_EQ(NewWindowPlace(main, area, 1500, 900, 0), (PixelRect{0, 30, 1500, 900}));
}

}  // namespace
}  // namespace mobrik
