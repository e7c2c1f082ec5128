// The safe-write helper, on POSIX calls: mkostemp for the exclusive temporary file, fsync for the
// data and the folder, rename for the exchange.
#include "settings/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace voltari {
namespace {

namespace fs = std::filesystem;

// Links followed before giving up, as the system does for a path.
constexpr int kMaxLinks = 40;

std::string failure(const std::string& path, int error) {
  return "cannot write " + path + ": " + std::strerror(error);
}

// The file a path names after following its symbolic links; a dangling link gives the path the
// link points to (the file is then created there).  Sets errno and returns nullopt on a loop.
std::optional<fs::path> followLinks(const fs::path& path) {
  fs::path target = path;
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    std::vector<char> buffer(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t length = ::readlink(target.c_str(), buffer.data(), buffer.size());
    if (length < 0) return std::nullopt;
    const fs::path link(std::string(buffer.data(), static_cast<std::size_t>(length)));
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  errno = ELOOP;
  return std::nullopt;
}

// Writes all of `data` to `fd`, going on after a partial write; false with errno set on failure.
bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The permission bits a new file gets from this process's umask.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writes into an existing pipe, device or socket as it is.
std::optional<std::string> writeInPlace(const std::string& path, const fs::path& target,
                                        std::string_view data) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failure(path, errno);
  if (!writeAll(fd, data)) {
    const int error = errno;
    ::close(fd);
    return failure(path, error);
  }
  if (::close(fd) != 0) return failure(path, errno);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> safeWriteFile(const std::string& path, std::string_view data) {
  if (path.empty()) return failure(path, ENOENT);
  const std::optional<fs::path> followed = followLinks(path);
  if (!followed) return failure(path, errno);
  const fs::path target = *followed;

  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) return failure(path, errno);
  if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(path, target, data);

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return failure(path, errno);

  int error = 0;
  if (exists) {
    // Keep owner and group where the system lets us (root can, others keep their own anyway).
    [[maybe_unused]] const int owned = ::fchown(fd, existing.st_uid, existing.st_gid);
    if (::fchmod(fd, existing.st_mode & 07777) != 0) error = errno;
  } else if (::fchmod(fd, newFileMode()) != 0) {
    error = errno;
  }
  if (error == 0 && !writeAll(fd, data)) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return failure(path, error);
  }
  // The rename is on the disk once the folder is synced.  The new file is in place whatever this
  // gives; a file system that cannot sync folders says so with EINVAL.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return std::nullopt;
}

}  // namespace voltari
