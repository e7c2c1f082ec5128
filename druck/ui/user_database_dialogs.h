// The user defined database: "User defined database" chooses a record and copies it into the
// medium panel; "Edit User defined database" edits all records and saves them.
#pragma once

#include "engine/medium_inputs.h"
#include "properties/user_database.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace druck {

class MessageService;

// The record fields as the two windows show them, labelled in the database's units.
class UserRecordFields : public QWidget {
  Q_OBJECT

 public:
  UserRecordFields(bool readOnly, QWidget* parent = nullptr);
  void setUnits(bool usUnits);
  void showRecord(const UserRecord& record);
  UserRecord record() const;

  QLineEdit* nameEdit() const { return m_name; }
  QLineEdit* valueEdit(int index) const { return m_values[static_cast<std::size_t>(index)]; }
  QRadioButton* gasButton() const { return m_gas; }

 private:
  QLineEdit* m_name;
  QRadioButton* m_liquid;
  QRadioButton* m_gas;
  std::array<QLabel*, 4> m_labels{};
  std::array<QLineEdit*, 5> m_values{};  // temperature, pressure, density, viscosity, remarks
};

// "User defined database": the names, the chosen record read-only, "Copy to medium window".
class TBen_Daba_Dlg2 : public QDialog {
  Q_OBJECT

 public:
  TBen_Daba_Dlg2(UserDatabaseFiles files, QWidget* parent = nullptr);
  // Reads the database afresh in the units given; a file that cannot be read is reported.
  void Reload(MessageService& messages, bool usUnits);
  bool copyInto(MediumPanel& panel) const;

  QListWidget* names() const { return m_names; }
  UserRecordFields* fields() const { return m_fields; }
  QPushButton* copyButton() const { return m_copy; }

 private:
  void chosen(int index);

  UserDatabaseFiles m_files;
  std::vector<UserRecord> m_records;
  bool m_usUnits = false;
  QListWidget* m_names;
  UserRecordFields* m_fields;
  QPushButton* m_copy;
};

// "Edit User defined database".
class TBen_Daba_Dlg : public QDialog {
  Q_OBJECT

 public:
  TBen_Daba_Dlg(MessageService& messages, UserDatabaseFiles files, QWidget* parent = nullptr);
  // Reads the file afresh (every unsaved change is dropped) in the units given.
  void Reload(bool usUnits);

  QLabel* caption() const { return m_caption; }
  UserRecordFields* fields() const { return m_fields; }
  QPushButton* button(const char* name) const;
  const UserDatabaseEditor& editor() const { return m_editor; }

 protected:
  void reject() override;

 private:
  void showRecord();
  void storeShown();
  void ExitAndSaveClick();

  MessageService& m_messages;
  UserDatabaseEditor m_editor;
  QLabel* m_caption;
  UserRecordFields* m_fields;
};

}  // namespace druck
