// The selection window and the editor of the user defined database.
#include "ui/user_database_dialogs.h"

#include "properties/medium_copy.h"
#include "ui/message_service.h"
#include "ui/text.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace druck {
namespace {

// A record's texts hold at most 255 characters of the 8-bit code page.
constexpr int kFieldLength = 255;

// Object names of the five value edits, in the order of `m_values`. Remarks comes last, so indexes
// 0 to 3 line up with `kValueLabels` and with the units that `setUnits` reads.
const char* kValueNames[] = {"Temperatur_Edit", "Druck_Edit", "Dichte_Edit", "Visko_Edit",
                             "Bemerkung_Edit"};
// Only four entries: the remarks row has a fixed "Remarks:" text and no unit, so `setUnits` walks
// indexes 0 to 3 only.
const char* kValueLabels[] = {"Temperature", "Pressure", "Density", "Dyn. viscosity"};

}  // namespace

// Builds a grid with the name in row 0, the liquid/gas pair in row 1 and the five value edits in
// rows 2 to 6. Column 2 takes the spare width, so the name and remarks, which span columns 1 and
// 2, stretch, while the four measured values keep a fixed width.
UserRecordFields::UserRecordFields(bool readOnly, QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* nameLabel = new QLabel("Medium:", this);
  m_name = new QLineEdit(this);
  m_name->setObjectName("Medium_Edit");
  m_name->setMaxLength(kFieldLength);
  nameLabel->setBuddy(m_name);
  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(m_name, 0, 1, 1, 2);

  grid->addWidget(new QLabel("Condition:", this), 1, 0);
  auto* condition = new QHBoxLayout;
  m_liquid = new QRadioButton("Liquid", this);
  m_liquid->setObjectName("Fluessig_Radio");
  m_gas = new QRadioButton("Gas", this);
  m_gas->setObjectName("Gas_Radio");
  m_liquid->setChecked(true);
  condition->addWidget(m_liquid);
  condition->addWidget(m_gas);
  condition->addStretch();
  grid->addLayout(condition, 1, 1, 1, 2);

  // Each label's object name comes from its edit's name, e.g. "Druck_Edit" gives "Druck_Label".
  // Labels 0 to 3 start empty and get their text from `setUnits`.
  for (int i = 0; i < 5; ++i) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(kValueNames[i]);
    edit->setMaxLength(kFieldLength);
    m_values[static_cast<std::size_t>(i)] = edit;
    auto* label = new QLabel(i < 4 ? QString() : QString("Remarks:"), this);
    label->setObjectName(QString(kValueNames[i]).replace("_Edit", "_Label"));
    label->setBuddy(edit);
    if (i < 4) {
      m_labels[static_cast<std::size_t>(i)] = label;
      // Fits fourteen digits, so all four value edits have the same width whatever the font.
      edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("00000000000000"));
      grid->addWidget(label, 2 + i, 0);
      grid->addWidget(edit, 2 + i, 1);
    } else {
      grid->addWidget(label, 2 + i, 0);
      grid->addWidget(edit, 2 + i, 1, 1, 2);
    }
  }
  grid->setColumnStretch(2, 1);
  // Applied after the loop so that all five value edits and the name share the same mode.
  for (QLineEdit* edit : m_values) edit->setReadOnly(readOnly);
  m_name->setReadOnly(readOnly);
  if (readOnly) {
    // A record that is only shown cannot change its condition either.
    m_liquid->setEnabled(false);
    m_gas->setEnabled(false);
  }
  // Gives the four value labels their first texts; without this call they would stay empty until a
  // caller sets the units.
  setUnits(false);
}

// Rewrites only the four labels, e.g. "Temperature [" + units[0] + "]:". Values already in the
// edits are not converted.
void UserRecordFields::setUnits(bool usUnits) {
  const auto units = UserDatabaseUnits(usUnits);
  for (std::size_t i = 0; i < 4; ++i) {
    m_labels[i]->setText(QString(kValueLabels[i]) + " [" + toQString(units[i]) + "]:");
  }
}

void UserRecordFields::showRecord(const UserRecord& record) {
  m_name->setText(QString::fromStdString(record.name));
  (record.liquid ? m_liquid : m_gas)->setChecked(true);
  const std::string* values[] = {&record.temperature, &record.pressure, &record.density,
                                 &record.viscosity, &record.remarks};
  for (std::size_t i = 0; i < 5; ++i) {
    m_values[i]->setText(QString::fromStdString(*values[i]));
    // After `setText` the cursor sits at the end; moving it to 0 shows the start of a long text.
    m_values[i]->setCursorPosition(0);
  }
  m_name->setCursorPosition(0);
}

// Reads the fields back into a new record. `liquid` is "not gas", so if neither button were
// checked the record would count as liquid.
UserRecord UserRecordFields::record() const {
  UserRecord record;
  record.name = m_name->text().toStdString();
  record.liquid = !m_gas->isChecked();
  std::string* values[] = {&record.temperature, &record.pressure, &record.density,
                           &record.viscosity, &record.remarks};
  for (std::size_t i = 0; i < 5; ++i) *values[i] = m_values[i]->text().toStdString();
  return record;
}

// ---- selection ---------------------------------------------------------------------------------

TBen_Daba_Dlg2::TBen_Daba_Dlg2(UserDatabaseFiles files, QWidget* parent)
    : QDialog(parent), m_files(std::move(files)) {
  setObjectName("Ben_Daba_Dlg2");
  setWindowTitle("User defined database");
  auto* layout = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  m_names = new QListWidget(this);
  m_names->setObjectName("Namen");
  // The width is a sample long name plus 30 pixels, so typical names fit without a horizontal
  // scroll bar.
  m_names->setFixedWidth(fontMetrics().horizontalAdvance("Glycol/water 50% (brine)") + 30);
  body->addWidget(m_names);
  m_fields = new UserRecordFields(true, this);
  auto* right = new QVBoxLayout;
  right->addWidget(m_fields);
  right->addStretch();
  body->addLayout(right, 1);
  layout->addLayout(body, 1);
  auto* buttons = new QDialogButtonBox(this);
  m_copy = buttons->addButton("Copy to &medium window", QDialogButtonBox::AcceptRole);
  m_copy->setObjectName("CopyBtn");
  m_copy->setDefault(true);
  QPushButton* cancel = buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  cancel->setObjectName("CancelBtn");
  cancel->setAutoDefault(false);
  layout->addWidget(buttons);
  // A row change shows that record. A double click acts as pressing the copy button.
  connect(m_names, &QListWidget::currentRowChanged, this, &TBen_Daba_Dlg2::chosen);
  connect(m_names, &QListWidget::itemDoubleClicked, m_copy, &QPushButton::click);
  // Accepts only while a row is chosen; the caller then takes the record with `copyInto`.
  connect(m_copy, &QPushButton::clicked, this, [this] {
    if (m_names->currentRow() >= 0) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumWidth(fontMetrics().horizontalAdvance(QString(100, 'x')));
}

// Remembers the current row before the list is rebuilt. A failed read is reported, but the records
// it returned are used all the same.
void TBen_Daba_Dlg2::Reload(MessageService& messages, bool usUnits) {
  m_usUnits = usUnits;
  m_fields->setUnits(usUnits);
  const int previous = m_names->currentRow();
  UserDatabaseRead read = LoadUserDatabase(m_files);
  if (!read.ok) messages.inform(this, UserDatabaseReadFailedMessage());
  m_records = std::move(read.records);
  {
    // Blocked so that clearing and refilling do not call `chosen` with passing rows. The fields
    // are updated once, at the end.
    const QSignalBlocker blocker(m_names);
    m_names->clear();
    for (const UserRecord& record : m_records) {
      m_names->addItem(QString::fromStdString(record.name));
    }
  }
  // Keeps the previous row within the new size. For example, row 7 with 5 records gives 4, row -1
  // gives 0, and an empty database gives -1.
  const int row = m_records.empty() ? -1 : std::clamp(previous, 0, int(m_records.size()) - 1);
  m_names->setCurrentRow(row);
  // Called directly because `setCurrentRow(-1)` after `clear()` is no change and emits nothing,
  // yet the fields and copy button must still be reset.
  chosen(row);
}

// An index outside `m_records` shows an empty `UserRecord` and disables copying.
void TBen_Daba_Dlg2::chosen(int index) {
  const bool valid = index >= 0 && static_cast<std::size_t>(index) < m_records.size();
  m_fields->showRecord(valid ? m_records[static_cast<std::size_t>(index)] : UserRecord{});
  m_copy->setEnabled(valid);
}

bool TBen_Daba_Dlg2::copyInto(MediumPanel& panel) const {
  const int index = m_names->currentRow();
  if (index < 0 || static_cast<std::size_t>(index) >= m_records.size()) return false;
  // Uses the units of the last `Reload`, the same units the labels showed.
  CopyUserRecord(m_records[static_cast<std::size_t>(index)], m_usUnits, panel);
  return true;
}

// ---- editor ------------------------------------------------------------------------------------

TBen_Daba_Dlg::TBen_Daba_Dlg(MessageService& messages, UserDatabaseFiles files, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_editor(std::move(files)) {
  setObjectName("Ben_Daba_Dlg");
  setWindowTitle("Edit User defined database");
  auto* layout = new QVBoxLayout(this);
  m_caption = new QLabel(this);
  m_caption->setObjectName("Datensatz_Label");
  QFont bold = m_caption->font();
  bold.setBold(true);
  m_caption->setFont(bold);
  layout->addWidget(m_caption);
  m_fields = new UserRecordFields(false, this);
  layout->addWidget(m_fields);
  setMinimumWidth(fontMetrics().horizontalAdvance(QString(90, 'x')));

  const struct {
    const char* name;
    const char* text;
    int step;
  } moves[] = {{"Back5Btn", "5 Data records return", -5},
               {"Back1Btn", "1 Data record return", -1},
               {"Forward1Btn", "1 Data record forward", 1},
               {"Forward5Btn", "5 Data records forward", 5}};
  auto* navigation = new QHBoxLayout;
  for (const auto& move : moves) {
    auto* button = new QPushButton(move.text, this);
    button->setObjectName(move.name);
    button->setAutoDefault(false);
    navigation->addWidget(button);
    // Stores the edits of the shown record before moving, otherwise they would be lost when
    // another record is displayed.
    connect(button, &QPushButton::clicked, this, [this, step = move.step] {
      storeShown();
      m_editor.Move(step);
      showRecord();
    });
  }
  layout->addLayout(navigation);

  auto* commands = new QHBoxLayout;
  const auto command = [&](const char* name, const char* text, auto action) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    commands->addWidget(button);
    connect(button, &QPushButton::clicked, this, action);
    return button;
  };
  // Stores the shown record first, then adds a record and puts the cursor into its name.
  command("NewBtn", "&New data record", [this] {
    storeShown();
    m_editor.AddRecord();
    showRecord();
    m_fields->nameEdit()->setFocus();
  });
  // No `storeShown`: the shown record is the one removed, so its pending edits are dropped with
  // it.
  command("DeleteBtn", "&Delete data record", [this] {
    m_editor.DeleteRecord();
    showRecord();
  });
  // Stores first so that a name just typed counts in the sorting.
  command("SortBtn", "Sort to &medium", [this] {
    storeShown();
    m_editor.SortByName();
    showRecord();
  });
  commands->addStretch();
  command("SaveBtn", "&Exit and save", [this] { ExitAndSaveClick(); })->setDefault(true);
  command("CancelBtn", "&Cancel", [this] { reject(); });
  layout->addLayout(commands);
  // Shows the editor's state before any `Reload`, so the buttons and fields start consistent.
  showRecord();
}

QPushButton* TBen_Daba_Dlg::button(const char* name) const {
  return findChild<QPushButton*>(name);
}

void TBen_Daba_Dlg::Reload(bool usUnits) {
  m_fields->setUnits(usUnits);
  m_editor.Reload();
  // The caption and fields are refreshed even after a failed read.
  if (!m_editor.loaded()) m_messages.inform(this, UserDatabaseReadFailedMessage());
  showRecord();
}

// Refreshes the caption, the fields and the buttons from the editor after every step that can
// change the current record or the count.
void TBen_Daba_Dlg::showRecord() {
  m_caption->setText(QString::fromStdString(m_editor.Caption()));
  m_fields->showRecord(m_editor.shown());
  // An empty database has no record to edit until a new one is made.
  m_fields->setEnabled(m_editor.current() > 0);
  const bool any = m_editor.count() > 0;
  for (const char* name : {"Back5Btn", "Back1Btn", "Forward1Btn", "Forward5Btn", "DeleteBtn",
                           "SortBtn"}) {
    // `button` can return null, so a missing button is skipped.
    if (QPushButton* b = button(name)) b->setEnabled(any);
  }
}

// With no current record nothing is stored, so an empty database gains no record from the blank
// fields.
void TBen_Daba_Dlg::storeShown() {
  if (m_editor.current() > 0) m_editor.Store(m_fields->record());
}

// A problem reported by `Save` keeps the window open with the edits still stored in the editor.
void TBen_Daba_Dlg::ExitAndSaveClick() {
  storeShown();
  if (const std::optional<Message> problem = m_editor.Save()) {
    m_messages.inform(this, *problem);
    return;
  }
  accept();
}

// `QDialog` routes Escape and closing the window through `reject` too, so every way out except
// saving discards the edits.
void TBen_Daba_Dlg::reject() {
  // "&Cancel" drops every change: the next opening shows the file as it is.
  m_editor.Reload();
  showRecord();
  QDialog::reject();
}

}  // namespace druck
