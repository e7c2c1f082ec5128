// Kalvex.ini: the program's settings file, an INI file in Windows-1252 with CRLF line ends, with
// the sections "START" (PROJECT: the project open at the last exit) and "OPTIONS" (TOOLBAR: 1 or
// 0).  It is read from the program folder; when that folder is not writable the settings are
// written to the user's configuration folder, and that copy is read first from then on.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvex {

// The lines of an INI file; lookups ignore case and spaces around keys and values, writing
// keeps every other line as it stands.
class IniDocument {
 public:
  static IniDocument fromBytes(std::string_view bytes);
  std::string toBytes() const;

  // The value as UTF-8, nullopt when the key is missing.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // Replaces the key's line, or adds it at the end of its section (the section at the end of the
  // file when missing).  The value is UTF-8 and written in Windows-1252, backslashes as they are.
  void setValue(std::string_view section, std::string_view key, std::string_view value);

 private:
  // [first, last) line range of a section's body, or nullopt.
  std::optional<std::pair<std::size_t, std::size_t>> sectionBody(std::string_view section) const;

  std::vector<std::string> m_lines;  // Windows-1252, without line ends
};

// Whether a file can be created in a folder (tried, not guessed from permission bits).
bool folderIsWritable(const std::filesystem::path& folder);

struct SettingsLocation {
  std::filesystem::path programDir;  // the executable's folder
  std::filesystem::path userDir;     // the user's configuration folder of the program
  std::function<bool(const std::filesystem::path&)> canWrite = folderIsWritable;

  // The user's copy when it exists, else the program folder's file.
  std::filesystem::path readPath() const;
  // The user's copy when it exists or the program folder is not writable, else the program
  // folder's file.
  std::filesystem::path writePath() const;
};

inline constexpr const char* kSettingsFileName = "Kalvex.ini";

// The settings themselves; the file is opened for each read or write and closed again.
class TKalvexSettings {
 public:
  explicit TKalvexSettings(SettingsLocation location) : m_location(std::move(location)) {}

  // START/PROJECT: the project file open when the program was last closed ("" by default).
  std::string lastProject() const;
  void setLastProject(const std::string& fileName);
  // OPTIONS/TOOLBAR: whether the tool bar is shown (true by default; any number but 0 is true).
  bool showToolbar() const;
  void setShowToolbar(bool show);

  const SettingsLocation& location() const { return m_location; }

 private:
  IniDocument read() const;
  void write(std::string_view section, std::string_view key, std::string_view value);

  SettingsLocation m_location;
};

}  // namespace kalvex
