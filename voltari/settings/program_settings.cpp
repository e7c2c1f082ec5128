// The program-wide settings: the options file, the animation interval, centring and test mode.
#include "settings/program_settings.h"

#include <malloc.h>

#include <algorithm>
#include <fstream>

namespace voltari {
namespace {

// Removes at most one CR, so a line from a CR LF file compares equal to its option text; any other
// trailing blank still makes the match fail.
std::string_view withoutTrailingCr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

std::string gradeFolderFromOptionLine(std::string_view line) {
  line = withoutTrailingCr(line);
  // The second character must be ':', so "c:" counts as a drive path while a one-character line
  // such as "x" does not.
  const bool drivePath = line.size() > 1 && line[1] == ':';
  const bool absolutePath = !line.empty() && line[0] == '/';
  // A relative or empty line such as "grades/" gives "a:\" rather than a folder under the current
  // one.
  if (!drivePath && !absolutePath) return std::string(kFloppyGradeFolder);
  // Either path test needs at least one character, so the folder is never empty and back() below
  // is valid.
  std::string folder(line);
  // A folder written without its final separator would otherwise glue the file name onto the
  // folder name ("c:\stuff" + "g123"), a file the grade report then refuses.
  if (folder.back() != '\\' && folder.back() != '/') folder += absolutePath ? '/' : '\\';
  return folder;
}

void applyOptionsLines(const std::vector<std::string>& lines, ProgramSettings& settings) {
  settings.gradeFolder = std::string(kFloppyGradeFolder);
  // Each option is chosen by its position alone, so a blank line keeps the later options on their
  // own lines; lines after the sixth are ignored.
  for (std::size_t i = 0; i < lines.size() && i < 6; ++i) {
    const std::string_view line = withoutTrailingCr(lines[i]);
    switch (i) {
      case 0:
        if (line == "CERTIFICATES OFF") settings.certificatesOn = false;
        break;
      case 1:
        if (line == "DISK STORAGE OFF") settings.gradeStorageOn = false;
        break;
      case 2:
        if (line == "WALL PAPER OFF") settings.wallpaperShown = false;
        break;
      case 3:
        settings.gradeFolder = gradeFolderFromOptionLine(line);
        break;
      case 4:
        if (line == "UTILITY BUTTONS OFF") settings.instructorButtonsShown = false;
        break;
      case 5:
        if (line == "AUTOCENTER OFF") settings.autoCenterOn = false;
        break;
    }
  }
}

bool readOptionsFile(const std::filesystem::path& file, ProgramSettings& settings) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < 6 && std::getline(in, line)) lines.push_back(line);
  // Reaching end of file sets eof and fail, which is the normal end of the loop; only bad() marks
  // a read error.
  if (in.bad()) return false;
  applyOptionsLines(lines, settings);
  return true;
}

int speedUp(int intervalMs) {
  const int next = intervalMs - kAnimationStepMs;
  // The step is refused rather than clamped: 450 would give 350, below 400, so 450 is returned
  // unchanged.
  return next < kMinAnimationIntervalMs ? intervalMs : next;
}

int slowDown(int intervalMs) {
  const int next = intervalMs + kAnimationStepMs;
  return next > kMaxAnimationIntervalMs ? intervalMs : next;
}

ScreenPoint centredWorkingAreaOrigin(int screenWidth, int screenHeight) {
  constexpr int kAreaWidth = 640;
  constexpr int kAreaHeight = 480;
  // On 1280 x 800 this gives (320, 160); on a screen smaller than the area the clamp in keptInside
  // gives 0.
  return centredInArea({0, 0, screenWidth, screenHeight}, kAreaWidth, kAreaHeight);
}

namespace {

// The start of a frame of `size` at `wanted` on one axis, kept within [start, start + length).
int keptInside(int wanted, int size, int start, int length) {
  // max is applied last, so the area's start wins when the frame is longer than the area: with
  // start 30, length 730 and size 900, min gives -140 and max gives 30.
  return std::max(start, std::min(wanted, start + length - size));
}

}  // namespace

ScreenPoint centredInArea(const ScreenArea& area, int frameWidth, int frameHeight) {
  // Integer division rounds down for an odd difference: (1025 - 640) / 2 = 192.
  return {
      keptInside(area.left + (area.width - frameWidth) / 2, frameWidth, area.left, area.width),
      keptInside(area.top + (area.height - frameHeight) / 2, frameHeight, area.top, area.height)};
}

ScreenPoint lowerRightInArea(const ScreenArea& area, int frameWidth, int frameHeight, int rightGap,
                             int bottomGap) {
  // The wanted start is the far edge less gap and frame: 0 + 1280 - 30 - 400 = 850.
  return {
      keptInside(area.left + area.width - rightGap - frameWidth, frameWidth, area.left, area.width),
      keptInside(area.top + area.height - bottomGap - frameHeight, frameHeight, area.top,
                 area.height)};
}

bool isValidAccessCode(std::string_view code) {
  if (code.size() != 3) return false;
  for (char c : code) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool accessCodeMatches(std::string_view typed, std::string_view code) {
  // A malformed stored code rejects even an exact copy, and a wrong length returns at once,
  // telling only that the length differs.
  if (!isValidAccessCode(code) || typed.size() != code.size()) return false;
  unsigned difference = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    // Any differing bit stays set in the OR, and the loop never stops early.
    difference |= static_cast<unsigned char>(typed[i]) ^ static_cast<unsigned char>(code[i]);
  }
  return difference == 0;
}

std::size_t heapBytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  // With glibc, uordblks counts the bytes of allocated heap chunks and hblkhd the bytes of blocks
  // allocated through mmap, which uordblks leaves out.
  return info.uordblks + info.hblkhd;
}

}  // namespace voltari
