// druck-calc roughness | pipe | fitting: the reference databases on the command line, printing
// what their windows show and copy.
#pragma once

#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace druck {

// Exit statuses of the database commands.
enum DatabasesExit : int {
  kDatabasesFound = 0,       // the value was found (or the list printed)
  kDatabasesNoData = 1,      // a data file could not be read
  kDatabasesUsage = 2,       // the command line is wrong, or names nothing in the data
  kDatabasesNotDefined = 3,  // the size does not exist in that class ("n.d.")
};

// True for the first arguments that start a database command.
bool IsDatabasesCommand(std::string_view word);

// Runs database command `command` with `args` (after the command word); the data files are read
// from `dataFolder`.
int RunDatabasesCommand(std::string_view command, std::span<const std::string> args,
                        const std::filesystem::path& dataFolder, std::ostream& out,
                        std::ostream& err);

}  // namespace druck
