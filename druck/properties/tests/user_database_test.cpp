// The user database: its fixed records built byte by byte from the documented layout, the user's
// copy beside the shipped one, and the editor's model with its refusal to save a file it could not
// read.
#include "properties/user_database.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace druck;

namespace {

// One record laid out by hand: name at 0, condition at 256, then temperature, pressure, density,
// viscosity and remarks at 257, 513, 769, 1025, 1281; each text a length byte and its characters.
std::string handRecord(const std::string& name, bool liquid, const std::string& temperature,
                       const std::string& pressure, const std::string& density,
                       const std::string& viscosity, const std::string& remarks) {
  // A record is 1537 bytes: six text fields of 256 bytes (a length byte and up to 255 characters)
  // and one condition byte. The buffer starts all zero, so bytes past each text stay 0, matching
  // what the encoder writes and what the byte-for-byte test compares.
  std::string bytes(1537, '\0');
  // Callers keep each text within 255 bytes so that it stays inside its own field.
  const auto put = [&](std::size_t offset, const std::string& text) {
    bytes[offset] = static_cast<char>(text.size());
    bytes.replace(offset + 1, text.size(), text);
  };
  put(0, name);
  // The condition byte is 1 for a liquid and 0 for a gas.
  bytes[256] = liquid ? 1 : 0;
  put(257, temperature);
  put(513, pressure);
  put(769, density);
  put(1025, viscosity);
  put(1281, remarks);
  return bytes;
}

std::string threeRecords() {
  // Three records make 4611 bytes. The single high bytes in the third record must come back as the
  // UTF-8 texts "Brine m³" and "flü.".
  return handRecord("Glycol 40%", true, "20", "", "1056", "3500", "from the supplier") +
         handRecord("Biogas", false, "35", "1100", "1.15", "13.5", "") +
         handRecord("Brine m\xB3", true, "-10", "", "1180", "5200", "fl\xFC.");
}

// Binary mode keeps the bytes as they are on disk. A missing file gives an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are on disk before
  // the next line reads them.
  std::ofstream(path, std::ios::binary) << bytes;
}

class UserDatabaseFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs and tests apart. The remove_all clears
    // anything left over from an earlier run that did not reach TearDown.
    folder = fs::temp_directory_path() /
             ("druck_user_db_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "user");
    fs::create_directories(folder / "shipped");
    // Both copies are called USER.DAT but live in separate folders, given in the order userCopy,
    // shipped.
    files = {folder / "user" / "USER.DAT", folder / "shipped" / "USER.DAT"};
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
  UserDatabaseFiles files;
};

}  // namespace

TEST(UserDatabase, RecordsReadFromTheDocumentedLayout) {
  const UserDatabaseRead read = ParseUserDatabase(threeRecords());
  ASSERT_TRUE(read.ok);
  ASSERT_EQ(read.records.size(), 3u);
  EXPECT_EQ(read.records[0],
            (UserRecord{"Glycol 40%", true, "20", "", "1056", "3500", "from the supplier"}));
  EXPECT_EQ(read.records[1], (UserRecord{"Biogas", false, "35", "1100", "1.15", "13.5", ""}));
  EXPECT_EQ(read.records[2].name, "Brine m³");
  EXPECT_EQ(read.records[2].remarks, "flü.");
}

TEST(UserDatabase, WritingGivesTheDocumentedLayoutByteForByte) {
  const UserDatabaseRead read = ParseUserDatabase(threeRecords());
  // Parsing and then encoding reproduces the hand-made bytes exactly, including the zero padding
  // after each text.
  EXPECT_EQ(EncodeUserDatabase(read.records), threeRecords());
}

TEST(UserDatabase, AnyNonZeroConditionByteIsALiquid) {
  std::string bytes = handRecord("x", true, "", "", "", "", "");
  // The parser only compares this byte with zero, so 0xFF reads as a liquid just like 1.
  bytes[256] = static_cast<char>(0xFF);
  EXPECT_TRUE(ParseUserDatabase(bytes).records[0].liquid);
}

TEST(UserDatabase, TextsLongerThanAFieldAreCutTo255Bytes) {
  UserRecord record;
  record.name = std::string(300, 'n');
  record.remarks = std::string(300, 'r');
  const std::string bytes = EncodeUserDatabase({record});
  // One record is always 1537 bytes, however long its texts are.
  ASSERT_EQ(bytes.size(), 1537u);
  const UserRecord back = ParseUserDatabase(bytes).records[0];
  // A single length byte cannot count past 255, so the 300 characters are cut to 255.
  EXPECT_EQ(back.name, std::string(255, 'n'));
  EXPECT_EQ(back.remarks, std::string(255, 'r'));
}

TEST(UserDatabase, ASizeThatIsNoWholeNumberOfRecordsIsUnreadable) {
  // 1536 and 1538 are one byte either side of one record, and 3075 is one byte more than two
  // records. Each is refused with no records. Empty input is zero records and counts as readable.
  for (const std::size_t size : {1u, 1536u, 1538u, 3075u}) {
    const UserDatabaseRead read = ParseUserDatabase(std::string(size, '\0'));
    EXPECT_FALSE(read.ok) << size;
    EXPECT_TRUE(read.records.empty());
  }
  EXPECT_TRUE(ParseUserDatabase("").ok);
}

TEST(UserDatabase, UnitsOfTheDatabase) {
  EXPECT_EQ(UserDatabaseUnits(false),
            (std::array<std::string_view, 4>{"°C", "mbar", "kg/m³", "10-6 kg/ms"}));
  EXPECT_EQ(UserDatabaseUnits(true),
            (std::array<std::string_view, 4>{"°F", "psi", "lb./cu.ft.", "cP"}));
}

TEST_F(UserDatabaseFilesTest, ThreeRecordsShowAsRecordOneOfThreeAndKeepTheirSizeWhenSaved) {
  writeFile(files.userCopy, threeRecords());
  UserDatabaseEditor editor(files);
  EXPECT_TRUE(editor.loaded());
  EXPECT_EQ(editor.Caption(), "Data record 1 of 3");
  EXPECT_EQ(editor.shown().name, "Glycol 40%");
  // No message means the save succeeded.
  EXPECT_EQ(editor.Save(), std::nullopt);
  EXPECT_EQ(fs::file_size(files.userCopy), 3u * 1537u);
  EXPECT_EQ(readFile(files.userCopy), threeRecords());
}

TEST_F(UserDatabaseFilesTest, NavigationByOneAndFiveIsClampedToTheRecords) {
  writeFile(files.userCopy, threeRecords());
  UserDatabaseEditor editor(files);
  const struct {
    int step;
    int shown;
  } moves[] = {{+1, 2}, {+5, 3}, {+1, 3}, {-1, 2}, {-5, 1}, {-1, 1}, {+5, 3}};
  for (const auto& move : moves) {
    editor.Move(move.step);
    EXPECT_EQ(editor.current(), move.shown) << move.step;
  }
  EXPECT_EQ(editor.Caption(), "Data record 3 of 3");
}

TEST_F(UserDatabaseFilesTest, EditingNewDeleteSortAndCancel) {
  writeFile(files.userCopy, threeRecords());
  UserDatabaseEditor editor(files);

  UserRecord edited = editor.shown();
  edited.density = "1060";
  // Store writes into the record in the list. Moving away and back shows that the edit survives
  // navigation without a save.
  editor.Store(edited);
  editor.Move(1);
  editor.Move(-1);
  EXPECT_EQ(editor.shown().density, "1060");

  editor.AddRecord();
  EXPECT_EQ(editor.Caption(), "Data record 4 of 4");
  EXPECT_EQ(editor.shown(), UserRecord{});
  // A default UserRecord is a liquid, and a new record starts as exactly that.
  EXPECT_TRUE(editor.shown().liquid);
  editor.Store(UserRecord{"air", false, "20", "1000", "1.188", "18.2", ""});

  // From record 4, a step of -2 lands on record 2.
  editor.Move(-2);  // "Biogas"
  // After deleting record 2 of 4, the index stays at 2, which now holds the former third record.
  editor.DeleteRecord();
  EXPECT_EQ(editor.Caption(), "Data record 2 of 3");
  EXPECT_EQ(editor.shown().name, "Brine m³");

  editor.SortByName();
  // Sorting moves back to the first record. The comparison ignores ASCII case, which is why "air"
  // comes before "Brine".
  EXPECT_EQ(editor.current(), 1);
  std::vector<std::string> names;
  for (const UserRecord& record : editor.records()) names.push_back(record.name);
  EXPECT_EQ(names, (std::vector<std::string>{"air", "Brine m³", "Glycol 40%"}));

  // "&Cancel" drops every change: the file is as before.
  editor.Reload();
  // Nothing was saved, so reading the file again brings back the three original records and the
  // old density.
  EXPECT_EQ(editor.count(), 3);
  EXPECT_EQ(editor.shown().density, "1056");
  EXPECT_EQ(readFile(files.userCopy), threeRecords());

  // Deleting the last record shows the one before it.
  editor.Move(5);
  editor.DeleteRecord();
  EXPECT_EQ(editor.Caption(), "Data record 2 of 2");
}

TEST_F(UserDatabaseFilesTest, AnEmptyDatabaseNavigatesAndDeletesNothing) {
  UserDatabaseEditor editor(files);
  EXPECT_TRUE(editor.loaded());
  EXPECT_EQ(editor.Caption(), "Data record 0 of 0");
  // With current at 0, each of these calls either returns at once or has nothing to act on.
  editor.Move(1);
  editor.Move(-5);
  editor.DeleteRecord();
  editor.Store(UserRecord{"ignored", true, "", "", "", "", ""});
  editor.SortByName();
  EXPECT_EQ(editor.count(), 0);
  EXPECT_EQ(editor.current(), 0);
  EXPECT_EQ(editor.Caption(), "Data record 0 of 0");

  // Adding one and saving creates the user's copy.
  editor.AddRecord();
  editor.Store(UserRecord{"Oil", true, "40", "", "870", "40000", ""});
  EXPECT_EQ(editor.Save(), std::nullopt);
  EXPECT_EQ(fs::file_size(files.userCopy), 1537u);

  // Deleting the only record leaves an empty database, which saves as an empty file.
  editor.DeleteRecord();
  EXPECT_EQ(editor.Caption(), "Data record 0 of 0");
  EXPECT_EQ(editor.Save(), std::nullopt);
  // Zero records encode to an empty string, which reads back as a valid empty database.
  EXPECT_EQ(fs::file_size(files.userCopy), 0u);
}

TEST_F(UserDatabaseFilesTest, TheShippedCopyIsReadUntilTheUserSavesAndIsNeverWritten) {
  // Only the shipped copy exists. Loading skips the missing user copy and reads this one.
  writeFile(files.shipped, threeRecords());
  UserDatabaseEditor editor(files);
  EXPECT_EQ(editor.Caption(), "Data record 1 of 3");
  EXPECT_FALSE(fs::exists(files.userCopy));

  editor.AddRecord();
  EXPECT_EQ(editor.Save(), std::nullopt);
  // Saving writes only the user's copy, and the shipped bytes stay unchanged.
  EXPECT_EQ(fs::file_size(files.userCopy), 4u * 1537u);
  EXPECT_EQ(readFile(files.shipped), threeRecords());

  // From now on the user's copy is the database.
  UserDatabaseEditor again(files);
  EXPECT_EQ(again.count(), 4);
}

TEST_F(UserDatabaseFilesTest, AnUnreadableFileIsNeverOverwritten) {
  // 2 · 1537 + 100 = 3174 bytes, which is not a whole number of records. Because the user's copy
  // exists, loading stops there and does not fall back to the shipped copy.
  const std::string damaged = threeRecords().substr(0, 2 * 1537 + 100);
  writeFile(files.userCopy, damaged);
  writeFile(files.shipped, threeRecords());
  UserDatabaseEditor editor(files);
  EXPECT_FALSE(editor.loaded());
  EXPECT_EQ(editor.count(), 0);
  EXPECT_EQ(editor.Caption(), "Data record 0 of 0");
  editor.AddRecord();
  // Save refuses before writing anything, because the load failed.
  const std::optional<Message> refused = editor.Save();
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->text,
            "The file \"USER.DAT\" could not be read.\n"
            "It is not saved, so that the data records in it are kept.");
  EXPECT_EQ(readFile(files.userCopy), damaged);
}

TEST_F(UserDatabaseFilesTest, WithoutAUserFolderTheShippedCopyIsShownAndNotSaved) {
  writeFile(files.shipped, threeRecords());
  // An empty userCopy path is skipped when loading, and saving returns the "no folder" reason.
  files.userCopy.clear();
  UserDatabaseEditor editor(files);
  EXPECT_EQ(editor.count(), 3);
  const std::optional<Message> failed = editor.Save();
  ASSERT_TRUE(failed.has_value());
  EXPECT_EQ(failed->text,
            "The user defined database was not saved.\n"
            "Cannot write \"USER.DAT\": there is no folder for the user's files");
  EXPECT_EQ(readFile(files.shipped), threeRecords());
}

TEST_F(UserDatabaseFilesTest, AFailedSaveIsReportedWithTheFileAndReason) {
  // The parent folder does not exist, so the write fails. The message ends with the system's
  // reason.
  files.userCopy = folder / "no such folder" / "USER.DAT";
  UserDatabaseEditor editor(files);
  editor.AddRecord();
  const std::optional<Message> failed = editor.Save();
  ASSERT_TRUE(failed.has_value());
  EXPECT_EQ(failed->text, "The user defined database was not saved.\nCannot write \"" +
                              files.userCopy.string() + "\": No such file or directory");
}
