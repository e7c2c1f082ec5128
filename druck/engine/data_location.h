// Where druck finds the data files it ships and where it keeps the files a user writes.
// Shipped files sit in "data" beside the executable (build tree) or in <prefix>/share/druck after
// installation; user files go below the XDG folders of the user.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace druck {

// The folder of the running executable ("" when the system cannot tell).
std::filesystem::path executableDir();

// The shipped data folder for an executable in `exeDir`: $DRUCK_DATA_DIR when set, else
// exeDir/data, else exeDir/../share/druck; nullopt when none of them exists.
std::optional<std::filesystem::path> findDataDir(const std::filesystem::path& exeDir);

// The shipped data folder of this process (see findDataDir); exeDir/data when none exists.
std::filesystem::path dataDir();

// The full name of a shipped data file.
std::filesystem::path dataFile(std::string_view name);

// Writable folder for the user's own files ($XDG_DATA_HOME/druck or ~/.local/share/druck),
// created when missing.  Throws std::filesystem::filesystem_error when it cannot be created.
std::filesystem::path userDataDir();

// Writable folder for settings ($XDG_CONFIG_HOME/druck or ~/.config/druck), created when missing.
std::filesystem::path userConfigDir();

}  // namespace druck
