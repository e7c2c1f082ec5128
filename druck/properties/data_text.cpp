// Lines, fields and numbers of the text data files.
#include "properties/data_text.h"

#include "engine/number_text.h"
#include "files/windows1252.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace druck {

// Bytes that form valid UTF-8 are used as they are, minus a leading byte order mark. Anything else
// is converted from Windows-1252, so a pure ASCII file takes the first path.
std::vector<DataLine> DataLines(std::string_view bytes) {
  std::string text;
  if (IsValidUtf8(bytes)) {
    text = bytes;
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  } else {
    text = Windows1252ToUtf8(bytes);
  }
  std::vector<DataLine> lines;
  int number = 0;
  std::size_t start = 0;
  // Lines are split on LF only. Removing a trailing CR at 262 makes CR LF and LF files give the
  // same lines.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The counter also advances for blank lines, so reported numbers match the file.
    ++number;
    if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back({number, line});
    // A file ending in LF moves start to the end, so no empty last line is produced.
    start = end + 1;
  }
  return lines;
}

// There is always at least one field. An empty line gives one empty field, and "a\t" gives "a" and
// "".
std::vector<std::string> TabFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

std::optional<double> DataNumber(std::string_view field) {
  if (field.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
  const NumberRead read = ReadNumber(field);
  if (!read.ok) return std::nullopt;
  return read.value;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  // Using the error_code overload makes a missing path or a directory give nullopt instead of
  // throwing.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Reaching the end sets eof, not bad, so only a real read error is rejected here.
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::string FahrenheitLabel(double celsius) {
  // Rounding halves to even, as the program's other rounding of shown values does.
  const double fahrenheit = std::nearbyint(celsius * 1.8 + 32);
  return "(= " + std::to_string(static_cast<long long>(fahrenheit)) + " °F)";
}

}  // namespace druck
