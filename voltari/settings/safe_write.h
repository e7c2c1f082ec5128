// Writing a whole output file so that what it replaces is never harmed: the new content goes to a
// temporary file beside the target and is renamed over it only when it is complete on the disk.
// Every output file of voltari that replaces a file is written here (grade files are not: they are
// only ever appended to, see grades/grade_store.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace voltari {

// Writes `data` as the whole content of the file at `path`.
// - A symbolic link (or a chain of them) is followed: the file it points to is replaced and the
//   link stays a link.
// - A target that exists and is not a regular file (a pipe, a device, a socket) is written
//   directly, never replaced.
// - Otherwise the data goes to a new, uniquely named file created exclusively in the target's
//   folder, which takes the replaced file's permission bits (a new file those the umask allows),
//   is synced, renamed over the target, and the folder is synced.
// On failure the old file is untouched, no temporary file is left, and the returned message names
// the file and the reason ("cannot write PATH: reason"); nullopt on success.
std::optional<std::string> safeWriteFile(const std::string& path, std::string_view data);

}  // namespace voltari
