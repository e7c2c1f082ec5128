// A project file kalvex did not write: data/reference.kvp is built byte by byte from the documented
// layout by data/make_reference_kvp.py (Python 3, standard library only; run it to rebuild the
// file).  Every field the generator put in is read back and compared with the value it was given,
// so a reader that shares a mistake with the writer cannot pass here.
#include <gtest/gtest.h>

#include <cstdlib>

#include "project/page_data.h"
#include "project/project_file.h"

namespace {

std::filesystem::path referencePath() {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") /
         "kalvex/project/tests/data/reference.kvp";
}

// TDateTime by hand: whole days since 1899-12-30 and the seconds of the day.
double days(int wholeDays, int seconds) { return wholeDays + seconds / 86400.0; }

TEST(ReferenceFile, HeaderAndPageRecordsReadAsGenerated) {
  const kalvex::ProjectFileContent project = kalvex::readProjectFile(referencePath());
  EXPECT_EQ(project.title, "Coil lab – 50 µH");  // 0x96 and 0xB5 in Windows-1252
  EXPECT_EQ(project.windowState, kalvex::kWindowMinimised);
  ASSERT_EQ(project.pages.size(), 3u);

  struct Expected {
    const char* className;
    const char* title;
    double created, altered;
    int version, left, top, width, height;
    bool open;
    std::size_t dataSize;
  };
  const Expected expected[] = {
      // 2022-11-08 14:15:30 is day 44873 (2023-03-15 is day 45000, 127 days later).
      {"TInductorForm", "Tank coil ° 7 MHz", days(44873, 51330), days(44928, 21600), 1, -5, 120, 0,
       0, true, 341},
      {"TInductorForm", "Never written", days(45351, 0), days(45351, 0), 0, 0, 40, 0, 0, false, 0},
      {"TAttenuatorForm", "Pad", days(45352, 86399), days(45353, 1), 1, 300, 200, 400, 250, false,
       14},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const kalvex::PageRecord& page = project.pages[i];
    const Expected& want = expected[i];
    SCOPED_TRACE(want.title);
    EXPECT_EQ(page.className, want.className);
    EXPECT_EQ(page.title, want.title);
    EXPECT_DOUBLE_EQ(page.created, want.created);
    EXPECT_DOUBLE_EQ(page.altered, want.altered);
    EXPECT_EQ(page.dataVersion, want.version);
    EXPECT_EQ(page.left, want.left);
    EXPECT_EQ(page.top, want.top);
    EXPECT_EQ(page.width, want.width);
    EXPECT_EQ(page.height, want.height);
    EXPECT_EQ(page.open, want.open);
    EXPECT_EQ(page.data.size(), want.dataSize);
  }
}

TEST(ReferenceFile, PageDataItemsReadAsGenerated) {
  const kalvex::ProjectFileContent project = kalvex::readProjectFile(referencePath());
  const kalvex::PageContent coil =
      kalvex::parsePageData(kalvex::pageLayout("TInductorForm"), project.pages[0].data);
  EXPECT_EQ(coil.integer("TabbedNotebook1"), 1);
  EXPECT_EQ(coil.integer("WireDiamEnabled"), 0);
  EXPECT_EQ(coil.integer("WireSizesTRadioGroup"), 0);
  EXPECT_EQ(coil.integer("UnitsTRadioGroup"), 1);
  const std::pair<const char*, std::string> texts[] = {
      {"InductanceTEdit", "10"},  {"WireDiamTEditD", ""}, {"LengthTEditD", "25.4"},
      {"FormDiamTEditD", "12.5"}, {"QFrequTEditD", "7"},  {"FormDiamTEditA", "20"},
      {"WireDiamTEditA", "22"},   {"LengthTEditA", "30"}, {"TurnsTEditA", "17.5"},
  };
  for (const auto& [name, value] : texts) EXPECT_EQ(coil.text(name), value) << name;
  // 300 characters were given; the item holds the first 256 and no zero byte.
  std::string tenths;
  for (int i = 0; i < 30; ++i) tenths += "1234567890";
  EXPECT_EQ(coil.text("QFrequTEditA"), tenths.substr(0, 256));

  const kalvex::PageContent pad =
      kalvex::parsePageData(kalvex::pageLayout("TAttenuatorForm"), project.pages[2].data);
  EXPECT_EQ(pad.text("AttenTEdit"), "20");
  EXPECT_EQ(pad.text("R0TEdit"), "50");
}

}  // namespace
