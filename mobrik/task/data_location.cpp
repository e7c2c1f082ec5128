// Where mobrik finds shipped data and keeps user files.
#include "task/data_location.h"

#include <cstdlib>
#include <system_error>

namespace mobrik {
namespace {

constexpr const char* kProgram = "mobrik";

// The variable counts only when it holds an absolute path. Unset, empty or relative values fall
// back to $HOME/fallbackBelowHome, or ./fallbackBelowHome when HOME is unset. For example, with
// XDG_CONFIG_HOME unset the settings go to ~/.config/mobrik.
std::filesystem::path xdgFolder(const char* variable, const char* fallbackBelowHome,
                                bool create = true) {
  const char* value = std::getenv(variable);
  std::filesystem::path base;
  if (value != nullptr && *value == '/') {
    base = value;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home != nullptr ? home : ".") / fallbackBelowHome;
  }
  std::filesystem::path folder = base / kProgram;
  // create_directories is called without an error_code, so a failure throws. With create false the
  // name is returned whether the folder exists or not.
  if (create) std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

std::filesystem::path executableDir() {
  std::error_code error;
  // On Linux, /proc/self/exe is a link to the running executable. Any error gives the empty path
  // rather than throwing.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
}

std::optional<std::filesystem::path> findDataDir(const std::filesystem::path& exeDir) {
  std::error_code error;
  // A non-empty override is returned as it stands, without checking that it exists or normalising
  // it.
  if (const char* overridden = std::getenv("MOBRIK_DATA_DIR"); overridden != nullptr && *overridden) {
    return std::filesystem::path(overridden);
  }
  // The build-tree folder is tried before the installed one. An error from is_directory counts as
  // "not there".
  for (const std::filesystem::path& candidate :
       {exeDir / "data", exeDir / ".." / "share" / kProgram}) {
    if (std::filesystem::is_directory(candidate, error)) {
      // Normalising drops the "..", so an installed executable in <prefix>/bin yields
      // <prefix>/share/mobrik.
      return candidate.lexically_normal();
    }
  }
  return std::nullopt;
}

std::filesystem::path dataDir() {
  const std::filesystem::path exeDir = executableDir();
  // When executableDir is empty, this gives the relative path "data".
  return findDataDir(exeDir).value_or(exeDir / "data");
}

std::filesystem::path dataFile(std::string_view name) {
  return dataDir() / std::filesystem::path(name);
}

std::filesystem::path userDataDir() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path userConfigDir() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path userConfigPath() { return xdgFolder("XDG_CONFIG_HOME", ".config", false); }

}  // namespace mobrik
