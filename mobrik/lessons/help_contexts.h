// Help pages and their context numbers.  The help of each language is a folder of HTML pages
// ("help/en", "help/ru") sharing one map from context numbers to pages ("help/contexts"); a
// window's F1, the Help menu and the lesson steps open the help at a context number.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "formula/local_text.h"

namespace mobrik::help {

// Contexts of the Help menu.
inline constexpr int kContents = 1;     // "&Help Topics"
inline constexpr int kUserGuide = 200;  // "Simple user's guide"
// Contexts of the windows, opened by F1 in each.
inline constexpr int kMainWindow = 10;
inline constexpr int kGraphWindow = 20;
inline constexpr int kGraphVariables = 21;
inline constexpr int kAnimationWindow = 30;
inline constexpr int kOptions = 40;
inline constexpr int kPointGraphEditor = 50;
inline constexpr int kParameterDialogs = 60;
inline constexpr int kFormulaEditor = 70;
inline constexpr int kLessons = 80;

// A page of the help folder and the anchor inside it ("" for the top).
struct HelpPage {
  std::string file;
  std::string anchor;
  bool operator==(const HelpPage&) const = default;
};

// The map's lines hold a context number and a page ("guide.html" or "lesson1.html#step2");
// blank lines and lines starting with ";" are passed over, and so is a line that does not start
// with a positive number.
std::map<int, HelpPage> ParseHelpContexts(std::string_view text);
// nullopt when the file cannot be opened.
std::optional<std::map<int, HelpPage>> ReadHelpContexts(const std::filesystem::path& path);

// The help folder of a language inside the help folder: "en" or "ru".
std::filesystem::path LanguageFolder(const std::filesystem::path& helpFolder, Language language);

}  // namespace mobrik::help
