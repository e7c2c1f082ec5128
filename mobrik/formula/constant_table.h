// The table of named constants that formulas and shape dimensions refer to.  Names hold at most
// nine characters; the table grows in blocks of ten slots, and a slot once used is never freed
// while the program runs.  The constants file "constfil" fills it at start-up.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/local_text.h"

namespace mobrik {

class ConstantTable {
 public:
  static constexpr std::size_t kNameLength = 9;
  static constexpr std::size_t kSlotsPerBlock = 10;

  struct Slot {
    std::string name;  // empty while the slot is free
    double value = 0.0;
  };

  // The value of the first slot whose name, blanks removed, equals `name` cut to nine characters.
  std::optional<double> Lookup(std::string_view name) const;

  // As Lookup; an absent name is added (cut to nine characters) with the value 0.  An empty name
  // is never added and reads as 0.
  double LookupOrAdd(std::string_view name);

  // Sets the value of an existing constant; nothing happens when the name is absent.  Elements
  // publish their drawing dimensions this way.
  void SetValue(std::string_view name, double value);

  // Puts a new constant into the first free slot of the last block, or into a new block.
  void Add(std::string_view name, double value);

  int BlockCount() const { return static_cast<int>(m_blocks.size()); }
  const std::vector<std::array<Slot, kSlotsPerBlock>>& Blocks() const { return m_blocks; }

 private:
  Slot* find(std::string_view name);
  const Slot* find(std::string_view name) const;
  std::vector<std::array<Slot, kSlotsPerBlock>> m_blocks;
};

// Builds a table from the text of a constants file: lines "name = value ; comment".  The name is
// the text before the first '=', blanks removed and cut to nine characters; the value is the text
// up to the first ';', blanks removed, read as a real (the digits before a malformed part, or 0).
// Lines without a name (blank lines, comment lines) make no constant.
ConstantTable ParseConstants(std::string_view text);

// The file holding the named constants, in the program's data folder.
inline constexpr const char* kConstantsFileName = "constfil";

// Reads `directory`/constfil into `table`, replacing its content.  When the file cannot be read
// the table is left alone and the message for the user comes back; the program cannot go on
// without its constants.
std::optional<LocalText> LoadConstants(const std::filesystem::path& directory, ConstantTable& table);

}  // namespace mobrik
