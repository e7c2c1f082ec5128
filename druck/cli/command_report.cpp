// Writing a subcommand's report as key=value lines or JSON.
#include "cli/command_report.h"

#include "cli/calc_output.h"

namespace druck {

// In key=value form the messages come first, then the fields in their order, then status, and
// reason only when it is not empty; a field without a value prints as an empty text after the "=".
void WriteCommandReport(const CommandReport& report, bool json, std::ostream& out) {
  if (!json) {
    std::size_t n = 0;
    for (const Message& m : report.messages) {
      // Pre-increment numbers the messages from 1, so the second message gives the keys
      // message.2.icon and message.2.text.
      const std::string key = "message." + std::to_string(++n) + ".";
      out << key << "icon=" << IconName(m.icon) << "\n";
      out << key << "text=" << EscapedLine(m.text) << "\n";
    }
    for (const auto& [key, value] : report.fields) {
      out << key << "=" << EscapedLine(value.value_or("")) << "\n";
    }
    out << "status=" << report.status << "\n";
    if (!report.reason.empty()) out << "reason=" << EscapedLine(report.reason) << "\n";
    return;
  }
  out << "{\n  \"status\": " << JsonString(report.status) << ",\n";
  out << "  \"reason\": " << (report.reason.empty() ? "null" : JsonString(report.reason))
      << ",\n  \"messages\": [";
  for (std::size_t i = 0; i < report.messages.size(); ++i) {
    const Message& m = report.messages[i];
    out << (i == 0 ? "\n" : ",\n") << "    {\"icon\": \"" << IconName(m.icon)
        << "\", \"text\": " << JsonString(m.text) << "}";
  }
  // With no messages this yields "messages": [] on one line; otherwise the bracket closes on its
  // own indented line after the last object.
  out << (report.messages.empty() ? "]" : "\n  ]");
  for (const auto& [key, value] : report.fields) {
    out << ",\n  " << JsonString(key) << ": " << (value ? JsonString(*value) : "null");
  }
  out << "\n}\n";
}

}  // namespace druck
