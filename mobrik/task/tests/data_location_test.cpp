// Shipped data is found beside the executable or in the installed share folder; user folders
// follow the XDG variables.
#include "task/data_location.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary root, named from the random seed and the test name, and cleared
// before and after. MOBRIK_DATA_DIR is unset so the search runs from the given folder.
class DataLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("mobrik-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
    unsetenv("MOBRIK_DATA_DIR");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(DataLocation, BuildTreeDataBesideExecutableWins) {
  fs::create_directories(root_ / "bin" / "data");
  fs::create_directories(root_ / "share" / "mobrik");
  // Both folders exist here, and bin/data is chosen over share/mobrik.
  EXPECT_EQ(mobrik::findDataDir(root_ / "bin"), (root_ / "bin" / "data").lexically_normal());
}

TEST_F(DataLocation, InstalledShareFolderIsFoundFromBin) {
  fs::create_directories(root_ / "share" / "mobrik");
  // The expected path is normalized because share/mobrik is reached by going up from bin.
  EXPECT_EQ(mobrik::findDataDir(root_ / "bin"), (root_ / "share" / "mobrik").lexically_normal());
}

TEST_F(DataLocation, NoDataFolderGivesNothing) {
  EXPECT_FALSE(mobrik::findDataDir(root_ / "bin").has_value());
}

TEST_F(DataLocation, EnvironmentOverridesTheSearch) {
  fs::create_directories(root_ / "bin" / "data");
  setenv("MOBRIK_DATA_DIR", (root_ / "elsewhere").c_str(), 1);
  // The variable's folder is returned as given, though it was never created.
  EXPECT_EQ(mobrik::findDataDir(root_ / "bin"), root_ / "elsewhere");
  unsetenv("MOBRIK_DATA_DIR");
}

// The test creates neither folder, so the is_directory checks prove that the calls made them.
TEST_F(DataLocation, UserFoldersFollowXdgAndAreCreated) {
  setenv("XDG_DATA_HOME", (root_ / "xdata").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root_ / "xconfig").c_str(), 1);
  EXPECT_EQ(mobrik::userDataDir(), root_ / "xdata" / "mobrik");
  EXPECT_EQ(mobrik::userConfigDir(), root_ / "xconfig" / "mobrik");
  EXPECT_TRUE(fs::is_directory(root_ / "xdata" / "mobrik"));
  EXPECT_TRUE(fs::is_directory(root_ / "xconfig" / "mobrik"));
}

}  // namespace
