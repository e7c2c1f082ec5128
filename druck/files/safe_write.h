// Writing a whole file so that a failure never harms what it replaces: the new content goes into a
// temporary file created exclusively beside the target, is synced, and is then renamed over the
// target.  Every druck save goes through SafeWriteFile.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace druck {

// The steps of a safe write; a test names one to make the write fail there, as a full disk or a
// vanished folder would.
enum class SafeWriteStep { None, Create, Write, Sync, Rename };

// Writes `contents` as the whole file `target`.
// - A symbolic link is followed (through chains of links), and the file it names is replaced, so
//   the link stays a link.
// - A target that exists and is not a regular file (a device, a pipe) is written directly and
//   never replaced.
// - Otherwise the content goes into a new file of a unique name created exclusively in the same
//   folder, gets the permission bits (and, where allowed, the owner) of the file it replaces, is
//   synced and renamed over the target; then the folder is synced.
// On failure the old file is untouched, the temporary file is gone, and the returned text names
// the file and the reason ("Cannot write "NAME": reason").  Returns "" on success.
std::string SafeWriteFile(const std::filesystem::path& target, std::string_view contents,
                          SafeWriteStep failAt = SafeWriteStep::None);

}  // namespace druck
