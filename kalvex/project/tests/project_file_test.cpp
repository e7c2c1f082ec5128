// The project file: its byte layout checked by hand, the golden three-page file written, read and
// rewritten byte for byte, every validation message with its page number, replacement of stored
// values out of range, and a write that fails part-way leaving the old file intact.
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "project/checksum.h"
#include "project/safe_write.h"
#include "project/tests/file_size_limit.h"
#include "project/tests/sample_project.h"

namespace fs = std::filesystem;

namespace {

using Bytes = kalvex::testing::FileBytes;
using kalvex::testing::get32;
using kalvex::testing::put32;
using kalvex::testing::reseal;
using kalvex::EProjectError;
using kalvex::ProjectFileContent;
using kalvex::ProjectFileError;

// Kept apart from the sample's 45000.5 creation date, so a replaced date can be told from a stored
// one.
constexpr double kNow = 46000.25;  // the reading time that replaces impossible dates

// Falls back to the working directory when SUITE_SOURCE_DIR is unset, so the golden file is then
// found only when the test runs from the source root.
fs::path goldenPath() {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return fs::path(source != nullptr ? source : ".") / "kalvex/project/tests/data/three_pages.kvp";
}

// A file that cannot be opened gives an empty vector, which the golden test reports as a failed
// assertion naming the path.
Bytes readBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Stores a fresh checksum, so that a changed file gets past the checksum to the later checks.
Bytes resealed(Bytes bytes) {
  reseal(bytes);
  return bytes;
}

// Catches any std::exception, so each validation case compares one message string whichever error
// type the decoder throws; "no error" marks bytes that decoded.
std::string errorOf(const Bytes& bytes) {
  try {
    kalvex::decodeProject("x.kvp", bytes, kNow);
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no error";
}

// Start of each page record of the sample project.
std::vector<std::size_t> recordStarts(const Bytes& bytes) {
  std::vector<std::size_t> starts;
  // Records begin after the 528-byte header, and each takes 144 bytes plus the data size stored at
  // its offset 24; the sizes are taken as read, so this walk is only given the unmodified file.
  for (std::size_t at = 528; at < bytes.size(); at += 144 + get32(bytes, at + 24)) {
    starts.push_back(at);
  }
  return starts;
}

TEST(ProjectFile, LaysOutHeaderAndPageRecordsAsDocumented) {
  const Bytes bytes = kalvex::encodeProject(kalvex::testing::sampleProject());
  EXPECT_EQ(get32(bytes, 0), 0xC17A33B6u);
  // Bytes 4 to 7 follow the signature; the validation cases below treat byte 4 as the format
  // number and byte 6 as the generation.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{0xB6, 0x33, 0x7A, 0xC1, 1, 0, 0, 0}));
  EXPECT_EQ(bytes[8], 19);          // "Bench supply – 12 V": 19 characters
  EXPECT_EQ(bytes[8 + 1 + 13], 0x96);  // the en dash in Windows-1252
  EXPECT_EQ(bytes[8 + 1 + 19], 0);
  EXPECT_EQ(bytes[268], 2);  // maximised
  // Record layout as checked below: signature at 0, creation date at 8, data size at 24, title
  // length byte at 28 with 60 characters, class name length byte at 89 with 40 characters, then
  // the fields from 130, and the data from 144.
  const std::size_t page = 528;
  EXPECT_EQ(get32(bytes, page), 0xB539u);
  double created;
  std::memcpy(&created, &bytes[page + 8], 8);  // little-endian host
  EXPECT_DOUBLE_EQ(created, 45000.5);          // 2023-03-15 12:00
  EXPECT_EQ(bytes[page + 28], 9);              // "Tank coil"
  EXPECT_EQ(std::string(&bytes[page + 29], &bytes[page + 38]), "Tank coil");
  EXPECT_EQ(bytes[page + 89], 13);  // "TInductorForm"
  EXPECT_EQ(std::string(&bytes[page + 90], &bytes[page + 103]), "TInductorForm");
  EXPECT_EQ(Bytes(bytes.begin() + page + 130, bytes.begin() + page + 141),
            (Bytes{1, 0, 10, 0, 42, 0, 0x08, 0x02, 0x9A, 0x01, 1}));  // version 1, 10, 42, 520, 410, open
  // The stored checksum is the sum of the file with the field taken as zero.
  Bytes zeroed = bytes;
  // Offset 264 is where the checksum is stored, right after the 1 + 255 title bytes that start at
  // 8.
  put32(zeroed, 264, 0);
  EXPECT_EQ(get32(bytes, 264), kalvex::checksum(0, zeroed));
}

TEST(ProjectFile, GoldenFileIsWrittenReadAndRewrittenByteForByte) {
  const ProjectFileContent sample = kalvex::testing::sampleProject();
  // With KALVEX_WRITE_GOLDEN set, the file is regenerated from the sample first and the checks
  // below then only confirm the round trip.
  if (std::getenv("KALVEX_WRITE_GOLDEN") != nullptr) {
    kalvex::writeProjectFile(goldenPath(), sample);
  }
  const Bytes golden = readBytes(goldenPath());
  ASSERT_FALSE(golden.empty()) << goldenPath();
  // Checked three ways: encoding matches the stored bytes, decoding gives the sample, and
  // re-encoding what was read gives the same bytes, so no field is lost on the way through.
  EXPECT_EQ(kalvex::encodeProject(sample), golden);
  const ProjectFileContent read = kalvex::readProjectFile(goldenPath());
  EXPECT_EQ(read, sample);
  EXPECT_EQ(kalvex::encodeProject(read), golden);
}

TEST(ProjectFile, EmptyProjectIsJustTheHeader) {
  ProjectFileContent empty;
  empty.title = "Nothing yet";
  const Bytes bytes = kalvex::encodeProject(empty);
  // With no pages the file is exactly the header, and decoding it gives back the same content.
  EXPECT_EQ(bytes.size(), 528u);
  EXPECT_EQ(kalvex::decodeProject("e.kvp", bytes, kNow), empty);
}

TEST(ProjectFile, TextsAreCutInBytesAndUnencodableCharactersBecomeQuestionMarks) {
  ProjectFileContent project;
  project.title = std::string(300, 't');
  kalvex::PageRecord page;
  page.className = "TLCRForm";
  page.title = std::string(70, 'p');
  project.pages.push_back(page);
  const ProjectFileContent back =
      kalvex::decodeProject("c.kvp", kalvex::encodeProject(project), kNow);
  // 300 characters are cut to the 255 that the title field holds, and a 70-character page title is
  // cut to its 60.
  EXPECT_EQ(back.title, std::string(255, 't'));
  EXPECT_EQ(back.pages[0].title, std::string(60, 'p'));

  project.title = "Ω filter";
  project.pages[0].className = std::string(41, 'C');
  const Bytes bytes = kalvex::encodeProject(project);
  // Ω has no Windows-1252 byte and becomes one '?'. "? filter" is 8 characters, so it occupies
  // bytes 9 to 16, after the length byte.
  EXPECT_EQ(std::string(&bytes[9], &bytes[17]), "? filter");
  // Byte 617 is the first record's class-name length byte. 41 characters are cut to 40, and the
  // cut name matches no worksheet, so decoding names it in the error.
  EXPECT_EQ(bytes[528 + 89], 40);
  EXPECT_EQ(errorOf(bytes), "Unknown ClassName : " + std::string(40, 'C'));
}

TEST(ProjectFile, ValidationReportsEachFaultWithItsPageNumber) {
  const Bytes good = kalvex::encodeProject(kalvex::testing::sampleProject());
  const std::vector<std::size_t> starts = recordStarts(good);
  ASSERT_EQ(starts.size(), 3u);
  const std::string corrupt = " : file corrupt or not a project file";

  struct Case {
    const char* what;
    Bytes bytes;
    std::string message;
  };
  std::vector<Case> cases;
  Bytes b = good;
  b[0] ^= 1;
  cases.push_back({"file signature", b, "File x.kvp signature error" + corrupt});
  // Bytes spread from the title to the last byte of the file: a change anywhere is caught by the
  // checksum before any later check.
  for (std::size_t at : {std::size_t{9}, std::size_t{300}, std::size_t{526}, good.size() - 1}) {
    b = good;
    b[at] ^= 0x40;
    cases.push_back({"changed byte", b, "File x.kvp checksum error" + corrupt});
  }
  b = good;
  b[264] ^= 1;
  cases.push_back({"changed checksum", b, "File x.kvp checksum error" + corrupt});
  b = good;
  // Generation 3 makes the file ask for V3.x, against the V0.x the reader reports as running.
  b[6] = 3;
  cases.push_back({"generation", resealed(b),
                   "File x.kvp requires Kalvex V3.x - you are running V0.x"});
  b = good;
  // Adding 1000 to the third record's data size carries the record past the end of the file.
  put32(b, starts[2] + 24, get32(b, starts[2] + 24) + 1000);
  cases.push_back({"last page too long", resealed(b), "File x.kvp page 3 oversize error : file corrupt"});
  b = good;
  // In 32-bit arithmetic, 144 plus 0xFFFFFF70 wraps to 0, so the walk would never advance. The
  // size must be reported as oversize instead.
  put32(b, starts[0] + 24, static_cast<std::uint32_t>(-144));  // would walk back onto itself
  cases.push_back({"negative size", resealed(b), "File x.kvp page 1 oversize error : file corrupt"});
  b = good;
  // Read as a signed 32-bit size, this is the most negative value.
  put32(b, starts[1] + 24, 0x80000000u);
  cases.push_back({"most negative size", resealed(b),
                   "File x.kvp page 2 oversize error : file corrupt"});
  // Both 1 and 143 trailing bytes are too few for another 144-byte record, so they are reported as
  // unused rather than read as a page.
  for (std::size_t stray : {1, 143}) {
    b = good;
    b.resize(b.size() + stray, 0);
    cases.push_back({"stray bytes", resealed(b), "File x.kvp unused bytes error : file corrupt"});
  }
  b = good;
  // 0x38 replaces the first byte of the third record's signature, a one-bit change.
  b[starts[2]] = 0x38;
  cases.push_back({"third record signature", resealed(b),
                   "File x.kvp page 2 signature error : file corrupt"});
  b = good;
  // Format number 2 gets through validation but is rejected by the reading pass, whose message
  // names no file.
  b[4] = 2;
  cases.push_back({"format number", resealed(b), "Project File Error : Incompatible File"});
  b = good;
  // Offset 90 is the first class-name character, so the second page's class becomes one that is
  // not registered.
  b[starts[1] + 90] = 'X';
  cases.push_back({"unknown class", resealed(b), "Unknown ClassName : XLowPassForm"});
  // 527 bytes, one short of the header: the read fails as a read past the end, ahead of any
  // checksum message.
  cases.push_back({"short file", Bytes(good.begin(), good.begin() + 527),
                   "File x.kvp : Read beyond end of file"});

  for (const Case& c : cases) EXPECT_EQ(errorOf(c.bytes), c.message) << c.what;

  // Validation faults are EProjectError; the reading pass's are plain file errors.
  b = good;
  b[4] = 2;
  EXPECT_THROW(kalvex::decodeProject("x.kvp", resealed(b), kNow), ProjectFileError);
  EXPECT_THROW(kalvex::validateProject("x.kvp", cases[0].bytes), EProjectError);
}

TEST(ProjectFile, StoredValuesOutOfRangeAreReplacedByDefaults) {
  Bytes b = kalvex::encodeProject(kalvex::testing::sampleProject());
  const std::size_t page = 528;
  b[268] = 7;                       // window state 0..2
  b[page + 140] = 5;                // open flag 0/1
  b[page + 136] = 0xFD;             // width -3
  b[page + 137] = 0xFF;
  std::memset(&b[page + 8], 0xFF, 8);  // created: a NaN
  b[page + 28] = 200;               // title length byte above its 60 characters
  // Each value out of range is replaced, and the file is still read rather than rejected.
  const ProjectFileContent read = kalvex::decodeProject("x.kvp", resealed(b), kNow);
  // Window state 7 falls back to normal.
  EXPECT_EQ(read.windowState, kalvex::kWindowNormal);
  EXPECT_FALSE(read.pages[0].open);
  // Width -3 becomes 0 while height 410 is kept, so each stored value is checked on its own.
  EXPECT_EQ(read.pages[0].width, 0);
  EXPECT_EQ(read.pages[0].height, 410);
  // A NaN creation date is replaced by the reading time passed to decodeProject.
  EXPECT_DOUBLE_EQ(read.pages[0].created, kNow);
  // A length byte of 200 is capped at 60, so all 60 title bytes are read and the first nine are
  // still "Tank coil".
  EXPECT_EQ(read.pages[0].title.size(), 60u);
  EXPECT_EQ(read.pages[0].title.substr(0, 9), "Tank coil");
}

TEST(ProjectFile, MissingFileIsAReadError) {
  EXPECT_THROW(kalvex::readProjectFile("/nonexistent/folder/p.kvp"), ProjectFileError);
}

TEST(ProjectFile, FailedWriteLeavesTheLastGoodFile) {
  // The folder is named by process id, so runs in parallel do not share files.
  const fs::path folder = fs::temp_directory_path() / ("kalvex-write-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path path = folder / "p.kvp";
  ProjectFileContent small;
  small.title = "small";
  kalvex::writeProjectFile(path, small);

  ProjectFileContent large = kalvex::testing::sampleProject();
  // 4000 data bytes put the file well past the 1024-byte limit below, while the 528-byte small
  // file already on disk fits under it.
  large.pages[0].data.assign(4000, 0x55);
  {
    const kalvex::testing::ScopedFileSizeLimit fullDisk(1024);
    EXPECT_THROW(kalvex::writeProjectFile(path, large), kalvex::FileWriteError);
  }

  // The old content still reads back, and the folder holds a single entry, so the failed write
  // left no partial file beside it.
  EXPECT_EQ(kalvex::readProjectFile(path), small);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  // Without the limit, the same write replaces the old file.
  kalvex::writeProjectFile(path, large);
  EXPECT_EQ(kalvex::readProjectFile(path), large);
  fs::remove_all(folder);
}

}  // namespace
