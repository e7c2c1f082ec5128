// Output of the command-line tools.
#include "cli/calc_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "project/safe_write.h"

namespace kalvex {

// Each byte below 0x20, and 0x7F, becomes the four characters \xNN with uppercase hex, so a
// newline in a value prints as \x0A and a fact never spans two lines. Bytes from 0x80 up pass
// unchanged, so UTF-8 text stays readable.
std::string printableText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char escaped[8];
      // "\xNN" plus the terminating null is five bytes, well inside the eight-byte buffer.
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

void CalcOutput::add(std::string key, std::string value) {
  m_entries.emplace_back(std::move(key), std::move(value));
}

std::string CalcOutput::keyValueText() const {
  std::string out;
  for (const auto& [key, value] : m_entries) out += key + "=" + printableText(value) + "\n";
  return out;
}

// Only the first dot splits a key: "match.l1" is member "l1" of object "match", and "a.b.c" is
// member "b.c" of "a". Entries with no dot are top-level members. For "network"="pi",
// "match.status"="ok", "match.l1"="2" the result is {"network": "pi", "match": {"status": "ok",
// "l1": "2"}}.
std::string CalcOutput::jsonText() const {
  // Entries of one object are added together, so grouping by the part before the first dot keeps
  // their order.
  std::string out = "{";
  std::string openObject;
  bool first = true;
  for (const auto& [key, value] : m_entries) {
    const std::size_t dot = key.find('.');
    const std::string object = dot == std::string::npos ? "" : key.substr(0, dot);
    const std::string member = dot == std::string::npos ? key : key.substr(dot + 1);
    if (object != openObject) {
      // Closes the previous object before opening the next one or returning to top-level members.
      // `first` stays false in that case, so the following member gets its comma.
      if (!openObject.empty()) out += "\n  }";
      if (!object.empty()) {
        out += std::string(first ? "" : ",") + "\n  " + jsonString(object) + ": {";
        // The first member of a new object takes no leading comma.
        first = true;
      }
      openObject = object;
    }
    out += std::string(first ? "" : ",") + (openObject.empty() ? "\n  " : "\n    ") +
           jsonString(member) + ": " + jsonString(value);
    first = false;
  }
  // Closes an object still open after the last entry.
  if (!openObject.empty()) out += "\n  }";
  return out + "\n}\n";
}

// A short fwrite or a failing fflush is reported with errno's text. Any other target goes to
// safeWriteFile, which reports its own failures.
void writeOutput(std::string_view target, std::string_view text) {
  if (target.empty() || target == "-") {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
      throw std::runtime_error(std::string("Cannot write standard output: ") +
                               std::strerror(errno));
    }
    return;
  }
  safeWriteFile(std::string(target), text);
}

}  // namespace kalvex
