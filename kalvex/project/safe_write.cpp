// Saving without harming what is replaced.
#include "project/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace kalvex {
namespace {

// As many links as the kernel follows before it reports a loop.
constexpr int kMaxLinkHops = 40;
// The target's name is cut to this many bytes in the temporary name, which must stay within a
// file name's 255 bytes with its dot and random suffix.
constexpr std::size_t kMaxNameInTemporary = 200;

std::string reason(int error) { return std::strerror(error); }

// The file named in messages: the path as given, and where its links led when that differs.
std::string shownName(const std::filesystem::path& given, const std::filesystem::path& target) {
  return given == target ? given.string() : given.string() + " (" + target.string() + ")";
}

// Writes every byte; returns 0 or the error number.
int writeAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

// The mode a newly created file gets: read and write for everyone less the process's umask.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writes into an existing file that is not a regular file (a pipe, a device): replacing it would
// put a plain file where the system expects something else.
void writeInPlace(const std::filesystem::path& given, const std::filesystem::path& target,
                  std::span<const std::uint8_t> bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    throw FileWriteError("Cannot write file " + shownName(given, target) + ": " + reason(errno));
  }
  if (const int error = writeAll(fd, bytes); error != 0) {
    ::close(fd);
    throw FileWriteError("Cannot write file " + shownName(given, target) + ": " + reason(error));
  }
  if (::close(fd) != 0 && errno != EINTR) {
    throw FileWriteError("Cannot write file " + shownName(given, target) + ": " + reason(errno));
  }
}

}  // namespace

std::filesystem::path resolveLinks(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::vector<char> buffer(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t length = ::readlink(current.c_str(), buffer.data(), buffer.size());
    if (length < 0) return current;  // gone meanwhile: the write reports what it finds
    const std::filesystem::path next(std::string(buffer.data(), static_cast<std::size_t>(length)));
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  throw FileWriteError("Cannot write file " + path.string() + ": " + reason(ELOOP));
}

void safeWriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path target = resolveLinks(path);
  const std::string name = shownName(path, target);

  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) {
    throw FileWriteError("Cannot write file " + name + ": " + reason(EISDIR));
  }
  if (exists && !S_ISREG(existing.st_mode)) {
    writeInPlace(path, target, bytes);
    return;
  }

  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::string pattern =
      (folder / ("." + target.filename().string().substr(0, kMaxNameInTemporary) + ".XXXXXX"))
          .string();
  // mkostemp creates the file with O_EXCL under a name no other file has: neither a user's file
  // nor a link planted under a guessable name is ever opened.
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    throw FileWriteError("Cannot write file " + name + ": cannot create a file in " +
                         folder.string() + ": " + reason(errno));
  }
  const std::string temporary = pattern;
  const auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    throw FileWriteError("Cannot write file " + name + ": " + reason(error));
  };

  // The replaced file's permission bits (and owner where the process may set it) carry over; a new
  // file gets what creating it plainly would.
  if (exists) {
    if (::fchmod(fd, existing.st_mode & 07777) != 0) fail(errno);
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
      [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
    }
  } else if (::fchmod(fd, newFileMode()) != 0) {
    fail(errno);
  }
  if (const int error = writeAll(fd, bytes); error != 0) fail(error);
  if (::fsync(fd) != 0) fail(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throw FileWriteError("Cannot write file " + name + ": " + reason(error));
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throw FileWriteError("Cannot write file " + name + ": " + reason(error));
  }
  // The rename itself is made lasting by syncing the folder.  File systems that cannot sync a
  // folder say so with EINVAL; the file is in place either way.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    const bool synced = ::fsync(folderFd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(folderFd);
    if (!synced) {
      throw FileWriteError("File " + name +
                           " was written, but its folder could not be synced: " + reason(error));
    }
  }
}

void safeWriteFile(const std::filesystem::path& path, std::string_view text) {
  safeWriteFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace kalvex
