// Saving never harms what it replaces: links stay links, pipes are written rather than replaced,
// a user's files beside the target survive, permissions are kept, and a save that fails leaves
// the old file and no temporary file.
#include "project/safe_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "project/tests/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary so the bytes come back unchanged; a missing file gives an empty
// string, because the failed stream makes both iterators meet at once.
std::string contentOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The temporary ofstream is closed at the end of this statement, so the bytes are on disk before
// the next line of a test runs.
void put(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Collects bare file names, so a test can compare the folder's whole listing and any file a save
// left behind shows up as an extra name.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Uses lstat rather than stat so that a symbolic link reports its own mode, not its target's; if
// the call fails, the zero-initialised struct gives mode 0.
mode_t modeOf(const fs::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info.st_mode;
}

// Turns the outcome of a save into one string for comparison: the FileWriteError message, or "no
// error" when the save returns normally; any other exception type propagates and fails the test.
std::string errorOf(const fs::path& path, const std::string& text) {
  try {
    kalvex::safeWriteFile(path, text);
  } catch (const kalvex::FileWriteError& error) {
    return error.what();
  }
  return "no error";
}

class SafeWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep folders apart between tests and between parallel runs
    // of the suite; remove_all first clears a folder left by an earlier run that crashed.
    m_folder = fs::temp_directory_path() /
               ("kalvex-safe-write-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  fs::path m_folder;
};

TEST_F(SafeWrite, ReplacesTheContentAndLeavesNothingElse) {
  const fs::path path = m_folder / "p.kvp";
  // The three saves have differing lengths, so a final "3" shows that the shorter save truncated
  // the file instead of leaving the tail of "second, longer".
  kalvex::safeWriteFile(path, std::string("first"));
  kalvex::safeWriteFile(path, std::string("second, longer"));
  kalvex::safeWriteFile(path, std::string("3"));
  EXPECT_EQ(contentOf(path), "3");
  EXPECT_EQ(namesIn(m_folder), std::set<std::string>{"p.kvp"});
}

TEST_F(SafeWrite, LinkStaysALinkAndItsTargetGetsTheContent) {
  // An absolute link, a relative one into another folder, and a chain of two.
  fs::create_directories(m_folder / "real");
  const fs::path real = m_folder / "real" / "work.kvp";
  put(real, "old");
  fs::create_symlink(real, m_folder / "absolute.kvp");
  fs::create_symlink("real/work.kvp", m_folder / "relative.kvp");
  fs::create_symlink("relative.kvp", m_folder / "chain.kvp");
  // Each pass writes through a different link; the real file must then hold that pass's text, and
  // the link must still be a link.
  for (const char* link : {"absolute.kvp", "relative.kvp", "chain.kvp"}) {
    kalvex::safeWriteFile(m_folder / link, std::string("through ") + link);
    EXPECT_TRUE(fs::is_symlink(m_folder / link)) << link;
    EXPECT_EQ(contentOf(real), std::string("through ") + link);
  }
  EXPECT_EQ(namesIn(m_folder / "real"), std::set<std::string>{"work.kvp"});
}

// The link's target does not exist, so the save is expected to create it at the link's relative
// path, resolved from the link's folder, and to leave the link in place.
TEST_F(SafeWrite, DanglingLinkCreatesItsTarget) {
  fs::create_symlink("made.kvp", m_folder / "link.kvp");
  kalvex::safeWriteFile(m_folder / "link.kvp", std::string("new"));
  EXPECT_TRUE(fs::is_symlink(m_folder / "link.kvp"));
  EXPECT_EQ(contentOf(m_folder / "made.kvp"), "new");
}

TEST_F(SafeWrite, LoopOfLinksIsAnErrorNamingTheFile) {
  // a and b point at each other, so resolving never ends; the test only demands a message that
  // names the requested path and mentions symbolic links.
  fs::create_symlink("b", m_folder / "a");
  fs::create_symlink("a", m_folder / "b");
  const std::string message = errorOf(m_folder / "a", "x");
  EXPECT_NE(message.find((m_folder / "a").string()), std::string::npos) << message;
  EXPECT_NE(message.find("symbolic links"), std::string::npos) << message;
}

TEST_F(SafeWrite, PipeIsWrittenDirectlyNotReplaced) {
  const fs::path pipe = m_folder / "out";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string received;
  // Opening a FIFO blocks until the other end is opened, so the reader must start before the save;
  // join then waits for end-of-file, which comes when the writer closes.
  std::thread reader([&] { received = contentOf(pipe); });
  kalvex::safeWriteFile(pipe, std::string("through the pipe"));
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_TRUE(S_ISFIFO(modeOf(pipe)));
  EXPECT_EQ(namesIn(m_folder), std::set<std::string>{"out"});
}

TEST_F(SafeWrite, UsersFilesNamedLikeATemporaryFileSurvive) {
  const fs::path path = m_folder / "p.kvp";
  put(path, "old");
  put(m_folder / "p.kvp.tmp", "the user's own file");
  // A planted link under a guessable temporary name is never written through.
  put(m_folder / "elsewhere", "untouched");
  fs::create_symlink("elsewhere", m_folder / ".p.kvp.tmp");
  kalvex::safeWriteFile(path, std::string("new"));
  EXPECT_EQ(contentOf(path), "new");
  EXPECT_EQ(contentOf(m_folder / "p.kvp.tmp"), "the user's own file");
  EXPECT_EQ(contentOf(m_folder / "elsewhere"), "untouched");
  // The folder must end with exactly the four names it started with: the save left no temporary
  // file of its own and removed none of the user's.
  EXPECT_EQ(namesIn(m_folder),
            (std::set<std::string>{"p.kvp", "p.kvp.tmp", "elsewhere", ".p.kvp.tmp"}));
}

TEST_F(SafeWrite, PermissionBitsOfTheReplacedFileAreKept) {
  // The umask is fixed so that the new-file case at the end has a known result, and the old mask
  // is put back afterwards.
  const mode_t oldMask = ::umask(022);
  // Each mode differs from the 0644 that a fresh file gets under umask 022, so finding it again
  // after the save shows the old bits were carried over.
  for (const mode_t mode : {mode_t{0664}, mode_t{0600}, mode_t{0640}}) {
    const fs::path path = m_folder / "p.kvp";
    put(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    kalvex::safeWriteFile(path, std::string("new"));
    EXPECT_EQ(modeOf(path) & 07777, mode);
    EXPECT_EQ(contentOf(path), "new");
  }
  // A new file gets what plain creation gives under the umask: 0666 less 022.
  kalvex::safeWriteFile(m_folder / "new.kvp", std::string("n"));
  EXPECT_EQ(modeOf(m_folder / "new.kvp") & 07777, mode_t{0644});
  ::umask(oldMask);
}

TEST_F(SafeWrite, FullDiskLeavesTheOldFileAndNoTemporary) {
  const fs::path path = m_folder / "p.kvp";
  put(path, "the last good save");
  std::string message;
  {
    // The size limit holds only inside this block, so the 4000-byte save runs under it while the
    // later reads do not.
    const kalvex::testing::ScopedFileSizeLimit fullDisk(1024);
    message = errorOf(path, std::string(4000, 'x'));
  }
  // The expected text is the path followed by the system's message for a write past the file size
  // limit.
  EXPECT_EQ(message, "Cannot write file " + path.string() + ": File too large");
  EXPECT_EQ(contentOf(path), "the last good save");
  EXPECT_EQ(namesIn(m_folder), std::set<std::string>{"p.kvp"});
}

TEST_F(SafeWrite, ReadOnlyFolderLeavesTheOldFile) {
  const fs::path folder = m_folder / "locked";
  fs::create_directories(folder);
  const fs::path path = folder / "p.kvp";
  put(path, "the last good save");
  // An immutable folder refuses new files even to root; without that right a folder without
  // write permission does the same for other users.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  int flags = 0;
  // The comma operator first sets the immutable bit in flags and then tries to store it; immutable
  // is true only when both ioctl calls succeed.
  const bool immutable = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                         (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
  // Mode 0555 blocks only users who are not root, because root ignores permission bits; with
  // neither way available, root skips the test.
  if (!immutable && ::geteuid() != 0) ::chmod(folder.c_str(), 0555);
  if (!immutable && ::geteuid() == 0) {
    ::close(fd);
    GTEST_SKIP() << "no way to make a folder read-only for root here";
  }
  const std::string message = errorOf(path, "new");
  // The protection is lifted right after the save and before any check, so TearDown can still
  // remove the folder.
  if (immutable) {
    flags &= ~FS_IMMUTABLE_FL;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
  } else {
    ::chmod(folder.c_str(), 0755);
  }
  ::close(fd);
  // rfind with position 0 tests only whether the message starts with this prefix; the system's
  // reason after it differs between the immutable flag and the permission case.
  EXPECT_EQ(message.rfind("Cannot write file " + path.string() + ": cannot create a file in " +
                              folder.string() + ": ",
                          0),
            0u)
      << message;
  EXPECT_EQ(contentOf(path), "the last good save");
  EXPECT_EQ(namesIn(folder), std::set<std::string>{"p.kvp"});
}

TEST_F(SafeWrite, FolderAsTargetIsRefused) {
  fs::create_directories(m_folder / "dir");
  // A directory at the target path must be refused with the system's "Is a directory" text and
  // left in place.
  EXPECT_EQ(errorOf(m_folder / "dir", "x"),
            "Cannot write file " + (m_folder / "dir").string() + ": Is a directory");
  EXPECT_TRUE(fs::is_directory(m_folder / "dir"));
}

}  // namespace
