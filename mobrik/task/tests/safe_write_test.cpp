// Saving never harms what it replaces: links, pipes, the user's own NAME.tmp, permissions, and
// every failure before the rename.
#include "task/safe_write.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace mobrik {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed at the end.
class SafeWrite : public ::testing::Test {
 protected:
  // Each test gets its own folder, named by process id and test name so that parallel runs and
  // separate tests never share files; removing it first clears anything a crashed earlier run left
  // behind.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_folder = fs::temp_directory_path() /
               ("mobrik-safe-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override {
    // Disarms any fault a test armed but never triggered, so it cannot make a later test's save
    // fail.
    FailNextSafeWriteForTesting(SafeWriteStage::None, 0);
    fs::remove_all(m_folder);
  }

  fs::path Put(const std::string& name, const std::string& text) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is returned and read.
    std::ofstream(m_folder / name, std::ios::binary) << text;
    return m_folder / name;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // The names in a folder (a left-over temporary file shows up here).
  static std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  static mode_t Mode(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    // Keeps the permission bits together with the setuid, setgid and sticky bits, and drops the
    // file-type bits, so the result compares directly with values such as 0644.
    return status.st_mode & 07777;
  }

  fs::path m_folder;
};

TEST_F(SafeWrite, NewFileGetsTheDataAndTheUsualPermissions) {
  // A fixed umask makes the expected 0644 hold on any machine; it is restored before the
  // assertions so that a failing check cannot leave the process umask changed.
  const mode_t mask = ::umask(022);
  const auto failure = SafeWriteFile(m_folder / "new.msf", "first\n");
  ::umask(mask);
  ASSERT_FALSE(failure) << failure->Text();
  EXPECT_EQ(Read(m_folder / "new.msf"), "first\n");
  EXPECT_EQ(Mode(m_folder / "new.msf"), 0644u);
  // Only the new file is in the folder, so the temporary used to write it was renamed or removed.
  EXPECT_EQ(Names(m_folder), std::set<std::string>{"new.msf"});
}

TEST_F(SafeWrite, ReplacedFileKeepsItsPermissions) {
  const fs::path path = Put("shared.msf", "old");
  // 0664 differs from what the umask alone would give a new file, so the check below fails if the
  // replacement gets fresh permissions instead of the old ones.
  ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
  ASSERT_FALSE(SafeWriteFile(path, "new"));
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(Mode(path), 0664u);
  EXPECT_EQ(Names(m_folder), std::set<std::string>{"shared.msf"});
}

TEST_F(SafeWrite, LinkStaysALinkAndItsTargetGetsTheData) {
  // work/task.msf -> ../store/task.msf (relative), and a second link onto the first.
  fs::create_directories(m_folder / "work");
  fs::create_directories(m_folder / "store");
  const fs::path target = m_folder / "store" / "task.msf";
  std::ofstream(target) << "old";
  fs::create_symlink("../store/task.msf", m_folder / "work" / "task.msf");
  // alias.msf is an absolute link to a relative link, so the writer must follow two links and
  // resolve "../store" against the work folder, not against the current directory or the alias's
  // own folder.
  fs::create_symlink(m_folder / "work" / "task.msf", m_folder / "alias.msf");

  ASSERT_FALSE(SafeWriteFile(m_folder / "alias.msf", "new"));
  EXPECT_TRUE(fs::is_symlink(m_folder / "alias.msf"));
  EXPECT_TRUE(fs::is_symlink(m_folder / "work" / "task.msf"));
  EXPECT_EQ(fs::read_symlink(m_folder / "work" / "task.msf"), "../store/task.msf");
  EXPECT_EQ(Read(target), "new");
  // Neither folder holds a temporary file afterwards, and work/task.msf was not replaced by a
  // regular file.
  EXPECT_EQ(Names(m_folder / "store"), std::set<std::string>{"task.msf"});
  EXPECT_EQ(Names(m_folder / "work"), std::set<std::string>{"task.msf"});
}

TEST_F(SafeWrite, DanglingLinkCreatesTheFileItNames) {
  // The link names a file that does not exist yet, relative to the link's folder; the save must
  // create it there and keep the link.
  fs::create_symlink("real.msf", m_folder / "link.msf");
  ASSERT_FALSE(SafeWriteFile(m_folder / "link.msf", "data"));
  EXPECT_TRUE(fs::is_symlink(m_folder / "link.msf"));
  EXPECT_EQ(Read(m_folder / "real.msf"), "data");
}

TEST_F(SafeWrite, PipeIsWrittenDirectly) {
  const fs::path fifo = m_folder / "out.csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A reader is there first, so opening the pipe for writing does not wait.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const auto failure = SafeWriteFile(fifo, "t,y1\n0.04,1\n");
  ASSERT_FALSE(failure) << failure->Text();
  // The 12 characters written fit the 64-byte buffer, so one read gets them all.
  char buffer[64] = {};
  const ssize_t got = ::read(reader, buffer, sizeof buffer);
  ::close(reader);
  // A failed or empty read becomes an empty string, so the comparison reports a mismatch instead
  // of building a string from a negative length.
  EXPECT_EQ(std::string(buffer, got > 0 ? std::size_t(got) : 0), "t,y1\n0.04,1\n");
  // The pipe must not have been renamed over by a regular file, as a temporary-and-rename save
  // would do.
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(Names(m_folder), std::set<std::string>{"out.csv"});
}

TEST_F(SafeWrite, UsersOwnTmpFilesAreNeverTouched) {
  // NAME.tmp is the user's file; a NAME.tmp that is a link must not be written through either.
  const fs::path path = Put("task.msf", "old");
  Put("task.msf.tmp", "the user's notes");
  const fs::path victim = Put("victim.txt", "keep me");
  // other.msf.tmp points at victim.txt, so a writer that opened NAME.tmp as its temporary would
  // overwrite "keep me".
  fs::create_symlink(victim, m_folder / "other.msf.tmp");
  Put("other.msf", "old");

  ASSERT_FALSE(SafeWriteFile(path, "new"));
  ASSERT_FALSE(SafeWriteFile(m_folder / "other.msf", "new"));
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(Read(m_folder / "task.msf.tmp"), "the user's notes");
  EXPECT_EQ(Read(victim), "keep me");
  EXPECT_TRUE(fs::is_symlink(m_folder / "other.msf.tmp"));
  // Both saves left no temporary of their own behind.
  EXPECT_EQ(Names(m_folder), (std::set<std::string>{"task.msf", "task.msf.tmp", "victim.txt",
                                                    "other.msf", "other.msf.tmp"}));
}

// Each step that can fail before the rename: a read-only or full folder, a failing disk, a
// rename refused.  The old file stays as it was, no temporary file is left, and the error names
// the file and the reason.
TEST_F(SafeWrite, FailureLeavesTheOldFileAndNoTemporary) {
  struct Case {
    SafeWriteStage stage;
    int error;
    const char* reason;
  };
  const Case cases[] = {
      {SafeWriteStage::CreateTemporary, EROFS, "cannot create a temporary file in"},
      {SafeWriteStage::Write, ENOSPC, "cannot write: No space left on device"},
      {SafeWriteStage::Sync, EIO, "cannot sync the temporary file: Input/output error"},
      {SafeWriteStage::Rename, EACCES, "cannot replace the file: Permission denied"},
  };
  const fs::path path = Put("task.msf", "old content");
  // One file serves all the cases, so each round also proves that the previous failed save left it
  // unharmed.
  for (const Case& c : cases) {
    FailNextSafeWriteForTesting(c.stage, c.error);
    const auto failure = SafeWriteFile(path, "new content");
    ASSERT_TRUE(failure) << c.reason;
    EXPECT_EQ(failure->file, path.string());
    // Only the start of the reason is matched, because the folder name or the system's error text
    // follows it.
    EXPECT_NE(failure->reason.find(c.reason), std::string::npos) << failure->reason;
    EXPECT_EQ(Read(path), "old content") << c.reason;
    EXPECT_EQ(Names(m_folder), std::set<std::string>{"task.msf"}) << c.reason;
  }
  // Each fault is used once: the next save goes through.
  EXPECT_FALSE(SafeWriteFile(path, "new content"));
  EXPECT_EQ(Read(path), "new content");
}

TEST_F(SafeWrite, RealWriteFailureLeavesTheOldFile) {
  // A file-size limit makes the system refuse the write as a full disk would (EFBIG), for the
  // super-user too.
  const fs::path path = Put("big.csv", "old content");
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Ignoring SIGXFSZ keeps the process alive when the limit is passed, so the write returns EFBIG
  // instead of the test being killed.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // 4096 bytes is below the 10000 written, so the temporary file hits the limit during the write.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto failure = SafeWriteFile(path, std::string(10000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->reason.find("cannot write: File too large"), std::string::npos)
      << failure->reason;
  EXPECT_EQ(Read(path), "old content");
  EXPECT_EQ(Names(m_folder), std::set<std::string>{"big.csv"});
}

TEST_F(SafeWrite, AbandonedWriterLeavesTheOldFile) {
  const fs::path path = Put("run.csv", "old");
  {
    // Leaving this scope destroys the writer without a Commit: the partly written temporary must
    // be discarded and the old file kept.
    TSafeFileWriter writer;
    ASSERT_FALSE(writer.Open(path));
    ASSERT_FALSE(writer.Write("half of a run"));
  }
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(Names(m_folder), std::set<std::string>{"run.csv"});
}

TEST_F(SafeWrite, FolderOrMissingFolderIsNamedWithTheReason) {
  fs::create_directories(m_folder / "sub");
  const auto folder = SafeWriteFile(m_folder / "sub", "x");
  ASSERT_TRUE(folder);
  // Text() joins the file and the reason as "FILE: REASON"; the folder itself is not touched.
  EXPECT_EQ(folder->Text(),
            (m_folder / "sub").string() + ": cannot replace a folder: Is a directory");
  EXPECT_TRUE(fs::is_directory(m_folder / "sub"));

  // The parent folder does not exist, so the temporary cannot be created; the message names both
  // the target and that folder.
  const auto missing = SafeWriteFile(m_folder / "none" / "t.msf", "x");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->Text(), (m_folder / "none" / "t.msf").string() +
                                 ": cannot create a temporary file in " +
                                 (m_folder / "none").string() + ": No such file or directory");
}

TEST_F(SafeWrite, ManyPiecesMakeOneFile) {
  const fs::path path = m_folder / "frames.csv";
  TSafeFileWriter writer;
  ASSERT_FALSE(writer.Open(path));
  std::string expected;
  // 2000 separate writes check that the pieces are appended in order into one temporary file.
  for (int i = 0; i < 2000; ++i) {
    const std::string line = std::to_string(i) + ",0.5\n";
    expected += line;
    ASSERT_FALSE(writer.Write(line));
  }
  // The target did not exist before, so any file at the path now would mean data reached it before
  // Commit.
  EXPECT_FALSE(fs::exists(path)) << "nothing replaces the target before the commit";
  ASSERT_FALSE(writer.Commit());
  EXPECT_EQ(Read(path), expected);
}

}  // namespace
}  // namespace mobrik
