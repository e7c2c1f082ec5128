// Records are appended whole or not at all; the questions of storing are asked as they should be.
#include "grades/grade_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps each CR LF as written, which the line counts below rely on.
std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The validity code is computed from the other fields, so every score gives a distinct record that
// still carries a matching code.
voltari::GradeRecord maryRecord(std::string score = "85") {
  voltari::GradeRecord r{"DC Series One", "Mary Smith", "123456789", "Mon. 05-Jun-2000 14:03:09",
                         "Time on task:  00:12:34", std::move(score), ""};
  r.validityCode = voltari::validityCode(r.validityFields()).code;
  return r;
}

// Answers the storing questions from a script and records what was asked.
class ScriptedQuestions : public voltari::GradeStoreQuestions {
 public:
  std::deque<voltari::DiskProblemAnswer> diskAnswers;
  bool createAnswer = true;
  // Counts of each question asked, checked by the tests against the expected number.
  int diskAsked = 0;
  int createAsked = 0;
  voltari::DiskProblemAnswer askDiskProblem() override {
    ++diskAsked;
    // Running out of scripted answers fails the test and answers Abort, which ends the disk loop
    // in Disk_Manager.
    if (diskAnswers.empty()) {
      ADD_FAILURE() << "asked about the disk more often than scripted";
      return voltari::DiskProblemAnswer::Abort;
    }
    const auto answer = diskAnswers.front();
    diskAnswers.pop_front();
    return answer;
  }
  bool askCreateNewFile() override {
    ++createAsked;
    return createAnswer;
  }
};

class GradeStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name includes the process ID and the test name so that concurrent runs and the
    // tests of this fixture never share files.
    dir_ = fs::temp_directory_path() /
           ("voltari-store-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The trailing slash lets gradeFilePath append the file name directly, as the expected path
    // folder_ + "g1234567.89" shows.
    folder_ = dir_.string() + "/";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A probe that reports the given free bytes, one answer per call (the last one repeats).
  voltari::FreeSpaceProbe probeGiving(std::deque<std::optional<std::uintmax_t>> answers) {
    // The mutable lambda owns its own copy of the answers and keeps the last one, so probing more
    // often than scripted repeats it instead of reading an empty deque.
    return [this, answers](std::string_view) mutable {
      ++probes_;
      auto answer = answers.front();
      if (answers.size() > 1) answers.pop_front();
      return answer;
    };
  }

  fs::path dir_;
  std::string folder_;
  int probes_ = 0;
};

TEST_F(GradeStore, TwoRecordsGiveFourteenCrLfLines) {
  ScriptedQuestions questions;
  const auto first = voltari::Disk_Manager(maryRecord("85"), folder_, voltari::probeFreeSpace, questions);
  ASSERT_EQ(first.result, voltari::StoreOutcome::Result::Stored) << first.error;
  EXPECT_EQ(questions.createAsked, 1);
  const auto second = voltari::Disk_Manager(maryRecord("90"), folder_, voltari::probeFreeSpace, questions);
  ASSERT_EQ(second.result, voltari::StoreOutcome::Result::Stored) << second.error;
  EXPECT_EQ(questions.createAsked, 1);  // the file exists now: appended without asking

  EXPECT_EQ(second.path, folder_ + "g1234567.89");
  const std::string text = readAll(second.path);
  EXPECT_EQ(text, voltari::recordText(maryRecord("85")) + voltari::recordText(maryRecord("90")));
  std::size_t crlf = 0;
  // Each record is seven lines, so two records give 14 CR LF pairs.
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) {
    ++crlf;
  }
  EXPECT_EQ(crlf, 14u);
  // The first LF directly follows a CR, so no line ends with a bare LF.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
  const auto records = voltari::parseGradeRecords(text);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1], maryRecord("90"));
}

TEST_F(GradeStore, NoOrCancelOnANewFileWritesNothing) {
  ScriptedQuestions questions;
  questions.createAnswer = false;
  const auto outcome = voltari::Disk_Manager(maryRecord(), folder_, voltari::probeFreeSpace, questions);
  EXPECT_EQ(outcome.result, voltari::StoreOutcome::Result::NotStored);
  EXPECT_FALSE(fs::exists(outcome.path));
}

TEST_F(GradeStore, AFailedWriteLeavesTheFileAsItWas) {
  const std::string path = folder_ + "g123";
  voltari::GradeRecord r = maryRecord();
  r.id = "123";
  // The first record creates the file, which gives a known previous size to compare with after the
  // failed append.
  ASSERT_FALSE(voltari::appendGradeRecord(path, r, true).has_value());
  const std::string before = readAll(path);

  // Let the file grow by 20 bytes only: the write stops inside the record's second line.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // The title line "DC Series One\r\n" is 15 bytes, so 20 more bytes stop 5 bytes into the name
  // line.
  small.rlim_cur = before.size() + 20;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The limit is restored before any assertion, so a failing check cannot leave later tests with a
  // small file-size limit.
  const auto error = voltari::appendGradeRecord(path, r, false);
  ::setrlimit(RLIMIT_FSIZE, &saved);

  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(readAll(path), before);
}

TEST_F(GradeStore, AFailedNewFileIsNotLeftBehind) {
  const std::string path = folder_ + "g123";
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Ten bytes is less than the title line, so the new file holds a partial record and must be
  // removed.
  small.rlim_cur = 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto error = voltari::appendGradeRecord(path, maryRecord(), true);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_TRUE(error.has_value());
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(GradeStore, RecordsWithLineBreaksOrDrivePathsAreNotWritten) {
  voltari::GradeRecord r = maryRecord();
  r.name = "Mary\r\nSmith";
  EXPECT_TRUE(voltari::appendGradeRecord(folder_ + "g1", r, true).has_value());
  // The record is refused before open, so not even an empty file is created.
  EXPECT_FALSE(fs::exists(folder_ + "g1"));
  EXPECT_TRUE(voltari::appendGradeRecord("c:\\stuff\\g1", maryRecord(), true).has_value());
  EXPECT_FALSE(fs::exists("c:\\stuff\\g1"));
}

TEST_F(GradeStore, AMissingFolderFailsOnWriting) {
  ScriptedQuestions questions;
  const std::string missing = folder_ + "not-made/";
  // The probe succeeds through the existing parent; the failure comes only from open, since
  // appendGradeRecord creates no folders.
  EXPECT_TRUE(voltari::probeFreeSpace(missing).has_value());  // probes the existing parent
  const auto outcome = voltari::Disk_Manager(maryRecord(), missing, voltari::probeFreeSpace, questions);
  EXPECT_EQ(outcome.result, voltari::StoreOutcome::Result::Failed);
  EXPECT_FALSE(outcome.error.empty());
  // The folder is still missing after the failed store, so storing never creates folders.
  EXPECT_FALSE(fs::exists(missing));  // never created
}

TEST(FreeSpaceProbe, DriveLettersAreUnavailable) {
  for (const char* folder : {"a:\\", "A:\\", "b:\\", "c:\\stuff\\"}) {
    EXPECT_FALSE(voltari::probeFreeSpace(folder).has_value()) << folder;
  }
  // An empty folder probes the current folder, which exists, so the probe gives a value.
  EXPECT_TRUE(voltari::probeFreeSpace("").has_value());
  EXPECT_EQ(voltari::probeDriveOf("A:\\"), voltari::ProbeDrive::A);
  EXPECT_EQ(voltari::probeDriveOf("b:\\"), voltari::ProbeDrive::B);
  EXPECT_EQ(voltari::probeDriveOf("c:\\"), voltari::ProbeDrive::Other);
  // A drive path below the root is Other, so only the bare floppy roots get the disk question.
  EXPECT_EQ(voltari::probeDriveOf("a:\\grades\\"), voltari::ProbeDrive::Other);
}

TEST(FreeSpaceProbe, FewerThan2048BytesIsTooLittle) {
  EXPECT_TRUE(voltari::tooLittleSpace(std::nullopt));
  EXPECT_TRUE(voltari::tooLittleSpace(2047));
  EXPECT_FALSE(voltari::tooLittleSpace(2048));
}

// The full-floppy question: Abort stores nothing, Retry probes again, Ignore writes at once.  The
// folder is a floppy drive, so writing itself then fails (no drive letters here).
TEST_F(GradeStore, FullFloppyQuestionFollowsTheAnswers) {
  using A = voltari::DiskProblemAnswer;
  // asked is the expected number of disk questions, probes the expected number of probe calls.
  struct Case {
    const char* what;
    std::deque<std::optional<std::uintmax_t>> probe;
    std::deque<A> answers;
    int asked;
    int probes;
    voltari::StoreOutcome::Result result;
  };
  const Case cases[] = {
      {"abort", {100}, {A::Abort}, 1, 1, voltari::StoreOutcome::Result::NotStored},
      {"retry until space", {100, std::nullopt, 2048}, {A::Retry, A::Retry}, 2, 3,
       voltari::StoreOutcome::Result::Failed},
      {"ignore writes", {100}, {A::Ignore}, 1, 1, voltari::StoreOutcome::Result::Failed},
      {"retry then abort", {2047}, {A::Retry, A::Abort}, 2, 2,
       voltari::StoreOutcome::Result::NotStored},
      {"enough space asks nothing", {4096}, {}, 0, 1, voltari::StoreOutcome::Result::Failed},
  };
  // Each case resets the probe count and scripts a fresh set of answers; those ending in Failed
  // reached the write, which refuses the drive path after the create question was answered yes by
  // default.
  for (const Case& c : cases) {
    probes_ = 0;
    ScriptedQuestions questions;
    questions.diskAnswers = c.answers;
    const auto outcome = voltari::Disk_Manager(maryRecord(), "a:\\", probeGiving(c.probe), questions);
    EXPECT_EQ(questions.diskAsked, c.asked) << c.what;
    EXPECT_EQ(probes_, c.probes) << c.what;
    EXPECT_EQ(outcome.result, c.result) << c.what;
    EXPECT_EQ(outcome.path, "a:\\g1234567.89") << c.what;
  }
}

TEST_F(GradeStore, OtherFoldersAreNeverAskedAboutTheDisk) {
  ScriptedQuestions questions;
  // A probe reporting zero bytes would be too little, yet the store succeeds because a folder that
  // is not a floppy root is never probed.
  const auto outcome = voltari::Disk_Manager(maryRecord(), folder_, probeGiving({0}), questions);
  EXPECT_EQ(questions.diskAsked, 0);
  EXPECT_EQ(outcome.result, voltari::StoreOutcome::Result::Stored);
}

}  // namespace
