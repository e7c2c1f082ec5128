// Page-data items and the page-data layout of every worksheet kind.
#include "project/page_data.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "project/code_page.h"
#include "project/worksheet_kinds.h"

namespace kalvex {
namespace {

// A text item holds at most this many bytes (its length word says 1..256).
constexpr std::uint32_t kMaxTextBytes = 256;
// The smallest text item: its 4-byte length word (a length of 0 reads as an empty text).
constexpr std::size_t kSmallestTextItem = 4;

ItemSpec text(std::string_view name) { return {name, ItemType::Text}; }
// An option accepts -1 as well as 0..count-1: option("RadioGroup1", 7, 0) keeps -1..6 and replaces
// anything else by 0.
ItemSpec option(std::string_view name, int count, int fallback) {
  return {name, ItemType::Option, -1, count - 1, fallback};
}
// An integer item keeps values from minimum to maximum inclusive and replaces any other by
// fallback.
ItemSpec integer(std::string_view name, int minimum, int maximum, int fallback) {
  return {name, ItemType::Integer, minimum, maximum, fallback};
}
// A flag is one byte on disk; only 0 and 1 survive, any other byte value reads as the fallback.
ItemSpec flag(std::string_view name, int fallback) { return {name, ItemType::Flag, 0, 1, fallback}; }

// Each layout's items are read and written in the listed order, so that order is the byte layout
// of the page data; a RichText item takes every remaining byte and therefore only works last.
std::vector<PageLayout> makeLayouts() {
  // Ranges follow the controls: list and tab counts, spin limits, the 15-row diode table.  The
  // low-pass order and active tab are kept as stored: the worksheet clamps them to 1..20 and to
  // the tabs it has, which is nearer to what was stored than a default.
  constexpr std::int32_t kAnyInt = std::numeric_limits<std::int32_t>::min();
  // With the full int32 range checked() can never replace a value, which is how OrderTUpDown and
  // ActiveTab keep what was stored.
  constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
  return {
      {"TLowPassForm",
       {integer("FilterTypeTCombobox", 0, 1, 0), text("RippleTEdit"),
        integer("RippleTEditEnabled", 0, 1, 0), integer("OrderTUpDown", kAnyInt, kMaxInt, 2),
        text("FreqTEdit"), integer("FreqUnitsTComboBox", 0, 1, 0),
        integer("AutoScaleTCheckBox", 0, 1, 1), text("LowerFreqTEdit"), text("UpperFreqTEdit"),
        integer("DisplayModeTComboBox", 0, 2, 2), {"Stages", ItemType::StageGroups},
        integer("ActiveTab", kAnyInt, kMaxInt, 0)}},
      {"TAttenuatorForm", {text("AttenTEdit"), text("R0TEdit")}},
      {"TBipolarBiasForm",
       {text("RcTEdit"), text("Rb2TEdit"), text("ReTEdit"), text("VbeTEdit"), text("VbbTEdit"),
        text("VccTEdit"), text("HFETEdit"), text("Rb1TEdit"), option("RadioGroup1", 7, 0),
        option("ResistorTRadioGroup", 3, 1)}},
      {"TCurveFitForm",
       {integer("DegreeTSpinEdit", 1, 20, 4), {"InputTMemo", ItemType::TextList}}},
      {"TGateOscForm",
       {text("FrequencyTEdit"), text("CapacitanceTEdit"), option("CapacitorTRadiogroup", 2, 0),
        option("FamilyTRadioGroup", 2, 0)}},
      {"TRichEditForm", {{"RichText", ItemType::RichText}}},
      {"TInductorForm",
       {integer("TabbedNotebook1", 0, 1, 0), flag("WireDiamEnabled", 0),
        option("WireSizesTRadioGroup", 4, 1), option("UnitsTRadioGroup", 2, 0),
        text("InductanceTEdit"), text("WireDiamTEditD"), text("LengthTEditD"),
        text("FormDiamTEditD"), text("QFrequTEditD"), text("FormDiamTEditA"),
        text("WireDiamTEditA"), text("LengthTEditA"), text("TurnsTEditA"), text("QFrequTEditA")}},
      {"TLCRForm",
       {text("FreqTEdit"), text("CTEdit"), text("LTEdit"), text("XTEdit"), text("RpTEdit"),
        text("RsTEdit"), text("QTEdit")}},
      {"TMatchForm",
       {integer("NetworkTTabSet", 0, 7, 7), text("R1TEdit"), text("R2TEdit"), text("QTEdit"),
        text("FreqTEdit")}},
      {"TPathLossForm",
       {text("PathLengthTEdit"), text("RxFieldStrengthTEdit"), text("RxPowerDensityTEdit"),
        text("RxGainTEdit"), text("RxAreaTEdit"), text("RxWattsTEdit"), text("RxDbmTEdit"),
        text("FrequencyTEdit"), text("TxWattsTEdit"), text("TxDbmTEdit"), text("TxGainTEdit")}},
      {"TNoisePwrForm",
       {text("ResistanceTEdit"), text("VoltsTEdit"), text("dbmTEdit"), text("WattsTEdit"),
        text("BandwidthTEdit"), text("TempTEdit")}},
      {"TRectifierForm",
       {integer("Notebook", 0, 3, 0), integer("SchematicTTabSet", 0, 3, 1),
        integer("DiodeTComboBox", -1, 14, 0), text("LoadAmpsTEdit"), text("RsTEdit"),
        text("FrequencyTEdit"), text("MicrofaradsTEdit"), text("ESRTEdit"),
        text("PrimaryVoltsTEdit"), text("PrimaryOhmsTEdit"), text("SecondaryVoltsTEdit"),
        text("SecondaryOhmsTEdit"), text("LeakageTEdit")}},
      {"TNonStandardForm", {text("TargetTEdit"), option("SeriesTRadioGroup", 3, 1)}},
      {"TSerParForm",
       {text("RsTEdit"), text("CsTEdit"), text("LsTEdit"), text("XsTEdit"), text("LpTEdit"),
        text("CpTEdit"), text("XpTEdit"), text("RpTEdit"), text("FTEdit")}},
  };
}

// Built once on the first call; pageLayout indexes it by worksheet kind, so entries must stay in
// the order of the values worksheetKindOf returns.
const std::vector<PageLayout>& layouts() {
  static const std::vector<PageLayout> kLayouts = makeLayouts();
  return kLayouts;
}

// The smallest number of bytes one stage group takes: its integer and six empty-length texts.
constexpr std::size_t kSmallestStageGroup = 4 + 6 * kSmallestTextItem;

// Out-of-range values are replaced by the fallback rather than clamped: DiodeTComboBox (-1..14,
// fallback 0) turns a stored 20 into 0, not 14.
std::int32_t checked(const ItemSpec& spec, std::int32_t value) {
  return value < spec.minimum || value > spec.maximum ? spec.fallback : value;
}

// Walks the items in order, storing each under its name; a stage group recurses with the stage
// item list into a fresh map appended to content.stages, so stages share content but each has its
// own values.
void parseItems(const std::vector<ItemSpec>& items, PageDataReader& reader, PageContent& content,
                PageValues& values) {
  for (const ItemSpec& spec : items) {
    const std::string name(spec.name);
    switch (spec.type) {
      case ItemType::Integer:
      case ItemType::Option: values[name] = checked(spec, reader.readInteger()); break;
      case ItemType::Flag: values[name] = checked(spec, reader.readFlag()); break;
      case ItemType::Text: values[name] = reader.readText(); break;
      case ItemType::TextList: values[name] = reader.readTextList(); break;
      case ItemType::RichText: values[name] = reader.readRichText(); break;
      case ItemType::StageGroups: {
        // The count word is signed here, so a negative stored count is refused below before the
        // loop.
        const std::int32_t count = reader.readInteger();
        // Each stage takes at least 28 bytes (a 4-byte integer and six texts of at least 4 bytes),
        // so a count over remaining/28 cannot fit; dividing instead of multiplying avoids
        // overflow. Example: 100 bytes left allow at most 3 stages.
        if (count < 0 || static_cast<std::size_t>(count) > reader.remaining() / kSmallestStageGroup) {
          throw PageDataError("Stage count " + std::to_string(count) + " exceeds the page data");
        }
        for (std::int32_t i = 0; i < count; ++i) {
          PageValues stage;
          parseItems(stageGroupItems(), reader, content, stage);
          content.stages.push_back(std::move(stage));
        }
        break;
      }
    }
  }
}

// Returns the value stored under name only when it holds type T; a missing name and a value of
// another type both give null.
template <typename T>
const T* find(const PageValues& values, std::string_view name) {
  const auto it = values.find(name);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Mirror of parseItems, writing the same items in the same order; a value that is absent or of the
// wrong type is written as the item's fallback, an empty text or an empty list, so every item of
// the layout is always written.
void writeItems(const std::vector<ItemSpec>& items, const PageContent& content,
                const PageValues& values, PageDataWriter& writer) {
  static const std::string kEmpty;
  static const std::vector<std::string> kNoLines;
  for (const ItemSpec& spec : items) {
    const std::int32_t* number = find<std::int32_t>(values, spec.name);
    const std::string* textValue = find<std::string>(values, spec.name);
    switch (spec.type) {
      case ItemType::Integer:
      // These defaults differ from PageContent::integer, which gives 0 for an absent value.
      case ItemType::Option: writer.writeInteger(number ? *number : spec.fallback); break;
      case ItemType::Flag: writer.writeFlag((number ? *number : spec.fallback) != 0); break;
      case ItemType::Text: writer.writeText(textValue ? *textValue : kEmpty); break;
      case ItemType::RichText: writer.writeRichText(textValue ? *textValue : kEmpty); break;
      case ItemType::TextList: {
        const auto* lines = find<std::vector<std::string>>(values, spec.name);
        writer.writeTextList(lines ? *lines : kNoLines);
        break;
      }
      case ItemType::StageGroups:
        // The count and groups come from content.stages, not from values, and each stage is
        // written with the stage item list.
        writer.writeInteger(static_cast<std::int32_t>(content.stages.size()));
        for (const PageValues& stage : content.stages) {
          writeItems(stageGroupItems(), content, stage, writer);
        }
        break;
    }
  }
}

}  // namespace

// Little-endian two's complement: -2 becomes FE FF FF FF and 258 becomes 02 01 00 00.
void PageDataWriter::writeInteger(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int b = 0; b < 4; ++b) m_bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * b)));
}

void PageDataWriter::writeFlag(bool value) { m_bytes.push_back(value ? 1 : 0); }

// A text under 256 encoded bytes gets a terminating zero counted in its length ("abc" is written
// as 04 00 00 00 'a' 'b' 'c' 00, an empty text as length 1 and one zero); one of 256 bytes or more
// is cut to exactly 256 with no zero.
void PageDataWriter::writeText(std::string_view text) {
  std::string encoded = toWindows1252(text);
  if (encoded.size() >= kMaxTextBytes) {
    encoded.resize(kMaxTextBytes);
  } else {
    encoded += '\0';
  }
  writeInteger(static_cast<std::int32_t>(encoded.size()));
  m_bytes.insert(m_bytes.end(), encoded.begin(), encoded.end());
}

// A line count word followed by each line as a text item, so each line is cut at 256 encoded
// bytes.
void PageDataWriter::writeTextList(const std::vector<std::string>& lines) {
  writeInteger(static_cast<std::int32_t>(lines.size()));
  for (const std::string& line : lines) writeText(line);
}

// Written raw with no length word and no code-page conversion; the reader recovers it by taking
// every remaining byte.
void PageDataWriter::writeRichText(std::string_view document) {
  m_bytes.insert(m_bytes.end(), document.begin(), document.end());
}

// Returns a view into the bytes the reader was given, so they must outlive the result; a short
// read throws before the position moves.
std::span<const std::uint8_t> PageDataReader::take(std::size_t count) {
  if (count > remaining()) throw PageDataError("Read beyond end of page data");
  const auto part = m_bytes.subspan(m_position, count);
  m_position += count;
  return part;
}

std::int32_t PageDataReader::readInteger() {
  const auto part = take(4);
  std::uint32_t bits = 0;
  for (int b = 3; b >= 0; --b) bits = bits << 8 | part[static_cast<std::size_t>(b)];
  return static_cast<std::int32_t>(bits);
}

// The raw byte is returned; the caller's range check turns values other than 0 and 1 into the
// fallback.
std::uint8_t PageDataReader::readFlag() { return take(1)[0]; }

std::string PageDataReader::readText() {
  // Reading the length as unsigned makes a negative stored word a huge value, which the 256 check
  // refuses.
  const auto length = static_cast<std::uint32_t>(readInteger());
  if (length > kMaxTextBytes) {
    throw PageDataError("Text length " + std::to_string(length) + " exceeds 256 bytes");
  }
  const auto part = take(length);
  // The text ends at the first zero byte; with none, as for a 256-byte text, all bytes are used,
  // and a length of 0 gives an empty text.
  const auto zero = std::find(part.begin(), part.end(), std::uint8_t{0});
  return fromWindows1252(
      std::string_view(reinterpret_cast<const char*>(part.data()),
                       static_cast<std::size_t>(zero - part.begin())));
}

std::vector<std::string> PageDataReader::readTextList() {
  const auto count = static_cast<std::uint32_t>(readInteger());
  // Every text item takes at least its 4-byte length word, so more lines than remaining/4 cannot
  // fit; refusing early keeps a corrupt count from driving a long loop.
  if (count > remaining() / kSmallestTextItem) {
    throw PageDataError("Text list of " + std::to_string(count) + " lines exceeds the page data");
  }
  std::vector<std::string> lines;
  for (std::uint32_t i = 0; i < count; ++i) lines.push_back(readText());
  return lines;
}

std::string PageDataReader::readRichText() {
  // Consumes the rest of the data, so any item after a rich text would find nothing left to read.
  const auto part = take(remaining());
  return std::string(reinterpret_cast<const char*>(part.data()), part.size());
}

const PageLayout& pageLayout(std::string_view className) {
  return layouts()[static_cast<std::size_t>(worksheetKindOf(className))];
}

const std::vector<ItemSpec>& stageGroupItems() {
  // One stage group: a topology integer and six texts, which gives the 28-byte minimum that
  // kSmallestStageGroup assumes.
  static const std::vector<ItemSpec> kItems = {
      integer("Topology", 0, 2, 0),   text("MFB_C2TEdit"),          text("MFB_C5TEdit"),
      text("MFB_HoTEdit"),            text("StateVariable_CTEdit"), text("StateVariable_RTEdit"),
      text("RLC_CTEdit")};
  return kItems;
}

// An absent or non-integer value reads as 0, not as the item's fallback.
std::int32_t PageContent::integer(std::string_view name) const {
  const std::int32_t* value = find<std::int32_t>(values, name);
  return value ? *value : 0;
}

// An absent or non-text value gives a reference to one shared empty string.
const std::string& PageContent::text(std::string_view name) const {
  static const std::string kEmpty;
  const std::string* value = find<std::string>(values, name);
  return value ? *value : kEmpty;
}

const std::vector<std::string>& PageContent::lines(std::string_view name) const {
  static const std::vector<std::string> kNone;
  const auto* value = find<std::vector<std::string>>(values, name);
  return value ? *value : kNone;
}

// Reads items in layout order from the start of bytes; a short or oversized field throws
// PageDataError, and bytes left over after the last item are not checked.
PageContent parsePageData(const PageLayout& layout, std::span<const std::uint8_t> bytes) {
  PageDataReader reader(bytes);
  PageContent content;
  parseItems(layout.items, reader, content, content.values);
  return content;
}

// Values missing from content are written as defaults, so the output has every item of the layout.
std::vector<std::uint8_t> writePageData(const PageLayout& layout, const PageContent& content) {
  PageDataWriter writer;
  writeItems(layout.items, content, content.values, writer);
  return writer.bytes();
}

}  // namespace kalvex
