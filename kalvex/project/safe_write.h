// The one way kalvex writes a file it may replace (project files, Kalvex.ini, the command-line
// tools' output files): an interrupted or failed save never harms the file that was there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

namespace kalvex {

// A save that failed; the message names the file and the reason.  The old file is intact.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `bytes` as the new content of `path`:
// - a symbolic link is followed (link by link) and the file it leads to is replaced, so the link
//   stays a link;
// - an existing target that is not a regular file (a pipe, a terminal, /dev/null) is written
//   directly and never replaced;
// - otherwise the bytes go to a temporary file created exclusively, under a unique name, in the
//   target's folder; it takes the permission bits (and, where allowed, the owner) of the file it
//   replaces, is synced, renamed over the target, and then the folder is synced.
// On any failure the temporary file is removed and FileWriteError is thrown.
void safeWriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void safeWriteFile(const std::filesystem::path& path, std::string_view text);

// The file a path finally names once its symbolic links are followed (the path itself when it is
// not a link, a link's target even when that does not exist yet).  Throws FileWriteError for a
// loop of links.
std::filesystem::path resolveLinks(const std::filesystem::path& path);

}  // namespace kalvex
