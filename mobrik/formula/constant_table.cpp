// Named constants: block-wise storage, lookup with the nine-character rule, the constants file.
#include "formula/constant_table.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "formula/real_text.h"
#include "language/interface_texts.h"

namespace mobrik {
namespace {

std::string withoutBlanks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r') result.push_back(c);
  }
  return result;
}

std::string_view cut(std::string_view name) { return name.substr(0, ConstantTable::kNameLength); }

// A stored name with its blanks removed compared with a key already cut to nine characters.
bool sameName(const std::string& stored, std::string_view key) {
  std::size_t k = 0;
  for (char c : stored) {
    if (c == ' ') continue;
    if (k >= key.size() || key[k] != c) return false;
    ++k;
  }
  return k == key.size();
}

}  // namespace

ConstantTable::Slot* ConstantTable::find(std::string_view name) {
  const std::string_view key = cut(name);
  if (key.empty()) return nullptr;  // a free slot has an empty name and must never match
  for (auto& block : m_blocks) {
    for (Slot& slot : block) {
      if (!slot.name.empty() && sameName(slot.name, key)) return &slot;
    }
  }
  return nullptr;
}

const ConstantTable::Slot* ConstantTable::find(std::string_view name) const {
  return const_cast<ConstantTable*>(this)->find(name);
}

std::optional<double> ConstantTable::Lookup(std::string_view name) const {
  if (const Slot* slot = find(name)) return slot->value;
  return std::nullopt;
}

double ConstantTable::LookupOrAdd(std::string_view name) {
  if (const Slot* slot = find(name)) return slot->value;
  if (!cut(name).empty()) Add(name, 0.0);
  return 0.0;
}

void ConstantTable::SetValue(std::string_view name, double value) {
  if (Slot* slot = find(name)) slot->value = value;
}

void ConstantTable::Add(std::string_view name, double value) {
  const std::string_view key = cut(name);
  if (key.empty()) return;
  if (!m_blocks.empty()) {
    for (Slot& slot : m_blocks.back()) {
      if (slot.name.empty()) {
        slot = Slot{std::string(key), value};
        return;
      }
    }
  }
  m_blocks.emplace_back();
  m_blocks.back()[0] = Slot{std::string(key), value};
}

ConstantTable ParseConstants(std::string_view text) {
  ConstantTable table;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // The comment starts at the first ';' so that a comment may itself hold '='.
    line = line.substr(0, line.find(';'));
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string name = withoutBlanks(line.substr(0, equals));
    if (name.empty()) continue;
    table.Add(name, ParseRealPrefix(withoutBlanks(line.substr(equals + 1))));
  }
  return table;
}

std::optional<LocalText> LoadConstants(const std::filesystem::path& directory,
                                       ConstantTable& table) {
  std::ifstream file(directory / kConstantsFileName, std::ios::binary);
  std::ostringstream content;
  if (file) content << file.rdbuf();
  if (!file || file.bad()) {
    std::string folder = directory.string();
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    // The message names the file "constfill", as users of the program know it.
    return ComposeText(
        {TextId::ConstantsFileMissing, folder, TextId::ConstantsFileMissingEnd});
  }
  table = ParseConstants(content.str());
  return std::nullopt;
}

}  // namespace mobrik
