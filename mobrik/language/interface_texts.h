// The one table of the texts mobrik's windows show, each in English and in Russian, under a
// keyed id.  The windows take every caption, hint, label and message from here, so that changing
// the language re-captions them all; interface_texts.inc lists the texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "formula/local_text.h"

namespace mobrik {

enum class TextId : int {
#define MOBRIK_TEXT(id, english, russian) id,
#include "language/interface_texts.inc"
#undef MOBRIK_TEXT
};

// The number of texts in the table.
int InterfaceTextCount();

// The text of an id in both languages.
const LocalText& InterfaceText(TextId id);

// The id's name as written in the table ("MainTitle"), for tests and messages.
std::string_view TextIdName(TextId id);

// A text made of texts of the table and of words that read the same in both languages (a file
// name, a number): ComposeText({TextId::CanNotOpenFile, path + ">"}).
struct TextPart {
  TextPart(TextId id) : text(InterfaceText(id)) {}
  TextPart(std::string same) : text{same, same} {}
  TextPart(const char* same) : TextPart(std::string(same)) {}
  TextPart(LocalText both) : text(std::move(both)) {}
  LocalText text;
};
LocalText ComposeText(std::initializer_list<TextPart> parts);

}  // namespace mobrik
