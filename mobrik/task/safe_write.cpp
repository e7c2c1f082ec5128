// Saving through a temporary file in the target's folder, links followed, pipes and devices
// written in place.
#include "task/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace mobrik {
namespace {

// As the system does when it resolves a path, a chain of more links than this is a loop.
constexpr int kMaxLinks = 40;
// The longest file name most file systems allow, in bytes.
constexpr std::size_t kMaxNameBytes = 255;

struct Fault {
  SafeWriteStage stage = SafeWriteStage::None;
  int error = 0;
};
Fault g_fault;

// True (with the error to report) when a test asked this stage to fail.
bool injected(SafeWriteStage stage, int& error) {
  if (g_fault.stage != stage) return false;
  error = g_fault.error;
  g_fault = Fault{};
  return true;
}

std::string describe(int error) { return std::generic_category().message(error); }

// The permission bits a new file gets: 0666 less the process's file-creation mask.  The mask can
// only be read by setting it, so it is set back at once.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void FailNextSafeWriteForTesting(SafeWriteStage stage, int error) { g_fault = {stage, error}; }

TSafeFileWriter::~TSafeFileWriter() { Abandon(); }

std::optional<FileWriteError> TSafeFileWriter::Fail(const std::string& step, int error) {
  FileWriteError failure{m_path.string(), step + ": " + describe(error)};
  if (!m_real.empty() && m_real != m_path) {
    failure.reason += " (the link leads to " + m_real.string() + ")";
  }
  Abandon();
  m_error = failure;
  return failure;
}

void TSafeFileWriter::Abandon() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
  m_temporary.clear();
}

std::optional<FileWriteError> TSafeFileWriter::Open(const std::filesystem::path& path) {
  Abandon();
  m_error.reset();
  m_path = path;
  m_real.clear();
  if (path.empty()) return Fail("no file name", ENOENT);

  // Follow the links to the file that really is to be replaced.
  std::filesystem::path real = path;
  struct stat status {};
  bool exists = false;
  for (int hops = 0;; ++hops) {
    if (::lstat(real.c_str(), &status) != 0) {
      if (errno != ENOENT) return Fail("cannot look at the file", errno);
      break;
    }
    if (!S_ISLNK(status.st_mode)) {
      exists = true;
      break;
    }
    if (hops == kMaxLinks) return Fail("cannot follow its links", ELOOP);
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(real, error);
    if (error) return Fail("cannot follow its link", error.value());
    real = target.is_absolute() ? target : real.parent_path() / target;
  }
  m_real = real;

  if (exists && S_ISDIR(status.st_mode)) return Fail("cannot replace a folder", EISDIR);
  if (exists && !S_ISREG(status.st_mode)) {
    // A pipe, a device or a socket is written in place: replacing it would break whatever it
    // connects to (as root, /dev/null would become a plain file).
    m_fd = ::open(real.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) return Fail("cannot open it for writing", errno);
    return std::nullopt;
  }

  // A new file of a unique name in the target's folder, created exclusively (never an existing
  // file, never through a link).  The name starts with a dot and keeps within the name length.
  std::filesystem::path folder = real.parent_path();
  if (folder.empty()) folder = ".";
  std::string name = real.filename().string();
  const std::size_t room = kMaxNameBytes - std::string_view("..XXXXXX").size();
  if (name.size() > room) name.resize(room);
  std::string pattern = (folder / ("." + name + ".XXXXXX")).string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  int error = 0;
  if (injected(SafeWriteStage::CreateTemporary, error)) {
    return Fail("cannot create a temporary file in " + folder.string(), error);
  }
  m_fd = ::mkostemp(buffer.data(), O_CLOEXEC);
  if (m_fd < 0) return Fail("cannot create a temporary file in " + folder.string(), errno);
  m_temporary = buffer.data();

  // The replaced file's owner (where allowed) and permission bits; a new file those of any new
  // file.  The owner comes first, as changing it may clear set-id bits.
  mode_t mode = newFileMode();
  if (exists) {
    mode = status.st_mode & 07777;
    struct stat created {};
    if (::fstat(m_fd, &created) == 0 &&
        (created.st_uid != status.st_uid || created.st_gid != status.st_gid)) {
      // Only the super-user may give a file away; others may still keep its group if they are in
      // it (a shared folder stays writable for the group).  Neither is an error.
      if (::fchown(m_fd, status.st_uid, status.st_gid) != 0) {
        [[maybe_unused]] const int ignored = ::fchown(m_fd, static_cast<uid_t>(-1), status.st_gid);
      }
    }
  }
  if (::fchmod(m_fd, mode) != 0) {
    return Fail("cannot set the permissions of the temporary file", errno);
  }
  return std::nullopt;
}

std::optional<FileWriteError> TSafeFileWriter::Write(std::string_view bytes) {
  if (m_error) return m_error;
  if (m_fd < 0) return Fail("the file is not open", EBADF);
  int error = 0;
  if (injected(SafeWriteStage::Write, error)) return Fail("cannot write", error);
  while (!bytes.empty()) {
    const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return Fail("cannot write", errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

std::optional<FileWriteError> TSafeFileWriter::Commit() {
  if (m_error) return m_error;
  if (m_fd < 0) return Fail("the file is not open", EBADF);
  int error = 0;
  if (m_temporary.empty()) {
    // Written in place: a device is synced where it can be, a pipe cannot be (EINVAL).
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
      return Fail("cannot sync", errno);
    }
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0) return Fail("cannot write", errno);
    return std::nullopt;
  }

  if (injected(SafeWriteStage::Sync, error)) return Fail("cannot sync the temporary file", error);
  if (::fsync(m_fd) != 0) return Fail("cannot sync the temporary file", errno);
  const int closed = ::close(m_fd);
  m_fd = -1;
  if (closed != 0) return Fail("cannot write the temporary file", errno);
  if (injected(SafeWriteStage::Rename, error)) return Fail("cannot replace the file", error);
  if (::rename(m_temporary.c_str(), m_real.c_str()) != 0) {
    return Fail("cannot replace the file", errno);
  }
  m_temporary.clear();

  // The rename itself reaches the disk only with its folder.  By now the new file is in place,
  // so a failure here says so; a file system that cannot sync folders (EINVAL) is no failure.
  std::filesystem::path folder = m_real.parent_path();
  if (folder.empty()) folder = ".";
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    const bool synced = ::fsync(folderFd) == 0 || errno == EINVAL || errno == ENOTSUP;
    error = errno;
    ::close(folderFd);
    if (!synced) return Fail("the file was replaced, but its folder cannot be synced", error);
  }
  return std::nullopt;
}

std::optional<FileWriteError> SafeWriteFile(const std::filesystem::path& path,
                                            std::string_view bytes) {
  TSafeFileWriter writer;
  if (auto failure = writer.Open(path)) return failure;
  if (auto failure = writer.Write(bytes)) return failure;
  return writer.Commit();
}

}  // namespace mobrik
