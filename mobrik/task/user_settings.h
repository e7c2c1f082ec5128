// What mobrik keeps between sessions outside the task: the five most recently opened task files
// (mobrik.cfg: five lines, each a full path or empty, most recent first) and the interface
// language (mobrik.ini: "Default=" followed by "Russian" or "English" in the section
// "[Language]").
//
// Both files live in the program's folder while it is writable (a copy of the program kept in
// a folder of its own carries its settings with it); an installed program, whose folder is not
// writable, keeps them in the user's configuration folder instead.  There a file that the user's
// folder does not hold yet is read from the program's folder, so an installation can bring one.
// Every write goes through the safe-write helper.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "formula/local_text.h"
#include "task/safe_write.h"

namespace mobrik {

inline constexpr int kRecentFileCount = 5;
inline constexpr std::string_view kRecentFilesName = "mobrik.cfg";
inline constexpr std::string_view kLanguageFileName = "mobrik.ini";

struct SettingsFolders {
  std::filesystem::path program;  // the folder of the executable
  std::filesystem::path user;     // the user's configuration folder, made when first written
  bool programWritable = false;   // whether files can be made in the program's folder
};

// Whether this process may make files in the folder (false for a missing folder, a folder
// without write permission, one on a read-only file system).
bool CanCreateFilesIn(const std::filesystem::path& folder);

// The folders of this process: the executable's and $XDG_CONFIG_HOME/mobrik (or
// ~/.config/mobrik).
SettingsFolders DefaultSettingsFolders();

using RecentFiles = std::array<std::string, kRecentFileCount>;

// The recent list in the text of mobrik.cfg: the first five lines (a line break may be CR LF);
// missing lines are empty.
RecentFiles ParseRecentFiles(std::string_view text);
std::string RecentFilesText(const RecentFiles& files);

// The list after a task file was opened: unchanged when the path is one of the five already (it
// keeps its place); otherwise the path comes first and the others move down one place, the last
// falling out.  A path that is empty or holds a line break is never listed (it could not be read
// back); it leaves the list unchanged too.
RecentFiles WithRecentFile(const RecentFiles& files, const std::string& path);

// The language in the text of mobrik.ini; nullopt when none is stored.
std::optional<Language> ParseLanguageSetting(std::string_view text);
std::string LanguageSettingText(Language language);

class TUserSettings {
 public:
  explicit TUserSettings(SettingsFolders folders);

  // The folder written to: the program's folder while a file can be made there, else the
  // user's configuration folder.
  const std::filesystem::path& WriteFolder() const { return m_writeFolder; }
  // The file a setting is read from: the one in the folder written to, or while that one does not
  // exist in the user's folder, the program folder's copy.
  std::filesystem::path ReadPath(std::string_view name) const;

  // Reads the recent list; a missing or unreadable file gives an empty list.
  void LoadRecentFiles();
  const RecentFiles& Files() const { return m_recent; }

  // After a task file was opened (see WithRecentFile).  True when the list changed; the file is
  // rewritten then, and when that fails the list has changed for this session only and the
  // failure comes back in `failure`.
  bool RememberRecentFile(const std::string& path,
                          std::optional<FileWriteError>* failure = nullptr);

  // The stored language; nullopt when none is stored or the file cannot be read.
  std::optional<Language> LoadLanguage() const;
  std::optional<FileWriteError> StoreLanguage(Language language);

 private:
  std::optional<FileWriteError> write(std::string_view name, const std::string& text);

  SettingsFolders m_folders;
  std::filesystem::path m_writeFolder;
  RecentFiles m_recent;
};

}  // namespace mobrik
