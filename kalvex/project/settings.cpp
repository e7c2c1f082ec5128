// Kalvex.ini.
#include "project/settings.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>

#include "project/code_page.h"
#include "project/safe_write.h"

namespace kalvex {
namespace {

// Strips only spaces and tabs; any other character at either end stays, such as a '\r' that
// fromBytes did not remove.
std::string_view trimmed(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Case is folded byte by byte with std::tolower, so under the C locale only ASCII letters match
// regardless of case and Windows-1252 letters must match exactly.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The section name of a "[NAME]" line, or nullopt.
std::optional<std::string_view> sectionName(std::string_view line) {
  line = trimmed(line);
  // A line such as "[ Start ]" gives "Start". "[]" gives an empty name, and text after the closing
  // bracket, as in "[A] ;x", makes the line not a header.
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return trimmed(line.substr(1, line.size() - 2));
}

// The key of a "KEY=value" line, or nullopt for comments and other lines.
std::optional<std::string_view> keyOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  // A line is a comment when its first non-blank character is ';', even if it holds '='. Otherwise
  // the key is everything before the first '=', so "=x" has an empty key.
  if (equals == std::string_view::npos || trimmed(line).starts_with(';')) return std::nullopt;
  return trimmed(line.substr(0, equals));
}

}  // namespace

IniDocument IniDocument::fromBytes(std::string_view bytes) {
  IniDocument document;
  // Splits on '\n' and drops one '\r' before it. A final line end adds no empty line, and empty
  // input gives no lines, so toBytes restores "a\r\nb\r\n" unchanged and adds CRLF to a file that
  // lacked a final one.
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    document.m_lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return document;
}

std::string IniDocument::toBytes() const {
  std::string bytes;
  for (const std::string& line : m_lines) bytes += line + "\r\n";
  return bytes;
}

std::optional<std::pair<std::size_t, std::size_t>> IniDocument::sectionBody(
    std::string_view section) const {
  // Only the first header with a matching name counts; a later duplicate section is never read or
  // written. The body runs up to the next header line or the end of the file.
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    const auto name = sectionName(m_lines[i]);
    if (!name || !sameName(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < m_lines.size() && !sectionName(m_lines[end])) ++end;
    return std::pair{i + 1, end};
  }
  return std::nullopt;
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
  const auto body = sectionBody(section);
  if (!body) return std::nullopt;
  for (std::size_t i = body->first; i < body->second; ++i) {
    const auto lineKey = keyOf(m_lines[i]);
    if (lineKey && sameName(*lineKey, key)) {
      const std::string_view line = m_lines[i];
      // The value is whatever follows the first '=', trimmed, so "PROJECT = a=b" yields "a=b".
      return fromWindows1252(trimmed(line.substr(line.find('=') + 1)));
    }
  }
  return std::nullopt;
}

void IniDocument::setValue(std::string_view section, std::string_view key,
                           std::string_view value) {
  const std::string line = std::string(key) + "=" + toWindows1252(value);
  const auto body = sectionBody(section);
  if (!body) {
    // A blank separator line goes before the new header unless the file is empty or already ends
    // in a blank line.
    if (!m_lines.empty() && !trimmed(m_lines.back()).empty()) m_lines.emplace_back();
    m_lines.push_back("[" + std::string(section) + "]");
    m_lines.push_back(line);
    return;
  }
  // insertAt tracks the line after the body's last non-blank line. For the body "A=1", "" the new
  // key lands after "A=1", ahead of the blank line that separates the sections. For a header with
  // no body it lands right after the header.
  std::size_t insertAt = body->first;
  for (std::size_t i = body->first; i < body->second; ++i) {
    const auto lineKey = keyOf(m_lines[i]);
    if (lineKey && sameName(*lineKey, key)) {
      m_lines[i] = line;
      return;
    }
    if (!trimmed(m_lines[i]).empty()) insertAt = i + 1;
  }
  m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), line);
}

bool folderIsWritable(const std::filesystem::path& folder) {
  // The process id in the name keeps two running programs from probing with the same file.
  std::filesystem::path probe = folder / (".kalvex-write-probe-" + std::to_string(::getpid()));
  {
    std::ofstream file(probe);
    if (!file) return false;
  }
  std::error_code ignored;
  std::filesystem::remove(probe, ignored);
  return true;
}

std::filesystem::path SettingsLocation::readPath() const {
  const std::filesystem::path user = userDir / kSettingsFileName;
  std::error_code error;
  // An error while checking counts as "no user copy", so reading falls back to the program folder.
  return std::filesystem::exists(user, error) ? user : programDir / kSettingsFileName;
}

std::filesystem::path SettingsLocation::writePath() const {
  const std::filesystem::path user = userDir / kSettingsFileName;
  std::error_code error;
  // canWrite is asked only while no user copy exists; after that, writes always go to the user
  // copy.
  if (std::filesystem::exists(user, error) || !canWrite(programDir)) return user;
  return programDir / kSettingsFileName;
}

IniDocument TKalvexSettings::read() const {
  // A missing or unopenable file gives an empty document, so every getter returns its default.
  // Binary mode keeps the '\r' for fromBytes to strip.
  std::ifstream file(m_location.readPath(), std::ios::binary);
  if (!file) return {};
  return IniDocument::fromBytes(
      std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
}

void TKalvexSettings::write(std::string_view section, std::string_view key,
                            std::string_view value) {
  // Each setting rewrites the whole file. The lines come from readPath but go to writePath, so the
  // first write to the user folder copies the program folder's settings along with the change.
  // create_directories throws on failure.
  IniDocument document = read();
  document.setValue(section, key, value);
  const std::filesystem::path path = m_location.writePath();
  std::filesystem::create_directories(path.parent_path());
  safeWriteFile(path, document.toBytes());
}

std::string TKalvexSettings::lastProject() const {
  return read().value("START", "PROJECT").value_or("");
}

void TKalvexSettings::setLastProject(const std::string& fileName) {
  write("START", "PROJECT", fileName);
}

bool TKalvexSettings::showToolbar() const {
  const std::optional<std::string> text = read().value("OPTIONS", "TOOLBAR");
  if (!text) return true;
  int number = 0;
  // The whole value must parse as an int. "0" and "-0" give false, while "yes", "1x" or an
  // overflowing number keep the default true.
  const auto result = std::from_chars(text->data(), text->data() + text->size(), number);
  if (result.ec != std::errc() || result.ptr != text->data() + text->size()) return true;
  return number != 0;
}

void TKalvexSettings::setShowToolbar(bool show) { write("OPTIONS", "TOOLBAR", show ? "1" : "0"); }

}  // namespace kalvex
