// Storing a grade record: the free-space probe of the grade folder, the questions asked on the way
// (change the disk, create a new file) and the append that writes the whole record or nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "grades/grade_record.h"

namespace voltari {

// Fewer free bytes than this count as a full disk.
inline constexpr std::uintmax_t kMinFreeBytes = 2048;

// The drive whose free space is probed: the floppy drives "a:\" and "b:\" get the change-disk
// question when full; every other folder is "Other".
enum class ProbeDrive { A, B, Other };
ProbeDrive probeDriveOf(std::string_view gradeFolder);

// Free bytes (for an unprivileged user) where the grade folder lies: the folder itself or, when it
// does not exist yet, its nearest existing parent; an empty folder means the current folder.
// nullopt when the probe fails, which includes every drive path ("a:\", "c:\stuff\"): this system
// has no drive letters.
std::optional<std::uintmax_t> probeFreeSpace(std::string_view gradeFolder);

using FreeSpaceProbe = std::function<std::optional<std::uintmax_t>(std::string_view gradeFolder)>;

// True when the probed space is too little to store a record (a failed probe included).
bool tooLittleSpace(const std::optional<std::uintmax_t>& freeBytes);

enum class DiskProblemAnswer { Abort, Retry, Ignore };

// The two questions storing may ask; the windows answer them with message boxes, tests with scripts.
class GradeStoreQuestions {
 public:
  virtual ~GradeStoreQuestions() = default;
  // "There is a disk problem. Please change the disk. Abort to skip disk storage."
  virtual DiskProblemAnswer askDiskProblem() = 0;
  // "No file found for the entered ID code. Create a new file?"  true for Yes.
  virtual bool askCreateNewFile() = 0;
};

struct StoreOutcome {
  enum class Result { Stored, NotStored, Failed };
  Result result = Result::NotStored;
  std::string path;   // the grade file
  std::string error;  // why writing failed (Failed only)
};

// Appends the record to the grade file at `path` with one write, then flushes it to the disk.  When
// anything fails the file is cut back to its previous size (a file this call created is removed)
// and the reason is returned; nullopt on success.  `createNew` creates the file, else it must exist.
std::optional<std::string> appendGradeRecord(const std::string& path, const GradeRecord& record,
                                             bool createNew);

// Stores a record in the grade file of its ID inside `gradeFolder`: probes the space (asking to
// change a full floppy disk: Abort stores nothing, Retry probes again, Ignore writes anyway), asks
// before creating a new file, and appends the record.
StoreOutcome Disk_Manager(const GradeRecord& record, std::string_view gradeFolder,
                          const FreeSpaceProbe& probe, GradeStoreQuestions& questions);

}  // namespace voltari
