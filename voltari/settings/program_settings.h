// The program-wide settings of voltari: what is printed and stored after an exercise, the grade
// folder, the instructor buttons, auto-centring, the animation interval and test mode.  They start
// from the six-line file "options.ini" and are never written back to it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace voltari {

// The access code a new installation uses to unlock test mode; instructors change it in the
// program's configuration file (see the README).
inline constexpr std::string_view kDefaultTestModeAccessCode = "471";

struct ProgramSettings {
  bool certificatesOn = true;
  bool gradeStorageOn = true;
  bool wallpaperShown = true;
  // Grade files go here (text used as written, so it ends with a separator); empty means the
  // current folder.  8-bit text.
  std::string gradeFolder;
  bool instructorButtonsShown = true;
  bool autoCenterOn = true;
  int animationIntervalMs = 2000;
  bool testMode = false;
  // Three decimal digits; never shown or written anywhere by the program.
  std::string testModeAccessCode{kDefaultTestModeAccessCode};
};

// Limits and step of the animation interval, and the fixed interval while graded rows flash (ms).
inline constexpr int kMinAnimationIntervalMs = 400;
inline constexpr int kMaxAnimationIntervalMs = 4000;
inline constexpr int kAnimationStepMs = 100;
inline constexpr int kGradingFlashIntervalMs = 300;

// The grade folder that line 4 gives when it holds no usable path.
inline constexpr std::string_view kFloppyGradeFolder = "a:\\";

// Applies the lines of an options file (up to six, in order) to `settings`.  A line counts only
// when it equals its recognised text exactly; a trailing CR (a file written with CR LF) is ignored.
// Reading a file at all sets the grade folder to "a:\" unless line 4 gives a path.
void applyOptionsLines(const std::vector<std::string>& lines, ProgramSettings& settings);

// Reads "options.ini" at `file` into `settings`; returns false (settings unchanged) when the file
// does not exist or cannot be read.
bool readOptionsFile(const std::filesystem::path& file, ProgramSettings& settings);

// The grade folder that option line 4 gives: the line itself when it is a drive path ("c:\...",
// second character ':') or an absolute path ("/..."), with its trailing separator added when
// missing; otherwise "a:\".
std::string gradeFolderFromOptionLine(std::string_view line);

// The animation interval after one "Speed Up" / "Slow Down" (ms); unchanged at the limits.
int speedUp(int intervalMs);
int slowDown(int intervalMs);

struct ScreenPoint {
  int left = 0;
  int top = 0;
};

// Top-left corner that centres the 640 x 480 working area on a screen of the given size (pixels);
// 0 on an axis where the screen is not larger than the area.
ScreenPoint centredWorkingAreaOrigin(int screenWidth, int screenHeight);

// A rectangle of the screen in pixels, such as the area a desktop leaves free of its panels.
struct ScreenArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Top-left corner of a window frame of the given size centred in `area`.  On an axis where the
// frame is larger than the area the frame starts at the area's edge, so that its title bar stays
// reachable.
ScreenPoint centredInArea(const ScreenArea& area, int frameWidth, int frameHeight);

// Top-left corner of a window frame that ends `rightGap` pixels from the right and `bottomGap`
// pixels from the bottom of `area`, moved back inside the area where the frame would leave it.
ScreenPoint lowerRightInArea(const ScreenArea& area, int frameWidth, int frameHeight, int rightGap,
                             int bottomGap);

// True when `code` is three decimal digits, the form an access code must have.
bool isValidAccessCode(std::string_view code);

// True when the three typed characters are the three digits of `code`.  Every character is
// compared whatever the result, so the time taken tells nothing about the code.
bool accessCodeMatches(std::string_view typed, std::string_view code);

// Bytes of heap memory the process holds allocated at this moment.
std::size_t heapBytesInUse();

}  // namespace voltari
