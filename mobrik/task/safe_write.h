// Saving a file so that what it replaces is never harmed: every save of mobrik and every output
// file of mobrik-sim goes through here.
//
//   - a symbolic link is followed and the file it points to is replaced; the link stays;
//   - an existing target that is not a regular file (a pipe, a device such as /dev/null) is
//     written directly and never replaced;
//   - otherwise the data goes to a new temporary file, created exclusively under a unique name in
//     the target's folder, which takes the replaced file's permission bits, is synced, and is
//     renamed over the target; the folder is synced after the rename;
//   - on any failure before the rename the old file is intact and the temporary file is gone.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mobrik {

// Why a save failed: the file as the caller named it and the reason, with the step that failed.
struct FileWriteError {
  std::string file;
  std::string reason;  // "cannot create a temporary file in /data: Permission denied"
  std::string Text() const { return file + ": " + reason; }
};

// A file written piece by piece (a run's output) and put in place by Commit.
class TSafeFileWriter {
 public:
  TSafeFileWriter() = default;
  TSafeFileWriter(const TSafeFileWriter&) = delete;
  TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;
  // An uncommitted file is abandoned: its temporary file is removed.
  ~TSafeFileWriter();

  // Prepares the target `path`.  Opening a pipe waits for its reader.
  std::optional<FileWriteError> Open(const std::filesystem::path& path);
  // Appends bytes.  After a failure every later call fails with the same error.
  std::optional<FileWriteError> Write(std::string_view bytes);
  // Syncs the data and replaces the target.  The writer is closed afterwards either way.
  std::optional<FileWriteError> Commit();
  // Closes the writer and removes the temporary file; the target stays as it was.
  void Abandon();

  bool IsOpen() const { return m_fd >= 0; }
  // The file the data goes to once every link is followed.
  const std::filesystem::path& RealPath() const { return m_real; }

 private:
  std::optional<FileWriteError> Fail(const std::string& step, int error);

  std::filesystem::path m_path;
  std::filesystem::path m_real;
  std::filesystem::path m_temporary;  // empty when the target is written directly
  int m_fd = -1;
  std::optional<FileWriteError> m_error;
};

// Writes `bytes` to `path` as above in one go.
std::optional<FileWriteError> SafeWriteFile(const std::filesystem::path& path,
                                            std::string_view bytes);

// For tests: the next save fails at `stage` with the system error `error` (an errno value), as a
// full disk, a read-only folder or a failing rename would make it fail.
enum class SafeWriteStage { None, CreateTemporary, Write, Sync, Rename };
void FailNextSafeWriteForTesting(SafeWriteStage stage, int error);

}  // namespace mobrik
