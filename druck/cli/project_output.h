// What druck-calc --project prints: a project's calculation columns, their cells under stable
// keys with the unit in the key, the total and the messages of reading, as key=value lines or as
// JSON.
#pragma once

#include "engine/messages.h"
#include "project/calc_table.h"

#include <ostream>
#include <string>

namespace druck {

// The project `table` read from `file`, with the messages the reading gave (warnings).
void WriteProjectListing(const std::string& file, const CalcTable& table, const Messages& messages,
                         bool json, std::ostream& out);

// A file that could not be read as a project: its name, the message and status=unreadable.
void WriteUnreadableProject(const std::string& file, const Message& message, bool json,
                            std::ostream& out);

}  // namespace druck
