// The Tabvalues property of the tab-stop list box.
#include "databases/tab_values.h"

#include <charconv>

namespace druck {
namespace {

constexpr std::string_view kTabValuesError = "Fehler in TabValues\nEingabebeispiel: 1,34,40,60";

// Only spaces are stripped; a TAB around an entry stays, and from_chars then fails or stops short,
// so the entry is rejected.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

TabValues ParseTabValues(std::string_view text) {
  TabValues result;
  // Blank text means no tab stops and no error.
  if (trimmed(text).empty()) return result;
  // Clears the stops parsed so far, so an error never comes with a partial list.
  const auto fail = [&result] {
    result.stops.clear();
    result.error = Message{std::string(kTabValuesError), MessageIcon::Error, Field::None};
    return result;
  };
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view entry =
        trimmed(text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                   : comma - start));
    int value = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    // Each entry must be consumed whole: "90, 190" gives {90, 190}, while "90,,190", a trailing
    // comma or "9x" fail.
    if (entry.empty() || error != std::errc() || end != entry.data() + entry.size() || value < 0) {
      return fail();
    }
    // A 51st entry fails the whole list.
    if (static_cast<int>(result.stops.size()) == kMaxTabValues) return fail();
    result.stops.push_back(value);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return result;
}

}  // namespace druck
