// Page-data items byte by byte, the reader's errors on damaged buffers, and the per-kind layouts
// (order of items, replacement of out-of-range indices, the low-pass stage groups).
#include "project/page_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "project/worksheet_kinds.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using kalvex::PageDataError;
using kalvex::PageDataReader;
using kalvex::PageDataWriter;

TEST(PageDataItems, WriteTheDocumentedBytes) {
  PageDataWriter writer;
  writer.writeInteger(-2);
  writer.writeFlag(true);
  writer.writeText("");
  writer.writeText("4µ7");
  writer.writeTextList({"1 2", ""});
  EXPECT_EQ(writer.bytes(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF,  // -2, little-endian
                                   0x01,                    // flag
                                   1, 0, 0, 0, 0,           // empty text: n = 1 and a zero
                                   4, 0, 0, 0, '4', 0xB5, '7', 0,
                                   2, 0, 0, 0,  // two lines
                                   4, 0, 0, 0, '1', ' ', '2', 0, 1, 0, 0, 0, 0}));
}

TEST(PageDataItems, LongTextsKeepTheirFirst256BytesWithoutAZero) {
  const std::string longText(300, 'x');
  PageDataWriter writer;
  writer.writeText(longText);
  writer.writeText(std::string(255, 'y'));  // 255 bytes still fit with their zero
  ASSERT_EQ(writer.bytes().size(), 4u + 256u + 4u + 256u);
  EXPECT_EQ(writer.bytes()[0], 0x00);
  EXPECT_EQ(writer.bytes()[1], 0x01);  // n = 256
  EXPECT_EQ(writer.bytes()[259], 'x');
  PageDataReader reader(writer.bytes());
  EXPECT_EQ(reader.readText(), std::string(256, 'x'));
  EXPECT_EQ(reader.readText(), std::string(255, 'y'));
  EXPECT_EQ(reader.remaining(), 0u);
}

TEST(PageDataItems, ReaderStopsAtTheFirstZeroWithinTheText) {
  const Bytes bytes = {5, 0, 0, 0, 'a', 'b', 0, 'c', 'd', 2, 0, 0, 0, 'e', 'f'};
  PageDataReader reader(bytes);
  EXPECT_EQ(reader.readText(), "ab");
  EXPECT_EQ(reader.readText(), "ef");
}

TEST(PageDataItems, DamagedBuffersAreReadErrors) {
  const struct {
    const char* what;
    Bytes bytes;
    int item;  // 0 integer, 1 text, 2 text list, 3 flag
  } cases[] = {
      {"integer past the end", {1, 2, 3}, 0},
      {"text length above 256", {0x01, 0x01, 0, 0, 'a'}, 1},
      {"text length negative", {0xFF, 0xFF, 0xFF, 0xFF}, 1},
      {"text past the end", {10, 0, 0, 0, 'a', 'b'}, 1},
      {"list count beyond the bytes left", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2},
      {"list count huge", {0xFF, 0xFF, 0xFF, 0x7F}, 2},
      {"flag past the end", {}, 3},
  };
  for (const auto& c : cases) {
    PageDataReader reader(c.bytes);
    switch (c.item) {
      case 0: EXPECT_THROW(reader.readInteger(), PageDataError) << c.what; break;
      case 1: EXPECT_THROW(reader.readText(), PageDataError) << c.what; break;
      case 2: EXPECT_THROW(reader.readTextList(), PageDataError) << c.what; break;
      default: EXPECT_THROW(reader.readFlag(), PageDataError) << c.what; break;
    }
  }
}

TEST(PageLayouts, EveryKindHasOneAndWritesItsDefaults) {
  for (const kalvex::WorksheetKind& kind : kalvex::worksheetKinds()) {
    const kalvex::PageLayout& layout = kalvex::pageLayout(kind.className);
    EXPECT_EQ(layout.className, kind.className);
    const Bytes bytes = kalvex::writePageData(layout, {});
    const kalvex::PageContent back = kalvex::parsePageData(layout, bytes);
    EXPECT_EQ(kalvex::writePageData(layout, back), bytes) << kind.className;
  }
  EXPECT_THROW(kalvex::pageLayout("TFooForm"), kalvex::UnknownClassNameError);
}

TEST(PageLayouts, GenericInputsAreTextsAndOptionChoicesInOrder) {
  // Resistor combinations: text TargetTEdit, then the option choice of SeriesTRadioGroup.
  kalvex::PageContent content;
  content.values = {{"TargetTEdit", "4k7"}, {"SeriesTRadioGroup", 2}};
  EXPECT_EQ(kalvex::writePageData(kalvex::pageLayout("TNonStandardForm"), content),
            (Bytes{4, 0, 0, 0, '4', 'k', '7', 0, 2, 0, 0, 0}));
  // Curve fit: integer order, then the memo lines as a text list.
  content.values = {{"DegreeTSpinEdit", 3}, {"InputTMemo", std::vector<std::string>{"1,2"}}};
  EXPECT_EQ(kalvex::writePageData(kalvex::pageLayout("TCurveFitForm"), content),
            (Bytes{3, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, '1', ',', '2', 0}));
}

TEST(PageLayouts, StoredIndicesOutOfRangeBecomeDefaults) {
  // Rectifier: notebook page 9 (0..3), circuit tab -5 (0..3, default Bridge = 1), diode 99
  // (-1..14, default 0); then ten empty texts.
  PageDataWriter writer;
  writer.writeInteger(9);
  writer.writeInteger(-5);
  writer.writeInteger(99);
  for (int i = 0; i < 10; ++i) writer.writeText("");
  const kalvex::PageContent content =
      kalvex::parsePageData(kalvex::pageLayout("TRectifierForm"), writer.bytes());
  EXPECT_EQ(content.integer("Notebook"), 0);
  EXPECT_EQ(content.integer("SchematicTTabSet"), 1);
  EXPECT_EQ(content.integer("DiodeTComboBox"), 0);

  // Resistor combinations: option choice -1 (none) is kept, 3 is out of the three series.
  for (const auto& [stored, expected] : {std::pair{-1, -1}, std::pair{2, 2}, std::pair{3, 1}}) {
    PageDataWriter series;
    series.writeText("100");
    series.writeOption(stored);
    EXPECT_EQ(kalvex::parsePageData(kalvex::pageLayout("TNonStandardForm"), series.bytes())
                  .integer("SeriesTRadioGroup"),
              expected);
  }
}

TEST(PageLayouts, LowPassStageGroupsRoundTripAndAreBounded) {
  const kalvex::PageLayout& layout = kalvex::pageLayout("TLowPassForm");
  kalvex::PageContent content;
  content.values = {{"OrderTUpDown", 5}, {"ActiveTab", 4}};
  content.stages = {{{"Topology", 1}, {"MFB_C2TEdit", "2n2"}}, {{"Topology", 2}}};
  const Bytes bytes = kalvex::writePageData(layout, content);
  const kalvex::PageContent back = kalvex::parsePageData(layout, bytes);
  ASSERT_EQ(back.stages.size(), 2u);
  EXPECT_EQ(std::get<std::int32_t>(back.stages[0].at("Topology")), 1);
  EXPECT_EQ(std::get<std::string>(back.stages[0].at("MFB_C2TEdit")), "2n2");
  EXPECT_EQ(back.integer("ActiveTab"), 4);
  EXPECT_EQ(back.integer("OrderTUpDown"), 5);

  // A stage count larger than the remaining bytes can hold is refused before any group is read.
  Bytes damaged = bytes;
  // Before the count: six integers (4 bytes each) and four empty texts (5 bytes each).
  const std::size_t countAt = 6 * 4 + 4 * 5;
  ASSERT_EQ(damaged[countAt], 2);
  damaged[countAt] = 0xFF;
  damaged[countAt + 3] = 0x7F;
  EXPECT_THROW(kalvex::parsePageData(layout, damaged), PageDataError);
  // A buffer cut in the middle fails as a whole.
  EXPECT_THROW(kalvex::parsePageData(layout, std::span(bytes).first(bytes.size() - 2)),
               PageDataError);
}

TEST(PageLayouts, RichTextRunsToTheEnd) {
  const std::string document = "{\\rtf1 caf\\'e9}";
  kalvex::PageContent content;
  content.values = {{"RichText", document}};
  const kalvex::PageLayout& layout = kalvex::pageLayout("TRichEditForm");
  const Bytes bytes = kalvex::writePageData(layout, content);
  EXPECT_EQ(bytes, Bytes(document.begin(), document.end()));
  EXPECT_EQ(kalvex::parsePageData(layout, bytes).text("RichText"), document);
}

}  // namespace
