// Kalvex.ini: exact bytes after writing, other lines kept, Windows-1252 and backslashes, the
// program folder read first and the user's copy taking over when that folder is not writable.
#include "project/settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps every CR, so the tests can compare line endings byte for byte.
std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("kalvex-ini-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "program");
    location.programDir = root / "program";
    // userDir is left uncreated, so a test can tell whether a save made the user's copy.
    location.userDir = root / "user" / "kalvex";
  }
  void TearDown() override { fs::remove_all(root); }
  void writeProgramIni(const std::string& bytes) {
    std::ofstream(root / "program" / "Kalvex.ini", std::ios::binary) << bytes;
  }

  fs::path root;
  kalvex::SettingsLocation location;
};

TEST_F(Settings, DefaultsWithoutAFile) {
  const kalvex::TKalvexSettings settings(location);
  EXPECT_EQ(settings.lastProject(), "");
  EXPECT_TRUE(settings.showToolbar());
}

TEST_F(Settings, WritesKeysInPlaceAndKeepsEverythingElse) {
  writeProgramIni("; kept comment\r\n[START]\r\nproject = C:\\Old\\a.kvp\r\n\r\n[Other]\r\nX=1\n");
  kalvex::TKalvexSettings settings(location);
  EXPECT_EQ(settings.lastProject(), "C:\\Old\\a.kvp");
  settings.setLastProject("C:\\Daten\\Übung.kvp");
  settings.setShowToolbar(false);
  // The key is rewritten in upper case with no spaces around '=', Ü is stored as byte 0xDC, the
  // last line's bare "\n" becomes "\r\n", and the missing [OPTIONS] section is appended after a
  // blank line. The literal is split after \xDC so that the hex escape does not also take in the
  // 'b'.
  EXPECT_EQ(readFile(root / "program" / "Kalvex.ini"),
            "; kept comment\r\n[START]\r\nPROJECT=C:\\Daten\\\xDC"
            "bung.kvp\r\n\r\n[Other]\r\nX=1\r\n\r\n[OPTIONS]\r\nTOOLBAR=0\r\n");
  EXPECT_EQ(settings.lastProject(), "C:\\Daten\\Übung.kvp");
  EXPECT_FALSE(settings.showToolbar());
  EXPECT_FALSE(fs::exists(location.userDir / "Kalvex.ini"));
}

TEST_F(Settings, ANewFileHasBothSections) {
  kalvex::TKalvexSettings settings(location);
  settings.setShowToolbar(true);
  settings.setLastProject("/home/u/p.kvp");
  // The sections come out in the order their keys were first set: OPTIONS, then START.
  EXPECT_EQ(readFile(root / "program" / "Kalvex.ini"),
            "[OPTIONS]\r\nTOOLBAR=1\r\n\r\n[START]\r\nPROJECT=/home/u/p.kvp\r\n");
}

TEST_F(Settings, ToolbarValuesReadAsNumbers) {
  const struct {
    const char* text;
    bool shown;
  } cases[] = {{"0", false}, {"1", true}, {"2", true}, {" 0 ", false}, {"no", true}, {"", true}};
  for (const auto& c : cases) {
    writeProgramIni(std::string("[OPTIONS]\r\nTOOLBAR=") + c.text + "\r\n");
    EXPECT_EQ(kalvex::TKalvexSettings(location).showToolbar(), c.shown) << c.text;
  }
}

TEST_F(Settings, AReadOnlyProgramFolderSendsWritesToTheUserCopy) {
  writeProgramIni("[OPTIONS]\r\nTOOLBAR=0\r\n");
  // Reporting every folder as not writable stands for a read-only program folder without changing
  // real permissions.
  location.canWrite = [](const fs::path&) { return false; };
  kalvex::TKalvexSettings settings(location);
  EXPECT_FALSE(settings.showToolbar());  // read from the program folder
  settings.setLastProject("/p/a.kvp");
  EXPECT_EQ(readFile(root / "program" / "Kalvex.ini"), "[OPTIONS]\r\nTOOLBAR=0\r\n");
  EXPECT_EQ(readFile(location.userDir / "Kalvex.ini"),
            "[OPTIONS]\r\nTOOLBAR=0\r\n\r\n[START]\r\nPROJECT=/p/a.kvp\r\n");
  // From now on the user's copy is read first, even where the program folder became writable.
  location.canWrite = kalvex::folderIsWritable;
  kalvex::TKalvexSettings later(location);
  EXPECT_EQ(later.lastProject(), "/p/a.kvp");
  later.setShowToolbar(true);
  EXPECT_EQ(readFile(root / "program" / "Kalvex.ini"), "[OPTIONS]\r\nTOOLBAR=0\r\n");
  EXPECT_TRUE(later.showToolbar());
}

TEST_F(Settings, WritabilityIsTriedNotGuessed) {
  EXPECT_TRUE(kalvex::folderIsWritable(root / "program"));
  std::ofstream(root / "plain-file") << "x";
  // Both a plain file and a missing path count as not writable.
  EXPECT_FALSE(kalvex::folderIsWritable(root / "plain-file"));
  EXPECT_FALSE(kalvex::folderIsWritable(root / "missing"));
}

}  // namespace
