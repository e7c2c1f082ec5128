// Records of the user database and the editor's model.
#include "properties/user_database.h"

#include "engine/data_location.h"
#include "files/safe_write.h"
#include "files/windows1252.h"
#include "properties/data_text.h"

#include <algorithm>

namespace druck {
namespace {

// A record is seven fields: the name (length byte and 255 characters), the condition byte, and
// five texts of the same form.
constexpr std::size_t kTextField = 256;
// The condition byte comes right after the 256-byte name field.
constexpr std::size_t kConditionOffset = 256;
// The five value texts follow, each 256 bytes, at 257, 513, 769, 1025 and 1281. The last ends at
// 1537, the record size the tests check.
constexpr std::size_t kFirstValueOffset = 257;

std::string readText(std::string_view record, std::size_t offset) {
  // The length is read as unsigned so that lengths from 128 to 255 are not taken as negative. The
  // text is converted from Windows-1252 to UTF-8.
  const auto length = static_cast<unsigned char>(record[offset]);
  return Windows1252ToUtf8(record.substr(offset + 1, length));
}

void writeText(std::string& record, std::size_t offset, std::string_view text) {
  // The text is converted to Windows-1252 before cutting, so the limit counts stored bytes: "ü" is
  // two bytes in UTF-8 but only one in the file.
  std::string bytes = Utf8ToWindows1252(text);
  // One length byte can hold at most 255.
  if (bytes.size() > kTextField - 1) bytes.resize(kTextField - 1);
  record[offset] = static_cast<char>(bytes.size());
  // The rest of the field keeps the zeros that the caller's buffer started with.
  std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(offset + 1));
}

// Only ASCII letters are lowered. Other bytes, including multi-byte UTF-8 sequences, compare
// unchanged.
std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

std::array<std::string_view, 4> UserDatabaseUnits(bool usUnits) {
  if (usUnits) return {"°F", "psi", "lb./cu.ft.", "cP"};
  return {"°C", "mbar", "kg/m³", "10-6 kg/ms"};
}

UserDatabaseRead ParseUserDatabase(std::string_view bytes) {
  UserDatabaseRead read;
  // The size is checked before any record is read, so a partial file yields no records at all and
  // ok stays false.
  if (bytes.size() % kUserRecordSize != 0) {
    read.problem = "its size of " + std::to_string(bytes.size()) +
                   " bytes is not a whole number of records of " +
                   std::to_string(kUserRecordSize) + " bytes";
    return read;
  }
  for (std::size_t at = 0; at < bytes.size(); at += kUserRecordSize) {
    const std::string_view data = bytes.substr(at, kUserRecordSize);
    UserRecord record;
    record.name = readText(data, 0);
    record.liquid = data[kConditionOffset] != 0;
    std::string* values[] = {&record.temperature, &record.pressure, &record.density,
                             &record.viscosity, &record.remarks};
    for (std::size_t i = 0; i < 5; ++i) *values[i] = readText(data, kFirstValueOffset + i * kTextField);
    read.records.push_back(std::move(record));
  }
  read.ok = true;
  return read;
}

std::string EncodeUserDatabase(const std::vector<UserRecord>& records) {
  std::string bytes;
  bytes.reserve(records.size() * kUserRecordSize);
  for (const UserRecord& record : records) {
    // A fresh zeroed buffer for each record keeps the unused bytes at 0.
    std::string data(kUserRecordSize, '\0');
    writeText(data, 0, record.name);
    data[kConditionOffset] = record.liquid ? 1 : 0;
    const std::string* values[] = {&record.temperature, &record.pressure, &record.density,
                                   &record.viscosity, &record.remarks};
    for (std::size_t i = 0; i < 5; ++i) writeText(data, kFirstValueOffset + i * kTextField, *values[i]);
    bytes += data;
  }
  return bytes;
}

UserDatabaseFiles DefaultUserDatabaseFiles() {
  UserDatabaseFiles files;
  files.shipped = dataFile(kUserDatabaseName);
  try {
    // A filesystem_error from userDataDir means there is no per-user folder.
    files.userCopy = userDataDir() / std::filesystem::path(kUserDatabaseName);
  } catch (const std::filesystem::filesystem_error&) {
    // No per-user folder: the shipped copy is shown and a save says why it cannot be done.
    files.userCopy.clear();
  }
  return files;
}

UserDatabaseRead LoadUserDatabase(const UserDatabaseFiles& files) {
  std::error_code error;
  // The user's copy is tried first. The first path that exists decides the result, even if it
  // fails to read or parse; the shipped copy is read only when the user's copy is unset or absent.
  for (const std::filesystem::path& path : {files.userCopy, files.shipped}) {
    // The error_code overload does not throw, and an error here counts as the file not existing.
    if (path.empty() || !std::filesystem::exists(path, error)) continue;
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
      UserDatabaseRead read;
      read.problem = "cannot read " + path.string();
      return read;
    }
    UserDatabaseRead read = ParseUserDatabase(*bytes);
    if (!read.ok) read.problem = path.string() + ": " + read.problem;
    return read;
  }
  // When neither file exists, the result is an empty, readable database, so saving can create the
  // user's copy.
  UserDatabaseRead empty;
  empty.ok = true;
  return empty;
}

std::string SaveUserDatabase(const UserDatabaseFiles& files,
                             const std::vector<UserRecord>& records) {
  if (files.userCopy.empty()) {
    return "Cannot write \"" + std::string(kUserDatabaseName) +
           "\": there is no folder for the user's files";
  }
  // SafeWriteFile returns error text, which is empty on success; Save relies on this.
  return SafeWriteFile(files.userCopy, EncodeUserDatabase(records));
}

Message UserDatabaseReadFailedMessage() {
  return Message{"The file \"USER.DAT\" could not be read.\n"
                 "The database shows no data records and cannot be saved.",
                 MessageIcon::Error, Field::None};
}

Message UserDatabaseUnreadableMessage() {
  return Message{"The file \"USER.DAT\" could not be read.\n"
                 "It is not saved, so that the data records in it are kept.",
                 MessageIcon::Error, Field::None};
}

Message UserDatabaseSaveFailedMessage(std::string_view reason) {
  return Message{"The user defined database was not saved.\n" + std::string(reason),
                 MessageIcon::Error, Field::None};
}

UserDatabaseEditor::UserDatabaseEditor(UserDatabaseFiles files) : m_files(std::move(files)) {
  Reload();
}

void UserDatabaseEditor::Reload() {
  UserDatabaseRead read = LoadUserDatabase(m_files);
  // A false m_loaded makes Save refuse later, so a file that could not be read is never replaced
  // by the empty list.
  m_loaded = read.ok;
  m_records = std::move(read.records);
  // m_current is 1-based, and 0 means no record is shown.
  m_current = m_records.empty() ? 0 : 1;
}

UserRecord UserDatabaseEditor::shown() const {
  return m_current == 0 ? UserRecord{} : m_records[static_cast<std::size_t>(m_current - 1)];
}

std::string UserDatabaseEditor::Caption() const {
  return "Data record " + std::to_string(m_current) + " of " + std::to_string(count());
}

void UserDatabaseEditor::Store(const UserRecord& edited) {
  // Store is ignored when no record is shown.
  if (m_current > 0) m_records[static_cast<std::size_t>(m_current - 1)] = edited;
}

void UserDatabaseEditor::Move(int step) {
  // The early return matters because std::clamp needs its lower bound no greater than its upper,
  // and count() is 0 here.
  if (m_records.empty()) return;
  m_current = std::clamp(m_current + step, 1, count());
}

void UserDatabaseEditor::AddRecord() {
  m_records.push_back(UserRecord{});
  m_current = count();
}

void UserDatabaseEditor::DeleteRecord() {
  if (m_current == 0) return;
  m_records.erase(m_records.begin() + (m_current - 1));
  // Deleting the last record moves to the new last one. Deleting the only record leaves count() at
  // 0, so current becomes 0.
  m_current = std::min(m_current, count());
}

void UserDatabaseEditor::SortByName() {
  // A stable sort keeps names that differ only in case in their earlier order.
  std::stable_sort(m_records.begin(), m_records.end(),
                   [](const UserRecord& a, const UserRecord& b) {
                     return lowerAscii(a.name) < lowerAscii(b.name);
                   });
  m_current = m_records.empty() ? 0 : 1;
}

std::optional<Message> UserDatabaseEditor::Save() {
  // The read check comes first, so nothing is written after a failed load.
  if (!m_loaded) return UserDatabaseUnreadableMessage();
  const std::string error = SaveUserDatabase(m_files, m_records);
  if (!error.empty()) return UserDatabaseSaveFailedMessage(error);
  return std::nullopt;
}

}  // namespace druck
