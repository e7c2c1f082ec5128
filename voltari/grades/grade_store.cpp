// Storing grade records with POSIX calls, so that a failed append can be undone exactly.
#include "grades/grade_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace voltari {
namespace {

// Only the second character is checked, so "c:\stuff\" and "a:" both count as drive paths whatever
// the first character is, while a one-character folder never does.
bool isDrivePath(std::string_view folder) { return folder.size() > 1 && folder[1] == ':'; }

// Reads errno when it is called, so each caller builds the message straight after the failing call
// and before a close or unlink could change errno.
std::string systemError(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

}  // namespace

// Only the bare drive roots match, so "a:\grades\" is Other and never gets the change-disk
// question.
ProbeDrive probeDriveOf(std::string_view folder) {
  if (folder == "a:\\" || folder == "A:\\") return ProbeDrive::A;
  if (folder == "b:\\" || folder == "B:\\") return ProbeDrive::B;
  return ProbeDrive::Other;
}

std::optional<std::uintmax_t> probeFreeSpace(std::string_view gradeFolder) {
  if (isDrivePath(gradeFolder)) return std::nullopt;
  std::filesystem::path where = gradeFolder.empty() ? std::filesystem::path(".")
                                                    : std::filesystem::path(gradeFolder);
  where = std::filesystem::absolute(where).lexically_normal();
  std::error_code error;
  // A folder that does not exist yet is measured on its nearest existing ancestor; reaching the
  // root, whose parent is itself, without finding one gives nullopt.
  while (!std::filesystem::exists(where, error)) {
    if (where == where.parent_path()) return std::nullopt;
    where = where.parent_path();
  }
  const std::filesystem::space_info info = std::filesystem::space(where, error);
  if (error) return std::nullopt;
  return info.available;
}

// A failed probe counts as full: 2047 bytes or nullopt give true, 2048 gives false.
bool tooLittleSpace(const std::optional<std::uintmax_t>& freeBytes) {
  return !freeBytes || *freeBytes < kMinFreeBytes;
}

std::optional<std::string> appendGradeRecord(const std::string& path, const GradeRecord& record,
                                             bool createNew) {
  // Checked before opening, so a refused record never creates a file; a CR or LF inside a field
  // would shift the seven-line framing of every later record.
  for (const std::string* line : {&record.title, &record.name, &record.id, &record.dateTime,
                                  &record.timeOnTask, &record.score, &record.validityCode}) {
    if (line->find_first_of("\r\n") != std::string::npos) {
      return "a record line holds a line break: " + path;
    }
  }
  // On POSIX "c:\stuff\g1" is a legal relative file name, so it is refused here rather than
  // created in the current folder.
  if (isDrivePath(path)) return "no drive letters on this system: " + path;

  // With createNew, O_EXCL makes open fail if the file has appeared since the caller's check, so
  // the unlink below only removes a file this call made.
  const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | (createNew ? O_CREAT | O_EXCL : 0);
  const int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) return systemError("cannot open", path);

  // The size before writing is what an existing file is cut back to when the append fails.
  struct stat before {};
  if (::fstat(fd, &before) != 0) {
    const std::string error = systemError("cannot read the size of", path);
    ::close(fd);
    return error;
  }
  const std::string text = recordText(record);
  // One write with no retry: a short write is treated as a failure, so the file ends up with the
  // whole record or none of it.
  const ssize_t written = ::write(fd, text.data(), text.size());
  std::string error;
  if (written < 0) {
    error = systemError("cannot write", path);
  } else if (static_cast<std::size_t>(written) != text.size()) {
    error = "cannot write " + path + ": only part of the record fitted";
  } else if (::fsync(fd) != 0) {
    error = systemError("cannot flush", path);
  }
  if (!error.empty()) {
    // Take back whatever part of the record reached the file.
    if (createNew) {
      ::close(fd);
      ::unlink(path.c_str());
    } else {
      (void)::ftruncate(fd, before.st_size);
      ::close(fd);
    }
    return error;
  }
  // close can report a deferred write error; the descriptor is gone by then, so the rollback works
  // on the path instead.
  if (::close(fd) != 0) {
    error = systemError("cannot close", path);
    if (createNew) {
      ::unlink(path.c_str());
    } else {
      (void)::truncate(path.c_str(), before.st_size);
    }
    return error;
  }
  return std::nullopt;
}

StoreOutcome Disk_Manager(const GradeRecord& record, std::string_view gradeFolder,
                          const FreeSpaceProbe& probe, GradeStoreQuestions& questions) {
  StoreOutcome outcome;
  // The path is set first so that every outcome carries it, Abort and NotStored included.
  outcome.path = gradeFilePath(gradeFolder, record.id);

  // Folders other than the two floppy roots are never probed, so their probe is not even called.
  if (probeDriveOf(gradeFolder) != ProbeDrive::Other) {
    // Retry falls through to a new probe: probes of 100, nullopt, 2048 answered Retry, Retry ask
    // twice and probe three times before writing.
    while (tooLittleSpace(probe(gradeFolder))) {
      const DiskProblemAnswer answer = questions.askDiskProblem();
      if (answer == DiskProblemAnswer::Abort) return outcome;
      if (answer == DiskProblemAnswer::Ignore) break;
    }
  }

  std::error_code error;
  // When the existence check itself fails, exists returns false, so the file is treated as new and
  // O_EXCL guards the create.
  const bool exists = std::filesystem::exists(outcome.path, error);
  // Declining leaves the default NotStored result.
  if (!exists && !questions.askCreateNewFile()) return outcome;

  if (auto failure = appendGradeRecord(outcome.path, record, !exists)) {
    outcome.result = StoreOutcome::Result::Failed;
    outcome.error = std::move(*failure);
    return outcome;
  }
  outcome.result = StoreOutcome::Result::Stored;
  return outcome;
}

}  // namespace voltari
