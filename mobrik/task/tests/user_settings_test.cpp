// The recent-files list (mobrik.cfg) and the stored language (mobrik.ini): the list rule, the
// file texts, and where they are read and written.
#include "task/user_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace mobrik {
namespace {

// Fills the slots from index 0 in order. The remaining slots keep their empty strings.
RecentFiles list(std::initializer_list<const char*> paths) {
  RecentFiles files;
  std::size_t i = 0;
  for (const char* path : paths) files[i++] = path;
  return files;
}

// Reads in binary so the expected texts, line endings included, are compared byte for byte.
std::string contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(RecentFiles, ANewPathComesFirstAndAKnownOneStays) {
  // Adding a new path to a full list of five pushes it to the top and drops "/e.msf", the last
  // entry.
  const RecentFiles five = list({"/a.msf", "/b.msf", "/c.msf", "/d.msf", "/e.msf"});
  EXPECT_EQ(WithRecentFile(five, "/n.msf"),
            list({"/n.msf", "/a.msf", "/b.msf", "/c.msf", "/d.msf"}));
  EXPECT_EQ(WithRecentFile(five, "/d.msf"), five);  // already there: no move to the top
  EXPECT_EQ(WithRecentFile(list({"/a.msf"}), "/b.msf"), list({"/b.msf", "/a.msf"}));
  EXPECT_EQ(WithRecentFile(list({}), "/a.msf"), list({"/a.msf"}));
  // Never listed: nothing, or a name that the five-line file could not give back.
  EXPECT_EQ(WithRecentFile(five, ""), five);
  EXPECT_EQ(WithRecentFile(five, "/two\nlines.msf"), five);
}

TEST(RecentFiles, FiveLinesMostRecentFirst) {
  // The text always has five lines. Empty slots become empty lines.
  EXPECT_EQ(RecentFilesText(list({"/my tasks/a.msf", "/b.msf"})),
            "/my tasks/a.msf\n/b.msf\n\n\n\n");
  // The "\r" is stripped, the empty second line stays as an empty slot, and the sixth line "/f" is
  // ignored.
  EXPECT_EQ(ParseRecentFiles("/a.msf\r\n\n/c.msf\n/d\n/e\n/f\n"),
            list({"/a.msf", "", "/c.msf", "/d", "/e"}));
  EXPECT_EQ(ParseRecentFiles("/a.msf"), list({"/a.msf"}));
  EXPECT_EQ(ParseRecentFiles(""), list({}));
  const RecentFiles three = list({"/x", "/y", "/z"});
  EXPECT_EQ(ParseRecentFiles(RecentFilesText(three)), three);
}

TEST(LanguageSetting, SectionAndValue) {
  EXPECT_EQ(LanguageSettingText(Language::Russian), "[Language]\nDefault=Russian\n");
  EXPECT_EQ(ParseLanguageSetting(LanguageSettingText(Language::Russian)), Language::Russian);
  EXPECT_EQ(ParseLanguageSetting(LanguageSettingText(Language::English)), Language::English);
  EXPECT_EQ(ParseLanguageSetting("[Other]\nDefault=Russian\n"), std::nullopt);
  // Spaces around the key and value, and the "\r" line endings, are trimmed away.
  EXPECT_EQ(ParseLanguageSetting("[Language]\r\nDefault = Russian \r\n"), Language::Russian);
  EXPECT_EQ(ParseLanguageSetting("[Language]\nDefault=German\n"), std::nullopt);
  EXPECT_EQ(ParseLanguageSetting(""), std::nullopt);
}

// Each test gets its own temporary root, named by process id and test name, so concurrent runs do
// not share files. Any leftover root is removed first.
class UserSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("mobrik-settings-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "program");
  }
  void TearDown() override {
    // Owner rights are restored first because WhereFilesCanBeMade removes write access from
    // program. Without this, remove_all could fail to delete it.
    fs::permissions(root_ / "program", fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }
  SettingsFolders folders(bool programWritable) const {
    // programWritable alone decides whether settings are written into program or into the user
    // folder under config.
    return {root_ / "program", root_ / "config" / "mobrik", programWritable};
  }
  fs::path root_;
};

// A writable program folder keeps the settings; another session reads them back.
TEST_F(UserSettings, WritableProgramFolderKeepsThem) {
  TUserSettings settings(folders(true));
  settings.LoadRecentFiles();
  EXPECT_EQ(settings.Files(), list({}));
  std::optional<FileWriteError> failure;
  EXPECT_TRUE(settings.RememberRecentFile("/t/a.msf", &failure));
  EXPECT_FALSE(failure);
  EXPECT_TRUE(settings.RememberRecentFile("/t/b.msf"));
  // A path already in the list changes nothing and reports false.
  EXPECT_FALSE(settings.RememberRecentFile("/t/a.msf"));
  // StoreLanguage returns an optional error, so false here means the write succeeded.
  EXPECT_FALSE(settings.StoreLanguage(Language::Russian));
  EXPECT_EQ(contents(root_ / "program" / "mobrik.cfg"), "/t/b.msf\n/t/a.msf\n\n\n\n");
  EXPECT_EQ(contents(root_ / "program" / "mobrik.ini"), "[Language]\nDefault=Russian\n");
  // With a writable program folder, the user folder is never created.
  EXPECT_FALSE(fs::exists(root_ / "config"));

  TUserSettings next(folders(true));
  next.LoadRecentFiles();
  EXPECT_EQ(next.Files(), list({"/t/b.msf", "/t/a.msf"}));
  EXPECT_EQ(next.LoadLanguage(), Language::Russian);
}

// An installed program: the user's folder is made and written; until it holds a file, the
// program folder's copy is read.
TEST_F(UserSettings, ReadOnlyProgramFolderUsesTheUsersFolder) {
  { std::ofstream(root_ / "program" / "mobrik.cfg") << "/shipped/a.msf\n"; }
  { std::ofstream(root_ / "program" / "mobrik.ini") << "[Language]\nDefault=Russian\n"; }
  TUserSettings settings(folders(false));
  EXPECT_EQ(settings.WriteFolder(), root_ / "config" / "mobrik");
  settings.LoadRecentFiles();
  // The user folder has no mobrik.cfg yet, so the program folder's copy is read.
  EXPECT_EQ(settings.Files(), list({"/shipped/a.msf"}));
  EXPECT_EQ(settings.LoadLanguage(), Language::Russian);

  EXPECT_TRUE(settings.RememberRecentFile("/home/u/b.msf"));
  EXPECT_FALSE(settings.StoreLanguage(Language::English));
  EXPECT_EQ(contents(root_ / "config" / "mobrik" / "mobrik.cfg"),
            "/home/u/b.msf\n/shipped/a.msf\n\n\n\n");
  EXPECT_EQ(contents(root_ / "program" / "mobrik.cfg"), "/shipped/a.msf\n");  // untouched

  TUserSettings next(folders(false));
  next.LoadRecentFiles();
  // The user folder now holds a file, so it is read instead of the shipped one.
  EXPECT_EQ(next.Files(), list({"/home/u/b.msf", "/shipped/a.msf"}));
  EXPECT_EQ(next.LoadLanguage(), Language::English);
}

// When the list cannot be written it changes for this session only, and the reason comes back.
TEST_F(UserSettings, AFailedWriteKeepsTheListInMemory) {
  fs::create_directories(root_ / "config");
  { std::ofstream(root_ / "config" / "mobrik") << "a file where the folder should be"; }
  TUserSettings settings(folders(false));
  std::optional<FileWriteError> failure;
  // The call reports true because the list changed, even though the write failed.
  EXPECT_TRUE(settings.RememberRecentFile("/t/a.msf", &failure));
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->reason.find("cannot create the folder"), std::string::npos) << failure->Text();
  EXPECT_EQ(settings.Files(), list({"/t/a.msf"}));
  // True here means an error came back.
  EXPECT_TRUE(settings.StoreLanguage(Language::Russian));
  // Neither folder holds a language file, so there is nothing to read.
  EXPECT_EQ(settings.LoadLanguage(), std::nullopt);
}

TEST_F(UserSettings, MissingOrUnreadableFilesGiveAnEmptyList) {
  // A folder with the file's name is not a regular file, so reading it gives nothing.
  fs::create_directories(root_ / "program" / "mobrik.cfg");  // a folder, not a file
  TUserSettings settings(folders(true));
  settings.LoadRecentFiles();
  EXPECT_EQ(settings.Files(), list({}));
  EXPECT_EQ(settings.LoadLanguage(), std::nullopt);
}

TEST_F(UserSettings, WhereFilesCanBeMade) {
  EXPECT_TRUE(CanCreateFilesIn(root_ / "program"));
  EXPECT_FALSE(CanCreateFilesIn(root_ / "missing"));
  EXPECT_FALSE(CanCreateFilesIn(""));
  { std::ofstream(root_ / "file") << "x"; }
  EXPECT_FALSE(CanCreateFilesIn(root_ / "file"));
  // For the superuser, access() may report write rights regardless of the permission bits.
  if (::geteuid() != 0) {  // the superuser may write into any folder
    fs::permissions(root_ / "program", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(CanCreateFilesIn(root_ / "program"));
  }
}

}  // namespace
}  // namespace mobrik
