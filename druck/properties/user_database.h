// The user-defined database "USER.DAT": a binary file of fixed records of 1537 bytes without a
// header, each a medium with its condition and five values as texts.  The user's own copy lives in
// the per-user data folder; until the user first saves, the copy shipped with the program is read
// (and never written).  The editor's model works on all records in memory.
#pragma once

#include "engine/messages.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace druck {

inline constexpr std::string_view kUserDatabaseName = "USER.DAT";
inline constexpr std::size_t kUserRecordSize = 1537;

// One record; texts are UTF-8 here and Windows-1252 in the file.  The values are in the units of
// the database (UserDatabaseUnits).
struct UserRecord {
  std::string name;  // up to 255 characters
  bool liquid = true;
  std::string temperature;
  std::string pressure;
  std::string density;
  std::string viscosity;
  std::string remarks;

  bool operator==(const UserRecord&) const = default;
};

// The unit labels of temperature, pressure, density and viscosity in a metric or US database.
std::array<std::string_view, 4> UserDatabaseUnits(bool usUnits);

// The records in a file's bytes; `ok` false (and no records) when the size is not a whole number
// of records.
struct UserDatabaseRead {
  bool ok = false;
  std::vector<UserRecord> records;
  std::string problem;
};
UserDatabaseRead ParseUserDatabase(std::string_view bytes);

// The bytes of a file holding `records`.  Texts longer than a field holds are cut (255 bytes).
std::string EncodeUserDatabase(const std::vector<UserRecord>& records);

// Where the database is read from and saved to.
struct UserDatabaseFiles {
  std::filesystem::path userCopy;  // read when present, always the file saved
  std::filesystem::path shipped;   // read while the user has no copy of their own
};

// The user's copy in the per-user data folder (empty when that folder cannot be made) and the copy
// shipped in the data folder.
UserDatabaseFiles DefaultUserDatabaseFiles();

// Reads the user's copy, or the shipped copy while there is none; no file at all is an empty
// database.  A file that exists but cannot be read gives ok = false.
UserDatabaseRead LoadUserDatabase(const UserDatabaseFiles& files);

// Writes the records to the user's copy through the safe write; "" on success, else the reason.
std::string SaveUserDatabase(const UserDatabaseFiles& files,
                             const std::vector<UserRecord>& records);

// The message when the database is opened and cannot be read, the one when such a database is
// to be saved, and the one for a failed save (naming the reason).
Message UserDatabaseReadFailedMessage();
Message UserDatabaseUnreadableMessage();
Message UserDatabaseSaveFailedMessage(std::string_view reason);

// "Edit User defined database": all records in memory in file order, one of them shown.
class UserDatabaseEditor {
 public:
  explicit UserDatabaseEditor(UserDatabaseFiles files);

  // Reads the file again, dropping every change ("&Cancel"); shows record 1.
  void Reload();
  // False when the file exists but could not be read: the editor then holds no records and
  // refuses to save.
  bool loaded() const { return m_loaded; }

  int count() const { return static_cast<int>(m_records.size()); }
  // The record shown, 1-based; 0 when the database is empty.
  int current() const { return m_current; }
  const std::vector<UserRecord>& records() const { return m_records; }
  // The record shown (an empty record when there is none).
  UserRecord shown() const;
  // "Data record k of n".
  std::string Caption() const;

  // Stores the edited fields into the record shown (nothing when the database is empty).
  void Store(const UserRecord& edited);
  // Moves by `step` records (±1, ±5), clamped to 1 .. n.
  void Move(int step);
  // "&New data record": appends an empty liquid record and shows it.
  void AddRecord();
  // "&Delete data record": removes the record shown and shows the one now in its place (or the
  // last); nothing when the database is empty.
  void DeleteRecord();
  // "Sort to &medium": sorts by name, not regarding ASCII case, and shows record 1.
  void SortByName();
  // "&Exit and save": writes every record; nullopt on success, else the message to show.
  std::optional<Message> Save();

 private:
  UserDatabaseFiles m_files;
  std::vector<UserRecord> m_records;
  int m_current = 0;
  bool m_loaded = false;
};

}  // namespace druck
