// druck-calc --project: reading the project file and printing it or writing its CSV.
#include "cli/project_command.h"

#include "cli/project_output.h"
#include "files/safe_write.h"
#include "project/project_file.h"
#include "project/table_csv.h"

#include <string>
#include <string_view>

namespace druck {
namespace {

// Numbers are written with the program's default decimals when the table is switched or extended;
// a listing shows the cells as stored.
constexpr int kDecimalPlaces = 3;

// A project run takes only these options.
bool belongsToProject(std::string_view name) {
  return name == kProjectOption || name == kCsvOption;
}

}  // namespace

int RunProjectCommand(const Options& options, std::ostream& out, std::ostream& err) {
  for (const auto& [name, value] : options.values) {
    if (!belongsToProject(name)) throw UsageError("--" + name + " cannot be used with --project");
  }
  for (const std::string& flag : options.flags) {
    if (flag != "json") throw UsageError("--" + flag + " cannot be used with --project");
  }
  const std::string* csv = options.value(kCsvOption);
  const bool json = options.flag("json");
  if (csv != nullptr && json) throw UsageError("--json and --csv cannot be used together");
  if (csv != nullptr && csv->empty()) throw UsageError("--csv needs a file name or -");

  const std::string& file = *options.value(kProjectOption);
  const ProjectRead read = LoadProject(file, kDecimalPlaces);
  if (csv == nullptr) {
    if (!read.table) {
      WriteUnreadableProject(file, read.messages.at(0), json, out);
      return kProjectExitUnreadable;
    }
    WriteProjectListing(file, *read.table, read.messages, json, out);
    return kProjectExitRead;
  }

  // The CSV goes to standard output or a file; messages go to the error stream.
  for (const Message& message : read.messages) err << "druck-calc: " << message.text << "\n";
  if (!read.table) return kProjectExitUnreadable;
  const std::string text = TableCsv(*read.table);
  if (*csv == "-") {
    out << text;
    return out ? kProjectExitRead : kProjectExitNotWritten;
  }
  if (const std::string error = SafeWriteFile(*csv, text); !error.empty()) {
    err << "druck-calc: " << error << "\n";
    return kProjectExitNotWritten;
  }
  return kProjectExitRead;
}

}  // namespace druck
