// The two forms kalvex-calc prints: key=value lines with control characters escaped, and JSON with
// dotted keys as nested objects.
#include "cli/calc_output.h"

#include <gtest/gtest.h>

namespace {

// The sample has one plain key, two keys sharing the "analyse" prefix and one under "design", plus
// values holding a quote, a tab, a backslash and a newline. This exercises both printers' grouping
// and escaping at once.
kalvex::CalcOutput sample() {
  kalvex::CalcOutput out;
  out.add("tab", "analyse");
  out.add("analyse.status", "ok");
  out.add("analyse.inductance", "21.69 uH");
  out.add("design.warning", "say \"no\"\tnow\\");
  out.add("title", "two\nlines");
  return out;
}

// In key=value form only the tab and the newline become \x09 and \x0A escapes. Quotes and
// backslashes pass through as they are.
TEST(CalcOutput, KeyValueLinesKeepEveryFactOnOneLine) {
  EXPECT_EQ(sample().keyValueText(),
            "tab=analyse\n"
            "analyse.status=ok\n"
            "analyse.inductance=21.69 uH\n"
            "design.warning=say \"no\"\\x09now\\\n"
            "title=two\\x0Alines\n");
}

TEST(CalcOutput, JsonNestsDottedKeysAndEscapesStrings) {
  EXPECT_EQ(sample().jsonText(),
            "{\n"
            "  \"tab\": \"analyse\",\n"
            "  \"analyse\": {\n"
            "    \"status\": \"ok\",\n"
            "    \"inductance\": \"21.69 uH\"\n"
            "  },\n"
            "  \"design\": {\n"
            "    \"warning\": \"say \\\"no\\\"\\tnow\\\\\"\n"
            "  },\n"
            "  \"title\": \"two\\nlines\"\n"
            "}\n");
  EXPECT_EQ(kalvex::jsonString(std::string("\x01", 1)), "\"\\u0001\"");
  EXPECT_EQ(kalvex::CalcOutput().jsonText(), "{\n}\n");
}

}  // namespace
