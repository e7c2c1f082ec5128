// The safe write: the old file survives every failure, links stay links, devices and pipes are
// written in place, permissions are kept and no temporary file is left behind.
#include "files/safe_write.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using druck::SafeWriteFile;
using druck::SafeWriteStep;

namespace {

// Reads the whole file as raw bytes, so embedded NULs and line ends come back unchanged; a file
// that cannot be opened reads as "".
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary ofstream closes at the end of the statement, so the bytes are in the file before
// the next call reads it.
void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class SafeWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name carries the process id and the test's name, so each test, and each test
    // process running at the same time, works in a folder of its own.
    folder = fs::temp_directory_path() /
             ("druck_safe_write_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run with the same process id and test name before the
    // folder is made afresh.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The names in the folder, so a test sees any temporary file left behind.
  std::vector<std::string> names() const {
    std::vector<std::string> list;
    for (const auto& entry : fs::directory_iterator(folder)) {
      list.push_back(entry.path().filename().string());
    }
    std::sort(list.begin(), list.end());
    return list;
  }

  fs::path folder;
};

TEST_F(SafeWriteTest, CreatesANewFileAndReplacesAnOldOne) {
  const fs::path file = folder / "USER.DAT";
  EXPECT_EQ(SafeWriteFile(file, "first"), "");
  EXPECT_EQ(readFile(file), "first");
  // Built with an explicit length of 3, because a plain "a\0b" would stop at the NUL; this checks
  // that bytes after a NUL are written too.
  EXPECT_EQ(SafeWriteFile(file, std::string("a\0b", 3)), "");
  EXPECT_EQ(readFile(file), std::string("a\0b", 3));
  // A single name shows that the temporary file was renamed onto the target and not left beside
  // it.
  EXPECT_EQ(names(), std::vector<std::string>{"USER.DAT"});
}

TEST_F(SafeWriteTest, AFailureAtAnyStepKeepsTheOldFileAndLeavesNoTemporary) {
  // Each step starts from a freshly written old file; Create fails before any temporary file
  // exists, the later steps after it was made, so the names check proves it was unlinked.
  for (const SafeWriteStep step : {SafeWriteStep::Create, SafeWriteStep::Write,
                                   SafeWriteStep::Sync, SafeWriteStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    const fs::path file = folder / "plant.dru";
    writeFile(file, "old content");
    const std::string error = SafeWriteFile(file, "new content", step);
    EXPECT_TRUE(error.starts_with("Cannot write \"" + file.string() + "\": ")) << error;
    // Longer than the prefix means some reason text follows the colon.
    EXPECT_GT(error.size(), ("Cannot write \"" + file.string() + "\": ").size());
    EXPECT_EQ(readFile(file), "old content");
    EXPECT_EQ(names(), std::vector<std::string>{"plant.dru"});
  }
}

TEST_F(SafeWriteTest, AMissingFolderIsReportedWithTheFileName) {
  const fs::path file = folder / "no such folder" / "USER.DAT";
  const std::string error = SafeWriteFile(file, "x");
  // The missing folder makes the exclusive open of the temporary file fail with ENOENT, and the
  // message ends with that error's strerror text.
  EXPECT_EQ(error, "Cannot write \"" + file.string() + "\": No such file or directory");
}

TEST_F(SafeWriteTest, ALinkStaysALinkAndItsTargetGetsTheContent) {
  fs::create_directories(folder / "real");
  const fs::path real = folder / "real" / "USER.DAT";
  writeFile(real, "old");
  const fs::path link = folder / "USER.DAT";
  // A relative link target is taken relative to the folder that holds the link.
  fs::create_symlink("real/USER.DAT", link);
  // A chain of two links ends at the same file.
  const fs::path secondLink = folder / "again.dat";
  fs::create_symlink("USER.DAT", secondLink);

  // The write follows again.dat to USER.DAT and then to real/USER.DAT, two hops.
  EXPECT_EQ(SafeWriteFile(secondLink, "new"), "");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(secondLink));
  EXPECT_EQ(readFile(real), "new");
  // names() lists only the top folder, so a temporary file inside real/ would not show here; the
  // list proves only that both links and the folder remain.
  EXPECT_EQ(names(), (std::vector<std::string>{"USER.DAT", "again.dat", "real"}));
}

TEST_F(SafeWriteTest, ALinkLoopIsAnError) {
  // Two links naming each other never end at a file, so link resolution gives up with ELOOP once
  // its depth limit is passed.
  fs::create_symlink("b", folder / "a");
  fs::create_symlink("a", folder / "b");
  EXPECT_NE(SafeWriteFile(folder / "a", "x"), "");
}

TEST_F(SafeWriteTest, APipeIsWrittenInPlaceNotReplaced) {
  const fs::path fifo = folder / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The read end is opened first and without blocking: opening a FIFO for writing blocks until a
  // reader exists, and SafeWriteFile opens it without O_NONBLOCK.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(SafeWriteFile(fifo, "through the pipe"), "");
  char buffer[64] = {};
  const ssize_t got = ::read(reader, buffer, sizeof buffer);
  ::close(reader);
  // read gives -1 on failure; clamping to 0 turns that into an empty string and a failed
  // comparison instead of a bad length.
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0))),
            "through the pipe");
  // Still a FIFO, so no regular file was renamed over it.
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(SafeWriteTest, ADeviceIsWrittenInPlace) {
  // /dev/null must never be replaced by a regular file, whoever runs the program.
  EXPECT_EQ(SafeWriteFile("/dev/null", "discarded"), "");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(SafeWriteTest, AFolderAsTargetIsAnError) {
  fs::create_directories(folder / "sub");
  // A folder is refused with EISDIR before any temporary file is made.
  EXPECT_EQ(SafeWriteFile(folder / "sub", "x"),
            "Cannot write \"" + (folder / "sub").string() + "\": Is a directory");
}

TEST_F(SafeWriteTest, TheUsersOwnTmpFileSurvives) {
  const fs::path file = folder / "USER.DAT";
  writeFile(file, "old");
  writeFile(folder / "USER.DAT.tmp", "the user's own file");
  // The link sits at the temporary name without its random part; real temporary names carry eight
  // random characters, and the exclusive no-follow open would refuse a link anyway.
  fs::create_symlink("USER.DAT.tmp", folder / ".USER.DAT.tmp");
  EXPECT_EQ(SafeWriteFile(file, "new"), "");
  EXPECT_EQ(readFile(file), "new");
  EXPECT_EQ(readFile(folder / "USER.DAT.tmp"), "the user's own file");
  // Exactly these three names: the link and the user's file are untouched and no temporary file
  // remains.
  EXPECT_EQ(names(), (std::vector<std::string>{".USER.DAT.tmp", "USER.DAT", "USER.DAT.tmp"}));
}

TEST_F(SafeWriteTest, PermissionsOfTheReplacedFileAreKept) {
  const fs::path file = folder / "USER.DAT";
  // A new file would end with 0666 less the umask (0644 under a umask of 022), so each mode here
  // checks that the old mode bits were copied.
  for (const fs::perms mode : {fs::perms(0664), fs::perms(0600), fs::perms(0640)}) {
    writeFile(file, "old");
    fs::permissions(file, mode);
    EXPECT_EQ(SafeWriteFile(file, "new"), "");
    EXPECT_EQ(fs::status(file).permissions(), mode);
  }
}

}  // namespace
