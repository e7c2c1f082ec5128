// The map from help context numbers to help pages.
#include "lessons/help_contexts.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace mobrik::help {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::map<int, HelpPage> ParseHelpContexts(std::string_view text) {
  std::map<int, HelpPage> pages;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    std::size_t at = 0;
    while (at < line.size() && isBlank(line[at])) ++at;
    if (at == line.size() || line[at] == ';') continue;
    int context = 0;
    const auto [end, error] = std::from_chars(line.data() + at, line.data() + line.size(), context);
    // A line such as "x 5" fails to parse; "-4" parses but is refused as not positive. Either way
    // the line is passed over.
    if (error != std::errc() || context <= 0) continue;
    at = static_cast<std::size_t>(end - line.data());
    while (at < line.size() && isBlank(line[at])) ++at;
    std::size_t stop = at;
    while (stop < line.size() && !isBlank(line[stop])) ++stop;
    const std::string page = line.substr(at, stop - at);
    // A line holding only a number, such as "7", has no page and is skipped.
    if (page.empty()) continue;
    const std::size_t hash = page.find('#');
    // The page is split at its first "#", so "lesson1.html#step1" gives {"lesson1.html", "step1"}.
    // A later line for the same context overwrites the earlier one.
    pages[context] = hash == std::string::npos ? HelpPage{page, ""}
                                               : HelpPage{page.substr(0, hash), page.substr(hash + 1)};
  }
  return pages;
}

std::optional<std::map<int, HelpPage>> ReadHelpContexts(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return ParseHelpContexts(text.str());
}

std::filesystem::path LanguageFolder(const std::filesystem::path& helpFolder, Language language) {
  return helpFolder / (language == Language::Russian ? "ru" : "en");
}

}  // namespace mobrik::help
