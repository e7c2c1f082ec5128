// The map from help contexts to pages.
#include "lessons/help_contexts.h"

#include <gtest/gtest.h>

namespace mobrik::help {
namespace {

TEST(HelpContexts, LinesGivePagesAndAnchors) {
  const auto pages = ParseHelpContexts(
      "; context  page\n"
      "1 index.html\n"
      "  200\tguide.html  \r\n"
      "1101 lesson1.html#step1\n"
      "\n"
      "x 5 wrong.html\n"
      "0 zero.html\n"
      "-4 negative.html\n"
      "7\n"
      "1 contents.html\n");  // a later line for the same context replaces the earlier one
  const std::map<int, HelpPage> expected{{1, {"contents.html", ""}},
                                         {200, {"guide.html", ""}},
                                         {1101, {"lesson1.html", "step1"}}};
  EXPECT_EQ(pages, expected);
}

TEST(HelpContexts, LanguageFolders) {
  EXPECT_EQ(LanguageFolder("/d/help", Language::English), std::filesystem::path("/d/help/en"));
  EXPECT_EQ(LanguageFolder("/d/help", Language::Russian), std::filesystem::path("/d/help/ru"));
  EXPECT_FALSE(ReadHelpContexts("/no/such/contexts").has_value());
}

}  // namespace
}  // namespace mobrik::help
