// Task files (*.msf): the mechanism, its options and the data of its animation and graph
// windows as a text of short statements.
//
//   Mobrik for Windows                        the header line, exactly
//   with main                                 sections: with <name>
//   ftime=10; grav=true                       statements end at ';' or at the end of the line
//   $ a comment ;                             a statement starting with '$' is skipped
//   with body
//   objtype=9                                 creates an element of that kind code
//   with bd_data
//   bd1=1; bd2=0; rp1x=0.5
//   with force
//   remark=my_force                           '_' stands for a blank
//   npt=4                                     then four raw lines "x y"
//   ...
//   with end
//
// Texts are Windows-1251 in the file and UTF-8 in memory.  Every value is checked when read; a
// wrong one is clamped, skipped or replaced by its default and reported once per file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/local_text.h"
#include "model/mechanism.h"

namespace mobrik {

inline constexpr std::string_view kTaskHeader = "Mobrik for Windows";

struct TaskFileReport {
  // Set when nothing could be read: the file cannot be opened or is not a task file.
  std::optional<LocalText> failure;
  // Some value was malformed or out of range: show IncorrectDataMessage once.
  bool incorrectData = false;
  // What was wrong, one line each ("line 7: mass=-1 is outside 1e-05 ... 1e+06"), for logs and
  // the command line.
  std::vector<std::string> details;
};

LocalText IncorrectDataMessage();

// Reads a task file into `mechanism`, which is cleared first (its named constants stay; the
// elements publish their dimensions into them).
TaskFileReport ReadTask(const std::filesystem::path& path, TMechanism& mechanism);
TaskFileReport ReadTaskText(std::string_view bytes, TMechanism& mechanism);

// The task as file text: every value, doubles in their shortest exact form, so that reading it
// back gives the same task.
std::string WriteTaskText(const TMechanism& mechanism);

// Writes the task through the safe-write helper (links followed, the old file intact on any
// failure); the message, with the reason, when that fails.
std::optional<LocalText> WriteTask(const std::filesystem::path& path, const TMechanism& mechanism);

}  // namespace mobrik
