// A text the user reads, in both interface languages of mobrik.  Core code hands these back as
// values; the windows pick the language and show them.
#pragma once

#include <string>

namespace mobrik {

enum class Language { English, Russian };

struct LocalText {
  std::string english;
  std::string russian;  // UTF-8 in memory; files use Windows-1251

  const std::string& In(Language language) const {
    return language == Language::Russian ? russian : english;
  }
  bool operator==(const LocalText&) const = default;
};

}  // namespace mobrik
