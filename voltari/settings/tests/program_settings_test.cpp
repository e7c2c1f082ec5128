// The options file sets the program settings line by line, exact matches only; the animation
// interval stays within its limits; the working area is centred; the access code is checked.
#include "settings/program_settings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

struct OptionsCase {
  const char* name;
  std::string fileText;  // the bytes of options.ini
  voltari::ProgramSettings expected;
};

voltari::ProgramSettings settingsWith(std::string folder, bool certificates = true,
                                      bool storage = true, bool wallpaper = true,
                                      bool buttons = true, bool centring = true) {
  voltari::ProgramSettings s;
  s.certificatesOn = certificates;
  s.gradeStorageOn = storage;
  s.wallpaperShown = wallpaper;
  s.gradeFolder = std::move(folder);
  s.instructorButtonsShown = buttons;
  s.autoCenterOn = centring;
  return s;
}

class OptionsFile : public ::testing::TestWithParam<OptionsCase> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("voltari-options-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_P(OptionsFile, GivesTheSettings) {
  const OptionsCase& c = GetParam();
  std::ofstream(dir_ / "options.ini", std::ios::binary) << c.fileText;
  voltari::ProgramSettings s;
  ASSERT_TRUE(voltari::readOptionsFile(dir_ / "options.ini", s));
  EXPECT_EQ(s.certificatesOn, c.expected.certificatesOn);
  EXPECT_EQ(s.gradeStorageOn, c.expected.gradeStorageOn);
  EXPECT_EQ(s.wallpaperShown, c.expected.wallpaperShown);
  EXPECT_EQ(s.gradeFolder, c.expected.gradeFolder);
  EXPECT_EQ(s.instructorButtonsShown, c.expected.instructorButtonsShown);
  EXPECT_EQ(s.autoCenterOn, c.expected.autoCenterOn);
  EXPECT_EQ(s.animationIntervalMs, 2000);
  EXPECT_FALSE(s.testMode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsFile,
    ::testing::Values(
        OptionsCase{"AllSixOff",
                    "CERTIFICATES OFF\nDISK STORAGE OFF\nWALL PAPER OFF\nc:\\stuff\\\n"
                    "UTILITY BUTTONS OFF\nAUTOCENTER OFF\n",
                    settingsWith("c:\\stuff\\", false, false, false, false, false)},
        OptionsCase{"CrLfLinesStillMatch",
                    "CERTIFICATES OFF\r\nDISK STORAGE OFF\r\nWALL PAPER OFF\r\n/srv/grades/\r\n"
                    "UTILITY BUTTONS OFF\r\nAUTOCENTER OFF\r\n",
                    settingsWith("/srv/grades/", false, false, false, false, false)},
        OptionsCase{"LowerCaseLeavesCertificatesOn", "certificates off\n", settingsWith("a:\\")},
        OptionsCase{"TrailingBlankDoesNotMatch", "CERTIFICATES OFF \nDISK STORAGE OFF\n",
                    settingsWith("a:\\", true, false)},
        OptionsCase{"ThreeLinesKeepFolderButtonsAndCentring",
                    "CERTIFICATES OFF\nDISK STORAGE OFF\nWALL PAPER OFF\n",
                    settingsWith("a:\\", false, false, false)},
        OptionsCase{"EmptyFileGivesFloppyFolder", "", settingsWith("a:\\")},
        OptionsCase{"OneCharacterFolderGivesFloppy", "\n\n\nx\n", settingsWith("a:\\")},
        OptionsCase{"FolderWithoutColonGivesFloppy", "\n\n\nstuff\\\n", settingsWith("a:\\")},
        OptionsCase{"SeventhLineIsIgnored", "\n\n\nb:\\\n\n\nAUTOCENTER OFF\n",
                    settingsWith("b:\\")},
        OptionsCase{"LastLineWithoutNewline", "\n\n\n\n\nAUTOCENTER OFF",
                    settingsWith("a:\\", true, true, true, true, false)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(OptionsFileMissing, LeavesDefaultsAndTheCurrentFolder) {
  voltari::ProgramSettings s;
  EXPECT_FALSE(voltari::readOptionsFile(fs::temp_directory_path() / "no-such-dir" / "options.ini", s));
  EXPECT_TRUE(s.certificatesOn);
  EXPECT_TRUE(s.gradeStorageOn);
  EXPECT_TRUE(s.wallpaperShown);
  EXPECT_EQ(s.gradeFolder, "");
  EXPECT_TRUE(s.instructorButtonsShown);
  EXPECT_TRUE(s.autoCenterOn);
}

TEST(GradeFolderLine, AddsTheMissingSeparator) {
  const std::pair<const char*, const char*> cases[] = {
      {"c:\\stuff", "c:\\stuff\\"},   {"c:\\stuff\\", "c:\\stuff\\"},
      {"b:\\", "b:\\"},               {"/srv/grades", "/srv/grades/"},
      {"/srv/grades/", "/srv/grades/"}, {"/", "/"},
      {"c:", "c:\\"},                 {"", "a:\\"},
      {"grades/", "a:\\"},
  };
  for (const auto& [line, folder] : cases) {
    EXPECT_EQ(voltari::gradeFolderFromOptionLine(line), folder) << line;
  }
}

TEST(AnimationInterval, StaysWithinItsLimits) {
  EXPECT_EQ(voltari::speedUp(400), 400);
  EXPECT_EQ(voltari::speedUp(500), 400);
  EXPECT_EQ(voltari::slowDown(4000), 4000);
  EXPECT_EQ(voltari::slowDown(3900), 4000);
  // From the default of 2000 ms, 16 steps of 100 ms reach the lower limit and a 17th stays there.
  int interval = voltari::ProgramSettings{}.animationIntervalMs;
  for (int i = 0; i < 16; ++i) interval = voltari::speedUp(interval);
  EXPECT_EQ(interval, 400);
  EXPECT_EQ(voltari::speedUp(interval), 400);
}

TEST(WorkingArea, IsCentredOnLargerScreens) {
  struct Case {
    int w, h, left, top;
  };
  // (1280 - 640) / 2 = 320, (800 - 480) / 2 = 160; (1025 - 640) / 2 = 192 rounded down.
  const Case cases[] = {{1280, 800, 320, 160}, {1025, 769, 192, 144}, {640, 480, 0, 0},
                        {600, 400, 0, 0},      {641, 481, 0, 0}};
  for (const Case& c : cases) {
    const voltari::ScreenPoint p = voltari::centredWorkingAreaOrigin(c.w, c.h);
    EXPECT_EQ(p.left, c.left) << c.w << "x" << c.h;
    EXPECT_EQ(p.top, c.top) << c.w << "x" << c.h;
  }
}

// Windows are placed in the area a desktop leaves free of its panels, never outside it.
TEST(WorkingArea, WindowsStayInsideTheFreeArea) {
  // A 1280 x 800 screen with a 40-pixel panel at the bottom and one of 30 at the top.
  const voltari::ScreenArea free{0, 30, 1280, 730};
  struct Case {
    int w, h, left, top;
  };
  // Centred: (1280 - 642) / 2 = 319, 30 + (730 - 511) / 2 = 139; a frame taller than the area
  // starts at its top edge.
  const Case centred[] = {{642, 511, 319, 139}, {1300, 900, 0, 30}, {640, 730, 320, 30}};
  for (const Case& c : centred) {
    const voltari::ScreenPoint p = voltari::centredInArea(free, c.w, c.h);
    EXPECT_EQ(p.left, c.left) << c.w << "x" << c.h;
    EXPECT_EQ(p.top, c.top) << c.w << "x" << c.h;
  }
  // 30 from the right, 20 from the bottom of the free area: 1280 - 30 - 400 = 850 and
  // 30 + 730 - 20 - 300 = 440; a frame too tall for that gap is moved up, one too large for the
  // area starts at its top-left corner.
  const Case lowerRight[] = {{400, 300, 850, 440}, {400, 720, 850, 30}, {1400, 760, 0, 30}};
  for (const Case& c : lowerRight) {
    const voltari::ScreenPoint p = voltari::lowerRightInArea(free, c.w, c.h, 30, 20);
    EXPECT_EQ(p.left, c.left) << c.w << "x" << c.h;
    EXPECT_EQ(p.top, c.top) << c.w << "x" << c.h;
  }
  // A second screen to the right of the first.
  const voltari::ScreenPoint p = voltari::centredInArea({1280, 0, 1024, 768}, 640, 480);
  EXPECT_EQ(p.left, 1280 + 192);
  EXPECT_EQ(p.top, 144);
}

TEST(AccessCode, MatchesOnlyTheThreeDigits) {
  EXPECT_TRUE(voltari::accessCodeMatches("582", "582"));
  EXPECT_FALSE(voltari::accessCodeMatches("583", "582"));
  EXPECT_FALSE(voltari::accessCodeMatches("58", "582"));
  EXPECT_FALSE(voltari::accessCodeMatches("5820", "582"));
  EXPECT_FALSE(voltari::accessCodeMatches("", ""));
  // A malformed stored code unlocks nothing, not even when typed back exactly.
  EXPECT_FALSE(voltari::accessCodeMatches("ab1", "ab1"));
  EXPECT_TRUE(voltari::isValidAccessCode(voltari::kDefaultTestModeAccessCode));
}

}  // namespace
