// The project file (*.kvp): a 528-byte header with the project title, main window state and a
// checksum, then one 144-byte record head per page followed by that page's data bytes.  Validation
// runs before every read; a read builds a complete ProjectFileContent or throws, so a damaged file
// never leaves half a project.  Writing goes through safeWriteFile, so a failed save leaves the old
// file as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalvex {

// A file that fails validation: bad signature, checksum, program generation or page walk.
class EProjectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Any other failure to read or write a project file (format number, unknown worksheet class,
// input/output errors).
class ProjectFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kProjectHeaderSize = 528;
inline constexpr std::size_t kPageHeadSize = 144;
inline constexpr std::uint32_t kProjectSignature = 0xC17A33B6;
inline constexpr std::uint32_t kPageSignature = 0x0000B539;

// Main window states as stored.
enum WindowState : std::uint8_t { kWindowNormal = 0, kWindowMinimised = 1, kWindowMaximised = 2 };

// One page as stored; texts are UTF-8 here and Windows-1252 in the file.
struct PageRecord {
  double created = 0.0;  // days since 1899-12-30, local time
  double altered = 0.0;
  std::string title;      // at most 60 bytes once encoded
  std::string className;  // at most 40 bytes once encoded
  std::int16_t dataVersion = 0;
  std::int16_t left = 0, top = 0, width = 0, height = 0;  // pixels; width, height 0 = unknown
  bool open = false;
  std::vector<std::uint8_t> data;

  bool operator==(const PageRecord&) const = default;
};

struct ProjectFileContent {
  std::string title;  // at most 255 bytes once encoded
  std::uint8_t windowState = kWindowNormal;
  std::vector<PageRecord> pages;

  bool operator==(const ProjectFileContent&) const = default;
};

// Checks a whole file image; throws EProjectError with the file name as given in the message.
void validateProject(std::string_view fileName, std::span<const std::uint8_t> bytes);

// Validates and reads a file image.  Stored indices outside their range (window state, open flag,
// negative sizes, impossible dates) are replaced by defaults; invalid dates by `now`.
ProjectFileContent decodeProject(std::string_view fileName, std::span<const std::uint8_t> bytes,
                                 double now);

// The bytes of a project file, checksum included.  Titles and class names are cut to their field
// sizes.  Throws ProjectFileError for page data too large for the format.
std::vector<std::uint8_t> encodeProject(const ProjectFileContent& content);

// Reads and validates a project file.
ProjectFileContent readProjectFile(const std::filesystem::path& path);

// Writes a project file with safeWriteFile; throws FileWriteError and leaves the old file intact
// on failure.
void writeProjectFile(const std::filesystem::path& path, const ProjectFileContent& content);

}  // namespace kalvex
