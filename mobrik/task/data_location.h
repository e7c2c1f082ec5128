// Where mobrik finds the data files it ships and where it keeps the files a user writes.
// Shipped files sit in "data" beside the executable (build tree) or in <prefix>/share/mobrik after
// installation; user files go below the XDG folders of the user.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace mobrik {

// The folder of the running executable ("" when the system cannot tell).
std::filesystem::path executableDir();

// The shipped data folder for an executable in `exeDir`: $MOBRIK_DATA_DIR when set, else
// exeDir/data, else exeDir/../share/mobrik; nullopt when none of them exists.
std::optional<std::filesystem::path> findDataDir(const std::filesystem::path& exeDir);

// The shipped data folder of this process (see findDataDir); exeDir/data when none exists.
std::filesystem::path dataDir();

// The full name of a shipped data file.
std::filesystem::path dataFile(std::string_view name);

// Writable folder for the user's own files ($XDG_DATA_HOME/mobrik or ~/.local/share/mobrik),
// created when missing.  Throws std::filesystem::filesystem_error when it cannot be created.
std::filesystem::path userDataDir();

// Writable folder for settings ($XDG_CONFIG_HOME/mobrik or ~/.config/mobrik), created when missing.
std::filesystem::path userConfigDir();
// The same folder's name, without creating it.
std::filesystem::path userConfigPath();

}  // namespace mobrik
