// The text table, built from interface_texts.inc.
#include "language/interface_texts.h"

#include <vector>
#include <stdexcept>

namespace mobrik {
namespace {

struct Entry {
  std::string_view name;
  LocalText text;
};

// The table is a function-local static, so it is built once on the first call and then reused;
// each MOBRIK_TEXT line of the .inc becomes one entry {"id", {english, russian}} in the .inc's
// order, so an entry's index equals its TextId's value.
const std::vector<Entry>& entries() {
  static const std::vector<Entry> table{
#define MOBRIK_TEXT(id, english, russian) {#id, {english, russian}},
#include "language/interface_texts.inc"
#undef MOBRIK_TEXT
  };
  return table;
}

const Entry& entry(TextId id) {
  const auto index = static_cast<std::size_t>(id);
  // An id cast from an integer one past the last text, or beyond, throws here instead of reading
  // past the table.
  if (index >= entries().size()) throw std::out_of_range("no such interface text");
  return entries()[index];
}

}  // namespace

int InterfaceTextCount() { return static_cast<int>(entries().size()); }

const LocalText& InterfaceText(TextId id) { return entry(id).text; }

std::string_view TextIdName(TextId id) { return entry(id).name; }

// Each part adds its text to both languages side by side, so ComposeText({TextId::TitleBodyNumber,
// "3"}) gives " (body 3" in English and the Russian caption followed by "3".
LocalText ComposeText(std::initializer_list<TextPart> parts) {
  LocalText text;
  for (const TextPart& part : parts) {
    text.english += part.text.english;
    text.russian += part.text.russian;
  }
  return text;
}

}  // namespace mobrik
