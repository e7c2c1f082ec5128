// What the druck-calc subcommands of the pump and line-sizing tools print: the messages the
// program would show, named values in order, a status word and a reason, as key=value lines or
// JSON.
#pragma once

#include "engine/messages.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace druck {

struct CommandReport {
  int exit = 0;
  std::string status = "ok";
  std::string reason;
  Messages messages;
  // Values in the order printed; nothing is an empty value (null in JSON).
  std::vector<std::pair<std::string, std::optional<std::string>>> fields;

  void add(std::string key, std::optional<std::string> value) {
    fields.emplace_back(std::move(key), std::move(value));
  }
  // Ends the report with an exit status, a status word and the reason in words.
  void fail(int exitStatus, std::string statusWord, std::string why) {
    exit = exitStatus;
    status = std::move(statusWord);
    reason = std::move(why);
  }
};

// key=value lines: message.N.icon and message.N.text, the fields, status and reason (when there
// is one); or one JSON object with "status", "reason", "messages" and the fields.  Line breaks in
// key=value values are written "\n".
void WriteCommandReport(const CommandReport& report, bool json, std::ostream& out);

}  // namespace druck
