// Fields of tab-separated lines, lines ended by CR LF or LF, Windows-1252 texts.
#include "databases/text_fields.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace druck {
namespace {

TEST(ExtractField, ReturnsFieldNOrEmptyWhenTheLineIsShorter) {
  struct Case {
    const char* line;
    int n;
    const char* field;
  };
  const Case cases[] = {
      {"a\tb\tc", 1, "a"},   {"a\tb\tc", 3, "c"},  // the last field needs no separator
      {"a\tb\tc", 4, ""},    {"a\t\tc", 2, ""},    // an empty field between two separators
      {"a\tb\t", 3, ""},     {"", 1, ""},          {"abc", 1, "abc"},
      {"abc", 2, ""},        {"a\tb", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractField(c.line, '\t', c.n), c.field) << c.line << " field " << c.n;
  }
  EXPECT_EQ(ExtractField("1,2;3", ';', 2), "3");
}

TEST(SplitDataLines, AcceptsCrLfAndLfAndDecodesWindows1252) {
  EXPECT_EQ(SplitDataLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(SplitDataLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(SplitDataLines("").empty());
  // "Kugelhahn 20°C" in Windows-1252 (0xB0 degree, 0x80 euro) and the same already in UTF-8.
  EXPECT_EQ(SplitDataLines("20\xB0" "C \x80\tS\xFC" "d"),
            (std::vector<std::string>{"20\u00B0C \u20AC\tS\u00FCd"}));
  EXPECT_EQ(SplitDataLines("20\u00B0C"), (std::vector<std::string>{"20\u00B0C"}));
}

TEST(ReadDataLines, ReportsAMissingFileWithTheSystemsReason) {
  std::string reason;
  EXPECT_FALSE(ReadDataLines("/nonexistent/ROHRE.NFO", reason));
  EXPECT_FALSE(reason.empty());

  const std::filesystem::path file = std::filesystem::temp_directory_path() / "druck_lines.txt";
  std::ofstream(file, std::ios::binary) << "x\r\ny";
  const auto lines = ReadDataLines(file, reason);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"x", "y"}));
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace druck
