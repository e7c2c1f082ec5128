// The recent-files list and the stored language.
#include "task/user_settings.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "task/data_location.h"

namespace mobrik {
namespace {

// Gives nullopt for a missing or non-regular path, a file that cannot be opened, or a hard read
// error. An empty file gives an empty string.
std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  // Only badbit on the input counts. Copying zero characters from an empty file marks the output
  // stream, not file.
  if (file.bad()) return std::nullopt;
  return content.str();
}

// Strips spaces, tabs and carriage returns at both ends. "  Default \r" gives "Default", and an
// all-blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

constexpr std::string_view kLanguageSection = "[Language]";
constexpr std::string_view kLanguageKey = "Default";

}  // namespace

bool CanCreateFilesIn(const std::filesystem::path& folder) {
  // access() answers for the process's own rights, a read-only file system included.
  std::error_code error;
  // A folder needs both write and search rights before files can be made in it. An empty path or a
  // non-folder gives false.
  return !folder.empty() && std::filesystem::is_directory(folder, error) &&
         ::access(folder.c_str(), W_OK | X_OK) == 0;
}

SettingsFolders DefaultSettingsFolders() {
  const std::filesystem::path program = executableDir();
  // The program folder's writability, checked once here, later decides where settings are written.
  return {program, userConfigPath(), CanCreateFilesIn(program)};
}

// Fills the fixed slots line by line and removes one trailing "\r" from each. When the text runs
// out, the remaining slots stay empty. Lines beyond the last slot are ignored.
RecentFiles ParseRecentFiles(std::string_view text) {
  RecentFiles files;
  for (std::string& file : files) {
    if (text.empty()) break;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    file = std::string(line);
    // A last line without '\n' ends the text.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return files;
}

std::string RecentFilesText(const RecentFiles& files) {
  std::string text;
  // Every slot is written, empty ones included, so the text has one line per slot.
  // ParseRecentFiles gives the same list back.
  for (const std::string& file : files) text += file + "\n";
  return text;
}

RecentFiles WithRecentFile(const RecentFiles& files, const std::string& path) {
  // Each slot is stored as one line, so an empty path or a path with a line break could not be
  // read back.
  if (path.empty() || path.find_first_of("\r\n") != std::string::npos) return files;
  // A known path is left where it is; it is not moved to the top.
  if (std::find(files.begin(), files.end(), path) != files.end()) return files;
  RecentFiles moved;
  moved[0] = path;
  // Shifts every slot but the last down by one, so the oldest entry falls off.
  std::copy(files.begin(), files.end() - 1, moved.begin() + 1);
  return moved;
}

std::optional<Language> ParseLanguageSetting(std::string_view text) {
  bool inSection = false;
  std::optional<Language> language;
  // Each "Default" line inside the section overwrites the previous one, so the last known value
  // wins. Unknown values leave an earlier one in place.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.front() == '[') {
      // Any header line switches the section, and only an exact "[Language]" after trimming turns
      // it on.
      inSection = line == kLanguageSection;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) continue;
    if (trimmed(line.substr(0, equals)) != kLanguageKey) continue;
    const std::string_view value = trimmed(line.substr(equals + 1));
    if (value == "Russian")
      language = Language::Russian;
    else if (value == "English")
      language = Language::English;
  }
  return language;
}

std::string LanguageSettingText(Language language) {
  return std::string(kLanguageSection) + "\n" + std::string(kLanguageKey) + "=" +
         (language == Language::Russian ? "Russian" : "English") + "\n";
}

TUserSettings::TUserSettings(SettingsFolders folders)
    : m_folders(std::move(folders)),
      m_writeFolder(m_folders.programWritable ? m_folders.program : m_folders.user) {}

std::filesystem::path TUserSettings::ReadPath(std::string_view name) const {
  const std::filesystem::path own = m_writeFolder / name;
  std::error_code error;
  // When writing into the program folder, its own file is always read. Otherwise the user's file
  // is read if it exists, and the program folder's copy if not. An error from exists counts as
  // absent.
  if (m_writeFolder == m_folders.program || std::filesystem::exists(own, error)) return own;
  return m_folders.program / name;
}

void TUserSettings::LoadRecentFiles() {
  const std::optional<std::string> text = readFile(ReadPath(kRecentFilesName));
  // An unreadable or missing file resets the list to empty; it does not keep the old list.
  m_recent = text ? ParseRecentFiles(*text) : RecentFiles{};
}

bool TUserSettings::RememberRecentFile(const std::string& path,
                                       std::optional<FileWriteError>* failure) {
  const RecentFiles moved = WithRecentFile(m_recent, path);
  // When nothing changes, nothing is written and *failure is left untouched.
  if (moved == m_recent) return false;
  m_recent = moved;
  std::optional<FileWriteError> written = write(kRecentFilesName, RecentFilesText(m_recent));
  // m_recent keeps the new path even when the write failed. The error, or nullopt, goes to the
  // caller only when a pointer is given.
  if (failure != nullptr) *failure = std::move(written);
  return true;
}

std::optional<Language> TUserSettings::LoadLanguage() const {
  const std::optional<std::string> text = readFile(ReadPath(kLanguageFileName));
  return text ? ParseLanguageSetting(*text) : std::nullopt;
}

std::optional<FileWriteError> TUserSettings::StoreLanguage(Language language) {
  return write(kLanguageFileName, LanguageSettingText(language));
}

std::optional<FileWriteError> TUserSettings::write(std::string_view name, const std::string& text) {
  const std::filesystem::path path = m_writeFolder / name;
  // Only the user folder is created on demand. The program folder is written into as it is.
  if (m_writeFolder != m_folders.program) {
    std::error_code error;
    std::filesystem::create_directories(m_writeFolder, error);
    if (error) {
      return FileWriteError{path.string(), "cannot create the folder " + m_writeFolder.string() +
                                               ": " + error.message()};
    }
  }
  return SafeWriteFile(path, text);
}

}  // namespace mobrik
