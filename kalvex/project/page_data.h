// Page data: the items a worksheet writes into its page's byte buffer (integer, flag byte, text,
// text list, option choice, rich text) and the fixed ordered list of items of every worksheet kind.
// A page's data is parsed completely into a PageContent before a worksheet applies any of it, so
// a damaged buffer leaves the worksheet with its defaults.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kalvex {

// A page-data buffer that ends early or holds an impossible length.
class PageDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Appends items to a page-data buffer.  Texts are UTF-8 here and Windows-1252 in the buffer.
class PageDataWriter {
 public:
  void writeInteger(std::int32_t value);
  void writeFlag(bool value);
  // Stored as n = min(bytes + 1, 256) followed by the text and a zero byte; a text of 256 bytes
  // or more keeps its first 256 bytes and no zero byte.
  void writeText(std::string_view text);
  void writeTextList(const std::vector<std::string>& lines);
  void writeOption(std::int32_t index) { writeInteger(index); }
  // The rich-text document as it stands; it runs to the end of the page data.
  void writeRichText(std::string_view document);

  const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

 private:
  std::vector<std::uint8_t> m_bytes;
};

// Reads items from a page-data buffer; every read past the end or impossible length throws
// PageDataError.
class PageDataReader {
 public:
  explicit PageDataReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

  std::int32_t readInteger();
  std::uint8_t readFlag();
  std::string readText();
  std::vector<std::string> readTextList();
  std::int32_t readOption() { return readInteger(); }
  std::string readRichText();
  std::size_t remaining() const { return m_bytes.size() - m_position; }

 private:
  std::span<const std::uint8_t> take(std::size_t count);

  std::span<const std::uint8_t> m_bytes;
  std::size_t m_position = 0;
};

enum class ItemType { Integer, Flag, Text, TextList, Option, RichText, StageGroups };

// One item of a kind's page data.  Integer, flag and option items carry the range a stored value
// must lie in and the default that replaces a value outside it (a file written by another program
// passes the checksum with any value).
struct ItemSpec {
  std::string_view name;
  ItemType type;
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;
  std::int32_t fallback = 0;
};

// The page data of one worksheet kind, in order.  A StageGroups item is an integer count followed
// by that many groups of stageGroupItems().
struct PageLayout {
  std::string_view className;
  std::vector<ItemSpec> items;
};

// The layout of a class name; throws UnknownClassNameError for a name of no kind.
const PageLayout& pageLayout(std::string_view className);

// The items of one stage group of the low-pass worksheet.
const std::vector<ItemSpec>& stageGroupItems();

using PageValue = std::variant<std::int32_t, std::string, std::vector<std::string>>;
using PageValues = std::map<std::string, PageValue, std::less<>>;

// Parsed page data: a value per item name (integers for integer, flag and option items; texts;
// text lists) and, for the low-pass worksheet, one value set per stage group.
struct PageContent {
  PageValues values;
  std::vector<PageValues> stages;

  std::int32_t integer(std::string_view name) const;
  const std::string& text(std::string_view name) const;
  const std::vector<std::string>& lines(std::string_view name) const;
};

// Parses a whole buffer with a layout; out-of-range integers are replaced by their defaults and
// bytes after the last item are ignored.  Throws PageDataError.
PageContent parsePageData(const PageLayout& layout, std::span<const std::uint8_t> bytes);

// Writes the items of a layout from `content`; an item without a value is written as its default
// (an empty text or list).
std::vector<std::uint8_t> writePageData(const PageLayout& layout, const PageContent& content);

}  // namespace kalvex
