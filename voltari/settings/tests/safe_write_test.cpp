// The safe-write helper replaces the file a link points to, writes into pipes instead of replacing
// them, leaves the user's own files and the permission bits alone, and after a failed write the old
// file is intact with no temporary file left behind.
#include "settings/safe_write.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SafeWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("voltari-safe-write-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The names in the test folder, so that a leftover temporary file shows.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_)) found.push_back(entry.path().filename());
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path dir_;
};

TEST_F(SafeWrite, ReplacesAFileAndLeavesNothingElse) {
  const fs::path file = dir_ / "report.pdf";
  std::ofstream(file) << "old content that is longer";
  EXPECT_EQ(voltari::safeWriteFile(file.string(), "new"), std::nullopt);
  EXPECT_EQ(contents(file), "new");
  EXPECT_EQ(names(), std::vector<std::string>{"report.pdf"});
  // A new file, and an empty content.
  EXPECT_EQ(voltari::safeWriteFile((dir_ / "fresh").string(), ""), std::nullopt);
  EXPECT_TRUE(fs::is_regular_file(dir_ / "fresh"));
  EXPECT_EQ(fs::file_size(dir_ / "fresh"), 0u);
}

TEST_F(SafeWrite, FollowsSymbolicLinksAndKeepsThem) {
  fs::create_directories(dir_ / "real");
  std::ofstream(dir_ / "real" / "report.pdf") << "old";
  fs::create_symlink("real/report.pdf", dir_ / "link1");  // relative to the link's folder
  fs::create_symlink(dir_ / "link1", dir_ / "link2");     // a chain of two
  EXPECT_EQ(voltari::safeWriteFile((dir_ / "link2").string(), "new"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link1"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link2"));
  EXPECT_EQ(contents(dir_ / "real" / "report.pdf"), "new");
  // The temporary file was made beside the real file, and is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 1);

  // A dangling link: the file is created where it points.
  fs::create_symlink("real/later.pdf", dir_ / "dangling");
  EXPECT_EQ(voltari::safeWriteFile((dir_ / "dangling").string(), "made"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling"));
  EXPECT_EQ(contents(dir_ / "real" / "later.pdf"), "made");

  // A loop of links is an error that names the file.
  fs::create_symlink("loop2", dir_ / "loop1");
  fs::create_symlink("loop1", dir_ / "loop2");
  const auto loop = voltari::safeWriteFile((dir_ / "loop1").string(), "x");
  ASSERT_TRUE(loop.has_value());
  EXPECT_EQ(*loop, "cannot write " + (dir_ / "loop1").string() + ": " + std::strerror(ELOOP));
}

TEST_F(SafeWrite, WritesIntoAPipeInsteadOfReplacingIt) {
  const fs::path fifo = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = contents(fifo); });
  const auto error = voltari::safeWriteFile(fifo.string(), "through the pipe");
  reader.join();
  EXPECT_EQ(error, std::nullopt);
  EXPECT_EQ(received, "through the pipe");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(names(), std::vector<std::string>{"pipe"});
}

TEST_F(SafeWrite, LeavesTheUsersOwnTemporaryNamesAlone) {
  const fs::path file = dir_ / "report.pdf";
  std::ofstream(file) << "old";
  std::ofstream(dir_ / "report.pdf.tmp") << "the user's own file";
  fs::create_symlink(dir_ / "elsewhere", dir_ / ".report.pdf.tmp");
  EXPECT_EQ(voltari::safeWriteFile(file.string(), "new"), std::nullopt);
  EXPECT_EQ(contents(file), "new");
  EXPECT_EQ(contents(dir_ / "report.pdf.tmp"), "the user's own file");
  EXPECT_FALSE(fs::exists(dir_ / "elsewhere"));
  EXPECT_EQ(names(), (std::vector<std::string>{".report.pdf.tmp", "report.pdf", "report.pdf.tmp"}));
}

TEST_F(SafeWrite, KeepsThePermissionBits) {
  const fs::path file = dir_ / "shared.pdf";
  std::ofstream(file) << "old";
  ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
  EXPECT_EQ(voltari::safeWriteFile(file.string(), "new"), std::nullopt);
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0664u);

  // A new file gets what the umask allows, not the 0600 of a temporary file.
  const mode_t mask = ::umask(022);
  EXPECT_EQ(voltari::safeWriteFile((dir_ / "new.pdf").string(), "x"), std::nullopt);
  ::umask(mask);
  ASSERT_EQ(::stat((dir_ / "new.pdf").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(SafeWrite, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  const fs::path file = dir_ / "report.pdf";
  std::ofstream(file) << "old";
  // A full disk, simulated with the file-size limit (which holds for root too): writing more than
  // 100 bytes fails with EFBIG instead of raising SIGXFSZ.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto error = voltari::safeWriteFile(file.string(), std::string(1000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "cannot write " + file.string() + ": " + std::strerror(EFBIG));
  EXPECT_EQ(contents(file), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"report.pdf"});
}

TEST_F(SafeWrite, NamesTheFileAndTheReasonWhenItCannotStart) {
  struct Case {
    fs::path path;
    int error;
  };
  fs::create_directories(dir_ / "folder");
  std::ofstream(dir_ / "plain") << "a file, not a folder";
  const Case cases[] = {{dir_ / "missing" / "out.pdf", ENOENT},
                        {dir_ / "plain" / "out.pdf", ENOTDIR},
                        {dir_ / "folder", EISDIR}};
  for (const Case& c : cases) {
    const auto error = voltari::safeWriteFile(c.path.string(), "x");
    ASSERT_TRUE(error.has_value()) << c.path;
    EXPECT_EQ(*error, "cannot write " + c.path.string() + ": " + std::strerror(c.error));
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  EXPECT_EQ(contents(dir_ / "plain"), "a file, not a folder");
  EXPECT_EQ(names(), (std::vector<std::string>{"folder", "plain"}));
}

}  // namespace
