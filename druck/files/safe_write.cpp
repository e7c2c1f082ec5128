// The safe write: a temporary file beside the target, synced and renamed over it.
#include "files/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace druck {
namespace {

// More links than this in a chain is a loop, as the system itself judges (its limit is 40).
constexpr int kMaxLinkDepth = 40;

std::string failure(const std::filesystem::path& target, std::string_view reason) {
  return "Cannot write \"" + target.string() + "\": " + std::string(reason);
}

std::string errnoText(int error) { return std::strerror(error); }

// The file a chain of symbolic links ends at (the path itself when it is no link).  A dangling
// link ends at the name it points to, which the write then creates.
bool resolveLinks(std::filesystem::path path, std::filesystem::path& resolved, int& error) {
  for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, code);
    if (!std::filesystem::is_symlink(status)) {
      resolved = path;
      return true;
    }
    const std::filesystem::path next = std::filesystem::read_symlink(path, code);
    if (code) {
      error = code.value();
      return false;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  error = ELOOP;
  return false;
}

// Writes all of `contents` to `fd`, going on after partial writes.
bool writeAll(int fd, std::string_view contents, int& error) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t written = ::write(fd, contents.data() + done, contents.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// A device, pipe or socket named as the target is written where it is.
std::string writeInPlace(const std::filesystem::path& shown, const std::filesystem::path& file,
                         std::string_view contents) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return failure(shown, errnoText(errno));
  int error = 0;
  const bool ok = writeAll(fd, contents, error);
  if (::close(fd) != 0 && ok) return failure(shown, errnoText(errno));
  return ok ? std::string() : failure(shown, errnoText(error));
}

// Creates a new file of a unique name in `folder` (never opening an existing file or a link);
// returns its descriptor, -1 with `error` set when that is not possible.
int createTemporary(const std::filesystem::path& folder, const std::string& baseName,
                    std::filesystem::path& name, int& error) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  constexpr const char* kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix;
    for (int i = 0; i < 8; ++i) suffix += kDigits[random() % 36];
    name = folder / ("." + baseName + "." + suffix + ".tmp");
    const int fd =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) {
      error = errno;
      return -1;
    }
  }
  error = EEXIST;
  return -1;
}

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string SafeWriteFile(const std::filesystem::path& target, std::string_view contents,
                          SafeWriteStep failAt) {
  std::filesystem::path file;
  int error = 0;
  if (!resolveLinks(target, file, error)) return failure(target, errnoText(error));

  struct stat existing {};
  const bool exists = ::stat(file.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    if (S_ISDIR(existing.st_mode)) return failure(target, errnoText(EISDIR));
    return writeInPlace(target, file, contents);
  }

  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  std::filesystem::path temporary;
  const int fd = failAt == SafeWriteStep::Create
                     ? (error = ENOSPC, -1)
                     : createTemporary(folder, file.filename().string(), temporary, error);
  if (fd < 0) return failure(target, errnoText(error));

  bool ok = true;
  if (exists) {
    // The new file takes the place of the old one with its permissions and, where the system
    // allows it (for root), its owner.
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
      // Not the owner's to give: the file keeps the writer's ownership.
    }
    if (::fchmod(fd, existing.st_mode & 07777) != 0) {
      error = errno;
      ok = false;
    }
  }
  if (ok && failAt == SafeWriteStep::Write) {
    error = ENOSPC;
    ok = false;
  }
  if (ok) ok = writeAll(fd, contents, error);
  if (ok && failAt == SafeWriteStep::Sync) {
    error = EIO;
    ok = false;
  }
  if (ok && ::fsync(fd) != 0) {
    error = errno;
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = errno;
    ok = false;
  }
  if (ok && failAt == SafeWriteStep::Rename) {
    error = EXDEV;
    ok = false;
  }
  if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
    error = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return failure(target, errnoText(error));
  }
  syncFolder(folder);
  return {};
}

}  // namespace druck
