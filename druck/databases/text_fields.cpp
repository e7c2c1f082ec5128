// Fields, lines and texts of the reference data files.
#include "databases/text_fields.h"

#include "files/windows1252.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace druck {
namespace {

// A line that already decodes as UTF-8 is kept byte for byte; any other line is converted whole
// from Windows-1252. Each line is judged on its own, so a file whose lines use different encodings
// still comes out as UTF-8 throughout.
std::string decodeLine(std::string_view bytes) {
  return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

}  // namespace

// Skips n-1 separators, then returns up to the next separator or the end of the line. For example,
// "a\tb\tc" with n = 3 starts after the second tab and, finding no further tab, returns "c".
// Running out of separators while skipping gives "".
std::string_view ExtractField(std::string_view line, char separator, int n) {
  if (n < 1) return {};
  std::size_t start = 0;
  for (int field = 1; field < n; ++field) {
    const std::size_t next = line.find(separator, start);
    if (next == std::string_view::npos) return {};
    start = next + 1;
  }
  const std::size_t end = line.find(separator, start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// Every comma is replaced, not just one, so "1,234" becomes "1.234".
std::string DecimalPoint(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == ',') c = '.';
  }
  return out;
}

std::vector<std::string> SplitDataLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    // The start of the next line is taken before `end` is moved to the end of the bytes. After a
    // final LF, `start` reaches the size and the loop stops, so no empty last line is added.
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    // Only a CR directly before the LF is removed, so "a\r\n\r\nb" still yields an empty middle
    // line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(decodeLine(line));
    start = next;
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadDataLines(const std::filesystem::path& file,
                                                      std::string& reason) {
  std::error_code error;
  // The error_code overload does not throw; if the test fails, it returns false and the open below
  // reports its own reason.
  if (std::filesystem::is_directory(file, error)) {
    reason = std::strerror(EISDIR);
    return std::nullopt;
  }
  // Binary mode keeps each CR, which SplitDataLines then strips itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  return SplitDataLines(bytes);
}

}  // namespace druck
