// The identity dialog and the storing of the grade record.
#include "ui/get_information.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "grades/cp1252.h"
#include "ui/error_display.h"
#include "ui/message_boxes.h"
#include "ui/program_context.h"

namespace voltari {
namespace {

// Keeps only the characters a field accepts, for typed and for pasted text alike.
class CharacterFilter : public QValidator {
 public:
  // With `letters`, a space and the ASCII letters pass. With `digits`, 0 to 9 pass.
  CharacterFilter(bool letters, bool digits, QObject* parent)
      : QValidator(parent), m_letters(letters), m_digits(digits) {}

  // Instead of refusing input, removes each character that is not accepted and always reports
  // Acceptable, so pasted text is trimmed rather than rejected. The cursor moves back by the
  // number of removed characters that stood before it. Example: "a1b" with the cursor at 3 in the
  // name field becomes "ab" with the cursor at 2.
  State validate(QString& input, int& pos) const override {
    QString kept;
    int keptBeforeCursor = 0;
    for (int i = 0; i < input.size(); ++i) {
      if (accepts(input[i])) {
        kept += input[i];
        if (i < pos) ++keptBeforeCursor;
      }
    }
    input = kept;
    pos = keptBeforeCursor;
    return Acceptable;
  }

 private:
  bool accepts(QChar c) const {
    const char16_t u = c.unicode();
    // These three characters pass in both fields, whatever the flags are.
    if (u == '\'' || u == '%' || u == '.') return true;
    if (m_letters && (u == ' ' || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))) return true;
    return m_digits && u >= '0' && u <= '9';
  }
  bool m_letters;
  bool m_digits;
};

// The fields' text is converted to CP1252 bytes, and that form goes to the identity check, the
// certificate and the grade file.
std::string bytes(const QString& text) { return cp1252FromUtf8(text.toStdString()); }

// The storing questions as message boxes.
class DialogQuestions : public GradeStoreQuestions {
 public:
  explicit DialogQuestions(QWidget* parent) : m_parent(parent) {}
  // Retry and Ignore map directly. Abort, and any other button the box returns, maps to Abort.
  DiskProblemAnswer askDiskProblem() override {
    const auto answer = askWarning(
        m_parent, "There is a disk problem. Please change the disk. Abort to skip disk storage.",
        QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
    if (answer == QMessageBox::Retry) return DiskProblemAnswer::Retry;
    if (answer == QMessageBox::Ignore) return DiskProblemAnswer::Ignore;
    return DiskProblemAnswer::Abort;
  }
  // Only Yes creates the file. No and Cancel both count as a refusal.
  bool askCreateNewFile() override {
    return askWarning(m_parent, "No file found for the entered ID code. Create a new file?",
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes;
  }

 private:
  QWidget* m_parent;
};

}  // namespace

TGet_Information::TGet_Information(ProgramContext& context, FreeSpaceProbe probe, QWidget* parent)
    : QDialog(parent), m_context(context), m_probe(std::move(probe)) {
  setObjectName("Get_Information");
  setWindowTitle("Request User Name");
  setModal(true);
  auto* layout = new QGridLayout(this);
  layout->setVerticalSpacing(8);

  auto* label1 = new QLabel("Enter your name. The name must consist of 2 or more letters.", this);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setMaxLength(static_cast<int>(kMaxNameLength));
  Edit1->setValidator(new CharacterFilter(true, false, Edit1));
  auto* label2 = new QLabel("Enter your ID code.  The code must have between 2 and 9 digits.", this);
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName("Edit2");
  Edit2->setMaxLength(static_cast<int>(kMaxIdLength));
  Edit2->setValidator(new CharacterFilter(false, true, Edit2));
  // Return in either field is caught by eventFilter and moves focus instead of pressing a button.
  Edit1->installEventFilter(this);
  Edit2->installEventFilter(this);

  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");
  Label4 = new QLabel(this);
  Label4->setObjectName("Label4");
  Label4->setStyleSheet("color: #c00000; font-weight: bold");

  BitBtn1 = new QPushButton("      STORE GRADE ON DISK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn2 = new QPushButton("SKIP GRADE DISK STORAGE", this);
  BitBtn2->setObjectName("BitBtn2");
  for (QPushButton* b : {BitBtn1, BitBtn2}) b->setMinimumHeight(32);

  layout->addWidget(label1, 0, 0, 1, 2);
  layout->addWidget(Edit1, 1, 0, 1, 2);
  layout->addWidget(label2, 2, 0, 1, 2);
  layout->addWidget(Edit2, 3, 0, 1, 2);
  layout->addWidget(Label3, 4, 0, 1, 2);
  layout->addWidget(Label4, 5, 0, 1, 2);
  layout->addWidget(BitBtn1, 6, 0);
  layout->addWidget(BitBtn2, 6, 1);
  connect(BitBtn1, &QPushButton::clicked, this, &TGet_Information::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TGet_Information::BitBtn2Click);
  // At least 460 pixels wide, wider when the grade folder needs it: it is shown whole.
  layout->setColumnMinimumWidth(0, 214);
  layout->setColumnMinimumWidth(1, 214);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Each showing clears the red message, wipes placeholder identities left by an earlier run, and
// shows the store button and the folder caption only when storage is on.
void TGet_Information::showEvent(QShowEvent* event) {
  if (m_context.settings.testMode) fillTestIdentity();
  Label4->clear();
  // The ID placeholder is cleared only together with the name placeholder. A real name and ID
  // typed in an earlier run stay in the fields.
  if (Edit1->text() == QLatin1String(kNoValidName.data(), kNoValidName.size())) {
    Edit1->clear();
    if (Edit2->text() == QLatin1String(kNoValidId.data(), kNoValidId.size())) Edit2->clear();
  }
  const bool storing = m_context.settings.gradeStorageOn;
  BitBtn1->setVisible(storing);
  Label3->setVisible(storing);
  Label3->setText("Score will be stored at  " +
                  QString::fromLocal8Bit(m_context.settings.gradeFolder.c_str()));
  BitBtn2->setText(storing ? "SKIP GRADE DISK STORAGE" : "Continue");
  Edit1->setFocus();
  QDialog::showEvent(event);
}

bool TGet_Information::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return in the name field goes to the ID field. Return in the ID field goes to the store
    // button, or to the skip button when storing is off. The key is consumed in both cases, so
    // Return never presses a button directly from a field.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == Edit1) {
        Edit2->setFocus();
      } else if (watched == Edit2) {
        (BitBtn1->isVisible() ? BitBtn1 : BitBtn2)->setFocus();
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TGet_Information::fillTestIdentity() {
  Edit1->setText(QString::fromLatin1(kTestModeName.data(), kTestModeName.size()));
  Edit2->setText(QString::fromLatin1(kTestModeId.data(), kTestModeId.size()));
}

bool TGet_Information::fieldsTooShort() const {
  return Edit1->text().size() < 2 || Edit2->text().size() < 2;
}

void TGet_Information::BitBtn1Click() {
  // In test mode the fixed test identity replaces whatever was typed, both here and in
  // BitBtn2Click.
  if (m_context.settings.testMode) fillTestIdentity();
  if (fieldsTooShort()) {
    showInformation(this, "Name and ID must be at least two characters in length.");
    Edit1->setFocus();
    return;
  }
  // The free space is probed before the identity is checked and stored. A false answer only sets
  // the red message, and the dialog stays open.
  if (!m_probe(m_context.settings.gradeFolder)) {
    Label4->setText("Disk drive problem !");
    return;
  }
  Label4->clear();
  CheckStoreAndExit(true);
}

bool TGet_Information::BitBtn2Click() {
  if (m_context.settings.testMode) fillTestIdentity();
  // Short fields are allowed only after Yes to "Ignore?". CheckStoreAndExit then replaces them
  // with the placeholders.
  if (fieldsTooShort() &&
      askConfirmation(this, "Error in name or ID length. Ignore?",
                      QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return false;
  }
  return CheckStoreAndExit(false);
}

bool TGet_Information::CheckStoreAndExit(bool storing) {
  // Both fields are held to the same two-character minimum as fieldsTooShort. A field that is too
  // short gets its placeholder, so the record always carries a name and an ID.
  if (Edit1->text().size() < 2) {
    Edit1->setText(QString::fromLatin1(kNoValidName.data(), kNoValidName.size()));
  }
  if (Edit2->text().size() < 2) {
    Edit2->setText(QString::fromLatin1(kNoValidId.data(), kNoValidId.size()));
  }
  const std::string name = bytes(Edit1->text());
  const std::string id = bytes(Edit2->text());
  // The identity check comes first. On an error, focus goes to the field it names and the dialog
  // stays open.
  if (const auto error = checkIdentity(name, id)) {
    showInformation(this, QString::fromStdString(error->message));
    (error->field == IdentityError::Field::Name ? Edit1 : Edit2)->setFocus();
    return false;
  }

  CertificateCaptions& captions = m_context.captions;
  captions.name = name;
  captions.id = id;
  // The validity code is computed from the record's fields after the name and ID are set. It is
  // stored only if every field of its seed could be read.
  const ValidityResult code = validityCode(captions.record().validityFields());
  if (!code.seed.allRead()) {
    // The exercise handed over a date or score that is not a number: nothing can be vouched for.
    showProgramError(this);
    return false;
  }
  captions.validityCode = code.code;

  if (storing) {
    DialogQuestions questions(this);
    // Disk_Manager may ask its questions through DialogQuestions, with this dialog as their
    // parent.
    const StoreOutcome outcome =
        Disk_Manager(captions.record(), m_context.settings.gradeFolder, m_probe, questions);
    // Only a Failed result keeps the dialog open. Any other result closes the dialog as accepted,
    // with the certificate filled.
    if (outcome.result == StoreOutcome::Result::Failed) {
      qWarning("voltari: %s", outcome.error.c_str());
      showProgramError(this);
      return false;
    }
  }
  QDialog::done(QDialog::Accepted);
  return true;
}

// Escape and the window's close button take the skip path, with its length question.
void TGet_Information::reject() { BitBtn2Click(); }

// A close request while the dialog is hidden is simply accepted. Otherwise the close succeeds only
// if the skip path finished the dialog.
void TGet_Information::closeEvent(QCloseEvent* event) {
  if (!isVisible()) {
    event->accept();
    return;
  }
  if (BitBtn2Click()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace voltari
